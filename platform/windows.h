// Windows of the program: one global instance per window class, created on first show and
// destroyed on close, so the next opening starts from its defaults; geometry in twips
// (15 twips a pixel at 96 dpi); the table through which the menu opens windows by name.
#pragma once

#include <QFont>
#include <QFrame>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cmath>
#include <functional>

namespace platform {

constexpr int Пикселей(double твипы)
{
    return int(твипы / 15.0 + (твипы < 0 ? -0.5 : 0.5));
}

// Left, top, width and height in twips, relative to the parent.
void Твипы(QWidget* widget, double left, double top, double width, double height);
// Size of a window's client area in twips.
void РазмерТвипы(QWidget* window, double width, double height);

// Marks a window closed when its Close event arrives, so Show makes a new one even before
// the deferred delete has run.
void СледитьЗаЗакрытием(QWidget* window);
bool Закрыто(QWidget* window);

// Brings a shown window to the front and gives it the focus.
void ПоднятьОкно(QWidget* window);

template <class W> QPointer<W>& СлотОкна()
{
    static QPointer<W> window;
    return window;
}

// The open instance, or nullptr.
template <class W> W* Экземпляр()
{
    W* window = СлотОкна<W>().data();
    return window && !Закрыто(window) ? window : nullptr;
}

// Creates the instance if there is none (its constructor is the load handler), shows it
// modeless without owner, or shows the open one with its current contents.
template <class W> W* Показать()
{
    W* window = Экземпляр<W>();
    if (!window) {
        window = new W();
        window->setAttribute(Qt::WA_DeleteOnClose);
        СледитьЗаЗакрытием(window);
        СлотОкна<W>() = window;
    }
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    ПоднятьОкно(window);
    return window;
}

// A line across the window: a plain or sunken rule.
QFrame* Линия(QWidget* parent, const QString& имя, double left, double top, double width, double height,
    QFrame::Shadow тень = QFrame::Plain);

// Windows opened by name (the menu). An unregistered name has no window yet.
using Открыватель = std::function<QWidget*()>;
void ЗарегистрироватьОкно(const QString& имя, Открыватель открыватель);
bool ОкноЕсть(const QString& имя);
QWidget* ОткрытьОкно(const QString& имя);

template <class W> void ЗарегистрироватьОкно(const QString& имя)
{
    ЗарегистрироватьОкно(имя, [] { return static_cast<QWidget*>(Показать<W>()); });
}

// The font families the windows name ("MS Sans Serif", "Arial", "Times New Roman") mapped to
// installed ones, sizes in points; the application's default font becomes MS Sans Serif 8.25.
void УстановитьЗаменыШрифтов();
QFont Шрифт(const QString& семейство, double пункты, bool жирный = false, bool подчёркнутый = false);

} // namespace platform
