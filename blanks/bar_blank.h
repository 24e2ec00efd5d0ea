// The bar-stock blank window: from the section (round, rectangle, hexagon) and length of a
// part, the density and the number of parts cut from one bar, the bar diameter, the blank
// length with face allowances and cuts, the blank weight and the costing weight of one part;
// the diameter and length may then be edited and weighed again.
#pragma once

#include "blanks/blank_rules.h"

#include <QFrame>
#include <QRadioButton>

class Форма54 : public blanks::ОкноЗаготовки {
public:
    Форма54();

    void Теория() override;
    void Сечение();

    QGroupBox* Рамка1;
    QLabel* Метка6;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QRadioButton* Опция3;
    QFrame* Строка1;
    QLabel* Метка1;
    QLineEdit* Текст1;
    QLabel* Метка2;
    QLineEdit* Текст2;
    QLineEdit* Текст3;
    QLineEdit* Текст4;
    QLineEdit* Текст5;
    QGroupBox* Рамка2;
    QLineEdit* Текст6;
    QLineEdit* Текст7;
    QLineEdit* Текст8;
    QLineEdit* Текст9;

protected:
    void Пересчёт() override;
};
