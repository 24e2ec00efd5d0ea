#include "figures/registration.h"

#include "figures/triangle.h"
#include "platform/windows.h"

namespace figures {

void registerWindows()
{
    platform::ЗарегистрироватьОкно<Форма20>(QStringLiteral("Форма20"));
}

} // namespace figures
