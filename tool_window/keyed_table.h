// A keyed table: fixed rows looked up by the exact text of their key, as a list item shows it
// (case, blanks and look-alike Latin and Cyrillic letters all count; nothing is trimmed).
// The rows stay plain static arrays in the table's own source file; the key is named by a
// member pointer, e.g. НайтиПоКлючу(Рельсы, тип, &Рельс::тип).
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>

namespace kit {

inline QStringView ТекстКлюча(const char16_t* ключ)
{
    return QStringView(ключ);
}
inline QStringView ТекстКлюча(const QString& ключ)
{
    return ключ;
}

// The first row whose key is exactly `ключ`, or nullptr.
template <class Row, class Key>
const Row* НайтиПоКлючу(std::span<const Row> строки, const QString& ключ, Key Row::*поле)
{
    for (const Row& строка : строки)
        if (ключ == ТекстКлюча(строка.*поле))
            return &строка;
    return nullptr;
}

template <class Row, std::size_t N, class Key>
const Row* НайтиПоКлючу(const Row (&строки)[N], const QString& ключ, Key Row::*поле)
{
    return НайтиПоКлючу(std::span<const Row>(строки), ключ, поле);
}

// The keys in row order, as a list shows them.
template <class Row, class Key> QStringList КлючиТаблицы(std::span<const Row> строки, Key Row::*поле)
{
    QStringList ключи;
    for (const Row& строка : строки)
        ключи << ТекстКлюча(строка.*поле).toString();
    return ключи;
}

template <class Row, std::size_t N, class Key>
QStringList КлючиТаблицы(const Row (&строки)[N], Key Row::*поле)
{
    return КлючиТаблицы(std::span<const Row>(строки), поле);
}

} // namespace kit
