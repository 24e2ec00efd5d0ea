#include "platform/behaviours.h"

#include "platform/calculator.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>
#include <cmath>

namespace platform {

namespace {

class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QObject* parent, ОбработчикКлавиши handler)
        : QObject(parent)
        , handler(std::move(handler))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        // Moving the focus and deleting forward are no typed characters, though some keyboards
        // attach a control character to them.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete)
            return false;
        int code;
        if (key->key() == Qt::Key_Backspace)
            code = 8;
        else if (key->text().size() == 1)
            code = key->text().at(0).unicode();
        else
            return false; // navigation keys and the like are no typed characters
        return handler(code) == 0;
    }

private:
    ОбработчикКлавиши handler;
};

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
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(new KeyPressFilter(field, обработчик));
    field->installEventFilter(new KeyPressFilter(field, std::move(обработчик)));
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
