/*
 * The angle window, built on ОкноПрофиля. The two kind options fill the list N with the table's
 * keys, and picking a size in N or pressing the run button calls AA. AA looks up the exact text of
 * N in the angle table and writes the dimensions into the drawing's fields and the hidden radius
 * fields. It then computes the section area with ПлощадьУголка from those field texts and writes
 * either a mass or a length into Масса, depending on the direction chosen. Construction ends by
 * choosing mass-by-length and checking Опция3.
 */
#include "rolled/angles.h"

#include "platform/number.h"

using platform::T;
using rolled::ЦелоеСоЗнаком;
using rolled::ЧерезТекст;

Форма17::Форма17()
    : ОкноПрофиля(QStringLiteral("Форма17"), QStringLiteral("Уголок"), 4740, 4380)
{
    Метка3 = kit::Надпись(this, QStringLiteral("Метка3"), QStringLiteral("Считать"), 120, 0, 855, 255);
    Строка1 = kit::Линия(this, QStringLiteral("Строка1"), 120, 265, 4320, 30);

    // Рисунок1 is the container for both kind options; their coordinates are relative to it, and
    // the shared button group makes them exclusive.
    Рисунок1 = ПолеОпций(QStringLiteral("Рисунок1"), 120, 360, 2295, 615);
    QButtonGroup* виды = kit::ГруппаОпций(this);
    Опция3 = ОпцияСписка(Рисунок1, виды, QStringLiteral("Опция3"), QStringLiteral("равнополочный"), 120, 0,
        2055, 255, [this] { Вид_Click(rolled::КлючиРавнополочных()); });
    Опция4 = ОпцияСписка(Рисунок1, виды, QStringLiteral("Опция4"), QStringLiteral("неравнополочный"), 120,
        240, 2055, 255, [this] { Вид_Click(rolled::КлючиНеравнополочных()); });
    Метка2 = kit::Надпись(
        this, QStringLiteral("Метка2"), QStringLiteral("номер (толщина полки)"), 2400, 360, 2175, 255);
    // Picking a size reruns the whole calculation.
    N = kit::ВыпадающийСписок(this, QStringLiteral("N"), {}, 2640, 600, 1815, 315, [this] { AA(); });

    // The fields on the drawing stand on its shelves and dimension lines (twips from its corner).
    Рисунок2
        = Сечение(QStringLiteral("Рисунок2"), QStringLiteral(":/angles/angle.svg"), 0, 960, { 194, 221 });
    b = ПолеРазмера(Рисунок2, QStringLiteral("b"), 120, 220, 735, 240);
    t = ПолеРазмера(Рисунок2, QStringLiteral("t"), 1200, 1040, 615, 240);
    b1 = ПолеРазмера(Рисунок2, QStringLiteral("b1"), 960, 2840, 855, 240);
    Rmax = ПолеРазмера(Рисунок2, QStringLiteral("Rmax"), 1680, 1490, 735, 240);
    Rmin = ПолеРазмера(Рисунок2, QStringLiteral("Rmin"), 2280, 1940, 615, 240);
    R = kit::Поле(this, QStringLiteral("R"), 2040, 1320, 1095, 200);
    r1 = kit::Поле(this, QStringLiteral("r1"), 2040, 1680, 1095, 200);
    // R and r1 are never shown; they hold the radii as number text for Число and for the
    // R-prefixed labels on the drawing.
    for (QLineEdit* радиус : { R, r1 }) {
        радиус->setReadOnly(true);
        радиус->hide();
    }

    Метка7 = kit::Надпись(this, QStringLiteral("Метка7"), QStringLiteral("длина, мм"), 3360, 1200, 1095, 255);
    L = kit::Поле(this, QStringLiteral("L"), 3360, 1440, 1095, 285, QStringLiteral("1000"));
    Метка8
        = kit::Надпись(this, QStringLiteral("Метка8"), QStringLiteral("количество"), 3360, 1920, 1095, 255);
    K = kit::Поле(this, QStringLiteral("K"), 3360, 2160, 1095, 285, QStringLiteral("1"));
    Метка1 = kit::Надпись(this, QStringLiteral("Метка1"), QStringLiteral("масса, кг"), 3360, 2640, 1095, 255);
    Масса = kit::Результат(this, QStringLiteral("Масса"), 3360, 2880, 1095, 285);
    Кнопки([this] { AA(); }, QRectF(3240, 3240, 1215, 375), QRectF(3240, 3840, 1215, 375));

    // A direction switch empties Масса, so a mass never stands under "Длина, мм".
    ПараНаправлений(this,
        { .ввод = L, .меткаВвода = Метка7, .меткиРезультатов = { Метка1 }, .результаты = { Масса } },
        QRectF(960, 0, 1815, 255), QRectF(2760, 0, 1860, 255));
    // Опция1 and Опция2 come from the base window; they are the direction pair.
    ПорядокОбхода({ Опция1, Опция2, Опция3, N, L, K, Комманда1, Комманда2 });

    // The direction is chosen before the kind option is checked.
    ВыбратьМассуПоДлине();
    Опция3->setChecked(true);
}

void Форма17::Вид_Click(const QStringList& размеры)
{
    ЗаполнитьСписок(N, размеры);
    // Масса is emptied as well, so no result stays beside sizes that have been cleared.
    for (QLineEdit* поле : { b, b1, t, R, r1, Rmax, Rmin, Масса })
        поле->clear();
}

void Форма17::AA()
{
    Прогон([this] {
        // The lookup needs the exact key text. No match, for example when nothing is chosen,
        // empties every dimension field before the area is computed.
        if (const std::optional<rolled::Уголок> ряд = rolled::НайтиУголок(N->currentText())) {
            b->setText(T(ряд->b));
            // An equal angle has no b1 in the table, so the b1 field repeats b's text.
            b1->setText(ряд->b1 ? T(*ряд->b1) : b->text());
            t->setText(T(ряд->t));
            R->setText(T(ряд->R));
            r1->setText(T(ряд->r1));
        } else {
            for (QLineEdit* поле : { b, b1, t, R, r1 })
                поле->clear();
        }

        // The area in mm² is computed from the field texts, so it uses exactly the digits shown.
        const double A = rolled::ПлощадьУголка(Число(b), Число(b1), Число(t), Число(R), Число(r1));

        Rmax->setText(QStringLiteral("R") + R->text());
        Rmin->setText(QStringLiteral("R") + r1->text());

        const double длина = Число(L); // a mass in kg for length by mass
        const double штук = Число(K);
        // The 10⁶ turns mm × mm² × 7.85 into kg. For A = 1000 mm², a length of 1000 mm and one
        // piece: 1000 × 1000 × 7.85 / 10⁶ = 7.85 kg, which is multiplied by 100, passed through
        // ЦелоеСоЗнаком and divided by 100. In reverse, 7.85 kg gives 10⁶ × 7.85 / 1000 / 7.85 / 1
        // = 1000 mm, passed through ЦелоеСоЗнаком with no scaling.
        const double миллион = kit::Степень(10, 6);
        if (МассуПоДлине())
            Масса->setText(T(ЦелоеСоЗнаком(ЧерезТекст(штук * (длина * (A * 7.85)) / миллион) * 100) / 100));
        else
            Масса->setText(
                T(ЦелоеСоЗнаком(ЧерезТекст(kit::Делить(kit::Делить(миллион * длина, A) / 7.85, штук)))));
    });
}
