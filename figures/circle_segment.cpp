#include "figures/circle_segment.h"

using namespace figures;

namespace {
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
    Рисунок1->Буква(QStringLiteral("Метка_h1"), QStringLiteral("h1"), 1170, 960);
    Рисунок1->Буква(Угол, QStringLiteral("A°"), 795, 1050);

    QButtonGroup* группа = kit::ГруппаОпций(this);
    const QStringList подписи = { QStringLiteral("радиус и хорда"), QStringLiteral("радиус и высота"),
        QStringLiteral("хорда и высота"), QStringLiteral("угол и хорда"), QStringLiteral("угол и радиус"),
        QStringLiteral("угол и высота") };
    QList<QRadioButton*> опции;
    for (int i = 0; i < 6; ++i)
        опции << kit::Опция(
            this, группа, QStringLiteral("Опция%1").arg(i + 1), подписи[i], 2640, 120 + i * 285, 2400, 285);
    Опция1 = опции[0];
    Опция2 = опции[1];
    Опция3 = опции[2];
    Опция4 = опции[3];
    Опция5 = опции[4];
    Опция6 = опции[5];

    QFrame* Рисунок2 = Панель(this, QStringLiteral("Рисунок2"), 120, 1950, 3075, 1260);
    kit::Надпись(Рисунок2, QStringLiteral("Метка7"), QStringLiteral("Исходные данные"), 120, 75, 2835, 285);
    a = Ввод(Рисунок2, QStringLiteral("Метка_1"), {}, QStringLiteral("a"), 120, 450, 1380, 1440);
    b = Ввод(Рисунок2, QStringLiteral("Метка_2"), {}, QStringLiteral("b"), 120, 870, 1380, 1440);

    QFrame* Рисунок3 = Панель(this, QStringLiteral("Рисунок3"), 3300, 1950, 3180, 2670);
    kit::Надпись(Рисунок3, QStringLiteral("Метка14"), QStringLiteral("Результат"), 120, 75, 2940, 285);
    X = Результат(Рисунок3, QStringLiteral("Метка_3"), {}, QStringLiteral("X"), 120, 450, 1380, 1560);
    AA = Результат(Рисунок3, QStringLiteral("Метка_4"), {}, QStringLiteral("AA"), 120, 870, 1380, 1560);
    h1 = Результат(Рисунок3, QStringLiteral("Метка_5"), QStringLiteral("Размер h1"), QStringLiteral("h1"),
        120, 1290, 1380, 1560);
    L = Результат(Рисунок3, QStringLiteral("Метка_6"), QStringLiteral("Длина дуги"), QStringLiteral("L"), 120,
        1710, 1380, 1560);
    S = Результат(Рисунок3, QStringLiteral("Метка_7"), QStringLiteral("Площадь"), QStringLiteral("S"), 120,
        2130, 1380, 1560);

    Знаки(this, QStringLiteral("Метка8"), QStringLiteral("знаков после запятой"), 120, 3360, 2175, 900);
    Считать(this, 120, 4080, 1455, 420);
    Выход(this, 1740, 4080, 1455, 420);

    входы = { a, b };
    результаты = { X, AA, h1, L, S };
    постоянныеЗнаки.insert(h1, 3);

    auto Способ
        = [&](int i, QStringList входов, QStringList результатов, QStringList данные, Формула формула) {
              QStringList искомые;
              for (const QString& буква : { Хорда, Высота, Радиус, Угол })
                  if (!данные.contains(буква))
                      искомые << буква;
              return СпособФигуры { .опция = опции[i],
                  .вид = { .подписиВходов = входов,
                      .подписиРезультатов = результатов,
                      .данныеБуквы = данные,
                      .искомыеБуквы = искомые },
                  .формула = std::move(формула) };
          };
    Способы(
        {
            Способ(0, { QStringLiteral("Хорда а"), QStringLiteral("Радиус R") },
                { QStringLiteral("Высота h"), QStringLiteral("Угол А") }, { Хорда, Радиус },
                [](const QList<double>& x) { return СегментПоРадиусуИХорде(x[0], x[1]); }),
            Способ(1, { QStringLiteral("Высота h"), QStringLiteral("Радиус R") },
                { QStringLiteral("Хорда а"), QStringLiteral("Угол А") }, { Радиус, Высота },
                [](const QList<double>& x) { return СегментПоРадиусуИВысоте(x[0], x[1]); }),
            Способ(2, { QStringLiteral("Хорда а"), QStringLiteral("Высота h") },
                { QStringLiteral("Радиус R"), QStringLiteral("Угол А") }, { Хорда, Высота },
                [](const QList<double>& x) { return СегментПоХордеИВысоте(x[0], x[1]); }),
            Способ(3, { QStringLiteral("Угол А"), QStringLiteral("Хорда а") },
                { QStringLiteral("Радиус R"), QStringLiteral("Высота h") }, { Хорда, Угол },
                [](const QList<double>& x) { return СегментПоУглуИХорде(x[0], x[1]); }),
            Способ(4, { QStringLiteral("Угол А"), QStringLiteral("Радиус R") },
                { QStringLiteral("Хорда а"), QStringLiteral("Высота h") }, { Радиус, Угол },
                [](const QList<double>& x) { return СегментПоУглуИРадиусу(x[0], x[1]); }),
            Способ(5, { QStringLiteral("Угол А"), QStringLiteral("Высота h") },
                { QStringLiteral("Радиус R"), QStringLiteral("Хорда а") }, { Высота, Угол },
                [](const QList<double>& x) { return СегментПоУглуИВысоте(x[0], x[1]); }),
        },
        { .подписиВходов = Метки({ QStringLiteral("Метка_1"), QStringLiteral("Метка_2") }),
            .подписиРезультатов = Метки({ QStringLiteral("Метка_3"), QStringLiteral("Метка_4") }),
            .чертёж = Рисунок1 });
}
