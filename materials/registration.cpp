#include "materials/registration.h"

#include "platform/windows.h"

namespace materials {

void registerWindows() { }

} // namespace materials
