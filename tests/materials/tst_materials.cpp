// The materials references: the density window with its groups, the heat-treatment window
// with its hardness conversion, and the steels-and-alloys window, driven as a person does,
// with walks over their tables and table tests of their look-ups and formulas.
#include "materials/density.h"
#include "materials/density_tables.h"
#include "platform/number.h"
#include "platform/windows.h"
#include "tests/support/support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

using namespace Qt::StringLiterals;
using testing::Boxes;
using testing::text;

namespace {

const QString Извините = u"Извините, но ..."_s;
const QString Уточните = u"Уточните вводимое выражение!"_s;
const QString НетДанных = u"для этого значения нет данных"_s;
const QString УточнитеТвердость = u"уточните значение твердости!"_s;

QStringList items(const QListWidget* list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->item(i)->text();
    return all;
}

QStringList items(const QComboBox* combo)
{
    QStringList all;
    for (int i = 0; i < combo->count(); ++i)
        all << combo->itemText(i);
    return all;
}

QString selected(const QListWidget* list)
{
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

// A mouse click on the item of that text, as a person clicks it.
void clickItem(QListWidget* list, const QString& item, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
    std::source_location where = std::source_location::current())
{
    const QList<QListWidgetItem*> found = list->findItems(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty()) {
        testing::fail(u"no item '%1' in %2"_s.arg(item, list->objectName()), where);
        return;
    }
    list->scrollToItem(found.first());
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(found.first()).center());
}

// The text with its one Cyrillic С (U+0421) turned into a Latin C: a look-alike key.
QString withLatinC(QString text)
{
    return text.replace(QChar(0x0421), u'C');
}

QSize twips(double width, double height)
{
    return QSize(platform::Пикселей(width), platform::Пикселей(height));
}

// The shown controls that Tab reaches after `first`, in order (a list's own text field aside).
QList<QWidget*> tabChain(QWidget* window, QWidget* first)
{
    QList<QWidget*> order;
    for (QWidget* next = first->nextInFocusChain(); next != first; next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus && next->isVisibleTo(window)
            && !qobject_cast<QComboBox*>(next->parentWidget()))
            order << next;
    return order;
}

} // namespace

class MaterialsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::prepare(); }
    void cleanup() { testing::closeAll(); }

    // --- Densities: tables ------------------------------------------------------------------

    void materialDensity_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("density");
        QTest::newRow("first") << u"Автол"_s << u"0,93"_s;
        QTest::newRow("range") << u"Алмаз"_s << u"3,47-3,56"_s;
        QTest::newRow("water, whole") << u"Вода при 4°С"_s << u"1"_s;
        QTest::newRow("ice") << u"Лед при 0°С"_s << u"0,917"_s;
        QTest::newRow("palladium") << u"Палладий"_s << u"12"_s;
        QTest::newRow("rhenium") << u"Рений"_s << u"21"_s;
        QTest::newRow("grey iron") << u"Чугун серый"_s << u"7-7,2"_s;
        QTest::newRow("malleable iron") << u"Чугун ковкий"_s << u"7,2-7,4"_s;
        QTest::newRow("ductile iron") << u"Чугун высокопрочный"_s << u"7,2-7,4"_s;
        QTest::newRow("cobalt") << u"Кобальт"_s << u"8,9"_s;
        QTest::newRow("nickel") << u"Никель"_s << u"8,9"_s;
        QTest::newRow("high-speed 18") << u"Сталь быстрорежущая (18% вольфрама)"_s << u"8,9"_s;
        QTest::newRow("last") << u"Эбонит"_s << u"1,25"_s;
    }
    void materialDensity()
    {
        QFETCH(QString, material);
        QFETCH(QString, density);
        QCOMPARE(materials::Плотность(material), std::optional(density));
    }

    void materialTableWalk()
    {
        const QStringList all = materials::Материалы();
        QCOMPARE(all.size(), 95);
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 95);
        QCOMPARE(all.first(), u"Автол"_s);
        QCOMPARE(all.last(), u"Эбонит"_s);
        for (const QString& material : all) {
            const std::optional<QString> density = materials::Плотность(material);
            QVERIFY2(density && !density->isEmpty(), qPrintable(material));
            QVERIFY2(!density->contains(u'.'), qPrintable(*density)); // decimal comma, as written
        }
        // Exact keys: no trimming, no look-alike letters, no other case.
        QCOMPARE(materials::Плотность(withLatinC(u"Вода при 4°С"_s)), std::nullopt);
        QCOMPARE(materials::Плотность(u"автол"_s), std::nullopt);
        QCOMPARE(materials::Плотность(u"Автол "_s), std::nullopt);
        QCOMPARE(materials::Плотность(QString()), std::nullopt);
    }

    void groupMembers_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("aluminium") << u"Алюминиевые сплавы"_s << 54 << u"1105"_s << u"ММ (1403)"_s;
        QTest::newRow("babbitts") << u"Баббиты оловянные и свинцовые"_s << 6 << u"Б88"_s << u"БС6"_s;
        QTest::newRow("beryllium bronzes") << u"Бронзы бериллевые"_s << 3 << u"Бр. Б2"_s << u"Бр. БНТ 1,7"_s;
        QTest::newRow("wrought brasses")
            << u"Латуни, обрабатываемые давлением"_s << 15 << u"Л60"_s << u"ЛН65-5"_s;
        QTest::newRow("brass bars") << u"Латунные прутки прессованные и тянутые"_s << 8 << u"Л60"_s
                                    << u"ЛАЖ60-1-1"_s;
        QTest::newRow("plastics") << u"Пластмассы конструкционные"_s << 34 << u"Асботекстолит"_s
                                  << u"Целлулоид"_s;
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
        const std::optional<QStringList> members = materials::ЧленыГруппы(group);
        QVERIFY(members);
        QCOMPARE(members->size(), count);
        QCOMPARE(members->first(), first);
        QCOMPARE(members->last(), last);
    }

    // Every member of every group has a density; the density table holds nothing else.
    void memberTableWalk()
    {
        const QStringList groups = materials::СпециализированныеГруппы();
        QCOMPARE(groups.size(), 18);
        QCOMPARE(QSet<QString>(groups.begin(), groups.end()).size(), 18);
        QVERIFY(!groups.contains(u"не выбрано"_s));
        int members = 0;
        QSet<QString> listed;
        for (const QString& group : groups) {
            const std::optional<QStringList> inGroup = materials::ЧленыГруппы(group);
            QVERIFY2(inGroup && !inGroup->isEmpty(), qPrintable(group));
            QCOMPARE(QSet<QString>(inGroup->begin(), inGroup->end()).size(), inGroup->size());
            for (const QString& member : *inGroup) {
                const std::optional<QString> density = materials::ПлотностьЧлена(member);
                QVERIFY2(density && !density->isEmpty(), qPrintable(member));
                listed.insert(member);
            }
            members += int(inGroup->size());
        }
        QCOMPARE(members, 395);
        QCOMPARE(listed.size(), 390);
        const QStringList keys = materials::ВсеЧлены();
        QCOMPARE(keys.size(), 390);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()), listed);
        QSet<QString> densities;
        for (const QString& key : keys)
            densities.insert(*materials::ПлотностьЧлена(key));
        QCOMPARE(densities.size(), 151);
        QCOMPARE(materials::ЧленыГруппы(u"не выбрано"_s), std::nullopt);
    }

    // The five brasses of both brass groups, and the other members standing in one group only.
    void sharedMembers()
    {
        const QStringList wrought = *materials::ЧленыГруппы(u"Латуни, обрабатываемые давлением"_s);
        const QStringList bars = *materials::ЧленыГруппы(u"Латунные прутки прессованные и тянутые"_s);
        QStringList shared;
        for (const QString& member : wrought)
            if (bars.contains(member))
                shared << member;
        QCOMPARE(shared, (QStringList { u"Л60"_s, u"Л63"_s, u"ЛАЖ60-1-1"_s, u"ЛЖМц59-1-1"_s, u"ЛМц58-2"_s }));
    }

    void memberDensity_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("density"); // a null text: no entry
        QTest::newRow("three blanks АК12Д") << u"АК12Д   "_s << u"2,72"_s;
        QTest::newRow("three blanks АК41ч") << u"АК41ч   "_s << u"2,8"_s;
        QTest::newRow("three blanks АМг0,7") << u"АМг0,7   "_s << u"2,68"_s;
        QTest::newRow("without its blanks") << u"АК12Д"_s << QString();
        QTest::newRow("Latin C") << u"АМцC (1401)"_s << u"2,73"_s;
        QTest::newRow("Cyrillic С instead")
            << QString(u"АМцC (1401)"_s).replace(u'C', QChar(0x0421)) << QString();
        QTest::newRow("all Cyrillic neighbour") << u"АМц (1400)"_s << u"2,73"_s;
        QTest::newRow("range") << u"Паронит ПА"_s << u"1,8-2,7"_s;
        QTest::newRow("hard alloy range") << u"ВК6-М"_s << u"14,88-15,1"_s;
        QTest::newRow("shared Л63") << u"Л63"_s << u"8,4"_s;
        QTest::newRow("shared ЛМц58-2") << u"ЛМц58-2"_s << u"8,5"_s;
        QTest::newRow("steel 08") << u"08"_s << u"7,871"_s;
        QTest::newRow("comma in key") << u"12ХН2, 12ХН2А"_s << u"7,88"_s;
        QTest::newRow("no member") << QString() << QString();
    }
    void memberDensity()
    {
        QFETCH(QString, member);
        QFETCH(QString, density);
        const std::optional<QString> found = materials::ПлотностьЧлена(member);
        QCOMPARE(found.value_or(QString()), density);
        QCOMPARE(found.has_value(), !density.isNull());
    }

    // --- Density window ---------------------------------------------------------------------

    void densityOpens()
    {
        auto* w = testing::open<Форма43>();
        testing::shoot(w, u"Форма43"_s);
        QCOMPARE(w->windowTitle(), u"Плотность"_s);
        QCOMPARE(w->size(), twips(7950, 5985));
        QCOMPARE(items(w->P0), materials::Материалы());
        QCOMPARE(selected(w->P0), u"Автол"_s);
        QCOMPARE(w->P1->text(), u"Автол"_s);
        QCOMPARE(text(w->P2), u"0,93"_s);
        QCOMPARE(w->P3->currentText(), u"не выбрано"_s);
        QCOMPARE(items(w->P3), materials::СпециализированныеГруппы());
        QCOMPARE(w->P4->count(), 0);
        QCOMPARE(w->P5->text(), QString());
        QCOMPARE(text(w->P6), QString());
        QCOMPARE(w->P7->text(), QString());
        QCOMPARE(w->focusWidget(), w->P0);
        QCOMPARE(w->Метка2->text(), u"Плотность материалов в г/куб. см (кг/куб. дм)"_s);
        QCOMPARE(w->Метка1->text(), u"Специализированные группы"_s);
    }

    void densityTabOrder()
    {
        auto* w = testing::open<Форма43>();
        QCOMPARE(tabChain(w, w->P0), (QList<QWidget*> { w->P3, w->P4, w->P2, w->P6, w->Комманда2 }));
    }

    // The arrow keys walk the whole material list; every item shows its name and its density.
    void densityWalkByKeys()
    {
        auto* w = testing::open<Форма43>();
        const QStringList all = materials::Материалы();
        for (int i = 1; i < all.size(); ++i) {
            testing::key(w->P0, Qt::Key_Down);
            QCOMPARE(selected(w->P0), all[i]);
            QCOMPARE(w->P1->text(), all[i]);
            QCOMPARE(text(w->P2), *materials::Плотность(all[i]));
        }
        QCOMPARE(text(w->P2), u"1,25"_s);
    }

    void densityMaterialClick_data()
    {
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
        clickItem(w->P0, material);
        QCOMPARE(w->P1->text(), material);
        QCOMPARE(text(w->P2), density);
        testing::shoot(w, u"Форма43-material"_s);
    }

    void densityGroup_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<int>("count");
        QTest::newRow("beryllium bronzes")
            << u"Бронзы бериллевые"_s << QStringList { u"Бр. Б2"_s, u"Бр. БНТ 1,9"_s, u"Бр. БНТ 1,7"_s } << 3;
        QTest::newRow("babbitts, unsorted")
            << u"Баббиты оловянные и свинцовые"_s
            << QStringList { u"Б88"_s, u"Б83"_s, u"Б83С"_s, u"БН"_s, u"Б16"_s, u"БС6"_s } << 6;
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
        testing::choose(w->P3, group);
        QCOMPARE(w->P4->count(), count);
        QCOMPARE(items(w->P4).mid(0, first.size()), first);
        QCOMPARE(items(w->P4), *materials::ЧленыГруппы(group));
        QCOMPARE(selected(w->P4), QString());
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
        for (const QString& member : { u"АК12Д   "_s, u"АК41ч   "_s, u"АМг0,7   "_s })
            QVERIFY2(shown.contains(member), qPrintable(member));
        clickItem(w->P4, u"АК12Д   "_s);
        QCOMPARE(w->P5->text(), u"АК12Д   "_s);
        QCOMPARE(text(w->P6), u"2,72"_s);
        testing::shoot(w, u"Форма43-member"_s);
    }

    void densityMember_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("density");
        const QString wrought = u"Латуни, обрабатываемые давлением"_s;
        const QString bars = u"Латунные прутки прессованные и тянутые"_s;
        for (const QString& group : { wrought, bars }) {
            QTest::addRow("Л60 %s", qPrintable(group)) << group << u"Л60"_s << u"8,4"_s;
            QTest::addRow("Л63 %s", qPrintable(group)) << group << u"Л63"_s << u"8,4"_s;
            QTest::addRow("ЛАЖ60-1-1 %s", qPrintable(group)) << group << u"ЛАЖ60-1-1"_s << u"8,2"_s;
            QTest::addRow("ЛЖМц59-1-1 %s", qPrintable(group)) << group << u"ЛЖМц59-1-1"_s << u"8,5"_s;
            QTest::addRow("ЛМц58-2 %s", qPrintable(group)) << group << u"ЛМц58-2"_s << u"8,5"_s;
        }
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
        clickItem(w->P0, u"Медь"_s);
        testing::choose(w->P3, group);
        clickItem(w->P4, member);
        QCOMPARE(text(w->P6), density);
        QCOMPARE(w->P5->text(), member);
        QCOMPARE(w->P7->text(), group);
        // The right half never touches the left one.
        QCOMPARE(w->P1->text(), u"Медь"_s);
        QCOMPARE(text(w->P2), u"8,94"_s);
    }

    // Every member of every group, chosen by code as the keyboard does, shows its density.
    void densityMemberWalk()
    {
        auto* w = testing::open<Форма43>();
        int shown = 0;
        for (const QString& group : materials::СпециализированныеГруппы()) {
            testing::choose(w->P3, group);
            for (int i = 0; i < w->P4->count(); ++i) {
                w->P4->setCurrentRow(i);
                const QString member = w->P4->item(i)->text();
                QCOMPARE(w->P5->text(), member);
                QCOMPARE(text(w->P6), *materials::ПлотностьЧлена(member));
                QCOMPARE(w->P7->text(), group);
                ++shown;
            }
        }
        QCOMPARE(shown, 395);
    }

    // A click on a material leaves the group, its members, the selection and P5–P7 alone.
    void densityHalvesApart()
    {
        auto* w = testing::open<Форма43>();
        testing::choose(w->P3, u"Никелевые сплавы"_s);
        clickItem(w->P4, u"НМц5"_s);
        clickItem(w->P0, u"Цинк"_s);
        QCOMPARE(w->P1->text(), u"Цинк"_s);
        QCOMPARE(text(w->P2), u"7,13"_s);
        QCOMPARE(w->P3->currentText(), u"Никелевые сплавы"_s);
        QCOMPARE(w->P4->count(), 6);
        QCOMPARE(selected(w->P4), u"НМц5"_s);
        QCOMPARE(w->P5->text(), u"НМц5"_s);
        QCOMPARE(text(w->P6), u"8,8"_s);
        QCOMPARE(w->P7->text(), u"Никелевые сплавы"_s);
        // A new group blanks the member side only.
        testing::choose(w->P3, u"Бронзы бериллевые"_s);
        QCOMPARE(w->P5->text(), QString());
        QCOMPARE(text(w->P6), QString());
        QCOMPARE(w->P7->text(), u"Бронзы бериллевые"_s);
        QCOMPARE(w->P1->text(), u"Цинк"_s);
    }

    // Typing into the group field, Enter included, chooses nothing; the arrow keys choose.
    void densityGroupTyped()
    {
        auto* w = testing::open<Форма43>();
        testing::retype(w->P3, u"Стали"_s);
        testing::key(w->P3, Qt::Key_Return, u"\r"_s);
        QCOMPARE(w->P4->count(), 0);
        QCOMPARE(w->P7->text(), QString());
        QCOMPARE(items(w->P3).size(), 18);
        testing::key(w->P3, Qt::Key_Down);
        QVERIFY(w->P4->count() > 0);
        QCOMPARE(w->P7->text(), w->P3->currentText());
        QCOMPARE(items(w->P4), *materials::ЧленыГруппы(w->P3->currentText()));
    }

    // P7 names the group whose members are listed, not what was typed since.
    void densityGroupNamedByList()
    {
        auto* w = testing::open<Форма43>();
        testing::choose(w->P3, u"Стали"_s);
        testing::retype(w->P3, u"abc"_s);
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
        clickItem(w->P4, u"Бр. Б2"_s);
        QCOMPARE(text(w->P6), u"8,2"_s);
        clickItem(w->P4, u"Бр. Б2"_s, Qt::ControlModifier);
        QCOMPARE(selected(w->P4), QString());
        QCOMPARE(w->P5->text(), QString());
        QCOMPARE(text(w->P6), QString());
        QCOMPARE(w->P7->text(), u"Бронзы бериллевые"_s);
    }

    void densityReopens()
    {
        auto* w = testing::open<Форма43>();
        testing::choose(w->P3, u"Стали"_s);
        clickItem(w->P4, u"08"_s);
        clickItem(w->P0, u"Цинк"_s);
        testing::click(w->Комманда2);
        QCOMPARE(platform::Экземпляр<Форма43>(), nullptr);
        testing::close(w);
        w = testing::open<Форма43>();
        QCOMPARE(selected(w->P0), u"Автол"_s);
        QCOMPARE(text(w->P2), u"0,93"_s);
        QCOMPARE(w->P3->currentText(), u"не выбрано"_s);
        QCOMPARE(w->P4->count(), 0);
        QCOMPARE(w->P5->text(), QString());
        QCOMPARE(text(w->P6), QString());
        QCOMPARE(w->P7->text(), QString());
    }
};

QTEST_MAIN(MaterialsTest)
#include "tst_materials.moc"
