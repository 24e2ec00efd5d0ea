/*
 * Registers the temperature, unit and number-in-words windows with the platform, each under a name
 * equal to its class name.
 */
#include "conversions/registration.h"

#include "conversions/number_words.h"
#include "conversions/temperature.h"
#include "conversions/units.h"
#include "platform/windows.h"

namespace conversions {

void registerWindows()
{
    platform::ЗарегистрироватьОкно<Форма39>(QStringLiteral("Форма39"));
    platform::ЗарегистрироватьОкно<Форма40>(QStringLiteral("Форма40"));
    platform::ЗарегистрироватьОкно<Форма47>(QStringLiteral("Форма47"));
}

} // namespace conversions
