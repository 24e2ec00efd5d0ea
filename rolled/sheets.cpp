/*
 * Computes the area and masses of a batch of metal sheets and builds the window that shows them.
 * The constructor creates the labels, inputs and result fields, hooks the lists and buttons to AA,
 * and sets a typing filter for each field. AA reads the inputs, shows or hides the
 * missing-thickness warning, calls РасчётЛистов and writes four result texts inside Прогон.
 * РасчётЛистов is a plain function of numbers: each value is kept to hundredths, and the
 * checker-plate masses are present only when the thickness has a table row.
 */
#include "rolled/sheets.h"

#include "modules/module1.h"
#include "platform/windows.h"
#include "rolled/checker_plate_table.h"

using platform::N;
using platform::T;

namespace rolled {

// Sizes in mm and density in g/cm³ give kg: m² × mm is dm³, and g/cm³ equals kg/dm³.
МассыЛистов РасчётЛистов(
    double длина, double ширина, double количество, double толщина, double плотность, bool вКвМетрах)
{
    const double мм2 = длина * ширина * количество;
    const double м2 = мм2 / 1000000;
    // f only rescales the shown area; every mass is taken from м2.
    const double f = вКвМетрах ? 1000000 : 1;
    МассыЛистов массы;
    // Example: 1000 × 1000 × 1 is 1 000 000 mm². With m² chosen, ×100/f gives 100 and /100 shows
    // 1; with mm² it shows 1 000 000.
    массы.площадь = ЦелоеСоЗнаком(мм2 * 100 / f) / 100;
    // Example: 1 m², thickness 5, density 7,85: 1 × 5 × 100 × 7,85 = 3925, so 39,25 kg.
    массы.простой = ЦелоеСоЗнаком(м2 * толщина * 100 * плотность) / 100;
    // The checker-plate masses are for steel; the density rescales them.
    if (const auto лист = РифлёныйЛистТолщиной(толщина)) {
        // Dividing by 7,85 and multiplying by the density leaves the table value for density 7,85
        // and scales it by ρ/7,85 for any other ρ.
        массы.ромбическое = ЦелоеСоЗнаком(лист->ромбическое * м2 / 7.85 * плотность * 100) / 100;
        массы.чечевидное = ЦелоеСоЗнаком(лист->чечевидное * м2 / 7.85 * плотность * 100) / 100;
    }
    return массы;
}

} // namespace rolled

namespace {
// Returns its argument, so the colour can be set around the construction of each label.
QLabel* Цветная(QLabel* метка, const char* цвет)
{
    метка->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(QLatin1String(цвет)));
    return метка;
}
} // namespace

