/*
 * Sends each box either to the installed hook or to a modal QMessageBox owned by the active
 * window. The hook sits in a function-local static, so it stays set until it is replaced, and
 * installing an empty function brings the real box back.
 */
#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {
ПерехватСообщений& перехват()
{
    static ПерехватСообщений hook;
    return hook;
}

QMessageBox::Icon qtIcon(Значок значок)
{
    switch (значок) {
    case Значок::Информация:
        return QMessageBox::Information;
    case Значок::Восклицание:
        return QMessageBox::Warning;
    case Значок::Критический:
        return QMessageBox::Critical;
    case Значок::Вопрос:
        return QMessageBox::Question;
    case Значок::Нет:
        break;
    }
    // Значок::Нет, and any value outside the enum, falls through to no icon.
    return QMessageBox::NoIcon;
}
} // namespace

void УстановитьПерехват(ПерехватСообщений hook)
{
    перехват() = std::move(hook);
}

void ПоказатьСообщение(const QString& текст, const QString& заголовок, Значок значок)
{
    if (перехват()) {
        перехват()({ заголовок, текст, значок });
        return;
    }
    QMessageBox box(qtIcon(значок), заголовок, текст, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void СообщениеОбОшибке(const QString& текст)
{
    ПоказатьСообщение(текст, ЗаголовокОшибки, Значок::Информация);
}

} // namespace platform
