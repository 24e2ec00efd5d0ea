// The density window: the density of one of 95 materials (left half), and of a member of one
// of 18 specialised groups (right half). A pure look-up of stored density texts: the user only
// chooses, nothing is computed and nothing goes back to the calculator.
#pragma once

#include "tool_window/tool_window.h"

#include <QListWidget>

class Форма43 : public kit::ОкноИнструмента {
public:
    Форма43();

    void Form_Load();
    void P0_Click();
    void P3_Click();
    void P4_Click();

    QLabel* Метка2;
    QListWidget* P0;
    QLabel* Метка1;
    QComboBox* P3;
    QListWidget* P4;
    QLabel* P7;
    QLabel* P5;
    QLineEdit* P6;
    QLabel* P1;
    QLineEdit* P2;
    QPushButton* Комманда2;

private:
    QString группа; // the group whose members P4 lists
};
