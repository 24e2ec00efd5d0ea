// Masses of one square metre of steel checker plate, rhombic and lentil, by thickness; the
// sheet window matches a row by the numeric value of the thickness.
#pragma once

#include <QStringList>
#include <optional>

namespace rolled {

struct РифлёныйЛист {
    double толщина; // mm
    double ромбическое; // kg/m²
    double чечевидное; // kg/m²
};

QStringList ТолщиныРифлёныхЛистов(); // the thickness list: "2,5", "3", … "12"
// The first row whose thickness equals t; nullopt when none does.
std::optional<РифлёныйЛист> РифлёныйЛистТолщиной(double t);

} // namespace rolled
