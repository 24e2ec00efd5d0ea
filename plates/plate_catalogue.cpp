/*
 * Answers the window's questions from the fixed tables. Each look-up turns the tables' UTF-16
 * literals into QString and matches texts exactly. The mass table and the size table are separate,
 * both keyed by designation, so the estimates join them: Близнец matches by size,
 * ПлотностьСтандарта needs both entries, and МассаОдной tries the given mass, then the twin, then
 * the density, in that order.
 */
#include "plates/plate_catalogue.h"

#include "platform/number.h"
#include "tool_window/guarded.h"
#include "tool_window/keyed_table.h"

#include <cmath>
#include <map>

namespace plates {

namespace {

QString Текст(const char16_t* текст)
{
    return QString::fromUtf16(текст);
}

QStringList Список(std::span<const char16_t* const> тексты)
{
    QStringList список;
    for (const char16_t* текст : тексты)
        список << Текст(текст);
    return список;
}

const МассаОбозначения* ДаннаяМасса(const QString& обозначение)
{
    return kit::НайтиПоКлючу(МассыПластин(), обозначение, &МассаОбозначения::обозначение);
}

const ГабаритОбозначения* ДанныйГабарит(const QString& обозначение)
{
    return kit::НайтиПоКлючу(ГабаритыПластин(), обозначение, &ГабаритОбозначения::обозначение);
}

// A plate of the same standard and size whose mass the tables give.
const МассаОбозначения* Близнец(const СтандартПластин& стандарт, const QString& габарит)
{
    // Scans in the standard's list order, so the first listed plate with the same size and a given
    // mass wins. МассаОдной calls this only after the plate's own mass was missing, so the plate
    // never matches itself.
    for (const char16_t* другое : стандарт.обозначения) {
        const ГабаритОбозначения* его = ДанныйГабарит(Текст(другое));
        if (его && Текст(его->габарит) == габарит)
            if (const МассаОбозначения* масса = ДаннаяМасса(Текст(другое)))
                return масса;
    }
    return nullptr;
}

} // namespace

const СтандартПластин* Стандарт(const QString& стандарт)
{
    return kit::НайтиПоКлючу(СтандартыПластин(), стандарт, &СтандартПластин::стандарт);
}

QStringList Обозначения(const QString& стандарт)
{
    if (стандарт == ВсеГОСТы)
        return Список(ОбозначенияВсехСтандартов());
    if (const СтандартПластин* найден = Стандарт(стандарт))
        return Список(найден->обозначения);
    return {};
}

QStringList ТекстыСтандартов()
{
    return kit::КлючиТаблицы(СтандартыПластин(), &СтандартПластин::стандарт);
}

const СтандартПластин* СтандартОбозначения(const QString& обозначение)
{
    // The first standard in table order that lists the designation wins.
    for (const СтандартПластин& стандарт : СтандартыПластин())
        for (const char16_t* своё : стандарт.обозначения)
            if (обозначение == QStringView(своё))
                return &стандарт;
    return nullptr;
}

QString ИсполнениеПластины(const QString& обозначение)
{
    const СтандартПластин* стандарт = СтандартОбозначения(обозначение);
    if (!стандарт)
        return {};
    // mid gives an empty text when the designation has fewer than five characters.
    const QString пятая = обозначение.mid(4, 1);
    // A fourth character '3' gives Правая. A non-digit has digitValue -1, whose remainder is -1,
    // so it counts as even and gives Левая.
    const bool нечётная = обозначение.at(3).digitValue() % 2 == 1;
    const QString сторона = нечётная ? QStringLiteral("Правая") : QStringLiteral("Левая");
    switch (стандарт->исполнение) {
    case Исполнение::ПятаяЦифра:
        return пятая;
    case Исполнение::ЦифраИСторона:
        return пятая + u' ' + сторона;
    case Исполнение::Сторона:
        return сторона;
    case Исполнение::ЦифраПоЧётности:
        return нечётная ? QStringLiteral("1") : QStringLiteral("2");
    case Исполнение::Нет:
        break;
    }
    return {};
}

std::optional<QString> Габарит(const QString& обозначение)
{
    if (const ГабаритОбозначения* габарит = ДанныйГабарит(обозначение))
        return Текст(габарит->габарит);
    return std::nullopt;
}

double ОбъёмГабарита(const QString& габарит)
{
    const bool круглая = габарит.startsWith(u'ф');
    // Round plates lose their ф and leave two parts; other sizes give three.
    const QStringList части = (круглая ? габарит.mid(1) : габарит).split(u'x');
    QList<double> мм;
    for (const QString& часть : части)
        мм << platform::N(часть);
    // For example, ф10x5 gives π/4·10·10·5 ≈ 392.7 mm³, returned as 0.3927 cm³.
    const double кубМм = круглая ? kit::Пи / 4 * мм[0] * мм[0] * мм[1] : мм[0] * мм[1] * мм[2];
    return кубМм / 1000;
}

std::optional<double> ПлотностьСтандарта(const СтандартПластин& стандарт)
{
    double сумма = 0;
    int плит = 0;
    for (const char16_t* своё : стандарт.обозначения) {
        const МассаОбозначения* масса = ДаннаяМасса(Текст(своё));
        const ГабаритОбозначения* габарит = ДанныйГабарит(Текст(своё));
        if (масса && габарит) {
            // This is the mean of per-plate densities, not total mass over total volume: plates at
            // 2 and 4 g/cm³ give 3, whatever their sizes.
            сумма += масса->граммы / ОбъёмГабарита(Текст(габарит->габарит));
            ++плит;
        }
    }
    if (плит == 0)
        return std::nullopt;
    return сумма / плит;
}

std::optional<МассаПластины> МассаОдной(const QString& обозначение)
{
    // A given mass wins, even when the plate has no overall size.
    if (const МассаОбозначения* масса = ДаннаяМасса(обозначение))
        return МассаПластины { масса->граммы, false };
    const СтандартПластин* стандарт = СтандартОбозначения(обозначение);
    const std::optional<QString> габарит = Габарит(обозначение);
    // Without a standard or a size, neither the twin nor the density estimate can be made.
    if (!стандарт || !габарит)
        return std::nullopt;
    if (const МассаОбозначения* близнец = Близнец(*стандарт, *габарит))
        return МассаПластины { близнец->граммы, true };
    if (const std::optional<double> плотность = ПлотностьСтандарта(*стандарт))
        return МассаПластины { *плотность * ОбъёмГабарита(*габарит), true };
    return std::nullopt;
}

std::optional<double> КоэффициентСплава(const QString& марка)
{
    if (const КоэффициентМарки* строка
        = kit::НайтиПоКлючу(КоэффициентыМарок(), марка, &КоэффициентМарки::марка))
        return строка->коэффициент;
    return std::nullopt;
}

ПоказМассы ПоказатьМассу(double граммы)
{
    // Rounding first decides the unit: 999.96 g rounds to 1000.0 and goes to kilograms, while
    // 999.94 g shows as 999.9 г.
    const double вГраммах = platform::ОкруглитьСоЗнаком(граммы, 1);
    if (std::abs(вГраммах) < 1000)
        return { вГраммах, QStringLiteral(" г") };
    // Kilograms are rounded anew from the raw grams: 1234.56 g gives 1235 / 1000 = 1.235 кг.
    return { platform::ОкруглитьСоЗнаком(граммы, 0) / 1000, QStringLiteral(" кг") };
}

} // namespace plates
