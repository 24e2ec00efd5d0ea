/*
 * Arithmetic and entry-text rules for the calculator, each a free function of its arguments with
 * no shared state. There are four kinds: D.MMSS angle conversion, arc functions in radians or
 * degrees, the D° M' S" angle label, and rounding of Y to n decimals. The entry helpers work on
 * comma-decimal text and only build the next text; reading its value is left to the caller.
 */
#include "main/calculator_math.h"

#include "platform/angle.h"
#include "platform/number.h"

#include <cmath>

namespace calculator {

using platform::Fix;

double ГрадусыИзГМС(double x)
{
    // The sign is set aside and reapplied at the end, so the split into degrees, minutes and
    // seconds runs on a non-negative value.
    const bool отрицательный = x < 0;
    x = std::fabs(x);
    const double D = Fix(x);
    const double f = x - D;
    // The 10^-6 nudge keeps a binary near-miss from losing a minute: for 3,0507, f·100 may come
    // out as 5,0699999…, and the nudge makes it 5,070000…, so M is 5. Then S is (5,07 − 5)·100 =
    // 7, and the result is 3 + (5 + 7/60)/60.
    const double M = Fix(f * 100 + std::pow(10.0, -6));
    const double S = (f * 100 - M) * 100;
    const double градусы = D + (M + S / 60) / 60;
    return отрицательный ? -градусы : градусы;
}

double АркФункция(Арк функция, double v, bool вРадианах)
{
    double r = 0;
    switch (функция) {
    case Арк::Синус:
        r = std::asin(v);
        break;
    case Арк::Косинус:
        r = std::acos(v);
        break;
    case Арк::Тангенс:
        r = std::atan(v);
        break;
    }
    // The full-precision π here, so that whole angles come out whole (asin 1 = 90).
    return вРадианах ? r : r * 180 / M_PI;
}

QString ТекстГМС(double градусы)
{
    const double a = std::fabs(градусы);
    // D starts as the nearest whole degree. An angle within 10^-5 of it, such as 29,999999, keeps
    // D = 30 with zero minutes and seconds instead of being decomposed.
    double D = std::floor(a + 0.5), M = 0, S = 0;
    if (std::fabs(a - D) >= 1e-5) {
        const platform::ГМС угол = platform::РазложитьУгол(a);
        D = double(угол.градусы);
        M = угол.минуты;
        S = угол.секунды;
    }
    // Each part is printed with no decimals, so only whole numbers appear in the label.
    QString текст = QStringLiteral("%1° %2' %3\"").arg(D, 0, 'f', 0).arg(M, 0, 'f', 0).arg(S, 0, 'f', 0);
    // The minus is added only when some part is non-zero, so −0,000001 reads "0° 0' 0"" and never
    // "-0° 0' 0"".
    if (градусы < 0 && (D > 0 || M > 0 || S > 0))
        текст.prepend(QLatin1Char('-'));
    return текст;
}

double ОкруглитьРегистр(double y, int n)
{
    const double масштаб = std::fabs(y) * std::pow(10.0, n);
    // 4503599627370496 is 2^52. From there on, every double at that scale is already whole, so y
    // is returned as it is. A NaN or infinite scale also returns y.
    if (!platform::Finite(масштаб) || масштаб >= 4503599627370496.0)
        return y;
    return platform::ОкруглитьСоЗнаком(y, n);
}

bool ВЭкспоненциальнойФорме(const QString& текст)
{
    return текст.contains(QLatin1Char('E'), Qt::CaseInsensitive);
}

namespace {

// The significant digits of a number text: those of its mantissa from the first non-zero one.
int ЗначащихЦифр(const QString& текст)
{
    // Leading zeros are not counted, but zeros after the first non-zero digit are: "0,0012" gives
    // 2, "100" gives 3, and "0" gives 0.
    int цифр = 0;
    for (QChar c : текст) {
        if (c == QLatin1Char('E') || c == QLatin1Char('e'))
            break;
        if (c.isDigit() && (цифр > 0 || c != QLatin1Char('0')))
            ++цифр;
    }
    return цифр;
}

// "007" gives "7", "-00,5" gives "-0,5", ",5" gives "0,5".
QString БезВедущихНулей(const QString& текст)
{
    qsizetype начало = 0;
    QString знак;
    // A '+' is dropped and only a '-' is carried back onto the result.
    if (текст.startsWith(QLatin1Char('-')) || текст.startsWith(QLatin1Char('+'))) {
        if (текст.front() == QLatin1Char('-'))
            знак = QStringLiteral("-");
        начало = 1;
    }
    QString число = текст.mid(начало);
    while (число.startsWith(QLatin1Char('0')))
        число.remove(0, 1);
    // A text that was all zeros, or began at the comma, gets one zero back, so "000" gives "0".
    if (число.isEmpty() || число.front() == QLatin1Char(','))
        число.prepend(QLatin1Char('0'));
    return знак + число;
}

} // namespace

std::optional<QString> НабратьЦифры(const QString& было, const QString& цифры, bool цифраНеНоль)
{
    QString текст = было.trimmed();
    // The text is cleared only when it parses as a number. An exponent text that does not parse
    // keeps its characters, and the digits are appended to it.
    if (ВЭкспоненциальнойФорме(текст) && platform::TryN(текст))
        текст.clear(); // a number not typed here: the digits start a new one
    текст += цифры;
    // A dot from a paste or a hand-back becomes the comma that entry text uses throughout.
    текст.replace(QLatin1Char('.'), QLatin1Char(','));
    // The limit is checked on the text after the digits are appended. On nullopt the caller keeps
    // its old text, so a refused key changes nothing.
    if (ЗначащихЦифр(текст) > НаибольшееЧислоЦифр)
        return std::nullopt;
    return цифраНеНоль ? БезВедущихНулей(текст) : текст;
}

QString СменитьЗнакНабора(const QString& текст, bool нольБезЗнака)
{
    QString t = текст.trimmed();
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    // An exponent text is negated through its value and written out again, not by editing its sign
    // character.
    if (ВЭкспоненциальнойФорме(t))
        return platform::T(-platform::N(t));
    // A bare zero such as "0" or "00" stays "0", but "0," contains a comma and takes the minus
    // like any other text.
    if (нольБезЗнака && !t.contains(QLatin1Char(',')) && platform::N(t) == 0)
        return QStringLiteral("0");
    if (t.startsWith(QLatin1Char('-')))
        return t.mid(1);
    // A leading '+' is replaced by '-' instead of being kept beside it.
    if (t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    return QLatin1Char('-') + t;
}

} // namespace calculator
