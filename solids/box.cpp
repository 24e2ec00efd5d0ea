#include "solids/box.h"

#include "platform/number.h"
#include "platform/windows.h"
#include "solids/formulas.h"
#include "solids/on_top_label.h"

using namespace solids;

Форма3::Форма3()
    : ОкноТела({ .имя = QStringLiteral("Форма3"),
        .заголовок = QStringLiteral("Параллепипед"),
        .ширина = 3810,
        .высота = 4485,
        .цветВыхода = QColor(255, 128, 0) })
{
    Метка9 = Надпись(QStringLiteral("Метка9"), QString(), 120, 60, 1635, 255);
    Метка9->setAlignment(Qt::AlignCenter);
    Проверка1 = new QCheckBox(this);
    Проверка1->setObjectName(QStringLiteral("Проверка1"));
    Проверка1->hide();
    ПодключитьМеткуПоверх(this, Метка9, Проверка1);

    РазместитьСписки(QStringLiteral("Метка10"), 120, 420, 3570);

    const double колонка = 1110, шаг = 1230;
    Надпись(QStringLiteral("Метка3"), QStringLiteral("Длина"), 120, 1800, колонка, 225);
    Надпись(QStringLiteral("Метка4"), QStringLiteral("Ширина"), 120 + шаг, 1800, колонка, 225);
    Надпись(QStringLiteral("Метка5"), QStringLiteral("Высота"), 120 + 2 * шаг, 1800, колонка, 225);
    Длина = Вход(QStringLiteral("Длина"), 120, 2025, колонка, 315);
    Ширина = Вход(QStringLiteral("Ширина"), 120 + шаг, 2025, колонка, 315);
    Высота = Вход(QStringLiteral("Высота"), 120 + 2 * шаг, 2025, колонка, 315);

    Строка1 = platform::Линия(this, QStringLiteral("Строка1"), 120, 2460, 3570, 30);

    Надпись(QStringLiteral("Метка6"), QStringLiteral("Площадь"), 120, 2625, 900, 225);
    Площадь = Результат(QStringLiteral("Площадь"), 1020, 2580, 1650, 315);
    Текст1 = ЕдиницаРезультата(QStringLiteral("Текст1"), 2715, 2625, 975, 225);
    Надпись(QStringLiteral("Метка7"), QStringLiteral("Объем"), 120, 3015, 900, 225);
    Объем = Результат(QStringLiteral("Объем"), 1020, 2970, 1650, 315);
    Текст2 = ЕдиницаРезультата(QStringLiteral("Текст2"), 2715, 3015, 975, 225);
    Надпись(QStringLiteral("Метка8"), QStringLiteral("Масса"), 120, 3405, 900, 225);
    Масса = Результат(QStringLiteral("Масса"), 1020, 3360, 1650, 315);
    Текст3 = ЕдиницаРезультата(QStringLiteral("Текст3"), 2715, 3405, 975, 225);

    РазместитьКнопки(120, 3900, 3570, 435);

    ЗагрузитьМеткуПоверх(Метка9, Проверка1);
    Длина->setFocus();
}

void Форма3::AA()
{
    if (Пусто(Длина) && Пусто(Ширина) && Пусто(Высота))
        return;
    try {
        const double ρ = Плотность();
        const double k = КоэффициентЕдиницы();
        const auto тело = РассчитатьПараллелепипед(Число(Длина), Число(Ширина), Число(Высота));
        const QString масса = Округлено(solids::Масса(тело.объем, ρ, k));
        const QString объем = Округлено(тело.объем);
        const QString площадь = Округлено(тело.площадь);
        Масса->setText(масса);
        Объем->setText(объем);
        Площадь->setText(площадь);
        ПодписатьЕдиницы(Текст1, Текст2, Текст3);
    } catch (const platform::НеЧисло&) {
        Неудача({ Масса, Объем, Площадь });
    }
}

void Форма3::Очистить()
{
    Масса->clear();
    Объем->clear();
    Площадь->clear();
}
