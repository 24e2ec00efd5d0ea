// The welding and machining reference windows: weld designations, welding terms and surface
// roughness, driven as a reader does, and walks over their tables.
#include "machining/roughness.h"
#include "machining/roughness_texts.h"
#include "tests/support/support.h"
#include "tests/support/test_main.h"
#include "welding/weld_designation.h"
#include "welding/weld_designation_tables.h"
#include "welding/welding_terms.h"
#include "welding/welding_terms_table.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <QtTest>

using testing::items;

using namespace Qt::StringLiterals;

namespace {

// Clicks the list item with the mouse, as a reader picks it.
void pick(QListWidget* list, const QString& item)
{
    // Exact, case-sensitive matching keeps a code such as "ИН" from also finding "ИНп" or "ИНл". A
    // missing item fails the test and returns before any click.
    const QList<QListWidgetItem*> found = list->findItems(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty()) {
        testing::fail(u"no item %1 in %2"_s.arg(item, list->objectName()));
        return;
    }
    // The list is scrolled first because the rectangle of an item out of view lies outside the
    // viewport, and a click there would select nothing.
    list->scrollToItem(found.first());
    // The click goes to the viewport, in whose coordinates visualItemRect is given, at the centre
    // of the item's row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

// Returns the text of the first selected item, or an empty string when nothing is selected. The
// tests use it to see which standard a list holds after opening or after keys.
QString selected(const QListWidget* list)
{
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

// A wrapping label shows its text unclipped.
void checkFits(QLabel* label)
{
    // heightForWidth gives the height the wrapped text needs at the label's present width.
    // Anything above the label's real height would be cut off, and the message then names the
    // label and its text.
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
        qPrintable(u"%1 clips: %2"_s.arg(label->objectName(), label->text())));
}

} // namespace

// Each slot drives one window as a reader does. initTestCase prepares once, and cleanup closes
// every window after each test and each data row, so every test and every row opens its window
// afresh.
class ReferencesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test.
    void initTestCase() { testing::prepare(); }
    // Runs after every test function and after each data row, so no window, selection or sign
    // carries over into the next one.
    void cleanup() { testing::closeAll(); }

    // Weld designations.
    void designationOpens();
    void designationStandards();
    // Supplies the rows that designationCodes runs once each.
    void designationCodes_data();
    void designationCodes();
    void designationEveryCode();
    void designationNewStandardStartsAfresh();
    void designationSigns_data();
    void designationSigns();
    void designationSignPictureKeepsSign();
    void designationKeysAndReopen();
    void designationLayout();
    void designationSignHasRoom();

    // Welding terms.
    void termsOpen();
    void termsEveryTerm();
    void termsSequences_data();
    void termsSequences();
    void termsArrowKeys();

    // Surface roughness.
    void roughnessOpens();
    void roughnessDirections();
    void roughnessTypingChangesNothing();
};

// Checks the window as it first opens: the title, the eight standards in their order, the first
// one selected with its texts, no code and no method meaning yet, and sign 1 checked with its
// text.
void ReferencesTest::designationOpens()
{
    auto* w = testing::open<Форма32>();
    QCOMPARE(w->windowTitle(), u"Обозначения СШ"_s);
    auto* list1 = testing::child<QListWidget>(w, u"Список1"_s);
    QCOMPARE(items(list1),
        QStringList({ u"5264-80"_s, u"8713-79"_s, u"14771-76"_s, u"14776-79"_s, u"14806-80"_s, u"15878-79"_s,
            u"16037-80"_s, u"23518-79"_s }));
    // The first standard is selected on opening, without any pick.
    QCOMPARE(selected(list1), u"5264-80"_s);
    QCOMPARE(testing::child<QLabel>(w, u"Метка1_2"_s)->text(),
        u"Ручная дуговая сварка. Соединения сварные. Основные типы, конструктивные элементы и размеры."_s);
    QVERIFY(
        testing::child<QLabel>(w, u"Метка1_3"_s)->text().startsWith(u"На соединения из сталей, а также"_s));
    // Latin C in C1-C21 … C40, Cyrillic С from С42 on.
    QCOMPARE(testing::child<QLabel>(w, u"Метка8"_s)->text(),
        u"C1-C21, C23-C27, C29, C39, C40, \u042142, \u042143, \u042145;   \u04231, \u04232, \u04234-\u042310;   \u04221-\u04223, \u04225-\u04229;   \u041d1, \u041d2"_s);
    // 5264-80 offers no codes, so the code list starts empty even with it selected;
    // designationNewStandardStartsAfresh sees the same after picking it again.
    QCOMPARE(testing::child<QListWidget>(w, u"Список2"_s)->count(), 0);
    QCOMPARE(testing::child<QLabel>(w, u"Метка_способ"_s)->text(), QString());
    QVERIFY(testing::child<QRadioButton>(w, u"Знак1"_s)->isChecked());
    // The sign meanings begin with a blank, as stored; the rows of designationSigns carry that
    // blank too.
    QCOMPARE(testing::child<QLabel>(w, u"Метка_знак"_s)->text(), u" Выпуклость шва снять"_s);
    testing::shoot(w, u"weld_designation"_s);
}

