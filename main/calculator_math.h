// The calculator's arithmetic that stands apart from the keys: the degrees.minutes-seconds
// conversion of the "гмс" key, the arc functions with the angle text of their labels, and the
// rounding of register Y to the chosen decimals. The keys in calculator_keys.cpp call these.
#pragma once

#include <QString>

namespace calculator {

// An angle typed as D.MMSS (3,0507 is 3° 5' 7") in decimal degrees. Minutes or seconds of 60
// and more simply add their value; the sign is kept.
double ГрадусыИзГМС(double x);

enum class Арк { Синус, Косинус, Тангенс };

// The arc function of v, in radians or in degrees. NaN where the function is undefined
// (|v| > 1 for the sine and cosine), which the caller's number text refuses.
double АркФункция(Арк функция, double v, bool вРадианах);

// An angle in degrees as the label shows it: D° M' S" with the seconds rounded, 60 seconds
// carried into the minutes and 60 minutes into the degrees. Within 10^-5 of a whole degree it
// reads as that degree. Only the degrees carry the sign, also for an angle above −1°.
QString ТекстГМС(double градусы);

// y rounded to n decimals (n from −3 to 15), halves away from zero. A value with nothing to
// round at that scale (|y|·10^n beyond 2^52, or not finite) comes back unchanged.
double ОкруглитьРегистр(double y, int n);

} // namespace calculator
