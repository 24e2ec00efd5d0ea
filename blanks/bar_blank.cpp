/*
 * Sizes a bar-stock blank for a part and weighs it, in two stages. Форма54 builds the inputs and
 * the blank frame on the shared blank-window base. Теория derives the stock diameter and the blank
 * length, writes them to Текст6 and Текст7, and weighs them through Веса. Once that has completed,
 * "Считать" runs Пересчёт instead, which weighs Текст6 and Текст7 as the user left them. Сечение
 * keeps the size captions in step with the chosen section.
 */
#include "blanks/bar_blank.h"

#include "platform/behaviours.h"
#include "platform/number.h"

#include <cmath>

using namespace blanks;
using platform::N;
using platform::T;

namespace {
// 1.5° as the literal 1.5·π over 180; the circle round a hexagon per size across flats.
constexpr double УголТорца = 4.712388980384685 / 180;
constexpr double КоэффициентШестигранника = 1.155;
// ПредельныйТорец caps the face allowance f. НаДеталь is added per part, and НаРез per cut once
// the diameter passes ГраницаДиаметра. ЗапасПроката lengthens the blank in the costing weight
// only.
constexpr double ПредельныйТорец = 5, НаДеталь = 6, НаРез = 10, ГраницаДиаметра = 70, ЗапасПроката = 10;

// The blank weight and the costing weight of one part, shown rounded by their size.
void Веса(QLineEdit* вес, QLineEdit* весДетали, double ρ, double Dз, double Lз, int n)
{
    // For example, ρ = 7,85, Dз = 20 and Lз = 106 give 7,85 · 106 · π · 400 / 4 / 10⁶ ≈ 0,2614.
    const double W = kit::Проверено(ρ * Lз * kit::Пи * Dз * Dз / 4 / 1e6);
    if (!(Lз > 0))
        throw platform::НеЧисло("blank length of 0 or less");
    // Spreads the weight of Lз + ЗапасПроката over n parts: with the numbers above and n = 1, 116
    // · 0,2614 / 106 ≈ 0,2861; n = 2 halves it.
    const double наДеталь = kit::Делить(kit::Делить((Lз + ЗапасПроката) * W, Lз), n);
    вес->setText(T(ОкруглениеВеса(W)));
    весДетали->setText(T(ОкруглениеВеса(наДеталь)));
}
} // namespace

// Lays out the window in twips: inputs in Рамка1, the blank and its weights in Рамка2 beside it,
// and the buttons and note under Рамка2.
Форма54::Форма54()
    : ОкноЗаготовки({ .имя = QStringLiteral("Форма54"),
        .заголовок = QStringLiteral("Прокат"),
        .ширина = 7560,
        .высота = 4080 })
{
    Рамка1
        = kit::Рамка(this, QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 120, 60, 3600, 3720);
    Метка6 = kit::Надпись(
        Рамка1, QStringLiteral("Метка6"), QStringLiteral("Сечение детали"), 120, 270, 3360, 255);
    auto* сечения = kit::ГруппаОпций(this);
    Опция1
        = kit::Опция(Рамка1, сечения, QStringLiteral("Опция1"), QStringLiteral("Круг"), 240, 570, 3000, 285);
    Опция2 = kit::Опция(
        Рамка1, сечения, QStringLiteral("Опция2"), QStringLiteral("Прямоугольник"), 240, 900, 3000, 285);
    Опция3 = kit::Опция(
        Рамка1, сечения, QStringLiteral("Опция3"), QStringLiteral("Шестигранник"), 240, 1230, 3000, 285);
    Строка1 = kit::Линия(Рамка1, QStringLiteral("Строка1"), 120, 1620, 3360, 15);
    const Ряд толщина = РядВвода(
        Рамка1, QStringLiteral("Метка1"), QStringLiteral("Толщина"), QStringLiteral("Текст1"), 1740, 1740);
    Метка1 = толщина.метка;
    Текст1 = толщина.поле;
    const Ряд размер = РядВвода(
        Рамка1, QStringLiteral("Метка2"), QStringLiteral("Диаметр"), QStringLiteral("Текст2"), 2130, 1740);
    Метка2 = размер.метка;
    Текст2 = размер.поле;
    Текст3 = РядВвода(
        Рамка1, QStringLiteral("Метка3"), QStringLiteral("Длина"), QStringLiteral("Текст3"), 2520, 1740)
                 .поле;
    Текст4 = РядВвода(
        Рамка1, QStringLiteral("Метка4"), QStringLiteral("Плотность"), QStringLiteral("Текст4"), 2910, 1740)
                 .поле;
    Текст5 = РядВвода(Рамка1, QStringLiteral("Метка5"), QStringLiteral("К-во в заготовке"),
        QStringLiteral("Текст5"), 3300, 1740, ВводЦелого)
                 .поле;
    Текст4->setText(QStringLiteral("7,85"));
    Текст5->setText(QStringLiteral("1"));

    Рамка2 = kit::Рамка(this, QStringLiteral("Рамка2"), QStringLiteral("Заготовка"), 3840, 60, 3600, 1890);
    Текст6 = РядВвода(Рамка2, QStringLiteral("Метка7"), QStringLiteral("Диаметр"), QStringLiteral("Текст6"),
        300, 2100, ВводЦелого)
                 .поле;
    Текст7 = РядВвода(Рамка2, QStringLiteral("Метка8"), QStringLiteral("Длина"), QStringLiteral("Текст7"),
        690, 2100, ВводЦелого)
                 .поле;
    Текст8 = РядРезультата(Рамка2, QStringLiteral("Метка9"), QStringLiteral("Вес заготовки"),
        QStringLiteral("Текст8"), 1080, 2100)
                 .поле;
    Текст9 = РядРезультата(Рамка2, QStringLiteral("Метка10"), QStringLiteral("Вес 1 шт. для калькуляции"),
        QStringLiteral("Текст9"), 1470, 2100)
                 .поле;
    // The blank length hands its value back too.
    platform::ПередачаВКалькулятор(Текст7);

    РазместитьКнопки(3840, 2070, 3600,
        QStringLiteral("Примечание: После расчета теоретической заготовки, отредактируйте (при "
                       "необходимости) ее размеры и нажмите кнопку ''Считать''."),
        QRectF(3840, 3150, 3600, 840));

    for (QRadioButton* опция : { Опция1, Опция2, Опция3 })
        kit::ПриВыборе(опция, [this] { Сечение(); });

    // Load
    Опция1->setChecked(true);
    Текст2->setFocus();
}