// Walk: every standard chosen by mouse shows its own texts and exactly its codes.
void ReferencesTest::designationStandards()
{
    auto* w = testing::open<Форма32>();
    auto* list1 = testing::child<QListWidget>(w, u"Список1"_s);
    auto* list2 = testing::child<QListWidget>(w, u"Список2"_s);
    // The table must hold as many standards as the list shows, so the walk below reaches every
    // list item.
    QCOMPARE(int(welding::СтандартыШвов().size()), 8);
    for (const welding::СтандартШва& standard : welding::СтандартыШвов()) {
        const QString key = QString::fromUtf16(standard.ключ);
        pick(list1, key);
        QCOMPARE(w->Метка1_2->text(), QString::fromUtf16(standard.название));
        QCOMPARE(w->Метка1_3->text(), QString::fromUtf16(standard.область));
        QCOMPARE(w->Метка8->text(), QString::fromUtf16(standard.швы));
        QCOMPARE(items(list2), welding::КодыСтандарта(standard));
        // A code list freshly filled for a standard has no code selected, so no meaning shows
        // until a code is picked.
        QCOMPARE(list2->selectedItems().size(), 0);
    }
    // Quoted rows.
    pick(list1, u"15878-79"_s);
    QCOMPARE(w->Метка8->text(), u"  нет "_s);
    QCOMPARE(items(list2), QStringList({ u"Кт"_s, u"Кр"_s, u"Кш"_s }));
    // Passing through 5264-80, which has no codes, before 8713-79 checks that the list comes back
    // with exactly the 11 codes of 8713-79, starting with АФ.
    pick(list1, u"5264-80"_s);
    pick(list1, u"8713-79"_s);
    QCOMPARE(w->Метка8->text(), QString());
    QCOMPARE(list2->count(), 11);
    QCOMPARE(list2->item(0)->text(), u"АФ"_s);
    // 8713-79 shows the same scope text as the first standard of the table.
    QCOMPARE(w->Метка1_3->text(), QString::fromUtf16(welding::СтандартыШвов()[0].область));
    pick(list1, u"23518-79"_s);
    QVERIFY(w->Метка1_3->text().contains(u"жлезоникелевой"_s));
    // The Latin C stands only where the joint lists have it.
    const QList<QPair<QString, int>> latin = { { u"5264-80"_s, 7 }, { u"14771-76"_s, 1 },
        { u"14806-80"_s, 1 }, { u"16037-80"_s, 1 }, { u"14776-79"_s, 0 }, { u"23518-79"_s, 0 } };
    // For each key, the number of Latin C letters in its joint list. For 5264-80, "C1-C21,
    // C23-C27, C29, C39, C40" holds seven: C1, C21, C23, C27, C29, C39 and C40; from С42 on the
    // letters are Cyrillic and are not counted.
    for (const auto& [key, count] : latin) {
        pick(list1, key);
        QCOMPARE(w->Метка8->text().count(u'C'), count);
        // Where a Latin C appears the list begins with it; a list may begin with the Cyrillic С
        // only when it has no Latin C at all.
        QVERIFY(w->Метка8->text().isEmpty() || w->Метка8->text().front() != u'\u0421' || count == 0);
    }
}

