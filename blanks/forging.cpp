/*
 * Builds the forging window and its two calculations. Комманда3_Click turns the finished sizes,
 * the part count and the allowances from НайтиПрипускиПоковки into the theoretical forging sizes
 * and mass. The user may edit those and enter a bar diameter. Комманда2_Click then weighs forging
 * and blank from the fields as they stand and derives the bar length and costing weight. Both
 * section options share one group and call Сечение, which relabels, hides the thickness rows and
 * clears results, so no result of one section stays under the other's captions.
 */
#include "blanks/forging.h"

#include "blanks/blank_rules.h"
#include "blanks/forging_allowances.h"
#include "platform/number.h"

using namespace blanks;
using platform::N;
using platform::T;

namespace {
// Between two neighbouring parts of one forging.
constexpr double Перемычка = 7;
// The costing weight is that of a bar this much longer than the blank.
constexpr double ЗапасПрутка = 10;
} // namespace

Форма52::Форма52()
    : ОкноИнструмента({ .имя = QStringLiteral("Форма52"),
        .заголовок = QStringLiteral("Поковка"),
        .ширина = 7680,
        .высота = 5490 })
{
    Рамка1
        = kit::Рамка(this, QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 120, 60, 3720, 4230);
    Метка1 = kit::Надпись(Рамка1, QStringLiteral("Метка1"), QStringLiteral("Сечение:"), 120, 300, 840, 255);
    auto* сечения = kit::ГруппаОпций(this);
    Опция1 = kit::Опция(
        Рамка1, сечения, QStringLiteral("Опция1"), QStringLiteral("Прямоугольник"), 960, 285, 1620, 285);
    Опция2
        = kit::Опция(Рамка1, сечения, QStringLiteral("Опция2"), QStringLiteral("Круг"), 2640, 285, 960, 285);
    Строка1 = kit::Линия(Рамка1, QStringLiteral("Строка1"), 120, 690, 3480, 15);
    Метка2 = kit::Надпись(
        Рамка1, QStringLiteral("Метка2"), QStringLiteral("Чистовые габаритные размеры"), 120, 780, 3480, 255);
    const Ряд толщина = РядВвода(Рамка1, QStringLiteral("Метка3"), QStringLiteral("Толщина (Hо)"),
        QStringLiteral("Текст1"), 1140, 1860);
    Метка3 = толщина.метка;
    Текст1 = толщина.поле;
    const Ряд ширина = РядВвода(Рамка1, QStringLiteral("Метка4"), QStringLiteral("Ширина (Bо)"),
        QStringLiteral("Текст2"), 1530, 1860);
    Метка4 = ширина.метка;
    Текст2 = ширина.поле;
    Текст3 = РядВвода(
        Рамка1, QStringLiteral("Метка5"), QStringLiteral("Длина (Lо)"), QStringLiteral("Текст3"), 1920, 1860)
                 .поле;
    Строка2 = kit::Линия(Рамка1, QStringLiteral("Строка2"), 120, 2370, 3480, 15);
    Текст4 = РядВвода(
        Рамка1, QStringLiteral("Метка6"), QStringLiteral("Плотность"), QStringLiteral("Текст4"), 2520, 1860)
                 .поле;
    Текст5 = РядВвода(Рамка1, QStringLiteral("Метка7"), QStringLiteral("Коэффициент укова"),
        QStringLiteral("Текст5"), 2910, 1860)
                 .поле;
    Текст6 = РядВвода(Рамка1, QStringLiteral("Метка8"), QStringLiteral("Кол-во в поковке"),
        QStringLiteral("Текст6"), 3300, 1860, ВводЦелого)
                 .поле;
    // One part per forging is the default; Комманда3_Click refuses fewer than one.
    Текст6->setText(QStringLiteral("1"));

    Рамка2 = kit::Рамка(this, QStringLiteral("Рамка2"), QStringLiteral("Поковка"), 3960, 60, 3600, 2040);
    const Ряд H = РядВвода(Рамка2, QStringLiteral("Метка9"), QStringLiteral("Толщина (H)"),
        QStringLiteral("Текст7"), 300, 1860, ВводДробногоЗапятаяПервой);
    Метка9 = H.метка;
    Текст7 = H.поле;
    const Ряд B = РядВвода(Рамка2, QStringLiteral("Метка10"), QStringLiteral("Ширина (B)"),
        QStringLiteral("Текст8"), 690, 1860, ВводДробногоЗапятаяПервой);
    Метка10 = B.метка;
    Текст8 = B.поле;
    Текст9 = РядВвода(Рамка2, QStringLiteral("Метка11"), QStringLiteral("Длина (L)"),
        QStringLiteral("Текст9"), 1080, 1860, ВводДробногоЗапятаяПервой)
                 .поле;
    Строка3 = kit::Линия(Рамка2, QStringLiteral("Строка3"), 120, 1500, 3360, 15);
    Текст10 = РядРезультата(
        Рамка2, QStringLiteral("Метка12"), QStringLiteral("Масса"), QStringLiteral("Текст10"), 1620, 1860)
                  .поле;

    Рамка3 = kit::Рамка(
        this, QStringLiteral("Рамка3"), QStringLiteral("Заготовка для поковки"), 3960, 2160, 3600, 2130);
    Текст11 = РядВвода(Рамка3, QStringLiteral("Метка13"), QStringLiteral("Введите диаметр заготовки"),
        QStringLiteral("Текст11"), 360, 2100, ВводДробногоЗапятаяПервой)
                  .поле;
    // The long caption takes two lines beside its field.
    Рамка3->findChild<QLabel*>(QStringLiteral("Метка13"))->setGeometry(kit::Твипы(120, 270, 2100, 480));
    Строка4 = kit::Линия(Рамка3, QStringLiteral("Строка4"), 120, 870, 3360, 15);
    Текст12 = РядРезультата(
        Рамка3, QStringLiteral("Метка14"), QStringLiteral("Длина (Lз)"), QStringLiteral("Текст12"), 990, 2100)
                  .поле;
    Текст13 = РядРезультата(Рамка3, QStringLiteral("Метка15"), QStringLiteral("Масса (Мз)"),
        QStringLiteral("Текст13"), 1380, 2100)
                  .поле;
    Текст14 = РядРезультата(Рамка3, QStringLiteral("Метка16"), QStringLiteral("Вес 1 шт. для калькуляции"),
        QStringLiteral("Текст14"), 1770, 2100)
                  .поле;

    const Кнопки кнопки = КнопкиЗаготовки(
        this, QStringLiteral("Теоретическая поковка"), [this] { Комманда3_Click(); },
        [this] { Комманда2_Click(); }, 120, 4440, 3720, QStringLiteral("Метка17"),
        QStringLiteral("Примечание: после расчета теоретической поковки, отредактируйте (при необходимости) "
                       "её размеры, введите диаметр заготовки для поковки и нажмите кнопку ''Считать''."),
        QRectF(3960, 4410, 3600, 1020));
    Комманда3 = кнопки.Комманда3;
    Комманда2 = кнопки.Комманда2;
    Комманда1 = кнопки.Комманда1;
    Метка17 = кнопки.примечание;

    kit::ПриВыборе(Опция1, [this] { Сечение(); });
    kit::ПриВыборе(Опция2, [this] { Сечение(); });

    // Load
    Опция1->setChecked(true);
    Текст4->setText(QStringLiteral("7,85"));
    for (QLineEdit* поле : { Текст7, Текст8, Текст9, Текст10, Текст11 })
        поле->setText(QStringLiteral("0"));
    Текст1->setFocus();
}

