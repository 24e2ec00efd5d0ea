/*
 * Builds the spherical layer window on the sphere-part template: inputs R, a and h, the computed
 * size b and a drawing. AAA stops when all three inputs are empty and otherwise hands their
 * numbers to РассчитатьСлой.
 */
#include "solids/layer.h"

#include "platform/number.h"

using namespace solids;

Форма10::Форма10()
    : ОкноЧастиСферы({ .имя = QStringLiteral("Форма10"),
                         .заголовок = QStringLiteral("Шаровой слой"),
                         .ширина = 6090,
                         .высота = 3900 },
        QStringLiteral("Метка11"), QStringLiteral(":/layer/drawing.svg"),
        { { QStringLiteral("R"), QStringLiteral("Метка3"), QStringLiteral("Радиус сферы \"R\"") },
            { QStringLiteral("a"), QStringLiteral("Метка4"), QStringLiteral("Половина хорды \"а\"") },
            { QStringLiteral("h"), QStringLiteral("Метка5"), QStringLiteral("Толщина слоя \"h\"") } },
        { QStringLiteral("b"), QStringLiteral("Метка7"), QStringLiteral("Размер b") })
{
    // The names match the descriptions given to the base constructor; b is the computed size named
    // there.
    R = Вход(QStringLiteral("R"));
    a = Вход(QStringLiteral("a"));
    h = Вход(QStringLiteral("h"));
    b = Размер();
}

void Форма10::AAA()
{
    РассчитатьЧасть(
        [this] {
            if (Пусто(R) && Пусто(a) && Пусто(h))
                kit::Остановить();
        },
        [this] { return РассчитатьСлой(Число(R), Число(a), Число(h)); });
}
