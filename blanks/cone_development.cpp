/*
 * Works out the sheet pattern of a truncated cone and writes it as dimension texts on a drawing.
 * Комманда1_Click reads D, D1 and h and gets α, R, L and φ from РассчитатьКонус. It then fills
 * either the sector drawing Рисунок2 or the ring drawing Рисунок3 and shows only that one. Both
 * share one rectangle and start hidden.
 */
#include "blanks/cone_development.h"

#include "blanks/blank_rules.h"
#include "platform/angle.h"
#include "platform/number.h"

#include <cmath>

using platform::Fix;
using platform::N;
using platform::T;

namespace blanks {

QString ТекстУгла(double градусы)
{
    const platform::ГМС угол = platform::РазложитьУгол(градусы);
    return QStringLiteral("%1° %2' %3\"").arg(угол.градусы).arg(угол.минуты).arg(угол.секунды);
}

ВыкройкаКонуса РассчитатьКонус(double D, double D1, double h)
{
    // R is the slant from apex to base rim, and φ is the base circumference over R. D = 200, D1 =
    // 100 and h = 100 give α ≈ 26,57°, R ≈ 223,6, L ≈ 111,8 and φ ≈ 2,81 (161°).
    const double α = kit::Арктангенс((D - D1) / 2, h);
    const double R = kit::Делить(D / 2, std::sin(α));
    const double L = kit::Делить(h, std::cos(α));
    return { α, R, L, kit::Делить(kit::Пи * D, R) };
}

} // namespace blanks

namespace {
// To 0,1 as a field shows it.
QString Десятые(double x)
{
    // 205,25 shows as 205,3.
    return T(Fix(10 * kit::Проверено(x) + 0.5) / 10);
}

QLineEdit* Размер(kit::Чертёж* чертёж, const QString& имя, double l, double t, double w)
{
    QLineEdit* поле = kit::РезультатБезПередачи(чертёж, имя, l, t, w, 300);
    поле->setAlignment(Qt::AlignCenter);
    return поле;
}
} // namespace

// Places the inputs and the cone sketch on the left, and the two pattern drawings on top of each
// other on the right, each with five centred result fields.
Форма23::Форма23()
    : ОкноИнструмента({ .имя = QStringLiteral("Форма23"),
        .заголовок = QStringLiteral("Развертка конуса"),
        .ширина = 8760,
        .высота = 4620 })
{
    kit::Надпись(this, QStringLiteral("Метка5"), QStringLiteral("Исходные данные"), 120, 120, 2160, 255);
    kit::Надпись(this, QStringLiteral("Метка2"), QStringLiteral("D"), 120, 510, 480, 255);
    D = kit::Поле(this, QStringLiteral("D"), 600, 480, 1680, 315);
    kit::Надпись(this, QStringLiteral("Метка3"), QStringLiteral("D1"), 120, 900, 480, 255);
    D1 = kit::Поле(this, QStringLiteral("D1"), 600, 870, 1680, 315);
    kit::Надпись(this, QStringLiteral("Метка4"), QStringLiteral("h"), 120, 1290, 480, 255);
    h = kit::Поле(this, QStringLiteral("h"), 600, 1260, 1680, 315);
    Рисунок1 = kit::Чертёж::Создать(this, QStringLiteral("Рисунок1"),
        QStringLiteral(":/cone_development/cone.svg"), 120, 1740, 2160, 2160);

    // The fields are the dimension texts of the pattern drawings, each on its dimension line.
    Рисунок2 = kit::Чертёж::Создать(this, QStringLiteral("Рисунок2"),
        QStringLiteral(":/cone_development/sector.svg"), 2400, 120, 6240, 4380);
    Текст1 = Размер(Рисунок2, QStringLiteral("Текст1"), 2175, 735, 1350);
    Текст2 = Размер(Рисунок2, QStringLiteral("Текст2"), 30, 780, 930);
    Текст3 = Размер(Рисунок2, QStringLiteral("Текст3"), 5160, 1830, 1020);
    Текст4 = Размер(Рисунок2, QStringLiteral("Текст4"), 2670, 2010, 840);
    Текст5 = Размер(Рисунок2, QStringLiteral("Текст5"), 2325, 3450, 1050);
    Рисунок3 = kit::Чертёж::Создать(this, QStringLiteral("Рисунок3"),
        QStringLiteral(":/cone_development/ring.svg"), 2400, 120, 6240, 4380);
    Текст11 = Размер(Рисунок3, QStringLiteral("Текст11"), 2250, 555, 1200);
    Текст22 = Размер(Рисунок3, QStringLiteral("Текст22"), 3930, 750, 900);
    Текст33 = Размер(Рисунок3, QStringLiteral("Текст33"), 5010, 2055, 1050);
    Текст44 = Размер(Рисунок3, QStringLiteral("Текст44"), 1440, 2640, 1050);
    Текст55 = Размер(Рисунок3, QStringLiteral("Текст55"), 2325, 3930, 1050);
    Рисунок2->hide();
    Рисунок3->hide();

    Комманда1 = kit::Кнопка(this, QStringLiteral("Комманда1"), QStringLiteral("Развертка"), 120, 4080, 1020,
        405, [this] { Комманда1_Click(); });
    Комманда2 = kit::КнопкаВыход(this, QStringLiteral("Комманда2"), 1260, 4080, 1020, 405);
    D->setFocus();
}