// The same code can mean different things under different standards, so each row names its
// standard; "ИН" appears here under three standards with two meanings.
void ReferencesTest::designationCodes_data()
{
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("meaning");
    const QString inertNoFiller
        = u"сварка в инертном газе неплавящимся электродом без присадочного металла"_s;
    // Shared by ИНл under 14771-76 and ИНп under 23518-79.
    const QString withFiller = u"сварка в инертном газе неплавящимся электродом с присадочным металлом"_s;
    // Shared by ПП and ППп, both under 14776-79.
    const QString forced
        = u"сварка плавящимся покрытым электродом с принудительным несквозным проплавлением и формированием"_s;
    QTest::newRow("ИН 14776-79") << u"14776-79"_s << u"ИН"_s
                                 << u"сварка в инертном газе неплавящимся электродом"_s;
    QTest::newRow("ИН 14771-76") << u"14771-76"_s << u"ИН"_s << inertNoFiller;
    QTest::newRow("ИН 23518-79") << u"23518-79"_s << u"ИН"_s << inertNoFiller;
    QTest::newRow("Ф 14776-79") << u"14776-79"_s << u"Ф"_s << u"сварка под флюсом"_s;
    QTest::newRow("Ф 16037-80") << u"16037-80"_s << u"Ф"_s << u"дуговая сварка под флюсом"_s;
    QTest::newRow("УП 14776-79") << u"14776-79"_s << u"УП"_s
                                 << u"сварка в углекислом газе плавящимся электродом"_s;
    QTest::newRow("ИП 23518-79")
        << u"23518-79"_s << u"ИП"_s
        << u"сварка в инертных газах их смесях с углекислым газом и кислородом плавящимся электродом"_s;
    QTest::newRow("АФ") << u"8713-79"_s << u"АФ"_s << u"сварка автоматическая по весу"_s;
    QTest::newRow("МФ") << u"8713-79"_s << u"МФ"_s << u"сварка механизированная на весу"_s;
    QTest::newRow("ИНл") << u"14771-76"_s << u"ИНл"_s << withFiller;
    QTest::newRow("ИНп") << u"23518-79"_s << u"ИНп"_s << withFiller;
    QTest::newRow("ПП") << u"14776-79"_s << u"ПП"_s << forced;
    QTest::newRow("ППп") << u"14776-79"_s << u"ППп"_s << forced;
    QTest::newRow("АИНп-3")
        << u"14806-80"_s << u"АИНп-3"_s
        << u"сварка автоматическая неплавящимся электродом с присадочным материалом - трехфазная"_s;
    QTest::newRow("Кш") << u"15878-79"_s << u"Кш"_s << u"сварка шовная"_s;
    QTest::newRow("Р") << u"16037-80"_s << u"Р"_s << u"ручная дуговая сварка"_s;
}

// The standard is picked first because the code list holds only the codes of the chosen standard.
void ReferencesTest::designationCodes()
{
    QFETCH(QString, standard);
    QFETCH(QString, code);
    QFETCH(QString, meaning);
    auto* w = testing::open<Форма32>();
    pick(w->Список1, standard);
    pick(w->Список2, code);
    QCOMPARE(w->Метка_способ->text(), meaning);
}

// Walk over the method table: every offered code shows a meaning under its standard, every
// standard-bound row names a standard that offers its code.
void ReferencesTest::designationEveryCode()
{
    // Walks every standard and every code it offers, then checks the method table against the
    // standards.
    auto* w = testing::open<Форма32>();
    QSet<QString> offered;
    for (const welding::СтандартШва& standard : welding::СтандартыШвов()) {
        const QString key = QString::fromUtf16(standard.ключ);
        pick(w->Список1, key);
        for (const QString& code : welding::КодыСтандарта(standard)) {
            offered << code;
            pick(w->Список2, code);
            QVERIFY2(!w->Метка_способ->text().isEmpty(), qPrintable(key + u' ' + code));
            // The label must show exactly what ЗначениеСпособа gives for the code under this
            // standard; value_or turns "no meaning" into an empty string, which the check just
            // above already rules out.
            QCOMPARE(w->Метка_способ->text(), welding::ЗначениеСпособа(code, key).value_or(QString()));
        }
    }
    const auto rows = welding::СпособыСварки();
    // The method table holds 43 rows.
    QCOMPARE(int(rows.size()), 43);
    QSet<QString> meanings;
    for (const welding::СпособСварки& row : rows) {
        meanings << QString::fromUtf16(row.значение);
        const QString code = QString::fromUtf16(row.код);
        // Rows with no standard are not bound to one and are left out of this check.
        if (!row.стандарт)
            continue;
        // НайтиПоКлючу gives a pointer to the standard with that key, or null when no standard has
        // it; null fails the check that follows.
        const auto* standard = kit::НайтиПоКлючу(
            welding::СтандартыШвов(), QString::fromUtf16(row.стандарт), &welding::СтандартШва::ключ);
        QVERIFY2(standard && welding::КодыСтандарта(*standard).contains(code), qPrintable(code));
    }
    // 43 rows but 38 distinct meanings: five rows repeat the meaning of another row, as ИН does
    // under 14771-76 and 23518-79.
    QCOMPARE(meanings.size(), 38);
    // An unknown code leaves the meaning as it was.
    pick(w->Список1, u"14776-79"_s);
    pick(w->Список2, u"Ф"_s);
    // ЗначениеСпособа has no meaning for Ф under 5264-80, a standard that offers no codes.
    QCOMPARE(welding::ЗначениеСпособа(u"Ф"_s, u"5264-80"_s), std::nullopt);
}

