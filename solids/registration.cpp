/*
 * Registers each of the ten solids window classes with the platform under a string key.
 */
#include "solids/registration.h"

#include "platform/windows.h"
#include "solids/box.h"
#include "solids/cone.h"
#include "solids/cylinder.h"
#include "solids/layer.h"
#include "solids/prism.h"
#include "solids/pyramid.h"
#include "solids/sector.h"
#include "solids/segment.h"
#include "solids/sphere.h"
#include "solids/torus.h"

namespace solids {

void registerWindows()
{
    // Each key equals the window's own Вид.имя, for example "Форма19" for the prism and "Форма7"
    // for the pyramid.
    platform::ЗарегистрироватьОкно<Форма3>(QStringLiteral("Форма3"));
    platform::ЗарегистрироватьОкно<Форма4>(QStringLiteral("Форма4"));
    platform::ЗарегистрироватьОкно<Форма5>(QStringLiteral("Форма5"));
    platform::ЗарегистрироватьОкно<Форма6>(QStringLiteral("Форма6"));
    platform::ЗарегистрироватьОкно<Форма7>(QStringLiteral("Форма7"));
    platform::ЗарегистрироватьОкно<Форма8>(QStringLiteral("Форма8"));
    platform::ЗарегистрироватьОкно<Форма9>(QStringLiteral("Форма9"));
    platform::ЗарегистрироватьОкно<Форма10>(QStringLiteral("Форма10"));
    platform::ЗарегистрироватьОкно<Форма19>(QStringLiteral("Форма19"));
    platform::ЗарегистрироватьОкно<Форма38>(QStringLiteral("Форма38"));
}

} // namespace solids
