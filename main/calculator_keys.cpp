// The calculator keys of the main window: number entry, operations, functions, memories and
// the clipboard commands.
#include "main/main_window.h"

void Форма1::ПодключитьКлавиши() { }

void Форма1::Заново() { }

void Форма1::Округление() { }

void Форма1::Copy_Y_Click() { }

void Форма1::Paste_X_Click() { }
