/*
 * Builds the torus window and computes a torus from the sizes typed on its drawing. The
 * constructor lays out the input frame with the drawing and the inputs R and d over its dimension
 * lines, then the shared lists, a result frame with V, S and M, and the buttons, and puts the
 * focus on R. Пересчитать runs AAA. AAA passes Рассчитать the three result fields, a check on
 * empty inputs and a step that refuses d/2 above R; otherwise that step writes the rounded volume,
 * area and mass, the mass from the density ρ and coefficient k.
 */
#include "solids/torus.h"

#include "platform/number.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "solids/formulas.h"

using namespace solids;
using platform::Твипы;

Форма38::Форма38()
    : ОкноТела({ .имя = QStringLiteral("Форма38"),
        .заголовок = QStringLiteral("Тор"),
        .ширина = 7500,
        .высота = 4140,
        .материал = QStringLiteral("Резина"),
        .текстура = QStringLiteral(":/torus/texture.svg") })
{
    Рамка1 = new QGroupBox(QStringLiteral("Исходные данные"), this);
    Рамка1->setObjectName(QStringLiteral("Рамка1"));
    Твипы(Рамка1, 120, 60, 3780, 3960);
    Изображение1 = new QLabel(Рамка1);
    Изображение1->setObjectName(QStringLiteral("Изображение1"));
    Изображение1->setPixmap(platform::Картинка(QStringLiteral(":/torus/drawing.svg"), QSize(234, 229)));
    const double x0 = 120, y0 = 300; // the drawing inside the frame, twips
    // The label is 234 by 229 pixels at 15 twips each, the size of the pixmap asked for above, so
    // drawing coordinates turn into twips the same way for the inputs placed over it.
    Твипы(Изображение1, x0, y0, 234 * 15, 229 * 15);
    // Each input stands on its dimension line, beside its letter.
    R = Вход(Рамка1, QStringLiteral("R"), x0 + 138 * 15, y0 + 12 * 15, 62 * 15, 300);
    d = Вход(Рамка1, QStringLiteral("d"), x0 + 32 * 15, y0 + 196 * 15, 62 * 15, 300);

    const double x = 4020, w = 3360;
    РазместитьСписки(QStringLiteral("Метка9"), x, 120, w);

    Рамка2 = new QGroupBox(QStringLiteral("Результат"), this);
    Рамка2->setObjectName(QStringLiteral("Рамка2"));
    Твипы(Рамка2, x, 1500, w, 1560);
    // Label and field share row t, the label sitting 45 lower; the field runs from 1920 to 1920 +
    // (3360 − 2040) = 3240, leaving 120 twips inside the frame's right edge, as on its left.
    auto строка = [&](const QString& метка, const QString& подпись, const QString& имя, double t) {
        kit::Надпись(Рамка2, метка, подпись, 120, t + 45, 1800, 225);
        return Результат(Рамка2, имя, 1920, t, w - 2040, 300);
    };
    V = строка(QStringLiteral("Метка3"), QStringLiteral("Объем"), QStringLiteral("V"), 330);
    S = строка(QStringLiteral("Метка4"), QStringLiteral("Площадь поверхности"), QStringLiteral("S"), 720);
    M = строка(QStringLiteral("Метка5"), QStringLiteral("Масса"), QStringLiteral("M"), 1110);

    РазместитьКнопки(x, 3360, w, 435);
    R->setFocus();
}

void Форма38::AAA()
{
    auto проверки = [this] {
        // Stops only when both are empty; with one of the two filled the run goes on.
        if (Пусто(d) && Пусто(R))
            kit::Остановить();
    };
    Рассчитать({ M, V, S }, проверки, [this](double ρ, double k) {
        // d = 10 with R = 4 is refused, since 5 > 4; with R = 5 it passes, so a circle reaching
        // the axis is accepted.
        if (Число(d) / 2 > Число(R))
            kit::Отказать(
                QStringLiteral(
                    "Радиус вращения должен быть больше чем\rполовина диаметра вращающегося круга!"),
                R);
        const auto тор = РассчитатьТор(Число(d), Число(R));
        ЗаписатьОкруглённые({ { V, тор.объем }, { S, тор.площадь }, { M, solids::Масса(тор.объем, ρ, k) } });
    });
}
