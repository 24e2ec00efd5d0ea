#include "platform/application.h"

#include "platform/messages.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QList>
#include <exception>

namespace platform {

namespace {

int пойманоИсключений = 0;
bool показываемОшибку = false;
QList<const QObject*> получателиВвода; // the user's input events under way, innermost last

bool ЭтоВвод(QEvent::Type тип)
{
    switch (тип) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

struct ВводПодДоставкой {
    explicit ВводПодДоставкой(const QObject* получатель, bool ввод)
        : ввод(ввод)
    {
        if (ввод)
            получателиВвода.append(получатель);
    }
    ~ВводПодДоставкой()
    {
        if (ввод)
            получателиВвода.removeLast();
    }
    bool ввод;
};

void Поймано()
{
    ++пойманоИсключений;
    // A box already up (an exception while it paints, say) is not followed by another.
    if (показываемОшибку)
        return;
    показываемОшибку = true;
    СообщениеОбОшибке(ОбщаяОшибка);
    показываемОшибку = false;
}

} // namespace

Приложение::Приложение(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

namespace {
// Qt's line edit puts an input method's text even into a read-only field.
bool ТекстВПолеТолькоДляЧтения(QObject* получатель, const QEvent* событие)
{
    if (событие->type() != QEvent::InputMethod)
        return false;
    auto* поле = qobject_cast<QLineEdit*>(получатель);
    if (auto* список = qobject_cast<QComboBox*>(получатель))
        поле = список->lineEdit();
    return поле && поле->isReadOnly();
}
} // namespace

bool Приложение::notify(QObject* получатель, QEvent* событие)
{
    if (ТекстВПолеТолькоДляЧтения(получатель, событие)) {
        событие->ignore();
        return true;
    }
    try {
        ВводПодДоставкой ввод(получатель, ЭтоВвод(событие->type()));
        return QApplication::notify(получатель, событие);
    } catch (const std::exception&) {
    } catch (...) {
    }
    Поймано();
    return true; // the handler has had the event; it goes no further
}

int ПойманоИсключений()
{
    return пойманоИсключений;
}

bool ВводПользователя(const QObject* получатель)
{
    return получателиВвода.contains(получатель);
}

} // namespace platform
