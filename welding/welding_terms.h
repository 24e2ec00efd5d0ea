// The glossary of welding terms: choosing a term (mouse, arrow keys or code) shows its
// definition and, for thirteen terms, the drawing under it (welding_terms_table).
#pragma once

#include "tool_window/tool_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <array>

class Форма33 : public kit::ОкноИнструмента {
public:
    Форма33();

    // Hides every drawing.
    void Рисунок();

    QLabel* Заголовок;
    QListWidget* Список1;
    QLabel* Метка1;
    std::array<QLabel*, 13> Изображения; // Изображение1 … Изображение13
    QPushButton* Комманда2;

private:
    void Список1_Click();
};
