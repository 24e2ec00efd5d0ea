// The ellipse from its two full axes: the perimeter, the area and the eccentricity. The larger
// axis is always shown first: a smaller one typed there changes places with the other.
#pragma once

#include "figures/figure_window.h"

#include <QGroupBox>

class Форма58 : public figures::ОкноФигуры {
public:
    Форма58();

    QLabel* Изображение1;
    QGroupBox* Рамка1;
    QGroupBox* Рамка2;
    QLineEdit* Текст1;
    QLineEdit* Текст2;
    QLineEdit* Текст3;
    QLineEdit* Текст4;
    QLineEdit* Текст5;
};
