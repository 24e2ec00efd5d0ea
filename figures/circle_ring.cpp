/*
 * Lays out the circle/ring window on ОкноФигуры and binds two methods: the circle hides the
 * inner-size field and both size captions, while the ring shows them. Each formula reads Опция1
 * when it runs, so the diameter/radius choice needs no method of its own. ТекстОшибки words the
 * error message after the same two options.
 */
#include "figures/circle_ring.h"

using namespace figures;

Форма34::Форма34()
    : ОкноФигуры({ .имя = QStringLiteral("Форма34"),
        .заголовок = QStringLiteral("Круг/кольцо"),
        .ширина = 4260,
        .высота = 4350 })
{
    Рамка3 = kit::Рамка(this, QStringLiteral("Рамка3"), {}, 120, 120, 1950, 900);
    СтолбецОпций(Рамка3, 150, 180, 1650, 330,
        {
            { &Опция3, QStringLiteral("Опция3"), QStringLiteral("Круг") },
            { &Опция4, QStringLiteral("Опция4"), QStringLiteral("Кольцо") },
        });

    Рамка1 = kit::Рамка(this, QStringLiteral("Рамка1"), QStringLiteral("Задан"), 2190, 120, 1950, 900);
    СтолбецОпций(Рамка1, 150, 180, 1650, 330,
        {
            { &Опция1, QStringLiteral("Опция1"), QStringLiteral("Диаметр") },
            { &Опция2, QStringLiteral("Опция2"), QStringLiteral("Радиус") },
        });

    QLabel* Метка3
        = kit::Надпись(this, QStringLiteral("Метка3"), QStringLiteral("наружный"), 120, 1140, 1950, 240);
    Текст1 = kit::Ввод(this, QStringLiteral("Текст1"), 120, 1380, 1950, 285);
    QLabel* Метка4
        = kit::Надпись(this, QStringLiteral("Метка4"), QStringLiteral("внутренний"), 2190, 1140, 1950, 240);
    Текст4 = kit::Ввод(this, QStringLiteral("Текст4"), 2190, 1380, 1950, 285);

    Рамка2 = kit::Рамка(this, QStringLiteral("Рамка2"), QStringLiteral("Результат"), 120, 1830, 4020, 1140);
    СтолбецРезультатов(Рамка2, 150, 270, 1920, 1800,
        {
            { &Текст2, QStringLiteral("Метка1"), QStringLiteral("Площадь"), QStringLiteral("Текст2") },
            { &Текст3, QStringLiteral("Метка2"), QStringLiteral("Периметр"), QStringLiteral("Текст3") },
        });

    Знаки(this, QStringLiteral("Метка8"), QStringLiteral(" знаков после запятой"), 120, 3120, 2220, 900);
    Считать(this, 120, 3750, 1950, 420);
    Выход(this, 2190, 3750, 1950, 420);

    // AAA reads the visible entries of входы in this order into x, and writes the formula's values
    // into результаты by index.
    входы = { Текст1, Текст4 };
    результаты = { Текст2, Текст3 };
    фокусОшибки = Текст1;

    // Diameter is the default; Способы then checks Опция3, the first method.
    Опция1->setChecked(true);
    // For the circle, Текст4 is hidden and AAA skips hidden inputs, so x holds only the outer
    // size. The ring reads x[0] as outer and x[1] as inner, and choosing it puts the cursor on
    // Текст1.
    Способы({
        { .опция = Опция3,
            .скрытые = { Текст4, Метка3, Метка4 },
            .формула = [this](const QList<double>& x) { return Круг(x[0], Опция1->isChecked()); } },
        { .опция = Опция4,
            .формула = [this](const QList<double>& x) { return Кольцо(x[0], x[1], Опция1->isChecked()); },
            .приВыборе = [this] { Текст1->setFocus(); } },
    });
}

// Singular wording for the circle's one size, plural for the ring's two.
QString Форма34::ТекстОшибки() const
{
    if (Опция3->isChecked())
        return Опция1->isChecked() ? QStringLiteral("Уточните значение диаметра")
                                   : QStringLiteral("Уточните значение радиуса");
    return Опция1->isChecked() ? QStringLiteral("Уточните значения диаметров")
                               : QStringLiteral("Уточните значения радиусов");
}
