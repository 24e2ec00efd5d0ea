#include "figures/registration.h"

#include "platform/windows.h"

namespace figures {

void registerWindows() { }

} // namespace figures
