// A metric thread worked out from its size text and tolerance field: the profile dimensions
// the thread window writes on its drawing and the deviations, in mm, of the bolt's major and
// pitch diameters or of the nut's minor and pitch diameters.
#pragma once

#include <QString>
#include <optional>

namespace machining {

// A size read by its parts: "М" (or Latin "M"), the diameter, and in the fine series "х" (or
// Latin "x") and the pitch: "М24", "М3 х0,35", "М8х1". The diameter text keeps the blanks
// written after it ("3 " for "М3 х0,35").
struct РазмерРезьбы {
    QString диаметр;
    double d = 0;
    QString шаг; // as written; empty in the coarse series
    double P = 0;
};
// nullopt for a text that is no size of the series: a pitch in the coarse series or none in
// the fine one, a coarse diameter without a pitch, a diameter or pitch not above 0.
std::optional<РазмерРезьбы> РазобратьРазмер(const QString& текст, bool мелкий);

// A tolerance field: one grade digit 3 … 9 and the position letter, "h" or "g" for a bolt,
// "H" or "G" for a nut (blanks at its ends ignored).
struct ПолеРезьбы {
    int степень = 0;
    bool основное = false; // "h" or "H": no fundamental deviation
};
std::optional<ПолеРезьбы> РазобратьПоле(const QString& текст, bool гайка);

// What the window shows, as its labels' texts.
struct Резьба {
    QString D1, D2, D3, h, P;
    QString верхнее1, нижнее1, верхнее2, нижнее2; // first and second row of deviations
};
std::optional<Резьба> РассчитатьРезьбу(const QString& размер, bool мелкий, const QString& поле, bool гайка);

} // namespace machining
