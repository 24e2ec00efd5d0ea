// A field that shows a number from its first character: a text written by code (a result, a
// register, a memory) leaves Qt's line edit scrolled to its end, so a long number would read as
// its tail. Installed once on a field, it keeps the start in view and, while the text is wider
// than the field, carries the whole text as its tooltip.
#pragma once

class QLineEdit;

namespace platform {

// `подсказка` false, or a tooltip the window sets itself, keeps the field's own tooltip.
void ПоказыватьСНачала(QLineEdit* поле, bool подсказка = true);

// For a field whose width and font are fixed (a memory display): a text wider than the field is
// drawn in a smaller font, down to `наименьший` points, so a long number shows whole rather
// than cut; the field's own font comes back for a text that fits.
void СжиматьДоШирины(QLineEdit* поле, double наименьший);

} // namespace platform