void Форма52::Сечение()
{
    // For a round section only the width captions change, to diameters. The thickness rows are
    // hidden instead, which is why Метка3 and Метка9 are set only for the rectangle.
    const bool прямоугольник = Опция1->isChecked();
    if (прямоугольник) {
        Метка3->setText(QStringLiteral("Толщина (Hо)"));
        Метка4->setText(QStringLiteral("Ширина (Bо)"));
        Метка9->setText(QStringLiteral("Толщина (H)"));
        Метка10->setText(QStringLiteral("Ширина (B)"));
    } else {
        Метка4->setText(QStringLiteral("Диаметр (Dо)"));
        Метка10->setText(QStringLiteral("Диаметр (D)"));
    }
    for (QWidget* w : std::initializer_list<QWidget*> { Метка3, Текст1, Метка9, Текст7 })
        w->setVisible(прямоугольник);
    // Each switch resets the factor in Текст5 to its section's default, replacing any edited
    // value.
    Текст5->setText(прямоугольник ? QStringLiteral("1,1") : QStringLiteral("1,05"));
    // No size of the other section stays to be read or weighed under these captions.
    for (QLineEdit* поле : { Текст7, Текст8, Текст9, Текст10, Текст12, Текст13, Текст14 })
        поле->clear();
}

double Форма52::МассаПоковки() const
{
    // For a round section B is the diameter, giving π·B²/4·L·ρ·1e-6; otherwise the mass is
    // H·B·L·ρ·1e-6. For H = 20, B = 50, L = 100 and ρ = 7,85 that is 0,785.
    const double B = N(Текст8->text()), L = N(Текст9->text()), ρ = N(Текст4->text());
    if (Круглая())
        return kit::Пи * B * B * L * ρ * 1e-6 / 4;
    return N(Текст7->text()) * B * L * ρ * 1e-6;
}

