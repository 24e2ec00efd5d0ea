/*
 * Builds a label that shows an SVG picture drawn at its own size, with letter labels as direct
 * children that are found again by objectName to be recoloured. Создать places the drawing before
 * it draws the picture, and Картинка keeps the path so it can be read back.
 */
#include "tool_window/drawing.h"

#include "platform/system.h"
#include "platform/windows.h"

namespace kit {

Чертёж::Чертёж(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

Чертёж* Чертёж::Создать(
    QWidget* parent, const QString& имя, const QString& svg, double l, double t, double w, double h)
{
    // The constructor is private, so Создать is the only way to make a drawing.
    auto* чертёж = new Чертёж(parent);
    чертёж->setObjectName(имя);
    // Geometry is set first because Картинка renders at size(); drawn earlier, the picture would
    // take the label's default size.
    platform::Твипы(чертёж, l, t, w, h);
    чертёж->Картинка(svg);
    return чертёж;
}

void Чертёж::Картинка(const QString& svg)
{
    путь = svg;
    setPixmap(platform::Картинка(svg, size()));
}

QLabel* Чертёж::Буква(const QString& имя, const QString& текст, double l, double t, double w, double h)
{
    auto* буква = new QLabel(текст, this);
    буква->setObjectName(имя);
    QFont шрифт = platform::Шрифт(QStringLiteral("Times New Roman"), 12, true);
    шрифт.setItalic(true);
    буква->setFont(шрифт);
    буква->setAlignment(Qt::AlignCenter);
    // Only when both width and height are positive is the letter placed by twips; otherwise
    // adjustSize fits it to its text and just its top-left corner is moved.
    if (w > 0 && h > 0) {
        platform::Твипы(буква, l, t, w, h);
    } else {
        буква->adjustSize();
        буква->move(platform::Пикселей(l), platform::Пикселей(t));
    }
    // Each new letter starts in the computed colour; the lookup by name finds it as a direct
    // child.
    ЦветБуквы(имя, ЦветИскомой);
    return буква;
}

QLabel* Чертёж::НайтиБукву(const QString& имя) const
{
    // Only direct children are searched, so a like-named widget inside a field does not match; a
    // missing name logs a warning and gives nullptr, which both colour functions handle.
    if (auto* буква = findChild<QLabel*>(имя, Qt::FindDirectChildrenOnly))
        return буква;
    qWarning("kit::Чертёж %s has no letter %s", qPrintable(objectName()), qPrintable(имя));
    return nullptr;
}

void Чертёж::ЦветБуквы(const QString& имя, const QColor& цвет)
{
    QLabel* буква = НайтиБукву(имя);
    if (!буква)
        return;
    QPalette палитра = буква->palette();
    палитра.setColor(QPalette::WindowText, цвет);
    буква->setPalette(палитра);
}

QColor Чертёж::ЦветБуквы(const QString& имя) const
{
    const QLabel* буква = НайтиБукву(имя);
    // An unknown letter gives an invalid QColor.
    return буква ? буква->palette().color(QPalette::WindowText) : QColor();
}

} // namespace kit
