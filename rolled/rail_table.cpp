/*
 * Holds the masses per metre of railway and crane rails, in list order, and answers the rail
 * window's lookups through the kit's keyed-table helpers.
 */
#include "rolled/rail_table.h"

#include "tool_window/keyed_table.h"

#include <span>

namespace rolled {

namespace {

struct Рельс {
    const char16_t* тип;
    double кгНаМетр;
};

static const Рельс Железнодорожные[] = {
    { u"Р-8", 8.42 },
    { u"Р-11", 11.8 },
    { u"Р-18", 17.91 },
    { u"Р-24", 24.9 },
    { u"Р-33", 33.48 },
    { u"Р-38", 38.416 },
    { u"Р-43", 44.653 },
    { u"Р-50", 51.67 },
    { u"Р-65", 64.72 },
    { u"Р-75", 74.41 },
};

static const Рельс Крановые[] = {
    { u"КР70", 46.1 },
    { u"КР80", 59.81 },
    { u"КР100", 83.09 },
    { u"КР120", 113.47 },
    { u"КР140", 141.7 },
};

// The keys come out in table order, so index 0 is Р-8 or КР70.
QStringList Типы(std::span<const Рельс> таблица)
{
    return kit::КлючиТаблицы(таблица, &Рельс::тип);
}

std::optional<double> Найти(std::span<const Рельс> таблица, const QString& тип)
{
    // A null row from the kit means no such type and becomes nullopt.
    if (const Рельс* строка = kit::НайтиПоКлючу(таблица, тип, &Рельс::тип))
        return строка->кгНаМетр;
    return std::nullopt;
}

} // namespace

QStringList ЖелезнодорожныеРельсы()
{
    return Типы(Железнодорожные);
}
QStringList КрановыеРельсы()
{
    return Типы(Крановые);
}
std::optional<double> МассаМетраЖелезнодорожного(const QString& тип)
{
    return Найти(Железнодорожные, тип);
}
std::optional<double> МассаМетраКранового(const QString& тип)
{
    return Найти(Крановые, тип);
}

} // namespace rolled
