// Process services: clipboard text, the single running copy, the program's folder and the
// folder of its data file, the beep, ending the process, and pictures from the resources.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

namespace platform {

QString ТекстБуфера(); // empty when the clipboard holds no text
void ПоместитьВБуфер(const QString& текст); // empties the clipboard, then puts the text

// True when another process of the program holds the lock. The first call takes the lock
// for this process, so a window re-created in the same process never counts as a copy.
bool ДругаяКопияЗапущена();
void УстановитьФайлБлокировки(const QString& путь); // tests: a lock of their own

QString ПапкаПрограммы();
void УстановитьПапкуПрограммы(const QString& путь); // tests
// The program's folder where it can be written, else the user's application-data folder.
QString ПапкаДанных();

void Гудок();
int ЧислоГудков(); // how many beeps so far, for tests

// Ends the process at once, running no close handler. Tests install a hook instead, which
// returns, so a caller returns right after this call.
void ЗавершитьПроцесс();
void УстановитьЗавершение(std::function<void()> вместо);
// Runs just before the process ends that way (the notification icon removes itself).
void ПередЗавершением(std::function<void()> действие);

// A picture of the resources at the given pixel size (SVG drawn at that size).
QPixmap Картинка(const QString& путь, QSize размер);
QPixmap Картинка(const QString& путь);

} // namespace platform
