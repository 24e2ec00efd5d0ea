// The rectangular box window: surface, volume and mass from length, width and height.
#pragma once

#include "solids/template.h"

#include <QFrame>

class Форма3 : public solids::ОкноТела {
public:
    Форма3();

    void AA();
    void Очистить();

    QLabel* Метка9;
    QCheckBox* Проверка1;
    QLineEdit* Длина;
    QLineEdit* Ширина;
    QLineEdit* Высота;
    QFrame* Строка1;
    QLineEdit* Площадь;
    QLineEdit* Объем;
    QLineEdit* Масса;
    QLabel* Текст1;
    QLabel* Текст2;
    QLabel* Текст3;

protected:
    void Пересчитать() override { AA(); }
};
