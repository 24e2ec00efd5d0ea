/*
 * Builds the bent-angle window and computes on each run of AA. Each kind or steel-group option
 * calls Выбор_Click, which asks СписокВыбора for the list of that pair and then runs AA on the
 * placeholder text. A change of kind or group therefore empties the size fields and results. AA
 * checks the text of N against the layout of the checked kind before it writes any field. It then
 * derives the section area and, from that area, either a mass or a length.
 */
#include "rolled/bent_angles.h"

#include "platform/number.h"

using platform::T;
using rolled::ЦелоеСоЗнаком;

namespace {
// Placeholder left as N's text after each fill; AA compares the current text with it to tell that
// no size is chosen.
const QString НеВыбрано = QStringLiteral("не выбрано");
// clang-format off
const QString ЗаголовокРавнополочного   = QStringLiteral("b  -  s  -  R");
// Column heading that Выбор_Click puts in Метка1 above N, matching the item layout of the checked
// kind.
const QString ЗаголовокНеравнополочного = QStringLiteral("b  -  b1 -  s  -  R");
// clang-format on
} // namespace

Форма42::Форма42()
    : ОкноГнутогоПрофиля(QStringLiteral("Форма42"), QStringLiteral("Уголок гнутый"), 6240, 5940)
{
    Рамка1 = kit::Рамка(this, QStringLiteral("Рамка1"), QStringLiteral("Считать"), 120, 60, 6000, 600);

    Рамка2 = kit::Рамка(this, QStringLiteral("Рамка2"), QStringLiteral("Уголок"), 120, 720, 6000, 600);
    QButtonGroup* виды = kit::ГруппаОпций(this);
    Опция3 = ОпцияСписка(Рамка2, виды, QStringLiteral("Опция3"), QStringLiteral("равнополочный"), 240, 270,
        2280, 255, [this] { Выбор_Click(); });
    Опция4 = ОпцияСписка(Рамка2, виды, QStringLiteral("Опция4"), QStringLiteral("неравнополочный"), 2640, 270,
        2400, 255, [this] { Выбор_Click(); });

    Рамка3 = kit::Рамка(this, QStringLiteral("Рамка3"), QStringLiteral("Сталь"), 120, 1380, 6000, 1560);
    QButtonGroup* группы = kit::ГруппаОпций(this);
    Опция5 = ДлиннаяОпцияСписка(Рамка3, группы, QStringLiteral("Опция5"),
        QStringLiteral(
            "Углеродистая кипящая и полуспокойная обыкновенного качества. Качественная с временным "
            "сопротивлением разрыву не более 460 Н/кв. мм"),
        240, 300, 5640, 585, [this] { Выбор_Click(); });
    Опция6 = ДлиннаяОпцияСписка(Рамка3, группы, QStringLiteral("Опция6"),
        QStringLiteral(
            "Углеродистая полуспокойная и спокойная обыкновенного качества. Качественная с временным "
            "сопротивлением разрыву более 460 Н/кв. мм"),
        240, 915, 5640, 585, [this] { Выбор_Click(); });

    // The fields on the drawing stand on its shelves and dimension lines (twips from its corner).
    Рисунок1 = Сечение(
        QStringLiteral("Рисунок1"), QStringLiteral(":/bent_angles/angle.svg"), 120, 3060, { 159, 184 });
    b1 = ПолеРазмера(Рисунок1, QStringLiteral("b1"), 45, 75, 765, 240);
    b = ПолеРазмера(Рисунок1, QStringLiteral("b"), 900, 2385, 720, 240);
    S = ПолеРазмера(Рисунок1, QStringLiteral("S"), 780, 660, 765, 240);
    R1 = ПолеРазмера(Рисунок1, QStringLiteral("R1"), 1350, 1410, 1020, 240);

    Метка1 = kit::Надпись(this, QStringLiteral("Метка1"), QStringLiteral("Метка1"), 2760, 3060, 3360, 255);
    // A chosen or typed text reaches AA alike, so a typed size passes the same layout check as a
    // listed one.
    N = kit::Список(this, QStringLiteral("N"), {}, 2760, 3300, 3360, 315, [this] { AA(); });
    N->setEditText(НеВыбрано);
    Метка2 = kit::Надпись(this, QStringLiteral("Метка2"), QStringLiteral("длина, мм"), 2760, 3795, 1920, 255);
    L = kit::Поле(this, QStringLiteral("L"), 4800, 3780, 1320, 285, QStringLiteral("1000"));
    Метка8
        = kit::Надпись(this, QStringLiteral("Метка8"), QStringLiteral("количество"), 2760, 4155, 1920, 255);
    K = kit::Поле(this, QStringLiteral("K"), 4800, 4140, 1320, 285, QStringLiteral("1"));
    Метка6 = kit::Надпись(
        this, QStringLiteral("Метка6"), QStringLiteral("площадь поперечного сечения"), 2760, 4470, 1920, 435);
    FF = kit::Результат(this, QStringLiteral("FF"), 4800, 4545, 1320, 285);
    Метка3 = kit::Надпись(this, QStringLiteral("Метка3"), QStringLiteral("масса, кг"), 2760, 5040, 1920, 255);
    MM = kit::Результат(this, QStringLiteral("MM"), 4800, 5025, 1320, 285);
    Кнопки([this] { AA(); }, QRectF(2760, 5460, 1560, 375), QRectF(4560, 5460, 1560, 375));

    ПараНаправлений(Рамка1,
        { .ввод = L,
            .меткаВвода = Метка2,
            .меткиРезультатов = { Метка3 },
            .результаты = { MM },
            .строчные = true },
        QRectF(240, 270, 2280, 255), QRectF(2640, 270, 2400, 255));
    ПорядокОбхода({ Опция1, Опция2, Опция3, Опция4, Опция5, Опция6, N, L, K, Комманда1, Комманда2 });

    // Defaults are mass by length, equal legs and the first steel group.
    ВыбратьМассуПоДлине();
    Опция3->setChecked(true);
    Опция5->setChecked(true);
}

