// The bar diameters of the list and the default groove by diameter.
#include "welding/bar_joint.h"

namespace welding {

namespace {
// clang-format off
static const char16_t* const диаметры[] = {
    u"6", u"8", u"10", u"11", u"12", u"14", u"16", u"18", u"20", u"22",
    u"25", u"28", u"32", u"36", u"40", u"42", u"45", u"50", u"56", u"60",
    u"65", u"72", u"75", u"80", u"85", u"90", u"95", u"100",
};

// up to d, gap b, root face c, convexity g
static const КромкиПрутка кромки[] = {
    {   8, 1,   0.5, 2   },
    {  14, 1.5, 1,   2   },
    {  28, 2.5, 1.5, 2.5 },
    {  40, 3,   1.5, 2.5 },
    {  60, 3.5, 2,   2.5 },
    { 100, 3.5, 2,   3.5 },
};
// clang-format on
} // namespace

std::optional<КромкиПрутка> КромкиПоДиаметру(double d)
{
    for (const КромкиПрутка& строка : кромки)
        if (d <= строка.до)
            return строка;
    return std::nullopt;
}

QStringList ДиаметрыПрутков()
{
    QStringList список;
    for (const char16_t* диаметр : диаметры)
        список << QString::fromUtf16(диаметр);
    return список;
}

} // namespace welding
