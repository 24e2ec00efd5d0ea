// The line calculator's window driven as a person would: typing and Enter, the decimals, the
// history, copy and paste, the hand-back, the way to and from the main window, the picture
// buttons, the sizes, keep-above and the notification-area icon. The engine is in tst_calc.
#include "expression/expression_window.h"
#include "main/main_window.h"
#include "platform/number.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "tests/support/support.h"
#include "tests/support/test_main.h"

#include <QClipboard>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

namespace {

// The three box texts are compared exactly. неЗакончено is for an unfinished line and
// уточнитеВычисление for a failed evaluation. уточните is for a line that does not fit or decimals
// that are no number. The last two differ only in their trailing marks, so a change of one mark
// makes a test fail.
const QString неЗакончено = QStringLiteral("необходимо закончить вводимое выражение!");
const QString уточнитеВычисление = QStringLiteral("Уточните вводимое выражение!!!!!");
const QString уточните = QStringLiteral("Уточните вводимое выражение!");

QString повтор(const QString& кусок, int times)
{
    // Built by appending, so a count of zero or less gives an empty string.
    QString text;
    for (int i = 0; i < times; ++i)
        text += кусок;
    return text;
}

// A mouse move over a widget with the given buttons held.
void двигать(QWidget* widget, QPoint at, Qt::MouseButtons buttons = Qt::NoButton)
{
    // The event's own button is NoButton because a move has no triggering button; the held buttons
    // travel in buttons. sendEvent delivers the event synchronously, so the window's reaction can
    // be checked as soon as this returns.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void нажать(QWidget* widget)
{
    const QPoint at = widget->rect().center();
    // The left button is both the trigger and held. No release follows, so the button keeps its
    // pressed look while the test checks it.
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

} // namespace

class ExpressionTest : public QObject {
    Q_OBJECT

    Форма46* окно = nullptr;

    // Stores the window in окно, so the helpers below and cleanup all work on the same instance.
    Форма46* открыть()
    {
        окно = testing::open<Форма46>();
        return окно;
    }
    // Types the line into Текст1 and presses Enter.
    void ввести(const QString& line)
    {
        testing::type(окно->Текст1, line);
        // Enter is sent with carriage-return text, as a real key press would carry it.
        testing::key(окно->Текст1, Qt::Key_Return, QStringLiteral("\r"));
    }
    void знаков(const QString& decimals)
    {
        // A decimals value already in the list is chosen from it. Any other, such as 9 or abc, is
        // typed into the editable combo, since findText returns -1 for it.
        if (окно->Комбо1->findText(decimals) >= 0)
            testing::choose(окно->Комбо1, decimals);
        else
            testing::retype(окно->Комбо1, decimals);
    }

private slots:
    void initTestCase()
    {
        testing::prepare();
        // The tests read this switch as whether a notification area exists. With false, кн_8 only
        // minimises the window and TrayIcon::Add fails; with true, the icon appears.
        TrayIcon::ПодменитьОбласть(false);
    }
    void cleanup()
    {
        // Reset after every test, so a test that turned the area on cannot change the next one.
        // окно is cleared so no test starts with a pointer to a closed window.
        TrayIcon::ПодменитьОбласть(false);
        testing::closeAll();
        окно = nullptr;
    }

    // --- the window ---

    void opensWithDefaults()
    {
        открыть();
        QCOMPARE(окно->objectName(), QStringLiteral("Форма46"));
        QVERIFY(окно->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(окно->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The full height of 177 sits with Строка2 at y 176, one pixel above the bottom edge.
        // togglesCompactSize checks the same relation at 89 and 88.
        QCOMPARE(окно->size(), QSize(281, 177));
        QCOMPARE(окно->Текст1->text(), QString());
        QCOMPARE(окно->Текст2->text(), QStringLiteral("0"));
        QCOMPARE(окно->Комбо1->currentText(), QString());
        // Seven entries: an empty one first, which leaves the result unrounded, and 6 as the last.
        QCOMPARE(окно->Комбо1->count(), 7);
        QCOMPARE(окно->Комбо1->itemText(0), QString());
        QCOMPARE(окно->Комбо1->itemText(6), QStringLiteral("6"));
        QCOMPARE(окно->Список2->count(), 0);
        QVERIFY(окно->Проверка1->isChecked());
        QVERIFY(окно->Проверка2->isChecked());
        QVERIFY(окно->Текст3->isHidden());
        QCOMPARE(окно->focusWidget(), окно->Текст1);
        QCOMPARE(окно->Текст1->toolTip(), QStringLiteral("Поле ввода выражения"));
        QCOMPARE(окно->Текст2->toolTip(), QStringLiteral("Результат"));
        QCOMPARE(окно->Комбо1->toolTip(), QStringLiteral("Количество знаков после запятой"));
        QCOMPARE(окно->Список2->toolTip(), QStringLiteral("История выражений"));
        QCOMPARE(окно->кн_7->toolTip(), QStringLiteral(" Выход "));
        QCOMPARE(окно->кн_8->geometry(), QRect(221, 8, 24, 24));
        QCOMPARE(окно->Строка2->y(), 176);
        // Its own icon, not the program's.
        QVERIFY(!окно->windowIcon().isNull());
        // The pixels are compared rather than the QIcon objects, so an icon that only looks the
        // same would still fail.
        QVERIFY(окно->windowIcon().pixmap(32, 32).toImage()
            != QApplication::windowIcon().pixmap(32, 32).toImage());
        testing::shoot(окно, QStringLiteral("expression-empty"));
    }

    void evaluatesTypedLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("normalised");
        // normalised is the hidden Текст3. It shows the line after пи and pi are written out as a
        // number, points become commas and function names are upper-cased. e stays as the word E
        // rather than becoming a number.
        QTest::newRow("point") << "2.5*2"
                               << ""
                               << "5"
                               << "2,5*2";
        QTest::newRow("comma") << "2,5*2"
                               << ""
                               << "5"
                               << "2,5*2";
        QTest::newRow("пи") << "пи*2"
                            << ""
                            << "6,28318530717958"
                            << "3,14159265358979*2";
        QTest::newRow("pi") << "pi"
                            << ""
                            << "3,14159265358979"
                            << "3,14159265358979";
        QTest::newRow("sin") << "sin(пи/2)*2"
                             << ""
                             << "2"
                             << "SIN(3,14159265358979/2)*2";
        QTest::newRow("e") << "e"
                           << ""
                           << "2,71828182845905"
                           << "E";
        // With the empty decimals entry the result shows 15 significant digits, so 10/3 gives
        // 3,33333333333333.
        QTest::newRow("full text") << "10/3"
                                   << ""
                                   << "3,33333333333333"
                                   << "10/3";
        QTest::newRow("0 decimals") << "10/3"
                                    << "0"
                                    << "3"
                                    << "10/3";
        QTest::newRow("1 decimal") << "10/3"
                                   << "1"
                                   << "3,3"
                                   << "10/3";
        QTest::newRow("2 decimals") << "10/3"
                                    << "2"
                                    << "3,33"
                                    << "10/3";
        QTest::newRow("3 decimals") << "10/3"
                                    << "3"
                                    << "3,333"
                                    << "10/3";
        QTest::newRow("4 decimals") << "10/3"
                                    << "4"
                                    << "3,3333"
                                    << "10/3";
        QTest::newRow("5 decimals") << "10/3"
                                    << "5"
                                    << "3,33333"
                                    << "10/3";
        QTest::newRow("6 decimals") << "10/3"
                                    << "6"
                                    << "3,333333"
                                    << "10/3";
        // 9 is not in the list and is typed in. The result is then the same unrounded text as with
        // the empty entry.
        QTest::newRow("9 decimals typed") << "10/3"
                                          << "9"
                                          << "3,33333333333333"
                                          << "10/3";
        // A whole result carries no trailing zeros, so 5 under three decimals stays 5, not 5,000.
        QTest::newRow("whole under 3") << "2+3"
                                       << "3"
                                       << "5"
                                       << "2+3";
        QTest::newRow("whole under 0") << "2*3"
                                       << "0"
                                       << "6"
                                       << "2*3";
        // Small results use exponent form, as 1E-05. Under a decimals pattern, 10^20 is written
        // out in full digits.
        QTest::newRow("exponent result") << "10^-5"
                                         << ""
                                         << "1E-05"
                                         << "10^-5";
        QTest::newRow("exponent in") << "1.5E+20/3"
                                     << ""
                                     << "5E+19"
                                     << "1,5E+20/3";
        QTest::newRow("big under pattern") << "10^20"
                                           << "2"
                                           << "100000000000000000000"
                                           << "10^20";
        QTest::newRow("precedence") << "2*3^2"
                                    << ""
                                    << "18"
                                    << "2*3^2";
    }
    void evaluatesTypedLine()
    {
        QFETCH(QString, typed);
        QFETCH(QString, decimals);
        QFETCH(QString, result);
        QFETCH(QString, normalised);
        открыть();
        testing::Boxes boxes;
        if (!decimals.isEmpty())
            знаков(decimals);
        ввести(typed);
        // After a good line: no box, the result and the normalised line shown, the line emptied,
        // and focus back on it. The history keeps the line as typed, not as normalised.
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(окно->Текст2->text(), result);
        QCOMPARE(окно->Текст3->text(), normalised);
        QCOMPARE(окно->Текст1->text(), QString());
        QCOMPARE(окно->Список2->count(), 1);
        QCOMPARE(окно->Список2->item(0)->text(), typed);
        QCOMPARE(окно->focusWidget(), окно->Текст1);
    }

    // A failed evaluation shows one box and no result: nothing wrong can be handed back.
    void failedEvaluationShowsNoResult_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("2пи") << "2пи";
        QTest::newRow("5^") << "5^";
        QTest::newRow("5%") << "5%";
        QTest::newRow("2 3") << "2 3";
        QTest::newRow("2(3)") << "2(3)";
        QTest::newRow("stray )") << "2+3)";
        QTest::newRow("1/0") << "1/0";
        QTest::newRow("overflow") << "10^400";
        QTest::newRow("word") << "abc";
        // The trailing blank makes 5- a failed evaluation with one box, whereas 5- without the
        // blank counts as unfinished.
        QTest::newRow("ends in blank") << "5- ";
    }
    void failedEvaluationShowsNoResult()
    {
        QFETCH(QString, typed);
        открыть();
        testing::Boxes boxes;
        знаков(QStringLiteral("2"));
        ввести(typed);
        // A failure empties Текст2 rather than leaving "0" or the last result. The double-click
        // that follows therefore finds nothing to hand back, and no main window is created.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), уточнитеВычисление);
        QCOMPARE(boxes.lastTitle(), QStringLiteral("Извините, но ..."));
        QCOMPARE(boxes.all.last().значок, platform::Значок::Информация);
        QCOMPARE(окно->Текст2->text(), QString());
        QCOMPARE(окно->Текст3->text(), QString());
        QCOMPARE(окно->Текст1->text(), QString());
        QCOMPARE(окно->Список2->count(), 1);
        QCOMPARE(окно->Список2->item(0)->text(), typed);

        // The empty result reaches neither register X nor the main window.
        testing::doubleClick(окно->Текст2);
        QVERIFY(!platform::Экземпляр<Форма1>());
    }

    // An unfinished line is refused and stays for finishing; the last result does not stand
    // beside it, so nothing is handed back.
    void unfinishedLineIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        for (const char* line : { "5-", "5+", "5/", "5*", "sin(" })
            QTest::newRow(line) << QString::fromLatin1(line);
    }
    void unfinishedLineIsRefused()
    {
        QFETCH(QString, typed);
        открыть();
        // The first line gives a result, so the test can see that the refusal clears it.
        ввести(QStringLiteral("1+1"));
        testing::Boxes boxes;
        ввести(typed);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), неЗакончено);
        QCOMPARE(boxes.lastTitle(), QStringLiteral("Извините, но ..."));
        QCOMPARE(окно->Текст1->text(), typed);
        QCOMPARE(окно->Текст2->text(), QString());
        // The refused line is not added to the history, so the count stays at the one entry from
        // 1+1.
        QCOMPARE(окно->Список2->count(), 1);
        testing::doubleClick(окно->Текст2);
        QVERIFY(!platform::Экземпляр<Форма1>());
        // Finished, it gives its result.
        ввести(QStringLiteral("1"));
        QCOMPARE(boxes.count(), 1);
        QVERIFY(!окно->Текст2->text().isEmpty());
    }

    // A line as long as the field holds, pasted in, gives its whole value or a failure; π
    // written out must not push the tail of the line out of the normalised text.
    void fullLineGivesResultOrBox_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("resultStart");
        QTest::addColumn<QString>("message");
        const int field = 32767;
        // 16383 pairs of 1+ and a last 1 fill the field exactly and sum to 16384. A line of 32766
        // parentheses and 1 also fills it but nests beyond the evaluator's limit.
        QTest::newRow("sum") << повтор(QStringLiteral("1+"), field / 2) + QStringLiteral("1") << "16384"
                             << "";
        QTest::newRow("groups") << повтор(QStringLiteral("("), field - 1) + QStringLiteral("1") << ""
                                << уточнитеВычисление;
        // 1927 π fit written out (32767 characters), the 1928th does not.
        QTest::newRow("π that fit") << повтор(QStringLiteral("пи+"), 1926) + QStringLiteral("пи")
                                    << platform::T(1927 * 3.14159265358979).left(8) << "";
        // 10922 terms are 32765 characters as typed and fit the field. Written out they are far
        // longer, so the line is refused before any evaluation.
        QTest::newRow("π beyond the field")
            << повтор(QStringLiteral("пи+"), field / 3 - 1) + QStringLiteral("пи") << "" << уточните;
    }
    void fullLineGivesResultOrBox()
    {
        QFETCH(QString, line);
        QFETCH(QString, resultStart);
        QFETCH(QString, message);
        открыть();
        testing::Boxes boxes;
        platform::ПоместитьВБуфер(line);
        testing::click(окно->кн_5);
        // The paste must arrive whole, since the comparison is against the full length.
        QCOMPARE(окно->Текст1->text().size(), line.size());
        testing::key(окно->Текст1, Qt::Key_Return, QStringLiteral("\r"));
        QCOMPARE(окно->Список2->item(0)->text(), line);
        if (message.isEmpty()) {
            QCOMPARE(boxes.count(), 0);
            QVERIFY2(окно->Текст2->text().startsWith(resultStart), qPrintable(окно->Текст2->text()));
            return;
        }
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), message);
        if (message == уточните) {
            // Nothing was evaluated: no result, the line stays for correcting.
            QCOMPARE(окно->Текст2->text(), QString());
            // The kept line is the upper-cased form of what was pasted.
            QCOMPARE(окно->Текст1->text(), line.toUpper());
        } else {
            QCOMPARE(окно->Текст2->text(), QString());
        }
    }

    // A paste longer than the line holds is refused whole, by the button, the keys and the
    // context menu alike: the line keeps what it had, and the box says to correct it.
    void pasteThatDoesNotFitIsRefused()
    {
        открыть();
        testing::type(окно->Текст1, QStringLiteral("1+"));
        // 16383 pairs plus six digits make 32772 characters, five more than the field holds.
        const QString длинная = повтор(QStringLiteral("0+"), 16383) + QStringLiteral("123456");
        QCOMPARE(длинная.size(), 32772);
        testing::Boxes boxes;
        platform::ПоместитьВБуфер(длинная);
        testing::click(окно->кн_5);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), уточните);
        QCOMPARE(окно->Текст1->text(), QStringLiteral("1+"));

        const QStringList вставки { QStringLiteral("Ctrl+V"), QStringLiteral("Shift+Insert"),
            QStringLiteral("context menu"), QStringLiteral("drop") };
        // waysIn reports the ways by which the text actually got into the line. None of the paste,
        // drop or context-menu ways may be among them, and between them they raise the box count
        // from 1 to 4.
        for (const QString& way : testing::waysIn(окно->Текст1, длинная))
            QVERIFY2(!вставки.contains(way), qPrintable(way));
        QCOMPARE(boxes.count(), 4);
        QCOMPARE(boxes.lastText(), уточните);
        QCOMPARE(окно->Текст1->text(), QStringLiteral("1+"));

        // What fits goes in, also in place of a selection that makes room.
        QCOMPARE(testing::waysIn(окно->Текст1, QStringLiteral("2")), testing::ways(окно->Текст1));
        // The field is full; replacing six selected characters with two leaves 32763, which fits,
        // so no box appears.
        окно->Текст1->setText(повтор(QStringLiteral("1"), 32767));
        окно->Текст1->setSelection(0, 6);
        QGuiApplication::clipboard()->setText(QStringLiteral("2+"));
        testing::key(окно->Текст1, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        QCOMPARE(окно->Текст1->text().left(3), QStringLiteral("2+1"));
        QCOMPARE(boxes.count(), 4);
    }

    void enterOnEmptyLineDoesNothing()
    {
        открыть();
        testing::Boxes boxes;
        // An empty line gives no box and no history entry, and the result keeps its starting "0".
        ввести(QString());
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(окно->Список2->count(), 0);
        QCOMPARE(окно->Текст2->text(), QStringLiteral("0"));
    }

    // A decimals text that is no number: the full result, then the window's own box, and the
    // upper-cased line stays for correcting.
    void decimalsThatAreNoNumber()
    {
        открыть();
        testing::Boxes boxes;
        знаков(QStringLiteral("abc"));
        ввести(QStringLiteral("10/3+pi"));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), уточните);
        // The result is still shown unrounded before the box appears. The line stays upper-cased,
        // with pi as PI, for correcting.
        QCOMPARE(окно->Текст2->text(), platform::T(10.0 / 3 + 3.14159265358979));
        QCOMPARE(окно->Текст1->text(), QStringLiteral("10/3+PI"));
    }

    // The line and the decimals take text; the result is shown and copied but takes none.
    void onlyInputsTakeText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("input");
        QTest::newRow("line") << "Текст1" << true;
        QTest::newRow("decimals") << "Комбо1" << true;
        QTest::newRow("result") << "Текст2" << false;
    }
    void onlyInputsTakeText()
    {
        QFETCH(QString, field);
        QFETCH(bool, input);
        открыть();
        ввести(QStringLiteral("6*7"));
        auto* target = testing::child<QWidget>(окно, field);
        auto* combo = qobject_cast<QComboBox*>(target);
        QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(target);
        QVERIFY(edit);
        // Typing is checked for the field. For the result field, the text must still be readable
        // and copyable.
        testing::takesTextOnlyAsInput(target, input);
        if (!input) {
            // The window's own copy key gives the result too.
            QCOMPARE(edit->text(), QStringLiteral("42"));
            testing::click(окно->кн_4);
            QCOMPARE(platform::ТекстБуфера(), QStringLiteral("42"));
        }
    }

    void historyLineComesBackAsTyped()
    {
        открыть();
        ввести(QStringLiteral("пи*2"));
        ввести(QStringLiteral("1.5+1"));
        QCOMPARE(окно->Список2->count(), 2);
        QListWidgetItem* first = окно->Список2->item(0);
        QCOMPARE(first->text(), QStringLiteral("пи*2"));
        testing::type(окно->Текст1, QStringLiteral("7"));
        // A click replaces the 7 typed in the meantime with the history line as typed, not its
        // normalised form, and focus goes back to the line.
        QTest::mouseClick(
            окно->Список2->viewport(), Qt::LeftButton, {}, окно->Список2->visualItemRect(first).center());
        QCOMPARE(окно->Текст1->text(), QStringLiteral("пи*2"));
        QCOMPARE(окно->focusWidget(), окно->Текст1);
        testing::key(окно->Текст1, Qt::Key_Return, QStringLiteral("\r"));
        QCOMPARE(окно->Текст2->text(), QStringLiteral("6,28318530717958"));
        // Entering the recalled line again adds a third entry, so repeated lines are kept.
        QCOMPARE(окно->Список2->count(), 3);

        // кн_6 empties both the history and the line.
        testing::click(окно->кн_6);
        QCOMPARE(окно->Список2->count(), 0);
        QCOMPARE(окно->Текст1->text(), QString());
    }

    // A line chosen in the history with the arrow keys comes back as a clicked one does.
    void historyLineComesBackByKeyboard()
    {
        открыть();
        ввести(QStringLiteral("1+1"));
        ввести(QStringLiteral("пи*2"));
        // The window is shown and activated because key navigation in the list needs real focus.
        окно->show();
        окно->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(окно));
        testing::type(окно->Текст1, QStringLiteral("7"));
        окно->Список2->setFocus();
        QTest::keyClick(окно->Список2, Qt::Key_Down);
        QVERIFY(окно->Список2->currentItem());
        const QString первая = окно->Список2->currentItem()->text();
        QCOMPARE(окно->Текст1->text(), первая);
        QCOMPARE(окно->focusWidget(), окно->Текст1);
        окно->Список2->setFocus();
        // Which item the first Down selects is not assumed. The second key is chosen so that it
        // moves to the other of the two entries.
        QTest::keyClick(окно->Список2, первая == u"1+1" ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(окно->Текст1->text() != первая);
        QCOMPARE(окно->Текст1->text(), окно->Список2->currentItem()->text());
        QCOMPARE(окно->focusWidget(), окно->Текст1);
        // Coming into the list by Tab recalls nothing by itself.
        окно->Текст1->setText(QStringLiteral("5"));
        // Focus given by Tab selects nothing new, so the line keeps the 5.
        окно->Список2->setFocus(Qt::TabFocusReason);
        QCOMPARE(окно->Текст1->text(), QStringLiteral("5"));
    }

    void choosingDecimalsRecomputesNothing()
    {
        открыть();
        ввести(QStringLiteral("10/3"));
        // Choosing 2 decimals after a result leaves the unrounded text, because only Enter formats
        // a result.
        testing::choose(окно->Комбо1, QStringLiteral("2"));
        QCOMPARE(окно->Текст2->text(), QStringLiteral("3,33333333333333"));
        QCOMPARE(окно->focusWidget(), окно->Текст1);
    }

    // Copy puts the result on the clipboard; paste appends the clipboard to the line, and a
    // result in exponent form reads back as one number.
    void copiesAndPastes()
    {
        открыть();
        ввести(QStringLiteral("10^-5"));
        QCOMPARE(окно->Текст2->text(), QStringLiteral("1E-05"));
        testing::click(окно->кн_4);
        QCOMPARE(platform::ТекстБуфера(), QStringLiteral("1E-05"));
        testing::type(окно->Текст1, QStringLiteral("2*"));
        // The paste appends to what is typed, giving 2*1E-05. Evaluated, it gives 2E-05, so 1E-05
        // is read as one number and not as E followed by -05.
        testing::click(окно->кн_5);
        QCOMPARE(окно->Текст1->text(), QStringLiteral("2*1E-05"));
        testing::key(окно->Текст1, Qt::Key_Return, QStringLiteral("\r"));
        QCOMPARE(окно->Текст2->text(), QStringLiteral("2E-05"));

        platform::ПоместитьВБуфер(QStringLiteral("1,5E+20"));
        // The line is empty after the last Enter, so the paste makes the whole line.
        testing::click(окно->кн_5);
        testing::key(окно->Текст1, Qt::Key_Return, QStringLiteral("\r"));
        QCOMPARE(окно->Текст2->text(), QStringLiteral("1,5E+20"));
    }

    // A double-click on the result shows the main window with the result in register X; the
    // line calculator stays open.
    void handsResultBack()
    {
        открыть();
        QVERIFY(!platform::Экземпляр<Форма1>());
        знаков(QStringLiteral("3"));
        ввести(QStringLiteral("2/3"));
        // 2/3 under three decimals rounds up its last digit to 0,667.
        QCOMPARE(окно->Текст2->text(), QStringLiteral("0,667"));
        testing::doubleClick(окно->Текст2);
        QVERIFY(platform::Экземпляр<Форма1>());
        // Register X receives the text as shown, rounded, not the full value.
        QCOMPARE(testing::registerX(), QStringLiteral("0,667"));
        QVERIFY(platform::Экземпляр<Форма46>());
        QVERIFY(окно->isVisible());
    }

    // The main window's key Строка gives way to the line calculator, and its first button
    // gives way back.
    void takesTurnsWithMainWindow()
    {
        Форма1* главное = testing::open<Форма1>();
        auto* строка = testing::child<QPushButton>(главное, QStringLiteral("Строка"));
        QVERIFY(строка);
        QVERIFY(строка->isEnabled());
        testing::Boxes boxes;
        testing::click(строка);
        // Windows closed with deleteLater are only destroyed when deferred deletions are flushed.
        // Without this, Экземпляр would still find the closed window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(boxes.count(), 0);
        окно = platform::Экземпляр<Форма46>();
        QVERIFY(окно);
        QVERIFY(окно->isVisible());
        // The main window is gone rather than hidden: the two windows take turns.
        QVERIFY(!platform::Экземпляр<Форма1>());

        ввести(QStringLiteral("7*6"));
        testing::click(окно->кн_1_1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!platform::Экземпляр<Форма46>());
        QVERIFY(platform::Экземпляр<Форма1>());
        QVERIFY(platform::Экземпляр<Форма1>()->isVisible());

        // Opened again, the line calculator starts from its defaults.
        testing::click(platform::Экземпляр<Форма1>()->Строка);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        окно = platform::Экземпляр<Форма46>();
        QVERIFY(окно);
        // The history and result are back to their defaults, so the window is a new instance and
        // not the earlier one shown again.
        QCOMPARE(окно->Список2->count(), 0);
        QCOMPARE(окно->Текст2->text(), QStringLiteral("0"));
    }

    // Where the line calculator cannot be shown, the main window says so and stays.
    void mainWindowStaysWhenLineCalculatorFails()
    {
        Форма1* главное = testing::open<Форма1>();
        // A factory returning null makes opening the line calculator fail. The real factory is
        // registered again straight after the click, so later tests open a working window.
        platform::ЗарегистрироватьОкно(QStringLiteral("Форма46"), []() -> QWidget* { return nullptr; });
        testing::Boxes boxes;
        testing::click(главное->Строка);
        platform::ЗарегистрироватьОкно<Форма46>(QStringLiteral("Форма46"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), QStringLiteral("Не удалось открыть строчный калькулятор"));
        QCOMPARE(boxes.lastTitle(), QStringLiteral("Извините, но ..."));
        QCOMPARE(boxes.all.last().значок, platform::Значок::Информация);
        QCOMPARE(platform::Экземпляр<Форма1>(), главное);
        QVERIFY(главное->isVisible());
        QVERIFY(!platform::Экземпляр<Форма46>());
    }

    void exitClosesWithoutMainWindow()
    {
        открыть();
        // Exit closes the line calculator without bringing back the main window.
        testing::click(окно->кн_7);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!platform::Экземпляр<Форма46>());
        QVERIFY(!platform::Экземпляр<Форма1>());
    }

    void togglesKeepAbove()
    {
        открыть();
        testing::click(окно->кн_2);
        QVERIFY(!окно->Проверка1->isChecked());
        // Changing window flags hides a Qt window, so the visible check confirms it is shown
        // again. Only the keep-above flag changes; frameless stays.
        QVERIFY(!окно->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(окно->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(окно->isVisible());
        QCOMPARE(окно->кн_2->toolTip(), QStringLiteral(" Поверх всех окон / включить "));
        // Just after the click the mouse is still over the button, so the hover picture of the new
        // state shows. Moving over the background gives its normal picture.
        QCOMPARE(окно->кн_2->Картинка(), QStringLiteral("кн_2_2о"));
        двигать(окно, QPoint(150, 50));
        QCOMPARE(окно->кн_2->Картинка(), QStringLiteral("кн_2_1о"));
        testing::click(окно->кн_2);
        QVERIFY(окно->Проверка1->isChecked());
        QVERIFY(окно->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(окно->кн_2->toolTip(), QStringLiteral(" Поверх всех окон / отключить "));
        QCOMPARE(окно->кн_2->Картинка(), QStringLiteral("кн_2_2в"));
    }

    void togglesCompactSize()
    {
        открыть();
        ввести(QStringLiteral("1+2"));
        testing::click(окно->кн_3);
        QVERIFY(!окно->Проверка2->isChecked());
        // The compact height keeps Строка2 on the last pixel row, as the full height does.
        QCOMPARE(окно->height(), 89);
        QCOMPARE(окно->Строка2->y(), 88);
        QCOMPARE(окно->кн_3->toolTip(), QStringLiteral(" Нормальный размер "));
        QCOMPARE(окно->кн_3->Картинка(), QStringLiteral("кн_3_2н"));
        testing::shoot(окно, QStringLiteral("expression-compact"));
        testing::click(окно->кн_3);
        QVERIFY(окно->Проверка2->isChecked());
        QCOMPARE(окно->height(), 177);
        QCOMPARE(окно->Строка2->y(), 176);
        QCOMPARE(окно->кн_3->toolTip(), QStringLiteral(" Минимизировать "));
    }

    // Each button: hover, pressed and normal pictures, and its tooltip.
    void buttonsChangeTheirLook_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("hover");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("tooltip");
        // Apart from the first button, the names end in 1 for normal, 2 for hover and 3 for
        // pressed; кн_1_1 uses кн_1_0 for normal. For кн_2 and кн_3 a letter follows the number.
        QTest::newRow("main") << "кн_1_1"
                              << "кн_1_0"
                              << "кн_1_2"
                              << "кн_1_3"
                              << " Открыть основной калькулятор ";
        QTest::newRow("on top") << "кн_2"
                                << "кн_2_1в"
                                << "кн_2_2в"
                                << "кн_2_3в"
                                << " Поверх всех окон / отключить ";
        QTest::newRow("size") << "кн_3"
                              << "кн_3_1м"
                              << "кн_3_2м"
                              << "кн_3_3м"
                              << " Минимизировать ";
        QTest::newRow("copy") << "кн_4"
                              << "кн_4_1"
                              << "кн_4_2"
                              << "кн_4_3"
                              << " Копировать результат в буфер обмена ";
        QTest::newRow("paste") << "кн_5"
                               << "кн_5_1"
                               << "кн_5_2"
                               << "кн_5_3"
                               << " Вставить в выражение ";
        QTest::newRow("clear") << "кн_6"
                               << "кн_6_1"
                               << "кн_6_2"
                               << "кн_6_3"
                               << " Очистить историю выражений ";
        QTest::newRow("tray") << "кн_8"
                              << "кн_8_1"
                              << "кн_8_2"
                              << "кн_8_3"
                              << " Свернуть ";
        QTest::newRow("exit") << "кн_7"
                              << "кн_7_1"
                              << "кн_7_2"
                              << "кн_7_3"
                              << " Выход ";
    }
    void buttonsChangeTheirLook()
    {
        QFETCH(QString, button);
        QFETCH(QString, normal);
        QFETCH(QString, hover);
        QFETCH(QString, pressed);
        QFETCH(QString, tooltip);
        открыть();
        // The button is found by object name as a QLabel and then treated as a КнопкаКартинка.
        auto* кнопка = static_cast<КнопкаКартинка*>(testing::child<QLabel>(окно, button));
        QVERIFY(кнопка);
        QCOMPARE(кнопка->Картинка(), normal);
        // Every picture is 24 by 24, the size of the button's geometry in opensWithDefaults.
        QCOMPARE(кнопка->pixmap().size(), QSize(24, 24));
        двигать(кнопка, QPoint(5, 5));
        QCOMPARE(кнопка->Картинка(), hover);
        QCOMPARE(кнопка->toolTip(), tooltip);
        const QImage hoverLook = кнопка->pixmap().toImage();
        нажать(кнопка);
        QCOMPARE(кнопка->Картинка(), pressed);
        QVERIFY(кнопка->pixmap().toImage() != hoverLook);
        // Moving over the window's background is what puts every button back to its normal
        // picture.
        двигать(окно, QPoint(150, 50));
        QCOMPARE(кнопка->Картинка(), normal);
    }

    // The first button resets the others before it shows its own hover picture.
    void mainButtonResetsTheOthers()
    {
        открыть();
        двигать(окно->кн_4, QPoint(5, 5));
        QCOMPARE(окно->кн_4->Картинка(), QStringLiteral("кн_4_2"));
        // Hovering the first button resets кн_4 to its normal picture before кн_1_1 shows its
        // hover picture.
        двигать(окно->кн_1_1, QPoint(5, 5));
        QCOMPARE(окно->кн_4->Картинка(), QStringLiteral("кн_4_1"));
        QCOMPARE(окно->кн_1_1->Картинка(), QStringLiteral("кн_1_2"));
    }

    // The window follows the mouse with the left button held over its background, the
    // history or the result.
    void dragsWindow_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("background") << "";
        QTest::newRow("history") << "Список2";
        QTest::newRow("result") << "Текст2";
    }
    void dragsWindow()
    {
        QFETCH(QString, source);
        открыть();
        QWidget* над = окно;
        if (source == u"Список2")
            над = окно->Список2->viewport();
        else if (source == u"Текст2")
            над = окно->Текст2;
        const QPoint start = окно->pos();
        // The first move with the left button held fixes the starting point. The second moves the
        // window by the difference: (40,25) minus (10,10) is (30,15).
        двигать(над, QPoint(10, 10), Qt::LeftButton);
        двигать(над, QPoint(40, 25), Qt::LeftButton);
        QCOMPARE(окно->pos(), start + QPoint(30, 15));
        // A move with no button held ends the drag, so the position stays where it is.
        двигать(над, QPoint(60, 60));
        QCOMPARE(окно->pos(), start + QPoint(30, 15));
        if (над != окно)
            QCOMPARE(окно->focusWidget(), окно->Текст1);
    }

    // A mere pass of the mouse over the result or the history, no button held, sends the
    // typing back to the expression line.
    void passingMouseFocusesLine_data()
    {
        QTest::addColumn<QString>("over");
        QTest::newRow("result") << "Текст2";
        QTest::newRow("history") << "Список2";
    }
    void passingMouseFocusesLine()
    {
        QFETCH(QString, over);
        открыть();
        // Focus only moves between widgets of a shown, active window, so both are awaited before
        // the check.
        окно->show();
        QVERIFY(QTest::qWaitForWindowExposed(окно));
        окно->activateWindow();
        окно->Комбо1->setFocus();
        QCOMPARE(окно->focusWidget(), окно->Комбо1);
        QWidget* над = over == u"Текст2" ? static_cast<QWidget*>(окно->Текст2) : окно->Список2->viewport();
        // Two moves with no button held are made, and focus must leave Комбо1 for Текст1.
        QTest::mouseMove(над, QPoint(10, 5));
        QTest::mouseMove(над, QPoint(20, 8));
        QCOMPARE(окно->focusWidget(), окно->Текст1);
    }

    // Hidden into the notification area and brought back by a left-button press on the icon.
    void hidesIntoNotificationArea()
    {
        TrayIcon::ПодменитьОбласть(true);
        открыть();
        ввести(QStringLiteral("6*7"));
        QSystemTrayIcon* значок = окно->cTray->Значок();
        // The icon exists but stays hidden until кн_8 is clicked.
        QVERIFY(!значок->isVisible());
        testing::click(окно->кн_8);
        QVERIFY(!окно->isVisible());
        QVERIFY(значок->isVisible());
        QCOMPARE(значок->toolTip(), QStringLiteral("Строчный калькулятор"));
        QVERIFY(!значок->icon().isNull());
        QVERIFY(platform::Экземпляр<Форма46>());

        // The context and double-click activations leave the window hidden; only Trigger brings it
        // back.
        emit значок->activated(QSystemTrayIcon::Context);
        emit значок->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(!окно->isVisible());
        QVERIFY(значок->isVisible());

        emit значок->activated(QSystemTrayIcon::Trigger);
        QVERIFY(окно->isVisible());
        QVERIFY(!значок->isVisible());
        // The result and history survive the round trip, so the same window is hidden and shown
        // again, not rebuilt.
        QCOMPARE(окно->Текст2->text(), QStringLiteral("42"));
        QCOMPARE(окно->Список2->count(), 1);
    }

    // Where the desktop has no notification area the window goes to the task bar, not out of
    // reach.
    void staysShownWithoutNotificationArea()
    {
        TrayIcon::ПодменитьОбласть(false);
        открыть();
        testing::click(окно->кн_8);
        QVERIFY(окно->isVisible());
        // Without an area, кн_8 minimises the window. It stays visible and reachable, and the icon
        // is not shown.
        QVERIFY(окно->isMinimized());
        QVERIFY(!окно->cTray->Значок()->isVisible());
        QVERIFY(platform::Экземпляр<Форма46>());
    }

    // Back from the notification area, by its icon or by the main window's key "Строка", the
    // window stands where it stood and its icon is gone.
    void comesBackWhereItStood_data()
    {
        QTest::addColumn<bool>("byIcon");
        QTest::newRow("icon") << true;
        QTest::newRow("Строка") << false;
    }
    void comesBackWhereItStood()
    {
        QFETCH(bool, byIcon);
        TrayIcon::ПодменитьОбласть(true);
        открыть();
        окно->move(150, 120);
        testing::click(окно->кн_8);
        QSystemTrayIcon* значок = окно->cTray->Значок();
        QVERIFY(!окно->isVisible());
        QVERIFY(значок->isVisible());
        // The move while hidden must not count. Coming back uses the position from the moment of
        // hiding, 150,120.
        окно->move(0, 0); // where a window manager may map a window shown again
        if (byIcon) {
            emit значок->activated(QSystemTrayIcon::Trigger);
        } else {
            Форма1* главное = testing::open<Форма1>();
            testing::click(главное->Строка);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Строка reuses the hidden instance rather than making a new one, so this path
            // restores it too.
            QCOMPARE(platform::Экземпляр<Форма46>(), окно);
        }
        QVERIFY(окно->isVisible());
        QVERIFY(!значок->isVisible());
        QCOMPARE(окно->pos(), QPoint(150, 120));
    }

    // Closing the window removes its icon, whichever way it closes.
    void closingRemovesIcon()
    {
        TrayIcon::ПодменитьОбласть(true);
        открыть();
        testing::click(окно->кн_8);
        // QPointer becomes null when the icon is deleted, which is what the last check needs.
        QPointer<QSystemTrayIcon> значок = окно->cTray->Значок();
        QVERIFY(значок->isVisible());
        окно->close();
        // After close the icon is either hidden or already gone. After deferred deletions are
        // flushed it must be gone.
        QVERIFY(!значок || !значок->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!значок);
    }

    void trayIconOnItsOwn()
    {
        TrayIcon::ПодменитьОбласть(true);
        TrayIcon icon;
        icon.Delete(); // before Add: harmless
        QList<int> codes;
        // The codes are collected in order, so the comparison checks both the values and their
        // sequence.
        connect(&icon, &TrayIcon::OnIcon, this, [&codes](int code) { codes.append(code); });
        icon.ToolTipText = QString(70, QLatin1Char('x'));
        icon.Icon = QIcon(platform::Картинка(QStringLiteral(":/expression/icon.svg"), QSize(16, 16)));
        QVERIFY(icon.Add());
        // A tooltip of 70 characters is cut to 63.
        QCOMPARE(icon.Значок()->toolTip().size(), 63);
        emit icon.Значок()->activated(QSystemTrayIcon::Trigger);
        emit icon.Значок()->activated(QSystemTrayIcon::Context);
        // A Trigger activation reports code 1 and a context activation code 4.
        QCOMPARE(codes, QList<int>({ 1, 4 }));
        icon.Delete();
        // A second Delete after the first has no further effect.
        icon.Delete();
        QVERIFY(!icon.Показан());
        TrayIcon::ПодменитьОбласть(false);
        // With no area, Add reports failure and nothing is shown.
        QVERIFY(!icon.Add());
        QVERIFY(!icon.Показан());
    }

    void screenshotWithHistory()
    {
        открыть();
        знаков(QStringLiteral("3"));
        ввести(QStringLiteral("sin(пи/6)*2+10/3"));
        ввести(QStringLiteral("2*3^2"));
        testing::type(окно->Текст1, QStringLiteral("(1+2)*"));
        // The copy button is hovered, so the screenshot shows a hover picture.
        двигать(окно->кн_4, QPoint(5, 5));
        testing::shoot(окно, QStringLiteral("expression-history"));
        // The result field shows the last line's value, 2*3^2 = 18, with 18 unchanged under three
        // decimals.
        QCOMPARE(окно->Текст2->text(), QStringLiteral("18"));
    }
};

KORVEIN_TEST_MAIN(ExpressionTest)
#include "tst_expression.moc"
