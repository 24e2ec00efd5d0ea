// The texts of the steels-and-alloys window: the designation rules of grades, the main
// definitions, and the three captions of chemical element symbols with their Russian names.
#pragma once

#include <QString>

namespace materials {

extern const QString ОбозначенияМарок; // 14 paragraphs
extern const QString ОсновныеОпределения; // 4 paragraphs
extern const QString ЭлементыМетка5;
extern const QString ЭлементыМетка1;
extern const QString ЭлементыМетка3;

// An element caption as its label shows it: the hyphen within a pair never ends a line, so
// the caption wraps at its runs of blanks only.
QString НеразрывныеПары(const QString& подпись);

} // namespace materials
