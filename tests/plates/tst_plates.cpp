// The brazed plates window driven as a person does, and walks over its catalogue.
#include "plates/brazed_plates.h"
#include "plates/plate_catalogue.h"
#include "platform/number.h"
#include "tests/support/support.h"
#include "tests/support/test_main.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <map>

using testing::items;

using testing::Boxes;
using testing::text;

namespace {

// Text of the message box that refuses a quantity; badQuantityEmptiesTheMass,
// spaceOnEmptiedQuantityRefusesOnce and noDesignationShowsNoMass all compare the last box's text
// against it.
const QString Уточните = QStringLiteral("уточните количество пластин!");

// Turns a zero-terminated UTF-16 literal from the catalogue tables into a QString. Every char16_t*
// the tables hold goes through here before it is compared or shown.
QString S(const char16_t* s)
{
    // With no length given, fromUtf16 reads up to the terminating zero, so the pointer must end in
    // one.
    return QString::fromUtf16(s);
}

// Gives each test a fresh window. Without closing first, state left by an earlier test would carry
// over: a chosen standard, a narrowed designation list, a typed grade or quantity.
Форма59* reopen()
{
    // Runs before the window is opened, so only the new Форма59 is open when the test starts.
    testing::closeAll();
    return testing::open<Форма59>();
}

// Clicks the designation in the list, as a person does.
void pick(Форма59* w, const QString& designation)
{
    // The match must be exact. A partial match could hit several five-digit designations, and a
    // narrowed list could hold none, so anything other than one hit fails the test.
    const QList<QListWidgetItem*> found = w->Обозначение->findItems(designation, Qt::MatchExactly);
    if (found.size() != 1) {
        // Returns at once, so no click lands on a stale or wrong row.
        testing::fail(QStringLiteral("no designation %1 in the list").arg(designation));
        return;
    }
    // The master list holds 548 rows, so the row may be outside the viewport. Scrolling first
    // makes visualItemRect give on-screen coordinates for the click.
    w->Обозначение->scrollToItem(found.first());
    // Clicks the centre of the row's rect in viewport coordinates, which selects it the way a
    // mouse does rather than by setting the selection in code.
    QTest::mouseClick(w->Обозначение->viewport(), Qt::LeftButton, {},
        w->Обозначение->visualItemRect(found.first()).center());
}

// Enters a quantity as a person does: the whole field is replaced, then Return is pressed. The
// "\r" text goes with the key event because the window may look at the typed text as well as the
// key code.
void quantity(Форма59* w, const QString& value)
{
    // Replaces the field instead of appending. For example, the starting "1" plus a typed "5"
    // would give "15" instead of "5".
    testing::retype(w->Текст1, value);
    // Return is what makes the window compute the mass. otherKeysComputeNothing shows that Tab
    // does not.
    testing::key(w->Текст1, Qt::Key_Return, QStringLiteral("\r"));
}

// The standard whose list holds the designation, by a walk over the lists.
QString standardOf(const QString& designation)
{
    // A linear walk over all 32 standards and each of their lists. Tests use it as an independent
    // check on plates::СтандартОбозначения and to group designations by standard.
    for (const plates::СтандартПластин& s : plates::СтандартыПластин())
        for (const char16_t* d : s.обозначения)
            if (designation == QStringView(d))
                return S(s.стандарт);
    // An empty string means no list holds the designation. Real standard names are never empty, so
    // callers can compare on it.
    return {};
}

} // namespace

// Each slot runs in declaration order. cleanup runs after each one, and data-driven slots run once
// per row of their _data companion.
class TestPlates : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test slot, so all windows share one prepared setup.
    void initTestCase() { testing::prepare(); }
    // Closes every window after each slot, even a failing one, so leftover message boxes or forms
    // cannot reach the next slot.
    void cleanup() { testing::closeAll(); }

    // Catalogue walks.
    void listsMakeTheMasterList();
    void listCounts_data();
    void listCounts();
    void gradeLists();
    void everyOfferedGradeButOneHasAFactor();
    void massAndSizeTablesHoldOnlyDesignations();
    void sizeTexts();
    void executionCounts();
    void estimatedMasses();
    void densities_data();
    void densities();
    void batchRounding_data();
    void batchRounding();

    // The window.
    void opening();
    void designationFromTheMasterList();
    void plateRows_data();
    void plateRows();
    void batchMass_data();
    void batchMass();
    void badQuantityEmptiesTheMass_data();
    void badQuantityEmptiesTheMass();
    void spaceOnEmptiedQuantityRefusesOnce();
    void spaceComputesBeforeTheBlankGoesIn();
    void otherKeysComputeNothing();
    void standardChoice();
    void pictures_data();
    void pictures();
    void allStandardsResetsTheGrade();
    void typedGradeCountsInTheMass();
    void typingIntoTheListsRunsNothing();
    void noDesignationShowsNoMass();
    void tabOrder();
    void onlyInputsTakeText_data();
    void onlyInputsTakeText();
    void look();
};

// Checks that the per-standard lists, joined and sorted, give exactly the master list, and that
// the reverse lookup agrees with a plain walk over the lists.
void TestPlates::listsMakeTheMasterList()
{
    const QStringList master = plates::Обозначения(plates::ВсеГОСТы);
    QCOMPARE(master.size(), 548);
    QCOMPARE(master.first(), QStringLiteral("01151"));
    QCOMPARE(master.last(), QStringLiteral("70641"));
    // A strict less-than check, so the master list is sorted and also has no repeats.
    for (int i = 1; i < master.size(); ++i)
        QVERIFY2(master[i - 1] < master[i], qPrintable(master[i]));
    QStringList joined;
    QCOMPARE(plates::СтандартыПластин().size(), std::size_t(32));
    for (const plates::СтандартПластин& s : plates::СтандартыПластин()) {
        QVERIFY(s.обозначения.size() >= 4);
        for (const char16_t* d : s.обозначения) {
            // Every designation is exactly five digits. Leading zeros count, as "01151" shows, so
            // designations are compared as text, not numbers.
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d{5}$")).match(S(d)).hasMatch(), qPrintable(S(d)));
            joined << S(d);
        }
    }
    // 548 distinct values among the joined entries means no designation sits in two standards,
    // because the master list is also 548 long.
    QCOMPARE(QSet<QString>(joined.begin(), joined.end()).size(), 548); // disjoint
    // The per-standard lists are not sorted themselves: ГОСТ 17163-90 starts "13391", "13011".
    // Sorting is needed before comparing with the master list.
    joined.sort();
    QCOMPARE(joined, master);
    // Each designation names its own standard.
    for (const QString& d : master)
        QCOMPARE(S(plates::СтандартОбозначения(d)->стандарт), standardOf(d));
    // The lookup matches whole strings only. A leading blank or a four-digit prefix gives null
    // rather than a near match.
    QVERIFY(!plates::СтандартОбозначения(QStringLiteral(" 13011")));
    QVERIFY(!plates::СтандартОбозначения(QStringLiteral("1301")));
}

