// Number text of the platform layer, which needs no widget: reading and writing numbers,
// the roundings, and the number patterns of the result fields.
#include "platform/number.h"
#include "platform/number_patterns.h"
#include "tests/support/warnings.h"

#include <QtTest>
#include <clocale>
#include <cmath>
#include <limits>
#include <stdexcept>

using namespace platform;

// Qt Test runs each private slot in the order declared. A slot ending in _data fills a table, and
// the slot of the same name without the suffix runs once per row, reading the row with QFETCH.
class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test slot, so the setting covers every row of every table below.
    void initTestCase() { testing::failOnWarnings(); }

    // Rows that expect no number still carry 0.0 in the value column. readsNumbers never reads
    // that column for them. Both a comma and a point are taken as the decimal separator, and
    // blanks around the text are allowed. Grouped digits, words, hexadecimal and a lone sign are
    // refused.
    void readsNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "7,85" << true << 7.85;
        QTest::newRow("point") << "7.85" << true << 7.85;
        QTest::newRow("whole") << "12" << true << 12.0;
        QTest::newRow("signs") << "-3,5" << true << -3.5;
        QTest::newRow("plus") << "+2" << true << 2.0;
        QTest::newRow("blanks around") << "  12,5 " << true << 12.5;
        QTest::newRow("trailing comma") << "0," << true << 0.0;
        QTest::newRow("leading comma") << ",5" << true << 0.5;
        QTest::newRow("leading zeros") << "007" << true << 7.0;
        QTest::newRow("exponent") << "7,85E-06" << true << 7.85e-6;
        QTest::newRow("big exponent") << "1,5E+20" << true << 1.5e20;
        QTest::newRow("small e") << "2e3" << true << 2000.0;
        // -1,5E-400 lies below the smallest double, about 4.9E-324. The row expects it to read as
        // a number with value 0, not to be refused.
        QTest::newRow("underflow") << "-1,5E-400" << true << 0.0;
        // A point straight before the exponent counts as a decimal separator with no fraction
        // digits, so 7.E2 is 700.
        QTest::newRow("point then exponent") << "7.E2" << true << 700.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << " " << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("minus alone") << "-" << false << 0.0;
        QTest::newRow("two separators") << "1,2,3" << false << 0.0;
        // A point followed by a comma is two separators, so this text is refused, unlike the
        // single trailing separator in "0," and "7.E2".
        QTest::newRow("point and comma") << "1.,5" << false << 0.0;
        // Neither an ordinary space nor the no-break space of the next row is taken as a digit
        // group separator, even though the whole text could otherwise be read.
        QTest::newRow("group separator") << "1 234" << false << 0.0;
        QTest::newRow("no-break group") << QString::fromUtf8("1\u00a0234,5") << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("hex") << "0x10" << false << 0.0;
        // 1E+400 is above the largest double, about 1.8E+308. Too large is refused, while too
        // small, as in the underflow row, reads as 0.
        QTest::newRow("overflow") << "1E+400" << false << 0.0;
        QTest::newRow("exponent without digits") << "1E" << false << 0.0;
        QTest::newRow("cyrillic letter") << QString::fromUtf8("5х") << false << 0.0;
        // Beyond a double the value decides, however it is written: too large is no number,
        // too small is 0.
        const QString zeros400(400, QLatin1Char('0'));
        // Long runs of zeros write values whose size comes from the digits rather than the
        // exponent. "1" plus 400 zeros with e-10 is still 1E+390, too large. "0," plus 400 zeros
        // then "1" is 1E-401, too small.
        const QString zeros320(320, QLatin1Char('0'));
        QTest::newRow("large, negative exponent written") << "1" + zeros400 + "e-10" << false << 0.0;
        // "1", 320 zeros, ",5" and e-1 make about 1E+319: the negative exponent does not bring it
        // below the largest double.
        QTest::newRow("large with a comma, negative exponent") << "1" + zeros320 + ",5e-1" << false << 0.0;
        QTest::newRow("large negative number, negative exponent") << "-1" + zeros320 + "E-1" << false << 0.0;
        QTest::newRow("large, no exponent") << "1" + zeros400 << false << 0.0;
        // The exponent has twenty digits, more than a 64-bit integer holds. The rows still let the
        // value's size decide: refused here, 0 in the row "small, huge exponent".
        QTest::newRow("large, huge exponent") << "1E+99999999999999999999" << false << 0.0;
        QTest::newRow("small, negative exponent") << "1e-400" << true << 0.0;
        QTest::newRow("small, no exponent") << "0," + zeros400 + "1" << true << 0.0;
        // 1E+5 lifts 1E-401 only to 1E-396, still below the smallest double, so the expected value
        // stays 0.
        QTest::newRow("small, positive exponent") << "0," + zeros400 + "1E+5" << true << 0.0;
        QTest::newRow("small negative, no exponent") << "-0," + zeros400 + "7" << true << 0.0;
        QTest::newRow("small, huge exponent") << "5E-99999999999999999999" << true << 0.0;
        // The largest double is 1.7976931348623157E+308. Its 15-digit text ends in 232. The text
        // ending in 233 is above it and must be refused.
        QTest::newRow("just above the largest 15-digit text") << "1,79769313486233E+308" << false << 0.0;
        QTest::newRow("largest 15-digit text")
            << "1,79769313486232E+308" << true << std::numeric_limits<double>::max();
        QTest::newRow("largest 15-digit text negative")
            << "-1,79769313486232E+308" << true << -std::numeric_limits<double>::max();
        // Fifteen digits followed by 294 zeros make 309 digits, that is 1,79769313486232E+308
        // written without an exponent. It must read like the exponent form above.
        QTest::newRow("largest written in full") << "179769313486232" + QString(294, QLatin1Char('0')) << true
                                                 << std::numeric_limits<double>::max();
    }
    void readsNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        const auto read = TryN(text);
        // has_value must match the isNumber column. The value is compared only when a number is
        // expected.
        QCOMPARE(read.has_value(), isNumber);
        if (isNumber) {
            QCOMPARE(*read, value);
            QCOMPARE(N(text), value);
        } else {
            QVERIFY_THROWS_EXCEPTION(НеЧисло, N(text));
        }
    }

    // Every number the program writes reads back as itself, to the digits written.
    void writtenExtremesReadBack_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        using limits = std::numeric_limits<double>;
        // Each text has 15 significant digits, a decimal comma and a signed exponent, so reading
        // it back loses only the digits past the fifteenth.
        QTest::newRow("largest") << limits::max() << "1,79769313486232E+308";
        QTest::newRow("largest negative") << -limits::max() << "-1,79769313486232E+308";
        QTest::newRow("smallest normal") << limits::min() << "2,2250738585072E-308";
        QTest::newRow("smallest") << limits::denorm_min() << "4,94065645841247E-324";
        QTest::newRow("smallest negative") << -limits::denorm_min() << "-4,94065645841247E-324";
        // nextafter(max, 0) differs from the largest double only beyond the fifteenth digit, so it
        // expects the same text as the largest.
        QTest::newRow("next to the largest") << std::nextafter(limits::max(), 0.0) << "1,79769313486232E+308";
    }
    void writtenExtremesReadBack()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(T(value), text);
        const auto read = TryN(text);
        QVERIFY(read.has_value());
        // Reading the text and writing it again must give the same text: the round trip is stable
        // after one pass.
        QCOMPARE(T(*read), text);
        // The read value may differ from the original by 1E-14 of its size. For denorm_min that
        // product underflows to 0, so the read must equal denorm_min exactly.
        QVERIFY(std::fabs(*read - value) <= std::fabs(value) * 1e-14);
    }

    // The rows fix where plain text gives way to the exponent form. 0.0001 stays plain but 0.00001
    // becomes 1E-05. 123456789012345 stays plain but 1E15 becomes 1E+15. Minus zero is expected as
    // "0".
    void writesNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 455.0 << "455";
        QTest::newRow("fraction") << 12.5 << "12,5";
        QTest::newRow("negative") << -9.46 << "-9,46";
        QTest::newRow("third") << 1.0 / 3 << "0,333333333333333";
        QTest::newRow("two thirds") << 2.0 / 3 << "0,666666666666667";
        QTest::newRow("small") << 7.85e-6 << "7,85E-06";
        QTest::newRow("1e-4 stays plain") << 0.0001 << "0,0001";
        QTest::newRow("1e-5") << 0.00001 << "1E-05";
        QTest::newRow("15 digits plain") << 123456789012345.0 << "123456789012345";
        QTest::newRow("1e15") << 1e15 << "1E+15";
        QTest::newRow("huge") << 1.5e20 << "1,5E+20";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("minus zero") << -0.0 << "0";
        QTest::newRow("pi literal") << 3.14159265358979 << "3,14159265358979";
        // 0.1 + 0.2 is 0.30000000000000004 in binary. At 15 significant digits the trailing 4
        // goes, leaving "0,3".
        QTest::newRow("binary noise") << 0.1 + 0.2 << "0,3";
    }
    void writesNumbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(T(value), text);
        QCOMPARE(N(T(value)), N(text));
    }

    void neverWritesNonFinite_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("inf") << std::numeric_limits<double>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
    }
    void neverWritesNonFinite()
    {
        QFETCH(double, value);
        QVERIFY_THROWS_EXCEPTION(НеЧисло, T(value));
        // Finite must be false for infinity, minus infinity and NaN alike.
        QVERIFY(!Finite(value));
    }

    // The program runs under the user's locale, which may write numbers with a decimal comma:
    // the number text must not follow it.
    void numbersIgnoreTheMachineLocale()
    {
        // setlocale with a null name only queries the current setting. The name is copied because
        // the next setlocale call may overwrite the string it points to.
        const QByteArray before = std::setlocale(LC_NUMERIC, nullptr);
        // Each locale is tried under two codeset spellings. The first name setlocale accepts is
        // used and the loop stops.
        const char* const commaLocales[] = { "ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8" };
        bool switched = false;
        for (const char* name : commaLocales)
            if (std::setlocale(LC_NUMERIC, name)) {
                switched = true;
                break;
            }
        // With no such locale installed the test cannot show anything, so it is skipped rather
        // than passed.
        if (!switched)
            QSKIP("no locale with a decimal comma is installed");
        // Every call under test runs while the comma locale is active. Their results are kept and
        // checked only after the locale is restored.
        const auto point = TryN(QStringLiteral("7.85"));
        const auto comma = TryN(QStringLiteral("7,85E-06"));
        const QString written = T(-1.5e20) + QLatin1Char(' ') + T(2.0 / 3);
        const QString patterned = ПоШаблону(-1202.675, u"0.00") + QLatin1Char(' ') + ПоШаблону(2.0 / 3, 3);
        // The locale is restored before any check. A failing QVERIFY or QCOMPARE returns from the
        // slot and would otherwise leave the comma locale set for the tests that follow.
        std::setlocale(LC_NUMERIC, before.constData());
        QVERIFY(point.has_value());
        QCOMPARE(*point, 7.85);
        QVERIFY(comma.has_value());
        QCOMPARE(*comma, 7.85e-6);
        QCOMPARE(written, QStringLiteral("-1,5E+20 0,666666666666667"));
        QCOMPARE(patterned, QStringLiteral("-1202,68 0,667"));
    }

    // The plain column matches adding half a unit and dropping the fraction toward zero. For -1.24
    // at one decimal: -12.4 + 0.5 = -11.9, which gives -11, so -1.1. The signedForm column rounds
    // halves away from zero, giving -1.2. Negative decimals round to tens, hundreds or thousands.
    void rounds_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("plain");
        QTest::addColumn<double>("signedForm");
        QTest::newRow("half up") << 2.125 << 2 << 2.13 << 2.13;
        QTest::newRow("to whole") << 7.85 << 0 << 8.0 << 8.0;
        // 1.005 is stored as slightly less than 1.005, so both forms give 1.0 here. The "0.00"
        // pattern row below shows "1,01".
        QTest::newRow("binary 1.005") << 1.005 << 2 << 1.0 << 1.0;
        QTest::newRow("half") << 0.5 << 0 << 1.0 << 1.0;
        QTest::newRow("tiny") << 0.0004 << 3 << 0.0 << 0.0;
        QTest::newRow("negative -1.26") << -1.26 << 1 << -1.2 << -1.3;
        QTest::newRow("negative -1.24") << -1.24 << 1 << -1.1 << -1.2;
        QTest::newRow("negative -0.04") << -0.04 << 1 << 0.0 << 0.0;
        // -9.455 at two decimals: plain gives -945.5 + 0.5 = -945, so -9.45. The signed form gives
        // -9.46.
        QTest::newRow("negative mass") << -9.455 << 2 << -9.45 << -9.46;
        QTest::newRow("tens") << 1234.0 << -2 << 1200.0 << 1200.0;
        QTest::newRow("thousands") << 1500.0 << -3 << 2000.0 << 2000.0;
    }
    void rounds()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, plain);
        QFETCH(double, signedForm);
        // Both sides go through the same call, so a row passes when the two values give equal
        // text.
        QCOMPARE(T(Округлить(value, decimals)), T(plain));
        QCOMPARE(T(ОкруглитьСоЗнаком(value, decimals)), T(signedForm));
    }

    void leavesHugeValuesUnrounded()
    {
        // 1E300 times 1E15 exceeds the largest double. The row requires the value back unchanged
        // instead of a result spoiled by that overflow.
        QCOMPARE(Округлить(1e300, 15), 1e300);
        QCOMPARE(ОкруглитьСоЗнаком(-1e300, 15), -1e300);
        // Fix drops the fraction toward zero for either sign, unlike a floor, which would give -3.
        QCOMPARE(Fix(-2.7), -2.0);
        QCOMPARE(Fix(2.7), 2.0);
    }

    // In a pattern "0" is a digit always shown and "#" one shown only when needed. A point in the
    // pattern marks the decimals but is written as a comma, and "# ##0" groups whole digits by
    // three with a space. Halves round away from zero on the value as written to 15 digits, so
    // 2.675 gives 2,68.
    void writesByPattern_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, double value, const char* pattern, const char* text) {
            QTest::newRow(name) << value << QString::fromUtf8(pattern) << QString::fromUtf8(text);
        };
        // Two decimals, always shown.
        row("0.00 fills", 2.5, "0.00", "2,50");
        row("0.00 whole", 12.0, "0.00", "12,00");
        row("0.00 zero", 0.0, "0.00", "0,00");
        row("0.00 half as shown", 2.675, "0.00", "2,68");
        row("0.00 1,005", 1.005, "0.00", "1,01");
        row("0.00 binary noise", 0.1 + 0.2, "0.00", "0,30");
        row("0.00 negative half", -9.455, "0.00", "-9,46");
        row("0.00 carry", 9.995, "0.00", "10,00");
        // -0.004 rounds to zero at two decimals and is written without a minus sign. -0.005 in the
        // next row rounds to -0,01 and keeps it.
        row("0.00 no minus zero", -0.004, "0.00", "0,00");
        row("0.00 smallest negative", -0.005, "0.00", "-0,01");
        row("0.00 tiny", 1e-300, "0.00", "0,00");
        row("0.00 1e15", 1e15, "0.00", "1000000000000000,00");
        // Whole number, groups of three.
        row("# ##0 short", 52.0, "# ##0", "52");
        row("# ##0 one group", 1202.0, "# ##0", "1 202");
        row("# ##0 negative", -1202.0, "# ##0", "-1 202");
        row("# ##0 full groups", 123456.0, "# ##0", "123 456");
        row("# ##0 millions", 1234567.4, "# ##0", "1 234 567");
        // 999.5 rounds up to 1000, which gains a digit and so a group: "1 000".
        row("# ##0 carry into a group", 999.5, "# ##0", "1 000");
        row("# ##0 half", 2.5, "# ##0", "3");
        row("# ##0 negative half", -2.5, "# ##0", "-3");
        row("# ##0 zero", 0.0, "# ##0", "0");
        row("# ##0 below half", -0.4, "# ##0", "0");
        row("# ##0 1e15", 1e15, "# ##0", "1 000 000 000 000 000");
        row("# ##0 -1e15", -1e15, "# ##0", "-1 000 000 000 000 000");
        // Up to three decimals.
        row("#0.### whole", 7.0, "#0.###", "7");
        row("#0.### no trailing zero", 2.1, "#0.###", "2,1");
        row("#0.### leading zero", 0.5, "#0.###", "0,5");
        row("#0.### rounds", 1.23456, "#0.###", "1,235");
        row("#0.### negative", -1.23456, "#0.###", "-1,235");
        row("#0.### half as shown", 1.0005, "#0.###", "1,001");
        row("#0.### smallest", 0.0005, "#0.###", "0,001");
        row("#0.### carry to 10", 9.9995, "#0.###", "10");
        row("#0.### no minus zero", -0.0004, "#0.###", "0");
        // 1.5E-5 rounds to 0 at three decimals. The exponent form never appears in pattern output.
        row("#0.### small exponent", 1.5e-5, "#0.###", "0");
        row("#0.### many digits", 123456.7891, "#0.###", "123456,789");
        row("#0.### 1e15", 1e15, "#0.###", "1000000000000000");
        // Whole number, no groups.
        row("# zero", 0.0, "#", "0");
        row("# half", 0.5, "#", "1");
        row("# negative half", -0.5, "#", "-1");
        row("# below half", 0.49, "#", "0");
        row("# negative below half", -0.49, "#", "0");
        row("# minus zero", -0.0, "#", "0");
        row("# no groups", 1202.0, "#", "1202");
        row("# 1e15", 1e15, "#", "1000000000000000");
        row("# 1e20 in full", 1e20, "#", "100000000000000000000");
        // Only 15 significant digits are kept: 123456789012345678 rounds at the fifteenth digit to
        // …346, and the remaining places are written as zeros.
        row("# beyond 15 digits", 123456789012345678.0, "#", "123456789012346000");
        // The decimals list of the line calculator.
        row("0 half", 2.5, "0", "3");
        row("0.# carry", 0.05, "0.#", "0,1");
        row("0.## no trailing zero", 2.5, "0.##", "2,5");
        row("0.###### third", 10.0 / 3, "0.######", "3,333333");
    }
    void writesByPattern()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(ПоШаблону(value, pattern), text);
    }

    // How a result shows under the decimals patterns "0" and "0.#" to "0.######".
    void formatsByPattern_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // The decimals given as a number must give the same text as the pattern built from them in
        // formatsByPattern.
        QTest::newRow("10/3 to 0") << 10.0 / 3 << 0 << "3";
        QTest::newRow("10/3 to 1") << 10.0 / 3 << 1 << "3,3";
        QTest::newRow("10/3 to 2") << 10.0 / 3 << 2 << "3,33";
        QTest::newRow("10/3 to 6") << 10.0 / 3 << 6 << "3,333333";
        QTest::newRow("2/3 to 4") << 2.0 / 3 << 4 << "0,6667";
        QTest::newRow("whole to 0") << 5.0 << 0 << "5";
        QTest::newRow("whole to 1") << 5.0 << 1 << "5";
        QTest::newRow("whole to 6") << 5.0 << 6 << "5";
        QTest::newRow("zero") << 0.0 << 3 << "0";
        QTest::newRow("trailing zeros go") << 2.5 << 3 << "2,5";
        QTest::newRow("half up") << 2.5 << 0 << "3";
        QTest::newRow("half up negative") << -2.5 << 0 << "-3";
        QTest::newRow("half as shown") << 2.675 << 2 << "2,68";
        QTest::newRow("1,005") << 1.005 << 2 << "1,01";
        QTest::newRow("carry") << 0.99999 << 3 << "1";
        QTest::newRow("carry to 10") << 9.96 << 1 << "10";
        QTest::newRow("small to nothing") << 0.0001 << 2 << "0";
        QTest::newRow("no minus zero") << -0.001 << 2 << "0";
        QTest::newRow("negative") << -1.23456 << 2 << "-1,23";
        QTest::newRow("exponent form in full") << 1e20 << 2 << "100000000000000000000";
        // At five decimals 1.5E-5 is a half in the last place, which rounds up to 0,00002.
        QTest::newRow("small exponent") << 1.5e-5 << 5 << "0,00002";
    }
    void formatsByPattern()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(ПоШаблону(value, decimals), text);
        // Zero decimals give the pattern "0". Any other count n gives "0." followed by n '#', for
        // example 3 gives "0.###".
        const QString pattern
            = decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, u'#');
        QCOMPARE(ПоШаблону(value, pattern), text);
    }

    void patternsNeverWriteNonFinite_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Each pattern is crossed with infinity, minus infinity and NaN. addRow builds names such
        // as "nan #0.###", so fifteen rows result.
        for (const char* pattern : { "0.00", "# ##0", "#0.###", "#", "0.######" }) {
            QTest::addRow("inf %s", pattern) << inf << pattern;
            QTest::addRow("-inf %s", pattern) << -inf << pattern;
            QTest::addRow("nan %s", pattern) << nan << pattern;
        }
    }
    void patternsNeverWriteNonFinite()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QVERIFY_THROWS_EXCEPTION(НеЧисло, ПоШаблону(value, pattern));
        // The form taking a decimals count is checked with 2 decimals for the same values.
        QVERIFY_THROWS_EXCEPTION(НеЧисло, ПоШаблону(value, 2));
    }

    // These texts are refused as patterns with std::invalid_argument, a different exception from
    // the one for non-finite values. A comma cannot mark decimals in a pattern, and a required "0"
    // may not follow an optional "#".
    void refusesTextThatIsNoPattern_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("empty") << "";
        QTest::newRow("no integer digit") << ".00";
        QTest::newRow("decimal comma") << "0,00";
        QTest::newRow("optional before required decimal") << "0.#0";
        QTest::newRow("two points") << "0.0.0";
        QTest::newRow("letters") << "abc";
    }
    void refusesTextThatIsNoPattern()
    {
        QFETCH(QString, pattern);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ПоШаблону(1.0, pattern));
    }
};

// QTEST_APPLESS_MAIN runs the tests without creating any application object, so nothing in these
// tests may create a widget.
QTEST_APPLESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
