// The main window as tool windows reach it: the hand-back into register X and the reads of
// the angle unit and register Y. install() registers it and every subsystem's windows.
#pragma once

namespace main_window {
// Registers the calculator access, the About and Help windows and every subsystem's windows.
void install();
}
