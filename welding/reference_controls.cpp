/*
 * Small control helpers shared by the welding references. Each one that changes colours edits a
 * copy of the widget's palette and sets it back, so only the named roles change. Изображение
 * places its control in twips but sizes it in exact pixels, and ВысотаДляТекстов measures wrapping
 * heights by trying each text on the label itself.
 */
#include "welding/reference_controls.h"

#include "platform/system.h"
#include "platform/windows.h"
#include "tool_window/builders.h"

#include <QIcon>
#include <QPalette>

namespace welding {

QLabel* Изображение(QWidget* parent, const QString& имя, const QString& svg, double l, double t, int w, int h)
{
    auto* рисунок = new QLabel(parent);
    рисунок->setObjectName(имя);
    // Only the position is converted from twips; the width and height stay in pixels, so the
    // control matches the pixmap drawn at that size.
    рисунок->setGeometry(platform::Пикселей(l), platform::Пикселей(t), w, h);
    рисунок->setPixmap(platform::Картинка(svg, QSize(w, h)));
    return рисунок;
}

QLabel* НадписьВРамке(QWidget* parent, const QString& имя, double l, double t, double w, double h)
{
    QLabel* метка = kit::Надпись(parent, имя, {}, l, t, w, h);
    метка->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    метка->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    метка->setMargin(1);
    метка->setAutoFillBackground(true);
    QPalette палитра = метка->palette();
    // With autofill on, the label's background is painted in the base colour that entry fields
    // use.
    палитра.setColor(QPalette::Window, палитра.color(QPalette::Base));
    // The sunken border's lower and right edges stay visible on a white window.
    палитра.setColor(QPalette::Light, QColor(192, 192, 192));
    метка->setPalette(палитра);
    return метка;
}

void ЦветТекста(QWidget* элемент, const QColor& цвет)
{
    QPalette палитра = элемент->palette();
    палитра.setColor(QPalette::WindowText, цвет);
    палитра.setColor(QPalette::Text, цвет);
    элемент->setPalette(палитра);
}

void ЦветФона(QWidget* элемент, const QColor& цвет)
{
    QPalette палитра = элемент->palette();
    палитра.setColor(QPalette::Window, цвет);
    элемент->setPalette(палитра);
    элемент->setAutoFillBackground(true);
}

void ЗначокОкна(QWidget* окно, const QString& svg)
{
    окно->setWindowIcon(QIcon(platform::Картинка(svg, QSize(32, 32))));
}

int ВысотаДляТекстов(QLabel* метка, const QStringList& тексты)
{
    const QString был = метка->text();
    int высота = метка->height();
    for (const QString& текст : тексты) {
        метка->setText(текст);
        // heightForWidth at the label's present width gives this text's wrapped height. Because
        // the maximum starts from the present height, the result never makes the label shorter.
        высота = std::max(высота, метка->heightForWidth(метка->width()));
    }
    // The caller's text is put back; with an empty list the present height is returned unchanged.
    метка->setText(был);
    return высота;
}

} // namespace welding
