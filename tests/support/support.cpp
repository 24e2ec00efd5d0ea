/*
 * Drives widgets in tests the way a user would, by sending synthetic key, mouse, input-method,
 * context-menu and drag events through QApplication, and checks fields and captions against what a
 * person would see. prepare sets up the shared state: one static temporary folder used as the
 * program folder and lock location, and a box interceptor that appends every box to each live
 * Boxes recorder. Boxes adds itself to a static list when constructed and removes itself when
 * destroyed, so recording lasts exactly as long as the recorder. Failures go through fail, which
 * reports at the caller's source location inside a running test function and falls back to a
 * warning otherwise.
 */
#include "tests/support/support.h"

#include "main/calculator_access.h"
#include "main/main_window.h"
#include "platform/behaviours.h"
#include "platform/system.h"
#include "platform/wheel.h"
#include "tests/support/warnings.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>

namespace testing {

namespace {
// The one temporary directory for the whole test process, created on first call, so every test in
// a run shares it.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}
// Live Boxes recorders, in construction order; the interceptor installed by prepare walks this
// list.
QList<Boxes*>& recorders()
{
    static QList<Boxes*> list;
    return list;
}
} // namespace

void prepare()
{
    failOnWarnings();
    platform::УстановитьЗаменыШрифтов();
    platform::КолесоТолькоВФокусе();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/korvein.svg")));
    platform::УстановитьПапкуПрограммы(folder().path());
    platform::УстановитьФайлБлокировки(folder().path() + QStringLiteral("/korvein.lock"));
    platform::УстановитьЗавершение([] {});
    main_window::install();
    // A box no recorder waits for is never shown (a test must not block) and fails the test.
    platform::УстановитьПерехват([](const platform::Сообщение& box) {
        // fail is called here without a location, so the failure points at this lambda rather than
        // at a line of the test.
        if (recorders().isEmpty())
            fail(QStringLiteral("unexpected box: %1 | %2").arg(box.заголовок, box.текст));
        for (Boxes* recorder : recorders())
            recorder->all.append(box);
    });
}

// QTest::qFail records the failure but does not leave the test function, so callers such as choose
// must return themselves when going on is pointless.
void fail(const QString& message, std::source_location where)
{
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
    else
        qWarning("%s", qPrintable(message));
}

QString programFolder()
{
    return folder().path();
}

Boxes::Boxes()
{
    // Registration is by address, which is how the interceptor finds this recorder's all.
    recorders().append(this);
}
Boxes::~Boxes()
{
    recorders().removeAll(this);
}

// A null window is ignored. Closing only posts a deferred delete for a window that deletes on
// close; flushing DeferredDelete events makes that deletion finish before the test's next step.
void close(QWidget* window)
{
    if (!window)
        return;
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes only the visible top-level widgets, then flushes deferred deletes once for all of them.
void closeAll()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Both events go through sendEvent, so the target handles the press and the release before this
// returns, without needing focus or an active window.
void key(QWidget* target, Qt::Key k, const QString& text, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, k, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, k, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Each character becomes one press and release. For printable ASCII the key code is the uppercase
// code point, which matches Qt's key values: 'a' (97) gives Qt::Key_A (65) and '5' gives
// Qt::Key_5. Any other character, such as Cyrillic or a control character, is sent as
// Qt::Key_unknown carrying the character as text.
void type(QWidget* field, const QString& text)
{
    for (QChar c : text) {
        Qt::Key k = Qt::Key_unknown;
        if (c.unicode() < 128 && c.isPrint())
            k = Qt::Key(QChar(c).toUpper().unicode());
        key(field, k, QString(c));
    }
}

// Selecting all first lets the single Backspace delete the whole text; a widget that is neither an
// editable combo box nor a line edit gets the Backspace and the typing with nothing selected.
void retype(QWidget* field, const QString& text)
{
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    else if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    key(field, Qt::Key_Backspace, QStringLiteral("\b"));
    type(field, text);
}

// Match is exact and case-sensitive, and on either failure the list is left untouched.
// setCurrentIndex emits only the change signals, so activated and textActivated are emitted by
// hand to match a user's pick.
void choose(QWidget* field, const QString& item, std::source_location where)
{
    auto* combo = qobject_cast<QComboBox*>(field);
    if (!combo) {
        fail(QStringLiteral("no list to choose %1 from").arg(item), where);
        return;
    }
    const int index = combo->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        fail(QStringLiteral("no item %1 in %2").arg(item, combo->objectName()), where);
        return;
    }
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    emit combo->textActivated(item);
}

// A scroll area takes mouse events on its viewport, not on the frame around it, so clicks go
// there.
static QWidget* mouseTarget(QWidget* widget)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        return area->viewport();
    return widget;
}

// Buttons go through QAbstractButton::click, which emits clicked without a real mouse press; other
// widgets get a left click at their centre.
void click(QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->click();
        return;
    }
    QTest::mouseClick(mouseTarget(widget), Qt::LeftButton);
}

