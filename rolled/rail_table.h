// Masses per metre of railway and crane rails, keyed by the exact text of the rail type as
// the rail window's two lists offer it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace rolled {

QStringList ЖелезнодорожныеРельсы(); // "Р-8" … "Р-75"
QStringList КрановыеРельсы(); // "КР70" … "КР140"

// kg/m; nullopt for a text that is no key of that list.
std::optional<double> МассаМетраЖелезнодорожного(const QString& тип);
std::optional<double> МассаМетраКранового(const QString& тип);

} // namespace rolled
