/*
 * Wraps math library calls so that a domain error or a non-finite result throws platform::НеЧисло
 * with a short reason instead of returning NaN or infinity. Each function first rejects its own
 * forbidden inputs, then routes its result through Проверено wherever overflow or NaN can still
 * arise.
 */
#include "tool_window/guarded.h"

#include "platform/number.h"

#include <cmath>

using platform::НеЧисло;

namespace kit {

double Проверено(double x)
{
    if (!platform::Finite(x))
        throw НеЧисло("result out of range");
    return x;
}

double Делить(double делимое, double делитель)
{
    // Only an exact zero fails here; a tiny divisor that overflows, such as 1e300 / 1e-300, is
    // caught by Проверено instead.
    if (делитель == 0)
        throw НеЧисло("division by zero");
    return Проверено(делимое / делитель);
}

double Корень(double x)
{
    if (x < 0)
        throw НеЧисло("root of a negative number");
    return Проверено(std::pow(x, 0.5));
}

double Квадрат(double x)
{
    return Проверено(std::pow(x, 2));
}

double Степень(double основание, double показатель)
{
    // Other cases with no real result, such as (−8)^0.5, make pow return NaN, and Проверено
    // rejects that.
    if (основание == 0 && показатель < 0)
        throw НеЧисло("zero to a negative power");
    return Проверено(std::pow(основание, показатель));
}

double Логарифм(double x)
{
    // Written as !(x > 0) so that a NaN argument fails too, not only zero and negatives.
    if (!(x > 0))
        throw НеЧисло("logarithm of a number not above zero");
    return Проверено(std::log(x));
}

double Логарифм10(double x)
{
    if (!(x > 0))
        throw НеЧисло("logarithm of a number not above zero");
    return Проверено(std::log10(x));
}

double Арксинус(double x)
{
    if (!(std::fabs(x) <= 1))
        throw НеЧисло("arc sine beyond 1");
    // No Проверено is needed: the range test already fails NaN, and asin over [−1, 1] is finite.
    return std::asin(x);
}

double Арккосинус(double x)
{
    if (!(std::fabs(x) <= 1))
        throw НеЧисло("arc cosine beyond 1");
    return std::acos(x);
}

double Арктангенс(double числитель, double знаменатель)
{
    // Делить rejects a zero denominator first, so atan never receives ±infinity here.
    return Проверено(std::atan(Делить(числитель, знаменатель)));
}

double ВГрадусы(double радианы)
{
    return Проверено(радианы * 180 / Пи);
}

double ВРадианы(double градусы)
{
    return Проверено(градусы * Пи / 180);
}

} // namespace kit
