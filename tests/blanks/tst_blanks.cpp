// The blank windows (sheet, bar stock, disc or ring, forging) driven as a person does, the
// rules they share as tables, and walks over the forging allowance table.
#include "blanks/bar_blank.h"
#include "blanks/blank_rules.h"
#include "blanks/disc_blank.h"
#include "blanks/forging.h"
#include "blanks/forging_allowances.h"
#include "blanks/sheet_blank.h"
#include "platform/number.h"
#include "tests/blanks/window_cases.h"
#include "tests/support/support.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QFocusEvent>
#include <QtTest>

using namespace blanks;
using testing::Boxes;
using testing::text;

namespace {

// Every refusal box must carry this title; the other strings are the texts that oneBox and the
// data rows compare word for word.
const QString Ошибка = QStringLiteral("Ошибка!");
const QString ИсходныеДанные = QStringLiteral("Уточните исходные данные!");
const QString РазмерыЗаготовки = QStringLiteral("Уточните размеры заготовки, плотность, количество!");
const QString ИсходныеПараметры = QStringLiteral("Уточните исходные параметры");
const QString НеПредусматривает = QStringLiteral("ГОСТ такой вариант не предусматривает!");
const QString ДиаметрЗаготовки = QStringLiteral("Уточните диаметр заготовки");
const QString НеРассчитаны = QStringLiteral("Возможно не рассчитаны размеры поковки!");

// Closing every window first keeps a window left from an earlier case from holding the focus or
// raising boxes in this one.
template <class W> W* fresh()
{
    testing::closeAll();
    return testing::open<W>();
}

void put(QLineEdit* field, const QString& value)
{
    testing::retype(field, value);
}

// The keyboard focus moves from one control to another, as a Tab or a click moves it.
void leave(QWidget* from, QWidget* to)
{
    // Qt sends focus events only inside the active window, so without this the two setFocus calls
    // below could pass no focus-out to from.
    QApplication::setActiveWindow(from->window());
    from->setFocus(Qt::OtherFocusReason);
    // The focus-out that from receives carries TabFocusReason, which the count field takes as
    // leaving; a box or a window change arrives with ActiveWindowFocusReason instead, as
    // sheetCountFieldIgnoresWindowFocus sends it.
    to->setFocus(Qt::TabFocusReason);
}

// Exactly one box of the blank windows, with this text.
bool oneBox(const Boxes& boxes, const QString& текст)
{
    // Zero boxes, or a second box raised by the same action, both fail here, with the count and
    // the last text in the warning.
    if (boxes.count() != 1) {
        qWarning("%d boxes, the last: %s", boxes.count(), qPrintable(boxes.lastText()));
        return false;
    }
    const platform::Сообщение& box = boxes.all.first();
    // Text, the Ошибка title and the exclamation icon must all match; a box with the right text
    // under another title still fails.
    if (box.текст != текст || box.заголовок != Ошибка || box.значок != platform::Значок::Восклицание) {
        qWarning("box %s | %s", qPrintable(box.заголовок), qPrintable(box.текст));
        return false;
    }
    return true;
}

QStringList texts(std::initializer_list<QLineEdit*> fields)
{
    QStringList list;
    for (QLineEdit* field : fields)
        list << field->text();
    return list;
}

// Drawings are compared by what Картинка returns, so two drawing controls showing one scheme
// compare equal.
QString picture(const kit::Чертёж* drawing)
{
    return drawing->Картинка();
}

} // namespace

class TestBlanks : public QObject {
    Q_OBJECT

private slots:
    // prepare runs once before any case; cleanup closes every window after each, so each case
    // begins from fresh<W>.
    void initTestCase() { testing::prepare(); }
    void cleanup() { testing::closeAll(); }

    // ---- the shared rules ----

    void stockRounding_data()
    {
        // Each row gives a size x, the addition c passed as the second argument, and the stock
        // size s the rounding must give.
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("s");
        const double лист = ДобавкаЛиста, прокат = ДобавкаПроката;
        // For sheet: 0,5 rises to 1, 10 and 15 stay, 10,5 and 11 give 12, 13 gives 14, 14,2 gives
        // 15, 17 gives 18, 24,5 gives 25, 27 gives 28 and 61 gives 62, while 9 stays 9.
        QTest::newRow("0,5") << 0.5 << лист << 1.0;
        QTest::newRow("10") << 10.0 << лист << 10.0;
        QTest::newRow("10,5") << 10.5 << лист << 12.0;
        QTest::newRow("11") << 11.0 << лист << 12.0;
        QTest::newRow("13") << 13.0 << лист << 14.0;
        QTest::newRow("14,2") << 14.2 << лист << 15.0;
        QTest::newRow("15") << 15.0 << лист << 15.0;
        QTest::newRow("17") << 17.0 << лист << 18.0;
        QTest::newRow("24,5") << 24.5 << лист << 25.0;
        QTest::newRow("27") << 27.0 << лист << 28.0;
        QTest::newRow("61") << 61.0 << лист << 62.0;
        QTest::newRow("9 stays odd") << 9.0 << лист << 9.0;
        // Just above 12, the sheet addition keeps 12 while the bar addition goes to 14; 70,5 as
        // bar gives 72, the size the bar window shows for a round 70,5.
        QTest::newRow("12,00005 sheet") << 12.00005 << лист << 12.0;
        QTest::newRow("12,00005 bar") << 12.00005 << прокат << 14.0;
        QTest::newRow("70,5 bar") << 70.5 << прокат << 72.0;
    }
    void stockRounding()
    {
        QFETCH(double, x);
        QFETCH(double, c);
        QFETCH(double, s);
        QCOMPARE(ОкруглениеЗаготовки(x, c), s);
    }

    void sheetAllowance_data()
    {
        // Allowance a for thickness s and size K.
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("K");
        QTest::addColumn<double>("a");
        // At K 100 the allowance steps with s: 5 up to 10, 6 to 20, 7 to 40, 8 to 60, 9 to 80, 11
        // to 100, 13 to 200 and 15 above, each edge tested on both sides.
        QTest::newRow("s 10") << 10.0 << 100.0 << 5.0;
        QTest::newRow("s 11") << 11.0 << 100.0 << 6.0;
        QTest::newRow("s 20") << 20.0 << 100.0 << 6.0;
        QTest::newRow("s 21") << 21.0 << 100.0 << 7.0;
        QTest::newRow("s 40") << 40.0 << 100.0 << 7.0;
        QTest::newRow("s 41") << 41.0 << 100.0 << 8.0;
        QTest::newRow("s 60") << 60.0 << 100.0 << 8.0;
        QTest::newRow("s 61") << 61.0 << 100.0 << 9.0;
        QTest::newRow("s 80") << 80.0 << 100.0 << 9.0;
        QTest::newRow("s 81") << 81.0 << 100.0 << 11.0;
        QTest::newRow("s 100") << 100.0 << 100.0 << 11.0;
        QTest::newRow("s 101") << 101.0 << 100.0 << 13.0;
        QTest::newRow("s 200") << 200.0 << 100.0 << 13.0;
        QTest::newRow("s 201") << 201.0 << 100.0 << 15.0;
        // K lifts the allowance at 500, 1000, 2000 and 5000: at s 70 it goes from 9 to 11, 13, 15
        // and 17 in turn, at s 10 K 500 gives 6 instead of 5, and s 300 with K 5000 gives 23.
        QTest::newRow("s 10 K 499") << 10.0 << 499.0 << 5.0;
        QTest::newRow("s 10 K 500") << 10.0 << 500.0 << 6.0;
        QTest::newRow("s 60 K 5000") << 60.0 << 5000.0 << 9.0;
        QTest::newRow("s 70 K 499") << 70.0 << 499.0 << 9.0;
        QTest::newRow("s 70 K 500") << 70.0 << 500.0 << 11.0;
        QTest::newRow("s 70 K 999") << 70.0 << 999.0 << 11.0;
        QTest::newRow("s 70 K 1000") << 70.0 << 1000.0 << 13.0;
        QTest::newRow("s 70 K 1999") << 70.0 << 1999.0 << 13.0;
        QTest::newRow("s 70 K 2000") << 70.0 << 2000.0 << 15.0;
        QTest::newRow("s 70 K 4999") << 70.0 << 4999.0 << 15.0;
        QTest::newRow("s 70 K 5000") << 70.0 << 5000.0 << 17.0;
        QTest::newRow("s 300 K 5000") << 300.0 << 5000.0 << 23.0;
    }
    void sheetAllowance()
    {
        QFETCH(double, s);
        QFETCH(double, K);
        QFETCH(double, a);
        QCOMPARE(ПрипускЛиста(s, K), a);
    }

    void costingMargin()
    {
        // The margin is 5 below 29,5 and 10 from 29,5 on; the sheet, bar and disc costing weights
        // below fit this margin added to their plan sizes.
        QCOMPARE(ЗапасКалькуляции(29), 5.0);
        QCOMPARE(ЗапасКалькуляции(29.5), 10.0);
        QCOMPARE(ЗапасКалькуляции(30), 10.0);
    }

    void weightRounding_data()
    {
        // The shown text of the rounded weight, with a comma decimal and no trailing zeros.
        QTest::addColumn<double>("w");
        QTest::addColumn<QString>("shown");
        // 1000,4 falls to a whole 1000 and 1000,5 rises to 1001; lower weights keep one, two or
        // three decimals by size, and zeros left by rounding are dropped, so 100,04 shows 100 and
        // 241,04 shows 241.
        QTest::newRow("above 1000: whole") << 1000.4 << "1000";
        QTest::newRow("1000,5") << 1000.5 << "1001";
        QTest::newRow("up to 1000: one decimal") << 999.94 << "999,9";
        QTest::newRow("above 100: one decimal") << 100.04 << "100";
        QTest::newRow("100,06") << 100.06 << "100,1";
        QTest::newRow("up to 100: two decimals") << 99.994 << "99,99";
        QTest::newRow("above 10: two decimals") << 10.004 << "10";
        QTest::newRow("up to 10: three decimals") << 9.9994 << "9,999";
        // The smallest weights keep three decimals, so 0,0005 shows 0,001 and not 0.
        QTest::newRow("0,0005") << 0.0005 << "0,001";
        QTest::newRow("241,0") << 241.04 << "241";
    }
    void weightRounding()
    {
        QFETCH(double, w);
        QFETCH(QString, shown);
        QCOMPARE(platform::T(ОкруглениеВеса(w)), shown);
    }