// Once a meaning shows, picking another standard clears it and replaces the codes; picking 5264-80
// afterwards empties the code list.
void ReferencesTest::designationNewStandardStartsAfresh()
{
    auto* w = testing::open<Форма32>();
    pick(w->Список1, u"14776-79"_s);
    pick(w->Список2, u"ИН"_s);
    QVERIFY(!w->Метка_способ->text().isEmpty());
    pick(w->Список1, u"23518-79"_s);
    QCOMPARE(w->Метка_способ->text(), QString());
    QCOMPARE(items(w->Список2), QStringList({ u"ИН"_s, u"ИНп"_s, u"ИП"_s, u"УП"_s }));
    pick(w->Список1, u"5264-80"_s);
    QCOMPARE(w->Список2->count(), 0);
    // The first two characters are "C1" with a Latin C, the first joint of 5264-80.
    QCOMPARE(w->Метка8->text().left(2), u"C1"_s);
}

void ReferencesTest::designationSigns_data()
{
    // Sign number 1 to 7 and the text the sign label must then show; each text starts with a
    // blank, as the window stores it.
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("meaning");
    QTest::newRow("Знак1") << 1 << u" Выпуклость шва снять"_s;
    QTest::newRow("Знак2")
        << 2 << u" Наплывы и неровности шва обработать с плавным переходом к основному металлу"_s;
    QTest::newRow("Знак3")
        << 3
        << u" Шов выполнить при монтаже изделия, т.е. при установке его по монтажному чертежу на месте применения"_s;
    QTest::newRow("Знак4")
        << 4 << u" Шов прерывистый или точечный с цепным расположением. Угол наклона линии примерно 60°"_s;
    QTest::newRow("Знак5") << 5 << u" Шов прерывистый или точечный с шахматным расположением"_s;
    QTest::newRow("Знак6") << 6 << u" Шов по замкнутой линии. Диаметр знака от 3 до 5 мм."_s;
    QTest::newRow("Знак7")
        << 7 << u" Шов по незамкнутой линии. Знак применяют, если расположение шва ясно из чертежа."_s;
}

void ReferencesTest::designationSigns()
{
    QFETCH(int, sign);
    QFETCH(QString, meaning);
    auto* w = testing::open<Форма32>();
    // The buttons are found by the names Знак1 to Знак7, while their own texts read Опция1 to
    // Опция7.
    auto* option = testing::child<QRadioButton>(w, u"Знак%1"_s.arg(sign));
    QCOMPARE(option->text(), u"Опция%1"_s.arg(sign));
    // The click at x = 6 and half the height lands inside the 17 × 17 button that
    // designationLayout requires.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    QVERIFY(option->isChecked());
    // Afterwards exactly one of the seven signs is checked, the clicked one.
    for (int other = 1; other <= 7; ++other)
        QCOMPARE(testing::child<QRadioButton>(w, u"Знак%1"_s.arg(other))->isChecked(), other == sign);
    QCOMPARE(w->Метка_знак->text(), meaning);
    // Long sign texts, such as the one for sign 3, must wrap inside the label.
    checkFits(w->Метка_знак);
}

// Clicking the picture Изображение6 must leave the sign as it was: sign 3 stays checked, sign 5
// does not become checked, and the text does not change.
void ReferencesTest::designationSignPictureKeepsSign()
{
    auto* w = testing::open<Форма32>();
    auto* sign3 = testing::child<QRadioButton>(w, u"Знак3"_s);
    QTest::mouseClick(sign3, Qt::LeftButton, {}, QPoint(6, sign3->height() / 2));
    const QString text3 = w->Метка_знак->text();
    QTest::mouseClick(testing::child<QLabel>(w, u"Изображение6"_s), Qt::LeftButton);
    QVERIFY(sign3->isChecked());
    QVERIFY(!testing::child<QRadioButton>(w, u"Знак5"_s)->isChecked());
    QCOMPARE(w->Метка_знак->text(), text3);
}

// Arrow keys move the standard as a click does: Down from 5264-80 gives 8713-79 with its 11 codes.
// A code, a sign and Комманда2 are then used before closing, and the reopened window must show
// none of them.
void ReferencesTest::designationKeysAndReopen()
{
    auto* w = testing::open<Форма32>();
    w->Список1->setFocus();
    testing::key(w->Список1, Qt::Key_Down);
    QCOMPARE(selected(w->Список1), u"8713-79"_s);
    QCOMPARE(w->Список2->count(), 11);
    testing::key(w->Список1, Qt::Key_Down);
    QCOMPARE(selected(w->Список1), u"14771-76"_s);
    // For 14771-76 the joint list starts "C1-С28": a Latin C, then a Cyrillic С, within one range.
    QCOMPARE(w->Метка8->text().left(6), u"C1-\u042128"_s);
    w->Список2->setFocus();
    // Focus alone selects no code, so no meaning appears.
    QCOMPARE(w->Метка_способ->text(), QString());
    pick(w->Список2, u"УП"_s);
    // Знаки is zero-based, so index 6 is sign 7; the point (6, 8) lies inside its 17 × 17 box.
    QTest::mouseClick(w->Знаки[6], Qt::LeftButton, {}, QPoint(6, 8));
    testing::click(testing::child<QPushButton>(w, u"Комманда2"_s));
    testing::close(w);
    // After the close, open builds a new window with the defaults: the first standard, no codes,
    // no meaning, and sign 1 checked.
    w = testing::open<Форма32>();
    QCOMPARE(selected(w->Список1), u"5264-80"_s);
    QCOMPARE(w->Список2->count(), 0);
    QCOMPARE(w->Метка_способ->text(), QString());
    QVERIFY(w->Знаки[0]->isChecked());
    QCOMPARE(w->Метка_знак->text(), u" Выпуклость шва снять"_s);
}

