// The development windows (gas-cutting allowances, developed length of bent parts, cone,
// spring, elbows) driven as a person does; their formulas and tables as tables of cases.
#include "blanks/bend_formulas.h"
#include "blanks/cone_development.h"
#include "blanks/developed_length.h"
#include "blanks/elbows.h"
#include "blanks/gas_cutting.h"
#include "blanks/gas_cutting_table.h"
#include "blanks/spring.h"
#include "platform/number.h"
#include "tests/blanks/window_cases.h"
#include "tests/support/support.h"
#include "tests/support/test_main.h"

#include <QFontInfo>
#include <QtTest>
#include <cmath>

using testing::items;

using namespace blanks;
using testing::Boxes;
using testing::text;

namespace {

// Message texts are compared whole, so every character must match what the windows show, including
// the "\r" that breaks the line inside Чётное. Извините is also the title oneBox expects when a
// caller passes none.
const QString Извините = QStringLiteral("Извините, но ...");
const QString ОшибкаПараметров = QStringLiteral("Ошибка в выборе параметров");
const QString Внимание = QStringLiteral("Внимание!");
const QString Низкоуглеродистая = QStringLiteral("низкоуглеродистой и низколегированной стали");
const QString Среднеуглеродистая = QStringLiteral("среднеуглеродистой и среднелегированной стали");
const QString Чётное = QStringLiteral("Уточните количество частей.\rЭто должно быть четное число!");

// Every test gets its window here, so testing::closeAll always runs before testing::open. The
// cleanup slot calls closeAll again after each test.
template <class W> W* fresh()
{
    testing::closeAll();
    return testing::open<W>();
}

void put(QLineEdit* field, const QString& value)
{
    // Text goes in through testing::retype. Tests that only need a result field preset, such as
    // Текст7 = "55,5", call QLineEdit::setText directly instead.
    testing::retype(field, value);
}

// Exactly one box with this text, title and icon.
bool oneBox(const Boxes& boxes, const QString& текст,
    const QString& заголовок = QStringLiteral("Извините, но ..."),
    platform::Значок значок = platform::Значок::Информация)
{
    // Zero boxes and duplicate boxes both fail. The warning gives the count and the last box's
    // text, so the unexpected refusal can be seen.
    if (boxes.count() != 1) {
        qWarning("%d boxes, the last: %s", boxes.count(), qPrintable(boxes.lastText()));
        return false;
    }
    const platform::Сообщение& box = boxes.all.first();
    // Text, title and icon must all match. Most callers keep the default title Извините and the
    // Информация icon. The elbow count and height refusals pass Внимание as the title instead.
    if (box.текст != текст || box.заголовок != заголовок || box.значок != значок) {
        qWarning("box %s | %s", qPrintable(box.заголовок), qPrintable(box.текст));
        return false;
    }
    return true;
}

// The list keeps the order of the initializer list, so a QCOMPARE against a literal list checks
// each field at its own position.
QStringList texts(std::initializer_list<QLineEdit*> fields)
{
    QStringList list;
    for (QLineEdit* field : fields)
        list << field->text();
    return list;
}

// Collects each row's text in display order, so a whole elbow table compares as one list.
QStringList rows(const QListWidget* list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->item(i)->text();
    return all;
}

bool focused(QWidget* field)
{
    // Compares with the window's own focus widget. Callers first activate the window and put focus
    // on another field, so a true result means the run moved focus here.
    return field->window()->focusWidget() == field;
}

// Sizes typed into Текст1 onwards.
void fill(Форма22* w, const QStringList& sizes)
{
    // sizes[i] goes into поля[i]. A list of n entries fills the first n fields and leaves the
    // others with their old text, which developedLengthShapes relies on.
    for (int i = 0; i < sizes.size(); ++i)
        put(w->поля[i], sizes[i]);
}

} // namespace

