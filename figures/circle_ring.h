// The circle or the ring between two concentric circles, its sizes given as diameters or radii:
// the area and the perimeter (both circles of a ring).
#pragma once

#include "figures/figure_window.h"

#include <QGroupBox>
#include <QRadioButton>

class Форма34 : public figures::ОкноФигуры {
public:
    Форма34();

    QGroupBox* Рамка1;
    QGroupBox* Рамка2;
    QGroupBox* Рамка3;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QRadioButton* Опция3;
    QRadioButton* Опция4;
    QLineEdit* Текст1;
    QLineEdit* Текст4;
    QLineEdit* Текст2;
    QLineEdit* Текст3;

protected:
    // Names the sizes the chosen figure is given by.
    QString ТекстОшибки() const override;
};
