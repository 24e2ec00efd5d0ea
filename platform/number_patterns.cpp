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
    вид.целыхНеМенее = std::max(1, нулей);
    if (точка < 0)
        return вид;
    bool решётки = false;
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

QString записать(double x, const Вид& вид)
{
    if (!Finite(x))
        throw НеЧисло("result is not finite");
    // The 15 significant digits T shows: d.dddddddddddddde±XX, whatever the C locale.
    char buffer[40];
    const auto written
        = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific, 14);
    const QByteArray text(buffer, written.ptr - buffer);
    const qsizetype e = text.indexOf('e');
    QByteArray digits = text.left(e);
    digits.remove(1, 1);
    qsizetype integerDigits = std::atoi(text.constData() + e + 1) + 1;
    if (integerDigits <= 0) {
        digits.prepend(QByteArray(1 - integerDigits, '0'));
        integerDigits = 1;
    }
    if (digits.size() < integerDigits)
        digits.append(QByteArray(integerDigits - digits.size(), '0'));

    const qsizetype keep = integerDigits + вид.дробныхНеБолее;
    if (digits.size() > keep) {
        const bool up = digits.at(keep) >= '5';
        digits.truncate(keep);
        if (up) {
            qsizetype i = keep - 1;
            while (i >= 0 && digits.at(i) == '9')
                digits[i--] = '0';
            if (i < 0) {
                digits.prepend('1');
                ++integerDigits;
            } else {
                ++digits[i];
            }
        }
    }
    const bool zero = digits.count('0') == digits.size();

    QByteArray whole = digits.left(integerDigits);
    QByteArray fraction = digits.mid(integerDigits);
    while (whole.size() > вид.целыхНеМенее && whole.front() == '0')
        whole.remove(0, 1);
    if (whole.size() < вид.целыхНеМенее)
        whole.prepend(QByteArray(вид.целыхНеМенее - whole.size(), '0'));
    while (fraction.size() > вид.дробныхНеМенее && fraction.endsWith('0'))
        fraction.chop(1);
    if (fraction.size() < вид.дробныхНеМенее)
        fraction.append(QByteArray(вид.дробныхНеМенее - fraction.size(), '0'));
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
    Q_ASSERT(знаков >= 0);
    Вид вид;
    вид.дробныхНеБолее = знаков;
    return записать(x, вид);
}

} // namespace platform
