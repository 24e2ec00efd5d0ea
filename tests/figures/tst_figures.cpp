// The plane-figure windows: their formulas as tables, and the nine windows driven as a person
// would (typing, clicking options, choosing decimals, double-clicking results), asserting on
// what a person sees: field texts, captions, letter colours, message boxes and the focus.
#include "figures/circle_ring.h"
#include "figures/circle_sector.h"
#include "figures/circle_segment.h"
#include "figures/ellipse.h"
#include "figures/formulas.h"
#include "figures/parallelogram.h"
#include "figures/rectangle.h"
#include "figures/rhombus.h"
#include "figures/right_triangle.h"
#include "figures/triangle.h"
#include "platform/application.h"
#include "platform/number.h"
#include "tests/support/support.h"
#include "tests/support/test_main.h"

#include <QClipboard>
#include <QtTest>
#include <functional>

using namespace figures;
using testing::Boxes;

namespace {

// "name=value": a value for a list chooses the item, "click" clicks, anything else is typed
// over the field's text; done in the order given.
using Пары = QStringList;
using Входы = QList<double>;

// Rounds to three decimal places, then writes the number in the platform's text form, as the
// tables below expect it: a comma for the point and no trailing zeros. For example, 36,8698976…
// becomes "36,87", 90,0 becomes "90" and 2,5 stays "2,5".
QString R3(double x)
{
    // Rounding comes before formatting, so the text holds at most three decimals whatever T would
    // write for the full value.
    return platform::T(platform::Округлить(x, 3));
}

// Maps each figure key used in the data tables to a lambda that unpacks the inputs by position and
// calls one formula. A row must supply at least as many values as its lambda reads: three for the
// triangles and the parallelogram, one for circle and square, two for the rest. The bool given to
// Круг and Кольцо picks between the "d" and "r" keys.
const QMap<QString, std::function<Значения(const Входы&)>>& Формулы()
{
    // A function-local static, so the map is built once, on the first call, and every later call
    // shares it.
    static const QMap<QString, std::function<Значения(const Входы&)>> формулы = {
        { "triangle 1", [](const Входы& x) { return ТреугольникПоТрёмСторонам(x[0], x[1], x[2]); } },
        { "triangle 2", [](const Входы& x) { return ТреугольникПоДвумСторонамИУглу(x[0], x[1], x[2]); } },
        { "triangle 3", [](const Входы& x) { return ТреугольникПоСторонеИДвумУглам(x[0], x[1], x[2]); } },
        { "segment 1", [](const Входы& x) { return СегментПоРадиусуИХорде(x[0], x[1]); } },
        { "segment 2", [](const Входы& x) { return СегментПоРадиусуИВысоте(x[0], x[1]); } },
        { "segment 3", [](const Входы& x) { return СегментПоХордеИВысоте(x[0], x[1]); } },
        { "segment 4", [](const Входы& x) { return СегментПоУглуИХорде(x[0], x[1]); } },
        { "segment 5", [](const Входы& x) { return СегментПоУглуИРадиусу(x[0], x[1]); } },
        { "segment 6", [](const Входы& x) { return СегментПоУглуИВысоте(x[0], x[1]); } },
        { "right 1", [](const Входы& x) { return ПрямоугольныйПоКатетуИПрилежащемуУглу(x[0], x[1]); } },
        { "right 2", [](const Входы& x) { return ПрямоугольныйПоКатетуИПротиволежащемуУглу(x[0], x[1]); } },
        { "right 3", [](const Входы& x) { return ПрямоугольныйПоДвумКатетам(x[0], x[1]); } },
        { "right 4", [](const Входы& x) { return ПрямоугольныйПоКатетуИГипотенузе(x[0], x[1]); } },
        { "right 5", [](const Входы& x) { return ПрямоугольныйПоГипотенузеИУглу(x[0], x[1]); } },
        { "circle d", [](const Входы& x) { return Круг(x[0], true); } },
        { "circle r", [](const Входы& x) { return Круг(x[0], false); } },
        { "ring d", [](const Входы& x) { return Кольцо(x[0], x[1], true); } },
        { "ring r", [](const Входы& x) { return Кольцо(x[0], x[1], false); } },
        { "rectangle", [](const Входы& x) { return ПрямоугольникПоСторонам(x[0], x[1]); } },
        { "square", [](const Входы& x) { return КвадратПоСтороне(x[0]); } },
        { "sector 1", [](const Входы& x) { return СекторПоРадиусуИУглу(x[0], x[1]); } },
        { "sector 2", [](const Входы& x) { return СекторПоРадиусуИХорде(x[0], x[1]); } },
        { "sector 3", [](const Входы& x) { return СекторПоХордеИУглу(x[0], x[1]); } },
        { "ellipse", [](const Входы& x) { return Эллипс(x[0], x[1]); } },
        { "parallelogram", [](const Входы& x) { return Параллелограмм(x[0], x[1], x[2]); } },
        { "rhombus", [](const Входы& x) { return Ромб(x[0], x[1]); } },
    };
    return формулы;
}

// Looks up the figure and runs its formula on the inputs. Anything the formula throws, Отказ or
// platform::НеЧисло, passes straight through to the test that called it.
Значения Рассчитать(const QString& фигура, const Входы& входы)
{
    // An unknown key is reported as a warning. QMap::value then returns an empty std::function,
    // and calling it throws std::bad_function_call, so the row fails and cannot pass by accident.
    if (!Формулы().contains(фигура))
        qWarning("no formula %s", qPrintable(фигура));
    return Формулы().value(фигура)(входы);
}

// The result fields of each window, in the order a person reads them.
QStringList Результаты(const QString& окно)
{
    // Keyed by window name. Each list gives the result fields in reading order, and that order is
    // the order of the values in the formulas tables: AA, BB, CC, P, S, R1, R2 for Форма20 matches
    // the seven numbers of each "triangle" row. A window missing from the map gets an empty list.
    static const QMap<QString, QStringList> результаты = {
        { "Форма20", { "AA", "BB", "CC", "P", "S", "R1", "R2" } },
        { "Форма21", { "X", "AA", "h1", "L", "S" } },
        { "Форма36", { "Текст3", "Текст4", "Текст5", "Текст6", "Текст7", "Текст8", "Текст9" } },
        { "Форма34", { "Текст2", "Текст3" } },
        { "Форма35", { "Текст3", "Текст4", "Текст5" } },
        { "Форма37", { "Текст3", "S", "P", "L" } },
        { "Форма58", { "Текст3", "Текст4", "Текст5" } },
        { "Форма50", { "Текст4", "Текст5", "Текст6", "Текст7", "Текст8", "Текст9", "Текст10" } },
        { "Форма51", { "Текст4", "Текст5", "Текст6", "Текст7", "Текст8", "Текст9" } },
    };
    // With an empty list, Посчитано has nothing to check and badValues compares two empty lists.
    return результаты.value(окно);
}

// All field lookups go by object name through the support helper. Callers check the pointer where
// a missing field matters.
QWidget* Поле(QWidget* w, const QString& имя)
{
    return testing::child<QWidget>(w, имя);
}

// Applies "name=value" steps one by one, in the given order. Later steps see the state the earlier
// ones left, such as an option that relabels or hides fields.
void Выполнить(QWidget* w, const Пары& действия)
{
    for (const QString& пара : действия) {
        // The name is whatever comes before the first '='.
        const QString имя = пара.section(QLatin1Char('='), 0, 0);
        // The value is everything after the first '=', so it may be empty ("b=" clears the field)
        // or hold a single comma or dot, as the bad-value rows do.
        const QString значение = пара.section(QLatin1Char('='), 1);
        QWidget* поле = Поле(w, имя);
        // A name the window lacks ends the whole run at that point, so later steps, including a
        // final click, are skipped without any warning.
        if (!поле)
            return;
        // Cases are tried in this order: "click" always clicks; a combo box gets its item chosen
        // only if that exact text is one of its items; everything else, including text a combo box
        // does not list (the "x" in decimals), is retyped over the field.
        if (значение == QLatin1String("click"))
            testing::click(поле);
        else if (auto* список = qobject_cast<QComboBox*>(поле); список && список->findText(значение) >= 0)
            testing::choose(список, значение);
        else
            testing::retype(поле, значение);
    }
}

// Reads the shown text of each named field, in the order given.
QStringList Тексты(QWidget* w, const QStringList& имена)
{
    QStringList тексты;
    // Names the window lacks are skipped, so the result can be shorter than the list of names.
    // Comparing it with Пустые(n) therefore also checks that every field exists.
    for (const QString& имя : имена)
        if (QWidget* поле = Поле(w, имя))
            тексты << testing::text(поле);
    // The returned list lines up with the names only when all of them were found.
    return тексты;
}

// The window opened from the menu's table, the steps done in order.
QWidget* Окно(const QString& окно, const Пары& шаги = {})
{
    // Opens the window by its registered name and returns null when the name is unknown.
    QWidget* w = platform::ОткрытьОкно(окно);
    if (!w)
        qWarning("window %s is not registered", qPrintable(окно));
    else
        Выполнить(w, шаги);
    // Callers QVERIFY the pointer before using it.
    return w;
}

// The window after a run of the steps that filled every result.
QWidget* Посчитано(const QString& окно, const Пары& шаги)
{
    // Copies the steps and adds a click on Комманда1 as the last step, so a run always follows the
    // given inputs. The copy is needed because the parameter is a const reference.
    QWidget* w = Окно(окно, Пары(шаги) << "Комманда1=click");
    // QString() compares equal to any empty text, so this warns when any result field stayed
    // blank. It only warns: the test that called it goes on and fails later on its own
    // comparisons.
    if (w && Тексты(w, Результаты(окно)).contains(QString()))
        qWarning("a result of %s is empty", qPrintable(окно));
    return w;
}

// The window's own controls of a kind, named by the window (Qt's inner widgets have no name or
// a qt_ one).
template <class T> QList<T*> Свои(QWidget* w)
{
    // The pattern requires a first character that is not 'q'. This drops Qt's qt_-named inner
    // widgets, and also every widget with an empty name, since an empty name has no first
    // character. findChildren searches the whole tree below the window.
    return w->findChildren<T*>(QRegularExpression("^[^q]"));
}

// n null strings. Compared with Тексты, these equal fields whose text is empty.
QStringList Пустые(qsizetype n)
{
    // Used where every result field of a window must be blank.
    return QStringList(n, QString());
}

// The window text that badValues expects when a run fails rather than being refused by a specific
// check.
const QString Ошибка = QStringLiteral("Ошибка в выборе параметров");
// Shown instead of Ошибка by some windows (the right triangle, the rectangle) when their run
// fails.
const QString Уточните = QStringLiteral("Уточните значение параметров");
// The title that badValues requires on every message box.
const QString Извините = QStringLiteral("Извините, но ...");

} // namespace

