// Time of Calc on a long expression of 10 000 tokens: conversion to postfix and evaluation.
#include "expression/evaluator.h"

#include <QtTest>

class CalcBenchmark : public QObject {
    Q_OBJECT
private slots:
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
        QBENCHMARK
        {
            Calc calc;
            calc.setExpression(text);
            value = calc.Evaluate();
        }
        QVERIFY(value.has_value());
        QCOMPARE(*value, 5.5 - 5.5 * (blocks - 1) - 1);
    }

    void tenThousandTokensFinite()
    {
        QString text = QStringLiteral("0");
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
