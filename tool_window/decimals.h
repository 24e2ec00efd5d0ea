// The decimals list of the tool windows: an editable list of "0" to "15" that takes no other
// text. Leaving it with a text that is no count (emptied, say) shows the last good count again,
// and a computation reads what the list shows.
#pragma once

#include <QComboBox>
#include <QStringList>

namespace kit {

QStringList ПунктыЗнаков(); // "0" … "15"
bool ДопустимоеЧислоЗнаков(const QString& текст);

// Geometry in twips; `начальное` is selected.
QComboBox* СписокЗнаков(
    QWidget* parent, const QString& имя, double l, double t, double w, double h, int начальное = 3);

// The chosen count; a text that is no count is replaced by the last good count first.
int Знаков(QComboBox* список);

} // namespace kit
