// Tapers: the 37 items of the taper list (35 ratios "N : K" and two given by their angles,
// "-" and "- "), what each is used for, and their total angle and angle per side, in radians
// and as the text "D° M' S"" the taper window shows.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace machining {

QStringList Конусности(); // in list order
QString Применяемость(const QString& конусность); // empty for no item

struct УглыКонуса {
    double общий = 0; // radians, unrounded
    double наСторону = 0;
    QString текстОбщего; // "0° 17' 11"", or "74°" for an item given by its angles
    QString текстНаСторону;
};
std::optional<УглыКонуса> НайтиУглы(const QString& конусность);

// An angle in radians as whole degrees, whole minutes and rounded seconds: "2° 51' 51"".
QString ТекстУгла(double радианы);

} // namespace machining