void TestPlates::listCounts_data()
{
    QTest::addColumn<QString>("standard");
    QTest::addColumn<int>("count");
    // The check takes list[count-2] and list[count-1], so any row with a non-zero count needs at
    // least two designations. The smallest standards here have four.
    QTest::addColumn<QStringList>("ends"); // first two and last two
    // The expected ends follow each standard's own order, which is not ascending. Here "13391"
    // comes before "13011".
    QTest::newRow("17163") << "ГОСТ 17163-90" << 31 << QStringList { "13391", "13011", "13713", "13532" };
    QTest::newRow("25396") << "ГОСТ 25396-90" << 73 << QStringList { "10051", "10061", "70631", "70641" };
    QTest::newRow("25395") << "ГОСТ 25395-90" << 87 << QStringList { "01151", "01152", "62511", "62512" };
    QTest::newRow("25403") << "ГОСТ 25403-82" << 4 << QStringList { "12050", "12070", "12090", "12110" };
    QTest::newRow("25420") << "ГОСТ 25420-90" << 4 << QStringList { "44010", "44050", "44070", "44090" };
    // The standard lookup is case-sensitive. A lower-case name finds nothing.
    QTest::newRow("case") << "гост 25420-90" << 0 << QStringList {};
    // A trailing blank also finds nothing, and so does the empty string in the next row, so the
    // name must match exactly.
    QTest::newRow("blank") << "ГОСТ 25420-90 " << 0 << QStringList {};
    QTest::newRow("empty") << "" << 0 << QStringList {};
}

void TestPlates::listCounts()
{
    QFETCH(QString, standard);
    QFETCH(int, count);
    QFETCH(QStringList, ends);
    const QStringList list = plates::Обозначения(standard);
    QCOMPARE(list.size(), count);
    // Skips the ends check when the list is empty, which would otherwise index out of range.
    if (count)
        QCOMPARE((QStringList { list[0], list[1], list[count - 2], list[count - 1] }), ends);
}

// Collects each standard's grades as a set. This checks for repeats within a standard, the total
// and distinct counts, and which standards offer particular grades.
void TestPlates::gradeLists()
{
    int entries = 0;
    QSet<QString> names, only82, withT8K7;
    for (const plates::СтандартПластин& s : plates::СтандартыПластин()) {
        QSet<QString> row;
        for (const char16_t* g : s.марки)
            row << S(g);
        // The set is as large as the list, so no grade is listed twice in one standard.
        QCOMPARE(row.size(), int(s.марки.size()));
        QVERIFY(row.size() >= 2 && row.size() <= 18);
        entries += row.size();
        names += row;
        if (row.contains(QStringLiteral("Т8К7")))
            withT8K7 << S(s.стандарт);
        // Despite its name, only82 collects the grades of standards whose name does not end in
        // "-82". The check below therefore says the five grades it tests appear only under "-82"
        // standards.
        if (!S(s.стандарт).endsWith(QStringLiteral("-82")))
            only82 += row;
    }
    // 319 entries over 32 standards, but only 20 distinct grade names, so most grades are shared
    // between standards.
    QCOMPARE(entries, 319);
    QCOMPARE(names.size(), 20);
    for (const QString& g : QStringList { "Т5К12", "ВК4", "ВК10-М", "ВК100-М", "ТТ8К6" })
        QVERIFY2(!only82.contains(g), qPrintable(g));
    QCOMPARE(withT8K7,
        (QSet<QString> {
            "ГОСТ 25394-90", "ГОСТ 25408-90", "ГОСТ 25409-90", "ГОСТ 25411-90", "ГОСТ 25423-90" }));
}

// Exactly one offered grade, Т8К7, has no alloy factor. Every factor that exists is positive,
// because it multiplies the plate mass.
void TestPlates::everyOfferedGradeButOneHasAFactor()
{
    QSet<QString> offered;
    for (const plates::СтандартПластин& s : plates::СтандартыПластин())
        for (const char16_t* g : s.марки)
            offered << S(g);
    for (const QString& g : offered) {
        const auto factor = plates::КоэффициентСплава(g);
        // Compares presence with the grade being anything but Т8К7. A missing factor for another
        // grade fails, and so does a factor appearing for Т8К7.
        QVERIFY2(bool(factor) == (g != QStringLiteral("Т8К7")), qPrintable(g));
        if (factor)
            QVERIFY(*factor > 0);
    }
    // 19 factors for the 20 offered grades, matching the single exception above.
    QCOMPARE(plates::КоэффициентыМарок().size(), std::size_t(19));
    // Т15К6 is the base grade with factor 1.0, so catalogue masses shown for Т15К6 come out
    // unchanged.
    QCOMPARE(*plates::КоэффициентСплава(QStringLiteral("Т15К6")), 1.0);
    QCOMPARE(*plates::КоэффициентСплава(QStringLiteral("ВК100-М")), 1.28428093645485);
    // Grade lookup is exact too. A trailing blank yields no factor, which the window then shows as
    // having no mass data.
    QVERIFY(!plates::КоэффициентСплава(QStringLiteral("ВК8 ")));
}

// Every row of the mass and size tables names a real designation, and neither table repeats a
// designation.
void TestPlates::massAndSizeTablesHoldOnlyDesignations()
{
    QSet<QString> masses, sizes;
    for (const plates::МассаОбозначения& m : plates::МассыПластин()) {
        QVERIFY2(plates::СтандартОбозначения(S(m.обозначение)), qPrintable(S(m.обозначение)));
        // Bounds on the stored one-plate masses in grams. The upper bound is the largest value in
        // the table, which plateRows shows for 61471 as "182,9 г".
        QVERIFY(m.граммы >= 0.19 && m.граммы <= 182.877703846154);
        masses << S(m.обозначение);
    }
    for (const plates::ГабаритОбозначения& g : plates::ГабаритыПластин()) {
        QVERIFY2(plates::СтандартОбозначения(S(g.обозначение)), qPrintable(S(g.обозначение)));
        sizes << S(g.обозначение);
    }
    // The set and the table are both 83 long, so the mass table has no duplicate designations.
    // Sizes work the same way with 110.
    QCOMPARE(masses.size(), 83);
    QCOMPARE(int(plates::МассыПластин().size()), 83);
    QCOMPARE(sizes.size(), 110);
    QCOMPARE(int(plates::ГабаритыПластин().size()), 110);
}

