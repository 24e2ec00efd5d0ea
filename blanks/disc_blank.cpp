/*
 * Builds the disc-and-ring blank window and runs its two calculations. Теория reads the finished
 * sizes, writes the stock thickness and the whole blank diameters, then passes them to Веса.
 * Пересчёт weighs whatever blank sizes now stand in the second frame, through the same Веса. A
 * hole that fails either check raises НеЧисло out of the lambda given to ТеорияЗаготовки or
 * ПересчётВеса. Both option buttons share one group and call Форма, so the hole rows show only for
 * a ring.
 */
#include "blanks/disc_blank.h"

#include "platform/number.h"

using namespace blanks;
using platform::N;
using platform::T;

namespace {
// The addend to the hole of a ring's costing plate, whatever the thickness.
constexpr double ЗапасОтверстия = 10;
} // namespace

Форма55::Форма55()
    : ОкноЗаготовки({ .имя = QStringLiteral("Форма55"),
        .заголовок = QStringLiteral("Лист (круг, кольцо)"),
        .ширина = 10080,
        .высота = 2760 })
{
    Рамка1 = kit::Рамка(
        this, QStringLiteral("Рамка1"), QStringLiteral("Чистовые габариты"), 120, 60, 3600, 2580);
    Метка5
        = kit::Надпись(Рамка1, QStringLiteral("Метка5"), QStringLiteral("Форма детали"), 120, 270, 3360, 255);
    auto* формы = kit::ГруппаОпций(this);
    Опция1 = kit::Опция(Рамка1, формы, QStringLiteral("Опция1"), QStringLiteral("Круг"), 240, 570, 1440, 285);
    Опция2
        = kit::Опция(Рамка1, формы, QStringLiteral("Опция2"), QStringLiteral("Кольцо"), 1860, 570, 1440, 285);
    Текст1 = РядВвода(
        Рамка1, QStringLiteral("Метка1"), QStringLiteral("Толщина"), QStringLiteral("Текст1"), 960, 1740)
                 .поле;
    Текст2 = РядВвода(
        Рамка1, QStringLiteral("Метка2"), QStringLiteral("D наружный"), QStringLiteral("Текст2"), 1350, 1740)
                 .поле;
    // The hole row keeps its label as well as its field, because Форма hides both for a disc.
    const Ряд внутренний = РядВвода(Рамка1, QStringLiteral("Метка3"), QStringLiteral("D внутренний"),
        QStringLiteral("Текст3"), 1740, 1740);
    Метка3 = внутренний.метка;
    Текст3 = внутренний.поле;
    Текст4 = РядВвода(
        Рамка1, QStringLiteral("Метка4"), QStringLiteral("Плотность"), QStringLiteral("Текст4"), 2130, 1740)
                 .поле;

    Рамка2 = kit::Рамка(this, QStringLiteral("Рамка2"), QStringLiteral("Заготовка"), 3840, 60, 3600, 2580);
    Текст5 = РядВвода(
        Рамка2, QStringLiteral("Метка6"), QStringLiteral("Толщина"), QStringLiteral("Текст5"), 390, 2100)
                 .поле;
    Текст6 = РядВвода(
        Рамка2, QStringLiteral("Метка7"), QStringLiteral("D наружный"), QStringLiteral("Текст6"), 780, 2100)
                 .поле;
    const Ряд отверстие = РядВвода(Рамка2, QStringLiteral("Метка8"), QStringLiteral("D внутренний"),
        QStringLiteral("Текст7"), 1170, 2100);
    Метка8 = отверстие.метка;
    Текст7 = отверстие.поле;
    Текст8 = РядРезультата(Рамка2, QStringLiteral("Метка9"), QStringLiteral("Вес заготовки"),
        QStringLiteral("Текст8"), 1740, 2100)
                 .поле;
    Текст9 = РядРезультата(Рамка2, QStringLiteral("Метка10"), QStringLiteral("Вес 1 шт. для калькуляции"),
        QStringLiteral("Текст9"), 2130, 2100)
                 .поле;

    РазместитьКнопки(7560, 180, 2400,
        QStringLiteral("Примечание: После расчета теоретической заготовки, отредактируйте (при "
                       "необходимости) ее размеры и нажмите кнопку ''Считать''."),
        QRectF(7560, 1260, 2400, 1320));

    kit::ПриВыборе(Опция1, [this] { Форма(); });
    kit::ПриВыборе(Опция2, [this] { Форма(); });

    // Load
    Опция1->setChecked(true);
    Текст4->setText(QStringLiteral("7,85"));
    Текст1->setFocus();
}

