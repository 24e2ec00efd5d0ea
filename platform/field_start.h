// A field that shows a number: a text written by code (a result, a register, a memory) leaves
// Qt's line edit scrolled to its end, so a long number would read as its tail, and a number
// wider than the field loses its exponent. Installed once on a field, this keeps the start in
// view after every write by code, an identical one included; a text wider than the field is
// drawn in a smaller font of the field's own, down to a legible floor, and only past that floor
// is the mantissa shortened on screen (sign, every digit before the comma and the exponent always
// show). The field's text, its tooltip (the whole text while it does not fit), copying and the
// hand-back keep the whole number.
#pragma once

#include <QString>
#include <functional>

class QLineEdit;

namespace platform {

// `подсказка` false, or a tooltip the window sets itself, keeps the field's own tooltip.
void ПоказыватьСНачала(QLineEdit* поле, bool подсказка = true);

// The smallest size in points the field's text is drawn at before its mantissa is shortened
// (6 unless set); installs ПоказыватьСНачала on a field that has none.
void СжиматьДоШирины(QLineEdit* поле, double наименьший);

// The text a person sees in the field: its own, or the shortened one drawn in its place.
QString ПоказанныйТекст(const QLineEdit* поле);

// How many times code has written the field (a setText, an identical one included) since it
// was installed; 0 for a field without ПоказыватьСНачала.
quint64 ЗаписейКодом(const QLineEdit* поле);

// The text shown in place of `текст` when it is too wide: its fractional digits cut from the
// end, a "…" where they were, until `умещается` takes it; the sign, the digits before the comma
// and the exponent stay. A text that is no number, or one that cannot be shortened enough, comes
// back shortest possible (the number without its fractional part).
QString КороткаяЗапись(const QString& текст, const std::function<bool(const QString&)>& умещается);

} // namespace platform
