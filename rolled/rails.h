// The rail window: mass of a length, or length of a mass, of a railway rail and a crane rail
// at once, from the table of masses per metre (rail_table).
#pragma once

#include "rolled/rolled_frame.h"

class Форма18 : public rolled::ОкноПроката {
public:
    Форма18();

    QGroupBox* Рамка1;
    QLabel* Метка7;
    QLineEdit* L;
    QLabel* Метка8;
    QLineEdit* K;
    QComboBox* N;
    QLabel* Метка2;
    QLineEdit* M;
    QLabel* Метка1;
    QComboBox* N1;
    QLabel* Метка3;
    QLineEdit* M1;
    QLabel* Метка4;

    void AA();
};
