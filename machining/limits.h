// The limits and fits window: on the left a fixed chart of the signs of form and position
// tolerances, on the right the look-up of a hole or shaft field's two deviations in µm for a
// size range and a quality (limits_tables).
#pragma once

#include "tool_window/tool_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

class Форма28 : public kit::ОкноИнструмента {
public:
    Форма28();

    void AA();
    void Очистить();

    // The chart.
    QLabel* Метка1;
    QLabel* Метка2;
    QLabel* Метка3;
    QLabel* Метка4;
    QLabel* Изображение1;

    // The look-up.
    QLabel* Метка26;
    QLabel* Метка27;
    QComboBox* НР;
    QLabel* Метка28;
    QWidget* Рисунок1;
    QRadioButton* К5;
    QRadioButton* К6;
    QRadioButton* К7;
    QRadioButton* К8;
    QRadioButton* К9;
    QRadioButton* К10;
    QRadioButton* К11;
    QRadioButton* К12;
    QRadioButton* К13;
    QRadioButton* К14;
    QRadioButton* К15;
    QRadioButton* К16;
    QRadioButton* К17;
    QLabel* Метка29;
    QComboBox* ПД;
    QLabel* Метка30;
    QLabel* ВО;
    QLabel* Метка31;
    QLabel* НО;
    QPushButton* Комманда1;

private:
    void Схема();
    void Квалитеты();
    void ВыбранКвалитет(int квалитет);
    void НР_Click();
    int Квалитет() const;

    QButtonGroup* группаКвалитетов;
};
