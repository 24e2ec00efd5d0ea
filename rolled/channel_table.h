// The hot-rolled channel table: 78 sizes in the five series У, П, Э, Л and С, each with its
// section dimensions and its mass per metre, looked up by the exact text of a size as the
// channel window's list offers it (Cyrillic letters in the keys, Latin R in the radii).
#pragma once

#include <QString>
#include <QStringList>

namespace rolled {

struct Швеллер {
    const char16_t* ключ;
    double h, b, s; // mm
    const char16_t* t; // mm, as the table writes it
    const char16_t* R1; // inner rounding between web and flange
    const char16_t* r; // rounding at the flange edge
    double кгНаМетр;
};

// The series in table order, each the keys one series option lists.
enum class СерияШвеллеров { У, П, Э, Л, С };
inline constexpr СерияШвеллеров СерииШвеллеров[]
    = { СерияШвеллеров::У, СерияШвеллеров::П, СерияШвеллеров::Э, СерияШвеллеров::Л, СерияШвеллеров::С };

QStringList КлючиШвеллеров(СерияШвеллеров серия);
// The first row of the whole table, series by series, whose key is exactly `ключ`; or nullptr.
const Швеллер* НайтиШвеллер(const QString& ключ);

} // namespace rolled
