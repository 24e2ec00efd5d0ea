#include "expression/registration.h"

#include "platform/windows.h"

namespace expression {

void registerWindows() { }

} // namespace expression
