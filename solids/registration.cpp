#include "solids/registration.h"

#include "platform/windows.h"

namespace solids {

void registerWindows() { }

} // namespace solids
