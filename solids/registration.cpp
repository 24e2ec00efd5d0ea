#include "solids/registration.h"

#include "platform/windows.h"
#include "solids/box.h"

namespace solids {

void registerWindows()
{
    platform::ЗарегистрироватьОкно<Форма3>(QStringLiteral("Форма3"));
}

} // namespace solids