void TestPlates::sizeTexts()
{
    // Accepts either three dimensions joined by a Latin x, each a whole number with at most one
    // decimal after a comma (e.g. "18x10,5x10"), or "ф" followed by two such numbers (e.g.
    // "ф46,5x12").
    const QRegularExpression form(
        QStringLiteral("^(\\d+(,\\d)?(x\\d+(,\\d)?){2}|ф\\d+(,\\d)?x\\d+(,\\d)?)$"));
    QSet<QString> round;
    int without = 0;
    // Walks the master list and counts designations with no size. Those with a size must match the
    // form; for round ones the owning standard is recorded.
    for (const QString& d : plates::Обозначения(plates::ВсеГОСТы)) {
        const auto size = plates::Габарит(d);
        if (!size) {
            ++without;
            continue;
        }
        QVERIFY2(form.match(*size).hasMatch(), qPrintable(d + u' ' + *size));
        // The Cyrillic letter looks like the Latin x but would fail the pattern and any text
        // search for 'x'.
        QVERIFY(!size->contains(u'х')); // never the Cyrillic letter
        if (size->startsWith(u'ф'))
            round << standardOf(d);
    }
    // 548 − 438 = 110, the size of the size table, so Габарит finds a size only for designations
    // listed there.
    QCOMPARE(without, 438);
    // Round sizes come from exactly three standards. The loop below checks the reverse too: every
    // designation in those standards has a round size.
    QCOMPARE(round, (QSet<QString> { "ГОСТ 25403-82", "ГОСТ 25417-82", "ГОСТ 25418-82" }));
    for (const QString& s : QStringList { "ГОСТ 25403-82", "ГОСТ 25417-82", "ГОСТ 25418-82" })
        for (const QString& d : plates::Обозначения(s))
            QVERIFY2(plates::Габарит(d) && plates::Габарит(d)->startsWith(u'ф'), qPrintable(d));
    // The open sizes, paired as their masses pair them.
    QCOMPARE(*plates::Габарит(QStringLiteral("13191")), QStringLiteral("14x6,5x6"));
    QCOMPARE(*plates::Габарит(QStringLiteral("13351")), QStringLiteral("16x8,5x8"));
    QCOMPARE(*plates::Габарит(QStringLiteral("13391")), QStringLiteral("18x10,5x10"));
    QCOMPARE(*plates::Габарит(QStringLiteral("13431")), QStringLiteral("20x12x10"));
}

// Tallies the execution text of every designation in the master list. An empty text counts as no
// execution.
void TestPlates::executionCounts()
{
    std::map<QString, int> counts;
    QSet<QString> standardsWith;
    for (const QString& d : plates::Обозначения(plates::ВсеГОСТы)) {
        const QString e = plates::ИсполнениеПластины(d);
        ++counts[e];
        if (!e.isEmpty())
            standardsWith << standardOf(d);
    }
    // The counts add up to 548, so each designation lands in exactly one bucket. Texts are
    // compared whole, so "1 Правая" is not counted under "1".
    const std::map<QString, int> expected { { "1", 119 }, { "2", 111 }, { "3", 7 }, { "1 Правая", 27 },
        { "1 Левая", 23 }, { "2 Правая", 12 }, { "2 Левая", 11 }, { "Правая", 24 }, { "Левая", 21 },
        { "", 193 } };
    QCOMPARE(counts, expected);
    // Only designations with a non-empty execution add their standard, so 12 of the 32 standards
    // use executions at all.
    QCOMPARE(standardsWith.size(), 12);
    // An unknown designation gives an empty execution rather than failing.
    QCOMPARE(plates::ИсполнениеПластины(QStringLiteral("1301")), QString());
}

// Sorts each designation's one-plate mass into four groups: taken from the table, estimated and
// equal to a listed plate of the same standard and size (twins), estimated otherwise (volume), and
// unknown. 83 + 6 + 30 + 429 = 548.
void TestPlates::estimatedMasses()
{
    int given = 0, twins = 0, volume = 0, none = 0;
    for (const QString& d : plates::Обозначения(plates::ВсеГОСТы)) {
        const auto mass = plates::МассаОдной(d);
        if (!mass) {
            ++none;
            // A designation with no mass must also have no size. A size alone is enough for the
            // window to estimate a mass.
            QVERIFY(!plates::Габарит(d)); // only a size lets a mass be estimated
            continue;
        }
        // A mass not flagged оценка is a stored one. Exactly 83 of these match the 83-row mass
        // table.
        if (!mass->оценка) {
            ++given;
            continue;
        }
        bool twin = false;
        // Checks the whole table, because an estimate counts as a twin only if some listed plate
        // in the same standard has the same size and the identical mass.
        for (const plates::МассаОбозначения& m : plates::МассыПластин())
            twin |= m.граммы == mass->граммы && standardOf(S(m.обозначение)) == standardOf(d)
                && plates::Габарит(S(m.обозначение)) == plates::Габарит(d);
        twin ? ++twins : ++volume;
    }
    QCOMPARE(given, 83);
    QCOMPARE(twins, 6);
    QCOMPARE(volume, 30);
    QCOMPARE(none, 429);
}

// Densities for ten of the standards, given only to the precision checked below.
void TestPlates::densities_data()
{
    QTest::addColumn<QString>("standard");
    QTest::addColumn<double>("density");
    QTest::newRow("17163") << "ГОСТ 17163-90" << 10.08;
    QTest::newRow("25395") << "ГОСТ 25395-90" << 10.23;
    QTest::newRow("25396") << "ГОСТ 25396-90" << 8.270;
    QTest::newRow("25397") << "ГОСТ 25397-90" << 7.778;
    QTest::newRow("25402") << "ГОСТ 25402-90" << 6.771;
    QTest::newRow("25403") << "ГОСТ 25403-82" << 8.675;
    QTest::newRow("25406") << "ГОСТ 25406-90" << 10.21;
    QTest::newRow("25417") << "ГОСТ 25417-82" << 11.23;
    QTest::newRow("25418") << "ГОСТ 25418-82" << 5.916;
    QTest::newRow("25426") << "ГОСТ 25426-90" << 8.569;
}

void TestPlates::densities()
{
    QFETCH(QString, standard);
    QFETCH(double, density);
    // Dereferences the standard lookup, so each name in the data rows must be a known standard.
    // The density itself is an optional, checked next.
    const auto got = plates::ПлотностьСтандарта(*plates::Стандарт(standard));
    QVERIFY(got);
    // The tolerance of 0.0051 lets a value like 10.08 match anything the catalogue yields within
    // about half a unit in its last shown place.
    QVERIFY2(std::abs(*got - density) < 0.0051, qPrintable(QString::number(*got)));
}

