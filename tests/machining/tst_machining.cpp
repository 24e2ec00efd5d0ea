// The machining windows: limits and fits, metric threads, tapers and the eccentric shim,
// driven as a person does, and walks over their tables.
#include "machining/eccentric.h"
#include "machining/limits.h"
#include "machining/limits_tables.h"
#include "machining/taper.h"
#include "machining/taper_table.h"
#include "machining/thread.h"
#include "machining/thread_dimensions.h"
#include "machining/thread_tables.h"
#include "main/main_window.h"
#include "platform/number.h"
#include "platform/system.h"
#include "tests/support/support.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSet>
#include <QtTest>

using testing::items;
using testing::reopen;

using namespace Qt::StringLiterals;
using testing::Boxes;
using testing::text;

namespace {

// Title and texts of the boxes the windows show; tests compare the collected boxes against them.
const QString Извините = u"Извините, но ..."_s;
const QString ОшибкаРазмера = u"какие номинальные размеры Вас интересует?"_s;
const QString ОшибкаПоля = u"уточните поле допуска"_s;
const QString ОшибкаРезьбы = u"какую резьбу Вы хотели бы посмотреть?"_s;
const QString Уточните = u"Уточните параметры!"_s;

// Clicks the list item with the mouse, as a person picks it.
void pick(QListWidget* list, const QString& item)
{
    // The match is exact and case sensitive, so items such as - and "- " in the taper list stay
    // distinct.
    const QList<QListWidgetItem*> found = list->findItems(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A missing item is reported, and the return keeps first() from being called on an empty list.
    if (found.isEmpty()) {
        testing::fail(u"no item %1 in %2"_s.arg(item, list->objectName()));
        return;
    }
    // Scrolling first brings the item's rectangle inside the viewport; a click outside it would
    // miss.
    list->scrollToItem(found.first());
    // Items are painted on the viewport, which receives the mouse, so the click goes there at the
    // item's centre.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

void chooseOption(QRadioButton* option)
{
    // A press near the left edge, level with the indicator, stays in the area a radio button
    // reacts to, even when the caption is shorter than the widget.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// Pastes past the keystroke filter, as Ctrl+V does.
void paste(QLineEdit* field, const QString& value)
{
    // Selecting all first makes the paste replace the whole text rather than insert into it.
    field->selectAll();
    platform::ПоместитьВБуфер(value);
    // Ctrl+V goes through the field's own paste handling, so a filter that refuses the clipboard
    // text must show it here.
    testing::key(field, Qt::Key_V, {}, Qt::ControlModifier);
}

QStringList labels(const Форма29* w)
{
    // Nine texts in the order the shown column of the thread rows lists them. A refused or
    // switched window must leave all nine empty.
    return { w->D1->text(), w->D2->text(), w->D3->text(), w->h->text(), w->P->text(), w->Метка7->text(),
        w->Метка8->text(), w->Метка9->text(), w->Метка10->text() };
}

} // namespace

class MachiningTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::prepare(); }
    void cleanup() { testing::closeAll(); }

    // ---- Limits and fits: tables ----

    void limitsTables()
    {
        // Size ranges are the keys for every limits look-up; 25 of them, all distinct.
        const QStringList ranges = machining::ИнтервалыРазмеров();
        QCOMPARE(ranges.size(), 25);
        QCOMPARE(QSet<QString>(ranges.begin(), ranges.end()).size(), 25);
        QCOMPARE(ranges.first(), u"от 1 до 3"_s);
        QCOMPARE(ranges.last(), u"св. 450 до 500"_s);
        // Field counts for qualities 5 to 17, indexed by quality minus 5.
        const QList<int> counts = { 13, 16, 18, 13, 9, 4, 7, 4, 3, 3, 3, 3, 3 };
        for (int q = 5; q <= 17; ++q) {
            const QStringList fields = machining::ПоляКвалитета(q);
            QCOMPARE(fields.size(), counts[q - 5]);
            QCOMPARE(fields.first(), u"\u041D"_s); // the hole field is Cyrillic
            // The other fields are lower-case Latin letters only, so js passes and JS would not.
            for (const QString& field : fields.mid(1))
                for (QChar c : field)
                    QVERIFY2(c >= u'a' && c <= u'z', qPrintable(field));
        }
        // Qualities outside 5 to 17 offer no fields.
        QVERIFY(machining::ПоляКвалитета(4).isEmpty());
        QVERIFY(machining::ПоляКвалитета(18).isEmpty());
        // IT grows with the quality and never shrinks with the size.
        for (int q = 5; q <= 17; ++q)
            for (int i = 0; i < ranges.size(); ++i) {
                // Dereferenced unchecked: every range and quality from 5 to 17 must have an IT.
                const double it = *machining::ДопускIT(ranges[i], q);
                // IT grows strictly from one quality to the next.
                if (q > 5)
                    QVERIFY(it > *machining::ДопускIT(ranges[i], q - 1));
                // Across sizes, IT may stay level but never shrink.
                if (i > 0)
                    QVERIFY(it >= *machining::ДопускIT(ranges[i - 1], q));
            }
        // An unknown range, or quality 4, gives no IT.
        QVERIFY(!machining::ДопускIT(u"не выбрано"_s, 7));
        QVERIFY(!machining::ДопускIT(ranges[0], 4));
    }

    // Every size range × quality × offered field gives its pair, one IT apart; only "t" and "v"
    // below the sizes the standard gives them have none. The deviations keep their order: a
    // below b … below g, and m below n … below z, at every size; none shrinks with the size.
    void limitsTableWalk()
    {
        const QStringList ranges = machining::ИнтервалыРазмеров();
        // upper lists the letters whose upper deviation is checked, lower those whose lower
        // deviation is checked.
        const QString upper = u"abcdefg"_s, lower = u"mnprstuvxyz"_s;
        int pairs = 0, none = 0;
        for (int q = 5; q <= 17; ++q)
            for (const QString& range : ranges)
                for (const QString& field : machining::ПоляКвалитета(q)) {
                    // Only fields the quality offers are walked; a field typed into the window is
                    // looked up, but not here.
                    const auto found = machining::НайтиОтклонения(range, q, field);
                    // Only t and v may be missing at a size.
                    if (found.итог == machining::Отклонения::НетПоля) {
                        QVERIFY2(field == u"t"_s || field == u"v"_s, qPrintable(range + u' ' + field));
                        ++none;
                        continue;
                    }
                    QCOMPARE(found.итог, machining::Отклонения::Найдены);
                    // The width of each pair is exactly that size's IT at that quality.
                    QCOMPARE(found.верхнее - found.нижнее, *machining::ДопускIT(range, q));
                    ++pairs;
                }
        // t up to 24 mm (6 ranges) and v up to 14 mm (4 ranges), at qualities 6, 7 and 8.
        QCOMPARE(none, 6 * 3 + 4 * 3);
        // 13+16+18+13+9+4+7+4 plus 3 × 5 for qualities 13 to 17 makes 99 fields, times 25 sizes,
        // which is 2475 look-ups; with 30 missing, 2445 pairs remain.
        QCOMPARE(pairs + none, 25 * (13 + 16 + 18 + 13 + 9 + 4 + 7 + 4 + 3 * 5));

        // es reads the upper deviation at quality 7 without checking the result, since a to g are
        // found at every size.
        auto es = [](const QString& range, QChar field) {
            return machining::НайтиОтклонения(range, 7, QString(field)).верхнее;
        };
        // ei maps a missing field to -1; found lower deviations from m to z are positive here, so
        // a negative marks absence.
        auto ei = [](const QString& range, QChar field) {
            const auto found = machining::НайтиОтклонения(range, 7, QString(field));
            return found.итог == machining::Отклонения::Найдены ? found.нижнее : -1;
        };
        for (int i = 0; i < ranges.size(); ++i) {
            for (int f = 1; f < upper.size(); ++f)
                QVERIFY(es(ranges[i], upper[f - 1]) < es(ranges[i], upper[f]));
            // g's upper deviation lies below zero at every size.
            QVERIFY(es(ranges[i], u'g') < 0);
            // Starting from 0 makes the first lower deviation found also prove it is above zero.
            double before = 0;
            for (QChar f : lower) {
                const double value = ei(ranges[i], f);
                if (value < 0)
                    continue; // no deviation at this size
                QVERIFY2(value > before, qPrintable(ranges[i] + u' ' + f));
                before = value;
            }
            // The first size has no smaller size to compare with.
            if (i == 0)
                continue;
            for (QChar f : upper)
                QVERIFY(es(ranges[i], f) <= es(ranges[i - 1], f));
            // Absent at both sizes, -1 ≥ -1 holds; present at the smaller size but absent here, it
            // fails, so a field once present stays present as sizes grow.
            for (QChar f : lower)
                QVERIFY(ei(ranges[i], f) >= ei(ranges[i - 1], f));
        }
    }

    void limitsLookup_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("result");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        // Result codes as ints, since the data column is int.
        const int found = machining::Отклонения::Найдены, noSize = machining::Отклонения::НетРазмера,
                  noField = machining::Отклонения::НетПоля;
        // clang-format off
        QTest::newRow("h")              << u"св. 18 до 24"_s   << 7  << u"h"_s  << found << -21.0 << 0.0;
        // Cyrillic Н and Latin H both find the hole field, 0 to +21.
        QTest::newRow("hole")           << u"св. 18 до 24"_s   << 7  << u"Н"_s  << found << 0.0 << 21.0;
        QTest::newRow("Latin H")        << u"св. 18 до 24"_s   << 7  << u"H"_s  << found << 0.0 << 21.0;
        // k keeps its lower deviation of 2 at qualities 5 to 7, and the upper one is 2 plus IT:
        // 2+11 = 13, 2+16 = 18, 2+25 = 27. At 8 the lower drops to 0, giving 0 to 39.
        QTest::newRow("k at 5")         << u"св. 30 до 40"_s   << 5  << u"k"_s  << found << 2.0 << 13.0;
        QTest::newRow("k at 6")         << u"св. 30 до 40"_s   << 6  << u"k"_s  << found << 2.0 << 18.0;
        QTest::newRow("k at 7")         << u"св. 30 до 40"_s   << 7  << u"k"_s  << found << 2.0 << 27.0;
        QTest::newRow("k at 8")         << u"св. 30 до 40"_s   << 8  << u"k"_s  << found << 0.0 << 39.0;
        // u keeps 190 below; above it is 190+40 = 230 at 7 and 190+25 = 215 at 6.
        QTest::newRow("u at 7")         << u"св. 140 до 160"_s << 7  << u"u"_s  << found << 190.0 << 230.0;
        QTest::newRow("u at 6")         << u"св. 140 до 160"_s << 6  << u"u"_s  << found << 190.0 << 215.0;
        // js splits IT in half: IT9 for 1 to 3 is 25, giving ±12.5.
        QTest::newRow("js half")        << u"от 1 до 3"_s      << 9  << u"js"_s << found << -12.5 << 12.5;
        // IT5 for 3 to 6 is 5, giving ±2.5.
        QTest::newRow("js IT5")         << u"св. 3 до 6"_s     << 5  << u"js"_s << found << -2.5 << 2.5;
        // a lies wholly below zero; its width, 400, is IT11 for 450 to 500.
        QTest::newRow("a")              << u"св. 450 до 500"_s << 11 << u"a"_s  << found << -2050.0 << -1650.0;
        // y starts at 18 to 24; the size just below, 14 to 18, has none.
        QTest::newRow("y typed")        << u"св. 24 до 30"_s   << 7  << u"y"_s  << found << 75.0 << 96.0;
        QTest::newRow("y first size")   << u"св. 18 до 24"_s   << 7  << u"y"_s  << found << 63.0 << 84.0;
        QTest::newRow("y none")         << u"св. 14 до 18"_s   << 7  << u"y"_s  << noField << 0.0 << 0.0;
        // t first appears at 24 to 30 and v at 14 to 18; the sizes below have neither.
        QTest::newRow("t none")         << u"св. 10 до 14"_s   << 7  << u"t"_s  << noField << 0.0 << 0.0;
        QTest::newRow("t first size")   << u"св. 24 до 30"_s   << 7  << u"t"_s  << found << 41.0 << 62.0;
        QTest::newRow("v none")         << u"св. 10 до 14"_s   << 6  << u"v"_s  << noField << 0.0 << 0.0;
        QTest::newRow("v first size")   << u"св. 14 до 18"_s   << 6  << u"v"_s  << found << 39.0 << 50.0;
        // At 450 to 500 and quality 8, z spans 1250 to 1347, a width of 97.
        QTest::newRow("z last")         << u"св. 450 до 500"_s << 8  << u"z"_s  << found << 1250.0 << 1347.0;
        QTest::newRow("not chosen")     << u"не выбрано"_s     << 7  << u"h"_s  << noSize << 0.0 << 0.0;
        // A trailing blank makes the size unknown: ranges are matched as they stand.
        QTest::newRow("size with blank")<< u"св. 30 до 40 "_s  << 7  << u"h"_s  << noSize << 0.0 << 0.0;
        QTest::newRow("no field")       << u"св. 30 до 40"_s   << 7  << u""_s   << noField << 0.0 << 0.0;
        QTest::newRow("unknown field")  << u"св. 30 до 40"_s   << 7  << u"w"_s  << noField << 0.0 << 0.0;
        // Upper-case JS is not a field; only js is.
        QTest::newRow("capital JS")     << u"св. 30 до 40"_s   << 7  << u"JS"_s << noField << 0.0 << 0.0;
        // clang-format on
    }
    void limitsLookup()
    {
        QFETCH(QString, range);
        QFETCH(int, quality);
        QFETCH(QString, field);
        QFETCH(int, result);
        const auto found = machining::НайтиОтклонения(range, quality, field);
        QCOMPARE(int(found.итог), result);
        // Rows that find nothing carry placeholder zeros, which are never fetched.
        if (result != machining::Отклонения::Найдены)
            return;
        QFETCH(double, lower);
        QFETCH(double, upper);
        QCOMPARE(found.нижнее, lower);
        QCOMPARE(found.верхнее, upper);
    }

