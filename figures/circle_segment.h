// The circular segment, given by two of radius, chord, height and central angle: the other two,
// the distance h1 from the centre to the chord (always to 3 decimals), the arc length and the
// area.
#pragma once

#include "figures/figure_window.h"

#include <QRadioButton>

class Форма21 : public figures::ОкноФигуры {
public:
    Форма21();

    kit::Чертёж* Рисунок1;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QRadioButton* Опция3;
    QRadioButton* Опция4;
    QRadioButton* Опция5;
    QRadioButton* Опция6;
    QLineEdit* a;
    QLineEdit* b;
    QLineEdit* X;
    QLineEdit* AA;
    QLineEdit* h1;
    QLineEdit* L;
    QLineEdit* S;
};
