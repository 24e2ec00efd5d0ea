#include "plates/registration.h"

#include "platform/windows.h"

namespace plates {

void registerWindows() { }

} // namespace plates
