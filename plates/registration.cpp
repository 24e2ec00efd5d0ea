/*
 * Registers the brazed plates window Форма59 with the platform under its class name.
 */
#include "plates/registration.h"

#include "plates/brazed_plates.h"
#include "platform/windows.h"

namespace plates {

void registerWindows()
{
    platform::ЗарегистрироватьОкно<Форма59>(QStringLiteral("Форма59"));
}

} // namespace plates
