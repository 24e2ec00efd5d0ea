// The gas-cutting table: the allowance per side and the limit deviation of a blank cut by
// oxygen from steel sheet, by the cutting method, the sheet thickness and its largest size;
// and by thickness alone the material addend and the half kerf of each method. Rows are keyed
// by the exact texts of the window's lists.
#pragma once

#include <QString>
#include <optional>
#include <span>

namespace blanks {

struct ЯчейкаРезки {
    double припуск;
    double отклонение;
};
struct РядРезки {
    const char16_t* толщина;
    ЯчейкаРезки ячейки[4]; // by the sizes of РазмерыРезки
};
struct ДобавкиРезки {
    const char16_t* толщина;
    double материал;
    double полурезРучной;
    double полурезМашинный;
};

std::span<const РядРезки> РучнаяРезка();
std::span<const РядРезки> МашиннаяРезка();
std::span<const char16_t* const> РазмерыРезки();
std::span<const ДобавкиРезки> ДобавкиКРезке();

// What the window shows: the allowance with the material addend, the limit deviation, and the
// marking allowance (allowance, addend and half kerf). Low-carbon steel, the first material,
// takes no addend; any other text counts as medium-carbon steel. Nothing for a thickness or
// size that is no key.
struct ПрипускРезки {
    double припуск;
    double отклонение;
    double разметка;
};
std::optional<ПрипускРезки> НайтиПрипускРезки(
    const QString& материал, const QString& толщина, const QString& размер, bool ручная);

} // namespace blanks
