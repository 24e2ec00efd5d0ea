// Look-ups in the plate catalogue (plate_tables.h) by the exact texts the window shows: a
// standard, a designation, a grade. A text the catalogue does not hold finds nothing. Plate
// masses the tables lack are estimated from the standard's known plates and marked so; the
// batch mass is rounded and given its unit here too.
#pragma once

#include "plates/plate_tables.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace plates {

inline const QString ВсеГОСТы = QStringLiteral("Все ГОСТы");

const СтандартПластин* Стандарт(const QString& стандарт);
// "Все ГОСТы" gives every designation in ascending order, a standard its own list, any
// other text nothing.
QStringList Обозначения(const QString& стандарт);
QStringList ТекстыСтандартов(); // the 32 standard texts in list order
const СтандартПластин* СтандартОбозначения(const QString& обозначение);

// The execution text by the standard's rule; empty where the standard has none.
QString ИсполнениеПластины(const QString& обозначение);
std::optional<QString> Габарит(const QString& обозначение);

struct МассаПластины {
    double граммы;
    bool оценка; // estimated, not given by the tables
};
// Mass of one plate as the tables give it; else that of a plate of the same standard and size
// given there; else the overall volume times the density the standard's given plates imply.
std::optional<МассаПластины> МассаОдной(const QString& обозначение);
// Volume within the overall size, cm³: A·B·C, or π/4·D²·L for "фDxL".
double ОбъёмГабарита(const QString& габарит);
// Mean of mass ÷ volume over the standard's plates with both given; nullopt without any.
std::optional<double> ПлотностьСтандарта(const СтандартПластин& стандарт);

std::optional<double> КоэффициентСплава(const QString& марка);

// A batch mass as shown: grams to one decimal while it rounds below 1000 g, else kilograms to
// whole grams; rounded on the magnitude, sign restored.
struct ПоказМассы {
    double значение;
    QString единица; // " г" or " кг"
};
ПоказМассы ПоказатьМассу(double граммы);

} // namespace plates
