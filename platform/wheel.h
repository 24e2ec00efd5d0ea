// The mouse wheel over a list: a drop-down list, a spin box or a slider changes its value on
// the wheel only while it has the keyboard focus, so a wheel turned while the pointer merely
// passes over it changes nothing (a rounding, a material) for good. Installed once for the
// whole application; the wheel then goes on to what lies behind the control.
#pragma once

namespace platform {

void КолесоТолькоВФокусе();

} // namespace platform
