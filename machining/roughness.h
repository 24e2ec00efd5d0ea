// The surface roughness sheet: the roughness signs with their meanings, the old classes and
// their new designations, examples of greatest and least values, and the six direction types,
// each shown by its pattern and its sign when chosen from the list (roughness_texts).
#pragma once

#include "tool_window/tool_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <map>

class Форма27 : public kit::ОкноИнструмента {
public:
    Форма27();

    QLabel* Метка1;
    QLabel* Рисунок2;
    QLabel* Метка2;
    QLabel* Метка3;
    QLabel* Метка4;
    QLabel* Метка5;
    QLabel* Метка6;
    QGroupBox* Рамка1;
    QComboBox* Комбо1;
    QLabel* Изображение1;
    QLabel* Метка7;
    QLabel* Изображение8;
    QLabel* Рисунок1;
    QLabel* Метка8;
    QLabel* Изображение15;
    QLabel* Метка9;
    QLabel* Изображение16;
    QPushButton* Комманда1;
    // The stored patterns and signs, hidden: Изображение2 … 7 and 9 … 14.
    std::map<int, QLabel*> Хранимые;

private:
    void Комбо1_Click();
};
