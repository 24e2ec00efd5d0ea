// Masses per metre of hot-rolled I-beams in four series, keyed by the exact text of a size as
// the I-beam window's lists offer it (Cyrillic letters, no trimming).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace rolled {

constexpr int СерийДвутавров = 4;

// Sizes of series 1..4 in list order.
QStringList РазмерыДвутавров(int серия);
// kg/m of the size in its own series only; nullopt for a text that is no key of it.
std::optional<double> МассаМетраДвутавра(int серия, const QString& размер);

} // namespace rolled
