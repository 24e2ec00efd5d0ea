// Behaviours that many windows share, each written once: the keystroke handler of a field,
// the double-click hand-back to the calculator, the tiled background, keep-above and the
// window drag. Windows call these from their constructors.
#pragma once

#include <QComboBox>
#include <QEvent>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace platform {

// Key-press handler of a text field (or an editable combo box): gets the typed character's
// code and returns the code to let it through or 0 to drop it. Backspace arrives as 8.
// It governs every other way text enters the field as well: a paste (by key, context menu or
// middle button), an input method's commit and a drop put their text in only when the handler
// lets each of its characters through; otherwise the field keeps what it had. Text written by
// code is not checked. Shortcuts that put no text in (Ctrl+C, Ctrl+A) and deleting work as usual.
using ОбработчикКлавиши = std::function<int(int код)>;
void ПриНажатииКлавиши(QWidget* field, ОбработчикКлавиши обработчик);

// A paste into the field (by key, context menu or middle button) or a drop on it puts its text in
// only when `принять` takes that text; otherwise `отказ` runs, when given, and the field keeps
// what it had. For a line edit or an editable combo box; typing is no paste.
void ПриВставке(
    QWidget* field, std::function<bool(const QString& текст)> принять, std::function<void()> отказ = {});

// Runs the action whenever the widget gets an event of that type (a label's click, a
// picture's mouse press); the event goes on to the widget as usual.
void ПриСобытии(QWidget* widget, QEvent::Type type, std::function<void()> action);

// Makes the list editable the way the program's lists are: it never grows, completes nothing,
// and a typed text that matches an item is no choice until the user picks it from the list.
void ПравимыйСписок(QComboBox* список);

// A double-click on the field shows the main window and writes the field's whole text into
// register X. The second form sends what `значение` returns, or nothing for nullopt.
void ПередачаВКалькулятор(QWidget* field);
void ПередачаВКалькулятор(QWidget* field, std::function<std::optional<QString>()> значение);
QString ТекстПоля(const QWidget* field);

// Repaints the window's whole client area with the texture, tile by tile from the top-left.
void ФонПлиткой(QWidget* window, const QPixmap& текстура);

// Keeps the window above others (or releases it) without moving, resizing or activating it.
void ДержатьПоверх(QWidget* window, bool поверх);

// The window follows the mouse while the left button is held over `source` (the window
// itself or one of its lists): fMove's grab-point arithmetic, in pixels.
class ПеретаскиваниеОкна {
public:
    // button is the mask of held buttons: 1 left, 2 right, 4 middle.
    void fMove(QWidget* window, int button, double x, double y);
    void Stir() { stir = false; }
    bool Тащим() const { return dragging; }

private:
    qint16 x0 = 0, y0 = 0;
    bool dragging = false;
    bool stir = false;
};
void ПодключитьПеретаскивание(QWidget* source, std::function<void(int button, double x, double y)> fMove);

} // namespace platform
