// The bent-angle window: mass of a length, or length of a mass, of a bent steel angle with equal
// or unequal legs in one of two steel groups. The text of the size list, chosen or typed in the
// items' layout, carries the dimensions; the window cuts them out, shows them on a drawing of
// the section with the section area, and computes from that area.
#pragma once

#include "rolled/bent_angle_lists.h"
#include "rolled/profile_frame.h"

#include <QGroupBox>

class Форма42 : public rolled::ОкноГнутогоПрофиля {
public:
    Форма42();

    QGroupBox* Рамка1;
    QGroupBox* Рамка2;
    QGroupBox* Рамка3;
    kit::Чертёж* Рисунок1;
    QLineEdit* b1;
    QLineEdit* b;
    QLineEdit* S;
    QLineEdit* R1;
    QLabel* Метка1;
    QComboBox* N;
    QLabel* Метка2;
    QLineEdit* L;
    QLabel* Метка8;
    QLineEdit* K;
    QLabel* Метка6;
    QLineEdit* FF;
    QLabel* Метка3;
    QLineEdit* MM;

    void AA();

protected:
    // A size list: its items put into N, "не выбрано" left as N's text.
    void Г(int номер) override;

private:
    // A kind or steel-group option's Click: the list of the pair, the heading of the kind, and
    // a run of AA on "не выбрано", which empties every field.
    void Выбор_Click();
};
