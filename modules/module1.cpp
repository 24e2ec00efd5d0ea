/*
 * Keystroke filtering for guarded fields, and table lookups: a material's density with a
 * typed-number fallback, a length unit's volume factor, an electrode brand's coefficient.
 */
#include "modules/module1.h"

#include "modules/density_table.h"
#include "modules/electrode_table.h"
#include "platform/behaviours.h"
#include "platform/number.h"

#include <cmath>

int Фильтр(int код, const QString& разрешённые)
{
    // Backspace is appended, so it passes whatever set is given, even an empty one.
    const QString поиск = разрешённые + QChar(8);
    // Codes outside 1..0xFFFF are refused before the cast to a single UTF-16 unit.
    if (код <= 0 || код > 0xFFFF)
        return 0;
    return поиск.contains(QChar(char16_t(код)), Qt::CaseSensitive) ? код : 0;
}

void УстановитьФильтр(QWidget* поле, const QString& разрешённые)
{
    platform::ПриНажатииКлавиши(поле, [разрешённые](int код) { return Фильтр(код, разрешённые); });
}

double ПлотностьМатериала(const QString& материал)
{
    for (const auto& row : modules::ТаблицаПлотностей())
        if (row.материал == материал)
            return row.плотность;
    // A name not in the table is read as a typed density; text that is no number gives 0.
    return platform::TryN(материал).value_or(0.0);
}

QStringList СписокМатериалов()
{
    QStringList names;
    for (const auto& row : modules::ТаблицаПлотностей())
        names << row.материал;
    return names;
}

double Множитель(const QString& единица)
{
    if (единица == QStringLiteral("мм"))
        return std::pow(10.0, -6);
    if (единица == QStringLiteral("см"))
        return std::pow(10.0, -3);
    if (единица == QStringLiteral("дм"))
        return 1.0;
    if (единица == QStringLiteral("м"))
        return std::pow(10.0, 3);
    // Any other unit text, including a different case, gives 0.
    return 0;
}

double КоэффициентРасхода(const QString& марка)
{
    double result = 0;
    for (const auto& row : modules::ТаблицаРасхода())
        if (row.марка == марка)
            result = row.коэффициент;
    return result;
}
