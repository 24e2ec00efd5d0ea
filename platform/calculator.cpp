/*
 * Keeps the registered calculator in one static pointer, null until УстановитьКалькулятор runs;
 * the hand-back forwards text only while one is set.
 */
#include "platform/calculator.h"

namespace platform {

namespace {
Калькулятор*& instance()
{
    static Калькулятор* calculator = nullptr;
    return calculator;
}
} // namespace

void УстановитьКалькулятор(Калькулятор* калькулятор)
{
    instance() = калькулятор;
}

Калькулятор* ОсновнойКалькулятор()
{
    return instance();
}

void ПередатьВКалькулятор(const QString& текст)
{
    if (instance())
        instance()->ПринятьВРегистрX(текст);
}

} // namespace platform
