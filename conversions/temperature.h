// Temperature on one of five scales (Celsius, Kelvin, Fahrenheit, Réaumur, Rankine) shown on
// the other four: the formulas as a pure function, and the window that refuses a temperature
// below absolute zero and hands three of its results to register X.
#pragma once

#include "tool_window/tool_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace conversions {
// The temperature x of the scale (0 Celsius … 4 Rankine) on the other four, in scale order,
// unrounded; a result that is no finite number raises platform::НеЧисло.
std::array<double, 4> ТемпературыНаШкалах(int шкала, double x);
// True when x lies below the lowest temperature of the scale.
bool НижеАбсолютногоНуля(int шкала, double x);
} // namespace conversions

class Форма39 : public kit::ОкноИнструмента {
public:
    Форма39();

    // True when the four results were written.
    bool Перевод();

    QLabel* Изображение1;
    QLabel* Метка1;
    QLabel* Метка2;
    QLabel* Метка3;
    QLabel* Метка4;
    QLabel* Метка11;
    QGroupBox* Рамка1;
    QLabel* Метка5;
    QLineEdit* t;
    QLabel* Метка9;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QRadioButton* Опция3;
    QRadioButton* Опция4;
    QRadioButton* Опция5;
    QGroupBox* Рамка2;
    QLineEdit* Текст1;
    QLineEdit* Текст2;
    QLineEdit* Текст3;
    QLineEdit* Текст4;
    QLabel* Метка6;
    QLabel* Метка7;
    QLabel* Метка8;
    QLabel* Метка10;
    QPushButton* Комманда1;
    QPushButton* Комманда2;

private:
    void ВыбранаШкала(int шкала);
    int Шкала() const;
    QList<QRadioButton*> опции;
    QList<QLineEdit*> результаты;
    QList<QLabel*> обозначения;
};
