// The main window's menu bar: every menu, item, access key, separator and shortcut. Items that
// open a window find it by name in the window table; one not built yet stays disabled.
#pragma once

class Форма1;

void ПостроитьМеню(Форма1* форма);
