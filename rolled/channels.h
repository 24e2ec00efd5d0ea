// The hot-rolled channel window: mass of a length, or length of a mass, of a channel chosen in
// one of five series, with the chosen size's dimensions shown on a drawing of its section
// (sloped inner flange faces for the series У and С, parallel faces for П, Э and Л).
#pragma once

#include "rolled/channel_table.h"
#include "rolled/profile_frame.h"

class Форма16 : public rolled::ОкноПрофиля {
public:
    Форма16();

    QLabel* Метка3;
    QWidget* Рисунок3;
    QRadioButton* Опция3;
    QRadioButton* Опция4;
    QRadioButton* Опция5;
    QRadioButton* Опция6;
    QRadioButton* Опция7;
    kit::Чертёж* Рисунок2;
    kit::Чертёж* Рисунок1;
    QComboBox* N;
    QLabel* Метка7;
    QLineEdit* L;
    QLabel* Метка8;
    QLineEdit* K;
    QLabel* Метка1;
    QLineEdit* M;
    QLineEdit* h;
    QLineEdit* bs;
    QLineEdit* t;
    QLineEdit* s;
    QLineEdit* R1;
    QLineEdit* r;
    QLineEdit* b;

    void AA();
    void Очистить();

private:
    // A series option's Click: the window reset for the series, its sizes listed.
    void Серия_Click(rolled::СерияШвеллеров серия);
    bool СУклоном() const { return Опция3->isChecked() || Опция7->isChecked(); }
};