// QtTest runs the private slots in declaration order. Each slot with a matching _data slot runs
// once per row, with the columns fetched by name.
class FiguresTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test.
    void initTestCase() { testing::prepare(); }
    // Runs after every row, so each row opens its window afresh. The per-row comparisons rely on
    // this starting state.
    void cleanup() { testing::closeAll(); }

    // --- Formulas -----------------------------------------------------------------------

    void formulas_data()
    {
        // A key from Формулы, its inputs, and the expected outputs as R3 writes them.
        QTest::addColumn<QString>("figure");
        QTest::addColumn<Входы>("in");
        QTest::addColumn<QStringList>("out");
        // clang-format off
        QTest::newRow("triangle 3 4 5") << "triangle 1" << Входы { 3, 4, 5 } << QStringList { "36,87", "53,13", "90", "12", "6", "1", "2,5" };
        // The sides 3 and 4 with 90° between them close with the third side √(3² + 4²) = 5. The
        // angles, perimeter, area and radii then match the 3-4-5 row above.
        QTest::newRow("triangle 3 4 90°") << "triangle 2" << Входы { 3, 4, 90 } << QStringList { "5", "36,87", "53,13", "12", "6", "1", "2,5" };
        // An equilateral triangle of side 2: area √3 ≈ 1,732, inscribed radius 2/(2√3) ≈ 0,577,
        // circumscribed radius 2/√3 ≈ 1,155.
        QTest::newRow("triangle 2 60° 60°") << "triangle 3" << Входы { 2, 60, 60 } << QStringList { "2", "2", "60", "6", "1,732", "0,577", "1,155" };
        // Almost a straight line: the third side is nearly 3 + 4 = 7, and the area is ½·3·4·sin
        // 179,99° ≈ 0,00105, which shows as 0,001. The last radius grows to 20053,523.
        QTest::newRow("triangle 3 4 at 179,99°") << "triangle 2" << Входы { 3, 4, 179.99 } << QStringList { "7", "0,004", "0,006", "14", "0,001", "0", "20053,523" };
        // A chord of 10 in a radius of 10: height 10 − √(100 − 25) ≈ 1,34, angle 60°, h1 ≈ 8,66,
        // arc 10·π/3 ≈ 10,472.
        QTest::newRow("segment R 10 a 10") << "segment 1" << Входы { 10, 10 } << QStringList { "1,34", "60", "8,66", "10,472", "9,059" };
        // The first input is the height and the second the radius, as the outputs show: chord
        // 2·√(10² − 5²) ≈ 17,321 and angle 120°.
        QTest::newRow("segment R 10 h 5") << "segment 2" << Входы { 5, 10 } << QStringList { "17,321", "120", "5", "20,944", "61,418" };
        // Chord 16 and height 4 give radius (16²/4 + 4²)/(2·4) = 10.
        QTest::newRow("segment a 16 h 4") << "segment 3" << Входы { 16, 4 } << QStringList { "10", "106,26", "6", "18,546", "44,73" };
        QTest::newRow("segment 60° a 10") << "segment 4" << Входы { 60, 10 } << QStringList { "10", "1,34", "8,66", "10,472", "9,059" };
        // 180° is accepted and gives a half circle: radius and height 5, h1 0, arc 5π ≈ 15,708,
        // area π·25/2 ≈ 39,27.
        QTest::newRow("segment 180° a 10") << "segment 4" << Входы { 180, 10 } << QStringList { "5", "5", "0", "15,708", "39,27" };
        QTest::newRow("segment 60° R 10") << "segment 5" << Входы { 60, 10 } << QStringList { "10", "1,34", "8,66", "10,472", "9,059" };
        // A 0° angle with a radius is accepted and yields zeros with h1 10. With a chord or a
        // height instead, 0° fails (see formulasFail).
        QTest::newRow("segment 0° R 10") << "segment 5" << Входы { 0, 10 } << QStringList { "0", "0", "10", "0", "0" };
        QTest::newRow("segment 180° h 5") << "segment 6" << Входы { 180, 5 } << QStringList { "5", "10", "0", "15,708", "39,27" };
        // A leg of 3 with its adjacent angle of 45°: the other leg is 3, the hypotenuse 3√2 ≈
        // 4,243, the area 4,5, and the inscribed radius (3 + 3 − 4,243)/2 ≈ 0,879.
        QTest::newRow("right 3 45°") << "right 1" << Входы { 3, 45 } << QStringList { "3", "4,243", "45", "4,5", "10,243", "0,879", "2,121" };
        // The next row reaches the same triangle from the leg and its opposite angle 60°, so the
        // two rows must agree value for value.
        QTest::newRow("right 10 30° adjacent") << "right 1" << Входы { 10, 30 } << QStringList { "5,774", "11,547", "60", "28,868", "27,321", "2,113", "5,774" };
        QTest::newRow("right 10 60° opposite") << "right 2" << Входы { 10, 60 } << QStringList { "5,774", "11,547", "30", "28,868", "27,321", "2,113", "5,774" };
        // A 0° adjacent angle is accepted and gives a flat triangle with area 0, while a 0°
        // opposite angle fails.
        QTest::newRow("right 5 0° adjacent") << "right 1" << Входы { 5, 0 } << QStringList { "0", "5", "90", "0", "10", "0", "2,5" };
        // The largest kind of angle still accepted: the other leg is 1·tan 89,9° ≈ 572,957. At 90°
        // the values are refused.
        QTest::newRow("right 89,9° accepted") << "right 1" << Входы { 1, 89.9 } << QStringList { "572,957", "572,958", "0,1", "286,479", "1146,915", "0,5", "286,479" };
        // The 3-4-5 triangle again, here given by its two legs; the right angle is not listed
        // among the outputs.
        QTest::newRow("right legs 3 4") << "right 3" << Входы { 3, 4 } << QStringList { "5", "53,13", "36,87", "6", "12", "1", "2,5" };
        QTest::newRow("right 3 hypotenuse 5") << "right 4" << Входы { 3, 5 } << QStringList { "4", "53,13", "36,87", "6", "12", "1", "2,5" };
        QTest::newRow("right hypotenuse 10 30°") << "right 5" << Входы { 10, 30 } << QStringList { "8,66", "5", "60", "21,651", "23,66", "1,83", "5" };
        // Diameter 10: area π·5² ≈ 78,54 and circumference 10π ≈ 31,416. The "circle r" row reads
        // the same 10 as a radius.
        QTest::newRow("circle d 10") << "circle d" << Входы { 10 } << QStringList { "78,54", "31,416" };
        QTest::newRow("circle r 10") << "circle r" << Входы { 10 } << QStringList { "314,159", "62,832" };
        // Outer diameter 10 and inner 6 give the area π·(5² − 3²) = 16π ≈ 50,265. The "ring r" row
        // gives the same ring by radii 5 and 3.
        QTest::newRow("ring d 10 6") << "ring d" << Входы { 10, 6 } << QStringList { "50,265", "50,265" };
        QTest::newRow("ring r 5 3") << "ring r" << Входы { 5, 3 } << QStringList { "50,265", "50,265" };
        // Equal outer and inner sizes are accepted, with area 0.
        QTest::newRow("ring of one circle") << "ring d" << Входы { 10, 10 } << QStringList { "0", "31,416" };
        // Sides 4 and 3: area 12, perimeter 14, diagonal 5.
        QTest::newRow("rectangle 4 3") << "rectangle" << Входы { 4, 3 } << QStringList { "12", "14", "5" };
        // A zero side is accepted: area 0, perimeter 2·2,5, diagonal 2,5.
        QTest::newRow("rectangle 2,5 0") << "rectangle" << Входы { 2.5, 0 } << QStringList { "0", "5", "2,5" };
        // Side 5: area 25, perimeter 20, diagonal 5√2 ≈ 7,071.
        QTest::newRow("square 5") << "square" << Входы { 5 } << QStringList { "25", "20", "7,071" };
        // Radius 10 and 90°: chord 2·10·sin 45° ≈ 14,142, arc 5π ≈ 15,708, perimeter arc + 2·10 ≈
        // 35,708, area 25π ≈ 78,54.
        QTest::newRow("sector R 10 90°") << "sector 1" << Входы { 10, 90 } << QStringList { "14,142", "15,708", "35,708", "78,54" };
        QTest::newRow("sector R 10 180°") << "sector 1" << Входы { 10, 180 } << QStringList { "20", "31,416", "51,416", "157,08" };
        // A full 360° sector is accepted: chord 0, and the perimeter is the arc alone.
        QTest::newRow("sector R 10 360°") << "sector 1" << Входы { 10, 360 } << QStringList { "0", "62,832", "62,832", "314,159" };
        QTest::newRow("sector R 10 chord 10") << "sector 2" << Входы { 10, 10 } << QStringList { "60", "10,472", "30,472", "52,36" };
        // A chord of exactly 2R is accepted as a half circle. 20,0001 is refused (see
        // formulasRefuse).
        QTest::newRow("sector R 10 chord 20") << "sector 2" << Входы { 10, 20 } << QStringList { "180", "31,416", "51,416", "157,08" };
        // Chord 10 at 60° gives radius 10, the same sector as the radius-and-chord row above it.
        QTest::newRow("sector chord 10 60°") << "sector 3" << Входы { 10, 60 } << QStringList { "10", "10,472", "30,472", "52,36" };
        QTest::newRow("sector chord 20 180°") << "sector 3" << Входы { 20, 180 } << QStringList { "10", "31,416", "51,416", "157,08" };
        // Axes 10 and 6 give the area π·5·3 ≈ 47,124. The third value, 0,8, matches √(1 −
        // (6/10)²).
        QTest::newRow("ellipse 10 6") << "ellipse" << Входы { 10, 6 } << QStringList { "25,527", "47,124", "0,8" };
        // Equal axes give a circle: the third value is 0.
        QTest::newRow("ellipse 10 10") << "ellipse" << Входы { 10, 10 } << QStringList { "31,416", "78,54", "0" };
        // A zero minor axis is accepted: area 0, third value 1.
        QTest::newRow("ellipse 10 0") << "ellipse" << Входы { 10, 0 } << QStringList { "19,992", "0", "1" };
        // The first input is the height: side 10/sin 60° ≈ 11,547, base 30 − 10/tan 60° ≈ 24,226,
        // area 24,226·10 ≈ 242,265, perimeter 2·(11,547 + 24,226) ≈ 71,547.
        QTest::newRow("parallelogram 10 60° 30") << "parallelogram" << Входы { 10, 60, 30 } << QStringList { "11,547", "24,226", "120", "20,988", "31,623", "71,547", "242,265" };
        QTest::newRow("parallelogram 10 45° 30") << "parallelogram" << Входы { 10, 45, 30 } << QStringList { "14,142", "20", "135", "14,142", "31,623", "68,284", "200" };
        // At 90° the figure is a rectangle 10 by 30: the base stays 30 and both diagonals are
        // √(10² + 30²) ≈ 31,623.
        QTest::newRow("parallelogram 10 90° 30") << "parallelogram" << Входы { 10, 90, 30 } << QStringList { "10", "30", "90", "31,623", "31,623", "80", "300" };
        // Diagonals 6 and 8: side 5, height 24/5 = 4,8, perimeter 20, area 6·8/2 = 24.
        QTest::newRow("rhombus 6 8") << "rhombus" << Входы { 6, 8 } << QStringList { "5", "106,26", "73,74", "4,8", "20", "24" };
        // Swapping the diagonals swaps the two angles and leaves everything else as it was.
        QTest::newRow("rhombus 8 6") << "rhombus" << Входы { 8, 6 } << QStringList { "5", "73,74", "106,26", "4,8", "20", "24" };
        // Equal diagonals make a square with two 90° angles.
        QTest::newRow("rhombus square") << "rhombus" << Входы { 10, 10 } << QStringList { "7,071", "90", "90", "7,071", "28,284", "50" };
        // clang-format on
    }
    // Compares text rather than doubles, so each row pins the value as rounded to three places,
    // not its last binary digits.
    void formulas()
    {
        QFETCH(QString, figure);
        QFETCH(Входы, in);
        QFETCH(QStringList, out);
        QStringList got;
        // Every value the formula returns is compared, so the count of outputs is checked as well
        // as the values.
        for (double x : Рассчитать(figure, in))
            got << R3(x);
        QCOMPARE(got, out);
    }

    // A later step reads an earlier result as its field shows it: 15 significant digits.
    void laterStepsReadWrittenText()
    {
        // Heron's formula for sides 2, 3, 4 gives the area √8,4375 ≈ 2,9047375096555625; it sits
        // at r[4] because S is the fifth output.
        const Значения r = ТреугольникПоТрёмСторонам(2, 3, 4);
        // The round trip from double to text and back must return the identical double. Otherwise
        // a later step that reads a result from its field would start from a different number.
        for (double x : r)
            QCOMPARE(platform::N(platform::T(x)), x);
        // Shows the text width: the area is written with 15 significant digits.
        QCOMPARE(platform::T(r[4]), QString("2,90473750965556"));
    }

    // The last column is the 0-based position of the refused input. It matches the field that
    // badValues expects to get the focus.
    void formulasRefuse_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<Входы>("in");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("input");
        // clang-format off
        QTest::newRow("triangle a too long") << "triangle 1" << Входы { 8, 3, 4 } << QStringLiteral("Сумма 2 сторон не может быть меньше третьей!") << 0;
        QTest::newRow("triangle c too long") << "triangle 1" << Входы { 3, 4, 8 } << QStringLiteral("Сумма 2 сторон не может быть меньше третьей!") << 0;
        QTest::newRow("triangle b too long") << "triangle 1" << Входы { 3, 8, 4 } << QStringLiteral("Сумма 2 сторон не может быть меньше третьей!") << 0;
        // The angle is the third input, so the refusal points at 2.
        QTest::newRow("triangle C over 180") << "triangle 2" << Входы { 3, 4, 180.5 } << QStringLiteral("Угол не должен превышать 180°") << 2;
        QTest::newRow("triangle B over 180") << "triangle 3" << Входы { 3, 181, 1 } << QStringLiteral("Угол не должен превышать 180°") << 1;
        QTest::newRow("triangle C over 180, way 3") << "triangle 3" << Входы { 3, 1, 181 } << QStringLiteral("Угол не должен превышать 180°") << 2;
        // Each angle alone is below 180°, but 100 + 81 = 181; the sum is reported on input 1.
        QTest::newRow("triangle B + C over 180") << "triangle 3" << Входы { 3, 100, 81 } << QStringLiteral("Сумма углов не должна превышать 180°") << 1;
        // For a segment, a chord equal to 2R is already refused, whereas sector 2 accepts it.
        QTest::newRow("segment chord 2R") << "segment 1" << Входы { 20, 10 } << QStringLiteral("Хорда должна быть менее 2 радиусов!") << 0;
        QTest::newRow("segment height R") << "segment 2" << Входы { 10, 10 } << QStringLiteral("Высота не должна превышать радиуса!") << 0;
        QTest::newRow("segment height half the chord") << "segment 3" << Входы { 10, 5 } << QStringLiteral("Хорда должна быть более 2 высот!") << 0;
        // 0 is not more than 2·0, so the same check refuses an empty chord and height.
        QTest::newRow("segment chord and height 0") << "segment 3" << Входы { 0, 0 } << QStringLiteral("Хорда должна быть более 2 высот!") << 0;
        // 180,1° is refused where 180° passed. The two rows after it repeat this for the radius
        // and height ways.
        QTest::newRow("segment 180,1° chord") << "segment 4" << Входы { 180.1, 10 } << QStringLiteral("Угол должен быть не более 180° !") << 0;
        QTest::newRow("segment 180,1° radius") << "segment 5" << Входы { 180.1, 10 } << QStringLiteral("Угол должен быть не более 180° !") << 0;
        QTest::newRow("segment 180,1° height") << "segment 6" << Входы { 180.1, 10 } << QStringLiteral("Угол должен быть не более 180° !") << 0;
        // The two lines of the message are joined with "\r", and the comparison needs that exact
        // separator.
        QTest::newRow("right 90° adjacent") << "right 1" << Входы { 3, 90 } << QStringLiteral("Уточните значение угла.") + "\r" + QStringLiteral("Он должен быть менее 90°!") << 1;
        QTest::newRow("right 90° opposite") << "right 2" << Входы { 3, 90 } << QStringLiteral("Уточните значение угла.") + "\r" + QStringLiteral("Он должен быть менее 90°!") << 1;
        QTest::newRow("right hypotenuse 90°") << "right 5" << Входы { 10, 90 } << QStringLiteral("Уточните значение угла.") + "\r" + QStringLiteral("Он должен быть менее 90°!") << 1;
        QTest::newRow("right leg = hypotenuse") << "right 4" << Входы { 5, 5 } << QStringLiteral("Уточните значение параметров.") + "\r" + QStringLiteral("Катет должен быть меньше гипотенузы!") << 0;
        QTest::newRow("ring inner larger") << "ring d" << Входы { 5, 6 } << QStringLiteral("Внутренний не может быть больше наружнего!") << 0;
        // The message has two spaces after its first word, and the comparison is exact.
        QTest::newRow("sector 400°") << "sector 1" << Входы { 10, 400 } << QStringLiteral("Угол не  должен быть более 360°!") << 1;
        QTest::newRow("sector chord 20,0001") << "sector 2" << Входы { 10, 20.0001 } << QStringLiteral("Хорда должна быть менее 2 радиусов!") << 1;
        QTest::newRow("sector chord, 360°") << "sector 3" << Входы { 10, 360 } << QStringLiteral("Угол должен быть менее 360°!") << 1;
        QTest::newRow("parallelogram 90,1°") << "parallelogram" << Входы { 10, 90.1, 30 } << QStringLiteral("Угол не должен превышать 90°") << 1;
        // clang-format on
    }
    // Only Отказ is caught. A formula that returns normally reaches QFAIL, and the caught refusal
    // must carry both the expected text and the expected input position.
    void formulasRefuse()
    {
        QFETCH(QString, figure);
        QFETCH(Входы, in);
        QFETCH(QString, message);
        QFETCH(int, input);
        try {
            Рассчитать(figure, in);
            QFAIL("the values were not refused");
        } catch (const Отказ& отказ) {
            QCOMPARE(отказ.текст, message);
            QCOMPARE(отказ.вход, input);
        }
    }

    // Values that pass every check of the formula but still produce no number. Each must throw
    // platform::НеЧисло.
    void formulasFail_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<Входы>("in");
        // clang-format off
        QTest::newRow("triangle a = b + c") << "triangle 1" << Входы { 2, 1, 1 };
        // Exactly 180° is not "over 180°", so it passes the angle check and then fails.
        QTest::newRow("triangle sides along a line") << "triangle 2" << Входы { 3, 4, 180 };
        QTest::newRow("triangle C within 1E-9 of 180") << "triangle 2" << Входы { 3, 4, 179.9999999995 };
        QTest::newRow("triangle C 0") << "triangle 2" << Входы { 3, 4, 0 };
        QTest::newRow("triangle B + C = 180") << "triangle 3" << Входы { 3, 90, 90 };
        // 116,1 + 63,9 makes 180 in decimal, but in doubles the third angle is left as a tiny
        // nonzero remainder, and the formula still fails.
        QTest::newRow("triangle A of 7E-15") << "triangle 3" << Входы { 2, 116.1, 63.9 };
        QTest::newRow("triangle no side") << "triangle 3" << Входы { 0, 60, 60 };
        QTest::newRow("segment 0° chord") << "segment 4" << Входы { 0, 10 };
        QTest::newRow("segment 0° height") << "segment 6" << Входы { 0, 10 };
        QTest::newRow("segment height 0") << "segment 3" << Входы { 10, 0 };
        QTest::newRow("right 0° opposite") << "right 2" << Входы { 3, 0 };
        // An angle of 1E-20° fails just as 0° does in the row above it.
        QTest::newRow("right 1E-20° opposite") << "right 2" << Входы { 3, 1e-20 };
        QTest::newRow("right second leg 0") << "right 3" << Входы { 3, 0 };
        QTest::newRow("right hypotenuse 0") << "right 5" << Входы { 0, 30 };
        QTest::newRow("sector 0°") << "sector 3" << Входы { 10, 0 };
        QTest::newRow("sector R 0 chord 0") << "sector 2" << Входы { 0, 0 };
        QTest::newRow("ellipse 0 0") << "ellipse" << Входы { 0, 0 };
        QTest::newRow("parallelogram 0°") << "parallelogram" << Входы { 10, 0, 30 };
        // The base 15 − 10/tan 30° ≈ 15 − 17,32 is negative.
        QTest::newRow("parallelogram negative base") << "parallelogram" << Входы { 10, 30, 15 };
        QTest::newRow("parallelogram height 0") << "parallelogram" << Входы { 0, 60, 30 };
        QTest::newRow("rhombus d1 0") << "rhombus" << Входы { 0, 8 };
        QTest::newRow("rhombus d2 0") << "rhombus" << Входы { 6, 0 };
        // Diameter 1E200 squares past the largest double, so the area is not a finite number.
        QTest::newRow("circle overflow") << "circle d" << Входы { 1e200 };
        // clang-format on
    }
    void formulasFail()
    {
        QFETCH(QString, figure);
        QFETCH(Входы, in);
        // Only this exception type satisfies the check. A refusal thrown here would fail the row.
        QVERIFY_THROWS_EXCEPTION(platform::НеЧисло, Рассчитать(figure, in));
    }

    // --- The windows --------------------------------------------------------------------

    void examples_data()
    {
        // Expected pairs name only the fields that are checked; any other field may hold anything.
        QTest::addColumn<QString>("window");
        QTest::addColumn<Пары>("actions");
        QTest::addColumn<Пары>("expected");
        // clang-format off
        QTest::newRow("triangle 3 sides") << "Форма20" << Пары { "a=3", "b=4", "c=5", "Комманда1=click" }
            << Пары { "AA=36,87", "BB=53,13", "CC=90", "P=12", "S=6", "R1=1", "R2=2,5" };
        QTest::newRow("triangle 2 sides and angle") << "Форма20" << Пары { "Опция2=click", "a=3", "b=4", "c=90", "Комманда1=click" }
            << Пары { "AA=5", "BB=36,87", "CC=53,13", "P=12", "S=6", "R1=1", "R2=2,5" };
        QTest::newRow("triangle side and 2 angles") << "Форма20" << Пары { "Опция3=click", "a=2", "b=60", "c=60", "Комманда1=click" }
            << Пары { "AA=2", "BB=2", "CC=60", "P=6", "S=1,732", "R1=0,577", "R2=1,155" };
        // Choosing a decimal count runs the calculation without any click, and rounds to whole
        // numbers: 36,87 shows as 37 and 2,5 as 3.
        QTest::newRow("triangle 0 decimals") << "Форма20" << Пары { "a=3", "b=4", "c=5", "Комбо1=0" }
            << Пары { "AA=37", "BB=53", "CC=90", "R2=3" };
        QTest::newRow("segment radius and chord") << "Форма21" << Пары { "a=10", "b=10", "Комманда1=click" }
            << Пары { "X=1,34", "AA=60", "h1=8,66", "L=10,472", "S=9,059" };
        // With 5 decimals, h1 is still expected as 8,66 and AA as 60.
        QTest::newRow("segment 5 decimals, h1 3") << "Форма21" << Пары { "a=10", "b=10", "Комбо1=5" }
            << Пары { "X=1,33975", "AA=60", "h1=8,66", "L=10,47198", "S=9,05861" };
        // 15 decimals show the full text width: 10π/3 = 10,471975511965976 is written to 15
        // significant digits as 10,471975511966, with the trailing zero dropped.
        QTest::newRow("segment 15 decimals") << "Форма21" << Пары { "a=10", "b=10", "Комбо1=15" }
            << Пары { "X=1,33974596215561", "AA=60", "h1=8,66", "L=10,471975511966", "S=9,05860737060806" };
        // With Опция4 the result fields take other meanings: X shows 5 and AA shows 5 for a 180°
        // segment of chord 10.
        QTest::newRow("segment half circle") << "Форма21" << Пары { "Опция4=click", "a=180", "b=10", "Комманда1=click" }
            << Пары { "X=5", "AA=5", "h1=0", "L=15,708", "S=39,27" };
        QTest::newRow("segment angle and radius") << "Форма21" << Пары { "Опция5=click", "a=60", "b=10", "Комманда1=click" }
            << Пары { "X=10", "AA=1,34", "h1=8,66", "L=10,472", "S=9,059" };
        QTest::newRow("right leg and angle") << "Форма36" << Пары { "Текст1=3", "Текст2=45", "Комманда1=click" }
            << Пары { "Текст3=3", "Текст4=4,243", "Текст5=45", "Текст6=4,5", "Текст7=10,243", "Текст8=0,879", "Текст9=2,121" };
        // 89,9° is accepted in the window too, just as in the formula row.
        QTest::newRow("right 89,9° accepted") << "Форма36" << Пары { "Текст1=1", "Текст2=89,9", "Комманда1=click" }
            << Пары { "Текст3=572,957", "Текст5=0,1" };
        QTest::newRow("right two legs") << "Форма36" << Пары { "Опция3=click", "Текст1=3", "Текст2=4", "Комманда1=click" }
            << Пары { "Текст3=5", "Текст4=53,13", "Текст5=36,87", "Текст6=6", "Текст7=12", "Текст8=1", "Текст9=2,5" };
        QTest::newRow("right leg and hypotenuse") << "Форма36" << Пары { "Опция4=click", "Текст1=3", "Текст2=5", "Комманда1=click" }
            << Пары { "Текст3=4", "Текст4=53,13", "Текст5=36,87" };
        QTest::newRow("right hypotenuse and angle") << "Форма36" << Пары { "Опция5=click", "Текст1=10", "Текст2=30", "Комманда1=click" }
            << Пары { "Текст3=8,66", "Текст4=5", "Текст5=60" };
        QTest::newRow("circle diameter") << "Форма34" << Пары { "Текст1=10", "Комманда1=click" }
            << Пары { "Текст2=78,54", "Текст3=31,416" };
        QTest::newRow("circle radius") << "Форма34" << Пары { "Опция2=click", "Текст1=10", "Комманда1=click" }
            << Пары { "Текст2=314,159", "Текст3=62,832" };
        // Switches to the ring, types a lone comma into the inner field, then switches back to the
        // circle. The circle's run succeeds, and the inner field keeps its comma.
        QTest::newRow("circle ignores the inner field") << "Форма34" << Пары { "Опция4=click", "Текст4=,", "Опция3=click", "Текст1=10", "Комманда1=click" }
            << Пары { "Текст2=78,54", "Текст3=31,416", "Текст4=," };
        QTest::newRow("ring diameters") << "Форма34" << Пары { "Опция4=click", "Текст1=10", "Текст4=6", "Комманда1=click" }
            << Пары { "Текст2=50,265", "Текст3=50,265" };
        QTest::newRow("ring radii") << "Форма34" << Пары { "Опция4=click", "Опция2=click", "Текст1=5", "Текст4=3", "Комманда1=click" }
            << Пары { "Текст2=50,265", "Текст3=50,265" };
        // "10,0" is read as 10, so the ring collapses to one circle with area 0.
        QTest::newRow("ring 10 and 10,0 is one circle") << "Форма34" << Пары { "Опция4=click", "Текст1=10", "Текст4=10,0", "Комманда1=click" }
            << Пары { "Текст2=0", "Текст3=31,416" };
        QTest::newRow("rectangle") << "Форма35" << Пары { "Текст1=4", "Текст2=3", "Комманда1=click" }
            << Пары { "Текст3=12", "Текст4=14", "Текст5=5" };
        // A dot is accepted as the decimal point on input, and the result is written back with a
        // comma.
        QTest::newRow("rectangle 2.5 by 0") << "Форма35" << Пары { "Текст1=2.5", "Текст2=0", "Комманда1=click" }
            << Пары { "Текст3=0", "Текст4=5", "Текст5=2,5" };
        // In square mode the width field is neither read nor cleared, so its comma stays.
        QTest::newRow("square, whatever the width holds") << "Форма35" << Пары { "Текст2=,", "Опция2=click", "Текст1=5", "Комманда1=click" }
            << Пары { "Текст3=25", "Текст4=20", "Текст5=7,071", "Текст2=," };
        QTest::newRow("sector radius and angle") << "Форма37" << Пары { "Текст1=10", "Текст2=90", "Комманда1=click" }
            << Пары { "Текст3=14,142", "L=15,708", "P=35,708", "S=78,54" };
        QTest::newRow("sector of 360°") << "Форма37" << Пары { "Текст1=10", "Текст2=360", "Комманда1=click" }
            << Пары { "Текст3=0", "L=62,832", "P=62,832", "S=314,159" };
        // A chord of 2R passes in this window too.
        QTest::newRow("sector chord 2R accepted") << "Форма37" << Пары { "Опция2=click", "Текст1=10", "Текст2=20", "Комманда1=click" }
            << Пары { "Текст3=180", "L=31,416", "P=51,416", "S=157,08" };
        QTest::newRow("sector chord and angle") << "Форма37" << Пары { "Опция3=click", "Текст1=10", "Текст2=60", "Комманда1=click" }
            << Пары { "Текст3=10", "L=10,472", "P=30,472", "S=52,36" };
        QTest::newRow("ellipse") << "Форма58" << Пары { "Текст1=10", "Текст2=6", "Комманда1=click" }
            << Пары { "Текст3=25,527", "Текст4=47,124", "Текст5=0,8" };
        // Axes typed smaller first are rewritten in the input fields larger first, and the results
        // match the 10-by-6 row.
        QTest::newRow("ellipse axes change places") << "Форма58" << Пары { "Текст1=6", "Текст2=10", "Комманда1=click" }
            << Пары { "Текст1=10", "Текст2=6", "Текст3=25,527", "Текст4=47,124", "Текст5=0,8" };
        // 0 decimals: 25,527 → 26, 47,124 → 47, 0,8 → 1.
        QTest::newRow("ellipse 0 decimals") << "Форма58" << Пары { "Текст1=10", "Текст2=6", "Комбо1=0" }
            << Пары { "Текст3=26", "Текст4=47", "Текст5=1" };
        QTest::newRow("parallelogram") << "Форма50" << Пары { "Текст1=10", "Текст2=60", "Текст3=30", "Комманда1=click" }
            << Пары { "Текст4=11,547", "Текст5=24,226", "Текст6=120", "Текст7=20,988", "Текст8=31,623", "Текст9=71,547", "Текст10=242,265" };
        // 90° is the largest angle accepted; 91° is refused in badValues.
        QTest::newRow("parallelogram 90° passes") << "Форма50" << Пары { "Текст1=10", "Текст2=90", "Текст3=30", "Комманда1=click" }
            << Пары { "Текст5=30", "Текст7=31,623", "Текст8=31,623" };
        QTest::newRow("rhombus") << "Форма51" << Пары { "Текст1=6", "Текст2=8", "Комманда1=click" }
            << Пары { "Текст4=5", "Текст5=106,26", "Текст6=73,74", "Текст7=4,8", "Текст8=20", "Текст9=24" };
        // clang-format on
    }
    // Runs the steps, checks that no message box appeared, then compares each listed field with
    // its expected text.
    void examples()
    {
        QFETCH(QString, window);
        QFETCH(Пары, actions);
        QFETCH(Пары, expected);
        // Records the message boxes shown while it lives, so that counts and texts can be checked.
        Boxes boxes;
        QWidget* w = Окно(window, actions);
        QVERIFY(w);
        QCOMPARE(boxes.count(), 0);
        for (const QString& пара : expected)
            QCOMPARE(testing::text(Поле(w, пара.section('=', 0, 0))), пара.section('=', 1));
        // Saves a picture of the window, named after the row with its spaces made underscores.
        testing::shoot(w, QString(QTest::currentDataTag()).replace(' ', '_'));

        // A double-click hands a result to register X as it stands.
        const QString последний = Результаты(window).last();
        testing::doubleClick(Поле(w, последний));
        // Register X must receive the text as shown, rounded to the chosen decimals, not the full
        // double.
        QCOMPARE(testing::registerX(), testing::text(Поле(w, последний)));
    }

    // An empty focus means the focus must stay on the widget that held it just before the run.
    void badValues_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Пары>("good");
        QTest::addColumn<Пары>("bad");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus"); // empty: stays where it was
        // Refused by a check of the window: its message, the focus in the refused input.
        // clang-format off
        QTest::newRow("triangle side too long") << "Форма20" << Пары { "a=3", "b=4", "c=5" } << Пары { "a=8", "c=4", "b=3" } << QStringLiteral("Сумма 2 сторон не может быть меньше третьей!") << "a";
        QTest::newRow("triangle C over 180") << "Форма20" << Пары { "Опция2=click", "a=3", "b=4", "c=90" } << Пары { "c=180,5" } << QStringLiteral("Угол не должен превышать 180°") << "c";
        QTest::newRow("triangle B over 180") << "Форма20" << Пары { "Опция3=click", "a=2", "b=60", "c=60" } << Пары { "b=181" } << QStringLiteral("Угол не должен превышать 180°") << "b";
        QTest::newRow("triangle C over 180, way 3") << "Форма20" << Пары { "Опция3=click", "a=2", "b=60", "c=60" } << Пары { "c=181" } << QStringLiteral("Угол не должен превышать 180°") << "c";
        QTest::newRow("triangle angles over 180") << "Форма20" << Пары { "Опция3=click", "a=2", "b=60", "c=60" } << Пары { "b=100", "c=81" } << QStringLiteral("Сумма углов не должна превышать 180°") << "b";
        QTest::newRow("segment chord 2R") << "Форма21" << Пары { "a=10", "b=10" } << Пары { "a=20" } << QStringLiteral("Хорда должна быть менее 2 радиусов!") << "a";
        QTest::newRow("segment height R") << "Форма21" << Пары { "Опция2=click", "a=5", "b=10" } << Пары { "a=10" } << QStringLiteral("Высота не должна превышать радиуса!") << "a";
        // Only b changed, yet the chord a gets the focus, because the refusal is reported on the
        // chord.
        QTest::newRow("segment height half the chord") << "Форма21" << Пары { "Опция3=click", "a=16", "b=4" } << Пары { "b=8" } << QStringLiteral("Хорда должна быть более 2 высот!") << "a";
        QTest::newRow("segment angle over 180") << "Форма21" << Пары { "Опция6=click", "a=60", "b=2" } << Пары { "a=181" } << QStringLiteral("Угол должен быть не более 180° !") << "a";
        QTest::newRow("right angle 90") << "Форма36" << Пары { "Текст1=3", "Текст2=45" } << Пары { "Текст2=90" } << QStringLiteral("Уточните значение угла.") + "\r" + QStringLiteral("Он должен быть менее 90°!") << "Текст2";
        // Leg 3 with hypotenuse 3 is refused, and the focus goes to the leg, not to the field that
        // was changed.
        QTest::newRow("right leg = hypotenuse") << "Форма36" << Пары { "Опция4=click", "Текст1=3", "Текст2=5" } << Пары { "Текст2=3" } << QStringLiteral("Уточните значение параметров.") + "\r" + QStringLiteral("Катет должен быть меньше гипотенузы!") << "Текст1";
        // Lowering the outer size to 5 below the inner 6 is refused on the outer field.
        QTest::newRow("ring inner larger") << "Форма34" << Пары { "Опция4=click", "Текст1=10", "Текст4=6" } << Пары { "Текст1=5" } << QStringLiteral("Внутренний не может быть больше наружнего!") << "Текст1";
        QTest::newRow("sector 400°") << "Форма37" << Пары { "Текст1=10", "Текст2=90" } << Пары { "Текст2=400" } << QStringLiteral("Угол не  должен быть более 360°!") << "Текст2";
        QTest::newRow("sector chord 20,0001") << "Форма37" << Пары { "Опция2=click", "Текст1=10", "Текст2=10" } << Пары { "Текст2=20,0001" } << QStringLiteral("Хорда должна быть менее 2 радиусов!") << "Текст2";
        QTest::newRow("sector chord and 360°") << "Форма37" << Пары { "Опция3=click", "Текст1=10", "Текст2=60" } << Пары { "Текст2=360" } << QStringLiteral("Угол должен быть менее 360°!") << "Текст2";
        QTest::newRow("parallelogram 91°") << "Форма50" << Пары { "Текст1=10", "Текст2=60", "Текст3=30" } << Пары { "Текст2=91" } << QStringLiteral("Угол не должен превышать 90°") << "Текст2";
        // clang-format on
        // Values no figure answers: the window's text.
        // clang-format off
        QTest::newRow("triangle a = b + c") << "Форма20" << Пары { "a=3", "b=4", "c=5" } << Пары { "a=2", "b=1", "c=1" } << Ошибка << "";
        QTest::newRow("triangle sides along a line") << "Форма20" << Пары { "Опция2=click", "a=3", "b=4", "c=90" } << Пары { "c=180" } << Ошибка << "";
        QTest::newRow("triangle third angle 7E-15") << "Форма20" << Пары { "Опция3=click", "a=2", "b=60", "c=60" } << Пары { "b=116,1", "c=63,9" } << Ошибка << "";
        // A lone comma is not a number, and the window reports it as a failed run.
        QTest::newRow("triangle no number") << "Форма20" << Пары { "a=3", "b=4", "c=5" } << Пары { "b=," } << Ошибка << "";
        QTest::newRow("segment 0° and chord") << "Форма21" << Пары { "Опция4=click", "a=60", "b=10" } << Пары { "a=0" } << Ошибка << "";
        // For the segment an empty input is a failed run, whereas the circle rows below name the
        // size that is missing.
        QTest::newRow("segment empty") << "Форма21" << Пары { "a=10", "b=10" } << Пары { "b=" } << Ошибка << "";
        // The right-triangle window uses Уточните for its failed runs and moves the focus to
        // Текст1.
        QTest::newRow("right second leg 0") << "Форма36" << Пары { "Опция3=click", "Текст1=3", "Текст2=4" } << Пары { "Текст2=0" } << Уточните << "Текст1";
        QTest::newRow("right opposite angle 0") << "Форма36" << Пары { "Опция2=click", "Текст1=3", "Текст2=45" } << Пары { "Текст2=0" } << Уточните << "Текст1";
        QTest::newRow("circle diameter empty") << "Форма34" << Пары { "Текст1=10" } << Пары { "Текст1=" } << QStringLiteral("Уточните значение диаметра") << "Текст1";
        QTest::newRow("circle radius empty") << "Форма34" << Пары { "Опция2=click", "Текст1=10" } << Пары { "Текст1=" } << QStringLiteral("Уточните значение радиуса") << "Текст1";
        QTest::newRow("ring diameters, inner empty") << "Форма34" << Пары { "Опция4=click", "Текст1=10", "Текст4=6" } << Пары { "Текст4=" } << QStringLiteral("Уточните значения диаметров") << "Текст1";
        QTest::newRow("ring radii, inner empty") << "Форма34" << Пары { "Опция4=click", "Опция2=click", "Текст1=10", "Текст4=6" } << Пары { "Текст4=" } << QStringLiteral("Уточните значения радиусов") << "Текст1";
        QTest::newRow("rectangle width empty") << "Форма35" << Пары { "Текст1=4", "Текст2=3" } << Пары { "Текст2=" } << Уточните << "Текст1";
        QTest::newRow("sector chord and 0°") << "Форма37" << Пары { "Опция3=click", "Текст1=10", "Текст2=60" } << Пары { "Текст2=0" } << Ошибка << "Текст1";
        // Radius and chord both 0 fail the same way as sector 2's (0, 0) formula row.
        QTest::newRow("sector radius and chord 0") << "Форма37" << Пары { "Опция2=click", "Текст1=10", "Текст2=10" } << Пары { "Текст1=0", "Текст2=0" } << Ошибка << "Текст1";
        QTest::newRow("ellipse axes 0") << "Форма58" << Пары { "Текст1=10", "Текст2=6" } << Пары { "Текст1=0", "Текст2=0" } << Ошибка << "";
        QTest::newRow("parallelogram 0°") << "Форма50" << Пары { "Текст1=10", "Текст2=60", "Текст3=30" } << Пары { "Текст2=0" } << Ошибка << "Текст3";
        QTest::newRow("parallelogram negative base") << "Форма50" << Пары { "Текст1=10", "Текст2=60", "Текст3=30" } << Пары { "Текст2=30", "Текст3=15" } << Ошибка << "Текст3";
        QTest::newRow("rhombus d1 0") << "Форма51" << Пары { "Текст1=6", "Текст2=8" } << Пары { "Текст1=0" } << Ошибка << "Текст1";
        QTest::newRow("rhombus d2 0") << "Форма51" << Пары { "Текст1=6", "Текст2=8" } << Пары { "Текст2=0" } << Ошибка << "Текст1";
        // A lone dot is not a number either.
        QTest::newRow("rhombus no number") << "Форма51" << Пары { "Текст1=6", "Текст2=8" } << Пары { "Текст2=." } << Ошибка << "Текст1";
        // clang-format on
    }
    // A refused value shows its message and takes the focus, a run that fails shows the window's
    // text; either way no result stays beside the values it does not belong to.
    void badValues()
    {
        // good is run first with a click, so the results are filled before the bad values arrive.
        QFETCH(QString, window);
        QFETCH(Пары, good);
        QFETCH(Пары, bad);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Boxes boxes;
        // Starting from filled results proves that the bad run actively blanks them.
        QWidget* w = Посчитано(window, good);
        QVERIFY(w);
        // Kept only for its size, which sets how many blank texts to expect.
        const QStringList before = Тексты(w, Результаты(window));
        // The bad values are typed without a click, so the run in the next steps is the first to
        // see them.
        Выполнить(w, bad);
        // Taken after the typing and before the click, because the click itself may move the
        // focus; an empty focus column compares against this widget.
        QWidget* прежний = w->focusWidget();
        // One click, one run.
        Выполнить(w, { "Комманда1=click" });
        // Exactly one box: a message and its information icon, titled Извините.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), message);
        QCOMPARE(boxes.lastTitle(), Извините);
        // The icon is read from the last recorded box.
        QCOMPARE(boxes.all.last().значок, platform::Значок::Информация);
        // Every result field must be blank, however many there are.
        QCOMPARE(Тексты(w, Результаты(window)), Пустые(before.size()));
        // A refusal puts the focus in the field named by the row, which for the checks matches the
        // input positions of formulasRefuse.
        QCOMPARE(w->focusWidget(), focus.isEmpty() ? прежний : Поле(w, focus));
    }

    // A run that ends short, by a refusal, a failure or a silent stop on an emptied input, leaves
    // no result beside the values it does not belong to, whatever started it.
    void endingShortEmptiesResults_data()
    {
        // An empty message column means no box may appear at all.
        QTest::addColumn<QString>("window");
        QTest::addColumn<Пары>("good");
        QTest::addColumn<Пары>("shown"); // after the good run
        QTest::addColumn<Пары>("then");
        QTest::addColumn<QString>("message"); // empty: no box
        QTest::addColumn<QString>("focus");
        // 308 nines make a value just below 1E308, still a finite double, so it is read as a
        // number and overflows only when used.
        const QString девятки(308, QLatin1Char('9'));
        // clang-format off
        QTest::newRow("ring refused") << "Форма34" << Пары { "Опция4=click", "Текст1=10", "Текст4=10,0" } << Пары { "Текст2=0", "Текст3=31,416" }
            << Пары { "Текст1=5", "Текст4=6", "Комманда1=click" } << QStringLiteral("Внутренний не может быть больше наружнего!") << "Текст1";
        // Here the refusal comes from choosing decimals, not from a click.
        QTest::newRow("ring refused on decimals") << "Форма34" << Пары { "Опция4=click", "Текст1=10", "Текст4=10,0" } << Пары { "Текст3=31,416" }
            << Пары { "Текст1=5", "Текст4=6", "Комбо1=2" } << QStringLiteral("Внутренний не может быть больше наружнего!") << "Текст1";
        // Emptying an input and clicking stops the run silently: no box appears, yet the results
        // are cleared and the focus goes to Текст1.
        QTest::newRow("parallelogram height emptied") << "Форма50" << Пары { "Текст1=10", "Текст2=60", "Текст3=30" } << Пары { "Текст10=242,265" }
            << Пары { "Текст1=", "Комманда1=click" } << "" << "Текст1";
        QTest::newRow("parallelogram length emptied, decimals") << "Форма50" << Пары { "Текст1=10", "Текст2=60", "Текст3=30" } << Пары { "Текст10=242,265" }
            << Пары { "Текст3=", "Комбо1=2" } << "" << "Текст1";
        // Both sizes set to 308 nines overflow the parallelogram's results; the failure shows
        // Ошибка and puts the focus on Текст3.
        QTest::newRow("parallelogram of 308 nines, decimals") << "Форма50" << Пары { "Текст1=10", "Текст2=60", "Текст3=30" } << Пары { "Текст10=242,265" }
            << Пары { "Текст3=" + девятки, "Текст1=" + девятки, "Комбо1=2" } << Ошибка << "Текст3";
        QTest::newRow("rhombus d2 emptied") << "Форма51" << Пары { "Текст1=6", "Текст2=8" } << Пары { "Текст9=24" }
            << Пары { "Текст2=", "Комманда1=click" } << "" << "Текст1";
        QTest::newRow("rhombus d1 emptied, decimals") << "Форма51" << Пары { "Текст1=6", "Текст2=8" } << Пары { "Текст9=24" }
            << Пары { "Текст1=", "Комбо1=5" } << "" << "Текст1";
        // For the circle the overflowing diameter gets the window's own diameter message, not
        // Ошибка.
        QTest::newRow("circle of 308 nines") << "Форма34" << Пары { "Текст1=10" } << Пары { "Текст2=78,54" }
            << Пары { "Текст1=" + девятки, "Комманда1=click" } << QStringLiteral("Уточните значение диаметра") << "Текст1";
        // Three huge sides are checked only when the decimals change, and the focus is not
        // checked.
        QTest::newRow("triangle of 308 nines, decimals") << "Форма20" << Пары { "a=3", "b=4", "c=5" } << Пары { "AA=36,87" }
            << Пары { "a=" + девятки, "b=" + девятки, "c=" + девятки, "Комбо1=1" } << Ошибка << "";
        QTest::newRow("ellipse of 308 nines") << "Форма58" << Пары { "Текст1=10", "Текст2=6" } << Пары { "Текст4=47,124" }
            << Пары { "Текст1=" + девятки, "Комманда1=click" } << Ошибка << "";
        // clang-format on
    }
    // The same path as badValues, except that the run may be started by a click or by choosing
    // decimals, and silent stops are allowed.
    void endingShortEmptiesResults()
    {
        QFETCH(QString, window);
        QFETCH(Пары, good);
        QFETCH(Пары, shown);
        QFETCH(Пары, then);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // Read before the window opens. The final comparison requires that nothing in this row
        // raised the count of exceptions that ПойманоИсключений reports.
        const int пойманоПрежде = platform::ПойманоИсключений();
        Boxes boxes;
        QWidget* w = Посчитано(window, good);
        QVERIFY(w);
        for (const QString& пара : shown)
            QCOMPARE(testing::text(Поле(w, пара.section('=', 0, 0))), пара.section('=', 1));
        // Puts the focus on the run button first, so the focus check proves that the window moved
        // it.
        Поле(w, "Комманда1")->setFocus();
        // then holds its own trigger, a click or a decimal choice, so nothing is appended here.
        Выполнить(w, then);
        // With no box expected, the next comparison needs lastText to give an empty text.
        QCOMPARE(boxes.count(), message.isEmpty() ? 0 : 1);
        QCOMPARE(boxes.lastText(), message);
        // Here the size comes from the result list itself, because the good run's texts are not
        // kept.
        QCOMPARE(Тексты(w, Результаты(window)), Пустые(Результаты(window).size()));
        if (!focus.isEmpty())
            QCOMPARE(w->focusWidget(), Поле(w, focus));
        // An unchanged count shows the window handled every failure itself.
        QCOMPARE(platform::ПойманоИсключений(), пойманоПрежде);
    }

    // A result takes no typed, pasted or dropped text, and hands back what it shows.
    void resultsTakeNoText_data()
    {
        // One row per window; every window is filled by a good run before its results are tried.
        QTest::addColumn<QString>("window");
        QTest::addColumn<Пары>("good");
        // clang-format off
        QTest::newRow("triangle") << "Форма20" << Пары { "a=3", "b=4", "c=5" };
        QTest::newRow("segment") << "Форма21" << Пары { "a=10", "b=10" };
        QTest::newRow("right triangle") << "Форма36" << Пары { "Текст1=3", "Текст2=45" };
        QTest::newRow("ring") << "Форма34" << Пары { "Опция4=click", "Текст1=10", "Текст4=6" };
        QTest::newRow("rectangle") << "Форма35" << Пары { "Текст1=4", "Текст2=3" };
        QTest::newRow("sector") << "Форма37" << Пары { "Текст1=10", "Текст2=90" };
        QTest::newRow("ellipse") << "Форма58" << Пары { "Текст1=10", "Текст2=6" };
        QTest::newRow("parallelogram") << "Форма50" << Пары { "Текст1=10", "Текст2=60", "Текст3=30" };
        QTest::newRow("rhombus") << "Форма51" << Пары { "Текст1=6", "Текст2=8" };
        // clang-format on
    }
    // Goes through every result field: it must take no input, keep its text under Home and Delete,
    // and hand that same text to register X on a double-click.
    void resultsTakeNoText()
    {
        QFETCH(QString, window);
        QFETCH(Пары, good);
        Boxes boxes;
        QWidget* w = Посчитано(window, good);
        QVERIFY(w);
        for (const QString& имя : Результаты(window)) {
            // Result fields are looked up as QLineEdit, so each name in Результаты must be one.
            auto* поле = testing::child<QLineEdit>(w, имя);
            // The text is kept before any key is sent, for the comparisons below.
            const QString было = поле->text();
            // With false, the support helper checks that the field does not take typed, pasted or
            // dropped text.
            testing::takesTextOnlyAsInput(поле, false);
            поле->setFocus();
            // Home then Delete would remove the first character of an editable field; the text
            // must come out unchanged.
            testing::key(поле, Qt::Key_Home);
            testing::key(поле, Qt::Key_Delete, "\x7f");
            QCOMPARE(поле->text(), было);
            testing::doubleClick(поле);
            // The double-click hands over exactly the text shown before the keys.
            QCOMPARE(testing::registerX(), было);
        }
        // None of this may raise a message box.
        QCOMPARE(boxes.count(), 0);
    }

    // Columns: the steps before the switch, the option clicked, the texts expected afterwards,
    // letters coloured red (given) and black (computed), names that must be hidden, and whether
    // the results are blanked.
    void ways_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Пары>("before");
        QTest::addColumn<QString>("option");
        QTest::addColumn<Пары>("captions");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("computed");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<bool>("emptied");
        // Inputs that give each window a complete good run before the switch.
        const Пары треугольник = { "a=3", "b=4", "c=5" };
        const Пары сегмент = { "a=10", "b=10" };
        const Пары прямоугольный = { "Текст1=3", "Текст2=45" };
        const Пары сектор = { "Текст1=10", "Текст2=90" };
        // clang-format off
        QTest::newRow("triangle 2") << "Форма20" << треугольник << "Опция2"
            << Пары { "Метка_1=" + QStringLiteral("Сторона  а "), "Метка_2=" + QStringLiteral("Сторона  b "), "Метка_3=" + QStringLiteral("Угол C "), "Метка_4=" + QStringLiteral("Сторона  c "), "Метка_5=" + QStringLiteral("Угол A "), "Метка_6=" + QStringLiteral("Угол B ") }
            << QStringList { "Метка_a", "Метка_b", "Метка_CC" } << QStringList { "Метка_c", "Метка_AA", "Метка_BB" } << QStringList {} << true;
        QTest::newRow("triangle 3") << "Форма20" << треугольник << "Опция3"
            << Пары { "Метка_1=" + QStringLiteral("Сторона  а "), "Метка_2=" + QStringLiteral("Угол В "), "Метка_3=" + QStringLiteral("Угол C "), "Метка_4=" + QStringLiteral("Сторона  b "), "Метка_5=" + QStringLiteral("Сторона  c "), "Метка_6=" + QStringLiteral("Угол A ") }
            << QStringList { "Метка_a", "Метка_BB", "Метка_CC" } << QStringList { "Метка_b", "Метка_c", "Метка_AA" } << QStringList {} << true;
        // Starts in way 3, so clicking Опция1 is a real change back to the three sides.
        QTest::newRow("triangle back to 1") << "Форма20" << (Пары { "Опция3=click" } << треугольник) << "Опция1"
            << Пары { "Метка_1=" + QStringLiteral("Сторона  а "), "Метка_2=" + QStringLiteral("Сторона  b "), "Метка_3=" + QStringLiteral("Сторона  c "), "Метка_4=" + QStringLiteral("Угол А "), "Метка_5=" + QStringLiteral("Угол B "), "Метка_6=" + QStringLiteral("Угол C ") }
            << QStringList { "Метка_a", "Метка_b", "Метка_c" } << QStringList { "Метка_AA", "Метка_BB", "Метка_CC" } << QStringList {} << true;
        QTest::newRow("segment 2") << "Форма21" << сегмент << "Опция2"
            << Пары { "Метка_1=" + QStringLiteral("Высота h"), "Метка_2=" + QStringLiteral("Радиус R"), "Метка_3=" + QStringLiteral("Хорда а"), "Метка_4=" + QStringLiteral("Угол А"), "Метка_5=" + QStringLiteral("Размер h1") }
            << QStringList { "Метка_R", "Метка_h" } << QStringList { "Метка_a", "Метка_AA" } << QStringList {} << true;
        QTest::newRow("segment 3") << "Форма21" << сегмент << "Опция3"
            << Пары { "Метка_1=" + QStringLiteral("Хорда а"), "Метка_2=" + QStringLiteral("Высота h"), "Метка_3=" + QStringLiteral("Радиус R"), "Метка_4=" + QStringLiteral("Угол А") }
            << QStringList { "Метка_a", "Метка_h" } << QStringList { "Метка_R", "Метка_AA" } << QStringList {} << true;
        QTest::newRow("segment 4") << "Форма21" << сегмент << "Опция4"
            << Пары { "Метка_1=" + QStringLiteral("Угол А"), "Метка_2=" + QStringLiteral("Хорда а"), "Метка_3=" + QStringLiteral("Радиус R"), "Метка_4=" + QStringLiteral("Высота h") }
            << QStringList { "Метка_a", "Метка_AA" } << QStringList { "Метка_R", "Метка_h" } << QStringList {} << true;
        QTest::newRow("segment 5") << "Форма21" << сегмент << "Опция5"
            << Пары { "Метка_1=" + QStringLiteral("Угол А"), "Метка_2=" + QStringLiteral("Радиус R"), "Метка_3=" + QStringLiteral("Хорда а"), "Метка_4=" + QStringLiteral("Высота h") }
            << QStringList { "Метка_R", "Метка_AA" } << QStringList { "Метка_a", "Метка_h" } << QStringList {} << true;
        // Way 6 also marks Метка_h1 as computed, which no other segment way does.
        QTest::newRow("segment 6") << "Форма21" << сегмент << "Опция6"
            << Пары { "Метка_1=" + QStringLiteral("Угол А"), "Метка_2=" + QStringLiteral("Высота h"), "Метка_3=" + QStringLiteral("Радиус R"), "Метка_4=" + QStringLiteral("Хорда а") }
            << QStringList { "Метка_h", "Метка_AA" } << QStringList { "Метка_a", "Метка_R", "Метка_h1" } << QStringList {} << true;
        QTest::newRow("segment back to 1") << "Форма21" << (Пары { "Опция4=click", "a=60" } << сегмент) << "Опция1"
            << Пары { "Метка_1=" + QStringLiteral("Хорда а"), "Метка_2=" + QStringLiteral("Радиус R"), "Метка_3=" + QStringLiteral("Высота h"), "Метка_4=" + QStringLiteral("Угол А") }
            << QStringList { "Метка_a", "Метка_R" } << QStringList { "Метка_h", "Метка_AA", "Метка_h1" } << QStringList {} << true;
        // The right-triangle rows check captions only; the empty lists check no colours and expect
        // nothing hidden.
        QTest::newRow("right 2") << "Форма36" << прямоугольный << "Опция2"
            << Пары { "Метка1=" + QStringLiteral("Катет 1"), "Метка2=" + QStringLiteral("Угол 2"), "Метка3=" + QStringLiteral("Катет 2"), "Метка4=" + QStringLiteral("Гипотенуза"), "Метка5=" + QStringLiteral("Угол 1") }
            << QStringList {} << QStringList {} << QStringList {} << true;
        QTest::newRow("right 3") << "Форма36" << прямоугольный << "Опция3"
            << Пары { "Метка1=" + QStringLiteral("Катет 1"), "Метка2=" + QStringLiteral("Катет 2"), "Метка3=" + QStringLiteral("Гипотенуза"), "Метка4=" + QStringLiteral("Угол 1"), "Метка5=" + QStringLiteral("Угол 2") }
            << QStringList {} << QStringList {} << QStringList {} << true;
        QTest::newRow("right 4") << "Форма36" << прямоугольный << "Опция4"
            << Пары { "Метка1=" + QStringLiteral("Катет 1"), "Метка2=" + QStringLiteral("Гипотенуза"), "Метка3=" + QStringLiteral("Катет 2"), "Метка4=" + QStringLiteral("Угол 1"), "Метка5=" + QStringLiteral("Угол 2") }
            << QStringList {} << QStringList {} << QStringList {} << true;
        QTest::newRow("right 5") << "Форма36" << прямоугольный << "Опция5"
            << Пары { "Метка1=" + QStringLiteral("Гипотенуза"), "Метка2=" + QStringLiteral("Угол 1"), "Метка3=" + QStringLiteral("Катет 1"), "Метка4=" + QStringLiteral("Катет 2"), "Метка5=" + QStringLiteral("Угол 2") }
            << QStringList {} << QStringList {} << QStringList {} << true;
        QTest::newRow("right back to 1") << "Форма36" << (Пары { "Опция5=click" } << прямоугольный) << "Опция1"
            << Пары { "Метка1=" + QStringLiteral("Катет 1"), "Метка2=" + QStringLiteral("Угол 1"), "Метка3=" + QStringLiteral("Катет 2"), "Метка4=" + QStringLiteral("Гипотенуза"), "Метка5=" + QStringLiteral("Угол 2") }
            << QStringList {} << QStringList {} << QStringList {} << true;
        QTest::newRow("sector 2") << "Форма37" << сектор << "Опция2"
            << Пары { "Метка1=" + QStringLiteral("Радиус"), "Метка2=" + QStringLiteral("Хорда"), "Метка6=" + QStringLiteral("Угол") }
            << QStringList { "Метка3", "Метка5" } << QStringList { "Метка4" } << QStringList {} << true;
        QTest::newRow("sector 3") << "Форма37" << сектор << "Опция3"
            << Пары { "Метка1=" + QStringLiteral("Хорда"), "Метка2=" + QStringLiteral("Угол"), "Метка6=" + QStringLiteral("Радиус") }
            << QStringList { "Метка3", "Метка4" } << QStringList { "Метка5" } << QStringList {} << true;
        QTest::newRow("sector back to 1") << "Форма37" << (Пары { "Опция3=click" } << сектор) << "Опция1"
            << Пары { "Метка1=" + QStringLiteral("Радиус"), "Метка2=" + QStringLiteral("Угол"), "Метка6=" + QStringLiteral("Хорда") }
            << QStringList { "Метка4", "Метка5" } << QStringList { "Метка3" } << QStringList {} << true;
        // The square hides Метка3 and Текст2 but keeps the width's text, and leaves the results as
        // they were.
        QTest::newRow("square") << "Форма35" << Пары { "Текст1=4", "Текст2=3" } << "Опция2"
            << Пары { "Метка4=" + QStringLiteral("Сторона"), "Текст2=3" } << QStringList {} << QStringList {} << QStringList { "Метка3", "Текст2" } << false;
        // Back to the rectangle, the width 3 typed earlier is still there and shown again.
        QTest::newRow("rectangle again, its width kept") << "Форма35" << Пары { "Текст1=4", "Текст2=3", "Опция2=click" } << "Опция1"
            << Пары { "Метка4=" + QStringLiteral("Длина"), "Текст2=3" } << QStringList {} << QStringList {} << QStringList {} << false;
        QTest::newRow("ring") << "Форма34" << Пары { "Текст1=10" } << "Опция4"
            << Пары { "Метка3=" + QStringLiteral("наружный"), "Метка4=" + QStringLiteral("внутренний") } << QStringList {} << QStringList {} << QStringList {} << false;
        // Back to the circle, the inner field and its labels are hidden, with its 6 kept.
        QTest::newRow("circle again") << "Форма34" << Пары { "Опция4=click", "Текст1=10", "Текст4=6" } << "Опция3"
            << Пары { "Текст4=6" } << QStringList {} << QStringList {} << QStringList { "Метка3", "Метка4", "Текст4" } << false;
        // Switching a circle to radii checks no captions; it must only leave the ring fields
        // hidden.
        QTest::newRow("radii") << "Форма34" << Пары { "Текст1=10" } << "Опция2"
            << Пары {} << QStringList {} << QStringList {} << QStringList { "Метка3", "Метка4", "Текст4" } << false;
        // clang-format on
    }
    // A way relabels, recolours, shows and hides; it computes nothing and keeps the inputs. A
    // way that relabels the results empties them.
    void ways()
    {
        // Runs a good calculation, notes the results and every input, then clicks the option and
        // checks what changed.
        QFETCH(QString, window);
        QFETCH(Пары, before);
        QFETCH(QString, option);
        QFETCH(Пары, captions);
        QFETCH(QStringList, given);
        QFETCH(QStringList, computed);
        QFETCH(QStringList, hidden);
        QFETCH(bool, emptied);
        Boxes boxes;
        QWidget* w = Посчитано(window, before);
        QVERIFY(w);
        // Kept so the results can be compared when the row says the switch leaves them alone.
        const QStringList результаты = Тексты(w, Результаты(window));
        QStringList вводы;
        // Every own line edit that is not a result counts as an input; its text is saved as a
        // "name=text" pair for the check after the switch.
        for (QLineEdit* поле : Свои<QLineEdit>(w))
            if (!Результаты(window).contains(поле->objectName()))
                вводы << поле->objectName() + "=" + поле->text();

        // A single click on the option; no run follows it.
        testing::click(Поле(w, option));
        // Switching ways never raises a box.
        QCOMPARE(boxes.count(), 0);
        for (const QString& пара : captions)
            QCOMPARE(testing::text(Поле(w, пара.section('=', 0, 0))), пара.section('=', 1));
        // Given letters must be red in the label's WindowText colour; computed ones black.
        for (const QString& буква : given)
            QCOMPARE(
                testing::child<QLabel>(w, буква)->palette().color(QPalette::WindowText), QColor(Qt::red));
        for (const QString& буква : computed)
            QCOMPARE(
                testing::child<QLabel>(w, буква)->palette().color(QPalette::WindowText), QColor(Qt::black));
        // Collects every own line edit and label of the window.
        QList<QWidget*> поля;
        for (QLineEdit* поле : Свои<QLineEdit>(w))
            поля << поле;
        for (QLabel* метка : Свои<QLabel>(w))
            поля << метка;
        // Each field must be hidden exactly when the row lists it. isHidden reads the widget's own
        // hidden flag, so this works whatever its parent shows.
        for (QWidget* поле : поля)
            QVERIFY2(поле->isHidden() == hidden.contains(поле->objectName()), qPrintable(поле->objectName()));
        // A relabelling switch blanks all results; the other switches keep them as they were.
        QCOMPARE(Тексты(w, Результаты(window)), emptied ? Пустые(результаты.size()) : результаты);
        // Every input keeps its text through the switch.
        for (const QString& пара : вводы)
            QCOMPARE(testing::text(Поле(w, пара.section('=', 0, 0))), пара.section('=', 1));
        // Saves a picture named after the window and the row.
        testing::shoot(w, window + "-" + QTest::currentDataTag());
    }

    // The ring is typed from its outer size on.
    void ringStartsAtTheOuterSize()
    {
        // Focuses a result field, then switches to the ring; the focus must land on the outer
        // size, Текст1.
        auto* w = testing::open<Форма34>();
        w->Текст3->setFocus();
        testing::click(w->Опция4);
        QCOMPARE(w->focusWidget(), w->Текст1);
    }

    // Shows when a decimal count takes effect and how the count list treats typed text.
    void decimals()
    {
        Boxes boxes;
        auto* w = testing::open<Форма21>();
        // Choosing 5 in the list recomputes at once: 10π/3 shows as 10,47198.
        Выполнить(w, { "a=10", "b=10", "Комбо1=5" });
        QCOMPARE(testing::text(w->L), QString("10,47198"));
        // A typed count is used by the next run, and only by it.
        testing::retype(w->Комбо1, "1");
        QCOMPARE(testing::text(w->L), QString("10,47198"));
        testing::click(w->Комманда1);
        // The click uses 1 decimal, while h1 stays 8,66.
        QCOMPARE(testing::text(w->L), QString("10,5"));
        QCOMPARE(testing::text(w->h1), QString("8,66"));
        // Other text is refused: the list keeps a count.
        testing::type(w->Комбо1, "7");
        QCOMPARE(testing::text(w->Комбо1), QString("1"));
        // Text that is not a count either: the next click shows no box and still rounds to 1
        // decimal.
        testing::retype(w->Комбо1, "x");
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(testing::text(w->L), QString("10,5"));
        // The list still holds its 16 items, the last being "15".
        QCOMPARE(w->Комбо1->count(), 16);
        QCOMPARE(w->Комбо1->itemText(15), QString("15"));
    }

    // Every input of every window is tried; results are left to resultsTakeNoText.
    void inputsTakeOnlyNumbers_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("triangle") << "Форма20" << QStringList { "a", "b", "c" };
        QTest::newRow("segment") << "Форма21" << QStringList { "a", "b" };
        QTest::newRow("right triangle") << "Форма36" << QStringList { "Текст1", "Текст2" };
        QTest::newRow("ring") << "Форма34" << QStringList { "Текст1", "Текст4" };
        QTest::newRow("rectangle") << "Форма35" << QStringList { "Текст1", "Текст2" };
        QTest::newRow("sector") << "Форма37" << QStringList { "Текст1", "Текст2" };
        QTest::newRow("ellipse") << "Форма58" << QStringList { "Текст1", "Текст2" };
        QTest::newRow("parallelogram") << "Форма50" << QStringList { "Текст1", "Текст2", "Текст3" };
        QTest::newRow("rhombus") << "Форма51" << QStringList { "Текст1", "Текст2" };
    }
    void inputsTakeOnlyNumbers()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        QWidget* w = Окно(window);
        QVERIFY(w);
        for (const QString& имя : inputs) {
            // Of "-1a2,5.Б e" only digits, the comma and the dot get in; the minus sign, the
            // letters and the space are dropped.
            testing::type(Поле(w, имя), "-1a2,5.Б e");
            // Both separators are kept, even side by side.
            QCOMPARE(testing::text(Поле(w, имя)), QString("12,5."));
        }
    }

    // One row per window, the nine windows of Результаты.
    void exitCloses_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* окно : { "Форма20", "Форма21", "Форма34", "Форма35", "Форма36", "Форма37", "Форма50",
                 "Форма51", "Форма58" })
            QTest::newRow(окно) << окно;
    }
    // The exit button hides the window, and a fresh opening starts again from the defaults.
    void exitCloses()
    {
        QFETCH(QString, window);
        // QPointer tracks the window's lifetime while it is closed.
        QPointer<QWidget> w = Окно(window);
        QVERIFY(w);
        testing::click(Поле(w, "Комманда2"));
        QVERIFY(!w->isVisible());
        // The next opening starts from the defaults.
        QWidget* снова = Окно(window);
        // The default count of 3 decimals is the one the formulas tables use through R3.
        QCOMPARE(testing::text(Поле(снова, "Комбо1")), QString("3"));
    }
};

// The class declares Q_OBJECT inside this .cpp file, so the moc output for it is included directly
// after this line.
KORVEIN_TEST_MAIN(FiguresTest)
#include "tst_figures.moc"
