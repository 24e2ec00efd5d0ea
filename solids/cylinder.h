// The cylinder or pipe window: surface, volume and mass from the outer and inner diameters and
// the length; the options choose a solid cylinder (inner diameter held at 0) or a pipe.
#pragma once

#include "solids/template.h"

#include <QFrame>
#include <QRadioButton>

class Форма4 : public solids::ОкноМассыТела {
public:
    Форма4();

    void AA();

    QLabel* Метка9;
    QCheckBox* Проверка1;
    QFrame* Рамка1;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QLabel* Метка4;
    QLineEdit* Диаметр;
    QLineEdit* Диаметр_в;
    QLineEdit* Длина;
    QFrame* Строка1;

    void Опция1_Click();
    void Опция2_Click();

protected:
    void Пересчитать() override { AA(); }
};
