// The electrode groups: each names a class of welding work, the material it sets and its
// brands, whose coefficients modules::КоэффициентРасхода holds.
#pragma once

#include <span>

namespace welding {

struct ГруппаЭлектродов {
    const char16_t* название;
    const char16_t* материал;
    std::span<const char16_t* const> марки; // in list order; a brand may stand twice
};

// Rows in the order the group list shows them.
std::span<const ГруппаЭлектродов> ГруппыЭлектродов();

} // namespace welding
