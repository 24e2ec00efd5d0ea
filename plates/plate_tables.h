// The fixed catalogue of brazed carbide plates (plate_tables.cpp): 32 standards with their
// designations, grades, pictures, purposes and correction factors, the ascending list of all
// designations, the plate masses and overall sizes where known, and the grade factors.
// plate_catalogue.h looks things up in it.
#pragma once

#include <span>

namespace plates {

// How a designation's digits give its execution text.
enum class Исполнение {
    ПятаяЦифра, // "1", "2", "3"
    ЦифраИСторона, // fifth digit, a blank, "Правая" for an odd fourth digit, else "Левая"
    Сторона, // "Правая" for an odd fourth digit, else "Левая"
    ЦифраПоЧётности, // "1" for an odd fourth digit, else "2"
    Нет,
};

struct СтандартПластин {
    const char16_t* стандарт; // "ГОСТ 17163-90"
    std::span<const char16_t* const> обозначения; // in the order the list shows them
    std::span<const char16_t* const> марки; // in the order the grade list offers them
    const char16_t* картинка; // name of the pictogram, e.g. "И17163"
    double поправка; // correction factor of every plate mass of the standard
    Исполнение исполнение;
    const char16_t* назначение;
};

struct МассаОбозначения {
    const char16_t* обозначение;
    double граммы; // one plate
};

struct ГабаритОбозначения {
    const char16_t* обозначение;
    const char16_t* габарит; // "8x3,5x3" or "фDxL", mm
};

struct КоэффициентМарки {
    const char16_t* марка;
    double коэффициент;
};

std::span<const СтандартПластин> СтандартыПластин();
std::span<const char16_t* const> ОбозначенияВсехСтандартов(); // ascending
std::span<const МассаОбозначения> МассыПластин();
std::span<const ГабаритОбозначения> ГабаритыПластин();
std::span<const КоэффициентМарки> КоэффициентыМарок();

} // namespace plates
