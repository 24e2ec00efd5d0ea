// The rectangle from its length and width, or the square from its side: the area, the
// perimeter and the diagonal.
#pragma once

#include "figures/figure_window.h"

#include <QGroupBox>
#include <QRadioButton>

class Форма35 : public figures::ОкноФигуры {
public:
    Форма35();

    QGroupBox* Рамка1;
    QGroupBox* Рамка2;
    QGroupBox* Рамка3;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QLineEdit* Текст1;
    QLineEdit* Текст2;
    QLineEdit* Текст3;
    QLineEdit* Текст4;
    QLineEdit* Текст5;
};
