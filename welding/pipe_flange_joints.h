// The pipe-to-flange joints window: electrodes and filler wire for a pipe welded into a flange
// with fillet welds on both faces (У5), with the bore bevelled on the outer face (У7) or on
// both faces with a capped inner weld (У8).
#pragma once

#include "welding/pipe_window.h"

#include <QStringList>
#include <optional>

namespace welding {

enum class СтыкФланца { У5, У7, У8 };

// The joint a list text names, exactly.
std::optional<СтыкФланца> НайтиСтыкФланца(const QString& текст);

// The first result (the leg K for У5 and У7, the width e for У8) and the deposited volume of
// one weld, for a pipe of outside diameter D and wall S, the gap b and the convexity g.
// Nothing for a negative size, an angle of 90° or more, D below 2·S, a flange thinner than the
// inner leg (У5), or a result below 0 or no finite number.
std::optional<Шов> ШовУ5(double D, double S, double b, double g, double S1, double K1);
// K = f + 1, as its field shows it.
std::optional<Шов> ШовУ7(double D, double S, double b, double g, double A, double f, double K1);
std::optional<Шов> ШовУ8(double D, double S, double b, double g, double A, double f, double K, double g1);

struct РазмерыФланца {
    double зазор, выпуклость;
    double катет; // K1, or K for У8
    double фланецИлиФаска; // the default flange thickness S1 of У5, or the bevel f of У7 and У8
};
// The defaults of a joint by wall S and diameter D.
РазмерыФланца РазмерыПоТрубе(СтыкФланца стык, double S, double D);

QStringList СтенкиПодФланец();

} // namespace welding

class Форма45 : public welding::ОкноТрубы {
public:
    Форма45();

    void AA() override;
    void Показать();
    void Рисунок();
    void Условия() override;

    QLabel* РисунокУ5;
    QLabel* РисунокУ7;
    QLabel* РисунокУ8;
    QLabel* Метка_13;
    QLineEdit* Текст18;
    QLabel* Метка6;
    QLineEdit* Текст4;
    QLabel* Метка15;
    QLineEdit* Текст10;
    QPushButton* Комманда1;
    QLabel* Метка10;
    QLabel* Метка11;
    QLineEdit* Текст9;
    QLabel* Метка14;
    QLabel* Метка16;
    QPushButton* Комманда2;

    void Комбо1_Click() override;
};
