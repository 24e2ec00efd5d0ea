// The torus window: volume, surface and mass of a torus from the diameter of the turning
// circle and the radius of rotation, typed on its drawing.
#pragma once

#include "solids/template.h"

#include <QGroupBox>

class Форма38 : public solids::ОкноТела {
public:
    Форма38();

    void AAA();

    QGroupBox* Рамка1;
    QLabel* Изображение1;
    QLineEdit* R;
    QLineEdit* d;
    QGroupBox* Рамка2;
    QLineEdit* V;
    QLineEdit* S;
    QLineEdit* M;

protected:
    void Пересчитать() override { AAA(); }
};
