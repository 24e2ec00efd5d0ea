// The joints of the pipe-to-flange window, its wall list and its defaults by wall and diameter.
#include "welding/pipe_flange_joints.h"

#include <limits>

namespace welding {

namespace {
constexpr double Выше = std::numeric_limits<double>::infinity();

// clang-format off
struct Стык {
    const char16_t* название;
    СтыкФланца стык;
};
static const Стык стыки[] = {
    { u"У5", СтыкФланца::У5 },
    { u"У7", СтыкФланца::У7 },
    { u"У8", СтыкФланца::У8 },
};

static const char16_t* const стенки[] = {
    u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"11", u"12", u"13", u"14", u"15",
};

// Each row holds up to its bound, above the one before.
struct Ступень {
    double до;
    double значение;
};
// b by D: У5, then У7 and У8
static const Ступень зазорУ5[] = {
    {   45, 0.5 },
    {  194, 1   },
    { Выше, 1.5 },
};
static const Ступень зазорУ7[] = {
    {   57, 0.5 },
    {  194, 1   },
    { Выше, 1.5 },
};
// g of У5 by S
static const Ступень выпуклостьУ5[] = {
    {    3, 1   },
    {    6, 1.5 },
    {   10, 2   },
    { Выше, 3   },
};
// f and g of У7 and У8 by D
struct ФаскаПоДиаметру {
    double до;
    double фаска, выпуклость;
};
static const ФаскаПоДиаметру фаски[] = {
    {   25, 2, 1   },
    {   57, 3, 1   },
    {  159, 4, 1.5 },
    {  194, 5, 1.5 },
    {  219, 6, 1.5 },
    {  245, 7, 2   },
    {  325, 8, 2   },
    { Выше, 9, 3   },
};
// clang-format on

constexpr double КатетНеБольше = 3; // the inner leg is the wall, at most 3 mm

template <class Row, std::size_t N> const Row& Строка(const Row (&строки)[N], double x)
{
    for (const Row& строка : строки)
        if (x <= строка.до)
            return строка;
    return строки[N - 1];
}
} // namespace

std::optional<СтыкФланца> НайтиСтыкФланца(const QString& текст)
{
    for (const Стык& строка : стыки)
        if (текст == QStringView(строка.название))
            return строка.стык;
    return std::nullopt;
}

РазмерыФланца РазмерыПоТрубе(СтыкФланца стык, double S, double D)
{
    const double катет = S > КатетНеБольше ? КатетНеБольше : S;
    if (стык == СтыкФланца::У5)
        return { Строка(зазорУ5, D).значение, Строка(выпуклостьУ5, S).значение, катет, 2 * S };
    const ФаскаПоДиаметру& фаска = Строка(фаски, D);
    return { Строка(зазорУ7, D).значение, фаска.выпуклость, катет, фаска.фаска };
}

QStringList СтенкиПодФланец()
{
    QStringList список;
    for (const char16_t* стенка : стенки)
        список << QString::fromUtf16(стенка);
    return список;
}

} // namespace welding
