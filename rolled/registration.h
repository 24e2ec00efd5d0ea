// Hands the menu the windows of this subsystem, by their window names.
#pragma once

namespace rolled {
void registerWindows();
}
