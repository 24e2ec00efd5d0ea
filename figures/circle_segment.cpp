/*
 * Lays out the segment window with six methods, each given two of chord, height, radius and angle.
 * Inputs a and b and results X and AA take per-method captions, so X and AA hold the two sizes not
 * given; h1, arc length and area keep fixed captions. The Способ lambda derives the sought letters
 * from the given ones. Способы applies captions and letter marks to the labels and to Рисунок1
 * when an option is chosen.
 */
#include "figures/circle_segment.h"

using namespace figures;

namespace {
// Object names of the drawing letters that a method can mark as given or sought.
const QString Хорда = QStringLiteral("Метка_a");
const QString Высота = QStringLiteral("Метка_h");
const QString Радиус = QStringLiteral("Метка_R");
const QString Угол = QStringLiteral("Метка_AA");
} // namespace

Форма21::Форма21()
    : ОкноФигуры({ .имя = QStringLiteral("Форма21"),
        .заголовок = QStringLiteral("Сегмент"),
        .ширина = 6600,
        .высота = 4740 })
{
    Рисунок1 = kit::Чертёж::Создать(this, QStringLiteral("Рисунок1"),
        QStringLiteral(":/circle_segment/drawing.svg"), 120, 120, 2235, 1680);
    Рисунок1->Буква(Хорда, QStringLiteral("a"), 540, 405);
    Рисунок1->Буква(Высота, QStringLiteral("h"), 1200, 330);
    Рисунок1->Буква(Радиус, QStringLiteral("R"), 1710, 1110);
    // h1 is in no method's letter lists, so its mark never changes.
    Рисунок1->Буква(QStringLiteral("Метка_h1"), QStringLiteral("h1"), 1170, 960);
    Рисунок1->Буква(Угол, QStringLiteral("A°"), 795, 1050);

    // The six options stand directly on the window, without a frame.
    СтолбецОпций(this, 2640, 120, 2400, 285,
        {
            { &Опция1, QStringLiteral("Опция1"), QStringLiteral("радиус и хорда") },
            { &Опция2, QStringLiteral("Опция2"), QStringLiteral("радиус и высота") },
            { &Опция3, QStringLiteral("Опция3"), QStringLiteral("хорда и высота") },
            { &Опция4, QStringLiteral("Опция4"), QStringLiteral("угол и хорда") },
            { &Опция5, QStringLiteral("Опция5"), QStringLiteral("угол и радиус") },
            { &Опция6, QStringLiteral("Опция6"), QStringLiteral("угол и высота") },
        });

    // Sunken panels, each headed by a label, serve as frames here.
    QFrame* Рисунок2 = Панель(this, QStringLiteral("Рисунок2"), 120, 1950, 3075, 1260);
    kit::Надпись(Рисунок2, QStringLiteral("Метка7"), QStringLiteral("Исходные данные"), 120, 75, 2835, 285);
    СтолбецВводов(Рисунок2, 120, 450, 1380, 1440,
        {
            { &a, QStringLiteral("Метка_1"), {}, QStringLiteral("a") },
            { &b, QStringLiteral("Метка_2"), {}, QStringLiteral("b") },
        });

    QFrame* Рисунок3 = Панель(this, QStringLiteral("Рисунок3"), 3300, 1950, 3180, 2670);
    kit::Надпись(Рисунок3, QStringLiteral("Метка14"), QStringLiteral("Результат"), 120, 75, 2940, 285);
    СтолбецРезультатов(Рисунок3, 120, 450, 1380, 1560,
        {
            { &X, QStringLiteral("Метка_3"), {}, QStringLiteral("X") },
            { &AA, QStringLiteral("Метка_4"), {}, QStringLiteral("AA") },
            { &h1, QStringLiteral("Метка_5"), QStringLiteral("Размер h1"), QStringLiteral("h1") },
            { &L, QStringLiteral("Метка_6"), QStringLiteral("Длина дуги"), QStringLiteral("L") },
            { &S, QStringLiteral("Метка_7"), QStringLiteral("Площадь"), QStringLiteral("S") },
        });

    Знаки(this, QStringLiteral("Метка8"), QStringLiteral("знаков после запятой"), 120, 3360, 2175, 900);
    Считать(this, 120, 4080, 1455, 420);
    Выход(this, 1740, 4080, 1455, 420);

    входы = { a, b };
    // The formula's values land here by index: X, AA, h1, arc length, area.
    результаты = { X, AA, h1, L, S };
    // h1 always shows 3 decimals, whatever Комбо1 says, because ЗнаковПоля checks this map first.
    постоянныеЗнаки.insert(h1, 3);

    auto Способ = [](QRadioButton* опция, QStringList входов, QStringList результатов, QStringList данные,
                      Формула формула) {
        // The sought letters are the four not given, in the order Хорда, Высота, Радиус, Угол.
        // Опция5 gives Радиус and Угол, so Хорда and Высота are sought.
        QStringList искомые;
        for (const QString& буква : { Хорда, Высота, Радиус, Угол })
            if (!данные.contains(буква))
                искомые << буква;
        return СпособФигуры { .опция = опция,
            .вид = { .подписиВходов = входов,
                .подписиРезультатов = результатов,
                .данныеБуквы = данные,
                .искомыеБуквы = искомые },
            .формула = std::move(формула) };
    };
    // Input captions label a and b in order, so x[0] is the value typed under the first caption.
    // Result captions go to Метка_3 and Метка_4, over X and AA; only these four labels and the
    // drawing change with the method.
    Способы(
        {
            Способ(Опция1, { QStringLiteral("Хорда а"), QStringLiteral("Радиус R") },
                { QStringLiteral("Высота h"), QStringLiteral("Угол А") }, { Хорда, Радиус },
                [](const QList<double>& x) { return СегментПоРадиусуИХорде(x[0], x[1]); }),
            Способ(Опция2, { QStringLiteral("Высота h"), QStringLiteral("Радиус R") },
                { QStringLiteral("Хорда а"), QStringLiteral("Угол А") }, { Радиус, Высота },
                [](const QList<double>& x) { return СегментПоРадиусуИВысоте(x[0], x[1]); }),
            Способ(Опция3, { QStringLiteral("Хорда а"), QStringLiteral("Высота h") },
                { QStringLiteral("Радиус R"), QStringLiteral("Угол А") }, { Хорда, Высота },
                [](const QList<double>& x) { return СегментПоХордеИВысоте(x[0], x[1]); }),
            Способ(Опция4, { QStringLiteral("Угол А"), QStringLiteral("Хорда а") },
                { QStringLiteral("Радиус R"), QStringLiteral("Высота h") }, { Хорда, Угол },
                [](const QList<double>& x) { return СегментПоУглуИХорде(x[0], x[1]); }),
            Способ(Опция5, { QStringLiteral("Угол А"), QStringLiteral("Радиус R") },
                { QStringLiteral("Хорда а"), QStringLiteral("Высота h") }, { Радиус, Угол },
                [](const QList<double>& x) { return СегментПоУглуИРадиусу(x[0], x[1]); }),
            Способ(Опция6, { QStringLiteral("Угол А"), QStringLiteral("Высота h") },
                { QStringLiteral("Радиус R"), QStringLiteral("Хорда а") }, { Высота, Угол },
                [](const QList<double>& x) { return СегментПоУглуИВысоте(x[0], x[1]); }),
        },
        { .подписиВходов = Метки({ QStringLiteral("Метка_1"), QStringLiteral("Метка_2") }),
            .подписиРезультатов = Метки({ QStringLiteral("Метка_3"), QStringLiteral("Метка_4") }),
            .чертёж = Рисунок1 });
}
