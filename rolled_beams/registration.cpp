#include "rolled_beams/registration.h"

#include "platform/windows.h"
#include "rolled_beams/ibeams.h"

namespace rolled_beams {

void registerWindows()
{
    platform::ЗарегистрироватьОкно<Форма12>(QStringLiteral("Форма12"));
}

} // namespace rolled_beams
