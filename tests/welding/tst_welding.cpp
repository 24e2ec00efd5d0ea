// The welding consumption windows (bar butt joint, pipe butt joints, pipe to flange) driven as
// a person does, their joint formulas as tables, and walks over the electrode and
// consumption tables.
#include "modules/electrode_table.h"
#include "modules/module1.h"
#include "platform/application.h"
#include "platform/calculator.h"
#include "platform/number.h"
#include "platform/windows.h"
#include "tests/support/support.h"
#include "tests/support/test_main.h"
#include "tool_window/keyed_table.h"
#include "welding/bar_joint.h"
#include "welding/consumption.h"
#include "welding/consumption_tables.h"
#include "welding/electrode_groups.h"
#include "welding/pipe_butt_joints.h"
#include "welding/pipe_diameters.h"
#include "welding/pipe_flange_joints.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QtTest>
#include <functional>

using testing::items;

using testing::Boxes;
using testing::child;
using testing::text;

namespace {

// Text of the refusal box most checks expect after a bad entry; several tests pair it with the
// Извините title.
const QString Уточните = QStringLiteral("Уточните параметры!");
const QString Извините = QStringLiteral("Извините, но ...");
// The bar window's range refusal; barDiameterRange expects it for 5 and 101 but not for 6, 8,5 or
// 100.
const QString ДиапазонПрутка = QStringLiteral("Диаметр прутка должен быть\rот 6 мм до 100 мм! ");
// Refusal of a root face c not below the wall S; pipeButtChecks expects it for c equal to S (3
// against the default 3) as well as above it.
const QString Притупление
    = QStringLiteral("притупление кромки (с) не должно превышать\r толщины стенки (S)!");
// Refusal of a diameter below 2·S: D 15 with S 8 fails, while pipeButtDiameterTwiceTheWallPasses
// shows D 16 with S 8 passing.
const QString ДиаметрТрубы = QStringLiteral("Диаметр трубы не может быть меньше\rудвоенной толщины стенки!");
// Refusal raised when the С2 joint meets a wall beyond its table, which ends at 5.
const QString БольшаяСтенка = QStringLiteral("большая толщина стенок\rне предусмотрена!");

// Joint names as the lists show them, shared by the data rows and the checks on pictures and
// captions.
const QString С17 = QStringLiteral("С17");
const QString С8 = QStringLiteral("С8");
const QString С2 = QStringLiteral("С2");
const QString У5 = QStringLiteral("У5");
const QString У7 = QStringLiteral("У7");
const QString У8 = QStringLiteral("У8");

// True when the focus is on the field or inside it. isAncestorOf covers an editable combo, where
// the focus sits on its inner line edit rather than on the combo.
bool hasFocus(QWidget* window, QWidget* field)
{
    QWidget* focus = window->focusWidget();
    return focus && (focus == field || field->isAncestorOf(focus));
}

// Closes every window before opening a new one, so no state from an earlier test or data row
// carries over.
template <class W> W* fresh()
{
    testing::closeAll();
    return testing::open<W>();
}

// Same as fresh, but opens the window by its name through the platform, for tests that loop over
// the three windows as plain QWidgets.
QWidget* openByName(const QString& name)
{
    testing::closeAll();
    return platform::ОткрытьОкно(name);
}

// Looks a combo up by its object name. The name comes in as UTF-8 because the Cyrillic names are
// written as char literals.
QComboBox* list(QWidget* window, const char* name)
{
    return child<QComboBox>(window, QString::fromUtf8(name));
}
QLineEdit* field(QWidget* window, const char* name)
{
    return child<QLineEdit>(window, QString::fromUtf8(name));
}

// The three results as a person reads them: width (or leg), electrodes, wire.
QStringList results(QWidget* window)
{
    // The three fields are read by name. The same names hold in all three windows, so one helper
    // serves every window.
    return { text(field(window, "Текст6")), text(field(window, "Текст7")), text(field(window, "Текст8")) };
}
// Three null strings, which is what results() reads when a run leaves all three outputs blank.
const QStringList empty = { QString(), QString(), QString() };

// Presses the compute button Комманда1 as a click. Some tests also get results from choosing in a
// list, without this click.
void compute(QWidget* window)
{
    testing::click(child<QPushButton>(window, QStringLiteral("Комманда1")));
}

// Pastes into the edit part of a list by Ctrl+V, over its whole text; nothing runs.
void paste(QComboBox* combo, const QString& value)
{
    // Selecting all first makes the paste replace the whole edit text instead of inserting at the
    // cursor.
    combo->lineEdit()->selectAll();
    QGuiApplication::clipboard()->setText(value);
    // "\x16" is the control character that Ctrl+V produces, sent as the event text along with the
    // key and modifier.
    testing::key(combo, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
}

// Types into a field or the edit part of a list, as a person does; nothing runs.
void put(QWidget* window, const QString& name, const QString& value)
{
    // Looks the control up as a plain QWidget, so the same call reaches line edits and editable
    // combos by name.
    testing::retype(child<QWidget>(window, name), value);
}

// The controls holding the material, position and number of welds differ between the windows.
struct Names {
    // Object name of the material list, given as a UTF-8 char literal.
    const char* material;
    const char* position;
    const char* count;
};
// Форма41 keeps material, position and count in Комбо1, Комбо3 and Текст1. Any other name gets
// Комбо3, Комбо4 and Текст5, the layout used here for Форма44 and Форма45.
Names namesOf(const QString& window)
{
    if (window == QStringLiteral("Форма41"))
        return { "Комбо1", "Комбо3", "Текст1" };
    return { "Комбо3", "Комбо4", "Текст5" };
}

} // namespace

class WeldingTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test function.
    void initTestCase() { testing::prepare(); }
    // Runs after each test function, and after each data row of the data-driven ones, so each
    // check starts with no window open.
    void cleanup() { testing::closeAll(); }

    // ---------------------------------------------------------------- the bar window

