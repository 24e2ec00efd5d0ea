// The consumption step the three welding windows share: from the deposited volume of one weld
// to the masses of electrodes and filler wire, by the material, position, brand and wire
// method chosen. Each window computes its own joint's width and volume (a Шов).
#pragma once

#include <QString>
#include <initializer_list>
#include <optional>

namespace welding {

// What a joint formula gives: the first result (weld width, or leg) and the deposited volume
// of one weld, mm³.
struct Шов {
    double ширина;
    double объём;
};

// What every joint formula checks: sizes not below 0, a bevel angle from 0 up to 90°
// (excluded), and its result, which is nothing when a value is below 0 or no finite number.
bool НеОтрицательны(std::initializer_list<double> размеры);
bool УголФаски(double A);
std::optional<Шов> ШовИлиНичего(double первый, double объём);

struct Коэффициенты {
    double плотность; // g/cm³
    double электрода;
    double положения;
    double проволоки;
};

// The coefficients of the lists' texts; an empty brand takes the material's default.
// Nothing when a material, wire-method, brand or position text is no key of its table.
std::optional<Коэффициенты> НайтиКоэффициенты(
    const QString& материал, const QString& способ, const QString& марка, const QString& положение);

// The caption of a wire method, or nothing for a text that is no method.
std::optional<QString> ПодписьСпособа(const QString& способ);

// The weld width shown to 0,1 mm.
double ШиринаШва(double ширина);

struct Расход {
    double электроды; // kg to 0,001
    double проволока;
};

// Masses for n welds of volume V: M = V·ρ·k_pos·k_el/10^6, electrodes n·M and wire n·M·k_w/k_el,
// each to 0,001 kg. Raises platform::НеЧисло when a mass is no finite number.
Расход РасходНаШвы(double объём, const Коэффициенты& к, double швов);

} // namespace welding
