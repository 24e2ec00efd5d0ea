// The forging window: from the section and finished sizes of a part, the density, the
// forging-reduction coefficient and the number of parts, the allowance table proposes the
// forging's sizes and mass; from the forging as it stands and a typed bar diameter, "Считать"
// weighs the forging and the blank, and gives the blank length and the costing weight.
#pragma once

#include "tool_window/tool_window.h"

#include <QFrame>
#include <QRadioButton>

class Форма52 : public kit::ОкноИнструмента {
public:
    Форма52();

    void Сечение();
    // "Теоретическая поковка".
    void Комманда3_Click();
    // "Считать".
    void Комманда2_Click();

    QGroupBox* Рамка1;
    QLabel* Метка1;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QLabel* Метка2;
    QLabel* Метка3;
    QLineEdit* Текст1;
    QLabel* Метка4;
    QLineEdit* Текст2;
    QLineEdit* Текст3;
    QLineEdit* Текст4;
    QLineEdit* Текст5;
    QLineEdit* Текст6;
    QGroupBox* Рамка2;
    QLabel* Метка9;
    QLineEdit* Текст7;
    QLabel* Метка10;
    QLineEdit* Текст8;
    QLineEdit* Текст9;
    QLineEdit* Текст10;
    QGroupBox* Рамка3;
    QLineEdit* Текст11;
    QLineEdit* Текст12;
    QLineEdit* Текст13;
    QLineEdit* Текст14;
    QFrame* Строка1;
    QFrame* Строка2;
    QFrame* Строка3;
    QFrame* Строка4;
    QPushButton* Комманда3;
    QPushButton* Комманда2;
    QPushButton* Комманда1;
    QLabel* Метка17;

private:
    bool Круглая() const { return !Опция1->isChecked(); }
    // The masses of the forging and of its blank (times the coefficient), in kg, from the
    // fields as they stand.
    double МассаПоковки() const;
    double МассаЗаготовки() const;
};
