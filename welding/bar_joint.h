// The bar butt joint window: electrodes and filler wire for the С25 joint of two round bars,
// bevelled from both sides with a root face between, filled from both sides.
#pragma once

#include "welding/consumption_window.h"

#include <QStringList>
#include <optional>

namespace welding {

// Width e and deposited volume of one С25 weld from the bar diameter d, the gap b, the root
// face c, the bevel angle A° and the convexity g. Nothing for a negative size, an angle of
// 90° or more, a root face above d, or a result that is no finite number.
std::optional<Шов> СтыкПрутков(double d, double b, double c, double A, double g);

struct КромкиПрутка {
    double до; // the row holds for diameters up to this one
    double зазор, притупление, выпуклость;
};
// The default gap, root face and convexity of a diameter up to 100 mm; nothing above.
std::optional<КромкиПрутка> КромкиПоДиаметру(double d);
QStringList ДиаметрыПрутков();

} // namespace welding

class Форма41 : public welding::ОкноРасхода {
public:
    Форма41();

    void AA() override;
    void Условие();

    QLabel* Метка2;
    QLabel* Изображение1;
    QLabel* Метка1;
    QComboBox* Комбо1;
    QLabel* Метка11;
    QComboBox* Комбо3;
    QLabel* Метка3;
    QLineEdit* Текст1;
    QGroupBox* Рамка1;
    QLabel* Метка4;
    QComboBox* Комбо2;
    QLabel* Метка5;
    QLineEdit* Текст2;
    QLabel* Метка6;
    QLineEdit* Текст3;
    QLabel* Метка7;
    QLineEdit* Текст4;
    QLabel* Метка8;
    QLineEdit* Текст5;
    QLabel* Метка9;
    QLabel* Метка10;
    QLabel* Метка12;
    QPushButton* Комманда1;
    QPushButton* Комманда2;

    void Комбо2_Click();
};
