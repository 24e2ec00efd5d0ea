/*
 * Computes the mass of a given length, or the length of a given mass, for a seamless pipe and a
 * water-gas pipe, and builds the window that shows both. The formulas take the steel mass per
 * metre from the outside diameter and the wall, then rescale it by the chosen density. Leaving D1
 * or D20 refills the matching wall list, S1 or S2, from the size tables. The hidden field D2
 * carries the water-gas outside diameter from D20_LostFocus to AA, which computes both results in
 * one Прогон. Picking a wall or a metal, or pressing "Считать", runs AA.
 */
#include "rolled/pipes.h"

#include "modules/module1.h"
#include "platform/windows.h"
#include "rolled/pipe_tables.h"

#include <QEvent>
#include <QFocusEvent>

using platform::N;
using platform::T;
using rolled::ЦелоеСоЗнаком;
using rolled::ЧерезТекст;

namespace rolled {

namespace {
constexpr double ПогонныйКоэффициент = 0.02466; // kg/m of steel pipe per mm² of s·(D − s)
constexpr double ПлотностьСтали = 7.85;
} // namespace

double МассаТрубы(double D, double s, double длина, double количество, double ρ)
{
    // Steel mass in kg is the length in mm times the kg/m figure, over 1000, times the count. For
    // D 57, s 3, length 1000 and count 1 this is 3·54·0,02466 = 3,99492 kg.
    const double сталь = ЧерезТекст(количество * (длина * (s * ПогонныйКоэффициент * (D - s))) / 1000);
    // The steel mass is rescaled by ρ / 7.85 and kept to hundredths. With ρ 7.85 the example gives
    // 3,99; with aluminium's 2.7 it gives 1,37.
    return ЦелоеСоЗнаком(сталь * 100 / ПлотностьСтали * ρ) / 100;
}

double ДлинаТрубы(double D, double s, double масса, double количество, double ρ)
{
    // This is the inverse: the length in mm of steel weighing the given mass, per item of the
    // count. The example's 3,99492 kg gives 3994,92 / 3,99492 = 1000 mm.
    const double сталь = ЧерезТекст(масса * 1000 / ПогонныйКоэффициент / s / (D - s) / количество);
    // The same mass of a lighter metal runs longer by 7.85 / ρ, kept to whole mm.
    return ЦелоеСоЗнаком(сталь * ПлотностьСтали / ρ);
}

} // namespace rolled

namespace {
// Leaving a list by the keyboard, the mouse or another window; the list's own popup is no leave.
class LeaveWatcher : public QObject {
public:
    LeaveWatcher(QObject* parent, std::function<void()> left)
        : QObject(parent)
        , left(std::move(left))
    {
    }
    // The filter only watches: returning false lets every event, the focus-out included, reach the
    // list as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Opening the drop-down moves focus to its popup with PopupFocusReason. The user is still
        // in the list then, so the walls must not be refilled.
        if (event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            left();
        return false;
    }

private:
    std::function<void()> left;
};

QLabel* Заголовок(QLabel* метка)
{
    QFont font = метка->font();
    font.setBold(true);
    метка->setFont(font);
    return метка;
}
} // namespace

