/*
 * Turns a double into decimal text by editing its digit string, and replaces standalone words in
 * text. ПоШаблону prints |x| with 15 significant digits and uses the exponent to split them into
 * integer and fraction digits. It rounds on the first dropped digit, carrying as needed, then
 * trims zeros and joins the parts with a comma. ЗаменитьСлово walks every occurrence and copies
 * only those that no word character touches.
 */
#include "expression/result_format.h"

#include <QByteArray>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace expression {

QString ПоШаблону(double x, int знаков)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(x)); // d.dddddddddddddde±XX
    const QByteArray text(buffer);
    const qsizetype e = text.indexOf('e');
    QByteArray digits = text.left(e);
    // Drops the point after the first digit, leaving 15 plain digits.
    digits.remove(1, 1);
    // The exponent plus one is the count of integer digits. For 0,05 the exponent is e-02, giving
    // -1, so two zeros are prepended to make the digits "0" and "05...".
    qsizetype integerDigits = std::atoi(buffer + e + 1) + 1;
    if (integerDigits <= 0) {
        digits.prepend(QByteArray(1 - integerDigits, '0'));
        integerDigits = 1;
    }
    if (digits.size() < integerDigits)
        digits.append(QByteArray(integerDigits - digits.size(), '0'));

    const qsizetype keep = integerDigits + знаков;
    if (digits.size() > keep) {
        const bool up = digits.at(keep) >= '5';
        digits.truncate(keep);
        if (up) {
            qsizetype i = keep - 1;
            // Carry example: 9,996 to 2 decimals keeps "999"; every digit becomes "0" and a
            // leading 1 makes "10".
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

    QByteArray whole = digits.left(integerDigits);
    QByteArray fraction = digits.mid(integerDigits);
    while (whole.size() > 1 && whole.front() == '0')
        whole.remove(0, 1);
    while (fraction.endsWith('0'))
        fraction.chop(1);
    QString result = QString::fromLatin1(whole);
    if (!fraction.isEmpty())
        result += u',' + QString::fromLatin1(fraction);
    // Checked on the text, so a negative value that rounds to zero stays "0".
    if (x < 0 && result != u"0")
        result.prepend(u'-');
    return result;
}

namespace {
bool partOfWord(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u',' || c == u'.';
}
} // namespace

QString ЗаменитьСлово(const QString& текст, const QString& слово, const QString& замена)
{
    QString result;
    result.reserve(текст.size());
    qsizetype from = 0;
    for (qsizetype at = текст.indexOf(слово); at >= 0; at = текст.indexOf(слово, at + 1)) {
        if (at < from)
            continue;
        const qsizetype end = at + слово.size();
        const bool before = at > 0 && partOfWord(текст.at(at - 1));
        const bool after = end < текст.size() && partOfWord(текст.at(end));
        if (before || after)
            continue;
        result += QStringView(текст).mid(from, at - from);
        result += замена;
        from = end;
    }
    result += QStringView(текст).mid(from);
    return result;
}

} // namespace expression
