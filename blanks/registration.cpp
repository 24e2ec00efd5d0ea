/*
 * Registers nine window classes of the blanks group with the platform, each under a string equal
 * to its class name. The shown constructors also pass that same string as .имя to their base, so a
 * window's registered name and its own name agree.
 */
#include "blanks/registration.h"

#include "blanks/bar_blank.h"
#include "blanks/cone_development.h"
#include "blanks/developed_length.h"
#include "blanks/disc_blank.h"
#include "blanks/elbows.h"
#include "blanks/forging.h"
#include "blanks/gas_cutting.h"
#include "blanks/sheet_blank.h"
#include "blanks/spring.h"
#include "platform/windows.h"

namespace blanks {

void registerWindows()
{
    platform::ЗарегистрироватьОкно<Форма22>(QStringLiteral("Форма22"));
    platform::ЗарегистрироватьОкно<Форма23>(QStringLiteral("Форма23"));
    platform::ЗарегистрироватьОкно<Форма24>(QStringLiteral("Форма24"));
    platform::ЗарегистрироватьОкно<Форма31>(QStringLiteral("Форма31"));
    platform::ЗарегистрироватьОкно<Форма52>(QStringLiteral("Форма52"));
    platform::ЗарегистрироватьОкно<Форма53>(QStringLiteral("Форма53"));
    platform::ЗарегистрироватьОкно<Форма54>(QStringLiteral("Форма54"));
    platform::ЗарегистрироватьОкно<Форма55>(QStringLiteral("Форма55"));
    platform::ЗарегистрироватьОкно<Форма57>(QStringLiteral("Форма57"));
}

} // namespace blanks
