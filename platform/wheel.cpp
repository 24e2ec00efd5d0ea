#include "platform/wheel.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

namespace platform {

namespace {

// A control whose value the wheel changes; a scroll bar only moves the view it belongs to.
bool МеняетЗначение(const QObject* объект)
{
    return qobject_cast<const QComboBox*>(объект) || qobject_cast<const QAbstractSpinBox*>(объект)
        || (qobject_cast<const QAbstractSlider*>(объект) && !qobject_cast<const QScrollBar*>(объект));
}

bool ВФокусе(const QWidget* control)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

class WheelRule : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish && МеняетЗначение(watched)) {
            // A wheel turn must not give such a control the focus (and with it the turn).
            auto* control = static_cast<QWidget*>(watched);
            if ((control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
                control->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (event->type() != QEvent::Wheel || !МеняетЗначение(watched))
            return false;
        if (ВФокусе(static_cast<QWidget*>(watched)))
            return false;
        // Not taken here: the wheel goes on to the control's parent.
        event->ignore();
        return true;
    }
};

} // namespace

void КолесоТолькоВФокусе()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new WheelRule(qApp));
}

} // namespace platform
