// Numbers and sums of money in Russian words: pure functions, lower case, single blanks, no
// final punctuation. A value is a Number or a text read as one; a text that is no number
// raises platform::НеЧисло, and no words come back.
#pragma once

#include <QString>
#include <QStringView>

namespace conversions {

// Gender: 1 masculine, 2 feminine, 3 neuter. Forms: after 1, after 2 to 4, after 5 and more.
// One group of three digits ("000" to "999") with the form its last two digits call for.
QString ПрописьТройки(QStringView группа, int род, const QString& ф1, const QString& ф2, const QString& ф5);

// The value rounded to a whole number, halves away from zero, in words with its noun form.
QString ПрописьЧисла(double значение, int род, const QString& ф1, const QString& ф2, const QString& ф5);
QString ПрописьЧисла(
    const QString& значение, int род, const QString& ф1, const QString& ф2, const QString& ф5);

// The value rounded to hundredths: the main amount with its unit, ", ", the hundredths.
QString ПрописьСуммы(double значение, int родГлавной, const QString& г1, const QString& г2, const QString& г5,
    int родСотых, const QString& с1, const QString& с2, const QString& с5);
QString ПрописьСуммы(const QString& значение, int родГлавной, const QString& г1, const QString& г2,
    const QString& г5, int родСотых, const QString& с1, const QString& с2, const QString& с5);

QString СуммаРубли(const QString& значение);
QString СуммаДоллары(const QString& значение);
QString СуммаЕвро(const QString& значение);
QString СуммаМарки(const QString& значение);
QString СуммаРубли(double значение);
QString СуммаДоллары(double значение);
QString СуммаЕвро(double значение);
QString СуммаМарки(double значение);

} // namespace conversions
