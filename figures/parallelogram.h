// The parallelogram from its height, its acute angle and its overall length (the base and the
// lean of the slanted side), typed on the dimensions of the drawing: both sides, the obtuse
// angle, both diagonals, the perimeter and the area.
#pragma once

#include "figures/figure_window.h"

#include <QGroupBox>

class Форма50 : public figures::ОкноФигуры {
public:
    Форма50();

    QGroupBox* Рамка1;
    QGroupBox* Рамка2;
    kit::Чертёж* Изображение1;
    QLineEdit* Текст1;
    QLineEdit* Текст2;
    QLineEdit* Текст3;
    QLineEdit* Текст4;
    QLineEdit* Текст5;
    QLineEdit* Текст6;
    QLineEdit* Текст7;
    QLineEdit* Текст8;
    QLineEdit* Текст9;
    QLineEdit* Текст10;
};