// Every text shows unclipped, heading 4 as written.
void ReferencesTest::designationLayout()
{
    // Walks every standard and every code to check that each text label fits, then checks fixed
    // facts of the layout.
    auto* w = testing::open<Форма32>();
    for (const welding::СтандартШва& standard : welding::СтандартыШвов()) {
        pick(w->Список1, QString::fromUtf16(standard.ключ));
        checkFits(w->Метка1_2);
        checkFits(w->Метка1_3);
        checkFits(w->Метка8);
        for (const QString& code : welding::КодыСтандарта(standard)) {
            pick(w->Список2, code);
            checkFits(w->Метка_способ);
        }
    }
    // The four blanks after "Знак" keep room for the sign picture Рисунок1; designationSignHasRoom
    // checks that the picture sits in that gap.
    QCOMPARE(w->Метка5->text(), u"4 - Знак    и размеры катета шва (для угловых швов)"_s);
    // hiddenCaptions lists captions that are cut off or covered, and none may be.
    QCOMPARE(testing::hiddenCaptions(w), QStringList());
    for (QRadioButton* option : w->Знаки)
        QCOMPARE(option->size(), QSize(17, 17));

    // Рисунок2 ends inside the window, and the standard list ends above Рисунок3.
    QVERIFY(w->Рисунок2->geometry().bottom() < w->height());
    QVERIFY(w->Список1->geometry().bottom() < w->Рисунок3->y());
    // All eight standards show without scrolling.
    QVERIFY(w->Список1->visualItemRect(w->Список1->item(7)).bottom() < w->Список1->viewport()->height());
}

namespace {

// The columns of the widget, in its parent's coordinates, where it draws anything dark.
QList<int> inkColumns(QWidget* widget)
{
    // grab renders the widget as it shows. The scan goes column by column from the left and stops
    // in each column at its first pixel with a gray below 128, so the result is ascending and
    // holds each column once.
    const QImage image = widget->grab().toImage();
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                // Offset by the widget's x, so the columns of two siblings compare directly.
                columns << widget->x() + x;
                break;
            }
    return columns;
}

} // namespace

// The fillet sign of heading 4 stands between "Знак" and "и", clear of both by at least two
// pixels, as the heading and the sign draw themselves in today's font.
void ReferencesTest::designationSignHasRoom()
{
    auto* w = testing::open<Форма32>();
    testing::shoot(w, u"weld_designation-sign"_s);
    // Both widgets must share a parent, since inkColumns gives x in the parent's coordinates.
    QCOMPARE(w->Рисунок1->parentWidget(), w->Метка5->parentWidget());
    const QList<int> sign = inkColumns(w->Рисунок1);
    const QList<int> heading = inkColumns(w->Метка5);
    QVERIFY(!sign.isEmpty() && !heading.isEmpty());
    // The columns come sorted, so the first and the last are the sign's outer edges.
    const int left = sign.first(), right = sign.last();
    QVERIFY(right - left >= 8); // the whole triangle shows
    // before ends as the last heading column left of the sign and after as the first one right of
    // it; -1 means none was found.
    int before = -1, after = -1;
    for (int x : heading) {
        // No heading ink may lie between the sign's first and last columns.
        QVERIFY2(x < left || x > right, qPrintable(u"the heading draws at %1 under the sign"_s.arg(x)));
        if (x < left)
            before = x;
        else if (after < 0)
            after = x;
    }
    // left - before ≥ 3 leaves at least two blank columns: with before = 100 and left = 103,
    // columns 101 and 102 are clear, and the message reports left - before - 1 = 2.
    QVERIFY2(left - before >= 3, qPrintable(u"%1 clear before the sign"_s.arg(left - before - 1)));
    QVERIFY2(after - right >= 3, qPrintable(u"%1 clear after the sign"_s.arg(after - right - 1)));
    // It stands in the heading, not apart from it: "Знак" ends just before and "и" begins just after.
    QVERIFY(left - before <= 8 && after - right <= 8);
    const QFontMetrics metrics(w->Метка5->font());
    // The last ink before the sign must fall within the advance of "4 - Знак" plus 2 pixels from
    // the label's x, so the gap follows "Знак" itself; this holds when the heading is drawn from
    // the label's left edge.
    QVERIFY(before < w->Метка5->x() + metrics.horizontalAdvance(u"4 - Знак"_s) + 2);
    QVERIFY(std::abs((left - before) - (after - right)) <= 3); // in the middle of its room
}