void doubleClick(QWidget* widget)
{
    QTest::mouseDClick(mouseTarget(widget), Qt::LeftButton);
}

QString text(const QWidget* field)
{
    return platform::ТекстПоля(field);
}

namespace {

// An editable combo box gives its line edit; a non-editable one gives null, as does any widget
// that is not a line edit.
QLineEdit* editOf(QWidget* field)
{
    if (auto* combo = qobject_cast<QComboBox*>(field))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}

// Opens the edit's own context menu with a synthetic event at (2, 2) and finds it as the active
// popup. The Paste action is matched by its translated text with any tab-separated shortcut cut
// off, so "&Paste\tCtrl+V" compares as "&Paste". A found menu is closed whether or not Paste was
// there.
void pasteFromMenu(QLineEdit* edit)
{
    const QPoint at(2, 2);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        fail(QStringLiteral("no context menu on %1").arg(edit->objectName()));
        return;
    }
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions())
        if (action->text().section(u'\t', 0, 0) == paste)
            action->trigger();
    menu->close();
}

// Sends enter, move and drop in that order, as a real drag does, all at one point near the right
// end and vertically centred.
void drop(QLineEdit* edit, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPointF at(edit->width() - 4, edit->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    if (!enter.isAccepted())
        return; // no drop where the drag is refused
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &move);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &dropped);
}

} // namespace

// The order here is the order waysIn tries the ways. The context menu is listed only when the
// editor uses Qt's default context menu.
QStringList ways(QWidget* field)
{
    QStringList names { QStringLiteral("Ctrl+V"), QStringLiteral("Shift+Insert") };
    if (QLineEdit* edit = editOf(field); edit && edit->contextMenuPolicy() == Qt::DefaultContextMenu)
        names << QStringLiteral("context menu");
    names << QStringLiteral("input method") << QStringLiteral("drop");
    return names;
}

