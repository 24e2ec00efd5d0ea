/*
 * Registers the nine rolled-steel window types with the platform, each under the window name by
 * which the menu asks for it.
 */
#include "rolled/registration.h"

#include "platform/windows.h"
#include "rolled/angles.h"
#include "rolled/bars.h"
#include "rolled/bent_angles.h"
#include "rolled/bent_channels.h"
#include "rolled/channels.h"
#include "rolled/ibeams.h"
#include "rolled/pipes.h"
#include "rolled/rails.h"
#include "rolled/sheets.h"

namespace rolled {

void registerWindows()
{
    // Each name matches the one the window passes to its frame, as the Форма15 and Форма18
    // constructors show.
    platform::ЗарегистрироватьОкно<Форма12>(QStringLiteral("Форма12"));
    platform::ЗарегистрироватьОкно<Форма13>(QStringLiteral("Форма13"));
    platform::ЗарегистрироватьОкно<Форма14>(QStringLiteral("Форма14"));
    platform::ЗарегистрироватьОкно<Форма15>(QStringLiteral("Форма15"));
    platform::ЗарегистрироватьОкно<Форма18>(QStringLiteral("Форма18"));
    platform::ЗарегистрироватьОкно<Форма16>(QStringLiteral("Форма16"));
    platform::ЗарегистрироватьОкно<Форма17>(QStringLiteral("Форма17"));
    platform::ЗарегистрироватьОкно<Форма25>(QStringLiteral("Форма25"));
    platform::ЗарегистрироватьОкно<Форма42>(QStringLiteral("Форма42"));
}

} // namespace rolled
