// The program's application object. Its notify is the last line of defence: an exception that
// a handler lets out is caught there before it can reach Qt's event loop; the general error box
// shows and the program runs on, every window, register and memory as it was. It also knows
// which widget a user's key, mouse, input-method or drop event is being delivered to, so a
// field can tell the user's doing from a write by code. A read-only field takes no text from an
// input method either.
#pragma once

#include <QApplication>
#include <QString>

namespace platform {

class Приложение : public QApplication {
public:
    Приложение(int& argc, char** argv);
    bool notify(QObject* получатель, QEvent* событие) override;
};

// The text of the general error box.
inline const QString ОбщаяОшибка = QStringLiteral("Уточните параметры!");

// How many exceptions the last line of defence has caught since the start.
int ПойманоИсключений();

// Whether a user's input event (key, mouse, wheel, input method, drop, context menu) is being
// delivered to the object right now.
bool ВводПользователя(const QObject* получатель);

} // namespace platform
