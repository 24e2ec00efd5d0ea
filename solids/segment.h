// The spherical segment: the base radius a from the radius R and the height h, then volume, mass and
// surfaces.
#pragma once

#include "solids/sphere_part.h"

class Форма8 : public solids::ОкноЧастиСферы {
public:
    Форма8();

    void AAA();

    QLineEdit* R;
    QLineEdit* h;
    QLineEdit* a;

protected:
    void Пересчитать() override { AAA(); }
};
