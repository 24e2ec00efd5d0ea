/*
 * Checks joint inputs, finds the consumption coefficients from a material, a wire method, a
 * position and an optional brand, and turns one weld's deposited volume into rounded masses of
 * electrodes and wire. The coefficients are looked up by the exact text of each list. РасходНаШвы
 * is called after a joint formula has produced its Шов.
 */
#include "welding/consumption.h"

#include "modules/module1.h"
#include "platform/number.h"
#include "tool_window/guarded.h"
#include "tool_window/keyed_table.h"
#include "welding/consumption_tables.h"

namespace welding {

bool НеОтрицательны(std::initializer_list<double> размеры)
{
    // Written as !(x >= 0) so that NaN is rejected along with negatives, since every comparison
    // with NaN is false.
    for (double x : размеры)
        if (!(x >= 0))
            return false;
    return true;
}

bool УголФаски(double A)
{
    return A >= 0 && A < 90;
}

std::optional<Шов> ШовИлиНичего(double первый, double объём)
{
    // An infinite or NaN width or volume gives nothing, just as a negative one does.
    if (!platform::Finite(первый) || !platform::Finite(объём) || первый < 0 || объём < 0)
        return std::nullopt;
    return Шов { первый, объём };
}

std::optional<Коэффициенты> НайтиКоэффициенты(
    const QString& материал, const QString& способ, const QString& марка, const QString& положение)
{
    const Материал* м = kit::НайтиПоКлючу(Материалы(), материал, &Материал::название);
    const СпособПроволоки* с = kit::НайтиПоКлючу(СпособыПроволоки(), способ, &СпособПроволоки::название);
    const Положение* п = kit::НайтиПоКлючу(Положения(), положение, &Положение::название);
    if (!м || !с || !п)
        return std::nullopt;
    double электрода = м->коэффициентЭлектрода;
    // The material's default coefficient is kept only while the brand text is empty. Any typed
    // brand replaces it.
    if (!марка.isEmpty()) {
        электрода = КоэффициентРасхода(марка);
        if (электрода <= 0) // a brand the table lacks
            return std::nullopt;
    }
    return Коэффициенты { м->плотность, электрода, п->коэффициент, с->коэффициент };
}

std::optional<QString> ПодписьСпособа(const QString& способ)
{
    const СпособПроволоки* с = kit::НайтиПоКлючу(СпособыПроволоки(), способ, &СпособПроволоки::название);
    if (!с)
        return std::nullopt;
    return QString::fromUtf16(с->подпись);
}

double ШиринаШва(double ширина)
{
    // Scales to tenths, adds 0.5 and scales back. With Fix dropping the fraction, 7.46 becomes
    // 75.1, then 75, and the result is 7.5.
    return platform::Fix(10 * ширина + 0.5) / 10;
}

Расход РасходНаШвы(double объём, const Коэффициенты& к, double швов)
{
    // mm³ times g/cm³ gives thousandths of a gram, so dividing by 10^6 gives kilograms. The mass
    // is checked before rounding, so a non-finite mass raises instead of being rounded.
    const double M = kit::Проверено(объём * к.плотность * к.положения * к.электрода / 1e6);
    const double электроды = platform::Fix(1000 * швов * M + 0.5) / 1000;
    // k_el divides out here, so the wire mass is n·V·ρ·k_pos·k_w/10^6, rounded to 0,001 kg like
    // the electrodes.
    const double проволока = platform::Fix(1000 * швов * (M * к.проволоки / к.электрода) + 0.5) / 1000;
    return { kit::Проверено(электроды), kit::Проверено(проволока) };
}

} // namespace welding
