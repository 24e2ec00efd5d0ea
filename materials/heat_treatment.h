// The heat-treatment window: hardness conversion between HRC, HSD and HB (Рамка1), the heating
// time of a blank (Рамка2) and the linear expansion of a part on heating (Рамка3). The window
// reads its fields and writes the results of heat_formulas.h; nothing goes back to the
// calculator.
#pragma once

#include "materials/heat_formulas.h"
#include "tool_window/tool_window.h"

class Форма30 : public kit::ОкноИнструмента {
public:
    Форма30();

    void Form_Load();
    void Опция1_Click();
    void Опция2_Click();
    void Опция3_Click();
    void Комманда1_Click();
    void ВремяНагрева();
    void Комбо4_Click();
    void Комманда4_Click();

    QGroupBox* Рамка1;
    QLabel* Метка1;
    QLabel* Метка5;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QRadioButton* Опция3;
    QLabel* Метка6;
    QLabel* Метка7;
    QLabel* Метка8;
    QLineEdit* Текст1;
    QLineEdit* Текст2;
    QLineEdit* Текст3;
    QPushButton* Комманда1;
    QFrame* Строка1;

    QGroupBox* Рамка2;
    QLabel* Метка2;
    QComboBox* Комбо1;
    QLabel* Метка3;
    QComboBox* Комбо2;
    QLabel* Метка4;
    QComboBox* Комбо3;
    QLabel* Метка9;
    QLineEdit* Текст4;
    QPushButton* Комманда3;
    QLabel* Метка10;
    QLineEdit* Текст5;

    QGroupBox* Рамка3;
    QLabel* Метка11;
    QLineEdit* Текст6;
    QComboBox* Комбо4;
    QLineEdit* Текст8;
    QPushButton* Комманда4;
    QLabel* Метка12;
    QLineEdit* Текст7;

    QLabel* Метка13;
    QPushButton* Комманда2;
    QLabel* Рисунок1;

private:
    // The scale of the selected option, and the scales its two result fields show.
    materials::Шкала Дано() const;
    void Подписать(materials::Шкала дано);
};
