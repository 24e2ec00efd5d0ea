// The joints of the pipe butt window, their wall lists and default edges by wall.
#include "welding/pipe_butt_joints.h"

#include <limits>

namespace welding {

namespace {
// With an infinite bound on the last row, every finite wall above 20 matches it. A NaN wall
// matches no row and gives nothing.
constexpr double Выше = std::numeric_limits<double>::infinity();

// clang-format off
struct Стык {
    const char16_t* название;
    СтыкТруб стык;
};
static const Стык стыки[] = {
    { u"С17", СтыкТруб::С17 },
    { u"С8", СтыкТруб::С8  },
    { u"С2", СтыкТруб::С2  },
};

static const char16_t* const стенки[] = {
    u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"12",
    u"14", u"16", u"18", u"20", u"22", u"25", u"28", u"30", u"32", u"36",
    u"40", u"45", u"50", u"55", u"60",
};
static const char16_t* const стенкиС2[] = { u"2", u"3", u"4", u"5" };

// up to S; С17: b, c, g; С8: b
struct СтрокаКромок {
    double до;
    double зазорС17, притупление, выпуклость;
    double зазорС8;
};
// Rows are scanned in order and the first whose bound is not below S wins. S=7 takes the row for
// 7, and S=7,5 the row for 8. Walls of 2 and below give all zeros.
static const СтрокаКромок кромки[] = {
    {     2, 0,   0,   0,   0   },
    {     4, 1,   0.5, 2,   1   },
    {     7, 1.5, 1,   2,   1.5 },
    {     8, 2,   1,   2,   2   },
    {    14, 2,   1,   2.5, 2   },
    {    20, 2.5, 1.5, 2.5, 2.5 },
    { Выше,  3.5, 2,   3.5, 3   },
};

// up to S; b, g (no root face)
struct СтрокаС2 {
    double до;
    double зазор, выпуклость;
};
// No row lies above 5, so for instance S=5,5 gives nothing for С2.
static const СтрокаС2 кромкиС2[] = {
    { 2, 0.5, 1.5 },
    { 3, 1,   1.5 },
    { 4, 1.5, 2   },
    { 5, 2,   2   },
};
// clang-format on
} // namespace

std::optional<СтыкТруб> НайтиСтыкТруб(const QString& текст)
{
    for (const Стык& строка : стыки)
        if (текст == QStringView(строка.название))
            return строка.стык;
    return std::nullopt;
}

std::optional<КромкиТруб> КромкиПоСтенке(СтыкТруб стык, double S)
{
    if (стык == СтыкТруб::С2) {
        for (const СтрокаС2& строка : кромкиС2)
            if (S <= строка.до)
                return КромкиТруб { строка.зазор, 0, строка.выпуклость };
        return std::nullopt;
    }
    for (const СтрокаКромок& строка : кромки)
        if (S <= строка.до)
            return КромкиТруб { стык == СтыкТруб::С17 ? строка.зазорС17 : строка.зазорС8, строка.притупление,
                строка.выпуклость };
    return std::nullopt;
}

QStringList СтенкиТруб(СтыкТруб стык)
{
    QStringList список;
    if (стык == СтыкТруб::С2)
        for (const char16_t* стенка : стенкиС2)
            список << QString::fromUtf16(стенка);
    else
        for (const char16_t* стенка : стенки)
            список << QString::fromUtf16(стенка);
    return список;
}

} // namespace welding
