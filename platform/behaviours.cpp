#include "platform/behaviours.h"

#include "platform/calculator.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QValidator>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <memory>

namespace platform {

namespace {

// Whether the handler lets every character of the text through (an empty text passes).
bool Пропускает(const ОбработчикКлавиши& handler, const QString& text)
{
    for (const QChar c : text)
        if (handler(c.unicode()) == 0)
            return false;
    return true;
}

// The text a key or a paste was let through with, which the line edit is about to put in: the
// last line of the guard below takes it without asking the handler again, so a handler's action
// (a count run on Space) runs once per key press.
using Проверенное = std::shared_ptr<QString>;

class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QObject* parent, ОбработчикКлавиши handler, Проверенное проверено)
        : QObject(parent)
        , handler(std::move(handler))
        , проверено(std::move(проверено))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Moving the focus and deleting forward are no typed characters, though some keyboards
        // attach a control character to them.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete)
            return false;
        if (key->key() == Qt::Key_Backspace)
            return handler(8) == 0;
        const QString text = key->text();
        if (text.isEmpty())
            return false; // navigation keys and the like are no typed characters
        // A shortcut (Ctrl+C, Ctrl+V, Ctrl+A) carries a control character and types nothing;
        // what it pastes is checked as a paste.
        const bool печатный = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
        if (!печатный && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        // Nor does a printable one with Ctrl (some keyboards send "v" with Ctrl+V): the line edit
        // puts no text in for it.
        const Qt::KeyboardModifiers с = key->modifiers() & ~Qt::KeypadModifier;
        if (с == Qt::ControlModifier || с == (Qt::ControlModifier | Qt::ShiftModifier))
            return false;
        if (!Пропускает(handler, text))
            return true;
        *проверено = text;
        return false;
    }

private:
    ОбработчикКлавиши handler;
    Проверенное проверено;
};

// The text a change put in: what stands between the common start and the common end of the
// text before and the text after.
QString Вставленное(const QString& before, const QString& after)
{
    qsizetype start = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (start < shorter && before.at(start) == after.at(start))
        ++start;
    qsizetype end = 0;
    while (end < shorter - start && before.at(before.size() - 1 - end) == after.at(after.size() - 1 - end))
        ++end;
    return after.mid(start, after.size() - start - end);
}

// The last line of the guard, whatever the way in (an input method's commit, a character typed
// with a modifier): a user's change whose new characters the handler refuses is undone by the
// line edit before anyone sees it. Text written by code clears the line edit's undo history, so
// an empty history marks a write by code, which is not checked.
class TypedTextValidator : public QValidator {
public:
    TypedTextValidator(QLineEdit* edit, ОбработчикКлавиши handler, Проверенное проверено)
        : QValidator(edit)
        , edit(edit)
        , handler(std::move(handler))
        , проверено(std::move(проверено))
        , inner(edit->validator())
        , before(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { before = text; });
    }
    State validate(QString& input, int& pos) const override
    {
        const QString вставлено = Вставленное(before, input);
        if (!вставлено.isEmpty() && проверено->contains(вставлено))
            проверено->clear(); // its characters were let through a moment ago
        else if (edit->isUndoAvailable() && !Пропускает(handler, вставлено))
            return Invalid;
        return inner ? inner->validate(input, pos) : Acceptable;
    }
    void fixup(QString& input) const override
    {
        if (inner)
            inner->fixup(input);
    }

private:
    QLineEdit* edit;
    ОбработчикКлавиши handler;
    Проверенное проверено;
    QPointer<const QValidator> inner;
    QString before;
};

// Paste by key, by the context menu and by the middle button, and drops, asked first.
class PasteFilter : public QObject {
public:
    PasteFilter(QObject* parent, QLineEdit* edit, std::function<bool(const QString&)> accept,
        std::function<void()> refuse)
        : QObject(parent)
        , edit(edit)
        , accept(std::move(accept))
        , refuse(std::move(refuse))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) && !edit->isReadOnly())
                return !Принять(QGuiApplication::clipboard()->text());
            return false;
        case QEvent::MouseButtonRelease:
            if (watched == edit && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton
                && QGuiApplication::clipboard()->supportsSelection() && !edit->isReadOnly())
                return !Принять(QGuiApplication::clipboard()->text(QClipboard::Selection));
            return false;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            // Refused before the drop is accepted, so a text dragged out of another field stays there.
            auto* drop = static_cast<QDropEvent*>(event);
            if (edit->isReadOnly() || !drop->mimeData()->hasText() || accept(drop->mimeData()->text()))
                return false;
            drop->ignore();
            if (event->type() == QEvent::Drop && refuse)
                refuse();
            return true;
        }
        case QEvent::ContextMenu:
            if (watched != edit || edit->isReadOnly())
                return false;
            Меню(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        default:
            return false;
        }
    }

private:
    bool Принять(const QString& text) const
    {
        if (accept(text))
            return true;
        if (refuse)
            refuse();
        return false;
    }
    // The line edit's own menu, its Paste asking first.
    void Меню(const QPoint& where)
    {
        QMenu* menu = edit->createStandardContextMenu();
        const QString вставить = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0) != вставить)
                continue;
            QObject::disconnect(action, nullptr, edit, nullptr);
            QObject::connect(
                action, &QAction::triggered, edit, [edit = edit, accept = accept, refuse = refuse] {
                    if (accept(QGuiApplication::clipboard()->text()))
                        edit->paste();
                    else if (refuse)
                        refuse();
                });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(where);
    }

    QLineEdit* edit;
    std::function<bool(const QString&)> accept;
    std::function<void()> refuse;
};

