/*
 * Sets up the spherical sector window on the shared sphere-part layout, with inputs R and a and
 * the computed h heading the results. AAA stops quietly only when both inputs are empty, then
 * passes both numbers to РассчитатьСектор.
 */
#include "solids/sector.h"

#include "platform/number.h"

using namespace solids;

Форма9::Форма9()
    : ОкноЧастиСферы({ .имя = QStringLiteral("Форма9"),
                         .заголовок = QStringLiteral("Шаровой сектор"),
                         .ширина = 6075,
                         .высота = 3795 },
        QStringLiteral("Метка10"), QStringLiteral(":/sector/drawing.svg"),
        { { QStringLiteral("R"), QStringLiteral("Метка3"), QStringLiteral("Радиус сферы \"R\"") },
            { QStringLiteral("a"), QStringLiteral("Метка4"), QStringLiteral("Половина хорды \"а\"") } },
        { QStringLiteral("h"), QStringLiteral("Метка5"), QStringLiteral("Размер h") })
{
    // The base constructor creates the inputs, and they are found by object name, so these strings
    // must match the Поле names.
    R = Вход(QStringLiteral("R"));
    a = Вход(QStringLiteral("a"));
    h = Размер();
}

void Форма9::AAA()
{
    РассчитатьЧасть(
        [this] {
            if (Пусто(R) && Пусто(a))
                kit::Остановить();
        },
        [this] { return РассчитатьСектор(Число(R), Число(a)); });
}
