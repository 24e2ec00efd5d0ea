/*
 * Builds the prism window: a face-count list from 3 to 100, a drawing with the side, angle and
 * outer-diameter results placed over it, the shared lists and inputs in the right column, and the
 * area, mass and volume rows. AAA runs the shared Рассчитать skeleton. Its checks stop quietly on
 * an empty diameter and refuse a missing face count or height in an "Ошибка" box. Then one
 * РассчитатьПризму call gives every value, and they are written rounded. The angle field shows
 * degrees, minutes and seconds, while a double-click on it sends the angle of the chosen N through
 * ПередачаУгла.
 */
#include "solids/prism.h"

#include "platform/messages.h"
#include "platform/number.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "solids/formulas.h"

using namespace solids;
using platform::Твипы;

namespace {
// Replaces Рассчитать's default failure text for this window only.
const QString ОшибкаВВыбореПараметров = QStringLiteral("Ошибка в выборе параметров");

// Separators here are always 30 twips high; only the position and width vary.
void Линия(QWidget* окно, const QString& имя, double l, double t, double w)
{
    platform::Линия(окно, имя, l, t, w, 30);
}
} // namespace

Форма19::Форма19()
    : ОкноТела({ .имя = QStringLiteral("Форма19"),
        .заголовок = QStringLiteral("Призма"),
        .ширина = 6675,
        .высота = 4410,
        .текстураX = 120,
        .текстураY = 0 })
{
    Метка10 = kit::Надпись(this, QStringLiteral("Метка10"),
        QStringLiteral("основание призмы - правильный N-угольник"), 120, 45, 6435, 240);
    Метка10->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont жирный = Метка10->font();
    жирный.setBold(true);
    Метка10->setFont(жирный);

    kit::Надпись(this, QStringLiteral("Метка4"), QStringLiteral("Количество граней"), 120, 375, 1500, 225);
    QStringList грани;
    // The items are the counts as text, so index 0 is "3"; AAA reads the count back from the text,
    // not from the index.
    for (int n = 3; n <= 100; ++n)
        грани << QString::number(n);
    N = kit::ВыпадающийСписок(this, QStringLiteral("N"), грани, 1650, 330, 900, 315, [this] { AAA(); });

    // The drawing with the side, the angle and the outer diameter on it.
    Рисунок1 = new QLabel(this);
    Рисунок1->setObjectName(QStringLiteral("Рисунок1"));
    Рисунок1->setPixmap(platform::Картинка(QStringLiteral(":/prism/drawing.svg"), QSize(228, 132)));
    Твипы(Рисунок1, 120, 720, 3420, 1980);
    // Offsets inside the drawing are written as pixels times 15 twips, so L starts at 120 + 1260 =
    // 1380 twips.
    L = Результат(this, QStringLiteral("L"), 120 + 84 * 15, 720, 1050, 300);
    // The double-click value depends on the chosen N alone, so it is available even when the
    // results are empty.
    Угол = РезультатУгла(this, QStringLiteral("Угол"), 120 + 150 * 15, 720 + 66 * 15, 1140, 300,
        [this] { return ПередачаУгла(); });
    D2 = Результат(this, QStringLiteral("D2"), 120 + 79 * 15, 2730, 1050, 300);

    Линия(this, QStringLiteral("Строка2"), 120, 3105, 3420);
    std::tie(Sосн, Текст3) = Строка(QStringLiteral("Метка6"), QStringLiteral("Площадь основания"),
        QStringLiteral("Sосн"), QStringLiteral("Текст3"), 120, 3210, 1650, 1140, 3660, 300);
    std::tie(Sбок, Текст4) = Строка(QStringLiteral("Метка7"), QStringLiteral("Площадь боковая"),
        QStringLiteral("Sбок"), QStringLiteral("Текст4"), 120, 3570, 1650, 1140, 3660, 300);
    std::tie(Sпол, Текст5) = Строка(QStringLiteral("Метка8"), QStringLiteral("Площадь полная"),
        QStringLiteral("Sпол"), QStringLiteral("Текст5"), 120, 3930, 1650, 1140, 3660, 300);

    // The right column starts at 3780 and is 2775 wide; with 1770 for captions, each input is 1005
    // wide.
    const double x = 3780, w = 2775, подпись = 1770;
    РазместитьСписки(QStringLiteral("Метка11"), x, 330, w, подпись);
    kit::Надпись(
        this, QStringLiteral("Метка3"), QStringLiteral("Диаметр вписанной окружности"), x, 1650, w, 225);
    D1 = Вход(this, QStringLiteral("D1"), x + подпись, 1875, w - подпись, 300);
    kit::Надпись(this, QStringLiteral("Метка5"), QStringLiteral("Высота призмы"), x, 2265, подпись, 225);
    h = Вход(this, QStringLiteral("h"), x + подпись, 2220, w - подпись, 300);

    Линия(this, QStringLiteral("Строка1"), x, 2610, w);
    // The mass and volume rows end their unit captions at the column's right edge, x + w = 6555.
    std::tie(M, Текст1) = Строка(QStringLiteral("Текст12"), QStringLiteral(" Масса"), QStringLiteral("M"),
        QStringLiteral("Текст1"), x, 2685, 900, 1230, x + w, 300);
    std::tie(Объем, Текст2) = Строка(QStringLiteral("Метка9"), QStringLiteral(" Объем"),
        QStringLiteral("Объем"), QStringLiteral("Текст2"), x, 3045, 900, 1230, x + w, 300);

    РазместитьКнопки(x, 3825, w, 435);

    // Load: after the lists, the opening height and face count.
    h->setText(QStringLiteral("100"));
    // Opening face count: findText finds "4" at index 1.
    N->setCurrentIndex(N->findText(QStringLiteral("4")));
    D1->setFocus();
}