QLineEdit* ПолеВвода(QWidget* field)
{
    if (auto* combo = qobject_cast<QComboBox*>(field))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}

class EventHook : public QObject {
public:
    EventHook(QObject* parent, QEvent::Type type, std::function<void()> action)
        : QObject(parent)
        , type(type)
        , action(std::move(action))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type)
            action();
        return false;
    }

private:
    QEvent::Type type;
    std::function<void()> action;
};

class TileFilter : public QObject {
public:
    TileFilter(QWidget* window, const QPixmap& texture)
        : QObject(window)
        , texture(texture)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || texture.isNull())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        QPainter painter(window);
        const int w = texture.width(), h = texture.height();
        for (int y = 0; y < window->height(); y += h)
            for (int x = 0; x < window->width(); x += w)
                painter.drawPixmap(x, y, texture);
        return false;
    }

private:
    QPixmap texture;
};

class DragFilter : public QObject {
public:
    DragFilter(QObject* parent, std::function<void(int, double, double)> move)
        : QObject(parent)
        , move(std::move(move))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            int mask = 0;
            if (mouse->buttons() & Qt::LeftButton)
                mask |= 1;
            if (mouse->buttons() & Qt::RightButton)
                mask |= 2;
            if (mouse->buttons() & Qt::MiddleButton)
                mask |= 4;
            move(mask, mouse->position().x(), mouse->position().y());
        }
        return false;
    }

private:
    std::function<void(int, double, double)> move;
};

QObject* eventTarget(QWidget* field)
{
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        return combo->lineEdit();
    if (auto* view = qobject_cast<QAbstractItemView*>(field))
        return view->viewport();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(field))
        return edit->viewport();
    if (auto* edit = qobject_cast<QTextEdit*>(field))
        return edit->viewport();
    return field;
}

} // namespace

void ПриНажатииКлавиши(QWidget* field, ОбработчикКлавиши обработчик)
{
    // An editable combo box passes keys to its line edit behind the filters, and its line
    // edit can hold the focus itself: guard both, each key is seen once.
    QLineEdit* edit = ПолеВвода(field);
    auto проверено = std::make_shared<QString>();
    if (edit && edit != field)
        edit->installEventFilter(new KeyPressFilter(field, обработчик, проверено));
    field->installEventFilter(new KeyPressFilter(field, обработчик, проверено));
    if (!edit)
        return;
    ПриВставке(field, [обработчик, проверено](const QString& текст) {
        if (!Пропускает(обработчик, текст))
            return false;
        *проверено = текст;
        return true;
    });
    edit->setValidator(new TypedTextValidator(edit, std::move(обработчик), std::move(проверено)));
}

void ПриВставке(QWidget* field, std::function<bool(const QString&)> принять, std::function<void()> отказ)
{
    QLineEdit* edit = ПолеВвода(field);
    if (!edit)
        return;
    if (edit != field)
        edit->installEventFilter(new PasteFilter(field, edit, принять, отказ));
    field->installEventFilter(new PasteFilter(field, edit, std::move(принять), std::move(отказ)));
}

QString ТекстПоля(const QWidget* field)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(field))
        return combo->currentText();
    if (auto* label = qobject_cast<const QLabel*>(field))
        return label->text();
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(field))
        return edit->toPlainText();
    if (auto* edit = qobject_cast<const QTextEdit*>(field))
        return edit->toPlainText();
    return {};
}

void ПравимыйСписок(QComboBox* список)
{
    список->setEditable(true);
    список->setInsertPolicy(QComboBox::NoInsert);
    список->setCompleter(nullptr);
    // Qt picks the matching item when typing ends (Enter, or the focus leaving the list).
    QObject::disconnect(список->lineEdit(), SIGNAL(editingFinished()), список, nullptr);
}

void ПриСобытии(QWidget* widget, QEvent::Type type, std::function<void()> action)
{
    eventTarget(widget)->installEventFilter(new EventHook(widget, type, std::move(action)));
}

void ПередачаВКалькулятор(QWidget* field)
{
    ПередачаВКалькулятор(field, [field]() -> std::optional<QString> { return ТекстПоля(field); });
}

void ПередачаВКалькулятор(QWidget* field, std::function<std::optional<QString>()> значение)
{
    auto send = [значение = std::move(значение)] {
        if (auto text = значение())
            ПередатьВКалькулятор(*text);
    };
    ПриСобытии(field, QEvent::MouseButtonDblClick, std::move(send));
}

void ФонПлиткой(QWidget* window, const QPixmap& текстура)
{
    window->setAttribute(Qt::WA_OpaquePaintEvent, false);
    window->installEventFilter(new TileFilter(window, текстура));
}

void ДержатьПоверх(QWidget* window, bool поверх)
{
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == поверх)
        return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, поверх);
    if (QWindow* handle = window->windowHandle()) {
        // Changed on the native window in place: QWidget::setWindowFlags would hide and show it
        // again, which drops its activation and may let the window manager move it.
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}

void ПеретаскиваниеОкна::fMove(QWidget* window, int button, double x, double y)
{
    if (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    if (button != 1) {
        dragging = false;
        return;
    }
    if (!dragging) {
        dragging = true;
        x0 = qint16(std::nearbyint(x));
        y0 = qint16(std::nearbyint(y));
    }
    window->move(window->x() + int(std::lround(x - x0)), window->y() + int(std::lround(y - y0)));
}

void ПодключитьПеретаскивание(QWidget* source, std::function<void(int, double, double)> fMove)
{
    eventTarget(source)->installEventFilter(new DragFilter(source, std::move(fMove)));
}

} // namespace platform
