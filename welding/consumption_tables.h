// The tables of the three consumption windows, keyed by the exact text of their list item:
// the material (density and default electrode coefficient), the welding position and the
// wire method (coefficient and the caption naming the process). consumption.h reads them.
#pragma once

#include <span>

namespace welding {

struct Материал {
    const char16_t* название;
    double плотность; // g/cm³
    double коэффициентЭлектрода; // when no brand is chosen
};

struct Положение {
    const char16_t* название;
    double коэффициент;
};

struct СпособПроволоки {
    const char16_t* название;
    double коэффициент;
    const char16_t* подпись;
};

// Rows in the order their lists show them.
std::span<const Материал> Материалы();
std::span<const Положение> Положения();
std::span<const СпособПроволоки> СпособыПроволоки();

} // namespace welding
