/*
 * Builds the hot-rolled channel window and fills it from the channel table. A series option's
 * Серия_Click resets the window through Очистить, then lists that series' keys in N. AA finds the
 * row by N's exact text and writes its dimensions to the fields. It then computes mass or length
 * from the row's kg per metre.
 */
#include "rolled/channels.h"

#include "platform/number.h"

#include <QPalette>

using platform::T;
using rolled::СерияШвеллеров;
using rolled::ЦелоеСоЗнаком;
using rolled::ЧерезТекст;

Форма16::Форма16()
    : ОкноПрофиля(QStringLiteral("Форма16"), QStringLiteral("Швеллеры стальные горячекатанные"), 5115, 5790)
{
    // The palette is copied and given a white Window colour with autofill, so the window paints
    // white behind the drawings.
    QPalette белый = palette();
    белый.setColor(QPalette::Window, Qt::white);
    setPalette(белый);
    setAutoFillBackground(true);

    Метка3 = kit::Надпись(this, QStringLiteral("Метка3"), QStringLiteral("Считать"), 120, 120, 975, 255);

    Рисунок3 = ПолеОпций(QStringLiteral("Рисунок3"), 120, 480, 4815, 1455);
    QButtonGroup* серии = kit::ГруппаОпций(this);
    // Each series option shares the container, group, left edge and height; only name, text, top,
    // width and the series differ, and the series is captured by value for its Click.
    const auto серия = [&](const QString& имя, const QString& текст, double top, double width,
                           СерияШвеллеров с) {
        return ОпцияСписка(Рисунок3, серии, имя, текст, 120, top, width, 255, [this, с] { Серия_Click(с); });
    };
    Опция3 = серия(QStringLiteral("Опция3"), QStringLiteral("с уклоном внутренних граней полок"), 120, 4095,
        СерияШвеллеров::У);
    Опция4 = серия(QStringLiteral("Опция4"), QStringLiteral("с параллельными гранями полок"), 360, 4335,
        СерияШвеллеров::П);
    Опция5 = серия(QStringLiteral("Опция5"), QStringLiteral("экономичные с параллельными гранями полок"), 600,
        4695, СерияШвеллеров::Э);
    Опция6 = серия(QStringLiteral("Опция6"), QStringLiteral("легкой серии с параллельными гранями полок"),
        840, 4575, СерияШвеллеров::Л);
    Опция7 = серия(QStringLiteral("Опция7"), QStringLiteral("специальные"), 1080, 4095, СерияШвеллеров::С);

    Рисунок2 = Сечение(
        QStringLiteral("Рисунок2"), QStringLiteral(":/channels/sloped.svg"), 120, 1840, { 244, 260 });
    Рисунок1 = Сечение(
        QStringLiteral("Рисунок1"), QStringLiteral(":/channels/parallel.svg"), 240, 1845, { 244, 260 });

    // N starts with the У keys, the series whose option is checked at the end.
    N = kit::ВыпадающийСписок(this, QStringLiteral("N"), rolled::КлючиШвеллеров(СерияШвеллеров::У), 3840,
        2160, 1095, 315, [this] { AA(); });
    Метка7 = kit::Надпись(this, QStringLiteral("Метка7"), QStringLiteral("длина, мм"), 3840, 2520, 1095, 255);
    L = kit::Поле(this, QStringLiteral("L"), 3840, 2760, 1095, 285, QStringLiteral("1000"));
    Метка8
        = kit::Надпись(this, QStringLiteral("Метка8"), QStringLiteral("количество"), 3840, 3240, 1095, 255);
    K = kit::Поле(this, QStringLiteral("K"), 3840, 3480, 1095, 285, QStringLiteral("1"));
    Метка1 = kit::Надпись(this, QStringLiteral("Метка1"), QStringLiteral("масса, кг"), 3840, 3960, 1095, 255);
    M = kit::Результат(this, QStringLiteral("M"), 3840, 4200, 1095, 285);
    Кнопки([this] { AA(); }, QRectF(3720, 4800, 1215, 375), QRectF(3720, 5280, 1215, 375));

    // The dimension fields stand on both drawings, each on its leader line.
    h = ПолеРазмера(this, QStringLiteral("h"), 360, 2115, 1095, 240);
    bs = ПолеРазмера(this, QStringLiteral("bs"), 2640, 2115, 855, 240);
    t = ПолеРазмера(this, QStringLiteral("t"), 2040, 3090, 855, 240);
    s = ПолеРазмера(this, QStringLiteral("s"), 1560, 3555, 1095, 240);
    R1 = ПолеРазмера(this, QStringLiteral("R1"), 2040, 4020, 1455, 240);
    r = ПолеРазмера(this, QStringLiteral("r"), 2760, 4455, 1020, 240);
    b = ПолеРазмера(this, QStringLiteral("b"), 1200, 5355, 975, 240);

    ПараНаправлений(this,
        { .ввод = L, .меткаВвода = Метка7, .меткиРезультатов = { Метка1 }, .результаты = { M } },
        QRectF(1080, 120, 1815, 255), QRectF(2880, 120, 2055, 255));
    ПорядокОбхода({ Опция1, Опция2, Опция3, N, L, K, Комманда1, Комманда2 });

    ВыбратьМассуПоДлине();
    Опция3->setChecked(true);
}

void Форма16::Серия_Click(СерияШвеллеров серия)
{
    Очистить();
    ЗаполнитьСписок(N, rolled::КлючиШвеллеров(серия));
}

void Форма16::Очистить()
{
    // Exactly one drawing stays visible, chosen by СУклоном.
    Рисунок2->setVisible(СУклоном());
    Рисунок1->setVisible(!СУклоном());
    // N is emptied along with every dimension field and the result, so nothing of the previous
    // series stays.
    ЗаполнитьСписок(N, {});
    for (QLineEdit* поле : { h, bs, s, t, R1, r, b, M })
        поле->clear();
}

void Форма16::AA()
{
    Прогон([this] {
        // No size chosen: the run stops, and the size's fields and the result are emptied.
        const rolled::Швеллер* ряд = rolled::НайтиШвеллер(N->currentText());
        // An empty N, as Очистить leaves it, matches no key.
        if (!ряд)
            kit::Остановить();
        h->setText(T(ряд->h));
        b->setText(T(ряд->b));
        s->setText(T(ряд->s));
        // t, R1 and r are shown as the table writes them, not through T.
        t->setText(QString::fromUtf16(ряд->t));
        R1->setText(QString::fromUtf16(ряд->R1));
        r->setText(QString::fromUtf16(ряд->r));
        const double m = ряд->кгНаМетр;

        // bs is filled only for sloped faces, as half of b less s read back from the fields; for
        // example, b = 50 and s = 4 give 23.
        if (СУклоном())
            bs->setText(T((Число(b) - Число(s)) / 2));
        else
            bs->clear();

        const double длина = Число(L); // a mass in kg for length by mass
        const double штук = Число(K);
        // Mass is length mm · kg/m · pieces / 1000, passed through ЧерезТекст and kept to
        // hundredths, so 1000 mm at 10 kg/m in 2 pieces gives 20 kg; in length mode 20 kg gives
        // 20·1000/10/2 = 1000 mm.
        if (МассуПоДлине())
            M->setText(T(ЦелоеСоЗнаком(ЧерезТекст((длина * m) * штук / 1000) * 100) / 100));
        else
            M->setText(T(ЦелоеСоЗнаком(ЧерезТекст(kit::Делить((длина * 1000) / m, штук)))));
    });
}