// Pairs raw grams with what the window shows. The unit string has a leading blank because it is
// appended directly after the number.
void TestPlates::batchRounding_data()
{
    QTest::addColumn<double>("grams");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::newRow("below") << 999.9 << 999.9 << " г";
    // Rounding to one decimal happens before the unit is chosen. 999.96 rounds to 1000.0, which is
    // no longer below 1000, so it shows as 1 кг rather than 1000 г.
    QTest::newRow("rounds up to 1000") << 999.96 << 1.0 << " кг";
    // 1000.8 g is 1.0008 kg, kept to three decimals as 1.001.
    QTest::newRow("kilograms") << 1000.8 << 1.001 << " кг";
    // Halves round away from zero: 2.25 becomes 2.3, and -2.25 below becomes -2.3.
    QTest::newRow("half up") << 2.25 << 2.3 << " г";
    QTest::newRow("negative") << -2.7 << -2.7 << " г";
    QTest::newRow("negative half") << -2.25 << -2.3 << " г";
    // The switch to kilograms looks at the size of the value, so a negative mass past -1000 g also
    // shows in kilograms.
    QTest::newRow("negative kilograms") << -1000.8 << -1.001 << " кг";
    QTest::newRow("zero") << 0.0 << 0.0 << " г";
}

void TestPlates::batchRounding()
{
    QFETCH(double, grams);
    QFETCH(double, value);
    QFETCH(QString, unit);
    const plates::ПоказМассы shown = plates::ПоказатьМассу(grams);
    // Compares both values after passing them through platform::T, rather than comparing the raw
    // doubles directly.
    QCOMPARE(platform::T(shown.значение), platform::T(value));
    QCOMPARE(shown.единица, unit);
}

// The freshly opened window: master list with nothing selected, "Все ГОСТы" chosen, no grades
// listed, quantity "1" focused, and every result label showing only its heading.
void TestPlates::opening()
{
    Форма59* w = reopen();
    QCOMPARE(w->windowTitle(), QStringLiteral("Пластинки"));
    QCOMPARE(w->Обозначение->count(), 548);
    QVERIFY(w->Обозначение->selectedItems().isEmpty());
    QCOMPARE(text(w->Стандарт), QStringLiteral("Все ГОСТы"));
    // 33 entries: "Все ГОСТы" first, then the 32 standards of the catalogue.
    QCOMPARE(items(w->Стандарт).size(), 33);
    QCOMPARE(items(w->Стандарт).first(), QStringLiteral("Все ГОСТы"));
    QCOMPARE(items(w->Стандарт).last(), QStringLiteral("ГОСТ 25426-90"));
    // The grade box shows Т15К6 as its text while holding no items, so the mass is first computed
    // with the base factor.
    QCOMPARE(text(w->МаркаСплава), QStringLiteral("Т15К6"));
    QCOMPARE(w->МаркаСплава->count(), 0);
    QCOMPARE(text(w->Текст1), QStringLiteral("1"));
    QCOMPARE(w->focusWidget(), w->Текст1);
    // Each heading keeps a trailing blank while its value is empty. Метка3 has two, so an empty
    // value is shown as the heading plus blanks.
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса "));
    QCOMPARE(text(w->Метка2), QStringLiteral("Исполнение "));
    QCOMPARE(text(w->Метка3), QStringLiteral("Габарит, мм  "));
    QCOMPARE(text(w->Метка4), QStringLiteral("Количество "));
    QCOMPARE(text(w->Назначение), QString());
    QCOMPARE(w->ПоказаннаяКартинка(), QStringLiteral("И00000"));
    QCOMPARE(w->Текст1->toolTip(), QStringLiteral("Наберите число и нажмите \"Enter\" или \"Пробел\""));
    QVERIFY(w->font().bold());
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Рамка1 stays hidden. It only holds the pictogram labels whose pixmaps are copied into
    // Изображение1.
    QVERIFY(!w->Рамка1->isVisible());
    // Shows the 32-pixel pictogram, here the one for all standards, И00000.
    QCOMPARE(w->Изображение1->pixmap().size(), QSize(32, 32));
}

// Picking from the master list fills in everything about the plate and switches the standard box
// to the plate's standard. The list itself stays the full 548 rows rather than narrowing.
void TestPlates::designationFromTheMasterList()
{
    Форма59* w = reopen();
    pick(w, QStringLiteral("70641"));
    QCOMPARE(text(w->Стандарт), QStringLiteral("ГОСТ 25396-90"));
    QCOMPARE(text(w->Назначение), QStringLiteral("Для проходных прямых расточных и револьверных резцов"));
    QCOMPARE(w->ПоказаннаяКартинка(), QStringLiteral("И25396"));
    QCOMPARE(text(w->Исполнение), QStringLiteral("1 Левая"));
    // Once an execution is shown, the heading loses its trailing blank.
    QCOMPARE(text(w->Метка2), QStringLiteral("Исполнение"));
    QCOMPARE(text(w->Габарит), QStringLiteral("50x25x14"));
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса 150 г"));
    // The title joins "Пластина", the designation, the standard and the grade shown in the grade
    // box, separated by single blanks.
    QCOMPARE(w->windowTitle(), QStringLiteral("Пластина 70641 ГОСТ 25396-90 Т15К6"));
    QCOMPARE(w->Обозначение->count(), 548);
    // The pick also loads that standard's grades into the grade box. ГОСТ 25396-90 offers 12 of
    // them.
    QCOMPARE(items(w->МаркаСплава).size(), 12);

    // A second pick from another standard still leaves the list at 548, so a pick never narrows
    // the list.
    pick(w, QStringLiteral("13011"));
    QCOMPARE(text(w->Стандарт), QStringLiteral("ГОСТ 17163-90"));
    QCOMPARE(text(w->Исполнение), QStringLiteral("1"));
    QCOMPARE(text(w->Габарит), QStringLiteral("8x3,5x3"));
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса 0,9 г"));
    QCOMPARE(w->Обозначение->count(), 548);

    // No execution: the heading goes.
    pick(w, QStringLiteral("51010"));
    QCOMPARE(text(w->Исполнение), QString());
    QCOMPARE(text(w->Метка2), QString());
    QCOMPARE(text(w->Стандарт), QStringLiteral("ГОСТ 20312-90"));
}

