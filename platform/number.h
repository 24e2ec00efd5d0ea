// Number text of the whole program: every field is read with N() and written with T(), so the
// program behaves alike whatever the machine's locale (decimal comma, 15 significant digits).
// Fix and the two roundings shown to n decimals live here too.
#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

namespace platform {

// Raised where a text is no number or a result is not finite; windows catch it in the
// compute procedure and show their own message, as their error traps do.
struct НеЧисло : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "7,85", "7.85", "-1,5E+20", " 12 " are numbers; "", "abc", "1,2,3", "1 234", "inf" are not.
std::optional<double> TryN(const QString& text);
double N(const QString& text); // throws НеЧисло

// At most 15 significant digits, decimal comma, exponent form like 7,85E-06. Throws НеЧисло
// for an infinite or undefined value, which is never written into a field.
QString T(double x);

inline bool Finite(double x)
{
    return x == x && x - x == 0.0;
}

// Truncation toward zero.
double Fix(double x);

// Fix(x·10^n + 0.5) / 10^n; a value whose x·10^n is not finite is returned unrounded.
double Округлить(double x, int n);

// The same on the magnitude, sign restored: −9,455 to 2 decimals gives −9,46.
double ОкруглитьСоЗнаком(double x, int n);

} // namespace platform
