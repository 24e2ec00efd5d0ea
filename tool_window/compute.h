// The compute runner: every compute step of a tool window runs through Выполнить, so no
// exception ever leaves a handler into Qt. On any failure (a text that is no number, a guarded
// step, any std::exception) it empties the result fields the window names, in that order,
// shows the window's message and puts the focus where the window says.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace kit {

struct Неудача {
    QList<QWidget*> очистить; // QLineEdit, QLabel, QComboBox (its text) or QTextEdit
    QString текст; // the message; an empty text shows no box
    QWidget* фокус = nullptr;
    // The box that shows the message; the error box "Извините, но ..." when empty.
    std::function<void(const QString&)> показать = {};
};

// Runs the steps; true when they finished, false after the failure path ran.
bool Выполнить(const std::function<void()>& шаги, const Неудача& неудача);

// What a hand-back sends when its value needs computing: the text the steps give, or nothing
// (nullopt) when they give none or fail.
std::optional<QString> ТекстИлиНичего(const std::function<std::optional<QString>()>& шаги);

// Empties a field of any of the kinds above.
void Очистить(QWidget* поле);

} // namespace kit
