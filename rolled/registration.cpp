#include "rolled/registration.h"

#include "platform/windows.h"
#include "rolled/bars.h"
#include "rolled/ibeams.h"
#include "rolled/pipes.h"
#include "rolled/rails.h"
#include "rolled/sheets.h"

namespace rolled {

void registerWindows()
{
    platform::ЗарегистрироватьОкно<Форма12>(QStringLiteral("Форма12"));
    platform::ЗарегистрироватьОкно<Форма13>(QStringLiteral("Форма13"));
    platform::ЗарегистрироватьОкно<Форма14>(QStringLiteral("Форма14"));
    platform::ЗарегистрироватьОкно<Форма15>(QStringLiteral("Форма15"));
    platform::ЗарегистрироватьОкно<Форма18>(QStringLiteral("Форма18"));
}

} // namespace rolled
