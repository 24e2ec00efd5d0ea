// The cone-development window: the flat pattern of a truncated cone made from sheet, an
// annular sector, from the base and top diameters and the height. Its sizes are written as
// the dimension texts of a drawing of the pattern: one drawing for a sector under 180°, one
// for a ring with a gap.
#pragma once

#include "tool_window/tool_window.h"

#include <QString>

namespace blanks {
// An angle in degrees as "D° M' S"", seconds and minutes carried at 60.
QString ТекстУгла(double градусы);

// The pattern of a truncated cone: the half angle α at the apex, the outer radius R, the
// slant side L and the sector angle φ (radians). Raises НеЧисло for a height of 0 or a step
// that gives no number.
struct ВыкройкаКонуса {
    double α;
    double R;
    double L;
    double φ;
};
ВыкройкаКонуса РассчитатьКонус(double D, double D1, double h);
} // namespace blanks

class Форма23 : public kit::ОкноИнструмента {
public:
    Форма23();

    // "Развертка".
    void Комманда1_Click();

    QLineEdit* D;
    QLineEdit* D1;
    QLineEdit* h;
    kit::Чертёж* Рисунок1;
    kit::Чертёж* Рисунок2;
    kit::Чертёж* Рисунок3;
    QLineEdit* Текст1;
    QLineEdit* Текст2;
    QLineEdit* Текст3;
    QLineEdit* Текст4;
    QLineEdit* Текст5;
    QLineEdit* Текст11;
    QLineEdit* Текст22;
    QLineEdit* Текст33;
    QLineEdit* Текст44;
    QLineEdit* Текст55;
    QPushButton* Комманда1;
    QPushButton* Комманда2;
};
