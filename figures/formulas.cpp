/*
 * Implements the figure formulas as chains of steps, each kept value passed through Записано so
 * that later steps read it back as a result field would show it. Divisions and arctangents go
 * through the local Д and Атан, which check both operands before the kit's own checked operation,
 * so a step with no answer throws instead of giving a number. Input checks come first and throw
 * Отказ with a message from the table below and the index of the input that takes the focus.
 * Inputs that pass the checks but still leave no figure end in НетФигуры.
 */
#include "figures/formulas.h"

#include "platform/number.h"
#include "tool_window/guarded.h"
#include "tool_window/rounding.h"

#include <cmath>

using kit::Квадрат;
using kit::Корень;
using kit::Пи;
using platform::НеЧисло;

namespace figures {

namespace {

// The checked division with both operands checked too, so an infinity met inside a formula
// fails there instead of vanishing into a finite quotient.
double Д(double делимое, double делитель)
{
    return kit::Делить(kit::Проверено(делимое), kit::Проверено(делитель));
}

// atan(y / x) in radians, both operands checked.
double Атан(double y, double x)
{
    return kit::Арктангенс(kit::Проверено(y), kit::Проверено(x));
}

// Throws НеЧисло rather than Отказ, so no input message and no input focus is chosen; the figure
// simply has no answer.
[[noreturn]] void НетФигуры()
{
    throw НеЧисло("no such figure");
}

// Messages for refused inputs, each thrown in an Отказ together with the index of the input to
// focus.
const QString СуммаСторон = QStringLiteral("Сумма 2 сторон не может быть меньше третьей!");
const QString УголДо180 = QStringLiteral("Угол не должен превышать 180°");
const QString СуммаУглов = QStringLiteral("Сумма углов не должна превышать 180°");

const QString ХордаМенее2Радиусов = QStringLiteral("Хорда должна быть менее 2 радиусов!");
const QString ВысотаНеБолееРадиуса = QStringLiteral("Высота не должна превышать радиуса!");
const QString ХордаБолее2Высот = QStringLiteral("Хорда должна быть более 2 высот!");
const QString УголСегмента = QStringLiteral("Угол должен быть не более 180° !");

const QString УголПрямоугольного = QStringLiteral("Уточните значение угла.") + QLatin1Char('\r')
    + QStringLiteral("Он должен быть менее 90°!");
const QString КатетИГипотенуза = QStringLiteral("Уточните значение параметров.") + QLatin1Char('\r')
    + QStringLiteral("Катет должен быть меньше гипотенузы!");

const QString ВнутреннийБольше = QStringLiteral("Внутренний не может быть больше наружнего!");

const QString УголСектораДо360 = QStringLiteral("Угол не  должен быть более 360°!");
const QString УголСектораМенее360 = QStringLiteral("Угол должен быть менее 360°!");

const QString УголДо90 = QStringLiteral("Угол не должен превышать 90°");

} // namespace

// Checks x first, so an infinity or NaN fails here, then sends it through the kit's text round
// trip. Every kept value in this file goes through it, so later steps start from the shown digits.
double Записано(double x)
{
    return kit::ЧерезТекст(kit::Проверено(x));
}

// Multiplies by π before dividing by 180; 90 gives 90·π/180 = π/2. The order only changes the last
// bits of the result.
double Радианы(double градусы)
{
    return градусы * Пи / 180;
}

// --- Triangle ---------------------------------------------------------------------------

Значения ТреугольникПоТрёмСторонам(double a, double b, double c)
{
    // Only a side strictly longer than the other two together is refused. A flat 1, 1, 2 passes,
    // gets S = 0, and then fails in Д(c·b·a, S).
    if (a > b + c || c > b + a || b > a + c)
        throw Отказ { СуммаСторон, 0 };
    // p is half the kept perimeter and is not kept itself; S is Heron's formula. For 3, 4, 5: P =
    // 12, p = 6, S = √(1·2·6·3) = 6.
    const double P = Записано(a + b + c);
    const double p = P / 2;
    const double S = Записано(Корень((p - c) * (p - b) * p * (p - a)));
    // Inscribed radius 2S/P and circumscribed radius abc/(4S); for 3, 4, 5 these are 12/12 = 1 and
    // 60/6/4 = 2.5.
    const double R1 = Записано(Д(2 * S, P));
    const double R2 = Записано(Д(c * b * a, S) / 4);
    // Each angle is twice atan(r / (p − opposite side)), turned into degrees by 360/π. For 3, 4, 5
    // the angle opposite 5 is 2·atan(1/1)·180/π = 90.
    const double A = Записано(Атан(R1, P / 2 - a) * 360 / Пи);
    const double B = Записано(Атан(R1, P / 2 - b) * 360 / Пи);
    const double C = Записано(Атан(R1, P / 2 - c) * 360 / Пи);
    return { A, B, C, P, S, R1, R2 };
}

Значения ТреугольникПоДвумСторонамИУглу(double a, double b, double C)
{
    // Index 2 puts the focus on the angle, the third input.
    if (C > 180)
        throw Отказ { УголДо180, 2 };
    // Sides along one line make no triangle, however large sin C's last digits make R2.
    if (180 - C <= 1e-9)
        НетФигуры();
    // Law of cosines for the third side; a = b = 1 with C = 60 gives c = √(1 + 1 − 1) = 1.
    const double c = Записано(Корень(Квадрат(a) + Квадрат(b) - b * 2 * a * std::cos(Радианы(C))));
    const double P = Записано(a + b + c);
    // R2 from the law of sines, then S from abc = 4·R2·S. For a = b = 1, C = 60 this gives R2 ≈
    // 0.5774 and S ≈ 0.4330.
    const double R2 = Записано(Д(c, std::sin(Радианы(C))) / 2);
    const double S = Записано(Д(c * b * a / 4, R2));
    const double R1 = Записано(Д(2 * S, P));
    const double A = Записано(Атан(R1, P / 2 - a) * 360 / Пи);
    const double B = Записано(Атан(R1, P / 2 - b) * 360 / Пи);
    return { c, A, B, P, S, R1, R2 };
}

Значения ТреугольникПоСторонеИДвумУглам(double a, double B, double C)
{
    // Each angle is checked alone first, with its own focus, and only then their sum, which
    // focuses the B input.
    if (B > 180)
        throw Отказ { УголДо180, 1 };
    if (C > 180)
        throw Отказ { УголДо180, 2 };
    if (B + C > 180)
        throw Отказ { СуммаУглов, 1 };
    const double A = Записано(180 - B - C);
    if (A <= 1e-9)
        НетФигуры();
    // Law of sines on the given side; the same circumradius then gives b and c. With a = 1 and B =
    // C = 60: A = 60, R2 ≈ 0.5774, b = c = 1.
    const double R2 = Записано(Д(a / 2, std::sin(Радианы(A))));
    const double b = Записано(2 * R2 * std::sin(Радианы(B)));
    const double c = Записано(2 * R2 * std::sin(Радианы(C)));
    const double P = Записано(a + b + c);
    const double S = Записано(Д(b * c * a / 4, R2));
    const double R1 = Записано(Д(2 * S, P));
    return { b, c, A, P, S, R1, R2 };
}

// --- Circular segment -------------------------------------------------------------------

Значения СегментПоРадиусуИХорде(double a, double R)
{
    // A chord equal to the diameter is refused as well, since R must be strictly greater than a/2.
    if (!(R > a / 2))
        throw Отказ { ХордаМенее2Радиусов, 0 };
    // h1 is the distance from the centre to the chord, and h = R − h1. The arc angle is twice
    // atan(half chord / h1). For R = 5, a = 8: h1 = 3, h = 2, A ≈ 106.26.
    const double h1 = Записано(Корень(Квадрат(R) - Квадрат(a) / 4));
    const double h = Записано(R - h1);
    const double A = Записано(360 / Пи * Атан(a / 2, h1));
    const double L = Записано(R * (A / 180 * Пи));
    // The sector area R·L/2 minus the triangle a·h1/2; here R − h equals h1.
    const double S = Записано((R * L - a * (R - h)) * 0.5);
    return { h, A, h1, L, S };
}

Значения СегментПоРадиусуИВысоте(double h, double R)
{
    // A height equal to the radius, which would be a half disc, is refused.
    if (!(R > h))
        throw Отказ { ВысотаНеБолееРадиуса, 0 };
    const double h1 = Записано(R - h);
    const double a = Записано(2 * Корень(Квадрат(R) - Квадрат(h1)));
    const double A = Записано(360 / Пи * Атан(a / 2, h1));
    const double L = Записано(R * (A / 180 * Пи));
    const double S = Записано((R * L - a * (R - h)) * 0.5);
    return { a, A, h1, L, S };
}

Значения СегментПоХордеИВысоте(double a, double h)
{
    // Half the chord or more as height is refused. R comes from (a²/4 + h²)/(2h); a = 8, h = 2
    // gives R = 20/4 = 5.
    if (h >= a / 2)
        throw Отказ { ХордаБолее2Высот, 0 };
    const double R = Записано(Д((Квадрат(a) / 4 + Квадрат(h)) / 2, h));
    const double h1 = Записано(R - h);
    const double A = Записано(360 / Пи * Атан(a / 2, h1));
    const double L = Записано(R * (A / 180 * Пи));
    const double S = Записано((R * L - a * (R - h)) * 0.5);
    return { R, A, h1, L, S };
}

Значения СегментПоУглуИХорде(double A, double a)
{
    if (A > 180)
        throw Отказ { УголСегмента, 0 };
    // A·π/360 is half the central angle in radians. A = 90, a = 2 gives R = 1/sin 45 ≈ 1.4142 and
    // h1 = 1/tan 45 = 1. A = 0 makes the divisor zero, and Д fails.
    const double R = Записано(Д(a / 2, std::sin(A * Пи / 360)));
    const double h1 = Записано(Д(a / 2, std::tan(A * Пи / 360)));
    const double h = Записано(R - h1);
    const double L = Записано(R * (A * Пи / 180));
    // The sector area (A/360)·π·R² minus the triangle below the chord.
    const double S = Записано(A / 360 * Пи * Квадрат(R) - a * h1 / 2);
    return { R, h, h1, L, S };
}

Значения СегментПоУглуИРадиусу(double A, double R)
{
    if (A > 180)
        throw Отказ { УголСегмента, 0 };
    const double a = Записано(2 * R * std::sin(A / 360 * Пи));
    const double h1 = Записано(R * std::cos(A / 360 * Пи));
    const double h = Записано(R - h1);
    const double L = Записано(R * (A / 180 * Пи));
    const double S = Записано(A / 360 * Пи * Квадрат(R) - a * h1 / 2);
    return { a, h, h1, L, S };
}

Значения СегментПоУглуИВысоте(double A, double h)
{
    if (A > 180)
        throw Отказ { УголСегмента, 0 };
    // From h = R·(1 − cos(A/2)). A = 0 makes the divisor zero, so Д fails.
    const double R = Записано(Д(h, 1 - std::cos(A / 360 * Пи)));
    const double h1 = Записано(R - h);
    const double L = Записано(R * (A / 180 * Пи));
    const double a = Записано(2 * R * std::sin(A / 360 * Пи));
    const double S = Записано(A / 360 * Пи * Квадрат(R) - a * h1 / 2);
    return { R, a, h1, L, S };
}

// --- Right triangle ---------------------------------------------------------------------

namespace {

// Ninety and above are refused. Index 1 is the angle in every way that calls this check.
void ПроверитьОстрыйУгол(double угол)
{
    if (угол >= 90)
        throw Отказ { УголПрямоугольного, 1 };
}

// The steps every way ends with: area, perimeter, inscribed and circumscribed radius.
Значения ПрямоугольныйТреугольник(double t3, double t4, double t5, double k1, double k2, double c)
{
    // k1 and k2 are the legs and c the hypotenuse. The inscribed radius k1·k2/(k1 + k2 + c) uses
    // the unkept sum, not P. Legs 3, 4 and hypotenuse 5 give S = 6, P = 12, r = 1, R = 2.5.
    const double S = Записано(k1 * k2 / 2);
    const double P = Записано((k1 + k2) + c);
    const double r = Записано(Д(k1 * k2, (k1 + k2) + c));
    const double R = Записано(c / 2);
    // t3 to t5 are the three sizes the way was not given, in the order of its result fields; the
    // four shared results follow.
    return { t3, t4, t5, S, P, r, R };
}

} // namespace

Значения ПрямоугольныйПоКатетуИПрилежащемуУглу(double k1, double A1)
{
    ПроверитьОстрыйУгол(A1);
    // The leg opposite the angle next to k1. k1 = 1, A1 = 45 gives k2 = 1, c ≈ 1.4142, A2 = 45.
    const double k2 = Записано(k1 * std::tan(Радианы(A1)));
    const double c = Записано(Корень(Квадрат(k2) + Квадрат(k1)));
    const double A2 = Записано(90 - A1);
    return ПрямоугольныйТреугольник(k2, c, A2, k1, k2, c);
}

Значения ПрямоугольныйПоКатетуИПротиволежащемуУглу(double k1, double A2)
{
    ПроверитьОстрыйУгол(A2);
    // An angle too small to leave 90 − A2 below 90 makes no triangle.
    if (90 - A2 == 90)
        НетФигуры();
    // The angle next to k1 is 90 − A2, and the same tangent step follows. k1 = 1, A2 = 30 gives k2
    // = tan 60 ≈ 1.7321.
    const double k2 = Записано(k1 * std::tan(Радианы(90 - A2)));
    const double c = Записано(Корень(Квадрат(k2) + Квадрат(k1)));
    const double A1 = Записано(90 - A2);
    return ПрямоугольныйТреугольник(k2, c, A1, k1, k2, c);
}

Значения ПрямоугольныйПоДвумКатетам(double k1, double k2)
{
    const double c = Записано(Корень(Квадрат(k2) + Квадрат(k1)));
    // atan(k1/k2) is the angle opposite k1. Legs 3, 4 give c = 5, A2 ≈ 36.87, A1 ≈ 53.13.
    const double A2 = Записано(Атан(k1, k2) * 180 / Пи);
    const double A1 = Записано(90 - A2);
    return ПрямоугольныйТреугольник(c, A1, A2, k1, k2, c);
}

Значения ПрямоугольныйПоКатетуИГипотенузе(double k1, double c)
{
    // A leg equal to the hypotenuse is refused as well.
    if (!(c > k1))
        throw Отказ { КатетИГипотенуза, 0 };
    const double k2 = Записано(Корень(Квадрат(c) - Квадрат(k1)));
    const double A2 = Записано(Атан(k1, k2) * 180 / Пи);
    const double A1 = Записано(90 - A2);
    return ПрямоугольныйТреугольник(k2, A1, A2, k1, k2, c);
}

Значения ПрямоугольныйПоГипотенузеИУглу(double c, double A1)
{
    ПроверитьОстрыйУгол(A1);
    // c = 2, A1 = 30 gives k2 = 1 and k1 = √3 ≈ 1.7321.
    const double k2 = Записано(c * std::sin(Радианы(A1)));
    const double k1 = Записано(Корень(Квадрат(c) - Квадрат(k2)));
    const double A2 = Записано(90 - A1);
    return ПрямоугольныйТреугольник(k1, k2, A2, k1, k2, c);
}

// --- Circle and ring --------------------------------------------------------------------

Значения Круг(double x, bool диаметр)
{
    // A diameter d = 2 and a radius r = 1 give the same results, 3.1416 and 6.2832.
    if (диаметр)
        return { Записано(Квадрат(x) * Пи / 4), Записано(x * Пи) };
    return { Записано(Квадрат(x) * Пи), Записано(x * kit::ДваПи) };
}

Значения Кольцо(double x, double z, bool диаметры)
{
    // Equal sizes pass.
    if (x < z)
        throw Отказ { ВнутреннийБольше, 0 };
    const double S = диаметры ? Записано(Квадрат(x) * Пи / 4 - Квадрат(z) * Пи / 4)
                              : Записано(Квадрат(x) * Пи - Квадрат(z) * Пи);
    double P = диаметры ? Записано(x * Пи + z * Пи) : Записано(x * kit::ДваПи + z * kit::ДваПи);
    // With equal sizes the two edges are one circle, so the summed length is halved: radii 1 and 1
    // give S = 0 and P = 2π.
    if (x == z)
        P = Записано(P / 2);
    return { S, P };
}

// --- Rectangle and square ---------------------------------------------------------------

Значения ПрямоугольникПоСторонам(double x, double y)
{
    // Sides 3 and 4 give 12, 14 and 5.
    return { Записано(y * x), Записано((x + x) + (y + y)), Записано(Корень(Квадрат(x) + Квадрат(y))) };
}

Значения КвадратПоСтороне(double x)
{
    // Side 2 gives 4, 8 and √2·2 ≈ 2.8284.
    return { Записано(kit::Квадрат(x)), Записано(x * 4), Записано(kit::Степень(2, 0.5) * x) };
}

// --- Circular sector --------------------------------------------------------------------

Значения СекторПоРадиусуИУглу(double R, double A)
{
    // 360 itself passes, unlike the chord-and-angle way.
    if (A > 360)
        throw Отказ { УголСектораДо360, 1 };
    // Chord 2R·sin(A/2). R = 1, A = 90 gives a ≈ 1.4142, L ≈ 1.5708, P ≈ 3.5708, S ≈ 0.7854.
    const double a = Записано((R + R) * std::sin(A / 360 * Пи));
    const double L = Записано(A * R * Пи / 180);
    // A whole circle has no radii on its edge.
    const double P = A == 360 ? L : Записано(L + (R + R));
    const double S = Записано(A * (Квадрат(R) * Пи) / 360);
    return { a, L, P, S };
}

Значения СекторПоРадиусуИХорде(double R, double a)
{
    if (R < a / 2)
        throw Отказ { ХордаМенее2Радиусов, 1 };
    // s is the sine of half the angle and is not kept. A stays in radians for L and S and is kept
    // only as degrees. R = 1, a = √2 gives s ≈ 0.7071 and 90.
    const double s = Д(a, R + R);
    // 1E-21 keeps the root above zero for a chord equal to the diameter: a half circle.
    const double A = 2 * Атан(s, Корень(1 - Квадрат(s) + std::pow(10.0, -21)));
    const double угол = Записано(A * (180 / Пи));
    const double L = Записано(A * R);
    const double P = Записано(L + (R + R));
    const double S = Записано((A * Квадрат(R)) / 2);
    return { угол, L, P, S };
}

Значения СекторПоХордеИУглу(double a, double A)
{
    // A whole turn is refused here.
    if (A >= 360)
        throw Отказ { УголСектораМенее360, 1 };
    const double t = A / 180 * Пи;
    // a = 2 with A = 180 gives t = π, R = 1, L = π, P = π + 2, S = π/2.
    const double R = Записано(Д(a / 2, std::sin(t / 2)));
    const double L = Записано(t * R);
    const double P = Записано(L + (R + R));
    const double S = Записано(t * Квадрат(R) / 2);
    return { R, L, P, S };
}

// --- Ellipse ----------------------------------------------------------------------------

Значения Эллипс(double a, double b)
{
    // Half-axes. a = 4, b = 2 gives h = 1/9, P ≈ 9.6884, S = 2π, e = √3/2 ≈ 0.8660. A smaller
    // first axis leaves a negative under the root for e.
    const double A = a / 2, B = b / 2;
    // The perimeter within 0,04 % for any ratio of the axes.
    const double h = Д(Квадрат(A - B), Квадрат(A + B));
    const double P = Записано(Пи * (A + B) * (1 + Д(3 * h, 10 + Корень(4 - 3 * h))));
    const double S = Записано(Пи * A * B);
    const double e = Записано(Д(Корень(Квадрат(A) - Квадрат(B)), A));
    return { P, S, e };
}

// --- Parallelogram and rhombus ----------------------------------------------------------

Значения Параллелограмм(double h, double α, double Lt)
{
    // 90 passes; index 1 is the angle.
    if (α > 90)
        throw Отказ { УголДо90, 1 };
    // The slanted side is h/sin α, and the base is the length less the side's reach h/tan α. h =
    // 1, α = 45, length 3 gives a ≈ 1.4142, b = 2, β = 135, d1 ≈ 1.4142, d2 ≈ 3.1623, P ≈ 6.8284,
    // S = 2.
    const double a = Записано(Д(h, std::sin(Радианы(α))));
    const double b = Записано(Lt - Д(h, std::tan(Радианы(α))));
    const double β = Записано(180 - α);
    const double d1 = Записано(Корень(Квадрат(a) + Квадрат(b) - 2 * a * b * std::cos(Радианы(α))));
    const double d2 = Записано(Корень(Квадрат(a) + Квадрат(b) - 2 * a * b * std::cos(Радианы(β))));
    const double P = Записано((a + b) * 2);
    const double S = Записано(b * h);
    // Runs after every step, so a step that fails earlier wins over this check.
    if (a <= 0 || b <= 0)
        НетФигуры();
    return { a, b, β, d1, d2, P, S };
}

Значения Ромб(double d1, double d2)
{
    // d1 = 6, d2 = 8 gives s = 5, A1 = 2·atan(8/6) ≈ 106.26, A2 ≈ 73.74, P = 20, S = 24, D = S/s =
    // 4.8.
    const double s = Записано(Корень(Квадрат(d2) + Квадрат(d1)) / 2);
    const double A1 = Записано(Атан(d2, d1) * 2 / Пи * 180);
    const double A2 = Записано(180 - A1);
    const double P = Записано(s * 4);
    const double S = Записано(d2 * d1 / 2);
    const double D = Записано(Д(S, s));
    // A zero d2 gives A1 = 0 and ends here.
    if (A1 <= 0)
        НетФигуры();
    return { s, A1, A2, D, P, S };
}

} // namespace figures