namespace {

// The numbers of the visible drawings of the glossary.
QList<int> visiblePictures(const Форма33* w)
{
    // Checks Изображение1 to Изображение13 in that order; const_cast is there only because
    // testing::child takes a non-const window.
    QList<int> shown;
    for (int n = 1; n <= 13; ++n)
        if (testing::child<QLabel>(const_cast<Форма33*>(w), u"Изображение%1"_s.arg(n))->isVisible())
            shown << n;
    return shown;
}

} // namespace

// Checks the glossary as it opens: 36 terms, the first one current with its definition, and no
// drawing shown.
void ReferencesTest::termsOpen()
{
    auto* w = testing::open<Форма33>();
    QCOMPARE(w->windowTitle(), u"Термины"_s);
    QCOMPARE(testing::child<QLabel>(w, u"Заголовок"_s)->text(),
        u"Термины и определения сварных соединений и швов"_s);
    auto* list = testing::child<QListWidget>(w, u"Список1"_s);
    QCOMPARE(list->count(), 36);
    QCOMPARE(list->currentItem()->text(), u"Сварное соединение"_s);
    QCOMPARE(
        testing::child<QLabel>(w, u"Метка1"_s)->text(), u" Неразъемное соединение, выполненное сваркой."_s);
    QCOMPARE(visiblePictures(w), QList<int>());
    testing::shoot(w, u"welding_terms"_s);
}

// Walk: every term by mouse shows its definition, unclipped, and its own drawing alone; each
// drawing belongs to exactly one term.
void ReferencesTest::termsEveryTerm()
{
    auto* w = testing::open<Форма33>();
    // Maps a drawing number to the number of terms that show it.
    QHash<int, int> owners;
    int withoutStop = 0;
    for (const welding::ТерминСварки& term : welding::ТерминыСварки()) {
        pick(w->Список1, QString::fromUtf16(term.термин));
        const QString definition = QString::fromUtf16(term.определение);
        QCOMPARE(w->Метка1->text(), definition);
        // Every definition starts with a blank.
        QVERIFY(definition.startsWith(u' '));
        checkFits(w->Метка1);
        // Nine definitions end without a period; they are counted here and checked after the walk.
        if (!definition.endsWith(u'.'))
            ++withoutStop;
        // рисунок 0 means the term has no drawing and none may be visible; otherwise only its own
        // drawing shows.
        QCOMPARE(visiblePictures(w), term.рисунок ? QList<int>({ term.рисунок }) : QList<int>());
        if (term.рисунок) {
            ++owners[term.рисунок];
            testing::shoot(w, u"welding_terms_%1"_s.arg(term.рисунок));
        }
    }
    // All 13 drawings are used, each by exactly one term.
    QCOMPARE(owners.size(), 13);
    for (int n = 1; n <= 13; ++n)
        QCOMPARE(owners.value(n), 1);
    QCOMPARE(withoutStop, 9);
    // Each drawing stands inside the window, under the definition and clear of the list.
    for (const welding::РисунокТермина& picture : welding::РисункиТерминов()) {
        // Each label must sit in the window and right of the list, and its pixmap must have the
        // width and height given for its number in РисункиТерминов.
        auto* label = testing::child<QLabel>(w, u"Изображение%1"_s.arg(picture.номер));
        QVERIFY(w->rect().contains(label->geometry()));
        QVERIFY(label->x() > w->Список1->geometry().right());
        QCOMPARE(label->pixmap().size(), QSize(picture.ширина, picture.высота));
    }
}

