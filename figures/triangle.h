// The triangle, given by three sides, two sides and the angle between them, or a side and two
// angles: the missing sides and angles, perimeter, area and the radii of the inscribed and the
// circumscribed circle.
#pragma once

#include "figures/figure_window.h"

#include <QLabel>
#include <QRadioButton>

class Форма20 : public figures::ОкноФигуры {
public:
    Форма20();

    kit::Чертёж* Рисунок1;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QRadioButton* Опция3;
    QLineEdit* a;
    QLineEdit* b;
    QLineEdit* c;
    QLineEdit* AA;
    QLineEdit* BB;
    QLineEdit* CC;
    QLineEdit* P;
    QLineEdit* S;
    QLineEdit* R1;
    QLineEdit* R2;
};
