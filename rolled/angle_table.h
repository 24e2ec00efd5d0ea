// The rolled angle table: 84 equal and 62 unequal angles with their flange widths, thickness
// and the two radii, looked up by the exact text of a size as the angle window lists it, and
// the section area the angle window computes from them.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace rolled {

struct Уголок {
    double b; // mm, the first (wider) flange
    std::optional<double> b1; // mm, the second flange; none for an equal angle, whose b1 is b
    double t, R, r1; // mm
};

QStringList КлючиРавнополочных(); // the first 84 keys, in list order
QStringList КлючиНеравнополочных(); // the last 62 keys
// The row whose key is exactly `ключ`, equal angles first; nullopt for a text that is no key.
std::optional<Уголок> НайтиУголок(const QString& ключ);

// Section area in mm²: the flanges less their overlap, the inner corner's rounding R added
// once and the two flange ends' rounding r1 taken off, with the literal 1 − π/4 = 0.2146018.
double ПлощадьУголка(double b, double b1, double t, double R, double r1);

} // namespace rolled
