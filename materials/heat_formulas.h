// The computations of the heat-treatment window as plain functions: the heating time of a
// blank from its medium, shape and heating, the linear expansion of a part and the
// temperature that causes one, and the hardness conversion between HRC, HSD and HB by linear
// interpolation in the hardness table. The window reads its fields, calls these and writes
// the results through its number patterns.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace materials {

// The items of the three heating lists, in list order.
QStringList СредыНагрева(); // "Газ", "Соль", "Металл"
QStringList ФормыЗаготовки(); // "Пластина", "Параллепипед", "Цилиндр", "Шар"
QStringList ВидыНагрева(); // "Всесторонний", "Трехсторонний", "Односторонний"

// The factors m, s and h by the exact item text; nullopt for a text that is no item.
std::optional<double> МножительСреды(const QString& среда);
std::optional<double> МножительФормы(const QString& форма);
std::optional<double> МножительНагрева(const QString& нагрев);

// t = ((D·0.1·m)·s)·h + 2 minutes for a size D in mm. Throws std::invalid_argument for a text
// that is no item of its list and for a size of 0 or less.
double ВремяНагрева(const QString& среда, const QString& форма, const QString& нагрев, double D);

// Linear expansion with the coefficient 12·10^-6 per degree, for a length L in mm. Both throw
// std::invalid_argument for L of 0 or less; a negative temperature or expansion (cooling)
// is computed as it comes. Non-finite results throw platform::НеЧисло.
double Расширение(double L, double температура); // mm
double ТемператураРасширения(double L, double расширение); // degrees

// Hardness scales, in the order of the window's options.
enum class Шкала { HRC, HSD, HB };

// Whether the table covers x on that scale: HRC 22,4 to 66,1, HSD 36 to 101,5, HB 228 to 618.
bool ЕстьДанные(Шкала дано, double x);

// The hardness on scale `в` for x on scale `из`, as the window shows it: interpolated in the
// segment of x, written as number text, read back and rounded (HB to whole units, HRC and HSD
// to one decimal). nullopt for an HB where the table holds none (above HRC 58,9 or HSD 83,5).
// Throws std::out_of_range when ЕстьДанные is false.
std::optional<double> Твердость(Шкала из, double x, Шкала в);

} // namespace materials
