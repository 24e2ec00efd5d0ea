// The formulas of the plane-figure windows as plain functions of numbers. Each gives its
// results in the order of the window's result fields. A value a window writes into a field and
// reads back later enters the later steps as that text holds it (15 significant digits), so
// these functions give the window's numbers to the last digit. An input check that refuses the
// values throws Отказ; a step with no answer (a division by zero, the root of a negative, atan
// of x/0, an overflow) throws platform::НеЧисло.
#pragma once

#include <QList>
#include <QString>

namespace figures {

// A refused input: the message, and the window's input (0 for the first) that takes the focus.
struct Отказ {
    QString текст;
    int вход = 0;
};

using Значения = QList<double>;

// The value as a field shows it and a later step reads it back; no finite number fails.
double Записано(double x);

// Degrees into sine and cosine: x·π first, then / 180.
double Радианы(double градусы);

// Triangle: AA, BB, CC, P, S, R1, R2. The side a lies opposite the vertex A.
Значения ТреугольникПоТрёмСторонам(double a, double b, double c);
Значения ТреугольникПоДвумСторонамИУглу(double a, double b, double C);
Значения ТреугольникПоСторонеИДвумУглам(double a, double B, double C);

// Circular segment: X, AA, h1, L, S; the two inputs in the order of the window's fields.
Значения СегментПоРадиусуИХорде(double хорда, double R);
Значения СегментПоРадиусуИВысоте(double h, double R);
Значения СегментПоХордеИВысоте(double хорда, double h);
Значения СегментПоУглуИХорде(double A, double хорда);
Значения СегментПоУглуИРадиусу(double A, double R);
Значения СегментПоУглуИВысоте(double A, double h);

// Right triangle: Текст3 to Текст9 (the three sizes not given, area, perimeter, inscribed and
// circumscribed radius). "Угол 1" is the angle next to "Катет 1", in every way.
Значения ПрямоугольныйПоКатетуИПрилежащемуУглу(double k1, double A1);
Значения ПрямоугольныйПоКатетуИПротиволежащемуУглу(double k1, double A2);
Значения ПрямоугольныйПоДвумКатетам(double k1, double k2);
Значения ПрямоугольныйПоКатетуИГипотенузе(double k1, double c);
Значения ПрямоугольныйПоГипотенузеИУглу(double c, double A1);

// Circle and ring: area, perimeter; sizes are diameters or radii. Two equal ring sizes give
// the length of the one circle.
Значения Круг(double x, bool диаметр);
Значения Кольцо(double наружный, double внутренний, bool диаметры);

// Rectangle and square: area, perimeter, diagonal.
Значения ПрямоугольникПоСторонам(double длина, double ширина);
Значения КвадратПоСтороне(double сторона);

// Circular sector: the third size, L, P, S.
Значения СекторПоРадиусуИУглу(double R, double A);
Значения СекторПоРадиусуИХорде(double R, double хорда);
Значения СекторПоХордеИУглу(double хорда, double A);

// Ellipse from its full axes, the larger first: perimeter, area, eccentricity.
Значения Эллипс(double a, double b);

// Parallelogram from its height, acute angle and overall length: the slanted side, the base,
// the obtuse angle, the two diagonals, the perimeter and the area.
Значения Параллелограмм(double h, double α, double длина);

// Rhombus from its vertical and horizontal diagonals: the side, the angle at the ends of d1,
// the angle at the ends of d2, the inscribed diameter, the perimeter and the area.
Значения Ромб(double d1, double d2);

} // namespace figures