void Форма42::Г(int номер)
{
    ЗаполнитьСписок(N, rolled::СписокГнутогоУголка(номер), НеВыбрано);
}

void Форма42::Выбор_Click()
{
    СписокВыбора();
    AA();
    Метка1->setText(Равнополочный() ? ЗаголовокРавнополочного : ЗаголовокНеравнополочного);
}

void Форма42::AA()
{
    Прогон([this] {
        // No size chosen: the run stops, and the size's fields and both results are emptied.
        const QString текст = N->currentText();
        if (текст == НеВыбрано)
            kit::Остановить();
        const bool равные = Равнополочный();
        // The cut comes before the check, but its pieces are written only once both the layout
        // test and a positive area pass; the || skips the area when the layout already fails.
        const rolled::РазрезГнутогоУголка р = rolled::РазрезатьГнутыйУголок(текст, равные);
        // Only a text in its kind's layout is cut: any other would give a size nobody chose.
        if (!rolled::РазметкаГнутогоУголка(текст, равные)
            || rolled::ПлощадьГнутогоУголка(
                   platform::N(р.b), platform::N(р.b1), platform::N(р.S), platform::N(р.R))
                <= 0)
            throw platform::НеЧисло("not a size in the list's layout");
        if (равные) {
            b->setText(р.b);
            S->setText(р.S);
            // For equal legs b1 mirrors the b just written, so the area below takes b twice and
            // р.b1 is not read.
            b1->setText(b->text());
        } else {
            b1->setText(р.b1);
            b->setText(р.b);
            S->setText(р.S);
        }
        // R is shown as cut, blanks kept, after the prefix.
        R1->setText(QStringLiteral("Rmax ") + р.R);

        // The area uses the numbers now in the fields and R straight from the cut; for example, b
        // = b1 = 50, s = 3, R = 3 gives 88 of straight legs plus a quarter bend π/2·4.5 ≈ 7.07,
        // times 3 ≈ 285.2 mm².
        const double A = rolled::ПлощадьГнутогоУголка(Число(b), Число(b1), Число(S), platform::N(р.R));
        // One decimal is kept: A·10 is made whole by ЦелоеСоЗнаком, then divided back by 10.
        FF->setText(T(ЦелоеСоЗнаком(A * 10) / 10));

        const double длина = Число(L); // a mass in kg for length by mass
        const double штук = Число(K);
        const double миллион = kit::Степень(10, 6);
        // Steel is taken at 7.85·10⁻⁶ kg per mm³, hence the million; for example, 285.2 mm² over
        // 1000 mm in one piece weighs about 2.24 kg, kept to hundredths, while in length mode 2.24
        // kg gives 10⁶·2.24/(285.2·7.85), about 1000 mm, made whole.
        if (МассуПоДлине())
            MM->setText(T(ЦелоеСоЗнаком((((A * 7.85) * длина) * штук) / миллион * 100) / 100));
        else
            MM->setText(T(ЦелоеСоЗнаком(kit::Делить(длина * миллион, A * (штук * 7.85)))));
    });
}
