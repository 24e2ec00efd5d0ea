// The rounding family of the tool windows, one rule per name:
// - platform::Округлить(x, n): Fix(x·10^n + 0.5) / 10^n, the rounding most results get;
// - platform::ОкруглитьСоЗнаком(x, n): the same on the magnitude, sign restored (−9,455 → −9,46);
// - ЦелоеСоЗнаком(x): the sign-restoring rule to a whole number, for a value the caller has
//   already scaled (a mass to 0,01 kg is ЦелоеСоЗнаком(x·100) / 100, scaled in the caller's order);
// - ЧерезТекст(x): the value as a field shows it and reads it back, 15 significant digits;
// - ТекстОкругления(x, n): Округлить(x, n) written as a field's text.
#pragma once

#include "platform/number.h"

#include <QString>

namespace kit {

using platform::Округлить;
using platform::ОкруглитьСоЗнаком;

inline double ЦелоеСоЗнаком(double масштабированное)
{
    return platform::ОкруглитьСоЗнаком(масштабированное, 0);
}

double ЧерезТекст(double x);

// Raises НеЧисло for a value that is no finite number.
QString ТекстОкругления(double x, int знаков);

} // namespace kit
