// The solids windows: their formulas as tables, and the ten windows driven as a person would
// (typing, choosing list items, clicking, double-clicking), asserting on what a person sees.
#include "main/main_window.h"
#include "platform/application.h"
#include "platform/field_start.h"
#include "platform/number.h"
#include "platform/windows.h"
#include "solids/box.h"
#include "solids/cone.h"
#include "solids/cylinder.h"
#include "solids/formulas.h"
#include "solids/layer.h"
#include "solids/on_top_label.h"
#include "solids/prism.h"
#include "solids/pyramid.h"
#include "solids/sector.h"
#include "solids/segment.h"
#include "solids/sphere.h"
#include "solids/torus.h"
#include "tests/support/support.h"
#include "tests/support/test_main.h"
#include "tool_window/compute.h"

#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QtTest>
#include <cmath>

using namespace solids;
using testing::Boxes;

namespace {

// Rounds to three places with platform::Округлить and returns platform::T of the result, the form
// the formula tables compare against. The tables write a comma as the decimal separator and drop
// trailing zeros. For example, the 10×100 cylinder volume 7853,98163… becomes "7853,982", and the
// prism D2 115,4700… becomes "115,47".
QString R3(double x)
{
    return platform::T(platform::Округлить(x, 3));
}

// The default material in the box window's Комбо1 and a listed item the torus rows choose. A 1 000
// 000 mm³ box of it weighs 7,85 kg, and a 197392,088 mm³ torus weighs 1,55 kg.
const QString Сталь = QStringLiteral("Сталь конструкционная");
// The message text of most refused runs, compared with the text of the box the window raises.
const QString Уточните = QStringLiteral("Уточните параметры!");
// The title of every refusal box the rows expect except the prism's emptied height, which has its
// own title.
const QString Извините = QStringLiteral("Извините, но ...");

// "name=value" pairs; a value for a list chooses the item, "click" clicks a button.
using Пары = QStringList;

// Returns null and logs the name when nothing is registered under it, so a mistyped window name
// shows in the log before the test fails on the null.
QWidget* Открыть(const QString& окно)
{
    QWidget* w = platform::ОткрытьОкно(окно);
    if (!w)
        qWarning("window %s is not registered", qPrintable(окно));
    return w;
}

// Looks a control up among the window's descendants by object name; every "name=value" pair in the
// tables names a control this way.
QWidget* Поле(QWidget* w, const QString& имя)
{
    return testing::child<QWidget>(w, имя);
}

// Fills a window as a user would: the lists first (with empty inputs they compute nothing),
// then the fields.
void Заполнить(QWidget* w, const Пары& значения)
{
    // Typed pairs are held here and entered only after every click and list choice has run, in the
    // order given. For example, {"Комбо3=0", "Длина=100"} chooses 0 decimals first and types 100
    // afterwards.
    QStringList поля;
    for (const QString& пара : значения) {
        // section with start 1 keeps everything after the first '=', so "Длина=" yields an empty
        // value and empties the field.
        const QString имя = пара.section(QLatin1Char('='), 0, 0);
        const QString значение = пара.section(QLatin1Char('='), 1);
        QWidget* поле = Поле(w, имя);
        // A name with no control records a failure naming it and leaves this helper.
        QVERIFY2(поле, qPrintable(имя));
        // "click" serves buttons and option buttons alike, e.g. Опция2 in the pipe rows. A combo
        // value is chosen only if the list holds it. A value it lacks, such as "Комбо1=," or
        // "Комбо1=0", falls through and is typed into the combo's edit like any field.
        if (значение == QLatin1String("click"))
            testing::click(поле);
        else if (auto* combo = qobject_cast<QComboBox*>(поле); combo && combo->findText(значение) >= 0)
            testing::choose(combo, значение);
        else
            поля << пара;
    }
    // Second pass: each held value replaces the field's old text, so an empty value clears it.
    for (const QString& пара : поля)
        testing::retype(Поле(w, пара.section(QLatin1Char('='), 0, 0)), пара.section(QLatin1Char('='), 1));
}

// Compares the text each named control shows. An empty expected value asserts the control is
// empty, which the failure rows use to prove results were cleared.
void Проверить(QWidget* w, const Пары& ожидаемые)
{
    for (const QString& пара : ожидаемые) {
        const QString имя = пара.section(QLatin1Char('='), 0, 0);
        QWidget* поле = Поле(w, имя);
        QVERIFY2(поле, qPrintable(имя));
        QCOMPARE(testing::text(поле), пара.section(QLatin1Char('='), 1));
    }
}

// What the field draws holds its number's sign, every digit before the comma and its exponent:
// the whole text fits in the font the field draws it with, or the shortened text drawn in its
// place keeps them.
bool ВидныЦелаяЧастьИПорядок(const QLineEdit* поле)
{
    // Fails if the drawn text loses the sign, any digit before the comma or the exponent. Example:
    // for "1,18229136828101E+15" the shortened text must start "1," and end "…E+15".
    const QString текст = поле->text();
    const QString показ = platform::ПоказанныйТекст(поле);
    // Drawn unshortened, the text must also fit the content width measured in the field's own
    // font; otherwise its end would be clipped with no ellipsis to show it.
    if (показ == текст) // drawn whole: then in a font it fits at
        return QFontMetrics(поле->font()).horizontalAdvance(текст) <= поле->contentsRect().width();
    // The exponent runs from 'E' to the end and is empty for a plain decimal. For
    // "0,427466040398451" the shortened text need only start "0," and end with "…".
    const QString порядок = текст.contains('E') ? текст.mid(текст.indexOf('E')) : QString();
    const bool видны
        = показ.startsWith(текст.section(',', 0, 0) + ',') && показ.endsWith(QStringLiteral("…") + порядок);
    // The warning logs the field, what it draws and its full text, so a failing row shows the
    // shortening it got.
    if (!видны)
        qWarning("%s draws %s for %s", qPrintable(поле->objectName()), qPrintable(показ), qPrintable(текст));
    return видны;
}

// The window's results that show a text.
QStringList Непустые(QWidget* w)
{
    // Only fields kit::ЭтоРезультат marks as results are counted. Entries read "name=text", so a
    // QCOMPARE against an empty list names every result that kept a value.
    QStringList непустые;
    for (QLineEdit* поле : w->findChildren<QLineEdit*>())
        if (kit::ЭтоРезультат(поле) && !поле->text().isEmpty())
            непустые << поле->objectName() + "=" + поле->text();
    return непустые;
}

// Opens the main window by its registered name and returns the instance platform::Экземпляр finds.
// The hand-back tests set its Поле1 through this instance before sending values.
Форма1* ГлавноеОкно()
{
    platform::ОткрытьОкно(QStringLiteral("Форма1"));
    return platform::Экземпляр<Форма1>();
}

} // namespace

