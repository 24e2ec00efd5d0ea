#include "tool_window/decimals.h"

#include "platform/behaviours.h"
#include "platform/windows.h"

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

QComboBox* СписокЗнаков(
    QWidget* parent, const QString& имя, double l, double t, double w, double h, int начальное)
{
    auto* список = new QComboBox(parent);
    список->setObjectName(имя);
    platform::ПравимыйСписок(список);
    список->addItems(ПунктыЗнаков());
    список->setMaxVisibleItems(16);
    список->setValidator(new DecimalsValidator(список));
    список->setCurrentIndex(начальное);
    список->setProperty(ПоследнееЧисло, список->currentText());
    platform::Твипы(список, l, t, w, h);
    QObject::connect(список, &QComboBox::currentTextChanged, список, [список](const QString& текст) {
        if (ДопустимоеЧислоЗнаков(текст))
            список->setProperty(ПоследнееЧисло, текст);
    });
    // Leaving the list empty puts its last count back.
    QObject::connect(список->lineEdit(), &QLineEdit::editingFinished, список, [список] { Знаков(список); });
    return список;
}

int Знаков(QComboBox* список)
{
    if (!ДопустимоеЧислоЗнаков(список->currentText()))
        список->setEditText(список->property(ПоследнееЧисло).toString());
    return список->currentText().toInt();
}

} // namespace kit