Форма13::Форма13()
    : ОкноПроката(QStringLiteral("Форма13"), QStringLiteral("Листы стальные"), 4875, 4455)
{
    Фон(rolled::ТекстураЛистовИПрутков, QSize(128, 128), QPointF(240, 3960));

    Кнопки([this] { AA(); }, QRectF(240, 3990, 1455, 375), QRectF(3180, 3990, 1455, 375));

    Метка13 = kit::Надпись(
        this, QStringLiteral("Метка13"), QStringLiteral("Материал или плотность"), 120, 120, 2040, 285);
    // Picking a metal or typing a density recalculates through AA.
    Комбо2 = СписокМеталла(QStringLiteral("Комбо2"), 2220, 105, 2535, 315, [this] { AA(); });

    Строка1 = platform::Линия(this, QStringLiteral("Строка1"), 60, 480, 4755, 30, QFrame::Sunken);

    Метка9 = kit::Надпись(
        this, QStringLiteral("Метка9"), QStringLiteral("Размеры листа в мм"), 120, 600, 1800, 285);
    Метка12 = Цветная(kit::Надпись(this, QStringLiteral("Метка12"),
                          QStringLiteral("(если нужной Вам толщины нет в списке, наберите ее вручную)"), 2040,
                          540, 2760, 450),
        "rgb(128,0,128)");

    Метка2 = kit::Надпись(this, QStringLiteral("Метка2"), QStringLiteral("толщина"), 120, 1080, 840, 285);
    // The choices come from rolled::ТолщиныРифлёныхЛистов; Метка12 tells the user that other
    // thicknesses can be typed.
    Толщина = kit::Список(this, QStringLiteral("Толщина"), rolled::ТолщиныРифлёныхЛистов(), 960, 1065, 975,
        315, [this] { AA(); });
    Толщина->setCurrentIndex(0);
    Метка6
        = kit::Надпись(this, QStringLiteral("Метка6"), QStringLiteral("Количество"), 2160, 1080, 1020, 285);
    Количество = kit::Поле(this, QStringLiteral("Количество"), 3240, 1080, 855, 285, QStringLiteral("1"));

    Метка5 = kit::Надпись(this, QStringLiteral("Метка5"), QStringLiteral("ширина"), 120, 1440, 840, 285);
    Ширина = kit::Поле(this, QStringLiteral("Ширина"), 960, 1440, 975, 285, QStringLiteral("1000"));
    Метка8 = Цветная(
        kit::Надпись(this, QStringLiteral("Метка8"), QStringLiteral("Площадь"), 2160, 1440, 1200, 285),
        "rgb(0,128,0)");

    Метка7 = kit::Надпись(this, QStringLiteral("Метка7"), QStringLiteral("длина"), 120, 1800, 840, 285);
    Длина = kit::Поле(this, QStringLiteral("Длина"), 960, 1800, 975, 285, QStringLiteral("1000"));
    Площадь = kit::Результат(this, QStringLiteral("Площадь"), 2160, 1800, 1455, 285);
    // A drop-down list: the unit can only be chosen, never half erased.
    Комбо1 = kit::ВыпадающийСписок(this, QStringLiteral("Комбо1"),
        { QStringLiteral("кв.м"), QStringLiteral("кв.мм") }, 3660, 1785, 1095, 315, [this] { AA(); });

    Метка10 = Цветная(
        kit::Надпись(this, QStringLiteral("Метка10"), QStringLiteral("Масса в кг"), 120, 2220, 1800, 285),
        "rgb(0,128,0)");
    Метка1 = Цветная(
        kit::Надпись(this, QStringLiteral("Метка1"), QStringLiteral("Простой лист"), 120, 2580, 2400, 285),
        "rgb(0,128,0)");
    Текст4 = kit::Результат(this, QStringLiteral("Текст4"), 2640, 2580, 1455, 285);
    Метка3 = Цветная(kit::Надпись(this, QStringLiteral("Метка3"), QStringLiteral("С ромбическим рифлением"),
                         120, 2940, 2400, 285),
        "rgb(0,128,0)");
    Текст5 = kit::Результат(this, QStringLiteral("Текст5"), 2640, 2940, 1455, 285);
    Метка4 = Цветная(kit::Надпись(this, QStringLiteral("Метка4"), QStringLiteral("С чечевидным рифлением"),
                         120, 3300, 2400, 285),
        "rgb(0,128,0)");
    Текст6 = kit::Результат(this, QStringLiteral("Текст6"), 2640, 3300, 1455, 285);

    Метка11 = Цветная(kit::Надпись(this, QStringLiteral("Метка11"),
                          QStringLiteral("Листов с ромбическим и  чечевидным рифлением такой толщины нет"),
                          120, 3600, 4635, 390),
        "rgb(128,0,0)");
    // Hidden until AA reads a thickness that has no checker-plate row.
    Метка11->hide();

    // Sizes, thickness and the metal box accept fractional numbers, the count only whole numbers,
    // and the unit box no typing at all.
    УстановитьФильтр(Длина, ВводДробного);
    УстановитьФильтр(Ширина, ВводДробного);
    УстановитьФильтр(Толщина, ВводДробного);
    УстановитьФильтр(Комбо2, ВводДробного);
    УстановитьФильтр(Количество, ВводЦелого);
    УстановитьФильтр(Комбо1, БезВвода);

    // Комманда1 and Комманда2 come first, then the inputs from thickness through to the unit and
    // material boxes.
    setTabOrder(Комманда1, Комманда2);
    setTabOrder(Комманда2, Толщина);
    setTabOrder(Толщина, Количество);
    setTabOrder(Количество, Ширина);
    setTabOrder(Ширина, Длина);
    setTabOrder(Длина, Комбо1);
    setTabOrder(Комбо1, Комбо2);

    // Load
    Комбо1->setCurrentIndex(0);
    Комбо2->setCurrentIndex(0);
    Комманда1->setFocus();
}

void Форма13::AA()
{
    Прогон([this] {
        // The warning tells of the thickness as soon as it is read; a run that cannot read it
        // shows none.
        Метка11->hide();
        // t is parsed once and serves both the warning and the computation, so the two always
        // agree.
        const double t = N(Толщина->currentText());
        Метка11->setVisible(!rolled::РифлёныйЛистТолщиной(t));
        const double ρ = rolled::ПлотностьМеталла(Комбо2->currentText());
        // Any other text, here only кв.мм, gives the area in mm².
        const bool вКвМетрах = Комбо1->currentText() == QStringLiteral("кв.м");
        const auto массы = rolled::РасчётЛистов(
            N(Длина->text()), N(Ширина->text()), N(Количество->text()), t, ρ, вКвМетрах);
        // All texts first: a failure writes none of them, and the run empties them all.
        const QString площадь = T(массы.площадь);
        const QString простой = T(массы.простой);
        // Without a checker-plate row both optionals are empty, so Текст5 and Текст6 are cleared
        // while Метка11 says why.
        const QString ромбическое = массы.ромбическое ? T(*массы.ромбическое) : QString();
        const QString чечевидное = массы.чечевидное ? T(*массы.чечевидное) : QString();
        Площадь->setText(площадь);
        Текст4->setText(простой);
        Текст5->setText(ромбическое);
        Текст6->setText(чечевидное);
    });
}
