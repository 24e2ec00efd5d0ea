#include "machining/registration.h"

#include "platform/windows.h"

namespace machining {

void registerWindows() { }

} // namespace machining
