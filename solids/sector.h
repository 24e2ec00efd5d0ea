// The spherical sector: the cap height h from the radius R and the half chord a, then volume, mass and
// surfaces.
#pragma once

#include "solids/sphere_part.h"

class Форма9 : public solids::ОкноЧастиСферы {
public:
    Форма9();

    void AAA();

    QLineEdit* R;
    QLineEdit* a;
    QLineEdit* h;

protected:
    void Пересчитать() override { AAA(); }
};
