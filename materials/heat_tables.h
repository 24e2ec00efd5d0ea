// The fixed tables of the heat-treatment window: the heating factors by list text and the 60
// points of the hardness table. Read through heat_formulas.h.
#pragma once

#include <optional>
#include <span>

namespace materials {

struct Множитель {
    const char16_t* пункт; // the list item, as written ("Параллепипед" too)
    double значение;
};

extern const std::span<const Множитель> МножителиСреды;
extern const std::span<const Множитель> МножителиФормы;
extern const std::span<const Множитель> МножителиНагрева;

// One hardness on the three scales; every column rises from point to point. Points 49 to 60
// have no HB.
struct ТочкаТвердости {
    double HRC;
    double HSD;
    std::optional<double> HB;
};

extern const std::span<const ТочкаТвердости> ТаблицаТвердости;

} // namespace materials
