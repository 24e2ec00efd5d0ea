// Roman numerals: a whole number from 0 to 3999 as its letters, a pure function. A text that
// is no number raises platform::НеЧисло.
#pragma once

#include <QString>

namespace conversions {

// The value truncated toward zero; the empty text outside 0 to 3999.
QString ВРимское(double значение);
QString ВРимское(const QString& значение);

} // namespace conversions
