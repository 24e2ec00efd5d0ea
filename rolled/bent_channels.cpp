/*
 * Builds the bent-channel window and computes on each run of Расчет. Each kind or steel-group
 * option calls Выбор_Click, which takes the pair's list through СписокВыбора and empties the
 * dimension fields. It also switches the heading, the drawing and b1 to the kind, but computes
 * nothing. Расчет cuts the chosen item by position with no layout check and writes the dimensions.
 * From those dimensions it derives the area and either a mass or a length.
 */
#include "rolled/bent_channels.h"

#include "platform/number.h"

using platform::T;
using rolled::ЦелоеСоЗнаком;

namespace {
// clang-format off
const QString ЗаголовокРавнополочного   = QStringLiteral("h    -    b    -    S   -   R");
// Headings that Выбор_Click shows in Метка7; the equal one is also Метка7's first text.
const QString ЗаголовокНеравнополочного = QStringLiteral("h   -   b   -   b1  -  S  -  R");
// clang-format on
} // namespace

Форма25::Форма25()
    : ОкноГнутогоПрофиля(QStringLiteral("Форма25"), QStringLiteral("Швеллер стальной гнутый"), 5835, 5175)
{
    Метка3 = kit::Надпись(this, QStringLiteral("Метка3"), QStringLiteral("Считать"), 120, 120, 975, 255);

    Метка4 = kit::Надпись(this, QStringLiteral("Метка4"), QStringLiteral("швеллер"), 120, 480, 855, 255);
    // Bare containers for the radio options; each pair has its own QButtonGroup, so kind and steel
    // group are chosen independently.
    Рисунок1 = ПолеОпций(QStringLiteral("Рисунок1"), 1200, 480, 3975, 255);
    QButtonGroup* виды = kit::ГруппаОпций(this);
    Опция3 = ОпцияСписка(Рисунок1, виды, QStringLiteral("Опция3"), QStringLiteral("равнополочный"), 0, 0,
        1815, 255, [this] { Выбор_Click(); });
    Опция4 = ОпцияСписка(Рисунок1, виды, QStringLiteral("Опция4"), QStringLiteral("неравнополочный"), 1920, 0,
        2055, 255, [this] { Выбор_Click(); });

    Метка5 = kit::Надпись(this, QStringLiteral("Метка5"), QStringLiteral("из стали"), 120, 840, 855, 255);
    Рисунок3 = ПолеОпций(QStringLiteral("Рисунок3"), 960, 840, 4815, 495);
    QButtonGroup* группы = kit::ГруппаОпций(this);
    Опция5 = ОпцияСписка(Рисунок3, группы, QStringLiteral("Опция5"),
        QStringLiteral("углеродистой кипящей и полуспокойной"), 240, 0, 4095, 255, [this] { Выбор_Click(); });
    Опция6 = ОпцияСписка(Рисунок3, группы, QStringLiteral("Опция6"),
        QStringLiteral("углеродистой спокойной и низколегированной"), 240, 240, 4575, 255,
        [this] { Выбор_Click(); });

    Рисунок4 = Сечение(
        QStringLiteral("Рисунок4"), QStringLiteral(":/bent_channels/unequal.svg"), 120, 1320, { 175, 250 });
    // Both drawings share one place; Рисунок2, made later, is drawn over Рисунок4, and hiding it
    // uncovers the unequal drawing.
    Рисунок2 = Сечение(
        QStringLiteral("Рисунок2"), QStringLiteral(":/bent_channels/equal.svg"), 120, 1320, { 175, 250 });
    // The dimension fields stand in front of both drawings, each on its shelf or dimension line.
    h = ПолеРазмера(this, QStringLiteral("h"), 200, 1520, 615, 240);
    b1 = ПолеРазмера(this, QStringLiteral("b1"), 1280, 1520, 615, 240);
    S = ПолеРазмера(this, QStringLiteral("S"), 1440, 2960, 615, 240);
    R1 = ПолеРазмера(this, QStringLiteral("R1"), 1920, 3440, 855, 240);
    b = ПолеРазмера(this, QStringLiteral("b"), 1320, 4720, 615, 240);

    Метка7 = kit::Надпись(this, QStringLiteral("Метка7"), ЗаголовокРавнополочного, 2880, 1440, 2535, 255);
    N = kit::ВыпадающийСписок(this, QStringLiteral("N"), {}, 2880, 1680, 2655, 315, [this] { Расчет(); });
    Метка2 = kit::Надпись(this, QStringLiteral("Метка2"), QStringLiteral("длина, мм"), 3120, 2160, 1095, 255);
    L = kit::Поле(this, QStringLiteral("L"), 4320, 2160, 1095, 285, QStringLiteral("1000"));
    Метка8
        = kit::Надпись(this, QStringLiteral("Метка8"), QStringLiteral("количество"), 3120, 2520, 1095, 255);
    K = kit::Поле(this, QStringLiteral("K"), 4320, 2520, 1095, 285, QStringLiteral("1"));
    Метка6 = kit::Надпись(
        this, QStringLiteral("Метка6"), QStringLiteral("площадь поперечного сечения"), 3120, 3420, 2415, 255);
    FF = kit::Результат(this, QStringLiteral("FF"), 4440, 3720, 1095, 285);
    Метка1 = kit::Надпись(this, QStringLiteral("Метка1"), QStringLiteral("масса, кг"), 3120, 4200, 1095, 255);
    MM = kit::Результат(this, QStringLiteral("MM"), 4440, 4200, 1095, 285);
    Кнопки([this] { Расчет(); }, QRectF(3000, 4680, 1215, 375), QRectF(4320, 4680, 1215, 375));

    ПараНаправлений(this,
        { .ввод = L,
            .меткаВвода = Метка2,
            .меткиРезультатов = { Метка1 },
            .результаты = { MM, FF },
            .строчные = true,
            .вводПоследним = true },
        QRectF(1200, 120, 1815, 255), QRectF(3120, 120, 2055, 255));
    ПорядокОбхода({ Опция1, Опция2, Опция3, Опция4, Опция5, Опция6, N, L, K, Комманда1, Комманда2 });

    // Defaults are mass by length, equal flanges and the first steel group.
    ВыбратьМассуПоДлине();
    Опция3->setChecked(true);
    Опция5->setChecked(true);
}

