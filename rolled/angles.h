// The angle window: mass of a length, or length of a mass, of an equal or unequal rolled angle
// from the section area that its dimensions give, with the chosen size's dimensions shown on a
// drawing of the section.
#pragma once

#include "rolled/angle_table.h"
#include "rolled/profile_frame.h"

#include <QFrame>

class Форма17 : public rolled::ОкноПрофиля {
public:
    Форма17();

    QLabel* Метка3;
    QFrame* Строка1;
    QWidget* Рисунок1;
    QRadioButton* Опция3;
    QRadioButton* Опция4;
    QLabel* Метка2;
    QComboBox* N;
    kit::Чертёж* Рисунок2;
    QLineEdit* b;
    QLineEdit* t;
    QLineEdit* b1;
    QLineEdit* Rmax;
    QLineEdit* Rmin;
    QLineEdit* R; // hidden: the radii as number texts
    QLineEdit* r1;
    QLabel* Метка7;
    QLineEdit* L;
    QLabel* Метка8;
    QLineEdit* K;
    QLabel* Метка1;
    QLineEdit* Масса;

    void AA();

private:
    // A kind option's Click: its sizes listed, none chosen, the previous size's fields emptied.
    void Вид_Click(const QStringList& размеры);
};
