// The materials references: the density window with its groups, the heat-treatment window
// with its hardness conversion, and the steels-and-alloys window, driven as a person does,
// with walks over their tables and table tests of their look-ups and formulas.
#include "materials/density.h"
#include "materials/density_tables.h"
#include "materials/heat_formulas.h"
#include "materials/heat_tables.h"
#include "materials/heat_treatment.h"
#include "materials/steel_grades.h"
#include "materials/steel_texts.h"
#include "materials/steels.h"
#include "platform/number.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "tests/support/support.h"
#include "tests/support/test_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTextLayout>
#include <QtTest>

using testing::items;

using namespace Qt::StringLiterals;
using materials::Шкала;
using testing::Boxes;
using testing::text;

// Registers materials::Шкала with Qt's meta-type system; QTest::addColumn<Шкала> and QFETCH in the
// hardness rows need it to hold a scale in a data column.
Q_DECLARE_METATYPE(materials::Шкала)

namespace {

// Fixed message texts the windows are expected to show. Извините is compared with the box title.
// Уточните goes with a bad size or expansion input, НетДанных with a hardness outside the table,
// and УточнитеТвердость with a hardness that is no number.
const QString Извините = u"Извините, но ..."_s;
const QString Уточните = u"Уточните вводимое выражение!"_s;
const QString НетДанных = u"для этого значения нет данных"_s;
const QString УточнитеТвердость = u"уточните значение твердости!"_s;

// Reports only the first selected item. A null QString stands for "nothing selected", so checks
// compare with QString() to assert an empty selection.
QString selected(const QListWidget* list)
{
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

// A mouse click on the item of that text, as a person clicks it.
void clickItem(QListWidget* list, const QString& item, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
    std::source_location where = std::source_location::current())
{
    // The match is exact and case-sensitive, so trailing blanks and look-alike letters must agree
    // with the item as stored. "АК12Д   " finds its item only with all three blanks.
    const QList<QListWidgetItem*> found = list->findItems(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty()) {
        // The failure is reported at the caller's source location. Returning here means a missing
        // item never turns into a click at some other point of the list.
        testing::fail(u"no item '%1' in %2"_s.arg(item, list->objectName()), where);
        return;
    }
    // An item scrolled out of view has a visual rect outside the viewport. Scrolling first lets
    // the click at the rect's centre land on that item, even in long lists such as the 172 steels.
    list->scrollToItem(found.first());
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(found.first()).center());
}

// The text with its one Cyrillic С (U+0421) turned into a Latin C: a look-alike key.
QString withLatinC(QString text)
{
    // replace changes every Cyrillic С in the text. Callers pass texts holding one, such as "Вода
    // при 4°С", whose look-alike key must then miss.
    return text.replace(QChar(0x0421), u'C');
}

// Checks write expected widget sizes and positions in the units this helper takes.
QSize twips(double width, double height)
{
    // Each side goes through platform::Пикселей on its own. A change in that conversion moves
    // every expected size and position built here.
    return QSize(platform::Пикселей(width), platform::Пикселей(height));
}

// The shown controls that take the focus, in their tab order after `first` (a list's own text
// field aside). Options of one group all count, though Tab enters a group at its chosen one.
QList<QWidget*> tabChain(QWidget* window, QWidget* first)
{
    // Holds the chain in focus order, starting after `first` and never including it.
    QList<QWidget*> order;
    // Follows nextInFocusChain until the chain returns to `first`. The loop ends only if `first`
    // lies on a closed chain, which holds for a widget inside a shown window. The filter drops
    // widgets with NoFocus, widgets hidden within the window, and any child of a combo box, such
    // as its line edit.
    for (QWidget* next = first->nextInFocusChain(); next != first; next = next->nextInFocusChain())
        if (next->focusPolicy() != Qt::NoFocus && next->isVisibleTo(window)
            && !qobject_cast<QComboBox*>(next->parentWidget()))
            order << next;
    // The caller compares the result with a full list, so an extra focusable control, or a changed
    // order, fails the check.
    return order;
}

// The lines a word-wrapping label lays its shown text out in, at the label's own width.
QStringList wrappedLines(const QLabel* label, const QString& shown)
{
    // Lays out the text with the label's own font, so a change of font or size can change where
    // the lines break.
    QTextLayout layout(shown, label->font());
    QTextOption option;
    // Only word wrapping is set. Other options, such as alignment, do not affect where a line
    // ends.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    // Lines are created until the layout reports an invalid line, which happens once all of the
    // text is placed.
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width comes from contentsRect, which leaves out the label's frame and margins and so
        // matches the room the text really has.
        line.setLineWidth(label->contentsRect().width());
        // Each line is cut from the given text by its start and length. Any trailing blank at the
        // break stays with the line it ends.
        lines << shown.mid(line.textStart(), line.textLength());
    }
    // endLayout closes the layout after the last line, as QTextLayout requires.
    layout.endLayout();
    return lines;
}

} // namespace

// QtTest runs the private slots in declaration order. For a slot with a companion ending in _data,
// that companion's rows run the slot once each. initTestCase runs once before all slots, and
// cleanup runs after each one.
class MaterialsTest : public QObject {
    Q_OBJECT

private slots:
    // testing::prepare runs once, before any window is opened.
    void initTestCase() { testing::prepare(); }
    // Closes every window after each slot. The slots depend on this to find a window in its
    // opening state each time testing::open is called.
    void cleanup() { testing::closeAll(); }

    // --- Densities: tables ------------------------------------------------------------------

    void materialDensity_data()
    {
        // Each row names a material exactly as listed and the density text it is expected to give.
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("density");
        // The first and last rows pin the table's two ends. Other rows cover a range written with
        // a hyphen, a whole value written without a comma, and different materials sharing one
        // density text.
        QTest::newRow("first") << u"Автол"_s << u"0,93"_s;
        QTest::newRow("range") << u"Алмаз"_s << u"3,47-3,56"_s;
        // Water gives "1", not "1,0". The density is compared as the text it is stored as.
        QTest::newRow("water, whole") << u"Вода при 4°С"_s << u"1"_s;
        QTest::newRow("ice") << u"Лед при 0°С"_s << u"0,917"_s;
        QTest::newRow("palladium") << u"Палладий"_s << u"12"_s;
        QTest::newRow("rhenium") << u"Рений"_s << u"21"_s;
        QTest::newRow("grey iron") << u"Чугун серый"_s << u"7-7,2"_s;
        QTest::newRow("malleable iron") << u"Чугун ковкий"_s << u"7,2-7,4"_s;
        QTest::newRow("ductile iron") << u"Чугун высокопрочный"_s << u"7,2-7,4"_s;
        // Cobalt, nickel and the 18% high-speed steel all give 8,9. A look-up must not depend on
        // densities being unique.
        QTest::newRow("cobalt") << u"Кобальт"_s << u"8,9"_s;
        QTest::newRow("nickel") << u"Никель"_s << u"8,9"_s;
        QTest::newRow("high-speed 18") << u"Сталь быстрорежущая (18% вольфрама)"_s << u"8,9"_s;
        QTest::newRow("last") << u"Эбонит"_s << u"1,25"_s;
    }
    void materialDensity()
    {
        QFETCH(QString, material);
        QFETCH(QString, density);
        // Wrapping the expected text in std::optional makes a missing entry (nullopt) fail just as
        // a wrong text does.
        QCOMPARE(materials::Плотность(material), std::optional(density));
    }