    void barExamples_data()
    {
        // Each row names only the inputs it changes. An empty string leaves that control at its
        // load value.
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QStringList>("expected");
        // The load state computed unchanged: diameter 6, one weld, default groove and no brand.
        QTest::newRow("opening") << QString() << QString() << QString()
                                 << QStringList { "7,6", "0,005", "0,003" };
        QTest::newRow("d 20") << "20" << QString() << QString() << QStringList { "15,1", "0,061", "0,041" };
        QTest::newRow("d 100") << "100" << QString() << QString() << QStringList { "53,2", "3,703", "2,505" };
        // Ten welds scale both masses tenfold from the single-weld row: 3,703 becomes 37,032 and
        // 2,505 becomes 25,051. The last digits show the masses are multiplied before rounding.
        QTest::newRow("d 100, n 10") << "100"
                                     << "10" << QString() << QStringList { "53,2", "37,032", "25,051" };
        // The brand changes only the electrode mass (3,703 to 3,268). Width and wire stay as for d
        // 100 with no brand.
        QTest::newRow("d 100, ВСЦ-4А")
            << "100" << QString() << QStringLiteral("ВСЦ-4А") << QStringList { "53,2", "3,268", "2,505" };
    }
    void barExamples()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, count);
        QFETCH(QString, brand);
        QFETCH(QStringList, expected);
        Boxes boxes;
        Форма41* w = fresh<Форма41>();
        // Both masses empty here shows that the results come from the steps below, not from
        // opening the window.
        QCOMPARE(results(w), empty); // nothing is computed at load
        if (!diameter.isEmpty())
            testing::choose(w->Комбо2, diameter);
        if (!count.isEmpty())
            put(w, QStringLiteral("Текст1"), count);
        if (!brand.isEmpty())
            testing::choose(w->Комбо7, brand);
        compute(w);
        QCOMPARE(results(w), expected);
        // A valid run raises no box.
        QCOMPARE(boxes.count(), 0);
        // Saves a picture of the window under the given name.
        testing::shoot(w, QStringLiteral("Форма41"));
    }

    // Pins the load values the other bar tests start from. The 28 diameters match ДиаметрыПрутков
    // in everySizeItemIsANumber, and the 63 brands match the first electrode group in
    // electrodeGroups.
    void barLoadState()
    {
        Форма41* w = fresh<Форма41>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Расчет для прутков"));
        QCOMPARE(text(w->Комбо1), QStringLiteral("Сталь"));
        QCOMPARE(text(w->Комбо2), QStringLiteral("6"));
        QCOMPARE(text(w->Комбо3), QStringLiteral("Горизонтальное"));
        QCOMPARE(text(w->Комбо6), QStringLiteral("Углеродистая и низколегированная сталь"));
        QCOMPARE(text(w->Комбо8), QStringLiteral("газовая"));
        QCOMPARE(text(w->Метка13),
            QStringLiteral("сварка газовая (ГОСТ 16037-80) сварочной присадочной проволокой "));
        // Текст1 is the count, Текст2/Текст3/Текст5 are b, c and g (as barGrooveByDiameter reads
        // them), and Текст4 is the angle (25).
        QCOMPARE((QStringList {
                     text(w->Текст1), text(w->Текст2), text(w->Текст3), text(w->Текст4), text(w->Текст5) }),
            (QStringList { "1", "1", "0,5", "25", "2" }));
        QCOMPARE(w->Комбо2->count(), 28);
        QCOMPARE(text(w->Комбо7), QString());
        QCOMPARE(w->Комбо7->count(), 63);
    }

    // The default groove on each side of a bound of the diameter table.
    void barGrooveByDiameter_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QStringList>("groove"); // b, c, g
        // Rows come in pairs on both sides of each step. b moves at 10, 16, 32 and 42, and g alone
        // moves between 60 and 65.
        QTest::newRow("8") << "8" << QStringList { "1", "0,5", "2" };
        QTest::newRow("10") << "10" << QStringList { "1,5", "1", "2" };
        QTest::newRow("14") << "14" << QStringList { "1,5", "1", "2" };
        QTest::newRow("16") << "16" << QStringList { "2,5", "1,5", "2,5" };
        QTest::newRow("28") << "28" << QStringList { "2,5", "1,5", "2,5" };
        QTest::newRow("32") << "32" << QStringList { "3", "1,5", "2,5" };
        QTest::newRow("40") << "40" << QStringList { "3", "1,5", "2,5" };
        QTest::newRow("42") << "42" << QStringList { "3,5", "2", "2,5" };
        QTest::newRow("60") << "60" << QStringList { "3,5", "2", "2,5" };
        QTest::newRow("65") << "65" << QStringList { "3,5", "2", "3,5" };
    }
    void barGrooveByDiameter()
    {
        QFETCH(QString, diameter);
        QFETCH(QStringList, groove);
        Форма41* w = fresh<Форма41>();
        // A value typed first proves that choosing a diameter overwrites b from the table.
        put(w, QStringLiteral("Текст2"), QStringLiteral("9")); // typed values give way to the table
        testing::choose(w->Комбо2, diameter);
        QCOMPARE((QStringList { text(w->Текст2), text(w->Текст3), text(w->Текст5) }), groove);
        // The choice also recomputes the results.
        QVERIFY(!text(w->Текст7).isEmpty());
    }

    void barDiameterRange_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<bool>("accepted");
        // Rows sit on both bounds: 5 and 101 fall outside, 6 and 100 inside. A typed 8,5 that no
        // list item holds is accepted.
        QTest::newRow("5") << "5" << false;
        QTest::newRow("6") << "6" << true;
        QTest::newRow("8,5 typed") << "8,5" << true;
        QTest::newRow("100") << "100" << true;
        QTest::newRow("101") << "101" << false;
    }
    void barDiameterRange()
    {
        QFETCH(QString, diameter);
        QFETCH(bool, accepted);
        Boxes boxes;
        Форма41* w = fresh<Форма41>();
        // Filling the results first lets the refused case show that a refusal clears the old
        // results.
        compute(w);
        put(w, QStringLiteral("Комбо2"), diameter);
        // Moving the focus away finishes the typing in the diameter list before the button is
        // pressed.
        w->Текст1->setFocus();
        compute(w);
        if (accepted) {
            QCOMPARE(boxes.count(), 0);
            QVERIFY(!text(w->Текст8).isEmpty());
            return;
        }
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), ДиапазонПрутка);
        QCOMPARE(boxes.lastTitle(), Извините);
        // The range refusal is shown with the information icon.
        QCOMPARE(boxes.all.last().значок, platform::Значок::Информация);
        // After the refusal the focus goes back to the diameter list for correction.
        QVERIFY(hasFocus(w, w->Комбо2));
        QCOMPARE(results(w), empty);
    }

    // ------------------------------------------------------- the pipe butt joints window

    void pipeButtExamples_data()
    {
        // Each row carries its own setup as a callable, since the pipe rows differ in which
        // controls they touch.
        QTest::addColumn<std::function<void(Форма44*)>>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("opening") << std::function<void(Форма44*)>([](Форма44*) {})
                                 << QStringList { "7,9", "0,017", "0,012" };
        // Choosing С8 keeps the default wall and diameter but gives angle 50, which widens the
        // seam from 7,9 to 8.
        QTest::newRow("С8") << std::function<void(Форма44*)>([](Форма44* w) {
            testing::choose(w->Комбо1, С8);
        }) << QStringList { "8", "0,018", "0,012" };
        QTest::newRow("С2") << std::function<void(Форма44*)>([](Форма44* w) {
            testing::choose(w->Комбо1, С2);
        }) << QStringList { "4,5", "0,006", "0,004" };
        // With С17 at S 2 the table edges are all zero (see pipeButtEdgesByWall), so this row
        // tests the seam with no groove.
        QTest::newRow("С17, S 2") << std::function<void(Форма44*)>([](Форма44* w) {
            testing::choose(w->Комбо2, QStringLiteral("2"));
        }) << QStringList { "6,3", "0,002", "0,001" };
        QTest::newRow("С17, S 10, D 20") << std::function<void(Форма44*)>([](Форма44* w) {
            testing::choose(w->Комбо2, QStringLiteral("10"));
        }) << QStringList { "16,4", "0,065", "0,044" };
        // At S 10 the default c is 1. Raising it to 2 narrows the seam from 16,4 to 15,2 and
        // lowers both masses.
        QTest::newRow("С17, S 10, D 20, c 2") << std::function<void(Форма44*)>([](Форма44* w) {
            testing::choose(w->Комбо2, QStringLiteral("10"));
            put(w, QStringLiteral("Текст2"), QStringLiteral("2"));
        }) << QStringList { "15,2", "0,059", "0,04" };
    }
    void pipeButtExamples()
    {
        QFETCH(std::function<void(Форма44*)>, steps);
        QFETCH(QStringList, expected);
        Boxes boxes;
        Форма44* w = fresh<Форма44>();
        QCOMPARE(results(w), empty);
        steps(w);
        compute(w);
        QCOMPARE(results(w), expected);
        QCOMPARE(boxes.count(), 0);
    }

    void pipeButtJointChoice_data()
    {
        QTest::addColumn<QString>("joint");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<int>("walls");
        QTest::addColumn<bool>("bevelled");
        // Angle, selected wall, wall count and whether the bevel controls show, for each joint.
        QTest::newRow("С17") << С17 << "30"
                             << "3" << 25 << true;
        QTest::newRow("С8") << С8 << "50"
                            << "3" << 25 << true;
        // С2 offers only four walls, while С17 and С8 offer 25 each. The 50 comes from С8 chosen
        // just before, since С2 leaves the angle as it was.
        QTest::newRow("С2") << С2 << "50"
                            << "2" << 4 << false; // С2 keeps the angle, hidden
    }
    void pipeButtJointChoice()
    {
        QFETCH(QString, joint);
        QFETCH(QString, angle);
        QFETCH(QString, wall);
        QFETCH(int, walls);
        QFETCH(bool, bevelled);
        Форма44* w = fresh<Форма44>();
        // Choosing С8 first makes the chosen joint a change for the С17 and С2 rows.
        testing::choose(w->Комбо1, С8); // another joint first: the angle and the sketch follow the choice
        testing::choose(w->Комбо1, joint);
        QCOMPARE(text(w->Текст4), angle);
        QCOMPARE(text(w->Комбо2), wall);
        QCOMPARE(w->Комбо2->count(), walls);
        // c (Текст2) and the angle A (Текст4) show, with their labels, only for the bevelled
        // joints.
        QCOMPARE(w->Текст2->isVisible(), bevelled);
        QCOMPARE(w->Метка4->isVisible(), bevelled);
        QCOMPARE(w->Текст4->isVisible(), bevelled);
        QCOMPARE(w->Метка6->isVisible(), bevelled);
        // Exactly one joint picture shows, the one for the chosen joint.
        QCOMPARE(w->РисунокС17->isVisible(), joint == С17);
        QCOMPARE(w->РисунокС8->isVisible(), joint == С8);
        QCOMPARE(w->РисунокС2->isVisible(), joint == С2);
        testing::shoot(w, QStringLiteral("Форма44-") + joint);
    }

    // The defaults of b, c and g on each side of a bound of the wall tables.
    void pipeButtEdgesByWall_data()
    {
        QTest::addColumn<QString>("joint");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QStringList>("edges"); // b, c, g
        // С17 bounds: S 2 gives no groove; b steps at 5, 8, 16 and 22, and g at 14 and 22.
        const QList<std::pair<QString, QStringList>> c17 = {
            { "2", { "0", "0", "0" } },
            { "3", { "1", "0,5", "2" } },
            { "4", { "1", "0,5", "2" } },
            { "5", { "1,5", "1", "2" } },
            { "7", { "1,5", "1", "2" } },
            { "8", { "2", "1", "2" } },
            { "14", { "2", "1", "2,5" } },
            { "16", { "2,5", "1,5", "2,5" } },
            { "20", { "2,5", "1,5", "2,5" } },
            { "22", { "3,5", "2", "3,5" } },
        };
        // С8 shares the С17 table row for row and is added from the same pairs.
        for (const auto& [wall, edges] : c17) {
            QTest::addRow("С17 S %s", qPrintable(wall)) << С17 << wall << edges;
            QStringList c8 = edges;
            // At S 22 С8 takes b 3 where С17 takes 3,5.
            if (wall == QLatin1String("22"))
                c8[0] = QStringLiteral("3"); // the one place the joints differ
            QTest::addRow("С8 S %s", qPrintable(wall)) << С8 << wall << c8;
        }
        // С2 has a root face of 0 at every wall. Its b rises by 0,5 a step from 0,5 at S 2 to 2 at
        // S 5.
        QTest::newRow("С2 S 2") << С2 << "2" << QStringList { "0,5", "0", "1,5" };
        QTest::newRow("С2 S 3") << С2 << "3" << QStringList { "1", "0", "1,5" };
        QTest::newRow("С2 S 4") << С2 << "4" << QStringList { "1,5", "0", "2" };
        QTest::newRow("С2 S 5") << С2 << "5" << QStringList { "2", "0", "2" };
    }
    void pipeButtEdgesByWall()
    {
        QFETCH(QString, joint);
        QFETCH(QString, wall);
        QFETCH(QStringList, edges);
        Boxes boxes;
        Форма44* w = fresh<Форма44>();
        // Diameter 100 keeps 2·S within D for every wall in the rows, up to 2·22 = 44, so the
        // diameter check stays silent.
        put(w, QStringLiteral("Комбо5"), QStringLiteral("100"));
        testing::choose(w->Комбо1, joint);
        // A b typed before the wall choice must give way to the table value.
        put(w, QStringLiteral("Текст1"), QStringLiteral("7")); // typed values give way to the table
        testing::choose(w->Комбо2, wall);
        QCOMPARE((QStringList { text(w->Текст1), text(w->Текст2), text(w->Текст3) }), edges);
        QCOMPARE(boxes.count(), 0);
    }

    // С2 has no edges above 5 mm: one box per run, every time, and no results.
    void pipeButtThickWallOfTheSquareJoint()
    {
        Boxes boxes;
        Форма44* w = fresh<Форма44>();
        testing::choose(w->Комбо1, С2);
        // Choosing С2 from the list already computes at the load wall and diameter.
        QVERIFY(!text(w->Текст6).isEmpty());
        put(w, QStringLiteral("Комбо2"), QStringLiteral("6"));
        // Choosing a diameter runs the computation on wall 6. D 40 is above 2·6, so only the wall
        // table refuses, with one box.
        testing::choose(w->Комбо5, QStringLiteral("40"));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), БольшаяСтенка);
        // The refusal sets b and g to 0.
        QCOMPARE((QStringList { text(w->Текст1), text(w->Текст3) }), (QStringList { "0", "0" }));
        QCOMPARE(results(w), empty);
        // Pressing the button repeats the refusal: a second box, and still no results.
        compute(w);
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.lastText(), БольшаяСтенка);
        QCOMPARE(results(w), empty);
    }

    void pipeButtChecks_data()
    {
        QTest::addColumn<std::function<void(Форма44*)>>("steps");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // At the load wall S 3, c equal to S is refused just like c above it.
        QTest::newRow("c = S") << std::function<void(Форма44*)>([](Форма44* w) {
            put(w, QStringLiteral("Текст2"), QStringLiteral("3"));
        }) << Притупление << "Текст2";
        QTest::newRow("c > S") << std::function<void(Форма44*)>([](Форма44* w) {
            put(w, QStringLiteral("Текст2"), QStringLiteral("3,5"));
        }) << Притупление << "Текст2";
        // D 15 lies below 2·8. No focus is checked because no single field is at fault.
        QTest::newRow("S 8, D 15") << std::function<void(Форма44*)>([](Форма44* w) {
            testing::choose(w->Комбо2, QStringLiteral("8"));
            testing::choose(w->Комбо5, QStringLiteral("15"));
        }) << ДиаметрТрубы << QString();
        // A zero wall under С2 is refused with the general box, and the focus goes to the wall
        // list.
        QTest::newRow("С2, S 0") << std::function<void(Форма44*)>([](Форма44* w) {
            testing::choose(w->Комбо1, С2);
            put(w, QStringLiteral("Комбо2"), QStringLiteral("0"));
        }) << Уточните << "Комбо2";
        // Choosing a diameter on a wall that is no number sets all three edges to 0 before the
        // button is pressed.
        QTest::newRow("wall no number") << std::function<void(Форма44*)>([](Форма44* w) {
            put(w, QStringLiteral("Комбо2"), QStringLiteral("три"));
            testing::choose(w->Комбо5, QStringLiteral("40"));
            QCOMPARE((QStringList { text(w->Текст1), text(w->Текст2), text(w->Текст3) }),
                (QStringList { "0", "0", "0" }));
        }) << Уточните << QString();
    }
    void pipeButtChecks()
    {
        QFETCH(std::function<void(Форма44*)>, steps);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Boxes boxes;
        Форма44* w = fresh<Форма44>();
        // A first run fills the results, so the empty check below shows that the refusal clears
        // them.
        compute(w);
        QVERIFY(!text(w->Текст8).isEmpty());
        // Focus parked on the count field, so a focus check only passes if the refusal moves it.
        w->Текст5->setFocus();
        steps(w);
        compute(w);
        // At least one box, because steps that choose from a list may run the computation and
        // raise a box before the button is pressed.
        QVERIFY(boxes.count() >= 1);
        QCOMPARE(boxes.lastText(), message);
        QCOMPARE(boxes.lastTitle(), Извините);
        QCOMPARE(results(w), empty);
        if (!focus.isEmpty())
            QVERIFY(hasFocus(w, child<QWidget>(w, focus)));
        // A refusal leaves the window open.
        QVERIFY(w->isVisible());
    }

    void pipeButtDiameterTwiceTheWallPasses()
    {
        Boxes boxes;
        Форма44* w = fresh<Форма44>();
        // S 8 with D 16 is exactly 2·S. The choice computes without a box, so the bound is
        // allowed.
        testing::choose(w->Комбо2, QStringLiteral("8"));
        testing::choose(w->Комбо5, QStringLiteral("16"));
        QCOMPARE(boxes.count(), 0);
        QVERIFY(!text(w->Текст8).isEmpty());
    }

    // A joint typed that is none of the three: no box, no results; a later list click zeroes the
    // edges and shows c and A.
    void pipeButtTypedJoint()
    {
        Boxes boxes;
        Форма44* w = fresh<Форма44>();
        compute(w);
        // С9 is no joint the window knows. It is typed, not chosen, so no joint handler runs yet.
        put(w, QStringLiteral("Комбо1"), QStringLiteral("С9"));
        compute(w);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(results(w), empty);
        // The edges stay at the load values for С17 at S 3 until a list choice runs.
        QCOMPARE((QStringList { text(w->Текст1), text(w->Текст2), text(w->Текст3) }),
            (QStringList { "1", "0,5", "2" }));
        // A list choice then falls back to zero edges and shows c and A, still without a box.
        testing::choose(w->Комбо5, QStringLiteral("25"));
        QCOMPARE((QStringList { text(w->Текст1), text(w->Текст2), text(w->Текст3) }),
            (QStringList { "0", "0", "0" }));
        QVERIFY(w->Текст2->isVisible() && w->Текст4->isVisible());
        QCOMPARE(boxes.count(), 0);
    }

    void pipeButtExitButtonShowsItsWordAndCloses()
    {
        Форма44* w = fresh<Форма44>();
        // The exit button shows only an icon, with no text.
        QVERIFY(w->Комманда2->text().isEmpty());
        QVERIFY(!w->Комманда2->icon().isNull());
        testing::click(w->Комманда2);
        // Closing deletes the window later, so pending deferred deletes are flushed before asking
        // whether an instance remains.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!platform::Экземпляр<Форма44>());
    }

    // ------------------------------------------------------ the pipe-to-flange window

    void flangeExamples()
    {
        Boxes boxes;
        Форма45* w = fresh<Форма45>();
        // Load state under У5: seam 3, with the masses that formulasGiveTheExamples gets from
        // ШовУ5.
        compute(w);
        QCOMPARE(results(w), (QStringList { "3", "0,012", "0,008" }));
        // Choosing У7 loads its defaults, angle 55 and f 2 among them, and recomputes without a
        // click.
        testing::choose(w->Комбо1, У7);
        QCOMPARE((QStringList {
                     text(w->Текст4), text(w->Текст18), text(w->Текст3), text(w->Текст1), text(w->Текст9) }),
            (QStringList { "55", "2", "1", "0,5", "2" }));
        QCOMPARE(results(w), (QStringList { "3", "0,018", "0,012" }));
        testing::shoot(w, QStringLiteral("Форма45-У7"));
        // Moving to У8 keeps the angle from У7, sets g1 (Текст10) to 0,5 and gives seam 6,5.
        testing::choose(w->Комбо1, У8);
        QCOMPARE(text(w->Текст4), QStringLiteral("55")); // У8 keeps the angle
        QCOMPARE(text(w->Текст10), QStringLiteral("0,5"));
        QCOMPARE(results(w), (QStringList { "6,5", "0,011", "0,007" }));
        QCOMPARE(boxes.count(), 0);
        testing::shoot(w, QStringLiteral("Форма45-У8"));
    }

    void flangeLoadState()
    {
        Форма45* w = fresh<Форма45>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Трубы"));
        // Order: joint, wall, diameter, S1/f, K1, b, g, count, c, g1, angle.
        QCOMPARE((QStringList { text(w->Комбо1), text(w->Комбо2), text(w->Комбо5), text(w->Текст18),
                     text(w->Текст9), text(w->Текст1), text(w->Текст3), text(w->Текст5), text(w->Текст2),
                     text(w->Текст10), text(w->Текст4) }),
            (QStringList { У5, "2", "20", "4", "2", "0,5", "1", "1", "0", "0,5", "30" }));
        QCOMPARE(results(w), empty);
        // Under У5 the fields c, A and g1 are hidden.
        QVERIFY(!w->Текст2->isVisible() && !w->Текст4->isVisible() && !w->Текст10->isVisible());
        QVERIFY(w->РисунокУ5->isVisible() && !w->РисунокУ7->isVisible() && !w->РисунокУ8->isVisible());
        QCOMPARE(text(w->Метка_13), QStringLiteral("толщина фланца (S1),мм - "));
        QCOMPARE(text(w->Метка14), QStringLiteral("- катет (К1), мм"));
        QCOMPARE(text(w->Метка10), QStringLiteral("- катет (К), мм"));
        // 14 walls and 74 diameters, the sizes of СтенкиПодФланец and ДиаметрыТруб in
        // everySizeItemIsANumber.
        QCOMPARE(w->Комбо2->count(), 14);
        QCOMPARE(w->Комбо5->count(), 74);
        testing::shoot(w, QStringLiteral("Форма45"));
    }

    void flangeCaptionsByJoint_data()
    {
        QTest::addColumn<QString>("joint");
        QTest::addColumn<QStringList>("captions"); // Метка_13, Метка14, Метка10
        // Visibility of A and g1, then of the three pictures. A and g1 also decide whether their
        // labels show.
        QTest::addColumn<QList<bool>>("shown"); // A, g1, picture У5, У7, У8
        QTest::newRow("У5") << У5
                            << QStringList { "толщина фланца (S1),мм - ", "- катет (К1), мм",
                                   "- катет (К), мм" }
                            << QList<bool> { false, false, true, false, false };
        QTest::newRow("У7") << У7
                            << QStringList { "фаска под сварку (f),мм - ", "- катет (К1), мм",
                                   "- катет (К), мм" }
                            << QList<bool> { true, false, false, true, false };
        // Only У8 renames both leg captions: Метка14 takes the caption Метка10 has for the other
        // joints, and Метка10 takes a new one.
        QTest::newRow("У8") << У8
                            << QStringList { "фаска под сварку (f),мм - ", "- катет (К), мм",
                                   "- ширина сварного шва (e), мм" }
                            << QList<bool> { true, true, false, false, true };
    }
    void flangeCaptionsByJoint()
    {
        QFETCH(QString, joint);
        QFETCH(QStringList, captions);
        QFETCH(QList<bool>, shown);
        Форма45* w = fresh<Форма45>();
        // У8 is chosen first so that the У5 and У7 rows arrive from another joint and the captions
        // must change back.
        testing::choose(w->Комбо1, У8);
        testing::choose(w->Комбо1, joint);
        QCOMPARE((QStringList { text(w->Метка_13), text(w->Метка14), text(w->Метка10) }), captions);
        QCOMPARE((QList<bool> { w->Текст4->isVisible(), w->Текст10->isVisible(), w->РисунокУ5->isVisible(),
                     w->РисунокУ7->isVisible(), w->РисунокУ8->isVisible() }),
            shown);
        QCOMPARE(w->Метка6->isVisible(), shown[0]);
        QCOMPARE(w->Метка15->isVisible(), shown[1]);
        // c and its label stay hidden for every flange joint.
        QVERIFY(!w->Текст2->isVisible() && !w->Метка4->isVisible());
    }

    // The defaults on each side of a bound of the diameter and wall ladders.
    void flangeDefaults_data()
    {
        QTest::addColumn<QString>("joint");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QStringList>("sizes"); // Текст18 (S1 or f), Текст3 g, Текст1 b, Текст9 K1
        // У7 diameter bounds: f steps at 26,9, 60, 194→203, 325 and 351; g steps at 60, 325 and
        // 351; b at 60 and 203.
        QTest::newRow("У7 D 25") << У7 << "2"
                                 << "25" << QStringList { "2", "1", "0,5", "2" };
        QTest::newRow("У7 D 26,9") << У7 << "2"
                                   << "26,9" << QStringList { "3", "1", "0,5", "2" };
        QTest::newRow("У7 D 57") << У7 << "2"
                                 << "57" << QStringList { "3", "1", "0,5", "2" };
        QTest::newRow("У8 D 57") << У8 << "2"
                                 << "57" << QStringList { "3", "1", "0,5", "2" };
        QTest::newRow("У7 D 60") << У7 << "2"
                                 << "60" << QStringList { "4", "1,5", "1", "2" };
        QTest::newRow("У7 D 194") << У7 << "2"
                                  << "194" << QStringList { "5", "1,5", "1", "2" };
        QTest::newRow("У7 D 203") << У7 << "2"
                                  << "203" << QStringList { "6", "1,5", "1,5", "2" };
        QTest::newRow("У7 D 325") << У7 << "2"
                                  << "325" << QStringList { "8", "2", "1,5", "2" };
        QTest::newRow("У7 D 351") << У7 << "2"
                                  << "351" << QStringList { "9", "3", "1,5", "2" };
        // Under У5, S1 depends on the wall and not on the diameter; the diameter moves only b here
        // (0,5 at 45, 1 at 57, 1,5 at 203).
        QTest::newRow("У5 D 45") << У5 << "2"
                                 << "45" << QStringList { "4", "1", "0,5", "2" };
        QTest::newRow("У5 D 57") << У5 << "2"
                                 << "57" << QStringList { "4", "1", "1", "2" };
        QTest::newRow("У5 D 194") << У5 << "2"
                                  << "194" << QStringList { "4", "1", "1", "2" };
        QTest::newRow("У5 D 203") << У5 << "2"
                                  << "203" << QStringList { "4", "1", "1,5", "2" };
        // K1 is 2 at wall 2 and 3 from wall 3 up, whatever the joint.
        QTest::newRow("У7 S 3") << У7 << "3"
                                << "20" << QStringList { "2", "1", "0,5", "3" };
        QTest::newRow("У7 S 4") << У7 << "4"
                                << "20" << QStringList { "2", "1", "0,5", "3" };
        // Under У5, S1 is twice the wall: S 3→6, 4→8, 6→12, 10→20, 11→22. The wall also moves g,
        // to 1,5 at S 4 and 3 at S 11.
        QTest::newRow("У5 S 3") << У5 << "3"
                                << "57" << QStringList { "6", "1", "1", "3" };
        QTest::newRow("У5 S 4") << У5 << "4"
                                << "57" << QStringList { "8", "1,5", "1", "3" };
        QTest::newRow("У5 S 6") << У5 << "6"
                                << "57" << QStringList { "12", "1,5", "1", "3" };
        QTest::newRow("У5 S 10") << У5 << "10"
                                 << "57" << QStringList { "20", "2", "1", "3" };
        QTest::newRow("У5 S 11") << У5 << "11"
                                 << "57" << QStringList { "22", "3", "1", "3" };
    }
    void flangeDefaults()
    {
        QFETCH(QString, joint);
        QFETCH(QString, wall);
        QFETCH(QString, diameter);
        QFETCH(QStringList, sizes);
        Boxes boxes;
        Форма45* w = fresh<Форма45>();
        // Wall and diameter are typed before the joint so that the joint's defaults read them.
        put(w, QStringLiteral("Комбо2"), wall);
        put(w, QStringLiteral("Комбо5"), diameter);
        testing::choose(w->Комбо1, joint);
        // A typed g then gives way when the diameter is chosen again, which reloads every default.
        put(w, QStringLiteral("Текст3"), QStringLiteral("7")); // typed values give way to the table
        testing::choose(w->Комбо5, diameter);
        QCOMPARE(
            (QStringList { text(w->Текст18), text(w->Текст3), text(w->Текст1), text(w->Текст9) }), sizes);
        QCOMPARE(boxes.count(), 0);
    }

    // Choosing У5 takes the flange from the wall, never the bevel of another joint; a flange
    // typed under У5 stays through later choices of the wall and the diameter.
    void flangeThicknessOfTheFilletJoint()
    {
        Форма45* w = fresh<Форма45>();
        testing::choose(w->Комбо1, У7);
        // D 351 under У7 gives f 9, the top of its ladder.
        testing::choose(w->Комбо5, QStringLiteral("351"));
        QCOMPARE(text(w->Текст18), QStringLiteral("9"));
        testing::choose(w->Комбо1, У5);
        // У5 gives 4 = 2·2 from the load wall, not the 9 left by У7.
        QCOMPARE(text(w->Текст18), QStringLiteral("4"));
        put(w, QStringLiteral("Текст18"), QStringLiteral("12"));
        // A typed S1 then stays through wall and diameter choices, while K1 still follows the wall
        // (3 at S 5).
        testing::choose(w->Комбо2, QStringLiteral("5"));
        testing::choose(w->Комбо5, QStringLiteral("57"));
        QCOMPARE(text(w->Текст18), QStringLiteral("12"));
        QCOMPARE(text(w->Текст9), QStringLiteral("3"));
    }

    void flangeChecks_data()
    {
        QTest::addColumn<std::function<void(Форма45*)>>("steps");
        QTest::addColumn<QString>("message");
        QTest::newRow("D 14, S 8") << std::function<void(Форма45*)>([](Форма45* w) {
            // Wall 8 with D 14 gives 2·S = 16 above D.
            put(w, QStringLiteral("Комбо2"), QStringLiteral("8"));
            testing::choose(w->Комбо5, QStringLiteral("14"));
        }) << ДиаметрТрубы;
        QTest::newRow("S1 below K1") << std::function<void(Форма45*)>([](Форма45* w) {
            // S1 1,5 falls below the load K1 of 2, which is refused.
            put(w, QStringLiteral("Текст18"), QStringLiteral("1,5"));
        }) << Уточните;
        QTest::newRow("S1 no number") << std::function<void(Форма45*)>([](Форма45* w) {
            put(w, QStringLiteral("Текст18"), QStringLiteral("толстый"));
            testing::choose(w->Комбо5, QStringLiteral("25"));
        }) << Уточните;
        QTest::newRow("У7, angle 90") << std::function<void(Форма45*)>([](Форма45* w) {
            testing::choose(w->Комбо1, У7);
            put(w, QStringLiteral("Текст4"), QStringLiteral("90"));
        }) << Уточните;
        QTest::newRow("У8, g1 empty") << std::function<void(Форма45*)>([](Форма45* w) {
            testing::choose(w->Комбо1, У8);
            // An empty g1 under У8 is refused, as is an empty b under У7 below.
            put(w, QStringLiteral("Текст10"), QString());
        }) << Уточните;
        QTest::newRow("У7, b empty") << std::function<void(Форма45*)>([](Форма45* w) {
            testing::choose(w->Комбо1, У7);
            put(w, QStringLiteral("Текст1"), QString());
        }) << Уточните;
    }
    void flangeChecks()
    {
        QFETCH(std::function<void(Форма45*)>, steps);
        QFETCH(QString, message);
        Boxes boxes;
        Форма45* w = fresh<Форма45>();
        // The first run fills the results so the refusal can be seen to clear them.
        compute(w);
        QVERIFY(!text(w->Текст8).isEmpty());
        steps(w);
        // Steps that choose from a list can compute and raise boxes of their own. Clearing here
        // leaves only the box from the button.
        boxes.clear();
        compute(w);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), message);
        QCOMPARE(boxes.lastTitle(), Извините);
        QCOMPARE(results(w), empty);
        QVERIFY(w->isVisible());
    }

    void flangeTypedJointEmptiesResults()
    {
        Boxes boxes;
        Форма45* w = fresh<Форма45>();
        compute(w);
        // Typing an unknown joint and computing gives no box, but clears the earlier results.
        put(w, QStringLiteral("Комбо1"), QStringLiteral("У6"));
        compute(w);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(results(w), empty);
    }

    // A wall whose double is no number (from about 8,99E+307 up): choosing a joint or a
    // diameter sets the joint's defaults from it. The run ends in the window's own box, once,
    // with no results left from before, and the window goes on computing.
    void flangeWallBeyondDouble_data()
    {
        QTest::addColumn<QString>("wall");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("trigger"); // the list chosen next: "joint" or "diameter"
        QTest::addColumn<QString>("message");
        // 308 nines is the same size as 1E+308 written out in full.
        const QString nines(308, QLatin1Char('9'));
        QTest::newRow("1E+308 typed, У5") << "1E+308" << false << "joint" << Уточните;
        QTest::newRow("1E+308 pasted, У5") << "1E+308" << true << "joint" << Уточните;
        QTest::newRow("308 nines typed, У5") << nines << false << "joint" << Уточните;
        QTest::newRow("308 nines pasted, У5") << nines << true << "joint" << Уточните;
        QTest::newRow("-1E+308 typed, У5") << "-1E+308" << false << "joint" << Уточните;
        // 8,99E+307 doubled passes the largest double (about 1,797E+308) and overflows. 8,98E+307
        // doubled is 1,796E+308, which still fits.
        QTest::newRow("8,99E+307 typed, У5") << "8,99E+307" << false << "joint" << Уточните;
        QTest::newRow("-1E+308 pasted, У5") << "-1E+308" << true << "joint" << Уточните;
        // The flange typed before stands, so 2·S is not needed: the diameter check speaks.
        QTest::newRow("1E+308 typed, D") << "1E+308" << false << "diameter" << ДиаметрТрубы;
        // Pasting goes through a different input path than typing, so both are tried.
        QTest::newRow("1E+308 pasted, D") << "1E+308" << true << "diameter" << ДиаметрТрубы;
        // Just below: 2·S is a number, and the diameter check speaks.
        QTest::newRow("8,98E+307 typed, У5") << "8,98E+307" << false << "joint" << ДиаметрТрубы;
    }
    void flangeWallBeyondDouble()
    {
        QFETCH(QString, wall);
        QFETCH(bool, pasted);
        QFETCH(QString, trigger);
        QFETCH(QString, message);
        Boxes boxes;
        // The count of exceptions the platform has caught so far. An unchanged count means each
        // failure was handled inside the window.
        const int caught = platform::ПойманоИсключений();
        Форма45* w = fresh<Форма45>();
        compute(w);
        // A first run fills the results, so the empty check below shows the refusal cleared them.
        QCOMPARE(results(w), (QStringList { "3", "0,012", "0,008" }));
        if (pasted)
            paste(w->Комбо2, wall);
        else
            put(w, QStringLiteral("Комбо2"), wall);
        // The huge wall is kept as entered, unaltered by either input path.
        QCOMPARE(text(w->Комбо2), wall);
        if (trigger == QLatin1String("joint"))
            testing::choose(w->Комбо1, У5);
        else
            testing::choose(w->Комбо5, QStringLiteral("20"));
        QCOMPARE(platform::ПойманоИсключений(), caught);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), message);
        QCOMPARE(boxes.lastTitle(), Извините);
        QCOMPARE(results(w), empty);
        QVERIFY(w->isVisible());
        // Every plain line edit must hold nothing or a number, so no overflowed value is left
        // shown as text. Edits inside combos are skipped since they hold list text.
        for (QLineEdit* edit : w->findChildren<QLineEdit*>())
            QVERIFY2(qobject_cast<QComboBox*>(edit->parentWidget()) || edit->text().isEmpty()
                    || platform::TryN(edit->text()),
                qPrintable(edit->objectName() + QLatin1String(": ") + edit->text()));
        // A sound wall and the joint chosen again compute, with no further box.
        put(w, QStringLiteral("Комбо2"), QStringLiteral("2"));
        // With wall 2 restored, choosing У5 again sets S1 to 4 and computes the load results. The
        // box count stays at 1.
        testing::choose(w->Комбо1, У5);
        QCOMPARE(results(w), (QStringList { "3", "0,012", "0,008" }));
        QCOMPARE(text(w->Текст18), QStringLiteral("4"));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(platform::ПойманоИсключений(), caught);
    }

    // Every input of the three windows holding a number no double holds twice, then every list
    // chosen and "Считать": each handler ends in the window's own message or its results, never
    // in the last line of defence, and no result shows a text that is no number.
    void hugeInputsThroughEveryHandler_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("value");
        // Each window meets two huge values of either sign and one below the normal double range.
        for (const char* window : { "Форма41", "Форма44", "Форма45" })
            for (const char* value : { "1E+308", "-1E+308", "1e-320" })
                QTest::newRow((QByteArray(window) + ' ' + value).constData())
                    << QString::fromUtf8(window) << QString::fromUtf8(value);
        QTest::newRow("Форма45 308 nines") << "Форма45" << QString(308, QLatin1Char('9'));
    }
    void hugeInputsThroughEveryHandler()
    {
        QFETCH(QString, window);
        QFETCH(QString, value);
        Boxes boxes;
        const int caught = platform::ПойманоИсключений();
        // A first window is opened only to gather the names of its input controls, then replaced
        // for each input.
        QWidget* probe = openByName(window);
        QStringList inputs;
        for (QLineEdit* edit : probe->findChildren<QLineEdit*>())
            if (!edit->isReadOnly())
                inputs << (qobject_cast<QComboBox*>(edit->parentWidget()) ? edit->parentWidget()->objectName()
                                                                          : edit->objectName());
        // A floor on the number of inputs found, so an empty search cannot pass without checking
        // anything.
        QVERIFY(inputs.size() >= 10);
        for (const QString& input : inputs) {
            // A fresh window for each input, so only one control holds the huge value at a time.
            QWidget* w = openByName(window);
            put(w, input, value);
            for (QComboBox* combo : w->findChildren<QComboBox*>()) {
                // The list holding the value is skipped so that choosing does not overwrite it,
                // and empty lists have nothing to choose.
                if (combo->objectName() == input || combo->count() == 0)
                    continue;
                // currentIndex is -1 when the edit text matches no item, so the first item is
                // chosen then.
                testing::choose(combo, combo->itemText(std::max(combo->currentIndex(), 0)));
                QVERIFY2(platform::ПойманоИсключений() == caught,
                    qPrintable(input + QLatin1Char(' ') + combo->objectName()));
            }
            compute(w);
            QVERIFY2(platform::ПойманоИсключений() == caught, qPrintable(input));
            // Each result must be empty or read back as a number.
            for (const QString& result : results(w))
                QVERIFY2(result.isEmpty() || platform::TryN(result),
                    qPrintable(input + QLatin1String(": ") + result));
        }
    }

    // The results are read and copied, never typed, pasted or dropped into; the flange window's
    // second leg stands among them but is typed in.
    void resultsTakeNoText_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("input");
        for (const char* window : { "Форма41", "Форма44", "Форма45" })
            for (const char* name : { "Текст6", "Текст7", "Текст8" })
                QTest::newRow((QByteArray(window) + ' ' + name).constData())
                    << QString::fromUtf8(window) << QString::fromUtf8(name) << false;
        // Текст9 is the flange window's leg, an input placed among the results and expected to
        // take text.
        QTest::newRow("Форма45 Текст9") << "Форма45"
                                        << "Текст9" << true;
    }
    void resultsTakeNoText()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(bool, input);
        QWidget* w = openByName(window);
        // A run fills the field first, so the check works on a field that has content.
        compute(w);
        QLineEdit* edit = field(w, name.toUtf8().constData());
        QVERIFY(!edit->text().isEmpty());
        testing::takesTextOnlyAsInput(edit, input);
    }

    // --------------------------------------------- what the three windows share

    void electrodeGroups_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("material");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // Each group names the material it sets, the number of brands it lists, and the first and
        // last brand. The counts add up to the 241 entries in everyBrandHasItsCoefficient.
        QTest::newRow("1") << "Углеродистая и низколегированная сталь"
                           << "Сталь" << 63 << "АНО-1"
                           << "Э-138/50Н";
        QTest::newRow("2") << "Легированная сталь"
                           << "Сталь" << 28 << "АНП-2"
                           << "ЦУ-2ХМ";
        QTest::newRow("3") << "Высоколегированная сталь"
                           << "Сталь" << 89 << "АНВ-20"
                           << "ЭА-981/15";
        QTest::newRow("4") << "Наплавка стали с особыми свойствами"
                           << "Сталь" << 43 << "12АН/ЛИВТ"
                           << "ЭНУ-2";
        QTest::newRow("5") << "Сварка алюминия"
                           << "Алюминий" << 2 << "ОЗА-1"
                           << "ОЗА-2";
        QTest::newRow("6") << "Сварка бронзы"
                           << "Бронза" << 3 << "В-56У"
                           << "ОЗБ-3";
        QTest::newRow("7") << "Сварка и наплавка чугуна"
                           << "Чугун" << 8 << "МНЧ-2"
                           << "ЦЧ-4А";
        QTest::newRow("8") << "Сварка меди"
                           << "Медь" << 4 << "АНЦ/ОЗМ-2"
                           << "Комсомолец-100";
        QTest::newRow("9") << "Сварка никеля"
                           << "Никель" << 1 << "ОЗЛ-32"
                           << "ОЗЛ-32";
    }
    void electrodeGroups()
    {
        QFETCH(QString, group);
        QFETCH(QString, material);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        for (const char* window : { "Форма41", "Форма44", "Форма45" }) {
            QWidget* w = openByName(QString::fromUtf8(window));
            QComboBox* materials = list(w, namesOf(QString::fromUtf8(window)).material);
            // Латунь is the material of no group in the rows, so the check below only passes if
            // the group sets the material.
            testing::choose(materials, QStringLiteral("Латунь"));
            // A brand is chosen before the group, so the group has to clear it.
            testing::choose(list(w, "Комбо7"), list(w, "Комбо7")->itemText(5)); // a brand, then a group
            testing::choose(list(w, "Комбо6"), group);
            QCOMPARE(text(materials), material);
            // Looked up again after the group choice, since the brand list has been rebuilt.
            QComboBox* brands = list(w, "Комбо7");
            QCOMPARE(brands->count(), count);
            QCOMPARE(brands->itemText(0), first);
            QCOMPARE(brands->itemText(count - 1), last);
            QCOMPARE(text(brands), QString()); // no brand chosen
        }
    }

    // Group 1 lists two brands twice each, one entry right after the other. 63 entries therefore
    // give 61 distinct names.
    void electrodeBrandsStandingTwice()
    {
        Форма41* w = fresh<Форма41>();
        const QStringList brands = items(w->Комбо7);
        QCOMPARE(brands.count(), 63);
        for (const QString& twice : { QStringLiteral("ВСЦ-4А"), QStringLiteral("ОЗС-23") }) {
            QCOMPARE(brands.count(twice), 2);
            QCOMPARE(brands.lastIndexOf(twice), brands.indexOf(twice) + 1);
        }
        QCOMPARE(QSet<QString>(brands.begin(), brands.end()).size(), 61);
        // Either entry of a brand that stands twice gives the same masses.
        testing::choose(w->Комбо2, QStringLiteral("100"));
        const int pair = brands.indexOf(QStringLiteral("ВСЦ-4А"));
        // Choosing by text would land on the first entry of the pair. Setting the index and
        // emitting activated runs the handler for each entry in turn.
        w->Комбо7->setCurrentIndex(pair);
        emit w->Комбо7->activated(pair);
        const QStringList fromFirst = results(w);
        w->Комбо7->setCurrentIndex(pair + 1);
        emit w->Комбо7->activated(pair + 1);
        QCOMPARE(results(w), fromFirst);
    }

    void electrodeGroupTypedEmptiesBrandsKeepsMaterial()
    {
        Форма44* w = fresh<Форма44>();
        testing::choose(w->Комбо3, QStringLiteral("Медь"));
        // A group typed that no table holds, with the brand handler called directly: the brand
        // list empties while the material stays as chosen.
        put(w, QStringLiteral("Комбо6"), QStringLiteral("Сварка титана"));
        w->Электроды();
        QCOMPARE(w->Комбо7->count(), 0);
        QCOMPARE(text(w->Комбо3), QStringLiteral("Медь"));
    }

    // The material's default coefficient stands while the brand is empty, and comes back.
    void defaultCoefficientReturnsWhenBrandEmptied()
    {
        Boxes boxes;
        Форма41* w = fresh<Форма41>();
        // Choosing the diameter computes at once, with no brand and the material's default
        // coefficient.
        testing::choose(w->Комбо2, QStringLiteral("100"));
        QCOMPARE(results(w), (QStringList { "53,2", "3,703", "2,505" }));
        // With brand coefficient 2 against the default 1,7, the electrode mass becomes 3,703·2/1,7
        // ≈ 4,357. The wire mass is unchanged.
        testing::choose(w->Комбо7, QStringLiteral("ОЗС-16")); // 2
        QCOMPARE(results(w), (QStringList { "53,2", "4,357", "2,505" }));
        // Clearing the brand text and recomputing brings the default mass back.
        put(w, QStringLiteral("Комбо7"), QString());
        compute(w);
        QCOMPARE(results(w), (QStringList { "53,2", "3,703", "2,505" }));
        // Nickel with no brand: 1,7 as well, until ОЗЛ-32 is picked.
        testing::choose(w->Комбо6, QStringLiteral("Сварка никеля"));
        QCOMPARE(text(w->Комбо1), QStringLiteral("Никель"));
        // The nickel group offers one brand. Its results, taken with no brand, serve as the
        // reference below.
        QCOMPARE(items(w->Комбо7), QStringList { QStringLiteral("ОЗЛ-32") });
        const QStringList nickel = results(w);
        testing::choose(w->Комбо7, QStringLiteral("ОЗЛ-32"));
        QCOMPARE(results(w), nickel); // ОЗЛ-32 is 1,7 too
        QCOMPARE(boxes.count(), 0);
    }

    void wireMethodSetsItsCaption_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("caption");
        // Only the first eight rows are taken, as many as the method list holds (see
        // everyListItemIsAKey).
        for (int i = 0; i < 8; ++i) {
            const auto& row = welding::СпособыПроволоки()[i];
            QTest::newRow(qPrintable(QString::fromUtf16(row.название)))
                << QString::fromUtf16(row.название) << QString::fromUtf16(row.подпись);
        }
    }
    void wireMethodSetsItsCaption()
    {
        QFETCH(QString, method);
        QFETCH(QString, caption);
        for (const char* window : { "Форма41", "Форма44", "Форма45" }) {
            QWidget* w = openByName(QString::fromUtf8(window));
            testing::choose(list(w, "Комбо8"), method);
            // The caption under the method list follows the chosen row. At load it holds row 7,
            // the method chosen by default.
            QCOMPARE(text(child<QLabel>(w, QStringLiteral("Метка13"))), caption);
            testing::shoot(w, QString::fromUtf8(window) + QLatin1Char('-') + method);
            // The choice also recomputes the wire mass.
            QVERIFY(!text(field(w, "Текст8")).isEmpty());
        }
    }

    void wireCaptionsAsWritten()
    {
        // The captions are compared character for character, keeping their inner runs of blanks
        // and the words broken with a hyphen and a blank.
        QCOMPARE(QString::fromUtf16(welding::СпособыПроволоки()[0].подпись),
            QStringLiteral(" сварка дуговая плавящимся электродом, механизированная, в углекислом газе   "
                           "сплошной проволокой (ГОСТ 14771-76; 23518-79)"));
        QVERIFY(QString::fromUtf16(welding::СпособыПроволоки()[0].подпись)
                    .contains(QStringLiteral("газе   сплошной")));
        QCOMPARE(QString::fromUtf16(welding::СпособыПроволоки()[4].подпись),
            QStringLiteral(" сварка дуговая плавящимся электродом, механизи- рованная, в среде инертных "
                           "газов (ГОСТ 14806-80; 27580-88) сварочной электродной проволокой "));
        QVERIFY(QString::fromUtf16(welding::СпособыПроволоки()[4].подпись)
                    .contains(QStringLiteral("механизи- рованная")));
        QCOMPARE(QString::fromUtf16(welding::СпособыПроволоки()[6].подпись),
            QStringLiteral(" сварка дуговая плавящимся электродом, автома- тическая в среде инертных газов "
                           "(ГОСТ 14806-80; 27580-88) сварочной электродной проволокой "));
        QCOMPARE(QString::fromUtf16(welding::СпособыПроволоки()[7].подпись),
            QStringLiteral("сварка газовая (ГОСТ 16037-80) сварочной присадочной проволокой "));
    }

    // Texts no table holds, and sizes out of reason, fail with empty results in every window.
    void refusedRuns_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control"); // "material", "position", "count" or a control name
        QTest::addColumn<QString>("typed");
        // Eight bad entries per window. The control is named by its role where the windows use
        // different names for it.
        for (const char* window : { "Форма41", "Форма44", "Форма45" }) {
            const QString w = QString::fromUtf8(window);
            QTest::addRow("%s material with a blank", window) << w << "material"
                                                              << "Сталь ";
            QTest::addRow("%s position unknown", window) << w << "position"
                                                         << "Наклонное";
            QTest::addRow("%s wire method unknown", window) << w << "Комбо8"
                                                            << "газовая ";
            QTest::addRow("%s brand unknown", window) << w << "Комбо7"
                                                      << "АНО-99";
            QTest::addRow("%s count negative", window) << w << "count"
                                                       << "-1";
            QTest::addRow("%s count empty", window) << w << "count"
                                                    << "";
            // b and g are in different fields per window: Текст2/Текст5 in Форма41, Текст1/Текст3
            // in the other two.
            QTest::addRow("%s gap negative", window)
                << w << (w == QStringLiteral("Форма41") ? "Текст2" : "Текст1") << "-1";
            QTest::addRow("%s convexity huge", window)
                << w << (w == QStringLiteral("Форма41") ? "Текст5" : "Текст3") << "1E308";
        }
        QTest::newRow("Форма41 angle 90") << "Форма41"
                                          << "Текст4"
                                          << "90";
        QTest::newRow("Форма41 angle 95") << "Форма41"
                                          << "Текст4"
                                          << "95";
        QTest::newRow("Форма41 angle negative") << "Форма41"
                                                << "Текст4"
                                                << "-5";
        QTest::newRow("Форма41 angle empty") << "Форма41"
                                             << "Текст4"
                                             << "";
        // 6,5 is above the load diameter 6.
        QTest::newRow("Форма41 root face above d") << "Форма41"
                                                   << "Текст3"
                                                   << "6,5";
        QTest::newRow("Форма41 diameter no number") << "Форма41"
                                                    << "Комбо2"
                                                    << "шесть";
        QTest::newRow("Форма44 angle 90") << "Форма44"
                                          << "Текст4"
                                          << "90";
        QTest::newRow("Форма44 root face negative") << "Форма44"
                                                    << "Текст2"
                                                    << "-0,5";
        QTest::newRow("Форма44 diameter huge") << "Форма44"
                                               << "Комбо5"
                                               << "1E308";
        QTest::newRow("Форма45 leg negative") << "Форма45"
                                              << "Текст9"
                                              << "-1";
        QTest::newRow("Форма45 wall negative") << "Форма45"
                                               << "Комбо2"
                                               << "-2";
    }
    void refusedRuns()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        Boxes boxes;
        QWidget* w = openByName(window);
        // A first run fills the results, so their clearing by the refusal can be seen.
        compute(w);
        QVERIFY(!text(field(w, "Текст8")).isEmpty());
        const Names names = namesOf(window);
        // Role names map to this window's controls through namesOf; any other value is already a
        // control name.
        const QString name = control == QLatin1String("material") ? QString::fromUtf8(names.material)
            : control == QLatin1String("position")                ? QString::fromUtf8(names.position)
            : control == QLatin1String("count")                   ? QString::fromUtf8(names.count)
                                                                  : control;
        put(w, name, typed);
        compute(w);
        // Exactly one box, and it is the general refusal, not one of the window's specific
        // refusals.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), Уточните);
        QCOMPARE(boxes.lastTitle(), Извините);
        QCOMPARE(results(w), empty);
        QVERIFY(w->isVisible());
    }

    // No welds, no masses; the width stands.
    void zeroWelds_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Форма41") << "Форма41";
        QTest::newRow("Форма44") << "Форма44";
        QTest::newRow("Форма45") << "Форма45";
    }
    void zeroWelds()
    {
        QFETCH(QString, window);
        QWidget* w = openByName(window);
        // The count field is found through namesOf because its name differs between windows.
        put(w, QString::fromUtf8(namesOf(window).count), QStringLiteral("0"));
        compute(w);
        // The width depends on the geometry alone, so it still shows.
        QVERIFY(!text(field(w, "Текст6")).isEmpty());
        QCOMPARE(text(field(w, "Текст7")), QStringLiteral("0"));
        QCOMPARE(text(field(w, "Текст8")), QStringLiteral("0"));
    }

    // The position and wire coefficients as the masses show them: a ceiling position weighs
    // 1,2 times a flat one, and the two methods of coefficient 1,15 weigh alike.
    void positionAndWireCoefficients()
    {
        Форма41* w = fresh<Форма41>();
        testing::choose(w->Комбо2, QStringLiteral("100"));
        // A thousand welds make the masses large, so the three-decimal display hardly affects the
        // ratio checked below.
        put(w, QStringLiteral("Текст1"), QStringLiteral("1000"));
        testing::choose(w->Комбо3, QStringLiteral("Нижнее"));
        const double flat = platform::N(text(w->Текст7));
        const QString gasWire = text(w->Текст8);
        testing::choose(w->Комбо3, QStringLiteral("Потолочное"));
        // The ratio is scaled by 1000 and rounded, so a shown ratio of 1,2 passes despite the
        // display rounding.
        QCOMPARE(qRound(platform::N(text(w->Текст7)) / flat * 1000), 1200);
        testing::choose(w->Комбо3, QStringLiteral("Нижнее"));
        // The inert-gas method shares coefficient 1,15 with the default method, so the wire mass
        // must not change.
        testing::choose(w->Комбо8, QStringLiteral("в инертных газ. (м)"));
        QCOMPARE(text(w->Текст8), gasWire);
    }

    // Each result field of each window, plus the flange leg, which is typed but hands back the
    // same way.
    void handBack_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        for (const char* window : { "Форма41", "Форма44", "Форма45" })
            for (const char* name : { "Текст6", "Текст7", "Текст8" })
                QTest::newRow((QByteArray(window) + ' ' + name).constData())
                    << QString::fromUtf8(window) << QString::fromUtf8(name);
        QTest::newRow("Форма45 Текст9") << "Форма45"
                                        << "Текст9";
    }
    void handBack()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QWidget* w = openByName(window);
        compute(w);
        QLineEdit* source = child<QLineEdit>(w, name);
        QVERIFY(!source->text().isEmpty());
        // A double-click on a result sends its text to the calculator, checked through register X.
        testing::doubleClick(source);
        QCOMPARE(testing::registerX(), source->text());
    }

    // The leg is typed among the results: its hand-back sends a number as it stands, and no
    // text that is none.
    void legHandsBackOnlyNumbers_data()
    {
        QTest::addColumn<QString>("leg");
        QTest::addColumn<bool>("sent");
        QTest::newRow("number") << "2,5" << true;
        // A point in place of the comma is still sent, exactly as typed.
        QTest::newRow("point") << "2.5" << true;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("inf") << "inf" << false;
        QTest::newRow("empty") << "" << false;
    }
    void legHandsBackOnlyNumbers()
    {
        QFETCH(QString, leg);
        QFETCH(bool, sent);
        QWidget* w = openByName(QStringLiteral("Форма45"));
        // Register X is preset to 7, so a refused hand-back leaves the 7 behind.
        platform::ПередатьВКалькулятор(QStringLiteral("7"));
        QLineEdit* source = child<QLineEdit>(w, QStringLiteral("Текст9"));
        testing::retype(source, leg);
        testing::doubleClick(source);
        QCOMPARE(testing::registerX(), sent ? leg : QStringLiteral("7"));
    }

    // ------------------------------------------------------------------ the formulas

    void formulasRefuse_data()
    {
        // Each row wraps one formula call. The empty optional is what a refusal looks like.
        QTest::addColumn<std::function<std::optional<welding::Шов>()>>("formula");
        using welding::СтыкТруб;
        // Bar arguments, matched with the window rows: d, b, c, angle, g. The d 20 example passes
        // 2,5, 1,5, 25 and 2,5 and gives the window's 15,1.
        QTest::newRow("bar, angle 90")
            << std::function([] { return welding::СтыкПрутков(20, 2.5, 1.5, 90, 2.5); });
        QTest::newRow("bar, c above d")
            << std::function([] { return welding::СтыкПрутков(20, 2.5, 21, 25, 2.5); });
        QTest::newRow("bar, g negative")
            << std::function([] { return welding::СтыкПрутков(20, 2.5, 1.5, 25, -1); });
        // Pipe arguments: joint, D, S, b, c, g, angle. The С17 example matches the window at load,
        // with D 20 and S 3.
        QTest::newRow("С17, angle 90")
            << std::function([] { return welding::ШовСтыкаТруб(СтыкТруб::С17, 20, 3, 1, 0.5, 2, 90); });
        // D 15 is below 2·8.
        QTest::newRow("С8, D below 2S")
            << std::function([] { return welding::ШовСтыкаТруб(СтыкТруб::С8, 15, 8, 2, 1, 2, 50); });
        QTest::newRow("С2, b negative")
            << std::function([] { return welding::ШовСтыкаТруб(СтыкТруб::С2, 20, 2, -0.5, 0, 1.5, 0); });
        // Flange arguments start D, S, b, g. Here S1 1,5 lies below K1 2.
        QTest::newRow("У5, S1 below K1")
            << std::function([] { return welding::ШовУ5(20, 2, 0.5, 1, 1.5, 2); });
        QTest::newRow("У7, angle 90")
            << std::function([] { return welding::ШовУ7(20, 2, 0.5, 1, 90, 2, 2); });
        QTest::newRow("У8, g1 negative")
            << std::function([] { return welding::ШовУ8(20, 2, 0.5, 1, 55, 2, 2, -0.5); });
        // D 1e308 makes the calculation overflow, and the formula refuses.
        QTest::newRow("У8, overflow")
            << std::function([] { return welding::ШовУ8(1e308, 2, 0.5, 1, 55, 2, 2, 0.5); });
    }
    void formulasRefuse()
    {
        QFETCH(std::function<std::optional<welding::Шов>()>, formula);
        QVERIFY(!formula().has_value());
    }

    // The worked examples through the formulas and the consumption step alone.
    void formulasGiveTheExamples_data()
    {
        QTest::addColumn<std::function<std::optional<welding::Шов>()>>("formula");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("electrodes");
        QTest::addColumn<double>("wire");
        // true means the width goes through ШиринаШва before the comparison, as the butt windows
        // display it. The flange window shows the raw value.
        QTest::addColumn<bool>("rounded"); // the flange window shows its first result as it comes
        using welding::СтыкТруб;
        QTest::newRow("С25 d 20") << std::function([] { return welding::СтыкПрутков(20, 2.5, 1.5, 25, 2.5); })
                                  << 15.1 << 0.061 << 0.041 << true;
        QTest::newRow("С17") << std::function(
            [] { return welding::ШовСтыкаТруб(СтыкТруб::С17, 20, 3, 1, 0.5, 2, 30); })
                             << 7.9 << 0.017 << 0.012 << true;
        QTest::newRow("С8") << std::function(
            [] { return welding::ШовСтыкаТруб(СтыкТруб::С8, 20, 3, 1, 0.5, 2, 50); })
                            << 8.0 << 0.018 << 0.012 << true;
        QTest::newRow("С2") << std::function(
            [] { return welding::ШовСтыкаТруб(СтыкТруб::С2, 20, 2, 0.5, 0, 1.5, 0); })
                            << 4.5 << 0.006 << 0.004 << true;
        // The arguments match the flange window at load: D 20, S 2, b 0,5, g 1, S1 4, K1 2.
        QTest::newRow("У5") << std::function([] { return welding::ШовУ5(20, 2, 0.5, 1, 4, 2); }) << 3.0
                            << 0.012 << 0.008 << false;
        QTest::newRow("У7") << std::function([] { return welding::ШовУ7(20, 2, 0.5, 1, 55, 2, 2); }) << 3.0
                            << 0.018 << 0.012 << false;
        QTest::newRow("У8") << std::function([] { return welding::ШовУ8(20, 2, 0.5, 1, 55, 2, 2, 0.5); })
                            << 6.5 << 0.011 << 0.007 << false;
    }
    void formulasGiveTheExamples()
    {
        QFETCH(std::function<std::optional<welding::Шов>()>, formula);
        QFETCH(double, first);
        QFETCH(double, electrodes);
        QFETCH(double, wire);
        QFETCH(bool, rounded);
        const auto шов = formula();
        QVERIFY(шов.has_value());
        // QCOMPARE on doubles allows a small relative tolerance, so 15,1 matches a width rounded
        // for display.
        QCOMPARE(rounded ? welding::ШиринаШва(шов->ширина) : шов->ширина, first);
        // The load choices of every window, with no brand, so the material's default coefficient
        // applies.
        const auto к = welding::НайтиКоэффициенты(
            QStringLiteral("Сталь"), QStringLiteral("газовая"), QString(), QStringLiteral("Горизонтальное"));
        QVERIFY(к.has_value());
        // One weld. The masses then match the single-weld results shown by the windows.
        const welding::Расход расход = welding::РасходНаШвы(шов->объём, *к, 1);
        QCOMPARE(расход.электроды, electrodes);
        QCOMPARE(расход.проволока, wire);
    }

    // ----------------------------------------------------------------- table walks

    void everyBrandHasItsCoefficient()
    {
        int entries = 0;
        QSet<QString> offered;
        for (const welding::ГруппаЭлектродов& group : welding::ГруппыЭлектродов()) {
            // The material each group names must be in the material table.
            QVERIFY(kit::НайтиПоКлючу(
                welding::Материалы(), QString::fromUtf16(group.материал), &welding::Материал::название));
            for (const char16_t* brand : group.марки) {
                const double k = КоэффициентРасхода(QString::fromUtf16(brand));
                // The bounds come from the coefficients the table holds; a brand missing from the
                // table would show up here or in the set comparison below.
                QVERIFY2(k >= 1.2 && k <= 2.2, qPrintable(QString::fromUtf16(brand)));
                offered << QString::fromUtf16(brand);
                ++entries;
            }
        }
        QCOMPARE(welding::ГруппыЭлектродов().size(), std::size_t(9));
        // 241 entries, the sum 63+28+89+43+2+3+8+4+1 of the group sizes, hold 237 distinct brands.
        // Two of the four repeats are the pairs inside group 1.
        QCOMPARE(entries, 241);
        QCOMPARE(offered.size(), 237);
        QSet<QString> tabled;
        for (const auto& entry : modules::ТаблицаРасхода())
            tabled << entry.марка;
        // The brands the groups offer and the brands the consumption table holds must be the same
        // set.
        QCOMPARE(tabled, offered);
    }

    void groupListInItsOrder()
    {
        Форма45* w = fresh<Форма45>();
        // Groups are listed in text order, which is not the order of the group numbers in
        // electrodeGroups_data.
        QCOMPARE(items(w->Комбо6),
            (QStringList { "Высоколегированная сталь", "Легированная сталь",
                "Наплавка стали с особыми свойствами", "Сварка алюминия", "Сварка бронзы",
                "Сварка и наплавка чугуна", "Сварка меди", "Сварка никеля",
                "Углеродистая и низколегированная сталь" }));
        QCOMPARE(items(w->Комбо3),
            (QStringList { "Алюминий", "Бронза", "Латунь", "Медь", "Никель", "Сталь", "Чугун" }));
        QCOMPARE(items(w->Комбо4),
            (QStringList { "Вертикальное", "Горизонтальное", "Нижнее", "Полувертикальное", "Потолочное" }));
    }

    void everyListItemIsAKey()
    {
        for (const char* window : { "Форма41", "Форма44", "Форма45" }) {
            QWidget* w = openByName(QString::fromUtf8(window));
            const Names names = namesOf(QString::fromUtf8(window));
            const QStringList materials = items(list(w, names.material));
            const QStringList positions = items(list(w, names.position));
            const QStringList methods = items(list(w, "Комбо8"));
            QCOMPARE(materials.size(), 7);
            QCOMPARE(positions.size(), 5);
            QCOMPARE(methods.size(), 8);
            // All 7·5·8 = 280 combinations of the list items must give coefficients, with no
            // brand.
            for (const QString& material : materials)
                for (const QString& position : positions)
                    for (const QString& method : methods)
                        QVERIFY(
                            welding::НайтиКоэффициенты(material, method, QString(), position).has_value());
        }
    }

    void everySizeItemIsANumber()
    {
        QStringList sizes = welding::ДиаметрыПрутков() + welding::ДиаметрыТруб() + welding::СтенкиПодФланец()
            + welding::СтенкиТруб(welding::СтыкТруб::С17) + welding::СтенкиТруб(welding::СтыкТруб::С2);
        // 145 sizes: 28 bar diameters, 74 pipe diameters, 14 flange walls, 25 С17 walls and 4 С2
        // walls, the same counts the lists show.
        QCOMPARE(sizes.size(), 28 + 74 + 14 + 25 + 4);
        for (const QString& size : sizes)
            QVERIFY2(platform::TryN(size).has_value(), qPrintable(size));
        const QStringList pipes = welding::ДиаметрыТруб();
        // Pipe diameters must rise strictly from 14 to 550.
        for (int i = 1; i < pipes.size(); ++i)
            QVERIFY(platform::N(pipes[i - 1]) < platform::N(pipes[i]));
        QCOMPARE(pipes.first(), QStringLiteral("14"));
        QCOMPARE(pipes.last(), QStringLiteral("550"));
    }
};

// Builds the test program's entry point around WeldingTest.
KORVEIN_TEST_MAIN(WeldingTest)
#include "tst_welding.moc"
