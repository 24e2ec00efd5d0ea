/*
 * Small widget builders for the machining windows. Each one places its widget in twips: a sunken,
 * framed label in input-field colours, a list box filled with given items, a grey background, and
 * a window icon rendered from SVG at 32×32 pixels.
 */
#include "machining/controls.h"

#include "platform/system.h"
#include "platform/windows.h"

#include <QIcon>
#include <QPalette>

namespace machining {

QLabel* Табло(QWidget* parent, const QString& имя, double l, double t, double w, double h)
{
    auto* метка = new QLabel(parent);
    метка->setObjectName(имя);
    platform::Твипы(метка, l, t, w, h);
    метка->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    метка->setAlignment(Qt::AlignCenter);
    метка->setAutoFillBackground(true);
    // Copying the Base and Text colours into Window and WindowText makes the label look like an
    // entry field. Auto-fill is switched on so that this background is painted.
    QPalette палитра = метка->palette();
    палитра.setColor(QPalette::Window, палитра.color(QPalette::Base));
    палитра.setColor(QPalette::WindowText, палитра.color(QPalette::Text));
    метка->setPalette(палитра);
    return метка;
}

QListWidget* СписокПунктов(
    QWidget* parent, const QString& имя, const QStringList& пункты, double l, double t, double w, double h)
{
    auto* список = new QListWidget(parent);
    список->setObjectName(имя);
    platform::Твипы(список, l, t, w, h);
    список->addItems(пункты);
    return список;
}

// In Qt a child widget paints its palette's Window colour only when auto-fill is on, so both steps
// are needed for the grey to show.
void СерыйФон(QWidget* окно)
{
    QPalette палитра = окно->palette();
    палитра.setColor(QPalette::Window, QColor(224, 224, 224));
    окно->setPalette(палитра);
    окно->setAutoFillBackground(true);
}

void ЗначокОкна(QWidget* окно, const QString& svg)
{
    окно->setWindowIcon(QIcon(platform::Картинка(svg, QSize(32, 32))));
}

} // namespace machining
