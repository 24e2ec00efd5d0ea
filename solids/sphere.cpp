#include "solids/sphere.h"

#include "platform/number.h"
#include "platform/windows.h"
#include "solids/formulas.h"

using namespace solids;

Форма6::Форма6()
    : ОкноТела({ .имя = QStringLiteral("Форма6"),
        .заголовок = QStringLiteral("Сфера"),
        .ширина = 3810,
        .высота = 3810 })
{
    РазместитьСписки(QStringLiteral("Метка11"), 120, 120, 3570);

    Надпись(QStringLiteral("Метка3"), QStringLiteral("Диаметр"), 120, 1560, 900, 225);
    Диаметр = Вход(QStringLiteral("Диаметр"), 1020, 1515, 1650, 315);

    platform::Линия(this, QStringLiteral("Строка1"), 120, 1950, 3570, 30);

    Надпись(QStringLiteral("Метка6"), QStringLiteral("Площадь"), 120, 2115, 900, 225);
    Площадь = Результат(QStringLiteral("Площадь"), 1020, 2070, 1650, 315);
    Текст1 = ЕдиницаРезультата(QStringLiteral("Текст1"), 2715, 2115, 975, 225);
    Надпись(QStringLiteral("Метка7"), QStringLiteral("Объем"), 120, 2505, 900, 225);
    Объем = Результат(QStringLiteral("Объем"), 1020, 2460, 1650, 315);
    Текст2 = ЕдиницаРезультата(QStringLiteral("Текст2"), 2715, 2505, 975, 225);
    Надпись(QStringLiteral("Метка8"), QStringLiteral("Масса"), 120, 2895, 900, 225);
    Масса = Результат(QStringLiteral("Масса"), 1020, 2850, 1650, 315);
    Текст3 = ЕдиницаРезультата(QStringLiteral("Текст3"), 2715, 2895, 975, 225);

    РазместитьКнопки(120, 3315, 3570, 390);
    Диаметр->setFocus();
}

void Форма6::AAA()
{
    if (Пусто(Диаметр))
        return;
    try {
        const double k = КоэффициентЕдиницы();
        const double ρ = Плотность();
        const auto сфера = РассчитатьСферу(Число(Диаметр));
        const QString масса = Округлено(solids::Масса(сфера.объем, ρ, k));
        const QString объем = Округлено(сфера.объем);
        const QString площадь = Округлено(сфера.площадь);
        Масса->setText(масса);
        Объем->setText(объем);
        Площадь->setText(площадь);
        ПодписатьЕдиницы(Текст1, Текст2, Текст3);
    } catch (const platform::НеЧисло&) {
        Неудача({ Масса, Объем, Площадь });
    }
}
