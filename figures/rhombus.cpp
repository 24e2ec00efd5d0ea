/*
 * Builds the rhombus window. The two diagonals are typed on the drawing in Рамка1, and the six
 * results form a column in Рамка2. Its single way passes them to Ромб.
 */
#include "figures/rhombus.h"

using namespace figures;

Форма51::Форма51()
    : ОкноФигуры({ .имя = QStringLiteral("Форма51"),
        .заголовок = QStringLiteral("Ромб"),
        .ширина = 7800,
        .высота = 3600 })
{
    Рамка1
        = kit::Рамка(this, QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 120, 120, 3375, 1920);
    Изображение1 = kit::Чертёж::Создать(Рамка1, QStringLiteral("Изображение1"),
        QStringLiteral(":/rhombus/drawing.svg"), 120, 270, 3135, 1530);
    // Текст1 feeds d1 and Текст2 feeds d2.
    Текст1 = kit::Ввод(Изображение1, QStringLiteral("Текст1"), 0, 450, 570, 285);
    Текст2 = kit::Ввод(Изображение1, QStringLiteral("Текст2"), 2250, 15, 690, 285);

    Знаки(this, QStringLiteral("Метка8"), QStringLiteral("знаков после запятой"), 120, 2190, 2220, 900);
    Считать(this, 120, 2790, 1620, 420);
    Выход(this, 1875, 2790, 1620, 420);

    Рамка2 = kit::Рамка(this, QStringLiteral("Рамка2"), QStringLiteral("Результат"), 3615, 120, 4065, 3030);
    СтолбецРезультатов(Рамка2, 150, 300, 2550, 1200,
        {
            { &Текст4, QStringLiteral("Метка1"), QStringLiteral("Сторона"), QStringLiteral("Текст4") },
            { &Текст5, QStringLiteral("Метка2"), QStringLiteral("1 угол"), QStringLiteral("Текст5") },
            { &Текст6, QStringLiteral("Метка3"), QStringLiteral("2 угол"), QStringLiteral("Текст6") },
            { &Текст7, QStringLiteral("Метка4"), QStringLiteral("Диаметр вписанной окружности"),
                QStringLiteral("Текст7") },
            { &Текст8, QStringLiteral("Метка5"), QStringLiteral("Периметр"), QStringLiteral("Текст8") },
            { &Текст9, QStringLiteral("Метка6"), QStringLiteral("Площадь"), QStringLiteral("Текст9") },
        });

    // There is no Текст3; the results start at Текст4 and follow Ромб's six outputs.
    входы = { Текст1, Текст2 };
    результаты = { Текст4, Текст5, Текст6, Текст7, Текст8, Текст9 };
    // Failures focus Текст1, and an empty input ends the run silently.
    фокусОшибки = Текст1;
    пустойВходМолча = true;
    ОдинСпособ([](const QList<double>& x) { return Ромб(x[0], x[1]); });
}
