/*
 * Composes platform::T and platform::N for the text round-trip and for rounded field text.
 */
#include "tool_window/rounding.h"

namespace kit {

double ЧерезТекст(double x)
{
    return platform::N(platform::T(x));
}

QString ТекстОкругления(double x, int знаков)
{
    return platform::T(platform::Округлить(x, знаков));
}

} // namespace kit
