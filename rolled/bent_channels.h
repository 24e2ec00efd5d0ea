// The bent-channel window: mass of a length, or length of a mass, of a bent steel channel with
// equal or unequal flanges in one of two steel groups. The chosen item of the size list carries
// the dimensions; the window cuts them out, shows them on a drawing of the section with the
// section area, and computes from that area.
#pragma once

#include "rolled/bent_channel_lists.h"
#include "rolled/profile_frame.h"

class Форма25 : public rolled::ОкноГнутогоПрофиля {
public:
    Форма25();

    QLabel* Метка3;
    QLabel* Метка4;
    QWidget* Рисунок1;
    QLabel* Метка5;
    QWidget* Рисунок3;
    kit::Чертёж* Рисунок4; // the unequal-flange drawing, seen whenever Рисунок2 is hidden
    kit::Чертёж* Рисунок2; // the equal-flange drawing, in front
    QLineEdit* h;
    QLineEdit* b1;
    QLineEdit* S;
    QLineEdit* R1;
    QLineEdit* b;
    QLabel* Метка7;
    QComboBox* N;
    QLabel* Метка2;
    QLineEdit* L;
    QLabel* Метка8;
    QLineEdit* K;
    QLabel* Метка6;
    QLineEdit* FF;
    QLabel* Метка1;
    QLineEdit* MM;

    void Расчет();

protected:
    // A size list: N emptied (nothing chosen), the list's items put in, MM and FF emptied.
    void Г(int номер) override;

private:
    // A kind or steel-group option's Click: the list of the pair, the previous size's fields
    // emptied, and the heading, drawing and b1 of the kind.
    void Выбор_Click();
};
