// The About window: title, version, a still picture and a spinning disc that closes the window.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>

class Форма2 : public QWidget {
public:
    Форма2();

    QLabel* Метка1;
    QLabel* Метка2;
    QFrame* Рамка1;
    std::array<QLabel*, 11> Рисунок1; // 0 to 9 the animation frames, 10 the still picture
    QLabel* Рисунок2;
    QLabel* Picture1;
    QTimer* Часы1;

    void Часы1_Timer();
    void Рисунок2_Click();
    int Кадр() const { return k; }

private:
    quint8 k = 0;
    void Form_Load();
};
