// The glossary of welding terms (Форма33): each term with its definition and the number of the
// drawing shown under it, and where each of the thirteen drawings stands.
#pragma once

#include <span>

namespace welding {

struct ТерминСварки {
    const char16_t* термин; // the item of Список1
    int рисунок; // n of Изображение<n>, 0 for none
    const char16_t* определение;
};

struct РисунокТермина {
    int номер; // n of Изображение<n>
    int ширина, высота; // pixels
    int слева, сверху; // twips
};

std::span<const ТерминСварки> ТерминыСварки();
std::span<const РисунокТермина> РисункиТерминов();

} // namespace welding
