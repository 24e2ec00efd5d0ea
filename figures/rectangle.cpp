/*
 * Builds the rectangle window with two ways, chosen by options in Рамка3. Both ways read Текст1
 * and recaption Метка4. The square way hides Метка3 and Текст2, so only the side is read and
 * passed to КвадратПоСтороне. The rectangle way passes length and width to
 * ПрямоугольникПоСторонам.
 */
#include "figures/rectangle.h"

using namespace figures;

Форма35::Форма35()
    : ОкноФигуры({ .имя = QStringLiteral("Форма35"),
        .заголовок = QStringLiteral("Прямоугольник"),
        .ширина = 6300,
        .высота = 3420 })
{
    Рамка3 = kit::Рамка(this, QStringLiteral("Рамка3"), QStringLiteral("Фигура"), 120, 120, 6060, 690);
    // Both options join one group, so choosing one clears the other.
    QButtonGroup* фигура = kit::ГруппаОпций(this);
    Опция1 = kit::Опция(
        Рамка3, фигура, QStringLiteral("Опция1"), QStringLiteral("Прямоугольник"), 150, 270, 2700, 285);
    Опция2 = kit::Опция(
        Рамка3, фигура, QStringLiteral("Опция2"), QStringLiteral("Квадрат"), 3150, 270, 2700, 285);

    Рамка1
        = kit::Рамка(this, QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 120, 930, 2970, 2370);
    // Метка4 is given no caption here; the ways set it to "Длина" or "Сторона".
    СтолбецВводов(Рамка1, 150, 300, 1200, 1470,
        {
            { &Текст1, QStringLiteral("Метка4"), {}, QStringLiteral("Текст1") },
            { &Текст2, QStringLiteral("Метка3"), QStringLiteral("Ширина"), QStringLiteral("Текст2") },
        });
    Знаки(Рамка1, QStringLiteral("Метка8"), QStringLiteral("знаков после запятой"), 150, 1200, 1950, 720);
    Считать(Рамка1, 150, 1770, 2670, 420);

    Рамка2 = kit::Рамка(this, QStringLiteral("Рамка2"), QStringLiteral("Результат"), 3210, 930, 2970, 2370);
    СтолбецРезультатов(Рамка2, 150, 300, 1200, 1470,
        {
            { &Текст3, QStringLiteral("Метка1"), QStringLiteral("Площадь"), QStringLiteral("Текст3") },
            { &Текст4, QStringLiteral("Метка2"), QStringLiteral("Периметр"), QStringLiteral("Текст4") },
            { &Текст5, QStringLiteral("Метка5"), QStringLiteral("Диагональ"), QStringLiteral("Текст5") },
        });
    Выход(Рамка2, 150, 1770, 2670, 420);

    // Both ways share these lists. The square way reads x[0] only, because Текст2 is hidden.
    входы = { Текст1, Текст2 };
    результаты = { Текст3, Текст4, Текст5 };
    фокусОшибки = Текст1;
    // Replaces the base's default text for failures other than a refused input.
    текстОшибки = УточнитеЗначениеПараметров;

    // Pairs Метка4 with the one caption in each way's подписиВходов.
    const kit::ЭлементыСпособа элементы = { .подписиВходов = Метки({ QStringLiteral("Метка4") }) };
    Способы(
        {
            { .опция = Опция1,
                .вид = { .подписиВходов = { QStringLiteral("Длина") } },
                .формула = [](const QList<double>& x) { return ПрямоугольникПоСторонам(x[0], x[1]); } },
            { .опция = Опция2,
                .вид = { .подписиВходов = { QStringLiteral("Сторона") } },
                .скрытые = { findChild<QLabel*>(QStringLiteral("Метка3")), Текст2 },
                .формула = [](const QList<double>& x) { return КвадратПоСтороне(x[0]); } },
        },
        элементы);
}