    void countReading_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count"); // -1: no count
        // Counts from 0 to 255 are read; a fraction rounds half to even, so 2,5 gives 2, 3,5 gives
        // 4 and 0,5 gives 0, and a point reads like a comma.
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("255") << "255" << 255;
        QTest::newRow("1,4") << "1,4" << 1;
        QTest::newRow("2,5 to even") << "2,5" << 2;
        QTest::newRow("3,5 to even") << "3,5" << 4;
        QTest::newRow("2.5 with a point") << "2.5" << 2;
        QTest::newRow("0,5") << "0,5" << 0;
        QTest::newRow("255,4") << "255,4" << 255;
        // 255,5 would round to 256, past the largest count, so it throws like 256, 300, an empty
        // field and words.
        QTest::newRow("255,5") << "255,5" << -1;
        QTest::newRow("256") << "256" << -1;
        QTest::newRow("300") << "300" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("text") << "два" << -1;
    }
    void countReading()
    {
        QFETCH(QString, typed);
        QFETCH(int, count);
        // A row with count −1 expects НеЧисло to be thrown; any other row expects exactly that
        // count back.
        if (count < 0)
            QVERIFY_THROWS_EXCEPTION(platform::НеЧисло, ЧислоДеталей(typed));
        else
            QCOMPARE(ЧислоДеталей(typed), count);
    }

    void ordering_data()
    {
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("x3");
        QTest::newRow("321") << 3.0 << 2.0 << 1.0;
        QTest::newRow("312") << 3.0 << 1.0 << 2.0;
        QTest::newRow("231") << 2.0 << 3.0 << 1.0;
        QTest::newRow("132") << 1.0 << 3.0 << 2.0;
        QTest::newRow("213") << 2.0 << 1.0 << 3.0;
        QTest::newRow("123") << 1.0 << 2.0 << 3.0;
        QTest::newRow("equal") << 2.0 << 2.0 << 2.0;
        QTest::newRow("two equal") << 1.0 << 3.0 << 1.0;
    }
    void ordering()
    {
        QFETCH(double, x1);
        QFETCH(double, x2);
        QFETCH(double, x3);
        const double x[] = { x1, x2, x3 };
        // Порядок gives indices into x in ascending order of size; ties may come in any order,
        // which the equal rows allow.
        const std::array<int, 3> п = Порядок(x1, x2, x3);
        QVERIFY(x[п[0]] <= x[п[1]] && x[п[1]] <= x[п[2]]);
        QCOMPARE(п[0] + п[1] + п[2], 3); // each size once
        // With indices from 0 to 2, a sum of 3 plus neighbours that differ leaves only the six
        // permutations, so no index can repeat.
        QVERIFY(п[0] != п[1] && п[1] != п[2]);
    }

    // ---- the forging allowance table ----

    void forgingAllowances_data()
    {
        QTest::addColumn<bool>("round");
        QTest::addColumn<double>("Ho");
        QTest::addColumn<double>("Bo");
        QTest::addColumn<double>("nLo");
        QTest::addColumn<double>("a"); // 0: not provided
        QTest::addColumn<double>("b");
        // 250 by 50 is the last length and width for allowance 5; one more in either gives 6.
        // Elongated cells give b = 2,5·a, here 12,5 and 15.
        QTest::newRow("250 by 50") << false << 10.0 << 50.0 << 250.0 << 5.0 << 12.5;
        QTest::newRow("251 by 50") << false << 10.0 << 50.0 << 251.0 << 6.0 << 15.0;
        QTest::newRow("250 by 51") << false << 10.0 << 51.0 << 250.0 << 6.0 << 15.0;
        QTest::newRow("first row, 120 to 160") << false << 10.0 << 130.0 << 200.0 << 6.0 << 15.0;
        // Bo 161 lies past the first row's last column, and 1500 by 40 has no cell, so both find
        // nothing.
        QTest::newRow("first row ends at 160") << false << 10.0 << 161.0 << 250.0 << 0.0 << 0.0;
        QTest::newRow("1500 by 40") << false << 10.0 << 40.0 << 1500.0 << 0.0 << 0.0;
        // 600 by 100 with Ho 40 gives a 10 and b 25, the values the forging window adds to 40,
        // 100, 600 to reach 50, 110, 625.
        QTest::newRow("600 by 100") << false << 40.0 << 100.0 << 600.0 << 10.0 << 25.0;
        QTest::newRow("600 by 60") << false << 30.0 << 60.0 << 600.0 << 8.0 << 20.0;
        QTest::newRow("6000 by 360") << false << 10.0 << 360.0 << 6000.0 << 22.0 << 55.0;
        QTest::newRow("beyond 6000") << false << 10.0 << 200.0 << 6001.0 << 0.0 << 0.0;
        // A length exactly 1,5 times the width is compact: 150 by 100 gives a 9 and b 7, with b
        // not 2,5·a.
        QTest::newRow("1,5 is compact") << false << 20.0 << 100.0 << 150.0 << 9.0 << 7.0;
        // For compact rows R is nLo and C is Ho, as in the walk below: C 40 at R 500 is a dash, R
        // 700 with C 250 gives 23 and 20, and R 701 lies past the table.
        QTest::newRow("compact R 500 C 40") << false << 40.0 << 400.0 << 500.0 << 0.0 << 0.0;
        QTest::newRow("compact R 700 C 250") << false << 250.0 << 700.0 << 700.0 << 23.0 << 20.0;
        QTest::newRow("compact beyond 700") << false << 100.0 << 500.0 << 701.0 << 0.0 << 0.0;
        // Round rows pass the diameter as Bo with Ho 0: 200 by 200 is compact, 250 by 50 is
        // elongated and matches the flat row of the same sizes, and a diameter of 701 finds
        // nothing.
        QTest::newRow("round R Do, C n·Lo") << true << 0.0 << 200.0 << 200.0 << 14.0 << 13.0;
        QTest::newRow("round compact beyond 700") << true << 0.0 << 701.0 << 100.0 << 0.0 << 0.0;
        QTest::newRow("round elongated") << true << 0.0 << 50.0 << 250.0 << 5.0 << 12.5;
    }
    void forgingAllowances()
    {
        QFETCH(bool, round);
        QFETCH(double, Ho);
        QFETCH(double, Bo);
        QFETCH(double, nLo);
        QFETCH(double, a);
        QFETCH(double, b);
        const std::optional<ПрипускиПоковки> п = НайтиПрипускиПоковки(round, Ho, Bo, nLo);
        // An a of 0 marks a size the table does not provide; such rows expect an empty optional
        // and check nothing more.
        if (a == 0) {
            QVERIFY(!п);
            return;
        }
        QVERIFY(п);
        QCOMPARE(п->a, a);
        QCOMPARE(п->b, b);
    }

    void forgingAllowanceOfWidthZeroFails()
    {
        // A width of 0 throws НеЧисло for flat and round parts alike, where sizes beyond the table
        // only give an empty result.
        QVERIFY_THROWS_EXCEPTION(platform::НеЧисло, НайтиПрипускиПоковки(false, 0, 0, 100));
        QVERIFY_THROWS_EXCEPTION(platform::НеЧисло, НайтиПрипускиПоковки(true, 0, 0, 100));
    }

    // Every cell of both halves is reached by a size in its ranges, and gives its own values.
    void forgingTableWalk()
    {
        const auto вытянутые = ТаблицаВытянутых();
        const auto поШирине = СтолбцыВытянутых();
        // The elongated half has 10 rows by length and one width edge fewer than columns; column c
        // takes widths from the edge before it plus 1, the first column from 1.
        QCOMPARE(вытянутые.size(), std::size_t(10));
        QCOMPARE(поШирине.size(), std::size_t(СтолбцовВытянутой - 1));
        int ячеек = 0;
        for (std::size_t r = 0; r < вытянутые.size(); ++r)
            for (int c = 0; c < СтолбцовВытянутой; ++c) {
                // Each cell is probed at its row's upper length and its column's lowest width, the
                // largest ratio nLo/Bo the cell holds.
                const double nLo = вытянутые[r].до;
                const double Bo = c == 0 ? 1 : поШирине[c - 1] + 1;
                // Up to a ratio of 1,5 a forging is compact, so even this corner of the cell can
                // give no elongated result and must be a dash.
                if (nLo / Bo <= 1.5) {
                    QCOMPARE(вытянутые[r].a[c], 0); // only dashes lie where no forging is elongated
                    continue;
                }
                const auto п = НайтиПрипускиПоковки(false, 0, Bo, nLo);
                // A lookup must succeed exactly where the cell holds a number, and every success
                // must be elongated with b = 2,5·a.
                QCOMPARE(bool(п), вытянутые[r].a[c] != 0);
                if (!п)
                    continue;
                ++ячеек;
                QVERIFY(п->вытянутая);
                QCOMPARE(п->a, double(вытянутые[r].a[c]));
                QCOMPARE(п->b, 2.5 * вытянутые[r].a[c]);
            }
        // 72 filled elongated cells in all; adding or removing a cell in the table changes this
        // count.
        QCOMPARE(ячеек, 72);
        // The first row as the table has it, its cell 120 to 160 included.
        QCOMPARE(QList<int>(вытянутые[0].a, вытянутые[0].a + 5), QList<int>({ 5, 6, 7, 8, 6 }));
        // Along each row and down each column (but for that cell) the allowance grows by one.
        for (std::size_t r = 1; r < вытянутые.size(); ++r)
            for (int c = 0; c < СтолбцовВытянутой; ++c) {
                // Row 0 joins no comparison: r starts at 1 and the column check needs r > 1, so
                // its cell 120 to 160, a 6 after an 8, does not break the step by one; dashes on
                // either side are skipped.
                if (c > 0 && вытянутые[r].a[c] && вытянутые[r].a[c - 1])
                    QCOMPARE(вытянутые[r].a[c], вытянутые[r].a[c - 1] + 1);
                if (r > 1 && вытянутые[r].a[c] && вытянутые[r - 1].a[c])
                    QCOMPARE(вытянутые[r].a[c], вытянутые[r - 1].a[c] + 1);
            }

        const auto компактные = ТаблицаКомпактных();
        const auto поСтолбцу = СтолбцыКомпактных();
        // The compact half has 13 rows; column c takes C from the edge before it plus 1, the first
        // column from 0.
        QCOMPARE(компактные.size(), std::size_t(13));
        QCOMPARE(поСтолбцу.size(), std::size_t(СтолбцовКомпактной - 1));
        // Where each row's cells end, and the rows that begin above 50.
        const QList<double> конец { 80, 125, 180, 250, 300, 360, 360, 360, 360, 360, 360, 360, 250 };
        for (std::size_t r = 0; r < компактные.size(); ++r) {
            double последний = 0;
            for (int c = 0; c < СтолбцовКомпактной; ++c) {
                const double R = компактные[r].до;
                const double C = c == 0 ? 0 : поСтолбцу[c - 1] + 1;
                const ЯчейкаКомпактной ячейка = компактные[r].ячейки[c];
                // A width of 100000 keeps nLo/Bo far below 1,5, so every probe lands in the
                // compact half, with C passed as Ho and R as nLo.
                const auto п = НайтиПрипускиПоковки(false, C, 100000, R);
                QCOMPARE(bool(п), ячейка.a != 0);
                if (!п)
                    continue;
                QVERIFY(!п->вытянутая);
                QCOMPARE(п->a, double(ячейка.a));
                QCOMPARE(п->b, double(ячейка.b));
                // In every filled compact cell b is at most a.
                QVERIFY(ячейка.b <= ячейка.a);
                // The edge of the last filled column met is kept and compared with конец: 360 for
                // rows 5 to 11, and an earlier 250 for row 12.
                последний = поСтолбцу[c];
            }
            QCOMPARE(последний, конец[int(r)]);
            // Rows 10, 11 and 12 have an empty first column and every earlier row a filled one.
            QCOMPARE(компактные[r].ячейки[0].a == 0, r >= 10);
        }
    }

    // ---- the sheet blank ----

    void sheetTheory_data()
    {
        QTest::addColumn<QStringList>("typed"); // thickness, width, length fields, count, nesting
        QTest::addColumn<QStringList>("finished");
        QTest::addColumn<QStringList>("blank"); // h, B, L, weight, costing weight
        // Sizes typed in any order are sorted into 12, 100, 300. The blank adds 12 to width and
        // length, 112 by 312; 12·112·312 mm³ at 7,85 is 3,292 kg, and with the margin 5 on both
        // plan sizes 12·117·317 gives 3,494.
        QTest::newRow("300, 12, 100")
            << QStringList { "300", "12", "100", "1", "" } << QStringList { "12", "100", "300" }
            << QStringList { "12", "112", "312", "3,292", "3,494" };
        // Four parts across lie side by side, 312 by 4·112 = 448; the whole blank weighs 13,17,
        // and the costing weight 3,382 is 12·317·453 mm³ at 7,85 shared by four.
        QTest::newRow("4 по ширине") << QStringList { "12", "100", "300", "4", "Опция1" }
                                     << QStringList { "12", "100", "300" }
                                     << QStringList { "12", "312", "448", "13,17", "3,382" };
        // Along the length the four parts give 112 by 4·312 = 1248, the same 13,17, and
        // 12·117·1253 at 7,85 over four, 3,452.
        QTest::newRow("4 по длине") << QStringList { "12", "100", "300", "4", "Опция2" }
                                    << QStringList { "12", "100", "300" }
                                    << QStringList { "12", "112", "1248", "13,17", "3,452" };
        // The typed order differs from row to row; the finished fields always show thickness,
        // width and length ascending.
        QTest::newRow("40, 600, 1200")
            << QStringList { "1200", "600", "40", "1", "" } << QStringList { "40", "600", "1200" }
            << QStringList { "40", "616", "1216", "235,2", "241" };
        QTest::newRow("70, 600, 1200")
            << QStringList { "70", "1200", "600", "1", "" } << QStringList { "70", "600", "1200" }
            << QStringList { "70", "626", "1226", "421,7", "432" };
    }
    void sheetTheory()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, finished);
        QFETCH(QStringList, blank);
        auto* w = fresh<Форма53>();
        Boxes boxes;
        put(w->Текст1, typed[0]);
        put(w->Текст2, typed[1]);
        put(w->Текст3, typed[2]);
        put(w->Текст5, typed[3]);
        // An empty fifth column leaves the nesting untouched; the count field is left only when a
        // nesting button is to be clicked.
        if (!typed[4].isEmpty()) {
            // Leaving the count selects "по ширине"; the other nesting is a click away.
            leave(w->Текст5, w->Текст1);
            testing::click(testing::child<QRadioButton>(w, typed[4]));
        }
        testing::click(w->Комманда3);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(texts({ w->Текст1, w->Текст2, w->Текст3 }), finished);
        QCOMPARE(texts({ w->Текст6, w->Текст7, w->Текст8, w->Текст9, w->Текст10 }), blank);
        // After a theoretical blank Проверка1 is checked but never shown.
        QVERIFY(w->Проверка1->isChecked());
        QVERIFY(!w->Проверка1->isVisible());
        testing::shoot(w, QStringLiteral("sheet_") + QTest::currentDataTag());
    }

    void sheetStockThickness_data()
    {
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("h");
        // The blank thickness follows the rounding rows above: 13 gives 14, 10,5 gives 12 and 15
        // stays, whether typed with a comma or a point.
        QTest::newRow("13") << "13"
                            << "14";
        QTest::newRow("10,5") << "10,5"
                              << "12";
        QTest::newRow("15") << "15"
                            << "15";
        QTest::newRow("10.5 with a point") << "10.5"
                                           << "12";
    }
    void sheetStockThickness()
    {
        QFETCH(QString, thickness);
        QFETCH(QString, h);
        auto* w = fresh<Форма53>();
        put(w->Текст1, thickness);
        put(w->Текст2, QStringLiteral("100"));
        put(w->Текст3, QStringLiteral("300"));
        testing::click(w->Комманда3);
        QCOMPARE(w->Текст6->text(), h);
        QCOMPARE(w->Текст1->text(), thickness); // the smallest keeps its text
    }

    void sheetOpensEmpty()
    {
        auto* w = fresh<Форма53>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Лист (заготовка)"));
        // Defaults are density 7,85 and one part; the blank thickness and both weights open at 0,
        // the plan sizes empty.
        QCOMPARE(texts({ w->Текст1, w->Текст2, w->Текст3, w->Текст4, w->Текст5 }),
            QStringList({ "", "", "", "7,85", "1" }));
        QCOMPARE(texts({ w->Текст6, w->Текст7, w->Текст8, w->Текст9, w->Текст10 }),
            QStringList({ "0", "", "", "0", "0" }));
        QVERIFY(!w->Опция1->isChecked() && !w->Опция2->isChecked());
        QVERIFY(!w->Проверка1->isChecked());
        // The visible drawing opens with the single-part scheme held by the hidden Изображение2.
        QCOMPARE(picture(w->Изображение1), picture(w->Изображение2));
        QVERIFY(w->Изображение1->isVisibleTo(w));
        QVERIFY(!w->Изображение2->isVisibleTo(w));
        QCOMPARE(w->Метка12->text().left(17), QStringLiteral("Примечание: после"));
        testing::shoot(w, QStringLiteral("sheet_open"));
    }

    // "Считать" before any theoretical blank proposes one; after one, it weighs the fields as
    // the user left them.
    void sheetRecount_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("weights");
        // Length 400 weighs 12·112·400 and 12·117·405 mm³ at 7,85, 4,22 and 4,464; thickness 30
        // takes the margin 10, 30·122·322 giving 9,251; thickness 29 keeps 5, 29·117·317 giving
        // 8,443.
        QTest::newRow("length 400") << "Текст8"
                                    << "400" << QStringList { "4,22", "4,464" };
        QTest::newRow("thickness 30: margin 10") << "Текст6"
                                                 << "30" << QStringList { "8,229", "9,251" };
        QTest::newRow("thickness 29: margin 5") << "Текст6"
                                                << "29" << QStringList { "7,955", "8,443" };
    }
    void sheetRecount()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QStringList, weights);
        auto* w = fresh<Форма53>();
        Boxes boxes;
        put(w->Текст1, QStringLiteral("12"));
        put(w->Текст2, QStringLiteral("100"));
        put(w->Текст3, QStringLiteral("300"));
        // No theoretical blank exists yet, so this first Считать proposes one, with the same sizes
        // Комманда3 gives.
        testing::click(w->Комманда2);
        QCOMPARE(texts({ w->Текст6, w->Текст7, w->Текст8, w->Текст9, w->Текст10 }),
            QStringList({ "12", "112", "312", "3,292", "3,494" }));
        put(testing::child<QLineEdit>(w, field), value);
        // Inputs and blank sizes are captured after the edit, so the second click can be shown to
        // change only the two weights.
        const QStringList before
            = texts({ w->Текст1, w->Текст2, w->Текст3, w->Текст6, w->Текст7, w->Текст8 });
        testing::click(w->Комманда2);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(texts({ w->Текст9, w->Текст10 }), weights);
        QCOMPARE(texts({ w->Текст1, w->Текст2, w->Текст3, w->Текст6, w->Текст7, w->Текст8 }), before);
    }

    void sheetRecountFailureEmptiesTheWeights()
    {
        auto* w = fresh<Форма53>();
        put(w->Текст1, QStringLiteral("12"));
        put(w->Текст2, QStringLiteral("100"));
        put(w->Текст3, QStringLiteral("300"));
        testing::click(w->Комманда3);
        // A blank width of 0 cannot be weighed.
        put(w->Текст7, QStringLiteral("0"));
        Boxes boxes;
        testing::click(w->Комманда2);
        QVERIFY(oneBox(boxes, РазмерыЗаготовки));
        // Only the two weights are emptied; the blank sizes, the 0 included, stay as typed, and
        // Проверка1 stays checked.
        QCOMPARE(texts({ w->Текст6, w->Текст7, w->Текст8, w->Текст9, w->Текст10 }),
            QStringList({ "12", "0", "312", "", "" }));
        QVERIFY(w->Проверка1->isChecked());
    }

    // A failed theoretical blank leaves no old blank beside the reordered part, and the next
    // "Считать" proposes a blank again.
    void sheetTheoryFailure_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("density");
        // Each row makes the second theoretical run fail: 300 parts, 0 parts, no count, or no
        // density.
        QTest::newRow("count 300") << "300"
                                   << "7,85";
        QTest::newRow("count 0") << "0"
                                 << "7,85";
        QTest::newRow("no count") << ""
                                  << "7,85";
        QTest::newRow("no density") << "1"
                                    << "";
    }
    void sheetTheoryFailure()
    {
        QFETCH(QString, count);
        QFETCH(QString, density);
        auto* w = fresh<Форма53>();
        put(w->Текст1, QStringLiteral("12"));
        put(w->Текст2, QStringLiteral("100"));
        put(w->Текст3, QStringLiteral("300"));
        testing::click(w->Комманда3);
        QVERIFY(w->Проверка1->isChecked());
        // Thickness and length are typed swapped before the failing run.
        put(w->Текст1, QStringLiteral("300"));
        put(w->Текст3, QStringLiteral("12"));
        put(w->Текст4, density);
        put(w->Текст5, count);
        Boxes boxes;
        testing::click(w->Комманда3);
        QVERIFY(oneBox(boxes, ИсходныеДанные));
        // The sizes are still sorted though the run fails, and every blank field is emptied rather
        // than keeping the earlier blank; Проверка1 is cleared with it.
        QCOMPARE(texts({ w->Текст1, w->Текст2, w->Текст3 }), QStringList({ "12", "100", "300" }));
        QCOMPARE(texts({ w->Текст6, w->Текст7, w->Текст8, w->Текст9, w->Текст10 }),
            QStringList({ "", "", "", "", "" }));
        QVERIFY(!w->Проверка1->isChecked());

        put(w->Текст4, QStringLiteral("7,85"));
        put(w->Текст5, QStringLiteral("1"));
        // With density and count put right, Считать proposes the blank again and raises no second
        // box.
        testing::click(w->Комманда2);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(texts({ w->Текст6, w->Текст7, w->Текст8, w->Текст9, w->Текст10 }),
            QStringList({ "12", "112", "312", "3,292", "3,494" }));
    }

    // Leaving the count field sets the nesting and the picture and proposes the blank once.
    void sheetCountField()
    {
        auto* w = fresh<Форма53>();
        put(w->Текст1, QStringLiteral("12"));
        put(w->Текст2, QStringLiteral("100"));
        put(w->Текст3, QStringLiteral("300"));
        // Three parts with all sizes filled, so leaving the count proposes a blank without a box.
        put(w->Текст5, QStringLiteral("3"));
        Boxes boxes;
        leave(w->Текст5, w->Текст1);
        QVERIFY(w->Опция1->isChecked());
        QVERIFY(!w->Опция2->isChecked());
        QCOMPARE(picture(w->Изображение1), picture(w->Изображение3));
        // Across: 312 one way and 3·112 = 336 the other.
        QCOMPARE(texts({ w->Текст7, w->Текст8 }), QStringList({ "312", "336" }));
        testing::shoot(w, QStringLiteral("sheet_across"));

        testing::click(w->Опция2);
        QCOMPARE(picture(w->Изображение1), picture(w->Изображение4));
        // Along: 112 by 3·312 = 936.
        QCOMPARE(texts({ w->Текст7, w->Текст8 }), QStringList({ "112", "936" }));
        testing::shoot(w, QStringLiteral("sheet_along"));

        // Focus goes back to the count so the next leave is a fresh move away from it; leaving
        // resets the nesting to across even after along was clicked.
        w->Текст5->setFocus();
        leave(w->Текст5, w->Текст2);
        QVERIFY(w->Опция1->isChecked());
        QCOMPARE(picture(w->Изображение1), picture(w->Изображение3));
        QCOMPARE(texts({ w->Текст7, w->Текст8 }), QStringList({ "312", "336" }));
        QCOMPARE(boxes.count(), 0);

        // Back to one part: both nestings cleared, the single part shown.
        put(w->Текст5, QStringLiteral("1,4"));
        leave(w->Текст5, w->Текст2);
        QVERIFY(!w->Опция1->isChecked() && !w->Опция2->isChecked());
        QCOMPARE(picture(w->Изображение1), picture(w->Изображение2));
        QCOMPARE(texts({ w->Текст7, w->Текст8 }), QStringList({ "112", "312" }));
        QCOMPARE(boxes.count(), 0);
    }

    void sheetCountFieldShowsOneBox_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("across"); // "по ширине" selected after
        // With empty sizes a box comes anyway; a count of 3 still selects across first, while 1,
        // no number and 300 leave both buttons unchecked.
        QTest::newRow("3 with empty sizes") << "3" << true;
        QTest::newRow("1 with empty sizes") << "1" << false;
        QTest::newRow("no number") << "" << false;
        QTest::newRow("300") << "300" << false;
    }
    void sheetCountFieldShowsOneBox()
    {
        QFETCH(QString, count);
        QFETCH(bool, across);
        auto* w = fresh<Форма53>();
        put(w->Текст5, count);
        Boxes boxes;
        leave(w->Текст5, w->Текст1);
        QVERIFY(oneBox(boxes, ИсходныеДанные));
        QCOMPARE(w->Опция1->isChecked(), across);
        QVERIFY(!w->Опция2->isChecked());
        QCOMPARE(picture(w->Изображение1), picture(across ? w->Изображение3 : w->Изображение2));
    }

    // A count that is no count leaves the nesting and the picture as they were.
    void sheetBadCountKeepsTheScheme()
    {
        auto* w = fresh<Форма53>();
        put(w->Текст5, QStringLiteral("4"));
        {
            Boxes boxes;
            leave(w->Текст5, w->Текст1);
            testing::click(w->Опция2);
        }
        QCOMPARE(picture(w->Изображение1), picture(w->Изображение4));
        put(w->Текст5, QStringLiteral("256"));
        Boxes boxes;
        leave(w->Текст5, w->Текст1);
        QVERIFY(oneBox(boxes, ИсходныеДанные));
        QVERIFY(w->Опция2->isChecked());
        QCOMPARE(picture(w->Изображение1), picture(w->Изображение4));
    }

    // A box or another window taking the focus is no leaving of the field.
    void sheetCountFieldIgnoresWindowFocus()
    {
        auto* w = fresh<Форма53>();
        put(w->Текст5, QStringLiteral("3"));
        Boxes boxes;
        // A focus-out with ActiveWindowFocusReason, as when a box or another window becomes
        // active, must not count as leaving: no box and no nesting follow.
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(w->Текст5, &out);
        QCOMPARE(boxes.count(), 0);
        QVERIFY(!w->Опция1->isChecked());
    }

    void sheetOptionWithOnePartClearsBoth()
    {
        auto* w = fresh<Форма53>();
        put(w->Текст1, QStringLiteral("12"));
        put(w->Текст2, QStringLiteral("100"));
        put(w->Текст3, QStringLiteral("300"));
        Boxes boxes;
        // With the default count of one, clicking either nesting button leaves both unchecked and
        // the single-part blank in place.
        for (QRadioButton* option : { w->Опция1, w->Опция2 }) {
            testing::click(option);
            QVERIFY(!w->Опция1->isChecked() && !w->Опция2->isChecked());
            QCOMPARE(picture(w->Изображение1), picture(w->Изображение2));
            QCOMPARE(texts({ w->Текст7, w->Текст8 }), QStringList({ "112", "312" }));
        }
        QCOMPARE(boxes.count(), 0);
    }

    // Two parts with no nesting chosen have no blank to weigh.
    void sheetCountWithoutNesting()
    {
        auto* w = fresh<Форма53>();
        put(w->Текст1, QStringLiteral("12"));
        put(w->Текст2, QStringLiteral("100"));
        put(w->Текст3, QStringLiteral("300"));
        // Two parts with no nesting chosen: the theoretical run refuses and empties every blank
        // field.
        put(w->Текст5, QStringLiteral("2"));
        Boxes boxes;
        testing::click(w->Комманда3);
        QVERIFY(oneBox(boxes, ИсходныеДанные));
        QCOMPARE(texts({ w->Текст6, w->Текст7, w->Текст8, w->Текст9, w->Текст10 }),
            QStringList({ "", "", "", "", "" }));
    }

    void sheetKeysAndHandBack()
    {
        auto* w = fresh<Форма53>();
        // Only digits, comma and point get in: the minus and letters are dropped from the
        // thickness, and the x from the count, which shows its default 1 followed by 4.
        testing::type(w->Текст1, QStringLiteral("-1a2,5.e"));
        QCOMPARE(w->Текст1->text(), QStringLiteral("12,5."));
        testing::type(w->Текст5, QStringLiteral("x4"));
        QCOMPARE(w->Текст5->text(), QStringLiteral("14"));
        // A weight field takes no typing and keeps its 0.
        testing::type(w->Текст9, QStringLiteral("12"));
        QCOMPARE(w->Текст9->text(), QStringLiteral("0"));
        w->Текст1->clear();
        put(w->Текст1, QStringLiteral("12"));
        put(w->Текст2, QStringLiteral("100"));
        put(w->Текст3, QStringLiteral("300"));
        put(w->Текст5, QStringLiteral("1"));
        testing::click(w->Комманда3);
        // Double-clicking a weight hands its text to testing::registerX.
        testing::doubleClick(w->Текст10);
        QCOMPARE(testing::registerX(), QStringLiteral("3,494"));
        testing::doubleClick(w->Текст9);
        QCOMPARE(testing::registerX(), QStringLiteral("3,292"));
    }

    // ---- the bar-stock blank ----

    void barTheory_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("typed"); // thickness, size, length, count
        QTest::addColumn<QStringList>("finished");
        QTest::addColumn<QStringList>("blank"); // Dз, Lз, weight, costing weight
        // Round 80 by 200: the bar length grows to 210; π/4·80²·210 mm³ at 7,85 is 8,286 kg, and
        // 8,681 fits a costing length of 210 + 10, the margin for 80.
        QTest::newRow("round 80") << "Опция1" << QStringList { "", "80", "200", "1" }
                                  << QStringList { "", "80", "200" }
                                  << QStringList { "80", "210", "8,286", "8,681" };
        // Three parts from one bar 618 long weigh 9,526 in all, and the costing weight 3,227 per
        // part is the bar of (618 + 10)/3.
        QTest::newRow("round 50, 3 parts")
            << "Опция1" << QStringList { "", "50", "200", "3" } << QStringList { "", "50", "200" }
            << QStringList { "50", "618", "9,526", "3,227" };
        QTest::newRow("round 70") << "Опция1" << QStringList { "", "70", "100", "1" }
                                  << QStringList { "", "70", "100" }
                                  << QStringList { "70", "106", "3,202", "3,504" };
        // 70,5 rounds up to the stock size 72, as in stockRounding.
        QTest::newRow("round 70,5") << "Опция1" << QStringList { "", "70,5", "100", "1" }
                                    << QStringList { "", "70,5", "100" }
                                    << QStringList { "72", "110", "3,516", "3,835" };
        QTest::newRow("round 200, 2 parts")
            << "Опция1" << QStringList { "", "200", "500", "2" } << QStringList { "", "200", "500" }
            << QStringList { "200", "1042", "257", "129,7" };
        // A rectangle's three sizes are sorted like the sheet's, 20 first.
        QTest::newRow("rectangle 30, 100, 20")
            << "Опция2" << QStringList { "30", "100", "20", "2" } << QStringList { "20", "30", "100" }
            << QStringList { "38", "212", "1,887", "0,988" };
        QTest::newRow("hexagon 41") << "Опция3" << QStringList { "", "41", "120", "1" }
                                    << QStringList { "", "41", "120" }
                                    << QStringList { "48", "126", "1,79", "1,932" };
    }
    void barTheory()
    {
        QFETCH(QString, section);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, finished);
        QFETCH(QStringList, blank);
        auto* w = fresh<Форма54>();
        Boxes boxes;
        // The section is chosen first, so the thickness field is shown before anything is typed
        // into it.
        testing::click(testing::child<QRadioButton>(w, section));
        put(w->Текст1, typed[0]);
        put(w->Текст2, typed[1]);
        put(w->Текст3, typed[2]);
        put(w->Текст5, typed[3]);
        testing::click(w->Комманда3);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(texts({ w->Текст1, w->Текст2, w->Текст3 }), finished);
        QCOMPARE(texts({ w->Текст6, w->Текст7, w->Текст8, w->Текст9 }), blank);
        QVERIFY(w->Проверка1->isChecked());
        testing::shoot(w, QStringLiteral("bar_") + QTest::currentDataTag());
    }

    void barSections()
    {
        auto* w = fresh<Форма54>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Прокат"));
        QVERIFY(w->Опция1->isChecked());
        QCOMPARE(texts({ w->Текст4, w->Текст5 }), QStringList({ "7,85", "1" }));
        // A round section hides the thickness and its label, and the second label names the
        // diameter.
        QVERIFY(!w->Текст1->isVisibleTo(w) && !w->Метка1->isVisibleTo(w));
        QCOMPARE(w->Метка2->text(), QStringLiteral("Диаметр"));
        testing::click(w->Опция2);
        QVERIFY(w->Текст1->isVisibleTo(w) && w->Метка1->isVisibleTo(w));
        QCOMPARE(w->Метка2->text(), QStringLiteral("Ширина"));
        put(w->Текст1, QStringLiteral("500"));
        testing::shoot(w, QStringLiteral("bar_rectangle"));
        testing::click(w->Опция3);
        QVERIFY(!w->Текст1->isVisibleTo(w));
        QCOMPARE(w->Метка2->text(), QStringLiteral("Размер ''S''"));
        // The hidden thickness keeps its text and is not read.
        testing::click(w->Опция1);
        QCOMPARE(w->Текст1->text(), QStringLiteral("500"));
        put(w->Текст2, QStringLiteral("80"));
        put(w->Текст3, QStringLiteral("200"));
        testing::click(w->Комманда3);
        // The 500 is still there but unread: the round blank comes out as 80 by 210.
        QCOMPARE(texts({ w->Текст1, w->Текст6, w->Текст7 }), QStringList({ "500", "80", "210" }));
    }

    void barRecount()
    {
        auto* w = fresh<Форма54>();
        put(w->Текст2, QStringLiteral("80"));
        put(w->Текст3, QStringLiteral("200"));
        testing::click(w->Комманда2);
        QCOMPARE(texts({ w->Текст6, w->Текст7, w->Текст8, w->Текст9 }),
            QStringList({ "80", "210", "8,286", "8,681" }));
        // A diameter edited to 90 is weighed as typed: π/4·90²·210 gives 10,49 and with length 220
        // gives 10,99, while the length stays 210.
        put(w->Текст6, QStringLiteral("90"));
        Boxes boxes;
        testing::click(w->Комманда2);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(texts({ w->Текст6, w->Текст7, w->Текст8, w->Текст9 }),
            QStringList({ "90", "210", "10,49", "10,99" }));
        // A blank length of 0 has no weight per part.
        put(w->Текст7, QStringLiteral("0"));
        // The weights are emptied, the sizes kept, and Проверка1 stays checked.
        testing::click(w->Комманда2);
        QVERIFY(oneBox(boxes, ИсходныеДанные));
        QCOMPARE(texts({ w->Текст6, w->Текст7, w->Текст8, w->Текст9 }), QStringList({ "90", "0", "", "" }));
        QVERIFY(w->Проверка1->isChecked());
    }

    void barTheoryFailure_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("length");
        // The second theoretical run fails on 0 parts, 256 parts or no length, and must empty the
        // blank.
        QTest::newRow("count 0") << "0"
                                 << "200";
        QTest::newRow("count 256") << "256"
                                   << "200";
        QTest::newRow("no length") << "1"
                                   << "";
    }
    void barTheoryFailure()
    {
        QFETCH(QString, count);
        QFETCH(QString, length);
        auto* w = fresh<Форма54>();
        put(w->Текст2, QStringLiteral("80"));
        put(w->Текст3, QStringLiteral("200"));
        testing::click(w->Комманда3);
        put(w->Текст3, length);
        put(w->Текст5, count);
        Boxes boxes;
        testing::click(w->Комманда3);
        QVERIFY(oneBox(boxes, ИсходныеДанные));
        QCOMPARE(texts({ w->Текст6, w->Текст7, w->Текст8, w->Текст9 }), QStringList({ "", "", "", "" }));
        QVERIFY(!w->Проверка1->isChecked());
    }

    void barKeysAndHandBack()
    {
        auto* w = fresh<Форма54>();
        // The count takes digits only, after its default 1, so 2,5 becomes 125; a size keeps both
        // point and comma as typed.
        testing::type(w->Текст5, QStringLiteral("2,5"));
        QCOMPARE(w->Текст5->text(), QStringLiteral("125"));
        testing::type(w->Текст2, QStringLiteral("8.0,"));
        QCOMPARE(w->Текст2->text(), QStringLiteral("8.0,"));
        put(w->Текст2, QStringLiteral("80"));
        put(w->Текст3, QStringLiteral("200"));
        put(w->Текст5, QStringLiteral("1"));
        testing::click(w->Комманда3);
        // The blank length takes digits but not the comma: 210 becomes 2105.
        testing::type(w->Текст7, QStringLiteral(",5"));
        QCOMPARE(w->Текст7->text(), QStringLiteral("2105"));
        // The weight refuses typing and keeps 8,286.
        testing::type(w->Текст8, QStringLiteral("1"));
        QCOMPARE(w->Текст8->text(), QStringLiteral("8,286"));
        // Each blank field hands its own text on double-click.
        for (QLineEdit* field : { w->Текст7, w->Текст8, w->Текст9 }) {
            testing::doubleClick(field);
            QCOMPARE(testing::registerX(), field->text());
        }
    }

    // ---- the disc and ring blank ----

    void discTheory_data()
    {
        QTest::addColumn<bool>("ring");
        QTest::addColumn<QStringList>("typed"); // thickness, outer, inner
        QTest::addColumn<QStringList>("blank"); // s, Dз, dз, weight, costing weight
        // Disc 10 by 200: blank diameter 210; π/4·210²·10 mm³ at 7,85 is 2,719 kg, and 3,629 is a
        // square of side 210 + 5, 215²·10, at the same density.
        QTest::newRow("disc 10, 200")
            << false << QStringList { "10", "200", "" } << QStringList { "10", "210", "", "2,719", "3,629" };
        // A ring's blank hole is 90 for a part hole of 100, and its weight 2,22 is π/4·(210² −
        // 90²)·10 at 7,85.
        QTest::newRow("ring 10, 200, 100") << true << QStringList { "10", "200", "100" }
                                           << QStringList { "10", "210", "90", "2,22", "3,012" };
        QTest::newRow("ring 35, 600, 300") << true << QStringList { "35", "600", "300" }
                                           << QStringList { "35", "616", "284", "64,48", "89,02" };
        QTest::newRow("disc 70, 1200") << false << QStringList { "70", "1200", "" }
                                       << QStringList { "70", "1226", "", "648,7", "839,5" };
        // 29,5 thick rounds to 30, takes the margin 10 and a diameter 214: π/4·214²·30 gives 8,47
        // and 224²·30 gives 11,82.
        QTest::newRow("disc 29,5: margin 10")
            << false << QStringList { "29,5", "200", "" } << QStringList { "30", "214", "", "8,47", "11,82" };
    }
    void discTheory()
    {
        QFETCH(bool, ring);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, blank);
        auto* w = fresh<Форма55>();
        Boxes boxes;
        // The ring button is clicked before typing so the hole field is shown.
        if (ring)
            testing::click(w->Опция2);
        put(w->Текст1, typed[0]);
        put(w->Текст2, typed[1]);
        put(w->Текст3, typed[2]);
        testing::click(w->Комманда3);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(texts({ w->Текст5, w->Текст6, w->Текст7, w->Текст8, w->Текст9 }), blank);
        QVERIFY(w->Проверка1->isChecked());
        testing::shoot(w, QStringLiteral("disc_") + QTest::currentDataTag());
    }

    // The theoretical blank is weighed at the whole diameters it shows.
    void discRecountRightAfterTheoryAgrees()
    {
        auto* w = fresh<Форма55>();
        put(w->Текст1, QStringLiteral("10"));
        // 200,4 still gives a whole 210, and Считать right after weighs that 210 to the same
        // figures.
        put(w->Текст2, QStringLiteral("200,4"));
        testing::click(w->Комманда3);
        QCOMPARE(texts({ w->Текст6, w->Текст8, w->Текст9 }), QStringList({ "210", "2,719", "3,629" }));
        testing::click(w->Комманда2);
        QCOMPARE(texts({ w->Текст6, w->Текст8, w->Текст9 }), QStringList({ "210", "2,719", "3,629" }));
        // At 250, π/4·250²·10 gives 3,853 and 255²·10 gives 5,104.
        put(w->Текст6, QStringLiteral("250"));
        testing::click(w->Комманда2);
        QCOMPARE(texts({ w->Текст5, w->Текст6, w->Текст8, w->Текст9 }),
            QStringList({ "10", "250", "3,853", "5,104" }));
    }

    // A ring needs a hole, in the part and in the blank.
    void discRingWithoutHole_data()
    {
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QString>("inner");
        // With the blank hole 10 smaller than the part's, a hole of 8 gives −2 and 10 gives 0,
        // both refused, as are holes as wide as the outer or wider and no hole at all.
        QTest::newRow("hole 8: blank hole below 0") << "200"
                                                    << "8";
        QTest::newRow("hole 10: blank hole 0") << "200"
                                               << "10";
        QTest::newRow("hole as the outer") << "200"
                                           << "200";
        QTest::newRow("hole above the outer") << "200"
                                              << "300";
        QTest::newRow("no hole") << "200"
                                 << "";
    }
    void discRingWithoutHole()
    {
        QFETCH(QString, outer);
        QFETCH(QString, inner);
        auto* w = fresh<Форма55>();
        testing::click(w->Опция2);
        put(w->Текст1, QStringLiteral("10"));
        put(w->Текст2, outer);
        put(w->Текст3, inner);
        Boxes boxes;
        testing::click(w->Комманда3);
        QVERIFY(oneBox(boxes, ИсходныеДанные));
        QCOMPARE(texts({ w->Текст5, w->Текст6, w->Текст7, w->Текст8, w->Текст9 }),
            QStringList({ "", "", "", "", "" }));
        QVERIFY(!w->Проверка1->isChecked());
    }

    void discRecountRefusesAHoleOutsideTheBlank_data()
    {
        QTest::addColumn<QString>("hole");
        QTest::addColumn<bool>("refused");
        // The blank is 210 across: holes of 0 and from 210 up are refused and empty the weights,
        // while 1 to 209 are weighed.
        QTest::newRow("0") << "0" << true;
        QTest::newRow("210") << "210" << true;
        QTest::newRow("250") << "250" << true;
        QTest::newRow("209") << "209" << false;
        QTest::newRow("1") << "1" << false;
    }
    void discRecountRefusesAHoleOutsideTheBlank()
    {
        QFETCH(QString, hole);
        QFETCH(bool, refused);
        auto* w = fresh<Форма55>();
        testing::click(w->Опция2);
        put(w->Текст1, QStringLiteral("10"));
        put(w->Текст2, QStringLiteral("200"));
        put(w->Текст3, QStringLiteral("100"));
        testing::click(w->Комманда3);
        put(w->Текст7, hole);
        Boxes boxes;
        testing::click(w->Комманда2);
        if (refused) {
            QVERIFY(oneBox(boxes, ИсходныеДанные));
            QCOMPARE(texts({ w->Текст8, w->Текст9 }), QStringList({ "", "" }));
        } else {
            QCOMPARE(boxes.count(), 0);
            QVERIFY(!w->Текст8->text().isEmpty() && !w->Текст9->text().isEmpty());
        }
        // Refused or not, thickness, blank diameter and the typed hole stay.
        QCOMPARE(texts({ w->Текст5, w->Текст6, w->Текст7 }), QStringList({ "10", "210", hole }));
    }

    void discShapes()
    {
        auto* w = fresh<Форма55>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Лист (круг, кольцо)"));
        QVERIFY(w->Опция1->isChecked());
        QCOMPARE(w->Текст4->text(), QStringLiteral("7,85"));
        // The disc shape hides the hole field and the blank hole together with their labels.
        QVERIFY(!w->Текст3->isVisibleTo(w) && !w->Метка3->isVisibleTo(w));
        QVERIFY(!w->Текст7->isVisibleTo(w) && !w->Метка8->isVisibleTo(w));
        testing::click(w->Опция2);
        QVERIFY(w->Текст3->isVisibleTo(w) && w->Метка3->isVisibleTo(w));
        QVERIFY(w->Текст7->isVisibleTo(w) && w->Метка8->isVisibleTo(w));
        put(w->Текст3, QStringLiteral("100"));
        testing::shoot(w, QStringLiteral("disc_ring_open"));
        testing::click(w->Опция1);
        QVERIFY(!w->Текст3->isVisibleTo(w));
        testing::click(w->Опция2);
        // The hole text survives a switch to disc and back.
        QCOMPARE(w->Текст3->text(), QStringLiteral("100"));
        QVERIFY(!w->Проверка1->isChecked());
    }

    void discKeysAndHandBack()
    {
        auto* w = fresh<Форма55>();
        // The minus and the letter are dropped, leaving 10.
        testing::type(w->Текст1, QStringLiteral("-1q0"));
        QCOMPARE(w->Текст1->text(), QStringLiteral("10"));
        put(w->Текст2, QStringLiteral("200"));
        testing::click(w->Комманда3);
        // A costing weight refuses typing.
        testing::type(w->Текст9, QStringLiteral("5"));
        QCOMPARE(w->Текст9->text(), QStringLiteral("3,629"));
        testing::doubleClick(w->Текст8);
        QCOMPARE(testing::registerX(), QStringLiteral("2,719"));
        testing::doubleClick(w->Текст9);
        QCOMPARE(testing::registerX(), QStringLiteral("3,629"));
    }

    // ---- the forging ----

    void forgingTheory_data()
    {
        QTest::addColumn<bool>("round");
        QTest::addColumn<QStringList>("typed"); // Ho, Bo, Lo, count
        QTest::addColumn<QStringList>("finished");
        QTest::addColumn<QStringList>("forging"); // H, B, L, mass
        // 40, 100, 600 finds a 10 and b 25: height and width gain a, giving 50 and 110, and the
        // length gains b, giving 625; 50·110·625 mm³ at 7,85 is 26,984 kg.
        QTest::newRow("40, 100, 600")
            << false << QStringList { "40", "100", "600", "1" } << QStringList { "40", "100", "600" }
            << QStringList { "50", "110", "625", "26,984" };
        // Typed 100, 50, 20 sorts to 20, 50, 100, an elongated cell with a 5 and b 12,5, giving
        // 25, 55, 112,5 and 1,214.
        QTest::newRow("100, 50, 20 sorted")
            << false << QStringList { "100", "50", "20", "1" } << QStringList { "20", "50", "100" }
            << QStringList { "25", "55", "112,5", "1,214" };
        // At a ratio of 1,5 the compact cell gives a 9 and b 7: b goes on the height, 27, and a on
        // width and length, 109 and 159; 27·109·159 at 7,85 is 3,673.
        QTest::newRow("20, 100, 150 compact")
            << false << QStringList { "20", "100", "150", "1" } << QStringList { "20", "100", "150" }
            << QStringList { "27", "109", "159", "3,673" };
        // Two parts make n·Lo 600: a 8 on height and width gives 38 and 68, the forging is 627
        // long, and 38·68·627 gives 12,718.
        QTest::newRow("30, 60, 300, 2 parts")
            << false << QStringList { "30", "60", "300", "2" } << QStringList { "30", "60", "300" }
            << QStringList { "38", "68", "627", "12,718" };
        // Round 200 with two parts of 100: diameter 214, length 220, height 0, and π/4·214²·220 at
        // 7,85 gives 62,117.
        QTest::newRow("round 200, 100, 2 parts")
            << true << QStringList { "999", "200", "100", "2" } << QStringList { "999", "200", "100" }
            << QStringList { "0", "214", "220", "62,117" };
    }
    void forgingTheory()
    {
        QFETCH(bool, round);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, finished);
        QFETCH(QStringList, forging);
        auto* w = fresh<Форма52>();
        Boxes boxes;
        put(w->Текст1, typed[0]); // hidden for a round part, and not read
        if (round)
            testing::click(w->Опция2);
        put(w->Текст2, typed[1]);
        put(w->Текст3, typed[2]);
        put(w->Текст6, typed[3]);
        testing::click(w->Комманда3);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(texts({ w->Текст1, w->Текст2, w->Текст3 }), finished);
        QCOMPARE(texts({ w->Текст7, w->Текст8, w->Текст9, w->Текст10 }), forging);
        testing::shoot(w, QStringLiteral("forging_") + QTest::currentDataTag());
    }

    // The round forging of the table, weighed with its bar.
    void forgingBlank()
    {
        auto* w = fresh<Форма52>();
        testing::click(w->Опция2);
        // A round section sets the coefficient to 1,05.
        QCOMPARE(w->Текст5->text(), QStringLiteral("1,05"));
        put(w->Текст2, QStringLiteral("200"));
        put(w->Текст3, QStringLiteral("100"));
        put(w->Текст6, QStringLiteral("2"));
        testing::click(w->Комманда3);
        put(w->Текст11, QStringLiteral("220"));
        Boxes boxes;
        testing::click(w->Комманда2);
        QCOMPARE(boxes.count(), 0);
        // The blank mass 65,223 is 62,117·1,05, and the length 219 fits 65,223 kg at 7,85 in a bar
        // 220 across.
        QCOMPARE(texts({ w->Текст10, w->Текст13, w->Текст12, w->Текст14 }),
            QStringList({ "62,117", "65,223", "219", "34,103" }));
        testing::shoot(w, QStringLiteral("forging_blank"));
        for (QLineEdit* field : { w->Текст10, w->Текст12, w->Текст13, w->Текст14 }) {
            testing::doubleClick(field);
            QCOMPARE(testing::registerX(), field->text());
        }
        // An edited forging is the one weighed.
        put(w->Текст9, QStringLiteral("440"));
        testing::click(w->Комманда2);
        // Length 440 doubles both masses: 124,234, and 124,234·1,05 = 130,445.
        QCOMPARE(texts({ w->Текст10, w->Текст13 }), QStringList({ "124,234", "130,445" }));
    }

    void forgingTheoryMessages_data()
    {
        QTest::addColumn<bool>("round");
        QTest::addColumn<QStringList>("typed"); // Ho, Bo, Lo, count, density
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("finished");
        // Sizes with no cell in the table raise НеПредусматривает; bad counts, zero widths, no
        // density or no length raise ИсходныеПараметры. The finished sizes are sorted in either
        // case.
        QTest::newRow("1500 by 40") << false << QStringList { "1500", "40", "10", "1", "7,85" }
                                    << НеПредусматривает << QStringList { "10", "40", "1500" };
        QTest::newRow("compact R 500, C 40") << false << QStringList { "40", "400", "500", "1", "7,85" }
                                             << НеПредусматривает << QStringList { "40", "400", "500" };
        // 3100 alone is in range, but two parts make n·Lo 6200, beyond 6000.
        QTest::newRow("beyond 6000") << false << QStringList { "10", "200", "3100", "2", "7,85" }
                                     << НеПредусматривает << QStringList { "10", "200", "3100" };
        QTest::newRow("round beyond 700") << true << QStringList { "", "701", "100", "1", "7,85" }
                                          << НеПредусматривает << QStringList { "", "701", "100" };
        QTest::newRow("count 0") << false << QStringList { "20", "50", "100", "0", "7,85" }
                                 << ИсходныеПараметры << QStringList { "20", "50", "100" };
        QTest::newRow("count 256") << false << QStringList { "20", "50", "100", "256", "7,85" }
                                   << ИсходныеПараметры << QStringList { "20", "50", "100" };
        QTest::newRow("no count") << false << QStringList { "20", "50", "100", "", "7,85" }
                                  << ИсходныеПараметры << QStringList { "20", "50", "100" };
        QTest::newRow("width 0") << false << QStringList { "0", "0", "100", "1", "7,85" } << ИсходныеПараметры
                                 << QStringList { "0", "0", "100" };
        QTest::newRow("round diameter 0") << true << QStringList { "", "0", "100", "1", "7,85" }
                                          << ИсходныеПараметры << QStringList { "", "0", "100" };
        QTest::newRow("no density") << false << QStringList { "20", "50", "100", "1", "" }
                                    << ИсходныеПараметры << QStringList { "20", "50", "100" };
        QTest::newRow("no length") << true << QStringList { "", "50", "", "1", "7,85" } << ИсходныеПараметры
                                   << QStringList { "", "50", "" };
    }
    void forgingTheoryMessages()
    {
        QFETCH(bool, round);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QStringList, finished);
        auto* w = fresh<Форма52>();
        if (round)
            testing::click(w->Опция2);
        // A forging proposed before: no part of it stays beside the message.
        put(w->Текст1, QStringLiteral("40"));
        put(w->Текст2, QStringLiteral("100"));
        put(w->Текст3, QStringLiteral("600"));
        testing::click(w->Комманда3);
        // A forging was written, so the empty result fields checked below show that the failure
        // cleared it.
        QVERIFY(!w->Текст10->text().isEmpty());
        put(w->Текст1, typed[0]);
        put(w->Текст2, typed[1]);
        put(w->Текст3, typed[2]);
        put(w->Текст6, typed[3]);
        put(w->Текст4, typed[4]);
        Boxes boxes;
        testing::click(w->Комманда3);
        QVERIFY(oneBox(boxes, message));
        QCOMPARE(texts({ w->Текст1, w->Текст2, w->Текст3 }), finished);
        QCOMPARE(texts({ w->Текст7, w->Текст8, w->Текст9, w->Текст10 }), QStringList({ "", "", "", "" }));
    }

    void forgingOpens()
    {
        auto* w = fresh<Форма52>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Поковка"));
        QVERIFY(w->Опция1->isChecked());
        // Defaults are density 7,85, coefficient 1,1 and one part; forging sizes, mass and bar
        // diameter open at 0, the blank fields empty.
        QCOMPARE(texts({ w->Текст1, w->Текст2, w->Текст3, w->Текст4, w->Текст5, w->Текст6 }),
            QStringList({ "", "", "", "7,85", "1,1", "1" }));
        QCOMPARE(texts({ w->Текст7, w->Текст8, w->Текст9, w->Текст10, w->Текст11 }),
            QStringList({ "0", "0", "0", "0", "0" }));
        QCOMPARE(texts({ w->Текст12, w->Текст13, w->Текст14 }), QStringList({ "", "", "" }));
        QCOMPARE(w->Метка17->text().left(17), QStringLiteral("Примечание: после"));
        testing::shoot(w, QStringLiteral("forging_open"));
    }

    // Without a bar diameter both masses are written and the length waits for the diameter.
    void forgingWithoutBarDiameter()
    {
        auto* w = fresh<Форма52>();
        Boxes boxes;
        // On a fresh window the weighing finds no bar diameter: the box comes, both masses are
        // written as 0 and the blank fields stay empty.
        testing::click(w->Комманда2);
        QVERIFY(oneBox(boxes, ДиаметрЗаготовки));
        QCOMPARE(
            texts({ w->Текст10, w->Текст13, w->Текст12, w->Текст14 }), QStringList({ "0", "0", "", "" }));

        put(w->Текст1, QStringLiteral("40"));
        put(w->Текст2, QStringLiteral("100"));
        put(w->Текст3, QStringLiteral("600"));
        testing::click(w->Комманда3);
        put(w->Текст11, QStringLiteral("100"));
        testing::click(w->Комманда2);
        QCOMPARE(boxes.count(), 1);
        QVERIFY(!w->Текст12->text().isEmpty() && !w->Текст14->text().isEmpty());
        // A diameter of 0 counts as none: the masses 26,984 and 26,984·1,1 = 29,683 are written
        // and the other two fields emptied.
        put(w->Текст11, QStringLiteral("0"));
        testing::click(w->Комманда2);
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.lastText(), ДиаметрЗаготовки);
        QCOMPARE(texts({ w->Текст10, w->Текст13, w->Текст12, w->Текст14 }),
            QStringList({ "26,984", "29,683", "", "" }));
    }

    void forgingBlankFailure_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // Each row spoils one input after a successful weighing, and the next weighing must refuse
        // with НеРассчитаны.
        QTest::newRow("zero forging") << "Текст9"
                                      << "0";
        QTest::newRow("no density") << "Текст4"
                                    << "";
        QTest::newRow("density 0") << "Текст4"
                                   << "0";
        QTest::newRow("count 0") << "Текст6"
                                 << "0";
        QTest::newRow("no coefficient") << "Текст5"
                                        << "";
        QTest::newRow("no forging length") << "Текст9"
                                           << "";
    }
    void forgingBlankFailure()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        auto* w = fresh<Форма52>();
        put(w->Текст1, QStringLiteral("40"));
        put(w->Текст2, QStringLiteral("100"));
        put(w->Текст3, QStringLiteral("600"));
        testing::click(w->Комманда3);
        put(w->Текст11, QStringLiteral("100"));
        testing::click(w->Комманда2);
        put(testing::child<QLineEdit>(w, field), value);
        Boxes boxes;
        testing::click(w->Комманда2);
        QVERIFY(oneBox(boxes, НеРассчитаны));
        // All four results are emptied, while the bar diameter typed before stays.
        QCOMPARE(texts({ w->Текст10, w->Текст12, w->Текст13, w->Текст14 }), QStringList({ "", "", "", "" }));
        QCOMPARE(w->Текст11->text(), QStringLiteral("100"));
    }

    // A section switch sets the coefficient and leaves no size of the other section behind.
    void forgingSectionSwitch()
    {
        auto* w = fresh<Форма52>();
        put(w->Текст1, QStringLiteral("40"));
        put(w->Текст2, QStringLiteral("100"));
        put(w->Текст3, QStringLiteral("600"));
        testing::click(w->Комманда3);
        put(w->Текст11, QStringLiteral("100"));
        testing::click(w->Комманда2);
        // A coefficient typed by hand is replaced on each switch, 1,05 for round and 1,1 for flat.
        put(w->Текст5, QStringLiteral("1,3"));
        testing::click(w->Опция2);
        QCOMPARE(w->Текст5->text(), QStringLiteral("1,05"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Метка4"))->text(), QStringLiteral("Диаметр (Dо)"));
        QCOMPARE(w->Метка10->text(), QStringLiteral("Диаметр (D)"));
        QVERIFY(!w->Текст1->isVisibleTo(w) && !w->Метка3->isVisibleTo(w));
        QVERIFY(!w->Текст7->isVisibleTo(w) && !w->Метка9->isVisibleTo(w));
        // The switch empties every forging and blank result but keeps the part sizes and the bar
        // diameter.
        QCOMPARE(texts({ w->Текст7, w->Текст8, w->Текст9, w->Текст10, w->Текст12, w->Текст13, w->Текст14 }),
            QStringList({ "", "", "", "", "", "", "" }));
        QCOMPARE(texts({ w->Текст1, w->Текст2, w->Текст3, w->Текст11 }),
            QStringList({ "40", "100", "600", "100" }));
        testing::shoot(w, QStringLiteral("forging_round"));
        Boxes boxes;
        // With the forging emptied, a weighing refuses with НеРассчитаны.
        testing::click(w->Комманда2);
        QVERIFY(oneBox(boxes, НеРассчитаны));

        put(w->Текст5, QStringLiteral("1,3"));
        testing::click(w->Опция1);
        QCOMPARE(w->Текст5->text(), QStringLiteral("1,1"));
        QCOMPARE(w->Метка4->text(), QStringLiteral("Ширина (Bо)"));
        QCOMPARE(w->Метка10->text(), QStringLiteral("Ширина (B)"));
        QVERIFY(w->Текст1->isVisibleTo(w) && w->Текст7->isVisibleTo(w));
    }

    // ---- every blank window ----

    // A run that ends in a refusal or a failure leaves no result it did not write; a weighing
    // refused for want of a diameter keeps the masses it wrote.
    void runsEndingShort_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("run");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QStringList>("kept");
        // Steps read as name=value to type into a field, click:name to click and leave:from>to to
        // move the focus; emptied lists fields expected empty, kept lists fields expected to hold
        // the text given.
        const QStringList поковка { "Текст1=40", "Текст2=100", "Текст3=600", "click:Комманда3", "Текст11=100",
            "click:Комманда2" };
        const QStringList всяПоковка {
            "Текст7=", "Текст8=", "Текст9=", "Текст10=", "Текст12=", "Текст13=", "Текст14="
        };
        QTest::newRow("forging the table has not")
            << "Форма52" << поковка
            << QStringList { "Текст1=1500", "Текст2=40", "Текст3=10", "click:Комманда3" } << НеПредусматривает
            << всяПоковка << QStringList { "Текст11=100" };
        QTest::newRow("forging of no part")
            << "Форма52" << поковка << QStringList { "Текст6=0", "click:Комманда3" } << ИсходныеПараметры
            << всяПоковка << QStringList { "Текст11=100" };
        // Only a missing bar diameter keeps the masses already written; the other refusals empty
        // them.
        QTest::newRow("forging blank without a diameter")
            << "Форма52" << поковка << QStringList { "Текст11=0", "click:Комманда2" } << ДиаметрЗаготовки
            << QStringList { "Текст12=", "Текст14=" } << QStringList { "Текст10=26,984", "Текст13=29,683" };
        QTest::newRow("forging blank of density 0")
            << "Форма52" << поковка << QStringList { "Текст4=0", "click:Комманда2" } << НеРассчитаны
            << QStringList { "Текст10=", "Текст12=", "Текст13=", "Текст14=" } << QStringList { "Текст9=625" };
        const QStringList лист { "Текст1=12", "Текст2=100", "Текст3=300", "click:Комманда3" };
        const QStringList весьЛист { "Текст6=", "Текст7=", "Текст8=", "Текст9=", "Текст10=" };
        QTest::newRow("sheet blank without a density")
            << "Форма53" << лист << QStringList { "Текст4=", "click:Комманда3" } << ИсходныеДанные << весьЛист
            << QStringList {};
        QTest::newRow("sheet count of 0 left")
            << "Форма53" << лист << QStringList { "Текст5=0", "leave:Текст5>Текст1" } << ИсходныеДанные
            << весьЛист << QStringList {};
        // Weighing at width 0 empties only the weights and keeps the blank thickness and length.
        QTest::newRow("sheet weighed at width 0")
            << "Форма53" << лист << QStringList { "Текст7=0", "click:Комманда2" } << РазмерыЗаготовки
            << QStringList { "Текст9=", "Текст10=" } << QStringList { "Текст6=12", "Текст8=312" };
        const QStringList пруток { "Текст2=20", "Текст3=100", "click:Комманда3" };
        QTest::newRow("bar blank without a length")
            << "Форма54" << пруток << QStringList { "Текст3=", "click:Комманда3" } << ИсходныеДанные
            << QStringList { "Текст6=", "Текст7=", "Текст8=", "Текст9=" } << QStringList {};
        QTest::newRow("bar weighed at length 0")
            << "Форма54" << пруток << QStringList { "Текст7=0", "click:Комманда2" } << ИсходныеДанные
            << QStringList { "Текст8=", "Текст9=" } << QStringList { "Текст6=20" };
        const QStringList кольцо { "click:Опция2", "Текст1=10", "Текст2=200", "Текст3=100",
            "click:Комманда3" };
        QTest::newRow("ring blank without a hole")
            << "Форма55" << кольцо << QStringList { "Текст3=200", "click:Комманда3" } << ИсходныеДанные
            << QStringList { "Текст5=", "Текст6=", "Текст7=", "Текст8=", "Текст9=" } << QStringList {};
        // A hole of 500 lies outside the 210 blank, so only the weights are emptied and the typed
        // hole stays.
        QTest::newRow("ring weighed with its hole outside")
            << "Форма55" << кольцо << QStringList { "Текст7=500", "click:Комманда2" } << ИсходныеДанные
            << QStringList { "Текст8=", "Текст9=" } << QStringList { "Текст5=10", "Текст7=500" };
    }
    void runsEndingShort()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, before);
        QFETCH(QStringList, run);
        QFETCH(QString, message);
        QFETCH(QStringList, emptied);
        QFETCH(QStringList, kept);
        cases::endsShort(window, before, run, message, emptied, kept);
    }

    // Only the fields a person types into take text; every result refuses it.
    void typingOnlyIntoInputs_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs");
        // Fields left out of a list, such as the forging's Текст10 and Текст12 to Текст14, are
        // results and must refuse typing.
        QTest::newRow("forging") << "Форма52"
                                 << QStringList { "Текст1", "Текст2", "Текст3", "Текст4", "Текст5", "Текст6",
                                        "Текст7", "Текст8", "Текст9", "Текст11" };
        QTest::newRow("sheet") << "Форма53"
                               << QStringList { "Текст1", "Текст2", "Текст3", "Текст4", "Текст5", "Текст6",
                                      "Текст7", "Текст8" };
        QTest::newRow("bar") << "Форма54"
                             << QStringList { "Текст1", "Текст2", "Текст3", "Текст4", "Текст5", "Текст6",
                                    "Текст7" };
        QTest::newRow("disc") << "Форма55"
                              << QStringList { "Текст1", "Текст2", "Текст3", "Текст4", "Текст5", "Текст6",
                                     "Текст7" };
    }
    void typingOnlyIntoInputs()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        cases::typingOnlyIntoInputs(window, inputs);
    }

    void forgingKeys_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("size") << "Текст1"
                              << "-1a,2.3"
                              << "1,2.3";
        QTest::newRow("coefficient") << "Текст5"
                                     << "1,1"
                                     << "1,11,1";
        QTest::newRow("count") << "Текст6"
                               << "2,5"
                               << "125";
        QTest::newRow("forging size") << "Текст8"
                                      << "-2,5."
                                      << "02,5.";
        QTest::newRow("bar diameter") << "Текст11"
                                      << "e2.2"
                                      << "02.2";
        QTest::newRow("mass") << "Текст10"
                              << "12"
                              << "0";
        QTest::newRow("blank length") << "Текст12"
                                      << "12"
                                      << "";
    }
    void forgingKeys()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto* w = fresh<Форма52>();
        QLineEdit* edit = testing::child<QLineEdit>(w, field);
        // The cursor goes to the end without selecting, so typing appends to the default text: 1,1
        // becomes 1,11,1, the count 1 becomes 125, and a 0 becomes 02,5. or 02.2.
        edit->end(false);
        testing::type(edit, typed);
        QCOMPARE(edit->text(), shown);
    }
};

KORVEIN_TEST_MAIN(TestBlanks)
#include "tst_blanks.moc"
