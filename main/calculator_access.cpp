/*
 * Adapts the main calculator window to the platform's calculator interface, so tool windows can
 * hand a value into register X, show a degrees-minutes-seconds label and read the angle unit and
 * register Y. install() hands one instance to the platform and registers the windows by name. The
 * reads fall back to defaults when no main window exists; the writes go through Показать first.
 */
#include "main/calculator_access.h"

#include "blanks/registration.h"
#include "conversions/registration.h"
#include "expression/registration.h"
#include "figures/registration.h"
#include "machining/registration.h"
#include "main/about.h"
#include "main/help.h"
#include "main/main_window.h"
#include "materials/registration.h"
#include "plates/registration.h"
#include "platform/calculator.h"
#include "platform/windows.h"
#include "rolled/registration.h"
#include "solids/registration.h"
#include "welding/registration.h"

namespace main_window {

namespace {

class ДоступККалькулятору final : public platform::Калькулятор {
public:
    void ПринятьВРегистрX(const QString& текст) override
    {
        Форма1* форма = platform::Показать<Форма1>();
        // ПринятьВX marks the number as accepted, so after a result it starts a new calculation
        // instead of being taken as a blank X.
        форма->ПринятьВX(текст);
    }
    bool Радианы() const override
    {
        const Форма1* форма = platform::Экземпляр<Форма1>();
        // Checked means radians, as the box's caption then reads; no window gives false.
        return форма && форма->градусы->isChecked();
    }
    QString РегистрY() const override
    {
        const Форма1* форма = platform::Экземпляр<Форма1>();
        return форма ? форма->Поле2->text() : QStringLiteral("0");
    }
    void ПоказатьГМС(const QString& текст) override
    {
        Форма1* форма = platform::Показать<Форма1>();
        форма->ГМС->setText(текст);
        форма->ГМС->show();
    }
};

} // namespace

void install()
{
    // Static, so the pointer handed to the platform stays valid for the program's life.
    static ДоступККалькулятору доступ;
    platform::УстановитьКалькулятор(&доступ);
    platform::ЗарегистрироватьОкно<Форма1>(QStringLiteral("Форма1"));
    platform::ЗарегистрироватьОкно<Форма2>(QStringLiteral("Форма2"));
    platform::ЗарегистрироватьОкно<Форма26>(QStringLiteral("Форма26"));
    solids::registerWindows();
    rolled::registerWindows();
    expression::registerWindows();
    figures::registerWindows();
    blanks::registerWindows();
    welding::registerWindows();
    machining::registerWindows();
    materials::registerWindows();
    conversions::registerWindows();
    plates::registerWindows();
}

} // namespace main_window
