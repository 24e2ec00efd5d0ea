// The line calculator's engine, which needs no widget: the evaluator's values, failures and
// postfix text, its limits, and the replacement of a whole word.
#include "expression/evaluator.h"
#include "expression/whole_word.h"
#include "tests/support/warnings.h"

#include <QtTest>
#include <cmath>

namespace {

// Each call builds a fresh Calc, so nothing from one expression can reach the next. An empty
// optional is the failure that the rows below test for.
std::optional<double> вычислить(const QString& text)
{
    Calc calc;
    calc.setExpression(text);
    return calc.Evaluate();
}

// Used to build inputs of hundreds or thousands of characters. A count of zero gives an empty
// string.
QString повтор(const QString& кусок, int times)
{
    return кусок.repeated(times);
}

} // namespace

class CalcTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::failOnWarnings(); }

    void evaluates_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<double>("value");
        // The first rows pin precedence and associativity. 2^3^2 is 2^9 = 512 and not 8^2 = 64, so
        // ^ groups to the right. 8/2/2 is 4/2 = 2 and 1-2-3 is -4, so / and - group to the left.
        QTest::newRow("precedence") << "2+3*4" << 14.0;
        QTest::newRow("left to right /") << "8/2/2" << 2.0;
        QTest::newRow("left to right -") << "1-2-3" << -4.0;
        // % shares a level with * and they go left to right: 10%3 is 1, and 1 times 2 is 2.
        QTest::newRow("% then *") << "10%3*2" << 2.0;
        QTest::newRow("^ before *") << "2*3^2" << 18.0;
        QTest::newRow("^ before /") << "36/3^2" << 4.0;
        QTest::newRow("^ to the right") << "2^3^2" << 512.0;
        QTest::newRow("^ signed exponent") << "2^-1" << 0.5;
        QTest::newRow("^ chain signed") << "2^2^-1" << std::sqrt(2.0);
        // -2^2 gives 4, so the sign is bound to 2 before the power is raised.
        QTest::newRow("sign of a factor under ^") << "-2^2" << 4.0;
        QTest::newRow("group") << "2*(3+4)*5" << 70.0;
        QTest::newRow("times minus") << "2*-3" << -6.0;
        QTest::newRow("minus minus") << "2--3" << 5.0;
        QTest::newRow("minus plus") << "2-+3" << -1.0;
        QTest::newRow("leading plus") << "+4" << 4.0;
        QTest::newRow("negated group") << "-(2+3)" << -5.0;
        QTest::newRow("negated product") << "-(2*3)" << -6.0;
        QTest::newRow("negated nested") << "-((1+2)+3)" << -6.0;
        QTest::newRow("double negation") << "-(-(2))" << 2.0;
        // A closing parenthesis missing at the end is supplied rather than reported, so (2+3 gives
        // 5 and ((2+3)*2 gives 10.
        QTest::newRow("closing ) added") << "(2+3" << 5.0;
        QTest::newRow("two ) added") << "((2+3)*2" << 10.0;
        QTest::newRow("blanks") << "  2 +  3 * 4 " << 14.0;
        QTest::newRow("SIN upper case") << "SIN(0)" << 0.0;
        // A function may take its argument without parentheses. It then takes one factor only, so
        // sin 2*3 is sin(2) times 3, not sin(6).
        QTest::newRow("sin without ()") << "sin 0" << 0.0;
        QTest::newRow("sin one factor") << "sin 2*3" << std::sin(2.0) * 3;
        // A comma serves as the decimal separator, and so does the point in the rows further down.
        QTest::newRow("sin of π/2") << "SIN(3,14159265358979/2)*2" << 2.0;
        QTest::newRow("negated sin") << "-sin 0" << 0.0;
        QTest::newRow("sin sin") << "sin sin 1" << std::sin(std::sin(1.0));
        QTest::newRow("cos") << "cos(0)" << 1.0;
        QTest::newRow("tan") << "tan(1)" << std::tan(1.0);
        QTest::newRow("atn") << "atn(1)*4" << 4 * std::atan(1.0);
        QTest::newRow("exp") << "exp(2)" << std::exp(2.0);
        // log is the natural logarithm, so log(exp(3)) returns 3.
        QTest::newRow("log natural") << "log(exp(3))" << 3.0;
        QTest::newRow("pi") << "pi" << 3.14159265358979;
        QTest::newRow("-pi") << "-pi" << -3.14159265358979;
        QTest::newRow("PI upper") << "2*PI" << 6.28318530717958;
        QTest::newRow("e") << "e" << 2.71828182845905;
        QTest::newRow("-E") << "-E" << -2.71828182845905;
        // % rounds its operands to whole numbers first, with halves going to even. 6,5 becomes 6
        // and 6 mod 4 is 2, while 7,5 becomes 8 and 8 mod 2 is 0. The result keeps the sign of the
        // left operand: -7%3 is -1 and 7%-3 is 1.
        QTest::newRow("% rounds half to even") << "6,5%4" << 2.0;
        QTest::newRow("% sign of A") << "-7%3" << -1.0;
        QTest::newRow("% sign of B ignored") << "7%-3" << 1.0;
        QTest::newRow("% 7,5 rounds to 8") << "7,5%2" << 0.0;
        QTest::newRow("comma") << "2,5*2" << 5.0;
        QTest::newRow("point") << "2.5*2" << 5.0;
        // An exponent part is read as part of its number, so 1E-05-1 is 0,00001 minus 1. The
        // letter e alone is the constant, so e-1 subtracts 1 from e.
        QTest::newRow("exponent") << "1e5" << 100000.0;
        QTest::newRow("exponent minus") << "1E-05" << 1e-5;
        QTest::newRow("exponent plus") << "1,5E+20" << 1.5e20;
        QTest::newRow("exponent then minus") << "1E-05-1" << 1e-5 - 1;
        QTest::newRow("e minus number") << "e-1" << 2.71828182845905 - 1;
        QTest::newRow("root by power") << "2^0,5" << std::sqrt(2.0);
    }
    void evaluates()
    {
        QFETCH(QString, expression);
        QFETCH(double, value);
        const auto result = вычислить(expression);
        QVERIFY2(result.has_value(), qPrintable(expression));
        // QCOMPARE on doubles is a relative comparison, which fails when 0 is compared with a
        // value that is off only by rounding. Adding 1 to both sides gives an absolute tolerance
        // near zero and leaves large values compared as before.
        QCOMPARE(*result + 1.0, value + 1.0); // fuzzy, also near zero
    }

    void fails_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        // Two operands side by side are an error, not an implied product: 2 3, 2(3) and (2 3) all
        // fail.
        QTest::newRow("two operands") << "2 3";
        QTest::newRow("operand then group") << "2(3)";
        QTest::newRow("two operands in a group") << "(2 3)";
        QTest::newRow("stray )") << "2+3)";
        QTest::newRow(")") << ")";
        QTest::newRow("(") << "(";
        QTest::newRow("()") << "()";
        QTest::newRow("power without exponent") << "5^";
        QTest::newRow("% without divisor") << "5%";
        QTest::newRow("plus at the end") << "2+";
        QTest::newRow("two operators") << "2**3";
        QTest::newRow("two carets") << "2^^3";
        QTest::newRow("operator first") << "*2";
        // A sign after a binary operator is accepted (2--3 gives 5), but two signs in a row at the
        // start are not.
        QTest::newRow("two signs") << "--5";
        QTest::newRow("function alone") << "sin";
        // Function names and constants must stand apart from digits: sin30, 2e and 2пи all fail.
        QTest::newRow("function glued") << "sin30";
        QTest::newRow("word") << "abc";
        QTest::newRow("2пи") << "2пи";
        QTest::newRow("e glued") << "2e";
        QTest::newRow("two commas") << "1,2,3";
        QTest::newRow("division by zero") << "1/0";
        QTest::newRow("zero by zero") << "0/0";
        // The divisor of % is rounded before the check, so 0,4 becomes 0 and the row fails like a
        // division by zero. An operand beyond 32 bits also fails.
        QTest::newRow("% by zero") << "5%0,4";
        QTest::newRow("% beyond 32 bits") << "3000000000%2";
        // A result that leaves the range of a double fails, whether it comes from ^, *, +, exp or
        // from the number as written.
        QTest::newRow("power overflow") << "10^400";
        QTest::newRow("product overflow") << "1e308*10";
        QTest::newRow("sum overflow") << "1,7e308+1,7e308";
        // A negative base under a fractional exponent gives no result, so (-8)^(1/3) fails rather
        // than giving -2.
        QTest::newRow("no real root") << "(-8)^(1/3)";
        QTest::newRow("zero to minus one") << "0^-1";
        QTest::newRow("log of zero") << "log(0)";
        QTest::newRow("log of negative") << "log(-1)";
        QTest::newRow("exp overflow") << "exp(1000)";
        QTest::newRow("number too big") << "1e400";
    }
    void fails()
    {
        QFETCH(QString, expression);
        QVERIFY2(!вычислить(expression).has_value(), qPrintable(expression));
    }

    void writesPostfix_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("postfix");
        // The postfix text puts one space after every token, the last one included. Operators
        // appear in the order they apply, so 2+3*4 writes * before +.
        QTest::newRow("precedence") << "2+3*4"
                                    << "2 3 4 * + ";
        QTest::newRow("power") << "2*3^2"
                               << "2 3 2 ^ * ";
        QTest::newRow("power right") << "2^3^2"
                                     << "2 3 2 ^ ^ ";
        // A negated function becomes a single token, -sin, written after its argument. A negated
        // group instead becomes a multiplication by -1 placed after the group.
        QTest::newRow("negated function") << "-sin 0"
                                          << "0 -sin ";
        QTest::newRow("negated group") << "-(2*3)"
                                       << "2 3 * -1 * ";
        // Numbers are written back in the evaluator's own form, so 1E-05 comes out as 1e-05.
        QTest::newRow("exponent form") << "1E-05+1"
                                       << "1e-05 1 + ";
    }
    void writesPostfix()
    {
        QFETCH(QString, expression);
        QFETCH(QString, postfix);
        Calc calc;
        calc.setExpression(expression);
        // setExpression keeps the text exactly as given; only Postfix shows the converted form.
        QCOMPARE(calc.Expression(), expression);
        QCOMPARE(calc.Postfix(), postfix);
    }

    // Hundreds of values wait on the stack at once; none may be dropped.
    void keepsEveryPendingValue()
    {
        // 1-(1-(1-(…(1-0)…))) with 301 ones is 1; a dropped value changes it.
        const int n = 301;
        // No closing parentheses are written here; the evaluator supplies them at the end. The
        // innermost 1-0 is 1, the next 1-1 is 0, and the values keep alternating. With an odd
        // count of 301 ones the whole is 1, and a lost operand would break the alternation.
        QCOMPARE(
            вычислить(повтор(QStringLiteral("1-("), n) + QStringLiteral("0")), std::optional<double>(1.0));
        // 1+2+…: a long flat sum.
        QString sum = QStringLiteral("0");
        // The sum of 1 through 1000 is 1000*1001/2 = 500500, and the leading 0 adds nothing.
        for (int i = 1; i <= 1000; ++i)
            sum += QStringLiteral("+%1").arg(i);
        QCOMPARE(вычислить(sum), std::optional<double>(500500.0));
        // 2^1^1^…^1 puts every operand on the stack before the first power.
        QCOMPARE(вычислить(QStringLiteral("3^") + повтор(QStringLiteral("1^"), 500) + QStringLiteral("2")),
            std::optional<double>(3.0));
    }

    void boundsNesting_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::newRow("groups") << "("
                                << ")";
        QTest::newRow("functions") << "sin "
                                   << "";
        QTest::newRow("negated groups") << "-("
                                        << ")";
    }
    void boundsNesting()
    {
        QFETCH(QString, open);
        QFETCH(QString, close);
        // Nesting exactly to the limit must still give a value, and one level more must fail, for
        // each kind of level. With sin the argument 0 needs no closing text, and sin applied to 0
        // any number of times is still 0.
        const int limit = Calc::НаибольшаяВложенность;
        QVERIFY(вычислить(повтор(open, limit) + QStringLiteral("0") + повтор(close, limit)).has_value());
        QVERIFY(
            !вычислить(повтор(open, limit + 1) + QStringLiteral("0") + повтор(close, limit + 1)).has_value());
    }

    // The longest text the field holds gives a value or a failure, without a crash. How long
    // it takes is measured by bench_calc.
    void longInputGivesValueOrFailure_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<bool>("hasValue");
        const int field = 32767;
        // 16383 pairs of 1+ and a last 1 make 32767 characters, and they sum to 16384.
        QTest::newRow("sum") << повтор(QStringLiteral("1+"), field / 2) + QStringLiteral("1") << true;
        // The rows expecting no value cover parentheses, sin words and signs with no operand, a
        // number of 32767 nines that exceeds a double, and pi glued to pi.
        QTest::newRow("groups") << повтор(QStringLiteral("("), field) << false;
        QTest::newRow("functions") << повтор(QStringLiteral("sin "), field / 4) << false;
        // Read from the right, 2^1 is 2, then 4, 16 and 65536. 2^65536 already exceeds a double,
        // so no value can come out.
        QTest::newRow("powers") << повтор(QStringLiteral("2^"), field / 2) + QStringLiteral("1") << false;
        QTest::newRow("signs") << повтор(QStringLiteral("-"), field) << false;
        QTest::newRow("one number") << повтор(QStringLiteral("9"), field) << false;
        QTest::newRow("pi pi") << повтор(QStringLiteral("pi"), field / 2) << false;
    }
    void longInputGivesValueOrFailure()
    {
        QFETCH(QString, expression);
        QFETCH(bool, hasValue);
        const auto value = вычислить(expression);
        QCOMPARE(value.has_value(), hasValue);
    }

    void replacesWholeWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("alone") << "ПИ"
                               << "3,14";
        QTest::newRow("between operators") << "2*ПИ/(ПИ)"
                                           << "2*3,14/(3,14)";
        QTest::newRow("blanks") << "2 ПИ"
                                << "2 3,14";
        QTest::newRow("after digit") << "2ПИ"
                                     << "2ПИ";
        QTest::newRow("before digit") << "ПИ2"
                                      << "ПИ2";
        QTest::newRow("inside a word") << "ПИПИ"
                                       << "ПИПИ";
        QTest::newRow("after comma") << "2,ПИ"
                                     << "2,ПИ";
    }
    void replacesWholeWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        // A word is replaced only when the characters on both sides are neither letters, digits
        // nor a comma. Operators, parentheses, blanks and the ends of the text all qualify, so
        // 2ПИ, ПИ2, ПИПИ and 2,ПИ stay as they are.
        QCOMPARE(expression::ЗаменитьСлово(text, QStringLiteral("ПИ"), QStringLiteral("3,14")), result);
    }
};

// Runs without creating an application object, since the evaluator and the word replacement need
// no widgets.
QTEST_APPLESS_MAIN(CalcTest)
#include "tst_calc.moc"
