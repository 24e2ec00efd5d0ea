// The fixed texts of the weld designation reference (Форма32): the eight joint standards with
// their joint lists and method codes, the method table whose codes may mean different things
// under different standards, and the meanings of the seven auxiliary signs.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace welding {

struct СтандартШва {
    const char16_t* ключ; // the item of Список1
    const char16_t* название;
    const char16_t* область;
    const char16_t* швы; // joint designations
    const char16_t* коды[12]; // method codes in list order, ended by nullptr
};

struct СпособСварки {
    const char16_t* код;
    const char16_t* стандарт; // nullptr: under any standard
    const char16_t* значение;
};

std::span<const СтандартШва> СтандартыШвов();
std::span<const СпособСварки> СпособыСварки();
std::span<const char16_t* const> ЗначенияЗнаков(); // Знак1 … Знак7

QStringList КодыСтандарта(const СтандартШва& стандарт);
// The first method row of that code that holds under the standard; nullopt when none does.
std::optional<QString> ЗначениеСпособа(const QString& код, const QString& стандарт);

} // namespace welding
