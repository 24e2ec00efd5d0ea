// The pipe window: mass of a length, or length of a mass, of a seamless pipe (outside diameter
// and wall) and of a water-gas pipe (nominal bore and wall) side by side; the wall lists come
// from pipe_tables and follow the chosen diameters.
#pragma once

#include "rolled/rolled_frame.h"

#include <QFrame>

namespace rolled {
// Steel mass per metre 0,02466·s·(D − s) kg/m, rescaled by the density ρ; the steel value
// passes through its text as the window shows it. Mass to 0,01 kg, length to whole mm.
double МассаТрубы(double D, double s, double длина, double количество, double ρ);
double ДлинаТрубы(double D, double s, double масса, double количество, double ρ);
} // namespace rolled

class Форма15 : public rolled::ОкноПроката {
public:
    Форма15();

    QGroupBox* Рамка1;
    QLabel* Метка11;
    QComboBox* Комбо1;
    QFrame* Строка1;
    QLabel* Метка4;
    QLineEdit* L;
    QLabel* Метка6;
    QLineEdit* K;
    QLabel* Метка5;
    QLabel* Метка1;
    QComboBox* D1;
    QLabel* Метка2;
    QComboBox* S1;
    QLabel* Метка3;
    QLineEdit* Текст1;
    QLabel* Метка7;
    QLabel* Метка8;
    QComboBox* D20;
    QLabel* Метка10;
    QComboBox* S2;
    QLabel* Метка9;
    QLineEdit* Текст2;
    QLineEdit* D2; // never shown: the water-gas outside diameter, "0" when none is chosen

    void AA();
    void D1_LostFocus();
    void D20_LostFocus();

private:
    // The diameter and the bore whose walls the wall lists hold now.
    QString стенкиДиаметра;
    QString стенкиПрохода;
    double Вычислить(double D, double s);
};
