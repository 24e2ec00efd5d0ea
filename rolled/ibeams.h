// The I-beam window: mass of a length, or length of a mass, for one size in each of the four
// I-beam series at once, from the table of masses per metre (ibeam_table).
#pragma once

#include "rolled/rolled_frame.h"

#include <array>

class Форма12 : public rolled::ОкноПроката {
public:
    Форма12();

    QLabel* Метка2;
    QLineEdit* Текст1;
    QLabel* Метка7;
    QLineEdit* Kol;
    QGroupBox* Рамка1;
    QLabel* Метка8;
    QLabel* Метка3;
    QLabel* Метка1;
    QComboBox* D1_T;
    QLineEdit* Текст2;
    QLabel* Метка4;
    QComboBox* D2_T;
    QLineEdit* Текст3;
    QLabel* Метка5;
    QComboBox* D3_T;
    QLineEdit* Текст4;
    QLabel* Метка6;
    QComboBox* D4_T;
    QLineEdit* Текст5;

    void AA();

private:
    std::array<QComboBox*, 4> списки() const { return { D1_T, D2_T, D3_T, D4_T }; }
    std::array<QLineEdit*, 4> результаты() const { return { Текст2, Текст3, Текст4, Текст5 }; }
};
