// The sphere window: surface, volume and mass from the diameter.
#pragma once

#include "solids/template.h"

#include <QFrame>

class Форма6 : public solids::ОкноТела {
public:
    Форма6();

    void AAA();

    QLineEdit* Диаметр;
    QLineEdit* Площадь;
    QLineEdit* Объем;
    QLineEdit* Масса;
    QLabel* Текст1;
    QLabel* Текст2;
    QLabel* Текст3;

protected:
    void Пересчитать() override { AAA(); }
};