void Форма55::Форма()
{
    // Anything but the disc option counts as a ring, so the four hole widgets follow Опция1 alone.
    const bool кольцо = !Опция1->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*> { Метка3, Текст3, Метка8, Текст7 })
        w->setVisible(кольцо);
}

void Форма55::Веса(double s, double Dз, std::optional<double> dз)
{
    // The blank weight is the disc or ring area times thickness and density, divided by 1e6. The
    // costing weight takes a square plate of side Dз + k, and for a ring it takes away a disc
    // ЗапасОтверстия wider than the hole. For s = 2, Dз = 100, ρ = 7,85 and no hole, W =
    // 2·π·100²/4·7,85/1e6 ≈ 0,1233.
    const double ρ = N(Текст4->text());
    const double k = ЗапасКалькуляции(s);
    double W, наДеталь;
    if (!dз) {
        W = s * kit::Пи * Dз * Dз / 4 * ρ / 1e6;
        наДеталь = s * kit::Квадрат(Dз + k) * ρ / 1e6;
    } else {
        W = s * kit::Пи * (Dз * Dз - *dз * *dз) / 4 * ρ / 1e6;
        наДеталь = s * (kit::Квадрат(Dз + k) - kit::Пи * kit::Квадрат(*dз + ЗапасОтверстия) / 4) * ρ / 1e6;
    }
    Текст8->setText(T(W));
    Текст9->setText(T(наДеталь));
    // Each weight is written first and then read back from its field, so ОкруглениеВеса rounds the
    // value as T wrote it.
    Текст8->setText(T(ОкруглениеВеса(N(Текст8->text()))));
    Текст9->setText(T(ОкруглениеВеса(N(Текст9->text()))));
}

void Форма55::Теория()
{
    ТеорияЗаготовки(
        [this] {
            // The stock thickness comes from the finished one. The allowance a depends on that
            // stock thickness, read back from Текст5, and on the outer diameter.
            const double t = N(Текст1->text());
            Текст5->setText(T(ОкруглениеЗаготовки(t, ДобавкаЛиста)));
            const double D = N(Текст2->text());
            const double a = ПрипускЛиста(N(Текст5->text()), D);
            std::optional<double> dз;
            if (!Опция1->isChecked()) {
                // A ring needs a hole, in the part and in the blank.
                const double d = N(Текст3->text());
                // The hole shrinks by a on each side and rounds to whole by adding 0,5 before Fix:
                // d = 40 and a = 3 give Fix(34,5) = 34. The negated comparisons also refuse values
                // that compare false both ways, and they run before any blank diameter is written.
                dз = platform::Fix(d - 2 * a + 0.5);
                if (!(d < D) || !(d - 2 * a > 0) || !(*dз > 0))
                    throw platform::НеЧисло("ring without a hole");
                Текст7->setText(T(*dз));
            }
            // The outer diameter grows by a on each side and rounds the same way: D = 100 and a =
            // 3 give 106.
            const double Dз = platform::Fix(D + 2 * a + 0.5);
            Текст6->setText(T(Dз));
            // Weighed at the whole diameters shown, as the recount weighs them.
            Веса(N(Текст5->text()), Dз, dз);
        },
        { Текст5, Текст6, Текст7, Текст8, Текст9 });
}

void Форма55::Пересчёт()
{
    ПересчётВеса(
        [this] {
            // The recount takes the edited blank sizes as they stand and only checks that a ring's
            // hole lies strictly between 0 and the outer diameter.
            const double s = N(Текст5->text()), Dз = N(Текст6->text());
            std::optional<double> dз;
            if (!Опция1->isChecked()) {
                dз = N(Текст7->text());
                if (!(*dз > 0) || !(*dз < Dз))
                    throw platform::НеЧисло("ring without a hole");
            }
            Веса(s, Dз, dз);
        },
        { Текст8, Текст9 }, УточнитеИсходныеДанные);
}
