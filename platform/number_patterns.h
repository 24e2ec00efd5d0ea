// Number patterns of the result fields: a value written to a fixed look ("0.00", "# ##0",
// "#0.###", "#", "0" and "0.#" to "0.######") instead of T's 15 significant digits. Every
// pattern starts from the same 15-digit text as T, so a field never shows digits T would not.
#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// Pattern text: an integer part of "#", "0" and blanks, then optionally "." and a fraction of
// "0"s followed by "#"s. A "0" after the point is a decimal always shown, a "#" one shown
// unless it is a trailing zero; a blank in the integer part groups it by three with a plain
// space. At least one integer digit is always shown ("#" writes 0 as "0").
// The 15-significant-digit text is rounded half away from zero: 2,675 under "0.00" is "2,68";
// a value that rounds to zero has no minus. Decimal comma. Throws НеЧисло for an infinite or
// undefined value and std::invalid_argument for a text that is no pattern.
QString ПоШаблону(double x, QStringView шаблон);

// At most `знаков` decimals, no trailing zeros: the pattern "0" or "0." with `знаков` "#"s.
QString ПоШаблону(double x, int знаков);

} // namespace platform
