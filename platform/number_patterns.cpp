/*
 * Writes a double by a number pattern made of '0', '#', spaces and at most one '.', with a comma
 * as the decimal point. прочесть turns the pattern into a Вид, значащие spells the magnitude as
 * the 15 significant digits T would show, округлить rounds that digit string, and записать pads
 * and trims it to the Вид's digit counts, groups it and puts the sign back.
 */
#include "platform/number_patterns.h"

#include "platform/number.h"

#include <QByteArray>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace platform {

namespace {

struct Вид {
    int целыхНеМенее = 1;
    bool группы = false;
    int дробныхНеМенее = 0;
    int дробныхНеБолее = 0;
};

Вид прочесть(QStringView шаблон)
{
    const auto плохой
        = [&] { return std::invalid_argument("no number pattern: " + шаблон.toString().toStdString()); };
    Вид вид;
    const qsizetype точка = шаблон.indexOf(u'.');
    const QStringView целая = точка < 0 ? шаблон : шаблон.left(точка);
    if (целая.isEmpty())
        throw плохой();
    int нулей = 0;
    for (QChar c : целая) {
        if (c == u'0')
            ++нулей;
        else if (c == u' ')
            вид.группы = true;
        else if (c != u'#')
            throw плохой();
    }
    // Zeros before the point set the least count of whole digits, never below 1: "#" gives 1,
    // "000" gives 3.
    вид.целыхНеМенее = std::max(1, нулей);
    if (точка < 0)
        return вид;
    bool решётки = false;
    // Zeros before the first '#' are required decimals; every character counts toward the most.
    // ".00##" gives 2 and 4, and a '0' after a '#' is rejected.
    for (QChar c : шаблон.mid(точка + 1)) {
        if (c == u'0' && !решётки)
            ++вид.дробныхНеМенее;
        else if (c == u'#')
            решётки = true;
        else
            throw плохой();
        ++вид.дробныхНеБолее;
    }
    return вид;
}

// A magnitude as plain decimal digits, `целых` of them before the decimal point.
struct Цифры {
    QByteArray цифры;
    qsizetype целых;
};

// The 15 significant digits T shows, whatever the C locale: 2,675 is 267500000000000, 1 whole.
Цифры значащие(double модуль)
{
    char buffer[40]; // d.dddddddddddddde±XXX
    const auto written
        = std::to_chars(buffer, buffer + sizeof buffer, модуль, std::chars_format::scientific, 14);
    const QByteArray text(buffer, written.ptr - buffer);
    const qsizetype e = text.indexOf('e');
    // Exponent plus one is the count of whole digits: 2.67500000000000e+00 gives 1.
    Цифры ц { text.left(e), std::atoi(text.constData() + e + 1) + 1 };
    ц.цифры.remove(1, 1); // the point
    // For 0,005, целых is -2; three zeros are prepended, giving "000500…" with 1 whole digit.
    if (ц.целых <= 0) {
        ц.цифры.prepend(QByteArray(1 - ц.целых, '0'));
        ц.целых = 1;
    }
    // For 1E+20, the 15 digits get 6 zeros appended to reach 21 whole digits.
    if (ц.цифры.size() < ц.целых)
        ц.цифры.append(QByteArray(ц.целых - ц.цифры.size(), '0'));
    return ц;
}

// Keeps `дробных` decimals, half away from zero; a carry may add a whole digit.
void округлить(Цифры& ц, qsizetype дробных)
{
    const qsizetype keep = ц.целых + дробных;
    if (ц.цифры.size() <= keep)
        return;
    // Only the first dropped digit decides. For 2,675 to 2 decimals, "267" is kept and the next
    // digit is '5', so the result is 268.
    const bool up = ц.цифры.at(keep) >= '5';
    ц.цифры.truncate(keep);
    if (!up)
        return;
    qsizetype i = keep - 1;
    // For 9,995 to 2 decimals, "999" turns into "000", then a '1' is prepended, giving 10,00.
    while (i >= 0 && ц.цифры.at(i) == '9')
        ц.цифры[i--] = '0';
    if (i >= 0) {
        ++ц.цифры[i];
    } else {
        ц.цифры.prepend('1');
        ++ц.целых;
    }
}

QString записать(double x, const Вид& вид)
{
    if (!Finite(x))
        throw НеЧисло("result is not finite");
    Цифры ц = значащие(std::fabs(x));
    округлить(ц, вид.дробныхНеБолее);
    // Taken after rounding, so -0,001 to 2 decimals prints "0" with no minus.
    const bool zero = ц.цифры.count('0') == ц.цифры.size();

    QByteArray whole = ц.цифры.left(ц.целых);
    QByteArray fraction = ц.цифры.mid(ц.целых);
    while (whole.size() > вид.целыхНеМенее && whole.front() == '0')
        whole.remove(0, 1);
    if (whole.size() < вид.целыхНеМенее)
        whole.prepend(QByteArray(вид.целыхНеМенее - whole.size(), '0'));
    while (fraction.size() > вид.дробныхНеМенее && fraction.endsWith('0'))
        fraction.chop(1);
    if (fraction.size() < вид.дробныхНеМенее)
        fraction.append(QByteArray(вид.дробныхНеМенее - fraction.size(), '0'));
    // Spaces go every three digits from the right: 1234567 becomes "1 234 567".
    if (вид.группы)
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, ' ');

    QString result = QString::fromLatin1(whole);
    if (!fraction.isEmpty())
        result += u',' + QString::fromLatin1(fraction);
    if (x < 0 && !zero)
        result.prepend(u'-');
    return result;
}

} // namespace

QString ПоШаблону(double x, QStringView шаблон)
{
    return записать(x, прочесть(шаблон));
}

QString ПоШаблону(double x, int знаков)
{
    // At least one whole digit, no grouping and no required decimals, so trailing zeros drop: 2,5
    // with 2 decimals gives "2,5".
    Q_ASSERT(знаков >= 0);
    Вид вид;
    вид.дробныхНеБолее = знаков;
    return записать(x, вид);
}

} // namespace platform
