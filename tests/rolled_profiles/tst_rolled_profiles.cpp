// The profile windows of rolled steel: hot-rolled channels, angles, bent channels and bent
// angles, driven as a person does, with walks over their tables and size lists.
#include "main/main_window.h"
#include "platform/number.h"
#include "platform/windows.h"
#include "rolled/angle_table.h"
#include "rolled/angles.h"
#include "rolled/bent_angle_lists.h"
#include "rolled/bent_angles.h"
#include "rolled/bent_channel_lists.h"
#include "rolled/bent_channels.h"
#include "rolled/channel_table.h"
#include "rolled/channels.h"
#include "tests/support/support.h"
#include "tests/support/test_main.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using testing::items;
using testing::reopen;

using testing::Boxes;
using testing::text;

namespace {

// The text and the title of the message box that the windows raise on a bad choice or a bad
// number; tests compare them against Boxes after each run that must end in the box.
const QString ОшибкаПараметров = QStringLiteral("Ошибка в выборе параметров");
const QString Извините = QStringLiteral("Извините, но ...");

// The texts of the named fields, in the order named.
QStringList texts(QWidget* window, const QStringList& names)
{
    QStringList list;
    for (const QString& name : names) {
        // A field that is not found yields "<missing>" instead of stopping the test, so the
        // comparison fails showing where the name sits in the list rather than on a null pointer.
        QWidget* field = testing::child<QWidget>(window, name);
        list << (field ? text(field) : QStringLiteral("<missing>"));
    }
    return list;
}

// A click with the mouse, as a person gives it (on an option's button unless told where): on an
// option already selected it changes nothing.
void mouseClick(QWidget* widget, QPoint at = {})
{
    // QPoint() is null, and so is an explicit (0, 0), so both give the default point: 6 px from
    // the left edge and halfway down, e.g. (6, 12) on a 24 px tall option, which is on the
    // option's button rather than its caption.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? QPoint(6, widget->height() / 2) : at);
}

// A number of a profile key: "12,5" → 12.5.
double keyNumber(const QString& text)
{
    return platform::N(text);
}

} // namespace

class RolledProfilesTest : public QObject {
    Q_OBJECT
private slots:
    // initTestCase runs once before all the slots and cleanup after every one, so each test starts
    // with the windows closed; a slot named x_data supplies the rows its slot x runs over.
    void initTestCase() { testing::prepare(); }
    void cleanup() { testing::closeAll(); }

    // ================================================================ tables and lists

    void channelTableWalk()
    {
        using rolled::СерияШвеллеров;
        // Each series paired with the number of keys it must list; the counts add up to 18 + 18 +
        // 16 + 9 + 17 = 78, which the set size at the end checks, so no key appears twice in one
        // series or in two series.
        const QList<QPair<СерияШвеллеров, int>> counts
            = { { СерияШвеллеров::У, 18 }, { СерияШвеллеров::П, 18 }, { СерияШвеллеров::Э, 16 },
                  { СерияШвеллеров::Л, 9 }, { СерияШвеллеров::С, 17 } };
        // The series letters in the same order as counts, so letters[i] must occur in every key of
        // counts[i].
        const QStringList letters = { QStringLiteral("У"), QStringLiteral("П"), QStringLiteral("Э"),
            QStringLiteral("Л"), QStringLiteral("С") };
        QSet<QString> all;
        for (int i = 0; i < counts.size(); ++i) {
            const QStringList keys = rolled::КлючиШвеллеров(counts[i].first);
            QCOMPARE(keys.size(), counts[i].second);
            for (const QString& key : keys) {
                QVERIFY2(key.contains(letters[i]), qPrintable(key));
                QVERIFY2(!key.contains(u' '), qPrintable(key));
                // Each listed key must be found by НайтиШвеллер and lead to a row whose own ключ
                // equals it, so the key lists and the table cannot drift apart; the row must also
                // have кгНаМетр above zero and b above s.
                const rolled::Швеллер* row = rolled::НайтиШвеллер(key);
                QVERIFY2(row, qPrintable(key));
                QCOMPARE(QString::fromUtf16(row->ключ), key);
                QVERIFY(row->кгНаМетр > 0 && row->b > row->s);
                // R1 and r with a Latin R, one blank, "max"; r of the series Л is "-"
                QVERIFY(QString::fromUtf16(row->R1).contains(
                    QRegularExpression(QStringLiteral("^R[0-9,]+ max$"))));
                // r is either the lone "-" or a number followed by " max", with R optional, unlike
                // R1 which must start with R: "7 max" of 30Сб and "R2,5 max" of 5У both pass.
                const QString r = QString::fromUtf16(row->r);
                QVERIFY2(r == QStringLiteral("-")
                        || r.contains(QRegularExpression(QStringLiteral("^R?[0-9,]+ max$"))),
                    qPrintable(r));
                all.insert(key);
            }
        }
        QCOMPARE(all.size(), 78);
        // The order of the Л and С lists is fixed at both ends: the С list runs from 8С to 30Сб,
        // the Л list from 12Л to 30Л.
        QCOMPARE(rolled::КлючиШвеллеров(СерияШвеллеров::Л).first(), QStringLiteral("12Л"));
        QCOMPARE(rolled::КлючиШвеллеров(СерияШвеллеров::Л).last(), QStringLiteral("30Л"));
        QCOMPARE(rolled::КлючиШвеллеров(СерияШвеллеров::С).first(), QStringLiteral("8С"));
        QCOMPARE(rolled::КлючиШвеллеров(СерияШвеллеров::С).last(), QStringLiteral("30Сб"));
        QVERIFY(!rolled::КлючиШвеллеров(СерияШвеллеров::Э).contains(QStringLiteral("16аЭ")));
        // the П rows repeat the У rows of the same size but for r
        for (const QString& key : rolled::КлючиШвеллеров(СерияШвеллеров::П)) {
            // The У twin is found by replacing the one letter П, e.g. 5П gives 5У, and that row
            // must exist; t and R1 are compared as texts, the other values as numbers.
            const rolled::Швеллер* п = rolled::НайтиШвеллер(key);
            const rolled::Швеллер* у = rolled::НайтиШвеллер(QString(key).replace(u'П', u'У'));
            QVERIFY(у);
            QCOMPARE(п->h, у->h);
            QCOMPARE(п->b, у->b);
            QCOMPARE(п->s, у->s);
            QCOMPARE(QString::fromUtf16(п->t), QString::fromUtf16(у->t));
            QCOMPARE(QString::fromUtf16(п->R1), QString::fromUtf16(у->R1));
            QCOMPARE(п->кгНаМетр, у->кгНаМетр);
        }
    }

