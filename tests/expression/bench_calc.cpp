// Time of Calc, conversion to postfix and evaluation: on long expressions of 10 000 tokens,
// and on the longest lines the field holds, which must come back at once.
#include "expression/evaluator.h"

#include <QtTest>

class CalcBenchmark : public QObject {
    Q_OBJECT
private slots:
    // The loop counts 14 tokens per block and stops before passing 10 000, so blocks ends at 714
    // with tokens at 9996. The trailing "1" brings it to 9997, and two "+0" bring it to 10001.
    void tenThousandTokens()
    {
        // "(1,5+2*3-4/2)-" repeated: 14 tokens a block, then one number and "+0" to 10 000.
        QString text;
        int tokens = 0, blocks = 0;
        while (tokens + 14 < 10000) {
            text += QStringLiteral("(1,5+2*3-4/2)-");
            tokens += 14;
            ++blocks;
        }
        text += QStringLiteral("1");
        ++tokens;
        QString extra;
        while (tokens < 10000) {
            extra += QStringLiteral("+0");
            tokens += 2;
        }
        text += extra;
        std::optional<double> value;
        // Only building and evaluating the Calc is timed, and value keeps the last run's result
        // for the checks that follow.
        QBENCHMARK
        {
            Calc calc;
            calc.setExpression(text);
            value = calc.Evaluate();
        }
        QVERIFY(value.has_value());
        // The comma is the decimal mark, so each group is 1.5+6-2 = 5.5. The first group adds and
        // every later one is subtracted by the preceding "-", as is the final 1, giving 5.5 -
        // 5.5*713 - 1.
        QCOMPARE(*value, 5.5 - 5.5 * (blocks - 1) - 1);
    }

    void longestLine_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<bool>("hasValue");
        // The "sum" row is 16383 pairs of "1+" plus a final "1", which is exactly 32767
        // characters. It is the only row expected to yield a value.
        const int field = 32767;
        QTest::newRow("sum") << QStringLiteral("1+").repeated(field / 2) + QStringLiteral("1") << true;
        QTest::newRow("groups") << QStringLiteral("(").repeated(field) << false;
        QTest::newRow("functions") << QStringLiteral("sin ").repeated(field / 4) << false;
        QTest::newRow("powers") << QStringLiteral("2^").repeated(field / 2) + QStringLiteral("1") << false;
        QTest::newRow("signs") << QStringLiteral("-").repeated(field) << false;
        QTest::newRow("one number") << QStringLiteral("9").repeated(field) << false;
        QTest::newRow("pi pi") << QStringLiteral("pi").repeated(field / 2) << false;
    }
    void longestLine()
    {
        QFETCH(QString, expression);
        QFETCH(bool, hasValue);
        std::optional<double> value;
        QBENCHMARK
        {
            Calc calc;
            calc.setExpression(expression);
            value = calc.Evaluate();
        }
        // Only whether a value came back is compared, not the number itself.
        QCOMPARE(value.has_value(), hasValue);
    }

    void tenThousandTokensFinite()
    {
        QString text = QStringLiteral("0");
        // tokens starts at 1 for the leading "0" and steps by 4 for each "+1,5*2". The loop
        // therefore runs for 1, 5, ..., 9997, which is 2500 times, each adding 3.
        for (int tokens = 1; tokens < 10000; tokens += 4)
            text += QStringLiteral("+1,5*2");
        std::optional<double> value;
        QBENCHMARK
        {
            Calc calc;
            calc.setExpression(text);
            value = calc.Evaluate();
        }
        QVERIFY(value.has_value());
        QCOMPARE(*value, 2500 * 3.0);
    }
};

QTEST_GUILESS_MAIN(CalcBenchmark)
#include "bench_calc.moc"