void Форма25::Г(int номер)
{
    ЗаполнитьСписок(N, rolled::СписокГнутогоШвеллера(номер));
    MM->clear();
    FF->clear();
}

void Форма25::Выбор_Click()
{
    const bool равные = Равнополочный();
    СписокВыбора();
    // Emptied so the previous size's dimensions do not stay beside the new list.
    for (QLineEdit* поле : { h, b, b1, S, R1 })
        поле->clear();
    Метка7->setText(равные ? ЗаголовокРавнополочного : ЗаголовокНеравнополочного);
    Рисунок2->setVisible(равные);
    // Only the unequal item carries b1, so its field is shown for that kind alone.
    b1->setVisible(!равные);
}

void Форма25::Расчет()
{
    Прогон([this] {
        const bool равные = Равнополочный();
        // The cut is by fixed positions and nothing here tests the text's layout, unlike the
        // bent-angle window.
        const rolled::РазрезГнутогоШвеллера р = rolled::РазрезатьГнутыйШвеллер(N->currentText(), равные);
        b->setText(р.b);
        // For equal flanges b1 keeps what it holds and is not read; the area takes b twice
        // instead.
        if (!равные)
            b1->setText(р.b1);
        S->setText(р.S);
        h->setText(р.h);
        const double R = platform::N(р.R);
        // R is shown as the number T makes of it, so blanks from the cut do not reach the field.
        R1->setText(QStringLiteral("Rmax ") + T(R));

        // For example, h = 100, b = b1 = 50, S = R = 3 gives 200 − 4·6 = 176 straight plus two
        // quarter bends π·4.5 ≈ 14.14, times 3 ≈ 570.4 mm².
        const double A
            = rolled::ПлощадьГнутогоШвеллера(Число(h), Число(b), равные ? Число(b) : Число(b1), Число(S), R);

        const double длина = Число(L); // a mass in kg for length by mass
        const double штук = Число(K);
        const double миллион = kit::Степень(10, 6);
        // The steel factor matches the angle window; 570.4 mm² over 1000 mm in one piece gives
        // about 4.48 kg, while length mode gives 10⁶·kg/(pieces·7.85·A) mm, made whole.
        if (МассуПоДлине())
            MM->setText(T(ЦелоеСоЗнаком((штук * (длина * (A * 7.85))) / миллион * 100) / 100));
        else
            MM->setText(T(ЦелоеСоЗнаком(kit::Делить(миллион * длина, штук * 7.85 * A))));
        // The area is shown whole, so 570.4 appears as 570.
        FF->setText(T(ЦелоеСоЗнаком(A)));
    });
}
