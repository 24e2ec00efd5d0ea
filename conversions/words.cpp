/*
 * Writes numbers and sums in Russian words by filling digit groups from the word tables. A number
 * pattern first turns the value into a digit text. СловаЦелого pads that text to fifteen digits
 * and has ПрописьТройки word each group of three with that order's noun forms and gender, while
 * the last group takes the caller's forms. ПрописьСуммы splits a two-place pattern into a main
 * part and hundredths, words each part separately and joins them. Each currency helper feeds
 * ПрописьСуммы one row of Валюты.
 */
#include "conversions/words.h"

#include "conversions/words_tables.h"
#include "platform/number.h"
#include "platform/number_patterns.h"

#include <cmath>

namespace conversions {

namespace {

int цифра(QChar c)
{
    // Converts a digit character to its value: '7' gives 7.
    return c.unicode() - u'0';
}

// The words of a whole magnitude given as decimal digits, with the sign word in front. The
// digits come from a number pattern, so no value is ever cast to an integer (1E+300 is fine).
QString СловаЦелого(
    QString цифры, bool минус, int род, const QString& ф1, const QString& ф2, const QString& ф5)
{
    // All zeros, of any length such as "000", give the zero word followed by the ф5 form.
    if (цифры.count(u'0') == цифры.size())
        return (QString::fromUtf16(Ноль) + ф5).trimmed();
    QString слова;
    // More than fifteen digits go beyond the four orders plus the units, so the whole number
    // becomes one fixed word with the ф5 form.
    if (цифры.size() > 15) {
        слова = QString::fromUtf16(Много) + ф5;
    } else {
        // The text is padded to 15 digits. Groups 0 to 3 are the orders from highest down, at
        // offsets 0, 3, 6 and 9, and offset 12 holds the units. Example: "2005" becomes
        // 000000000002005, whose last two groups are "002" and "005".
        const QString S = цифры.rightJustified(15, u'0');
        for (int i = 0; i < 4; ++i) {
            const Формы& ф = Разряды[i].формы;
            слова += ПрописьТройки(QStringView(S).mid(3 * i, 3), Разряды[i].род, QString::fromUtf16(ф.ф1),
                QString::fromUtf16(ф.ф2), QString::fromUtf16(ф.ф5));
        }
        const QStringView последняя = QStringView(S).mid(12, 3);
        // An all-zero last group still needs the noun, so the ф5 form follows a blank. Example:
        // 2000 ends with the ф5 form after the thousands.
        слова += последняя == u"000" ? u' ' + ф5 : ПрописьТройки(последняя, род, ф1, ф2, ф5);
    }
    if (минус)
        слова.prepend(QString::fromUtf16(МинусЧисла));
    // trimmed removes the outer blanks left by empty table entries.
    return слова.trimmed();
}

QString Сумма(double значение, const Валюта& в)
{
    return ПрописьСуммы(значение, в.родГлавной, QString::fromUtf16(в.главная.ф1),
        QString::fromUtf16(в.главная.ф2), QString::fromUtf16(в.главная.ф5), в.родСотых,
        QString::fromUtf16(в.сотые.ф1), QString::fromUtf16(в.сотые.ф2), QString::fromUtf16(в.сотые.ф5));
}

} // namespace

QString ПрописьТройки(QStringView группа, int род, const QString& ф1, const QString& ф2, const QString& ф5)
{
    if (группа == u"000")
        return {};
    const QString H = QString::fromUtf16(Сотни[цифра(группа[0])]);
    const int десятки = цифра(группа[1]), единицы = цифра(группа[2]);
    // Ten to nineteen take their own words and always the ф5 form.
    if (десятки == 1)
        return H + u' ' + QString::fromUtf16(Надцать[единицы]) + u' ' + ф5;
    const QString B = H + QString::fromUtf16(Десятки[десятки]);
    // род must be 1 to 3, because it selects the column of Единичные.
    const QString слово = QString::fromUtf16(Единичные[единицы][род - 1]);
    // A last digit of 1 takes ф1, 2 to 4 take ф2, and 0 or 5 to 9 take ф5. No blank is added
    // before ф1 or ф2, since the table words bring their own.
    switch (единицы) {
    case 1:
        return B + слово + ф1;
    case 2:
    case 3:
    case 4:
        return B + слово + ф2;
    default:
        return B + слово + u' ' + ф5;
    }
}

QString ПрописьЧисла(double значение, int род, const QString& ф1, const QString& ф2, const QString& ф5)
{
    // The pattern rounds the 15-digit text of the magnitude, halves away from zero.
    const QString цифры = platform::ПоШаблону(std::abs(значение), u"0");
    return СловаЦелого(цифры, значение < 0, род, ф1, ф2, ф5);
}

QString ПрописьЧисла(
    const QString& значение, int род, const QString& ф1, const QString& ф2, const QString& ф5)
{
    return ПрописьЧисла(platform::N(значение), род, ф1, ф2, ф5);
}

QString ПрописьСуммы(double значение, int родГлавной, const QString& г1, const QString& г2, const QString& г5,
    int родСотых, const QString& с1, const QString& с2, const QString& с5)
{
    // Example: -12.5 gives "-12.50", so минус is true, the main part is "12" and the hundredths
    // are "50". The sign is worded once, in front, and the parts are worded as unsigned.
    const QString T = platform::ПоШаблону(значение, u"0.00");
    const bool минус = T.startsWith(u'-');
    const QString знак = минус ? QString::fromUtf16(МинусСуммы) : QString();
    const QString главная = T.chopped(3).mid(минус ? 1 : 0);
    const QString сотые = T.right(2);
    return знак + СловаЦелого(главная, false, родГлавной, г1, г2, г5) + QString::fromUtf16(Стык)
        + СловаЦелого(сотые, false, родСотых, с1, с2, с5);
}

QString ПрописьСуммы(const QString& значение, int родГлавной, const QString& г1, const QString& г2,
    const QString& г5, int родСотых, const QString& с1, const QString& с2, const QString& с5)
{
    return ПрописьСуммы(platform::N(значение), родГлавной, г1, г2, г5, родСотых, с1, с2, с5);
}

QString СуммаРубли(const QString& значение)
{
    return СуммаРубли(platform::N(значение));
}
QString СуммаДоллары(const QString& значение)
{
    return СуммаДоллары(platform::N(значение));
}
QString СуммаЕвро(const QString& значение)
{
    return СуммаЕвро(platform::N(значение));
}
QString СуммаМарки(const QString& значение)
{
    return СуммаМарки(platform::N(значение));
}
QString СуммаРубли(double значение)
{
    return Сумма(значение, Валюты[0]);
}
QString СуммаДоллары(double значение)
{
    return Сумма(значение, Валюты[1]);
}
QString СуммаЕвро(double значение)
{
    return Сумма(значение, Валюты[2]);
}
QString СуммаМарки(double значение)
{
    return Сумма(значение, Валюты[3]);
}

} // namespace conversions