void Форма19::AAA()
{
    // The prism's own refusals come in a box titled "Ошибка".
    const auto ошибка = [](const QString& текст) {
        platform::ПоказатьСообщение(текст, QStringLiteral("Ошибка"), platform::Значок::Информация);
    };
    Рассчитать(
        { L, Угол, D2, M, Sосн, Sбок, Sпол, Объем },
        [&] {
            // An empty diameter ends the run with no message, and the results are emptied.
            if (Пусто(D1))
                kit::Остановить();
            // A missing face count or height is refused with its own text, and N or h is passed as
            // the refused field.
            if (N->currentText().isEmpty())
                kit::Отказать(QStringLiteral("Укажите количество граней"), N, ошибка);
            if (Пусто(h))
                kit::Отказать(QStringLiteral("Укажите толщину N-угольника"), h, ошибка);
        },
        [this](double ρ, double k) {
            // One call gives every value, so all the results come from the same N, D1 and h.
            const auto призма = РассчитатьПризму(platform::N(N->currentText()), Число(D1), Число(h));
            // The angle text is formatted before any field is written, so a failure here leaves no
            // partial results.
            const QString угол = ЗаписьГМС(призма.угол);
            ЗаписатьОкруглённые({ { L, призма.сторона }, { D2, призма.D2 },
                { M, solids::Масса(призма.объем, ρ, k) }, { Sосн, призма.основание },
                { Sбок, призма.боковая }, { Sпол, призма.полная }, { Объем, призма.объем } });
            Угол->setText(угол);
            // Текст3 is the area unit, Текст2 the volume unit and Текст1 the mass unit; the other
            // two area rows copy Текст3.
            ПодписатьЕдиницы(Текст3, Текст2, Текст1);
            Текст4->setText(Текст3->text());
            Текст5->setText(Текст3->text());
        },
        ОшибкаВВыбореПараметров);
}

std::optional<QString> Форма19::ПередачаУгла() const
{
    // Only the current N is used, not D1 or h; the angle is passed through ЧислоГМС and
    // platform::T to become the sent text.
    return kit::ТекстИлиНичего(
        [this] { return platform::T(ЧислоГМС(УголПризмы(platform::N(N->currentText())))); });
}
