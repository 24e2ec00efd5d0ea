#include "tool_window/compute.h"

#include "platform/messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <exception>

namespace kit {

void Очистить(QWidget* поле)
{
    if (auto* edit = qobject_cast<QLineEdit*>(поле))
        edit->clear();
    else if (auto* label = qobject_cast<QLabel*>(поле))
        label->clear();
    else if (auto* combo = qobject_cast<QComboBox*>(поле))
        combo->setEditText(QString());
    else if (auto* text = qobject_cast<QTextEdit*>(поле))
        text->clear();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(поле))
        plain->clear();
}

std::optional<QString> ТекстИлиНичего(const std::function<std::optional<QString>()>& шаги)
{
    try {
        return шаги();
    } catch (...) {
        return std::nullopt;
    }
}

bool Выполнить(const std::function<void()>& шаги, const Неудача& неудача)
{
    try {
        шаги();
        return true;
    } catch (const std::exception&) {
    } catch (...) {
    }
    for (QWidget* поле : неудача.очистить)
        Очистить(поле);
    if (!неудача.текст.isEmpty()) {
        if (неудача.показать)
            неудача.показать(неудача.текст);
        else
            platform::СообщениеОбОшибке(неудача.текст);
    }
    if (неудача.фокус)
        неудача.фокус->setFocus();
    return false;
}

} // namespace kit
