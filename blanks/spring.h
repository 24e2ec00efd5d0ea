// The spring window: the developed length of the wire of a cylindrical coil spring, a
// compression or a tension spring, and the mass of that wire in steel.
#pragma once

#include "tool_window/tool_window.h"

#include <QRadioButton>

namespace blanks {
// The wire of a spring of outer diameter D, wire d and length H; a compression spring with its
// pitch t, a tension spring without. Length in whole millimetres, mass in kg to 0,001.
// Raises НеЧисло for a size at or below 0, a compression spring shorter than 1,5·d, or a step
// that gives no number.
struct ПроволокаПружины {
    double длина;
    double масса;
};
ПроволокаПружины РассчитатьПружину(bool сжатия, double D, double d, double H, double t);
} // namespace blanks

class Форма24 : public kit::ОкноИнструмента {
public:
    Форма24();

    // "Считать".
    void Комманда1_Click();

    QRadioButton* Опция1;
    QRadioButton* Опция2;
    kit::Чертёж* Рисунок1;
    kit::Чертёж* Рисунок2;
    QLabel* Метка1;
    QLineEdit* D;
    QLineEdit* D1;
    QLineEdit* h;
    QLineEdit* t;
    QLineEdit* L;
    QLineEdit* M;
    QPushButton* Комманда1;
    QPushButton* Комманда2;

private:
    void Вид();
};
