/*
 * Makes a clickable label that toggles a window's always-on-top state, with a hidden checkbox
 * holding that state. Two event filters drive it: the one on the label turns it red on a press,
 * runs the click on a left release inside the label, and sets the palette's base colour on hover;
 * the one on the window turns the label pink again when the mouse moves over bare background.
 * СоздатьМеткуПоверх builds and wires the pair, and ЗагрузитьМеткуПоверх then sets the starting
 * text, colour and state.
 */
#include "solids/on_top_label.h"

#include "modules/on_top.h"
#include "tool_window/builders.h"

#include <QApplication>
#include <QMouseEvent>

namespace solids {

namespace {

class LabelMouse : public QObject {
public:
    // Parented to the label, the filter is deleted along with it.
    LabelMouse(QLabel* label, std::function<void()> click)
        : QObject(label)
        , label(label)
        , click(std::move(click))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            ЦветМетки(label, QColor(255, 0, 0));
            // The press is consumed, so the label itself never sees it.
            return true;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Only a left release inside the label clicks, so dragging off before releasing
            // cancels.
            if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint()))
                click();
            return true;
        }
        case QEvent::MouseMove:
            ЦветМетки(label, QApplication::palette().color(QPalette::Base));
            return true; // the window's own MouseMove must not see it
        default:
            return false;
        }
    }

private:
    QLabel* label;
    std::function<void()> click;
};

// MouseMove of the window over its background, outside every control.
class WindowMouse : public QObject {
public:
    WindowMouse(QWidget* window, QLabel* label)
        : QObject(window)
        , window(window)
        , label(label)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window && event->type() == QEvent::MouseMove) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // childAt gives null only over the window's own background, outside every child.
            if (!window->childAt(mouse->position().toPoint()))
                ЦветМетки(label, РозовыйМетки);
        }
        // Never consumes the event, so the window still handles its own moves.
        return false;
    }

private:
    QWidget* window;
    QLabel* label;
};

} // namespace

void ЦветМетки(QLabel* метка, const QColor& цвет)
{
    QPalette palette = метка->palette();
    palette.setColor(QPalette::Window, цвет);
    метка->setPalette(palette);
    // A QLabel paints its Window role only with autoFillBackground set; without it the colour
    // would not show.
    метка->setAutoFillBackground(true);
}

QColor ЦветМетки(const QLabel* метка)
{
    return метка->palette().color(QPalette::Window);
}

void ЗагрузитьМеткуПоверх(QLabel* метка, QCheckBox* состояние)
{
    // Checked means the next click turns on-top on; МеткаПоверх_Click enables when checked and
    // then clears the box.
    состояние->setChecked(true);
    метка->setText(QStringLiteral("Поверх окон /вкл"));
    метка->setToolTip(QStringLiteral("Поверх всех окон /включить"));
    ЦветМетки(метка, РозовыйМетки);
}

void МеткаПоверх_Click(QWidget* окно, QLabel* метка, QCheckBox* состояние)
{
    // The state flips on every click, and the new text names what the next click will do.
    if (состояние->isChecked()) {
        ПоверхВсех(окно, true);
        состояние->setChecked(false);
        метка->setText(QStringLiteral("Поверх окон /откл."));
        метка->setToolTip(QStringLiteral("Поверх всех окон /отключить"));
    } else {
        ПоверхВсех(окно, false);
        состояние->setChecked(true);
        метка->setText(QStringLiteral("Поверх окон /вкл."));
        метка->setToolTip(QStringLiteral("Поверх всех окон /включить"));
    }
}

std::pair<QLabel*, QCheckBox*> СоздатьМеткуПоверх(QWidget* окно)
{
    QLabel* метка = kit::Надпись(окно, QStringLiteral("Метка9"), QString(), 120, 60, 1635, 255);
    метка->setAlignment(Qt::AlignCenter);
    auto* состояние = new QCheckBox(окно);
    состояние->setObjectName(QStringLiteral("Проверка1"));
    состояние->hide();
    ПодключитьМеткуПоверх(окно, метка, состояние);
    return { метка, состояние };
}

void ПодключитьМеткуПоверх(QWidget* окно, QLabel* метка, QCheckBox* состояние)
{
    // Mouse tracking on both sends MouseMove without a pressed button, which both filters rely on.
    метка->setMouseTracking(true);
    метка->setCursor(Qt::PointingHandCursor);
    метка->installEventFilter(new LabelMouse(метка, [=] { МеткаПоверх_Click(окно, метка, состояние); }));
    окно->setMouseTracking(true);
    окно->installEventFilter(new WindowMouse(окно, метка));
}

} // namespace solids
