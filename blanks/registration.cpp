#include "blanks/registration.h"

#include "blanks/bar_blank.h"
#include "blanks/disc_blank.h"
#include "blanks/forging.h"
#include "blanks/sheet_blank.h"
#include "platform/windows.h"

namespace blanks {

void registerWindows()
{
    platform::ЗарегистрироватьОкно<Форма52>(QStringLiteral("Форма52"));
    platform::ЗарегистрироватьОкно<Форма53>(QStringLiteral("Форма53"));
    platform::ЗарегистрироватьОкно<Форма54>(QStringLiteral("Форма54"));
    platform::ЗарегистрироватьОкно<Форма55>(QStringLiteral("Форма55"));
}

} // namespace blanks
