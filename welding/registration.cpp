#include "welding/registration.h"

#include "platform/windows.h"
#include "welding/bar_joint.h"

namespace welding {

void registerWindows()
{
    platform::ЗарегистрироватьОкно<Форма41>(QStringLiteral("Форма41"));
}

} // namespace welding
