#include "conversions/registration.h"

#include "platform/windows.h"

namespace conversions {

void registerWindows() { }

} // namespace conversions
