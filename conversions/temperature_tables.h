// The five temperature scales: the option captions, the lowest temperature each allows, and
// the unit symbols shown by the given value and by the four results; and the legend lines.
#pragma once

namespace conversions {

struct Шкала {
    const char16_t* подпись;
    double нижнийПредел;
    // By the given value, then by the results Текст1 to Текст4.
    const char16_t* обозначения[5];
};

// Celsius, Kelvin, Fahrenheit, Réaumur, Rankine.
extern const Шкала Шкалы[5];
extern const char16_t* const Пояснения[5];

} // namespace conversions
