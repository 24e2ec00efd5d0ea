/*
 * Sets up the spherical segment window on the shared sphere-part layout, with inputs R and h and
 * the computed a heading the results. AAA stops quietly only when both inputs are empty, then
 * passes both numbers to РассчитатьСегмент.
 */
#include "solids/segment.h"

#include "platform/number.h"

using namespace solids;

Форма8::Форма8()
    : ОкноЧастиСферы({ .имя = QStringLiteral("Форма8"),
                         .заголовок = QStringLiteral("Шаровой сегмент"),
                         .ширина = 6060,
                         .высота = 3855 },
        QStringLiteral("Метка11"), QStringLiteral(":/segment/drawing.svg"),
        { { QStringLiteral("R"), QStringLiteral("Метка3"), QStringLiteral("Радиус сферы \"R\"") },
            { QStringLiteral("h"), QStringLiteral("Метка4"), QStringLiteral("Высота сегмента \"h\"") } },
        { QStringLiteral("a"), QStringLiteral("Метка7"), QStringLiteral("Размер a") })
{
    // The base constructor creates the inputs, and they are found by object name, so these strings
    // must match the Поле names.
    R = Вход(QStringLiteral("R"));
    h = Вход(QStringLiteral("h"));
    a = Размер();
}

void Форма8::AAA()
{
    РассчитатьЧасть(
        [this] {
            if (Пусто(R) && Пусто(h))
                kit::Остановить();
        },
        [this] { return РассчитатьСегмент(Число(R), Число(h)); });
}
