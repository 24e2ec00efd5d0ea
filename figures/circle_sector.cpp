/*
 * Lays out the sector window: a drawing with lettered labels, two inputs, four result fields and
 * three methods. The local Способ lambda splits one caption list into input and result captions
 * and names which drawing letters are given and which are sought. Способы applies these to the
 * labels Метка1, Метка2 and Метка6 and to Изображение1 whenever an option is chosen.
 */
#include "figures/circle_sector.h"

using namespace figures;

namespace {
// Object names of the drawing's letters, shared by Буква and by the letter lists of each method.
const QString Хорда = QStringLiteral("Метка3");
const QString Угол = QStringLiteral("Метка4");
const QString Радиус = QStringLiteral("Метка5");
} // namespace

Форма37::Форма37()
    : ОкноФигуры({ .имя = QStringLiteral("Форма37"),
        .заголовок = QStringLiteral("Сектор"),
        .ширина = 6600,
        .высота = 4290 })
{
    Изображение1 = kit::Чертёж::Создать(this, QStringLiteral("Изображение1"),
        QStringLiteral(":/circle_sector/drawing.svg"), 120, 120, 2445, 1770);
    Изображение1->Буква(Хорда, QStringLiteral("a"), 1080, -45);
    Изображение1->Буква(Угол, QStringLiteral("A°"), 990, 1080);
    Изображение1->Буква(Радиус, QStringLiteral("R"), 1755, 1170);

    Рамка1 = kit::Рамка(
        this, QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 2700, 120, 3780, 2610);
    СтолбецОпций(Рамка1, 150, 270, 3450, 300,
        {
            { &Опция1, QStringLiteral("Опция1"), QStringLiteral("Радиус и угол") },
            { &Опция2, QStringLiteral("Опция2"), QStringLiteral("Радиус и хорда") },
            { &Опция3, QStringLiteral("Опция3"), QStringLiteral("Хорда и угол") },
        });
    // Captions are left empty here; each method fills them through its вид.
    СтолбецВводов(Рамка1, 150, 1290, 1200, 1650,
        {
            { &Текст1, QStringLiteral("Метка1"), {}, QStringLiteral("Текст1") },
            { &Текст2, QStringLiteral("Метка2"), {}, QStringLiteral("Текст2") },
        });
    Знаки(Рамка1, QStringLiteral("Метка10"), QStringLiteral("знаков после запятой"), 150, 2160, 2250, 900);

    Рамка2 = kit::Рамка(this, QStringLiteral("Рамка2"), QStringLiteral("Результат"), 120, 2850, 6360, 1320);
    СтолбецРезультатов(Рамка2, 150, 330, 1200, 1800,
        {
            { &Текст3, QStringLiteral("Метка6"), {}, QStringLiteral("Текст3") },
            { &P, QStringLiteral("Метка8"), QStringLiteral("Периметр"), QStringLiteral("P") },
        });
    СтолбецРезультатов(Рамка2, 3300, 330, 1200, 1800,
        {
            { &S, QStringLiteral("Метка7"), QStringLiteral("Площадь"), QStringLiteral("S") },
            { &L, QStringLiteral("Метка9"), QStringLiteral("Длина дуги"), QStringLiteral("L") },
        });

    // The buttons go on the window itself, under the drawing, not in a frame.
    Считать(this, 120, 2130, 1200, 420);
    Выход(this, 1365, 2130, 1200, 420);

    входы = { Текст1, Текст2 };
    // Value i of the formula goes to field i: Текст3 first, then arc length, perimeter and area,
    // whatever their order on screen.
    результаты = { Текст3, L, P, S };
    фокусОшибки = Текст1;

    auto Способ = [](QRadioButton* опция, QStringList подписи, QStringList данные, QStringList искомые,
                      Формула формула) {
        // The first two captions label the inputs and the rest label the result. For Опция1,
        // Радиус and Угол label the inputs and Хорда goes to Метка6.
        return СпособФигуры { .опция = опция,
            .вид = { .подписиВходов = подписи.mid(0, 2),
                .подписиРезультатов = подписи.mid(2),
                .данныеБуквы = данные,
                .искомыеБуквы = искомые },
            .формула = std::move(формула) };
    };
    // x[0] and x[1] follow the input captions of the chosen method, so each formula gets its two
    // sizes in that order.
    Способы(
        {
            Способ(Опция1, { QStringLiteral("Радиус"), QStringLiteral("Угол"), QStringLiteral("Хорда") },
                { Угол, Радиус }, { Хорда },
                [](const QList<double>& x) { return СекторПоРадиусуИУглу(x[0], x[1]); }),
            Способ(Опция2, { QStringLiteral("Радиус"), QStringLiteral("Хорда"), QStringLiteral("Угол") },
                { Хорда, Радиус }, { Угол },
                [](const QList<double>& x) { return СекторПоРадиусуИХорде(x[0], x[1]); }),
            Способ(Опция3, { QStringLiteral("Хорда"), QStringLiteral("Угол"), QStringLiteral("Радиус") },
                { Хорда, Угол }, { Радиус },
                [](const QList<double>& x) { return СекторПоХордеИУглу(x[0], x[1]); }),
        },
        { .подписиВходов = Метки({ QStringLiteral("Метка1"), QStringLiteral("Метка2") }),
            .подписиРезультатов = Метки({ QStringLiteral("Метка6") }),
            .чертёж = Изображение1 });
}