void Форма23::Комманда1_Click()
{
    kit::Выполнить(
        [this] {
            const double d1 = N(D1->text()), d = N(D->text());
            // Equal diameters are refused too; with them α would be 0, and R would divide by sin
            // 0.
            if (!(d > d1))
                kit::Отказать(QStringLiteral("D1 должен быть менее D"), D1);
            const double высота = N(h->text());
            if (d1 < 0 || высота < 0)
                throw platform::НеЧисло("a size below 0");
            const auto [α, R, L, φ] = blanks::РассчитатьКонус(d, d1, высота);
            // A sector under 180° uses Рисунок2. At 180° or more the pattern is drawn as a ring
            // with a gap of 2π − φ.
            const bool сектор = φ < kit::Пи;
            QStringList тексты;
            if (сектор) {
                // With the example above: 161°, L = 111,8, R − (R − L) cos(φ/2) ≈ 205,2, R224, and
                // the chord 2R sin(φ/2) ≈ 441,1.
                тексты = QStringList { blanks::ТекстУгла(kit::Проверено(φ * 180 / kit::Пи)), Десятые(L),
                    Десятые(R - (R - L) * std::cos(φ / 2)), QStringLiteral("R") + T(Fix(R + 0.5)),
                    T(Fix(20 * R * std::sin(φ / 2) + 0.5) / 10) };
            } else {
                // The ring: its gap angle, and the radius to 0,1 with twice that radius across.
                const double радиус = Fix(10 * R + 0.5) / 10;
                // R sin(φ/2 − π/2) equals −R cos(φ/2), so the third text is R(1 − cos(φ/2)).
                тексты = QStringList { blanks::ТекстУгла((kit::ДваПи - φ) * 180 / kit::Пи), Десятые(L),
                    Десятые(kit::ЧерезТекст(R + R * std::sin(φ / 2 - kit::Пи / 2))),
                    QStringLiteral("R") + T(радиус), QStringLiteral("*") + T(2 * радиус) };
            }
            Рисунок2->setVisible(сектор);
            Рисунок3->setVisible(!сектор);
            // Fields are filled by position, so each list's order must match тексты.
            const QList<QLineEdit*> поля = сектор
                ? QList<QLineEdit*> { Текст1, Текст2, Текст3, Текст4, Текст5 }
                : QList<QLineEdit*> { Текст11, Текст22, Текст33, Текст44, Текст55 };
            for (int i = 0; i < поля.size(); ++i)
                поля[i]->setText(тексты[i]);
        },
        { .очистить = {}, .текст = QStringLiteral("Ошибка в выборе параметров"), .окно = this });
}
