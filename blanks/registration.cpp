#include "blanks/registration.h"

#include "platform/windows.h"

namespace blanks {

void registerWindows() { }

} // namespace blanks
