// The steels-and-alloys reference: four panels switched by the window's own menu bar, one shown
// at a time: the grades of steels by group and kind (steel_grades.h), the designation rules,
// the main definitions and the chemical element symbols (steel_texts.h). Only clicks; nothing
// is computed and nothing goes back to the calculator.
#pragma once

#include "tool_window/tool_window.h"

#include <QAction>
#include <QGroupBox>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>

class Форма48 : public kit::ОкноИнструмента {
public:
    Форма48();

    void Скрыть();
    void Form_Load();
    void Марки_Click();
    void Обозначения_Click();
    void Определения_Click();
    void Хим_Click();
    void Опция1_Click();
    void Опция2_Click();
    void Опция3_Click();
    void Опция4_Click();
    void N_Click();

    QMenuBar* Меню;
    QAction* Марки;
    QAction* Обозначения;
    QAction* Определения;
    QAction* Хим;

    QGroupBox* Рамка3;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QRadioButton* Опция3;
    QRadioButton* Опция4;
    QLabel* Стрелка;
    QListWidget* N;
    QListWidget* S;
    QLabel* Метка10;

    QGroupBox* Рамка2;
    QPlainTextEdit* Текст2;
    QGroupBox* Рамка4;
    QPlainTextEdit* Текст1;

    QGroupBox* Рамка1;
    QWidget* Рисунок1;
    QLabel* Метка5;
    QLabel* Метка1;
    QLabel* Метка3;

protected:
    // The top edge of the client area: a dark-blue line with a white one under it.
    void paintEvent(QPaintEvent* event) override;

private:
    // Window size (twips, menu bar included) and the panel shown at 120, 100 with its size.
    void Показать(double ширина, double высота, QGroupBox* панель, double ширинаПанели, double высотаПанели);

    QWidget* Клиент;
};
