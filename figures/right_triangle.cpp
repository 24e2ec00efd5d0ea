#include "figures/right_triangle.h"

using namespace figures;

Форма36::Форма36()
    : ОкноФигуры({ .имя = QStringLiteral("Форма36"),
        .заголовок = QStringLiteral("Треугольник прямоугольный"),
        .ширина = 7410,
        .высота = 4500 })
{
    Рамка1
        = kit::Рамка(this, QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 120, 120, 3450, 4260);
    QButtonGroup* группа = kit::ГруппаОпций(this);
    const QStringList подписи = { QStringLiteral("Катет 1 и угол прилежащий"),
        QStringLiteral("Катет 1 и угол противолежащий"), QStringLiteral("Катет 1 и катет 2"),
        QStringLiteral("Катет 1 и гипотенуза"), QStringLiteral("Гипотенуза и угол") };
    QList<QRadioButton*> опции;
    for (int i = 0; i < 5; ++i)
        опции << kit::Опция(
            Рамка1, группа, QStringLiteral("Опция%1").arg(i + 1), подписи[i], 150, 300 + i * 300, 3150, 285);
    Опция1 = опции[0];
    Опция2 = опции[1];
    Опция3 = опции[2];
    Опция4 = опции[3];
    Опция5 = опции[4];
    Текст1 = Ввод(Рамка1, QStringLiteral("Метка1"), {}, QStringLiteral("Текст1"), 150, 1950, 1500, 1650);
    Текст2 = Ввод(Рамка1, QStringLiteral("Метка2"), {}, QStringLiteral("Текст2"), 150, 2400, 1500, 1650);
    Знаки(Рамка1, QStringLiteral("Метка10"), QStringLiteral("знаков после запятой"), 150, 2910, 2250, 900);
    Считать(Рамка1, 150, 3600, 3150, 420);

    Рамка2 = kit::Рамка(this, QStringLiteral("Рамка2"), QStringLiteral("Результат"), 3690, 120, 3600, 4260);
    Текст3 = Результат(Рамка2, QStringLiteral("Метка3"), {}, QStringLiteral("Текст3"), 150, 360, 2010, 1290);
    Текст4 = Результат(Рамка2, QStringLiteral("Метка4"), {}, QStringLiteral("Текст4"), 150, 780, 2010, 1290);
    Текст5 = Результат(Рамка2, QStringLiteral("Метка5"), {}, QStringLiteral("Текст5"), 150, 1200, 2010, 1290);
    Текст6 = Результат(Рамка2, QStringLiteral("Метка6"), QStringLiteral("Площадь"), QStringLiteral("Текст6"),
        150, 1620, 2010, 1290);
    Текст7 = Результат(Рамка2, QStringLiteral("Метка7"), QStringLiteral("Периметр"), QStringLiteral("Текст7"),
        150, 2040, 2010, 1290);
    Текст8 = Результат(Рамка2, QStringLiteral("Метка8"), QStringLiteral("R впис.окружн."),
        QStringLiteral("Текст8"), 150, 2460, 2010, 1290);
    Текст9 = Результат(Рамка2, QStringLiteral("Метка9"), QStringLiteral("R описанной окружности"),
        QStringLiteral("Текст9"), 150, 2880, 2010, 1290);
    Выход(Рамка2, 150, 3600, 3300, 420);

    входы = { Текст1, Текст2 };
    результаты = { Текст3, Текст4, Текст5, Текст6, Текст7, Текст8, Текст9 };
    фокусОшибки = Текст1;
    текстОшибки = УточнитеЗначениеПараметров;

    auto Способ = [&](int i, QStringList подписи, Формула формула) {
        return СпособФигуры { .опция = опции[i],
            .вид = { .подписиВходов = подписи.mid(0, 2), .подписиРезультатов = подписи.mid(2) },
            .формула = std::move(формула) };
    };
    Способы(
        {
            Способ(0,
                { QStringLiteral("Катет 1"), QStringLiteral("Угол 1"), QStringLiteral("Катет 2"),
                    QStringLiteral("Гипотенуза"), QStringLiteral("Угол 2") },
                [](const QList<double>& x) { return ПрямоугольныйПоКатетуИПрилежащемуУглу(x[0], x[1]); }),
            Способ(1,
                { QStringLiteral("Катет 1"), QStringLiteral("Угол 2"), QStringLiteral("Катет 2"),
                    QStringLiteral("Гипотенуза"), QStringLiteral("Угол 1") },
                [](const QList<double>& x) { return ПрямоугольныйПоКатетуИПротиволежащемуУглу(x[0], x[1]); }),
            Способ(2,
                { QStringLiteral("Катет 1"), QStringLiteral("Катет 2"), QStringLiteral("Гипотенуза"),
                    QStringLiteral("Угол 1"), QStringLiteral("Угол 2") },
                [](const QList<double>& x) { return ПрямоугольныйПоДвумКатетам(x[0], x[1]); }),
            Способ(3,
                { QStringLiteral("Катет 1"), QStringLiteral("Гипотенуза"), QStringLiteral("Катет 2"),
                    QStringLiteral("Угол 1"), QStringLiteral("Угол 2") },
                [](const QList<double>& x) { return ПрямоугольныйПоКатетуИГипотенузе(x[0], x[1]); }),
            Способ(4,
                { QStringLiteral("Гипотенуза"), QStringLiteral("Угол 1"), QStringLiteral("Катет 1"),
                    QStringLiteral("Катет 2"), QStringLiteral("Угол 2") },
                [](const QList<double>& x) { return ПрямоугольныйПоГипотенузеИУглу(x[0], x[1]); }),
        },
        { .подписиВходов = Метки({ QStringLiteral("Метка1"), QStringLiteral("Метка2") }),
            .подписиРезультатов
            = Метки({ QStringLiteral("Метка3"), QStringLiteral("Метка4"), QStringLiteral("Метка5") }) });
}
