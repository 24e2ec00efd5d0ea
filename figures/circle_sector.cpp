#include "figures/circle_sector.h"

using namespace figures;

namespace {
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
    QButtonGroup* группа = kit::ГруппаОпций(this);
    Опция1 = kit::Опция(
        Рамка1, группа, QStringLiteral("Опция1"), QStringLiteral("Радиус и угол"), 150, 270, 3450, 285);
    Опция2 = kit::Опция(
        Рамка1, группа, QStringLiteral("Опция2"), QStringLiteral("Радиус и хорда"), 150, 570, 3450, 285);
    Опция3 = kit::Опция(
        Рамка1, группа, QStringLiteral("Опция3"), QStringLiteral("Хорда и угол"), 150, 870, 3450, 285);
    Текст1 = Ввод(Рамка1, QStringLiteral("Метка1"), {}, QStringLiteral("Текст1"), 150, 1290, 1200, 1650);
    Текст2 = Ввод(Рамка1, QStringLiteral("Метка2"), {}, QStringLiteral("Текст2"), 150, 1710, 1200, 1650);
    Знаки(Рамка1, QStringLiteral("Метка10"), QStringLiteral("знаков после запятой"), 150, 2160, 2250, 900);

    Рамка2 = kit::Рамка(this, QStringLiteral("Рамка2"), QStringLiteral("Результат"), 120, 2850, 6360, 1320);
    Текст3 = Результат(Рамка2, QStringLiteral("Метка6"), {}, QStringLiteral("Текст3"), 150, 330, 1200, 1800);
    S = Результат(Рамка2, QStringLiteral("Метка7"), QStringLiteral("Площадь"), QStringLiteral("S"), 3300, 330,
        1200, 1800);
    P = Результат(Рамка2, QStringLiteral("Метка8"), QStringLiteral("Периметр"), QStringLiteral("P"), 150, 780,
        1200, 1800);
    L = Результат(Рамка2, QStringLiteral("Метка9"), QStringLiteral("Длина дуги"), QStringLiteral("L"), 3300,
        780, 1200, 1800);

    Считать(this, 120, 2130, 1200, 420);
    Выход(this, 1365, 2130, 1200, 420);

    входы = { Текст1, Текст2 };
    результаты = { Текст3, L, P, S };
    фокусОшибки = Текст1;

    auto Способ = [](QRadioButton* опция, QStringList подписи, QStringList данные, QStringList искомые,
                      Формула формула) {
        return СпособФигуры { .опция = опция,
            .вид = { .подписиВходов = подписи.mid(0, 2),
                .подписиРезультатов = подписи.mid(2),
                .данныеБуквы = данные,
                .искомыеБуквы = искомые },
            .формула = std::move(формула) };
    };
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
