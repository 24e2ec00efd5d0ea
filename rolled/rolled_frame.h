// The frame that every rolled-steel window shares, on top of the tool-window kit: the
// direction pair ("массу по длине" / "длину по массе") with its captions, the input and the
// results it resets, the compute run with "Ошибка в выборе параметров", the metal list, and
// the "Считать"/"Выход" pair. The channel and angle windows use it too.
#pragma once

#include "tool_window/compute.h"
#include "tool_window/keyed_table.h"
#include "tool_window/tool_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace rolled {

inline const QString ОшибкаПараметров = QStringLiteral("Ошибка в выборе параметров");
// The sheet and bar windows tile one picture between them.
inline const QString ТекстураЛистовИПрутков = QStringLiteral(":/sheets/texture.svg");

using kit::ЦелоеСоЗнаком;
using kit::ЧерезТекст;

// The three metals of the sheet, bar and pipe windows, in list order.
QStringList СписокМеталлов();
// "Сталь" 7.85, "Алюминий" 2.7, "Медь" 8.94 g/cm³ by exact text; any other text is a typed
// density. A text that is no number throws НеЧисло.
double ПлотностьМеталла(const QString& текст);

class ОкноПроката : public kit::ОкноИнструмента {
public:
    // The direction pair; null in the sheet window, which has none.
    QRadioButton* Опция1 = nullptr;
    QRadioButton* Опция2 = nullptr;
    QPushButton* Комманда1 = nullptr;
    QPushButton* Комманда2 = nullptr;

    bool МассуПоДлине() const { return !Опция1 || Опция1->isChecked(); }

    void Опция1_Click();
    void Опция2_Click();
    void Комманда2_Click() { close(); }

protected:
    // A window of the given client size in twips, fixed borders.
    ОкноПроката(const QString& имя, const QString& заголовок, double ширина, double высота);

    // What the direction pair rewrites: the input caption, the result captions (the other
    // caption), the input itself, and the results that either switch empties.
    struct Направление {
        QLineEdit* ввод = nullptr;
        QLabel* меткаВвода = nullptr;
        QList<QLabel*> меткиРезультатов;
        QList<QWidget*> результаты;
        bool строчные = false; // "длина, мм" / "масса, кг"
        bool вводПоследним = false; // the input is written after the results
    };
    // Creates Опция1 and Опция2 inside `рамка` (one group) at the given places, in twips.
    void ПараНаправлений(QWidget* рамка, const Направление& направление, QRectF место1, QRectF место2);
    // Load: selects "массу по длине", which runs its Click.
    void ВыбратьМассуПоДлине();

    // One compute run under the kit's runner: a failure shows "Ошибка в выборе параметров"; a run
    // that ends short (a failure, kit::Отказать with the window's own message, or a silent
    // kit::Остановить) empties every result of the window that it has not written, so no earlier
    // result stays beside a newly chosen size; what the run wrote stays.
    void Прогон(const std::function<void()>& шаги);

    // The metal list: steel, aluminium, copper, or a typed density; a pick runs `приВыборе`.
    QComboBox* СписокМеталла(
        const QString& имя, double l, double t, double w, double h, std::function<void()> приВыборе);
    // "Считать" runs the compute method, "Выход" closes the window; places in twips.
    void Кнопки(const std::function<void()>& расчёт, QRectF место1, QRectF место2);

private:
    // Captions by what is typed and what is computed, the input's new text, results emptied.
    void Направить(const QString& вводом, const QString& результатом, const QString& ввод);
    Направление направление;
};

} // namespace rolled
