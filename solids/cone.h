// The cone frustum window: apex angle, surface, volume and mass from the base and top
// diameters and the height. The angle is shown in degrees, minutes and seconds and goes to
// the calculator as a D.MMSS number.
#pragma once

#include "solids/template.h"

#include <QFrame>

class Форма5 : public solids::ОкноМассыТела {
public:
    Форма5();

    void AA();
    // What a double-click on `Угол` sends: the angle of the current inputs, or nothing.
    std::optional<QString> ПередачаУгла() const;

    QLineEdit* Диаметр;
    QLineEdit* Диаметр0;
    QLineEdit* Длина;
    QLineEdit* Угол;

protected:
    void Пересчитать() override { AA(); }
};
