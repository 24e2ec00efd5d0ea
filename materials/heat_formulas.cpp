/*
 * Implements the heat-treatment formulas over the fixed tables. Factors are found by exact item
 * text, inputs are checked, and results that are not finite are refused. Hardness is converted by
 * linear interpolation between neighbouring table points. Bad input leaves by exception; only a
 * missing HB comes back as nullopt.
 */
#include "materials/heat_formulas.h"

#include "materials/heat_tables.h"
#include "platform/number.h"
#include "tool_window/guarded.h"
#include "tool_window/keyed_table.h"

#include <cmath>
#include <stdexcept>

namespace materials {

namespace {

QStringList Пункты(std::span<const Множитель> таблица)
{
    return kit::КлючиТаблицы(таблица, &Множитель::пункт);
}

std::optional<double> Найти(std::span<const Множитель> таблица, const QString& пункт)
{
    if (const Множитель* м = kit::НайтиПоКлючу(таблица, пункт, &Множитель::пункт))
        return м->значение;
    return std::nullopt;
}

double НужныйМножитель(std::span<const Множитель> таблица, const QString& пункт)
{
    if (const std::optional<double> м = Найти(таблица, пункт))
        return *м;
    throw std::invalid_argument("no item of the heating list");
}

void ПроверитьДлину(double L)
{
    // Written as !(L > 0) so that a NaN length is refused along with 0 and negatives.
    if (!(L > 0))
        throw std::invalid_argument("length of 0 or less");
}

double Конечное(double x)
{
    if (!platform::Finite(x))
        throw platform::НеЧисло("not finite");
    return x;
}

} // namespace

QStringList СредыНагрева()
{
    return Пункты(МножителиСреды);
}

QStringList ФормыЗаготовки()
{
    return Пункты(МножителиФормы);
}

QStringList ВидыНагрева()
{
    return Пункты(МножителиНагрева);
}

std::optional<double> МножительСреды(const QString& среда)
{
    return Найти(МножителиСреды, среда);
}

std::optional<double> МножительФормы(const QString& форма)
{
    return Найти(МножителиФормы, форма);
}

std::optional<double> МножительНагрева(const QString& нагрев)
{
    return Найти(МножителиНагрева, нагрев);
}

double ВремяНагрева(const QString& среда, const QString& форма, const QString& нагрев, double D)
{
    // The factors come first, so an unknown item is reported even when D is also wrong. Example
    // with m = s = h = 1 and D = 100 mm: 100·0.1 + 2 = 12 minutes.
    const double m = НужныйМножитель(МножителиСреды, среда);
    const double s = НужныйМножитель(МножителиФормы, форма);
    const double h = НужныйМножитель(МножителиНагрева, нагрев);
    if (!(D > 0))
        throw std::invalid_argument("size of 0 or less");
    return Конечное(((D * 0.1 * m) * s) * h + 2);
}

double Расширение(double L, double температура)
{
    ПроверитьДлину(L);
    // Example: L = 1000 mm heated by 100 degrees gives 10^-6·1000·100·12 = 1,2 mm, and
    // ТемператураРасширения(1000, 1,2) gives back 100.
    return Конечное(std::pow(10.0, -6) * (L * температура * 12));
}

double ТемператураРасширения(double L, double расширение)
{
    ПроверитьДлину(L);
    return Конечное(kit::Делить(расширение, std::pow(10.0, -6) * (L * 12)));
}

namespace {

std::optional<double> Значение(const ТочкаТвердости& точка, Шкала шкала)
{
    switch (шкала) {
    case Шкала::HRC:
        return точка.HRC;
    case Шкала::HSD:
        return точка.HSD;
    case Шкала::HB:
        return точка.HB;
    }
    return std::nullopt;
}

// The points a given scale runs over: all 60, or for HB the 48 that hold one.
std::span<const ТочкаТвердости> Точки(Шкала дано)
{
    std::size_t n = ТаблицаТвердости.size();
    // HRC and HSD hold a value at every point, so only HB trims: the trailing points without one
    // drop off.
    while (n > 0 && !Значение(ТаблицаТвердости[n - 1], дано))
        --n;
    return ТаблицаТвердости.first(n);
}

// The last point that holds an HB (point 48).
const ТочкаТвердости& ПоследняяСHB()
{
    return Точки(Шкала::HB).back();
}

} // namespace

bool ЕстьДанные(Шкала дано, double x)
{
    const std::span<const ТочкаТвердости> точки = Точки(дано);
    // The columns rise, so the first and last points bound the range; a NaN x fails both tests.
    return x >= *Значение(точки.front(), дано) && x <= *Значение(точки.back(), дано);
}

std::optional<double> Твердость(Шкала из, double x, Шкала в)
{
    if (!ЕстьДанные(из, x))
        throw std::out_of_range("no hardness data for this value");
    const std::span<const ТочкаТвердости> точки = Точки(из);
    // The first segment whose upper point lies above x; the last one for the last value.
    std::size_t k = 0;
    // Example with scale values 10, 20, 30: x = 15 uses 10–20, while x = 20 and x = 30 both use
    // 20–30, the last through the cap.
    while (k + 2 < точки.size() && !(*Значение(точки[k + 1], из) > x))
        ++k;
    const ТочкаТвердости& lo = точки[k];
    const ТочкаТвердости& hi = точки[k + 1];
    if (в == Шкала::HB) {
        // For x at point 48, the segment found runs to point 49, which has no HB, so point 48's HB
        // is returned directly instead of nullopt.
        if (x == *Значение(ПоследняяСHB(), из))
            return ПоследняяСHB().HB;
        if (!lo.HB || !hi.HB)
            return std::nullopt;
    }
    const double g_lo = *Значение(lo, из), g_hi = *Значение(hi, из);
    const double r_lo = *Значение(lo, в), r_hi = *Значение(hi, в);
    // Example: a segment from 40 to 41 on the given scale and from 50 to 52 on the wanted one
    // turns x = 40,5 into 51.
    const double r = r_lo + (x - g_lo) * ((r_hi - r_lo) / (g_hi - g_lo));
    // Rounded as the field shows it: the 15-digit number text read back.
    return platform::Округлить(platform::N(platform::T(r)), в == Шкала::HB ? 0 : 1);
}

} // namespace materials
