// The taper window: for the taper chosen in its list, the total angle and the angle per side
// (taper_table) and what such a taper is used for; "Копировать" puts a summary on the
// clipboard, and a double-click hands an angle to register X in the calculator's angle unit.
#pragma once

#include "machining/taper_table.h"
#include "tool_window/tool_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

class Форма11 : public kit::ОкноИнструмента {
public:
    Форма11();

    QListWidget* Список1;
    QLabel* Метка1;
    QLineEdit* Текст1;
    QLabel* Метка2;
    QLineEdit* Текст2;
    QLabel* Метка3;
    QPlainTextEdit* Текст3;
    QLineEdit* Т1;
    QLineEdit* Т2;
    QPushButton* Комманда2;
    QPushButton* Комманда1;

private:
    void Список1_Click();
    void Комманда2_Click();
    // Sends an angle of the chosen taper to register X and shows its text under it.
    void ПередатьУгол(const QLineEdit* радианы, double угол, const QString& текст);

    machining::УглыКонуса углы;
};
