// The weld designation reference: a designation on a drawing explained part by part. Choosing
// a joint standard shows its name, scope and joint list and offers its welding-method codes;
// choosing a code or an auxiliary sign shows its meaning (weld_designation_tables).
#pragma once

#include "tool_window/tool_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>

class Форма32 : public kit::ОкноИнструмента {
public:
    Форма32();

    // Empties the method codes and their meaning.
    void Способ();
    // Writes the meaning of the first selected sign.
    void Знак();

    QLabel* Метка1;
    QLabel* Изображение1;
    QPushButton* Комманда2;
    QLabel* Метка2;
    QListWidget* Список1;
    QLabel* Метка1_2;
    QLabel* Метка1_3;
    QWidget* Рисунок3;
    QLabel* Метка3;
    QLabel* Метка8;
    QLabel* Метка4;
    QListWidget* Список2;
    QLabel* Метка_способ;
    QLabel* Метка5;
    QLabel* Рисунок1;
    QLabel* Метка6;
    QWidget* Рисунок2;
    QLabel* Метка7;
    std::array<QLabel*, 7> Изображения; // Изображение2 … Изображение8
    std::array<QRadioButton*, 7> Знаки; // Знак1 … Знак7
    QLabel* Метка_знак;

private:
    void Список1_Click();
    void Список2_Click();
    // Places the controls from the top down, each label as high as its longest text needs.
    void Разместить();
};
