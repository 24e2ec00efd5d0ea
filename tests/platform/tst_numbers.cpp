// Number text of the platform layer, which needs no widget: reading and writing numbers and
// the roundings.
#include "platform/number.h"
#include "tests/support/warnings.h"

#include <QtTest>
#include <clocale>
#include <cmath>
#include <limits>

using namespace platform;

class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::failOnWarnings(); }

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
        QTest::newRow("underflow") << "-1,5E-400" << true << 0.0;
        QTest::newRow("point then exponent") << "7.E2" << true << 700.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << " " << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("minus alone") << "-" << false << 0.0;
        QTest::newRow("two separators") << "1,2,3" << false << 0.0;
        QTest::newRow("point and comma") << "1.,5" << false << 0.0;
        QTest::newRow("group separator") << "1 234" << false << 0.0;
        QTest::newRow("no-break group") << QString::fromUtf8("1\u00a0234,5") << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("hex") << "0x10" << false << 0.0;
        QTest::newRow("overflow") << "1E+400" << false << 0.0;
        QTest::newRow("exponent without digits") << "1E" << false << 0.0;
        QTest::newRow("cyrillic letter") << QString::fromUtf8("5х") << false << 0.0;
    }
    void readsNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        const auto read = TryN(text);
        QCOMPARE(read.has_value(), isNumber);
        if (isNumber) {
            QCOMPARE(*read, value);
            QCOMPARE(N(text), value);
        } else {
            QVERIFY_THROWS_EXCEPTION(НеЧисло, N(text));
        }
    }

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
        QVERIFY(!Finite(value));
    }

    // The program runs under the user's locale, which may write numbers with a decimal comma:
    // the number text must not follow it.
    void numbersIgnoreTheMachineLocale()
    {
        const QByteArray before = std::setlocale(LC_NUMERIC, nullptr);
        const char* const commaLocales[] = { "ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8" };
        bool switched = false;
        for (const char* name : commaLocales)
            if (std::setlocale(LC_NUMERIC, name)) {
                switched = true;
                break;
            }
        if (!switched)
            QSKIP("no locale with a decimal comma is installed");
        const auto point = TryN(QStringLiteral("7.85"));
        const auto comma = TryN(QStringLiteral("7,85E-06"));
        const QString written = T(-1.5e20) + QLatin1Char(' ') + T(2.0 / 3);
        std::setlocale(LC_NUMERIC, before.constData());
        QVERIFY(point.has_value());
        QCOMPARE(*point, 7.85);
        QVERIFY(comma.has_value());
        QCOMPARE(*comma, 7.85e-6);
        QCOMPARE(written, QStringLiteral("-1,5E+20 0,666666666666667"));
    }

    void rounds_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("plain");
        QTest::addColumn<double>("signedForm");
        QTest::newRow("half up") << 2.125 << 2 << 2.13 << 2.13;
        QTest::newRow("to whole") << 7.85 << 0 << 8.0 << 8.0;
        QTest::newRow("binary 1.005") << 1.005 << 2 << 1.0 << 1.0;
        QTest::newRow("half") << 0.5 << 0 << 1.0 << 1.0;
        QTest::newRow("tiny") << 0.0004 << 3 << 0.0 << 0.0;
        QTest::newRow("negative -1.26") << -1.26 << 1 << -1.2 << -1.3;
        QTest::newRow("negative -1.24") << -1.24 << 1 << -1.1 << -1.2;
        QTest::newRow("negative -0.04") << -0.04 << 1 << 0.0 << 0.0;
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
        QCOMPARE(T(Округлить(value, decimals)), T(plain));
        QCOMPARE(T(ОкруглитьСоЗнаком(value, decimals)), T(signedForm));
    }

    void leavesHugeValuesUnrounded()
    {
        QCOMPARE(Округлить(1e300, 15), 1e300);
        QCOMPARE(ОкруглитьСоЗнаком(-1e300, 15), -1e300);
        QCOMPARE(Fix(-2.7), -2.0);
        QCOMPARE(Fix(2.7), 2.0);
    }
};

QTEST_APPLESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
