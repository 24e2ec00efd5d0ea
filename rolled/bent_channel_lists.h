// The bent-channel size lists Г1 to Г4 (equal or unequal flanges, each in two steel groups).
// An item is a fixed-width text of 26 characters that carries the channel's dimensions; the
// bent-channel window cuts them out of the chosen item by position and computes the section
// area from them.
#pragma once

#include <QString>
#include <QStringList>

namespace rolled {

inline constexpr int ДлинаПунктаШвеллера = 26;

// The items of Г1 (1) to Г4 (4), in list order.
QStringList СписокГнутогоШвеллера(int номер);

// The pieces cut out of an item, blanks kept: h from positions 1-3; for equal flanges b from
// 9-11 and S from 17-19, for unequal ones b from 7-9, b1 from 14-15 and S from 20-22; R the
// last two characters. A piece past the end of a short text is empty; b1 stays empty for
// equal flanges.
struct РазрезГнутогоШвеллера {
    QString h, b, b1, S, R;
};
РазрезГнутогоШвеллера РазрезатьГнутыйШвеллер(const QString& пункт, bool равнополочный);

// Section area in mm²: the wall thickness times the length of the wall's mid-line, the straight
// parts h + b + b1 less 4(R + S) and two quarter bends of mid-line radius R + S/2. For equal
// flanges b1 is b.
double ПлощадьГнутогоШвеллера(double h, double b, double b1, double S, double R);

} // namespace rolled
