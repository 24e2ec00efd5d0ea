// Text helpers of the expression window that need no widget: the result shown to at most n
// decimals (the patterns "0" and "0.#" to "0.######") and the replacement of a whole word.
#pragma once

#include <QString>

namespace expression {

// At least one digit before the decimal comma and at most `знаков` after it, rounded half away
// from zero on the 15 significant digits the result shows; no trailing zeros and no trailing
// comma: 5 is "5", 10/3 to 2 decimals "3,33", 2,5 to 0 decimals "3". Never "-0".
QString ПоШаблону(double x, int знаков);

// Replaces `слово` only where it stands as its own word: no letter, digit, "_", "," or "."
// touches it on either side ("2*ПИ" changes, "2ПИ" and "SPIN" do not).
QString ЗаменитьСлово(const QString& текст, const QString& слово, const QString& замена);

} // namespace expression
