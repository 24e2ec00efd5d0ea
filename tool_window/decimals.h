// The decimals list of the tool windows: an editable list of "0" to "15" that takes no other
// text. A text left empty, or not yet a count, gives back the last count the list held.
#pragma once

#include <QComboBox>
#include <QStringList>

namespace kit {

QStringList ПунктыЗнаков(); // "0" … "15"
bool ДопустимоеЧислоЗнаков(const QString& текст);

// Geometry in twips; `начальное` is selected.
QComboBox* СписокЗнаков(
    QWidget* parent, const QString& имя, double l, double t, double w, double h, int начальное = 3);

// The chosen count; a text that is no count is replaced by the last count first.
int Знаков(QComboBox* список);

} // namespace kit