// Telling rows: standard, execution, size and the mass of one plate of Т15К6.
void TestPlates::plateRows_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("execution");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("mass");
    QTest::newRow("13011") << "13011"
                           << "ГОСТ 17163-90"
                           << "1"
                           << "8x3,5x3"
                           << "Масса 0,9 г";
    QTest::newRow("13793") << "13793"
                           << "ГОСТ 17163-90"
                           << "3"
                           << "25x10x8"
                           << "Масса 13,9 г";
    QTest::newRow("13652 twin") << "13652"
                                << "ГОСТ 17163-90"
                                << "2"
                                << "20x12x10"
                                << "Масса ≈ 24,6 г";
    QTest::newRow("13031 twin") << "13031"
                                << "ГОСТ 17163-90"
                                << "1"
                                << "8x3,5x3"
                                << "Масса ≈ 0,9 г";
    QTest::newRow("13673 volume") << "13673"
                                  << "ГОСТ 17163-90"
                                  << "3"
                                  << "12x3x3"
                                  << "Масса ≈ 1,1 г";
    // 13733 has no size yet a stored mass of 5 г. Size and mass come from separate tables.
    QTest::newRow("13733") << "13733"
                           << "ГОСТ 17163-90"
                           << "3"
                           << "нет данных"
                           << "Масса 5 г";
    QTest::newRow("51010") << "51010"
                           << "ГОСТ 20312-90"
                           << ""
                           << "14x7x3"
                           << "Масса 2,2 г";
    QTest::newRow("50191") << "50191"
                           << "ГОСТ 25394-90"
                           << "1"
                           << "7x5x2"
                           << "Масса 0,8 г";
    // With neither size nor mass, the mass label reads "Масса нет данных", not just the heading.
    QTest::newRow("50202 nothing") << "50202"
                                   << "ГОСТ 25394-90"
                                   << "2"
                                   << "нет данных"
                                   << "Масса нет данных";
    QTest::newRow("01151") << "01151"
                           << "ГОСТ 25395-90"
                           << "1"
                           << "20x12x7"
                           << "Масса 16,8 г";
    QTest::newRow("62512") << "62512"
                           << "ГОСТ 25395-90"
                           << "2"
                           << "36x20x10"
                           << "Масса 74,7 г";
    QTest::newRow("61471 largest") << "61471"
                                   << "ГОСТ 25395-90"
                                   << "1"
                                   << "нет данных"
                                   << "Масса 182,9 г";
    QTest::newRow("01271 twin") << "01271"
                                << "ГОСТ 25395-90"
                                << "1"
                                << "60x22x12"
                                << "Масса ≈ 164 г";
    QTest::newRow("10051") << "10051"
                           << "ГОСТ 25396-90"
                           << "1 Правая"
                           << "10x6x3,5"
                           << "Масса 1,6 г";
    QTest::newRow("10061 twin") << "10061"
                                << "ГОСТ 25396-90"
                                << "1 Левая"
                                << "10x6x3,5"
                                << "Масса ≈ 1,6 г";
    // 10152 and 10162 show the same estimate, 11,9 г. Both are 20x12x6 plates in the same
    // standard.
    QTest::newRow("10152") << "10152"
                           << "ГОСТ 25396-90"
                           << "2 Правая"
                           << "20x12x6"
                           << "Масса ≈ 11,9 г";
    QTest::newRow("10162") << "10162"
                           << "ГОСТ 25396-90"
                           << "2 Левая"
                           << "20x12x6"
                           << "Масса ≈ 11,9 г";
    QTest::newRow("70631") << "70631"
                           << "ГОСТ 25396-90"
                           << "1 Правая"
                           << "50x25x14"
                           << "Масса 150 г";
    QTest::newRow("06010") << "06010"
                           << "ГОСТ 25397-90"
                           << "Правая"
                           << "8x7x2,5"
                           << "Масса 1,3 г";
    QTest::newRow("06060") << "06060"
                           << "ГОСТ 25397-90"
                           << "Левая"
                           << "12x10x4"
                           << "Масса ≈ 4,4 г";
    QTest::newRow("66300") << "66300"
                           << "ГОСТ 25397-90"
                           << "Левая"
                           << "40x22x10"
                           << "Масса 81,4 г";
    QTest::newRow("11130") << "11130"
                           << "ГОСТ 25398-90"
                           << ""
                           << "3x10x2,5"
                           << "Масса 0,7 г";
    QTest::newRow("14011") << "14011"
                           << "ГОСТ 25399-90"
                           << "1"
                           << "5,5x0,9x5,6"
                           << "Масса 0,3 г";
    QTest::newRow("14151") << "14151"
                           << "ГОСТ 25399-90"
                           << "1"
                           << "нет данных"
                           << "Масса 0,9 г";
    QTest::newRow("14872") << "14872"
                           << "ГОСТ 25399-90"
                           << "2"
                           << "52x6x28"
                           << "Масса 69 г";
    QTest::newRow("09090") << "09090"
                           << "ГОСТ 25402-90"
                           << "Правая"
                           << "10x6x3"
                           << "Масса 1,6 г";
    QTest::newRow("09110") << "09110"
                           << "ГОСТ 25402-90"
                           << "Правая"
                           << "15x10x4"
                           << "Масса ≈ 4,8 г";
    QTest::newRow("09120") << "09120"
                           << "ГОСТ 25402-90"
                           << "Левая"
                           << "15x10x4"
                           << "Масса ≈ 4,8 г";
    QTest::newRow("12050") << "12050"
                           << "ГОСТ 25403-82"
                           << ""
                           << "ф46,5x12"
                           << "Масса 167 г";
    QTest::newRow("15040") << "15040"
                           << "ГОСТ 25404-90"
                           << "2"
                           << "нет данных"
                           << "Масса нет данных";
    QTest::newRow("17510") << "17510"
                           << "ГОСТ 25406-90"
                           << ""
                           << "нет данных"
                           << "Масса 38 г";
    QTest::newRow("17530") << "17530"
                           << "ГОСТ 25406-90"
                           << ""
                           << "8x5,5x0,8"
                           << "Масса 0,4 г";
    QTest::newRow("41110") << "41110"
                           << "ГОСТ 25417-82"
                           << ""
                           << "ф3,2x10"
                           << "Масса 0,9 г";
    QTest::newRow("42030") << "42030"
                           << "ГОСТ 25418-82"
                           << ""
                           << "ф18x8"
                           << "Масса 10,3 г";
    QTest::newRow("42150") << "42150"
                           << "ГОСТ 25418-82"
                           << ""
                           << "ф25x7,5"
                           << "Масса 19,8 г";
    QTest::newRow("42050 volume") << "42050"
                                  << "ГОСТ 25418-82"
                                  << ""
                                  << "ф20x8,5"
                                  << "Масса ≈ 13,9 г";
    QTest::newRow("43130") << "43130"
                           << "ГОСТ 25419-90"
                           << ""
                           << "18x30x12"
                           << "Масса 46,6 г";
    QTest::newRow("26010 smallest") << "26010"
                                    << "ГОСТ 25425-90"
                                    << ""
                                    << "12x2x0,8"
                                    << "Масса 0,2 г";
    QTest::newRow("07010") << "07010"
                           << "ГОСТ 25426-90"
                           << "1"
                           << "10x6x2,5"
                           << "Масса 1,5 г";
    QTest::newRow("67420") << "67420"
                           << "ГОСТ 25426-90"
                           << "2"
                           << "20x12x6"
                           << "Масса 14,4 г";
}

// Each row starts from a fresh window and picks the designation only. The grade stays Т15К6 and
// the quantity stays "1", so the label shows one plate's mass.
void TestPlates::plateRows()
{
    QFETCH(QString, designation);
    QFETCH(QString, standard);
    QFETCH(QString, execution);
    QFETCH(QString, size);
    QFETCH(QString, mass);
    Форма59* w = reopen();
    pick(w, designation);
    QCOMPARE(text(w->Стандарт), standard);
    QCOMPARE(text(w->Исполнение), execution);
    // The execution heading appears exactly when there is an execution to show.
    QCOMPARE(text(w->Метка2), execution.isEmpty() ? QString() : QStringLiteral("Исполнение"));
    QCOMPARE(text(w->Габарит), size);
    QCOMPARE(text(w->Метка5), mass);
}

