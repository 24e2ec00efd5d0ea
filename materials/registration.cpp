#include "materials/registration.h"

#include "materials/density.h"
#include "platform/windows.h"

using namespace Qt::StringLiterals;

namespace materials {

void registerWindows()
{
    platform::ЗарегистрироватьОкно<Форма43>(u"Форма43"_s);
}

} // namespace materials
