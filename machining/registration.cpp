#include "machining/registration.h"

#include "machining/limits.h"
#include "platform/windows.h"

namespace machining {

void registerWindows()
{
    platform::ЗарегистрироватьОкно<Форма28>(QStringLiteral("Форма28"));
}

} // namespace machining