    void materialTableWalk()
    {
        const QStringList all = materials::Материалы();
        // The table holds 95 names. The size of the set built from them must match, so no name is
        // listed twice.
        QCOMPARE(all.size(), 95);
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 95);
        // The first and last names pin the table's order, which the density window's list is
        // expected to follow.
        QCOMPARE(all.first(), u"Автол"_s);
        QCOMPARE(all.last(), u"Эбонит"_s);
        for (const QString& material : all) {
            const std::optional<QString> density = materials::Плотность(material);
            // Each listed name must give a density, and that density must not be empty. qPrintable
            // names the failing material in the report.
            QVERIFY2(density && !density->isEmpty(), qPrintable(material));
            QVERIFY2(!density->contains(u'.'), qPrintable(*density)); // decimal comma, as written
        }
        // Exact keys: no trimming, no look-alike letters, no other case.
        QCOMPARE(materials::Плотность(withLatinC(u"Вода при 4°С"_s)), std::nullopt);
        // Lower case misses too: look-ups match letter case exactly.
        QCOMPARE(materials::Плотность(u"автол"_s), std::nullopt);
        QCOMPARE(materials::Плотность(u"Автол "_s), std::nullopt);
        // A null QString is no key either.
        QCOMPARE(materials::Плотность(QString()), std::nullopt);
    }

    void groupMembers_data()
    {
        // Columns: the group's name as offered, the count of its members, and its first and last
        // member in stored order.
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // The aluminium group has 54 members. Some of them carry trailing blanks or a Latin letter
        // in their keys, as the memberDensity rows show.
        QTest::newRow("aluminium") << u"Алюминиевые сплавы"_s << 54 << u"1105"_s << u"ММ (1403)"_s;
        QTest::newRow("babbitts") << u"Баббиты оловянные и свинцовые"_s << 6 << u"Б88"_s << u"БС6"_s;
        QTest::newRow("beryllium bronzes") << u"Бронзы бериллевые"_s << 3 << u"Бр. Б2"_s << u"Бр. БНТ 1,7"_s;
        QTest::newRow("wrought brasses")
            << u"Латуни, обрабатываемые давлением"_s << 15 << u"Л60"_s << u"ЛН65-5"_s;
        // Л60 is the first member of both brass groups. It is one of the five members that
        // sharedMembers finds in both.
        QTest::newRow("brass bars") << u"Латунные прутки прессованные и тянутые"_s << 8 << u"Л60"_s
                                    << u"ЛАЖ60-1-1"_s;
        QTest::newRow("plastics") << u"Пластмассы конструкционные"_s << 34 << u"Асботекстолит"_s
                                  << u"Целлулоид"_s;
        // The steels group is the largest, with 172 members.
        QTest::newRow("steels") << u"Стали"_s << 172 << u"06ХН28МДТ"_s << u"ШХ15СГ"_s;
        QTest::newRow("hard alloys") << u"Твердый сплав"_s << 27 << u"ВК3"_s << u"ТН50"_s;
        QTest::newRow("zinc alloys") << u"Цинковые сплавы антифрикционные"_s << 4 << u"ЦАМ 9-1,5Л"_s
                                     << u"ЦАМ 10-5"_s;
    }
    void groupMembers()
    {
        QFETCH(QString, group);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // A known group gives a list and an unknown one gives nullopt, so the result is checked
        // before it is dereferenced.
        const std::optional<QStringList> members = materials::ЧленыГруппы(group);
        QVERIFY(members);
        QCOMPARE(members->size(), count);
        QCOMPARE(members->first(), first);
        QCOMPARE(members->last(), last);
    }

    // Every member of every group has a density; the density table holds nothing else.
    void memberTableWalk()
    {
        // The groups as the density window offers them, without its "не выбрано" entry.
        const QStringList groups = materials::СпециализированныеГруппы();
        QCOMPARE(groups.size(), 18);
        // Eighteen groups, none named twice.
        QCOMPARE(QSet<QString>(groups.begin(), groups.end()).size(), 18);
        QVERIFY(!groups.contains(u"не выбрано"_s));
        int members = 0;
        QSet<QString> listed;
        for (const QString& group : groups) {
            const std::optional<QStringList> inGroup = materials::ЧленыГруппы(group);
            // Each group must be known and hold at least one member.
            QVERIFY2(inGroup && !inGroup->isEmpty(), qPrintable(group));
            // Within a group, no member appears twice.
            QCOMPARE(QSet<QString>(inGroup->begin(), inGroup->end()).size(), inGroup->size());
            for (const QString& member : *inGroup) {
                // The member look-up is a table separate from the materials one. Each member, in
                // each group, must find a non-empty density there.
                const std::optional<QString> density = materials::ПлотностьЧлена(member);
                QVERIFY2(density && !density->isEmpty(), qPrintable(member));
                listed.insert(member);
            }
            // Counts memberships, so a member listed in two groups counts twice.
            members += int(inGroup->size());
        }
        // 395 memberships but 390 distinct members: five members sit in two groups, the brasses
        // that sharedMembers names.
        QCOMPARE(members, 395);
        QCOMPARE(listed.size(), 390);
        const QStringList keys = materials::ВсеЧлены();
        QCOMPARE(keys.size(), 390);
        // ВсеЧлены lists the same 390 keys as the groups. The member table holds no key that no
        // group reaches.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()), listed);
        QSet<QString> densities;
        for (const QString& key : keys)
            densities.insert(*materials::ПлотностьЧлена(key));
        // Only 151 distinct density texts among 390 members, so many members share a value.
        QCOMPARE(densities.size(), 151);
        // The placeholder offered by the window is not a group key.
        QCOMPARE(materials::ЧленыГруппы(u"не выбрано"_s), std::nullopt);
    }

    // The five brasses of both brass groups, and the other members standing in one group only.
    void sharedMembers()
    {
        // Both groups are known to exist from groupMembers, so the optional is dereferenced
        // without a check.
        const QStringList wrought = *materials::ЧленыГруппы(u"Латуни, обрабатываемые давлением"_s);
        const QStringList bars = *materials::ЧленыГруппы(u"Латунные прутки прессованные и тянутые"_s);
        QStringList shared;
        // Walks the wrought brasses, so the shared list comes out in that group's order.
        for (const QString& member : wrought)
            if (bars.contains(member))
                shared << member;
        QCOMPARE(shared, (QStringList { u"Л60"_s, u"Л63"_s, u"ЛАЖ60-1-1"_s, u"ЛЖМц59-1-1"_s, u"ЛМц58-2"_s }));
    }

    void memberDensity_data()
    {
        QTest::addColumn<QString>("member");
        // A null expected text means "no entry". An empty text would mean a found but empty
        // density, which memberTableWalk rules out.
        QTest::addColumn<QString>("density"); // a null text: no entry
        // Some aluminium keys end in three blanks. The blanks are part of the key.
        QTest::newRow("three blanks АК12Д") << u"АК12Д   "_s << u"2,72"_s;
        QTest::newRow("three blanks АК41ч") << u"АК41ч   "_s << u"2,8"_s;
        QTest::newRow("three blanks АМг0,7") << u"АМг0,7   "_s << u"2,68"_s;
        // The same grade without its blanks finds nothing: look-ups do not trim.
        QTest::newRow("without its blanks") << u"АК12Д"_s << QString();
        // This key holds a Latin C and finds its entry.
        QTest::newRow("Latin C") << u"АМцC (1401)"_s << u"2,73"_s;
        // The same key with the Latin C turned Cyrillic misses. The look-alike letters are
        // different keys.
        QTest::newRow("Cyrillic С instead")
            << QString(u"АМцC (1401)"_s).replace(u'C', QChar(0x0421)) << QString();
        // The neighbouring grade, written all in Cyrillic, has the same density, 2,73.
        QTest::newRow("all Cyrillic neighbour") << u"АМц (1400)"_s << u"2,73"_s;
        QTest::newRow("range") << u"Паронит ПА"_s << u"1,8-2,7"_s;
        QTest::newRow("hard alloy range") << u"ВК6-М"_s << u"14,88-15,1"_s;
        QTest::newRow("shared Л63") << u"Л63"_s << u"8,4"_s;
        QTest::newRow("shared ЛМц58-2") << u"ЛМц58-2"_s << u"8,5"_s;
        QTest::newRow("steel 08") << u"08"_s << u"7,871"_s;
        // One key can hold two designations, separated by a comma and a blank. The whole text is
        // the key.
        QTest::newRow("comma in key") << u"12ХН2, 12ХН2А"_s << u"7,88"_s;
        // A null member finds nothing.
        QTest::newRow("no member") << QString() << QString();
    }
    void memberDensity()
    {
        QFETCH(QString, member);
        QFETCH(QString, density);
        const std::optional<QString> found = materials::ПлотностьЧлена(member);
        // value_or turns a miss into a null QString, so the comparison passes for rows expecting
        // no entry.
        QCOMPARE(found.value_or(QString()), density);
        // has_value is checked against isNull, which tells an entry with an empty text from no
        // entry at all.
        QCOMPARE(found.has_value(), !density.isNull());
    }

    // --- Density window ---------------------------------------------------------------------

    void densityOpens()
    {
        // Each slot opens its own window. cleanup closes it afterwards, so every open starts from
        // the defaults.
        auto* w = testing::open<Форма43>();
        testing::shoot(w, u"Форма43"_s);
        QCOMPARE(w->windowTitle(), u"Плотность"_s);
        // 7950 × 5985 in the units twips takes. The width and height are compared together, as one
        // QSize.
        QCOMPARE(w->size(), twips(7950, 5985));
        // The material list shows the table's names in table order.
        QCOMPARE(items(w->P0), materials::Материалы());
        // At opening, the first material is selected, and its name and density, 0,93, are already
        // shown.
        QCOMPARE(selected(w->P0), u"Автол"_s);
        QCOMPARE(w->P1->text(), u"Автол"_s);
        QCOMPARE(text(w->P2), u"0,93"_s);
        // The group list starts at its "не выбрано" entry, and its items are exactly the eighteen
        // groups.
        QCOMPARE(w->P3->currentText(), u"не выбрано"_s);
        QCOMPARE(items(w->P3), materials::СпециализированныеГруппы());
        // With no group chosen, the member side is empty: no members, no name, no density and no
        // group caption.
        QCOMPARE(w->P4->count(), 0);
        QCOMPARE(w->P5->text(), QString());
        QCOMPARE(text(w->P6), QString());
        QCOMPARE(w->P7->text(), QString());
        // The focus starts in the material list.
        QCOMPARE(w->focusWidget(), w->P0);
        QCOMPARE(w->Метка2->text(), u"Плотность материалов в г/куб. см (кг/куб. дм)"_s);
        QCOMPARE(w->Метка1->text(), u"Специализированные группы"_s);
    }

    void densityTabOrder()
    {
        auto* w = testing::open<Форма43>();
        // The walk starts after P0. P1, P5 and P7 are absent from the expected list, so they
        // either take no focus or are hidden. Comparing the whole list also fixes the order after
        // P0.
        QCOMPARE(tabChain(w, w->P0), (QList<QWidget*> { w->P3, w->P4, w->P2, w->P6, w->Комманда2 }));
    }

    // The arrow keys walk the whole material list; every item shows its name and its density.
    void densityWalkByKeys()
    {
        auto* w = testing::open<Форма43>();
        const QStringList all = materials::Материалы();
        // Starts at index 1 because item 0 is already selected at opening. Each Down press must
        // move exactly one row.
        for (int i = 1; i < all.size(); ++i) {
            testing::key(w->P0, Qt::Key_Down);
            QCOMPARE(selected(w->P0), all[i]);
            QCOMPARE(w->P1->text(), all[i]);
            // Each step must update the selection, the shown name and the density together.
            QCOMPARE(text(w->P2), *materials::Плотность(all[i]));
        }
        // The last density, 1,25, shows that the walk reached Эбонит and that the Down press past
        // the end left nothing else behind.
        QCOMPARE(text(w->P2), u"1,25"_s);
    }

    void densityMaterialClick_data()
    {
        // Rows pick a whole number, a range and the longest name, to check that a click shows each
        // one as stored.
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("density");
        QTest::newRow("water") << u"Вода при 4°С"_s << u"1"_s;
        QTest::newRow("grey iron") << u"Чугун серый"_s << u"7-7,2"_s;
        QTest::newRow("long name") << u"Сталь быстрорежущая (18% вольфрама)"_s << u"8,9"_s;
    }
    void densityMaterialClick()
    {
        QFETCH(QString, material);
        QFETCH(QString, density);
        auto* w = testing::open<Форма43>();
        // A real click on the item, scrolled into view first if needed.
        clickItem(w->P0, material);
        QCOMPARE(w->P1->text(), material);
        QCOMPARE(text(w->P2), density);
        // The window is captured with the long name shown.
        testing::shoot(w, u"Форма43-material"_s);
    }

    void densityGroup_data()
    {
        QTest::addColumn<QString>("group");
        // "first" holds the expected opening items, and only that many are compared before the
        // full list check.
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<int>("count");
        QTest::newRow("beryllium bronzes")
            << u"Бронзы бериллевые"_s << QStringList { u"Бр. Б2"_s, u"Бр. БНТ 1,9"_s, u"Бр. БНТ 1,7"_s } << 3;
        QTest::newRow("babbitts, unsorted")
            << u"Баббиты оловянные и свинцовые"_s
            << QStringList { u"Б88"_s, u"Б83"_s, u"Б83С"_s, u"БН"_s, u"Б16"_s, u"БС6"_s } << 6;
        // Steels start 06ХН28МДТ and then 08. Digits lead, in stored order.
        QTest::newRow("steels") << u"Стали"_s << QStringList { u"06ХН28МДТ"_s, u"08"_s } << 172;
        QTest::newRow("aluminium, blanks kept")
            << u"Алюминиевые сплавы"_s << QStringList { u"1105"_s, u"1161"_s } << 54;
    }
    void densityGroup()
    {
        QFETCH(QString, group);
        QFETCH(QStringList, first);
        QFETCH(int, count);
        auto* w = testing::open<Форма43>();
        // testing::choose picks the group as an item of the list, unlike retype, which only types
        // its text.
        testing::choose(w->P3, group);
        QCOMPARE(w->P4->count(), count);
        QCOMPARE(items(w->P4).mid(0, first.size()), first);
        // The listed members are exactly the group's table entries, in the same order.
        QCOMPARE(items(w->P4), *materials::ЧленыГруппы(group));
        // Choosing a group selects no member. P5 and P6 then stay blank until a member is picked.
        QCOMPARE(selected(w->P4), QString());
        // P7 names the chosen group right away, even before a member is picked.
        QCOMPARE(w->P7->text(), group);
        QCOMPARE(w->P5->text(), QString());
        QCOMPARE(text(w->P6), QString());
        // The left half keeps its material.
        QCOMPARE(w->P1->text(), u"Автол"_s);
        QCOMPARE(text(w->P2), u"0,93"_s);
        // The same group again: its members once.
        testing::choose(w->P3, group);
        QCOMPARE(w->P4->count(), count);
    }

    void densityAluminiumBlanks()
    {
        auto* w = testing::open<Форма43>();
        testing::choose(w->P3, u"Алюминиевые сплавы"_s);
        const QStringList shown = items(w->P4);
        // The items keep the three trailing blanks of their keys. A trimmed item would miss the
        // clickItem below and its density.
        for (const QString& member : { u"АК12Д   "_s, u"АК41ч   "_s, u"АМг0,7   "_s })
            QVERIFY2(shown.contains(member), qPrintable(member));
        clickItem(w->P4, u"АК12Д   "_s);
        // The shown name keeps the blanks too, and the density look-up uses that exact text.
        QCOMPARE(w->P5->text(), u"АК12Д   "_s);
        QCOMPARE(text(w->P6), u"2,72"_s);
        testing::shoot(w, u"Форма43-member"_s);
    }

    void densityMember_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("density");
        // The two brass groups share five members.
        const QString wrought = u"Латуни, обрабатываемые давлением"_s;
        const QString bars = u"Латунные прутки прессованные и тянутые"_s;
        // One row per shared member and group, so each shared member must give the same density
        // from either group.
        for (const QString& group : { wrought, bars }) {
            QTest::addRow("Л60 %s", qPrintable(group)) << group << u"Л60"_s << u"8,4"_s;
            QTest::addRow("Л63 %s", qPrintable(group)) << group << u"Л63"_s << u"8,4"_s;
            QTest::addRow("ЛАЖ60-1-1 %s", qPrintable(group)) << group << u"ЛАЖ60-1-1"_s << u"8,2"_s;
            QTest::addRow("ЛЖМц59-1-1 %s", qPrintable(group)) << group << u"ЛЖМц59-1-1"_s << u"8,5"_s;
            QTest::addRow("ЛМц58-2 %s", qPrintable(group)) << group << u"ЛМц58-2"_s << u"8,5"_s;
        }
        // After the brass rows come a range density, a hard alloy, a key with a Latin C, and a key
        // with trailing blanks.
        QTest::newRow("range") << u"Пластмассы конструкционные"_s << u"Паронит ПА"_s << u"1,8-2,7"_s;
        QTest::newRow("hard alloy") << u"Твердый сплав"_s << u"ВК6-М"_s << u"14,88-15,1"_s;
        QTest::newRow("Latin C") << u"Алюминиевые сплавы"_s << u"АМцC (1401)"_s << u"2,73"_s;
        QTest::newRow("blanks АМг0,7") << u"Алюминиевые сплавы"_s << u"АМг0,7   "_s << u"2,68"_s;
    }
    void densityMember()
    {
        QFETCH(QString, group);
        QFETCH(QString, member);
        QFETCH(QString, density);
        auto* w = testing::open<Форма43>();
        // Medь is chosen first so the left half is off its Автол default. Any reset of it by the
        // right half would then show.
        clickItem(w->P0, u"Медь"_s);
        testing::choose(w->P3, group);
        // The member click comes after the group choice, because only a chosen group fills P4.
        clickItem(w->P4, member);
        QCOMPARE(text(w->P6), density);
        QCOMPARE(w->P5->text(), member);
        QCOMPARE(w->P7->text(), group);
        // The right half never touches the left one.
        QCOMPARE(w->P1->text(), u"Медь"_s);
        // 8,94 is Медь's own density. The right-hand choice must not have touched it.
        QCOMPARE(text(w->P2), u"8,94"_s);
    }

    // Every member of every group, chosen by code as the keyboard does, shows its density.
    void densityMemberWalk()
    {
        auto* w = testing::open<Форма43>();
        int shown = 0;
        // Goes through each group in offered order and each member by row. The window is reused,
        // so each choice replaces the previous list.
        for (const QString& group : materials::СпециализированныеГруппы()) {
            testing::choose(w->P3, group);
            for (int i = 0; i < w->P4->count(); ++i) {
                // setCurrentRow selects a row as the arrow keys would, without a mouse click. The
                // member side must follow that as well.
                w->P4->setCurrentRow(i);
                const QString member = w->P4->item(i)->text();
                QCOMPARE(w->P5->text(), member);
                // Each shown density must equal the member table's entry for the same text.
                QCOMPARE(text(w->P6), *materials::ПлотностьЧлена(member));
                QCOMPARE(w->P7->text(), group);
                ++shown;
            }
        }
        // 395 matches the membership count in memberTableWalk. Shared brasses are shown once for
        // each group they are in.
        QCOMPARE(shown, 395);
    }

    // A click on a material leaves the group, its members, the selection and P5–P7 alone.
    void densityHalvesApart()
    {
        auto* w = testing::open<Форма43>();
        // A group with six members, one of them chosen before the material click.
        testing::choose(w->P3, u"Никелевые сплавы"_s);
        clickItem(w->P4, u"НМц5"_s);
        clickItem(w->P0, u"Цинк"_s);
        QCOMPARE(w->P1->text(), u"Цинк"_s);
        QCOMPARE(text(w->P2), u"7,13"_s);
        QCOMPARE(w->P3->currentText(), u"Никелевые сплавы"_s);
        // Six members still listed, and the earlier selection and its density kept.
        QCOMPARE(w->P4->count(), 6);
        QCOMPARE(selected(w->P4), u"НМц5"_s);
        QCOMPARE(w->P5->text(), u"НМц5"_s);
        QCOMPARE(text(w->P6), u"8,8"_s);
        QCOMPARE(w->P7->text(), u"Никелевые сплавы"_s);
        // A new group blanks the member side only.
        testing::choose(w->P3, u"Бронзы бериллевые"_s);
        QCOMPARE(w->P5->text(), QString());
        QCOMPARE(text(w->P6), QString());
        // The caption names the new group while the left half keeps Цинк.
        QCOMPARE(w->P7->text(), u"Бронзы бериллевые"_s);
        QCOMPARE(w->P1->text(), u"Цинк"_s);
    }

    // Typing into the group field, Enter included, chooses nothing; the arrow keys choose.
    void densityGroupTyped()
    {
        auto* w = testing::open<Форма43>();
        // retype puts text into the editable group field without choosing an item.
        testing::retype(w->P3, u"Стали"_s);
        // Enter on an editable combo box can insert the typed text as a new item. The item count
        // checked below must stay at 18.
        testing::key(w->P3, Qt::Key_Return, u"\r"_s);
        // Neither typing nor Enter filled the member list or the group caption.
        QCOMPARE(w->P4->count(), 0);
        QCOMPARE(w->P7->text(), QString());
        QCOMPARE(items(w->P3).size(), 18);
        // Down moves the combo to another item, and that counts as a choice: members and caption
        // follow the item now current.
        testing::key(w->P3, Qt::Key_Down);
        QVERIFY(w->P4->count() > 0);
        QCOMPARE(w->P7->text(), w->P3->currentText());
        QCOMPARE(items(w->P4), *materials::ЧленыГруппы(w->P3->currentText()));
    }

    // P7 names the group whose members are listed, not what was typed since.
    void densityGroupNamedByList()
    {
        auto* w = testing::open<Форма43>();
        // Steels are chosen first, so the caption and member list are set.
        testing::choose(w->P3, u"Стали"_s);
        // Typing over the group field afterwards does not change the listed members.
        testing::retype(w->P3, u"abc"_s);
        // Clicking a member still shows the group whose list holds it, not the typed text.
        clickItem(w->P4, u"08"_s);
        QCOMPARE(w->P7->text(), u"Стали"_s);
        QCOMPARE(text(w->P6), u"7,871"_s);
        QCOMPARE(w->P5->text(), u"08"_s);
    }

    // With no member selected, neither a name nor a density stands on the member side.
    void densityMemberDeselected()
    {
        auto* w = testing::open<Форма43>();
        testing::choose(w->P3, u"Бронзы бериллевые"_s);
        // A member is shown first, so its name and density are on screen before the deselection.
        clickItem(w->P4, u"Бр. Б2"_s);
        QCOMPARE(text(w->P6), u"8,2"_s);
        // A Ctrl+click on the selected item clears the only selection.
        clickItem(w->P4, u"Бр. Б2"_s, Qt::ControlModifier);
        QCOMPARE(selected(w->P4), QString());
        QCOMPARE(w->P5->text(), QString());
        // Clearing the selection blanks the member name and density, but keeps the group caption.
        QCOMPARE(text(w->P6), QString());
        QCOMPARE(w->P7->text(), u"Бронзы бериллевые"_s);
    }

    void densityReopens()
    {
        auto* w = testing::open<Форма43>();
        // Both halves are moved off their defaults before closing.
        testing::choose(w->P3, u"Стали"_s);
        clickItem(w->P4, u"08"_s);
        clickItem(w->P0, u"Цинк"_s);
        // Комманда2 is expected to close the window. After it, no instance of Форма43 is found.
        testing::click(w->Комманда2);
        QCOMPARE(platform::Экземпляр<Форма43>(), nullptr);
        // testing::close is still called on the window pointer before the next open.
        testing::close(w);
        // A new window must show all the opening defaults, so no choice from the closed one is
        // carried over.
        w = testing::open<Форма43>();
        QCOMPARE(selected(w->P0), u"Автол"_s);
        QCOMPARE(text(w->P2), u"0,93"_s);
        QCOMPARE(w->P3->currentText(), u"не выбрано"_s);
        QCOMPARE(w->P4->count(), 0);
        QCOMPARE(w->P5->text(), QString());
        QCOMPARE(text(w->P6), QString());
        QCOMPARE(w->P7->text(), QString());
    }

    // --- Heat treatment: formulas -----------------------------------------------------------

    void heatingTime_data()
    {
        // The texts are passed as they would be read from the three lists, and the size as a
        // number.
        QTest::addColumn<QString>("medium");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("heating");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("minutes");
        // "Параллепипед" is written as the shape item is stored. Results are whole minutes.
        QTest::newRow("defaults") << u"Газ"_s << u"Параллепипед"_s << u"Всесторонний"_s << 100.0 << 52.0;
        // A 2000 plate in salt, heated on three sides, gives 1202 minutes.
        QTest::newRow("salt, plate") << u"Соль"_s << u"Пластина"_s << u"Трехсторонний"_s << 2000.0 << 1202.0;
        QTest::newRow("metal, ball") << u"Металл"_s << u"Шар"_s << u"Односторонний"_s << 40.0 << 10.0;
        // A cylinder of size 10 gives 6.
        QTest::newRow("cylinder") << u"Газ"_s << u"Цилиндр"_s << u"Всесторонний"_s << 10.0 << 6.0;
    }
    void heatingTime()
    {
        QFETCH(QString, medium);
        QFETCH(QString, shape);
        QFETCH(QString, heating);
        QFETCH(double, size);
        QFETCH(double, minutes);
        // Compared as doubles. These rows are expected to come out exact.
        QCOMPARE(materials::ВремяНагрева(medium, shape, heating, size), minutes);
    }

    // A text that is no item, or a size of 0 or less, gives no time (not the 2 minutes of a
    // zero factor or size).
    void heatingTimeRefused_data()
    {
        QTest::addColumn<QString>("medium");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("heating");
        QTest::addColumn<double>("size");
        // "Куб" is no shape item.
        QTest::newRow("shape no item") << u"Газ"_s << u"Куб"_s << u"Всесторонний"_s << 100.0;
        // Medium look-ups match letter case, so "газ" is no item.
        QTest::newRow("medium lower case") << u"газ"_s << u"Шар"_s << u"Всесторонний"_s << 100.0;
        // A trailing blank makes the heating text miss.
        QTest::newRow("heating with a blank") << u"Газ"_s << u"Шар"_s << u"Всесторонний "_s << 100.0;
        // The standard spelling does not match the stored "Параллепипед", so it is refused like
        // any other unknown text.
        QTest::newRow("the usual spelling") << u"Газ"_s << u"Параллелепипед"_s << u"Всесторонний"_s << 100.0;
        // A size of 0 or less is refused rather than computed.
        QTest::newRow("size 0") << u"Газ"_s << u"Шар"_s << u"Всесторонний"_s << 0.0;
        QTest::newRow("size negative") << u"Газ"_s << u"Шар"_s << u"Всесторонний"_s << -40.0;
    }
    void heatingTimeRefused()
    {
        QFETCH(QString, medium);
        QFETCH(QString, shape);
        QFETCH(QString, heating);
        QFETCH(double, size);
        // Any exception derived from std::exception passes. The exact type is not pinned here,
        // unlike the hardness look-ups.
        QVERIFY_THROWS_EXCEPTION(std::exception, materials::ВремяНагрева(medium, shape, heating, size));
    }

    void heatingFactors()
    {
        // Each list is compared whole, so its order counts as well as its items.
        QCOMPARE(materials::СредыНагрева(), (QStringList { u"Газ"_s, u"Соль"_s, u"Металл"_s }));
        QCOMPARE(materials::ФормыЗаготовки(),
            (QStringList { u"Пластина"_s, u"Параллепипед"_s, u"Цилиндр"_s, u"Шар"_s }));
        QCOMPARE(materials::ВидыНагрева(),
            (QStringList { u"Всесторонний"_s, u"Трехсторонний"_s, u"Односторонний"_s }));
        // Three factors are spelled out: Параллепипед 2,5, Односторонний 4, Металл 0,5.
        QCOMPARE(materials::МножительФормы(u"Параллепипед"_s), std::optional(2.5));
        QCOMPARE(materials::МножительНагрева(u"Односторонний"_s), std::optional(4.0));
        QCOMPARE(materials::МножительСреды(u"Металл"_s), std::optional(0.5));
        // An empty or null text has no factor.
        QCOMPARE(materials::МножительСреды(QString()), std::nullopt);
    }

    void expansion_data()
    {
        // Length and temperature change in, expansion in mm out.
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<double>("mm");
        // 1000 and 100 giving 1,2 mm works out to 0,000012 per degree per unit length. Then 500 ×
        // 35 × 0,000012 = 0,21.
        QTest::newRow("1000 by 100") << 1000.0 << 100.0 << 1.2;
        QTest::newRow("500 by 35") << 500.0 << 35.0 << 0.21;
        // A negative temperature change gives a negative expansion, and a zero change gives zero.
        QTest::newRow("cooling") << 1000.0 << -100.0 << -1.2;
        QTest::newRow("no change") << 1000.0 << 0.0 << 0.0;
    }
    void expansion()
    {
        QFETCH(double, length);
        QFETCH(double, degrees);
        QFETCH(double, mm);
        // Both sides go through platform::T before they are compared, since values such as 0,21
        // cannot be held exactly as a double.
        QCOMPARE(platform::T(materials::Расширение(length, degrees)), platform::T(mm));
        // The reverse computation, temperature from expansion, is checked only for rows with a
        // non-zero expansion.
        if (mm != 0)
            QCOMPARE(platform::T(materials::ТемператураРасширения(length, mm)), platform::T(degrees));
    }

    void expansionRefused_data()
    {
        QTest::addColumn<double>("length");
        // Lengths of zero and below are refused.
        QTest::newRow("0") << 0.0;
        QTest::newRow("negative") << -500.0;
        // 1e-320 is a positive subnormal double. A temperature for 1,2 mm over that length would
        // lie far beyond the double range, so that computation is expected to refuse it.
        QTest::newRow("too small to divide by") << 1e-320;
    }
    void expansionRefused()
    {
        QFETCH(double, length);
        QVERIFY_THROWS_EXCEPTION(std::exception, materials::ТемператураРасширения(length, 1.2));
        // Only lengths of zero or less are expected to make the forward computation refuse. For
        // 1e-320, the tiny positive length gives a tiny expansion.
        if (length <= 0)
            QVERIFY_THROWS_EXCEPTION(std::exception, materials::Расширение(length, 100));
    }

    // --- Hardness: table and interpolation ---------------------------------------------------

    void hardness_data()
    {
        QTest::addColumn<Шкала>("given");
        QTest::addColumn<double>("value");
        QTest::addColumn<Шкала>("wanted");
        // A result of -1 marks a conversion expected to give no value (nullopt).
        QTest::addColumn<double>("result"); // -1: no value
        // Short local names keep the rows readable.
        const Шкала HRC = Шкала::HRC, HSD = Шкала::HSD, HB = Шкала::HB;
        // HRC 22,4 ↔ HSD 36 ↔ HB 228 is the table's first point, and the out-of-range rows place
        // the lower bounds just below it.
        QTest::newRow("HRC 22.4 HSD") << HRC << 22.4 << HSD << 36.0;
        QTest::newRow("HRC 22.4 HB") << HRC << 22.4 << HB << 228.0;
        // Values between points, such as HRC 23, 30, 31,2, 45 and 55, check the conversion between
        // rows. HRC and HSD results carry at most one decimal, and HB results none.
        QTest::newRow("HRC 23 HSD") << HRC << 23.0 << HSD << 36.9;
        QTest::newRow("HRC 23 HB") << HRC << 23.0 << HB << 231.0;
        QTest::newRow("HRC 30 HSD") << HRC << 30.0 << HSD << 43.8;
        QTest::newRow("HRC 30 HB") << HRC << 30.0 << HB << 274.0;
        QTest::newRow("HRC 31.2 HSD through its text") << HRC << 31.2 << HSD << 44.8;
        QTest::newRow("HRC 31.2 HB") << HRC << 31.2 << HB << 281.0;
        QTest::newRow("HRC 45 HSD") << HRC << 45.0 << HSD << 59.4;
        QTest::newRow("HRC 45 HB") << HRC << 45.0 << HB << 408.0;
        QTest::newRow("HRC 54.8 HSD") << HRC << 54.8 << HSD << 75.0;
        QTest::newRow("HRC 54.8 HB") << HRC << 54.8 << HB << 542.0;
        QTest::newRow("HRC 55 HSD") << HRC << 55.0 << HSD << 75.4;
        QTest::newRow("HRC 55 HB") << HRC << 55.0 << HB << 546.0;
        QTest::newRow("HRC 58.9 HSD") << HRC << 58.9 << HSD << 83.5;
        // HRC 58,9 is the last point with an HB value, 618.
        QTest::newRow("HRC 58.9 HB last") << HRC << 58.9 << HB << 618.0;
        QTest::newRow("HRC 59 HSD") << HRC << 59.0 << HSD << 83.8;
        // HRC 59 lies past that point. HSD is still found, but HB is not, so the window's third
        // field stays empty for it.
        QTest::newRow("HRC 59 no HB") << HRC << 59.0 << HB << -1.0;
        // HRC 66,1 ↔ HSD 101,5 is the table's last point.
        QTest::newRow("HRC 66.1 HSD") << HRC << 66.1 << HSD << 101.5;
        QTest::newRow("HRC 66.1 no HB") << HRC << 66.1 << HB << -1.0;
        // The same points read from HSD and from HB must convert back to the HRC values above.
        QTest::newRow("HSD 36 HRC") << HSD << 36.0 << HRC << 22.4;
        QTest::newRow("HSD 36 HB") << HSD << 36.0 << HB << 228.0;
        QTest::newRow("HSD 74.5 HRC") << HSD << 74.5 << HRC << 54.5;
        QTest::newRow("HSD 74.5 HB") << HSD << 74.5 << HB << 537.0;
        QTest::newRow("HSD 75 HRC") << HSD << 75.0 << HRC << 54.8;
        QTest::newRow("HSD 75 HB") << HSD << 75.0 << HB << 542.0;
        QTest::newRow("HSD 83.5 HB last") << HSD << 83.5 << HB << 618.0;
        QTest::newRow("HSD 84 HRC") << HSD << 84.0 << HRC << 59.1;
        QTest::newRow("HSD 84 no HB") << HSD << 84.0 << HB << -1.0;
        QTest::newRow("HSD 101.5 HRC") << HSD << 101.5 << HRC << 66.1;
        QTest::newRow("HB 228 HRC") << HB << 228.0 << HRC << 22.4;
        QTest::newRow("HB 228 HSD") << HB << 228.0 << HSD << 36.0;
        QTest::newRow("HB 300 HRC") << HB << 300.0 << HRC << 33.6;
        QTest::newRow("HB 300 HSD") << HB << 300.0 << HSD << 47.1;
        QTest::newRow("HB 546.5 HRC") << HB << 546.5 << HRC << 55.1;
        QTest::newRow("HB 546.5 HSD") << HB << 546.5 << HSD << 75.5;
        QTest::newRow("HB 618 HRC") << HB << 618.0 << HRC << 58.9;
        QTest::newRow("HB 618 HSD") << HB << 618.0 << HSD << 83.5;
    }
    void hardness()
    {
        QFETCH(Шкала, given);
        QFETCH(double, value);
        QFETCH(Шкала, wanted);
        QFETCH(double, result);
        // ЕстьДанные holds for each row, including rows with no HB result. It judges the given
        // value alone, not the wanted scale.
        QVERIFY(materials::ЕстьДанные(given, value));
        const std::optional<double> found = materials::Твердость(given, value, wanted);
        // A negative expected result stands for nullopt. Any other is compared as an exact double.
        if (result < 0)
            QCOMPARE(found, std::nullopt);
        else
            QCOMPARE(found, std::optional(result));
    }

    void hardnessOutOfRange_data()
    {
        QTest::addColumn<Шкала>("given");
        QTest::addColumn<double>("value");
        // Each value lies just outside the range the hardness rows span on its scale: HRC
        // 22,4–66,1, HSD 36–101,5, HB 228–618.
        QTest::newRow("HRC 22") << Шкала::HRC << 22.0;
        QTest::newRow("HRC 66.2") << Шкала::HRC << 66.2;
        QTest::newRow("HSD 35.5") << Шкала::HSD << 35.5;
        QTest::newRow("HSD 102") << Шкала::HSD << 102.0;
        QTest::newRow("HB 227") << Шкала::HB << 227.0;
        QTest::newRow("HB 619") << Шкала::HB << 619.0;
    }
    void hardnessOutOfRange()
    {
        QFETCH(Шкала, given);
        QFETCH(double, value);
        // Out-of-range values are first denied by ЕстьДанные.
        QVERIFY(!materials::ЕстьДанные(given, value));
        // The conversion itself then throws std::out_of_range in particular, whatever the wanted
        // scale.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, materials::Твердость(given, value, Шкала::HRC));
    }

    // Every column rises; a point converts into its own row's values on the other scales.
    void hardnessTableWalk()
    {
        // auto copies the table, and each point is read from that copy.
        const auto table = materials::ТаблицаТвердости;
        // Sixty points.
        QCOMPARE(table.size(), std::size_t(60));
        int withHB = 0;
        for (std::size_t k = 0; k < table.size(); ++k) {
            const auto& point = table[k];
            // Counts the points that have an HB value.
            if (point.HB)
                ++withHB;
            else
                QVERIFY2(k >= 48, "HB only on points 1 to 48");
            // Each column must rise strictly from one point to the next, as conversion between
            // rows needs.
            if (k > 0) {
                QVERIFY(point.HRC > table[k - 1].HRC);
                QVERIFY(point.HSD > table[k - 1].HSD);
                if (point.HB)
                    QVERIFY(*point.HB > *table[k - 1].HB);
            }
            // A point's own value must convert exactly to its own row, with no rounding.
            QCOMPARE(materials::Твердость(Шкала::HRC, point.HRC, Шкала::HSD), std::optional(point.HSD));
            QCOMPARE(materials::Твердость(Шкала::HSD, point.HSD, Шкала::HRC), std::optional(point.HRC));
            // point.HB is compared as an optional, so points without HB must give nullopt.
            QCOMPARE(materials::Твердость(Шкала::HRC, point.HRC, Шкала::HB), point.HB);
            QCOMPARE(materials::Твердость(Шкала::HSD, point.HSD, Шкала::HB), point.HB);
            // Reverse conversions from HB exist only for points that have an HB value.
            if (point.HB) {
                QCOMPARE(materials::Твердость(Шкала::HB, *point.HB, Шкала::HRC), std::optional(point.HRC));
                QCOMPARE(materials::Твердость(Шкала::HB, *point.HB, Шкала::HSD), std::optional(point.HSD));
            }
        }
        // Exactly 48 points have HB, and index 47 holds the last of them, 618.
        QCOMPARE(withHB, 48);
        QCOMPARE(table[47].HB, std::optional(618.0));
    }

    // --- Heat-treatment window ---------------------------------------------------------------

    void heatOpens()
    {
        // The heat-treatment window opens with HRC as the given scale.
        auto* w = testing::open<Форма30>();
        testing::shoot(w, u"Форма30"_s);
        QCOMPARE(w->windowTitle(), u"Термообработка"_s);
        QVERIFY(w->Опция1->isChecked());
        QCOMPARE(w->Метка6->text(), u"HRC"_s);
        QCOMPARE(w->Метка7->text(), u"HSD"_s);
        QCOMPARE(w->Метка8->text(), u"HB"_s);
        // All eight text fields start empty.
        for (QLineEdit* field :
            { w->Текст1, w->Текст2, w->Текст3, w->Текст4, w->Текст5, w->Текст6, w->Текст7, w->Текст8 })
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        // The three heating lists start at their first medium, second shape and first heating
        // item.
        QCOMPARE(w->Комбо1->currentText(), u"Газ"_s);
        QCOMPARE(w->Комбо2->currentText(), u"Параллепипед"_s);
        QCOMPARE(w->Комбо3->currentText(), u"Всесторонний"_s);
        // The mode list starts at "расширение, мм", and it holds exactly two items.
        QCOMPARE(w->Комбо4->currentText(), u"расширение, мм"_s);
        QCOMPARE(items(w->Комбо4), (QStringList { u"расширение, мм"_s, u"температура, °"_s }));
        // The result caption ends in a blank that the "температура, °" item lacks. Checks compare
        // the caption with that blank.
        QCOMPARE(w->Метка12->text(), u"температура, ° "_s);
        QCOMPARE(w->Метка1->text(),
            u"HRC- твердость по Роквеллу HSD- твердость по Шору        HB - твердость по Бринелю"_s);
        QCOMPARE(w->Метка13->text(),
            u"Примечание: * - расчет времени нагрева применяется при температурах до 800°С"_s);
        QCOMPARE(w->Рамка2->title(), u"Время нагрева заготовки *"_s);
        // The legend shows one scale a line.
        const QStringList legend = wrappedLines(w->Метка1, w->Метка1->text());
        // Exactly three lines, each starting with its scale, so the long run of blanks in the text
        // pushes HB onto a line of its own.
        QCOMPARE(legend.size(), 3);
        QVERIFY(legend[0].startsWith(u"HRC-"_s) && legend[1].startsWith(u"HSD-"_s)
            && legend[2].startsWith(u"HB -"_s));
        // The label must be tall enough for three line spacings, or the third line would be cut
        // off.
        QVERIFY(QFontMetrics(w->Метка1->font()).lineSpacing() * 3 <= w->Метка1->height());
    }

    void heatTime_data()
    {
        // An empty medium, shape or heating leaves that list at its opening item.
        QTest::addColumn<QString>("medium"); // empty: as loaded
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("heating");
        // Sizes are typed as text, the way a person enters them.
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("minutes");
        QTest::newRow("defaults") << QString() << QString() << QString() << u"100"_s << u"52"_s;
        // The result "1 202" shows that thousands are set off by a blank in the window's output.
        QTest::newRow("thousands set off")
            << u"Соль"_s << u"Пластина"_s << u"Трехсторонний"_s << u"2000"_s << u"1 202"_s;
        // Metal, ball, one side, 40: 10 minutes, as in heatingTime.
        QTest::newRow("metal, ball") << u"Металл"_s << u"Шар"_s << u"Односторонний"_s << u"40"_s << u"10"_s;
        QTest::newRow("rounded to whole minutes")
            << QString() << u"Цилиндр"_s << QString() << u"12,3"_s << u"7"_s;
        // A decimal point is accepted too: 100.4 gives the same 52 as 100.
        QTest::newRow("point typed") << QString() << QString() << QString() << u"100.4"_s << u"52"_s;
        // Size 1 gives 3 minutes. The row's name marks a result rounded up from half a minute.
        QTest::newRow("half a minute up") << QString() << QString() << QString() << u"1"_s << u"3"_s;
    }
    void heatTime()
    {
        QFETCH(QString, medium);
        QFETCH(QString, shape);
        QFETCH(QString, heating);
        QFETCH(QString, size);
        QFETCH(QString, minutes);
        auto* w = testing::open<Форма30>();
        // The size is typed before the lists are chosen. Since a choice already recomputes, the
        // click on Комманда3 reads all four inputs together.
        testing::type(w->Текст4, size);
        if (!medium.isEmpty())
            testing::choose(w->Комбо1, medium);
        if (!shape.isEmpty())
            testing::choose(w->Комбо2, shape);
        if (!heating.isEmpty())
            testing::choose(w->Комбо3, heating);
        testing::click(w->Комманда3);
        // text() reads the result field as shown, thousands blank included.
        QCOMPARE(text(w->Текст5), minutes);
    }

    // A choice in a heating list recomputes at once; with no size it leaves no old time.
    void heatTimeOnChoice()
    {
        auto* w = testing::open<Форма30>();
        // Choosing with no size typed shows no time.
        testing::choose(w->Комбо2, u"Шар"_s);
        QCOMPARE(text(w->Текст5), QString());
        testing::type(w->Текст4, u"100"_s);
        // Typing the size alone starts no computation.
        QCOMPARE(text(w->Текст5), QString()); // typing computes nothing
        testing::choose(w->Комбо1, u"Соль"_s);
        // Salt, ball, all sides and 100 give 12 minutes.
        QCOMPARE(text(w->Текст5), u"12"_s);
        testing::choose(w->Комбо3, u"Односторонний"_s);
        // One side instead gives 42.
        QCOMPARE(text(w->Текст5), u"42"_s);
        // Once the size is cleared, a further choice empties the old time instead of leaving it.
        testing::retype(w->Текст4, QString());
        testing::choose(w->Комбо3, u"Всесторонний"_s);
        QCOMPARE(text(w->Текст5), QString());
        // The button with no size also leaves the field empty. heatFramesApart shows that no
        // message box is expected for this.
        testing::click(w->Комманда3);
        QCOMPARE(text(w->Текст5), QString());
    }

    // Typing into a heating list, Enter included, computes nothing; "Считать" reads the text.
    void heatTimeTypedList()
    {
        // boxes is expected to count no message box by the end.
        Boxes boxes;
        auto* w = testing::open<Форма30>();
        testing::type(w->Текст4, u"100"_s);
        // A first time, 52, so a change made by Enter would show.
        testing::click(w->Комманда3);
        QCOMPARE(text(w->Текст5), u"52"_s);
        testing::retype(w->Комбо1, u"Соль"_s);
        // Enter in the editable medium list neither recomputes nor adds "Соль" as an item. The
        // count below stays at 3.
        testing::key(w->Комбо1, Qt::Key_Return, u"\r"_s);
        QCOMPARE(text(w->Текст5), u"52"_s);
        QCOMPARE(items(w->Комбо1).size(), 3);
        // The button reads the typed text "Соль" as the medium and computes with it.
        testing::click(w->Комманда3);
        // Salt, Параллепипед, all sides and 100 give 27.
        QCOMPARE(text(w->Текст5), u"27"_s);
        QCOMPARE(boxes.count(), 0);
    }

    // What gives no time shows the box and leaves no old time beside the new input.
    void heatTimeRefused_data()
    {
        // list names the combo to retype by object name. A null list name leaves the lists as they
        // are.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("size");
        // Bad sizes: letters, zero and negative.
        QTest::newRow("letters") << QString() << QString() << u"abc"_s;
        QTest::newRow("size 0") << QString() << QString() << u"0"_s;
        QTest::newRow("size negative") << QString() << QString() << u"-40"_s;
        // A heating list can hold typed text that matches no item. "heating emptied" types nothing
        // into Комбо3.
        QTest::newRow("shape no item") << u"Комбо2"_s << u"Куб"_s << u"100"_s;
        QTest::newRow("medium lower case") << u"Комбо1"_s << u"газ"_s << u"100"_s;
        QTest::newRow("heating emptied") << u"Комбо3"_s << QString() << u"100"_s;
    }
    void heatTimeRefused()
    {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(QString, size);
        Boxes boxes;
        auto* w = testing::open<Форма30>();
        // A good run first, gas, Параллепипед, all sides and 40 giving 22, so a leftover time
        // would show after the refusal.
        testing::type(w->Текст4, u"40"_s);
        testing::click(w->Комманда3);
        QCOMPARE(text(w->Текст5), u"22"_s);
        if (!list.isEmpty())
            testing::retype(testing::child<QComboBox>(w, list), typed);
        // Each row retypes the size. The list rows use 100, a good size.
        testing::retype(w->Текст4, size);
        w->Текст4->setFocus();
        testing::click(w->Комманда3);
        QCOMPARE(boxes.count(), 1);
        // One box, with Уточните as text and Извините as title.
        QCOMPARE(boxes.lastText(), Уточните);
        QCOMPARE(boxes.lastTitle(), Извините);
        // The old 22 is gone, so no time stands beside inputs that gave none.
        QCOMPARE(text(w->Текст5), QString());
        // The focus ends in the size field.
        QCOMPARE(w->focusWidget(), w->Текст4);
    }

    void heatExpansion_data()
    {
        // given is the mode item chosen before typing. The expected caption names the kind of
        // result shown.
        QTest::addColumn<QString>("given"); // chosen from the list
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("caption");
        const QString temperature = u"температура, °"_s, expansion = u"расширение, мм"_s;
        // 1000 × 100 × 0,000012 = 1,2.
        QTest::newRow("1000 by 100") << temperature << u"1000"_s << u"100"_s << u"1,2"_s
                                     << u" расширение, мм"_s;
        QTest::newRow("500 by 35") << temperature << u"500"_s << u"35"_s << u"0,21"_s << u" расширение, мм"_s;
        // 1000 × 250 × 0,000012 = 3, shown without a decimal part.
        QTest::newRow("whole mm") << temperature << u"1000"_s << u"250"_s << u"3"_s << u" расширение, мм"_s;
        // 7 × 11 × 0,000012 = 0,000924, shown as 0,001, so results keep three decimals.
        QTest::newRow("three decimals")
            << temperature << u"7"_s << u"11"_s << u"0,001"_s << u" расширение, мм"_s;
        QTest::newRow("cooling") << temperature << u"1000"_s << u"-100"_s << u"-1,2"_s
                                 << u" расширение, мм"_s;
        // The 15-digit text of 0,0015 is rounded half away from zero.
        QTest::newRow("half up") << temperature << u"125"_s << u"1"_s << u"0,002"_s << u" расширение, мм"_s;
        QTest::newRow("half down") << temperature << u"125"_s << u"-1"_s << u"-0,002"_s
                                   << u" расширение, мм"_s;
        // With an expansion given, the temperature comes back: 1,2 / (1000 × 0,000012) = 100.
        QTest::newRow("temperature") << expansion << u"1000"_s << u"1,2"_s << u"100"_s
                                     << u"температура, ° "_s;
        // 1 / (300 × 0,000012) ≈ 277,8, shown as 278, so temperatures are whole degrees.
        QTest::newRow("whole degrees") << expansion << u"300"_s << u"1"_s << u"278"_s << u"температура, ° "_s;
        QTest::newRow("half a degree")
            << expansion << u"1000"_s << u"0,006"_s << u"1"_s << u"температура, ° "_s;
        // Zero expansion gives 0, and -1,2 gives -100.
        QTest::newRow("no expansion") << expansion << u"1000"_s << u"0"_s << u"0"_s << u"температура, ° "_s;
        QTest::newRow("shrinking") << expansion << u"1000"_s << u"-1,2"_s << u"-100"_s
                                   << u"температура, ° "_s;
    }
    void heatExpansion()
    {
        QFETCH(QString, given);
        QFETCH(QString, length);
        QFETCH(QString, value);
        QFETCH(QString, result);
        QFETCH(QString, caption);
        auto* w = testing::open<Форма30>();
        // The mode is chosen first, because a choice empties the value field, as
        // heatExpansionChooseMode shows.
        testing::choose(w->Комбо4, given);
        testing::type(w->Текст6, length);
        testing::type(w->Текст8, value);
        testing::click(w->Комманда4);
        QCOMPARE(text(w->Текст7), result);
        // The caption follows the chosen mode.
        QCOMPARE(w->Метка12->text(), caption);
    }

    // The mode typed, not chosen, still decides the computation, and the caption follows it.
    void heatExpansionTypedMode()
    {
        auto* w = testing::open<Форма30>();
        // The opening caption, for the opening "расширение, мм" mode.
        QCOMPARE(w->Метка12->text(), u"температура, ° "_s);
        // The typed text matches an item but is not chosen.
        testing::retype(w->Комбо4, u"температура, °"_s);
        QCOMPARE(w->Метка12->text(), u"температура, ° "_s); // typing relabels nothing
        testing::type(w->Текст6, u"1000"_s);
        testing::type(w->Текст8, u"100"_s);
        // The run reads the typed mode, so 1000 and 100 are taken as length and temperature.
        testing::click(w->Комманда4);
        QCOMPARE(text(w->Текст7), u"1,2"_s);
        // The caption changes only on the run.
        QCOMPARE(w->Метка12->text(), u" расширение, мм"_s);
        // The other two tools are filled in as well, so the capture below shows all three results.
        testing::type(w->Текст4, u"2000"_s);
        testing::choose(w->Комбо2, u"Пластина"_s);
        testing::type(w->Текст1, u"31,2"_s);
        testing::click(w->Комманда1);
        testing::shoot(w, u"Форма30-computed"_s);
    }

    void heatExpansionRefused_data()
    {
        // given is typed into the mode list rather than chosen. "длина" matches neither item.
        QTest::addColumn<QString>("given"); // typed into Комбо4
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("value");
        const QString temperature = u"температура, °"_s, expansion = u"расширение, мм"_s;
        // A zero or negative length is refused in either mode.
        QTest::newRow("L 0 for a temperature") << expansion << u"0"_s << u"1,2"_s;
        QTest::newRow("L 0 for an expansion") << temperature << u"0"_s << u"100"_s;
        QTest::newRow("L negative") << temperature << u"-1000"_s << u"100"_s;
        // An empty length or an empty value is refused. Letters are refused as a number.
        QTest::newRow("L empty") << temperature << QString() << u"100"_s;
        QTest::newRow("value empty") << temperature << u"1000"_s << QString();
        QTest::newRow("letters") << expansion << u"1000"_s << u"abc"_s;
        QTest::newRow("neither item") << u"длина"_s << u"1000"_s << u"100"_s;
    }
    void heatExpansionRefused()
    {
        QFETCH(QString, given);
        QFETCH(QString, length);
        QFETCH(QString, value);
        Boxes boxes;
        auto* w = testing::open<Форма30>();
        // A good run first, showing 1,2 and the " расширение, мм" caption.
        testing::choose(w->Комбо4, u"температура, °"_s);
        testing::type(w->Текст6, u"1000"_s);
        testing::type(w->Текст8, u"100"_s);
        testing::click(w->Комманда4);
        QCOMPARE(text(w->Текст7), u"1,2"_s);
        // The mode is typed, so no choice empties fields or relabels before the run.
        testing::retype(w->Комбо4, given);
        testing::retype(w->Текст6, length);
        testing::retype(w->Текст8, value);
        testing::click(w->Комманда4);
        // One box, Уточните with Извините.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), Уточните);
        QCOMPARE(boxes.lastTitle(), Извините);
        // The old 1,2 is emptied.
        QCOMPARE(text(w->Текст7), QString());
        // The caption keeps what the good run set, even when the typed mode would relabel it.
        QCOMPARE(w->Метка12->text(), u" расширение, мм"_s);
    }

    // Choosing what is given relabels the result, empties it and the value, and asks for the value.
    void heatExpansionChooseMode()
    {
        // In the opening mode, an expansion is given: 1,2 over 1000 gives a temperature of 100.
        auto* w = testing::open<Форма30>();
        testing::type(w->Текст6, u"1000"_s);
        testing::type(w->Текст8, u"1,2"_s);
        testing::click(w->Комманда4);
        QCOMPARE(text(w->Текст7), u"100"_s);
        // Choosing the other mode relabels the result at once, empties the result and the value,
        // and keeps the length.
        testing::choose(w->Комбо4, u"температура, °"_s);
        QCOMPARE(w->Метка12->text(), u" расширение, мм"_s);
        QCOMPARE(text(w->Текст7), QString());
        QCOMPARE(text(w->Текст8), QString());
        QCOMPARE(text(w->Текст6), u"1000"_s);
        // The focus moves to the value field, the one that now needs new input.
        QCOMPARE(w->focusWidget(), w->Текст8);
        // Choosing back gives the temperature caption again, with its trailing blank.
        testing::choose(w->Комбо4, u"расширение, мм"_s);
        QCOMPARE(w->Метка12->text(), u"температура, ° "_s);
    }

    void heatHardness_data()
    {
        // The option picks the given scale, and second and third are the two other fields. For HRC
        // they are HSD then HB, for HSD they are HRC then HB, and for HB they are HRC then HSD.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("third");
        QTest::newRow("HRC 31,2") << u"Опция1"_s << u"31,2"_s << u"44,8"_s << u"281"_s;
        QTest::newRow("HRC 58,9") << u"Опция1"_s << u"58,9"_s << u"83,5"_s << u"618"_s;
        // HRC 59 is past the last HB point, so the third field stays empty while HSD is shown.
        QTest::newRow("HRC 59") << u"Опция1"_s << u"59"_s << u"83,8"_s << QString();
        QTest::newRow("HRC 22,4") << u"Опция1"_s << u"22,4"_s << u"36"_s << u"228"_s;
        // HSD 84 gives HRC 59,1 and no HB.
        QTest::newRow("HSD 84") << u"Опция2"_s << u"84"_s << u"59,1"_s << QString();
        QTest::newRow("HSD 74,5") << u"Опция2"_s << u"74,5"_s << u"54,5"_s << u"537"_s;
        // HB 546,5 gives HRC 55,1 and HSD 75,5.
        QTest::newRow("HB 546,5") << u"Опция3"_s << u"546,5"_s << u"55,1"_s << u"75,5"_s;
        QTest::newRow("HB 300") << u"Опция3"_s << u"300"_s << u"33,6"_s << u"47,1"_s;
    }
    void heatHardness()
    {
        QFETCH(QString, option);
        QFETCH(QString, value);
        QFETCH(QString, second);
        QFETCH(QString, third);
        auto* w = testing::open<Форма30>();
        // The option is clicked before the value is typed.
        testing::click(testing::child<QRadioButton>(w, option));
        testing::type(w->Текст1, value);
        testing::click(w->Комманда1);
        QCOMPARE(text(w->Текст2), second);
        QCOMPARE(text(w->Текст3), third);
    }

    void heatHardnessRefused_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // Values just outside the table give НетДанных.
        QTest::newRow("HRC 22") << u"Опция1"_s << u"22"_s << НетДанных;
        QTest::newRow("HRC 66,2") << u"Опция1"_s << u"66,2"_s << НетДанных;
        QTest::newRow("HSD 35,5") << u"Опция2"_s << u"35,5"_s << НетДанных;
        QTest::newRow("HSD 102") << u"Опция2"_s << u"102"_s << НетДанных;
        QTest::newRow("HB 227") << u"Опция3"_s << u"227"_s << НетДанных;
        QTest::newRow("HB 619") << u"Опция3"_s << u"619"_s << НетДанных;
        // An empty value or letters give УточнитеТвердость instead.
        QTest::newRow("empty") << u"Опция1"_s << QString() << УточнитеТвердость;
        QTest::newRow("letters") << u"Опция3"_s << u"abc"_s << УточнитеТвердость;
    }
    void heatHardnessRefused()
    {
        QFETCH(QString, option);
        QFETCH(QString, value);
        QFETCH(QString, message);
        Boxes boxes;
        auto* w = testing::open<Форма30>();
        testing::click(testing::child<QRadioButton>(w, option));
        // A base value inside each option's range: 30 for HRC, 50 for HSD, 300 for HB.
        const QString base = option == u"Опция1"_s ? u"30"_s : option == u"Опция2"_s ? u"50"_s : u"300"_s;
        testing::type(w->Текст1, base);
        testing::click(w->Комманда1);
        // Both results are filled, so the clearing on refusal shows.
        QVERIFY(!text(w->Текст2).isEmpty() && !text(w->Текст3).isEmpty());
        testing::retype(w->Текст1, value);
        // The focus is put on the button before the click. The refusal is then expected to move it
        // to the given field.
        w->Комманда1->setFocus();
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 1);
        // The message tells a value out of the table apart from one that is no number.
        QCOMPARE(boxes.lastText(), message);
        QCOMPARE(boxes.lastTitle(), Извините);
        QCOMPARE(w->focusWidget(), w->Текст1);
        // Both old results are emptied.
        QCOMPARE(text(w->Текст2), QString());
        QCOMPARE(text(w->Текст3), QString());
    }

    // An option relabels the fields and empties the results; the given value stays.
    void heatHardnessOption()
    {
        auto* w = testing::open<Форма30>();
        // The given value is typed before the option changes.
        testing::type(w->Текст1, u"300"_s);
        // HB given relabels the fields to HB, HRC and HSD.
        testing::click(w->Опция3);
        QCOMPARE(w->Метка6->text(), u"HB"_s);
        QCOMPARE(w->Метка7->text(), u"HRC"_s);
        QCOMPARE(w->Метка8->text(), u"HSD"_s);
        testing::click(w->Комманда1);
        // 300 as HB gives 33,6 HRC.
        QCOMPARE(text(w->Текст2), u"33,6"_s);
        // Another option empties the results and keeps the typed 300.
        testing::click(w->Опция2);
        QCOMPARE(w->Метка6->text(), u"HSD"_s);
        QCOMPARE(w->Метка7->text(), u"HRC"_s);
        QCOMPARE(w->Метка8->text(), u"HB"_s);
        QCOMPARE(text(w->Текст2), QString());
        QCOMPARE(text(w->Текст3), QString());
        QCOMPARE(text(w->Текст1), u"300"_s);
    }

    void heatReopens()
    {
        auto* w = testing::open<Форма30>();
        // Each control is moved off its default before closing.
        testing::click(w->Опция3);
        testing::type(w->Текст1, u"300"_s);
        testing::type(w->Текст4, u"100"_s);
        testing::choose(w->Комбо2, u"Шар"_s);
        testing::choose(w->Комбо4, u"температура, °"_s);
        // Комманда2 closes, and no instance of Форма30 is found afterwards.
        testing::click(w->Комманда2);
        QCOMPARE(platform::Экземпляр<Форма30>(), nullptr);
        testing::close(w);
        w = testing::open<Форма30>();
        // The new window starts with HRC given, empty fields, and the lists at their opening
        // items.
        QVERIFY(w->Опция1->isChecked());
        QCOMPARE(w->Метка6->text(), u"HRC"_s);
        QCOMPARE(text(w->Текст1), QString());
        QCOMPARE(text(w->Текст4), QString());
        QCOMPARE(text(w->Текст5), QString());
        QCOMPARE(w->Комбо2->currentText(), u"Параллепипед"_s);
        QCOMPARE(w->Комбо4->currentText(), u"расширение, мм"_s);
        QCOMPARE(w->Метка12->text(), u"температура, ° "_s);
    }

    // A run that ends short empties the results of its own frame only: the three tools are
    // apart, and each keeps what it showed while another refuses, fails or stops.
    void heatFramesApart_data()
    {
        QTest::addColumn<QString>("frame");
        // field is the input to spoil, by its object name. box is the expected message text, empty
        // when no box should appear.
        QTest::addColumn<QString>("field"); // emptied or filled by code before the run
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("box");
        // clang-format off
        QTest::newRow("hardness out of range") << u"Рамка1"_s << u"Текст1"_s << u"70"_s  << НетДанных;
        // "7.8.5" is no number, so УточнитеТвердость.
        QTest::newRow("hardness no number")    << u"Рамка1"_s << u"Текст1"_s << u"7.8.5"_s << УточнитеТвердость;
        // 1E+308 reads as a number but lies outside the table, so НетДанных rather than
        // УточнитеТвердость.
        QTest::newRow("hardness 1E+308")       << u"Рамка1"_s << u"Текст1"_s << u"1E+308"_s << НетДанных;
        QTest::newRow("time no number")        << u"Рамка2"_s << u"Текст4"_s << u"abc"_s << Уточните;
        QTest::newRow("time size 0")           << u"Рамка2"_s << u"Текст4"_s << u"0"_s   << Уточните;
        // An empty size gives no box, yet its frame's old time still goes.
        QTest::newRow("time no size")          << u"Рамка2"_s << u"Текст4"_s << QString() << QString();
        // "inf" is not taken as a number.
        QTest::newRow("expansion no number")   << u"Рамка3"_s << u"Текст8"_s << u"inf"_s << Уточните;
        QTest::newRow("expansion overflow")    << u"Рамка3"_s << u"Текст8"_s << u"1E+308"_s << Уточните;
        // clang-format on
    }
    void heatFramesApart()
    {
        QFETCH(QString, frame);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, box);
        Boxes boxes;
        auto* w = testing::open<Форма30>();
        // Snapshots the results of each frame under its name, so one comparison covers all three.
        auto results = [w] {
            return QMap<QString, QStringList> { { u"Рамка1"_s, { text(w->Текст2), text(w->Текст3) } },
                { u"Рамка2"_s, { text(w->Текст5) } }, { u"Рамка3"_s, { text(w->Текст7) } } };
        };
        // Fills each frame with a good run.
        testing::type(w->Текст1, u"30"_s);
        testing::click(w->Комманда1);
        testing::type(w->Текст4, u"100"_s);
        testing::click(w->Комманда3);
        testing::choose(w->Комбо4, u"температура, °"_s);
        testing::type(w->Текст6, u"1000"_s);
        testing::type(w->Текст8, u"100"_s);
        testing::click(w->Комманда4);
        const QMap<QString, QStringList> shown = results();
        // HRC 30 gives 43,8 and 274, size 100 gives 52, and 1000 with 100 degrees gives 1,2.
        QCOMPARE(shown,
            (QMap<QString, QStringList> { { u"Рамка1"_s, { u"43,8"_s, u"274"_s } },
                { u"Рамка2"_s, { u"52"_s } }, { u"Рамка3"_s, { u"1,2"_s } } }));
        QCOMPARE(boxes.count(), 0);

        // The field is found by name in the row, and its good text is kept for the second run.
        QLineEdit* input = testing::child<QLineEdit>(w, field);
        const QString good = input->text();
        // Maps a frame to its run button: Рамка1 to Комманда1, Рамка2 to Комманда3, Рамка3 to
        // Комманда4.
        QPushButton* run = frame == u"Рамка1"_s ? w->Комманда1
            : frame == u"Рамка2"_s              ? w->Комманда3
                                                : w->Комманда4;
        // setText puts in the bad text directly, without key events.
        input->setText(value);
        testing::click(run);
        // An empty box text means no box is expected. lastText is compared even then, with that
        // empty text.
        QCOMPARE(boxes.count(), box.isEmpty() ? 0 : 1);
        QCOMPARE(boxes.lastText(), box);
        QMap<QString, QStringList> expected = shown;
        // Only the run frame's results are expected blank, one empty text per field. The two other
        // frames keep theirs.
        expected[frame] = QStringList(shown[frame].size(), QString());
        QCOMPARE(results(), expected);
        // The frame computes again once its input is good.
        input->setText(good);
        testing::click(run);
        QCOMPARE(results(), shown);
    }

    // A result is shown, selected and copied, never typed, pasted or dropped into; the fields
    // given for typing still take all of it.
    void fieldsTakingText_data()
    {
        // window picks which form to open. input tells a field meant for typing from a result
        // field.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("input");
        // clang-format off
        QTest::newRow("density of a material") << u"Форма43"_s << u"P2"_s     << false;
        QTest::newRow("density of a member")   << u"Форма43"_s << u"P6"_s     << false;
        QTest::newRow("hardness given")        << u"Форма30"_s << u"Текст1"_s << true;
        QTest::newRow("hardness second")       << u"Форма30"_s << u"Текст2"_s << false;
        QTest::newRow("hardness third")        << u"Форма30"_s << u"Текст3"_s << false;
        QTest::newRow("blank size")            << u"Форма30"_s << u"Текст4"_s << true;
        QTest::newRow("heating time")          << u"Форма30"_s << u"Текст5"_s << false;
        QTest::newRow("part length")           << u"Форма30"_s << u"Текст6"_s << true;
        QTest::newRow("expansion given")       << u"Форма30"_s << u"Текст8"_s << true;
        QTest::newRow("expansion result")      << u"Форма30"_s << u"Текст7"_s << false;
        // clang-format on
    }
    void fieldsTakingText()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(bool, input);
        // Closes any window first, since each row may open either form.
        testing::closeAll();
        // The casts give both branches of the conditional the same type.
        QWidget* w = window == u"Форма43"_s ? static_cast<QWidget*>(testing::open<Форма43>())
                                            : static_cast<QWidget*>(testing::open<Форма30>());
        auto* edit = testing::child<QLineEdit>(w, field);
        // A result as a run leaves it.
        if (!input)
            edit->setText(u"7,85"_s);
        // testing::takesTextOnlyAsInput is given the field and whether it is meant for typing.
        testing::takesTextOnlyAsInput(edit, input);
    }

    // --- Steels and alloys: grade lists ------------------------------------------------------

    void steelKinds_data()
    {
        // Columns: the kind as a key, the count of its grades, and the first and last grade in
        // stored order.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // Structural kinds have no leading blank.
        QTest::newRow("carbon") << u"углеродистая"_s << 14 << u"Ст0"_s << u"ВСт6сп"_s;
        QTest::newRow("quality") << u"качественная"_s << 32 << u"05кп"_s << u"22К"_s;
        QTest::newRow("free-cutting") << u"автоматная"_s << 14 << u"А11"_s << u"АС40ХГНМ"_s;
        QTest::newRow("low-alloy") << u"низколегированная"_s << 21 << u"09Г2"_s << u"35ГС"_s;
        QTest::newRow("alloy, longest") << u"легированная"_s << 73 << u"10Г2"_s << u"50ХН"_s;
        QTest::newRow("heat-resistant") << u"теплоустойчивая"_s << 7 << u"12МХ"_s << u"25Х2М1Ф"_s;
        QTest::newRow("bearing, shortest") << u"подшипниковая"_s << 3 << u"ШХ15"_s << u"ШХ4"_s;
        QTest::newRow("spring") << u"рессорно-пружинная"_s << 16 << u"50ХФА"_s << u"85"_s;
        // Tool kinds start with one blank, so " углеродистая" and "углеродистая" are different
        // keys with 5 and 14 grades. One grade item can hold two designations, as "У10, У10А"
        // does.
        QTest::newRow("tool carbon") << u" углеродистая"_s << 5 << u"У10, У10А"_s << u"У9, У9А"_s;
        QTest::newRow("tool alloy") << u" легированная"_s << 5 << u"9Х1"_s << u"ХВГ"_s;
        QTest::newRow("die") << u" штамповая"_s << 24 << u"27Х2Н2М1Ф"_s << u"Х6ВФ"_s;
        QTest::newRow("roll") << u" валковая"_s << 14 << u"45ХНМ"_s << u"9Х2МФ"_s;
        QTest::newRow("high-speed") << u" быстрорежущая"_s << 8 << u"Р12"_s << u"Р9М4К8"_s;
    }
    void steelKinds()
    {
        QFETCH(QString, kind);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // Unknown kinds give nullopt, so the result is checked before use.
        const std::optional<materials::СписокМарок> list = materials::МаркиВида(kind);
        QVERIFY(list);
        QCOMPARE(list->марки.size(), count);
        // No grade is listed twice within a kind.
        QCOMPARE(QSet<QString>(list->марки.begin(), list->марки.end()).size(), count);
        QCOMPARE(list->марки.first(), first);
        QCOMPARE(list->марки.last(), last);
        // Each kind has a title.
        QVERIFY(!list->заглавие.isEmpty());
    }

    // Every kind of both lists is a key; the blank tells the tool kinds apart.
    void steelKindWalk()
    {
        using materials::ГруппаСталей;
        // Kinds as the two option lists hold them.
        const QStringList structural = materials::ВидыСталей(ГруппаСталей::Конструкционные);
        const QStringList tool = materials::ВидыСталей(ГруппаСталей::Инструментальные);
        QCOMPARE(structural.size(), 8);
        QCOMPARE(tool.size(), 5);
        int structuralGrades = 0, toolGrades = 0;
        for (const QString& kind : structural) {
            // Structural kinds have no leading blank, and tool kinds exactly one.
            QVERIFY2(!kind.startsWith(u' '), qPrintable(kind));
            structuralGrades += int(materials::МаркиВида(kind)->марки.size());
            // Each title starts with the name of its list.
            QVERIFY(materials::МаркиВида(kind)->заглавие.startsWith(u"Сталь конструкционная"_s));
        }
        for (const QString& kind : tool) {
            QVERIFY2(kind.startsWith(u' ') && !kind.startsWith(u"  "_s), qPrintable(kind));
            toolGrades += int(materials::МаркиВида(kind)->марки.size());
            QVERIFY(materials::МаркиВида(kind)->заглавие.startsWith(u"Сталь инструментальная"_s));
        }
        // 14 + 32 + 14 + 21 + 73 + 7 + 3 + 16 = 180 structural grades, and 5 + 5 + 24 + 14 + 8 =
        // 56 tool grades.
        QCOMPARE(structuralGrades, 180);
        QCOMPARE(toolGrades, 56);
        QCOMPARE(
            materials::МаркиВида(u" углеродистая"_s)->заглавие, u"Сталь инструментальная углеродистая"_s);
        QCOMPARE(materials::МаркиВида(u"углеродистая"_s)->заглавие,
            u"Сталь конструкционная углеродистая обыкновенного качества общего назначения"_s);
        QCOMPARE(materials::МаркиВида(u"легированная"_s)->заглавие, u"Сталь конструкционная, легированная"_s);
        // A null kind and a kind with two leading blanks find nothing.
        QCOMPARE(materials::МаркиВида(QString()), std::nullopt);
        QCOMPARE(materials::МаркиВида(u"  легированная"_s), std::nullopt);
        // The resistant group has no kinds. Its grades come straight from МаркиГруппы, as do the
        // castings.
        QVERIFY(materials::ВидыСталей(ГруппаСталей::Стойкие).isEmpty());
        // The fixed groups.
        const materials::СписокМарок resistant = materials::МаркиГруппы(ГруппаСталей::Стойкие);
        QCOMPARE(resistant.марки.size(), 52);
        QCOMPARE(resistant.заглавие,
            u"Стали и сплавы коррозионно- стойкие, жаростойкие, жаропрочные, износостойкие"_s);
        const materials::СписокМарок castings = materials::МаркиГруппы(ГруппаСталей::ДляОтливок);
        QCOMPARE(castings.марки.size(), 40);
        QCOMPARE(castings.заглавие, u"Сталь для отливок"_s);
        QCOMPARE(castings.марки.last(), u"80ГСЛ"_s);
        // Grades are Cyrillic letters and ASCII digits only.
        QStringList all = resistant.марки + castings.марки;
        for (const QString& kind : structural + tool)
            all += materials::МаркиВида(kind)->марки;
        // 180 + 56 + 52 + 40 = 328 grades in all.
        QCOMPARE(all.size(), 328);
        for (const QString& grade : all)
            for (QChar c : grade)
                QVERIFY2(!(c.isLetter() && c.unicode() < 0x400), qPrintable(grade));
    }

    // --- Steels-and-alloys window ------------------------------------------------------------

    void steelsOpens()
    {
        // The steels window opens on the grade panel, Рамка3, with the structural option chosen.
        auto* w = testing::open<Форма48>();
        testing::shoot(w, u"Форма48"_s);
        QCOMPARE(w->windowTitle(), u"Стали и сплавы"_s);
        QCOMPARE(w->size(), twips(6015, 5490));
        QVERIFY(w->Рамка3->isVisible());
        QVERIFY(!w->Рамка1->isVisible() && !w->Рамка2->isVisible() && !w->Рамка4->isVisible());
        QCOMPARE(w->Рамка3->size(), twips(5690, 4565));
        QVERIFY(w->Опция1->isChecked());
        QCOMPARE(items(w->N), materials::ВидыСталей(materials::ГруппаСталей::Конструкционные));
        // The first structural kind is selected at opening, and its title and its 14 grades are
        // already shown.
        QCOMPARE(selected(w->N), u"углеродистая"_s);
        QCOMPARE(w->Метка10->text(),
            u"Сталь конструкционная углеродистая обыкновенного качества общего назначения"_s);
        QCOMPARE(w->S->count(), 14);
        QCOMPARE(w->S->item(0)->text(), u"Ст0"_s);
        QCOMPARE(w->S->item(13)->text(), u"ВСт6сп"_s);
        QVERIFY(w->Стрелка->isVisible());
        // The list's height, the arrow's position and the text colour are set per option.
        // steelsOptions gives the tool values.
        QCOMPARE(w->Стрелка->y(), platform::Пикселей(350));
        QCOMPARE(w->N->height(), platform::Пикселей(1750));
        QCOMPARE(w->N->palette().color(QPalette::Text), QColor(128, 0, 0));
        // The walk starts after Опция1. The four options come first, then N, then S.
        QCOMPARE(tabChain(w, w->Опция1), (QList<QWidget*> { w->Опция2, w->Опция3, w->Опция4, w->N, w->S }));
        QStringList menu;
        // Each menu action is written as object name, "=", then its text, so renaming either one
        // fails the check.
        for (QAction* action : w->Меню->actions())
            menu << action->objectName() + u'=' + action->text();
        QCOMPARE(menu,
            (QStringList { u"Марки=Марки"_s, u"Обозначения=Обозначения"_s, u"Определения=Определения"_s,
                u"Хим=Хим. элементы"_s }));
    }

    // Each kind of each list, chosen by a click, shows its title and grades, once.
    void steelsKindClick()
    {
        auto* w = testing::open<Форма48>();
        // The tool option comes first, so the structural option is then reached as a change, not
        // as its opening state.
        for (QRadioButton* option : { w->Опция2, w->Опция1 }) {
            testing::click(option);
            // A new option clears the title and the grades until a kind is clicked.
            QCOMPARE(w->Метка10->text(), QString());
            QCOMPARE(w->S->count(), 0);
            // Each kind is clicked in list order. Title and grades must match its table entry.
            for (const QString& kind : items(w->N)) {
                clickItem(w->N, kind);
                const materials::СписокМарок list = *materials::МаркиВида(kind);
                QCOMPARE(w->Метка10->text(), list.заглавие);
                QCOMPARE(items(w->S), list.марки);
            }
        }
        // The tool kind of the same word never shows the structural list.
        clickItem(w->N, u"легированная"_s);
        testing::click(w->Опция2);
        clickItem(w->N, u" легированная"_s);
        // " легированная" shows the five tool grades, not the 73 structural ones of the same word.
        QCOMPARE(items(w->S), (QStringList { u"9Х1"_s, u"9ХВГ"_s, u"9ХС"_s, u"ХВ4Ф"_s, u"ХВГ"_s }));
        QCOMPARE(w->Метка10->text(), u"Сталь инструментальная легированная"_s);
        testing::shoot(w, u"Форма48-tool"_s);
    }

    void steelsOptions_data()
    {
        QTest::addColumn<QString>("option");
        // -1 marks the kind list as hidden for that option.
        QTest::addColumn<int>("kinds"); // -1: the kind list hidden
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("grades");
        QTest::newRow("structural") << u"Опция1"_s << 8 << 1750 << 350 << QColor(128, 0, 0) << 0;
        QTest::newRow("tool") << u"Опция2"_s << 5 << 1005 << 700 << QColor(0, 0, 128) << 0;
        // Resistant and castings show their grades at once, and their colour column is not read.
        QTest::newRow("resistant") << u"Опция3"_s << -1 << 0 << 0 << QColor() << 52;
        QTest::newRow("castings") << u"Опция4"_s << -1 << 0 << 0 << QColor() << 40;
    }
    void steelsOptions()
    {
        QFETCH(QString, option);
        QFETCH(int, kinds);
        QFETCH(int, height);
        QFETCH(int, arrow);
        QFETCH(QColor, colour);
        QFETCH(int, grades);
        auto* w = testing::open<Форма48>();
        // From every other option, so each handler sets all it owns.
        for (const QString& from : { u"Опция1"_s, u"Опция2"_s, u"Опция3"_s, u"Опция4"_s }) {
            if (from == option)
                continue;
            testing::click(testing::child<QRadioButton>(w, from));
            // item(1) chooses a kind other than the opening one, so a leftover title or grade list
            // would differ from the defaults.
            if (w->N->count() > 0)
                clickItem(w->N, w->N->item(1)->text());
            testing::click(testing::child<QRadioButton>(w, option));
            QCOMPARE(w->N->isVisible(), kinds >= 0);
            QCOMPARE(w->Стрелка->isVisible(), kinds >= 0);
            // The grade count is 0 for the two kind lists, because no kind is chosen after
            // switching.
            QCOMPARE(w->S->count(), grades);
            if (kinds >= 0) {
                QCOMPARE(w->N->count(), kinds);
                // Switching leaves no kind selected.
                QCOMPARE(selected(w->N), QString());
                QCOMPARE(w->N->height(), platform::Пикселей(height));
                QCOMPARE(w->Стрелка->y(), platform::Пикселей(arrow));
                QCOMPARE(w->N->palette().color(QPalette::Text), colour);
                QCOMPARE(w->Метка10->text(), QString());
            } else {
                // The fixed groups empty the kind list as well as hiding it, and they show their
                // title.
                QCOMPARE(w->N->count(), 0);
                QVERIFY(!w->Метка10->text().isEmpty());
            }
        }
        testing::shoot(w, u"Форма48-"_s + option);
    }

    void steelsGradeClickChangesNothing()
    {
        auto* w = testing::open<Форма48>();
        testing::click(w->Опция4);
        // A grade click in the castings list.
        clickItem(w->S, u"35Л"_s);
        // The title, the grade count and the option all stay as they were.
        QCOMPARE(w->Метка10->text(), u"Сталь для отливок"_s);
        QCOMPARE(w->S->count(), 40);
        QVERIFY(w->Опция4->isChecked());
    }

    void steelsPanels_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("size");
        // Each menu item has its panel, window size and panel size. The grade panel's sizes are
        // the opening ones.
        QTest::newRow("grades") << u"Марки"_s << u"Рамка3"_s << twips(6015, 5490) << twips(5690, 4565);
        QTest::newRow("designations")
            << u"Обозначения"_s << u"Рамка2"_s << twips(6880, 4800) << twips(6535, 3895);
        QTest::newRow("definitions") << u"Определения"_s << u"Рамка4"_s << twips(7150, 4630)
                                     << twips(6850, 3740);
        QTest::newRow("elements") << u"Хим"_s << u"Рамка1"_s << twips(5200, 3200) << twips(4850, 2280);
    }
    void steelsPanels()
    {
        QFETCH(QString, item);
        QFETCH(QString, panel);
        QFETCH(QSize, window);
        QFETCH(QSize, size);
        auto* w = testing::open<Форма48>();
        const QPoint topLeft = w->pos();
        // Each item is triggered twice, to check that triggering the shown panel's item again
        // keeps the same layout.
        for (int twice = 0; twice < 2; ++twice) {
            testing::child<QAction>(w, item)->trigger();
            QCOMPARE(w->size(), window);
            // The window resizes about its top-left corner, which stays where it was.
            QCOMPARE(w->pos(), topLeft);
            // Exactly one of the four panels is visible.
            for (QGroupBox* shown : { w->Рамка1, w->Рамка2, w->Рамка3, w->Рамка4 })
                QCOMPARE(shown->isVisible(), shown->objectName() == panel);
            auto* frame = testing::child<QGroupBox>(w, panel);
            QCOMPARE(frame->size(), size);
            // Each panel stands at the same spot, 120 by 100 in the units twips takes.
            QCOMPARE(frame->pos(), QPoint(platform::Пикселей(120), platform::Пикселей(100)));
            // The panel lies whole inside the window, below the menu bar.
            QVERIFY(w->rect().contains(frame->mapTo(w, frame->rect().bottomRight())));
            QVERIFY(frame->mapTo(w, QPoint(0, 0)).y() >= w->Меню->height());
        }
        testing::shoot(w, u"Форма48-"_s + panel);
    }

    // Another panel and back: the chooser as it was left.
    void steelsChooserKept()
    {
        auto* w = testing::open<Форма48>();
        // A tool kind is chosen before leaving the grade panel.
        testing::click(w->Опция2);
        clickItem(w->N, u" штамповая"_s);
        // Shows two other panels, then comes back.
        w->Хим->trigger();
        QCOMPARE(w->size(), twips(5200, 3200));
        w->Обозначения->trigger();
        w->Марки->trigger();
        // The grade panel brings back its window size, and the chooser keeps option, kind, title,
        // grades and arrow position.
        QCOMPARE(w->size(), twips(6015, 5490));
        QVERIFY(w->Опция2->isChecked());
        QCOMPARE(selected(w->N), u" штамповая"_s);
        QCOMPARE(w->Метка10->text(), u"Сталь инструментальная штамповая"_s);
        QCOMPARE(w->S->count(), 24);
        QCOMPARE(w->Стрелка->y(), platform::Пикселей(700));
    }

    void steelsTexts()
    {
        // Describes one text: its opening words, its paragraph count, and its paragraphs counted
        // by how many blanks lead them.
        struct Case {
            QString text;
            QString start;
            int paragraphs;
            QList<int> blanks; // paragraphs by leading blanks: none, five, six
        };
        for (const Case& c : {
                 // 3 + 10 + 1 = 14 paragraphs for the designations, and 4 paragraphs, each led by
                 // five blanks, for the definitions.
                 Case { materials::ОбозначенияМарок,
                     u"     Углеродистые стали обыкновенного качества обозначаются буквами"_s, 14,
                     { 3, 10, 1 } },
                 Case { materials::ОсновныеОпределения, u"     Сталь - сплав железа"_s, 4, { 0, 4, 0 } },
             }) {
            QVERIFY(c.text.startsWith(c.start));
            // Each text ends in CRLF, and every line feed in it is part of a CRLF.
            QVERIFY(c.text.endsWith(u"\r\n"_s));
            QCOMPARE(c.text.count(u'\n'), c.text.count(u"\r\n"_s)); // no bare line ends
            QStringList paragraphs = c.text.split(u"\r\n"_s);
            // The final CRLF leaves one empty piece after the split, and it is dropped here.
            QCOMPARE(paragraphs.takeLast(), QString());
            QCOMPARE(paragraphs.size(), c.paragraphs);
            QList<int> blanks { 0, 0, 0 };
            for (const QString& paragraph : paragraphs) {
                // No paragraph is blank.
                QVERIFY(!paragraph.trimmed().isEmpty());
                qsizetype leading = 0;
                // Counts the leading blanks. Only 0, 5 or 6 are allowed.
                while (leading < paragraph.size() && paragraph[leading] == u' ')
                    ++leading;
                QVERIFY2(leading == 0 || leading == 5 || leading == 6, qPrintable(paragraph));
                ++blanks[leading == 0 ? 0 : leading == 5 ? 1 : 2];
            }
            QCOMPARE(blanks, c.blanks);
        }
        // The lengths must lie within 200 characters of 3645 and of 1000.
        QVERIFY(qAbs(materials::ОбозначенияМарок.size() - 3645) < 200);
        QVERIFY(qAbs(materials::ОсновныеОпределения.size() - 1000) < 200);
    }

    // The texts stand read-only in their panels, paragraph by paragraph, and scroll.
    void steelsTextPanels()
    {
        auto* w = testing::open<Форма48>();
        w->Обозначения->trigger();
        testing::shoot(w, u"Форма48-Обозначения"_s);
        // The designations text is read-only.
        QVERIFY(w->Текст2->isReadOnly());
        // The plain text read back uses line feeds, so CRLF is turned into LF before the
        // comparison.
        QCOMPARE(w->Текст2->toPlainText(), QString(materials::ОбозначенияМарок).replace(u"\r\n"_s, u"\n"_s));
        // The text is longer than the panel, so the vertical scroll bar shows and has a range.
        QCOMPARE(w->Текст2->verticalScrollBar()->isVisible(), true);
        QVERIFY(w->Текст2->verticalScrollBar()->maximum() > 0);
        w->Определения->trigger();
        testing::shoot(w, u"Форма48-Определения"_s);
        QVERIFY(w->Текст1->isReadOnly());
        QCOMPARE(
            w->Текст1->toPlainText(), QString(materials::ОсновныеОпределения).replace(u"\r\n"_s, u"\n"_s));
        // Typing into the read-only definitions leaves no "x".
        testing::type(w->Текст1, u"x"_s);
        QVERIFY(!w->Текст1->toPlainText().contains(u'x'));
    }

    // Each symbol-and-name pair on a line of its own, every line inside its label.
    void steelsElements_data()
    {
        // Columns: the label's name, the length of its raw text, and the number of symbol-and-name
        // pairs it holds.
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("pairs");
        QTest::newRow("Метка5") << u"Метка5"_s << 99 << 8;
        QTest::newRow("Метка1") << u"Метка1"_s << 104 << 7;
        QTest::newRow("Метка3") << u"Метка3"_s << 100 << 7;
    }
    void steelsElements()
    {
        QFETCH(QString, label);
        QFETCH(int, length);
        QFETCH(int, pairs);
        auto* w = testing::open<Форма48>();
        w->Хим->trigger();
        auto* caption = testing::child<QLabel>(w, label);
        // Pins the raw text length, before it goes through materials::НеразрывныеПары.
        QCOMPARE(caption->text().size(), length);
        // The text as returned by materials::НеразрывныеПары is laid out at the label's width.
        const QStringList lines = wrappedLines(caption, materials::НеразрывныеПары(caption->text()));
        // There must be one line per pair.
        QCOMPARE(lines.size(), pairs);
        for (const QString& line : lines)
            QCOMPARE(line.trimmed().count(u'-'), 1);
        // The word-wrapped height of the same text must fit the label's contents.
        const int height
            = QFontMetrics(caption->font())
                  .boundingRect(caption->contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      materials::НеразрывныеПары(caption->text()))
                  .height();
        QVERIFY2(height <= caption->contentsRect().height(),
            qPrintable(u"%1 > %2"_s.arg(height).arg(caption->contentsRect().height())));
        QVERIFY(w->Рисунок1->rect().contains(caption->geometry().bottomRight()));
        QCOMPARE(w->Метка5->text().left(1), QString(QChar(0x0421))); // the carbon С is Cyrillic
        testing::shoot(w, u"Форма48-Хим"_s);
    }

    void steelsReopens()
    {
        auto* w = testing::open<Форма48>();
        // Option and panel are both changed before closing.
        testing::click(w->Опция3);
        w->Хим->trigger();
        testing::close(w);
        w = testing::open<Форма48>();
        // Reopening shows the grade panel at its opening size, with the first structural kind and
        // its 14 grades.
        QCOMPARE(w->size(), twips(6015, 5490));
        QVERIFY(w->Рамка3->isVisible() && !w->Рамка1->isVisible());
        QVERIFY(w->Опция1->isChecked());
        QCOMPARE(selected(w->N), u"углеродистая"_s);
        QCOMPARE(w->S->count(), 14);
    }
};

// Expands to the program's entry point for MaterialsTest. The included moc file supplies the
// meta-object code that Q_OBJECT and the private slots need.
KORVEIN_TEST_MAIN(MaterialsTest)
#include "tst_materials.moc"
