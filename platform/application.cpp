#include "platform/application.h"

#include "platform/messages.h"

#include <QEvent>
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

bool Приложение::notify(QObject* получатель, QEvent* событие)
{
    try {
        ВводПодДоставкой ввод(получатель, ЭтоВвод(событие->type()));
        return QApplication::notify(получатель, событие);
    } catch (const std::exception&) {
    } catch (...) {
    }
    Поймано();
    return false;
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
