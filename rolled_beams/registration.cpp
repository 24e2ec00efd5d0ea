/*
 * Registers the rolled-stock windows with the platform under their object names.
 */
#include "rolled_beams/registration.h"

#include "platform/windows.h"
#include "rolled_beams/bars.h"
#include "rolled_beams/ibeams.h"
#include "rolled_beams/pipes.h"
#include "rolled_beams/rails.h"
#include "rolled_beams/sheets.h"

namespace rolled_beams {

// Each type is registered under the same string as its object name; for example, Форма13 passes
// "Форма13" to its base in its constructor.
void registerWindows()
{
    platform::ЗарегистрироватьОкно<Форма12>(QStringLiteral("Форма12"));
    platform::ЗарегистрироватьОкно<Форма13>(QStringLiteral("Форма13"));
    platform::ЗарегистрироватьОкно<Форма14>(QStringLiteral("Форма14"));
    platform::ЗарегистрироватьОкно<Форма15>(QStringLiteral("Форма15"));
    platform::ЗарегистрироватьОкно<Форма18>(QStringLiteral("Форма18"));
}

} // namespace rolled_beams
