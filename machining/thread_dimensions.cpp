/*
 * Parses a metric thread size and tolerance field and works out the texts the thread window shows.
 * РассчитатьРезьбу parses both inputs and refuses if either fails. From d and P it derives the
 * minor and pitch diameters and the profile height. It then computes tolerances in µm from the
 * grade factor K and the band value dm and converts each to mm. Last, it places them from zero or
 * from the fundamental deviation, upward for a nut, downward for a bolt.
 */
#include "machining/thread_dimensions.h"

#include "machining/thread_tables.h"
#include "platform/number.h"
#include "tool_window/guarded.h"

#include <QRegularExpression>
#include <cmath>

namespace machining {

namespace {

using platform::Fix;
using platform::T;

// Hundredths of a mm: Fix(x·100 + 0.5) / 100.
double r2(double x)
{
    return platform::Округлить(x, 2);
}

// A tolerance or deviation in µm to mm in steps of 0,01 mm, rounded by its magnitude.
double ВМиллиметры(double мкм)
{
    // The magnitude is rounded, then the sign restored. 53 µm: 53/10 + 0,5 = 5,8, whole part 5, so
    // 0,05 mm; −53 µm gives −0,05 mm.
    const double мм = Fix(std::abs(мкм) / 10 + 0.5) / 100;
    return мкм < 0 ? -мм : мм;
}

} // namespace

std::optional<РазмерРезьбы> РазобратьРазмер(const QString& текст, bool мелкий)
{
    // Capture 1 is the diameter with any blanks after it; capture 2, when present, is the pitch.
    // Either number may use a point or a comma.
    static const QRegularExpression образец(
        QStringLiteral("^[МM]([0-9]+(?:[.,][0-9]+)? *)(?:[хx] *([0-9]+(?:[.,][0-9]+)?))?$"));
    const QRegularExpressionMatch части = образец.match(текст.trimmed());
    // A pitch must be present exactly when the fine series is asked for.
    if (!части.hasMatch() || части.hasCaptured(2) != мелкий)
        return std::nullopt;
    РазмерРезьбы размер;
    размер.диаметр = части.captured(1);
    размер.d = platform::N(размер.диаметр);
    if (мелкий) {
        размер.шаг = части.captured(2);
        размер.P = platform::N(размер.шаг);
    } else {
        // In the coarse series the pitch comes from the table, so a diameter outside that series
        // fails.
        const std::optional<double> шаг = КрупныйШаг(размер.d);
        if (!шаг)
            return std::nullopt;
        размер.P = *шаг;
    }
    if (!(размер.d > 0 && размер.P > 0))
        return std::nullopt;
    return размер;
}

std::optional<ПолеРезьбы> РазобратьПоле(const QString& текст, bool гайка)
{
    const QString поле = текст.trimmed();
    // For a bolt, "6g" gives grade 6 with a deviation and "6h" grade 6 without one. "6H" fails for
    // a bolt, since the letter's case must match the part.
    if (поле.size() != 2 || поле[0] < QLatin1Char('3') || поле[0] > QLatin1Char('9'))
        return std::nullopt;
    const QChar основная = гайка ? QLatin1Char('H') : QLatin1Char('h');
    const QChar смещённая = гайка ? QLatin1Char('G') : QLatin1Char('g');
    if (поле[1] != основная && поле[1] != смещённая)
        return std::nullopt;
    return ПолеРезьбы { поле[0].digitValue(), поле[1] == основная };
}

std::optional<Резьба> РассчитатьРезьбу(
    const QString& текстРазмера, bool мелкий, const QString& текстПоля, bool гайка)
{
    const std::optional<РазмерРезьбы> размер = РазобратьРазмер(текстРазмера, мелкий);
    const std::optional<ПолеРезьбы> поле = РазобратьПоле(текстПоля, гайка);
    if (!размер || !поле)
        return std::nullopt;
    const double d = размер->d, P = размер->P;

    // Profile.
    const double внутренний = d - 1.082531755 * P;
    const double высота = (d - внутренний) / 2;
    Резьба р;
    const QString диаметр = QStringLiteral("ф") + размер->диаметр;
    const QString малый = QStringLiteral("ф") + T(r2(внутренний));
    // A nut's D1 is the minor diameter and its D3 the major; a bolt's are the other way round.
    р.D1 = гайка ? малый : диаметр;
    р.D3 = гайка ? диаметр : малый;
    р.D2 = QStringLiteral("ф") + T(r2(d - 0.649519053 * P));
    р.h = T(r2(высота));
    // In the fine series the pitch is shown as it was written.
    р.P = мелкий ? размер->шаг : T(P);

    // Tolerances, µm, then mm.
    const double dm = СреднийДиаметрПолосы(d);
    // РазобратьПоле admits only grades 3 … 9, so K is always present here.
    const double K = *КоэффициентСтепени(поле->степень);
    const double Td
        = ВМиллиметры(K * (180 * kit::Степень(P, 2.0 / 3) - kit::Делить(3.15, kit::Степень(P, 1.0 / 2))));
    const double Td2 = ВМиллиметры(K * 90 * kit::Степень(P, 0.4) * kit::Степень(dm, 0.1));
    // P = 1 gives 26 µm, which becomes 0,03 mm.
    const double основноеОтклонение = ВМиллиметры(15 + 11 * P);
    const double TD1 = P <= 0.8 ? ВМиллиметры(K * (433 * P - 190 * kit::Степень(P, 1.22)))
                                : ВМиллиметры(K * 230 * kit::Степень(P, 0.7));
    const double TD2 = ВМиллиметры(K * (1.32 * 90) * kit::Степень(P, 0.4) * kit::Степень(dm, 0.1));

    // For a nut, EI is 0 for an H field and the fundamental deviation for G; each upper deviation
    // is EI plus that diameter's tolerance.
    if (гайка) {
        const double EI = поле->основное ? 0 : основноеОтклонение;
        р.верхнее1 = T(EI + TD1);
        р.нижнее1 = T(EI);
        р.верхнее2 = T(EI + TD2);
        р.нижнее2 = T(EI);
    } else {
        // For a bolt, es is 0 for h and minus the fundamental deviation for g; each lower
        // deviation is es minus the tolerance.
        const double es = поле->основное ? 0 : -основноеОтклонение;
        р.верхнее1 = T(es);
        р.нижнее1 = T(es - Td);
        р.верхнее2 = T(es);
        р.нижнее2 = T(es - Td2);
    }
    return р;
}

} // namespace machining
