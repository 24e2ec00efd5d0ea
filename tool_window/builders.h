// The builder vocabulary of the tool windows: one function per kind of control, the parent
// first, the control's name (its objectName) next, geometry in twips relative to the parent.
// Every control a window names in its header is made here, so each kind looks and behaves
// alike in every window.
#pragma once

#include "modules/module1.h"

#include <QButtonGroup>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kit {

// QRect in pixels from twips.
QRect Твипы(double l, double t, double w, double h);

// A caption; a text longer than the width wraps onto the next line.
QLabel* Надпись(
    QWidget* parent, const QString& имя, const QString& текст, double l, double t, double w, double h);
// A unit caption beside a result, blank until the first computation writes it.
QLabel* Единица(QWidget* parent, const QString& имя, double l, double t, double w, double h);

// A text field as it stands, and the same guarded by the keystroke filter (`разрешённые`).
QLineEdit* Поле(
    QWidget* parent, const QString& имя, double l, double t, double w, double h, const QString& текст = {});
QLineEdit* Ввод(QWidget* parent, const QString& имя, double l, double t, double w, double h,
    const QString& разрешённые = ВводДробного);

// A result field: read-only (it can be selected and copied), shows its number from the first
// character (platform::ПоказыватьСНачала), is emptied by a run that ends short without writing
// it (ОтметитьРезультат); a double-click shows the main window and writes the field's whole
// text into register X. The second form sends what `значение` returns instead, or nothing for nullopt.
QLineEdit* Результат(QWidget* parent, const QString& имя, double l, double t, double w, double h);
QLineEdit* Результат(QWidget* parent, const QString& имя, double l, double t, double w, double h,
    std::function<std::optional<QString>()> значение);

// A result with no hand-back: read-only, shown from its first character, marked as a result.
QLineEdit* РезультатБезПередачи(QWidget* parent, const QString& имя, double l, double t, double w, double h);

// An editable list (a text may be typed; typing chooses nothing) and a drop-down list (choose
// only). Both start with no item chosen and open at most 16 rows tall.
// `приВыборе`, when given, is wired as ПриВыбореПункта below.
QComboBox* Список(QWidget* parent, const QString& имя, const QStringList& пункты, double l, double t,
    double w, double h, std::function<void()> приВыборе = {});
QComboBox* ВыпадающийСписок(QWidget* parent, const QString& имя, const QStringList& пункты, double l,
    double t, double w, double h, std::function<void()> приВыборе = {});
// The list opens at most 16 rows tall, with a scroll bar for the rest, whatever the style.
void НеВышеШестнадцатиСтрок(QComboBox* список);
// Runs `действие` when the user chooses an item (mouse or arrow keys), even the current one;
// neither typing nor a choice made by code runs it.
void ПриВыбореПункта(QComboBox* список, std::function<void()> действие);

QGroupBox* Рамка(
    QWidget* parent, const QString& имя, const QString& подпись, double l, double t, double w, double h);

// A line across the window: a plain or sunken rule.
QFrame* Линия(QWidget* parent, const QString& имя, double l, double t, double w, double h,
    QFrame::Shadow тень = QFrame::Plain);

// Option buttons: each group of a window is its own QButtonGroup, so two groups on one parent
// never exclude each other.
QButtonGroup* ГруппаОпций(QWidget* владелец);
QRadioButton* Опция(QWidget* parent, QButtonGroup* группа, const QString& имя, const QString& текст, double l,
    double t, double w, double h);
// The two event rules of an option's Click: on the user's click only, or whenever the option
// becomes the selected one, by the user or by code (a Load that selects it runs it too).
void ПриЩелчке(QAbstractButton* опция, std::function<void()> действие);
void ПриВыборе(QAbstractButton* опция, std::function<void()> действие);

// A push button running `действие`; "Считать" and "Выход" (which closes the window) on top.
QPushButton* Кнопка(QWidget* parent, const QString& имя, const QString& текст, double l, double t, double w,
    double h, std::function<void()> действие);
QPushButton* КнопкаСчитать(QWidget* parent, const QString& имя, double l, double t, double w, double h,
    std::function<void()> расчёт);
QPushButton* КнопкаВыход(QWidget* окно, const QString& имя, double l, double t, double w, double h);
// A flat coloured face with a dark border.
void ПокраситьКнопку(QPushButton* кнопка, const QColor& цвет);

} // namespace kit
