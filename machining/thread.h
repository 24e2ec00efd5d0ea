// The metric thread window: for a size of the coarse or fine series and a tolerance field it
// writes the profile dimensions on a drawing of the thread and the deviations of a bolt's or a
// nut's diameters (thread_dimensions); beside it, thread designations explained.
#pragma once

#include "tool_window/tool_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

class Форма29 : public kit::ОкноИнструмента {
public:
    Форма29();

    void AA();
    void Очистить1();
    void Очистить();

    QListWidget* Список1;
    QLabel* Метка1;
    QPlainTextEdit* Текст1;
    QGroupBox* Рамка1;
    QLabel* Метка4;
    QLabel* Метка2;
    QLabel* Метка5;
    QLabel* Метка6;
    QLabel* Метка7;
    QLabel* Метка8;
    QLabel* Метка9;
    QLabel* Метка10;
    QWidget* Рисунок2;
    QRadioButton* Опция3;
    QRadioButton* Опция4;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QComboBox* N;
    kit::Чертёж* Рисунок1;
    QLabel* Метка3;
    QLabel* h;
    QLabel* P;
    QLabel* D1;
    QLabel* D2;
    QLabel* D3;
    QComboBox* Комбо1;
    QPushButton* Комманда1;

private:
    void N_Click();
    void ВыбранВид(bool гайка);
};