void TestPlates::batchMass_data()
{
    QTest::addColumn<QString>("designation");
    // A non-empty grade is chosen from the loaded grade list after the pick, which only works if
    // the plate's standard offers that grade.
    QTest::addColumn<QString>("grade"); // chosen from the grade list; empty keeps Т15К6
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("mass");
    QTest::newRow("one") << "13011"
                         << ""
                         << "1"
                         << "Масса 0,9 г";
    // One plate of 13011 shows 0,9 г. 1000 plates give 900 г, and 1111 give 999,9 г.
    QTest::newRow("1000") << "13011"
                          << ""
                          << "1000"
                          << "Масса 900 г";
    QTest::newRow("1111") << "13011"
                          << ""
                          << "1111"
                          << "Масса 999,9 г";
    // 1112 × 0,9 = 1000,8 g, which passes 1000 g and shows as 1,001 кг, as in batchRounding's
    // kilograms row.
    QTest::newRow("1112") << "13011"
                          << ""
                          << "1112"
                          << "Масса 1,001 кг";
    // The quantity is read with a decimal comma. 2,5 × 0,9 = 2,25 g rounds half up to 2,3 г.
    QTest::newRow("fraction") << "13011"
                              << ""
                              << "2,5"
                              << "Масса 2,3 г";
    // A trailing blank still reads as 5, giving 4,5 г.
    QTest::newRow("trailing blank") << "13011"
                                    << ""
                                    << "5 "
                                    << "Масса 4,5 г";
    // A negative quantity is accepted and gives a negative mass: -3 × 0,9 = -2,7 г, and -1112
    // gives -1,001 кг.
    QTest::newRow("negative") << "13011"
                              << ""
                              << "-3"
                              << "Масса -2,7 г";
    QTest::newRow("negative kilograms") << "13011"
                                        << ""
                                        << "-1112"
                                        << "Масса -1,001 кг";
    // 500 plates showing exactly 1 кг means 2 g each, so 499 plates give 998 г.
    QTest::newRow("exactly 1000") << "39030"
                                  << ""
                                  << "500"
                                  << "Масса 1 кг";
    QTest::newRow("499") << "39030"
                         << ""
                         << "499"
                         << "Масса 998 г";
    // Six ВК8 plates of 12050. typedGradeCountsInTheMass shows one as 214,9 г, and six give about
    // 1289 g, shown as 1,289 кг.
    QTest::newRow("ВК8") << "12050"
                         << "ВК8"
                         << "6"
                         << "Масса 1,289 кг";
    // One 09090 shows 1,6 г, but ten show 15,9 г, not 16 г. The batch is computed from the
    // unrounded mass of one plate, and only the total is rounded.
    QTest::newRow("correction") << "09090"
                                << ""
                                << "10"
                                << "Масса 15,9 г";
    QTest::newRow("Т30К4") << "01151"
                           << "Т30К4"
                           << "1"
                           << "Масса 14,2 г";
    // 100 plates at 14,2 г give 1420 g, shown as 1,42 кг because trailing zeros are dropped.
    QTest::newRow("Т30К4 100") << "01151"
                               << "Т30К4"
                               << "100"
                               << "Масса 1,42 кг";
    // Т8К7 is offered for 50191 but has no factor, so even a known plate mass gives no batch mass.
    QTest::newRow("Т8К7 has no factor") << "50191"
                                        << "Т8К7"
                                        << "1"
                                        << "Масса нет данных";
    QTest::newRow("estimated 41130") << "41130"
                                     << ""
                                     << "10"
                                     << "Масса ≈ 18,7 г";
    // An estimated mass keeps its "≈" once multiplied: 10 × 164 g gives 1,64 кг.
    QTest::newRow("estimated 01271") << "01271"
                                     << ""
                                     << "10"
                                     << "Масса ≈ 1,64 кг";
    QTest::newRow("estimated 13031") << "13031"
                                     << ""
                                     << "1"
                                     << "Масса ≈ 0,9 г";
    QTest::newRow("no data") << "50202"
                             << ""
                             << "2"
                             << "Масса нет данных";
}

// Checks the mass label twice: after Return, and again after a click into the quantity field. The
// click recomputes from the same inputs.
void TestPlates::batchMass()
{
    QFETCH(QString, designation);
    QFETCH(QString, grade);
    QFETCH(QString, count);
    QFETCH(QString, mass);
    Форма59* w = reopen();
    pick(w, designation);
    if (!grade.isEmpty())
        testing::choose(w->МаркаСплава, grade);
    quantity(w, count);
    QCOMPARE(text(w->Метка5), mass);
    // A click into the field computes the same.
    testing::click(w->Текст1);
    QCOMPARE(text(w->Метка5), mass);
}

void TestPlates::badQuantityEmptiesTheMass_data()
{
    // Quantities the window refuses: nothing, only blanks, letters, and a number too large to
    // multiply.
    QTest::addColumn<QString>("count");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "  ";
    QTest::newRow("letters") << "abc";
    // 1E307 plates of 12050 at 167 g each is about 1.67E309 g, beyond the largest double (about
    // 1.8E308). The product itself is refused, not the number typed.
    QTest::newRow("product too large") << "1E307";
}

// A refused quantity leaves no mass beside it; the plate itself stays chosen.
void TestPlates::badQuantityEmptiesTheMass()
{
    QFETCH(QString, count);
    Форма59* w = reopen();
    pick(w, QStringLiteral("12050"));
    // Boxes records the message boxes that appear while it is alive, so the count below covers
    // only what this test raises.
    Boxes boxes;
    testing::retype(w->Текст1, count); // a typed blank computes too
    // Typing a blank can itself trigger a computation and a box, so the record is cleared. Only
    // the box raised by Return is counted.
    boxes.clear();
    testing::key(w->Текст1, Qt::Key_Return, QStringLiteral("\r"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.lastText(), Уточните);
    QCOMPARE(boxes.lastTitle(), QStringLiteral("Извините, но ..."));
    QCOMPARE(boxes.all.last().значок, platform::Значок::Информация);
    // The refused quantity leaves only the heading in the mass label. The title and size of the
    // chosen plate stay as they were.
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса "));
    QCOMPARE(w->windowTitle(), QStringLiteral("Пластина 12050 ГОСТ 25403-82 Т15К6"));
    QCOMPARE(text(w->Габарит), plates::Габарит(QStringLiteral("12050")).value());
    quantity(w, QStringLiteral("1"));
    // A valid quantity afterwards raises no further box and restores the mass.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса 167 г"));
}

// Space in an emptied quantity field refuses it once, with one box, and the blank goes in.
void TestPlates::spaceOnEmptiedQuantityRefusesOnce()
{
    Форма59* w = reopen();
    pick(w, QStringLiteral("13011"));
    quantity(w, QStringLiteral("5"));
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса 4,5 г"));
    Boxes boxes;
    // Emptying the field raises no box by itself. Only a key that computes does.
    testing::retype(w->Текст1, QString());
    QCOMPARE(text(w->Текст1), QString());
    QCOMPARE(boxes.count(), 0);
    // Space computes from the field as it is before the blank goes in. Here that is empty, so it
    // is refused with one box, and then the blank is inserted anyway.
    testing::key(w->Текст1, Qt::Key_Space, QStringLiteral(" "));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.lastText(), Уточните);
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса "));
    QCOMPARE(text(w->Текст1), QStringLiteral(" "));
}

