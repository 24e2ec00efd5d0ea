// The Help window: a list of topics and the text of the chosen one, which can be copied. The
// list is the kit's topic list, so a click, an arrow key and Load's choice show a topic alike.
#pragma once

#include "tool_window/topic_list.h"

#include <QAction>
#include <QFrame>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QWidget>

class Форма26 : public QWidget {
public:
    Форма26();

    QListWidget* Список1;
    QFrame* Рамка1;
    QPlainTextEdit* Метка1;
    QMenuBar* меню;
    QAction* Выход1;
    QAction* авп;
    QAction* Копир;

    void Копир_Click();
    void Выход1_Click();

private:
    void Form_Load();
    void РазместитьПоТекстам();

    kit::СписокТем* темы;
};
