// The compute runner: every compute step of a tool window runs through Выполнить, so no
// exception ever leaves a handler into Qt. A run ends short on any failure (a text that is no
// number, a guarded step, any std::exception), on a refusal (Отказать: the window's own message)
// or on a silent stop (Остановить). Then it empties the fields the window names, and every
// other result of the window that the run has not written, so no old result stands beside
// inputs it does not belong to; shows the message and puts the focus where the window says.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace kit {

using ПоказСообщения = std::function<void(const QString&)>;

struct Неудача {
    QList<QWidget*> очистить; // QLineEdit, QLabel, QComboBox (its text) or QTextEdit
    QString текст; // the message; an empty text shows no box
    QWidget* фокус = nullptr;
    // The box that shows the message; the error box "Извините, но ..." when empty.
    ПоказСообщения показать = {};
    // The window whose results (ОтметитьРезультат) a run that ends short empties unless it wrote
    // them; when null, the window of the first field of `очистить`, else of `фокус`.
    QWidget* окно = nullptr;
};

// Runs the steps; true when they finished, false after the failure path ran.
bool Выполнить(const std::function<void()>& шаги, const Неудача& неудача);

// Inside the steps of a run: ends it with the window's own message, shown by `показать` when
// given, else by the run's box; the focus goes to `фокус`, else where the run says.
[[noreturn]] void Отказать(const QString& текст, QWidget* фокус = nullptr, ПоказСообщения показать = {});
// Inside the steps of a run: ends it without a message (the focus as above).
[[noreturn]] void Остановить(QWidget* фокус = nullptr);

// Marks a widget as a result of its window (kit::Результат marks its fields itself): a run
// that ends short gives it `пусто` unless the run wrote it. For a QLineEdit, QLabel or the text
// of a QComboBox.
void ОтметитьРезультат(QWidget* поле, const QString& пусто = {});
bool ЭтоРезультат(const QWidget* поле);

// What a hand-back sends when its value needs computing: the text the steps give, or nothing
// (nullopt) when they give none or fail.
std::optional<QString> ТекстИлиНичего(const std::function<std::optional<QString>()>& шаги);

// Empties a field of any of the kinds above (a marked result to its empty text).
void Очистить(QWidget* поле);

} // namespace kit
