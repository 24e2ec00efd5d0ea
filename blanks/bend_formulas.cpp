/*
 * Computes the developed length of a bent part. РазверткаГиба takes the neutral-layer coefficient,
 * from КоэффициентСлоя for sheets and 0,5 for pipes. It then applies the chosen shape's formula,
 * with the offset and the V bend in helpers, and refuses a negative result.
 */
#include "blanks/bend_formulas.h"

#include "platform/number.h"
#include "tool_window/guarded.h"

#include <cmath>

namespace blanks {

// Neighbouring ranges meet at equal values: 0,44 at 1,5, 0,45 at 2, 0,48 at 5 and 0,5 at 10. r = 3
// gives 0,46; r below 1, or 10 and up, gives 0,5.
double КоэффициентСлоя(double r)
{
    if (r >= 1 && r <= 1.5)
        return 0.06 * r + 0.35;
    if (r > 1.5 && r < 2)
        return 0.02 * r + 0.41;
    if (r >= 2 && r <= 5)
        return 0.01 * r + 0.43;
    if (r > 5 && r < 10)
        return 0.004 * r + 0.46;
    return 0.5;
}

namespace {

double Радианы(double A)
{
    return A * kit::Пи / 180;
}

// The offset with an inclined web: two flats joined by a web at A° over two bends.
double Наклон(const std::function<double(int)>& поле)
{
    const double a = Радианы(поле(1));
    const double R1 = поле(2), R2 = поле(3), L = поле(4), L1 = поле(5), L2 = поле(6);
    // A = 30°, R1 = R2 = 5, L = 100 and L1 = L2 = 20 give W = 55, and a length of 40 + 5,24 +
    // 63,51 ≈ 108,75.
    const double W = L - L1 - L2 - R1 * std::sin(a) - R2 * std::sin(a);
    if (W < 0)
        throw platform::НеЧисло("no room for the web");
    return (L1 + L2) + (R1 + R2) * a + kit::Делить(W, std::cos(a));
}

// The V bend: two straight legs over a rounded apex.
double Клин(double k, const std::function<double(int)>& поле)
{
    const double S = поле(1), R = поле(2), A = поле(3), L = поле(4);
    if (A > 180)
        throw platform::НеЧисло("a V bend over 180°");
    const double a = A / 180 * kit::Пи;
    const double kS = k * S;
    // S = R = 2, A = 90°, L = 100 and k = 0,41 give T ≈ 47,17, and a length of ≈ 4,43 + 133,42 =
    // 137,85.
    const double M = L - 2 * (S - kS) * std::cos(a / 2);
    const double T = M / 2 - (R + kS) * std::cos(a / 2);
    if (T < 0)
        throw platform::НеЧисло("legs shorter than the apex");
    return (kit::Пи - a) * (R + kS) + kit::Делить(2 * T, std::sin(a / 2));
}

} // namespace

double РазверткаГиба(Гиб гиб, bool трубы, const std::function<double(int)>& поле)
{
    double x;
    if (гиб == Гиб::Наклон) {
        x = Наклон(поле);
    } else {
        // k is set before the switch, so every sheet formula, and the V bend of either stock, uses
        // it.
        const double k = трубы ? 0.5 : КоэффициентСлоя(kit::Делить(поле(2), поле(1)));
        const double S = поле(1), R = поле(2);
        // A sheet's bend is a quarter circle on R + k·S less R + S off each outer size; a pipe
        // takes 0,43·R + 1,22·D off per 90° bend (0,86 and 2,43 for two, 1,72 and 4,86 for four).
        const double D = S;
        switch (гиб) {
        case Гиб::Дуга:
            x = трубы ? (0.5 * D + R) * Радианы(поле(3)) : (k * S + R) * Радианы(поле(3));
            break;
        case Гиб::Угол: {
            const double h = поле(3), L1 = поле(4);
            // Sheet with S = R = 2, h = L1 = 50 and k = 0,41: 2,82 · π / 2 + 92 ≈ 96,43. Pipe with
            // D = 20, R = 40 and h = L1 = 100: 200 − 17,2 − 24,4 = 158,4.
            x = трубы ? (h + L1) - 0.43 * R - 1.22 * D : (k * S + R) * kit::Пи / 2 + ((h + L1) - 2 * (S + R));
            break;
        }
        case Гиб::Скоба: {
            const double h1 = поле(3), h2 = поле(4), L1 = поле(5);
            x = трубы ? (h1 + h2 + L1) - 0.86 * R - 2.43 * D
                      : (k * S + R) * kit::Пи + ((h1 + h2 + L1) - 4 * (S + R));
            break;
        }
        case Гиб::Ступенька: {
            const double h = поле(3), L1 = поле(4), L2 = поле(5);
            x = трубы ? (h + L1 + L2) - 0.86 * R - 2.43 * D
                      : (k * S + R) * kit::Пи + ((h + L1 + L2) - 4 * (S + R));
            break;
        }
        case Гиб::Шляпа: {
            const double h = поле(3), L1 = поле(4), L2 = поле(5), L3 = поле(6);
            x = трубы ? (2 * h + L1 + L2 + L3) - 1.72 * R - 4.86 * D
                      : (k * S + R) * kit::ДваПи + ((2 * h + L1 + L2 + L3) - 8 * (S + R));
            break;
        }
        default:
            x = Клин(k, поле);
        }
    }
    if (kit::Проверено(x) < 0)
        throw platform::НеЧисло("a developed length below 0");
    return x;
}

} // namespace blanks
