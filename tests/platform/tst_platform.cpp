// The platform layer's widgets: the window instances, the keystroke handler, the hand-back,
// the window drag, keep-above, twips and the single-copy lock. Number text is in tst_numbers.
#include "platform/behaviours.h"
#include "platform/field_start.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "tests/support/support.h"
#include "tests/support/test_main.h"

#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QLockFile>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionFrame>
#include <QWheelEvent>
#include <QtTest>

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

    // The handler governs every way in besides typing: a text with one refused character stays
    // out whole, a text it takes goes in, and what code writes is not checked.
    void keyHandlerGovernsEveryWayIn_data()
    {
        QTest::addColumn<bool>("list");
        QTest::newRow("line edit") << false;
        QTest::newRow("editable list") << true;
    }
    void keyHandlerGovernsEveryWayIn()
    {
        QFETCH(bool, list);
        QWidget window;
        QWidget* field;
        QLineEdit* edit;
        if (list) {
            auto* combo = new QComboBox(&window);
            ПравимыйСписок(combo);
            field = combo;
            edit = combo->lineEdit();
        } else {
            field = edit = new QLineEdit(&window);
        }
        ПриНажатииКлавиши(
            field, [](int code) { return (code >= '0' && code <= '9') || code == 8 ? code : 0; });
        window.show();
        edit->setText(QStringLiteral("12"));
        QCOMPARE(testing::waysIn(field, QStringLiteral("3-")), QStringList());
        QCOMPARE(testing::waysIn(field, QStringLiteral(" ")), QStringList());
        QCOMPARE(testing::waysIn(field, QStringLiteral("34")), testing::ways(field));
        QCOMPARE(edit->text(), QStringLiteral("12"));

        // A character typed with a modifier, or several with one key, is typed all the same.
        testing::key(field, Qt::Key_Minus, QStringLiteral("-"), Qt::AltModifier);
        testing::key(field, Qt::Key_unknown, QStringLiteral("5-"));
        QCOMPARE(edit->text(), QStringLiteral("12"));
        testing::key(field, Qt::Key_unknown, QStringLiteral("56"));
        QCOMPARE(edit->text(), QStringLiteral("1256"));

        // Shortcuts that put no text in still work; deleting too.
        testing::key(field, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        QCOMPARE(edit->selectedText(), QStringLiteral("1256"));
        QGuiApplication::clipboard()->clear();
        testing::key(field, Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1256"));
        testing::key(field, Qt::Key_X, QStringLiteral("\x18"), Qt::ControlModifier);
        QCOMPARE(edit->text(), QString());
        testing::key(field, Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("1256"));

        edit->setText(QStringLiteral("-1 кг"));
        QCOMPARE(edit->text(), QStringLiteral("-1 кг"));
        testing::key(field, Qt::Key_Backspace, QStringLiteral("\b"));
        QCOMPARE(edit->text(), QStringLiteral("-1 к"));
    }

    // A paste or a drop that is refused leaves the field as it was and says so once.
    void pasteAsksFirst()
    {
        QLineEdit field;
        int refusals = 0;
        ПриВставке(
            &field, [](const QString& text) { return text.size() <= 3; }, [&refusals] { ++refusals; });
        field.show();
        field.setText(QStringLiteral("ab"));
        const QStringList pastes { QStringLiteral("Ctrl+V"), QStringLiteral("Shift+Insert"),
            QStringLiteral("context menu") };
        for (const QString& way : testing::waysIn(&field, QStringLiteral("1234")))
            QVERIFY2(!pastes.contains(way) && way != u"drop", qPrintable(way));
        QCOMPARE(refusals, 3);
        QCOMPARE(field.text(), QStringLiteral("ab"));
        QCOMPARE(testing::waysIn(&field, QStringLiteral("123")), testing::ways(&field));
        QCOMPARE(refusals, 3);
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

    // A long number written by code reads from its first digit, with the whole number as
    // tooltip; a short one has no tooltip; a tooltip of the window's own stays.
    void longNumberShowsFromItsStart()
    {
        QWidget window;
        auto* field = new QLineEdit(&window);
        field->setGeometry(0, 0, 60, 21);
        ПоказыватьСНачала(field);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString длинное = QStringLiteral("-0,427466040398451");
        field->setText(длинное);
        QCOMPARE(field->cursorPosition(), 0);
        QCOMPARE(field->toolTip(), длинное);
        QCOMPARE(field->text(), длинное);
        field->setText(QStringLiteral("7,85"));
        QCOMPARE(field->toolTip(), QString());

        field->setToolTip(QStringLiteral("Масса в кг"));
        field->setText(длинное);
        QCOMPARE(field->toolTip(), QStringLiteral("Масса в кг"));

        // Typing keeps the cursor where the typing is.
        auto* input = new QLineEdit(&window);
        input->setGeometry(0, 30, 60, 21);
        ПоказыватьСНачала(input);
        input->setFocus();
        QTest::keyClicks(input, QStringLiteral("123456789012345"));
        QCOMPARE(input->cursorPosition(), 15);
        QCOMPARE(input->toolTip(), QStringLiteral("123456789012345"));
    }

    // Written again with the same long text (no textChanged then), the field still shows its
    // start; every write by code counts, the user's End and Home do not and stay where they put
    // the cursor.
    void identicalWriteShowsFromItsStart()
    {
        QWidget window;
        auto* field = new QLineEdit(&window);
        field->setGeometry(0, 0, 90, 21);
        field->setReadOnly(true);
        ПоказыватьСНачала(field);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString длинное = QStringLiteral("54454,272662223");
        field->setText(длинное);
        const quint64 записей = ЗаписейКодом(field);
        for (int i = 1; i <= 2; ++i) {
            field->setText(длинное);
            QCOMPARE(field->cursorPosition(), 0);
            QCOMPARE(ЗаписейКодом(field), записей + i);
        }
        field->setFocus();
        QTest::keyClick(field, Qt::Key_End);
        QCOMPARE(field->cursorPosition(), длинное.size());
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(field->selectedText(), длинное);
        QCOMPARE(ЗаписейКодом(field), записей + 2);
        field->setText(длинное);
        QCOMPARE(field->cursorPosition(), 0);
    }

    // A number wider than its field keeps its sign, every digit before the comma and its
    // exponent in view: a smaller font of the field's own first, down to its floor, then the
    // mantissa shortened on screen; the text, the tooltip and a copy keep the whole number.
    void wideNumberShowsItsExponent_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("smaller"); // drawn in a smaller font
        QTest::addColumn<QString>("shown"); // what is drawn: a null text for the whole number
        QTest::newRow("fits") << 140 << QStringLiteral("-1,5E+15") << false << QString();
        QTest::newRow("smaller font") << 100 << QStringLiteral("1,18229136828101E+15") << true << QString();
        QTest::newRow("shortened") << 60 << QStringLiteral("-1,18229136828101E+15") << true
                                   << QStringLiteral("-1,…E+15");
        QTest::newRow("shortened to the comma")
            << 50 << QStringLiteral("-1,18229136828101E+150") << true << QStringLiteral("-1…E+150");
        QTest::newRow("long whole digits")
            << 70 << QStringLiteral("123456789012345,5") << true << QStringLiteral("123456789012345…");
        QTest::newRow("words stay words")
            << 40 << QStringLiteral("нет данных для пластины") << true << QString();
    }
    void wideNumberShowsItsExponent()
    {
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(bool, smaller);
        QFETCH(QString, shown);
        QWidget window;
        auto* field = new QLineEdit(&window);
        field->setFont(Шрифт(QStringLiteral("MS Sans Serif"), 8.25));
        field->setGeometry(0, 0, width, 21);
        ПоказыватьСНачала(field);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field->setText(text);
        QCOMPARE(field->text(), text);
        QCOMPARE(field->font().pointSizeF() < 8.25, smaller);
        if (shown.isNull())
            QVERIFY(field->font().pointSizeF() >= 6); // a smaller one only for what must show
        const QString drawn = ПоказанныйТекст(field);
        if (shown.isNull()) {
            QCOMPARE(drawn, text);
        } else {
            // `shown` gives what must stay: the start up to "…" and the end after it.
            QVERIFY2(drawn.startsWith(shown.section(u'…', 0, 0)), qPrintable(drawn));
            QVERIFY2(drawn.endsWith(u'…' + shown.section(u'…', 1)), qPrintable(drawn));
        }
        if (!text.startsWith(u'н')) {
            QStyleOptionFrame option;
            option.initFrom(field);
            option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
            const int place
                = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() - 4;
            QVERIFY2(QFontMetricsF(field->font()).horizontalAdvance(drawn) <= place, qPrintable(drawn));
        }
        QCOMPARE(field->toolTip(), smaller ? text : QString());
        testing::shoot(&window, QStringLiteral("platform_wide_") + QString::number(width));
        // The field's own font comes back for a text that fits.
        field->setText(QStringLiteral("1"));
        QCOMPARE(field->font().pointSizeF(), 8.25);
        QCOMPARE(ПоказанныйТекст(field), QStringLiteral("1"));
    }

    // A key's handler runs once per key press, though the guard checks what the key puts in;
    // a paste asks it once per character.
    void keyHandlerRunsOncePerKey()
    {
        QWidget window;
        auto* field = new QLineEdit(&window);
        QStringList asked;
        ПриНажатииКлавиши(field, [&asked](int код) {
            asked << QString(QChar(код));
            return код;
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Space, Qt::NoModifier);
        QTest::keyClicks(field, QStringLiteral("5"));
        QCOMPARE(asked, (QStringList { QStringLiteral(" "), QStringLiteral("5") }));
        QCOMPARE(field->text(), QStringLiteral(" 5"));
        asked.clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("12"));
        QTest::keySequence(field, QKeySequence::Paste);
        QCOMPARE(asked.join(u'|'), QStringLiteral("1|2"));
        QCOMPARE(field->text(), QStringLiteral(" 512"));
    }

    // The wheel changes a list, a spin box or a slider only while it has the keyboard focus;
    // a pointer passing over it changes nothing, and a wheel turn gives it no focus.
    void wheelChangesOnlyTheFocusedList_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("changes");
        for (const char* control : { "list", "editable list", "spin box", "slider" }) {
            QTest::addRow("%s under the pointer", control) << QString::fromLatin1(control) << false << false;
            QTest::addRow("%s with the focus", control) << QString::fromLatin1(control) << true << true;
        }
    }
    void wheelChangesOnlyTheFocusedList()
    {
        QFETCH(QString, control);
        QFETCH(bool, focused);
        QFETCH(bool, changes);
        QWidget window;
        auto* other = new QLineEdit(&window);
        other->setGeometry(0, 0, 80, 21);
        QWidget* target = nullptr;
        std::function<int()> value;
        if (control.endsWith(QStringLiteral("list"))) {
            auto* list = new QComboBox(&window);
            list->setEditable(control.startsWith(QStringLiteral("editable")));
            list->addItems({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") });
            list->setCurrentIndex(1);
            target = list;
            value = [list] { return list->currentIndex(); };
        } else if (control == QStringLiteral("spin box")) {
            auto* spin = new QSpinBox(&window);
            spin->setValue(5);
            target = spin;
            value = [spin] { return spin->value(); };
        } else {
            auto* slider = new QSlider(Qt::Horizontal, &window);
            slider->setRange(0, 100);
            slider->setValue(50);
            target = slider;
            value = [slider] { return slider->value(); };
        }
        target->setGeometry(0, 30, 80, 21);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(target->focusPolicy() & Qt::WheelFocus, Qt::StrongFocus & Qt::WheelFocus);
        (focused ? target : other)->setFocus();
        const int before = value();
        QWidget* receiver = target;
        if (auto* list = qobject_cast<QComboBox*>(target); list && list->lineEdit())
            receiver = list; // the line edit passes the wheel on to its list
        const QPointF at(10, 10);
        for (int notch = 0; notch < 3; ++notch) {
            QWheelEvent wheel(at, receiver->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(receiver, &wheel);
        }
        QCOMPARE(value() != before, changes);
        QCOMPARE(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()), focused);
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

KORVEIN_TEST_MAIN(PlatformTest)
#include "tst_platform.moc"
