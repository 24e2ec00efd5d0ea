// The circular sector, given by radius and angle, radius and chord, or chord and angle: the
// third of them, the area, the perimeter and the arc length.
#pragma once

#include "figures/figure_window.h"

#include <QGroupBox>
#include <QRadioButton>

class Форма37 : public figures::ОкноФигуры {
public:
    Форма37();

    kit::Чертёж* Изображение1;
    QGroupBox* Рамка1;
    QGroupBox* Рамка2;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QRadioButton* Опция3;
    QLineEdit* Текст1;
    QLineEdit* Текст2;
    QLineEdit* Текст3;
    QLineEdit* S;
    QLineEdit* P;
    QLineEdit* L;
};
