/*
 * Builds the rail window and its compute method. AA looks up the kg/m of the chosen railway rail
 * and crane rail, then turns L and K into a mass or a length for each. Picking a type in either
 * list, or pressing "Считать", runs AA inside Прогон.
 */
#include "rolled/rails.h"

#include "rolled/rail_table.h"

#include <stdexcept>

using platform::T;
using rolled::ЦелоеСоЗнаком;
using rolled::ЧерезТекст;

Форма18::Форма18()
    : ОкноПроката(QStringLiteral("Форма18"), QStringLiteral("Рельсы"), 5640, 2940)
{
    Фон(QStringLiteral(":/rails/texture.svg"), QSize(50, 50), QPointF(0, 0));

    Рамка1 = kit::Рамка(this, QStringLiteral("Рамка1"), QStringLiteral("Считать"), 120, 60, 2400, 855);
    Метка7 = kit::Надпись(this, QStringLiteral("Метка7"), QStringLiteral("длина, мм"), 2760, 120, 1335, 255);
    L = kit::Поле(this, QStringLiteral("L"), 2760, 420, 1335, 285, QStringLiteral("1000"));
    Метка8 = kit::Надпись(this, QStringLiteral("Метка8"), QStringLiteral("количество"), 4260, 120, 1260, 255);
    K = kit::Поле(this, QStringLiteral("K"), 4260, 420, 1215, 285, QStringLiteral("1"));

    N = kit::ВыпадающийСписок(
        this, QStringLiteral("N"), rolled::ЖелезнодорожныеРельсы(), 120, 1140, 1335, 315, [this] { AA(); });
    Метка2 = kit::Надпись(
        this, QStringLiteral("Метка2"), QStringLiteral("железнодорожные"), 1560, 1155, 1800, 285);
    M = kit::Результат(this, QStringLiteral("M"), 120, 1560, 1335, 285);
    Метка1 = kit::Надпись(this, QStringLiteral("Метка1"), QStringLiteral("масса, кг"), 1560, 1560, 1800, 285);
    N1 = kit::ВыпадающийСписок(
        this, QStringLiteral("N1"), rolled::КрановыеРельсы(), 120, 1980, 1335, 315, [this] { AA(); });
    Метка3 = kit::Надпись(this, QStringLiteral("Метка3"), QStringLiteral("крановые"), 1560, 1995, 1800, 285);
    M1 = kit::Результат(this, QStringLiteral("M1"), 120, 2400, 1335, 285);
    Метка4 = kit::Надпись(this, QStringLiteral("Метка4"), QStringLiteral("масса, кг"), 1560, 2400, 1800, 285);

    Кнопки([this] { AA(); }, QRectF(3960, 1515, 1455, 375), QRectF(3960, 1950, 1455, 375));

    Направление направление;
    направление.ввод = L;
    направление.меткаВвода = Метка7;
    направление.меткиРезультатов = { Метка1, Метка4 };
    направление.результаты = { M, M1 };
    ПараНаправлений(Рамка1, направление, QRectF(120, 240, 2160, 255), QRectF(120, 525, 2160, 255));

    // Load
    ВыбратьМассуПоДлине();
}

void Форма18::AA()
{
    Прогон([this] {
        // A first choice in one list, or "Считать" on a fresh window, picks the first type of
        // every list that has none.
        if (N->currentText().isEmpty())
            N->setCurrentIndex(0);
        if (N1->currentText().isEmpty())
            N1->setCurrentIndex(0);
        const auto m = rolled::МассаМетраЖелезнодорожного(N->currentText());
        const auto m1 = rolled::МассаМетраКранового(N1->currentText());
        // If either lookup fails, the whole run fails: Прогон shows its parameter error and
        // empties both results.
        if (!m || !m1)
            throw std::invalid_argument("no rail type");

        // platform::N throws on a field that is no number, which also fails the run.
        const double l = platform::N(L->text());
        const double k = platform::N(K->text());
        double масса, масса1;
        if (Опция1->isChecked()) {
            // For mass, L in mm times kg/m over 1000, times K, is kept to hundredths. Р-50 at
            // 51.67 kg/m, 1000 mm and 1 piece gives 51,67 kg.
            масса = ЦелоеСоЗнаком(ЧерезТекст((l * *m) * k / 1000) * 100) / 100;
            масса1 = ЦелоеСоЗнаком(ЧерезТекст((l * *m1) * k / 1000) * 100) / 100;
        } else {
            // For length, L holds kg, and 1000 / (kg/m) gives mm per kg, shared over K pieces.
            // 51,67 kg of Р-50 gives 1000 mm.
            масса = ЦелоеСоЗнаком(ЧерезТекст(l * (1000 / *m) / k));
            масса1 = ЦелоеСоЗнаком(ЧерезТекст(l * (1000 / *m1) / k));
        }
        const QString текст = T(масса), текст1 = T(масса1);
        M->setText(текст);
        M1->setText(текст1);
    });
}
