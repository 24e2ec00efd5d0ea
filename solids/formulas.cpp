/*
 * Implements the body formulas for the solids windows, each a function of plain numbers that
 * returns a small struct. Returned values pass through Проверено, and divisions and roots go
 * through Делить and Корень, so an invalid step fails inside the function. Some intermediates,
 * such as the cylinder volume before wrapping, are only checked once combined. The angle helpers
 * split degrees with platform::РазложитьУгол and write them as text or as a D.MMSS number.
 */
#include "solids/formulas.h"

#include "platform/angle.h"
#include "platform/number.h"

#include <cmath>

using platform::Finite;
using platform::Fix;
using platform::НеЧисло;

namespace solids {

double Масса(double объем, double плотность, double множитель)
{
    return Проверено((объем * плотность) * множитель);
}

Параллелепипед РассчитатьПараллелепипед(double L, double W, double H)
{
    const double V = (L * W) * H;
    // Example: 2 × 3 × 4 gives V 24 and S (6 + 8 + 12) × 2 = 52.
    const double S = ((L * W + L * H) + W * H) * 2;
    return { Проверено(V), Проверено(S) };
}

Цилиндр РассчитатьЦилиндр(double D, double d, double L)
{
    // Ring area times length: D 10, d 0, L 1 gives 25π ≈ 78,54.
    const double V = L * (Квадрат(D) * Пи / 4 - Квадрат(d) * Пи / 4);
    // Both ring faces, 2 × π(D² − d²)/4, written as π(D² − d²)/2.
    const double торцы = (Квадрат(D) - Квадрат(d)) * Пи / 2;
    // Outer plus inner mantle, πDL + πdL; only the outer one when d = 0.
    const double бока = (L * Пи) * (D + d);
    return { Проверено(V), Проверено(бока + торцы) };
}

double УголКонуса(double D, double d, double H)
{
    // Half the diameter difference over the height is the tangent of the half angle. For example,
    // D 20, d 0, H 10 gives atan(1) × 2 = 90°.
    return Проверено(std::atan(Делить((D - d) / 2, H)) * 2 * 180 / Пи);
}

Конус РассчитатьКонус(double D, double d, double H)
{
    const double угол = УголКонуса(D, d, H);
    // The mantle π(D + d)L/2 holds for every d ≤ D, a cylinder included.
    const double образующая = Корень(Квадрат(D - d) / 4 + Квадрат(H));
    const double торцы = (Квадрат(D) + Квадрат(d)) * Пи / 4;
    const double S = торцы + Пи * (D + d) * образующая / 2;
    // Frustum volume πH(d² + dD + D²)/12; with d = D it becomes πHD²/4.
    const double V = ((H * Пи) / 12) * (Квадрат(d) + (d * D + Квадрат(D)));
    return { угол, Проверено(S), Проверено(V) };
}

Сфера РассчитатьСферу(double D)
{
    // (4/3)π(D/2)³, written as (4/3)πD³/8; the surface is πD².
    const double V = (Проверено(std::pow(D, 3)) * ((4.0 / 3.0) * Пи)) / 8;
    return { Проверено(V), Проверено(Квадрат(D) * Пи) };
}

double ОбъемПирамиды(double So, double Sv, double h)
{
    // Frustum volume h(So + Sv + √(So·Sv))/3.
    return Проверено(h * (((So + Sv) + Корень(Sv * So)) / 3));
}

ЧастьСферы РассчитатьСегмент(double R, double h)
{
    // Base radius from a² = 2Rh − h²; R 5, h 2 gives a = 4.
    const double a = Корень((R + R) * h - Квадрат(h));
    const double V = h * (1.0 / 6.0 * Пи) * (3 * Квадрат(a) + Квадрат(h));
    const double S = (h * (R + R) + Квадрат(a)) * Пи;
    return { a, Проверено(V), Проверено((R * ДваПи) * h), Проверено(S) };
}

ЧастьСферы РассчитатьСектор(double R, double a)
{
    // h = R − √(R² − a²); R 5, a 4 gives h = 2.
    const double h = Проверено(R - Корень(Квадрат(R) - Квадрат(a)));
    const double V = Квадрат(R) * (2.0 / 3.0 * Пи) * h;
    const double S = R * Пи * (a + 2 * h);
    return { h, Проверено(V), Проверено((R * ДваПи) * h), Проверено(S) };
}

ЧастьСферы РассчитатьСлой(double R, double a, double h)
{
    // The larger base lies √(R² − a²) from the centre and the smaller one h further away; R 5, a
    // 4, h 1 gives 3 + 1 = 4, so b = 3.
    const double b = Корень(Квадрат(R) - Квадрат(h + Корень(Квадрат(R) - Квадрат(a))));
    const double V = h * (1.0 / 6.0 * Пи) * (Квадрат(h) + (3 * Квадрат(b) + 3 * Квадрат(a)));
    const double S = (Квадрат(b) + (h * (R + R) + Квадрат(a))) * Пи;
    return { b, Проверено(V), Проверено((R * ДваПи) * h), Проверено(S) };
}

double УголПризмы(double N)
{
    // Central angle in degrees, 360/N; N 6 gives 60.
    return Проверено((Делить(ДваПи, N) * 180) / Пи);
}

Призма РассчитатьПризму(double N, double D1, double h)
{
    const double φ = Делить(ДваПи, N);
    const double тангенс = std::tan(φ / 2);
    Призма призма;
    // Circumscribed diameter D1/cos(φ/2), since D1 is the inscribed one.
    призма.D2 = Делить(D1, std::cos(φ / 2));
    призма.сторона = Проверено(D1 * тангенс);
    призма.угол = УголПризмы(N);
    призма.основание = Проверено(N * (Квадрат(D1) * тангенс / 4));
    призма.объем = Проверено(призма.основание * h);
    призма.боковая = Проверено(N * (h * призма.сторона));
    призма.полная = Проверено(призма.боковая + 2 * призма.основание);
    return призма;
}

Тор РассчитатьТор(double d, double R)
{
    // V = 2πR × π(d/2)² = π²Rd²/2 and S = 2πR × πd = 2π²Rd.
    const double пи2 = std::pow(Пи, 2);
    const double V = Проверено(((R * пи2) * Квадрат(d)) / 2);
    const double S = Проверено(d * (R * (пи2 + пи2)));
    // The round trip through text makes the mass taken from these values match the numbers shown.
    return { platform::N(platform::T(V)), platform::N(platform::T(S)) };
}

static QString ДвеЦифры(int x)
{
    // Pads to two digits: 4 becomes "04".
    return QStringLiteral("%1").arg(x, 2, 10, QLatin1Char('0'));
}

QString ЗаписьГМС(double A)
{
    const platform::ГМС угол = platform::РазложитьУгол(A);
    return QString::number(угол.градусы) + QStringLiteral("° ") + ДвеЦифры(угол.минуты) + QStringLiteral("' ")
        + ДвеЦифры(угол.секунды) + QLatin1Char('"');
}

double ЧислоГМС(double A)
{
    const platform::ГМС угол = platform::РазложитьУгол(A);
    // Degrees, a comma and four digits are joined into text and parsed back by platform::N.
    return platform::N(
        QString::number(угол.градусы) + QLatin1Char(',') + ДвеЦифры(угол.минуты) + ДвеЦифры(угол.секунды));
}

} // namespace solids
