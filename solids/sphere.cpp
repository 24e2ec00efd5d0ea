/*
 * Builds the sphere window: the lists, one diameter input and the area, volume and mass rows. AAA
 * stops quietly on an empty diameter, and ЗаписатьТело writes the body that РассчитатьСферу gives.
 */
#include "solids/sphere.h"

#include "platform/number.h"
#include "platform/windows.h"
#include "solids/formulas.h"

using namespace solids;

Форма6::Форма6()
    : ОкноМассыТела({ .имя = QStringLiteral("Форма6"),
        .заголовок = QStringLiteral("Сфера"),
        .ширина = 3810,
        .высота = 3810 })
{
    РазместитьСписки(QStringLiteral("Метка11"), 120, 120, 3570);

    kit::Надпись(this, QStringLiteral("Метка3"), QStringLiteral("Диаметр"), 120, 1560, 900, 225);
    Диаметр = Вход(this, QStringLiteral("Диаметр"), 1020, 1515, 1650, 315);

    platform::Линия(this, QStringLiteral("Строка1"), 120, 1950, 3570, 30);

    // The rows sit at 2070, 2460 and 2850; the fields are 1650 wide from 1020, with units up to
    // 3690.
    РезультатыТела(2070, 1650, 3690);

    РазместитьКнопки(120, 3315, 3570, 390);
    Диаметр->setFocus();
}

void Форма6::AAA()
{
    ЗаписатьТело(
        [this] {
            if (Пусто(Диаметр))
                kit::Остановить();
        },
        [this] { return РассчитатьСферу(Число(Диаметр)); });
}
