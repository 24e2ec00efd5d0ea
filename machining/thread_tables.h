// Metric threads: the coarse and fine series as the size list offers them, the coarse pitch of
// each diameter, the tolerance fields of a bolt and a nut, the grade factor K, the diameter band
// value dm, and the designation examples with what each one means.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace machining {

QStringList КрупныеРезьбы(); // 30 items, "М3" … "М70"
QStringList МелкиеРезьбы(); // 181 items, "М3 х0,35" … "М95х1,5"

// The coarse pitch in mm of a diameter of the coarse series; nullopt for any other diameter.
std::optional<double> КрупныйШаг(double d);

QStringList ПоляБолта(); // "4h" … "9g"
QStringList ПоляГайки(); // "4H" … "9G"

// K of a tolerance grade 3 … 9; nullopt for any other grade.
std::optional<double> КоэффициентСтепени(int степень);

// dm, the geometric mean of the ends of the diameter band that holds d.
double СреднийДиаметрПолосы(double d);

QStringList ОбозначенияРезьб(); // the 25 examples in list order
QString ПояснениеОбозначения(const QString& обозначение); // empty for no example

} // namespace machining
