// The eccentric shim window: for a part held in a three-jaw chuck, the shim under one jaw that
// gives a wanted eccentricity, or the eccentricity a shim gives; the result goes to register X
// on a double-click.
#pragma once

#include "tool_window/tool_window.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace machining {
// Shim thickness x for the eccentricity e of a part of diameter D: 1,5·e·(1 + e / (2D)).
double ТолщинаПрокладки(double D, double e);
// Eccentricity e that a shim of thickness x gives: the non-negative root of the same relation.
double Эксцентриситет(double D, double x);
} // namespace machining

class Форма56 : public kit::ОкноИнструмента {
public:
    Форма56();

    void Комманда1_Click();

    QLabel* Метка1;
    QGroupBox* Рамка1;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QLineEdit* Текст1;
    QLabel* Метка2;
    QLineEdit* Текст2;
    QLabel* Метка3;
    QFrame* Строка1;
    QFrame* Строка2;
    QPushButton* Комманда1;
    QLineEdit* Текст3;
    QLabel* Метка4;
    QPushButton* Комманда2;
    QLabel* Метка5;

private:
    void ВыбранРежим(const QString& данное, const QString& искомое);
};