double Форма52::МассаЗаготовки() const
{
    // The blank mass is the forging mass from the same fields times the factor k in Текст5.
    const double B = N(Текст8->text()), L = N(Текст9->text()), ρ = N(Текст4->text()), k = N(Текст5->text());
    if (Круглая())
        return kit::Пи * B * B / 4 * L * ρ * k / 1e6;
    return N(Текст7->text()) * B * L * ρ * k / 1e6;
}

void Форма52::Комманда3_Click()
{
    Предложить(
        [this] {
            // A rectangular section has its three sizes passed to УпорядочитьРазмеры before they
            // are read. A round one has no thickness, so Ho is 0.
            if (!Круглая())
                УпорядочитьРазмеры({ Текст1, Текст2, Текст3 });
            const double Ho = Круглая() ? 0 : N(Текст1->text());
            const double Bo = N(Текст2->text()), Lo = N(Текст3->text());
            const int n = ЧислоДеталей(Текст6->text());
            if (n < 1)
                throw platform::НеЧисло("no part in the forging");
            // The n parts lie end to end, so allowances are looked up for their total length, and
            // Перемычка is added for each of the n − 1 joints: n = 3 and Lo = 100 give nLo = 300
            // and g = 14.
            const double nLo = n * Lo;
            const std::optional<ПрипускиПоковки> п = НайтиПрипускиПоковки(Круглая(), Ho, Bo, nLo);
            // With no matching allowance the run is refused with the standard's message.
            if (!п)
                kit::Отказать(QStringLiteral("ГОСТ такой вариант не предусматривает!"));
            const double g = Перемычка * (n - 1);
            // A round forging takes a on its diameter and b on its length. A rectangular one takes
            // a on its width; if вытянутая, it also takes a on thickness and b on length,
            // otherwise b on thickness and a on length.
            if (Круглая()) {
                Текст7->setText(QStringLiteral("0"));
                Текст8->setText(T(Bo + п->a));
                Текст9->setText(T(nLo + g + п->b));
            } else if (п->вытянутая) {
                Текст7->setText(T(Ho + п->a));
                Текст8->setText(T(Bo + п->a));
                Текст9->setText(T(nLo + g + п->b));
            } else {
                Текст7->setText(T(Ho + п->b));
                Текст8->setText(T(Bo + п->a));
                Текст9->setText(T(nLo + g + п->a));
            }
            Текст10->setText(T(platform::Округлить(kit::Проверено(МассаПоковки()), 3)));
        },
        this, { Текст7, Текст8, Текст9, Текст10 }, QStringLiteral("Уточните исходные параметры"));
}

void Форма52::Комманда2_Click()
{
    Взвесить(
        [this] {
            // The forging mass is recomputed from the sizes as they now stand, so edits made after
            // the theoretical run are weighed.
            Текст10->setText(T(platform::Округлить(kit::Проверено(МассаПоковки()), 3)));
            const double Мз = kit::Проверено(МассаЗаготовки());
            Текст13->setText(T(platform::Округлить(Мз, 3)));
            const double Dз = N(Текст11->text());
            // Both masses stand; the length and the costing weight wait for a diameter.
            if (!(Dз > 0))
                kit::Отказать(QStringLiteral("Уточните диаметр заготовки"));
            // The length of a round bar of diameter Dз that has the blank's mass.
            const double Lз = kit::Делить(4 * Мз * 1e6, kit::Пи * N(Текст4->text()) * Dз * Dз);
            // The length is shown rounded to whole, but the costing weight below uses the
            // unrounded Lз.
            Текст12->setText(T(platform::Fix(Lз + 0.5)));
            // n is read here as a plain number rather than through ЧислоДеталей, and it shares the
            // bar weight among the parts.
            const double n = N(Текст6->text());
            // The blank mass is scaled to a bar ЗапасПрутка longer and divided by n. Мз = 2, ρ =
            // 7,85 and Dз = 50 give Lз ≈ 129,75, shown as 130, and W = 2·139,75/129,75 ≈ 2,154 for
            // one part.
            const double W = kit::Делить(kit::Делить(Мз * (Lз + ЗапасПрутка), Lз), n);
            Текст14->setText(T(platform::Округлить(W, 3)));
        },
        this, { Текст10, Текст12, Текст13, Текст14 },
        QStringLiteral("Возможно не рассчитаны размеры поковки!"));
}