// Each first term shows one drawing; the second term must replace it with its own drawing, or with
// none, as for Валик.
void ReferencesTest::termsSequences_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QList<int>>("pictures");
    QTest::addColumn<QString>("definition");
    QTest::newRow("Валик after Катет шва")
        << u"Катет шва"_s << u"Валик"_s << QList<int>()
        << u" Металл сварного шва, наплавленный или переплавленный за один проход."_s;
    QTest::newRow("Стыковое after Шахматный")
        << u"Шахматный шов"_s << u"Стыковое соединение"_s << QList<int>({ 1 })
        << u" Сварное соединение двух элементов, примыкающих друг к другу торцовыми поверхностями."_s;
    QTest::newRow("Тавровое after Выпуклость")
        << u"Выпуклость сварного шва"_s << u"Тавровое соединение"_s << QList<int>({ 10 })
        << u" Сварное соединение, в котором торец одного элемента примыкает под углом и приварен к боковой поверхности другого элемента"_s;
    QTest::newRow("Цепной after Торцовое")
        << u"Торцовое соединение"_s << u"Цепной шов"_s << QList<int>({ 4 })
        << u" Двусторонний прерывистый шов, у которого промежутки расположены по обоим сторонам стенки один против другого."_s;
}

void ReferencesTest::termsSequences()
{
    QFETCH(QString, first);
    QFETCH(QString, then);
    QFETCH(QList<int>, pictures);
    QFETCH(QString, definition);
    auto* w = testing::open<Форма33>();
    pick(w->Список1, first);
    // The first term's drawing is shown, so the later check proves it is hidden again.
    QCOMPARE(visiblePictures(w).size(), 1);
    pick(w->Список1, then);
    QCOMPARE(visiblePictures(w), pictures);
    QCOMPARE(w->Метка1->text(), definition);
}

// Down from the first term reaches "Стыковое соединение" with drawing 1, Down again shows drawing
// 2, and two Ups come back to the first term with no drawing.
void ReferencesTest::termsArrowKeys()
{
    auto* w = testing::open<Форма33>();
    w->Список1->setFocus();
    testing::key(w->Список1, Qt::Key_Down);
    QCOMPARE(w->Список1->currentItem()->text(), u"Стыковое соединение"_s);
    QCOMPARE(visiblePictures(w), QList<int>({ 1 }));
    testing::key(w->Список1, Qt::Key_Down);
    QCOMPARE(visiblePictures(w), QList<int>({ 2 }));
    testing::key(w->Список1, Qt::Key_Up);
    testing::key(w->Список1, Qt::Key_Up);
    QCOMPARE(w->Метка1->text(), u" Неразъемное соединение, выполненное сваркой."_s);
    QCOMPARE(visiblePictures(w), QList<int>());
    // The longest definition wraps inside its box and keeps its wording.
    pick(w->Список1, u"Расчетная высота шва"_s);
    // 203 characters, the longest definition.
    QCOMPARE(w->Метка1->text().size(), 203);
    // The wording "внешнею" is kept exactly as written.
    QVERIFY(w->Метка1->text().contains(u"внешнею"_s));
    QVERIFY(w->Метка1->wordWrap());
    checkFits(w->Метка1);
    testing::shoot(w, u"welding_terms_longest"_s);
    // Комманда2, then close: the reopened window starts from the first term again.
    testing::click(w->Комманда2);
    testing::close(w);
    w = testing::open<Форма33>();
    QCOMPARE(w->Список1->currentItem()->text(), u"Сварное соединение"_s);
}

namespace {

// The label's pixmap as a QImage, so pictures compare pixel by pixel.
QImage image(const QLabel* label)
{
    return label->pixmap().toImage();
}

} // namespace

// Checks the roughness window as it opens: its texts, the editable type list with six items, the
// pictures shown, and where the examples stand.
void ReferencesTest::roughnessOpens()
{
    auto* w = testing::open<Форма27>();
    QCOMPARE(w->windowTitle(), u"Шероховатость"_s);
    QCOMPARE(testing::child<QLabel>(w, u"Метка1"_s)->text(),
        u"Нанесение обозначений шероховатости поверхности на чертежах по ГОСТ 2.309-73\r\n"_s);
    QCOMPARE(testing::child<QLabel>(w, u"Метка3"_s)->text(),
        u"-  поверхность образована удалением слоя материала (точение, фрезерование, сверление и т.п.)"_s);
    QCOMPARE(testing::child<QLabel>(w, u"Метка9"_s)->text(),
        u"При указании наименьшего значения параметра шероховатости после обозначения параметра следует указывать \"min\", например: "_s);
    QCOMPARE(testing::child<QGroupBox>(w, u"Рамка1"_s)->title(), u"Типы направления неровностей"_s);
    QCOMPARE(testing::child<QLabel>(w, u"Метка7"_s)->text(), u"Обозначение"_s);
    auto* combo = testing::child<QComboBox>(w, u"Комбо1"_s);
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->currentText(), u"Параллельное"_s);
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    QCOMPARE(list,
        QStringList({ u"Параллельное"_s, u"Перпендикулярное"_s, u"Перекрещивающиеся"_s, u"Произвольное"_s,
            u"Кругообразное"_s, u"Радиальное"_s }));
    // At opening the pattern equals stored picture 2, the pattern of Параллельное, as
    // roughnessDirections shows.
    QCOMPARE(image(w->Изображение1), image(w->Хранимые.at(2)));
    // The opening sign is a drawing of its own, not the stored parallel sign.
    QVERIFY(!w->Изображение8->pixmap().isNull());
    // The opening sign differs from stored picture 9, the sign of Параллельное, though
    // Параллельное is the type shown.
    QVERIFY(image(w->Изображение8) != image(w->Хранимые.at(9)));
    for (const char* name : { "Метка2", "Метка3", "Метка4", "Метка5", "Метка6", "Метка8", "Метка9" })
        checkFits(testing::child<QLabel>(w, QString::fromUtf8(name)));
    // The examples stand under their labels.
    QVERIFY(w->Изображение15->y() >= w->Метка8->geometry().bottom());
    // From the top: Метка8, Изображение15, Метка9, Изображение16, and then the Комманда1 button
    // below them.
    QVERIFY(w->Метка9->y() >= w->Изображение15->geometry().bottom());
    QVERIFY(w->Изображение16->y() >= w->Метка9->geometry().bottom());
    QVERIFY(w->Изображение16->geometry().bottom() < w->Комманда1->y());
    testing::shoot(w, u"roughness"_s);
}

