// The Help window: a list of topics and the text of the chosen one, which can be copied.
#pragma once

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

    void Список1_Click();
    void Копир_Click();
    void Выход1_Click();

private:
    void Form_Load();
};
