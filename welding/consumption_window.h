// What the three consumption windows share, written once: the material, position,
// electrode-group, brand and wire-method lists with their handlers, the wire caption, the
// electrode groups (Электроды), the run every handler's work goes through (on the kit's compute
// runner) and the writing of the three results. A window builds its own joint controls and
// plugs its joint formula into its AA.
#pragma once

#include "tool_window/tool_window.h"
#include "welding/consumption.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <optional>

namespace welding {

inline const QString УточнитеПараметры = QStringLiteral("Уточните параметры!");

// Inside a run: ends it with the message and the focus.
[[noreturn]] void Отказать(const QString& текст = УточнитеПараметры, QWidget* фокус = nullptr);
// The joint formula's result, or "Уточните параметры!" when it refused its inputs.
Шов Принять(const std::optional<Шов>& шов);

// Writes a list's text as a choice made by code: the item itself when the list holds it.
void ПоставитьТекст(QComboBox* список, const QString& текст);

class ОкноРасхода : public kit::ОкноИнструмента {
public:
    // Reads every input, computes and writes the three results, or empties them and says why.
    virtual void AA() = 0;
    // Fills the brand list with the chosen group's brands and sets the group's material.
    void Электроды();

    void Комбо6_Click();
    void Комбо7_Click();
    void Комбо8_Click();

    QGroupBox* Рамка2 = nullptr;
    QGroupBox* Рамка3 = nullptr;
    QGroupBox* Рамка4 = nullptr;
    QComboBox* Комбо6 = nullptr;
    QComboBox* Комбо7 = nullptr;
    QComboBox* Комбо8 = nullptr;
    QLabel* Метка13 = nullptr;
    QLineEdit* Текст6 = nullptr;
    QLineEdit* Текст7 = nullptr;
    QLineEdit* Текст8 = nullptr;

protected:
    explicit ОкноРасхода(const Вид& вид);

    // The shared controls under this window's names; a pick from a list runs AA.
    QComboBox* СписокМатериалов(QWidget* parent, const QString& имя, double l, double t, double w, double h);
    QComboBox* СписокПоложений(QWidget* parent, const QString& имя, double l, double t, double w, double h);
    QLineEdit* ЧислоШвов(QWidget* parent, const QString& имя, double l, double t, double w, double h);
    // Рамка3 "Электроды" with the group list Комбо6 and the brand list Комбо7 side by side.
    void РамкаЭлектродов(double l, double t, double w, double h, double ширинаГруппы);
    // Рамка4 "Проволока" with the wire-method list Комбо8 and its caption Метка13.
    void РамкаПроволоки(double l, double t, double w, double h, double ширинаСписка);
    QGroupBox* РамкаРезультата(double l, double t, double w, double h);

    // The shared part of the load: material, position, group and wire method, empty results,
    // the brand list of the group.
    void ЗагрузитьРасход();

    // Runs a handler's steps on the kit's runner: a refusal, a silent stop (kit::Остановить) or
    // any failure empties the three results and every other result the run did not write, and
    // shows its message ("Уточните параметры!" unless the refusal names another). A run started
    // inside another run's steps (AA after Условия) is part of it: one message, one emptying.
    void Рассчитать(const std::function<void()>& шаги);
    // The coefficients of the lists; a text that is no key of its table refuses.
    Коэффициенты ПрочестьКоэффициенты() const;
    // The first result as given, then the masses for the number of welds.
    void ЗаписатьРезультаты(double первый, double объём, const Коэффициенты& к);
    void ОчиститьРезультаты();

private:
    bool вПрогоне = false;
    QComboBox* материал = nullptr;
    QComboBox* положение = nullptr;
    QLineEdit* количество = nullptr;
};

} // namespace welding
