// Limits and fits in the hole-basis system for sizes 1 to 500 mm and qualities 5 to 17: the
// size ranges, the fields each quality offers, the standard tolerances IT and the fundamental
// deviations, and the look-up of a field's two deviations in µm that the limits window shows.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace machining {

// The 25 size-range texts in list order ("от 1 до 3" … "св. 450 до 500").
QStringList ИнтервалыРазмеров();

// The fields quality 5 … 17 offers, in list order; empty for any other quality.
QStringList ПоляКвалитета(int квалитет);

// IT in µm of a size range at a quality; nullopt for a text that is no range or no quality.
std::optional<double> ДопускIT(const QString& интервал, int квалитет);

// What a look-up found: both deviations, or why there is nothing to show.
struct Отклонения {
    enum Итог { Найдены, НетРазмера, НетПоля };
    Итог итог = НетРазмера;
    double нижнее = 0;
    double верхнее = 0;
};

// The lower and upper deviation in µm of a field ("Н", "h", "js", "a" … "z") for a size range
// at a quality. The hole field "Н" is Cyrillic; a Latin "H" reads as it. A range text that is
// no range gives НетРазмера; a text that is no field, or "t", "v", "y" below the sizes that give
// them a deviation, gives НетПоля.
Отклонения НайтиОтклонения(const QString& интервал, int квалитет, const QString& поле);

} // namespace machining
