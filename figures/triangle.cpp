/*
 * Builds the general triangle window: a drawing of the triangle with the letters a, b, c and A, B,
 * C, three options for which values are given, a panel of three inputs, a panel of seven results,
 * a decimals setting, and compute and exit buttons. Each option names its input and result
 * captions, the drawing letters of the given and the sought values, and a formula of the three
 * typed numbers. The drawing is handed to Способы with the caption labels, so each way's letter
 * lists refer to letters placed on Рисунок1.
 */
#include "figures/triangle.h"

using namespace figures;

Форма20::Форма20()
    : ОкноФигуры({ .имя = QStringLiteral("Форма20"),
        .заголовок = QStringLiteral("Треугольник"),
        .ширина = 6600,
        .высота = 5100 })
{
    // The drawing comes from an SVG resource, and the six letters below are placed on it by their
    // object names, which the ways then list.
    Рисунок1 = kit::Чертёж::Создать(
        this, QStringLiteral("Рисунок1"), QStringLiteral(":/triangle/drawing.svg"), 120, 120, 2895, 1260);
    Рисунок1->Буква(QStringLiteral("Метка_a"), QStringLiteral("a"), 1860, 270);
    Рисунок1->Буква(QStringLiteral("Метка_b"), QStringLiteral("b"), 360, 300);
    Рисунок1->Буква(QStringLiteral("Метка_c"), QStringLiteral("c"), 1410, 975);
    Рисунок1->Буква(QStringLiteral("Метка_AA"), QStringLiteral("A"), 60, 840);
    Рисунок1->Буква(QStringLiteral("Метка_BB"), QStringLiteral("B"), 2715, 840);
    Рисунок1->Буква(QStringLiteral("Метка_CC"), QStringLiteral("C"), 990, 0);

    // Unlike the right-triangle window, the options are placed straight on the window and are not
    // inside a frame.
    СтолбецОпций(this, 3300, 180, 3000, 390,
        {
            { &Опция1, QStringLiteral("Опция1"), QStringLiteral("3 стороны") },
            { &Опция2, QStringLiteral("Опция2"), QStringLiteral("2 стороны и угол") },
            { &Опция3, QStringLiteral("Опция3"), QStringLiteral("сторона и 2 угла") },
        });

    QFrame* Рисунок2 = Панель(this, QStringLiteral("Рисунок2"), 120, 1500, 3075, 1680);
    kit::Надпись(Рисунок2, QStringLiteral("Метка7"), QStringLiteral("Исходные данные"), 120, 75, 2835, 285);
    СтолбецВводов(Рисунок2, 120, 450, 1380, 1440,
        {
            { &a, QStringLiteral("Метка_1"), {}, QStringLiteral("a") },
            { &b, QStringLiteral("Метка_2"), {}, QStringLiteral("b") },
            { &c, QStringLiteral("Метка_3"), {}, QStringLiteral("c") },
        });

    QFrame* Рисунок3 = Панель(this, QStringLiteral("Рисунок3"), 3300, 1500, 3180, 3480);
    kit::Надпись(Рисунок3, QStringLiteral("Метка14"), QStringLiteral("Результат"), 120, 75, 2940, 285);
    СтолбецРезультатов(Рисунок3, 120, 450, 1380, 1560,
        {
            { &AA, QStringLiteral("Метка_4"), {}, QStringLiteral("AA") },
            { &BB, QStringLiteral("Метка_5"), {}, QStringLiteral("BB") },
            { &CC, QStringLiteral("Метка_6"), {}, QStringLiteral("CC") },
            { &P, QStringLiteral("Метка15"), QStringLiteral("Периметр"), QStringLiteral("P") },
            { &S, QStringLiteral("Метка16"), QStringLiteral("Площадь"), QStringLiteral("S") },
            { &R1, QStringLiteral("Метка17"), QStringLiteral("R впис. окруж."), QStringLiteral("R1") },
            { &R2, QStringLiteral("Метка18"), QStringLiteral("R опис. окруж."), QStringLiteral("R2") },
        });

    Знаки(this, QStringLiteral("Метка8"), QStringLiteral("знаков после запятой"), 120, 3330, 2175, 900);
    Считать(this, 120, 3960, 1455, 420);
    Выход(this, 1740, 3960, 1455, 420);

    // The formulas read x[0], x[1] and x[2] in the order a, b, c given here.
    входы = { a, b, c };
    результаты = { AA, BB, CC, P, S, R1, R2 };

    // Option one uses these lists whole: all three sides are given and all three vertex angles are
    // sought.
    const QStringList стороны
        = { QStringLiteral("Метка_a"), QStringLiteral("Метка_b"), QStringLiteral("Метка_c") };
    const QStringList вершины
        = { QStringLiteral("Метка_AA"), QStringLiteral("Метка_BB"), QStringLiteral("Метка_CC") };
    // With Опция2 the third input is the angle C between sides a and b, so its letter is the
    // vertex Метка_CC. With Опция3 the given angles B and C are marked by their vertices, and side
    // a by its side letter.
    Способы(
        {
            { .опция = Опция1,
                .вид = { .подписиВходов = { QStringLiteral("Сторона  а "), QStringLiteral("Сторона  b "),
                             QStringLiteral("Сторона  c ") },
                    .подписиРезультатов
                    = { QStringLiteral("Угол А "), QStringLiteral("Угол B "), QStringLiteral("Угол C ") },
                    .данныеБуквы = стороны,
                    .искомыеБуквы = вершины },
                .формула
                = [](const QList<double>& x) { return ТреугольникПоТрёмСторонам(x[0], x[1], x[2]); } },
            { .опция = Опция2,
                .вид = { .подписиВходов = { QStringLiteral("Сторона  а "), QStringLiteral("Сторона  b "),
                             QStringLiteral("Угол C ") },
                    .подписиРезультатов
                    = { QStringLiteral("Сторона  c "), QStringLiteral("Угол A "), QStringLiteral("Угол B ") },
                    .данныеБуквы
                    = { QStringLiteral("Метка_a"), QStringLiteral("Метка_b"), QStringLiteral("Метка_CC") },
                    .искомыеБуквы
                    = { QStringLiteral("Метка_c"), QStringLiteral("Метка_AA"), QStringLiteral("Метка_BB") } },
                .формула
                = [](const QList<double>& x) { return ТреугольникПоДвумСторонамИУглу(x[0], x[1], x[2]); } },
            { .опция = Опция3,
                .вид = { .подписиВходов
                    = { QStringLiteral("Сторона  а "), QStringLiteral("Угол В "), QStringLiteral("Угол C ") },
                    .подписиРезультатов = { QStringLiteral("Сторона  b "), QStringLiteral("Сторона  c "),
                        QStringLiteral("Угол A ") },
                    .данныеБуквы
                    = { QStringLiteral("Метка_a"), QStringLiteral("Метка_BB"), QStringLiteral("Метка_CC") },
                    .искомыеБуквы
                    = { QStringLiteral("Метка_b"), QStringLiteral("Метка_c"), QStringLiteral("Метка_AA") } },
                .формула
                = [](const QList<double>& x) { return ТреугольникПоСторонеИДвумУглам(x[0], x[1], x[2]); } },
        },
        { .подписиВходов
            = Метки({ QStringLiteral("Метка_1"), QStringLiteral("Метка_2"), QStringLiteral("Метка_3") }),
            .подписиРезультатов
            = Метки({ QStringLiteral("Метка_4"), QStringLiteral("Метка_5"), QStringLiteral("Метка_6") }),
            .чертёж = Рисунок1 });
}
