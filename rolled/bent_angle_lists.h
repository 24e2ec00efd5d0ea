// The bent-angle size lists Г1 to Г4 (equal or unequal legs, each in two steel groups). An item
// is a fixed-width text that carries the angle's dimensions; the bent-angle window cuts them
// out of the text in its list, chosen or typed, once the text is found to have its kind's layout.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace rolled {

inline constexpr int ДлинаРавнополочногоУголка = 14;
inline constexpr int ДлинаНеравнополочногоУголка = 20;

// The items of Г1 (1) to Г4 (4), in list order.
QStringList СписокГнутогоУголка(int номер);

// The pieces of a text, blanks kept: for equal legs b from positions 1-3 and S from 7-9, b1 the
// same as b; for unequal legs b1 (the vertical leg) from 1-3, b from 7-9 and S from 13-15; R the
// last two characters.
struct РазрезГнутогоУголка {
    QString b, b1, S, R;
};
РазрезГнутогоУголка РазрезатьГнутыйУголок(const QString& текст, bool равнополочный);

// Whether the text has its kind's layout: 14 characters (equal legs) or 20 (unequal); each
// piece a number above 0 once its leading and trailing blanks are dropped, with no blank inside;
// between two pieces only blanks and one hyphen.
bool РазметкаГнутогоУголка(const QString& текст, bool равнополочный);

// Section area in mm²: the wall thickness times the length of the wall's mid-line, the two legs
// b + b1 less 2(R + s) and a quarter bend of mid-line radius R + s/2.
double ПлощадьГнутогоУголка(double b, double b1, double s, double R);

} // namespace rolled