// Shows the thickness row only for a rectangle, and names the Текст2 row by section.
void Форма54::Сечение()
{
    const bool прямоугольник = Опция2->isChecked();
    Метка1->setVisible(прямоугольник);
    Текст1->setVisible(прямоугольник);
    if (Опция1->isChecked())
        Метка2->setText(QStringLiteral("Диаметр"));
    else if (прямоугольник)
        Метка2->setText(QStringLiteral("Ширина"));
    else
        Метка2->setText(QStringLiteral("Размер ''S''"));
}

void Форма54::Теория()
{
    ТеорияЗаготовки(
        [this] {
            // Dc is the diameter that holds the section: the round's diameter, the rectangle's
            // diagonal, or the hexagon's size times КоэффициентШестигранника.
            double Dc;
            if (Опция2->isChecked()) {
                // Sorts the sizes ascending so the two smallest form the section whatever order
                // they were typed in; 100, 40, 30 become 30, 40, 100, giving Dc = 50.
                УпорядочитьРазмеры({ Текст1, Текст2, Текст3 });
                const double t = N(Текст1->text()), w = N(Текст2->text());
                Dc = kit::Корень(t * t + w * w);
            } else if (Опция1->isChecked()) {
                Dc = N(Текст2->text());
            } else {
                Dc = КоэффициентШестигранника * N(Текст2->text());
            }
            const double L = N(Текст3->text());
            // Dc = 18,3 gives 19, which is odd and not a multiple of 5, so the stock diameter
            // becomes 20.
            const double Dз = ОкруглениеЗаготовки(Dc, ДобавкаПроката);
            const int n = ЧислоДеталей(Текст5->text());
            // Dз = 80 gives 80 · tan 1,5° ≈ 2,09.
            const double f = std::min(Dз * std::tan(УголТорца), ПредельныйТорец);
            // Above 70: L = 100, n = 2 and Dз = 80 give 200 + 10 + (4,19 + 6) · 2 ≈ 230,4. At 70
            // or below: L = 100 and n = 1 give 106.
            double Lз = Dз > ГраницаДиаметра ? n * L + НаРез * (n - 1) + (2 * f + НаДеталь) * n
                                             : n * L + НаДеталь * n;
            // 230,4 becomes 230. A count of 0 leaves Lз at 0 or below, which Веса rejects.
            Lз = platform::Fix(kit::Проверено(Lз) + 0.5);
            Текст6->setText(T(Dз));
            Текст7->setText(T(Lз));
            Веса(Текст8, Текст9, N(Текст4->text()), Dз, Lз, n);
        },
        { Текст6, Текст7, Текст8, Текст9 });
}

// Weighs the edited Текст6 and Текст7, reading the count and density afresh; a failure empties
// only the two weights.
void Форма54::Пересчёт()
{
    ПересчётВеса(
        [this] {
            const int n = ЧислоДеталей(Текст5->text());
            const double Lз = N(Текст7->text()), Dз = N(Текст6->text());
            Веса(Текст8, Текст9, N(Текст4->text()), Dз, Lз, n);
        },
        { Текст8, Текст9 }, УточнитеИсходныеДанные);
}
