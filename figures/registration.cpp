/*
 * Registers the nine figure windows with the platform, each under the same name as its class.
 */
#include "figures/registration.h"

#include "figures/circle_ring.h"
#include "figures/circle_sector.h"
#include "figures/circle_segment.h"
#include "figures/ellipse.h"
#include "figures/parallelogram.h"
#include "figures/rectangle.h"
#include "figures/rhombus.h"
#include "figures/right_triangle.h"
#include "figures/triangle.h"
#include "platform/windows.h"

namespace figures {

// Each name matches the имя its window passes to ОкноФигуры.
void registerWindows()
{
    platform::ЗарегистрироватьОкно<Форма20>(QStringLiteral("Форма20"));
    platform::ЗарегистрироватьОкно<Форма21>(QStringLiteral("Форма21"));
    platform::ЗарегистрироватьОкно<Форма34>(QStringLiteral("Форма34"));
    platform::ЗарегистрироватьОкно<Форма35>(QStringLiteral("Форма35"));
    platform::ЗарегистрироватьОкно<Форма36>(QStringLiteral("Форма36"));
    platform::ЗарегистрироватьОкно<Форма37>(QStringLiteral("Форма37"));
    platform::ЗарегистрироватьОкно<Форма50>(QStringLiteral("Форма50"));
    platform::ЗарегистрироватьОкно<Форма51>(QStringLiteral("Форма51"));
    platform::ЗарегистрироватьОкно<Форма58>(QStringLiteral("Форма58"));
}

} // namespace figures
