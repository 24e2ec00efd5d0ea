// The calculator's arithmetic that stands apart from the keys: the degrees.minutes-seconds
// conversion of the "гмс" key, the arc functions with the angle text of their labels, the
// rounding of register Y to the chosen decimals, and the text rules of number entry into X.
// The keys in calculator_keys.cpp call these.
#pragma once

#include <QString>
#include <optional>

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

// Number entry keeps X as typed, never rewritten between keystrokes, so a small or long number
// reads as its digits. A text is read by the caller; these only build the next text.

// The most significant digits a typed number holds.
constexpr int НаибольшееЧислоЦифр = 15;

// A number written with an exponent ("1,5E+20"): typing never makes one, so it came from a
// result, a paste, a recalled memory or a hand-back.
bool ВЭкспоненциальнойФорме(const QString& текст);

// X after digits typed onto it: a number in exponent form gives way to a new number; a digit
// key drops the leading zeros of the whole part ("007" gives 7), the zero keys append as they
// are ("0" and 0 give "00"). nullopt when the digits would make more significant digits than
// a number holds: the key is not taken.
std::optional<QString> НабратьЦифры(const QString& было, const QString& цифры, bool цифраНеНоль);

// The sign of a number being typed changed on its text, so a trailing comma or zeros after
// the comma stay ("1," gives "-1,"). A zero without a comma stays "0" when `нольБезЗнака`,
// else it takes the sign for the digits to come ("0" gives "-0").
QString СменитьЗнакНабора(const QString& текст, bool нольБезЗнака);

} // namespace calculator
