#include "conversions/roman.h"

#include "platform/number.h"

namespace conversions {

namespace {

// Letters by digit place and digit; a zero digit adds nothing.
const char16_t* const Буквы[4][10] = {
    { u"", u"I", u"II", u"III", u"IV", u"V", u"VI", u"VII", u"VIII", u"IX" }, // units
    { u"", u"X", u"XX", u"XXX", u"XL", u"L", u"LX", u"LXX", u"LXXX", u"XC" }, // tens
    { u"", u"C", u"CC", u"CCC", u"CD", u"D", u"DC", u"DCC", u"DCCC", u"CM" }, // hundreds
    { u"", u"M", u"MM", u"MMM", u"", u"", u"", u"", u"", u"" }, // thousands
};

} // namespace

QString ВРимское(double значение)
{
    const double n = platform::Fix(значение);
    // The range first: only then has n at most four digits.
    if (!(n >= 0 && n < 4000))
        return {};
    int остаток = int(n);
    QString римское;
    for (int место = 0; место < 4; ++место, остаток /= 10)
        римское.prepend(QString::fromUtf16(Буквы[место][остаток % 10]));
    return римское;
}

QString ВРимское(const QString& значение)
{
    return ВРимское(platform::N(значение));
}

} // namespace conversions
