// The built-in help: each topic's list item (its key, blanks included) and its text.
#pragma once

#include <QString>
#include <vector>

struct ТемаСправки {
    QString пункт;
    QString текст; // empty: the topic shows ТекстБезРаздела
};

const std::vector<ТемаСправки>& ТемыСправки();

inline const QString ТекстБезРаздела = QStringLiteral("   Выберите необходимый раздел");

// The text shown for a list item: the first topic whose item equals it exactly.
QString ТекстСправки(const QString& пункт);
