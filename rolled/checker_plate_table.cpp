/*
 * Holds the checker-plate rows in thickness order and serves the thickness texts and the row
 * lookup.
 */
#include "rolled/checker_plate_table.h"

#include "platform/number.h"

namespace rolled {

namespace {

static const РифлёныйЛист Рифлёные[] = {
    { 2.5, 21, 20.1 },
    { 3, 25.1, 24.2 },
    { 4, 33.5, 32.2 },
    { 5, 41.8, 40.5 },
    { 6, 50, 48.5 },
    { 8, 66, 64.9 },
    { 10, 83, 80.9 },
    { 12, 99.3, 96.8 },
};

} // namespace

QStringList ТолщиныРифлёныхЛистов()
{
    QStringList толщины;
    for (const РифлёныйЛист& строка : Рифлёные)
        толщины << platform::T(строка.толщина);
    return толщины;
}

std::optional<РифлёныйЛист> РифлёныйЛистТолщиной(double t)
{
    for (const РифлёныйЛист& строка : Рифлёные)
        if (t == строка.толщина)
            return строка;
    return std::nullopt;
}

} // namespace rolled
