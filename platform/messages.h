// Every message box of the program goes through here: the error box with the title
// "Извините, но ..." and the other titled boxes. Tests install a hook that records a box
// instead of showing it, so nothing blocks on the offscreen platform.
#pragma once

#include <QString>
#include <functional>

namespace platform {

enum class Значок { Нет, Информация, Восклицание, Критический, Вопрос };

struct Сообщение {
    QString заголовок;
    QString текст;
    Значок значок;
};

// Modal box with one OK button.
void ПоказатьСообщение(const QString& текст, const QString& заголовок, Значок значок);

// The error box: information icon, OK, title "Извините, но ...".
void СообщениеОбОшибке(const QString& текст);

inline const QString ЗаголовокОшибки = QStringLiteral("Извините, но ...");

// While set, boxes go to the hook instead of the screen.
using ПерехватСообщений = std::function<void(const Сообщение&)>;
void УстановитьПерехват(ПерехватСообщений перехват);

} // namespace platform