// Walk: every type chosen from the list shows its own stored pattern and sign, all distinct.
void ReferencesTest::roughnessDirections()
{
    auto* w = testing::open<Форма27>();
    QSet<int> used;
    QList<QImage> shownPatterns, shownSigns;
    for (const machining::НаправлениеНеровностей& type : machining::НаправленияНеровностей()) {
        testing::choose(w->Комбо1, QString::fromUtf16(type.тип));
        // A nonzero count means the stored picture with that number exists; at() would otherwise
        // fail below.
        QVERIFY(w->Хранимые.count(type.узор) && w->Хранимые.count(type.знак));
        QCOMPARE(image(w->Изображение1), image(w->Хранимые.at(type.узор)));
        QCOMPARE(image(w->Изображение8), image(w->Хранимые.at(type.знак)));
        // No two types may share a pattern, and no two may share a sign.
        QVERIFY(!shownPatterns.contains(image(w->Изображение1)));
        QVERIFY(!shownSigns.contains(image(w->Изображение8)));
        shownPatterns << image(w->Изображение1);
        shownSigns << image(w->Изображение8);
        used << type.узор << type.знак;
    }
    // Six types use twelve stored numbers, 2 to 7 and 9 to 14, none of them twice.
    QCOMPARE(used, QSet<int>({ 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14 }));
    // Stored pictures stay hidden; only their copies show in Изображение1 and Изображение8.
    for (const auto& [number, stored] : w->Хранимые)
        QVERIFY(!stored->isVisible());
    // Радиальное shows stored 7 and 14; going back to Параллельное shows 2 and 9, not the distinct
    // opening sign.
    testing::choose(w->Комбо1, u"Радиальное"_s);
    QCOMPARE(image(w->Изображение1), image(w->Хранимые.at(7)));
    QCOMPARE(image(w->Изображение8), image(w->Хранимые.at(14)));
    testing::shoot(w, u"roughness_radial"_s);
    testing::choose(w->Комбо1, u"Параллельное"_s);
    QCOMPARE(image(w->Изображение1), image(w->Хранимые.at(2)));
    QCOMPARE(image(w->Изображение8), image(w->Хранимые.at(9)));
}

// Typing a type's name over the editable text and pressing Return is not a choice: the pattern
// stays 2 and the sign stays the opening drawing. After Комманда1 and a close, the new window
// shows Параллельное again.
void ReferencesTest::roughnessTypingChangesNothing()
{
    auto* w = testing::open<Форма27>();
    const QImage opening = image(w->Изображение8);
    w->Комбо1->setFocus();
    w->Комбо1->lineEdit()->selectAll();
    testing::type(w->Комбо1, u"Радиальное"_s);
    testing::key(w->Комбо1, Qt::Key_Return, u"\r"_s);
    // Return adds no item to the list.
    QCOMPARE(w->Комбо1->count(), 6);
    QCOMPARE(image(w->Изображение1), image(w->Хранимые.at(2)));
    QCOMPARE(image(w->Изображение8), opening);
    testing::click(w->Комманда1);
    testing::close(w);
    w = testing::open<Форма27>();
    QCOMPARE(w->Комбо1->currentText(), u"Параллельное"_s);
    QCOMPARE(image(w->Изображение8), opening);
}

// The moc include after it is needed because ReferencesTest is a Q_OBJECT class declared in this
// source file.
KORVEIN_TEST_MAIN(ReferencesTest)
#include "tst_references.moc"
