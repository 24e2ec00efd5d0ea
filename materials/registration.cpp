/*
 * Registers the three materials windows with the platform, each under the text of its own class
 * name.
 */
#include "materials/registration.h"

#include "materials/density.h"
#include "materials/heat_treatment.h"
#include "materials/steels.h"
#include "platform/windows.h"

using namespace Qt::StringLiterals;

namespace materials {

void registerWindows()
{
    platform::ЗарегистрироватьОкно<Форма43>(u"Форма43"_s);
    platform::ЗарегистрироватьОкно<Форма30>(u"Форма30"_s);
    platform::ЗарегистрироватьОкно<Форма48>(u"Форма48"_s);
}

} // namespace materials
