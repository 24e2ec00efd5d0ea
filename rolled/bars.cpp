/*
 * The bar window, built on ОкноПроката. AAA reads the density for the metal list's text and the
 * inscribed diameter D, then writes three cross-section areas in cm²: round, hexagon and square.
 * From each area's field text it fills M1–M3 with either a mass or a length, depending on whether
 * Опция1 is checked, and passes each result back through ЦелоеСоЗнаком. Only after that does it
 * rewrite the round and hexagon areas with their shown values, so the results are computed from
 * the full 15-digit areas rather than the shown ones.
 */
#include "rolled/bars.h"

#include "modules/module1.h"
#include "platform/windows.h"

#include <array>

using kit::Пи;
using platform::N;
using platform::T;
using rolled::ЦелоеСоЗнаком;

namespace {
// 1.5 × (a 15-digit 1/√3): the hexagon's area over the square of its width across flats.
constexpr double ПолтораРаза = 1.5;
// The product is about 0.866: a 10 mm width across flats gives 100 × 0.866 = 86.6 mm², shown as
// 0,866 cm².
constexpr double ОбратныйКореньИзТрёх = 0.577350269189625;

// The rule is 4545 wide and 15 tall, so Линия draws it horizontal.
QFrame* Линия(QWidget* parent, const QString& имя, double y)
{
    return platform::Линия(parent, имя, 60, y, 4545, 15);
}
} // namespace

Форма14::Форма14()
    : ОкноПроката(QStringLiteral("Форма14"), QStringLiteral("Прокат стальной"), 4665, 4815)
{
    Фон(rolled::ТекстураЛистовИПрутков, QSize(128, 128), QPointF(600, 4200));

    Рамка1 = kit::Рамка(this, QStringLiteral("Рамка1"), QStringLiteral("Считать"), 120, 60, 4425, 615);
    Метка9 = kit::Надпись(
        this, QStringLiteral("Метка9"), QStringLiteral("Материал или плотность"), 120, 795, 2040, 285);
    // Picking a metal reruns the calculation.
    Комбо1 = СписокМеталла(QStringLiteral("Комбо1"), 2220, 780, 2325, 315, [this] { AAA(); });
    Метка5 = kit::Надпись(
        this, QStringLiteral("Метка5"), QStringLiteral("Диаметр вписанного круга, мм"), 120, 1215, 2880, 285);
    D = kit::Поле(this, QStringLiteral("D"), 3060, 1215, 1485, 285);
    Метка7 = kit::Надпись(this, QStringLiteral("Метка7"), QStringLiteral("длина, мм"), 120, 1635, 1020, 285);
    L = kit::Поле(this, QStringLiteral("L"), 1140, 1635, 1335, 285, QStringLiteral("1000"));
    Метка8 = kit::Надпись(this, QStringLiteral("Метка8"), QStringLiteral("кол-во"), 2640, 1635, 660, 285);
    K = kit::Поле(this, QStringLiteral("K"), 3360, 1635, 1185, 285, QStringLiteral("1"));
    Строка2 = Линия(this, QStringLiteral("Строка2"), 2055);
    Строка3 = Линия(this, QStringLiteral("Строка3"), 2100);

    Метка1 = kit::Надпись(this, QStringLiteral("Метка1"),
        QStringLiteral("Площадь поперечного сечения, кв.см"), 1260, 2160, 1875, 510);
    Метка1->setAlignment(Qt::AlignCenter);
    Метка6 = kit::Надпись(this, QStringLiteral("Метка6"), QStringLiteral("Масса, кг"), 3120, 2355, 1425, 285);
    Метка6->setAlignment(Qt::AlignCenter);

    // Each call lays out one bar kind's row at height y: a label at x 120, an area field at 1440
    // and a result field at 3120. The lambda stores the new widgets through the member pointers it
    // receives by reference.
    const auto ряд = [this](double y, const QString& имяМетки, const QString& подпись, const QString& имяS,
                         const QString& имяM, QLabel*& метка, QLineEdit*& s, QLineEdit*& m) {
        метка = kit::Надпись(this, имяМетки, подпись, 120, y, 1200, 285);
        s = kit::Результат(this, имяS, 1440, y, 1455, 285);
        m = kit::Результат(this, имяM, 3120, y, 1425, 285);
    };
    ряд(2760, QStringLiteral("Метка2"), QStringLiteral("круглый"), QStringLiteral("S1"), QStringLiteral("M1"),
        Метка2, S1, M1);
    ряд(3180, QStringLiteral("Метка3"), QStringLiteral("шестигранный"), QStringLiteral("S2"),
        QStringLiteral("M2"), Метка3, S2, M2);
    ряд(3600, QStringLiteral("Метка4"), QStringLiteral("квадратный"), QStringLiteral("S3"),
        QStringLiteral("M3"), Метка4, S3, M3);

    Кнопки([this] { AAA(); }, QRectF(240, 4215, 1455, 375), QRectF(3000, 4215, 1455, 375));

    Направление направление;
    направление.ввод = L;
    направление.меткаВвода = Метка7;
    направление.меткиРезультатов = { Метка6 };
    направление.результаты = { M1, M2, M3 };
    // The direction pair sits inside Рамка1. Switching it moves the label Метка7 and affects all
    // three result fields together.
    ПараНаправлений(Рамка1, направление, QRectF(240, 270, 1980, 255), QRectF(2280, 270, 1980, 255));

    УстановитьФильтр(Комбо1, ВводДробного);

    // Tab order runs D, L, K, the two buttons, then back to the metal list.
    setTabOrder(D, L);
    setTabOrder(L, K);
    setTabOrder(K, Комманда1);
    setTabOrder(Комманда1, Комманда2);
    setTabOrder(Комманда2, Комбо1);

    // Load
    ВыбратьМассуПоДлине();
    Комбо1->setCurrentIndex(0);
    D->setFocus();
}