    // clang-format off
    void channelRows_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("row"); // h b s t R1 r kg/m, joined by "|"
        // The expected rows hold the numbers as the window shows them, with a decimal comma; 5У
        // and 5П differ only in r, R2,5 max against R3,5 max.
        QTest::newRow("5У") << "5У" << "50|32|4,4|7|R6 max|R2,5 max|4,84";
        QTest::newRow("30Сб") << "30Сб" << "300|89|11,5|13,5|R13,5 max|7 max|43,86";
        QTest::newRow("5П") << "5П" << "50|32|4,4|7|R6 max|R3,5 max|4,84";
        QTest::newRow("5Э, its own r") << "5Э" << "50|32|4,2|7|R6,5 max|R5,5 max|4,79";
        QTest::newRow("6,5Э, its own t") << "6,5Э" << "65|36|4,2|7,5|R6,5 max|R2,5 max|5,82";
        QTest::newRow("16аУ") << "16аУ" << "160|68|5|9|R8,5 max|R3,5 max|15,3";
        QTest::newRow("12Л") << "12Л" << "120|30|3|4,8|R7 max|-|5,02";
        QTest::newRow("8С") << "8С" << "80|45|5,5|9|R9 max|1,5 max|9,26";
        QTest::newRow("26С, its own r") << "26С" << "260|65|10|16|R15 max|3 max|34,61";
        QTest::newRow("14Са") << "14Са" << "140|60|8|9,5|R9,5 max|5 max|16,72";
        QTest::newRow("40Э") << "40Э" << "400|115|7,9|13,5|R15,5 max|R6 max|47,97";
    }
    // clang-format on
    void channelRows()
    {
        QFETCH(QString, key);
        QFETCH(QString, row);
        const rolled::Швеллер* r = rolled::НайтиШвеллер(key);
        QVERIFY(r);
        // The numeric columns go through platform::T and the text columns come straight from
        // UTF-16; all seven are then joined with "|", so a mismatch shows the whole row in one
        // message.
        const QStringList got
            = { platform::T(r->h), platform::T(r->b), platform::T(r->s), QString::fromUtf16(r->t),
                  QString::fromUtf16(r->R1), QString::fromUtf16(r->r), platform::T(r->кгНаМетр) };
        QCOMPARE(got.join(u'|'), row);
    }

    void angleTableWalk()
    {
        // Equal angles carry one flange number in the key and unequal ones two, separated by "/",
        // e.g. "2 (3)" against "2,5/1,6 (3)".
        const QStringList equal = rolled::КлючиРавнополочных();
        const QStringList unequal = rolled::КлючиНеравнополочных();
        QCOMPARE(equal.size(), 84);
        QCOMPARE(unequal.size(), 62);
        QCOMPARE(equal.first(), QStringLiteral("2 (3)"));
        QCOMPARE(equal.last(), QStringLiteral("25 (30)"));
        QCOMPARE(unequal.first(), QStringLiteral("2,5/1,6 (3)"));
        QCOMPARE(unequal.last(), QStringLiteral("20/12,5 (16)"));
        // 84 + 62 = 146, so this union size proves that no key is both equal and unequal and that
        // neither list repeats a key.
        QCOMPARE(QSet<QString>(equal.begin(), equal.end())
                     .unite(QSet<QString>(unequal.begin(), unequal.end()))
                     .size(),
            146);
        // Every key: b ten times the first profile number, b1 ten times the second (or b), t the
        // number in parentheses; R and r1 the same for every key of one profile number.
        const QRegularExpression shape(QStringLiteral("^([0-9,]+)(?:/([0-9,]+))? \\(([0-9,]+)\\)$"));
        // Maps each profile number, the key's text before the blank (e.g. "2,5/1,6" of "2,5/1,6
        // (3)"), to the R and r1 of its first key, which every later key with that number must
        // repeat.
        QHash<QString, QPair<double, double>> radii;
        for (const QString& key : equal + unequal) {
            // Capture 1 is the first flange number, capture 2 the second (present only in unequal
            // keys), capture 3 the thickness in parentheses: "20/12,5 (16)" gives 20, 12,5 and 16,
            // so b = 200, b1 = 125 and t = 16.
            const auto match = shape.match(key);
            QVERIFY2(match.hasMatch(), qPrintable(key));
            const std::optional<rolled::Уголок> row = rolled::НайтиУголок(key);
            QVERIFY2(row, qPrintable(key));
            QCOMPARE(row->b, 10 * keyNumber(match.captured(1)));
            // Equal keys must carry no b1 and unequal keys must carry one, so a row's kind always
            // matches the list it comes from.
            QCOMPARE(row->b1.has_value(), equal.contains(key) ? false : true);
            if (row->b1)
                QCOMPARE(*row->b1, 10 * keyNumber(match.captured(2)));
            // t is compared with the number in parentheses as it stands, not times ten: "2 (3)"
            // has t = 3 but b = 20.
            QCOMPARE(row->t, keyNumber(match.captured(3)));
            const QString profile = key.section(u' ', 0, 0);
            if (radii.contains(profile)) {
                QCOMPARE(radii[profile].first, row->R);
                QCOMPARE(radii[profile].second, row->r1);
            }
            // The entry is written only after the comparison, so the first key of a profile number
            // just records its radii and each later key is checked against them.
            radii[profile] = { row->R, row->r1 };
            // R lies above r1 in every row, e.g. 3,5 against 1,2 for 2 (3).
            QVERIFY(row->R > row->r1);
        }
    }

    // clang-format off
    void angleRows_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("row"); // b b1 t R r1
        // An equal angle prints "-" for b1 here, while the window itself shows b1 equal to b, as
        // angleComputes expects 20 and 20 for 2 (3).
        QTest::newRow("2 (3)") << "2 (3)" << "20|-|3|3,5|1,2";
        QTest::newRow("7 (4,5)") << "7 (4,5)" << "70|-|4,5|8|2,7";
        QTest::newRow("25 (30)") << "25 (30)" << "250|-|30|24|8";
        QTest::newRow("2,5/1,6 (3)") << "2,5/1,6 (3)" << "25|16|3|3,5|1,2";
        QTest::newRow("6,5/5 (8)") << "6,5/5 (8)" << "65|50|8|6|2";
        QTest::newRow("9/5,6 (5,5)") << "9/5,6 (5,5)" << "90|56|5,5|9|3";
        QTest::newRow("20/12,5 (16)") << "20/12,5 (16)" << "200|125|16|14|4,7";
    }
    // clang-format on
    void angleRows()
    {
        QFETCH(QString, key);
        QFETCH(QString, row);
        const std::optional<rolled::Уголок> r = rolled::НайтиУголок(key);
        QVERIFY(r);
        using platform::T;
        const QStringList got
            = { T(r->b), r->b1 ? T(*r->b1) : QStringLiteral("-"), T(r->t), T(r->R), T(r->r1) };
        QCOMPARE(got.join(u'|'), row);
    }

    // A text that differs from a key in a blank, in case or in a look-alike letter is no key.
    // clang-format off
    void nonKeys_data()
    {
        QTest::addColumn<bool>("channel"); // else an angle
        QTest::addColumn<QString>("text");
        // Most rows alter a real key such as 5У, 8С, 16аУ, 14Са, 2 (3) or 2,5/1,6 (3) in one
        // place, so the lookup must match exactly, with no trimming, no case folding and no point
        // read as a comma.
        QTest::newRow("channel: empty") << true << "";
        QTest::newRow("channel: trailing blank") << true << "5У ";
        QTest::newRow("channel: leading blank") << true << " 5У";
        QTest::newRow("channel: lower case") << true << "5у";
        QTest::newRow("channel: Latin C") << true << "8C";
        QTest::newRow("channel: Latin a") << true << "16aУ";
        QTest::newRow("channel: Latin a in the С series") << true << "14Сa";
        QTest::newRow("channel: point for comma") << true << "6.5У";
        QTest::newRow("channel: no series letter") << true << "5";
        QTest::newRow("angle: empty") << false << "";
        QTest::newRow("angle: trailing blank") << false << "2 (3) ";
        QTest::newRow("angle: trailing TAB") << false << "2 (3)\t";
        QTest::newRow("angle: point for comma") << false << "2.5 (3)";
        QTest::newRow("angle: no blank") << false << "2(3)";
        QTest::newRow("angle: two blanks") << false << "2  (3)";
        QTest::newRow("angle: flanges swapped") << false << "1,6/2,5 (3)";
    }
    // clang-format on
    void nonKeys()
    {
        QFETCH(bool, channel);
        QFETCH(QString, text);
        // The channel lookup returns a pointer and the angle lookup a std::optional; both test
        // false when the text is no key.
        if (channel)
            QVERIFY(!rolled::НайтиШвеллер(text));
        else
            QVERIFY(!rolled::НайтиУголок(text));
    }

    // clang-format off
    void areas_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QList<double>>("sizes");
        QTest::addColumn<double>("area");
        // Each row gives the sizes in the order the area function takes them, then the area;
        // angles and bent channels take five sizes, bent angles four.
        QTest::newRow("angle 2 (3)") << "angle" << QList<double>{ 20, 20, 3, 3.5, 1.2 } << 113.0108;
        QTest::newRow("angle 25 (30)") << "angle" << QList<double>{ 250, 250, 30, 24, 8 } << 14196.1416;
        QTest::newRow("angle 20/12,5 (16)") << "angle" << QList<double>{ 200, 125, 16, 14, 4.7 } << 4976.58085;
        // Equal bent channels pass b twice, e.g. 25, 26, 26, 2, 3 for " 25  -   26  -  2    -
        // 3"; the unequal one passes 32, 22, 12, 3, 5 for h, b, b1, S and R.
        QTest::newRow("bent channel 25-26-2-3") << "bent channel" << QList<double>{ 25, 26, 26, 2, 3 } << 139.1327;
        QTest::newRow("bent channel 28-27-2,5-4") << "bent channel" << QList<double>{ 28, 27, 27, 2.5, 4 } << 181.2334;
        QTest::newRow("bent channel 32-22-12-3-5") << "bent channel" << QList<double>{ 32, 22, 12, 3, 5 } << 163.2611;
        // Equal bent angles repeat the leg: 36, 36, 3, 4.
        QTest::newRow("bent angle 36-3-4") << "bent angle" << QList<double>{ 36, 36, 3, 4 } << 199.9181;
        // The smaller leg comes first, matching bentAngleCut, where " 32 -  25 - 2,5  - 3" gives b
        // = 25 and b1 = 32.
        QTest::newRow("bent angle 32-25-2,5-3") << "bent angle" << QList<double>{ 25, 32, 2.5, 3 } << 131.6897;
        QTest::newRow("bent angle 100-6-14") << "bent angle" << QList<double>{ 100, 100, 6, 14 } << 1120.2212;
    }
    // clang-format on
    void areas()
    {
        QFETCH(QString, profile);
        QFETCH(QList<double>, sizes);
        QFETCH(double, area);
        // Any profile name other than the first two falls through to the bent-angle formula, which
        // reads only sizes[0] to sizes[3].
        double got = 0;
        if (profile == QStringLiteral("angle"))
            got = rolled::ПлощадьУголка(sizes[0], sizes[1], sizes[2], sizes[3], sizes[4]);
        else if (profile == QStringLiteral("bent channel"))
            got = rolled::ПлощадьГнутогоШвеллера(sizes[0], sizes[1], sizes[2], sizes[3], sizes[4]);
        else
            got = rolled::ПлощадьГнутогоУголка(sizes[0], sizes[1], sizes[2], sizes[3]);
        // 5e-5 is half a unit in the fourth decimal place, the precision most expected areas are
        // given to; on failure the message prints the value computed, to six decimals.
        QVERIFY2(qAbs(got - area) < 5e-5, qPrintable(QString::number(got, 'f', 6)));
    }

    void bentChannelListsWalk()
    {
        // The expected sizes of the four lists, indexed by list - 1; lists 1 and 2 use the equal
        // layout, 3 and 4 the unequal one.
        const int counts[] = { 173, 134, 58, 58 };
        // A thickness with a decimal comma must be one of these four; any other S must be a whole
        // number from 1 to 8, and since toInt() of a text with a comma gives 0, that range fails
        // for it.
        const QSet<QString> thicknesses
            = { QStringLiteral("2,2"), QStringLiteral("2,5"), QStringLiteral("3,5"), QStringLiteral("3,9") };
        for (int list = 1; list <= 4; ++list) {
            const bool equal = list <= 2;
            const QStringList all = rolled::СписокГнутогоШвеллера(list);
            QCOMPARE(all.size(), counts[list - 1]);
            // Loading a list into a set and comparing the sizes proves that no item is listed
            // twice.
            QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
            int previousHeight = 0;
            for (const QString& item : all) {
                QCOMPARE(item.size(), rolled::ДлинаПунктаШвеллера);
                // equal tells РазрезатьГнутыйШвеллер which layout to read; the equal layout has no
                // b1, and an empty piece passes the right-alignment check below.
                const rolled::РазрезГнутогоШвеллера cut = rolled::РазрезатьГнутыйШвеллер(item, equal);
                // the pieces and the fixed separators between them give back the whole item
                const QString rebuilt = equal ? cut.h + QStringLiteral("  -  ") + cut.b
                        + QStringLiteral("  -  ") + cut.S + QStringLiteral("  -  ") + cut.R
                                              : cut.h + QStringLiteral(" - ") + cut.b + QStringLiteral("  - ")
                        + cut.b1 + QStringLiteral("  - ") + cut.S + QStringLiteral(" -") + cut.R;
                // The two layouts join their pieces differently, yet both come to 26 characters
                // for the quoted first items: 3+5+3+5+3+5+2 for " 25  -   26  -  2    -   3" and
                // 3+3+3+4+2+4+3+2+2 for " 32 -  22  - 12  - 3   - 5", so a single length constant
                // fits both.
                QCOMPARE(rebuilt, item);
                // numbers right-aligned, S left-aligned, each in its Part's range
                for (const QString& right : { cut.h, cut.b, cut.b1, cut.R })
                    QVERIFY2(right.isEmpty() || !right.endsWith(u' '), qPrintable(item));
                QVERIFY2(!cut.S.startsWith(u' '), qPrintable(item));
                const int h = cut.h.trimmed().toInt(), b = cut.b.trimmed().toInt(),
                          R = cut.R.trimmed().toInt();
                // h must lie within 25..410, b within 20..180 and R within 2..20; toInt() of a
                // text that is not a whole number gives 0 and so fails every one of these ranges.
                QVERIFY2(h >= 25 && h <= 410 && b >= 20 && b <= 180 && R >= 2 && R <= 20, qPrintable(item));
                QVERIFY2(h >= previousHeight, qPrintable(item)); // heights rise from row to row
                previousHeight = h;
                const QString S = cut.S.trimmed();
                QVERIFY2(thicknesses.contains(S) || (S.toInt() >= 1 && S.toInt() <= 8), qPrintable(item));
                if (!equal) {
                    // b1 is read only for the unequal lists, and must lie within 12..90.
                    const int b1 = cut.b1.trimmed().toInt();
                    QVERIFY2(b1 >= 12 && b1 <= 90, qPrintable(item));
                }
            }
        }
    }

    // clang-format off
    void bentChannelQuotedItems_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("position"); // 1-based; 0: anywhere in the list
        QTest::addColumn<QString>("item");
        // The items are quoted with their exact blanks, so these rows pin down the column layout
        // as well as the order.
        QTest::newRow("Г1 first") << 1 << 1 << " 25  -   26  -  2    -   3";
        QTest::newRow("Г1 last") << 1 << 173 << "410  -   65  -  6    -   9";
        QTest::newRow("Г1 second") << 1 << 2 << " 25  -   30  -  2    -   3";
        QTest::newRow("Г1 2,5 mm") << 1 << 3 << " 28  -   27  -  2,5  -   4";
        QTest::newRow("Г1 three-digit b") << 1 << 0 << "180  -  100  -  5    -   7";
        QTest::newRow("Г1 two-digit R") << 1 << 0 << "180  -  130  -  8    -  12";
        QTest::newRow("Г2 first") << 2 << 1 << " 25  -   26  -  2    -   5";
        QTest::newRow("Г2 last") << 2 << 134 << "310  -  100  -  6    -  14";
        QTest::newRow("Г3 first") << 3 << 1 << " 32 -  22  - 12  - 3   - 5";
        QTest::newRow("Г3 last") << 3 << 58 << "300 -  80  - 40  - 5   - 7";
        QTest::newRow("Г3 14th") << 3 << 14 << " 50 -  48  - 15  - 3   - 5";
        QTest::newRow("Г3 36th") << 3 << 36 << " 90 -  80  - 50  - 4   - 6";
        QTest::newRow("Г4 first") << 4 << 1 << " 32 -  22  - 12  - 3   - 5";
        QTest::newRow("Г4 last") << 4 << 58 << "300 -  80  - 40  - 5   - 7";
        QTest::newRow("Г4 14th") << 4 << 14 << " 50 -  48  - 15  - 3   - 7";
        // R 10 fills both of its characters, so the separator before it shrinks to " -" and the
        // item ends in "-10".
        QTest::newRow("Г4 36th, R filling its column") << 4 << 36 << " 90 -  80  - 50  - 4   -10";
    }
    // clang-format on
    void bentChannelQuotedItems()
    {
        QFETCH(int, list);
        QFETCH(int, position);
        QFETCH(QString, item);
        const QStringList all = rolled::СписокГнутогоШвеллера(list);
        // QStringList::value gives an empty string for a position past the end, so a list that is
        // too short fails the comparison instead of crashing.
        if (position)
            QCOMPARE(all.value(position - 1), item);
        else
            QVERIFY(all.contains(item));
    }

    void bentChannelList4DiffersFromList3()
    {
        const QStringList г3 = rolled::СписокГнутогоШвеллера(3);
        const QStringList г4 = rolled::СписокГнутогоШвеллера(4);
        QList<int> differ;
        // Both lists hold 58 items, so г4[i] is in range for every index of г3; positions are
        // recorded 1-based to match bentChannelQuotedItems.
        for (int i = 0; i < г3.size(); ++i)
            if (г3[i] != г4[i]) {
                differ << i + 1;
                QCOMPARE(г3[i].left(24), г4[i].left(24)); // in R alone
            }
        // Only the 14th and 36th items differ: "- 5" against "- 7" at the 14th, and "- 6" against
        // "-10" at the 36th.
        QCOMPARE(differ, (QList<int> { 14, 36 }));
    }

    void bentAngleListsWalk()
    {
        // The list sizes by list - 1: 19 and 10 for the two equal lists, 13 and 9 for the two
        // unequal ones.
        const int counts[] = { 19, 10, 13, 9 };
        for (int list = 1; list <= 4; ++list) {
            const bool equal = list <= 2;
            const QStringList all = rolled::СписокГнутогоУголка(list);
            QCOMPARE(all.size(), counts[list - 1]);
            QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
            for (const QString& item : all) {
                QCOMPARE(item.size(),
                    equal ? rolled::ДлинаРавнополочногоУголка : rolled::ДлинаНеравнополочногоУголка);
                // Each item must pass the layout check of its own kind and fail the other kind's;
                // an equal item is 14 characters long (" 36 - 3   - 4 ") and an unequal one 20, so
                // the two cannot be taken for one another.
                QVERIFY2(rolled::РазметкаГнутогоУголка(item, equal), qPrintable(item));
                QVERIFY2(!rolled::РазметкаГнутогоУголка(item, !equal), qPrintable(item));
            }
        }
        QCOMPARE(rolled::СписокГнутогоУголка(1).first(), QStringLiteral(" 36 - 3   - 4 "));
        QCOMPARE(rolled::СписокГнутогоУголка(1).last(), QStringLiteral("120 - 6   - 9 "));
        // value() takes a 0-based index, so value(7) is the 8th item and value(1) the 2nd.
        QCOMPARE(rolled::СписокГнутогоУголка(2).value(7), QStringLiteral("100 - 6   - 14"));
        QCOMPARE(rolled::СписокГнутогоУголка(3).value(1), QStringLiteral(" 32 -  25 - 2,5  - 3"));
        QCOMPARE(rolled::СписокГнутогоУголка(3).value(11), QStringLiteral("120 - 100 - 8   - 12"));
        QCOMPARE(rolled::СписокГнутогоУголка(4).last(), QStringLiteral("155 - 100 - 6    -14"));
    }

    // clang-format off
    void bentAngleLayout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("equal");
        QTest::addColumn<bool>("valid");
        // Valid means the text keeps the column layout of its kind: a typed text passes, and
        // pieces may move within their own columns.
        QTest::newRow("typed in the layout") << " 45 - 3   - 4 " << true << true;
        QTest::newRow("pieces moved within their columns") << " 36 -  3  - 4 " << true << true;
        QTest::newRow("the odd item") << "120 - 100 - 8   - 12" << false << true;
        QTest::newRow("empty") << "" << true << false;
        QTest::newRow("shortened") << "3 -" << true << false;
        QTest::newRow("one character short") << " 36 - 3   - 4" << true << false;
        QTest::newRow("one character long") << " 36 - 3   - 4  " << true << false;
        QTest::newRow("thickness beyond its column") << "120 - 100 - 8,25- 12" << false << false;
        QTest::newRow("blank inside a piece") << " 36 - 3 5 - 4 " << true << false;
        // A zero or negative size fails the check even when its characters fit their columns.
        QTest::newRow("zero thickness") << " 36 - 0   - 4 " << true << false;
        QTest::newRow("negative thickness") << " 36 --3   - 4 " << true << false;
        QTest::newRow("two hyphens between pieces") << " 36 - 3   --4 " << true << false;
        QTest::newRow("no hyphen between pieces") << " 36   3   - 4 " << true << false;
        QTest::newRow("letters") << " 36 - a   - 4 " << true << false;
        QTest::newRow("free words") << "швеллер 40 x 3" << true << false;
        // The same text is valid as one kind and invalid as the other, so the kind passed in
        // decides which layout is checked.
        QTest::newRow("unequal item as equal") << " 32 -  25 - 2,5  - 3" << true << false;
        QTest::newRow("equal item as unequal") << " 36 - 3   - 4 " << false << false;
        QTest::newRow("bend wider than the legs") << "  1 - 1   - 99" << true << true; // its area is no area
    }
    // clang-format on
    void bentAngleLayout()
    {
        QFETCH(QString, text);
        QFETCH(bool, equal);
        QFETCH(bool, valid);
        QCOMPARE(rolled::РазметкаГнутогоУголка(text, equal), valid);
    }

    // clang-format off
    void bentAngleCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("equal");
        QTest::addColumn<QStringList>("pieces"); // b b1 S R
        // For equal items b1 repeats b; for unequal ones the first leg of the text goes to b1 and
        // the second to b. Pieces keep their blanks, e.g. "3  " and "4 ".
        QTest::newRow("equal") << " 36 - 3   - 4 " << true << QStringList{ " 36", " 36", "3  ", "4 " };
        QTest::newRow("unequal: the first leg is b1") << " 32 -  25 - 2,5  - 3" << false << QStringList{ " 25", " 32", "2,5", " 3" };
        QTest::newRow("two-digit R") << "100 - 6   - 14" << true << QStringList{ "100", "100", "6  ", "14" };
        // An empty text gives four empty pieces rather than a failure.
        QTest::newRow("erased") << "" << true << QStringList{ "", "", "", "" };
    }
    // clang-format on
    void bentAngleCut()
    {
        QFETCH(QString, text);
        QFETCH(bool, equal);
        QFETCH(QStringList, pieces);
        const rolled::РазрезГнутогоУголка cut = rolled::РазрезатьГнутыйУголок(text, equal);
        QCOMPARE((QStringList { cut.b, cut.b1, cut.S, cut.R }), pieces);
    }

    // ================================================================ hot-rolled channels

    void channelOpens()
    {
        auto* w = reopen<Форма16>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Швеллеры стальные горячекатанные"));
        QVERIFY(w->Опция1->isChecked());
        QVERIFY(w->Опция3->isChecked());
        QCOMPARE(w->Метка7->text(), QStringLiteral("Длина, мм"));
        QCOMPARE(w->Метка1->text(), QStringLiteral("Масса, кг"));
        // The list holds the У keys exactly once, and nothing is chosen yet: index -1 and empty
        // text.
        QCOMPARE(items(w->N), rolled::КлючиШвеллеров(rolled::СерияШвеллеров::У)); // once
        QCOMPARE(w->N->currentIndex(), -1);
        QCOMPARE(w->N->currentText(), QString());
        QCOMPARE(w->L->text(), QStringLiteral("1000"));
        QCOMPARE(w->K->text(), QStringLiteral("1"));
        // Joining the field texts into one string checks in a single comparison that every field
        // is empty.
        QCOMPARE(texts(w, { "h", "b", "s", "t", "R1", "r", "bs", "M" }).join(QString()), QString());
        // Рисунок2 goes with the default series; channelComputes expects it for the У and С series
        // and Рисунок1 for П, Э and Л.
        QVERIFY(w->Рисунок2->isVisible());
        QVERIFY(!w->Рисунок1->isVisible());

        // "Считать" before any size: no key, nothing shown, no box
        Boxes boxes;
        testing::click(w->Комманда1);
        // The hot-rolled channel window ignores Считать without a size, whereas the angle and
        // bent-channel windows raise the box in that case.
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(texts(w, { "h", "b", "s", "t", "R1", "r", "bs", "M" }).join(QString()), QString());
    }

    // clang-format off
    void channelComputes_data()
    {
        QTest::addColumn<QString>("series"); // the option's name
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("byMass");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QStringList>("dimensions"); // h b s t R1 r bs
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("sloped"); // Рисунок2 shown, else Рисунок1
        // у5 is shared by all the 5У rows, since the dimensions do not depend on the length, the
        // mass or the quantity; bs stays empty for the П, Э and Л rows.
        const QStringList у5 = { "50", "32", "4,4", "7", "R6 max", "R2,5 max", "13,8" };
        // At 4,84 kg per metre for 5У: 1000 mm gives 4,84, three pieces give 3 × 4,84 = 14,52,
        // quantity 0 gives 0, and 1 kg gives 1 / 4,84 m ≈ 206,6 mm, shown as 207.
        QTest::newRow("5У, 1000 mm") << "Опция3" << "5У" << false << "1000" << "1" << у5 << "4,84" << true;
        QTest::newRow("5У, 1 kg") << "Опция3" << "5У" << true << "1" << "1" << у5 << "207" << true;
        QTest::newRow("5У, 1000 mm, 3 pieces") << "Опция3" << "5У" << false << "1000" << "3" << у5 << "14,52" << true;
        QTest::newRow("5У, quantity 0") << "Опция3" << "5У" << false << "1000" << "0" << у5 << "0" << true;
        // A negative length is not refused: the mass comes out negative, -4,84, and no box is
        // raised.
        QTest::newRow("5У, negative length by magnitude") << "Опция3" << "5У" << false << "-1000" << "1" << у5 << "-4,84" << true;
        // A point in the input is read like a comma, so 1000.0 gives the same 4,84.
        QTest::newRow("5У, point for comma") << "Опция3" << "5У" << false << "1000.0" << "1" << у5 << "4,84" << true;
        QTest::newRow("5П") << "Опция4" << "5П" << false << "1000" << "1"
                            << QStringList{ "50", "32", "4,4", "7", "R6 max", "R3,5 max", "" } << "4,84" << false;
        QTest::newRow("12Л") << "Опция6" << "12Л" << false << "2000" << "1"
                             << QStringList{ "120", "30", "3", "4,8", "R7 max", "-", "" } << "10,04" << false;
        // By mass the result is a length in millimetres: 1000 kg of 40Э at 47,97 kg/m is 1000 /
        // 47,97 ≈ 20,846 m, shown as 20846.
        QTest::newRow("40Э, 1 t") << "Опция5" << "40Э" << true << "1000" << "1"
                                  << QStringList{ "400", "115", "7,9", "13,5", "R15,5 max", "R6 max", "" } << "20846" << false;
        QTest::newRow("8С") << "Опция7" << "8С" << false << "1000" << "1"
                            << QStringList{ "80", "45", "5,5", "9", "R9 max", "1,5 max", "19,75" } << "9,26" << true;
        // With quantity 2 the mass is split between two pieces: 100 / (2 × 43,86) ≈ 1,14 m, shown
        // as 1140.
        QTest::newRow("30Сб, 2 pieces by mass") << "Опция7" << "30Сб" << true << "100" << "2"
                                  << QStringList{ "300", "89", "11,5", "13,5", "R13,5 max", "7 max", "38,75" } << "1140" << true;
    }
    // clang-format on
    void channelComputes()
    {
        QFETCH(QString, series);
        QFETCH(QString, size);
        QFETCH(bool, byMass);
        QFETCH(QString, input);
        QFETCH(QString, quantity);
        QFETCH(QStringList, dimensions);
        QFETCH(QString, result);
        QFETCH(bool, sloped);
        auto* w = reopen<Форма16>();
        testing::click(testing::child<QRadioButton>(w, series));
        // The options are clicked before the inputs are typed, because the switch to mass empties
        // L, as directionSwitch shows.
        if (byMass)
            testing::click(w->Опция2);
        testing::retype(w->L, input);
        testing::retype(w->K, quantity);
        Boxes boxes;
        testing::choose(w->N, size); // a pick computes
        QCOMPARE(boxes.count(), 0);
        // Dimensions are compared as the exact texts shown, so blanks and the "R" prefixes matter.
        QCOMPARE(texts(w, { "h", "b", "s", "t", "R1", "r", "bs" }), dimensions);
        QCOMPARE(w->M->text(), result);
        QCOMPARE(w->Рисунок2->isVisible(), sloped);
        QCOMPARE(w->Рисунок1->isVisible(), !sloped);
        testing::shoot(w, QStringLiteral("Форма16-") + size);

        // "Считать" gives the same again
        testing::click(w->Комманда1);
        QCOMPARE(w->M->text(), result);
        // A double click on the result hands it to register X unchanged.
        testing::doubleClick(w->M);
        QCOMPARE(testing::registerX(), result);
    }

    void channelSeriesSwitch()
    {
        auto* w = reopen<Форма16>();
        testing::retype(w->L, QStringLiteral("500"));
        testing::retype(w->K, QStringLiteral("2"));
        testing::choose(w->N, QStringLiteral("8У"));
        // 500 mm × 2 pieces is 1 m, so 7,05 is the mass of one metre of 8У.
        QCOMPARE(w->M->text(), QStringLiteral("7,05"));

        // a click on the series already selected changes nothing
        mouseClick(w->Опция3);
        QCOMPARE(w->N->currentText(), QStringLiteral("8У"));
        QCOMPARE(w->M->text(), QStringLiteral("7,05"));

        // Switching the series swaps the list and empties the choice and every dimension and
        // result, but keeps L and K, so a size must be picked again.
        mouseClick(w->Опция4);
        QVERIFY(w->Опция4->isChecked());
        QCOMPARE(items(w->N), rolled::КлючиШвеллеров(rolled::СерияШвеллеров::П));
        QCOMPARE(w->N->currentText(), QString());
        QCOMPARE(texts(w, { "h", "b", "s", "t", "R1", "r", "bs", "M" }).join(QString()), QString());
        QCOMPARE(w->L->text(), QStringLiteral("500"));
        QCOMPARE(w->K->text(), QStringLiteral("2"));
        QVERIFY(w->Рисунок1->isVisible());
        QVERIFY(!w->Рисунок2->isVisible());
        Boxes boxes;
        testing::click(w->Комманда1); // no size: nothing, no box
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(w->M->text(), QString());

        // The С series has 17 keys, as in channelTableWalk, and brings Рисунок2 back.
        mouseClick(w->Опция7);
        QCOMPARE(items(w->N).size(), 17);
        QVERIFY(w->Рисунок2->isVisible());
    }

    // ================================================================ angles

    void angleOpens()
    {
        auto* w = reopen<Форма17>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Уголок"));
        QVERIFY(w->Опция1->isChecked());
        QVERIFY(w->Опция3->isChecked());
        QCOMPARE(w->Метка2->text(), QStringLiteral("номер (толщина полки)"));
        QCOMPARE(w->Метка7->text(), QStringLiteral("Длина, мм"));
        QCOMPARE(w->Метка1->text(), QStringLiteral("Масса, кг"));
        // Equal angles are the default kind, so the window opens on the equal keys.
        QCOMPARE(items(w->N), rolled::КлючиРавнополочных());
        QCOMPARE(w->N->currentText(), QString());
        QCOMPARE(w->L->text(), QStringLiteral("1000"));
        QCOMPARE(w->K->text(), QStringLiteral("1"));
        QCOMPARE(texts(w, { "b", "b1", "t", "R", "r1", "Rmax", "Rmin", "Масса" }).join(QString()), QString());
        QVERIFY(!w->R->isVisible());
        QVERIFY(!w->r1->isVisible());
        QVERIFY(w->Строка1->isVisible());

        // "Считать" before any size: the box, and nothing shown
        Boxes boxes;
        testing::click(w->Комманда1);
        // Unlike the hot-rolled channel window, this window answers Считать without a size with
        // the box.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), ОшибкаПараметров);
        QCOMPARE(boxes.lastTitle(), Извините);
        QCOMPARE(texts(w, { "b", "b1", "t", "R", "r1", "Rmax", "Rmin", "Масса" }).join(QString()), QString());
    }

    // clang-format off
    void angleComputes_data()
    {
        QTest::addColumn<bool>("unequal");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("byMass");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QStringList>("fields"); // b b1 t R r1 Rmax Rmin
        QTest::addColumn<QString>("result");
        // a23 holds the fields of 2 (3): b1 repeats b for an equal angle, and Rmax and Rmin repeat
        // R and r1 with an R in front.
        const QStringList a23 = { "20", "20", "3", "3,5", "1,2", "R3,5", "R1,2" };
        QTest::newRow("2 (3), 1000 mm") << false << "2 (3)" << false << "1000" << "1" << a23 << "0,89";
        // 0,89 is a rounded value: 0,5 kg gives 564 mm, not 0,5 / 0,89 m ≈ 562, so the length is
        // worked out from an unrounded mass per metre.
        QTest::newRow("2 (3), 0,5 kg") << false << "2 (3)" << true << "0,5" << "1" << a23 << "564";
        QTest::newRow("2 (3), quantity 0") << false << "2 (3)" << false << "1000" << "0" << a23 << "0";
        QTest::newRow("2 (3), negative length") << false << "2 (3)" << false << "-1000" << "1" << a23 << "-0,89";
        // The masses agree with the areas in areas_data times 0,00785: 14196,1416 × 0,00785 ≈
        // 111,44 for 25 (30), and 4976,58 × 0,00785 × 0,1 ≈ 3,91 for 100 mm of 20/12,5 (16).
        QTest::newRow("25 (30)") << false << "25 (30)" << false << "1000" << "1"
                                 << QStringList{ "250", "250", "30", "24", "8", "R24", "R8" } << "111,44";
        QTest::newRow("20/12,5 (16), 100 mm") << true << "20/12,5 (16)" << false << "100" << "1"
                                 << QStringList{ "200", "125", "16", "14", "4,7", "R14", "R4,7" } << "3,91";
        // Two pieces of 1000 mm double the mass, so 1,82 is twice about 0,91.
        QTest::newRow("2,5/1,6 (3), 2 pieces") << true << "2,5/1,6 (3)" << false << "1000" << "2"
                                 << QStringList{ "25", "16", "3", "3,5", "1,2", "R3,5", "R1,2" } << "1,82";
    }
    // clang-format on
    void angleComputes()
    {
        QFETCH(bool, unequal);
        QFETCH(QString, size);
        QFETCH(bool, byMass);
        QFETCH(QString, input);
        QFETCH(QString, quantity);
        QFETCH(QStringList, fields);
        QFETCH(QString, result);
        auto* w = reopen<Форма17>();
        // Опция4 is clicked before the size is chosen, because the switch replaces the list with
        // the unequal keys and empties the choice.
        if (unequal)
            testing::click(w->Опция4);
        if (byMass)
            testing::click(w->Опция2);
        testing::retype(w->L, input);
        testing::retype(w->K, quantity);
        Boxes boxes;
        testing::choose(w->N, size);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(texts(w, { "b", "b1", "t", "R", "r1", "Rmax", "Rmin" }), fields);
        QCOMPARE(w->Масса->text(), result);
        // The slash of an unequal key is replaced by a hyphen in the shot's name, e.g. "20-12,5
        // (16)".
        testing::shoot(w, QStringLiteral("Форма17-") + QString(size).replace(u'/', u'-'));
        testing::doubleClick(w->Масса);
        QCOMPARE(testing::registerX(), result);
        for (QLineEdit* dimension : { w->b, w->t, w->b1, w->Rmax, w->Rmin })
            testing::doubleClick(dimension); // hands nothing back
        // Register X still holds the mass, so the double clicks on the dimensions left it alone.
        QCOMPARE(testing::registerX(), result);
    }

    void angleKindSwitch()
    {
        auto* w = reopen<Форма17>();
        testing::choose(w->N, QStringLiteral("2 (3)"));
        QCOMPARE(w->Масса->text(), QStringLiteral("0,89"));

        mouseClick(w->Опция3); // already selected: nothing changes
        QCOMPARE(w->N->currentText(), QStringLiteral("2 (3)"));
        QCOMPARE(w->Масса->text(), QStringLiteral("0,89"));

        mouseClick(w->Опция4);
        QVERIFY(w->Опция4->isChecked());
        QCOMPARE(items(w->N), rolled::КлючиНеравнополочных());
        QCOMPARE(w->N->currentText(), QString());
        // no dimension of the former size stands beside the new list
        QCOMPARE(texts(w, { "b", "b1", "t", "R", "r1", "Rmax", "Rmin", "Масса" }).join(QString()), QString());
        Boxes boxes;
        // The new list has no choice, so Считать raises the box and writes nothing.
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(texts(w, { "b", "b1", "t", "R", "r1", "Rmax", "Rmin", "Масса" }).join(QString()), QString());

        // 3/2 (4) is chosen from the unequal list before the switch back, which must empty the
        // choice and the fields as well.
        testing::choose(w->N, QStringLiteral("3/2 (4)"));
        mouseClick(w->Опция3);
        QCOMPARE(items(w->N), rolled::КлючиРавнополочных());
        QCOMPARE(w->N->currentText(), QString());
        QCOMPARE(texts(w, { "b", "b1", "t", "R", "r1", "Rmax", "Rmin", "Масса" }).join(QString()), QString());
    }

    // ================================================================ bent channels

    void bentChannelOpens()
    {
        auto* w = reopen<Форма25>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Швеллер стальной гнутый"));
        QVERIFY(w->Опция1->isChecked());
        QVERIFY(w->Опция3->isChecked());
        QVERIFY(w->Опция5->isChecked());
        QCOMPARE(w->Метка2->text(), QStringLiteral("длина, мм"));
        QCOMPARE(w->Метка1->text(), QStringLiteral("масса, кг"));
        // The heading spells out the equal layout's columns; bentChannelOptions expects a heading
        // with b1 for the unequal lists.
        QCOMPARE(w->Метка7->text(), QStringLiteral("h    -    b    -    S   -   R"));
        QCOMPARE(items(w->N), rolled::СписокГнутогоШвеллера(1));
        // 173 items, the size of list 1 in bentChannelListsWalk.
        QCOMPARE(w->N->count(), 173);
        QCOMPARE(w->N->currentText(), QString());
        QCOMPARE(w->L->text(), QStringLiteral("1000"));
        QCOMPARE(w->K->text(), QStringLiteral("1"));
        QCOMPARE(texts(w, { "h", "b", "b1", "S", "R1", "FF", "MM" }).join(QString()), QString());
        QVERIFY(w->Рисунок2->isVisible());
        QVERIFY(w->Рисунок4->isVisible());
        // b1 stays hidden while the equal kind is selected, and shows once Опция4 is selected.
        QVERIFY(!w->b1->isVisible());
    }

    // clang-format off
    void bentChannelComputes_data()
    {
        QTest::addColumn<bool>("unequal");
        QTest::addColumn<bool>("secondGroup");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("byMass");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("fields"); // h b b1 S R1
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("result");
        // The first item's fields keep the list's blanks, " 25" and "2  ", R1 reads "Rmax" before
        // R, and b1 is empty for equal items.
        const QStringList first = { " 25", " 26", "", "2  ", "Rmax 3" };
        // FF shows the area as a whole number (139,1327 gives 139), and 1,09 ≈ 139,1327 × 0,00785
        // for 1000 mm; 0,1 kg gives 0,1 / 1,092 m ≈ 92 mm.
        QTest::newRow("first item, 1000 mm") << false << false << " 25  -   26  -  2    -   3" << false << "1000" << first << "139" << "1,09";
        QTest::newRow("first item, 0,1 kg") << false << false << " 25  -   26  -  2    -   3" << true << "0,1" << first << "139" << "92";
        QTest::newRow("2,5 mm wall") << false << false << " 28  -   27  -  2,5  -   4" << false << "1000"
                                     << QStringList{ " 28", " 27", "", "2,5", "Rmax 4" } << "181" << "1,42";
        // The second group brings list 2 (list 4 with unequal); this item is quoted as the last of
        // list 2 in bentChannelQuotedItems.
        QTest::newRow("three-digit b, second group") << false << true << "310  -  100  -  6    -  14" << false << "1000"
                                     << QStringList{ "310", "100", "", "6  ", "Rmax 14" } << "2900" << "22,77";
        QTest::newRow("unequal") << true << false << " 32 -  22  - 12  - 3   - 5" << false << "1000"
                                 << QStringList{ " 32", " 22", "12", "3  ", "Rmax 5" } << "163" << "1,28";
        // R 10 is shown as "Rmax 10", although the item packs it as "-10".
        QTest::newRow("unequal, second group, R 10") << true << true << " 90 -  80  - 50  - 4   -10" << false << "1000"
                                 << QStringList{ " 90", " 80", "50", "4  ", "Rmax 10" } << "807" << "6,33";
        QTest::newRow("negative length by magnitude") << false << false << " 25  -   26  -  2    -   3" << false << "-1000" << first << "139" << "-1,09";
    }
    // clang-format on
    void bentChannelComputes()
    {
        QFETCH(bool, unequal);
        QFETCH(bool, secondGroup);
        QFETCH(QString, item);
        QFETCH(bool, byMass);
        QFETCH(QString, input);
        QFETCH(QStringList, fields);
        QFETCH(QString, area);
        QFETCH(QString, result);
        auto* w = reopen<Форма25>();
        // The options come before L is typed and before the choice, since Опция2 empties L and a
        // kind or group switch empties the choice, as bentChannelOptions shows.
        if (unequal)
            testing::click(w->Опция4);
        if (secondGroup)
            testing::click(w->Опция6);
        if (byMass)
            testing::click(w->Опция2);
        testing::retype(w->L, input);
        Boxes boxes;
        testing::choose(w->N, item);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(texts(w, { "h", "b", "b1", "S", "R1" }), fields);
        QCOMPARE(w->FF->text(), area);
        QCOMPARE(w->MM->text(), result);
        // b1 shows only for the unequal kind, and Рисунок2 only for the equal one.
        QCOMPARE(w->b1->isVisible(), unequal);
        QCOMPARE(w->Рисунок2->isVisible(), !unequal);
        // The shot's name is the item with its blanks removed, e.g. "25-26-2-3".
        testing::shoot(w, QStringLiteral("Форма25-") + item.simplified().remove(u' '));
        testing::doubleClick(w->FF);
        QCOMPARE(testing::registerX(), area);
        testing::doubleClick(w->MM);
        QCOMPARE(testing::registerX(), result);
    }

    // clang-format off
    void bentChannelOptions_data()
    {
        QTest::addColumn<QStringList>("clicks"); // options clicked in turn, after a result
        QTest::addColumn<int>("list");
        QTest::addColumn<bool>("equalHeading");
        QTest::addColumn<bool>("b1Shown");
        // The list number follows from the two choices: 1 for equal in the first group, 2 for the
        // second group, 3 for unequal, 4 for both.
        QTest::newRow("second group") << QStringList{ "Опция6" } << 2 << true << false;
        QTest::newRow("unequal") << QStringList{ "Опция4" } << 3 << false << true;
        QTest::newRow("unequal, second group") << QStringList{ "Опция4", "Опция6" } << 4 << false << true;
        QTest::newRow("second group, back to the first") << QStringList{ "Опция6", "Опция5" } << 1 << true << false;
        QTest::newRow("unequal and back") << QStringList{ "Опция4", "Опция3" } << 1 << true << false;
    }
    // clang-format on
    void bentChannelOptions()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, list);
        QFETCH(bool, equalHeading);
        QFETCH(bool, b1Shown);
        auto* w = reopen<Форма25>();
        for (const QString& name : clicks) {
            // a result of an item of the current list, then the option: no result of it stays
            testing::choose(w->N, w->N->itemText(w->N->count() - 1));
            QVERIFY(!w->MM->text().isEmpty() && !w->FF->text().isEmpty());
            mouseClick(testing::child<QRadioButton>(w, name));
            QCOMPARE(w->N->currentText(), QString());
            QCOMPARE(texts(w, { "h", "b", "b1", "S", "R1", "FF", "MM" }).join(QString()), QString());
        }
        // The final list, heading and b1 state depend only on the last kind and group selected,
        // not on the path taken to them.
        QCOMPARE(items(w->N), rolled::СписокГнутогоШвеллера(list));
        QCOMPARE(w->Метка7->text(),
            equalHeading ? QStringLiteral("h    -    b    -    S   -   R")
                         : QStringLiteral("h   -   b   -   b1  -  S  -  R"));
        QCOMPARE(w->b1->isVisible(), b1Shown);
        QCOMPARE(w->Рисунок2->isVisible(), !b1Shown);
        // L keeps 1000 through every switch of kind and group.
        QCOMPARE(w->L->text(), QStringLiteral("1000"));
    }

    void bentChannelReclickChangesNothing()
    {
        auto* w = reopen<Форма25>();
        const QString item = QStringLiteral(" 25  -   26  -  2    -   3");
        testing::choose(w->N, item);
        // All three of these options are selected on opening, so clicking each keeps the choice
        // and every field shown, down to the area 139 and the mass 1,09.
        for (QRadioButton* selected : { w->Опция3, w->Опция5, w->Опция1 }) {
            mouseClick(selected);
            QCOMPARE(w->N->currentText(), item);
            QCOMPARE(texts(w, { "h", "S", "R1", "FF", "MM" }),
                (QStringList { " 25", "2  ", "Rmax 3", "139", "1,09" }));
        }
    }

    void bentChannelNoItem()
    {
        auto* w = reopen<Форма25>();
        Boxes boxes;
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), ОшибкаПараметров);
        QCOMPARE(texts(w, { "h", "b", "b1", "S", "R1", "FF", "MM" }).join(QString()), QString());
    }

    // ================================================================ bent angles

    void bentAngleOpens()
    {
        auto* w = reopen<Форма42>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Уголок гнутый"));
        QVERIFY(w->Опция1->isChecked());
        QVERIFY(w->Опция3->isChecked());
        QVERIFY(w->Опция5->isChecked());
        QCOMPARE(w->Рамка1->title(), QStringLiteral("Считать"));
        QCOMPARE(w->Рамка2->title(), QStringLiteral("Уголок"));
        QCOMPARE(w->Рамка3->title(), QStringLiteral("Сталь"));
        QCOMPARE(w->Опция5->text(),
            QStringLiteral(
                "Углеродистая кипящая и полуспокойная обыкновенного качества. Качественная с временным "
                "сопротивлением разрыву не более 460 Н/кв. мм"));
        QCOMPARE(w->Опция6->text(),
            QStringLiteral(
                "Углеродистая полуспокойная и спокойная обыкновенного качества. Качественная с временным "
                "сопротивлением разрыву более 460 Н/кв. мм"));
        QCOMPARE(w->Метка2->text(), QStringLiteral("длина, мм"));
        QCOMPARE(w->Метка3->text(), QStringLiteral("масса, кг"));
        QCOMPARE(w->Метка1->text(), QStringLiteral("b  -  s  -  R"));
        QCOMPARE(items(w->N), rolled::СписокГнутогоУголка(1));
        // The list is editable and opens showing "не выбрано" instead of an empty text.
        QCOMPARE(w->N->currentText(), QStringLiteral("не выбрано"));
        QVERIFY(w->N->isEditable());
        QCOMPARE(w->L->text(), QStringLiteral("1000"));
        QCOMPARE(w->K->text(), QStringLiteral("1"));
        QCOMPARE(texts(w, { "b", "b1", "S", "R1", "FF", "MM" }).join(QString()), QString());

        // "Считать" on "не выбрано": nothing, no box
        Boxes boxes;
        testing::click(w->Комманда1);
        // On "не выбрано" Считать stops without the box, while the bad texts of bentAngleBadSize
        // raise it.
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(texts(w, { "b", "b1", "S", "R1", "FF", "MM" }).join(QString()), QString());
    }

    // The steel-group captions wrap inside their frame, each line readable, and a click on any
    // line of a caption selects its option.
    void bentAngleLongCaptions()
    {
        auto* w = reopen<Форма42>();
        for (QRadioButton* option : { w->Опция5, w->Опция6 }) {
            const QRect inside = option->rect();
            // geometry() is in the parent's coordinates, so comparing it with the frame's own rect
            // holds when the option sits directly in Рамка3.
            QVERIFY(w->Рамка3->rect().contains(option->geometry()));
            const QFontMetrics metrics(option->font());
            // The caption is measured with word wrap at the option's width less 20 px on the left;
            // it must take more than one line, but no more height than the option has.
            const QRect needed = metrics.boundingRect(inside.adjusted(20, 0, 0, 0),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, option->text());
            QVERIFY2(needed.height() <= inside.height() && needed.height() > metrics.height(),
                qPrintable(QString::number(needed.height())));
        }
        mouseClick(w->Опция6, QPoint(w->Опция6->width() - 20, w->Опция6->height() - 4)); // the caption's end
        QVERIFY(w->Опция6->isChecked());
        QCOMPARE(items(w->N), rolled::СписокГнутогоУголка(2));
        // A click in the middle of the first caption brings list 1 back.
        mouseClick(w->Опция5, QPoint(w->Опция5->width() / 2, w->Опция5->height() / 2));
        QVERIFY(w->Опция5->isChecked());
        QCOMPARE(items(w->N), rolled::СписокГнутогоУголка(1));
        testing::shoot(w, QStringLiteral("Форма42-opened"));
    }

    // clang-format off
    void bentAngleComputes_data()
    {
        QTest::addColumn<bool>("unequal");
        QTest::addColumn<bool>("secondGroup");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("typed"); // typed into the list rather than chosen
        QTest::addColumn<bool>("byMass");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("fields"); // b b1 S R1
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("result");
        // R1 is "Rmax " followed by the R piece as cut, blanks included: "4 " gives "Rmax 4 " and
        // " 3" gives "Rmax  3".
        const QStringList first = { " 36", " 36", "3  ", "Rmax 4 " };
        // FF shows the area to one decimal (199,9181 gives 199,9); 1,57 ≈ 199,9181 × 0,00785, and
        // 0,1 kg gives about 64 mm.
        QTest::newRow("first item, 1000 mm") << false << false << " 36 - 3   - 4 " << false << false << "1000" << first << "199,9" << "1,57";
        QTest::newRow("first item, 0,1 kg") << false << false << " 36 - 3   - 4 " << false << true << "0,1" << first << "199,9" << "64";
        QTest::newRow("unequal") << true << false << " 32 -  25 - 2,5  - 3" << false << false << "1000"
                                 << QStringList{ " 25", " 32", "2,5", "Rmax  3" } << "131,7" << "1,03";
        QTest::newRow("second group, R 14") << false << true << "100 - 6   - 14" << false << false << "1000"
                                 << QStringList{ "100", "100", "6  ", "Rmax 14" } << "1120,2" << "8,79";
        // The smaller leg goes to b and the larger to b1 here too: "152 - 100" gives b 100 and b1
        // 152.
        QTest::newRow("unequal, second group") << true << true << "152 - 100 - 5,5  -12" << false << false << "1000"
                                 << QStringList{ "100", "152", "5,5", "Rmax 12" } << "1320,9" << "10,37";
        QTest::newRow("typed in the layout") << false << false << " 45 - 3   - 4 " << true << false << "1000"
                                 << QStringList{ " 45", " 45", "3  ", "Rmax 4 " } << "253,9" << "1,99";
        QTest::newRow("the odd item typed") << true << false << "120 - 100 - 8   - 12" << true << false << "1000"
                                 << QStringList{ "100", "120", "8  ", "Rmax 12" } << "1641,1" << "12,88";
    }
    // clang-format on
    void bentAngleComputes()
    {
        QFETCH(bool, unequal);
        QFETCH(bool, secondGroup);
        QFETCH(QString, size);
        QFETCH(bool, typed);
        QFETCH(bool, byMass);
        QFETCH(QString, input);
        QFETCH(QStringList, fields);
        QFETCH(QString, area);
        QFETCH(QString, result);
        auto* w = reopen<Форма42>();
        if (unequal)
            testing::click(w->Опция4);
        if (secondGroup)
            testing::click(w->Опция6);
        if (byMass)
            testing::click(w->Опция2);
        testing::retype(w->L, input);
        Boxes boxes;
        // Typing into the list computes nothing; a typed text is computed only by Считать, while
        // choose() computes at once.
        if (typed) {
            testing::retype(w->N, size);
            QCOMPARE(w->FF->text(), QString()); // typing computes nothing
            testing::click(w->Комманда1);
        } else {
            testing::choose(w->N, size);
        }
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(texts(w, { "b", "b1", "S", "R1" }), fields);
        QCOMPARE(w->FF->text(), area);
        QCOMPARE(w->MM->text(), result);
        testing::shoot(w, QStringLiteral("Форма42-") + size.simplified().remove(u' '));
        testing::doubleClick(w->FF);
        QCOMPARE(testing::registerX(), area);
        testing::doubleClick(w->MM);
        QCOMPARE(testing::registerX(), result);
    }

    // clang-format off
    void bentAngleBadSize_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("erased") << "";
        QTest::newRow("shortened") << "3 -";
        QTest::newRow("thickness beyond its column") << "120 - 100 - 8,25- 12";
        QTest::newRow("an unequal item under equal legs") << " 32 -  25 - 2,5  - 3";
        QTest::newRow("free words") << "уголок 40 на 40";
        QTest::newRow("zero leg") << "  0 - 3   - 4 ";
        // This text passes the layout check in bentAngleLayout yet still raises the box, so the
        // window checks the numbers beyond the layout.
        QTest::newRow("bend wider than the legs") << "  1 - 1   - 99";
    }
    // clang-format on
    void bentAngleBadSize()
    {
        QFETCH(QString, typed);
        auto* w = reopen<Форма42>();
        // Each bad text is typed over a computed 36-3-4, so the test shows that the run empties
        // the earlier fields, FF included, as well as raising the box.
        testing::choose(w->N, QStringLiteral(" 36 - 3   - 4 "));
        QCOMPARE(w->FF->text(), QStringLiteral("199,9"));
        testing::retype(w->N, typed);
        Boxes boxes;
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), ОшибкаПараметров);
        QCOMPARE(boxes.lastTitle(), Извините);
        QCOMPARE(texts(w, { "b", "b1", "S", "R1", "FF", "MM" }).join(QString()), QString());
    }

    // clang-format off
    void bentAngleOptions_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("heading");
        QTest::newRow("unequal") << "Опция4" << 3 << "b  -  b1 -  s  -  R";
        QTest::newRow("second group") << "Опция6" << 2 << "b  -  s  -  R";
    }
    // clang-format on
    void bentAngleOptions()
    {
        QFETCH(QString, option);
        QFETCH(int, list);
        QFETCH(QString, heading);
        auto* w = reopen<Форма42>();
        // A result is made first so that the option click can be seen to empty it; the switch
        // itself raises no box.
        testing::choose(w->N, QStringLiteral(" 40 - 2,5 - 3 "));
        QVERIFY(!w->FF->text().isEmpty());
        Boxes boxes;
        mouseClick(testing::child<QRadioButton>(w, option));
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(items(w->N), rolled::СписокГнутогоУголка(list));
        // The choice returns to "не выбрано" and the heading follows the kind: unequal adds b1,
        // while the second group keeps the equal heading.
        QCOMPARE(w->N->currentText(), QStringLiteral("не выбрано"));
        QCOMPARE(w->Метка1->text(), heading);
        QCOMPARE(texts(w, { "b", "b1", "S", "R1", "FF", "MM" }).join(QString()), QString());

        // a click on the option now selected changes nothing
        testing::choose(w->N, w->N->itemText(0));
        const QStringList shown = texts(w, { "b", "b1", "S", "R1", "FF", "MM" });
        mouseClick(testing::child<QRadioButton>(w, option));
        QCOMPARE(w->N->currentText(), w->N->itemText(0));
        QCOMPARE(texts(w, { "b", "b1", "S", "R1", "FF", "MM" }), shown);
    }

    // A size list's text that is no size stops the run without a box, and every field the run
    // did not write is emptied: the dimensions, the area and the mass of the size shown before.
    void bentAngleNothingChosenEmptiesAll()
    {
        auto* w = reopen<Форма42>();
        testing::choose(w->N, QStringLiteral(" 36 - 3   - 4 "));
        // Every field must hold text first, so the empty join at the end proves that each one was
        // cleared.
        QVERIFY(!texts(w, { "b", "b1", "S", "R1", "FF", "MM" }).contains(QString()));
        // Typing the opening text back stops the run without the box, as on opening, yet still
        // empties whatever was shown.
        testing::retype(w->N, QStringLiteral("не выбрано"));
        Boxes boxes;
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(texts(w, { "b", "b1", "S", "R1", "FF", "MM" }).join(QString()), QString());
    }

    // ================================================================ all four windows

    // A run that ends in the box shows the newly chosen size's dimensions, and no result of the
    // size chosen before stays beside them; what the run wrote itself stays.
    void badNumbers_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("options"); // clicked first
        QTest::addColumn<QString>("earlier"); // a size computed first, with the input 1
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QStringList>("shown"); // "field=text" after the box
        QTest::addColumn<QStringList>("emptied");
        // For each window: the options clicked first, a size computed earlier with L = 1, the size
        // chosen in the run, and the fields the run must show and those it must empty.
        struct Window {
            const char* name;
            QStringList options;
            QString earlier, size;
            QStringList shown, emptied;
        };
        // Форма25 needs Опция4, since both of its sizes are items of list 3
        // (bentChannelQuotedItems), which the unequal kind brings up.
        const Window windows[] = {
            { "Форма16", {}, "10У", "5У",
                { "h=50", "b=32", "s=4,4", "t=7", "R1=R6 max", "r=R2,5 max", "bs=13,8" }, { "M" } },
            { "Форма17", {}, "5 (5)", "2 (3)",
                { "b=20", "b1=20", "t=3", "R=3,5", "r1=1,2", "Rmax=R3,5", "Rmin=R1,2" }, { "Масса" } },
            { "Форма25", { "Опция4" }, "300 -  80  - 40  - 5   - 7", " 32 -  22  - 12  - 3   - 5",
                { "h= 32", "b= 22", "b1=12", "S=3  ", "R1=Rmax 5" }, { "FF", "MM" } },
            // the area is written before the input and the quantity are read
            { "Форма42", {}, "120 - 6   - 9 ", " 36 - 3   - 4 ",
                { "b= 36", "b1= 36", "S=3  ", "R1=Rmax 4 ", "FF=199,9" }, { "MM" } },
        };
        // For each case: the direction, the texts for L and K, and whether the earlier size is the
        // same as the run's.
        struct Case {
            const char* name;
            bool byMass;
            QString input, quantity;
            bool sameSize = false; // the size computed first is chosen again
        };
        // Each case is an input the window cannot use: an empty or non-numeric length, an empty
        // quantity, an empty mass, or quantity 0 when the length is found from the mass.
        const Case cases[] = {
            { "empty length", false, "", "1" },
            { "letters for the length", false, "abc", "1" },
            { "empty quantity", false, "1000", "" },
            { "empty mass", true, "", "1" },
            { "quantity 0, length by mass", true, "5", "0" },
            // the dimensions written again unchanged are the run's own and stay
            { "empty length, the same size again", false, "", "1", true },
        };
        // The rows are the cross product, 4 windows × 6 cases = 24 rows, named like "Форма16,
        // empty length"; a by-mass case adds Опция2 after the window's own options.
        for (const Window& w : windows)
            for (const Case& c : cases)
                QTest::addRow("%s, %s", w.name, c.name)
                    << QString::fromUtf8(w.name)
                    << w.options + (c.byMass ? QStringList { "Опция2" } : QStringList {})
                    << (c.sameSize ? w.size : w.earlier) << w.size << c.input << c.quantity << w.shown
                    << w.emptied;
    }
    void badNumbers()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, options);
        QFETCH(QString, earlier);
        QFETCH(QString, size);
        QFETCH(QString, input);
        QFETCH(QString, quantity);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, emptied);
        testing::closeAll();
        // The window is named by a string from the data, so it is opened through
        // platform::ОткрытьОкно and handled as a plain QWidget, with its fields found by object
        // name.
        QWidget* w = platform::ОткрытьОкно(window);
        QVERIFY(w);
        for (const QString& option : options)
            testing::click(testing::child<QRadioButton>(w, option));
        auto* L = testing::child<QLineEdit>(w, QStringLiteral("L"));
        auto* N = testing::child<QComboBox>(w, QStringLiteral("N"));
        // L = 1 makes every earlier result non-empty, so the check below shows the run really
        // emptied it.
        testing::retype(L, QStringLiteral("1"));
        testing::choose(N, earlier);
        for (const QString& name : emptied)
            QVERIFY(!text(testing::child<QWidget>(w, name)).isEmpty());
        testing::retype(L, input);
        testing::retype(testing::child<QLineEdit>(w, QStringLiteral("K")), quantity);
        Boxes boxes;
        // Choosing the size starts the run that meets the bad numbers and ends in exactly one box.
        testing::choose(N, size);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), ОшибкаПараметров);
        QCOMPARE(boxes.lastTitle(), Извините);
        // The box must carry the information icon, not just the right text and title.
        QCOMPARE(boxes.all.last().значок, platform::Значок::Информация);
        // Each pair is split at its first "=", and the text is everything after it, so an expected
        // text may start with a blank, as in "h= 32".
        for (const QString& pair : shown)
            QCOMPARE(text(testing::child<QWidget>(w, pair.section(u'=', 0, 0))), pair.section(u'=', 1));
        for (const QString& name : emptied)
            QCOMPARE(text(testing::child<QWidget>(w, name)), QString());
    }

    // "длину по массе" recaptions the input and the result and empties the input with every
    // result of the other direction; the size and its dimensions stay. "массу по длине" writes
    // "1000" and empties the results again. Neither computes.
    void directionSwitch_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QStringList>("labels"); // the input's caption, the result's caption
        QTest::addColumn<bool>("lowerCase");
        QTest::addColumn<QStringList>("kept"); // "field=text", kept by both switches
        QTest::addColumn<QStringList>("results"); // emptied by both switches
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("length"); // in the first result
        // The masses and lengths repeat computed rows from elsewhere: 1 kg of 5У gives 207, 0,5 kg
        // of 2 (3) gives 564, and 0,1 kg gives 92 and 64 for the first bent items.
        QTest::newRow("channels") << "Форма16"
                                  << "5У" << QStringList { "Метка7", "Метка1" } << false
                                  << QStringList { "h=50", "bs=13,8" } << QStringList { "M" } << "1"
                                  << "207";
        QTest::newRow("angles") << "Форма17"
                                << "2 (3)" << QStringList { "Метка7", "Метка1" } << false
                                << QStringList { "b=20", "Rmax=R3,5" } << QStringList { "Масса" } << "0,5"
                                << "564";
        // The bent windows use lower-case captions; the bent channel window also empties FF on a
        // switch, while the bent angle window keeps it.
        QTest::newRow("bent channels")
            << "Форма25"
            << " 25  -   26  -  2    -   3" << QStringList { "Метка2", "Метка1" } << true
            << QStringList { "h= 25", "R1=Rmax 3" } << QStringList { "MM", "FF" } << "0,1"
            << "92";
        QTest::newRow("bent angles: the area stays")
            << "Форма42"
            << " 36 - 3   - 4 " << QStringList { "Метка2", "Метка3" } << true
            << QStringList { "b= 36", "R1=Rmax 4 ", "FF=199,9" } << QStringList { "MM" } << "0,1"
            << "64";
    }
    void directionSwitch()
    {
        QFETCH(QString, window);
        QFETCH(QString, size);
        QFETCH(QStringList, labels);
        QFETCH(bool, lowerCase);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, results);
        QFETCH(QString, mass);
        QFETCH(QString, length);
        testing::closeAll();
        QWidget* w = platform::ОткрытьОкно(window);
        QVERIFY(w);
        auto* L = testing::child<QLineEdit>(w, QStringLiteral("L"));
        auto* N = testing::child<QComboBox>(w, QStringLiteral("N"));
        auto* input = testing::child<QLabel>(w, labels[0]);
        auto* result = testing::child<QLabel>(w, labels[1]);
        // caption() lowers the capitalised text when the row asks for it, so one expected text
        // serves all four windows.
        const auto caption = [&](const char* text) {
            const QString c = QString::fromUtf8(text);
            return lowerCase ? c.toLower() : c;
        };
        // A failing QCOMPARE inside a lambda returns from the lambda only; the failure is still
        // recorded, and the test function goes on to its next check.
        const auto expectKept = [&] {
            QCOMPARE(N->currentText(), size);
            for (const QString& pair : kept)
                QCOMPARE(text(testing::child<QWidget>(w, pair.section(u'=', 0, 0))), pair.section(u'=', 1));
        };
        const auto expectEmptied = [&] {
            for (const QString& name : results)
                QCOMPARE(text(testing::child<QWidget>(w, name)), QString());
        };
        testing::choose(N, size);
        Boxes boxes;
        // Опция2 is clicked after the size is chosen, so the switch has a result to empty and
        // dimensions to keep.
        testing::click(testing::child<QRadioButton>(w, QStringLiteral("Опция2")));
        QCOMPARE(input->text(), caption("Масса, кг"));
        QCOMPARE(result->text(), caption("Длина, мм"));
        QCOMPARE(L->text(), QString());
        expectEmptied(); // no mass stands under "Длина, мм"
        expectKept();
        // L is empty after the switch, so the mass is typed into an empty field.
        testing::type(L, mass);
        // Считать computes the length from the mass, and results[0] is the field that shows it.
        testing::click(testing::child<QPushButton>(w, QStringLiteral("Комманда1")));
        QCOMPARE(text(testing::child<QWidget>(w, results[0])), length);
        testing::click(testing::child<QRadioButton>(w, QStringLiteral("Опция1")));
        QCOMPARE(input->text(), caption("Длина, мм"));
        QCOMPARE(result->text(), caption("Масса, кг"));
        QCOMPARE(L->text(), QStringLiteral("1000"));
        expectEmptied();
        expectKept();
        // Neither switch nor the computation raised a box.
        QCOMPARE(boxes.count(), 0);
    }

    // The hand-back of an empty result empties register X.
    void emptyResultHandsBackEmpty()
    {
        auto* w = reopen<Форма17>();
        // The main window's Поле1 is given 5 first, so the empty text read afterwards must come
        // from the hand-back of the empty result, not from a register that was empty already.
        platform::Показать<Форма1>()->Поле1->setText(QStringLiteral("5"));
        testing::doubleClick(w->Масса);
        QCOMPARE(testing::registerX(), QString());
    }
};

KORVEIN_TEST_MAIN(RolledProfilesTest)
#include "tst_rolled_profiles.moc"
