#include "figures/parallelogram.h"

using namespace figures;

Форма50::Форма50()
    : ОкноФигуры({ .имя = QStringLiteral("Форма50"),
        .заголовок = QStringLiteral("Параллелограмм"),
        .ширина = 6480,
        .высота = 3600 })
{
    Рамка1
        = kit::Рамка(this, QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 120, 120, 3120, 1860);
    Изображение1 = kit::Чертёж::Создать(Рамка1, QStringLiteral("Изображение1"),
        QStringLiteral(":/parallelogram/drawing.svg"), 120, 270, 2880, 1470);
    Текст1 = kit::Ввод(Изображение1, QStringLiteral("Текст1"), 0, 465, 690, 285);
    Текст2 = kit::Ввод(Изображение1, QStringLiteral("Текст2"), 1500, 525, 690, 285);
    Текст3 = kit::Ввод(Изображение1, QStringLiteral("Текст3"), 1470, 1170, 690, 285);

    Знаки(this, QStringLiteral("Метка8"), QStringLiteral("знаков после запятой"), 120, 2160, 2220, 900);
    Считать(this, 120, 2730, 1500, 420);
    Выход(this, 1740, 2730, 1500, 420);

    Рамка2 = kit::Рамка(this, QStringLiteral("Рамка2"), QStringLiteral("Результат"), 3360, 120, 3000, 3360);
    Текст4 = Результат(Рамка2, QStringLiteral("Метка1"), QStringLiteral("1 сторона"),
        QStringLiteral("Текст4"), 150, 300, 1350, 1350);
    Текст5 = Результат(Рамка2, QStringLiteral("Метка2"), QStringLiteral("2 сторона"),
        QStringLiteral("Текст5"), 150, 720, 1350, 1350);
    Текст6 = Результат(Рамка2, QStringLiteral("Метка3"), QStringLiteral("2 угол"), QStringLiteral("Текст6"),
        150, 1140, 1350, 1350);
    Текст7 = Результат(Рамка2, QStringLiteral("Метка4"), QStringLiteral("1 диагональ"),
        QStringLiteral("Текст7"), 150, 1560, 1350, 1350);
    Текст8 = Результат(Рамка2, QStringLiteral("Метка5"), QStringLiteral("2 диагональ"),
        QStringLiteral("Текст8"), 150, 1980, 1350, 1350);
    Текст9 = Результат(Рамка2, QStringLiteral("Метка6"), QStringLiteral("Периметр"), QStringLiteral("Текст9"),
        150, 2400, 1350, 1350);
    Текст10 = Результат(Рамка2, QStringLiteral("Метка7"), QStringLiteral("Площадь"),
        QStringLiteral("Текст10"), 150, 2820, 1350, 1350);

    входы = { Текст1, Текст2, Текст3 };
    результаты = { Текст4, Текст5, Текст6, Текст7, Текст8, Текст9, Текст10 };
    фокусОшибки = Текст3;
    пустойВходМолча = true;
    ОдинСпособ([](const QList<double>& x) { return Параллелограмм(x[0], x[1], x[2]); });
}
