// The developed length of a bent part: the neutral-layer coefficient of sheets by the ratio of
// bend radius to thickness, and the formula of each of the seven shapes, for sheets and strips
// or for pipes and bars.
#pragma once

#include <functional>

namespace blanks {

enum class Гиб { Дуга, Угол, Скоба, Ступенька, Шляпа, Наклон, Клин };

// k of sheets and strips from r = R / S; ranges tested in order, each with both bounds.
double КоэффициентСлоя(double r);

// The developed length of the shape. `поле(i)` gives the size typed in field i (1 to 6) as the
// shape names them: S or D, R, then the shape's own sizes; for the offset A°, R1, R2, L, L1,
// L2. Only the fields the shape uses are read. Raises НеЧисло for a division by zero (S = 0 of
// a sheet, A = 0 of a V bend), a V bend over 180° or with no room for its straight legs, an
// offset whose straight web comes out below 0, a result below 0, or a step that gives no
// number. The offset's angle must lie inside 0° to 90° (the window checks it first).
double РазверткаГиба(Гиб гиб, bool трубы, const std::function<double(int)>& поле);

} // namespace blanks
