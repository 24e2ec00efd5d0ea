// The rhombus from its two diagonals, typed on the dimensions of the drawing: the side, both
// angles, the diameter of the inscribed circle, the perimeter and the area.
#pragma once

#include "figures/figure_window.h"

#include <QGroupBox>

class Форма51 : public figures::ОкноФигуры {
public:
    Форма51();

    QGroupBox* Рамка1;
    QGroupBox* Рамка2;
    kit::Чертёж* Изображение1;
    QLineEdit* Текст1;
    QLineEdit* Текст2;
    QLineEdit* Текст4;
    QLineEdit* Текст5;
    QLineEdit* Текст6;
    QLineEdit* Текст7;
    QLineEdit* Текст8;
    QLineEdit* Текст9;
};
