// The prism window: a straight prism on a regular N-gon given by the inscribed diameter and
// the height; the circumscribed diameter, the side, the central angle (shown in degrees,
// minutes and seconds, sent to the calculator as D.MMSS), the areas, volume and mass.
#pragma once

#include "solids/template.h"

#include <QFrame>

class Форма19 : public solids::ОкноТела {
public:
    Форма19();

    void AAA();
    // What a double-click on `Угол` sends: the central angle of the chosen N.
    std::optional<QString> ПередачаУгла() const;

    QLabel* Метка10;
    QComboBox* N;
    QLineEdit* D1;
    QLineEdit* h;
    QLabel* Рисунок1;
    QLineEdit* L;
    QLineEdit* Угол;
    QLineEdit* D2;
    QLineEdit* M;
    QLineEdit* Объем;
    QLineEdit* Sосн;
    QLineEdit* Sбок;
    QLineEdit* Sпол;
    QLabel* Текст1;
    QLabel* Текст2;
    QLabel* Текст3;
    QLabel* Текст4;
    QLabel* Текст5;

protected:
    void Пересчитать() override { AAA(); }
};
