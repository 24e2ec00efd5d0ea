// The densities of the density window: 95 materials, and 18 specialised groups whose members
// have densities of their own. Every density is a text shown as written ("3,47-3,56", "1"),
// never a number. Looked up by the exact item text, trailing blanks and look-alike letters
// included. Apart from the solids windows' material densities (modules/), on purpose.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace materials {

QStringList Материалы(); // the 95 names, in list order
std::optional<QString> Плотность(const QString& имя);

QStringList СпециализированныеГруппы(); // the 18 group names, in list order
std::optional<QStringList> ЧленыГруппы(const QString& группа); // in list order
std::optional<QString> ПлотностьЧлена(const QString& член); // by the member text alone

// Every member text once (390), for walks over the member table.
QStringList ВсеЧлены();

} // namespace materials
