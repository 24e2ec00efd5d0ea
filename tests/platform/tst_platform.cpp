// The platform layer: number text, rounding, the window instances, the keystroke handler,
// the hand-back, the window drag and keep-above.
#include "platform/behaviours.h"
#include "platform/number.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "tests/support/support.h"

#include <QLineEdit>
#include <QLockFile>
#include <QtTest>
#include <clocale>
#include <cmath>
#include <limits>

using namespace platform;

namespace {
class Пробное : public QWidget {
public:
    Пробное()
    {
        field = new QLineEdit(QStringLiteral("по умолчанию"), this);
        field->setObjectName(QStringLiteral("field"));
    }
    QLineEdit* field;
};
} // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::prepare(); }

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

    void oneInstancePerWindowClass()
    {
        Пробное* first = testing::open<Пробное>();
        first->field->setText(QStringLiteral("изменено"));
        QCOMPARE(testing::open<Пробное>(), first);
        QCOMPARE(first->field->text(), QStringLiteral("изменено"));
        testing::close(first);
        QVERIFY(!Экземпляр<Пробное>());
        Пробное* second = testing::open<Пробное>();
        QCOMPARE(second->field->text(), QStringLiteral("по умолчанию"));
        testing::close(second);
    }

    void reopensAWindowClosedButNotYetDeleted()
    {
        Пробное* first = testing::open<Пробное>();
        first->close(); // delete deferred
        Пробное* second = testing::open<Пробное>();
        QVERIFY(second->isVisible());
        QCOMPARE(second->field->text(), QStringLiteral("по умолчанию"));
        testing::close(second);
    }

    void keyHandlerDropsRefusedCharacters()
    {
        QLineEdit field;
        ПриНажатииКлавиши(
            &field, [](int code) { return (code >= '0' && code <= '9') || code == 8 ? code : 0; });
        testing::type(&field, QStringLiteral("1a2-3"));
        QCOMPARE(field.text(), QStringLiteral("123"));
        testing::key(&field, Qt::Key_Backspace, QStringLiteral("\b"));
        QCOMPARE(field.text(), QStringLiteral("12"));
        testing::type(&field, QString::fromUtf8("ж"));
        QCOMPARE(field.text(), QStringLiteral("12"));
    }

    // Tab and Shift+Tab move between fields; the key handler sees typed characters only.
    void tabMovesOnFromAGuardedField()
    {
        QWidget window;
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        second->move(0, 40);
        int seen = 0;
        ПриНажатииКлавиши(first, [&seen](int) {
            ++seen;
            return 0;
        });
        ПриНажатииКлавиши(second, [&seen](int) {
            ++seen;
            return 0;
        });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(window.focusWidget(), second);
        QTest::keyClick(second, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(window.focusWidget(), first);
        first->setText(QStringLiteral("12"));
        first->setCursorPosition(0);
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
        QApplication::sendEvent(first, &del);
        QCOMPARE(first->text(), QStringLiteral("2"));
        QCOMPARE(seen, 0);
    }

    void handBackSendsTheWholeText()
    {
        QLineEdit field(QStringLiteral("9,46 кг"));
        ПередачаВКалькулятор(&field);
        testing::doubleClick(&field);
        QCOMPARE(testing::registerX(), QStringLiteral("9,46 кг"));
        QLineEdit nothing(QStringLiteral("-"));
        ПередачаВКалькулятор(&nothing, []() -> std::optional<QString> { return std::nullopt; });
        testing::doubleClick(&nothing);
        QCOMPARE(testing::registerX(), QStringLiteral("9,46 кг"));
        testing::closeAll();
    }

    void dragFollowsTheGrabPoint()
    {
        QWidget window;
        window.move(100, 100);
        window.show();
        ПеретаскиваниеОкна drag;
        drag.fMove(&window, 1, 10, 10); // grab
        QCOMPARE(window.pos(), QPoint(100, 100));
        drag.fMove(&window, 1, 15, 13);
        QCOMPARE(window.pos(), QPoint(105, 103));
        drag.fMove(&window, 0, 40, 40); // released
        QVERIFY(!drag.Тащим());
        drag.fMove(&window, 1, 40, 40); // a new grab does not jump
        QCOMPARE(window.pos(), QPoint(105, 103));
        window.showMaximized();
        const QPoint maximized = window.pos();
        drag.fMove(&window, 1, 90, 90);
        QCOMPARE(window.pos(), maximized);
    }

    void keepAboveNeitherMovesNorResizes()
    {
        QWidget window;
        window.setGeometry(50, 60, 200, 100);
        window.show();
        ДержатьПоверх(&window, true);
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), QRect(50, 60, 200, 100));
        ДержатьПоверх(&window, false);
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(window.geometry(), QRect(50, 60, 200, 100));
    }

    // The window the user works in keeps the keyboard; another window is not brought forward.
    void keepAboveLeavesActivationAlone()
    {
        QWidget window, other;
        window.setGeometry(50, 60, 200, 100);
        other.setGeometry(300, 60, 200, 100);
        window.show();
        other.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ДержатьПоверх(&window, true);
        QCoreApplication::processEvents();
        QVERIFY(window.isVisible());
        QVERIFY(window.isActiveWindow());
        ДержатьПоверх(&window, false);
        QCoreApplication::processEvents();
        QVERIFY(window.isActiveWindow());
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        ДержатьПоверх(&window, true);
        QCoreApplication::processEvents();
        QVERIFY(other.isActiveWindow());
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(window.geometry(), QRect(50, 60, 200, 100));
    }

    void twipsArePixelsAtFifteen()
    {
        QCOMPARE(Пикселей(6400), 427);
        QCOMPARE(Пикселей(3650), 243);
        QCOMPARE(Пикселей(15), 1);
        QCOMPARE(Пикселей(0), 0);
    }

    void singleCopyLock()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/other.lock");
        QLockFile other(path);
        QVERIFY(other.tryLock(0));
        УстановитьФайлБлокировки(path);
        QVERIFY(ДругаяКопияЗапущена());
        other.unlock();
        QVERIFY(!ДругаяКопияЗапущена()); // takes the lock now
        QVERIFY(!ДругаяКопияЗапущена()); // and holding it is no second copy
        // Back to the test's own lock, so none is held in the folder about to be removed.
        УстановитьФайлБлокировки(testing::programFolder() + QStringLiteral("/korvein.lock"));
        QVERIFY(!ДругаяКопияЗапущена());
    }
};

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
