#include "welding/registration.h"

#include "platform/windows.h"

namespace welding {

void registerWindows() { }

} // namespace welding
