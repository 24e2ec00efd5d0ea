/*
 * Registers the five machining windows with the platform, each under a name string. For Форма28
 * and Форма56, that name is the same one their constructors give as .имя.
 */
#include "machining/registration.h"

#include "machining/eccentric.h"
#include "machining/limits.h"
#include "machining/roughness.h"
#include "machining/taper.h"
#include "machining/thread.h"
#include "platform/windows.h"

namespace machining {

void registerWindows()
{
    platform::ЗарегистрироватьОкно<Форма11>(QStringLiteral("Форма11"));
    platform::ЗарегистрироватьОкно<Форма27>(QStringLiteral("Форма27"));
    platform::ЗарегистрироватьОкно<Форма28>(QStringLiteral("Форма28"));
    platform::ЗарегистрироватьОкно<Форма29>(QStringLiteral("Форма29"));
    platform::ЗарегистрироватьОкно<Форма56>(QStringLiteral("Форма56"));
}

} // namespace machining
