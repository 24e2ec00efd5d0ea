// The arithmetic of the solids windows as plain functions of numbers: surfaces, volumes and
// the computed dimensions of each body, the mass, and the angle in degrees, minutes and
// seconds. A step that divides by zero, takes the root of a negative number or leaves the
// double range throws platform::НеЧисло, which the windows treat as their failure path.
#pragma once

#include "tool_window/guarded.h"

#include <QString>
#include <optional>

namespace solids {

using kit::ДваПи;
using kit::Делить;
using kit::Квадрат;
using kit::Корень;
using kit::Пи;
using kit::Проверено;

// Mass in kg from a volume in the unit cubed: (V × ρ) × k, in this order.
double Масса(double объем, double плотность, double множитель);

struct Параллелепипед {
    double объем, площадь;
};
Параллелепипед РассчитатьПараллелепипед(double длина, double ширина, double высота);

// A pipe of outer diameter D and inner d; d = 0 is a solid cylinder.
struct Цилиндр {
    double объем, площадь;
};
Цилиндр РассчитатьЦилиндр(double D, double d, double длина);

// A cone frustum of base D, top d and height H; the angle at the apex in degrees.
struct Конус {
    double угол, площадь, объем;
};
double УголКонуса(double D, double d, double H);
Конус РассчитатьКонус(double D, double d, double H);

struct Сфера {
    double объем, площадь;
};
Сфера РассчитатьСферу(double D);

// A pyramid frustum by the areas of its base and top faces.
double ОбъемПирамиды(double So, double Sv, double h);

// Parts of a sphere of radius R: the computed dimension, the volume, the lateral surface
// 2πRh and the full surface.
struct ЧастьСферы {
    double размер, объем, боковая, полная;
};
ЧастьСферы РассчитатьСегмент(double R, double h); // размер: a
ЧастьСферы РассчитатьСектор(double R, double a); // размер: h
ЧастьСферы РассчитатьСлой(double R, double a, double h); // размер: b

// A prism on a regular N-gon with the inscribed diameter D1 and the height h.
struct Призма {
    double D2, сторона, угол, основание, боковая, полная, объем;
};
double УголПризмы(double N);
Призма РассчитатьПризму(double N, double D1, double h);

// A torus of the circle diameter d turning at the radius R. Volume and surface carry the
// 15 significant digits that their text holds, as the mass is taken from the written volume.
struct Тор {
    double объем, площадь;
};
Тор РассчитатьТор(double d, double R);

// 28° 04' 21"
QString ЗаписьГМС(double градусы);
// The number D.MMSS that the calculator takes: 28,0421.
double ЧислоГМС(double градусы);

} // namespace solids
