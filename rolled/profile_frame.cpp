/*
 * Draws the option button whose caption wraps, and provides the building helpers of the profile
 * windows: the section drawing, the frameless dimension fields over it, option boxes and options
 * that refill a size list, a silent refill of that list, and the Tab order. Each helper places its
 * widget in twips through the kit and platform calls and hands it back to the caller.
 */
#include "rolled/profile_frame.h"

#include "platform/windows.h"

#include <QPalette>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace rolled {

ОпцияСПереносом::ОпцияСПереносом(const QString& текст, QWidget* parent)
    : QRadioButton(текст, parent)
{
}

void ОпцияСПереносом::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton вид;
    initStyleOption(&вид);
    const int строка = fontMetrics().height();
    QRect знак = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &вид, this);
    // The indicator is centred on the first text line, not on the whole widget height, so a
    // wrapped caption keeps it beside its first line.
    знак.moveTop((строка - знак.height()) / 2);
    QStyleOptionButton видЗнака = вид;
    видЗнака.rect = знак;
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, видЗнака);
    const int отступ = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &вид, this);
    // The caption takes the rest of the width, starting past the indicator and the style's label
    // spacing.
    const QRect подпись = rect().adjusted(знак.right() + 1 + отступ, 0, 0, 0);
    p.drawItemText(подпись, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, palette(), isEnabled(), text(),
        QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect рамка;
        рамка.initFrom(this);
        // The focus frame hugs the wrapped text as drawn, not the whole caption area.
        рамка.rect
            = p.fontMetrics().boundingRect(подпись, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text());
        p.drawPrimitive(QStyle::PE_FrameFocusRect, рамка);
    }
}

bool ОпцияСПереносом::hitButton(const QPoint& точка) const
{
    // Any point of the widget counts, so a click on a later line of the caption also selects the
    // option.
    return rect().contains(точка);
}

kit::Чертёж* ОкноПрофиля::Сечение(const QString& имя, const QString& svg, double l, double t, QSize пикселей)
{
    // Pixels become twips at 15 per pixel, the 96-dpi ratio, so the drawing keeps its picture's
    // size.
    return kit::Чертёж::Создать(this, имя, svg, l, t, пикселей.width() * 15.0, пикселей.height() * 15.0);
}

QLineEdit* ОкноПрофиля::ПолеРазмера(
    QWidget* parent, const QString& имя, double l, double t, double w, double h)
{
    // What the run shows of the chosen size, drawn on the section without a frame.
    QLineEdit* поле = kit::РезультатБезПередачи(parent, имя, l, t, w, h);
    поле->setFrame(false);
    поле->setTextMargins(0, 0, 0, 0);
    QPalette палитра = поле->palette();
    // A transparent base lets the drawing show beneath the text.
    палитра.setColor(QPalette::Base, Qt::transparent);
    поле->setPalette(палитра);
    return поле;
}

QWidget* ОкноПрофиля::ПолеОпций(const QString& имя, double l, double t, double w, double h)
{
    auto* поле = new QWidget(this);
    поле->setObjectName(имя);
    platform::Твипы(поле, l, t, w, h);
    return поле;
}

QRadioButton* ОкноПрофиля::ОпцияСписка(QWidget* parent, QButtonGroup* группа, const QString& имя,
    const QString& текст, double l, double t, double w, double h, std::function<void()> приВыборе)
{
    QRadioButton* опция = kit::Опция(parent, группа, имя, текст, l, t, w, h);
    kit::ПриВыборе(опция, std::move(приВыборе));
    return опция;
}

QRadioButton* ОкноПрофиля::ДлиннаяОпцияСписка(QWidget* parent, QButtonGroup* группа, const QString& имя,
    const QString& текст, double l, double t, double w, double h, std::function<void()> приВыборе)
{
    auto* опция = new ОпцияСПереносом(текст, parent);
    опция->setObjectName(имя);
    platform::Твипы(опция, l, t, w, h);
    группа->addButton(опция);
    kit::ПриВыборе(опция, std::move(приВыборе));
    return опция;
}

void ОкноПрофиля::ЗаполнитьСписок(QComboBox* список, const QStringList& пункты, const QString& текст)
{
    // The list's signals are blocked for the whole refill, so clearing, filling and deselecting
    // raise no handler.
    const QSignalBlocker тихо(список);
    список->clear();
    список->addItems(пункты);
    список->setCurrentIndex(-1);
    // Only an editable list has an edit text to set; a plain list is left with nothing shown.
    if (список->isEditable())
        список->setEditText(текст);
}

void ОкноПрофиля::ПорядокОбхода(std::initializer_list<QWidget*> элементы)
{
    QWidget* прежний = nullptr;
    for (QWidget* элемент : элементы) {
        // Each pair of neighbours is chained; a single widget, or none, sets no order.
        if (прежний)
            setTabOrder(прежний, элемент);
        прежний = элемент;
    }
}

} // namespace rolled
