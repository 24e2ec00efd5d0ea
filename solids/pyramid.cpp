/*
 * Builds the pyramid frustum window: the shared lists across the top, inputs for the base area,
 * the top area and the height, and the volume and mass rows. AA computes through Рассчитать: it
 * stops quietly only when both the height and the base area are empty, then gets the volume from
 * ОбъемПирамиды and the mass from the density and the unit factor.
 */
#include "solids/pyramid.h"

#include "platform/number.h"
#include "platform/windows.h"
#include "solids/formulas.h"

#include <QFrame>

using namespace solids;

namespace {
void Линия(QWidget* окно, const QString& имя, double top)
{
    // Each separator spans the full 3690-twip column from 120.
    platform::Линия(окно, имя, 120, top, 3690, 30);
}
} // namespace

Форма7::Форма7()
    : ОкноТела({ .имя = QStringLiteral("Форма7"),
        .заголовок = QStringLiteral("Пирамида"),
        .ширина = 3930,
        .высота = 4290,
        .текстураX = 600,
        .текстураY = 4200 })
{
    // Метка9 names the decimals caption; with the default caption width of 0, the caption takes
    // 3690 × 0.55 = 2029.5 twips.
    РазместитьСписки(QStringLiteral("Метка9"), 120, 120, 3690);

    const double подпись = 1800, поле = 1980, ширина = 1830;
    Линия(this, QStringLiteral("Строка1"), 1470);
    kit::Надпись(
        this, QStringLiteral("Метка3"), QStringLiteral("Площадь основания"), 120, 1605, подпись, 225);
    So = Вход(this, QStringLiteral("So"), поле, 1560, ширина, 315);
    kit::Надпись(this, QStringLiteral("Метка4"), QStringLiteral("Площадь вершины"), 120, 1995, подпись, 225);
    Sv = Вход(this, QStringLiteral("Sv"), поле, 1950, ширина, 315);
    kit::Надпись(this, QStringLiteral("Метка5"), QStringLiteral("Высота"), 120, 2385, подпись, 225);
    h = Вход(this, QStringLiteral("h"), поле, 2340, ширина, 315);

    Линия(this, QStringLiteral("Строка2"), 2760);
    std::tie(Объем, Текст2) = Строка(QStringLiteral("Метка7"), QStringLiteral("Объем"),
        QStringLiteral("Объем"), QStringLiteral("Текст2"), 120, 2865, 900, 1710, 3810);
    std::tie(Масса, Текст3) = Строка(QStringLiteral("Метка8"), QStringLiteral("Масса"),
        QStringLiteral("Масса"), QStringLiteral("Текст3"), 120, 3255, 900, 1710, 3810);

    РазместитьКнопки(120, 3750, 3690, 390);

    Sv->setText(QStringLiteral("0"));
    So->setFocus();
}

void Форма7::AA()
{
    auto проверки = [this] {
        // A stop needs both fields empty; with only one empty, the run goes on to Число.
        if (Пусто(h) && Пусто(So))
            kit::Остановить();
    };
    Рассчитать({ Масса, Объем }, проверки, [this](double ρ, double k) {
        const double V = ОбъемПирамиды(Число(So), Число(Sv), Число(h));
        ЗаписатьОкруглённые({ { Масса, solids::Масса(V, ρ, k) }, { Объем, V } });
        // No area row here, so the units are written directly and not through ПодписатьЕдиницы.
        Текст3->setText(QStringLiteral(" кг"));
        Текст2->setText(QStringLiteral(" куб. ") + Единица());
    });
}
