// The spherical layer: the smaller base radius b from the radius R, the larger half chord a and
// the thickness h, then volume, mass and surfaces.
#pragma once

#include "solids/sphere_part.h"

class Форма10 : public solids::ОкноЧастиСферы {
public:
    Форма10();

    void AAA();

    QLineEdit* R;
    QLineEdit* a;
    QLineEdit* h;
    QLineEdit* b;

protected:
    void Пересчитать() override { AAA(); }
};
