// The gas-cutting window: the allowance per side with its limit deviation, and the marking
// allowance, of a blank cut by oxygen from steel sheet. Every input is a choice, and every
// choice looks the three values up again at once.
#pragma once

#include "tool_window/tool_window.h"

#include <QRadioButton>

class Форма57 : public kit::ОкноИнструмента {
public:
    Форма57();

    void AAA();

    // The list items, as the window offers them.
    static QStringList Материалы();
    static QStringList Толщины();
    static QStringList Размеры();

    QLabel* Метка1;
    QGroupBox* Рамка1;
    QComboBox* Комбо1;
    QComboBox* Комбо2;
    QComboBox* Комбо3;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QLineEdit* Текст1;
    QLineEdit* Текст2;
    QLineEdit* Текст3;
    QPushButton* Комманда2;
};
