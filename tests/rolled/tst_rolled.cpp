// The rolled-steel windows: I-beams, sheets, bars, pipes and rails, driven as a person does,
// and walks over their assortment tables.
#include "main/main_window.h"
#include "platform/application.h"
#include "platform/number.h"
#include "platform/windows.h"
#include "rolled/bars.h"
#include "rolled/checker_plate_table.h"
#include "rolled/ibeam_table.h"
#include "rolled/ibeams.h"
#include "rolled/pipe_tables.h"
#include "rolled/pipes.h"
#include "rolled/rail_table.h"
#include "rolled/rails.h"
#include "rolled/sheets.h"
#include "tests/support/support.h"
#include "tests/support/test_main.h"
#include "tool_window/compute.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <span>

using testing::items;
using testing::reopen;

using testing::Boxes;
using testing::text;

namespace {

// The exact texts of the message boxes, compared with what Boxes records; НеКлюч comes under the
// title Извините with the information icon.
const QString ОшибкаПараметров = QStringLiteral("Ошибка в выборе параметров");
const QString НеКлюч = QStringLiteral("Укажите правильно номер сортамента");
const QString Извините = QStringLiteral("Извините, но ...");

// True when the window's focus widget is the field or lies inside it, as a child of an editable
// list may.
bool hasFocus(QWidget* window, QWidget* field)
{
    QWidget* focus = window->focusWidget();
    return focus && (focus == field || field->isAncestorOf(focus));
}

// Moves the keyboard focus as a click or Tab does: the list that loses it gets its FocusOut.
void focusTo(QWidget* from, QWidget* to)
{
    // The FocusOut is sent by hand, so the list's focus-out handling runs even where setFocus
    // delivers no focus events, as for a window that is not active.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(from, &out);
    to->setFocus(Qt::TabFocusReason);
}

// Sets a field's or editable list's text through the keyboard.
void put(QWidget* field, const QString& value)
{
    testing::retype(field, value);
}

// clang-format off
// Copied from the assortment as published: key, kg/m.
struct Row {
    // The key as the size list shows it.
    const char16_t* key;
    // Mass of one metre, in kg.
    double value;
};
// Series 1, 23 rows in the order of D1_T; ibeamTableWalk checks the count, the order and each
// mass.
const Row ibeams1[] = {
    { u"10", 9.46 },
    { u"12", 11.5 },
    { u"14", 13.7 },
    { u"16", 15.9 },
    { u"18", 18.4 },
    { u"18а", 19.9 },
    { u"20", 21 },
    { u"20а", 22.7 },
    { u"22", 24 },
    { u"22а", 25.8 },
    { u"24", 27.3 },
    { u"24а", 29.4 },
    { u"27", 31.5 },
    { u"27а", 33.9 },
    { u"30", 36.5 },
    { u"30а", 39.2 },
    { u"33", 42.2 },
    { u"36", 48.6 },
    { u"40", 57 },
    { u"45", 66.5 },
    { u"50", 78.5 },
    { u"55", 92.6 },
    { u"60", 108 },
};
// Series 2, 35 rows, the items of D2_T; 18Б2 with 23.95 is the row that keeps two decimals in
// ibeamComputes.
const Row ibeams2[] = {
    { u"10Б1", 8.1 },
    { u"12Б1", 8.7 },
    { u"12Б2", 10.4 },
    { u"14Б1", 10.5 },
    { u"14Б2", 12.9 },
    { u"16Б1", 12.7 },
    { u"16Б2", 15.8 },
    { u"18Б1", 15.4 },
    { u"18Б2", 23.95 },
    { u"20Б1", 22.4 },
    { u"23Б1", 25.8 },
    { u"26Б1", 28 },
    { u"26Б2", 31.2 },
    { u"30Б1", 32.9 },
    { u"30Б2", 36.6 },
    { u"35Б1", 38.9 },
    { u"35Б2", 43.3 },
    { u"40Б1", 48.1 },
    { u"40Б2", 54.7 },
    { u"45Б1", 59.8 },
    { u"45Б2", 67.5 },
    { u"50Б1", 73 },
    { u"50Б2", 80.7 },
    { u"55Б1", 89 },
    { u"55Б2", 97.9 },
    { u"60Б1", 106.2 },
    { u"60Б2", 115.6 },
    { u"70Б1", 129.3 },
    { u"70Б2", 144.3 },
    { u"80Б1", 159.5 },
    { u"80Б2", 177.9 },
    { u"100Б1", 230.6 },
    { u"100Б2", 258.2 },
    { u"100Б3", 285.7 },
    { u"100Б4", 314.5 },
};
// Series 3, 10 rows, the items of D3_T.
const Row ibeams3[] = {
    { u"24ДБ1", 27.8 },
    { u"27ДБ1", 31.9 },
    { u"30ДБ1", 33.6 },
    { u"35ДБ1", 39.7 },
    { u"40ДБ1", 49.1 },
    { u"45ДБ1", 52.6 },
    { u"45ДБ2", 65 },
    { u"30ДШ1", 72.7 },
    { u"40ДШ1", 124 },
    { u"50ДШ1", 155 },
};
// Series 4, 12 rows for D4_T: the С sizes first, then the М sizes.
const Row ibeams4[] = {
    { u"14С", 16.9 },
    { u"20С", 27.9 },
    { u"20Са", 31.1 },
    { u"22С", 33.1 },
    { u"27С", 42.8 },
    { u"27Са", 47 },
    { u"36С", 71.3 },
    { u"18М", 25.8 },
    { u"24М", 38.3 },
    { u"30М", 50.2 },
    { u"36М", 57.9 },
    { u"45М", 77.6 },
};
// Railway rails, 10 rows in the order of N; the window shows them rounded to two places, so the
// 38.416 of Р-38 reads "38,42".
const Row railway[] = {
    { u"Р-8", 8.42 },
    { u"Р-11", 11.8 },
    { u"Р-18", 17.91 },
    { u"Р-24", 24.9 },
    { u"Р-33", 33.48 },
    { u"Р-38", 38.416 },
    { u"Р-43", 44.653 },
    { u"Р-50", 51.67 },
    { u"Р-65", 64.72 },
    { u"Р-75", 74.41 },
};
// Crane rails, 5 rows for N1.
const Row crane[] = {
    { u"КР70", 46.1 },
    { u"КР80", 59.81 },
    { u"КР100", 83.09 },
    { u"КР120", 113.47 },
    { u"КР140", 141.7 },
};
// The 70 outside diameters of D1 in list order, with comma decimals as the list shows them;
// range() and seamless slice this list.
const QStringList outsideDiameters = {QStringLiteral("20"), QStringLiteral("21,3"), QStringLiteral("22"), QStringLiteral("25"), QStringLiteral("26,9"), QStringLiteral("28"), QStringLiteral("30"), QStringLiteral("31,8"), QStringLiteral("32"), QStringLiteral("33,7"), QStringLiteral("35"), QStringLiteral("38"), QStringLiteral("40"), QStringLiteral("42"), QStringLiteral("42,4"), QStringLiteral("44,5"), QStringLiteral("45"), QStringLiteral("48,3"), QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("54"), QStringLiteral("57"), QStringLiteral("60"), QStringLiteral("60,3"), QStringLiteral("63,5"), QStringLiteral("68"), QStringLiteral("70"), QStringLiteral("73"), QStringLiteral("76"), QStringLiteral("82,5"), QStringLiteral("83"), QStringLiteral("89"), QStringLiteral("95"), QStringLiteral("102"), QStringLiteral("104"), QStringLiteral("108"), QStringLiteral("114"), QStringLiteral("121"), QStringLiteral("127"), QStringLiteral("133"), QStringLiteral("140"), QStringLiteral("146"), QStringLiteral("152"), QStringLiteral("159"), QStringLiteral("165"), QStringLiteral("168"), QStringLiteral("178"), QStringLiteral("180"), QStringLiteral("194"), QStringLiteral("203"), QStringLiteral("219"), QStringLiteral("245"), QStringLiteral("273"), QStringLiteral("299"), QStringLiteral("324"), QStringLiteral("325"), QStringLiteral("351"), QStringLiteral("356"), QStringLiteral("377"), QStringLiteral("402"), QStringLiteral("406"), QStringLiteral("426"), QStringLiteral("450"), QStringLiteral("457"), QStringLiteral("465"), QStringLiteral("480"), QStringLiteral("500"), QStringLiteral("508"), QStringLiteral("530"), QStringLiteral("550")};
// The 51 walls of the ladder, equal to rolled::РядТолщин(); each seamless row takes a contiguous
// run of it.
const QStringList wallLadder = {QStringLiteral("2,5"), QStringLiteral("2,6"), QStringLiteral("2,8"), QStringLiteral("3"), QStringLiteral("3,2"), QStringLiteral("3,5"), QStringLiteral("4"), QStringLiteral("4,5"), QStringLiteral("5"), QStringLiteral("5,5"), QStringLiteral("6"), QStringLiteral("6,5"), QStringLiteral("7"), QStringLiteral("7,5"), QStringLiteral("8"), QStringLiteral("8,5"), QStringLiteral("9"), QStringLiteral("9,5"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18"), QStringLiteral("19"), QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("25"), QStringLiteral("26"), QStringLiteral("28"), QStringLiteral("30"), QStringLiteral("32"), QStringLiteral("34"), QStringLiteral("35"), QStringLiteral("36"), QStringLiteral("38"), QStringLiteral("40"), QStringLiteral("42"), QStringLiteral("45"), QStringLiteral("48"), QStringLiteral("50"), QStringLiteral("56"), QStringLiteral("60"), QStringLiteral("63"), QStringLiteral("65"), QStringLiteral("70"), QStringLiteral("75")};
// Inclusive slice from `from` to `to`: range("42", "50") gives 42, 42,4, 44,5, 45, 48,3 and 50.
// Both texts must be in the list with `from` first; a missing one makes indexOf return -1 and the
// slice wrong.
QStringList range(const QString& from, const QString& to)
{
    const auto first = outsideDiameters.indexOf(from), last = outsideDiameters.indexOf(to);
    return outsideDiameters.mid(first, last - first + 1);
}
// Seamless rows: the diameters that meet the row first, first wall, last wall, count.
struct SeamlessRow {
    // The diameters that share this row of walls.
    QStringList diameters;
    const char* first;
    const char* last;
    // The number of ladder steps from the first wall to the last, both included.
    int count;
};
// The rows in diameter order; together their diameters are all 70 of outsideDiameters, once each,
// which pipeTablesWalk counts. The count checks the slice: "2,5" to "4" is 2,5, 2,6, 2,8, 3, 3,2,
// 3,5 and 4, seven walls.
const SeamlessRow seamless[] = {
    { { QStringLiteral("20"), QStringLiteral("21,3"), QStringLiteral("22") }, "2,5", "4", 7 },
    { range(QStringLiteral("25"), QStringLiteral("40")), "2,5", "8", 15 },
    { range(QStringLiteral("42"), QStringLiteral("50")), "2,5", "10", 19 },
    { { QStringLiteral("51") }, "3", "10", 16 },
    { { QStringLiteral("54") }, "3", "11", 17 },
    { { QStringLiteral("57") }, "3", "13", 19 },
    { { QStringLiteral("60"), QStringLiteral("60,3"), QStringLiteral("63,5") }, "3", "14", 20 },
    { { QStringLiteral("68"), QStringLiteral("70") }, "3", "15", 21 },
    { { QStringLiteral("73"), QStringLiteral("76") }, "3", "19", 25 },
    { { QStringLiteral("82,5"), QStringLiteral("83") }, "3,5", "19", 23 },
    { { QStringLiteral("89"), QStringLiteral("95"), QStringLiteral("102") }, "3,5", "24", 26 },
    { { QStringLiteral("104") }, "4", "24", 25 },
    { { QStringLiteral("108"), QStringLiteral("114"), QStringLiteral("121") }, "4", "26", 27 },
    { { QStringLiteral("127") }, "4", "30", 29 },
    { { QStringLiteral("133") }, "4", "32", 30 },
    { { QStringLiteral("140"), QStringLiteral("146"), QStringLiteral("152"), QStringLiteral("159") }, "4,5", "36", 32 },
    { { QStringLiteral("165") }, "5", "36", 31 },
    { { QStringLiteral("168"), QStringLiteral("178"), QStringLiteral("180"), QStringLiteral("194") }, "5", "45", 35 },
    { { QStringLiteral("203"), QStringLiteral("219") }, "6", "50", 35 },
    { { QStringLiteral("245"), QStringLiteral("273") }, "6,5", "50", 34 },
    { { QStringLiteral("299"), QStringLiteral("324"), QStringLiteral("325") }, "7,5", "75", 38 },
    { { QStringLiteral("351"), QStringLiteral("356") }, "8", "75", 37 },
    { range(QStringLiteral("377"), QStringLiteral("550")), "9", "75", 35 },
};
// A water-gas pipe: its key as D20 lists it, its outside diameter as D2 shows it, and the walls S2
// then offers.
struct WaterGasRow {
    const char16_t* key;
    const char* outside;
    QStringList walls;
};
// 15 rows in the order of D20; the outside text drops a trailing ",0", so "10(17,0)" shows "17".
const WaterGasRow waterGas[] = {
    { u"6(10,2)", "10,2", { QStringLiteral("1,8"), QStringLiteral("2"), QStringLiteral("2,5") } },
    { u"8(13,5)", "13,5", { QStringLiteral("2"), QStringLiteral("2,2"), QStringLiteral("2,8") } },
    { u"10(17,0)", "17", { QStringLiteral("2"), QStringLiteral("2,2"), QStringLiteral("2,8") } },
    { u"15(21,3)", "21,3", { QStringLiteral("2,35"), QStringLiteral("2,5"), QStringLiteral("2,8"), QStringLiteral("3,2") } },
    { u"20(26,8)", "26,8", { QStringLiteral("2,35"), QStringLiteral("2,5"), QStringLiteral("2,8"), QStringLiteral("3,2") } },
    { u"25(33,5)", "33,5", { QStringLiteral("2,8"), QStringLiteral("3,2"), QStringLiteral("4") } },
    { u"32(42,3)", "42,3", { QStringLiteral("2,8"), QStringLiteral("3,2"), QStringLiteral("4") } },
    { u"40(48,0)", "48", { QStringLiteral("3"), QStringLiteral("3,5"), QStringLiteral("4") } },
    { u"50(60,0)", "60", { QStringLiteral("3"), QStringLiteral("3,5"), QStringLiteral("4") } },
    { u"65(75,5)", "75,5", { QStringLiteral("3,2"), QStringLiteral("4"), QStringLiteral("4,5") } },
    { u"80(88,5)", "88,5", { QStringLiteral("3,5"), QStringLiteral("4"), QStringLiteral("4,5") } },
    { u"90(101,3)", "101,3", { QStringLiteral("3,5"), QStringLiteral("4"), QStringLiteral("4,5") } },
    { u"100(114,0)", "114", { QStringLiteral("4"), QStringLiteral("4,5"), QStringLiteral("5") } },
    { u"125(140,0)", "140", { QStringLiteral("4"), QStringLiteral("4,5"), QStringLiteral("5,5") } },
    { u"150(165,0)", "165", { QStringLiteral("4"), QStringLiteral("4,5"), QStringLiteral("5,5") } },
};
// A checker-plate thickness as Толщина lists it, and the masses of 1 m² of steel plate with the
// rhombic and the lentil pattern.
struct CheckerRow {
    const char* item;
    double rhombic, lentil;
};
// The thicknesses offered by Толщина; a thickness not here, such as 7, has no checker plate and
// brings up the warning.
const CheckerRow checker[] = {
    { "2,5", 21, 20.1 },
    { "3", 25.1, 24.2 },
    { "4", 33.5, 32.2 },
    { "5", 41.8, 40.5 },
    { "6", 50, 48.5 },
    { "8", 66, 64.9 },
    { "10", 83, 80.9 },
    { "12", 99.3, 96.8 },
};
// Compared exactly, including its two blanks.
const QString warningText = QStringLiteral("Листов с ромбическим и  чечевидным рифлением такой толщины нет");
// clang-format on

// Every rolled-steel window: the fields a person types into, the results it writes (numbers, and
// the dimensions of the chosen size, some of which are words such as "R6 max"), and what makes a
// run compute something: fields set first and a size list whose first item is chosen.
struct Fields {
    // The object name that ОткрытьОкно opens.
    const char* window;
    const char* input; // the field the direction pair recaptions; none in the sheet window
    QStringList inputs; // fields and editable lists
    // Results that must read as numbers.
    QStringList numbers;
    // Results that may be words.
    QStringList dimensions;
    QStringList setup; // "field=text"
    const char* size; // a list whose first item is chosen, or none
};
// One row per window, nine in all. Форма13 has no direction input, so only direction 1 runs for
// it; Форма14 needs a bar size, so its set-up types D=10; the four windows with the list "N" get
// its first size chosen. Форма12 and Форма15 get neither, and Форма15 runs with no pipe chosen.
const Fields everyWindow[] = {
    { "Форма12", "Текст1", { "Текст1", "Kol" }, { "Текст2", "Текст3", "Текст4", "Текст5" }, {}, {}, nullptr },
    { "Форма13", nullptr, { "Длина", "Ширина", "Количество", "Толщина", "Комбо2" },
        { "Площадь", "Текст4", "Текст5", "Текст6" }, {}, {}, nullptr },
    { "Форма14", "L", { "D", "L", "K", "Комбо1" }, { "S1", "S2", "S3", "M1", "M2", "M3" }, {}, { "D=10" },
        nullptr },
    { "Форма15", "L", { "L", "K", "Комбо1" }, { "Текст1", "Текст2" }, {}, {}, nullptr },
    { "Форма18", "L", { "L", "K" }, { "M", "M1" }, {}, {}, nullptr },
    { "Форма16", "L", { "L", "K" }, { "M", "h", "b", "s", "bs" }, { "t", "R1", "r" }, {}, "N" },
    { "Форма17", "L", { "L", "K" }, { "Масса", "b", "t", "b1" }, { "Rmax", "Rmin" }, {}, "N" },
    { "Форма25", "L", { "L", "K" }, { "MM", "FF" }, { "h", "b", "S", "R1" }, {}, "N" },
    { "Форма42", "L", { "L", "K" }, { "MM", "FF" }, { "b1", "b", "S", "R1" }, {}, "N" },
};

// Opens the window afresh.
QWidget* openAfresh(const QString& window)
{
    // Everything is closed first, since opening a window that is already open keeps what it shows,
    // as freshOpeningStartsFromDefaults checks.
    testing::closeAll();
    return platform::ОткрытьОкно(window);
}

// One run in the given direction (1 mass by length, 2 length by mass) with `value` typed into
// the direction's input, after the row's set-up; boxes go to the caller's recorder.
void runIn(QWidget* w, const Fields& row, int direction, const QString& value)
{
    // The direction is clicked before typing, because the switch rewrites the input, as
    // directionSwitchEmptiesResults shows; typed first, the value would be lost.
    if (row.input) {
        testing::click(testing::child<QRadioButton>(w, QStringLiteral("Опция%1").arg(direction)));
        testing::retype(testing::child<QLineEdit>(w, QString::fromUtf8(row.input)), value);
    }
    // section(u'=', 0, 0) is the field's name and section(u'=', 1) everything after the first '=':
    // "D=10" types 10 into D.
    for (const QString& pair : row.setup)
        testing::retype(testing::child<QLineEdit>(w, pair.section(u'=', 0, 0)), pair.section(u'=', 1));
    // Choosing the first size is a pick and computes by itself; the click below then computes once
    // more.
    if (row.size) {
        auto* list = testing::child<QComboBox>(w, QString::fromUtf8(row.size));
        testing::choose(list, list->itemText(0));
    }
    testing::click(testing::child<QPushButton>(w, QStringLiteral("Комманда1")));
}

} // namespace

// Tests of the rolled-steel windows; each slot opens what it needs, and cleanup closes every
// window after each test and each data row.
class RolledBeamsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::prepare(); }
    void cleanup() { testing::closeAll(); }