Форма15::Форма15()
    : ОкноПроката(QStringLiteral("Форма15"), QStringLiteral("Трубы стальные"), 5400, 5340)
{
    Фон(QStringLiteral(":/pipes/texture.svg"), QSize(64, 64), QPointF(0, 0));

    Рамка1 = kit::Рамка(this, QStringLiteral("Рамка1"), QStringLiteral("Считать"), 120, 60, 5160, 615);
    Метка11 = kit::Надпись(
        this, QStringLiteral("Метка11"), QStringLiteral("Материал или плотность"), 120, 795, 2100, 285);
    Комбо1 = СписокМеталла(QStringLiteral("Комбо1"), 2280, 780, 2400, 315, [this] { AA(); });
    Строка1 = platform::Линия(this, QStringLiteral("Строка1"), 60, 1185, 5280, 30, QFrame::Sunken);

    Метка4 = kit::Надпись(this, QStringLiteral("Метка4"), QStringLiteral("Длина, мм"), 120, 1320, 1080, 285);
    L = kit::Поле(this, QStringLiteral("L"), 1200, 1320, 1215, 285, QStringLiteral("1000"));
    Метка6
        = kit::Надпись(this, QStringLiteral("Метка6"), QStringLiteral("Количество"), 2700, 1320, 1080, 285);
    K = kit::Поле(this, QStringLiteral("K"), 3780, 1320, 1215, 285, QStringLiteral("1"));

    Метка5 = Заголовок(kit::Надпись(this, QStringLiteral("Метка5"),
        QStringLiteral("бесшовные горячедеформированные"), 120, 1740, 5160, 285));
    Метка1 = kit::Надпись(
        this, QStringLiteral("Метка1"), QStringLiteral("наружный диаметр, мм"), 240, 2100, 2880, 285);
    D1 = kit::ВыпадающийСписок(
        this, QStringLiteral("D1"), rolled::НаружныеДиаметрыБесшовных(), 3240, 2085, 1335, 315);
    Метка2 = kit::Надпись(
        this, QStringLiteral("Метка2"), QStringLiteral("толщина стенки, мм"), 240, 2460, 2880, 285);
    S1 = kit::ВыпадающийСписок(
        this, QStringLiteral("S1"), rolled::РядТолщин(), 3240, 2445, 1335, 315, [this] { AA(); });
    Метка3 = kit::Надпись(this, QStringLiteral("Метка3"), QStringLiteral("масса, кг"), 240, 2820, 2880, 285);
    Текст1 = kit::Результат(this, QStringLiteral("Текст1"), 3240, 2820, 1335, 285);

    Метка7 = Заголовок(kit::Надпись(
        this, QStringLiteral("Метка7"), QStringLiteral("водогазопроводные"), 120, 3300, 5160, 285));
    Метка8 = kit::Надпись(this, QStringLiteral("Метка8"),
        QStringLiteral("условный проход (наружный диаметр), мм"), 240, 3600, 2940, 420);
    D20 = kit::ВыпадающийСписок(
        this, QStringLiteral("D20"), rolled::УсловныеПроходы(), 3240, 3645, 1335, 315);
    Метка10 = kit::Надпись(
        this, QStringLiteral("Метка10"), QStringLiteral("толщина стенки, мм"), 240, 4020, 2880, 285);
    S2 = kit::ВыпадающийСписок(this, QStringLiteral("S2"), {}, 3240, 4005, 1335, 315, [this] { AA(); });
    Метка9 = kit::Надпись(this, QStringLiteral("Метка9"), QStringLiteral("масса, кг"), 240, 4380, 2880, 285);
    Текст2 = kit::Результат(this, QStringLiteral("Текст2"), 3240, 4380, 1335, 285);

    // The field is zero-size and hidden. AA reads the water-gas diameter here instead of looking
    // up D20 again, so a bore counts only after D20 has been left.
    D2 = kit::Поле(this, QStringLiteral("D2"), 0, 0, 0, 0);
    D2->setReadOnly(true);
    D2->hide();

    Кнопки([this] { AA(); }, QRectF(600, 4830, 1455, 375), QRectF(3240, 4830, 1455, 375));

    // Each watcher has its list as parent, so it goes away with that list.
    D1->installEventFilter(new LeaveWatcher(D1, [this] { D1_LostFocus(); }));
    D20->installEventFilter(new LeaveWatcher(D20, [this] { D20_LostFocus(); }));
    УстановитьФильтр(Комбо1, ВводДробного);

    Направление направление;
    направление.ввод = L;
    направление.меткаВвода = Метка4;
    направление.меткиРезультатов = { Метка3, Метка9 };
    направление.результаты = { Текст1, Текст2 };
    ПараНаправлений(Рамка1, направление, QRectF(240, 270, 2280, 255), QRectF(2760, 270, 2280, 255));

    // Load
    D2->setText(QStringLiteral("0"));
    // D2 is set to "0" first, so no water-gas mass is computed before a bore is chosen. Selecting
    // "массу по длине" then sets L to 1000 and empties both results.
    ВыбратьМассуПоДлине();
    Комбо1->setCurrentIndex(0);
}

// The wall list follows the diameter: it is refilled, with no wall chosen, only when the
// diameter has changed since it was filled, so passing through keeps the chosen wall. The
// walls are found before anything is written, so a failure leaves the list as it was.
void Форма15::D1_LostFocus()
{
    Прогон([this] {
        const QString диаметр = D1->currentText();
        if (диаметр.isEmpty() || диаметр == стенкиДиаметра)
            return;
        // platform::N throws on a diameter that is no number. The run then shows its error, and
        // стенкиДиаметра keeps its old value, so the next leave tries again.
        const QStringList стенки = rolled::СтенкиБесшовных(N(диаметр));
        стенкиДиаметра = диаметр;
        S1->clear();
        S1->addItems(стенки);
        S1->setCurrentIndex(-1);
        Текст1->clear();
    });
}

void Форма15::D20_LostFocus()
{
    Прогон([this] {
        const QString проход = D20->currentText();
        if (проход == стенкиПрохода)
            return;
        // A text that is no key gives no pipe: D2 becomes "0" and S2 stays empty, so AA then stops
        // before the water-gas mass.
        const auto труба = rolled::Водогазопроводная(проход);
        const QString диаметр = труба ? T(труба->наружныйДиаметр) : QStringLiteral("0");
        стенкиПрохода = проход;
        S2->clear();
        if (труба)
            S2->addItems(труба->стенки);
        D2->setText(диаметр);
        S2->setCurrentIndex(-1);
        Текст2->clear();
    });
}

double Форма15::Вычислить(double D, double s)
{
    // Both pipes share the metal, L and K. L holds a length when Опция1 is checked and a mass
    // otherwise.
    const double ρ = rolled::ПлотностьМеталла(Комбо1->currentText());
    if (Опция1->isChecked())
        return rolled::МассаТрубы(D, s, N(L->text()), N(K->text()), ρ);
    return rolled::ДлинаТрубы(D, s, N(L->text()), N(K->text()), ρ);
}

void Форма15::AA()
{
    Прогон([this] {
        // This is called only so that it can fail. Because it runs before Текст1 is written, a bad
        // density leaves neither result half-updated.
        rolled::ПлотностьМеталла(Комбо1->currentText()); // a material that is no number fails first
        if (D1->currentText().isEmpty())
            Текст1->clear();
        else
            Текст1->setText(T(Вычислить(N(D1->currentText()), N(S1->currentText()))));

        // No water-gas pipe chosen: the run stops there, and its mass is emptied.
        const double d2 = N(D2->text());
        // Текст1, written above, stays; Прогон empties only Текст2.
        if (d2 == 0)
            kit::Остановить();
        Текст2->setText(T(Вычислить(d2, N(S2->currentText()))));
    });
}