// Space reads the field before inserting its blank. "5" gives 4,5 г, and the field then holds "5
// ".
void TestPlates::spaceComputesBeforeTheBlankGoesIn()
{
    Форма59* w = reopen();
    pick(w, QStringLiteral("13011"));
    testing::retype(w->Текст1, QStringLiteral("5"));
    testing::key(w->Текст1, Qt::Key_Space, QStringLiteral(" "));
    QCOMPARE(text(w->Текст1), QStringLiteral("5 "));
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса 4,5 г"));
    // The next blank reads "5 ", which still counts.
    testing::key(w->Текст1, Qt::Key_Space, QStringLiteral(" "));
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса 4,5 г"));
    QCOMPARE(text(w->Текст1), QStringLiteral("5  "));
}

void TestPlates::otherKeysComputeNothing()
{
    Форма59* w = reopen();
    pick(w, QStringLiteral("13011"));
    // The typed 0 joins the starting "1". The expected 9 г later is ten plates at 0,9 г.
    testing::type(w->Текст1, QStringLiteral("0"));
    // Tab moves focus without computing, so the label still shows one plate.
    testing::key(w->Текст1, Qt::Key_Tab);
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса 0,9 г"));
    // Keypad Enter computes just as Return does.
    testing::key(w->Текст1, Qt::Key_Enter, QStringLiteral("\r"));
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса 9 г"));
}

