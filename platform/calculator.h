// What tool windows may reach of the main calculator. The main window registers the one
// implementation at start; a tool window never includes the main window's own headers.
#pragma once

#include <QString>

namespace platform {

class Калькулятор {
public:
    virtual ~Калькулятор() = default;
    // Shows the main window, creating it if it is closed, and writes the text into register X
    // unchanged; no handler of the main window runs on the write.
    virtual void ПринятьВРегистрX(const QString& текст) = 0;
    // The angle-unit switch `градусы`: checked means radians.
    virtual bool Радианы() const = 0;
    // The text of register Y `Поле2` ("0" while the main window is closed).
    virtual QString РегистрY() const = 0;
    // Shows the degree-minute-second label `ГМС` beside register X with this caption.
    virtual void ПоказатьГМС(const QString& текст) = 0;
};

void УстановитьКалькулятор(Калькулятор* калькулятор);
Калькулятор* ОсновнойКалькулятор();

// The hand-back: does nothing when no calculator is registered.
void ПередатьВКалькулятор(const QString& текст);

} // namespace platform
