// The machining windows: limits and fits, metric threads, tapers and the eccentric shim,
// driven as a person does, and walks over their tables.
#include "machining/limits.h"
#include "machining/limits_tables.h"
#include "main/main_window.h"
#include "platform/number.h"
#include "platform/system.h"
#include "tests/support/support.h"

#include <QApplication>
#include <QListWidget>
#include <QSet>
#include <QtTest>

using namespace Qt::StringLiterals;
using testing::Boxes;
using testing::text;

namespace {

const QString Извините = u"Извините, но ..."_s;
const QString ОшибкаРазмера = u"какие номинальные размеры Вас интересует?"_s;
const QString ОшибкаПоля = u"уточните поле допуска"_s;
const QString ОшибкаРезьбы = u"какую резьбу Вы хотели бы посмотреть?"_s;
const QString Уточните = u"Уточните параметры!"_s;

QStringList items(const QComboBox* combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

void chooseOption(QRadioButton* option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

template <class W> W* reopen()
{
    testing::closeAll();
    return testing::open<W>();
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
        const QStringList ranges = machining::ИнтервалыРазмеров();
        QCOMPARE(ranges.size(), 25);
        QCOMPARE(QSet<QString>(ranges.begin(), ranges.end()).size(), 25);
        QCOMPARE(ranges.first(), u"от 1 до 3"_s);
        QCOMPARE(ranges.last(), u"св. 450 до 500"_s);
        const QList<int> counts = { 13, 16, 18, 13, 9, 4, 7, 4, 3, 3, 3, 3, 3 };
        for (int q = 5; q <= 17; ++q) {
            const QStringList fields = machining::ПоляКвалитета(q);
            QCOMPARE(fields.size(), counts[q - 5]);
            QCOMPARE(fields.first(), u"\u041D"_s); // the hole field is Cyrillic
            for (const QString& field : fields.mid(1))
                for (QChar c : field)
                    QVERIFY2(c >= u'a' && c <= u'z', qPrintable(field));
        }
        QVERIFY(machining::ПоляКвалитета(4).isEmpty());
        QVERIFY(machining::ПоляКвалитета(18).isEmpty());
        // IT grows with the quality and never shrinks with the size.
        for (int q = 5; q <= 17; ++q)
            for (int i = 0; i < ranges.size(); ++i) {
                const double it = *machining::ДопускIT(ranges[i], q);
                if (q > 5)
                    QVERIFY(it > *machining::ДопускIT(ranges[i], q - 1));
                if (i > 0)
                    QVERIFY(it >= *machining::ДопускIT(ranges[i - 1], q));
            }
        QVERIFY(!machining::ДопускIT(u"не выбрано"_s, 7));
        QVERIFY(!machining::ДопускIT(ranges[0], 4));
    }

    // Every size range × quality × offered field gives its pair, one IT apart; only "t" and "v"
    // below the sizes the standard gives them have none. The deviations keep their order: a
    // below b … below g, and m below n … below z, at every size; none shrinks with the size.
    void limitsTableWalk()
    {
        const QStringList ranges = machining::ИнтервалыРазмеров();
        const QString upper = u"abcdefg"_s, lower = u"mnprstuvxyz"_s;
        int pairs = 0, none = 0;
        for (int q = 5; q <= 17; ++q)
            for (const QString& range : ranges)
                for (const QString& field : machining::ПоляКвалитета(q)) {
                    const auto found = machining::НайтиОтклонения(range, q, field);
                    if (found.итог == machining::Отклонения::НетПоля) {
                        QVERIFY2(field == u"t"_s || field == u"v"_s, qPrintable(range + u' ' + field));
                        ++none;
                        continue;
                    }
                    QCOMPARE(found.итог, machining::Отклонения::Найдены);
                    QCOMPARE(found.верхнее - found.нижнее, *machining::ДопускIT(range, q));
                    ++pairs;
                }
        // t up to 24 mm (6 ranges) and v up to 14 mm (4 ranges), at qualities 6, 7 and 8.
        QCOMPARE(none, 6 * 3 + 4 * 3);
        QCOMPARE(pairs + none, 25 * (13 + 16 + 18 + 13 + 9 + 4 + 7 + 4 + 3 * 5));

        auto es = [](const QString& range, QChar field) {
            return machining::НайтиОтклонения(range, 7, QString(field)).верхнее;
        };
        auto ei = [](const QString& range, QChar field) {
            const auto found = machining::НайтиОтклонения(range, 7, QString(field));
            return found.итог == machining::Отклонения::Найдены ? found.нижнее : -1;
        };
        for (int i = 0; i < ranges.size(); ++i) {
            for (int f = 1; f < upper.size(); ++f)
                QVERIFY(es(ranges[i], upper[f - 1]) < es(ranges[i], upper[f]));
            QVERIFY(es(ranges[i], u'g') < 0);
            double before = 0;
            for (QChar f : lower) {
                const double value = ei(ranges[i], f);
                if (value < 0)
                    continue; // no deviation at this size
                QVERIFY2(value > before, qPrintable(ranges[i] + u' ' + f));
                before = value;
            }
            if (i == 0)
                continue;
            for (QChar f : upper)
                QVERIFY(es(ranges[i], f) <= es(ranges[i - 1], f));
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
        const int found = machining::Отклонения::Найдены, noSize = machining::Отклонения::НетРазмера,
                  noField = machining::Отклонения::НетПоля;
        // clang-format off
        QTest::newRow("h")              << u"св. 18 до 24"_s   << 7  << u"h"_s  << found << -21.0 << 0.0;
        QTest::newRow("hole")           << u"св. 18 до 24"_s   << 7  << u"Н"_s  << found << 0.0 << 21.0;
        QTest::newRow("Latin H")        << u"св. 18 до 24"_s   << 7  << u"H"_s  << found << 0.0 << 21.0;
        QTest::newRow("k at 5")         << u"св. 30 до 40"_s   << 5  << u"k"_s  << found << 2.0 << 13.0;
        QTest::newRow("k at 6")         << u"св. 30 до 40"_s   << 6  << u"k"_s  << found << 2.0 << 18.0;
        QTest::newRow("k at 7")         << u"св. 30 до 40"_s   << 7  << u"k"_s  << found << 2.0 << 27.0;
        QTest::newRow("k at 8")         << u"св. 30 до 40"_s   << 8  << u"k"_s  << found << 0.0 << 39.0;
        QTest::newRow("u at 7")         << u"св. 140 до 160"_s << 7  << u"u"_s  << found << 190.0 << 230.0;
        QTest::newRow("u at 6")         << u"св. 140 до 160"_s << 6  << u"u"_s  << found << 190.0 << 215.0;
        QTest::newRow("js half")        << u"от 1 до 3"_s      << 9  << u"js"_s << found << -12.5 << 12.5;
        QTest::newRow("js IT5")         << u"св. 3 до 6"_s     << 5  << u"js"_s << found << -2.5 << 2.5;
        QTest::newRow("a")              << u"св. 450 до 500"_s << 11 << u"a"_s  << found << -2050.0 << -1650.0;
        QTest::newRow("y typed")        << u"св. 24 до 30"_s   << 7  << u"y"_s  << found << 75.0 << 96.0;
        QTest::newRow("y first size")   << u"св. 18 до 24"_s   << 7  << u"y"_s  << found << 63.0 << 84.0;
        QTest::newRow("y none")         << u"св. 14 до 18"_s   << 7  << u"y"_s  << noField << 0.0 << 0.0;
        QTest::newRow("t none")         << u"св. 10 до 14"_s   << 7  << u"t"_s  << noField << 0.0 << 0.0;
        QTest::newRow("t first size")   << u"св. 24 до 30"_s   << 7  << u"t"_s  << found << 41.0 << 62.0;
        QTest::newRow("v none")         << u"св. 10 до 14"_s   << 6  << u"v"_s  << noField << 0.0 << 0.0;
        QTest::newRow("v first size")   << u"св. 14 до 18"_s   << 6  << u"v"_s  << found << 39.0 << 50.0;
        QTest::newRow("z last")         << u"св. 450 до 500"_s << 8  << u"z"_s  << found << 1250.0 << 1347.0;
        QTest::newRow("not chosen")     << u"не выбрано"_s     << 7  << u"h"_s  << noSize << 0.0 << 0.0;
        QTest::newRow("size with blank")<< u"св. 30 до 40 "_s  << 7  << u"h"_s  << noSize << 0.0 << 0.0;
        QTest::newRow("no field")       << u"св. 30 до 40"_s   << 7  << u""_s   << noField << 0.0 << 0.0;
        QTest::newRow("unknown field")  << u"св. 30 до 40"_s   << 7  << u"w"_s  << noField << 0.0 << 0.0;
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
        QCOMPARE(w->НР->currentText(), u"не выбрано"_s);
        QCOMPARE(items(w->НР), machining::ИнтервалыРазмеров());
        QVERIFY(w->К5->isChecked());
        QCOMPARE(items(w->ПД), machining::ПоляКвалитета(5));
        QCOMPARE(w->ПД->currentText(), QString());
        QCOMPARE(w->ВО->text(), QString());
        QCOMPARE(w->НО->text(), QString());
        QCOMPARE(w->Метка26->text(), u"Допуски в системе отверстия"_s);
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
        QTest::newRow("hole")           << 13 << u""_s << u""_s << u"св. 80 до 100"_s << u"Н"_s << u"Н"_s << u"540"_s << u"0"_s << u""_s;
        QTest::newRow("typed y")        << 7 << u""_s << u"y"_s << u"св. 24 до 30"_s << u""_s << u"y"_s << u"96"_s << u"75"_s << u""_s;
        QTest::newRow("typed Latin H")  << 7 << u""_s << u"H"_s << u"св. 24 до 30"_s << u""_s << u"H"_s << u"21"_s << u"0"_s << u""_s;
        QTest::newRow("no size yet")    << 5 << u""_s << u""_s << u""_s << u"h"_s << u"h"_s << u""_s << u""_s << ОшибкаРазмера;
        QTest::newRow("typed no size")  << 7 << u"св. 30 до 41"_s << u""_s << u""_s << u"h"_s << u"h"_s << u""_s << u""_s << ОшибкаРазмера;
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
        chooseOption(testing::child<QRadioButton>(w, u"К%1"_s.arg(quality)));
        QVERIFY(testing::child<QRadioButton>(w, u"К%1"_s.arg(quality))->isChecked());
        if (!typedSize.isEmpty())
            testing::retype(w->НР, typedSize);
        if (!typedField.isEmpty())
            testing::retype(w->ПД, typedField);
        // What an earlier look-up showed must not stay beside a message.
        w->ВО->setText(u"1"_s);
        w->НО->setText(u"-1"_s);
        Boxes boxes;
        if (!pickedSize.isEmpty())
            testing::choose(w->НР, pickedSize);
        if (!pickedField.isEmpty())
            testing::choose(w->ПД, pickedField);
        QTEST(w->ПД->currentText(), "field");
        QTEST(w->ВО->text(), "upper");
        QTEST(w->НО->text(), "lower");
        QFETCH(QString, box);
        QCOMPARE(boxes.count(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QCOMPARE(boxes.lastText(), box);
            QCOMPARE(boxes.lastTitle(), Извините);
            QCOMPARE(boxes.all.last().значок, platform::Значок::Информация);
        }
    }

    void limitsQualityRefillsFields()
    {
        auto* w = reopen<Форма28>();
        testing::choose(w->НР, u"св. 30 до 40"_s);
        QCOMPARE(w->ВО->text(), u"0"_s);
        chooseOption(w->К8);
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
        QCOMPARE(testing::child<QLabel>(w, u"Метка10"_s)->text(), QString(38, u' ') + u"Допуск формы"_s);
        QCOMPARE(testing::child<QLabel>(w, u"Метка19"_s)->text(),
            QString(57, u' ') + u"Допуск    располо - жения"_s + QString(3, u' '));
        QCOMPARE(testing::child<QLabel>(w, u"Метка23"_s)->text(),
            QString(34, u' ') + u"Суммарные допуски  формы и   располо - жения"_s + QString(4, u' '));
        QCOMPARE(testing::child<QLabel>(w, u"Метка16"_s)->text(), u"Позиционный допуск "_s);
        QCOMPARE(testing::child<QLabel>(w, u"Метка18"_s)->text().split(u'\n').size(), 3);
        QCOMPARE(testing::child<QLabel>(w, u"Метка20"_s)->text(),
            u"Допуск полного радиального биения\nДопуск полного торцевого биения\n"_s);

        // The 16 captions stand one under the other over the picture's height, each caption's
        // lines within its cell.
        const QStringList rows = { u"Метка5"_s, u"Метка6"_s, u"Метка7"_s, u"Метка8"_s, u"Метка9"_s,
            u"Метка11"_s, u"Метка12"_s, u"Метка13"_s, u"Метка14"_s, u"Метка15"_s, u"Метка16"_s, u"Метка17"_s,
            u"Метка18"_s, u"Метка20"_s, u"Метка21"_s, u"Метка22"_s };
        int top = w->Изображение1->y();
        for (const QString& name : rows) {
            QLabel* row = testing::child<QLabel>(w, name);
            QCOMPARE(row->y(), top);
            const int lines = int(row->text().trimmed().split(u'\n').size());
            QVERIFY2(row->fontMetrics().lineSpacing() * lines <= row->height(), qPrintable(name));
            QVERIFY2(row->fontMetrics().horizontalAdvance(row->text().split(u'\n').first()) <= row->width(),
                qPrintable(name));
            top += row->height();
        }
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
            const QRect words = group->fontMetrics().boundingRect(
                QRect(0, 0, group->width(), 10000), Qt::TextWordWrap, group->text());
            QVERIFY2(words.height() <= group->height(), qPrintable(name));
        }
    }
};

QTEST_MAIN(MachiningTest)
#include "tst_machining.moc"