    // ---- Limits and fits: the window ----

    void limitsOpens()
    {
        auto* w = reopen<Форма28>();
        testing::shoot(w, u"Форма28"_s);
        QCOMPARE(w->windowTitle(), u"Допуски"_s);
        // The window opens with no size chosen, the ranges listed, quality 5 checked and no field
        // or deviation shown.
        QCOMPARE(w->НР->currentText(), u"не выбрано"_s);
        QCOMPARE(items(w->НР), machining::ИнтервалыРазмеров());
        QVERIFY(w->К5->isChecked());
        QCOMPARE(items(w->ПД), machining::ПоляКвалитета(5));
        QCOMPARE(w->ПД->currentText(), QString());
        QCOMPARE(w->ВО->text(), QString());
        QCOMPARE(w->НО->text(), QString());
        QCOMPARE(w->Метка26->text(), u"Допуски в системе отверстия"_s);
        // Positions go through platform::Пикселей, the same unit conversion as the window size.
        QCOMPARE(w->Метка26->x(), platform::Пикселей(5640));
        QCOMPARE(w->size(), QSize(platform::Пикселей(7845), platform::Пикселей(6060)));
    }

    // Steps: the quality clicked, a field or size typed, then a size or a field picked.
    void limitsWindow_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("typedSize");
        QTest::addColumn<QString>("typedField");
        QTest::addColumn<QString>("pickedSize");
        QTest::addColumn<QString>("pickedField");
        QTest::addColumn<QString>("field"); // ПД afterwards
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("box");
        // clang-format off
        QTest::newRow("size sets h")    << 7 << u""_s << u""_s << u"св. 18 до 24"_s << u""_s << u"h"_s << u"0"_s << u"-21"_s << u""_s;
        QTest::newRow("k at 6")         << 6 << u""_s << u""_s << u"св. 30 до 40"_s << u"k"_s << u"k"_s << u"18"_s << u"2"_s << u""_s;
        QTest::newRow("k at 7")         << 7 << u""_s << u""_s << u"св. 30 до 40"_s << u"k"_s << u"k"_s << u"27"_s << u"2"_s << u""_s;
        QTest::newRow("u")              << 7 << u""_s << u""_s << u"св. 140 до 160"_s << u"u"_s << u"u"_s << u"230"_s << u"190"_s << u""_s;
        QTest::newRow("js")             << 9 << u""_s << u""_s << u"от 1 до 3"_s << u"js"_s << u"js"_s << u"12,5"_s << u"-12,5"_s << u""_s;
        QTest::newRow("a")              << 11 << u""_s << u""_s << u"св. 450 до 500"_s << u"a"_s << u"a"_s << u"-1650"_s << u"-2050"_s << u""_s;
        // The hole at quality 13 for 80 to 100 runs from 0 up to IT13, 540.
        QTest::newRow("hole")           << 13 << u""_s << u""_s << u"св. 80 до 100"_s << u"Н"_s << u"Н"_s << u"540"_s << u"0"_s << u""_s;
        // A field typed first is used when the size is then picked: y at 24 to 30 shows 96 and 75.
        QTest::newRow("typed y")        << 7 << u""_s << u"y"_s << u"св. 24 до 30"_s << u""_s << u"y"_s << u"96"_s << u"75"_s << u""_s;
        // A typed Latin H stays as typed and still finds the hole field.
        QTest::newRow("typed Latin H")  << 7 << u""_s << u"H"_s << u"св. 24 до 30"_s << u""_s << u"H"_s << u"21"_s << u"0"_s << u""_s;
        // Picking a field with no size chosen shows the size box.
        QTest::newRow("no size yet")    << 5 << u""_s << u""_s << u""_s << u"h"_s << u"h"_s << u""_s << u""_s << ОшибкаРазмера;
        // A typed size that is no listed range is treated the same as no size.
        QTest::newRow("typed no size")  << 7 << u"св. 30 до 41"_s << u""_s << u""_s << u"h"_s << u"h"_s << u""_s << u""_s << ОшибкаРазмера;
        // t at 10 to 14 is not there, so the field box shows.
        QTest::newRow("t below 24")     << 7 << u""_s << u""_s << u"св. 10 до 14"_s << u"t"_s << u"t"_s << u""_s << u""_s << ОшибкаПоля;
        QTest::newRow("typed no field") << 7 << u""_s << u"w"_s << u"св. 10 до 14"_s << u""_s << u"w"_s << u""_s << u""_s << ОшибкаПоля;
        // clang-format on
    }
    void limitsWindow()
    {
        QFETCH(int, quality);
        QFETCH(QString, typedSize);
        QFETCH(QString, typedField);
        QFETCH(QString, pickedSize);
        QFETCH(QString, pickedField);
        auto* w = reopen<Форма28>();
        // The quality option is found by its name, К followed by the quality, such as К7.
        chooseOption(testing::child<QRadioButton>(w, u"К%1"_s.arg(quality)));
        QVERIFY(testing::child<QRadioButton>(w, u"К%1"_s.arg(quality))->isChecked());
        if (!typedSize.isEmpty())
            testing::retype(w->НР, typedSize);
        if (!typedField.isEmpty())
            testing::retype(w->ПД, typedField);
        // What an earlier look-up showed must not stay beside a message.
        w->ВО->setText(u"1"_s);
        w->НО->setText(u"-1"_s);
        // The collector is set up only after the typing and the seeded texts, just before the
        // picks whose boxes the row counts.
        Boxes boxes;
        if (!pickedSize.isEmpty())
            testing::choose(w->НР, pickedSize);
        if (!pickedField.isEmpty())
            testing::choose(w->ПД, pickedField);
        QTEST(w->ПД->currentText(), "field");
        QTEST(w->ВО->text(), "upper");
        QTEST(w->НО->text(), "lower");
        // A screenshot is taken for the js row only.
        if (QByteArray(QTest::currentDataTag()) == "js")
            testing::shoot(w, u"Форма28-js"_s);
        QFETCH(QString, box);
        QCOMPARE(boxes.count(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QCOMPARE(boxes.lastText(), box);
            QCOMPARE(boxes.lastTitle(), Извините);
            // These refusals show an information icon, not an error icon.
            QCOMPARE(boxes.all.last().значок, platform::Значок::Информация);
        }
    }

    void limitsQualityRefillsFields()
    {
        auto* w = reopen<Форма28>();
        testing::choose(w->НР, u"св. 30 до 40"_s);
        // Picking a size alone fills in h, whose upper deviation is 0.
        QCOMPARE(w->ВО->text(), u"0"_s);
        chooseOption(w->К8);
        // Choosing quality 8 refills the field items and empties the field and both deviations,
        // but keeps the size.
        QCOMPARE(items(w->ПД), machining::ПоляКвалитета(8));
        QCOMPARE(w->ПД->currentText(), QString());
        QCOMPARE(w->ВО->text(), QString());
        QCOMPARE(w->НО->text(), QString());
        QCOMPARE(w->НР->currentText(), u"св. 30 до 40"_s);
        // Clicking the chosen quality again changes nothing.
        testing::choose(w->ПД, u"z"_s);
        chooseOption(w->К8);
        QCOMPARE(w->ПД->currentText(), u"z"_s);
        QCOMPARE(w->НО->text(), u"112"_s);
        // Typing runs nothing.
        testing::retype(w->ПД, u"s"_s);
        testing::retype(w->НР, u"св. 40 до 50"_s);
        QCOMPARE(w->НО->text(), u"112"_s);
    }

    // The chart: its captions, each row level with its sign, each group word inside its rows.
    void limitsChart()
    {
        auto* w = reopen<Форма28>();
        QCOMPARE(w->Метка1->text(),
            u"Указание на чертежах предельных отклонений формы и расположения поверхностей по ГОСТ 2.308-79"_s);
        QCOMPARE(w->Метка2->text(), u"Группа"_s);
        QCOMPARE(w->Метка3->text(), u"Вид допуска"_s);
        QCOMPARE(w->Метка4->text(), u"Знак"_s);
        // Group captions are padded with leading blanks, 38 here, and kept as they are.
        QCOMPARE(testing::child<QLabel>(w, u"Метка10"_s)->text(), QString(38, u' ') + u"Допуск формы"_s);
        QCOMPARE(testing::child<QLabel>(w, u"Метка19"_s)->text(),
            QString(57, u' ') + u"Допуск    располо - жения"_s + QString(3, u' '));
        QCOMPARE(testing::child<QLabel>(w, u"Метка23"_s)->text(),
            QString(34, u' ') + u"Суммарные допуски  формы и   располо - жения"_s + QString(4, u' '));
        QCOMPARE(testing::child<QLabel>(w, u"Метка16"_s)->text(), u"Позиционный допуск "_s);
        // Метка18 holds three lines.
        QCOMPARE(testing::child<QLabel>(w, u"Метка18"_s)->text().split(u'\n').size(), 3);
        QCOMPARE(testing::child<QLabel>(w, u"Метка20"_s)->text(),
            u"Допуск полного радиального биения\nДопуск полного торцевого биения\n"_s);

        // The 16 captions stand one under the other over the picture's height, each caption's
        // lines within its cell.
        const QStringList rows = { u"Метка5"_s, u"Метка6"_s, u"Метка7"_s, u"Метка8"_s, u"Метка9"_s,
            u"Метка11"_s, u"Метка12"_s, u"Метка13"_s, u"Метка14"_s, u"Метка15"_s, u"Метка16"_s, u"Метка17"_s,
            u"Метка18"_s, u"Метка20"_s, u"Метка21"_s, u"Метка22"_s };
        // Rows are stacked from the picture's top; each row must start where the one above ends.
        int top = w->Изображение1->y();
        for (const QString& name : rows) {
            QLabel* row = testing::child<QLabel>(w, name);
            QCOMPARE(row->y(), top);
            // Trimmed first, so the trailing line break in Метка20 does not count as a third line.
            const int lines = int(row->text().trimmed().split(u'\n').size());
            // Every line of the caption must fit in the row's height at the label's font.
            QVERIFY2(row->fontMetrics().lineSpacing() * lines <= row->height(), qPrintable(name));
            // The first line must fit in the row's width.
            QVERIFY2(row->fontMetrics().horizontalAdvance(row->text().split(u'\n').first()) <= row->width(),
                qPrintable(name));
            top += row->height();
        }
        // The sixteen rows together fill exactly the picture's height.
        QCOMPARE(top, w->Изображение1->y() + w->Изображение1->height());
        QVERIFY(!w->Изображение1->pixmap().isNull());

        // A group label spans its rows, and its words fit inside it.
        const QList<std::pair<QString, QStringList>> groups = { { u"Метка10"_s, rows.mid(0, 5) },
            { u"Метка19"_s, rows.mid(5, 7) }, { u"Метка23"_s, rows.mid(12, 4) } };
        for (const auto& [name, members] : groups) {
            QLabel* group = testing::child<QLabel>(w, name);
            QCOMPARE(group->y(), testing::child<QLabel>(w, members.first())->y());
            QLabel* last = testing::child<QLabel>(w, members.last());
            QCOMPARE(group->y() + group->height(), last->y() + last->height());
            // An unlimited height of 10000 lets the wrapped text report its true height at the
            // label's width.
            const QRect words = group->fontMetrics().boundingRect(
                QRect(0, 0, group->width(), 10000), Qt::TextWordWrap, group->text());
            QVERIFY2(words.height() <= group->height(), qPrintable(name));
        }
    }

    // ---- Threads: tables and formulas ----

    void threadSeriesWalk()
    {
        const QStringList coarse = machining::КрупныеРезьбы();
        const QStringList fine = machining::МелкиеРезьбы();
        // 30 coarse sizes and 181 fine ones.
        QCOMPARE(coarse.size(), 30);
        QCOMPARE(fine.size(), 181);
        // A one-digit diameter is followed by a blank, so М3 х0,35 keeps it, while М95х1,5 has
        // none.
        QCOMPARE(fine.first(), u"М3 х0,35"_s);
        QCOMPARE(fine[3], u"М6 х0,75"_s);
        QCOMPARE(fine.last(), u"М95х1,5"_s);
        double pitchBefore = 0, dBefore = 0;
        for (const QString& item : coarse) {
            QVERIFY(item.startsWith(u"М"_s));
            // Each coarse item reads only as coarse and each fine item only as fine.
            const auto size = machining::РазобратьРазмер(item, false);
            QVERIFY2(size, qPrintable(item));
            // Diameters ascend strictly, and the coarse pitch never falls as they grow.
            QVERIFY(size->d > dBefore && size->P >= pitchBefore);
            // The coarse pitch looked up from the diameter matches the one read from the item.
            QCOMPARE(*machining::КрупныйШаг(size->d), size->P);
            QVERIFY2(!machining::РазобратьРазмер(item, true), qPrintable(item));
            // Every listed size computes both as a bolt with 6g and as a nut with 6H.
            QVERIFY(machining::РассчитатьРезьбу(item, false, u"6g"_s, false));
            QVERIFY(machining::РассчитатьРезьбу(item, false, u"6H"_s, true));
            dBefore = size->d;
            pitchBefore = size->P;
        }
        QSet<double> diameters;
        double d0 = 0, p0 = 0;
        for (const QString& item : fine) {
            const auto size = machining::РазобратьРазмер(item, true);
            QVERIFY2(size, qPrintable(item));
            // The diameter text takes characters 2 and 3, the pitch begins at the fifth.
            QCOMPARE(size->диаметр, item.mid(1, 2));
            QCOMPARE(size->шаг, item.mid(4));
            // Index 3 is always the Cyrillic х, so every fine diameter text is two characters,
            // one-digit ones padded with a blank.
            QCOMPARE(item[3], QChar(u'х'));
            // Diameters ascend; within one, the pitches descend.
            QVERIFY2(size->d > d0 || (size->d == d0 && size->P < p0), qPrintable(item));
            QVERIFY2(!machining::РазобратьРазмер(item, false), qPrintable(item));
            QVERIFY(machining::РассчитатьРезьбу(item, true, u"6g"_s, false));
            QVERIFY(machining::РассчитатьРезьбу(item, true, u"6H"_s, true));
            diameters.insert(size->d);
            d0 = size->d;
            p0 = size->P;
        }
        // 181 fine items share 46 diameters.
        QCOMPARE(diameters.size(), 46);
        QCOMPARE(machining::ПоляБолта().size(), 12);
        QCOMPARE(machining::ПоляГайки().size(), 12);
        // The nut fields are the bolt fields in upper case, in the same order.
        for (int i = 0; i < 12; ++i)
            QCOMPARE(machining::ПоляГайки()[i], machining::ПоляБолта()[i].toUpper());
    }

    void threadSizes_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("P");
        // clang-format off
        QTest::newRow("coarse")            << u"М24"_s      << false << true  << u"24"_s << 24.0 << 3.0;
        // A Latin M is accepted in place of the Cyrillic М.
        QTest::newRow("coarse Latin M")    << u"M12"_s      << false << true  << u"12"_s << 12.0 << 1.75;
        // Surrounding blanks are dropped before reading.
        QTest::newRow("coarse blanks")     << u" М8 "_s     << false << true  << u"8"_s  << 8.0 << 1.25;
        QTest::newRow("fine no blank")     << u"М8х1"_s     << true  << true  << u"8"_s  << 8.0 << 1.0;
        // A blank before х stays in the diameter text, as in the list items, though the diameter
        // number is still 8.
        QTest::newRow("fine blank")        << u"М8 х1"_s    << true  << true  << u"8 "_s << 8.0 << 1.0;
        // A Latin x is accepted in place of х.
        QTest::newRow("fine Latin x")      << u"M8x1"_s     << true  << true  << u"8"_s  << 8.0 << 1.0;
        // Diameters may have three digits.
        QTest::newRow("fine over 99")      << u"М100х2"_s   << true  << true  << u"100"_s << 100.0 << 2.0;
        // A pitch with three decimals is read in full.
        QTest::newRow("fine long pitch")   << u"М40х1,125"_s << true << true  << u"40"_s << 40.0 << 1.125;
        // A coarse size must not carry a pitch, and a fine size must carry one.
        QTest::newRow("pitch in coarse")   << u"М8х1"_s     << false << false << u""_s << 0.0 << 0.0;
        QTest::newRow("no pitch in fine")  << u"М8"_s       << true  << false << u""_s << 0.0 << 0.0;
        // Coarse diameters must be listed; М13 is not.
        QTest::newRow("coarse not listed") << u"М13"_s      << false << false << u""_s << 0.0 << 0.0;
        // A zero diameter or pitch is refused.
        QTest::newRow("diameter 0")        << u"М0х1"_s     << true  << false << u""_s << 0.0 << 0.0;
        QTest::newRow("pitch 0")           << u"М8х0"_s     << true  << false << u""_s << 0.0 << 0.0;
        QTest::newRow("not chosen")        << u"не выбрано"_s << true << false << u""_s << 0.0 << 0.0;
        QTest::newRow("no letter")         << u"24"_s       << false << false << u""_s << 0.0 << 0.0;
        // A minus after the letter is refused.
        QTest::newRow("minus")             << u"М-8х1"_s    << true  << false << u""_s << 0.0 << 0.0;
        // clang-format on
    }
    void threadSizes()
    {
        QFETCH(QString, size);
        QFETCH(bool, fine);
        QFETCH(bool, reads);
        const auto read = machining::РазобратьРазмер(size, fine);
        QCOMPARE(bool(read), reads);
        if (!read)
            return;
        QTEST(read->диаметр, "diameter");
        QTEST(read->d, "d");
        QTEST(read->P, "P");
    }

    void threadFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("nut");
        QTest::addColumn<int>("grade"); // 0: no field
        // clang-format off
        QTest::newRow("6g bolt")    << u"6g"_s   << false << 6;
        QTest::newRow("3h bolt")    << u"3h"_s   << false << 3;
        QTest::newRow("9G nut")     << u"9G"_s   << true  << 9;
        // Surrounding blanks are dropped.
        QTest::newRow("blanks")     << u" 7h "_s << false << 7;
        // Upper case is for nuts and lower case for bolts; the wrong case is refused.
        QTest::newRow("6H bolt")    << u"6H"_s   << false << 0;
        QTest::newRow("6g nut")     << u"6g"_s   << true  << 0;
        // e is not among the letters accepted.
        QTest::newRow("6e bolt")    << u"6e"_s   << false << 0;
        // Grades run from 3 to 9, so 2 and 10 are refused.
        QTest::newRow("2g")         << u"2g"_s   << false << 0;
        QTest::newRow("10h")        << u"10h"_s  << false << 0;
        // The grade must come first and the letter straight after it.
        QTest::newRow("g6")         << u"g6"_s   << false << 0;
        QTest::newRow("6 g")        << u"6 g"_s  << false << 0;
        QTest::newRow("empty")      << u""_s     << false << 0;
        // clang-format on
    }
    void threadFields()
    {
        QFETCH(QString, field);
        QFETCH(bool, nut);
        QFETCH(int, grade);
        const auto read = machining::РазобратьПоле(field, nut);
        QCOMPARE(read ? read->степень : 0, grade);
    }

    void threadBands_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("dm");
        // Rows sit on either side of each change of band: 5.5 and 5.6, 11.2 and 14, 22.4 and 24,
        // 45 and 48, 90 and 95 give different values.
        QTest::newRow("3") << 3.0 << 3.95979797464467;
        QTest::newRow("5.5") << 5.5 << 3.95979797464467;
        QTest::newRow("5.6") << 5.6 << 7.91959594928933;
        QTest::newRow("11") << 11.0 << 7.91959594928933;
        QTest::newRow("11.2") << 11.2 << 7.91959594928933;
        QTest::newRow("14") << 14.0 << 15.8391918985787;
        QTest::newRow("22.4") << 22.4 << 15.8391918985787;
        QTest::newRow("24") << 24.0 << 31.7490157327751;
        QTest::newRow("45") << 45.0 << 31.7490157327751;
        QTest::newRow("48") << 48.0 << 63.6396103067893;
        QTest::newRow("90") << 90.0 << 63.6396103067893;
        QTest::newRow("95") << 95.0 << 127.279220613579;
    }
    void threadBands()
    {
        QFETCH(double, d);
        QTEST(machining::СреднийДиаметрПолосы(d), "dm");
    }

    void threadGrades()
    {
        // Factors for grades 3 to 9, indexed by grade minus 3.
        const QList<double> K = { 0.5, 0.63, 0.8, 1, 1.25, 1.6, 2 };
        for (int grade = 3; grade <= 9; ++grade)
            QCOMPARE(*machining::КоэффициентСтепени(grade), K[grade - 3]);
        // Grades 2 and 10 have no factor.
        QVERIFY(!machining::КоэффициентСтепени(2));
        QVERIFY(!machining::КоэффициентСтепени(10));
    }

    // ---- Threads: the window ----

    void threadOpens()
    {
        auto* w = reopen<Форма29>();
        testing::shoot(w, u"Форма29"_s);
        QCOMPARE(w->windowTitle(), u"Резьбы"_s);
        // The coarse series and the bolt are chosen at first, with the bolt headings shown.
        QVERIFY(w->Опция1->isChecked());
        QVERIFY(w->Опция3->isChecked());
        QCOMPARE(w->N->currentText(), u"не выбрано"_s);
        QCOMPARE(items(w->N), machining::КрупныеРезьбы());
        QCOMPARE(items(w->Комбо1), machining::ПоляБолта());
        QCOMPARE(w->Комбо1->currentText(), QString());
        QCOMPARE(w->Метка5->text(), u"Оклонения для наружнего диаметра болта, мм"_s);
        QCOMPARE(w->Метка6->text(), u"Оклонения для среднего диаметра болта, мм"_s);
        // All nine values start empty.
        QCOMPARE(labels(w), QStringList(9, QString()));
        QCOMPARE(w->Метка3->text(), u"60°"_s);
        // The designation list opens at М24, with its explanation shown.
        QCOMPARE(w->Список1->currentItem()->text(), u"М24"_s);
        QCOMPARE(w->Текст1->toPlainText(), u"Метрическая с крупным шагом"_s);
        QCOMPARE(w->Список1->count(), 25);
        QCOMPARE(w->size(), QSize(platform::Пикселей(7245), platform::Пикселей(5310)));
    }

    // The worked values: the series and kind chosen, a grade-3 field typed, then the size picked.
    void threadWorked_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<bool>("nut");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("shown"); // D1 D2 D3 h P, then the four deviation boxes
        // clang-format off
        QTest::newRow("М24 bolt 6g") << u"М24"_s << false << false << u"6g"_s << QStringList { u"ф24"_s, u"ф22,05"_s, u"ф20,75"_s, u"1,62"_s, u"3"_s, u"-0,05"_s, u"-0,42"_s, u"-0,05"_s, u"-0,25"_s };
        QTest::newRow("М24 bolt 6h") << u"М24"_s << false << false << u"6h"_s << QStringList { u"ф24"_s, u"ф22,05"_s, u"ф20,75"_s, u"1,62"_s, u"3"_s, u"0"_s, u"-0,37"_s, u"0"_s, u"-0,2"_s };
        QTest::newRow("М24 bolt 3h") << u"М24"_s << false << false << u"3h"_s << QStringList { u"ф24"_s, u"ф22,05"_s, u"ф20,75"_s, u"1,62"_s, u"3"_s, u"0"_s, u"-0,19"_s, u"0"_s, u"-0,1"_s };
        // For a nut the first and third values change places: ф20,75 comes first and ф24 last,
        // against the bolt's order.
        QTest::newRow("М24 nut 6H") << u"М24"_s << false << true << u"6H"_s << QStringList { u"ф20,75"_s, u"ф22,05"_s, u"ф24"_s, u"1,62"_s, u"3"_s, u"0,5"_s, u"0"_s, u"0,26"_s, u"0"_s };
        // 6G is 6H shifted up by 0,05.
        QTest::newRow("М24 nut 6G") << u"М24"_s << false << true << u"6G"_s << QStringList { u"ф20,75"_s, u"ф22,05"_s, u"ф24"_s, u"1,62"_s, u"3"_s, u"0,55"_s, u"0,05"_s, u"0,31"_s, u"0,05"_s };
        // The diameter keeps the item's padding blank: ф3 with a trailing blank.
        QTest::newRow("М3 х0,35 bolt 6g") << u"М3 х0,35"_s << true << false << u"6g"_s << QStringList { u"ф3 "_s, u"ф2,77"_s, u"ф2,62"_s, u"0,19"_s, u"0,35"_s, u"-0,02"_s, u"-0,1"_s, u"-0,02"_s, u"-0,09"_s };
        QTest::newRow("М10х1,25 bolt 7g") << u"М10х1,25"_s << true << false << u"7g"_s << QStringList { u"ф10"_s, u"ф9,19"_s, u"ф8,65"_s, u"0,68"_s, u"1,25"_s, u"-0,03"_s, u"-0,29"_s, u"-0,03"_s, u"-0,18"_s };
        QTest::newRow("М16х0,75 nut 6H") << u"М16х0,75"_s << true << true << u"6H"_s << QStringList { u"ф15,19"_s, u"ф15,51"_s, u"ф16"_s, u"0,41"_s, u"0,75"_s, u"0,19"_s, u"0"_s, u"0,14"_s, u"0"_s };
        QTest::newRow("М16х1 nut 6H") << u"М16х1"_s << true << true << u"6H"_s << QStringList { u"ф14,92"_s, u"ф15,35"_s, u"ф16"_s, u"0,54"_s, u"1"_s, u"0,23"_s, u"0"_s, u"0,16"_s, u"0"_s };
        QTest::newRow("М95х1,5 nut 9G") << u"М95х1,5"_s << true << true << u"9G"_s << QStringList { u"ф93,38"_s, u"ф94,03"_s, u"ф95"_s, u"0,81"_s, u"1,5"_s, u"0,64"_s, u"0,03"_s, u"0,48"_s, u"0,03"_s };
        // clang-format on
    }
    void threadWorked()
    {
        QFETCH(QString, size);
        QFETCH(bool, fine);
        QFETCH(bool, nut);
        QFETCH(QString, field);
        auto* w = reopen<Форма29>();
        chooseOption(fine ? w->Опция2 : w->Опция1);
        chooseOption(nut ? w->Опция4 : w->Опция3);
        // A field offered in the list is picked after the size. If the field is not offered, it is
        // typed first and then the picked size computes with it.
        if (items(w->Комбо1).contains(field)) {
            testing::choose(w->N, size);
            // Picking a size alone sets 6g for a bolt, so only other fields need a second pick.
            if (field != (nut ? u"6H"_s : u"6g"_s))
                testing::choose(w->Комбо1, field);
        } else {
            testing::retype(w->Комбо1, field);
            testing::choose(w->N, size);
        }
        QCOMPARE(w->Комбо1->currentText(), field);
        QTEST(labels(w), "shown");
        // A screenshot is taken for the first worked row only.
        if (size == u"М24"_s && !nut && field == u"6g"_s)
            testing::shoot(w, u"Форма29-М24"_s);
    }

    // A fine size typed by its parts reads like the list item of the same numbers.
    void threadTypedSize_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("item");
        QTest::newRow("no blank") << u"М8х1"_s << u"М8 х1"_s;
        QTest::newRow("Latin") << u"M8x1"_s << u"М8 х1"_s;
        QTest::newRow("blank after x") << u"М10х 1,25"_s << u"М10х1,25"_s;
    }
    void threadTypedSize()
    {
        QFETCH(QString, typed);
        QFETCH(QString, item);
        auto* w = reopen<Форма29>();
        chooseOption(w->Опция2);
        // The list item's values are recorded as the reference.
        testing::choose(w->N, item);
        QStringList fromItem = labels(w);
        // A retyped size runs nothing until a field is picked.
        testing::retype(w->N, typed);
        testing::choose(w->Комбо1, u"6g"_s);
        // Only the first value may differ, since it shows the diameter text as typed. М8х1 shows
        // ф8, where the item М8 х1 shows ф8 with a trailing blank.
        fromItem[0] = u"ф"_s + machining::РазобратьРазмер(typed, true)->диаметр;
        QCOMPARE(labels(w), fromItem);
        if (typed == u"М8х1"_s)
            QCOMPARE(labels(w),
                QStringList({ u"ф8"_s, u"ф7,35"_s, u"ф6,92"_s, u"0,54"_s, u"1"_s, u"-0,03"_s, u"-0,21"_s,
                    u"-0,03"_s, u"-0,14"_s }));
    }

    // What is no thread of the series shows the box and leaves every label and box empty. A
    // size typed runs with the field then chosen; a field typed runs with the size then chosen.
    void threadRefused_data()
    {
        QTest::addColumn<bool>("fine");
        QTest::addColumn<bool>("nut");
        QTest::addColumn<QString>("typedSize");
        QTest::addColumn<QString>("typedField");
        // clang-format off
        QTest::newRow("pitch in coarse")   << false << false << u"М8х1"_s << u""_s;
        QTest::newRow("no pitch in fine")  << true  << false << u"М8"_s   << u""_s;
        QTest::newRow("coarse not listed") << false << false << u"М13"_s  << u""_s;
        QTest::newRow("diameter 0")        << true  << true  << u"М0х1"_s << u""_s;
        QTest::newRow("pitch 0")           << true  << false << u"М8х0"_s << u""_s;
        QTest::newRow("not chosen bolt")   << true  << false << u"не выбрано"_s << u""_s;
        QTest::newRow("not chosen nut")    << false << true  << u"не выбрано"_s << u""_s;
        QTest::newRow("grade 2")           << false << false << u""_s << u"2g"_s;
        QTest::newRow("no grade")          << false << false << u""_s << u"gg"_s;
        QTest::newRow("nut field on bolt") << false << false << u""_s << u"6H"_s;
        QTest::newRow("bolt field on nut") << true  << true  << u""_s << u"6h"_s;
        QTest::newRow("three characters")  << false << false << u""_s << u"6gh"_s;
        QTest::newRow("other letter")      << false << false << u""_s << u"6e"_s;
        // clang-format on
    }
    void threadRefused()
    {
        QFETCH(bool, fine);
        QFETCH(bool, nut);
        QFETCH(QString, typedSize);
        QFETCH(QString, typedField);
        auto* w = reopen<Форма29>();
        chooseOption(fine ? w->Опция2 : w->Опция1);
        chooseOption(nut ? w->Опция4 : w->Опция3);
        // A size valid in the chosen series, computed first so that every value is filled.
        const QString size = fine ? u"М20х1,5"_s : u"М20"_s;
        // A thread shown before: none of it may stay beside the message.
        testing::choose(w->N, size);
        QVERIFY(!w->Метка10->text().isEmpty());
        Boxes boxes;
        // A typed size runs when a field is picked; a typed field runs when a size is picked.
        if (!typedSize.isEmpty()) {
            testing::retype(w->N, typedSize);
            testing::choose(w->Комбо1, nut ? u"6H"_s : u"6g"_s);
        } else {
            testing::retype(w->Комбо1, typedField);
            testing::choose(w->N, size);
        }
        // Every refusal gives exactly one box, whatever the cause.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), ОшибкаРезьбы);
        QCOMPARE(boxes.lastTitle(), Извините);
        QCOMPARE(labels(w), QStringList(9, QString()));
    }

    void threadSwitches()
    {
        auto* w = reopen<Форма29>();
        testing::choose(w->N, u"М24"_s);
        // Picking a size sets the field to 6g.
        QCOMPARE(w->Комбо1->currentText(), u"6g"_s);
        testing::choose(w->Комбо1, u"8h"_s);
        // The other series: labels emptied, sizes refilled, the field kept.
        chooseOption(w->Опция2);
        QCOMPARE(labels(w), QStringList(9, QString()));
        QCOMPARE(items(w->N), machining::МелкиеРезьбы());
        QCOMPARE(w->N->currentText(), u"не выбрано"_s);
        QCOMPARE(w->Комбо1->currentText(), u"8h"_s);
        testing::choose(w->N, u"М24х2"_s);
        QCOMPARE(w->Комбо1->currentText(), u"8h"_s);
        // A fine size gives its own pitch: М24х2 shows 2.
        QCOMPARE(w->P->text(), u"2"_s);
        // The nut: fields refilled with no text, headings for a nut, the size kept.
        chooseOption(w->Опция4);
        QCOMPARE(items(w->Комбо1), machining::ПоляГайки());
        QCOMPARE(w->Комбо1->currentText(), QString());
        QCOMPARE(w->Метка5->text(), u"Оклонения для внутреннего диаметра гайки, мм"_s);
        QCOMPARE(w->Метка6->text(), u"Оклонения для среднего диаметра гайки, мм"_s);
        QCOMPARE(labels(w), QStringList(9, QString()));
        QCOMPARE(w->N->currentText(), u"М24х2"_s);
        // A field chosen first computes with the size N holds.
        testing::choose(w->Комбо1, u"7G"_s);
        // D3 reads ф24: a nut's values come in the reverse order to a bolt's.
        QCOMPARE(w->D3->text(), u"ф24"_s);
        testing::shoot(w, u"Форма29-nut"_s);
        QVERIFY(w->Метка8->text().toDouble() >= 0);
        chooseOption(w->Опция3);
        // Back on the bolt, picking a size restores 6g.
        testing::choose(w->N, u"М30х2"_s);
        QCOMPARE(w->Комбо1->currentText(), u"6g"_s);
        QCOMPARE(w->D1->text(), u"ф30"_s);
        // The coarse series brings back the coarse sizes and the bolt headings.
        chooseOption(w->Опция1);
        QCOMPARE(items(w->N), machining::КрупныеРезьбы());
        QCOMPARE(w->Метка5->text(), u"Оклонения для наружнего диаметра болта, мм"_s);
    }

    void threadDesignations()
    {
        auto* w = reopen<Форма29>();
        const QStringList designations = machining::ОбозначенияРезьб();
        QCOMPARE(designations.size(), 25);
        // The designations end with Уп80х8х45°.
        QCOMPARE(designations.last(), u"Уп80х8х45°"_s);
        QSet<QString> explanations;
        for (const QString& designation : designations) {
            pick(w->Список1, designation);
            QCOMPARE(w->Текст1->toPlainText(), machining::ПояснениеОбозначения(designation));
            explanations.insert(w->Текст1->toPlainText());
        }
        // Each of the 25 designations has an explanation of its own.
        QCOMPARE(explanations.size(), 25);
        pick(w->Список1, u"Tr20х8(P4) LH"_s);
        QCOMPARE(w->Текст1->toPlainText(),
            u"Трапецеидальная многозаходная с числовым значением хода 8 мм и шагом 4 мм, левая"_s);
        testing::shoot(w, u"Форма29-Tr"_s);
        // Moving down with the key changes the explanation just as a click does.
        QTest::keyClick(w->Список1, Qt::Key_Down);
        QCOMPARE(w->Текст1->toPlainText(), u"Метрическая коническая"_s);
    }

    // ---- Tapers ----

    void taperTable()
    {
        const QStringList tapers = machining::Конусности();
        // 37 tapers, all distinct.
        QCOMPARE(tapers.size(), 37);
        QCOMPARE(QSet<QString>(tapers.begin(), tapers.end()).size(), 37);
        QSet<QString> uses;
        for (const QString& taper : tapers) {
            QVERIFY2(!machining::Применяемость(taper).isEmpty(), qPrintable(taper));
            uses.insert(machining::Применяемость(taper));
            QVERIFY(machining::НайтиУглы(taper));
        }
        // Only 36 distinct uses, because - and "- " share one, as the next line checks.
        QCOMPARE(uses.size(), 36);
        QCOMPARE(machining::Применяемость(u"-"_s), machining::Применяемость(u"- "_s));
        // The stored use texts keep their closing quotation mark and trailing blank.
        QVERIFY(machining::Применяемость(u"1 : 16"_s).endsWith(u"до 12\""_s));
        QVERIFY(machining::Применяемость(u"1 : 5"_s).endsWith(u"труб. "_s));
        // A ratio missing from the table has no angles.
        QVERIFY(!machining::НайтиУглы(u"1 : 2"_s));
    }

    // Every item shows its total angle and angle per side.
    void taperAngles_data()
    {
        QTest::addColumn<QString>("taper");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("side");
        // Row tags put _ for each blank, so - and "- " get different tags.
        QTest::newRow("1_:_200") << u"1 : 200"_s << u"0° 17' 11\""_s << u"0° 8' 36\""_s;
        QTest::newRow("1_:_100") << u"1 : 100"_s << u"0° 34' 23\""_s << u"0° 17' 11\""_s;
        QTest::newRow("1_:_50") << u"1 : 50"_s << u"1° 8' 45\""_s << u"0° 34' 23\""_s;
        QTest::newRow("1_:_32") << u"1 : 32"_s << u"1° 47' 25\""_s << u"0° 53' 43\""_s;
        QTest::newRow("1_:_30") << u"1 : 30"_s << u"1° 54' 35\""_s << u"0° 57' 17\""_s;
        QTest::newRow("1_:_24") << u"1 : 24"_s << u"2° 23' 13\""_s << u"1° 11' 37\""_s;
        QTest::newRow("1_:_20,047") << u"1 : 20,047"_s << u"2° 51' 27\""_s << u"1° 25' 43\""_s;
        QTest::newRow("1_:_20,020") << u"1 : 20,020"_s << u"2° 51' 41\""_s << u"1° 25' 50\""_s;
        QTest::newRow("1_:_20") << u"1 : 20"_s << u"2° 51' 51\""_s << u"1° 25' 56\""_s;
        QTest::newRow("1_:_19,922") << u"1 : 19,922"_s << u"2° 52' 31\""_s << u"1° 26' 16\""_s;
        QTest::newRow("1_:_19,254") << u"1 : 19,254"_s << u"2° 58' 30\""_s << u"1° 29' 15\""_s;
        QTest::newRow("1_:_19,212") << u"1 : 19,212"_s << u"2° 58' 54\""_s << u"1° 29' 27\""_s;
        QTest::newRow("1_:_19,180") << u"1 : 19,180"_s << u"2° 59' 12\""_s << u"1° 29' 36\""_s;
        QTest::newRow("1_:_19,002") << u"1 : 19,002"_s << u"3° 0' 52\""_s << u"1° 30' 26\""_s;
        QTest::newRow("1_:_16") << u"1 : 16"_s << u"3° 34' 47\""_s << u"1° 47' 24\""_s;
        QTest::newRow("1_:_15") << u"1 : 15"_s << u"3° 49' 6\""_s << u"1° 54' 33\""_s;
        QTest::newRow("1_:_12") << u"1 : 12"_s << u"4° 46' 19\""_s << u"2° 23' 9\""_s;
        QTest::newRow("1_:_10") << u"1 : 10"_s << u"5° 43' 29\""_s << u"2° 51' 45\""_s;
        QTest::newRow("7_:_64") << u"7 : 64"_s << u"6° 15' 38\""_s << u"3° 7' 49\""_s;
        QTest::newRow("3_:_25") << u"3 : 25"_s << u"6° 52' 2\""_s << u"3° 26' 1\""_s;
        QTest::newRow("1_:_8") << u"1 : 8"_s << u"7° 9' 10\""_s << u"3° 34' 35\""_s;
        QTest::newRow("1_:_7") << u"1 : 7"_s << u"8° 10' 16\""_s << u"4° 5' 8\""_s;
        QTest::newRow("1_:_6") << u"1 : 6"_s << u"9° 31' 38\""_s << u"4° 45' 49\""_s;
        QTest::newRow("1_:_5") << u"1 : 5"_s << u"11° 25' 16\""_s << u"5° 42' 38\""_s;
        QTest::newRow("1_:_4,07") << u"1 : 4,07"_s << u"14° 0' 27\""_s << u"7° 0' 13\""_s;
        QTest::newRow("1_:_4") << u"1 : 4"_s << u"14° 15' 0\""_s << u"7° 7' 30\""_s;
        QTest::newRow("7_:_24") << u"7 : 24"_s << u"16° 35' 39\""_s << u"8° 17' 50\""_s;
        QTest::newRow("1_:_3") << u"1 : 3"_s << u"18° 55' 29\""_s << u"9° 27' 44\""_s;
        QTest::newRow("1_:_1,866") << u"1 : 1,866"_s << u"30° 0' 1\""_s << u"15° 0' 1\""_s;
        QTest::newRow("1_:_1,5") << u"1 : 1,5"_s << u"36° 52' 12\""_s << u"18° 26' 6\""_s;
        QTest::newRow("1_:_1,207") << u"1 : 1,207"_s << u"45° 0' 13\""_s << u"22° 30' 6\""_s;
        QTest::newRow("1_:_0,866") << u"1 : 0,866"_s << u"60° 0' 5\""_s << u"30° 0' 3\""_s;
        // The two rows named - show whole degrees, and 44°30', with no seconds or spaces.
        QTest::newRow("-") << u"-"_s << u"74°"_s << u"37°"_s;
        QTest::newRow("1_:_0,652") << u"1 : 0,652"_s << u"74° 58' 2\""_s << u"37° 29' 1\""_s;
        QTest::newRow("-_") << u"- "_s << u"89°"_s << u"44°30'"_s;
        QTest::newRow("1_:_0,5") << u"1 : 0,5"_s << u"90° 0' 0\""_s << u"45° 0' 0\""_s;
        QTest::newRow("1_:_0,289") << u"1 : 0,289"_s << u"119° 56' 39\""_s << u"59° 58' 20\""_s;
    }
    void taperAngles()
    {
        QFETCH(QString, taper);
        auto* w = reopen<Форма11>();
        pick(w->Список1, taper);
        // Both angles are shown as text in degrees, minutes and seconds.
        QTEST(w->Текст1->text(), "total");
        QTEST(w->Текст2->text(), "side");
        QCOMPARE(w->Текст3->toPlainText(), machining::Применяемость(taper));
        const auto angles = machining::НайтиУглы(taper);
        // The hidden fields hold the same angles as numbers in platform::T form.
        QCOMPARE(w->Т1->text(), platform::T(angles->общий));
        QCOMPARE(w->Т2->text(), platform::T(angles->наСторону));
        // The total is twice the side angle, at the precision platform::T shows.
        QCOMPARE(platform::N(w->Т1->text()), platform::N(platform::T(2 * angles->наСторону)));
    }

    void taperOpens()
    {
        auto* w = reopen<Форма11>();
        testing::shoot(w, u"Форма11"_s);
        QCOMPARE(w->windowTitle(), u"Конусность"_s);
        QCOMPARE(w->Список1->count(), 37);
        QCOMPARE(w->Список1->currentItem()->text(), u"1 : 200"_s);
        QCOMPARE(w->Текст1->text(), u"0° 17' 11\""_s);
        QCOMPARE(w->Текст2->text(), u"0° 8' 36\""_s);
        QCOMPARE(w->Текст3->toPlainText(), machining::Применяемость(u"1 : 200"_s));
        // The numeric angle fields exist but stay hidden.
        QVERIFY(w->Т1->isHidden() && w->Т2->isHidden());
        QCOMPARE(w->size(), QSize(platform::Пикселей(4665), platform::Пикселей(4290)));
        // Arrow keys choose as the mouse does.
        QTest::keyClick(w->Список1, Qt::Key_Down);
        QCOMPARE(w->Текст1->text(), u"0° 34' 23\""_s);
    }

    void taperCopy()
    {
        auto* w = reopen<Форма11>();
        // The copied sentence names the taper, both angles as shown and the use.
        testing::click(w->Комманда2);
        QCOMPARE(platform::ТекстБуфера(),
            u"Конусность 1 : 200. Общий угол - 0° 17' 11\". Угол на сторону - 0° 8' 36\". Применяемость: "_s
                + machining::Применяемость(u"1 : 200"_s));
        // Typing into an angle gets nothing in: the copy names the chosen taper's angles.
        pick(w->Список1, u"- "_s);
        // Text typed into an angle field does not get in, so the copied total still reads 89°.
        testing::retype(w->Текст1, u"около 90"_s);
        testing::click(w->Комманда2);
        QCOMPARE(platform::ТекстБуфера(),
            u"Конусность - . Общий угол - 89°. Угол на сторону - 44°30'. Применяемость: "
            u"Конусы деталей трубопроводов. Веретена банкоброшных машин"_s);
    }

    void taperHandBack_data()
    {
        QTest::addColumn<QString>("taper");
        QTest::addColumn<bool>("total");
        QTest::addColumn<bool>("radians");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("dms");
        // clang-format off
        QTest::newRow("- total")       << u"-"_s       << true  << false << u"74"_s  << u"74°"_s;
        QTest::newRow("- side")        << u"-"_s       << false << false << u"37"_s  << u"37°"_s;
        QTest::newRow("-_ total")      << u"- "_s      << true  << false << u"89"_s  << u"89°"_s;
        QTest::newRow("-_ side")       << u"- "_s      << false << false << u"44,5"_s << u"44°30'"_s;
        // 0.286478300736613° is 0° and 17.1887', which is 17' and 11.3", shown as 0° 17' 11".
        QTest::newRow("1:200 total")   << u"1 : 200"_s << true  << false << u"0,286478300736613"_s << u"0° 17' 11\""_s;
        QTest::newRow("1:0,5 total")   << u"1 : 0,5"_s << true  << false << u"90,0000000000001"_s << u"90° 0' 0\""_s;
        // 7.1250163489018° is 7° 7.5001', which is 7' 30.0", shown as 7° 7' 30".
        QTest::newRow("1:4 side")      << u"1 : 4"_s   << false << false << u"7,1250163489018"_s << u"7° 7' 30\""_s;
        // Radian rows leave x empty: the test expects the hidden field's text in register X
        // instead.
        QTest::newRow("1:200 radians") << u"1 : 200"_s << true  << true  << u""_s    << u"0° 17' 11\""_s;
        QTest::newRow("- radians")     << u"-"_s       << false << true  << u""_s    << u"37°"_s;
        // clang-format on
    }
    void taperHandBack()
    {
        QFETCH(QString, taper);
        QFETCH(bool, total);
        QFETCH(bool, radians);
        // The main window is opened before the taper window, so the hand-back goes to an open
        // calculator.
        testing::closeAll();
        Форма1* main = testing::open<Форма1>();
        // The row's radians flag sets the main window's градусы option as the row asks.
        main->градусы->setChecked(radians);
        auto* w = testing::open<Форма11>();
        pick(w->Список1, taper);
        QLineEdit* field = total ? w->Текст1 : w->Текст2;
        // What the hidden field holds is read before the hand-back.
        const QString sent = (total ? w->Т1 : w->Т2)->text();
        const QString dms = field->text();
        // A double-click on the angle hands it back to the main window.
        testing::doubleClick(field);
        QFETCH(QString, x);
        // In degrees register X gets the decimal degrees; with radians it gets the hidden field's
        // text.
        QCOMPARE(testing::registerX(), radians ? sent : x);
        QVERIFY(main->ГМС->isVisible());
        QTEST(main->ГМС->text(), "dms");
        // ГМС shows exactly the text of the field that was double-clicked.
        QCOMPARE(main->ГМС->text(), dms);
    }

    // With the main window closed, the hand-back opens it in degrees.
    void taperHandBackOpensCalculator()
    {
        // With every window closed, the hand-back itself must open the main window.
        testing::closeAll();
        auto* w = testing::open<Форма11>();
        pick(w->Список1, u"1 : 0,5"_s);
        testing::doubleClick(w->Текст2);
        // The side angle of 1 : 0,5 is 45°.
        QCOMPARE(testing::registerX(), u"45"_s);
        QCOMPARE(platform::Экземпляр<Форма1>()->ГМС->text(), u"45° 0' 0\""_s);
    }

    // ---- Eccentric shim ----

    void eccentricOpens()
    {
        auto* w = reopen<Форма56>();
        // The window is made active so its focus widget can be checked.
        QApplication::setActiveWindow(w);
        testing::shoot(w, u"Форма56"_s);
        QCOMPARE(w->windowTitle(), u"Эксцентрик"_s);
        QVERIFY(w->Опция1->isChecked());
        QCOMPARE(w->Метка3->text(), u"величина эксцентрика, мм"_s);
        QCOMPARE(w->Метка4->text(), u"толщина прокладки, мм"_s);
        QCOMPARE(w->Опция1->text(), u" толщины прокладки"_s);
        QVERIFY(w->Метка5->text().startsWith(u"     ЭКСЦЕНТРИК"_s));
        for (QLineEdit* field : { w->Текст1, w->Текст2, w->Текст3 })
            QCOMPARE(field->text(), QString());
        // The focus starts in Текст1.
        QCOMPARE(w->focusWidget(), w->Текст1);
        QCOMPARE(w->size(), QSize(platform::Пикселей(5445), platform::Пикселей(4515)));
    }

    void eccentric_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("D");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("result");
        // clang-format off
        QTest::newRow("shim 50 2")      << 1 << u"50"_s << u"2"_s     << u"3,06"_s;
        QTest::newRow("back 50 3,06")   << 2 << u"50"_s << u"3,06"_s  << u"2"_s;
        QTest::newRow("shim 40 3")      << 1 << u"40"_s << u"3"_s     << u"4,669"_s;
        QTest::newRow("back 40 4,669")  << 2 << u"40"_s << u"4,669"_s << u"3"_s;
        QTest::newRow("shim 30 1,5")    << 1 << u"30"_s << u"1,5"_s   << u"2,306"_s;
        // A decimal point is read the same as a comma.
        QTest::newRow("point")          << 1 << u"30"_s << u"1.5"_s   << u"2,306"_s;
        // Zero in either mode gives 0.
        QTest::newRow("no shim")        << 2 << u"50"_s << u"0"_s     << u"0"_s;
        QTest::newRow("no eccentric")   << 1 << u"50"_s << u"0"_s     << u"0"_s;
        // clang-format on
    }
    void eccentric()
    {
        QFETCH(int, mode);
        QFETCH(QString, D);
        QFETCH(QString, value);
        auto* w = reopen<Форма56>();
        // Mode 1 is the default option, so only mode 2 needs a click.
        if (mode == 2)
            chooseOption(w->Опция2);
        testing::type(w->Текст1, D);
        testing::type(w->Текст2, value);
        testing::click(w->Комманда1);
        QTEST(w->Текст3->text(), "result");
        // A double-click hands the result to register X exactly as shown.
        testing::doubleClick(w->Текст3);
        QTEST(testing::registerX(), "result");
    }

    // A failure shows the box, empties the result and puts the focus into D.
    void eccentricRefused_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("D");
        QTest::addColumn<QString>("value");
        // clang-format off
        QTest::newRow("D 0 shim")        << 1 << u"0"_s   << u"2"_s;
        QTest::newRow("D 0 back")        << 2 << u"0"_s   << u"2"_s;
        QTest::newRow("D negative")      << 1 << u"-50"_s << u"2"_s;
        QTest::newRow("D negative back") << 2 << u"-50"_s << u"2"_s;
        // A negative second value is refused too.
        QTest::newRow("e negative")      << 1 << u"50"_s  << u"-2"_s;
        QTest::newRow("x negative")      << 2 << u"50"_s  << u"-2"_s;
        QTest::newRow("D empty")         << 1 << u""_s    << u"2"_s;
        QTest::newRow("value empty")     << 2 << u"50"_s  << u""_s;
        // Neither an empty text nor 5,0,0 is a number.
        QTest::newRow("no number")       << 1 << u"5,0,0"_s << u"2"_s;
        // 1E300 is read, but the computation overflows.
        QTest::newRow("overflow")        << 2 << u"1E300"_s << u"1E300"_s;
        // clang-format on
    }
    void eccentricRefused()
    {
        QFETCH(int, mode);
        QFETCH(QString, D);
        QFETCH(QString, value);
        auto* w = reopen<Форма56>();
        QApplication::setActiveWindow(w);
        if (mode == 2)
            chooseOption(w->Опция2);
        // A good run first, so that the emptying of Текст3 can be seen.
        testing::type(w->Текст1, u"50"_s);
        testing::type(w->Текст2, u"2"_s);
        testing::click(w->Комманда1);
        QVERIFY(!w->Текст3->text().isEmpty());
        // The filters refuse a minus and letters however they come; set by code, the window
        // still refuses them.
        w->Текст1->setText(D);
        w->Текст2->setText(value);
        QCOMPARE(w->Текст1->text(), D);
        QCOMPARE(w->Текст2->text(), value);
        // The focus is put elsewhere so that its move to Текст1 can be seen.
        w->Текст2->setFocus();
        Boxes boxes;
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), Уточните);
        QCOMPARE(boxes.lastTitle(), Извините);
        QCOMPARE(w->Текст3->text(), QString());
        // After a refusal the focus always goes to Текст1, whichever field was at fault.
        QCOMPARE(w->focusWidget(), w->Текст1);
    }

    void eccentricPasteRefused()
    {
        auto* w = reopen<Форма56>();
        testing::type(w->Текст1, u"50"_s);
        // A pasted minus is refused; the old text 50 stays.
        paste(w->Текст1, u"-50"_s);
        QCOMPARE(w->Текст1->text(), u"50"_s);
        // 1E300 is refused as a paste, though the window reads it when set by code.
        paste(w->Текст2, u"1E300"_s);
        QCOMPARE(w->Текст2->text(), QString());
    }

    void eccentricModes()
    {
        auto* w = reopen<Форма56>();
        testing::type(w->Текст1, u"50"_s);
        testing::type(w->Текст2, u"2"_s);
        testing::click(w->Комманда1);
        QCOMPARE(w->Текст3->text(), u"3,06"_s);
        // Switching mode empties the result and swaps the two captions, but keeps both inputs.
        chooseOption(w->Опция2);
        QCOMPARE(w->Текст3->text(), QString());
        QCOMPARE(w->Метка3->text(), u"толщина прокладки, мм"_s);
        QCOMPARE(w->Метка4->text(), u"величина эксцентрика, мм"_s);
        QCOMPARE(w->Текст1->text(), u"50"_s);
        QCOMPARE(w->Текст2->text(), u"2"_s);
        testing::click(w->Комманда1);
        // In mode 2, 50 and 2 give 1,316.
        QCOMPARE(w->Текст3->text(), u"1,316"_s);
        chooseOption(w->Опция1);
        QCOMPARE(w->Текст3->text(), QString());
        QCOMPARE(w->Метка3->text(), u"величина эксцентрика, мм"_s);
    }

    void eccentricKeys()
    {
        auto* w = reopen<Форма56>();
        // Letters and the minus are dropped as typed, while both a comma and a point get in.
        testing::type(w->Текст1, u"a-5,5.x"_s);
        QCOMPARE(w->Текст1->text(), u"5,5."_s);
        // The Cyrillic е and the plus are dropped, leaving 2.
        testing::type(w->Текст2, u"2е+"_s);
        QCOMPARE(w->Текст2->text(), u"2"_s);
        // Backspace removes the trailing point, leaving 5,5.
        testing::key(w->Текст1, Qt::Key_Backspace, u"\b"_s);
        QCOMPARE(w->Текст1->text(), u"5,5"_s);
        // 5,5 and 2 in mode 1 give 3,545.
        testing::click(w->Комманда1);
        // Typing into the result changes nothing.
        testing::type(w->Текст3, u"7,-a"_s);
        QCOMPARE(w->Текст3->text(), u"3,545"_s);
        // An empty result goes to register X as it stands.
        chooseOption(w->Опция2);
        // The calculator is seeded with 5, so an empty hand-back shows up as a change.
        testing::open<Форма1>()->Поле1->setText(u"5"_s);
        testing::doubleClick(w->Текст3);
        QCOMPARE(testing::registerX(), QString());
    }

    // ---- What takes typing ----

    // A result is shown, selected and copied, never typed, pasted or dropped into; the fields
    // given for typing still take all of it.
    void fieldsTakingText_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("input");
        // clang-format off
        QTest::newRow("taper total")        << u"Форма11"_s << u"Текст1"_s << false;
        QTest::newRow("taper per side")     << u"Форма11"_s << u"Текст2"_s << false;
        QTest::newRow("taper uses")         << u"Форма11"_s << u"Текст3"_s << false;
        QTest::newRow("thread explanation") << u"Форма29"_s << u"Текст1"_s << false;
        QTest::newRow("eccentric result")   << u"Форма56"_s << u"Текст3"_s << false;
        QTest::newRow("eccentric D")        << u"Форма56"_s << u"Текст1"_s << true;
        QTest::newRow("eccentric given")    << u"Форма56"_s << u"Текст2"_s << true;
        // clang-format on
    }
    void fieldsTakingText()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(bool, input);
        testing::closeAll();
        // The window is opened by its name from the data row.
        QWidget* w = window == u"Форма11"_s ? static_cast<QWidget*>(testing::open<Форма11>())
            : window == u"Форма29"_s        ? static_cast<QWidget*>(testing::open<Форма29>())
                                            : static_cast<QWidget*>(testing::open<Форма56>());
        QWidget* target = testing::child<QWidget>(w, field);
        // Line edits are checked by the shared helper, taking text or not according to the input
        // column.
        if (qobject_cast<QLineEdit*>(target)) {
            testing::takesTextOnlyAsInput(target, input);
            return;
        }
        auto* text = qobject_cast<QPlainTextEdit*>(target);
        QVERIFY(text);
        const QString before = text->toPlainText();
        // The plain-text field must hold text, or the unchanged and copied checks would prove
        // nothing.
        QVERIFY(!before.isEmpty());
        testing::type(text, u"5"_s);
        platform::ПоместитьВБуфер(u"вставка"_s);
        testing::key(text, Qt::Key_V, {}, Qt::ControlModifier);
        // Neither the typed 5 nor the pasted text got in.
        QCOMPARE(text->toPlainText(), before);
        text->selectAll();
        testing::key(text, Qt::Key_C, {}, Qt::ControlModifier);
        // Selecting and copying still hand out the shown text.
        QCOMPARE(platform::ТекстБуфера(), before);
    }
};

KORVEIN_TEST_MAIN(MachiningTest)
#include "tst_machining.moc"
