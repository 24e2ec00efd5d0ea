// Calc.dat: the main window's width in twips, an IEEE double at 1-based byte 1001. No other
// byte is read or written.
#pragma once

#include <QString>

// The file in the program's folder, or in the user's data folder where that can't be written.
QString ПутьCalcDat();

// The stored width, 0 when the file is missing, short or unreadable; a missing file is created.
double ПрочитатьШирину(const QString& путь);

// Stores the width; a file that can't be written is left alone.
void ЗаписатьШирину(const QString& путь, double ширина);

constexpr double ШиринаПоУмолчанию = 6400;
constexpr double ВысотаНормальная = 3650;
constexpr double ВысотаМалая = 1575;

// The start width: the stored one when greater than 6400, else 6400; a width wider than the
// screen the window opens on (in twips) would put its keys off the screen, and gives 6400 too.
double ШиринаПриЗапуске(double сохранённая, double ширинаЭкрана = 1e7);
