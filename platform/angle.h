// An angle in degrees split into whole degrees, minutes and rounded seconds, as every window
// that writes "D° M' S"" shows it: seconds that round to 60 carry into the minutes, and 60
// minutes into the degrees.
#pragma once

namespace platform {

struct ГМС {
    long long градусы;
    int минуты;
    int секунды;
};

// For an angle of 0 or more degrees.
ГМС РазложитьУгол(double градусы);

} // namespace platform
