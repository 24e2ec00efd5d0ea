// The tool-window kit's computing pieces: guarded arithmetic, the rounding family, the compute
// runner, keyed tables and the decimals list.
#include "platform/messages.h"
#include "platform/number.h"
#include "tests/support/test_main.h"
#include "tests/support/warnings.h"
#include "tool_window/compute.h"
#include "tool_window/decimals.h"
#include "tool_window/guarded.h"
#include "tool_window/keyed_table.h"
#include "tool_window/rounding.h"
#include "tool_window/tool_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

namespace {

// Бесконечность feeds the rows in which a step is handed a non-finite value and must refuse it
// rather than pass it on.
constexpr double Бесконечность = std::numeric_limits<double>::infinity();
// 1e300 is chosen so that squaring it (1e600) or dividing it by 1e-300 goes past the largest
// double, about 1.8e308; the overflow rows rely on that.
constexpr double Огромное = 1e300;

using Шаг = std::function<double()>;

// One row of the keyed table under test. The key is a raw UTF-16 literal, and НайтиПоКлючу and
// КлючиТаблицы reach it through the pointer to member &Строка::ключ.
struct Строка {
    const char16_t* ключ;
    int значение;
};
// Look-alike keys side by side: Cyrillic "С", Latin "C"; a trailing blank; letter case.
const Строка Таблица[] = {
    { u"С245", 1 }, { u"C245", 2 }, { u"КР70 ", 3 }, { u"кр70", 4 },
    { u"С245", 5 }, // a repeated key: the first row answers
};

} // namespace

// Registers the std::function alias with Qt's meta-type system. Without it, QTest::addColumn<Шаг>
// and QFETCH could not store a callable in a data row.
Q_DECLARE_METATYPE(Шаг)

using namespace Qt::Literals::StringLiterals;

// The window of the kit header's example, as it stands there.
class Форма99 : public kit::ОкноИнструмента {
public:
    // The window is sized 3600 by 1800 in the kit's units. exampleWindow expects that to come out
    // as 240 by 120 pixels, which is 15 units to a pixel.
    Форма99()
        : ОкноИнструмента({ .имя = u"Форма99"_s, .заголовок = u"Круг"_s, .ширина = 3600, .высота = 1800 })
    {
        kit::Надпись(this, u"Метка1"_s, u"Диаметр"_s, 120, 165, 1200, 225);
        Поле1 = kit::Ввод(this, u"Поле1"_s, 1320, 120, 1440, 315);
        Поле2 = kit::Результат(this, u"Поле2"_s, 1320, 540, 1440, 315);
        // The button's handler is the lambda, so a click runs AA. exampleWindow finds the button
        // by its object name Комманда1 and checks that its caption reads Считать.
        kit::КнопкаСчитать(this, u"Комманда1"_s, 120, 1200, 1500, 435, [this] { AA(); });
        // No handler is given here, yet exampleWindow shows that a click on this button hides the
        // window.
        kit::КнопкаВыход(this, u"Комманда2"_s, 1920, 1200, 1500, 435);
    }
    // Computes Поле1 squared times Пи over 4 into Поле2, inside Выполнить. For 10 that is 100 ×
    // 3.14159265358979 / 4 = 78.5398163397447, the text exampleWindow expects. If reading Поле1
    // throws, as an empty field does, Поле2 is emptied, the message is shown and the focus goes
    // back to Поле1.
    void AA()
    {
        kit::Выполнить(
            [this] { Поле2->setText(platform::T(kit::Квадрат(platform::N(Поле1->text())) * kit::Пи / 4)); },
            { .очистить = { Поле2 }, .текст = u"Уточните параметры!"_s, .фокус = Поле1 });
    }
    // Public, so the tests can type into and read the two fields directly.
    QLineEdit* Поле1;
    QLineEdit* Поле2;
};

class KitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::failOnWarnings(); }

    // Each row holds a Шаг that must throw platform::НеЧисло. The rows probe edges such as -0.0, a
    // hair below zero and a hair above 1, where the plain library call would hand back infinity or
    // NaN instead of failing.
    void guardedStepsFail_data()
    {
        QTest::addColumn<Шаг>("step");
        // clang-format off
        QTest::newRow("divide by 0")            << Шаг([] { return kit::Делить(1, 0); });
        QTest::newRow("divide 0 by 0")          << Шаг([] { return kit::Делить(0, 0); });
        // -0.0 compares equal to 0, so the zero check must catch it too; plain division would give
        // negative infinity.
        QTest::newRow("divide by -0")           << Шаг([] { return kit::Делить(5, -0.0); });
        QTest::newRow("divide overflows")       << Шаг([] { return kit::Делить(Огромное, 1e-300); });
        // Even a value only 1e-12 below zero must be refused; std::sqrt would return NaN.
        QTest::newRow("root of negative")       << Шаг([] { return kit::Корень(-1e-12); });
        QTest::newRow("root of infinity")       << Шаг([] { return kit::Корень(Бесконечность); });
        QTest::newRow("square overflows")       << Шаг([] { return kit::Квадрат(Огромное); });
        // std::pow(0, -1) is a pole and returns infinity, so it must be refused, while 0 to the 0
        // is computed in the success rows.
        QTest::newRow("power of 0 below 0")     << Шаг([] { return kit::Степень(0, -1); });
        QTest::newRow("power overflows")        << Шаг([] { return kit::Степень(10, 400); });
        // A negative base with a non-integer exponent has no real std::pow result (it gives NaN),
        // so the cube root of -8 is refused, though -2 cubed is computed.
        QTest::newRow("fractional power of -8") << Шаг([] { return kit::Степень(-8, 1.0 / 3); });
        QTest::newRow("log of 0")               << Шаг([] { return kit::Логарифм(0); });
        QTest::newRow("log of negative")        << Шаг([] { return kit::Логарифм(-2); });
        QTest::newRow("log10 of 0")             << Шаг([] { return kit::Логарифм10(0); });
        QTest::newRow("arc sine above 1")       << Шаг([] { return kit::Арксинус(1.0000001); });
        QTest::newRow("arc cosine below -1")    << Шаг([] { return kit::Арккосинус(-1.5); });
        QTest::newRow("arc sine of NaN")        << Шаг([] { return kit::Арксинус(std::nan("")); });
        // A zero second argument is refused, whereas Арктангенс(0, 5) computes to 0 in the success
        // rows.
        QTest::newRow("atan of x over 0")       << Шаг([] { return kit::Арктангенс(3, 0); });
        QTest::newRow("checked infinity")       << Шаг([] { return kit::Проверено(-Бесконечность); });
        QTest::newRow("checked NaN")            << Шаг([] { return kit::Проверено(std::nan("")); });
        // 1.7e308 times 180/π is about 9.7e309, past the largest double, so the conversion to
        // degrees overflows.
        QTest::newRow("degrees overflow")       << Шаг([] { return kit::ВГрадусы(1.7e308); });
        // clang-format on
    }
    void guardedStepsFail()
    {
        QFETCH(Шаг, step);
        // The row fails both when nothing is thrown and when an exception other than
        // platform::НеЧисло escapes.
        QVERIFY_THROWS_EXCEPTION(platform::НеЧисло, step());
    }

    // These steps must succeed. Several mirror a failing row across its edge: 0 to the 0 against 0
    // to the -1, -2 cubed against the fractional power of -8, and a zero first argument of
    // Арктангенс against a zero second one.
    void guardedStepsCompute_data()
    {
        QTest::addColumn<Шаг>("step");
        QTest::addColumn<double>("expected");
        // clang-format off
        QTest::newRow("divide")             << Шаг([] { return kit::Делить(1, 8); })              << 0.125;
        QTest::newRow("divide negative")    << Шаг([] { return kit::Делить(-9, 3); })             << -3.0;
        QTest::newRow("root of 0")          << Шаг([] { return kit::Корень(0); })                 << 0.0;
        QTest::newRow("root")               << Шаг([] { return kit::Корень(2.25); })              << 1.5;
        QTest::newRow("square of negative") << Шаг([] { return kit::Квадрат(-3); })               << 9.0;
        QTest::newRow("power")              << Шаг([] { return kit::Степень(2, 10); })            << 1024.0;
        QTest::newRow("0 to the 0")         << Шаг([] { return kit::Степень(0, 0); })             << 1.0;
        QTest::newRow("negative cubed")     << Шаг([] { return kit::Степень(-2, 3); })            << -8.0;
        QTest::newRow("log of 1")           << Шаг([] { return kit::Логарифм(1); })               << 0.0;
        QTest::newRow("log10 of 1000")      << Шаг([] { return kit::Логарифм10(1000); })          << 3.0;
        // The expected value is 90.0000000000001, not 90, so that last digit is part of what this
        // row pins down.
        QTest::newRow("arc sine of 1")      << Шаг([] { return kit::ВГрадусы(kit::Арксинус(1)); })   << 90.0000000000001;
        QTest::newRow("arc cosine of -1")   << Шаг([] { return kit::Арккосинус(-1); })            << std::acos(-1.0);
        QTest::newRow("atan 1/1")           << Шаг([] { return kit::ВГрадусы(kit::Арктангенс(1, 1)); }) << 45.0;
        QTest::newRow("atan 0/5")           << Шаг([] { return kit::Арктангенс(0, 5); })          << 0.0;
        // The expectation carries 16 significant digits; since both sides are turned into text,
        // only the digits platform::T shows must agree.
        QTest::newRow("90° in radians")     << Шаг([] { return kit::ВРадианы(90); })              << 1.570796326794895;
        // clang-format on
    }
    void guardedStepsCompute()
    {
        QFETCH(Шаг, step);
        QFETCH(double, expected);
        // Both sides pass through platform::T, so a row fails only when the texts differ, not on
        // bits the text does not show.
        QCOMPARE(platform::T(step()), platform::T(expected));
    }

    void piIsTheFifteenDigitLiteral()
    {
        QCOMPARE(platform::T(kit::Пи), QStringLiteral("3,14159265358979"));
        // 6,28318530717958 is exactly twice the 15-digit Пи. The machine's 2π, 6.283185307179586,
        // would read 6,28318530717959 at 15 digits, so this row tells the two apart.
        QCOMPARE(platform::T(kit::ДваПи), QStringLiteral("6,28318530717958"));
        QVERIFY(kit::Пи != std::acos(-1.0)); // the literal, not the machine's π
    }

    // The rule column picks which of the four rounding entries the test calls; for "whole", n is
    // ignored.
    void roundings_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("half up")                 << "plain"   << 2.5     << 0 << "3";
        // 0.125 is exact in binary, so at 2 places it is 12.5 hundredths, which rounds half up to
        // 13, giving 0,13.
        QTest::newRow("half up, 2 places")       << "plain"   << 0.125   << 2 << "0,13";
        // Plain rounding takes a negative half toward plus infinity: -2.5 gives -2. The signed
        // rule below takes it away from zero and gives -3.
        QTest::newRow("negative half goes up")   << "plain"   << -2.5    << 0 << "-2";
        QTest::newRow("negative moves to zero")   << "plain"   << -2.6    << 0 << "-2";
        // 1e300 is expected back unchanged, and platform::T shows it in exponent form as 1E+300.
        QTest::newRow("huge left alone")         << "plain"   << 1e300   << 15 << "1E+300";
        QTest::newRow("signed half")             << "signed"  << -2.5    << 0 << "-3";
        // 9.455 has no exact binary form, yet both signed rows expect the decimal reading at 2
        // places, 9,46 in size, not 9,45.
        QTest::newRow("signed, 2 places")        << "signed"  << -9.455  << 2 << "-9,46";
        QTest::newRow("signed positive")         << "signed"  << 9.455   << 2 << "9,46";
        // Zero comes back as a plain 0: no trailing zeros and no sign.
        QTest::newRow("signed zero")             << "signed"  << 0.0     << 3 << "0";
        QTest::newRow("whole signed half")       << "whole"   << 946.5   << 0 << "947";
        QTest::newRow("whole signed negative")   << "whole"   << -946.5  << 0 << "-947";
        // -0.4 rounds to zero and shows as 0, with no minus sign.
        QTest::newRow("whole signed below half") << "whole"   << -0.4    << 0 << "0";
        // ТекстОкругления returns the text itself: 1234.5675 at 3 places reads 1234,568.
        QTest::newRow("text of 3 places")        << "text"    << 1234.5675 << 3 << "1234,568";
        QTest::newRow("text of 0 places")        << "text"    << 0.5     << 0 << "1";
        // 0.1 at 15 places reads 0,1. Neither trailing zeros nor the binary tail of 0.1 show.
        QTest::newRow("text, 15 places")         << "text"    << 0.1     << 15 << "0,1";
        // clang-format on
    }
    void roundings()
    {
        QFETCH(QString, rule);
        QFETCH(double, x);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QString shown;
        // The text rule yields a QString directly; the other three yield numbers, which are turned
        // into text with platform::T before the comparison.
        if (rule == u"plain")
            shown = platform::T(kit::Округлить(x, n));
        else if (rule == u"signed")
            shown = platform::T(kit::ОкруглитьСоЗнаком(x, n));
        else if (rule == u"whole")
            shown = platform::T(kit::ЦелоеСоЗнаком(x));
        else
            shown = kit::ТекстОкругления(x, n);
        QCOMPARE(shown, expected);
    }

    // A value passes through its 15-digit text: the tail a field can't hold is gone.
    void throughTextKeepsFifteenDigits()
    {
        // 1/3 through its 15-digit text comes back as 0.333333333333333, fifteen threes, so it no
        // longer equals the double it came from. 2.5, whose text is exact, comes back unchanged.
        const double x = 1.0 / 3.0;
        QCOMPARE(kit::ЧерезТекст(x), 0.333333333333333);
        QVERIFY(kit::ЧерезТекст(x) != x);
        QCOMPARE(kit::ЧерезТекст(2.5), 2.5);
        // Infinity has no text to pass through, and neither has NaN for ТекстОкругления; both
        // throw platform::НеЧисло.
        QVERIFY_THROWS_EXCEPTION(platform::НеЧисло, kit::ЧерезТекст(Бесконечность));
        QVERIFY_THROWS_EXCEPTION(platform::НеЧисло, kit::ТекстОкругления(std::nan(""), 2));
    }

    void keyedLookUp_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value"); // 0: no row
        // clang-format off
        QTest::newRow("Cyrillic С")          << QString::fromUtf16(u"С245") << 1;
        QTest::newRow("Latin C")             << QString::fromUtf16(u"C245") << 2;
        QTest::newRow("trailing blank kept") << QString::fromUtf16(u"КР70 ") << 3;
        // Without its trailing blank, КР70 matches nothing: keys are compared as they stand, not
        // trimmed.
        QTest::newRow("blank missing")       << QString::fromUtf16(u"КР70") << 0;
        // Lower-case кр70 finds row 4, not row 3, so the comparison is case sensitive.
        QTest::newRow("case counts")         << QString::fromUtf16(u"кр70") << 4;
        // A leading blank is kept as well, so this key misses С245.
        QTest::newRow("leading blank")       << QString::fromUtf16(u" С245") << 0;
        // A null QString finds no row.
        QTest::newRow("empty")               << QString() << 0;
        // clang-format on
    }
    void keyedLookUp()
    {
        QFETCH(QString, key);
        QFETCH(int, value);
        // НайтиПоКлючу returns a pointer into Таблица, or null. Null is mapped to 0, a value no
        // row holds.
        const Строка* строка = kit::НайтиПоКлючу(Таблица, key, &Строка::ключ);
        QCOMPARE(строка ? строка->значение : 0, value);
    }

    void keysInRowOrder()
    {
        // Every row's key is listed in row order, the repeated С245 included, so the count is 5,
        // not 4.
        const QStringList ключи = kit::КлючиТаблицы(Таблица, &Строка::ключ);
        QCOMPARE(ключи.size(), 5);
        // The third key keeps its trailing blank.
        QCOMPARE(ключи.at(2), QString::fromUtf16(u"КР70 "));
        // Each key finds a row with that very key.
        for (const QString& ключ : ключи)
            QCOMPARE(QStringView(kit::НайтиПоКлючу(Таблица, ключ, &Строка::ключ)->ключ), ключ);
    }

    // Any failure, of any kind, ends in the window's message: fields emptied first, then
    // the box, then the focus. Nothing escapes.
    void runnerCatchesEveryFailure_data()
    {
        // kind picks how the run fails. It can be platform::N on non-numeric text, a guarded kit
        // step, a std::exception, or a thrown int that is no exception class at all.
        QTest::addColumn<int>("kind");
        QTest::newRow("no number") << 0;
        QTest::newRow("guarded step") << 1;
        QTest::newRow("std::exception") << 2;
        QTest::newRow("anything thrown") << 3;
    }
    void runnerCatchesEveryFailure()
    {
        QFETCH(int, kind);
        QWidget окно;
        // The input holds abc, so platform::N fails on it for kind 0; it is also where the focus
        // must land at the end.
        auto* вход = new QLineEdit(QStringLiteral("abc"), &окно);
        // Each widget to be emptied starts with text, so a widget left unemptied would show up in
        // what the callback records.
        auto* результат = new QLineEdit(QStringLiteral("старое"), &окно);
        auto* единица = new QLabel(QStringLiteral("кг"), &окно);
        auto* список = new QComboBox(&окно);
        // The combo box is editable, so currentText reports its edit text, and that text is what
        // must be emptied.
        список->setEditable(true);
        список->setEditText(QStringLiteral("12"));
        окно.show();
        // The focus check at the end needs a window that is shown and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&окно));

        QStringList показано;
        QStringList полейВМоментПоказа;
        const bool прошло = kit::Выполнить(
            [&] {
                результат->setText(QStringLiteral("половина")); // written before the failure
                switch (kind) {
                case 0:
                    // The returned value is discarded; only the throw matters here.
                    platform::N(вход->text());
                    break;
                case 1:
                    kit::Делить(1, 0);
                    break;
                case 2:
                    throw std::runtime_error("no room");
                default:
                    // A bare int is thrown, to show that even a throw of a non-class type ends in
                    // the message.
                    throw 42;
                }
            },
            { .очистить = { результат, единица, список },
                .текст = QStringLiteral("Уточните параметры!"),
                .фокус = вход,
                .показать = [&](const QString& текст) {
                    // показать stands in for the message box. It records the text and a snapshot
                    // of the three cleared widgets joined together at that instant.
                    показано << текст;
                    полейВМоментПоказа << результат->text() + единица->text() + список->currentText();
                } });
        // Выполнить returns false when the run failed.
        QVERIFY(!прошло);
        QCOMPARE(показано, QStringList { QStringLiteral("Уточните параметры!") });
        // The single snapshot is empty: all three widgets, including половина written inside the
        // run, were already emptied when the message came.
        QCOMPARE(полейВМоментПоказа, QStringList { QString() });
        // The focus goes to .фокус after the message.
        QVERIFY(вход->hasFocus());
    }

    // A run that ends short (a refusal, a silent stop, a failure) empties every result of the
    // window it has not written; what it wrote stays, an identical rewrite included. The refusal's
    // own text and focus win over the run's; a stop shows nothing.
    void shortRunEmptiesWhatItDidNotWrite_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("first"); // what the run writes into the first result first
        QTest::addColumn<QStringList>("results"); // first, second, label, the other panel's
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("focus");
        // The label's marked prefix. Once a short run empties the label, it reads just this
        // prefix, as ОтметитьРезультат set it up.
        const QString м = u"Масса "_s;
        // The run writes 2 into первый and then refuses. первый keeps 2, второй loses 7,85, the
        // label drops back to its prefix, and чужой keeps 9 because it sits on the other panel.
        // The refusal's own text and вход2 replace the run's message and focus.
        QTest::newRow("refusal, first written anew")
            << u"refuse"_s << u"2"_s << QStringList { u"2"_s, u""_s, м, u"9"_s }
            << QStringList { u"Внутренний не может быть больше наружнего!"_s } << u"вход2"_s;
        // Rewriting 31,416, the text первый already held, still counts as written, so it stays.
        QTest::newRow("refusal, first rewritten as it was")
            << u"refuse"_s << u"31,416"_s << QStringList { u"31,416"_s, u""_s, м, u"9"_s }
            << QStringList { u"Внутренний не может быть больше наружнего!"_s } << u"вход2"_s;
        // Nothing was written, so both results are emptied and the label is cut back.
        QTest::newRow("refusal, nothing written")
            << u"refuse"_s << QString() << QStringList { u""_s, u""_s, м, u"9"_s }
            << QStringList { u"Внутренний не может быть больше наружнего!"_s } << u"вход2"_s;
        // A stop gives the same emptying, but no box, and the focus goes to the run's own .фокус,
        // вход1.
        QTest::newRow("silent stop") << u"stop"_s << QString() << QStringList { u""_s, u""_s, м, u"9"_s }
                                     << QStringList() << u"вход1"_s;
        // A failure after writing 2 keeps the 2 and shows the run's own text.
        QTest::newRow("failure") << u"fail"_s << u"2"_s << QStringList { u"2"_s, u""_s, м, u"9"_s }
                                 << QStringList { u"Уточните параметры!"_s } << u"вход1"_s;
        // A run that finishes empties nothing. The empty focus column skips the focus check.
        QTest::newRow("finished") << u"finish"_s << u"2"_s
                                  << QStringList { u"2"_s, u"7,85"_s, u"Масса 4,5 г"_s, u"9"_s }
                                  << QStringList() << QString();
    }
    void shortRunEmptiesWhatItDidNotWrite()
    {
        QFETCH(QString, end);
        QFETCH(QString, first);
        QFETCH(QStringList, results);
        QFETCH(QStringList, boxes);
        QFETCH(QString, focus);
        QWidget окно;
        // Two panels in one window. .окно = панель limits the emptying to results under панель,
        // which is why чужой on другая keeps its text.
        auto* панель = new QWidget(&окно);
        auto* другая = new QWidget(&окно);
        auto* вход1 = kit::Ввод(панель, u"вход1"_s, 0, 0, 1500, 315);
        auto* вход2 = kit::Ввод(панель, u"вход2"_s, 0, 400, 1500, 315);
        auto* первый = kit::Результат(панель, u"первый"_s, 0, 800, 1500, 315);
        auto* второй = kit::Результат(панель, u"второй"_s, 0, 1200, 1500, 315);
        auto* метка = kit::Надпись(панель, u"метка"_s, u"Масса 4,5 г"_s, 0, 1600, 1500, 315);
        // This makes the label one of the panel's results, with Масса as the part left after it is
        // emptied.
        kit::ОтметитьРезультат(метка, u"Масса "_s);
        auto* чужой = kit::Результат(другая, u"чужой"_s, 0, 0, 1500, 315);
        другая->move(0, 150);
        первый->setText(u"31,416"_s);
        второй->setText(u"7,85"_s);
        чужой->setText(u"9"_s);
        окно.show();
        QVERIFY(QTest::qWaitForWindowExposed(&окно));

        QStringList показано;
        kit::Выполнить(
            [&] {
                // A null first means the run writes nothing into первый.
                if (!first.isNull())
                    первый->setText(first);
                // Отказать ends the run early with its own text and its own focus widget.
                if (end == u"refuse")
                    kit::Отказать(u"Внутренний не может быть больше наружнего!"_s, вход2);
                // Остановить ends the run without any message.
                if (end == u"stop")
                    kit::Остановить();
                // platform::N on abc throws, which makes this the failure case.
                if (end == u"fail")
                    platform::N(u"abc"_s);
            },
            { .очистить = {},
                .текст = u"Уточните параметры!"_s,
                .фокус = вход1,
                .показать = [&](const QString& текст) { показано << текст; },
                .окно = панель });
        // All four texts are compared in one list, in the order of the results column.
        QCOMPARE((QStringList { первый->text(), второй->text(), метка->text(), чужой->text() }), results);
        QCOMPARE(показано, boxes);
        // An empty focus column skips this check, as in the finished row.
        if (!focus.isEmpty())
            QCOMPARE(окно.focusWidget() ? окно.focusWidget()->objectName() : QString(), focus);
    }

    // A result shows, selects and copies its text; nothing typed, pasted, dropped or committed by
    // an input method gets in.
    void resultTakesNoText()
    {
        QWidget окно;
        auto* поле = kit::Результат(&окно, u"Поле2"_s, 0, 0, 1500, 315);
        окно.show();
        QVERIFY(QTest::qWaitForWindowExposed(&окно));
        поле->setText(u"36,87"_s);
        поле->setFocus();
        // A typed 9 must not get in.
        QTest::keyClicks(поле, u"9"_s);
        QGuiApplication::clipboard()->setText(u"5"_s);
        // Neither may a 5 pasted from the clipboard.
        QTest::keySequence(поле, QKeySequence::Paste);
        // An input method's commit string arrives outside key events, so it is sent separately and
        // must be refused as well.
        QInputMethodEvent commit;
        commit.setCommitString(u"7"_s);
        QApplication::sendEvent(поле, &commit);
        // The text is unchanged after all three attempts.
        QCOMPARE(поле->text(), u"36,87"_s);
        // Selecting and copying still work, so the shown value can be taken out.
        QTest::keySequence(поле, QKeySequence::SelectAll);
        QTest::keySequence(поле, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"36,87"_s);
        // ЭтоРезультат recognises a field made by Результат.
        QVERIFY(kit::ЭтоРезультат(поле));
    }

    void handBackValueOrNothing()
    {
        // ТекстИлиНичего runs the lambda and hands back its text, here 1/4 as 0,25. A throw of any
        // kind, or a lambda that itself returns nullopt, gives nullopt.
        QCOMPARE(kit::ТекстИлиНичего([] { return platform::T(kit::Делить(1, 4)); }), u"0,25"_s);
        QCOMPARE(kit::ТекстИлиНичего([] { return platform::T(kit::Делить(1, 0)); }), std::nullopt);
        QCOMPARE(kit::ТекстИлиНичего([]() -> std::optional<QString> { return std::nullopt; }), std::nullopt);
        QCOMPARE(kit::ТекстИлиНичего([]() -> std::optional<QString> { throw 1; }), std::nullopt);
    }

    void runnerDefaultsToTheErrorBox()
    {
        QList<platform::Сообщение> boxes;
        // Collects each message the platform would show into boxes.
        platform::УстановитьПерехват([&](const platform::Сообщение& m) { boxes << m; });
        // Without .показать, a failure's text goes out through the platform's messages, where the
        // catcher counts it.
        QVERIFY(
            !kit::Выполнить([] { kit::Корень(-1); }, { .очистить = {}, .текст = QStringLiteral("Ошибка") }));
        // A run that succeeds shows nothing and returns true.
        QVERIFY(
            kit::Выполнить([] { kit::Корень(1); }, { .очистить = {}, .текст = QStringLiteral("Ошибка") }));
        // An empty text: the fields are emptied, no box.
        QVERIFY(!kit::Выполнить([] { kit::Корень(-1); }, {}));
        // The catcher captures boxes by reference, so it is removed before boxes goes out of
        // scope.
        platform::УстановитьПерехват({});
        // Three runs give one box: the success shows none, and the failure with an empty text
        // shows none.
        QCOMPARE(boxes.size(), 1);
        // The default box carries the platform's error title.
        QCOMPARE(boxes.first().заголовок, platform::ЗаголовокОшибки);
        QCOMPARE(boxes.first().текст, QStringLiteral("Ошибка"));
    }

    void exampleWindow()
    {
        QList<platform::Сообщение> boxes;
        platform::УстановитьПерехват([&](const platform::Сообщение& m) { boxes << m; });
        Форма99 окно;
        окно.show();
        // The window size from Форма99's constructor, in pixels.
        QCOMPARE(окно.size(), QSize(240, 120));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(окно.minimumSize(), окно.maximumSize());
        QCOMPARE(окно.font().pointSizeF(), 8.25);
        auto* считать = окно.findChild<QPushButton*>(u"Комманда1"_s);
        QVERIFY(считать);
        QCOMPARE(считать->text(), u"Считать"_s);

        QTest::keyClicks(окно.Поле1, u"1a0"_s); // the filter drops the letter
        QCOMPARE(окно.Поле1->text(), u"10"_s);
        QTest::mouseClick(считать, Qt::LeftButton);
        // π·10²/4 with the 15-digit Пи, as AA computes it.
        QCOMPARE(окно.Поле2->text(), u"78,5398163397447"_s);
        // A successful run shows no box.
        QVERIFY(boxes.isEmpty());

        // With Поле1 empty, reading it fails, so Поле2 is emptied and one box shows AA's text.
        окно.Поле1->clear();
        QTest::mouseClick(считать, Qt::LeftButton);
        QCOMPARE(окно.Поле2->text(), QString());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().текст, u"Уточните параметры!"_s);
        // The catcher is removed while boxes is still alive.
        platform::УстановитьПерехват({});

        // The exit button hides the window.
        QTest::mouseClick(окно.findChild<QPushButton*>(u"Комманда2"_s), Qt::LeftButton);
        QVERIFY(!окно.isVisible());
    }

    // The two rules of an option's Click, and a list's pick: code that selects runs only the
    // rule that says so; two groups on one parent don't exclude each other.
    void eventRules()
    {
        QWidget окно;
        // Two groups on the same parent. Buttons within group1 exclude each other, but в in group2
        // is untouched when а is chosen.
        QButtonGroup* группа1 = kit::ГруппаОпций(&окно);
        QButtonGroup* группа2 = kit::ГруппаОпций(&окно);
        QRadioButton* а = kit::Опция(&окно, группа1, u"Опция1"_s, u"а"_s, 0, 0, 900, 255);
        QRadioButton* б = kit::Опция(&окно, группа1, u"Опция2"_s, u"б"_s, 0, 300, 900, 255);
        QRadioButton* в = kit::Опция(&окно, группа2, u"Опция3"_s, u"в"_s, 0, 600, 900, 255);
        QStringList щелчки;
        // ПриЩелчке fires only on a user's click; ПриВыборе also fires when code checks the
        // button, as the next lines show.
        kit::ПриЩелчке(а, [&] { щелчки << u"щелчок а"_s; });
        kit::ПриВыборе(а, [&] { щелчки << u"выбор а"_s; });
        kit::ПриВыборе(б, [&] { щелчки << u"выбор б"_s; });
        // The pick handler finds the list by its name Комбо1 and reads the item just picked.
        QComboBox* список = kit::ВыпадающийСписок(&окно, u"Комбо1"_s, { u"1"_s, u"2"_s }, 1200, 0, 900, 315,
            [&] { щелчки << u"пункт "_s + окно.findChild<QComboBox*>(u"Комбо1"_s)->currentText(); });
        // A new list starts with no item chosen.
        QCOMPARE(список->currentIndex(), -1);
        окно.show();
        QVERIFY(QTest::qWaitForWindowExposed(&окно));

        // Checking by code fires ПриВыборе but not ПриЩелчке.
        а->setChecked(true); // by code
        QCOMPARE(щелчки, QStringList { u"выбор а"_s });
        щелчки.clear();
        QTest::mouseClick(б, Qt::LeftButton);
        QTest::mouseClick(в, Qt::LeftButton);
        QTest::mouseClick(а, Qt::LeftButton);
        // Clicking б records its selection. Clicking в, which has no handlers, records nothing.
        // Clicking а records its selection first and its click after it.
        QCOMPARE(щелчки, (QStringList { u"выбор б"_s, u"выбор а"_s, u"щелчок а"_s }));
        // в, alone in its group, stays checked after а is clicked.
        QVERIFY(в->isChecked()); // its own group
        щелчки.clear();
        // Changing the index by code does not count as a pick.
        список->setCurrentIndex(1); // by code: no pick
        QVERIFY(щелчки.isEmpty());
        список->setFocus();
        // Up from index 1 moves to item 0, whose text is 1, and the pick handler runs with that
        // text.
        QTest::keyClick(список, Qt::Key_Up);
        QCOMPARE(щелчки, QStringList { u"пункт 1"_s });
    }

    void keptAboveWhenAsked()
    {
        class Поверх : public kit::ОкноИнструмента {
        public:
            Поверх()
                : ОкноИнструмента({ .имя = u"Форма98"_s,
                    .заголовок = u"Поверх"_s,
                    .ширина = 1500,
                    .высота = 600,
                    .поверх = true })
            {
            }
        } поверх;
        // .поверх = true adds Qt::WindowStaysOnTopHint, and .имя becomes the object name; Форма99,
        // built without поверх, lacks the flag.
        QVERIFY(поверх.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(поверх.objectName(), u"Форма98"_s);
        Форма99 обычное;
        QVERIFY(!обычное.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void decimalsListTakesOnlyCounts()
    {
        QWidget окно;
        // The list is filled with the counts 0 to 15, 16 items, and reads 3 before anything is
        // chosen.
        QComboBox* список = kit::СписокЗнаков(&окно, QStringLiteral("Комбо3"), 0, 0, 900, 315);
        QCOMPARE(список->objectName(), QStringLiteral("Комбо3"));
        QCOMPARE(список->count(), 16);
        QCOMPARE(список->itemText(0), QStringLiteral("0"));
        QCOMPARE(список->itemText(15), QStringLiteral("15"));
        QCOMPARE(kit::Знаков(список), 3);

        окно.show();
        список->setFocus();
        // The whole edit text is selected so the typed digits replace it.
        список->lineEdit()->selectAll();
        QTest::keyClicks(список, QStringLiteral("16"));
        QCOMPARE(список->currentText(), QStringLiteral("1")); // "16" is no count: the 6 is refused
        // Backspace leaves the edit text empty.
        QTest::keyClick(список, Qt::Key_Backspace);
        QCOMPARE(список->currentText(), QString());
        // "1" was a step on the way, never left in the list: the count it held before comes back.
        QCOMPARE(kit::Знаков(список), 3);
        QCOMPARE(список->currentText(), QStringLiteral("3"));

        // A count picked from the list is read back as it stands.
        список->setCurrentIndex(12);
        QCOMPARE(kit::Знаков(список), 12);
        // Zero is a valid count. An empty text, a sign, 16, a leading zero, a comma or a leading
        // blank are not.
        QVERIFY(kit::ДопустимоеЧислоЗнаков(QStringLiteral("0")));
        for (const char* нет : { "", "-1", "16", "03", "1,5", " 3" })
            QVERIFY2(!kit::ДопустимоеЧислоЗнаков(QString::fromLatin1(нет)), нет);
    }
};

KORVEIN_TEST_MAIN(KitTest)
#include "tst_kit.moc"
