#include "solids/pyramid.h"

#include "platform/number.h"
#include "platform/windows.h"
#include "solids/formulas.h"

#include <QFrame>

using namespace solids;

namespace {
void Линия(QWidget* окно, const QString& имя, double top)
{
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
    РазместитьСписки(QStringLiteral("Метка9"), 120, 120, 3690);

    const double подпись = 1800, поле = 1980, ширина = 1830;
    Линия(this, QStringLiteral("Строка1"), 1470);
    Надпись(QStringLiteral("Метка3"), QStringLiteral("Площадь основания"), 120, 1605, подпись, 225);
    So = Вход(QStringLiteral("So"), поле, 1560, ширина, 315);
    Надпись(QStringLiteral("Метка4"), QStringLiteral("Площадь вершины"), 120, 1995, подпись, 225);
    Sv = Вход(QStringLiteral("Sv"), поле, 1950, ширина, 315);
    Надпись(QStringLiteral("Метка5"), QStringLiteral("Высота"), 120, 2385, подпись, 225);
    h = Вход(QStringLiteral("h"), поле, 2340, ширина, 315);

    Линия(this, QStringLiteral("Строка2"), 2760);
    Надпись(QStringLiteral("Метка7"), QStringLiteral("Объем"), 120, 2910, 900, 225);
    Объем = Результат(QStringLiteral("Объем"), 1020, 2865, 1710, 315);
    Текст2 = ЕдиницаРезультата(QStringLiteral("Текст2"), 2775, 2910, 1035, 225);
    Надпись(QStringLiteral("Метка8"), QStringLiteral("Масса"), 120, 3300, 900, 225);
    Масса = Результат(QStringLiteral("Масса"), 1020, 3255, 1710, 315);
    Текст3 = ЕдиницаРезультата(QStringLiteral("Текст3"), 2775, 3300, 1035, 225);

    РазместитьКнопки(120, 3750, 3690, 390);

    Sv->setText(QStringLiteral("0"));
    So->setFocus();
}

void Форма7::AA()
{
    if (Пусто(h) && Пусто(So))
        return;
    try {
        const double k = КоэффициентЕдиницы();
        const double ρ = Плотность();
        const double V = ОбъемПирамиды(Число(So), Число(Sv), Число(h));
        const QString масса = Округлено(solids::Масса(V, ρ, k));
        const QString объем = Округлено(V);
        Масса->setText(масса);
        Текст3->setText(QStringLiteral(" кг"));
        Объем->setText(объем);
        Текст2->setText(QStringLiteral(" куб. ") + Единица());
    } catch (const platform::НеЧисло&) {
        Неудача({ Масса, Объем });
    }
}
