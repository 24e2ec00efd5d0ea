// The allowance table of hammer forgings: the allowances a (on the section) and b (on the
// length) by the finished sizes, from an elongated half and a compact half, each keyed by
// ranges open below and closed above. A size the table does not provide for has no allowances.
#pragma once

#include <optional>
#include <span>

namespace blanks {

struct ПрипускиПоковки {
    double a;
    double b;
    bool вытянутая; // the elongated half gave them
};

// The allowances of a forging of `n` parts of finished length `Lo` each (nLo = n·Lo), width or
// diameter `Bo` and, for a rectangle, thickness `Ho`; nothing where the table has no cell or
// the sizes lie beyond its last row. Elongated when nLo / Bo > 1,5; Bo = 0 raises НеЧисло.
std::optional<ПрипускиПоковки> НайтиПрипускиПоковки(bool круглая, double Ho, double Bo, double nLo);

// The tables as they stand, for walks: a row's upper bound and its cells (0 where the table
// has a dash), the columns' upper bounds (the last column has none).
inline constexpr int СтолбцовВытянутой = 10;
inline constexpr int СтолбцовКомпактной = 12;
struct РядВытянутой {
    double до;
    int a[СтолбцовВытянутой];
};
struct ЯчейкаКомпактной {
    int a;
    int b;
};
struct РядКомпактной {
    double до;
    ЯчейкаКомпактной ячейки[СтолбцовКомпактной];
};
std::span<const РядВытянутой> ТаблицаВытянутых();
std::span<const double> СтолбцыВытянутых();
std::span<const РядКомпактной> ТаблицаКомпактных();
std::span<const double> СтолбцыКомпактных();

} // namespace blanks
