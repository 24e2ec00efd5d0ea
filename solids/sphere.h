// The sphere window: surface, volume and mass from the diameter.
#pragma once

#include "solids/template.h"

#include <QFrame>

class Форма6 : public solids::ОкноМассыТела {
public:
    Форма6();

    void AAA();

    QLineEdit* Диаметр;

protected:
    void Пересчитать() override { AAA(); }
};
