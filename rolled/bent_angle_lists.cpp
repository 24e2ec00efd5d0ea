/*
 * Four fixed-width tables of bent-angle sizes, handed out as QStringLists, and the tools that cut
 * and check a size text by column. РазметкаГнутогоУголка first checks the text's length, then that
 * each numeric column holds a number above zero, then that each separator column is a single dash
 * padded with spaces. РазрезатьГнутыйУголок cuts the same columns into b, b1, S and R without
 * checking them. ПлощадьГнутогоУголка gives the section area in mm² from the two leg widths, the
 * thickness and the bend radius.
 */
#include "rolled/bent_angle_lists.h"

#include "platform/number.h"
#include "rolled/profile_frame.h"
#include "tool_window/guarded.h"

#include <span>

namespace rolled {

namespace {

// clang-format off
// Г1: equal legs, first steel group, 19 items.
const char16_t* const СписокГ1[] = {
    u" 36 - 3   - 4 ",
    u" 40 - 2,5 - 3 ",
    u" 40 - 3   - 4 ",
    u" 50 - 3   - 4 ",
    u" 50 - 4   - 6 ",
    u" 60 - 3   - 4 ",
    u" 60 - 4   - 6 ",
    u" 70 - 4   - 6 ",
    u" 80 - 3   - 4 ",
    u" 80 - 4   - 6 ",
    u" 80 - 5   - 7 ",
    u" 80 - 6   - 9 ",
    u" 80 - 7   - 9 ",
    u"100 - 4   - 6 ",
    u"100 - 5   - 7 ",
    u"100 - 6   - 9 ",
    u"100 - 7   - 9 ",
    u"120 - 5   - 7 ",
    u"120 - 6   - 9 ",
};

// Г2: equal legs, second steel group, 10 items.
const char16_t* const СписокГ2[] = {
    u" 55 - 3   - 7 ",
    u" 60 - 3   - 7 ",
    u" 70 - 4   - 10",
    u" 80 - 4   - 10",
    u" 80 - 5   - 10",
    u"100 - 4   - 10",
    u"100 - 5   - 10",
    u"100 - 6   - 14",
    u"120 - 5   - 10",
    u"160 - 4   - 10",
};

// Г3: unequal legs, first steel group, 13 items.
const char16_t* const СписокГ3[] = {
    u" 32 -  25 - 2    - 3",
    u" 32 -  25 - 2,5  - 3",
    u" 50 -  35 - 3,2  - 5",
    u" 60 -  40 - 3    - 4",
    u" 70 -  50 - 4    - 6",
    u" 80 -  63 - 4    - 6",
    u" 85 -  35 - 4    - 6",
    u" 90 -  70 - 4    - 6",
    u"100 -  65 - 4    - 6",
    u"105 - 100 - 3    - 4",
    u"115 -  65 - 5    - 7",
    u"120 - 100 - 8   - 12",
    u"180 - 140 - 6    - 9",
};

// Г4: unequal legs, second steel group, 9 items.
const char16_t* const СписокГ4[] = {
    u" 40 -  25 - 2,5  - 6",
    u" 70 -  50 - 4    -10",
    u" 85 -  67 - 4    -10",
    u" 90 -  70 - 4    -10",
    u"110 -  90 - 5    -10",
    u"115 -  65 - 5    -10",
    u"147 - 125 - 8    -20",
    u"152 - 100 - 5,5  -12",
    u"155 - 100 - 6    -14",
};
// clang-format on

QStringList Пункты(std::span<const char16_t* const> пункты)
{
    // Each UTF-16 literal becomes a QString, in table order.
    QStringList список;
    for (const char16_t* пункт : пункты)
        список << QString::fromUtf16(пункт);
    return список;
}

// A place in a text: the 1-based position and the length.
struct Место {
    // The position is 1-based, to match the Вырезать calls that use these places.
    int с, длина;
};
// Where the pieces and the separators between them stand.
const Место КускиРавнополочного[] = { { 1, 3 }, { 7, 3 }, { 13, 2 } };
// In " 36 - 3   - 4 " the pieces are " 36", "3  " and "4 ", and the separators are the two " - "
// runs; the text is 14 characters long.
const Место МеждуРавнополочного[] = { { 4, 3 }, { 10, 3 } };
const Место КускиНеравнополочного[] = { { 1, 3 }, { 7, 3 }, { 13, 3 }, { 19, 2 } };
// In " 32 -  25 - 2    - 3" the third separator, at 16–18, is "  -", and the last piece, at 19–20,
// is " 3"; the text is 20 characters long.
const Место МеждуНеравнополочного[] = { { 4, 3 }, { 10, 3 }, { 16, 3 } };

bool ЧислоБольшеНуля(const QString& кусок)
{
    const QString число = кусок.trimmed();
    // After trimming, any space left inside rejects the piece, so "2 5" fails while "2,5" reaches
    // TryN.
    if (число.isEmpty() || std::any_of(число.begin(), число.end(), [](QChar c) { return c.isSpace(); }))
        return false;
    // A text that does not parse fails, and so do zero and negative values.
    const std::optional<double> x = platform::TryN(число);
    return x && *x > 0;
}

bool Разделитель(const QString& между)
{
    // The text must hold exactly one dash and nothing but spaces and dashes: " - " and "  -" pass,
    // "- -" fails.
    return между.count(u'-') == 1
        && std::all_of(между.begin(), между.end(), [](QChar c) { return c == u' ' || c == u'-'; });
}

} // namespace

QStringList СписокГнутогоУголка(int номер)
{
    const std::span<const char16_t* const> списки[] = { СписокГ1, СписокГ2, СписокГ3, СписокГ4 };
    // Any number outside 1–4 gives an empty list.
    return номер >= 1 && номер <= 4 ? Пункты(списки[номер - 1]) : QStringList();
}

РазрезГнутогоУголка РазрезатьГнутыйУголок(const QString& текст, bool равнополочный)
{
    РазрезГнутогоУголка р;
    if (равнополочный) {
        // The equal-leg case reads columns 1–3 and 7–9 and copies b into b1.
        р.b = Вырезать(текст, 1, 3);
        р.S = Вырезать(текст, 7, 3);
        р.b1 = р.b;
    } else {
        // In the unequal-leg case the first column goes to b1 and the second to b.
        р.b1 = Вырезать(текст, 1, 3);
        р.b = Вырезать(текст, 7, 3);
        р.S = Вырезать(текст, 13, 3);
    }
    // R is the last two characters with nothing trimmed: "4 " for " 36 - 3   - 4 " and " 3" for "
    // 32 -  25 - 2    - 3".
    р.R = текст.right(2);
    return р;
}

bool РазметкаГнутогоУголка(const QString& текст, bool равнополочный)
{
    const int длина = равнополочный ? ДлинаРавнополочногоУголка : ДлинаНеравнополочногоУголка;
    const std::span<const Место> куски = равнополочный ? std::span<const Место>(КускиРавнополочного)
                                                       : std::span<const Место>(КускиНеравнополочного);
    const std::span<const Место> между = равнополочный ? std::span<const Место>(МеждуРавнополочного)
                                                       : std::span<const Место>(МеждуНеравнополочного);
    // The length is checked first, so no cut reaches past the end of the text.
    if (текст.size() != длина)
        return false;
    for (const Место& м : куски)
        if (!ЧислоБольшеНуля(Вырезать(текст, м.с, м.длина)))
            return false;
    for (const Место& м : между)
        if (!Разделитель(Вырезать(текст, м.с, м.длина)))
            return false;
    return true;
}

double ПлощадьГнутогоУголка(double b, double b1, double s, double R)
{
    // The formula is the straight lengths of both legs less the two bends and the thickness, plus
    // a quarter arc at the mid-thickness radius R + s/2, all times s. For b = b1 = 36, s = 3, R =
    // 4: (72 − 8 − 6 + 5.5π/2) × 3 ≈ 199.9 mm².
    return kit::Проверено(s * ((((b + b1) - R * 2) - (s + s)) + ((R + s / 2) * kit::Пи) / 2));
}

} // namespace rolled
