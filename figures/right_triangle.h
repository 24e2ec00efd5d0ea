// The right triangle, given by a leg and an angle, the two legs, a leg and the hypotenuse, or
// the hypotenuse and an angle: the three sizes not given, the area, the perimeter and the radii
// of the inscribed and the circumscribed circle. "Угол 1" lies next to "Катет 1".
#pragma once

#include "figures/figure_window.h"

#include <QGroupBox>
#include <QRadioButton>

class Форма36 : public figures::ОкноФигуры {
public:
    Форма36();

    QGroupBox* Рамка1;
    QGroupBox* Рамка2;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QRadioButton* Опция3;
    QRadioButton* Опция4;
    QRadioButton* Опция5;
    QLineEdit* Текст1;
    QLineEdit* Текст2;
    QLineEdit* Текст3;
    QLineEdit* Текст4;
    QLineEdit* Текст5;
    QLineEdit* Текст6;
    QLineEdit* Текст7;
    QLineEdit* Текст8;
    QLineEdit* Текст9;
};
