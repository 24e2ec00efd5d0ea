/*
 * Lays out the ellipse window with one method that takes the two full axes. Before calculating,
 * the formula moves the larger axis into the first field, so the results are always computed with
 * the larger axis first.
 */
#include "figures/ellipse.h"

#include "platform/number.h"

using namespace figures;

namespace {
// Paints a caption in kit::ЦветДанной; used on the a and b captions.
void Красная(QLabel* метка)
{
    QPalette палитра = метка->palette();
    палитра.setColor(QPalette::WindowText, kit::ЦветДанной);
    метка->setPalette(палитра);
}
} // namespace

Форма58::Форма58()
    : ОкноФигуры({ .имя = QStringLiteral("Форма58"),
        .заголовок = QStringLiteral("Эллипс"),
        .ширина = 6360,
        .высота = 3570 })
{
    Изображение1 = kit::Чертёж::Создать(
        this, QStringLiteral("Изображение1"), QStringLiteral(":/ellipse/drawing.svg"), 120, 120, 3000, 1620);

    Рамка1 = kit::Рамка(
        this, QStringLiteral("Рамка1"), QStringLiteral(" Исходные данные "), 3240, 120, 3000, 1620);
    СтолбецВводов(Рамка1, 150, 300, 450, 1650,
        {
            { &Текст1, QStringLiteral("Метка1"), QStringLiteral("a"), QStringLiteral("Текст1") },
            { &Текст2, QStringLiteral("Метка2"), QStringLiteral("b"), QStringLiteral("Текст2") },
        });
    for (const QString& имя : { QStringLiteral("Метка1"), QStringLiteral("Метка2") })
        Красная(Рамка1->findChild<QLabel*>(имя));
    Знаки(Рамка1, QStringLiteral("Метка8"), QStringLiteral("знаков после запятой"), 150, 1170, 1800, 900);

    Рамка2
        = kit::Рамка(this, QStringLiteral("Рамка2"), QStringLiteral(" Результат "), 3240, 1860, 3000, 1590);
    СтолбецРезультатов(Рамка2, 150, 300, 1350, 1350,
        {
            { &Текст3, QStringLiteral("Метка3"), QStringLiteral("Периметр"), QStringLiteral("Текст3") },
            { &Текст4, QStringLiteral("Метка4"), QStringLiteral("Площадь"), QStringLiteral("Текст4") },
            { &Текст5, QStringLiteral("Метка5"), QStringLiteral("Эксцентриситет"), QStringLiteral("Текст5") },
        });

    Считать(this, 120, 2070, 3000, 420);
    Выход(this, 120, 2640, 3000, 420);

    входы = { Текст1, Текст2 };
    результаты = { Текст3, Текст4, Текст5 };

    ОдинСпособ([this](const QList<double>& x) {
        const double A = x[0] / 2, B = x[1] / 2;
        // Swap when the second axis is larger: a=4 and b=10 give A=2 and B=5, so the fields become
        // 10 and 4 and Эллипс gets 10 and 4.
        if (B > A) {
            Текст1->setText(platform::T(2 * B));
            Текст2->setText(platform::T(2 * A));
            // Reads the values back from the fields, so the formula gets them exactly as the
            // fields now show them.
            return Эллипс(platform::N(Текст1->text()), platform::N(Текст2->text()));
        }
        return Эллипс(x[0], x[1]);
    });
}
