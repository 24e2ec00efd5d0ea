#include "tool_window/decimals.h"

#include "platform/behaviours.h"
#include "platform/windows.h"
#include "tool_window/builders.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace kit {

namespace {

const char* const ПоследнееЧисло = "korvein_last_decimals";

// Lets the list hold only a listed count; an emptied text is a step on the way to a new one.
class DecimalsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        if (input.isEmpty())
            return Intermediate;
        return ДопустимоеЧислоЗнаков(input) ? Acceptable : Invalid;
    }
};

} // namespace

QStringList ПунктыЗнаков()
{
    QStringList items;
    for (int n = 0; n <= 15; ++n)
        items << QString::number(n);
    return items;
}

bool ДопустимоеЧислоЗнаков(const QString& текст)
{
    return ПунктыЗнаков().contains(текст);
}

namespace {

void Запомнить(QComboBox* список)
{
    if (ДопустимоеЧислоЗнаков(список->currentText()))
        список->setProperty(ПоследнееЧисло, список->currentText());
}

// Leaving the list, or Enter in it, settles its text: a count stays and becomes the last good
// one, anything else gives way to the last good count.
class LeaveFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* список = static_cast<QComboBox*>(watched);
        const bool ввод = event->type() == QEvent::KeyPress
            && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return
                || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
        if (event->type() == QEvent::FocusOut || ввод)
            Знаков(список);
        return false;
    }
};

} // namespace

QComboBox* СписокЗнаков(
    QWidget* parent, const QString& имя, double l, double t, double w, double h, int начальное)
{
    auto* список = new QComboBox(parent);
    список->setObjectName(имя);
    platform::ПравимыйСписок(список);
    список->addItems(ПунктыЗнаков());
    НеВышеШестнадцатиСтрок(список);
    список->setValidator(new DecimalsValidator(список));
    список->setCurrentIndex(начальное);
    Запомнить(список);
    platform::Твипы(список, l, t, w, h);
    // A count chosen from the list or set by the window is a good one; a text on its way to a
    // new count (typed, or emptied) is not, until the list is left with it.
    QObject::connect(список, &QComboBox::currentIndexChanged, список, [список] { Запомнить(список); });
    список->installEventFilter(new LeaveFilter(список));
    return список;
}

int Знаков(QComboBox* список)
{
    if (!ДопустимоеЧислоЗнаков(список->currentText()))
        список->setEditText(список->property(ПоследнееЧисло).toString());
    Запомнить(список);
    return список->currentText().toInt();
}

} // namespace kit
