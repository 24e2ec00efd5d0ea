// The steel sheet window: area of a batch of sheets and its mass as plain sheet and as rhombic
// and lentil checker plate (checker_plate_table), for steel, aluminium, copper or a typed density.
#pragma once

#include "rolled/rolled_frame.h"

#include <QFrame>
#include <optional>

namespace rolled {

struct МассыЛистов {
    double площадь; // in the chosen unit, to 0,01
    double простой; // kg, to 0,01
    std::optional<double> ромбическое; // kg, to 0,01; none without a checker-plate row
    std::optional<double> чечевидное;
};

// Sizes in mm, density in g/cm³; вКвМетрах picks m² over mm² for the area shown. The masses
// come from the unrounded area.
МассыЛистов РасчётЛистов(
    double длина, double ширина, double количество, double толщина, double плотность, bool вКвМетрах);

} // namespace rolled

class Форма13 : public rolled::ОкноПроката {
public:
    Форма13();

    QLabel* Метка13;
    QComboBox* Комбо2;
    QFrame* Строка1;
    QLabel* Метка9;
    QLabel* Метка12;
    QLabel* Метка2;
    QComboBox* Толщина;
    QLabel* Метка6;
    QLineEdit* Количество;
    QLabel* Метка5;
    QLineEdit* Ширина;
    QLabel* Метка7;
    QLineEdit* Длина;
    QLabel* Метка8;
    QLineEdit* Площадь;
    QComboBox* Комбо1;
    QLabel* Метка10;
    QLabel* Метка1;
    QLineEdit* Текст4;
    QLabel* Метка3;
    QLineEdit* Текст5;
    QLabel* Метка4;
    QLineEdit* Текст6;
    QLabel* Метка11;

    void AA();
};