// QtTest runs each private slot in turn. A slot ending in _data supplies rows to the slot of the
// same name without the suffix. That slot reads one column per QFETCH and runs once per row.
class TestDevelopments : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test; cleanup follows every test.
    void initTestCase() { testing::prepare(); }
    void cleanup() { testing::closeAll(); }

    // ---- gas cutting ----

    void gasCuttingOpensComputed()
    {
        auto* w = fresh<Форма57>();
        // The opening state is already computed, with no choice made. The first entries are
        // selected and manual cutting (Опция1) is checked, and the three result fields hold 5, 3
        // and 6,5.
        QCOMPARE(w->Метка1->text(),
            QStringLiteral("Припуски на сторону и предельные отклонения по ГОСТ 12169-82 при кислородной "
                           "резке стальных листов "));
        QCOMPARE(w->Комбо1->currentText(), Низкоуглеродистая);
        QCOMPARE(items(w->Комбо1), QStringList({ Низкоуглеродистая, Среднеуглеродистая }));
        // Only the material box takes typing. Thickness and size come only from their lists, which
        // gasCuttingTableWalk matches against the tables.
        QVERIFY(w->Комбо1->isEditable());
        QVERIFY(!w->Комбо2->isEditable() && !w->Комбо3->isEditable());
        QCOMPARE(w->Комбо2->currentText(), QStringLiteral("от 4 до 10"));
        QCOMPARE(w->Комбо3->currentText(), QStringLiteral("от 20 до 500"));
        QVERIFY(w->Опция1->isChecked());
        QCOMPARE(texts({ w->Текст1, w->Текст2, w->Текст3 }), QStringList({ "5", "3", "6,5" }));
        testing::shoot(w, QStringLiteral("gas_open"));
    }

    // Two patterns hold across these rows. At one thickness and cutting kind, Текст3 − Текст1 is
    // the same for both steels: at 40–60 manual, 13,5 − 11 and 15,5 − 13 are both 2,5. The medium
    // steel raises Текст1 and Текст3 by 2 over the low steel and leaves Текст2 at 8.
    void gasCutting_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("machine");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("low, 40-60, 1000-2000, manual")
            << Низкоуглеродистая << "св. 40 до 60"
            << "св. 1000 до 2000" << false << QStringList { "11", "8", "13,5" };
        QTest::newRow("medium, 40-60, 1000-2000, manual")
            << Среднеуглеродистая << "св. 40 до 60"
            << "св. 1000 до 2000" << false << QStringList { "13", "8", "15,5" };
        QTest::newRow("medium, 200-300, 2000-5000, machine")
            << Среднеуглеродистая << "св. 200 до 300"
            << "св. 2000 до 5000" << true << QStringList { "15", "8", "21" };
        // With steel, thickness and cutting kind fixed, the size alone moves all three values,
        // from 3/1/4,5 at 20–500 up to 5/2,5/6,5 at 2000–5000.
        QTest::newRow("machine, 4-10, 20-500") << Низкоуглеродистая << "от 4 до 10"
                                               << "от 20 до 500" << true << QStringList { "3", "1", "4,5" };
        QTest::newRow("machine, 4-10, 500-1000")
            << Низкоуглеродистая << "от 4 до 10"
            << "св. 500 до 1000" << true << QStringList { "3", "1,5", "4,5" };
        QTest::newRow("machine, 4-10, 1000-2000")
            << Низкоуглеродистая << "от 4 до 10"
            << "св. 1000 до 2000" << true << QStringList { "4", "2", "5,5" };
        QTest::newRow("machine, 4-10, 2000-5000")
            << Низкоуглеродистая << "от 4 до 10"
            << "св. 2000 до 5000" << true << QStringList { "5", "2,5", "6,5" };
        QTest::newRow("medium, 200-300, 2000-5000, manual")
            << Среднеуглеродистая << "св. 200 до 300"
            << "св. 2000 до 5000" << false << QStringList { "24", "13", "31" };
    }
    void gasCutting()
    {
        QFETCH(QString, material);
        QFETCH(QString, thickness);
        QFETCH(QString, size);
        QFETCH(bool, machine);
        QFETCH(QStringList, shown);
        auto* w = fresh<Форма57>();
        // Choices go in this order: material, thickness, size, then cutting kind. Each choice
        // recomputes, so the compared fields are those left by the last click.
        testing::choose(w->Комбо1, material);
        testing::choose(w->Комбо2, thickness);
        testing::choose(w->Комбо3, size);
        // Опция2 selects machine cutting and Опция1 manual, as the opening state shows.
        testing::click(machine ? w->Опция2 : w->Опция1);
        QCOMPARE(texts({ w->Текст1, w->Текст2, w->Текст3 }), shown);
        // Data-driven tests append QTest::currentDataTag, so each row gets its own picture name.
        testing::shoot(w, QStringLiteral("gas_") + QTest::currentDataTag());
    }

    // Each choice looks the values up at once; typing a material waits for the next choice.
    void gasCuttingRecomputesOnEveryChoice()
    {
        auto* w = fresh<Форма57>();
        // From the opening defaults (от 4 до 10, от 20 до 500, manual: 5/3/6,5), changing only the
        // thickness gives 8/6/10,5.
        testing::choose(w->Комбо2, QStringLiteral("св. 40 до 60"));
        QCOMPARE(texts({ w->Текст1, w->Текст2, w->Текст3 }), QStringList({ "8", "6", "10,5" }));
        testing::choose(w->Комбо3, QStringLiteral("св. 1000 до 2000"));
        QCOMPARE(texts({ w->Текст1, w->Текст2, w->Текст3 }), QStringList({ "11", "8", "13,5" }));
        // Machine cutting at the same thickness and size lowers all three values, from 11/8/13,5
        // to 7/3,5/9.
        testing::click(w->Опция2);
        QCOMPARE(texts({ w->Текст1, w->Текст2, w->Текст3 }), QStringList({ "7", "3,5", "9" }));
        // Going back to manual restores 11 at once, so the cutting kind recomputes in both
        // directions.
        testing::click(w->Опция1);
        QCOMPARE(w->Текст1->text(), QStringLiteral("11"));
        // A material differing by a trailing blank is another steel, once a choice is made.
        testing::key(w->Комбо1, Qt::Key_End);
        testing::type(w->Комбо1, QStringLiteral(" "));
        // The typed blank reaches the box text at once, but Текст1 still shows 11, because typing
        // is not a choice.
        QCOMPARE(w->Комбо1->currentText(), Низкоуглеродистая + QLatin1Char(' '));
        QCOMPARE(w->Текст1->text(), QStringLiteral("11"));
        // Re-choosing the same size recomputes with the edited text. The result 13/8/15,5 equals
        // the gasCutting row "medium, 40-60, 1000-2000, manual", so this text is not looked up as
        // the low-carbon steel.
        testing::choose(w->Комбо3, QStringLiteral("св. 1000 до 2000"));
        QCOMPARE(texts({ w->Текст1, w->Текст2, w->Текст3 }), QStringList({ "13", "8", "15,5" }));
    }

    void gasCuttingHandBack()
    {
        auto* w = fresh<Форма57>();
        testing::choose(w->Комбо2, QStringLiteral("св. 40 до 60"));
        // Double-clicking Текст1 hands its "8" to the value testing::registerX reports.
        testing::doubleClick(w->Текст1);
        QCOMPARE(testing::registerX(), QStringLiteral("8"));
        // Текст2 (6) and Текст3 (10,5) hand nothing on: the value stays 8 after each of them.
        for (QLineEdit* field : { w->Текст2, w->Текст3 }) {
            testing::doubleClick(field);
            QCOMPARE(testing::registerX(), QStringLiteral("8"));
        }
        // A non-numeric Текст1 hands nothing on either, so the earlier 8 stays.
        w->Текст1->setText(QStringLiteral("-"));
        testing::doubleClick(w->Текст1);
        QCOMPARE(testing::registerX(), QStringLiteral("8"));
        // Typing into a result field is refused, and Текст2 keeps the looked-up 6.
        testing::type(w->Текст2, QStringLiteral("12,5"));
        QCOMPARE(w->Текст2->text(), QStringLiteral("6"));
    }

    // Every thickness and size the window offers is a key of both tables and of the addends.
    void gasCuttingTableWalk()
    {
        // The window offers eight thicknesses and four sizes, and each of the three tables holds
        // eight rows. These counts agree with one row per offered thickness once every lookup
        // below succeeds.
        QCOMPARE(Форма57::Толщины().size(), 8);
        QCOMPARE(Форма57::Размеры().size(), 4);
        QCOMPARE(РучнаяРезка().size(), std::size_t(8));
        QCOMPARE(МашиннаяРезка().size(), std::size_t(8));
        QCOMPARE(ДобавкиКРезке().size(), std::size_t(8));
        for (const QString& толщина : Форма57::Толщины()) {
            QVERIFY(kit::НайтиПоКлючу(РучнаяРезка(), толщина, &РядРезки::толщина));
            QVERIFY(kit::НайтиПоКлючу(МашиннаяРезка(), толщина, &РядРезки::толщина));
            const ДобавкиРезки* д = kit::НайтиПоКлючу(ДобавкиКРезке(), толщина, &ДобавкиРезки::толщина);
            QVERIFY(д);
            // The steel addend is a whole number. Each half-kerf must become whole when doubled,
            // so it is a multiple of 0,5.
            QCOMPARE(д->материал, std::trunc(д->материал));
            QCOMPARE(2 * д->полурезРучной, std::trunc(2 * д->полурезРучной));
            QCOMPARE(2 * д->полурезМашинный, std::trunc(2 * д->полурезМашинный));
            for (const QString& размер : Форма57::Размеры())
                for (bool ручная : { true, false }) {
                    // All 8 × 4 × 2 = 64 combinations of thickness, size and cutting kind must
                    // find a row for the medium steel.
                    const auto п = НайтиПрипускРезки(Среднеуглеродистая, толщина, размер, ручная);
                    QVERIFY(п);
                    QCOMPARE(п->припуск, std::trunc(п->припуск));
                    QCOMPARE(2 * п->отклонение, std::trunc(2 * п->отклонение));
                    // разметка exceeds припуск by exactly the half-kerf of the chosen cutting
                    // kind, read from the addend row of the same thickness.
                    QCOMPARE(п->разметка - п->припуск, ручная ? д->полурезРучной : д->полурезМашинный);
                }
        }
        // Key order is checked as well: the manual table lists thicknesses in the same order as
        // the window's list.
        QCOMPARE(kit::КлючиТаблицы(РучнаяРезка(), &РядРезки::толщина), Форма57::Толщины());
        QStringList размеры;
        // РазмерыРезки yields UTF-16 C strings. They are converted here so the list compares in
        // order with Форма57::Размеры.
        for (const char16_t* размер : РазмерыРезки())
            размеры << QString::fromUtf16(размер);
        QCOMPARE(размеры, Форма57::Размеры());
        // Keys must match exactly. A thickness with a trailing blank finds no row, even with a
        // valid steel and size.
        QVERIFY(!НайтиПрипускРезки(
            Низкоуглеродистая, QStringLiteral("от 4 до 10 "), QStringLiteral("от 20 до 500"), true));
    }

    // ---- developed length ----

    void layerCoefficient_data()
    {
        // A ratio below 1 (0,99 and 0) gives 0,5, while 1 gives 0,41, and 10 gives 0,5 again.
        // Between listed points the rows agree with straight-line interpolation: at 7, 0,48 + (0,5
        // − 0,48)·(7 − 5)/(10 − 5) = 0,488; at 1,75, midway between 0,44 and 0,45.
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("k");
        QTest::newRow("0,99") << 0.99 << 0.5;
        QTest::newRow("1") << 1.0 << 0.41;
        QTest::newRow("1,5") << 1.5 << 0.44;
        QTest::newRow("1,75") << 1.75 << 0.445;
        QTest::newRow("2") << 2.0 << 0.45;
        QTest::newRow("5") << 5.0 << 0.48;
        QTest::newRow("7") << 7.0 << 0.488;
        QTest::newRow("10") << 10.0 << 0.5;
        QTest::newRow("0") << 0.0 << 0.5;
    }
    void layerCoefficient()
    {
        QFETCH(double, r);
        QFETCH(double, k);
        // Compared within 1e-12 rather than exactly, since values such as 0,445 and 0,488 need not
        // come out bit-exact in floating point.
        QVERIFY(std::abs(КоэффициентСлоя(r) - k) < 1e-12);
    }

    void developedLength_data()
    {
        QTest::addColumn<bool>("pipes");
        // The index picks both the shape button in формы and the fields it shows.
        // developedLengthShapes lists the captions for each index.
        QTest::addColumn<int>("shape"); // index of the thumbnail
        QTest::addColumn<QStringList>("sizes");
        QTest::addColumn<QString>("length");
        // The sheet arc's 17,2 agrees with π/2 · (10 + 0,48 · 2) = 17,22, where 0,48 is the
        // coefficient layerCoefficient expects at 10/2 = 5. The pipe arc's 78,5 agrees with π/2 ·
        // (40 + 20/2) = 78,54.
        QTest::newRow("sheets, arc") << false << 0 << QStringList { "2", "10", "90" } << "17,2";
        QTest::newRow("pipes, arc") << true << 0 << QStringList { "20", "40", "90" } << "78,5";
        QTest::newRow("sheets, L bend") << false << 1 << QStringList { "2", "3", "50", "80" } << "126,1";
        QTest::newRow("pipes, L bend") << true << 1 << QStringList { "20", "40", "200", "300" } << "458,4";
        QTest::newRow("sheets, U bend")
            << false << 2 << QStringList { "2", "3", "50", "40", "80" } << "162,2";
        QTest::newRow("pipes, U bend")
            << true << 2 << QStringList { "20", "40", "200", "150", "300" } << "567";
        QTest::newRow("sheets, Z step")
            << false << 3 << QStringList { "2", "3", "50", "80", "60" } << "182,2";
        QTest::newRow("pipes, Z step")
            << true << 3 << QStringList { "20", "40", "200", "300", "250" } << "667";
        QTest::newRow("sheets, hat") << false << 4 << QStringList { "2", "3", "50", "40", "60", "80" }
                                     << "264,4";
        QTest::newRow("pipes, hat") << true << 4 << QStringList { "20", "40", "200", "300", "250", "100" }
                                    << "884";
        // The same sizes give 214,4 for sheets and for pipes. The offset shape's first field is
        // the angle A°, not S or D, so the stock kind does not change its length.
        QTest::newRow("offset, sheets")
            << false << 5 << QStringList { "30", "10", "10", "200", "50", "50" } << "214,4";
        QTest::newRow("offset, pipes")
            << true << 5 << QStringList { "30", "10", "10", "200", "50", "50" } << "214,4";
        QTest::newRow("sheets, V bend") << false << 6 << QStringList { "2", "4", "60", "100" } << "189,5";
        QTest::newRow("pipes, V bend") << true << 6 << QStringList { "20", "40", "90", "300" } << "382,8";
        // A pipe of D 0 is accepted, unlike S 0 in developedLengthFailure. With the other sizes
        // equal it gives 482,8, against 458,4 for D 20.
        QTest::newRow("pipes, L bend, D 0")
            << true << 1 << QStringList { "0", "40", "200", "300" } << "482,8";
    }
    void developedLength()
    {
        QFETCH(bool, pipes);
        QFETCH(int, shape);
        QFETCH(QStringList, sizes);
        QFETCH(QString, length);
        auto* w = fresh<Форма22>();
        Boxes boxes;
        // The stock kind is clicked before the shape. developedLengthStockKind shows the kind is
        // kept across a shape change.
        testing::click(pipes ? w->Опция7 : w->Опция6);
        testing::click(w->формы[shape]);
        fill(w, sizes);
        testing::click(w->Комманда1);
        // A successful run shows no box at all, not even a notice.
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(w->Текст7->text(), length);
        testing::shoot(w, QStringLiteral("bend_") + QTest::currentDataTag());
        // The length is handed on by double-click, as the gas-cutting Текст1 is.
        testing::doubleClick(w->Текст7);
        QCOMPARE(testing::registerX(), length);
    }

    // A run that fails leaves no length beside sizes it does not belong to.
    void developedLengthFailure_data()
    {
        // S 0 is refused for every shape whose first field is a thickness. The offset shape (index
        // 5) starts with A° and is refused here through its web size. V-bend angles of 0, 200 and
        // 360 are refused, while 60 and 90 pass in developedLength.
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("sizes");
        QTest::newRow("arc, S 0") << 0 << QStringList { "0", "10", "90" };
        QTest::newRow("L bend, S 0") << 1 << QStringList { "0", "3", "50", "80" };
        QTest::newRow("U bend, S 0") << 2 << QStringList { "0", "3", "50", "40", "80" };
        QTest::newRow("Z step, S 0") << 3 << QStringList { "0", "3", "50", "80", "60" };
        QTest::newRow("hat, S 0") << 4 << QStringList { "0", "3", "50", "40", "60", "80" };
        QTest::newRow("V bend, S 0") << 6 << QStringList { "0", "4", "60", "100" };
        QTest::newRow("L bend below 0") << 1 << QStringList { "2", "3", "1", "1" };
        QTest::newRow("V bend, legs too short") << 6 << QStringList { "2", "4", "60", "10" };
        QTest::newRow("V bend, A 0") << 6 << QStringList { "2", "4", "0", "100" };
        QTest::newRow("V bend, A 360") << 6 << QStringList { "2", "4", "360", "100" };
        QTest::newRow("V bend, A 200") << 6 << QStringList { "2", "4", "200", "100" };
        QTest::newRow("offset, web below 0") << 5 << QStringList { "30", "10", "10", "100", "50", "50" };
        QTest::newRow("a size below 0") << 1 << QStringList { "2", "3", "-5", "80" };
        QTest::newRow("an empty size") << 2 << QStringList { "2", "3", "50", "", "80" };
        QTest::newRow("no number") << 0 << QStringList { "2", "десять", "90" };
    }
    void developedLengthFailure()
    {
        QFETCH(int, shape);
        QFETCH(QStringList, sizes);
        auto* w = fresh<Форма22>();
        testing::click(w->формы[shape]);
        // The preset "55,5" makes the clearing visible: after the refusal Текст7 must be empty
        // rather than keep an unrelated value.
        w->Текст7->setText(QStringLiteral("55,5"));
        fill(w, sizes);
        Boxes boxes;
        testing::click(w->Комманда1);
        QVERIFY(oneBox(boxes, ОшибкаПараметров));
        QCOMPARE(w->Текст7->text(), QString());
    }

    void developedLengthOffsetAngle_data()
    {
        QTest::addColumn<QString>("angle");
        // 0, 90 and 120 are all refused, while 30 passes in developedLength, so both 0 and 90 lie
        // outside the accepted range.
        QTest::newRow("0") << "0";
        QTest::newRow("90") << "90";
        QTest::newRow("120") << "120";
    }
    void developedLengthOffsetAngle()
    {
        QFETCH(QString, angle);
        auto* w = fresh<Форма22>();
        testing::click(w->формы[5]);
        fill(w, { angle, "10", "10", "200", "50", "50" });
        w->Текст7->setText(QStringLiteral("1"));
        // The window is activated and focus parked on поля[3]. The check below then shows the
        // refusal moved focus to поля[0], the A° field of this shape.
        QApplication::setActiveWindow(w);
        w->поля[3]->setFocus();
        Boxes boxes;
        testing::click(w->Комманда1);
        // The doubled apostrophes and the missing blank after "0°" belong to the expected text and
        // must match exactly.
        QVERIFY(oneBox(boxes, QStringLiteral("Уточните угол ''A'', он должен быть в пределах от 0°до 90°!")));
        QVERIFY(focused(w->поля[0]));
        QCOMPARE(w->Текст7->text(), QString());
    }

    void developedLengthShapes_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("sketch");
        QTest::addColumn<QStringList>("captions"); // of the fields shown
        // The captions give both the count and the order of visible fields. The arc shows three
        // fields, and the offset and hat shapes show all six.
        QTest::newRow("arc") << 0 << "Рисунок1" << QStringList { "S", "R", "A°" };
        QTest::newRow("L bend") << 1 << "Рисунок2" << QStringList { "S", "R", "h", "L1" };
        QTest::newRow("U bend") << 2 << "Рисунок3" << QStringList { "S", "R", "h1", "h2", "L1" };
        QTest::newRow("Z step") << 3 << "Рисунок4" << QStringList { "S", "R", "h", "L1", "L2" };
        QTest::newRow("hat") << 4 << "Рисунок5" << QStringList { "S", "R", "h", "L1", "L2", "L3" };
        QTest::newRow("offset") << 5 << "Рисунок8" << QStringList { "A°", "R1", "R2", "L", "L1", "L2" };
        QTest::newRow("V bend") << 6 << "Рисунок9" << QStringList { "S", "R", "A°", "L" };
    }
    void developedLengthShapes()
    {
        QFETCH(int, shape);
        QFETCH(QString, sketch);
        QFETCH(QStringList, captions);
        auto* w = fresh<Форма22>();
        // All six fields and Текст7 are filled first, so the test can see which fields hide, which
        // keep their text and whether the result is cleared.
        fill(w, { "1", "2", "3", "4", "5", "6" });
        w->Текст7->setText(QStringLiteral("9"));
        // The thumbnail chooses the shape as its button does.
        QTest::mouseClick(w->миниатюры[shape], Qt::LeftButton);
        QVERIFY(w->формы[shape]->isChecked());
        // Choosing a shape clears the previous length, because it no longer belongs to the shown
        // sizes.
        QVERIFY(w->Текст7->text().isEmpty());
        for (kit::Чертёж* эскиз : w->эскизы)
            QCOMPARE(эскиз->isVisibleTo(w), эскиз->objectName() == sketch);
        for (int i = 0; i < 6; ++i) {
            // The first captions.size() fields and captions are visible and the rest hidden. The
            // loop covers all six slots, so a stray visible field fails.
            QCOMPARE(w->поля[i]->isVisibleTo(w), i < captions.size());
            QCOMPARE(w->подписи[i]->isVisibleTo(w), i < captions.size());
            if (i < captions.size())
                QCOMPARE(w->подписи[i]->text(), captions[i]);
            QCOMPARE(w->поля[i]->text(), QString::number(i + 1)); // hidden fields keep their text
        }
        testing::shoot(w, QStringLiteral("bend_shape_") + QTest::currentDataTag());
    }

    // The kind of stock names the thickness alike in the caption and on the sketches.
    void developedLengthStockKind()
    {
        auto* w = fresh<Форма22>();
        // The window opens on the arc with sheet stock, and every sketch letter in буквы reads S.
        QVERIFY(w->формы[0]->isChecked() && w->Опция6->isChecked());
        for (QLabel* буква : w->буквы)
            QCOMPARE(буква->text(), QStringLiteral("S"));
        // Switching the stock kind keeps this "7". A shape change clears Текст7 instead, as
        // developedLengthShapes shows.
        w->Текст7->setText(QStringLiteral("7"));
        testing::click(w->Опция7);
        QCOMPARE(w->подписи[0]->text(), QStringLiteral("D"));
        for (QLabel* буква : w->буквы)
            QCOMPARE(буква->text(), QStringLiteral("D"));
        QCOMPARE(w->Текст7->text(), QStringLiteral("7"));

        // On the offset shape the first caption stays A° with either kind, while the sketch
        // letters still follow the kind.
        testing::click(w->формы[5]);
        QCOMPARE(w->подписи[0]->text(), QStringLiteral("A°"));
        testing::click(w->Опция6);
        QCOMPARE(w->подписи[0]->text(), QStringLiteral("A°"));
        for (QLabel* буква : w->буквы)
            QCOMPARE(буква->text(), QStringLiteral("S"));
        // A kind chosen while on the offset shape carries over: back on the L bend, both the
        // caption and the letters read D.
        testing::click(w->Опция7);
        testing::click(w->формы[1]);
        QCOMPARE(w->подписи[0]->text(), QStringLiteral("D"));
        QCOMPARE(w->буквы[1]->text(), QStringLiteral("D"));
        testing::shoot(w, QStringLiteral("bend_pipes"));
    }

    // ---- cone ----

    void cone_data()
    {
        // In the first row, 111,8 agrees with the slant √(50² + 100²) from half the diameter
        // difference and h. 160° 59' 49" agrees with 360 · 100 / 223,6, where 223,6 = 111,8 · 200
        // / 100. 441,1 agrees with 2 · 223,6 · sin 80,5°.
        QTest::addColumn<QStringList>("sizes"); // D, D1, h
        QTest::addColumn<bool>("ring");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("200, 100, 100") << QStringList { "200", "100", "100" } << false
                                       << QStringList { "160° 59' 49\"", "111,8", "205,2", "R224", "441,1" };
        // With D1 0, the angle 38° 0' 22" agrees with 360 − 360 · 100 / 111,8 = 38,006, the same
        // value angleText formats.
        QTest::newRow("200, 0, 50") << QStringList { "200", "0", "50" } << true
                                    << QStringList { "38° 0' 22\"", "111,8", "217,5", "R111,8", "*223,6" };
        // 5 · 360 / 600,02 comes to 2,9999°. Its minutes and seconds round up and carry into a
        // whole 3° 0' 0".
        QTest::newRow("10, 5, 300: seconds carried") << QStringList { "10", "5",
            "300" } << false << QStringList { "3° 0' 0\"", "300", "300,1", "R600", "31,4" };
    }
    void cone()
    {
        QFETCH(QStringList, sizes);
        QFETCH(bool, ring);
        QFETCH(QStringList, shown);
        auto* w = fresh<Форма23>();
        // Neither drawing shows before the first run.
        QVERIFY(!w->Рисунок2->isVisibleTo(w) && !w->Рисунок3->isVisibleTo(w));
        put(w->D, sizes[0]);
        put(w->D1, sizes[1]);
        put(w->h, sizes[2]);
        Boxes boxes;
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 0);
        // D1 0 shows Рисунок3 with the Текст11…Текст55 set. Any other accepted D1 shows Рисунок2
        // with Текст1…Текст5.
        QCOMPARE(w->Рисунок2->isVisibleTo(w), !ring);
        QCOMPARE(w->Рисунок3->isVisibleTo(w), ring);
        if (ring)
            QCOMPARE(texts({ w->Текст11, w->Текст22, w->Текст33, w->Текст44, w->Текст55 }), shown);
        else
            QCOMPARE(texts({ w->Текст1, w->Текст2, w->Текст3, w->Текст4, w->Текст5 }), shown);
        testing::shoot(w, QStringLiteral("cone_") + QTest::currentDataTag());
    }

    void coneDrawingsSwap()
    {
        auto* w = fresh<Форма23>();
        put(w->D, QStringLiteral("200"));
        put(w->D1, QStringLiteral("0"));
        put(w->h, QStringLiteral("50"));
        testing::click(w->Комманда1);
        QVERIFY(w->Рисунок3->isVisibleTo(w));
        // The second run switches from the D1 0 drawing to Рисунок2. Only the shown drawing's
        // fields are rewritten.
        put(w->D1, QStringLiteral("100"));
        put(w->h, QStringLiteral("100"));
        testing::click(w->Комманда1);
        QVERIFY(w->Рисунок2->isVisibleTo(w) && !w->Рисунок3->isVisibleTo(w));
        QCOMPARE(w->Текст44->text(), QStringLiteral("R111,8")); // the hidden drawing keeps its texts
    }

    void coneRefusals_data()
    {
        QTest::addColumn<QStringList>("sizes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("focusTop");
        // D1 equal to or above D gets its own message and moves focus to D1. A zero or empty h, a
        // negative D1 or a negative h get the general message. D1 0 itself passes in cone.
        QTest::newRow("D equal to D1")
            << QStringList { "100", "100", "50" } << "D1 должен быть менее D" << true;
        QTest::newRow("D1 above D") << QStringList { "100", "150", "50" } << "D1 должен быть менее D" << true;
        QTest::newRow("h 0") << QStringList { "200", "100", "0" } << ОшибкаПараметров << false;
        QTest::newRow("no h") << QStringList { "200", "100", "" } << ОшибкаПараметров << false;
        QTest::newRow("D1 below 0") << QStringList { "200", "-100", "100" } << ОшибкаПараметров << false;
        QTest::newRow("h below 0") << QStringList { "200", "100", "-100" } << ОшибкаПараметров << false;
    }
    void coneRefusals()
    {
        QFETCH(QStringList, sizes);
        QFETCH(QString, message);
        QFETCH(bool, focusTop);
        auto* w = fresh<Форма23>();
        put(w->D, QStringLiteral("200"));
        put(w->D1, QStringLiteral("100"));
        put(w->h, QStringLiteral("100"));
        // A valid first run fills Текст1…Текст5, so the refusal's clearing can be seen.
        testing::click(w->Комманда1);
        put(w->D, sizes[0]);
        put(w->D1, sizes[1]);
        put(w->h, sizes[2]);
        QApplication::setActiveWindow(w);
        // Focus is parked on h, so focused(D1) below shows the refusal moved it.
        w->h->setFocus();
        Boxes boxes;
        testing::click(w->Комманда1);
        QVERIFY(oneBox(boxes, message));
        if (focusTop)
            QVERIFY(focused(w->D1));
        // Рисунок2 stays visible after a refusal, even though its fields are emptied.
        QVERIFY(w->Рисунок2->isVisibleTo(w));
        // No size of the last pattern stays beside the refused diameters.
        QCOMPARE(texts({ w->Текст1, w->Текст2, w->Текст3, w->Текст4, w->Текст5 }), QStringList(5, QString()));
    }

    void angleText_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QString>("shown");
        // 0,99995° is 59,997', so 59' and 59,8". The seconds round to 60 and carry into minutes,
        // and the minutes carry into degrees, giving 101° 0' 0".
        QTest::newRow("100,99995") << 100.99995 << "101° 0' 0\"";
        // 0,00611° · 60 = 0,367', so 0 minutes, and 0,367 · 60 = 22 seconds.
        QTest::newRow("38,006") << 38.00611 << "38° 0' 22\"";
        QTest::newRow("10,5") << 10.5 << "10° 30' 0\"";
        QTest::newRow("0") << 0.0 << "0° 0' 0\"";
    }
    void angleText()
    {
        QFETCH(double, degrees);
        QFETCH(QString, shown);
        QCOMPARE(ТекстУгла(degrees), shown);
    }

    // ---- spring ----

    void spring_data()
    {
        QTest::addColumn<bool>("tension");
        QTest::addColumn<QStringList>("sizes"); // D, d, H, t
        QTest::addColumn<QStringList>("shown");
        // The mass follows the length in the same ratio: 0,016/647 and 0,037/1498 are both about
        // 2,47e-5. H 3 (1,5 times d 2) is still accepted.
        QTest::newRow("compression") << false << QStringList { "20", "2", "50", "5" }
                                     << QStringList { "647", "0,016" };
        QTest::newRow("tension") << true << QStringList { "20", "2", "50", "" }
                                 << QStringList { "1498", "0,037" };
        QTest::newRow("compression, H 1,5·d")
            << false << QStringList { "20", "2", "3", "5" } << QStringList { "114", "0,003" };
    }
    void spring()
    {
        QFETCH(bool, tension);
        QFETCH(QStringList, sizes);
        QFETCH(QStringList, shown);
        auto* w = fresh<Форма24>();
        // Tension is chosen before the sizes. In tension t is hidden, as springKinds shows, and it
        // is left empty here.
        if (tension)
            testing::click(w->Опция2);
        put(w->D, sizes[0]);
        put(w->D1, sizes[1]);
        put(w->h, sizes[2]);
        put(w->t, sizes[3]);
        Boxes boxes;
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(texts({ w->L, w->M }), shown);
        testing::shoot(w, QStringLiteral("spring_") + QTest::currentDataTag());
        // Both results hand their shown text on by double-click.
        for (QLineEdit* field : { w->L, w->M }) {
            testing::doubleClick(field);
            QCOMPARE(testing::registerX(), field->text());
        }
    }

    void springRefusals_data()
    {
        QTest::addColumn<bool>("tension");
        QTest::addColumn<QStringList>("sizes");
        QTest::addColumn<QString>("message");
        // D 6 with d 2 gets its own message. Zero pitch, H 0,5 (below 1,5 · 2 = 3), negative H,
        // zero wire and missing H all get the general one.
        QTest::newRow("D 6, d 2") << false << QStringList { "6", "2", "50", "5" }
                                  << "Уточните диаметры проволоки и пружины!";
        QTest::newRow("pitch 0") << false << QStringList { "20", "2", "50", "0" } << ОшибкаПараметров;
        QTest::newRow("H below 1,5·d") << false << QStringList { "20", "2", "0,5", "1" } << ОшибкаПараметров;
        QTest::newRow("H below 0") << true << QStringList { "20", "2", "-50", "" } << ОшибкаПараметров;
        QTest::newRow("wire 0") << true << QStringList { "20", "0", "50", "" } << ОшибкаПараметров;
        QTest::newRow("no H") << false << QStringList { "20", "2", "", "5" } << ОшибкаПараметров;
    }
    void springRefusals()
    {
        QFETCH(bool, tension);
        QFETCH(QStringList, sizes);
        QFETCH(QString, message);
        auto* w = fresh<Форма24>();
        if (tension)
            testing::click(w->Опция2);
        put(w->D, QStringLiteral("20"));
        put(w->D1, QStringLiteral("2"));
        put(w->h, QStringLiteral("50"));
        put(w->t, QStringLiteral("5"));
        // A valid first run fills L and M, and the check confirms it. Without it the cleared
        // results after the refusal would prove nothing.
        testing::click(w->Комманда1);
        QVERIFY(!w->L->text().isEmpty() && !w->M->text().isEmpty());
        put(w->D, sizes[0]);
        put(w->D1, sizes[1]);
        put(w->h, sizes[2]);
        put(w->t, sizes[3]);
        Boxes boxes;
        testing::click(w->Комманда1);
        QVERIFY(oneBox(boxes, message));
        QCOMPARE(texts({ w->L, w->M }), QStringList({ "", "" }));
    }

    void springKinds()
    {
        auto* w = fresh<Форма24>();
        QVERIFY(w->Опция1->isChecked());
        QVERIFY(w->Рисунок1->isVisibleTo(w) && !w->Рисунок2->isVisibleTo(w));
        QVERIFY(w->t->isVisibleTo(w));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Метка7"))->text(), QStringLiteral("Mасса, кг"));
        put(w->D, QStringLiteral("20"));
        put(w->D1, QStringLiteral("2"));
        put(w->h, QStringLiteral("50"));
        put(w->t, QStringLiteral("5"));
        testing::click(w->Комманда1);
        // Switching kind clears L and M, swaps the drawing and hides t with its caption Метка1. t
        // keeps "5", so the value is still in the field.
        testing::click(w->Опция2);
        QCOMPARE(texts({ w->L, w->M }), QStringList({ "", "" }));
        QVERIFY(!w->Рисунок1->isVisibleTo(w) && w->Рисунок2->isVisibleTo(w));
        QVERIFY(!w->t->isVisibleTo(w) && !w->Метка1->isVisibleTo(w));
        QCOMPARE(w->t->text(), QStringLiteral("5"));
        testing::shoot(w, QStringLiteral("spring_tension_open"));
    }

    // ---- elbows ----

    void elbowRows_data()
    {
        // In the first row, 314,2 = π · 100 and 19,63 = 314,16 / 16. The 9 rows (16/2 + 1) run X
        // from 0 to half the width, 157,1, and Y from H2 100 down to H1 50. For the pipe, 301,6 =
        // π · (100 − 4), 18,85 = 301,6 / 16 and the top Y is 98.
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QStringList>("sizes"); // D, H1, H2, b, N
        QTest::addColumn<QString>("overall");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("view 1") << 1 << false << QStringList { "100", "50", "100", "", "16" }
                                << "Габаритные размеры - 314,2 x 100"
                                << "Длина 1 отрезка - 19,63"
                                << QStringList { "        0 - 100", "   19,6 - 98,1", "   39,3 - 92,7",
                                       "   58,9 - 84,6", "   78,5 - 75", "   98,2 - 65,4", "  117,8 - 57,3",
                                       "  137,4 - 51,9", "  157,1 - 50" };
        // The N 8 rows are every other row of the N 16 table, with the same X and Y values.
        QTest::newRow("view 1, N 8") << 1 << false << QStringList { "100", "50", "100", "", "8" }
                                     << "Габаритные размеры - 314,2 x 100"
                                     << "Длина 1 отрезка - 39,27"
                                     << QStringList { "        0 - 100", "   39,3 - 92,7", "   78,5 - 75",
                                            "  117,8 - 57,3", "  157,1 - 50" };
        QTest::newRow("view 1, pipe")
            << 1 << true << QStringList { "100", "50", "100", "4", "16" } << "Габаритные размеры - 301,6 x 98"
            << "Длина 1 отрезка - 18,85"
            << QStringList { "        0 - 98", "   18,8 - 96,2", "   37,7 - 91", "   56,5 - 83,2",
                   "   75,4 - 74", "   94,2 - 64,8", "  113,1 - 57", "  131,9 - 51,8", "  150,8 - 50" };
        // View 3 is symmetric: Y falls from 120 to 102,4 at the middle and rises back to 120.
        QTest::newRow("view 3") << 3 << false << QStringList { "100", "80", "120", "", "16" }
                                << "Габаритные размеры - 314,2 x 120"
                                << "Длина 1 отрезка - 19,63"
                                << QStringList { "        0 - 120", "   19,6 - 117,1", "   39,3 - 110,7",
                                       "   58,9 - 104,8", "   78,5 - 102,4", "   98,2 - 104,8",
                                       "  117,8 - 110,7", "  137,4 - 117,1", "  157,1 - 120" };
        QTest::newRow("view 3, pipe")
            << 3 << true << QStringList { "100", "80", "120", "4", "16" }
            << "Габаритные размеры - 301,6 x 118,4"
            << "Длина 1 отрезка - 18,85"
            << QStringList { "        0 - 118,4", "   18,8 - 115,9", "   37,7 - 110", "   56,5 - 104,6",
                   "   75,4 - 102,4", "   94,2 - 104,6", "  113,1 - 110", "  131,9 - 115,9",
                   "  150,8 - 118,4" };
        QTest::newRow("view 1, N 2") << 1 << false << QStringList { "100", "50", "100", "", "2" }
                                     << "Габаритные размеры - 314,2 x 100"
                                     << "Длина 1 отрезка - 157,08"
                                     << QStringList { "        0 - 100", "  157,1 - 50" };
        // Equal heights give a flat row of Y 70. N 4 gives 3 rows, N/2 + 1, as the other counts
        // do.
        QTest::newRow("view 1, equal heights")
            << 1 << false << QStringList { "100", "70", "70", "", "4" } << "Габаритные размеры - 314,2 x 70"
            << "Длина 1 отрезка - 78,54" << QStringList { "        0 - 70", "   78,5 - 70", "  157,1 - 70" };
    }
    void elbowRows()
    {
        QFETCH(int, view);
        QFETCH(bool, pipe);
        QFETCH(QStringList, sizes);
        QFETCH(QString, overall);
        QFETCH(QString, part);
        QFETCH(QStringList, list);
        auto* w = fresh<Форма31>();
        // The view is chosen by clicking its picture. elbowViews shows that a picture click checks
        // the matching option.
        QTest::mouseClick(view == 1 ? w->Изображение1 : w->Изображение3, Qt::LeftButton);
        // Pipe mode is chosen before the sizes are typed, so the run reads b as the wall.
        if (pipe)
            testing::choose(w->Комбо1, QStringLiteral("трубы"));
        put(w->D, sizes[0]);
        put(w->H1, sizes[1]);
        put(w->H2, sizes[2]);
        put(w->b, sizes[3]);
        put(w->N, sizes[4]);
        Boxes boxes;
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(w->Метка2->text(), overall);
        QCOMPARE(w->Метка3->text(), part);
        QCOMPARE(rows(w->Список1), list);
        testing::shoot(w, QStringLiteral("elbow_") + QTest::currentDataTag());
    }

    void elbowView2()
    {
        auto* w = fresh<Форма31>();
        testing::click(w->Опция2);
        put(w->D, QStringLiteral("100"));
        put(w->H1, QStringLiteral("50"));
        put(w->H2, QStringLiteral("100"));
        testing::click(w->Комманда1);
        QCOMPARE(w->Метка2->text(), QStringLiteral("Габаритные размеры - 314,2 x 100"));
        QCOMPARE(w->Метка3->text(), QStringLiteral("Длина 1 отрезка - 19,63"));
        const QStringList list = rows(w->Список1);
        // Same count and X positions as view 1 with these sizes, but Y runs from 50 to 25, half of
        // view 1's 100 to 50.
        QCOMPARE(list.size(), 9);
        QCOMPARE(list.first(), QStringLiteral("        0 - 50"));
        QCOMPARE(list.last(), QStringLiteral("  157,1 - 25"));
        testing::shoot(w, QStringLiteral("elbow_view 2"));
    }

    void elbowRowText_data()
    {
        QTest::addColumn<double>("X");
        QTest::addColumn<double>("Y");
        QTest::addColumn<QString>("row");
        // X is rounded to one decimal and right-aligned to seven characters, then " - " and Y
        // follow. A wider X is not cut: 123456,7 keeps all eight characters.
        QTest::newRow("1 character") << 5.0 << 1.0 << "      5 - 1";
        QTest::newRow("4 characters") << 19.6 << 98.1 << "   19,6 - 98,1";
        QTest::newRow("7 characters") << 12345.6 << 2.0 << "12345,6 - 2";
        QTest::newRow("8 characters") << 123456.7 << 2.0 << "123456,7 - 2";
    }
    void elbowRowText()
    {
        QFETCH(double, X);
        QFETCH(double, Y);
        QFETCH(QString, row);
        QCOMPARE(СтрокаОтвода(X, Y), row);
    }

    void elbowCount_data()
    {
        QTest::addColumn<QString>("count");
        // Every row gets the same Чётное box under Внимание. Elsewhere 2, 4, 8, 16 and 1000 pass,
        // while 1002 here does not.
        QTest::newRow("odd") << "15";
        QTest::newRow("a fractional half") << "3,5";
        QTest::newRow("0") << "0";
        QTest::newRow("negative") << "-2";
        QTest::newRow("empty") << "";
        QTest::newRow("no number") << "шесть";
        QTest::newRow("above 1000") << "1002";
    }
    void elbowCount()
    {
        QFETCH(QString, count);
        auto* w = fresh<Форма31>();
        put(w->D, QStringLiteral("100"));
        put(w->H1, QStringLiteral("50"));
        put(w->H2, QStringLiteral("100"));
        // The first run uses the default N 16 and fills 9 rows, so emptying the list after the
        // refusal can be seen.
        testing::click(w->Комманда1);
        QCOMPARE(w->Список1->count(), 9);
        put(w->N, count);
        QApplication::setActiveWindow(w);
        // Focus is parked on D, and the refusal must move it to N.
        w->D->setFocus();
        Boxes boxes;
        testing::click(w->Комманда1);
        QVERIFY(oneBox(boxes, Чётное, Внимание));
        QVERIFY(focused(w->N));
        // The rows and sizes of the last count go with it.
        QCOMPARE(w->Список1->count(), 0);
        QCOMPARE(w->Метка2->text(), QStringLiteral("Габаритные размеры"));
        QCOMPARE(w->Метка3->text(), QStringLiteral("Длина 1 отрезка"));
    }

    void elbowThousandParts()
    {
        auto* w = fresh<Форма31>();
        put(w->D, QStringLiteral("100"));
        put(w->H1, QStringLiteral("50"));
        put(w->H2, QStringLiteral("100"));
        put(w->N, QStringLiteral("1000"));
        testing::click(w->Комманда1);
        // 1000 parts give 1000/2 + 1 = 501 rows. The last row ends at X 157,1 and Y 50, as with N
        // 16.
        QCOMPARE(w->Список1->count(), 501);
        QCOMPARE(w->Список1->item(500)->text(), QStringLiteral("  157,1 - 50"));
    }

    // A run refused after the count check leaves no rows and labels that describe none.
    void elbowRefusals_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QStringList>("sizes"); // D, H1, H2, b
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        const QString высоты = QStringLiteral(
            "Проставьте высоты соответственно эскизу.\rЛевая высота должна быть меньше правой!");
        const QString радиус = QStringLiteral(
            "Уточните значение вырезаемого радиуса и диаметра\rРадиус должен превышать половину диаметра!");
        const QString данные = QStringLiteral("уточните исходные данные!");
        // H1 above H2 is refused in views 1 and 2, with focus on H1. View 3 refuses H1 50 with H2
        // 120 as too small a radius, though it accepts H1 80. Empty, zero or negative sizes, and a
        // missing, negative or full-diameter wall in pipe mode, get the general message.
        QTest::newRow("heights") << 1 << false << QStringList { "100", "100", "50", "" } << высоты << Внимание
                                 << "H1";
        QTest::newRow("heights, view 2")
            << 2 << false << QStringList { "100", "100", "50", "" } << высоты << Внимание << "H1";
        QTest::newRow("radius D/2") << 3 << false << QStringList { "100", "50", "120", "" } << радиус
                                    << Внимание << "";
        QTest::newRow("empty sizes") << 1 << false << QStringList { "", "", "", "" } << данные << Извините
                                     << "";
        QTest::newRow("D 0") << 1 << false << QStringList { "0", "50", "100", "" } << данные << Извините
                             << "";
        QTest::newRow("negative height")
            << 1 << false << QStringList { "100", "-50", "100", "" } << данные << Извините << "";
        QTest::newRow("no wall in the pipe mode")
            << 1 << true << QStringList { "100", "50", "100", "" } << данные << Извините << "";
        QTest::newRow("wall as the diameter")
            << 3 << true << QStringList { "100", "80", "120", "100" } << данные << Извините << "";
        QTest::newRow("negative wall")
            << 1 << true << QStringList { "100", "50", "100", "-4" } << данные << Извините << "";
    }
    void elbowRefusals()
    {
        QFETCH(int, view);
        QFETCH(bool, pipe);
        QFETCH(QStringList, sizes);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        auto* w = fresh<Форма31>();
        testing::click(view == 1 ? w->Опция1 : view == 2 ? w->Опция2 : w->Опция3);
        if (pipe)
            testing::choose(w->Комбо1, QStringLiteral("трубы"));
        put(w->D, QStringLiteral("100"));
        put(w->H1, QStringLiteral("80"));
        put(w->H2, QStringLiteral("120"));
        // b 4 is typed even in template mode. The preliminary run succeeds in every view and mode
        // and fills 9 rows.
        put(w->b, QStringLiteral("4"));
        testing::click(w->Комманда1);
        QCOMPARE(w->Список1->count(), 9);
        put(w->D, sizes[0]);
        put(w->H1, sizes[1]);
        put(w->H2, sizes[2]);
        put(w->b, sizes[3]);
        QApplication::setActiveWindow(w);
        w->H2->setFocus();
        Boxes boxes;
        testing::click(w->Комманда1);
        QVERIFY(oneBox(boxes, message, title));
        QCOMPARE(w->Список1->count(), 0);
        QCOMPARE(w->Метка2->text(), QStringLiteral("Габаритные размеры"));
        QCOMPARE(w->Метка3->text(), QStringLiteral("Длина 1 отрезка"));
        // Focus is checked only where the row names a field. The run starts with focus on H2.
        if (!focus.isEmpty())
            QVERIFY(focused(testing::child<QLineEdit>(w, focus)));
    }

    // ---- every development window ----

    // A run that ends in a refusal or a failure leaves no result beside sizes it does not
    // belong to: the fields empty, the elbow's size lines back at their captions, no rows.
    void runsEndingShort_data()
    {
        // Steps are strings: "click:Name" clicks the widget with that name, and "Name=text" types
        // into it. before brings the window to a filled result, run is the refused run, and
        // emptied lists what the refusal must reset.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("run");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("emptied");
        // The angle 30 is accepted, so Текст7 holds a length before the 90° run.
        const QStringList наклон { "click:Опция8", "Текст1=30", "Текст2=10", "Текст3=10", "Текст4=200",
            "Текст5=50", "Текст6=50", "click:Комманда1" };
        QTest::newRow("offset at 90°")
            << "Форма22" << наклон << QStringList { "Текст1=90", "click:Комманда1" }
            << "Уточните угол ''A'', он должен быть в пределах от 0°до 90°!" << QStringList { "Текст7=" };
        const QStringList дуга { "Текст1=2", "Текст2=10", "Текст3=90", "click:Комманда1" };
        QTest::newRow("arc of S 0") << "Форма22" << дуга << QStringList { "Текст1=0", "click:Комманда1" }
                                    << ОшибкаПараметров << QStringList { "Текст7=" };
        // Both drawings filled, the ring first.
        const QStringList конус { "D=200", "D1=0", "h=50", "click:Комманда1", "D1=100", "h=100",
            "click:Комманда1" };
        // All ten fields of both drawings must end empty, since конус fills both sets before the
        // refusal.
        const QStringList выкройки { "Текст1=", "Текст2=", "Текст3=", "Текст4=", "Текст5=", "Текст11=",
            "Текст22=", "Текст33=", "Текст44=", "Текст55=" };
        QTest::newRow("cone with D1 as D")
            << "Форма23" << конус << QStringList { "D1=200", "click:Комманда1" } << "D1 должен быть менее D"
            << выкройки;
        QTest::newRow("cone of height 0")
            << "Форма23" << конус << QStringList { "h=0", "click:Комманда1" } << ОшибкаПараметров << выкройки;
        const QStringList пружина { "D=20", "D1=2", "h=50", "t=5", "click:Комманда1" };
        QTest::newRow("spring too thin")
            << "Форма24" << пружина << QStringList { "D=6", "click:Комманда1" }
            << "Уточните диаметры проволоки и пружины!" << QStringList { "L=", "M=" };
        QTest::newRow("spring of pitch 0") << "Форма24" << пружина << QStringList { "t=0", "click:Комманда1" }
                                           << ОшибкаПараметров << QStringList { "L=", "M=" };
        const QStringList отвод { "D=100", "H1=50", "H2=100", "click:Комманда1" };
        // Labels go back to their bare captions and Список1 to no rows, as elbowRefusals checks
        // directly.
        const QStringList развертка { "Метка2=Габаритные размеры", "Метка3=Длина 1 отрезка", "Список1=0" };
        QTest::newRow("elbow of an odd count")
            << "Форма31" << отвод << QStringList { "N=15", "click:Комманда1" } << Чётное << развертка;
        QTest::newRow("elbow with heights swapped")
            << "Форма31" << отвод << QStringList { "H1=150", "click:Комманда1" }
            << "Проставьте высоты соответственно эскизу.\rЛевая высота должна быть меньше правой!"
            << развертка;
        QTest::newRow("saddle of a small radius")
            << "Форма31" << QStringList { "click:Опция3", "D=100", "H1=80", "H2=120", "click:Комманда1" }
            << QStringList { "H1=50", "click:Комманда1" }
            << "Уточните значение вырезаемого радиуса и диаметра\rРадиус должен превышать половину диаметра!"
            << развертка;
        QTest::newRow("elbow without a diameter")
            << "Форма31" << отвод << QStringList { "D=", "click:Комманда1" } << "уточните исходные данные!"
            << развертка;
    }
    void runsEndingShort()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, before);
        QFETCH(QStringList, run);
        QFETCH(QString, message);
        QFETCH(QStringList, emptied);
        cases::endsShort(window, before, run, message, emptied, {});
    }

    // Only the fields a person types into take text; every result refuses it.
    void typingOnlyIntoInputs_data()
    {
        // Форма57 lists no inputs. Its values come from choices, and gasCuttingHandBack shows
        // Текст2 refusing typing.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("developed length")
            << "Форма22" << QStringList { "Текст1", "Текст2", "Текст3", "Текст4", "Текст5", "Текст6" };
        QTest::newRow("cone") << "Форма23" << QStringList { "D", "D1", "h" };
        QTest::newRow("spring") << "Форма24" << QStringList { "D", "D1", "h", "t" };
        QTest::newRow("elbows") << "Форма31" << QStringList { "N", "D", "H1", "H2", "b" };
        QTest::newRow("gas cutting") << "Форма57" << QStringList {};
    }
    void typingOnlyIntoInputs()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        cases::typingOnlyIntoInputs(window, inputs);
    }

    void elbowViews()
    {
        auto* w = fresh<Форма31>();
        // The window opens on view 1 in template mode with N 16.
        QVERIFY(w->Опция1->isChecked());
        QCOMPARE(w->Комбо1->currentText(), QStringLiteral("шаблона"));
        QVERIFY(!w->Комбо1->isEditable());
        QCOMPARE(items(w->Комбо1), QStringList({ "шаблона", "трубы" }));
        QCOMPARE(w->N->text(), QStringLiteral("16"));
        QCOMPARE(w->Метка5->text(), QStringLiteral("      Xi      Yi"));
        // A fixed-pitch list font, shared with the Метка5 header, keeps the padded X and Y columns
        // aligned under "Xi" and "Yi".
        QVERIFY(QFontInfo(w->Список1->font()).fixedPitch());
        QCOMPARE(w->Метка5->font(), w->Список1->font());
        QVERIFY(w->Труба_К->isVisibleTo(w) && w->График_1->isVisibleTo(w));
        QVERIFY(!w->Труба_П->isVisibleTo(w) && !w->График_2->isVisibleTo(w));
        QVERIFY(!w->Труба_Р->isVisibleTo(w) && !w->График_3->isVisibleTo(w));
        testing::shoot(w, QStringLiteral("elbow_open"));

        testing::choose(w->Комбо1, QStringLiteral("трубы"));
        put(w->D, QStringLiteral("100"));
        put(w->H1, QStringLiteral("50"));
        put(w->H2, QStringLiteral("100"));
        put(w->b, QStringLiteral("4"));
        testing::click(w->Комманда1);
        QCOMPARE(w->Список1->count(), 9);
        // Clicking the second picture checks Опция2. Like a refusal, it clears the rows and
        // labels, while the mode stays трубы.
        QTest::mouseClick(w->Изображение2, Qt::LeftButton);
        QVERIFY(w->Опция2->isChecked());
        QVERIFY(w->Труба_П->isVisibleTo(w) && w->График_2->isVisibleTo(w) && !w->Труба_К->isVisibleTo(w));
        QCOMPARE(w->Список1->count(), 0);
        QCOMPARE(w->Метка2->text(), QStringLiteral("Габаритные размеры"));
        QCOMPARE(w->Метка3->text(), QStringLiteral("Длина 1 отрезка"));
        QCOMPARE(w->Комбо1->currentText(), QStringLiteral("трубы"));
        testing::click(w->Опция3);
        QVERIFY(w->Труба_Р->isVisibleTo(w) && w->График_3->isVisibleTo(w));
        QCOMPARE(w->Комбо1->currentText(), QStringLiteral("трубы"));
        testing::shoot(w, QStringLiteral("elbow_view 3 open"));
        // Going back to view 1 resets Комбо1 to шаблона, while all five sizes keep their text.
        testing::click(w->Опция1);
        QCOMPARE(w->Комбо1->currentText(), QStringLiteral("шаблона"));
        QCOMPARE(texts({ w->D, w->H1, w->H2, w->b, w->N }), QStringList({ "100", "50", "100", "4", "16" }));
    }
};

KORVEIN_TEST_MAIN(TestDevelopments)
#include "tst_developments.moc"
