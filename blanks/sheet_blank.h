// The sheet-blank window: from the finished size of a flat rectangular part, the density and
// the number of parts nested in one blank, the stock thickness, the blank plan with its
// allowances, the blank weight and the costing weight of one part; the sizes may then be
// edited and weighed again. The scheme picture shows the chosen nesting.
#pragma once

#include "blanks/blank_rules.h"

#include <QButtonGroup>
#include <QRadioButton>

class Форма53 : public blanks::ОкноЗаготовки {
public:
    Форма53();

    void Теория() override;
    void Схема();
    // Leaving the count field.
    void Текст5_LostFocus();

    QGroupBox* Рамка1;
    QLineEdit* Текст1;
    QLineEdit* Текст2;
    QLineEdit* Текст3;
    QLineEdit* Текст4;
    QLineEdit* Текст5;
    QLabel* Метка6;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    kit::Чертёж* Изображение1;
    kit::Чертёж* Изображение2;
    kit::Чертёж* Изображение3;
    kit::Чертёж* Изображение4;
    QGroupBox* Рамка2;
    QLineEdit* Текст6;
    QLineEdit* Текст7;
    QLineEdit* Текст8;
    QLineEdit* Текст9;
    QLineEdit* Текст10;

protected:
    void Пересчёт() override;

private:
    void Вложение();

    QButtonGroup* вложение;
    bool уходИдёт = false;
};