// Before each way the selection is cleared, the cursor is put at the end and the clipboard is
// reloaded, so every way starts from the same state. A way counts when the text differs
// afterwards, and then the old text is restored.
QStringList waysIn(QWidget* field, const QString& text)
{
    QLineEdit* edit = editOf(field);
    if (!edit) {
        fail(QStringLiteral("%1 takes no text").arg(field->objectName()));
        return {};
    }
    QStringList changed;
    for (const QString& way : ways(field)) {
        const QString before = edit->text();
        edit->deselect();
        edit->end(false);
        QGuiApplication::clipboard()->setText(text);
        if (way == u"Ctrl+V") {
            key(field, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        } else if (way == u"Shift+Insert") {
            key(field, Qt::Key_Insert, {}, Qt::ShiftModifier);
        } else if (way == u"context menu") {
            pasteFromMenu(edit);
        } else if (way == u"input method") {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(field, &commit);
        } else {
            drop(edit, text);
        }
        if (edit->text() != before) {
            changed << way;
            edit->setText(before);
        }
    }
    return changed;
}

// Three checks in order: the read-only flag against input, then a typed '5' at the end, then every
// way from waysIn. For a result a Backspace follows the '5', so a field that lets one character in
// or out still shows a change. For example, an input "12" must become "125" and report every way;
// a result "12" must stay "12" and report none.
void takesTextOnlyAsInput(QWidget* field, bool input, std::source_location where)
{
    QLineEdit* edit = editOf(field);
    const QString name = field->objectName();
    if (!edit) {
        fail(QStringLiteral("%1 takes no text").arg(name), where);
        return;
    }
    if (edit->isReadOnly() == input)
        fail(
            QStringLiteral("%1 is %2read-only").arg(name, input ? QString() : QStringLiteral("not ")), where);
    const QString before = edit->text();
    field->setFocus();
    key(field, Qt::Key_End);
    type(field, QStringLiteral("5"));
    if (!input)
        key(field, Qt::Key_Backspace, QStringLiteral("\b"));
    if ((edit->text() != before) != input)
        fail(QStringLiteral("%1: typing made \"%2\" of \"%3\"").arg(name, edit->text(), before), where);
    // Restores the text so waysIn starts from the same value whatever typing did.
    edit->setText(before);
    const QStringList took = waysIn(field, QStringLiteral("5"));
    const QStringList expected = input ? ways(field) : QStringList();
    if (took != expected)
        fail(QStringLiteral("%1 takes text by \"%2\", expected \"%3\"")
                 .arg(name, took.join(u", "), expected.join(u", ")),
            where);
    // The copy check applies only to a result with text. The clipboard is cleared first so a stale
    // value cannot match.
    if (input || before.isEmpty())
        return;
    QGuiApplication::clipboard()->clear();
    key(field, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    key(field, Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
    if (QGuiApplication::clipboard()->text() != before)
        fail(QStringLiteral("%1 copies \"%2\", not \"%3\"")
                 .arg(name, QGuiApplication::clipboard()->text(), before),
            where);
}

// Collects visible buttons, line edits, combo boxes and scroll areas, leaving out children of a
// combo box such as its own line edit, which lie inside the combo box.
QStringList hiddenCaptions(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window)
            && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)
                || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractScrollArea*>(w))
            && !qobject_cast<QComboBox*>(w->parentWidget()))
            controls << w;
    QStringList hidden;
    // For each visible, non-blank label, the text's bounding box is measured with the label's own
    // alignment and wrapping inside its contents rectangle. A box reaching outside that rectangle
    // is reported as cut off and checked no further. Otherwise the box, mapped into window
    // coordinates, is compared with each control's rectangle, and each overlapping control is
    // reported.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect used = label->fontMetrics().boundingRect(room, flags, label->text());
        const QString name = label->objectName() + QStringLiteral(": ") + label->text();
        if (!room.contains(used)) {
            hidden << name + QStringLiteral(" (cut off)");
            continue;
        }
        const QRect onWindow(label->mapTo(window, used.topLeft()), used.size());
        for (QWidget* control : controls)
            if (QRect(control->mapTo(window, QPoint(0, 0)), control->size()).intersects(onWindow))
                hidden << name + QStringLiteral(" (under ") + control->objectName() + QLatin1Char(')');
    }
    return hidden;
}

OpenList openList(QComboBox* list, const QString& shot)
{
    list->showPopup();
    QAbstractItemView* view = list->view();
    if (!view->isVisible())
        fail(QStringLiteral("%1 did not open").arg(list->objectName()));
    // Rows shown are the viewport height over the first row's height, rounded: a 200-pixel
    // viewport with 18-pixel rows gives 11.1, so 11. It scrolls when the vertical scroll bar has
    // any range.
    const OpenList open { qRound(double(view->viewport()->height()) / view->sizeHintForRow(0)),
        view->verticalScrollBar()->maximum() > 0 };
    shoot(view->window(), shot);
    list->hidePopup();
    return open;
}

void shoot(QWidget* window, const QString& name)
{
    const QString dir = qEnvironmentVariable("KORVEIN_SHOTS");
    if (dir.isEmpty() || !window)
        return;
    // Pending events are processed first so the picture shows the latest state.
    QCoreApplication::processEvents();
    window->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QString registerX()
{
    // The text of Поле1 on the Форма1 instance, or a null QString when there is no instance.
    Форма1* form = platform::Экземпляр<Форма1>();
    return form ? form->Поле1->text() : QString();
}

// Item texts from index 0 to count, in display order.
QStringList items(const QComboBox* combo)
{
    QStringList all;
    for (int i = 0; i < combo->count(); ++i)
        all << combo->itemText(i);
    return all;
}

QStringList items(const QListWidget* list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->item(i)->text();
    return all;
}

} // namespace testing