// Choosing a standard fills its grade list and its designation list and clears the selection and
// plate fields. It leaves the execution heading and the window title as the last pick set them.
void TestPlates::standardChoice()
{
    Форма59* w = reopen();
    pick(w, QStringLiteral("13011"));
    testing::choose(w->Стандарт, QStringLiteral("ГОСТ 25419-90"));
    // The grade box's text stays Т15К6 even though that grade is not in the new list.
    QCOMPARE(items(w->МаркаСплава), (QStringList { "Т14К8", "Т5К10" }));
    QCOMPARE(text(w->МаркаСплава), QStringLiteral("Т15К6"));
    QCOMPARE(items(w->Обозначение), plates::Обозначения(QStringLiteral("ГОСТ 25419-90")));
    QVERIFY(w->Обозначение->selectedItems().isEmpty());
    QCOMPARE(text(w->Назначение), QStringLiteral("Для желобных резцов"));
    QCOMPARE(text(w->Исполнение), QString());
    QCOMPARE(text(w->Габарит), QString());
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса "));
    QCOMPARE(text(w->Метка2), QStringLiteral("Исполнение")); // kept
    QCOMPARE(w->windowTitle(), QStringLiteral("Пластина 13011 ГОСТ 17163-90 Т15К6")); // kept
    // Twice: no growth.
    testing::choose(w->Стандарт, QStringLiteral("ГОСТ 25419-90"));
    QCOMPARE(w->МаркаСплава->count(), 2);
    QCOMPARE(w->Обозначение->count(), 7);

    // A grade with no designation chosen: two blanks after "Пластина".
    testing::choose(w->Стандарт, QStringLiteral("ГОСТ 25394-90"));
    testing::choose(w->МаркаСплава, QStringLiteral("ВК8"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Пластина  ГОСТ 25394-90 ВК8"));
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса "));
}

// Several standards show another standard's pictogram, e.g. ГОСТ 25401-90 uses И25398.
void TestPlates::pictures_data()
{
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("picture");
    QTest::newRow("25401") << "ГОСТ 25401-90"
                           << "И25398";
    QTest::newRow("25409") << "ГОСТ 25409-90"
                           << "И25395";
    QTest::newRow("25422") << "ГОСТ 25422-90"
                           << "И25412";
    QTest::newRow("17163") << "ГОСТ 17163-90"
                           << "И17163";
    QTest::newRow("25426") << "ГОСТ 25426-90"
                           << "И25426";
    QTest::newRow("all") << "Все ГОСТы"
                         << "И00000";
}

void TestPlates::pictures()
{
    QFETCH(QString, standard);
    QFETCH(QString, picture);
    Форма59* w = reopen();
    // Starting from ГОСТ 25404-90 means the next choice always changes the shown picture and
    // purpose, even for "Все ГОСТы".
    testing::choose(w->Стандарт, QStringLiteral("ГОСТ 25404-90"));
    QCOMPARE(text(w->Назначение),
        QStringLiteral("Для фасочных резцов и резцов для обработки пазов типа 'ласточкин хвост'"));
    testing::choose(w->Стандарт, standard);
    QCOMPARE(w->ПоказаннаяКартинка(), picture);
    // The shown pixmap must equal, image for image, the pixmap of the Рамка1 label whose object
    // name is the picture's name. That label must exist, or the findChild pointer is null.
    QCOMPARE(w->Изображение1->pixmap().toImage(), w->Рамка1->findChild<QLabel*>(picture)->pixmap().toImage());
    QCOMPARE(w->Изображение1->pixmap().size(), QSize(32, 32));
    // Every picture has a drawing of its own size.
    for (QLabel* held : w->Рамка1->findChildren<QLabel*>())
        QCOMPARE(held->pixmap().size(), QSize(32, 32));
    // Рамка1 holds 30 pictogram labels, fewer than the 32 standards, because some standards share
    // a pictogram.
    QCOMPARE(w->Рамка1->findChildren<QLabel*>().size(), 30);
}

// Going back to "Все ГОСТы" empties the grade list, puts Т15К6 back as the text, and restores the
// full list with no picture or purpose.
void TestPlates::allStandardsResetsTheGrade()
{
    Форма59* w = reopen();
    testing::choose(w->Стандарт, QStringLiteral("ГОСТ 25403-82"));
    testing::choose(w->МаркаСплава, QStringLiteral("ВК8"));
    testing::choose(w->Стандарт, QStringLiteral("Все ГОСТы"));
    QCOMPARE(text(w->МаркаСплава), QStringLiteral("Т15К6"));
    QCOMPARE(w->МаркаСплава->count(), 0);
    QCOMPARE(w->ПоказаннаяКартинка(), QStringLiteral("И00000"));
    QCOMPARE(text(w->Назначение), QString());
    QCOMPARE(w->Обозначение->count(), 548);
    // A pick from the full list keeps Т15К6, so 12050 shows its catalogue mass of 167 г.
    pick(w, QStringLiteral("12050"));
    QCOMPARE(text(w->МаркаСплава), QStringLiteral("Т15К6"));
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса 167 г"));
    // A designation keeps the grade the box shows.
    testing::choose(w->МаркаСплава, QStringLiteral("ВК8"));
    pick(w, QStringLiteral("12070"));
    QCOMPARE(text(w->МаркаСплава), QStringLiteral("ВК8"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Пластина 12070 ГОСТ 25403-82 ВК8"));
}

void TestPlates::typedGradeCountsInTheMass()
{
    Форма59* w = reopen();
    pick(w, QStringLiteral("12050"));
    // Typing a grade does not recompute, so the label keeps the Т15К6 mass until the next quantity
    // entry.
    testing::retype(w->МаркаСплава, QStringLiteral("ВК8"));
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса 167 г")); // typing runs nothing
    quantity(w, QStringLiteral("1"));
    // The computation reads the grade box's text, so a typed grade counts like a chosen one.
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса 214,9 г"));
    testing::retype(w->МаркаСплава, QStringLiteral("ВК9"));
    // ВК9 has no factor, so the mass reads "нет данных" rather than the base mass.
    quantity(w, QStringLiteral("1"));
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса нет данных"));
}

// Typing a standard's name and pressing Return adds no entry and narrows nothing. Only choosing
// from the list does.
void TestPlates::typingIntoTheListsRunsNothing()
{
    Форма59* w = reopen();
    testing::retype(w->Стандарт, QStringLiteral("ГОСТ 25419-90"));
    testing::key(w->Стандарт, Qt::Key_Return, QStringLiteral("\r"));
    QCOMPARE(w->Обозначение->count(), 548);
    QCOMPARE(w->Стандарт->count(), 33);
    QCOMPARE(w->МаркаСплава->count(), 0);
}

void TestPlates::noDesignationShowsNoMass()
{
    Форма59* w = reopen();
    // With nothing picked, a click computes no mass and leaves only the heading.
    testing::click(w->Текст1);
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса "));
    // The quantity is read first even then.
    {
        Boxes boxes;
        quantity(w, QStringLiteral("abc"));
        QCOMPARE(boxes.lastText(), Уточните);
        QCOMPARE(text(w->Метка5), QStringLiteral("Масса "));
        // Restores a valid quantity inside the scope, so no refusal is recorded after Boxes goes
        // away.
        testing::retype(w->Текст1, QStringLiteral("1"));
    }
    pick(w, QStringLiteral("13011"));
    // Choosing the plate's own standard still clears the selection, so the next computation has no
    // designation and shows no mass.
    testing::choose(w->Стандарт, QStringLiteral("ГОСТ 17163-90"));
    quantity(w, QStringLiteral("3"));
    QCOMPARE(text(w->Метка5), QStringLiteral("Масса "));
}

void TestPlates::tabOrder()
{
    Форма59* w = reopen();
    // Tab from the quantity goes to the grade box first.
    QCOMPARE(w->Текст1->nextInFocusChain(), static_cast<QWidget*>(w->МаркаСплава));
    QWidget* next = w->МаркаСплава->nextInFocusChain();
    // An editable combo box has its own child line edit in the focus chain, so those children are
    // skipped to reach the next field itself.
    while (next && next->parent() == w->МаркаСплава)
        next = next->nextInFocusChain();
    QCOMPARE(next, static_cast<QWidget*>(w->Стандарт));
    next = w->Стандарт->nextInFocusChain();
    while (next && next->parent() == w->Стандарт)
        next = next->nextInFocusChain();
    QCOMPARE(next, static_cast<QWidget*>(w->Обозначение));
}

// The quantity and the two lists take text; the window has no result field to type into.
void TestPlates::onlyInputsTakeText_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("quantity") << "Текст1";
    QTest::newRow("standard") << "Стандарт";
    QTest::newRow("grade") << "МаркаСплава";
}

// Shows the window so keyboard and mouse input reach the field, then compares testing::waysIn for
// a typed "7" against testing::ways for the same field.
void TestPlates::onlyInputsTakeText()
{
    QFETCH(QString, field);
    Форма59* w = reopen();
    w->show();
    auto* target = testing::child<QWidget>(w, field);
    QCOMPARE(testing::waysIn(target, QStringLiteral("7")), testing::ways(target));
    QStringList named;
    for (QLineEdit* each : w->findChildren<QLineEdit*>())
        named << (qobject_cast<QComboBox*>(each->parentWidget()) ? each->parentWidget() : each)->objectName();
    named.sort();
    QCOMPARE(named, (QStringList { "МаркаСплава", "Стандарт", "Текст1" }));
}

// Saves screenshots of the opened window, a plate from the full list, and a plate from a narrowed
// list. The purpose label must be tall enough for its wrapped text at its width.
void TestPlates::look()
{
    Форма59* w = reopen();
    testing::shoot(w, QStringLiteral("plates_open"));
    pick(w, QStringLiteral("70641"));
    testing::shoot(w, QStringLiteral("plates_70641"));
    testing::choose(w->Стандарт, QStringLiteral("ГОСТ 25400-90"));
    pick(w, QStringLiteral("21010"));
    testing::shoot(w, QStringLiteral("plates_21010"));
    QVERIFY(w->Назначение->height() >= w->Назначение->heightForWidth(w->Назначение->width()));
    // The thirty pictograms, each pixel shown four times over.
    QWidget sheet;
    sheet.setObjectName(QStringLiteral("sheet"));
    // The sheet is a grid of 6 columns 136 px apart and 5 rows 150 px apart, enough for the 30
    // pictograms.
    sheet.resize(6 * 136, 5 * 150);
    int n = 0;
    for (QLabel* held : w->Рамка1->findChildren<QLabel*>()) {
        auto* big = new QLabel(&sheet);
        // 32 px scaled to 128 px is four times each way. FastTransformation repeats pixels instead
        // of smoothing them.
        big->setPixmap(held->pixmap().scaled(128, 128, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        // Column is n % 6 and row is n / 6. For n = 7 the pictogram sits at x = 136, y = 150, and
        // its name goes 128 px lower in a 20 px strip.
        big->setGeometry(n % 6 * 136, n / 6 * 150, 128, 128);
        auto* name = new QLabel(held->objectName(), &sheet);
        name->setGeometry(n % 6 * 136, n / 6 * 150 + 128, 128, 20);
        ++n;
    }
    testing::shoot(&sheet, QStringLiteral("plates_pictograms"));
}

// Supplies the program's entry point for TestPlates. The moc include after it is needed because
// Q_OBJECT is declared in this .cpp file.
KORVEIN_TEST_MAIN(TestPlates)
#include "tst_plates.moc"
