// The units of measure: nine categories, each unit with its full name and its exact factor to
// the category's base unit, and the twelve decimal prefixes.
#pragma once

namespace conversions {

struct Единица {
    int категория; // index into Категории
    const char16_t* единица;
    const char16_t* имя;
    const char16_t* имяСправа; // nullptr: the same name on the right
    double числитель, знаменатель;
    int степень;
};

struct Приставка {
    const char16_t* приставка;
    int степень;
    const char16_t* обозначение;
};

extern const char16_t* const Категории[9];
extern const Единица Единицы[44];
extern const Приставка Приставки[12];

} // namespace conversions
