/*
 * Builds the cone frustum window and computes its apex angle, surface, volume and mass. The
 * constructor places the material lists, the diameter and height inputs, the angle result, which
 * takes its transfer value from ПередачаУгла, and the body results. AA sets up the input checks
 * and then a computation that refuses a top wider than the base and writes the rounded mass,
 * volume and surface, then the angle text. ПередачаУгла recomputes the angle from the current
 * inputs and writes nothing to the window.
 */
#include "solids/cone.h"

#include "platform/number.h"
#include "platform/windows.h"
#include "solids/formulas.h"

using namespace solids;

namespace {
// Every separator shares left edge 120, width 3690 and thickness 30; only the top differs.
QFrame* Линия(QWidget* окно, const QString& имя, double top)
{
    return platform::Линия(окно, имя, 120, top, 3690, 30);
}
} // namespace

Форма5::Форма5()
    : ОкноМассыТела({ .имя = QStringLiteral("Форма5"),
        .заголовок = QStringLiteral("Конус"),
        .ширина = 3930,
        .высота = 4980,
        .текстура = QStringLiteral(":/cone/texture.svg"),
        .текстураX = 2760,
        .текстураY = 1800 })
{
    РазместитьСписки(QStringLiteral("Метка9"), 120, 120, 3690);

    const double подпись = 1800, поле = 1980, ширина = 1830;
    Линия(this, QStringLiteral("Строка1"), 1470);
    kit::Надпись(this, QStringLiteral("Метка3"), QStringLiteral("D min (вершины)"), 120, 1605, подпись, 225);
    Диаметр0 = Вход(this, QStringLiteral("Диаметр0"), поле, 1560, ширина, 315);
    kit::Надпись(
        this, QStringLiteral("Метка4"), QStringLiteral("D max (основания)"), 120, 1995, подпись, 225);
    Диаметр = Вход(this, QStringLiteral("Диаметр"), поле, 1950, ширина, 315);
    kit::Надпись(this, QStringLiteral("Метка5"), QStringLiteral("Высота"), 120, 2385, подпись, 225);
    Длина = Вход(this, QStringLiteral("Длина"), поле, 2340, ширина, 315);
    kit::Надпись(this, QStringLiteral("Угол0"), QStringLiteral("Угол при вершине"), 120, 2775, подпись, 225);
    Угол = РезультатУгла(
        this, QStringLiteral("Угол"), поле, 2730, ширина, 315, [this] { return ПередачаУгла(); });

    Линия(this, QStringLiteral("Строка2"), 3150);
    РезультатыТела(3255, 1710, 3810);
    Линия(this, QStringLiteral("Строка3"), 4425);

    РазместитьКнопки(120, 4500, 3690, 390);
    Диаметр0->setFocus();
}

void Форма5::AA()
{
    auto проверки = [this] {
        // Empty base diameter and height together stop the run; an empty top diameter alone is
        // written as 0, which makes a full cone with a sharp apex.
        if (Пусто(Диаметр) && Пусто(Длина))
            kit::Остановить();
        if (Пусто(Диаметр0))
            Диаметр0->setText(QStringLiteral("0"));
    };
    Рассчитать({ Масса, Площадь, Угол, Объем }, проверки, [this](double ρ, double k) {
        // Example: top 60 and base 40 give 20 > 0 and are refused; equal diameters pass as a
        // cylinder.
        if (Число(Диаметр0) - Число(Диаметр) > 0)
            kit::Отказать(QStringLiteral("Диаметр основания должен\rбыть больше диаметра вершины!"));
        const auto конус = РассчитатьКонус(Число(Диаметр), Число(Диаметр0), Число(Длина));
        // The angle text is built before any field is written, and Угол is set after the other
        // results.
        const QString угол = ЗаписьГМС(конус.угол);
        ЗаписатьОкруглённые({ { Масса, solids::Масса(конус.объем, ρ, k) }, { Объем, конус.объем },
            { Площадь, конус.площадь } });
        Угол->setText(угол);
        ПодписатьЕдиницы(Текст1, Текст2, Текст3);
    });
}

std::optional<QString> Форма5::ПередачаУгла() const
{
    return kit::ТекстИлиНичего([this]() -> std::optional<QString> {
        // An empty top diameter counts as 0, as in the computation.
        const double d = Пусто(Диаметр0) ? 0.0 : Число(Диаметр0);
        const double угол = УголКонуса(Число(Диаметр), d, Число(Длина));
        // A top wider than the base gives a negative angle. For example, D 40, d 60, H 10 gives
        // atan(−10/10) × 2 = −90°, and nothing is sent.
        if (угол < 0)
            return std::nullopt;
        // The angle goes out as the D.MMSS number from ЧислоГМС, turned back into text by
        // platform::T.
        return platform::T(ЧислоГМС(угол));
    });
}