// Each private slot is one QtTest function, and a slot ending in _data builds the rows its
// namesake runs once per row. initTestCase runs once before everything; cleanup runs after every
// function and every data row.
class SolidsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::prepare(); }
    // All windows are closed after each row, so the next row opens its window without the inputs
    // and results the last row left.
    void cleanup() { testing::closeAll(); }

    // --- Formulas -----------------------------------------------------------------------

    void formulas_data()
    {
        // body picks the formula, in holds its inputs in the order that formula takes them, and
        // out holds the expected R3 texts in the order formulas() collects them.
        QTest::addColumn<QString>("body");
        QTest::addColumn<QList<double>>("in");
        QTest::addColumn<QStringList>("out");
        // V = 100³ = 1 000 000 and S = 6·100² = 60 000; the 2×3×4 row gives V = 24 and S =
        // 2(6+8+12) = 52.
        QTest::newRow("box") << "box" << QList<double> { 100, 100, 100 }
                             << QStringList { "1000000", "60000" };
        QTest::newRow("box 2x3x4") << "box" << QList<double> { 2, 3, 4 } << QStringList { "24", "52" };
        // Inputs are outer D, inner d and length. V = π/4·10²·100 = 7853,982, and S = π·10·100 +
        // 2·π/4·10² = 3141,593 + 157,080 = 3298,672.
        QTest::newRow("cylinder") << "cylinder" << QList<double> { 10, 0, 100 }
                                  << QStringList { "7853,982", "3298,672" };
        // V = π/4·(100−64)·100 = 2827,433. S adds the bore π·8·100 = 2513,274 and the ring ends
        // 2·π/4·36 = 56,549 to the outer 3141,593, giving 5711,415.
        QTest::newRow("pipe") << "cylinder" << QList<double> { 10, 8, 100 }
                              << QStringList { "2827,433", "5711,415" };
        // A wall of zero thickness: volume 0, the ends vanish, and S is the outer and inner
        // mantles, 2·3141,593.
        QTest::newRow("pipe d = D") << "cylinder" << QList<double> { 10, 10, 100 }
                                    << QStringList { "0", "6283,185" };
        // Inputs are base D, top d and height h. Angle = 2·atan((30−10)/2/40) = 2·atan 0,25 =
        // 28,072°. V = π·h/12·(D²+Dd+d²) = π·40/12·1300 = 13613,568. S includes both end discs.
        QTest::newRow("cone") << "cone" << QList<double> { 30, 10, 40 }
                              << QStringList { "28,072", "3376,022", "13613,568" };
        // A top of 0: angle = 2·atan(50/50) = 90° and V = π·50/12·100² = 130899,694.
        QTest::newRow("full cone") << "cone" << QList<double> { 100, 0, 50 }
                                   << QStringList { "90", "18961,189", "130899,694" };
        // With d = D the angle is 0, and V and S equal the 10×100 cylinder's.
        QTest::newRow("cone as cylinder")
            << "cone" << QList<double> { 10, 10, 100 } << QStringList { "0", "3298,672", "7853,982" };
        // The input is the diameter: V = π·D³/6 = 523598,776 and S = π·D² = 31415,927. D = 10
        // gives one thousandth and one hundredth of these.
        QTest::newRow("sphere 100") << "sphere" << QList<double> { 100 }
                                    << QStringList { "523598,776", "31415,927" };
        QTest::newRow("sphere 10") << "sphere" << QList<double> { 10 }
                                   << QStringList { "523,599", "314,159" };
        // Inputs are base area, top area and height. V = h/3·(So+Sv+√(So·Sv)) = 10·(400+100+200) =
        // 7000; with Sv = 0 it is 10·100 = 1000.
        QTest::newRow("pyramid frustum")
            << "pyramid" << QList<double> { 400, 100, 30 } << QStringList { "7000" };
        QTest::newRow("full pyramid") << "pyramid" << QList<double> { 100, 0, 30 } << QStringList { "1000" };
        // R and h give a = √(h(2R−h)) = √1600 = 40. V = π·h²(3R−h)/3 = 54454,273, the lateral area
        // 2πRh = 6283,185, and the full area adds the base disc π·a² = 5026,548.
        QTest::newRow("segment") << "segment" << QList<double> { 50, 20 }
                                 << QStringList { "40", "54454,273", "6283,185", "11309,734" };
        // h = 2R is the whole sphere: a = 0, and the lateral and full areas are both 4πR².
        QTest::newRow("segment whole sphere") << "segment" << QList<double> { 50, 100 }
                                              << QStringList { "0", "523598,776", "31415,927", "31415,927" };
        // R and a give h = R − √(R²−a²) = 50 − 30 = 20 and V = 2/3·π·R²·h = 104719,755. The full
        // area adds the cone side π·a·R = 6283,185 to the cap 2πRh.
        QTest::newRow("sector") << "sector" << QList<double> { 50, 40 }
                                << QStringList { "20", "104719,755", "6283,185", "12566,371" };
        // With a = R, h = R = 50: V = 261799,388, cap 15707,963, and the full area adds π·50·50.
        QTest::newRow("sector a = R") << "sector" << QList<double> { 50, 50 }
                                      << QStringList { "50", "261799,388", "15707,963", "23561,945" };
        // a = 40 lies √(50²−40²) = 30 from the centre, so 10 further on b = √(50²−40²) = 30. V =
        // π·h/6·(3a²+3b²+h²) = π·10·7600/6 = 39793,507, and the full area = 3141,593 + π·40² +
        // π·30².
        QTest::newRow("layer") << "layer" << QList<double> { 50, 40, 10 }
                               << QStringList { "30", "39793,507", "3141,593", "10995,574" };
        // 6 faces, the other two inputs 100, read as D1 and h. D2 = D1/cos(180°/N) = 115,47, side
        // = D1·tan(180°/N) = 57,735, angle 60. Base = N·side·D1/4 = 8660,254, lateral = N·side·h,
        // full = lateral + 2·base, V = base·h.
        QTest::newRow("prism 6") << "prism" << QList<double> { 6, 100, 100 }
                                 << QStringList { "115,47", "57,735", "60", "8660,254", "34641,016",
                                        "51961,524", "866025,404" };
        // N = 4 is a square of side 100, and D2 is its diagonal, 141,421.
        QTest::newRow("prism 4") << "prism" << QList<double> { 4, 100, 100 }
                                 << QStringList { "141,421", "100", "90", "10000", "40000", "60000",
                                        "1000000" };
        // N = 3: D2 = 100/cos 60° = 200, side = 100·tan 60° = 173,205, angle 120.
        QTest::newRow("prism 3") << "prism" << QList<double> { 3, 100, 100 }
                                 << QStringList { "200", "173,205", "120", "12990,381", "51961,524",
                                        "77942,286", "1299038,106" };
        // Inputs are the ring diameter d, then R, as the window's d and R rows confirm. V =
        // 2π²·R·(d/2)² = 197392,088 and S = 4π²·R·(d/2) = 39478,418.
        QTest::newRow("torus") << "torus" << QList<double> { 20, 100 }
                               << QStringList { "197392,088", "39478,418" };
        // R = d/2 = 10, so both values are one tenth of the row above.
        QTest::newRow("horn torus") << "torus" << QList<double> { 20, 10 }
                                    << QStringList { "19739,209", "3947,842" };
    }
    // Each branch collects its body's result fields in the order the out column lists them, so out
    // and got compare as whole lists.
    void formulas()
    {
        QFETCH(QString, body);
        QFETCH(QList<double>, in);
        QFETCH(QStringList, out);
        QStringList got;
        if (body == "box") {
            const auto b = РассчитатьПараллелепипед(in[0], in[1], in[2]);
            got = { R3(b.объем), R3(b.площадь) };
        } else if (body == "cylinder") {
            const auto c = РассчитатьЦилиндр(in[0], in[1], in[2]);
            got = { R3(c.объем), R3(c.площадь) };
        } else if (body == "cone") {
            const auto c = РассчитатьКонус(in[0], in[1], in[2]);
            got = { R3(c.угол), R3(c.площадь), R3(c.объем) };
        } else if (body == "sphere") {
            const auto s = РассчитатьСферу(in[0]);
            got = { R3(s.объем), R3(s.площадь) };
        } else if (body == "pyramid") {
            got = { R3(ОбъемПирамиды(in[0], in[1], in[2])) };
        } else if (body == "prism") {
            const auto p = РассчитатьПризму(in[0], in[1], in[2]);
            got = { R3(p.D2), R3(p.сторона), R3(p.угол), R3(p.основание), R3(p.боковая), R3(p.полная),
                R3(p.объем) };
        } else if (body == "torus") {
            const auto t = РассчитатьТор(in[0], in[1]);
            got = { R3(t.объем), R3(t.площадь) };
        } else {
            // Segment, sector and layer share the result type ЧастьСферы, so one list serves all
            // three. Any body name not matched above is run as a layer.
            const ЧастьСферы ч = body == "segment" ? РассчитатьСегмент(in[0], in[1])
                : body == "sector"                 ? РассчитатьСектор(in[0], in[1])
                                                   : РассчитатьСлой(in[0], in[1], in[2]);
            got = { R3(ч.размер), R3(ч.объем), R3(ч.боковая), R3(ч.полная) };
        }
        QCOMPARE(got, out);
    }

    // The platform text keeps 15 significant digits, 6 before the comma and 9 after, while the
    // window shows the volume rounded to its chosen places.
    void torusKeepsFifteenDigits()
    {
        // The mass comes from the volume as its text holds it.
        QCOMPARE(platform::T(РассчитатьТор(20, 100).объем), QString("197392,088021787"));
    }

    // Each row must make its formula throw platform::НеЧисло. The rows cover zero heights, sizes
    // beyond the sphere (h = 101 > 2R = 100, a = 40 > R = 30, a layer reaching 30 + 25 = 55 past R
    // = 50), zero faces, and a box whose 1e200³ = 1e600 no double holds.
    void formulasFail_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QList<double>>("in");
        QTest::newRow("cone of height 0") << "cone" << QList<double> { 30, 10, 0 };
        QTest::newRow("cylinder-cone of height 0") << "cone" << QList<double> { 10, 10, 0 };
        QTest::newRow("segment h > 2R") << "segment" << QList<double> { 50, 101 };
        QTest::newRow("sector a > R") << "sector" << QList<double> { 30, 40 };
        QTest::newRow("layer past the pole") << "layer" << QList<double> { 50, 40, 25 };
        QTest::newRow("layer a > R") << "layer" << QList<double> { 30, 40, 5 };
        QTest::newRow("prism of 0 faces") << "prism" << QList<double> { 0, 100, 100 };
        QTest::newRow("box overflow") << "box" << QList<double> { 1e200, 1e200, 1e200 };
    }
    void formulasFail()
    {
        QFETCH(QString, body);
        QFETCH(QList<double>, in);
        // The results are discarded; only the exception matters. A body not named goes to the box
        // formula, which is how the "box" row reaches it.
        auto run = [&] {
            if (body == "cone")
                РассчитатьКонус(in[0], in[1], in[2]);
            else if (body == "segment")
                РассчитатьСегмент(in[0], in[1]);
            else if (body == "sector")
                РассчитатьСектор(in[0], in[1]);
            else if (body == "layer")
                РассчитатьСлой(in[0], in[1], in[2]);
            else if (body == "prism")
                РассчитатьПризму(in[0], in[1], in[2]);
            else
                РассчитатьПараллелепипед(in[0], in[1], in[2]);
        };
        // Fails if run returns normally or throws anything other than platform::НеЧисло.
        QVERIFY_THROWS_EXCEPTION(platform::НеЧисло, run());
    }

    // ЗаписьГМС writes degrees, minutes and rounded seconds. ЧислоГМС packs the same rounded
    // values as degrees.MMSS, whose text drops trailing zeros: 43,3610 becomes "43,361" and 4,4800
    // becomes "4,48".
    void angleText_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number");
        // 28,0725° = 28° + 4,349′, and 0,349′ = 20,95″, which rounds to 21″.
        QTest::newRow("cone example") << УголКонуса(30, 10, 40) << "28° 04' 21\""
                                      << "28,0421";
        QTest::newRow("right angle") << 90.0 << "90° 00' 00\""
                                     << "90";
        QTest::newRow("43 36 10") << 43 + 36 / 60.0 + 10 / 3600.0 << "43° 36' 10\""
                                  << "43,361";
        // 59,7″ rounds to 60″, which carries into the minutes: 20′ becomes 21′ 00″.
        QTest::newRow("seconds carry") << 10 + 20 / 60.0 + 59.7 / 3600.0 << "10° 21' 00\""
                                       << "10,21";
        // The carry goes on: 59′ plus the carried minute makes 60′, so the result is 30° 00′ 00″.
        QTest::newRow("minutes carry") << 29 + 59 / 60.0 + 59.7 / 3600.0 << "30° 00' 00\""
                                       << "30";
        // The prism angles match 360°/N: 360/7 = 51,428571° = 51° 25′ 42,86″, which rounds to 43″.
        QTest::newRow("prism 7") << УголПризмы(7) << "51° 25' 43\""
                                 << "51,2543";
        // 360/75 = 4,8° = 4° 48′ exactly, so the number form is 4,48.
        QTest::newRow("prism 75") << УголПризмы(75) << "4° 48' 00\""
                                  << "4,48";
        QTest::newRow("prism 3") << УголПризмы(3) << "120° 00' 00\""
                                 << "120";
        QTest::newRow("zero") << 0.0 << "0° 00' 00\""
                              << "0";
    }
    void angleText()
    {
        QFETCH(double, degrees);
        QFETCH(QString, text);
        QFETCH(QString, number);
        QCOMPARE(ЗаписьГМС(degrees), text);
        QCOMPARE(platform::T(ЧислоГМС(degrees)), number);
    }

    // --- Every window opens from the menu -----------------------------------------------

    void menuOpens_data()
    {
        // item is the object name of the menu action, window the object name of the top-level
        // widget it shows, and title that widget's window title.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("box") << "Прямоугольник"
                             << "Форма3"
                             << "Параллепипед";
        QTest::newRow("cylinder") << "Цилиндр"
                                  << "Форма4"
                                  << "Цилиндр (труба)";
        QTest::newRow("cone") << "Конус"
                              << "Форма5"
                              << "Конус";
        QTest::newRow("sphere") << "Сфера"
                                << "Форма6"
                                << "Сфера";
        QTest::newRow("pyramid") << "Пирамида"
                                 << "Форма7"
                                 << "Пирамида";
        QTest::newRow("segment") << "Сегмент"
                                 << "Форма8"
                                 << "Шаровой сегмент";
        QTest::newRow("sector") << "Сектор"
                                << "Форма9"
                                << "Шаровой сектор";
        QTest::newRow("layer") << "Слой"
                               << "Форма10"
                               << "Шаровой слой";
        QTest::newRow("prism") << "Nугольник"
                               << "Форма19"
                               << "Призма";
        QTest::newRow("torus") << "Тор"
                               << "Форма38"
                               << "Тор";
    }
    void menuOpens()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, title);
        Форма1* главное = ГлавноеОкно();
        QVERIFY(главное);
        QAction* action = nullptr;
        // Actions carrying a submenu are skipped, so a menu named like the item is never
        // triggered. Of several plain matches, the last one wins.
        for (QAction* a : главное->findChildren<QAction*>(item))
            if (!a->menu())
                action = a;
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        action->trigger();
        QWidget* w = nullptr;
        // The shown window is found among visible top-level widgets by object name, however the
        // action creates it.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == window && top->isVisible())
                w = top;
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title);
        // Fixed border: the size cannot be dragged.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        testing::shoot(w, window + "-open");
    }

    // A window with no icon of its own shows the program's.
    void showsTheProgramIcon()
    {
        const QIcon program = QApplication::windowIcon();
        // The program icon must not itself be empty; otherwise two empty icons would compare equal
        // and prove nothing.
        QVERIFY(!program.pixmap(32, 32).isNull());
        // Icons are compared as 32×32 images, one window per kind: box, prism and torus.
        for (const char* window : { "Форма3", "Форма19", "Форма38" })
            QCOMPARE(
                Открыть(window)->windowIcon().pixmap(32, 32).toImage(), program.pixmap(32, 32).toImage());
    }

    // --- Worked examples in every window ---------------------------------------------------

    void examples_data()
    {
        // input goes through Заполнить and expected through Проверить after one click on
        // Комманда1. Only the fields named are checked.
        QTest::addColumn<QString>("window");
        QTest::addColumn<Пары>("input");
        QTest::addColumn<Пары>("expected");
        // Mass in kg = volume in mm³ × density / 10⁶. With the default material, 1 000 000 × 7,85
        // / 10⁶ = 7,85.
        QTest::newRow("box") << "Форма3" << Пары { "Длина=100", "Ширина=100", "Высота=100" }
                             << Пары { "Масса=7,85", "Объем=1000000", "Площадь=60000", "Текст3= кг ",
                                    "Текст2= куб. мм", "Текст1= кв. мм" };
        // "0" is a listed count, so it is chosen before the sizes are typed, and 7,85 shows as 8.
        QTest::newRow("box 0 decimals")
            << "Форма3" << Пары { "Комбо3=0", "Длина=100", "Ширина=100", "Высота=100" }
            << Пары { "Масса=8", "Объем=1000000" };
        // A 1 mm³ box weighs 0,00000785 kg. With 15 places it shows in exponent form; with the
        // default 3 places (next row) it rounds to 0.
        QTest::newRow("box 1x1x1 15 decimals")
            << "Форма3" << Пары { "Комбо3=15", "Длина=1", "Ширина=1", "Высота=1" }
            << Пары { "Масса=7,85E-06", "Объем=1", "Площадь=6" };
        QTest::newRow("box 1x1x1 3 decimals")
            << "Форма3" << Пары { "Длина=1", "Ширина=1", "Высота=1" } << Пары { "Масса=0" };
        // A typed point acts as the decimal separator: 2,5·2·2 = 10 and S = 2(5+5+4) = 28.
        QTest::newRow("box point decimal")
            << "Форма3" << Пары { "Длина=2.5", "Ширина=2", "Высота=2" } << Пары { "Объем=10", "Площадь=28" };
        // In cylinder mode the hidden inner diameter reads 0. The mass is 7853,982 × 7,85/10⁶ =
        // 0,0617, shown as 0,062.
        QTest::newRow("cylinder") << "Форма4" << Пары { "Диаметр=10", "Длина=100" }
                                  << Пары { "Объем=7853,982", "Площадь=3298,672", "Масса=0,062",
                                         "Текст3= кг ", "Текст2= куб. мм", "Текст1= кв. мм", "Диаметр_в=0" };
        // Опция2 is clicked before any typing, so Диаметр_в is already shown when 8 is typed into
        // it.
        QTest::newRow("pipe") << "Форма4" << Пары { "Опция2=click", "Диаметр=10", "Диаметр_в=8", "Длина=100" }
                              << Пары { "Объем=2827,433", "Площадь=5711,415", "Масса=0,022" };
        QTest::newRow("pipe d = D") << "Форма4"
                                    << Пары { "Опция2=click", "Диаметр=10", "Диаметр_в=10", "Длина=100" }
                                    << Пары { "Объем=0", "Масса=0", "Площадь=6283,185" };
        QTest::newRow("cone") << "Форма5" << Пары { "Диаметр=30", "Диаметр0=10", "Длина=40" }
                              << Пары { "Угол=28° 04' 21\"", "Площадь=3376,022", "Объем=13613,568",
                                     "Масса=0,107", "Текст1= кв. мм", "Текст2= куб. мм", "Текст3= кг " };
        // Диаметр0 left empty shows 0 after the run, and the cone is computed with a point top.
        QTest::newRow("full cone") << "Форма5" << Пары { "Диаметр=100", "Длина=50" }
                                   << Пары { "Диаметр0=0", "Угол=90° 00' 00\"", "Площадь=18961,189",
                                          "Объем=130899,694", "Масса=1,028" };
        QTest::newRow("cone as cylinder")
            << "Форма5" << Пары { "Диаметр=10", "Диаметр0=10", "Длина=100" }
            << Пары { "Угол=0° 00' 00\"", "Площадь=3298,672", "Объем=7853,982", "Масса=0,062" };
        // 523598,776 × 7,85/10⁶ = 4,110, shown as "4,11" without its trailing zero.
        QTest::newRow("sphere 100") << "Форма6" << Пары { "Диаметр=100" }
                                    << Пары { "Масса=4,11", "Объем=523598,776", "Площадь=31415,927",
                                           "Текст1= кв. мм", "Текст2= куб. мм", "Текст3= кг " };
        QTest::newRow("sphere 10") << "Форма6" << Пары { "Диаметр=10" }
                                   << Пары { "Масса=0,004", "Объем=523,599", "Площадь=314,159" };
        // Aluminium is chosen before the diameter is typed. D = 50 gives V = 65449,847 and a mass
        // of 0,177.
        QTest::newRow("sphere aluminium")
            << "Форма6" << Пары { "Комбо1=Алюминий", "Диаметр=50" } << Пары { "Масса=0,177" };
        QTest::newRow("pyramid frustum")
            << "Форма7" << Пары { "So=400", "Sv=100", "h=30" }
            << Пары { "Объем=7000", "Масса=0,055", "Текст3= кг", "Текст2= куб. мм" };
        // Sv left empty shows 0 after the run, as Диаметр0 does in the cone.
        QTest::newRow("full pyramid")
            << "Форма7" << Пары { "So=100", "h=30" } << Пары { "Sv=0", "Объем=1000", "Масса=0,008" };
        // 54454,273 × 7,85/10⁶ = 0,4275, shown as 0,427.
        QTest::newRow("segment") << "Форма8" << Пары { "R=50", "h=20" }
                                 << Пары { "a=40", "Объем=54454,273", "Масса=0,427", "Sб=6283,185",
                                        "S=11309,734", "Текст1=мм", "Текст2=куб.мм", "Текст3=кг",
                                        "Текст4=кв.мм", "Текст5=кв.мм" };
        QTest::newRow("segment whole sphere")
            << "Форма8" << Пары { "R=50", "h=100" }
            << Пары { "a=0", "Объем=523598,776", "Sб=31415,927", "S=31415,927" };
        QTest::newRow("sector") << "Форма9" << Пары { "R=50", "a=40" }
                                << Пары { "h=20", "Объем=104719,755", "Масса=0,822", "Sб=6283,185",
                                       "S=12566,371", "Текст1=мм", "Текст2=куб.мм", "Текст3=кг",
                                       "Текст4=кв.мм", "Текст5=кв.мм" };
        QTest::newRow("layer") << "Форма10" << Пары { "R=50", "a=40", "h=10" }
                               << Пары { "b=30", "Объем=39793,507", "Масса=0,312", "Sб=3141,593",
                                      "S=10995,574", "Текст1=мм", "Текст2=куб.мм", "Текст3=кг",
                                      "Текст4=кв.мм", "Текст5=кв.мм" };
        QTest::newRow("prism 6") << "Форма19" << Пары { "N=6", "D1=100" }
                                 << Пары { "L=57,735", "Угол=60° 00' 00\"", "D2=115,47", "M=6,798",
                                        "Sосн=8660,254", "Sбок=34641,016", "Sпол=51961,524",
                                        "Объем=866025,404", "Текст1= кг ", "Текст2= куб. мм",
                                        "Текст3= кв. мм", "Текст4= кв. мм", "Текст5= кв. мм" };
        QTest::newRow("prism 6, 0 decimals")
            << "Форма19" << Пары { "N=6", "Комбо3=0", "D1=100" }
            << Пары { "Sосн=8660", "Sбок=34641", "Sпол=51962", "Объем=866025" };
        // Only D1 is typed, so N and h keep their opening 4 and 100 (see openingDefaults).
        QTest::newRow("prism 4") << "Форма19" << Пары { "D1=100" }
                                 << Пары { "L=100", "D2=141,421", "Sосн=10000", "Sбок=40000", "Sпол=60000",
                                        "Угол=90° 00' 00\"" };
        QTest::newRow("prism 3") << "Форма19" << Пары { "N=3", "D1=100" }
                                 << Пары { "D2=200", "L=173,205", "Угол=120° 00' 00\"" };
        QTest::newRow("prism 7") << "Форма19" << Пары { "N=7", "D1=100" } << Пары { "Угол=51° 25' 43\"" };
        QTest::newRow("prism 75") << "Форма19" << Пары { "N=75", "D1=100" } << Пары { "Угол=4° 48' 00\"" };
        // This window opens with Резина as its material, which gives the 0,336 kg.
        QTest::newRow("torus rubber")
            << "Форма38" << Пары { "R=100", "d=20" } << Пары { "V=197392,088", "S=39478,418", "M=0,336" };
        // Steel: 197392,088 × 7,85/10⁶ = 1,5495, shown as 1,55.
        QTest::newRow("torus steel") << "Форма38" << Пары { "Комбо1=" + Сталь, "R=100", "d=20" }
                                     << Пары { "M=1,55" };
        QTest::newRow("horn torus") << "Форма38" << Пары { "R=10", "d=20" }
                                    << Пары { "V=19739,209", "S=3947,842", "M=0,034" };
        // With 0 places, 197392,088 becomes 197392 and 0,336 becomes 0.
        QTest::newRow("torus 0 decimals")
            << "Форма38" << Пары { "Комбо3=0", "R=100", "d=20" } << Пары { "V=197392", "S=39478", "M=0" };
    }
    void examples()
    {
        QFETCH(QString, window);
        QFETCH(Пары, input);
        QFETCH(Пары, expected);
        // Boxes records every message box raised while it lives, so a count of 0 at the end proves
        // the run raised none.
        Boxes boxes;
        QWidget* w = Открыть(window);
        QVERIFY(w);
        Заполнить(w, input);
        testing::click(Поле(w, "Комманда1"));
        Проверить(w, expected);
        QCOMPARE(boxes.count(), 0);
        // The picture is named after the data tag with spaces replaced by underscores.
        testing::shoot(w, QString(QTest::currentDataTag()).replace(' ', '_'));
    }

    // Mass in each unit; the volume and surface are in the unit itself and stay as they are.
    void everyUnit_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Пары>("input");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QStringList>("masses");
        const QStringList units { "мм", "см", "дм", "м" };
        auto add
            = [&](const char* name, const QString& window, const Пары& input, const QString& mass,
                  const QStringList& masses) { QTest::newRow(name) << window << input << mass << masses; };
        add("box", "Форма3", { "Длина=100", "Ширина=100", "Высота=100" }, "Масса",
            { "7,85", "7850", "7850000", "7850000000" });
        add("cylinder", "Форма4", { "Диаметр=10", "Длина=100" }, "Масса",
            { "0,062", "61,654", "61653,756", "61653755,827" });
        add("cone", "Форма5", { "Диаметр=30", "Диаметр0=10", "Длина=40" }, "Масса",
            { "0,107", "106,867", "106866,51", "106866510,1" });
        add("sphere", "Форма6", { "Диаметр=100" }, "Масса",
            { "4,11", "4110,25", "4110250,388", "4110250388,447" });
        add("pyramid", "Форма7", { "So=400", "Sv=100", "h=30" }, "Масса",
            { "0,055", "54,95", "54950", "54950000" });
        add("segment", "Форма8", { "R=50", "h=20" }, "Масса",
            { "0,427", "427,466", "427466,04", "427466040,398" });
        add("sector", "Форма9", { "R=50", "a=40" }, "Масса",
            { "0,822", "822,05", "822050,078", "822050077,689" });
        add("layer", "Форма10", { "R=50", "a=40", "h=10" }, "Масса",
            { "0,312", "312,379", "312379,03", "312379029,522" });
        add("prism", "Форма19", { "N=6", "D1=100" }, "M",
            { "6,798", "6798,299", "6798299,42", "6798299419,708" });
        add("torus", "Форма38", { "R=100", "d=20" }, "M",
            { "0,336", "335,567", "335566,55", "335566549,637" });
        Q_UNUSED(units);
    }
    // The four units are chosen in turn on one window, each recomputing from the same typed sizes.
    // Only the box window's volume, area and unit texts are checked afterwards, when м is the
    // unit.
    void everyUnit()
    {
        QFETCH(QString, window);
        QFETCH(Пары, input);
        QFETCH(QString, mass);
        QFETCH(QStringList, masses);
        Boxes boxes;
        QWidget* w = Открыть(window);
        Заполнить(w, input);
        const QStringList units { "мм", "см", "дм", "м" };
        for (int i = 0; i < units.size(); ++i) {
            // Choosing a unit recomputes at once.
            testing::choose(Поле(w, "Комбо2"), units[i]);
            QCOMPARE(testing::text(Поле(w, mass)), masses[i]);
        }
        if (window == "Форма3")
            Проверить(w, { "Объем=1000000", "Площадь=60000", "Текст2= куб. м", "Текст1= кв. м" });
        QCOMPARE(boxes.count(), 0);
    }

    // --- Checks and failures -------------------------------------------------------------

    void failures_data()
    {
        // focus names the control that must hold focus after the refusal; "" leaves focus
        // unchecked.
        QTest::addColumn<QString>("window");
        QTest::addColumn<Пары>("first"); // a successful run before the failing one
        QTest::addColumn<Пары>("input");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Пары>("after"); // fields after the box
        QTest::addColumn<QString>("focus");
        const Пары куб { "Длина=100", "Ширина=100", "Высота=100" };
        const Пары пустыеКуба { "Масса=", "Объем=", "Площадь=" };
        // The first run filled all three sizes. Emptying two refuses the run, clears the results
        // and leaves Длина and the mass unit label as they were.
        QTest::newRow("box one input")
            << "Форма3" << куб << Пары { "Ширина=", "Высота=" } << Извините << Уточните
            << (пустыеКуба + Пары { "Длина=100", "Текст3= кг " }) << "";
        // A lone comma, two separators, a density of 0, "," or nothing are all refused with the
        // same message. "0" and "," are no listed materials, so Заполнить types them.
        QTest::newRow("box lone comma")
            << "Форма3" << куб << Пары { "Длина=," } << Извините << Уточните << пустыеКуба << "";
        QTest::newRow("box two separators")
            << "Форма3" << куб << Пары { "Длина=1.,5" } << Извините << Уточните << пустыеКуба << "";
        QTest::newRow("box density 0")
            << "Форма3" << куб << Пары { "Комбо1=0" } << Извините << Уточните << пустыеКуба << "";
        QTest::newRow("box density comma")
            << "Форма3" << куб << Пары { "Комбо1=," } << Извините << Уточните << пустыеКуба << "";
        QTest::newRow("box density emptied")
            << "Форма3" << куб << Пары { "Комбо1=" } << Извините << Уточните << пустыеКуба << "";
        // After a good pipe, d = 12 > D = 10 gets its own message, and the refused 12 stays in its
        // field.
        QTest::newRow("pipe d > D") << "Форма4" << Пары { "Опция2=click", "Диаметр=10", "Длина=100" }
                                    << Пары { "Диаметр_в=12" } << Извините
                                    << "Внутренний диаметр должен быть меньше наружного"
                                    << Пары { "Масса=", "Объем=", "Площадь=", "Диаметр_в=12" } << "";
        QTest::newRow("pipe emptied") << "Форма4" << Пары { "Опция2=click", "Диаметр=10", "Длина=100" }
                                      << Пары { "Диаметр=", "Диаметр_в=", "Длина=" } << Извините << Уточните
                                      << Пары { "Масса=", "Объем=", "Площадь=" } << "";
        // The expected message holds a carriage return, compared exactly as the box holds it.
        QTest::newRow("cone d > D") << "Форма5" << Пары { "Диаметр=30", "Длина=40" } << Пары { "Диаметр0=40" }
                                    << Извините << "Диаметр основания должен\rбыть больше диаметра вершины!"
                                    << Пары { "Масса=", "Площадь=", "Угол=", "Объем=" } << "";
        QTest::newRow("cone height 0")
            << "Форма5" << Пары { "Диаметр=30", "Длина=40" } << Пары { "Длина=0" } << Извините << Уточните
            << Пары { "Масса=", "Площадь=", "Угол=", "Объем=" } << "";
        // No first run. With only the base diameter typed, the window fills Диаметр0 with 0 and
        // still refuses the missing height.
        QTest::newRow("cone no height") << "Форма5" << Пары {} << Пары { "Диаметр=30" } << Извините
                                        << Уточните << Пары { "Диаметр0=0", "Угол=" } << "";
        QTest::newRow("sphere comma") << "Форма6" << Пары { "Диаметр=10" } << Пары { "Диаметр=," } << Извините
                                      << Уточните << Пары { "Масса=", "Объем=", "Площадь=" } << "";
        QTest::newRow("pyramid no height")
            << "Форма7" << Пары { "So=400", "h=30" } << Пары { "h=" } << Извините << Уточните
            << Пары { "Масса=", "Объем=", "So=400" } << "";
        QTest::newRow("pyramid Sv emptied") << "Форма7" << Пары { "So=400", "h=30" } << Пары { "Sv=" }
                                            << Извините << Уточните << Пары { "Масса=", "Объем=" } << "";
        const Пары пятьПустых { "Масса=", "Объем=", "Sб=", "S=" };
        // h = 120 > 2R = 100. a is cleared along with the results, while h and R keep what was
        // typed.
        QTest::newRow("segment h > 2R") << "Форма8" << Пары { "R=50", "h=20" } << Пары { "h=120" } << Извините
                                        << Уточните << (пятьПустых + Пары { "a=", "h=120", "R=50" }) << "";
        QTest::newRow("segment only R")
            << "Форма8" << Пары {} << Пары { "R=50" } << Извините << Уточните << пятьПустых << "";
        // R = 30 < a = 40. The derived h is cleared and a stays.
        QTest::newRow("sector a > R") << "Форма9" << Пары { "R=50", "a=40" } << Пары { "R=30" } << Извините
                                      << Уточните << (пятьПустых + Пары { "h=", "a=40" }) << "";
        // a = 40 lies 30 from the centre, and 30 + 25 = 55 passes R = 50.
        QTest::newRow("layer past the pole")
            << "Форма10" << Пары { "R=50", "a=40", "h=10" } << Пары { "h=25" } << Извините << Уточните
            << (пятьПустых + Пары { "b=", "a=40", "h=25", "R=50" }) << "";
        // The only row with its own title; focus moves to the emptied h.
        QTest::newRow("prism h emptied")
            << "Форма19" << Пары { "D1=100" } << Пары { "h=" } << "Ошибка"
            << "Укажите толщину N-угольника"
            << Пары { "L=", "Угол=", "D2=", "M=", "Sосн=", "Sбок=", "Sпол=", "Объем=", "D1=100" } << "h";
        QTest::newRow("prism lone comma")
            << "Форма19" << Пары { "D1=100" } << Пары { "D1=," } << Извините << "Ошибка в выборе параметров"
            << Пары { "L=", "Угол=", "D2=", "M=", "Sосн=", "Sбок=", "Sпол=", "Объем=", "Текст1= кг " } << "";
        QTest::newRow("prism density 0")
            << "Форма19" << Пары { "D1=100" } << Пары { "Комбо1=0" } << Извините
            << "Ошибка в выборе параметров" << Пары { "M=", "Объем=", "L=" } << "";
        // R = 5 < d/2 = 10, and focus goes to R.
        QTest::newRow("torus d/2 > R")
            << "Форма38" << Пары { "R=100", "d=20" } << Пары { "R=5" } << Извините
            << "Радиус вращения должен быть больше чем\rполовина диаметра вращающегося круга!"
            << Пары { "V=", "S=", "M=" } << "R";
        QTest::newRow("torus R emptied") << "Форма38" << Пары { "R=100", "d=20" } << Пары { "R=" } << Извините
                                         << Уточните << Пары { "V=", "S=", "M=" } << "";
        // A 308-digit run of nines is about 10³⁰⁸, under the largest double, but the product of
        // three such sizes is far beyond it. The rows expect the usual refusal and empty results.
        const QString девятки(308, QLatin1Char('9'));
        QTest::newRow("box of 308 nines")
            << "Форма3" << куб << Пары { "Длина=" + девятки, "Ширина=" + девятки, "Высота=" + девятки }
            << Извините << Уточните << пустыеКуба << "";
        QTest::newRow("cone of 308 nines")
            << "Форма5" << Пары { "Диаметр=30", "Диаметр0=10", "Длина=40" }
            << Пары { "Диаметр=" + девятки, "Длина=" + девятки } << Извините << Уточните
            << Пары { "Масса=", "Площадь=", "Угол=", "Объем=" } << "";
        QTest::newRow("prism of 308 nines")
            << "Форма19" << Пары { "D1=100" } << Пары { "D1=" + девятки } << Извините
            << "Ошибка в выборе параметров" << Пары { "L=", "M=" } << "";
        QTest::newRow("torus density comma") << "Форма38" << Пары { "R=100", "d=20" } << Пары { "Комбо1=," }
                                             << Извините << Уточните << Пары { "V=", "S=", "M=" } << "";
    }
    void failures()
    {
        QFETCH(QString, window);
        QFETCH(Пары, first);
        QFETCH(Пары, input);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(Пары, after);
        QFETCH(QString, focus);
        // Read before the row and compared at its end, so a refused run must leave
        // platform::ПойманоИсключений where it was.
        const int пойманоПрежде = platform::ПойманоИсключений();
        Boxes boxes;
        QWidget* w = Открыть(window);
        // A first run, where given, must pass silently, so results exist for the failing run to
        // clear.
        if (!first.isEmpty()) {
            Заполнить(w, first);
            testing::click(Поле(w, "Комманда1"));
            QCOMPARE(boxes.count(), 0);
        }
        Заполнить(w, input);
        testing::click(Поле(w, "Комманда1"));
        // Exactly one box: the failing click must raise no second one.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastTitle(), title);
        QCOMPARE(boxes.lastText(), message);
        QCOMPARE(boxes.all.last().значок, platform::Значок::Информация);
        Проверить(w, after);
        // No result of an earlier run stays beside the values the box refused.
        QCOMPARE(Непустые(w), QStringList());
        // Focus is checked only on rows that name a field.
        if (!focus.isEmpty())
            QCOMPARE(w->focusWidget(), Поле(w, focus));
        QCOMPARE(platform::ПойманоИсключений(), пойманоПрежде);
    }

    // A run with nothing to compute ends silently, whatever starts it, and leaves no result of an
    // earlier run beside the emptied inputs.
    void emptiedInputsEmptyResults_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Пары>("first");
        QTest::addColumn<Пары>("emptied");
        // start goes to Заполнить as a one-pair list, so a click, a listed item or a listed face
        // count such as "N=8" all take the same path.
        QTest::addColumn<QString>("start"); // "name=value": a list item chosen, or a click
        // clang-format off
        QTest::newRow("box") << "Форма3" << Пары { "Длина=100", "Ширина=100", "Высота=100" } << Пары { "Длина=", "Ширина=", "Высота=" } << "Комманда1=click";
        QTest::newRow("box, unit") << "Форма3" << Пары { "Длина=100", "Ширина=100", "Высота=100" } << Пары { "Длина=", "Ширина=", "Высота=" } << "Комбо2=см";
        QTest::newRow("cylinder") << "Форма4" << Пары { "Диаметр=10", "Длина=100" } << Пары { "Диаметр=", "Длина=" } << "Комманда1=click";
        // D and length are emptied in pipe mode, then Опция1 returns to the cylinder, which
        // recomputes at once (see cylinderOptions).
        QTest::newRow("pipe back to cylinder") << "Форма4" << Пары { "Опция2=click", "Диаметр=10", "Диаметр_в=8", "Длина=100" } << Пары { "Диаметр=", "Длина=" } << "Опция1=click";
        QTest::newRow("cone") << "Форма5" << Пары { "Диаметр=30", "Диаметр0=10", "Длина=40" } << Пары { "Диаметр=", "Длина=" } << "Комманда1=click";
        QTest::newRow("sphere, decimals") << "Форма6" << Пары { "Диаметр=100" } << Пары { "Диаметр=" } << "Комбо3=5";
        QTest::newRow("pyramid, material") << "Форма7" << Пары { "So=400", "Sv=100", "h=30" } << Пары { "So=", "h=" } << "Комбо1=Медь";
        QTest::newRow("segment") << "Форма8" << Пары { "R=50", "h=20" } << Пары { "R=", "h=" } << "Комманда1=click";
        QTest::newRow("sector") << "Форма9" << Пары { "R=50", "a=40" } << Пары { "R=", "a=" } << "Комманда1=click";
        QTest::newRow("layer") << "Форма10" << Пары { "R=50", "a=40", "h=10" } << Пары { "R=", "a=", "h=" } << "Комманда1=click";
        // Only D1 is emptied, and choosing 8 faces then runs with no diameter.
        QTest::newRow("prism, faces") << "Форма19" << Пары { "N=6", "D1=100" } << Пары { "D1=" } << "N=8";
        QTest::newRow("torus") << "Форма38" << Пары { "R=100", "d=20" } << Пары { "R=", "d=" } << "Комманда1=click";
        // clang-format on
    }
    void emptiedInputsEmptyResults()
    {
        QFETCH(QString, window);
        QFETCH(Пары, first);
        QFETCH(Пары, emptied);
        QFETCH(QString, start);
        Boxes boxes;
        QWidget* w = Открыть(window);
        Заполнить(w, first);
        testing::click(Поле(w, "Комманда1"));
        // Guards the row: had the first run shown no result, the final empty check would prove
        // nothing.
        QVERIFY(!Непустые(w).isEmpty());
        // Emptying only types; the start step that follows is what runs.
        Заполнить(w, emptied);
        Заполнить(w, { start });
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(Непустые(w), QStringList());
    }

    // With every input empty, "Считать" and the lists do nothing at all.
    void emptyInputsDoNothing_data()
    {
        QTest::addColumn<QString>("window");
        // The result fields checked per window; each must stay empty.
        QTest::addColumn<QStringList>("results");
        QTest::newRow("box") << "Форма3" << QStringList { "Масса", "Объем", "Площадь" };
        QTest::newRow("cylinder") << "Форма4" << QStringList { "Масса", "Объем", "Площадь" };
        QTest::newRow("cone") << "Форма5" << QStringList { "Масса", "Угол" };
        QTest::newRow("sphere") << "Форма6" << QStringList { "Масса" };
        QTest::newRow("pyramid") << "Форма7" << QStringList { "Масса" };
        QTest::newRow("segment") << "Форма8" << QStringList { "a", "Масса" };
        QTest::newRow("sector") << "Форма9" << QStringList { "h", "Масса" };
        QTest::newRow("layer") << "Форма10" << QStringList { "b", "Масса" };
        QTest::newRow("prism") << "Форма19" << QStringList { "L", "M" };
        QTest::newRow("torus") << "Форма38" << QStringList { "V", "M" };
    }
    void emptyInputsDoNothing()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, results);
        Boxes boxes;
        QWidget* w = Открыть(window);
        // Every way to start a run is tried on a fresh window: a click, then a choice in each of
        // the three lists.
        testing::click(Поле(w, "Комманда1"));
        testing::choose(Поле(w, "Комбо1"), "Медь");
        testing::choose(Поле(w, "Комбо2"), "см");
        testing::choose(Поле(w, "Комбо3"), "5");
        QCOMPARE(boxes.count(), 0);
        for (const QString& r : results)
            QCOMPARE(testing::text(Поле(w, r)), QString());
        // Where the window has Текст1, that unit label must still be a single space, its text
        // before any run.
        if (auto* unit = w->findChild<QLabel*>("Текст1"))
            QCOMPARE(unit->text(), QString(" "));
        // The cone fills Диаметр0 with 0 on a run with some input (see "cone no height"); with no
        // input at all it stays empty.
        if (window == "Форма5")
            QCOMPARE(testing::text(Поле(w, "Диаметр0")), QString());
    }

    // Every named control is there, with its caption where it has one.
    void namedControls_data()
    {
        // names must all exist; captions are compared only for labels and buttons.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<Пары>("captions");
        // Controls common to all ten windows, with the captions the common ones share.
        const QStringList общие { "Комбо1", "Комбо2", "Комбо3", "Комманда1", "Комманда2", "Picture1",
            "Метка1", "Метка2" };
        const Пары подписи { "Метка1=Материал или его плотность", "Метка2=Единица измерения",
            "Комманда1=Считать", "Комманда2=Выход" };
        QTest::newRow("box") << "Форма3"
                             << (общие
                                    + QStringList { "Метка9", "Проверка1", "Метка10", "Метка3", "Метка4",
                                        "Метка5", "Длина", "Ширина", "Высота", "Строка1", "Метка6", "Площадь",
                                        "Текст1", "Метка7", "Объем", "Текст2", "Метка8", "Масса", "Текст3" })
                             << (подписи
                                    + Пары { "Метка10=Знаков после запятой", "Метка3=Длина", "Метка4=Ширина",
                                        "Метка5=Высота", "Метка6=Площадь", "Метка7=Объем", "Метка8=Масса" });
        QTest::newRow("cylinder") << "Форма4"
                                  << (общие
                                         + QStringList { "Метка9", "Проверка1", "Метка10", "Рамка1", "Опция1",
                                             "Опция2", "Метка3", "Метка4", "Метка5", "Диаметр", "Диаметр_в",
                                             "Длина", "Строка1", "Метка6", "Площадь", "Текст1", "Метка7",
                                             "Объем", "Текст2", "Метка8", "Масса", "Текст3" })
                                  << (подписи
                                         + Пары { "Метка10=Знаков после запятой", "Опция1=Цилиндр",
                                             "Опция2=Труба", "Метка3=D наружный", "Метка4=D внутренний",
                                             "Метка5=Длина", "Метка6=Площадь", "Метка7=Объем",
                                             "Метка8=Масса" });
        QTest::newRow("cone") << "Форма5"
                              << (общие
                                     + QStringList { "Метка9", "Диаметр", "Диаметр0", "Длина", "Метка3",
                                         "Метка4", "Метка5", "Угол", "Угол0", "Площадь", "Метка6", "Текст1",
                                         "Объем", "Метка7", "Текст2", "Масса", "Метка8", "Текст3", "Строка1",
                                         "Строка2", "Строка3" })
                              << (подписи
                                     + Пары { "Метка9=Знаков после запятой", "Метка4=D max (основания)",
                                         "Метка3=D min (вершины)", "Метка5=Высота", "Угол0=Угол при вершине",
                                         "Метка6=Площадь", "Метка7=Объем", "Метка8=Масса" });
        QTest::newRow("sphere") << "Форма6"
                                << (общие
                                       + QStringList { "Метка11", "Диаметр", "Метка3", "Площадь", "Метка6",
                                           "Текст1", "Объем", "Метка7", "Текст2", "Масса", "Метка8", "Текст3",
                                           "Строка1" })
                                << (подписи
                                       + Пары { "Метка11=Знаков после запятой", "Метка3=Диаметр",
                                           "Метка6=Площадь", "Метка7=Объем", "Метка8=Масса" });
        QTest::newRow("pyramid") << "Форма7"
                                 << (общие
                                        + QStringList { "Метка9", "So", "Sv", "h", "Метка3", "Метка4",
                                            "Метка5", "Объем", "Метка7", "Текст2", "Масса", "Метка8",
                                            "Текст3", "Строка1", "Строка2" })
                                 << (подписи
                                        + Пары { "Метка9=Знаков после запятой", "Метка3=Площадь основания",
                                            "Метка4=Площадь вершины", "Метка5=Высота", "Метка7=Объем",
                                            "Метка8=Масса" });
        // Shared by segment, sector and layer.
        const QStringList шар { "Рисунок1", "Строка1", "Объем", "Масса", "Sб", "S", "Текст1", "Текст2",
            "Текст3", "Текст4", "Текст5" };
        QTest::newRow("segment")
            << "Форма8"
            << (общие + шар + QStringList { "Метка11", "R", "h", "a", "Метка3", "Метка4", "Метка7" })
            << (подписи
                   + Пары { "Метка11=Знаков после запятой", "Метка3=Радиус сферы \"R\"",
                       "Метка4=Высота сегмента \"h\"", "Метка7=Размер a" });
        QTest::newRow("sector")
            << "Форма9"
            << (общие + шар + QStringList { "Метка10", "R", "a", "h", "Метка3", "Метка4", "Метка5" })
            << (подписи
                   + Пары { "Метка10=Знаков после запятой", "Метка3=Радиус сферы \"R\"",
                       "Метка4=Половина хорды \"а\"", "Метка5=Размер h" });
        QTest::newRow("layer") << "Форма10"
                               << (общие + шар
                                      + QStringList { "Метка11", "R", "a", "h", "b", "Метка3", "Метка4",
                                          "Метка5", "Метка7" })
                               << (подписи
                                      + Пары { "Метка11=Знаков после запятой", "Метка3=Радиус сферы \"R\"",
                                          "Метка4=Половина хорды \"а\"", "Метка5=Толщина слоя \"h\"",
                                          "Метка7=Размер b" });
        QTest::newRow("prism") << "Форма19"
                               << (общие
                                      + QStringList { "Метка11", "Метка10", "N", "Метка4", "D1", "Метка3",
                                          "h", "Метка5", "Рисунок1", "L", "Угол", "D2", "M", "Текст12",
                                          "Текст1", "Объем", "Метка9", "Текст2", "Sосн", "Метка6", "Текст3",
                                          "Sбок", "Метка7", "Текст4", "Sпол", "Метка8", "Текст5", "Строка1",
                                          "Строка2" })
                               << (подписи
                                      + Пары { "Метка11=Знаков после запятой", "Метка4=Количество граней",
                                          "Метка3=Диаметр вписанной окружности", "Метка5=Высота призмы",
                                          "Текст12= Масса", "Метка9= Объем", "Метка6=Площадь основания",
                                          "Метка7=Площадь боковая", "Метка8=Площадь полная" });
        QTest::newRow("torus") << "Форма38"
                               << (общие
                                      + QStringList { "Метка9", "Рамка1", "R", "d", "Изображение1", "Рамка2",
                                          "V", "Метка3", "S", "Метка4", "M", "Метка5" })
                               << (подписи
                                      + Пары { "Метка9=Знаков после запятой", "Метка3=Объем",
                                          "Метка4=Площадь поверхности", "Метка5=Масса" });
    }
    void namedControls()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, names);
        QFETCH(Пары, captions);
        QWidget* w = Открыть(window);
        // Each missing name fails with that name as the message.
        for (const QString& имя : names)
            QVERIFY2(w->findChild<QWidget*>(имя), qPrintable(имя));
        for (const QString& пара : captions) {
            const QString имя = пара.section(QLatin1Char('='), 0, 0);
            QWidget* поле = w->findChild<QWidget*>(имя);
            QVERIFY2(поле, qPrintable(имя));
            QString подпись;
            // A control that is neither QLabel nor QAbstractButton yields an empty caption, which
            // fails against any nonempty expected one.
            if (auto* метка = qobject_cast<QLabel*>(поле))
                подпись = метка->text();
            else if (auto* кнопка = qobject_cast<QAbstractButton*>(поле))
                подпись = кнопка->text();
            QCOMPARE(подпись, пара.section(QLatin1Char('='), 1));
        }
    }

    void openingDefaults_data()
    {
        // expected holds each window's own defaults; the lists common to all are checked in the
        // slot.
        QTest::addColumn<QString>("window");
        QTest::addColumn<Пары>("expected");
        QTest::addColumn<QString>("focus");
        QTest::newRow("box") << "Форма3" << Пары { "Комбо1=" + Сталь, "Метка9=Поверх окон /вкл" } << "Длина";
        QTest::newRow("cylinder") << "Форма4" << Пары { "Диаметр_в=0", "Метка9=Поверх окон /вкл" }
                                  << "Диаметр";
        QTest::newRow("pyramid") << "Форма7" << Пары { "Sv=0" } << "So";
        QTest::newRow("prism") << "Форма19"
                               << Пары { "h=100", "N=4", "Метка10=основание призмы - правильный N-угольник" }
                               << "D1";
        QTest::newRow("torus") << "Форма38" << Пары { "Комбо1=Резина" } << "R";
    }
    void openingDefaults()
    {
        QFETCH(QString, window);
        QFETCH(Пары, expected);
        QFETCH(QString, focus);
        QWidget* w = Открыть(window);
        Проверить(w, expected);
        // Every listed window opens with unit мм and 3 places.
        Проверить(w, { "Комбо2=мм", "Комбо3=3" });
        auto* материалы = testing::child<QComboBox>(w, "Комбо1");
        // 59 materials, from Алюминий at index 0 to Эбонит at index 58.
        QCOMPARE(материалы->count(), 59);
        QCOMPARE(материалы->itemText(0), QString("Алюминий"));
        QCOMPARE(материалы->itemText(58), QString("Эбонит"));
        QCOMPARE(
            материалы->toolTip(), QString("Выберите необходимый материал или введите значение плотности"));
        // 4 units and 16 decimal counts.
        QCOMPARE(testing::child<QComboBox>(w, "Комбо2")->count(), 4);
        QCOMPARE(testing::child<QComboBox>(w, "Комбо3")->count(), 16);
        // The first input field has focus when the window opens.
        QCOMPARE(w->focusWidget(), Поле(w, focus));
    }

    // --- Mended cases ----------------------------------------------------------------------

    void decimalsTakeOnlyListedCounts()
    {
        Boxes boxes;
        auto* w = testing::open<Форма3>();
        Заполнить(w, { "Длина=2,125", "Ширина=1", "Высота=1" });
        // "16" is no listed count, so the 6 is refused while typing and the combo keeps "1".
        testing::retype(w->Комбо3, "16"); // the 6 is refused
        QCOMPARE(w->Комбо3->currentText(), QString("1"));
        testing::type(w->Комбо3, "x-");
        QCOMPARE(w->Комбо3->currentText(), QString("1"));
        testing::click(w->Комманда1);
        // 2,125·1·1 = 2,125, shown with 1 place as 2,1.
        QCOMPARE(w->Объем->text(), QString("2,1"));
        // Typing alone computes nothing; the count takes effect at the next computation.
        testing::retype(w->Комбо3, "2");
        QCOMPARE(w->Объем->text(), QString("2,1"));
        testing::click(w->Комманда1);
        // With two places, 2,125 rounds up to 2,13.
        QCOMPARE(w->Объем->text(), QString("2,13"));
        // An emptied list takes its last count back.
        testing::retype(w->Комбо3, "");
        testing::click(w->Комманда1);
        // The run restores 2, the count in use before the list was emptied, and computes with it.
        QCOMPARE(w->Комбо3->currentText(), QString("2"));
        QCOMPARE(w->Объем->text(), QString("2,13"));
        QCOMPARE(boxes.count(), 0);
    }

    // A typed count or density waits for the next computation, also past Enter or leaving the list.
    void typingInListsRunsNothing()
    {
        Boxes boxes;
        auto* w = testing::open<Форма3>();
        // 100·100·0,125 = 1250 mm³ × 7,85/10⁶ = 0,0098, shown with 3 places as 0,01.
        Заполнить(w, { "Длина=100", "Ширина=100", "Высота=0,125" });
        testing::click(w->Комманда1);
        QCOMPARE(w->Масса->text(), QString("0,01"));
        testing::retype(w->Комбо3, "5");
        // Enter in the decimals list leaves the old result.
        testing::key(w->Комбо3, Qt::Key_Return, "\r");
        QCOMPARE(w->Масса->text(), QString("0,01"));
        // Moving focus out of the list leaves it too.
        w->Комбо3->setFocus();
        w->Длина->setFocus();
        QCOMPARE(w->Масса->text(), QString("0,01"));
        testing::retype(w->Комбо1, "2");
        testing::key(w->Комбо1, Qt::Key_Return, "\r");
        QCOMPARE(w->Масса->text(), QString("0,01"));
        testing::click(w->Комманда1);
        // Density 2 and 5 places: 1250·2/10⁶ = 0,0025.
        QCOMPARE(w->Масса->text(), QString("0,0025"));
        QCOMPARE(w->Комбо3->currentText(), QString("5"));
        QCOMPARE(boxes.count(), 0);
    }

    void typedDensity_data()
    {
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("mass");
        // A 10⁶ mm³ box weighs, in kg, exactly the density typed, so "7.85" with a point gives
        // 7,85.
        QTest::newRow("comma") << "2,7"
                               << "2,7";
        QTest::newRow("point") << "7.85"
                               << "7,85";
        QTest::newRow("whole") << "11"
                               << "11";
    }
    void typedDensity()
    {
        QFETCH(QString, density);
        QFETCH(QString, mass);
        Boxes boxes;
        auto* w = testing::open<Форма3>();
        Заполнить(w, { "Длина=100", "Ширина=100", "Высота=100" });
        testing::retype(w->Комбо1, density);
        QCOMPARE(w->Масса->text(), QString()); // typing runs nothing
        testing::click(w->Комманда1);
        QCOMPARE(w->Масса->text(), mass);
        QCOMPARE(boxes.count(), 0);
    }

    void densityThatIsNoNumber()
    {
        // Letters can't be typed or pasted, but a listed name cut short by Backspace is none.
        Boxes boxes;
        auto* w = testing::open<Форма6>();
        Заполнить(w, { "Диаметр=100" });
        testing::click(w->Комманда1);
        testing::key(w->Комбо1, Qt::Key_End);
        // Backspace from the end until 5 characters remain turns "Сталь конструкционная" into
        // "Сталь", neither a listed name nor a number.
        while (w->Комбо1->currentText().size() > 5)
            testing::key(w->Комбо1, Qt::Key_Backspace, "\b");
        QCOMPARE(w->Комбо1->currentText(), QString("Сталь"));
        testing::click(w->Комманда1);
        // The refusal also clears the results of the earlier run.
        QCOMPARE(boxes.lastText(), Уточните);
        QCOMPARE(w->Масса->text(), QString());
        QCOMPARE(w->Объем->text(), QString());
    }

    void keyFilters()
    {
        auto* w = testing::open<Форма3>();
        // Letters are dropped while digits, comma and point are kept: "1a2,5.x" becomes "12,5.".
        testing::type(w->Длина, "1a2,5.x");
        QCOMPARE(w->Длина->text(), QString("12,5."));
        testing::key(w->Длина, Qt::Key_Backspace, "\b");
        QCOMPARE(w->Длина->text(), QString("12,5"));
        // The letter and the minus are dropped: "7ж,8-5" becomes 7,85.
        testing::retype(w->Комбо1, "7ж,8-5");
        QCOMPARE(w->Комбо1->currentText(), QString("7,85"));
        Заполнить(w, { "Ширина=1", "Высота=1" });
        testing::click(w->Комманда1);
        // 12,5·1·1 = 12,5, with the trailing point already removed by Backspace.
        QCOMPARE(w->Объем->text(), QString("12,5"));
        // A result field takes neither typing nor Backspace.
        testing::key(w->Объем, Qt::Key_End);
        testing::type(w->Объем, "9a");
        QCOMPARE(w->Объем->text(), QString("12,5"));
        testing::key(w->Объем, Qt::Key_Backspace, "\b");
        QCOMPARE(w->Объем->text(), QString("12,5"));
    }

    // Every filtered field of every window: no way in lets a refused character through, an
    // input still takes a good paste, and a result takes no text at all but still copies and
    // hands back what it shows.
    void nothingRefusedGetsIn_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Пары>("before");
        QTest::addColumn<QString>("field");
        // result is false for each input and Комбо1, true for each result field.
        QTest::addColumn<bool>("result");
        // One entry per window. The pipe's before clicks Опция2 so Диаметр_в is shown.
        const struct {
            const char* window;
            Пары before;
            QStringList inputs, results;
        } windows[] = {
            { "Форма3", {}, { "Длина", "Ширина", "Высота" }, { "Площадь", "Объем", "Масса" } },
            { "Форма4", { "Опция2=click" }, { "Диаметр", "Диаметр_в", "Длина" },
                { "Площадь", "Объем", "Масса" } },
            { "Форма5", {}, { "Диаметр", "Диаметр0", "Длина" }, { "Площадь", "Объем", "Масса", "Угол" } },
            { "Форма6", {}, { "Диаметр" }, { "Площадь", "Объем", "Масса" } },
            { "Форма7", {}, { "So", "Sv", "h" }, { "Объем", "Масса" } },
            { "Форма8", {}, { "R", "h" }, { "a", "S", "Sб", "Объем", "Масса" } },
            { "Форма9", {}, { "R", "a" }, { "h", "S", "Sб", "Объем", "Масса" } },
            { "Форма10", {}, { "R", "a", "h" }, { "b", "S", "Sб", "Объем", "Масса" } },
            { "Форма19", {}, { "D1", "h" }, { "L", "Угол", "D2", "M", "Sосн", "Sбок", "Sпол", "Объем" } },
            { "Форма38", {}, { "d", "R" }, { "M", "S", "V" } },
        };
        for (const auto& w : windows) {
            // Tags read "window field", so a failing row names both.
            for (const QString& field : w.inputs + QStringList { "Комбо1" })
                QTest::addRow("%s %s", w.window, qPrintable(field)) << w.window << w.before << field << false;
            for (const QString& field : w.results)
                QTest::addRow("%s %s", w.window, qPrintable(field)) << w.window << w.before << field << true;
        }
    }
    void nothingRefusedGetsIn()
    {
        QFETCH(QString, window);
        QFETCH(Пары, before);
        QFETCH(QString, field);
        QFETCH(bool, result);
        Boxes boxes;
        QWidget* w = Открыть(window);
        Заполнить(w, before);
        QWidget* поле = Поле(w, field);
        // For a combo the text checks use its line edit.
        auto* edit = qobject_cast<QLineEdit*>(поле);
        if (auto* combo = qobject_cast<QComboBox*>(поле))
            edit = combo->lineEdit();
        QVERIFY(edit);
        // Set directly, so every row starts from the same value.
        edit->setText("12,5"); // as a computation or typing leaves it
        // Each refused string is tried every way testing::waysIn knows; a non-empty answer lists
        // the ways it got in.
        for (const char* refused : { "-1", "1E+5", "2 5", "abc", "ж" })
            QVERIFY2(testing::waysIn(поле, refused).isEmpty(),
                qPrintable(refused + (" got in by " + testing::waysIn(поле, refused).join(", "))));
        // A plain digit gets in every way testing::ways lists for an input, and no way for a
        // result.
        QCOMPARE(testing::waysIn(поле, "5"), result ? QStringList() : testing::ways(поле));
        // After all the attempts the field must read 12,5 again.
        QCOMPARE(edit->text(), QString("12,5"));

        testing::key(поле, Qt::Key_A, "\x01", Qt::ControlModifier);
        // Cleared first, so a copy that did nothing cannot pass on stale clipboard text.
        QGuiApplication::clipboard()->clear();
        testing::key(поле, Qt::Key_C, "\x03", Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("12,5"));
        if (result && field != "Угол") { // an angle is sent as computed from the inputs
            // Double-clicking a result hands its text to register X.
            testing::doubleClick(поле);
            QCOMPARE(testing::registerX(), QString("12,5"));
        }
        QCOMPARE(boxes.count(), 0);
    }

    // A result wider than its field reads from its first digit after every run, the same one
    // again included, carries the whole number as its tooltip, and hands the whole number back.
    void longResultShowsFromItsStart()
    {
        auto* w = testing::open<Форма8>();
        w->show();
        // 15 places make both results longer than their fields.
        Заполнить(w, { "Комбо3=15", "R=50", "h=20" });
        testing::click(w->Комманда1);
        // A second run with the same inputs must again show the results from their start.
        testing::click(w->Комманда1);
        testing::shoot(w, "segment-15-decimals");
        // The mass carries 15 places after the comma.
        const QString масса = "0,427466040398451";
        QCOMPARE(w->Масса->text(), масса);
        QCOMPARE(w->Объем->text(), QString("54454,272662223"));
        for (QLineEdit* поле : { w->Масса, w->Объем }) {
            // Cursor 0 keeps the first digit in view.
            QCOMPARE(поле->cursorPosition(), 0);
            QVERIFY2(ВидныЦелаяЧастьИПорядок(поле), qPrintable(поле->objectName()));
            // The tooltip carries the whole number.
            QCOMPARE(поле->toolTip(), поле->text());
        }
        testing::doubleClick(w->Масса);
        QCOMPARE(testing::registerX(), масса);
        // A short result has no tooltip.
        Заполнить(w, { "Комбо3=0" });
        QCOMPARE(w->Масса->text(), QString("0"));
        QCOMPARE(w->Масса->toolTip(), QString());
    }

    // A number in exponent form wider than its field keeps the whole number in its text and shows
    // its exponent.
    void longExponentShowsWhole()
    {
        Boxes boxes;
        auto* w = testing::open<Форма4>();
        w->show();
        testing::click(w->Опция2);
        // V = π/4·(123456,789² − 100²)·98765,4321 ≈ 1,182·10¹⁵, which the field shows in exponent
        // form.
        Заполнить(w, { "Диаметр=123456,789", "Диаметр_в=100", "Длина=98765,4321" });
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(w->Объем->text(), QString("1,18229136828101E+15"));
        QCOMPARE(w->Объем->cursorPosition(), 0);
        // The shortened text must keep "1," and end with "…E+15".
        QVERIFY(ВидныЦелаяЧастьИПорядок(w->Объем));
        testing::shoot(w, "pipe-exponent");
        testing::doubleClick(w->Объем);
        QCOMPARE(testing::registerX(), QString("1,18229136828101E+15"));
    }

    // Leaving the decimals list emptied shows the last good count again, and the computation
    // uses what the list shows.
    void emptiedDecimalsComeBack()
    {
        Boxes boxes;
        auto* w = testing::open<Форма3>();
        // The window is truly activated, so Tab moves focus and the list sees itself being left.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        Заполнить(w, { "Комбо3=15", "Длина=1", "Ширина=1", "Высота=1" });
        w->Комбо3->setFocus();
        testing::key(w->Комбо3, Qt::Key_End);
        // Two Backspaces from the end remove both digits of "15".
        testing::key(w->Комбо3, Qt::Key_Backspace, "\b");
        testing::key(w->Комбо3, Qt::Key_Backspace, "\b");
        QCOMPARE(w->Комбо3->currentText(), QString());
        QTest::keyClick(w->Комбо3, Qt::Key_Tab);
        QVERIFY(!w->Комбо3->hasFocus());
        // Leaving the emptied list shows the last good count, 15.
        QCOMPARE(w->Комбо3->currentText(), QString("15"));
        testing::click(w->Комманда1);
        // 15 places give the 1 mm³ mass as 7,85E-06, as in the examples.
        QCOMPARE(w->Масса->text(), QString("7,85E-06"));
        // A count left in the list is the count.
        w->Комбо3->setFocus();
        testing::retype(w->Комбо3, "4");
        QTest::keyClick(w->Комбо3, Qt::Key_Tab);
        testing::click(w->Комманда1);
        QCOMPARE(w->Комбо3->currentText(), QString("4"));
        // 4 places: 0,00000785 becomes 0.
        QCOMPARE(w->Масса->text(), QString("0"));
        QCOMPARE(boxes.count(), 0);
    }

    // Every caption reads whole once the window has computed: none is cut off or under a control.
    void captionsReadWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Пары>("input");
        // Rows name lists before sizes, as Заполнить handles them, with some rows choosing см.
        QTest::newRow("box") << "Форма3" << Пары { "Длина=100", "Ширина=100", "Высота=100" };
        QTest::newRow("pipe") << "Форма4"
                              << Пары { "Опция2=click", "Диаметр=10", "Диаметр_в=8", "Длина=100" };
        QTest::newRow("cone") << "Форма5" << Пары { "Диаметр=30", "Диаметр0=10", "Длина=40" };
        QTest::newRow("sphere") << "Форма6" << Пары { "Диаметр=100" };
        QTest::newRow("pyramid") << "Форма7" << Пары { "So=400", "Sv=100", "h=30" };
        QTest::newRow("segment") << "Форма8" << Пары { "Комбо2=см", "R=50", "h=20" };
        QTest::newRow("sector") << "Форма9" << Пары { "Комбо2=см", "R=50", "a=40" };
        QTest::newRow("layer") << "Форма10" << Пары { "Комбо2=см", "R=50", "a=40", "h=10" };
        QTest::newRow("prism") << "Форма19" << Пары { "Комбо2=см", "N=6", "D1=100" };
        QTest::newRow("torus") << "Форма38" << Пары { "R=100", "d=20" };
    }
    void captionsReadWhole()
    {
        QFETCH(QString, window);
        QFETCH(Пары, input);
        QWidget* w = Открыть(window);
        Заполнить(w, input);
        testing::click(Поле(w, "Комманда1"));
        // testing::hiddenCaptions lists the captions found cut off or covered; they are joined
        // into the failure message.
        const QStringList hidden = testing::hiddenCaptions(w);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral("; "))));
        testing::shoot(w, window + "-computed");
    }

    // Long lists open at most 16 rows tall, with a scroll bar for the rest.
    void listsOpenAtMostSixteenRows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("items");
        // 98 faces open 16 rows with a scroll bar; 4 units open 4 rows without one.
        QTest::newRow("prism faces") << "Форма19"
                                     << "N" << 98;
        QTest::newRow("materials") << "Форма3"
                                   << "Комбо1" << 59;
        QTest::newRow("decimals") << "Форма6"
                                  << "Комбо3" << 16;
        QTest::newRow("units") << "Форма10"
                               << "Комбо2" << 4;
    }
    void listsOpenAtMostSixteenRows()
    {
        QFETCH(QString, window);
        QFETCH(QString, list);
        QFETCH(int, items);
        QWidget* w = Открыть(window);
        w->show();
        auto* список = testing::child<QComboBox>(w, list);
        QCOMPARE(список->count(), items);
        const testing::OpenList open
            = testing::openList(список, QStringLiteral("list-") + QTest::currentDataTag());
        // The visible rows and the scroll state come back in open.
        QCOMPARE(open.rows, std::min(items, 16));
        QCOMPARE(open.scrolls, items > 16);
    }

    // --- Cylinder options, cone diameter ---------------------------------------------------

    void cylinderOptions()
    {
        auto* w = testing::open<Форма4>();
        // The inner diameter and its label stay hidden until the pipe is chosen.
        QVERIFY(w->Диаметр_в->isHidden());
        QVERIFY(w->Метка4->isHidden());
        testing::click(w->Опция2);
        QVERIFY(!w->Диаметр_в->isHidden());
        QVERIFY(!w->Метка4->isHidden());
        // The pipe's inner diameter starts at 0, and focus goes to the outer diameter.
        QCOMPARE(w->Диаметр_в->text(), QString("0"));
        QCOMPARE(w->focusWidget(), w->Диаметр);
        Заполнить(w, { "Диаметр=10", "Диаметр_в=8", "Длина=100" });
        testing::click(w->Комманда1);
        // The pipe result, 2827,433, as in the formula table.
        QCOMPARE(w->Объем->text(), QString("2827,433"));
        // Back to the cylinder: the inner diameter becomes 0 and it recomputes at once.
        testing::click(w->Опция1);
        QVERIFY(w->Диаметр_в->isHidden());
        QCOMPARE(w->Диаметр_в->text(), QString("0"));
        // The cylinder result 7853,982 appears without a click.
        QCOMPARE(w->Объем->text(), QString("7853,982"));
        testing::click(w->Опция2);
        // Choosing the pipe again shows 0, not the 8 typed before.
        QCOMPARE(w->Диаметр_в->text(), QString("0"));
    }

    // --- On top ------------------------------------------------------------------------------

    void onTopLabel_data()
    {
        // Only the box and cylinder windows are run with the Метка9 label.
        QTest::addColumn<QString>("window");
        QTest::newRow("box") << "Форма3";
        QTest::newRow("cylinder") << "Форма4";
    }
    void onTopLabel()
    {
        QFETCH(QString, window);
        QWidget* w = Открыть(window);
        auto* метка = testing::child<QLabel>(w, "Метка9");
        auto* состояние = testing::child<QCheckBox>(w, "Проверка1");
        // The hidden Проверка1 holds the state: it is checked while the window lacks the
        // stay-on-top hint and unchecked while it has it.
        QVERIFY(состояние->isChecked());
        QVERIFY(!состояние->isVisible());
        QCOMPARE(метка->toolTip(), QString("Поверх всех окон /включить"));
        // Pink before any click.
        QCOMPARE(ЦветМетки(метка), QColor(255, 192, 192));
        testing::click(метка);
        QCOMPARE(метка->text(), QString("Поверх окон /откл."));
        QCOMPARE(метка->toolTip(), QString("Поверх всех окон /отключить"));
        QVERIFY(!состояние->isChecked());
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(ЦветМетки(метка), QColor(255, 0, 0)); // red until the mouse moves
        // A move over the label itself brings it to the palette's base colour.
        QMouseEvent overLabel(QEvent::MouseMove, QPointF(3, 3), метка->mapToGlobal(QPointF(3, 3)),
            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(метка, &overLabel);
        QCOMPARE(ЦветМетки(метка), QApplication::palette().color(QPalette::Base));
        // A point near the top right corner; childAt returning null proves it is bare window, not
        // a control.
        const QPoint фон(w->width() - 2, 2);
        QVERIFY(!w->childAt(фон));
        QMouseEvent overWindow(
            QEvent::MouseMove, фон, w->mapToGlobal(QPointF(фон)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &overWindow);
        // Moving from the label onto the window returns it to pink.
        QCOMPARE(ЦветМетки(метка), QColor(255, 192, 192));
        // The second click undoes all of it: text, tooltip, state and hint.
        testing::click(метка);
        QCOMPARE(метка->text(), QString("Поверх окон /вкл."));
        QCOMPARE(метка->toolTip(), QString("Поверх всех окон /включить"));
        QVERIFY(состояние->isChecked());
        QVERIFY(!w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // --- Hand-back to register X ------------------------------------------------------------

    void handBack_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Пары>("input");
        QTest::addColumn<QString>("field");
        // sent is what register X must read after a double-click on field.
        QTest::addColumn<QString>("sent");
        QTest::newRow("box mass") << "Форма3" << Пары { "Длина=100", "Ширина=100", "Высота=100" } << "Масса"
                                  << "7,85";
        QTest::newRow("cylinder surface") << "Форма4" << Пары { "Диаметр=10", "Длина=100" } << "Площадь"
                                          << "3298,672";
        QTest::newRow("cone volume") << "Форма5" << Пары { "Диаметр=30", "Диаметр0=10", "Длина=40" }
                                     << "Объем"
                                     << "13613,568";
        // The angle is sent as ЧислоГМС's degrees.MMSS number, not the shown 28° 04' 21".
        QTest::newRow("cone angle") << "Форма5" << Пары { "Диаметр=30", "Диаметр0=10", "Длина=40" } << "Угол"
                                    << "28,0421";
        QTest::newRow("full cone angle") << "Форма5" << Пары { "Диаметр=100", "Длина=50" } << "Угол"
                                         << "90";
        QTest::newRow("sphere surface") << "Форма6" << Пары { "Диаметр=100" } << "Площадь"
                                        << "31415,927";
        QTest::newRow("pyramid volume") << "Форма7" << Пары { "So=400", "Sv=100", "h=30" } << "Объем"
                                        << "7000";
        QTest::newRow("segment a") << "Форма8" << Пары { "R=50", "h=20" } << "a"
                                   << "40";
        QTest::newRow("sector full surface") << "Форма9" << Пары { "R=50", "a=40" } << "S"
                                             << "12566,371";
        QTest::newRow("layer b") << "Форма10" << Пары { "R=50", "a=40", "h=10" } << "b"
                                 << "30";
        QTest::newRow("prism D2") << "Форма19" << Пары { "N=6", "D1=100" } << "D2"
                                  << "115,47";
        QTest::newRow("prism angle 6") << "Форма19" << Пары { "N=6", "D1=100" } << "Угол"
                                       << "60";
        QTest::newRow("prism angle 7") << "Форма19" << Пары { "N=7", "D1=100" } << "Угол"
                                       << "51,2543";
        QTest::newRow("prism angle 75") << "Форма19" << Пары { "N=75", "D1=100" } << "Угол"
                                        << "4,48";
        QTest::newRow("torus mass") << "Форма38" << Пары { "R=100", "d=20" } << "M"
                                    << "0,336";
        // Nothing is typed, so the mass is empty. Register X then reads "" instead of the 5 set
        // before, so an empty result is still sent.
        QTest::newRow("empty result") << "Форма6" << Пары {} << "Масса"
                                      << "";
    }
    void handBack()
    {
        QFETCH(QString, window);
        QFETCH(Пары, input);
        QFETCH(QString, field);
        QFETCH(QString, sent);
        Форма1* главное = ГлавноеОкно();
        // Register X starts at "5", so a double-click that sent nothing would be seen.
        главное->Поле1->setText("5");
        QWidget* w = Открыть(window);
        Заполнить(w, input);
        testing::click(Поле(w, "Комманда1"));
        testing::doubleClick(Поле(w, field));
        QCOMPARE(testing::registerX(), sent);
    }

    void handBackReopensMainWindow()
    {
        auto* w = testing::open<Форма6>();
        Заполнить(w, { "Диаметр=10" });
        testing::click(w->Комманда1);
        // With the main window closed, register X reads empty.
        QCOMPARE(testing::registerX(), QString()); // the main window is closed
        // The double-click opens the main window again, and the value arrives in it.
        testing::doubleClick(w->Объем);
        QCOMPARE(testing::registerX(), QString("523,599"));
    }

    // The angle goes from the current inputs, not from the text shown.
    void angleHandBackFromInputs_data()
    {
        // Rows whose inputs give no angle expect "5", the value set in the register beforehand,
        // meaning nothing was sent.
        QTest::addColumn<Пары>("input");
        QTest::addColumn<QString>("sent");
        QTest::newRow("empty angle, valid inputs")
            << Пары { "Диаметр=30", "Диаметр0=10", "Длина=40" } << "28,0421";
        // An empty top is taken as 0: 2·atan(100/2/50) = 90.
        QTest::newRow("empty top diameter") << Пары { "Диаметр=100", "Длина=50" } << "90";
        QTest::newRow("no height") << Пары { "Диаметр=30", "Диаметр0=10" } << "5";
        QTest::newRow("height 0") << Пары { "Диаметр=30", "Диаметр0=10", "Длина=0" } << "5";
        QTest::newRow("top wider than base") << Пары { "Диаметр=10", "Диаметр0=30", "Длина=40" } << "5";
        // A lone comma is no diameter, so nothing is sent.
        QTest::newRow("lone comma") << Пары { "Диаметр=,", "Длина=40" } << "5";
    }
    void angleHandBackFromInputs()
    {
        QFETCH(Пары, input);
        QFETCH(QString, sent);
        Форма1* главное = ГлавноеОкно();
        главное->Поле1->setText("5");
        auto* w = testing::open<Форма5>();
        Заполнить(w, input);
        // No run took place, so the angle text is empty and only the inputs can supply the value.
        QCOMPARE(w->Угол->text(), QString());
        testing::doubleClick(w->Угол);
        QCOMPARE(testing::registerX(), sent);
    }

    void prismAngleWithoutDiameter()
    {
        Форма1* главное = ГлавноеОкно();
        главное->Поле1->setText("5");
        auto* w = testing::open<Форма19>();
        // D1 stays empty; the angle depends only on N: 360/7 gives 51,2543.
        testing::choose(w->N, "7");
        testing::doubleClick(w->Угол);
        QCOMPARE(testing::registerX(), QString("51,2543"));
    }

    void reopeningStartsFromDefaults()
    {
        auto* w = testing::open<Форма19>();
        Заполнить(w, { "N=6", "Комбо2=см", "D1=100" });
        testing::click(w->Комманда1);
        // Комманда2, captioned Выход, closes the window.
        testing::click(w->Комманда2);
        // Pending deferred deletions run now, so the check below sees the window after any
        // deleteLater it scheduled.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!platform::Экземпляр<Форма19>());
        w = testing::open<Форма19>();
        // Reopened, the window shows its defaults: 4 faces, unit мм, empty D1 and L, h 100 and
        // Текст1 a single space.
        Проверить(w, { "N=4", "Комбо2=мм", "D1=", "L=", "h=100", "Текст1= " });
    }
};

KORVEIN_TEST_MAIN(SolidsTest)
#include "tst_solids.moc"
