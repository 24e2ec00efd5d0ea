// Always-on-top switch of a window, used by the main window, About, two solids windows and
// the expression calculator.
#pragma once

class QWidget;

// On: the window stays above all others, not moved, resized or activated. Off: released.
void ПоверхВсех(QWidget* окно, bool поверх);
