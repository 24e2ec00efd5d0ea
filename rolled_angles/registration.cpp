/*
 * Holds its namespace's registration function, whose body registers no windows.
 */
#include "rolled_angles/registration.h"

#include "platform/windows.h"

namespace rolled_angles {

void registerWindows() { }

} // namespace rolled_angles
