// The pyramid frustum window: volume and mass from the areas of the base and top faces and
// the height; a top area of 0 is a full pyramid.
#pragma once

#include "solids/template.h"

class Форма7 : public solids::ОкноТела {
public:
    Форма7();

    void AA();

    QLineEdit* So;
    QLineEdit* Sv;
    QLineEdit* h;
    QLineEdit* Объем;
    QLineEdit* Масса;
    QLabel* Текст2;
    QLabel* Текст3;

protected:
    void Пересчитать() override { AA(); }
};
