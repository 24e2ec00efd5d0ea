/*
 * Geometry helpers in twips, a close marker and a name-to-opener table for the windows. Twips
 * become pixels through Пикселей at 15 twips a pixel, rounding half away from zero: 4545 twips
 * give 303 pixels and 15 twips give 1. СледитьЗаЗакрытием attaches a watcher owned by the window;
 * the watcher sets a dynamic property that Закрыто reads. Экземпляр relies on that property, so a
 * closed window still waiting for deletion is not reused. The table is a static hash that
 * ЗарегистрироватьОкно fills and that ОкноЕсть and ОткрытьОкно read.
 */
#include "platform/windows.h"

#include <QApplication>
#include <QEvent>
#include <QHash>

namespace platform {

void Твипы(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(Пикселей(left), Пикселей(top), Пикселей(width), Пикселей(height));
}

QFrame* Линия(QWidget* parent, const QString& имя, double left, double top, double width, double height,
    QFrame::Shadow тень)
{
    auto* линия = new QFrame(parent);
    линия->setObjectName(имя);
    // The orientation follows the longer side: 4545 by 15 gives a horizontal rule. A square gives
    // HLine.
    линия->setFrameShape(width >= height ? QFrame::HLine : QFrame::VLine);
    линия->setFrameShadow(тень);
    Твипы(линия, left, top, width, height);
    return линия;
}

void РазмерТвипы(QWidget* window, double width, double height)
{
    window->resize(Пикселей(width), Пикселей(height));
}

namespace {
// The watcher only ever sets this property to true and never clears it, so once closed, a widget
// stays closed for Закрыто.
const char* const closedProperty = "korvein_closed";

class CloseWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            watched->setProperty(closedProperty, true);
        // Returning false lets the close event still reach the window, so its own handling and
        // WA_DeleteOnClose still run.
        return false;
    }
};

QHash<QString, Открыватель>& registry()
{
    static QHash<QString, Открыватель> openers;
    return openers;
}
} // namespace

void СледитьЗаЗакрытием(QWidget* window)
{
    // The window is the filter's parent, so the watcher is deleted along with the window.
    window->installEventFilter(new CloseWatcher(window));
}

bool Закрыто(QWidget* window)
{
    // A property that was never set gives an invalid QVariant, which reads as false.
    return window->property(closedProperty).toBool();
}

void ПоднятьОкно(QWidget* window)
{
    // The offscreen platform used by the tests keeps no stacking order.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window->raise();
    window->activateWindow();
}

void ЗарегистрироватьОкно(const QString& имя, Открыватель открыватель)
{
    // Registering a name a second time replaces the earlier opener.
    registry().insert(имя, std::move(открыватель));
}

bool ОкноЕсть(const QString& имя)
{
    return registry().contains(имя);
}

QWidget* ОткрытьОкно(const QString& имя)
{
    auto it = registry().constFind(имя);
    // An unknown name returns nullptr without calling any opener.
    return it == registry().constEnd() ? nullptr : it.value()();
}

void УстановитьЗаменыШрифтов()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
    QFont::insertSubstitutions(
        QStringLiteral("Arial"), { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
        { QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono") });
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
        { QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif") });
    // The windows are laid out in twips for an 8-point dialog font.
    QApplication::setFont(Шрифт(QStringLiteral("MS Sans Serif"), 8.25));
}

QFont Шрифт(const QString& семейство, double пункты, bool жирный, bool подчёркнутый)
{
    QFont font(семейство);
    font.setPointSizeF(пункты);
    font.setBold(жирный);
    font.setUnderline(подчёркнутый);
    return font;
}

} // namespace platform