void Форма14::AAA()
{
    Прогон([this] {
        const double ρ = rolled::ПлотностьМеталла(Комбо1->currentText());
        const double d = N(D->text());
        const double d2 = d * d;
        // d is in mm, so d² is in mm², and dividing by 100 gives cm². For d = 20: 400 × π / 4 /
        // 100 = 3.14159… cm².
        S1->setText(T(d2 * Пи / 4 / 100));
        S2->setText(T(d2 * ПолтораРаза * ОбратныйКореньИзТрёх / 100));
        S3->setText(T(d2 / 100));

        const std::array<QLineEdit*, 3> площади { S1, S2, S3 };
        const std::array<QLineEdit*, 3> результаты { M1, M2, M3 };
        // In the mass branch, l mm × S cm² × ρ / 10000 gives kg: 1000 × 3.14159 × 7.85 / 10000 ≈
        // 2.466 kg for one piece.
        if (Опция1->isChecked()) {
            const double l = N(L->text()), k = N(K->text());
            for (int i = 0; i < 3; ++i)
                результаты[i]->setText(T((k * (l * N(площади[i]->text()))) * ρ / 10000));
            // The second pass reads back the 15-digit text just written, multiplies by 1000,
            // passes it through ЦелоеСоЗнаком and divides by 1000.
            for (QLineEdit* m : результаты)
                m->setText(T(ЦелоеСоЗнаком(N(m->text()) * 1000) / 1000));
        } else {
            const double l = N(L->text()), k = N(K->text());
            // Here L holds a mass: 2.466 × 10000 / 3.14159 / 1 / 7.85 ≈ 1000 mm.
            for (int i = 0; i < 3; ++i)
                результаты[i]->setText(T(((l * 10000) / N(площади[i]->text())) / k / ρ));
            for (QLineEdit* m : результаты)
                m->setText(T(ЦелоеСоЗнаком(N(m->text()))));
        }

        // The areas shown: round and hexagon to 0,001 cm², the square as it is.
        S1->setText(T(ЦелоеСоЗнаком(d2 * Пи / 4 * 10) / 1000));
        S2->setText(T(ЦелоеСоЗнаком(d2 * ПолтораРаза * ОбратныйКореньИзТрёх * 10) / 1000));
        // The square's area is written again unchanged, keeping the three writes together.
        S3->setText(T(d2 / 100));
    });
}
