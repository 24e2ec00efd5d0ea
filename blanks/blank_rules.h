// The rules the blank windows share, each written once: the stock rounding, the sheet
// allowance, the costing margin, the weight rounding, the count of parts, the ordering of three
// finished sizes, the "Ошибка!" box, the two runs of a blank window on the kit's runner (a
// proposal and a weighing), a result field that hands nothing back, and the two-stage working
// of a blank window (propose the theoretical blank, then recount the weights from the sizes as
// the user left them).
#pragma once

#include "tool_window/tool_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QList>
#include <QRectF>
#include <QString>
#include <array>
#include <functional>

namespace blanks {

// The constant c of the stock rounding: sheet windows and the bar-stock window.
inline constexpr double ДобавкаЛиста = 0.9999;
inline constexpr double ДобавкаПроката = 0.99999;

// Fix(x + c); above 10 a size that is neither even nor a multiple of 5 goes up by one.
double ОкруглениеЗаготовки(double x, double c);
// The allowance per side from the stock thickness s and the largest size K of the part.
double ПрипускЛиста(double s, double K);
// The width added to each plan dimension of a sheet blank for the costing weight.
double ЗапасКалькуляции(double s);
// A weight to three, two, one or no decimals by its size (bounds strict: 1000, 100, 10).
double ОкруглениеВеса(double w);
// The count of parts: the number rounded half to even, 0 to 255; otherwise raises НеЧисло.
int ЧислоДеталей(const QString& текст);

// Which of three sizes is the smallest, the middle and the largest (indices 0 to 2), the first
// of the six orderings that holds deciding between equal sizes.
std::array<int, 3> Порядок(double x1, double x2, double x3);
// Writes the three finished sizes back in ascending order, each as the text it was; with
// `наибольшийЧислом` the largest is written as its number. Raises НеЧисло for a text that is
// no number, before anything is written.
void УпорядочитьРазмеры(const std::array<QLineEdit*, 3>& поля, bool наибольшийЧислом = false);

// The box of the blank windows: the title "Ошибка!" with the exclamation icon.
void ОшибкаЗаготовки(const QString& текст);

// The two runs of a blank window, on the kit's runner. A failure shows `текст`, a refusal
// (kit::Отказать) its own text, both in the box above unless the refusal names another; a
// silent stop (kit::Остановить) shows nothing. A run that ends short in any of these ways
// empties every result of `окно` (the window, or a frame of it) that it has not written.
// A proposal (a theoretical blank or forging) that ends short also empties `предложение`
// whole: the sizes it proposes are no results of the window, for the user edits them next.
bool Предложить(
    const std::function<void()>& шаги, QWidget* окно, QList<QWidget*> предложение, const QString& текст);
// A weighing that fails also empties `веса` whole, so no weight of a run that broke off stays
// beside another; a refusal or a stop keeps what the run wrote before it.
bool Взвесить(const std::function<void()>& шаги, QWidget* окно, QList<QWidget*> веса, const QString& текст);

// A caption and its field on one row of a frame: the caption `ширинаПодписи` twips wide, the
// field to the frame's right edge. An input takes the keys of `разрешённые`; a result hands
// its text to register X on a double-click and takes Backspace alone.
struct Ряд {
    QLabel* метка;
    QLineEdit* поле;
};
Ряд РядВвода(QWidget* рамка, const QString& имяМетки, const QString& подпись, const QString& имяПоля,
    double y, double ширинаПодписи, const QString& разрешённые = ВводДробного);
Ряд РядРезультата(QWidget* рамка, const QString& имяМетки, const QString& подпись, const QString& имяПоля,
    double y, double ширинаПодписи);

// The buttons of a blank window, `w` twips wide from (l, t): the theoretical blank above
// "Считать" and "Выход"; and the note in its place.
struct Кнопки {
    QPushButton* Комманда3;
    QPushButton* Комманда2;
    QPushButton* Комманда1;
    QLabel* примечание;
};
Кнопки КнопкиЗаготовки(QWidget* окно, const QString& теория, std::function<void()> теорияЩелчок,
    std::function<void()> считать, double l, double t, double w, const QString& имяПримечания,
    const QString& примечание, const QRectF& место);

inline const QString УточнитеИсходныеДанные = QStringLiteral("Уточните исходные данные!");

// A blank window that works in two stages. The hidden flag `Проверка1` is checked by a
// theoretical blank that completes; "Считать" proposes a blank while it is unchecked and
// recounts the weights once it is checked. A theoretical blank that fails empties the blank
// fields and the weights and unchecks the flag, so no old result stands beside a new one.
class ОкноЗаготовки : public kit::ОкноИнструмента {
public:
    QCheckBox* Проверка1;
    QPushButton* Комманда3 = nullptr; // "Теоретическая заготовка"
    QPushButton* Комманда2 = nullptr; // "Считать"
    QPushButton* Комманда1 = nullptr; // "Выход"
    QLabel* Метка12 = nullptr; // the note

    virtual void Теория() = 0;
    // "Считать".
    void Комманда2_Click();

protected:
    explicit ОкноЗаготовки(const Вид& вид);

    // The recount of the weights from the blank fields as they stand.
    virtual void Пересчёт() = 0;

    // The buttons from (l, t), `w` twips wide, and the note in its place.
    void РазместитьКнопки(double l, double t, double w, const QString& примечание, const QRectF& место);

    // Proposes the theoretical blank; the flag is checked when the steps complete, and
    // unchecked when they end short.
    void ТеорияЗаготовки(const std::function<void()>& шаги, QList<QWidget*> заготовка);
    // Weighs the blank as it stands.
    void ПересчётВеса(const std::function<void()>& шаги, QList<QWidget*> веса, const QString& текст);
};

} // namespace blanks
