/*
 * Builds the rectangular box window and computes its surface and volume through the template's
 * mass machinery. The constructor places the on-top label, material lists, three size inputs,
 * results and buttons; AA hands the template an empty-input check and the formula.
 */
#include "solids/box.h"

#include "platform/number.h"
#include "platform/windows.h"
#include "solids/formulas.h"
#include "solids/on_top_label.h"

using namespace solids;

Форма3::Форма3()
    : ОкноМассыТела({ .имя = QStringLiteral("Форма3"),
        .заголовок = QStringLiteral("Параллепипед"),
        .ширина = 3810,
        .высота = 4485,
        .цветВыхода = QColor(255, 128, 0) })
{
    // СоздатьМеткуПоверх returns the label and its hidden state checkbox together, unpacked into
    // the two members.
    std::tie(Метка9, Проверка1) = СоздатьМеткуПоверх(this);

    РазместитьСписки(QStringLiteral("Метка10"), 120, 420, 3570);

    // The three columns start 1230 apart, at 120, 1350 and 2580, each 1110 wide.
    const double колонка = 1110, шаг = 1230;
    kit::Надпись(this, QStringLiteral("Метка3"), QStringLiteral("Длина"), 120, 1800, колонка, 225);
    kit::Надпись(this, QStringLiteral("Метка4"), QStringLiteral("Ширина"), 120 + шаг, 1800, колонка, 225);
    kit::Надпись(this, QStringLiteral("Метка5"), QStringLiteral("Высота"), 120 + 2 * шаг, 1800, колонка, 225);
    Длина = Вход(this, QStringLiteral("Длина"), 120, 2025, колонка, 315);
    Ширина = Вход(this, QStringLiteral("Ширина"), 120 + шаг, 2025, колонка, 315);
    Высота = Вход(this, QStringLiteral("Высота"), 120 + 2 * шаг, 2025, колонка, 315);

    Строка1 = platform::Линия(this, QStringLiteral("Строка1"), 120, 2460, 3570, 30);

    РезультатыТела(2580, 1650, 3690);

    РазместитьКнопки(120, 3900, 3570, 435);

    ЗагрузитьМеткуПоверх(Метка9, Проверка1);
    Длина->setFocus();
}

void Форма3::AA()
{
    ЗаписатьТело(
        [this] {
            // The run is stopped only when all three sizes are empty; a single filled size lets it
            // go on.
            if (Пусто(Длина) && Пусто(Ширина) && Пусто(Высота))
                kit::Остановить();
        },
        [this] { return РассчитатьПараллелепипед(Число(Длина), Число(Ширина), Число(Высота)); });
}
