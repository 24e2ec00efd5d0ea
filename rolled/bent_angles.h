// The bent-angle window: mass of a length, or length of a mass, of a bent steel angle with equal
// or unequal legs in one of two steel groups. The text of the size list, chosen or typed in the
// items' layout, carries the dimensions; the window cuts them out, shows them on a drawing of
// the section with the section area, and computes from that area.
#pragma once

#include "rolled/bent_angle_lists.h"
#include "rolled/profile_frame.h"

#include <QGroupBox>

class Форма42 : public rolled::ОкноПрофиля {
public:
    Форма42();

    QGroupBox* Рамка1;
    QGroupBox* Рамка2;
    QRadioButton* Опция3;
    QRadioButton* Опция4;
    QGroupBox* Рамка3;
    QRadioButton* Опция5;
    QRadioButton* Опция6;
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
    // The size lists: each puts its items into N and leaves "не выбрано" as N's text.
    void Г1() { Г(1); }
    void Г2() { Г(2); }
    void Г3() { Г(3); }
    void Г4() { Г(4); }

private:
    void Г(int номер);
    // A kind or steel-group option's Click: the list of the pair, the heading of the kind, and
    // a run of AA on "не выбрано", which empties every field.
    void Выбор_Click();
    void ОчиститьРазмеры();
};
