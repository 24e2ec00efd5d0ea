// The rectangular box window: surface, volume and mass from length, width and height.
#pragma once

#include "solids/template.h"

#include <QFrame>

class Форма3 : public solids::ОкноМассыТела {
public:
    Форма3();

    void AA();

    QLabel* Метка9;
    QCheckBox* Проверка1;
    QLineEdit* Длина;
    QLineEdit* Ширина;
    QLineEdit* Высота;
    QFrame* Строка1;

protected:
    void Пересчитать() override { AA(); }
};
