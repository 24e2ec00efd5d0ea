// A field that shows a number from its first character: a text written by code (a result, a
// register, a memory) leaves Qt's line edit scrolled to its end, so a long number would read as
// its tail. Installed once on a field, it keeps the start in view and, while the text is wider
// than the field, carries the whole text as its tooltip.
#pragma once

class QLineEdit;

namespace platform {

// `подсказка` false, or a tooltip the window sets itself, keeps the field's own tooltip.
void ПоказыватьСНачала(QLineEdit* поле, bool подсказка = true);

} // namespace platform
