/*
 * Registers the window type Форма46 with the platform under the name "Форма46".
 */
#include "expression/registration.h"

#include "expression/expression_window.h"
#include "platform/windows.h"

namespace expression {

void registerWindows()
{
    platform::ЗарегистрироватьОкно<Форма46>(QStringLiteral("Форма46"));
}

} // namespace expression
