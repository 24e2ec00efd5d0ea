/*
 * Truncates degrees and minutes, then carries rounded seconds into minutes and minutes into
 * degrees.
 */
#include "platform/angle.h"

#include "platform/number.h"

namespace platform {

ГМС РазложитьУгол(double A)
{
    const double g = Fix(A);
    const double m = Fix((A - g) * 60);
    // Adding 0.5 before Fix rounds the seconds; 59.7 becomes 60, which carries below.
    const double s = Fix(((A - g) * 60 - m) * 60 + 0.5);
    ГМС угол { static_cast<long long>(g), static_cast<int>(m), static_cast<int>(s) };
    if (угол.секунды >= 60) {
        угол.секунды = 0;
        ++угол.минуты;
    }
    if (угол.минуты >= 60) {
        угол.минуты = 0;
        ++угол.градусы;
    }
    return угол;
}

} // namespace platform