    // ---------------------------------------------------------------- the menu
    // clang-format off
    void menuOpensEachWindow_data()
    {
        // The menu action's object name, the window's object name, and its title.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("I-beams") << "Двутавр" << "Форма12" << "Двутавры";
        QTest::newRow("sheets") << "Лист" << "Форма13" << "Листы стальные";
        QTest::newRow("bars") << "Пруток" << "Форма14" << "Прокат стальной";
        QTest::newRow("pipes") << "Труба" << "Форма15" << "Трубы стальные";
        QTest::newRow("rails") << "Рельсы" << "Форма18" << "Рельсы";
    }
    // clang-format on
    void menuOpensEachWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, title);
        Форма1* main = platform::Показать<Форма1>();
        // The action is found by its object name and must be enabled.
        auto* action = main->findChild<QAction*>(item);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        action->trigger();
        QWidget* opened = nullptr;
        // Triggering does not return the window, so it is looked up among the visible top-level
        // widgets by its object name.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == window && w->isVisible())
                opened = w;
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), title);
        testing::shoot(opened, window);
    }

    // ---------------------------------------------------------------- I-beams
    void ibeamRoadFromTheMenu()
    {
        // From the menu, then one Комманда1 with every default: 1000 mm, 1 piece and the first
        // size of each series, so each result equals that size's kg per metre.
        Форма1* main = platform::Показать<Форма1>();
        main->findChild<QAction*>(QStringLiteral("Двутавр"))->trigger();
        auto* w = platform::Экземпляр<Форма12>();
        QVERIFY(w);
        QCOMPARE(w->Текст1->text(), QStringLiteral("1000"));
        QCOMPARE(w->Kol->text(), QStringLiteral("1"));
        QCOMPARE(w->D1_T->currentText(), QStringLiteral("10"));
        QCOMPARE(w->D2_T->currentText(), QStringLiteral("10Б1"));
        QCOMPARE(w->D3_T->currentText(), QStringLiteral("24ДБ1"));
        QCOMPARE(w->D4_T->currentText(), QStringLiteral("14С"));
        // Direction 1 at opening: the input reads as length and the results as mass.
        QVERIFY(w->Опция1->isChecked());
        QCOMPARE(w->Метка2->text(), QStringLiteral("Длина, мм"));
        QCOMPARE(w->Метка3->text(), QStringLiteral("Масса, кг"));
        for (QLineEdit* r : { w->Текст2, w->Текст3, w->Текст4, w->Текст5 })
            QVERIFY(r->text().isEmpty());

        testing::click(w->Комманда1);
        QCOMPARE(w->Текст2->text(), QStringLiteral("9,46"));
        QCOMPARE(w->Текст3->text(), QStringLiteral("8,1"));
        QCOMPARE(w->Текст4->text(), QStringLiteral("27,8"));
        QCOMPARE(w->Текст5->text(), QStringLiteral("16,9"));
        testing::shoot(w, QStringLiteral("ibeams-computed"));

        // A double-click hands the result to registerX and leaves the I-beam window open.
        testing::doubleClick(w->Текст4);
        QCOMPARE(testing::registerX(), QStringLiteral("27,8"));
        QVERIFY(w->isVisible()); // the tool window stays open
    }

    // clang-format off
    void ibeamComputes_data()
    {
        // byMass picks direction 2, length from mass; each row gives the input, the quantity, the
        // series 1 to 4, the size and the expected text.
        QTest::addColumn<bool>("byMass"); // "длину по массе"
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<int>("series");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("expected");
        // 9,46 kg/m × 0,1 m × 3 = 2,838, shown to two decimals as 2,84; 1 mm gives 0,00946 → 0,01
        // and 0,5 mm gives 0,00473 → 0.
        QTest::newRow("100 mm, 3 pieces") << false << "100" << "3" << 1 << "10" << "2,84";
        QTest::newRow("1 mm") << false << "1" << "1" << 1 << "10" << "0,01";
        QTest::newRow("half a mm") << false << "0,5" << "1" << 1 << "10" << "0";
        // 21 kg per metre shows as "21", not "21,00".
        QTest::newRow("no trailing zeros") << false << "1000" << "1" << 1 << "20" << "21";
        QTest::newRow("two decimals kept") << false << "1000" << "1" << 2 << "18Б2" << "23,95";
        QTest::newRow("series 3, Ш") << false << "1000" << "1" << 3 << "40ДШ1" << "124";
        // 77,6 kg/m × 2 m = 155,2.
        QTest::newRow("series 4, М") << false << "2000" << "1" << 4 << "45М" << "155,2";
        // Quantity 0 gives 0 in this direction; in direction 2 it is an error, as ibeamBadNumbers
        // shows.
        QTest::newRow("quantity 0") << false << "1000" << "0" << 1 << "10" << "0";
        QTest::newRow("point reads as comma") << false << "100.0" << "3" << 1 << "10" << "2,84";
        QTest::newRow("negative length keeps its magnitude") << false << "-1000" << "1" << 1 << "10" << "-9,46";
        // Lengths come in whole millimetres: 1 kg / 9,46 kg/m = 105,7 mm → 106; for 14С, 1 / 16,9
        // = 59,2 mm → 59; 9,46 kg gives exactly 1000.
        QTest::newRow("length of 1 kg") << true << "1" << "1" << 1 << "10" << "106";
        QTest::newRow("length of 1 kg, 14С") << true << "1" << "1" << 4 << "14С" << "59";
        QTest::newRow("length of one metre's mass") << true << "9,46" << "1" << 1 << "10" << "1000";
        QTest::newRow("negative mass") << true << "-1" << "1" << 1 << "10" << "-106";
    }
    // clang-format on
    void ibeamComputes()
    {
        QFETCH(bool, byMass);
        QFETCH(QString, input);
        QFETCH(QString, quantity);
        QFETCH(int, series);
        QFETCH(QString, size);
        QFETCH(QString, expected);
        auto* w = reopen<Форма12>();
        // Direction 2 is clicked before typing, since the switch rewrites the input.
        if (byMass)
            testing::click(w->Опция2);
        put(w->Текст1, input);
        put(w->Kol, quantity);
        QComboBox* lists[] = { w->D1_T, w->D2_T, w->D3_T, w->D4_T };
        QLineEdit* results[] = { w->Текст2, w->Текст3, w->Текст4, w->Текст5 };
        // Boxes is made after the typing, so a count of 0 says the pick showed no box.
        Boxes boxes;
        // series is 1-based; picking a size from its list computes with no button click.
        testing::choose(lists[series - 1], size); // a pick computes
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(results[series - 1]->text(), expected);
    }

    // clang-format off
    void ibeamTypedNonKey_data()
    {
        // None of these is a key of series 1: 11 is no size, "18a" has a Latin a where "18а" has a
        // Cyrillic one, "10 " has a trailing blank, and "10Б1" belongs to series 2.
        QTest::addColumn<QString>("typed");
        QTest::newRow("no such size") << "11";
        QTest::newRow("Latin a") << "18a";
        QTest::newRow("trailing blank") << "10 ";
        QTest::newRow("empty") << "";
        QTest::newRow("key of another series") << "10Б1";
    }
    // clang-format on
    void ibeamTypedNonKey()
    {
        QFETCH(QString, typed);
        auto* w = testing::open<Форма12>();
        // This first run fills all four results, so the checks at the end prove that the failing
        // run emptied them.
        testing::click(w->Комманда1);
        put(w->D1_T, typed);
        QCOMPARE(w->D1_T->currentText(), typed); // typing computes nothing and completes nothing
        put(w->Текст1, QStringLiteral("2000"));
        Boxes boxes;
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 1);
        // A non-key brings НеКлюч under Извините with the information icon, and the focus goes
        // back to the list holding the bad text.
        QCOMPARE(boxes.lastText(), НеКлюч);
        QCOMPARE(boxes.lastTitle(), Извините);
        QCOMPARE(boxes.all.last().значок, platform::Значок::Информация);
        QVERIFY(hasFocus(w, w->D1_T));
        // The run wrote nothing: no earlier mass stays beside the size it no longer matches.
        for (QLineEdit* масса : { w->Текст2, w->Текст3, w->Текст4, w->Текст5 })
            QVERIFY(масса->text().isEmpty());
    }

    // An item's text typed into an editable list, then Enter or leaving the list, is typing,
    // not a pick: nothing is computed.
    void typedItemComputesNothing_data()
    {
        // The window, an editable list, a text typed into it that is one of its items, the result
        // that must stay empty, and whether Enter or a focus change ends the typing.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("enter");
        QTest::newRow("I-beam size, Enter") << "Форма12"
                                            << "D1_T"
                                            << "12"
                                            << "Текст2" << true;
        QTest::newRow("I-beam size, focus leaves") << "Форма12"
                                                   << "D4_T"
                                                   << "20С"
                                                   << "Текст5" << false;
        QTest::newRow("sheet thickness, Enter") << "Форма13"
                                                << "Толщина"
                                                << "8"
                                                << "Текст4" << true;
        QTest::newRow("sheet thickness, focus leaves") << "Форма13"
                                                       << "Толщина"
                                                       << "8"
                                                       << "Текст4" << false;
    }
    void typedItemComputesNothing()
    {
        QFETCH(QString, window);
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(bool, enter);
        // The window is made active so that focus changes deliver real focus events to the list.
        QWidget* w = platform::ОткрытьОкно(window);
        QVERIFY(w);
        w->activateWindow();
        QApplication::setActiveWindow(w);
        auto* combo = testing::child<QComboBox>(w, list);
        auto* button = testing::child<QPushButton>(w, QStringLiteral("Комманда2"));
        QVERIFY(combo && button);
        combo->setFocus(Qt::MouseFocusReason);
        put(combo, typed);
        Boxes boxes;
        if (enter)
            testing::key(combo, Qt::Key_Return, QStringLiteral("\r"));
        else
            button->setFocus(Qt::TabFocusReason);
        QCOMPARE(boxes.count(), 0);
        // The window is fresh, so its result starts empty; it stays empty because nothing was
        // computed.
        QVERIFY(text(w->findChild<QWidget*>(result)).isEmpty());
        // Neither Enter nor leaving replaces the typed text.
        QCOMPARE(combo->currentText(), typed);
    }

    // Picking from the open list the item that was current before the typing puts it back.
    void ibeamPickAfterTypingRestoresTheItem()
    {
        auto* w = testing::open<Форма12>();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        w->D1_T->setFocus(Qt::MouseFocusReason);
        put(w->D1_T, QStringLiteral("12")); // typed, not picked: "10" stays the current item
        // The focus leaves the list first; the popup is then opened as a mouse user would.
        w->Kol->setFocus(Qt::TabFocusReason);
        w->D1_T->showPopup();
        QAbstractItemView* view = w->D1_T->view();
        // QTRY_VERIFY polls until the popup shows or its timeout passes.
        QTRY_VERIFY(view->isVisible());
        // Row 0 is "10", the item that was current before the typing.
        const QRect rect = view->visualRect(view->model()->index(0, 0));
        Boxes boxes;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(boxes.count(), 0);
        // The pick counts even though the current item did not change: the text returns to "10"
        // and series 1 computes 9,46 for 1000 mm.
        QCOMPARE(w->D1_T->currentText(), QStringLiteral("10"));
        QCOMPARE(w->Текст2->text(), QStringLiteral("9,46"));
    }

    // A run works through the series in order and stops at the first bad key: series 1 is written
    // with the new 2000 mm, the lowercase "10б1" of series 2 is no key, and series 3 and 4, filled
    // by the first run, are left empty.
    void ibeamNonKeyInSecondSeriesStopsThere()
    {
        auto* w = testing::open<Форма12>();
        testing::click(w->Комманда1);
        put(w->D2_T, QStringLiteral("10б1")); // wrong case
        put(w->Текст1, QStringLiteral("2000"));
        Boxes boxes;
        // The pick in D3_T starts the run that meets the bad key in D2_T.
        testing::choose(w->D3_T, QStringLiteral("27ДБ1"));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), НеКлюч);
        QVERIFY(hasFocus(w, w->D2_T));
        QCOMPARE(w->Текст2->text(), QStringLiteral("18,92")); // series 1 was written first
        for (QLineEdit* масса : { w->Текст3, w->Текст4, w->Текст5 })
            QVERIFY(масса->text().isEmpty());
    }

    // clang-format off
    void ibeamBadNumbers_data()
    {
        // Each row breaks the run: an empty quantity or one of letters, an empty length, quantity
        // 0 in direction 2, and 1E+308 × 1E+308, which overflows.
        QTest::addColumn<bool>("byMass");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("quantity");
        QTest::newRow("empty quantity") << false << "1000" << "";
        QTest::newRow("letters for quantity") << false << "1000" << "abc";
        QTest::newRow("empty length") << false << "" << "1";
        QTest::newRow("quantity 0, length by mass") << true << "5" << "0";
        QTest::newRow("overflow") << false << "1E+308" << "1E+308";
    }
    // clang-format on
    void ibeamBadNumbers()
    {
        QFETCH(bool, byMass);
        QFETCH(QString, input);
        QFETCH(QString, quantity);
        auto* w = reopen<Форма12>();
        // Direction 2 empties the input, so 9,46 is typed for the first run to succeed and leave
        // results that the failing run must clear.
        if (byMass) {
            testing::click(w->Опция2);
            put(w->Текст1, QStringLiteral("9,46"));
        }
        testing::click(w->Комманда1);
        const QStringList before
            = { w->Текст2->text(), w->Текст3->text(), w->Текст4->text(), w->Текст5->text() };
        put(w->Текст1, input);
        put(w->Kol, quantity);
        Boxes boxes;
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), ОшибкаПараметров);
        QCOMPARE(boxes.lastTitle(), Извините);
        const QStringList after
            = { w->Текст2->text(), w->Текст3->text(), w->Текст4->text(), w->Текст5->text() };
        // The first run must have written something, or the final check would prove nothing.
        QVERIFY(!before.first().isEmpty());
        QCOMPARE(after, QStringList(4, QString())); // no mass of the former inputs stays
    }

    void ibeamTableWalk()
    {
        auto* w = testing::open<Форма12>();
        // std::span lets tables of different lengths sit in one array, indexed like the lists and
        // results beside it.
        const std::span<const Row> tables[] = { ibeams1, ibeams2, ibeams3, ibeams4 };
        const int sizes[] = { 23, 35, 10, 12 };
        QComboBox* lists[] = { w->D1_T, w->D2_T, w->D3_T, w->D4_T };
        QLineEdit* results[] = { w->Текст2, w->Текст3, w->Текст4, w->Текст5 };
        Boxes boxes;
        for (int s = 0; s < 4; ++s) {
            QCOMPARE(int(tables[s].size()), sizes[s]);
            QStringList keys;
            for (const Row& row : tables[s])
                keys << QString::fromUtf16(row.key);
            QCOMPARE(items(lists[s]), keys);
            for (const Row& row : tables[s]) {
                const QString key = QString::fromUtf16(row.key);
                // The lookup gives the table's value for a size of its own series.
                QCOMPARE(rolled::МассаМетраДвутавра(s + 1, key), std::optional<double>(row.value));
                testing::choose(lists[s], key);
                // The pick computes with the default 1000 mm and 1 piece, so the result is the kg
                // per metre as platform::T writes it: the 23.95 of 18Б2 reads "23,95".
                QCOMPARE(results[s]->text(), platform::T(row.value)); // 1000 mm weighs the kg/m
                // A key resolves only in its own series; no other series gives it a mass.
                for (int other = 0; other < 4; ++other)
                    if (other != s)
                        QVERIFY2(!rolled::МассаМетраДвутавра(other + 1, key), qPrintable(key));
            }
        }
        // The whole walk raises no box.
        QCOMPARE(boxes.count(), 0);
    }

    // ---------------------------------------------------------------- sheets
    void sheetOpens()
    {
        // The sheet window opens with 1000 × 1000 mm, 1 sheet, 2,5 mm of steel in square metres,
        // empty results, the warning hidden though it holds its text, and the focus on Комманда1.
        auto* w = testing::open<Форма13>();
        QCOMPARE(w->Длина->text(), QStringLiteral("1000"));
        QCOMPARE(w->Ширина->text(), QStringLiteral("1000"));
        QCOMPARE(w->Количество->text(), QStringLiteral("1"));
        QCOMPARE(w->Толщина->currentText(), QStringLiteral("2,5"));
        QCOMPARE(w->Комбо1->currentText(), QStringLiteral("кв.м"));
        QCOMPARE(w->Комбо2->currentText(), QStringLiteral("Сталь"));
        QCOMPARE(items(w->Комбо2), (QStringList { "Сталь", "Алюминий", "Медь" }));
        QCOMPARE(items(w->Комбо1), (QStringList { "кв.м", "кв.мм" }));
        QVERIFY(!w->Комбо1->isEditable());
        for (QLineEdit* r : { w->Площадь, w->Текст4, w->Текст5, w->Текст6 })
            QVERIFY(r->text().isEmpty());
        QVERIFY(w->Метка11->isHidden());
        QCOMPARE(w->Метка11->text(), warningText);
        QVERIFY(hasFocus(w, w->Комманда1));
        testing::shoot(w, QStringLiteral("sheets-open"));
    }

    // clang-format off
    void sheetComputes_data()
    {
        // Columns: length, width, count, a typed thickness, a metal name or a typed density, the
        // unit, and the four results.
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("thickness"); // typed
        QTest::addColumn<QString>("material"); // a metal is chosen, else typed
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("rhombic");
        QTest::addColumn<QString>("lentil");
        // 1 m² × 2,5 mm × 7,85 = 19,625 kg → 19,63; the checker masses 21 and 20,1 are those of
        // the 2,5 row per square metre.
        QTest::newRow("defaults") << "1000" << "1000" << "1" << "2,5" << "Сталь" << "кв.м" << "1" << "19,63" << "21"
                                  << "20,1";
        // Square millimetres change only the area shown, 1 000 000.
        QTest::newRow("square millimetres") << "1000" << "1000" << "1" << "2,5" << "Сталь" << "кв.мм" << "1000000"
                                            << "19,63" << "21" << "20,1";
        // The masses come from the exact area, not from the 0,02 m² shown.
        QTest::newRow("150 x 150") << "150" << "150" << "1" << "2,5" << "Сталь" << "кв.м" << "0,02" << "0,44"
                                   << "0,47" << "0,45";
        // 150 × 150 mm is 22 500 mm², or 0,0225 m²; 0,0225 × 19,625 = 0,44, × 21 = 0,47 and × 20,1
        // = 0,45.
        QTest::newRow("150 x 150 in mm²") << "150" << "150" << "1" << "2,5" << "Сталь" << "кв.мм" << "22500"
                                          << "0,44" << "0,47" << "0,45";
        // Aluminium at 2,7: 6 m² × 4 mm × 2,7 = 64,8. The checker masses scale from steel by 2,7 /
        // 7,85: 6 × 33,5 × 0,344 = 69,13 and 6 × 32,2 × 0,344 = 66,45.
        QTest::newRow("aluminium, 3 sheets") << "2000" << "1000" << "3" << "4" << "Алюминий" << "кв.м" << "6"
                                             << "64,8" << "69,13" << "66,45";
        // Copper at 8,94: 2,5 × 8,94 = 22,35, and 21 × 8,94 / 7,85 = 23,92.
        QTest::newRow("copper") << "1000" << "1000" << "1" << "2,5" << "Медь" << "кв.м" << "1" << "22,35" << "23,92"
                                << "22,89";
        // A typed 7,85 gives the steel figures.
        QTest::newRow("typed steel density") << "1000" << "1000" << "1" << "2,5" << "7,85" << "кв.м" << "1"
                                             << "19,63" << "21" << "20,1";
        // "2.7" reads as 2,7 and gives the aluminium figures.
        QTest::newRow("density with a point") << "1000" << "1000" << "1" << "2,5" << "2.7" << "кв.м" << "1" << "6,75"
                                              << "7,22" << "6,91";
        // Density 0 is accepted here and gives zero masses, not an error.
        QTest::newRow("density 0") << "1000" << "1000" << "1" << "2,5" << "0" << "кв.м" << "1" << "0" << "0" << "0";
        // "2,50" is matched to the 2,5 checker row by value, not by text.
        QTest::newRow("thickness 2,50 is the 2,5 row") << "1000" << "1000" << "1" << "2,50" << "Сталь" << "кв.м"
                                                      << "1" << "19,63" << "21" << "20,1";
        QTest::newRow("thickness with a point") << "1000" << "1000" << "1" << "2.5" << "Сталь" << "кв.м" << "1"
                                                << "19,63" << "21" << "20,1";
        // 1000 × 500 mm × 2 sheets = 1 m²; 12 × 7,85 = 94,2.
        QTest::newRow("thickness 12") << "1000" << "500" << "2" << "12" << "Сталь" << "кв.м" << "1" << "94,2"
                                      << "99,3" << "96,8";
    }
    // clang-format on
    void sheetComputes()
    {
        QFETCH(QString, length);
        QFETCH(QString, width);
        QFETCH(QString, count);
        QFETCH(QString, thickness);
        QFETCH(QString, material);
        QFETCH(QString, unit);
        QFETCH(QString, area);
        QFETCH(QString, plain);
        QFETCH(QString, rhombic);
        QFETCH(QString, lentil);
        auto* w = reopen<Форма13>();
        put(w->Длина, length);
        put(w->Ширина, width);
        put(w->Количество, count);
        put(w->Толщина, thickness);
        // A metal in the list is chosen; anything else is typed as a density.
        if (w->Комбо2->findText(material) >= 0)
            testing::choose(w->Комбо2, material);
        else
            put(w->Комбо2, material);
        Boxes boxes;
        // The unit pick already computes; Комманда1 computes again, and neither may raise a box.
        testing::choose(w->Комбо1, unit); // choosing the unit computes
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(w->Площадь->text(), area);
        QCOMPARE(w->Текст4->text(), plain);
        QCOMPARE(w->Текст5->text(), rhombic);
        QCOMPARE(w->Текст6->text(), lentil);
        QVERIFY(w->Метка11->isHidden());
    }

    // Thickness 7 gives plain 7 × 7,85 = 54,95 but has no checker row, so both checker results
    // stay empty and the warning shows. Picking 8 then computes 62,8, 66 and 64,9 and hides it.
    void sheetThicknessWithoutCheckerPlate()
    {
        auto* w = testing::open<Форма13>();
        testing::click(w->Комманда1);
        put(w->Толщина, QStringLiteral("7"));
        testing::click(w->Комманда1);
        QCOMPARE(w->Текст4->text(), QStringLiteral("54,95"));
        QVERIFY(w->Текст5->text().isEmpty());
        QVERIFY(w->Текст6->text().isEmpty());
        QVERIFY(!w->Метка11->isHidden());
        testing::shoot(w, QStringLiteral("sheets-warning"));
        testing::choose(w->Толщина, QStringLiteral("8")); // a pick computes
        QVERIFY(w->Метка11->isHidden());
        QCOMPARE(w->Текст4->text(), QStringLiteral("62,8"));
        QCOMPARE(w->Текст5->text(), QStringLiteral("66"));
        QCOMPARE(w->Текст6->text(), QStringLiteral("64,9"));
    }

    // A run that fails empties every result; the warning stays only while the thickness it
    // speaks of could be read.
    // clang-format off
    void sheetBadInput_data()
    {
        // The field to spoil after a run at thickness 7, the text put into it, and whether the
        // warning still shows afterwards.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("warning"); // the thickness 7 is still read
        QTest::newRow("empty length") << "Длина" << "" << true;
        QTest::newRow("empty width") << "Ширина" << "" << true;
        QTest::newRow("empty count") << "Количество" << "" << true;
        QTest::newRow("empty thickness") << "Толщина" << "" << false;
        // "1,2.3" holds two separators.
        QTest::newRow("two separators") << "Ширина" << "1,2.3" << true;
        QTest::newRow("empty material") << "Комбо2" << "" << true;
    }
    // clang-format on
    void sheetBadInput()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, warning);
        auto* w = reopen<Форма13>();
        put(w->Толщина, QStringLiteral("7"));
        testing::click(w->Комманда1); // the warning is up
        // findChild by name reaches the editable material list as well as the line edits.
        put(w->findChild<QWidget*>(field), value);
        Boxes boxes;
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), ОшибкаПараметров);
        QCOMPARE(boxes.lastTitle(), Извините);
        for (QLineEdit* результат : { w->Площадь, w->Текст4, w->Текст5, w->Текст6 })
            QVERIFY(результат->text().isEmpty());
        // The warning survives every failure except an empty thickness.
        QCOMPARE(!w->Метка11->isHidden(), warning);
    }

    void sheetMaterialShortenedByBackspace()
    {
        auto* w = testing::open<Форма13>();
        // The cursor goes to the end without selecting, so each Backspace removes one letter:
        // "Сталь" becomes "Ста", neither a metal nor a number.
        w->Комбо2->lineEdit()->end(false);
        for (int i = 0; i < 2; ++i)
            testing::key(w->Комбо2, Qt::Key_Backspace, QStringLiteral("\b"));
        QCOMPARE(w->Комбо2->currentText(), QStringLiteral("Ста"));
        Boxes boxes;
        testing::click(w->Комманда1);
        QCOMPARE(boxes.lastText(), ОшибкаПараметров);
        QVERIFY(w->Текст4->text().isEmpty());
    }

    // clang-format off
    void sheetKeystrokes_data()
    {
        // Characters a field's filter refuses are dropped as typed: the length keeps digits, ','
        // and '.', thickness and material drop letters, and the count keeps digits only.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("length takes digits and both separators") << "Длина" << "1a2,5.б" << "12,5.";
        QTest::newRow("thickness refuses letters") << "Толщина" << "3x,5" << "3,5";
        QTest::newRow("material refuses letters") << "Комбо2" << "Медь7,8" << "7,8";
        QTest::newRow("count takes whole numbers") << "Количество" << "2,5.1" << "251";
    }
    // clang-format on
    void sheetKeystrokes()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto* w = testing::open<Форма13>();
        QWidget* target = w->findChild<QWidget*>(field);
        put(target, typed);
        QCOMPARE(text(target), shown);
    }

    void sheetUnitListTakesNoTyping()
    {
        auto* w = testing::open<Форма13>();
        // The unit list is not editable: typing and Backspace leave "кв.м" as it was.
        testing::type(w->Комбо1, QStringLiteral("кв.мм"));
        testing::key(w->Комбо1, Qt::Key_Backspace, QStringLiteral("\b"));
        QCOMPARE(w->Комбо1->currentText(), QStringLiteral("кв.м"));
    }

    // Every filtered field: no way in lets a refused character through; a good paste still
    // goes in; Ctrl+C still copies.
    // clang-format off
    void filteredFieldsTakeNoRefusedText_data()
    {
        // Texts that must not get in by any way: a minus, an exponent with a plus, a blank, Latin
        // and Cyrillic letters; the count also refuses both decimal separators.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("refused");
        const QStringList буквы { "-1", "1E+5", "2 5", "abc", "ж" };
        QTest::newRow("sheet length") << "Форма13" << "Длина" << буквы;
        QTest::newRow("sheet width") << "Форма13" << "Ширина" << буквы;
        QTest::newRow("sheet thickness") << "Форма13" << "Толщина" << буквы;
        QTest::newRow("sheet material") << "Форма13" << "Комбо2" << буквы;
        QTest::newRow("sheet count") << "Форма13" << "Количество" << буквы + QStringList { "1,5", "2.5" };
        QTest::newRow("bar material") << "Форма14" << "Комбо1" << буквы;
        QTest::newRow("pipe material") << "Форма15" << "Комбо1" << буквы;
    }
    // clang-format on
    void filteredFieldsTakeNoRefusedText()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QStringList, refused);
        QWidget* w = platform::ОткрытьОкно(window);
        QWidget* target = testing::child<QWidget>(w, field);
        // The starting text 12 must survive every refused attempt and is what gets copied at the
        // end.
        put(target, QStringLiteral("12"));
        for (const QString& bad : refused)
            QVERIFY2(testing::waysIn(target, bad).isEmpty(),
                qPrintable(bad + QStringLiteral(" got in by ") + testing::waysIn(target, bad).join(u", ")));
        // A good text gets in by every way that ways lists, and the check after expects the field
        // still to read 12, so the probes leave the text as they found it.
        QCOMPARE(testing::waysIn(target, QStringLiteral("5")), testing::ways(target));
        QCOMPARE(text(target), QStringLiteral("12"));
        // Ctrl+A and Ctrl+C come with the texts "\x01" and "\x03", the control characters those
        // keys produce; the clipboard is cleared between them, so a value left from earlier cannot
        // pass.
        testing::key(target, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        QGuiApplication::clipboard()->clear();
        testing::key(target, Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    }

    // A result wider than its field reads from its first digit, carries the whole number as its
    // tooltip, and hands the whole number back.
    void longResultShowsFromItsStart()
    {
        // 123 456 789 × 987 654 321 mm² = 121 932 631 112 635 269, shown with 15 significant
        // digits as 1,21932631112635E+17.
        auto* w = testing::open<Форма13>();
        put(w->Длина, QStringLiteral("123456789"));
        put(w->Ширина, QStringLiteral("987654321"));
        testing::choose(w->Комбо1, QStringLiteral("кв.мм"));
        const QString площадь = QStringLiteral("1,21932631112635E+17");
        QCOMPARE(w->Площадь->text(), площадь);
        // wider than the field in the window's font: the field draws it smaller
        QVERIFY(QFontMetrics(w->font()).horizontalAdvance(площадь) > w->Площадь->width());
        // Cursor position 0 keeps the start of the number in view.
        QCOMPARE(w->Площадь->cursorPosition(), 0);
        QCOMPARE(w->Площадь->toolTip(), площадь);
        testing::doubleClick(w->Площадь);
        // The full text, not a shortened one, is handed back.
        QCOMPARE(testing::registerX(), площадь);
    }

    // Every caption reads whole, in either direction: none is cut off or under a control.
    void captionsReadWhole_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : { "Форма12", "Форма13", "Форма14", "Форма15", "Форма18" })
            QTest::newRow(window) << window;
    }
    void captionsReadWhole()
    {
        QFETCH(QString, window);
        QWidget* w = platform::ОткрытьОкно(window);
        {
            const QStringList hidden = testing::hiddenCaptions(w);
            QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral("; "))));
        }
        // Windows without Опция2, such as the sheet window, skip the second pass.
        if (auto* byMass = w->findChild<QAbstractButton*>(QStringLiteral("Опция2"))) {
            testing::click(byMass);
            {
                const QStringList hidden = testing::hiddenCaptions(w);
                QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral("; "))));
            }
        }
    }

    // Long lists open at most 16 rows tall, with a scroll bar for the rest.
    void listsOpenAtMostSixteenRows_data()
    {
        // The window, the list, and its number of items.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("items");
        QTest::newRow("seamless diameters") << "Форма15"
                                            << "D1" << 70;
        QTest::newRow("seamless walls") << "Форма15"
                                        << "S1" << 51;
        QTest::newRow("water-gas bores") << "Форма15"
                                         << "D20" << 15;
        QTest::newRow("I-beams, parallel flanges") << "Форма12"
                                                   << "D2_T" << 35;
        QTest::newRow("crane rails") << "Форма18"
                                     << "N1" << 5;
    }
    void listsOpenAtMostSixteenRows()
    {
        QFETCH(QString, window);
        QFETCH(QString, list);
        QFETCH(int, items);
        QWidget* w = platform::ОткрытьОкно(window);
        auto* combo = testing::child<QComboBox>(w, list);
        QCOMPARE(combo->count(), items);
        const testing::OpenList open
            = testing::openList(combo, QStringLiteral("list-") + QTest::currentDataTag());
        // At most 16 rows show: the 70 diameters open 16 rows with a scroll bar, the 5 crane rails
        // open 5 rows without one.
        QCOMPARE(open.rows, std::min(items, 16));
        QCOMPARE(open.scrolls, items > 16);
    }

    // The tile of each window's background, shown once more by Picture1 at its place.
    void backgroundTiles_data()
    {
        // place is in twips, 15 to a pixel: (240, 3000) becomes (16, 200).
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("tile");
        QTest::addColumn<QPoint>("place"); // twips
        QTest::newRow("I-beams") << "Форма12" << QSize(128, 128) << QPoint(240, 3000);
        QTest::newRow("sheets") << "Форма13" << QSize(128, 128) << QPoint(240, 3960);
        QTest::newRow("bars") << "Форма14" << QSize(128, 128) << QPoint(600, 4200);
        QTest::newRow("pipes") << "Форма15" << QSize(64, 64) << QPoint(0, 0);
        QTest::newRow("rails") << "Форма18" << QSize(50, 50) << QPoint(0, 0);
    }
    void backgroundTiles()
    {
        QFETCH(QString, window);
        QFETCH(QSize, tile);
        QFETCH(QPoint, place);
        QWidget* w = platform::ОткрытьОкно(window);
        auto* picture = testing::child<QLabel>(w, QStringLiteral("Picture1"));
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->geometry(), QRect(QPoint(place.x() / 15, place.y() / 15), tile));
        QCOMPARE(picture->pixmap().size(), tile);
        // The window's background repeats that picture from its top-left corner.
        const QImage shown = w->grab().toImage();
        // Converted to the grabbed image's format, so pixels compare as equal values.
        const QImage picture1 = picture->pixmap().toImage().convertToFormat(shown.format());
        // When the picture stands at (0, 0) it covers the first tile, so the sample is taken one
        // tile width to the right; otherwise the window's corner is free. With a 64-pixel tile,
        // the pixel at (67, 5) must equal the tile's (3, 5).
        const QPoint free = place.isNull() ? QPoint(tile.width(), 0) : QPoint(0, 0);
        QCOMPARE(shown.pixel(free + QPoint(3, 5)), picture1.pixel(QPoint(3, 5)));
    }

    void sheetsAndBarsShareOneTile()
    {
        // The tiles of both windows are the same image, pixel for pixel.
        auto* sheets = testing::open<Форма13>();
        auto* bars = testing::open<Форма14>();
        QCOMPARE(sheets->Picture1->pixmap().toImage(), bars->Picture1->pixmap().toImage());
    }

    // ---------------------------------------------------------------- bars
    void barOpens()
    {
        // The bar window opens in direction 1 with 1000 mm, 1 piece, steel, no size, empty results
        // and the focus in D.
        auto* w = testing::open<Форма14>();
        QVERIFY(w->Опция1->isChecked());
        QCOMPARE(w->Метка7->text(), QStringLiteral("Длина, мм"));
        QCOMPARE(w->Метка6->text(), QStringLiteral("Масса, кг"));
        QCOMPARE(w->L->text(), QStringLiteral("1000"));
        QCOMPARE(w->K->text(), QStringLiteral("1"));
        QVERIFY(w->D->text().isEmpty());
        QCOMPARE(w->Комбо1->currentText(), QStringLiteral("Сталь"));
        for (QLineEdit* r : { w->S1, w->S2, w->S3, w->M1, w->M2, w->M3 })
            QVERIFY(r->text().isEmpty());
        QVERIFY(hasFocus(w, w->D));
    }

    // clang-format off
    void barComputes_data()
    {
        QTest::addColumn<bool>("byMass");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("material");
        // Three cross-section areas for size d, matching π·d²/400, √3/2·d²/100 and d²/100; for d =
        // 10 that is 0,785, 0,866 and 1.
        QTest::addColumn<QStringList>("areas");
        QTest::addColumn<QStringList>("results");
        const QStringList d10 = { "0,785", "0,866", "1" };
        // Steel masses for 1000 mm are area × 0,785: 0,7854 × 0,785 = 0,617, 0,866 × 0,785 = 0,68
        // and 1 × 0,785 = 0,785.
        QTest::newRow("10 mm steel") << false << "10" << "1000" << "1" << "Сталь" << d10
                                     << QStringList { "0,617", "0,68", "0,785" };
        // Aluminium: 0,7854 × 0,27 = 0,212; copper and a typed 8,94 both give 0,7854 × 0,894 =
        // 0,702.
        QTest::newRow("10 mm aluminium") << false << "10" << "1000" << "1" << "Алюминий" << d10
                                         << QStringList { "0,212", "0,234", "0,27" };
        QTest::newRow("10 mm copper") << false << "10" << "1000" << "1" << "Медь" << d10
                                      << QStringList { "0,702", "0,774", "0,894" };
        QTest::newRow("typed density") << false << "10" << "1000" << "1" << "8,94" << d10
                                       << QStringList { "0,702", "0,774", "0,894" };
        // 12,5² / 100 = 1,5625 keeps four decimals, while the circle's π·156,25/400 = 1,2272 shows
        // as 1,227.
        QTest::newRow("square area not rounded") << false << "12,5" << "1000" << "1" << "Сталь"
                                                 << QStringList { "1,227", "1,353", "1,5625" }
                                                 << QStringList { "0,963", "1,062", "1,227" };
        QTest::newRow("negative length") << false << "10" << "-1000" << "1" << "Сталь" << d10
                                         << QStringList { "-0,617", "-0,68", "-0,785" };
        QTest::newRow("quantity 0") << false << "10" << "1000" << "0" << "Сталь" << d10
                                    << QStringList { "0", "0", "0" };
        // Lengths of 0,1 kg in whole mm: 0,1 / 0,6165 kg/m = 162, then 147 and 127.
        QTest::newRow("length of 0,1 kg") << true << "10" << "0,1" << "1" << "Сталь" << d10
                                          << QStringList { "162", "147", "127" };
        QTest::newRow("length of 0,1 kg aluminium") << true << "10" << "0,1" << "1" << "Алюминий" << d10
                                                    << QStringList { "472", "428", "370" };
    }
    // clang-format on
    void barComputes()
    {
        QFETCH(bool, byMass);
        QFETCH(QString, size);
        QFETCH(QString, input);
        QFETCH(QString, quantity);
        QFETCH(QString, material);
        QFETCH(QStringList, areas);
        QFETCH(QStringList, results);
        auto* w = reopen<Форма14>();
        if (byMass)
            testing::click(w->Опция2);
        put(w->D, size);
        put(w->L, input);
        put(w->K, quantity);
        Boxes boxes;
        // A listed metal computes on the pick; a typed density needs Комманда1.
        if (w->Комбо1->findText(material) >= 0) {
            testing::choose(w->Комбо1, material); // a pick computes
        } else {
            put(w->Комбо1, material);
            testing::click(w->Комманда1);
        }
        QCOMPARE(boxes.count(), 0);
        QCOMPARE((QStringList { w->S1->text(), w->S2->text(), w->S3->text() }), areas);
        QCOMPARE((QStringList { w->M1->text(), w->M2->text(), w->M3->text() }), results);
    }

    void barEmptySizeWritesNothing()
    {
        auto* w = testing::open<Форма14>();
        Boxes boxes;
        // With no size typed the run fails.
        testing::click(w->Комманда1);
        QCOMPARE(boxes.lastText(), ОшибкаПараметров);
        QCOMPARE(boxes.lastTitle(), Извините);
        for (QLineEdit* r : { w->S1, w->S2, w->S3, w->M1, w->M2, w->M3 })
            QVERIFY(r->text().isEmpty());
    }

    // A run with D 20 and 1 kg succeeds; quantity 0 then makes the next run in direction 2 fail.
    void barQuantityZeroByMass()
    {
        auto* w = testing::open<Форма14>();
        put(w->D, QStringLiteral("20"));
        testing::click(w->Опция2);
        put(w->L, QStringLiteral("1"));
        testing::click(w->Комманда1);
        const QString m1 = w->M1->text();
        QVERIFY(!m1.isEmpty());
        put(w->K, QStringLiteral("0"));
        Boxes boxes;
        testing::click(w->Комманда1);
        QCOMPARE(boxes.lastText(), ОшибкаПараметров);
        // 3,14159265358979 is π·20²/400 in full.
        QCOMPARE(w->S1->text(), QStringLiteral("3,14159265358979")); // areas written before the failure
        QVERIFY(w->M1->text().isEmpty()); // the mass of the former quantity does not stay
    }

    void barLettersInSizeAccepted()
    {
        auto* w = testing::open<Форма14>();
        // The size field takes a Cyrillic "о" though the text is no number; the run then fails.
        put(w->D, QStringLiteral("1о"));
        QCOMPARE(w->D->text(), QStringLiteral("1о"));
        Boxes boxes;
        testing::click(w->Комманда1);
        QCOMPARE(boxes.lastText(), ОшибкаПараметров);
        put(w->Комбо1, QStringLiteral("Сталь"));
        QVERIFY(w->Комбо1->currentText().isEmpty()); // letters refused in the material
    }

    void barHandsBackAnArea()
    {
        auto* w = testing::open<Форма14>();
        put(w->D, QStringLiteral("10"));
        testing::click(w->Комманда1);
        testing::doubleClick(w->S1);
        // S1 hands back 0,785; M3 also reads 0,785 and M2 0,68.
        QCOMPARE(testing::registerX(), QStringLiteral("0,785"));
        testing::doubleClick(w->M3);
        QCOMPARE(testing::registerX(), QStringLiteral("0,785"));
        testing::doubleClick(w->M2);
        QCOMPARE(testing::registerX(), QStringLiteral("0,68"));
        testing::shoot(w, QStringLiteral("bars-computed"));
    }

    // ---------------------------------------------------------------- pipes
    void pipeOpens()
    {
        // The pipe window opens with S1 holding the whole ladder before any diameter and S2
        // nothing; D2 is hidden and holds "0", and no list is editable.
        auto* w = testing::open<Форма15>();
        QVERIFY(w->Опция1->isChecked());
        QCOMPARE(w->Метка4->text(), QStringLiteral("Длина, мм"));
        QCOMPARE(w->Метка3->text(), QStringLiteral("Масса, кг"));
        QCOMPARE(w->Метка9->text(), QStringLiteral("Масса, кг"));
        QCOMPARE(w->L->text(), QStringLiteral("1000"));
        QCOMPARE(w->K->text(), QStringLiteral("1"));
        QCOMPARE(w->Комбо1->currentText(), QStringLiteral("Сталь"));
        QCOMPARE(w->D2->text(), QStringLiteral("0"));
        QVERIFY(w->D2->isHidden());
        QVERIFY(w->D1->currentText().isEmpty());
        QVERIFY(w->D20->currentText().isEmpty());
        QCOMPARE(items(w->S1), wallLadder);
        QCOMPARE(w->S2->count(), 0);
        QVERIFY(
            !w->D1->isEditable() && !w->S1->isEditable() && !w->D20->isEditable() && !w->S2->isEditable());
    }

    // clang-format off
    void pipeComputes_data()
    {
        QTest::addColumn<bool>("byMass");
        QTest::addColumn<QString>("diameter"); // seamless outside diameter, or a water-gas key
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("expected");
        // The figures match π × (D − s) × s × density / 1000 per metre: π × 53 × 4 = 666 mm², ×
        // 7,85 = 5,23 kg; × 2,7 = 1,8; × 8,94 = 5,95.
        QTest::newRow("57 x 4 steel") << false << "57" << "4" << "1000" << "1" << "Сталь" << "5,23";
        QTest::newRow("57 x 4 aluminium") << false << "57" << "4" << "1000" << "1" << "Алюминий" << "1,8";
        QTest::newRow("57 x 4 copper") << false << "57" << "4" << "1000" << "1" << "Медь" << "5,95";
        QTest::newRow("57 x 4 typed density") << false << "57" << "4" << "1000" << "1" << "2,7" << "1,8";
        QTest::newRow("57 x 4 density with a point") << false << "57" << "4" << "1000" << "1" << "2.7" << "1,8";
        QTest::newRow("57 x 4 quantity 0") << false << "57" << "4" << "1000" << "0" << "Сталь" << "0";
        QTest::newRow("57 x 4 negative length") << false << "57" << "4" << "-1000" << "1" << "Сталь" << "-5,23";
        // 0,1 kg / 5,228 kg/m = 19 mm; for aluminium 0,1 / 1,798 = 56 mm.
        QTest::newRow("57 x 4 length of 0,1 kg") << true << "57" << "4" << "0,1" << "1" << "Сталь" << "19";
        QTest::newRow("57 x 4 aluminium length") << true << "57" << "4" << "0,1" << "1" << "Алюминий" << "56";
        // π × 18,8 × 2,5 × 7,85 / 1000 = 1,16.
        QTest::newRow("21,3 x 2,5") << false << "21,3" << "2,5" << "1000" << "1" << "Сталь" << "1,16";
        // The water-gas 20(26,8) uses the outside 26,8: π × 24 × 2,8 = 211,1 mm², giving 1,66 for
        // steel, 0,57 for aluminium, and 1 kg / 1,657 kg/m = 603 mm.
        QTest::newRow("20(26,8) x 2,8") << false << "20(26,8)" << "2,8" << "1000" << "1" << "Сталь" << "1,66";
        QTest::newRow("20(26,8) aluminium") << false << "20(26,8)" << "2,8" << "1000" << "1" << "Алюминий" << "0,57";
        QTest::newRow("20(26,8) length of 1 kg") << true << "20(26,8)" << "2,8" << "1" << "1" << "Сталь" << "603";
    }
    // clang-format on
    void pipeComputes()
    {
        QFETCH(bool, byMass);
        QFETCH(QString, diameter);
        QFETCH(QString, wall);
        QFETCH(QString, input);
        QFETCH(QString, quantity);
        QFETCH(QString, material);
        QFETCH(QString, expected);
        auto* w = reopen<Форма15>();
        if (byMass)
            testing::click(w->Опция2);
        put(w->L, input);
        put(w->K, quantity);
        if (w->Комбо1->findText(material) >= 0)
            testing::choose(w->Комбо1, material);
        else
            put(w->Комбо1, material);
        // Water-gas keys have the outside diameter in brackets, so '(' tells the kinds apart; each
        // kind has its own diameter list, walls and result.
        const bool waterGas = diameter.contains(QLatin1Char('('));
        QComboBox* list = waterGas ? w->D20 : w->D1;
        QComboBox* walls = waterGas ? w->S2 : w->S1;
        QLineEdit* result = waterGas ? w->Текст2 : w->Текст1;
        // The focus goes to the diameter list first and leaves it through focusTo, with the
        // FocusOut that a person's Tab causes, before the wall is chosen.
        list->setFocus();
        testing::choose(list, diameter);
        focusTo(list, walls);
        Boxes boxes;
        testing::choose(walls, wall); // a wall computes
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(result->text(), expected);
        // D2 takes the water-gas pipe's outside diameter.
        if (waterGas)
            QCOMPARE(w->D2->text(), QStringLiteral("26,8"));
        testing::doubleClick(result);
        QCOMPARE(testing::registerX(), expected);
    }

    void pipeBothKindsAtOnce()
    {
        auto* w = testing::open<Форма15>();
        testing::choose(w->D1, QStringLiteral("57"));
        focusTo(w->D1, w->D20);
        testing::choose(w->D20, QStringLiteral("20(26,8)"));
        focusTo(w->D20, w->S1);
        Boxes boxes;
        testing::choose(w->S1, QStringLiteral("4"));
        // Both kinds compute on every pick: the water-gas pipe still lacks its wall.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), ОшибкаПараметров);
        QCOMPARE(w->Текст1->text(), QStringLiteral("5,23"));
        testing::choose(w->S2, QStringLiteral("2,8"));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(w->Текст1->text(), QStringLiteral("5,23"));
        QCOMPARE(w->Текст2->text(), QStringLiteral("1,66"));
        testing::choose(w->Комбо1, QStringLiteral("Медь")); // a metal picked recomputes both
        QCOMPARE(w->Текст1->text(), QStringLiteral("5,95"));
        // Copper gives 5,95 and 211,1 × 8,94 / 1000 = 1,89.
        QCOMPARE(w->Текст2->text(), QStringLiteral("1,89"));
        put(w->Комбо1, QStringLiteral("2,7")); // typing recomputes nothing
        QCOMPARE(w->Текст1->text(), QStringLiteral("5,95"));
        testing::click(w->Комманда1);
        // Комманда1 applies the typed 2,7, giving 1,8 again.
        QCOMPARE(w->Текст1->text(), QStringLiteral("1,8"));
        testing::shoot(w, QStringLiteral("pipes-computed"));
    }

    // With no diameter chosen at all, a run shows no box and writes nothing, unlike a diameter
    // chosen without its wall.
    void pipeNothingChosen()
    {
        auto* w = testing::open<Форма15>();
        Boxes boxes;
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 0);
        QVERIFY(w->Текст1->text().isEmpty());
        QVERIFY(w->Текст2->text().isEmpty());
    }

    // A water-gas mass is computed first; then a seamless diameter without a wall makes the run
    // fail and empties both results, the water-gas one included.
    void pipeDiameterWithoutWall()
    {
        auto* w = testing::open<Форма15>();
        testing::choose(w->D20, QStringLiteral("20(26,8)"));
        focusTo(w->D20, w->S2);
        testing::choose(w->S2, QStringLiteral("2,8"));
        QCOMPARE(w->Текст2->text(), QStringLiteral("1,66"));
        w->D1->setFocus();
        testing::choose(w->D1, QStringLiteral("57"));
        focusTo(w->D1, w->Комманда1);
        QVERIFY(w->S1->currentText().isEmpty());
        Boxes boxes;
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), ОшибкаПараметров);
        QCOMPARE(boxes.lastTitle(), Извините);
        // The run wrote nothing, so no former mass stays.
        QVERIFY(w->Текст1->text().isEmpty());
        QVERIFY(w->Текст2->text().isEmpty());
    }

    // clang-format off
    void pipeBadNumbers_data()
    {
        // Each row spoils the run; density 0 fails here in direction 2, though on the sheet window
        // it gives zero masses.
        QTest::addColumn<bool>("byMass");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("material");
        QTest::newRow("empty length") << false << "" << "1" << "Сталь";
        QTest::newRow("letters for quantity") << false << "1000" << "шт" << "Сталь";
        QTest::newRow("quantity 0, length by mass") << true << "1" << "0" << "Сталь";
        QTest::newRow("density 0, length by mass") << true << "1" << "1" << "0";
        QTest::newRow("empty material") << false << "1000" << "1" << "";
    }
    // clang-format on
    void pipeBadNumbers()
    {
        QFETCH(bool, byMass);
        QFETCH(QString, input);
        QFETCH(QString, quantity);
        QFETCH(QString, material);
        auto* w = reopen<Форма15>();
        if (byMass) {
            testing::click(w->Опция2);
            // Direction 2 empties L, so 1 kg is typed for the first run to succeed.
            put(w->L, QStringLiteral("1"));
        }
        testing::choose(w->D1, QStringLiteral("57"));
        focusTo(w->D1, w->S1);
        testing::choose(w->S1, QStringLiteral("4"));
        const QString before = w->Текст1->text();
        QVERIFY(!before.isEmpty());
        put(w->L, input);
        put(w->K, quantity);
        put(w->Комбо1, material);
        Boxes boxes;
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), ОшибкаПараметров);
        QVERIFY(w->Текст1->text().isEmpty()); // the mass of the former inputs does not stay
    }

    // Passing the focus through a diameter list without changing it keeps the chosen wall.
    void pipePassingThroughKeepsTheWall()
    {
        auto* w = testing::open<Форма15>();
        w->D1->setFocus();
        testing::choose(w->D1, QStringLiteral("57"));
        focusTo(w->D1, w->S1);
        QCOMPARE(w->S1->count(), 19); // "3" to "13"
        testing::choose(w->S1, QStringLiteral("4"));
        w->D20->setFocus();
        testing::choose(w->D20, QStringLiteral("20(26,8)"));
        focusTo(w->D20, w->S2);
        testing::choose(w->S2, QStringLiteral("2,8"));

        // The focus passes through both diameter lists without changing them; their FocusOuts must
        // neither refill the walls nor clear the results.
        focusTo(w->S2, w->D1);
        focusTo(w->D1, w->D20);
        focusTo(w->D20, w->Комманда1);
        QCOMPARE(w->S1->currentText(), QStringLiteral("4"));
        QCOMPARE(w->S2->currentText(), QStringLiteral("2,8"));
        QCOMPARE(w->Текст1->text(), QStringLiteral("5,23"));
        QCOMPARE(w->Текст2->text(), QStringLiteral("1,66"));
        Boxes boxes;
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(w->Текст1->text(), QStringLiteral("5,23"));

        // A new diameter brings its own walls, none chosen, and clears only its own result.
        w->D1->setFocus();
        testing::choose(w->D1, QStringLiteral("159"));
        focusTo(w->D1, w->Комманда1);
        // Diameter 159 brings 32 walls, the ladder from 4,5 to 36, none chosen; its own result
        // empties while the water-gas 1,66 stays.
        QCOMPARE(w->S1->count(), 32);
        QCOMPARE(w->S1->itemText(0), QStringLiteral("4,5"));
        QVERIFY(w->S1->currentText().isEmpty());
        QVERIFY(w->Текст1->text().isEmpty());
        QCOMPARE(w->Текст2->text(), QStringLiteral("1,66"));

        w->D20->setFocus();
        testing::choose(w->D20, QStringLiteral("6(10,2)"));
        focusTo(w->D20, w->Комманда1);
        QCOMPARE(items(w->S2), (QStringList { "1,8", "2", "2,5" }));
        // 6(10,2) shows 10,2 in D2 and offers its three walls.
        QCOMPARE(w->D2->text(), QStringLiteral("10,2"));
        QVERIFY(w->Текст2->text().isEmpty());
    }

    // Closing the window while a diameter list holds the focus.
    void pipeClosesWithFocusInDiameter()
    {
        auto* w = testing::open<Форма15>();
        // The window is made active so that D1 really becomes the application's focus widget,
        // which the check after the pick needs.
        w->activateWindow();
        QApplication::setActiveWindow(w);
        w->D1->setFocus(Qt::MouseFocusReason);
        testing::choose(w->D1, QStringLiteral("57"));
        QVERIFY(QApplication::focusWidget() == w->D1);
        // Closing with the focus and a chosen diameter in D1 must still end the window: no
        // instance is left.
        testing::close(w);
        QVERIFY(!platform::Экземпляр<Форма15>());
    }

    void pipeTablesWalk()
    {
        auto* w = testing::open<Форма15>();
        QCOMPARE(outsideDiameters.size(), 70);
        QCOMPARE(wallLadder.size(), 51);
        QCOMPARE(items(w->D1), outsideDiameters);
        // The ladder here must match the one the window takes its walls from.
        QCOMPARE(rolled::РядТолщин(), wallLadder);
        // Every diameter meets its own row first, and the window offers that row's walls.
        int diameters = 0;
        for (const SeamlessRow& row : seamless) {
            const int first = int(wallLadder.indexOf(QString::fromUtf8(row.first)));
            const int last = int(wallLadder.indexOf(QString::fromUtf8(row.last)));
            QVERIFY(first >= 0 && last >= first);
            const QStringList walls = wallLadder.mid(first, last - first + 1);
            QCOMPARE(int(walls.size()), row.count);
            for (const QString& diameter : row.diameters) {
                ++diameters;
                // platform::N reads the comma text as a number for the lookup.
                QCOMPARE(rolled::СтенкиБесшовных(platform::N(diameter)), walls);
                w->D1->setFocus();
                testing::choose(w->D1, diameter);
                focusTo(w->D1, w->S1);
                QCOMPARE(items(w->S1), walls);
                QVERIFY(w->S1->currentText().isEmpty());
            }
        }
        // 70 diameters in all, each met once.
        QCOMPARE(diameters, 70);
        // 600 is beyond the largest diameter and 41 falls between 40 and 42, so neither has walls.
        QVERIFY(rolled::СтенкиБесшовных(600).isEmpty());
        QVERIFY(rolled::СтенкиБесшовных(41).isEmpty());

        QStringList keys;
        for (const WaterGasRow& row : waterGas)
            keys << QString::fromUtf16(row.key);
        QCOMPARE(items(w->D20), keys);
        for (const WaterGasRow& row : waterGas) {
            const QString key = QString::fromUtf16(row.key);
            w->D20->setFocus();
            testing::choose(w->D20, key);
            focusTo(w->D20, w->S2);
            QCOMPARE(w->D2->text(), QString::fromUtf8(row.outside));
            QCOMPARE(items(w->S2), row.walls);
            QVERIFY(w->S2->currentText().isEmpty());
        }
        // Водогазопроводная finds nothing for an empty key or for "20(26.8)" with a point, since
        // the keys use a comma.
        QVERIFY(!rolled::Водогазопроводная(QString()));
        QVERIFY(!rolled::Водогазопроводная(QStringLiteral("20(26.8)")));
    }

    // ---------------------------------------------------------------- rails
    void railOpens()
    {
        // The rail window opens with 1000 mm and 1 piece, neither list holding a size, and both
        // masses empty.
        auto* w = testing::open<Форма18>();
        QCOMPARE(w->L->text(), QStringLiteral("1000"));
        QCOMPARE(w->K->text(), QStringLiteral("1"));
        QCOMPARE(w->Метка7->text(), QStringLiteral("Длина, мм"));
        QCOMPARE(w->Метка1->text(), QStringLiteral("Масса, кг"));
        QCOMPARE(w->Метка4->text(), QStringLiteral("Масса, кг"));
        QVERIFY(w->N->currentText().isEmpty());
        QVERIFY(w->N1->currentText().isEmpty());
        QVERIFY(w->M->text().isEmpty());
        QVERIFY(w->M1->text().isEmpty());
        QVERIFY(!w->N->isEditable() && !w->N1->isEditable());
    }

    void railFreshCompute()
    {
        auto* w = testing::open<Форма18>();
        // A run with no size chosen selects the first item of each list, Р-8 and КР70, and
        // computes both.
        testing::click(w->Комманда1);
        QCOMPARE(w->N->currentText(), QStringLiteral("Р-8"));
        QCOMPARE(w->N1->currentText(), QStringLiteral("КР70"));
        QCOMPARE(w->M->text(), QStringLiteral("8,42"));
        QCOMPARE(w->M1->text(), QStringLiteral("46,1"));
        testing::doubleClick(w->M);
        QCOMPARE(testing::registerX(), QStringLiteral("8,42"));
        testing::shoot(w, QStringLiteral("rails-computed"));
    }

    // clang-format off
    void railComputes_data()
    {
        // An empty crane leaves N1 for the first pick to fill, which sets КР70.
        QTest::addColumn<bool>("byMass");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("railway");
        QTest::addColumn<QString>("crane"); // empty: left for the first pick to fill
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("m1");
        QTest::newRow("first pick fills the other list") << false << "1000" << "1" << "Р-50" << "" << "51,67"
                                                         << "46,1";
        // 10 mm: 38,416 × 0,01 = 0,38 and 141,7 × 0,01 = 1,42.
        QTest::newRow("10 mm") << false << "10" << "1" << "Р-38" << "КР140" << "0,38" << "1,42";
        QTest::newRow("quantity 0") << false << "1000" << "0" << "Р-38" << "КР140" << "0" << "0";
        QTest::newRow("negative length") << false << "-1000" << "1" << "Р-8" << "КР70" << "-8,42" << "-46,1";
        // 1 kg: 1000 / 51,67 = 19 mm and 1000 / 46,1 = 22 mm; with 2 pieces and "1.0", 1000 /
        // 103,34 = 10 and 1000 / 92,2 = 11.
        QTest::newRow("length of 1 kg") << true << "1" << "1" << "Р-50" << "КР70" << "19" << "22";
        QTest::newRow("length, point") << true << "1.0" << "2" << "Р-50" << "КР70" << "10" << "11";
    }
    // clang-format on
    void railComputes()
    {
        QFETCH(bool, byMass);
        QFETCH(QString, input);
        QFETCH(QString, quantity);
        QFETCH(QString, railway);
        QFETCH(QString, crane);
        QFETCH(QString, m);
        QFETCH(QString, m1);
        auto* w = reopen<Форма18>();
        if (byMass)
            testing::click(w->Опция2);
        put(w->L, input);
        put(w->K, quantity);
        Boxes boxes;
        testing::choose(w->N, railway);
        if (!crane.isEmpty())
            testing::choose(w->N1, crane);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(w->N1->currentText(), crane.isEmpty() ? QStringLiteral("КР70") : crane);
        QCOMPARE(w->M->text(), m);
        QCOMPARE(w->M1->text(), m1);
    }

    void railErrors()
    {
        auto* w = testing::open<Форма18>();
        // Direction 2 leaves the input empty, so the first run fails.
        testing::click(w->Опция2);
        Boxes boxes;
        testing::click(w->Комманда1); // the input is empty now
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), ОшибкаПараметров);
        QVERIFY(w->M->text().isEmpty());
        QVERIFY(w->M1->text().isEmpty());
        put(w->L, QStringLiteral("1"));
        testing::click(w->Комманда1);
        // 119 = 1000 / 8,42 mm for 1 kg of Р-8, the first railway rail.
        QCOMPARE(w->M->text(), QStringLiteral("119"));
        // Quantity 0 in direction 2 brings the second box and empties both results.
        put(w->K, QStringLiteral("0"));
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 2);
        QVERIFY(w->M->text().isEmpty());
        QVERIFY(w->M1->text().isEmpty());
    }

    void railTableWalk()
    {
        auto* w = testing::open<Форма18>();
        QStringList railKeys, craneKeys;
        for (const Row& row : railway)
            railKeys << QString::fromUtf16(row.key);
        for (const Row& row : crane)
            craneKeys << QString::fromUtf16(row.key);
        QCOMPARE(railKeys.size(), 10);
        QCOMPARE(craneKeys.size(), 5);
        QCOMPARE(items(w->N), railKeys);
        QCOMPARE(items(w->N1), craneKeys);
        for (const Row& row : railway) {
            const QString key = QString::fromUtf16(row.key);
            QCOMPARE(rolled::МассаМетраЖелезнодорожного(key), std::optional<double>(row.value));
            QVERIFY(!rolled::МассаМетраКранового(key));
            testing::choose(w->N, key);
            // Shown to two places: the 38,416 of Р-38 reads 38,42.
            QCOMPARE(w->M->text(), platform::T(platform::Округлить(row.value, 2)));
        }
        for (const Row& row : crane) {
            const QString key = QString::fromUtf16(row.key);
            QCOMPARE(rolled::МассаМетраКранового(key), std::optional<double>(row.value));
            QVERIFY(!rolled::МассаМетраЖелезнодорожного(key));
            testing::choose(w->N1, key);
            QCOMPARE(w->M1->text(), platform::T(platform::Округлить(row.value, 2)));
        }
    }

    void checkerPlateTableWalk()
    {
        auto* w = testing::open<Форма13>();
        QStringList thicknesses;
        for (const CheckerRow& row : checker)
            thicknesses << QString::fromUtf8(row.item);
        QCOMPARE(items(w->Толщина), thicknesses);
        for (const CheckerRow& row : checker) {
            const QString item = QString::fromUtf8(row.item);
            // РифлёныйЛистТолщиной takes the thickness as a number.
            const auto plate = rolled::РифлёныйЛистТолщиной(platform::N(item));
            QVERIFY(plate);
            QCOMPARE(plate->ромбическое, row.rhombic);
            QCOMPARE(plate->чечевидное, row.lentil);
            testing::choose(w->Толщина, item); // 1 m² of steel weighs the table's mass
            QCOMPARE(w->Текст5->text(), platform::T(row.rhombic));
            QCOMPARE(w->Текст6->text(), platform::T(row.lentil));
        }
        // There is no plate of 7 mm, the thickness sheetThicknessWithoutCheckerPlate warns about.
        QVERIFY(!rolled::РифлёныйЛистТолщиной(7));
    }

    // ---------------------------------------------------------------- the shared frame
    // Either switch of the direction empties the results, so a mass never stands under
    // "Длина, мм"; neither switch computes.
    // clang-format off
    void directionSwitchEmptiesResults_data()
    {
        // The input field, its caption, the result captions, the results the switch empties, and
        // the results it leaves alone.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("inputLabel");
        QTest::addColumn<QStringList>("resultLabels");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("kept"); // results that no switch touches
        QTest::newRow("I-beams") << "Форма12" << "Текст1" << "Метка2" << QStringList { "Метка3" }
                                 << QStringList { "Текст2", "Текст3", "Текст4", "Текст5" } << QStringList {};
        QTest::newRow("bars") << "Форма14" << "L" << "Метка7" << QStringList { "Метка6" }
                              << QStringList { "M1", "M2", "M3" } << QStringList { "S1", "S2", "S3" };
        QTest::newRow("pipes") << "Форма15" << "L" << "Метка4" << QStringList { "Метка3", "Метка9" }
                               << QStringList { "Текст1", "Текст2" } << QStringList {};
        QTest::newRow("rails") << "Форма18" << "L" << "Метка7" << QStringList { "Метка1", "Метка4" }
                               << QStringList { "M", "M1" } << QStringList {};
    }
    // clang-format on
    void directionSwitchEmptiesResults()
    {
        QFETCH(QString, window);
        QFETCH(QString, input);
        QFETCH(QString, inputLabel);
        QFETCH(QStringList, resultLabels);
        QFETCH(QStringList, results);
        QFETCH(QStringList, kept);
        QWidget* w = platform::ОткрытьОкно(window);
        QVERIFY(w);
        auto* option1 = testing::child<QRadioButton>(w, QStringLiteral("Опция1"));
        auto* option2 = testing::child<QRadioButton>(w, QStringLiteral("Опция2"));
        auto* field = testing::child<QLineEdit>(w, input);
        auto* button = testing::child<QPushButton>(w, QStringLiteral("Комманда1"));
        QVERIFY(option1 && option2 && field && button);
        // Something to compute with.
        if (auto* size = w->findChild<QLineEdit*>(QStringLiteral("D")))
            put(size, QStringLiteral("10"));
        // In the pipe window both kinds are chosen with their walls. The water-gas wall is picked
        // first, while the seamless pipe still has none, and noWallYet takes the box that this
        // pick raises.
        if (auto* d1 = w->findChild<QComboBox*>(QStringLiteral("D1"))) {
            auto* s1 = w->findChild<QComboBox*>(QStringLiteral("S1"));
            auto* d20 = w->findChild<QComboBox*>(QStringLiteral("D20"));
            auto* s2 = w->findChild<QComboBox*>(QStringLiteral("S2"));
            testing::choose(d1, QStringLiteral("57"));
            focusTo(d1, d20);
            testing::choose(d20, QStringLiteral("20(26,8)"));
            focusTo(d20, s2);
            Boxes noWallYet; // the seamless pipe still lacks its wall
            testing::choose(s2, QStringLiteral("2,8"));
            testing::choose(s1, QStringLiteral("4"));
        }
        // True when every result and every kept field holds text.
        auto filled = [&] {
            for (const QString& name : results + kept)
                if (text(w->findChild<QWidget*>(name)).isEmpty())
                    return false;
            return true;
        };
        auto captions = [&](const QString& in, const QString& out) {
            QCOMPARE(text(w->findChild<QWidget*>(inputLabel)), in);
            for (const QString& name : resultLabels)
                QCOMPARE(text(w->findChild<QWidget*>(name)), out);
        };
        // A first run fills every result.
        testing::click(button);
        QVERIFY(filled());
        QStringList keptTexts;
        for (const QString& name : kept)
            keptTexts << text(w->findChild<QWidget*>(name));

        // Direction 2 swaps the captions and empties the input, while kept results keep their
        // texts.
        testing::click(option2);
        captions(QStringLiteral("Масса, кг"), QStringLiteral("Длина, мм"));
        QVERIFY(field->text().isEmpty());
        for (const QString& name : results)
            QVERIFY2(text(w->findChild<QWidget*>(name)).isEmpty(), qPrintable(name));
        for (int i = 0; i < kept.size(); ++i)
            QCOMPARE(text(w->findChild<QWidget*>(kept[i])), keptTexts[i]);

        // Runs again in direction 2 with 1 kg.
        put(field, QStringLiteral("1"));
        testing::click(button);
        QVERIFY(filled());

        testing::click(option1);
        captions(QStringLiteral("Длина, мм"), QStringLiteral("Масса, кг"));
        // Direction 1 puts 1000 back into the input.
        QCOMPARE(field->text(), QStringLiteral("1000"));
        for (const QString& name : results)
            QVERIFY2(text(w->findChild<QWidget*>(name)).isEmpty(), qPrintable(name));
        for (int i = 0; i < kept.size(); ++i)
            QCOMPARE(text(w->findChild<QWidget*>(kept[i])), keptTexts[i]);
    }

    void freshOpeningStartsFromDefaults()
    {
        auto* w = testing::open<Форма12>();
        testing::click(w->Опция2);
        put(w->Текст1, QStringLiteral("5"));
        put(w->Kol, QStringLiteral("7"));
        put(w->D1_T, QStringLiteral("55"));
        testing::click(w->Комманда2); // "Выход"
        // Delivers pending deferred deletions, so the closed window is destroyed before Экземпляр
        // is asked about it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!platform::Экземпляр<Форма12>());
        w = testing::open<Форма12>();
        // The reopened window starts from its defaults.
        QVERIFY(w->Опция1->isChecked());
        QCOMPARE(w->Метка2->text(), QStringLiteral("Длина, мм"));
        QCOMPARE(w->Текст1->text(), QStringLiteral("1000"));
        QCOMPARE(w->Kol->text(), QStringLiteral("1"));
        QCOMPARE(w->D1_T->currentText(), QStringLiteral("10"));
        QVERIFY(w->Текст2->text().isEmpty());

        // Opening again while it is open keeps what it shows.
        put(w->Kol, QStringLiteral("3"));
        // Opening a window that is open returns that same window, unchanged.
        QCOMPARE(testing::open<Форма12>(), w);
        QCOMPARE(w->Kol->text(), QStringLiteral("3"));
    }

    // clang-format off
    void handBack_data()
    {
        // The window, a result field, and the text the double-click must hand back; empty means no
        // run comes first.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        // A double-click on an empty result hands back an empty text.
        QTest::newRow("I-beam, empty result") << "Форма12" << "Текст2" << "";
        QTest::newRow("I-beam") << "Форма12" << "Текст5" << "16,9";
        QTest::newRow("sheet area") << "Форма13" << "Площадь" << "1";
        QTest::newRow("plain sheet") << "Форма13" << "Текст4" << "19,63";
        QTest::newRow("rhombic") << "Форма13" << "Текст5" << "21";
        QTest::newRow("lentil") << "Форма13" << "Текст6" << "20,1";
        QTest::newRow("rail") << "Форма18" << "M1" << "46,1";
    }
    // clang-format on
    void handBack()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        QWidget* w = platform::ОткрытьОкно(window);
        if (!expected.isEmpty())
            testing::click(testing::child<QPushButton>(w, QStringLiteral("Комманда1")));
        // The main window's Поле1 holds 123 before the double-click, and the handed text must
        // still be exactly the expected one, empty included.
        platform::Показать<Форма1>()->Поле1->setText(QStringLiteral("123"));
        testing::doubleClick(testing::child<QWidget>(w, field));
        QCOMPARE(testing::registerX(), expected);
    }

    void handBackReopensTheCalculator()
    {
        auto* w = testing::open<Форма18>();
        // After a run the main window is closed; the double-click must open it again and hand it
        // 8,42.
        testing::click(w->Комманда1);
        testing::close(platform::Экземпляр<Форма1>());
        QVERIFY(!platform::Экземпляр<Форма1>());
        testing::doubleClick(w->M);
        QVERIFY(platform::Экземпляр<Форма1>());
        QCOMPARE(testing::registerX(), QStringLiteral("8,42"));
    }

    // ---------------------------------------------------------------- results and inputs
    // In either direction every result, the dimensions of the chosen size included, takes no
    // typed, pasted or dropped text and can still be copied; every input takes text in both
    // directions (the direction pair recaptions the input, it never makes it a result).
    void resultsTakeNoText_data()
    {
        // Direction 2 runs only for windows with a direction input: nine windows give 17 rows.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("direction");
        for (int i = 0; i < int(std::size(everyWindow)); ++i)
            for (int direction : { 1, 2 })
                if (direction == 1 || everyWindow[i].input)
                    QTest::addRow("%s, direction %d", everyWindow[i].window, direction) << i << direction;
    }
    void resultsTakeNoText()
    {
        QFETCH(int, row);
        QFETCH(int, direction);
        const Fields& fields = everyWindow[row];
        QWidget* w = openAfresh(QString::fromUtf8(fields.window));
        QVERIFY(w);
        Boxes boxes; // the pipe window has no size chosen
        // 1000 mm in direction 1, 1 kg in direction 2.
        runIn(w, fields, direction, direction == 1 ? QStringLiteral("1000") : QStringLiteral("1"));
        for (const QString& name : fields.numbers + fields.dimensions) {
            auto* result = testing::child<QLineEdit>(w, name);
            // ЭтоРезультат must mark every result and no input.
            QVERIFY2(kit::ЭтоРезультат(result), qPrintable(name));
            testing::takesTextOnlyAsInput(result, false);
        }
        for (const QString& name : fields.inputs) {
            auto* input = testing::child<QWidget>(w, name);
            QVERIFY2(!kit::ЭтоРезультат(input), qPrintable(name));
            testing::takesTextOnlyAsInput(input, true);
        }
        // For windows that compute by choosing a size, a filled first number shows that the run
        // computed, so the checks above ran on real results.
        if (fields.setup.isEmpty() && fields.size)
            QVERIFY(!testing::child<QLineEdit>(w, fields.numbers.first())->text().isEmpty());
    }

    // A hostile text in every input, in either direction: the run ends in the window's own box
    // or computes, no failure gets past the window to the application, and no result shows a
    // text that is no number.
    void hostileInputsStayInTheWindow_data()
    {
        // Nine windows × 16 values give 144 rows; each row name shows only the first 12 characters
        // of the value, since the 308 nines would be long.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("value");
        // The values include empty and blank, huge ones (1e308, 308 nines, 8,99E+307), a tiny
        // 1e-320, both separators, letters, inf, NaN and a Unicode minus.
        const QString hostile[] = { "", "0", "-1", "1e308", QString(308, u'9'), "1e-320", "7.85", "7,85",
            "abc", " ", "ОЗ", "inf", "NaN", QStringLiteral("\u22125"), "1E+307", "8,99E+307" };
        for (int i = 0; i < int(std::size(everyWindow)); ++i)
            for (const QString& value : hostile)
                QTest::addRow("%s, %s", everyWindow[i].window, qPrintable(value.left(12))) << i << value;
    }
    void hostileInputsStayInTheWindow()
    {
        QFETCH(int, row);
        QFETCH(QString, value);
        const Fields& fields = everyWindow[row];
        QWidget* w = openAfresh(QString::fromUtf8(fields.window));
        QVERIFY(w);
        // ПойманоИсключений counts caught exceptions; it must not grow during the runs.
        const int caught = platform::ПойманоИсключений();
        Boxes boxes;
        for (int direction : { 1, 2 }) {
            // The sheet window has no direction input and runs once.
            if (direction == 2 && !fields.input)
                break;
            // The hostile text goes in before runIn and again after it, because the direction
            // switch and the set-up overwrite fields; the final click then runs with every input
            // hostile.
            for (const QString& name : fields.inputs)
                testing::retype(testing::child<QWidget>(w, name), value);
            runIn(w, fields, direction, value);
            for (const QString& name : fields.inputs)
                testing::retype(testing::child<QWidget>(w, name), value);
            testing::click(testing::child<QPushButton>(w, QStringLiteral("Комманда1")));
            for (const QString& name : fields.numbers) {
                const QString shown = testing::child<QLineEdit>(w, name)->text();
                if (shown.isEmpty())
                    continue;
                bool number = true;
                try {
                    // platform::N throws НеЧисло for a text that is no number.
                    platform::N(shown);
                } catch (const platform::НеЧисло&) {
                    number = false;
                }
                // A shown number must parse and may not read "-0".
                QVERIFY2(number && shown != u"-0", qPrintable(name + QStringLiteral(" shows ") + shown));
            }
        }
        QCOMPARE(platform::ПойманоИсключений(), caught);
        // Every box the runs raised is the window's parameter error.
        for (const platform::Сообщение& box : boxes.all)
            QCOMPARE(box.текст, ОшибкаПараметров);
    }
};

// The moc include after it is needed because RolledBeamsTest is a Q_OBJECT class declared in this
// source file.
KORVEIN_TEST_MAIN(RolledBeamsTest)
#include "tst_rolled.moc"
