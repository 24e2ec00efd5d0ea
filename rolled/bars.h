// The bar window: cross-section areas of a round, a hexagon and a square bar of one size (the
// inscribed-circle diameter), and for each the mass of a length or the length of a mass.
#pragma once

#include "rolled/rolled_frame.h"

#include <QFrame>

class Форма14 : public rolled::ОкноПроката {
public:
    Форма14();

    QGroupBox* Рамка1;
    QLabel* Метка9;
    QComboBox* Комбо1;
    QLabel* Метка5;
    QLineEdit* D;
    QLabel* Метка7;
    QLineEdit* L;
    QLabel* Метка8;
    QLineEdit* K;
    QFrame* Строка2;
    QFrame* Строка3;
    QLabel* Метка1;
    QLabel* Метка6;
    QLabel* Метка2;
    QLineEdit* S1;
    QLineEdit* M1;
    QLabel* Метка3;
    QLineEdit* S2;
    QLineEdit* M2;
    QLabel* Метка4;
    QLineEdit* S3;
    QLineEdit* M3;

    void AAA();
};
