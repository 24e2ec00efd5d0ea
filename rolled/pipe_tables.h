// Size tables of the pipe window: the outside diameters of seamless pipe, the ladder of wall
// thicknesses and which run of it each diameter offers, and the water-gas pipes with their
// outside diameters and walls. Walls and diameters come out as the window shows them ("2,5").
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace rolled {

QStringList НаружныеДиаметрыБесшовных(); // the 70 items of the seamless diameter list
QStringList РядТолщин(); // the 51 walls, ascending

// The walls that the outside diameter offers: the run of the first row whose test holds;
// empty when no row holds.
QStringList СтенкиБесшовных(double наружныйДиаметр);

QStringList УсловныеПроходы(); // the 15 keys of the water-gas list, "6(10,2)" …

struct ВодогазопроводнаяТруба {
    double наружныйДиаметр;
    QStringList стенки;
};
// By the exact text of the key; nullopt for any other text.
std::optional<ВодогазопроводнаяТруба> Водогазопроводная(const QString& условныйПроход);

} // namespace rolled
