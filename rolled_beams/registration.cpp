#include "rolled_beams/registration.h"

#include "platform/windows.h"

namespace rolled_beams {

void registerWindows() { }

} // namespace rolled_beams
