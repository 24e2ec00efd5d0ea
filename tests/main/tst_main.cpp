// The main window's shell and the shared modules: start-up and Calc.dat, the second copy,
// sizes, the menu tree, always-on-top, the hand-back to a closed main window, About, Help,
// and the keystroke filter, densities, volume factors and electrode coefficients.
#include "expression/registration.h"
#include "main/about.h"
#include "main/data_file.h"
#include "main/help.h"
#include "main/help_topics.h"
#include "main/main_window.h"
#include "modules/electrode_table.h"
#include "modules/module1.h"
#include "platform/application.h"
#include "platform/behaviours.h"
#include "platform/calculator.h"
#include "platform/number.h"
#include "platform/system.h"
#include "tests/support/support.h"
#include "tests/support/test_main.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QWheelEvent>
#include <QtEndian>
#include <QtTest>
#include <cmath>
#include <cstring>

namespace {

// Path of Calc.dat inside testing::programFolder(). Every width test reads and writes through it,
// so it follows whatever folder the program is pointed at. unwritableFolderFallsBackWithoutFailure
// checks ПутьCalcDat() against it again once that folder is restored.
QString calcDat()
{
    return testing::programFolder() + QStringLiteral("/Calc.dat");
}

// Truncates Calc.dat and writes size zero bytes. Only when size reaches 1008 does it place the
// double's raw bits as a little-endian 8-byte value at offsets 1000 to 1007. Smaller sizes give an
// all-zero file too short to hold a width, which the short-file and empty-file rows rely on. A
// failed open makes the QVERIFY return from this helper and fail the calling test.
void storeWidthBytes(double width, qint64 size = 1008)
{
    QFile file(calcDat());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray bytes(size, '\0');
    if (size >= 1008) {
        quint64 bits;
        // memcpy moves the double's bits into an integer without breaking aliasing rules, so
        // qToLittleEndian can set the byte order whatever the host's order is.
        std::memcpy(&bits, &width, 8);
        qToLittleEndian(bits, bytes.data() + 1000);
    }
    file.write(bytes);
}

// Reads the 8 bytes at offset 1000 exactly as storeWidthBytes writes them. A missing file or one
// shorter than 1008 bytes gives -1, so it fails any comparison with a positive width.
double storedWidth()
{
    QFile file(calcDat());
    if (!file.open(QIODevice::ReadOnly) || file.size() < 1008)
        return -1;
    file.seek(1000);
    const QByteArray bytes = file.read(8);
    double width;
    const quint64 bits = qFromLittleEndian<quint64>(bytes.constData());
    std::memcpy(&width, &bits, 8);
    return width;
}

// Searches every descendant of the window for an action with that object name. It returns null
// when none matches, which menuOpensItsWindows and wheelLeavesTheListsOfEveryWindow check with
// QVERIFY before use.
QAction* action(QWidget* window, const QString& name)
{
    return window->findChild<QAction*>(name);
}

// The captions of a menu's entries, "-" for a separator, ">" before a submenu's title.
QStringList captions(const QMenu* menu)
{
    // Example: entries "&Круг", a separator and a submenu titled "&Сфера" give {"&Круг", "-",
    // ">&Сфера"}. Mnemonic ampersands stay in the text, which is why the expected lists in
    // menuEntries_data keep them.
    QStringList list;
    for (const QAction* a : menu->actions())
        list << (a->isSeparator() ? QStringLiteral("-")
                                  : (a->menu() ? QStringLiteral(">") : QString()) + a->text());
    return list;
}

// The shown top-level window of that name, or null.
QWidget* shown(const QString& name)
{
    // Only visible windows count. A hidden window of the same name, left over from an earlier
    // step, cannot satisfy the lookup.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

// Each private slot is a test, and each *_data slot feeds rows to the test of the same name.
// QtTest calls initTestCase once and cleanup after every test function and every data row, so each
// row starts with no windows open and opens its own Форма1.
class MainShellTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::prepare(); }
    // Closing everything after each row keeps a window from one row from answering shown() or
    // platform::Экземпляр in the next.
    void cleanup() { testing::closeAll(); }

    // Keystroke filter.
    void filter_data()
    {
        // Rows give a character code, the allowed set and the expected return: a kept character
        // comes back as its own code, a refused one as 0. Backspace (8) passes even with БезВвода.
        // Enter (13), Escape (27), code 0, the minus, E, a blank and a Cyrillic letter are all
        // refused by ВводДробного.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<int>("result");
        QTest::newRow("backspace, empty set") << 8 << БезВвода << 8;
        QTest::newRow("digit, empty set") << int('1') << БезВвода << 0;
        // ВводДробного keeps both comma and point, ВводДробногоЗапятаяПервой keeps the point,
        // ВводСЗапятой refuses the point, and ВводЦелого refuses the comma but keeps digits.
        QTest::newRow("comma, whole numbers") << int(',') << ВводЦелого << 0;
        QTest::newRow("comma, decimals") << int(',') << ВводДробного << int(',');
        QTest::newRow("point, decimals") << int('.') << ВводДробного << int('.');
        QTest::newRow("point, comma first") << int('.') << ВводДробногоЗапятаяПервой << int('.');
        QTest::newRow("point, comma only") << int('.') << ВводСЗапятой << 0;
        QTest::newRow("minus") << int('-') << ВводДробного << 0;
        QTest::newRow("exponent letter") << int('E') << ВводДробного << 0;
        QTest::newRow("blank") << int(' ') << ВводДробного << 0;
        QTest::newRow("enter") << 13 << ВводДробного << 0;
        QTest::newRow("escape") << 27 << ВводДробного << 0;
        QTest::newRow("code 0") << 0 << ВводДробного << 0;
        QTest::newRow("cyrillic") << int(QChar(u'б').unicode()) << ВводДробного << 0;
        QTest::newRow("digit 9") << int('9') << ВводЦелого << int('9');
    }
    void filter()
    {
        QFETCH(int, code);
        QFETCH(QString, allowed);
        QFETCH(int, result);
        // Фильтр is called with the raw character code, the same form the key hook passes in.
        QCOMPARE(Фильтр(code, allowed), result);
    }

    void filteredFieldTakesOnlyItsSet()
    {
        QLineEdit field;
        УстановитьФильтр(&field, ВводДробного);
        // Typing "-1a2.,5 Е" leaves "12.,5": the minus, the letters and the blank are dropped
        // while the digits, the point and the comma stay. Nothing limits the field to a single
        // separator.
        testing::type(&field, QStringLiteral("-1a2.,5 Е"));
        QCOMPARE(field.text(), QStringLiteral("12.,5"));
        // Backspace is sent with the text "\b", so the filter sees code 8 and lets it through, and
        // the field loses its last character: "12.,5" becomes "12.,".
        testing::key(&field, Qt::Key_Backspace, QStringLiteral("\b"));
        QCOMPARE(field.text(), QStringLiteral("12.,"));
    }

    // Densities and volume factors.
    void density_data()
    {
        // Names match exactly. A lower-case first letter, a trailing blank or a Latin P in place
        // of the Cyrillic Р each give 0, as do empty and letter-only input. A string that is
        // itself a number comes back as that number with either separator: "2,7" and "7.85" give
        // 2.7 and 7.85.
        QTest::addColumn<QString>("material");
        QTest::addColumn<double>("density");
        QTest::newRow("steel") << QStringLiteral("Сталь конструкционная") << 7.85;
        QTest::newRow("lead") << QStringLiteral("Свинец") << 11.37;
        QTest::newRow("paronite") << QStringLiteral("Паронит") << 2.0;
        QTest::newRow("first") << QStringLiteral("Алюминий") << 2.7;
        QTest::newRow("last") << QStringLiteral("Эбонит") << 1.25;
        QTest::newRow("cyrillic grade") << QStringLiteral("Сталь быстрорежущая Р6М5") << 8.1;
        QTest::newRow("typed comma") << QStringLiteral("2,7") << 2.7;
        QTest::newRow("typed point") << QStringLiteral("7.85") << 7.85;
        QTest::newRow("lower case") << QStringLiteral("сталь конструкционная") << 0.0;
        QTest::newRow("trailing blank") << QStringLiteral("Сталь конструкционная ") << 0.0;
        QTest::newRow("latin P") << QStringLiteral("Сталь быстрорежущая P18") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("letters") << QStringLiteral("abc") << 0.0;
    }
    void density()
    {
        QFETCH(QString, material);
        QFETCH(double, density);
        QCOMPARE(ПлотностьМатериала(material), density);
    }

    void materialListHasFiftyNineDistinctNames()
    {
        // The list must hold 59 names with no repeats, start with Алюминий, and give each name a
        // positive density. The list and the density lookup therefore have to change together.
        const QStringList names = СписокМатериалов();
        QCOMPARE(names.size(), 59);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 59);
        QCOMPARE(names.first(), QStringLiteral("Алюминий"));
        for (const QString& name : names)
            QVERIFY2(ПлотностьМатериала(name) > 0, qPrintable(name));
    }

    void volumeFactor_data()
    {
        // Factors grow by 1000 per unit from мм to м, with дм at exactly 1.0. Only exact
        // lower-case Cyrillic units match, so capitals, Latin "mm", empty text and a trailing
        // blank give 0.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("factor");
        QTest::newRow("mm") << QStringLiteral("мм") << 1e-6;
        QTest::newRow("cm") << QStringLiteral("см") << 1e-3;
        QTest::newRow("dm") << QStringLiteral("дм") << 1.0;
        QTest::newRow("m") << QStringLiteral("м") << 1000.0;
        QTest::newRow("capitals") << QStringLiteral("ММ") << 0.0;
        QTest::newRow("latin") << QStringLiteral("mm") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("blank") << QStringLiteral("мм ") << 0.0;
    }
    void volumeFactor()
    {
        QFETCH(QString, unit);
        QFETCH(double, factor);
        QCOMPARE(Множитель(unit), factor);
    }

    void steelCubeWeighs785()
    {
        // A 100 × 100 × 100 cube in мм gives 1e6 × 7.85 × 1e-6 = 7.85, compared as text with the
        // comma form "7,85".
        const double volume = 100.0 * 100 * 100;
        QCOMPARE(platform::T(volume * ПлотностьМатериала(QStringLiteral("Сталь конструкционная"))
                     * Множитель(QStringLiteral("мм"))),
            QStringLiteral("7,85"));
    }

    // Electrode coefficients.
    void electrodes_data()
    {
        // When a brand stands twice in the table, the later entry's coefficient is the one
        // returned: ОЗЛ-25Б is listed as 1.4 then 1.5 and gives 1.5. Matching is exact, so the
        // hyphenated ЭА-395/9, a lower-case brand and an added blank all give 0, while the table's
        // own mixed-case spellings match as written.
        QTest::addColumn<QString>("brand");
        QTest::addColumn<double>("coefficient");
        QTest::newRow("later entry wins 1") << QStringLiteral("ОЗЛ-25Б") << 1.5;
        QTest::newRow("later entry wins 2") << QStringLiteral("ВСЦ-4А") << 1.5;
        QTest::newRow("later entry wins 3") << QStringLiteral("ОЗС-23") << 1.7;
        QTest::newRow("twice the same") << QStringLiteral("УОНИ-13/НЖ") << 1.7;
        QTest::newRow("smallest") << QStringLiteral("ЦТ-50") << 1.2;
        QTest::newRow("largest") << QStringLiteral("ВСН-6") << 2.2;
        QTest::newRow("plain") << QStringLiteral("АНО-4") << 1.7;
        QTest::newRow("lower-case brand") << QStringLiteral("Комсомолец-100") << 1.6;
        QTest::newRow("mixed case") << QStringLiteral("Н-20/Св-12Х2НМА-ВИ") << 1.7;
        QTest::newRow("no hyphen") << QStringLiteral("ЭА395/9") << 1.6;
        QTest::newRow("with hyphen") << QStringLiteral("ЭА-395/9") << 0.0;
        QTest::newRow("lower case") << QStringLiteral("ано-4") << 0.0;
        QTest::newRow("blank added") << QStringLiteral("АНО-4 ") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
    }
    void electrodes()
    {
        QFETCH(QString, brand);
        QFETCH(double, coefficient);
        QCOMPARE(КоэффициентРасхода(brand), coefficient);
    }

    void electrodeTableHas241EntriesOf237Brands()
    {
        // 241 rows holding 237 distinct brands means four brands stand twice; the block below
        // names them.
        const auto& table = modules::ТаблицаРасхода();
        QCOMPARE(int(table.size()), 241);
        QSet<QString> brands;
        QMap<double, int> perCoefficient;
        for (const auto& row : table)
            brands.insert(row.марка);
        QCOMPARE(brands.size(), 237);
        // Brands are counted by the coefficient the lookup returns. QMap keeps keys ascending, so
        // the counts run from the lowest coefficient to the highest and must sum to 237, one per
        // brand.
        for (const QString& brand : brands)
            ++perCoefficient[КоэффициентРасхода(brand)];
        const QList<int> counts = { 1, 2, 22, 38, 61, 77, 28, 3, 4, 1 };
        QCOMPARE(perCoefficient.values(), counts);

        // The brands that stand twice, in table order by their first entry, with both values.
        QStringList twice;
        QMap<QString, QList<int>> places;
        QMap<QString, QList<double>> values;
        // Records every row index and value per brand. A brand joins the twice list when its
        // second row is seen, so each repeated brand appears there once.
        for (int i = 0; i < int(table.size()); ++i) {
            places[table[i].марка] << i;
            values[table[i].марка] << table[i].коэффициент;
            if (places[table[i].марка].size() == 2)
                twice << table[i].марка;
        }
        // The twice list is in order of second entries. Sorting by first index puts it in table
        // order by first entry.
        QStringList byFirstEntry = twice;
        std::sort(byFirstEntry.begin(), byFirstEntry.end(),
            [&](const QString& a, const QString& b) { return places[a][0] < places[b][0]; });
        QCOMPARE(byFirstEntry, QStringList({ "ОЗЛ-25Б", "УОНИ-13/НЖ", "ВСЦ-4А", "ОЗС-23" }));
        QCOMPARE(values["ОЗЛ-25Б"], QList<double>({ 1.4, 1.5 }));
        QCOMPARE(values["УОНИ-13/НЖ"], QList<double>({ 1.7, 1.7 }));
        QCOMPARE(values["ВСЦ-4А"], QList<double>({ 1.4, 1.5 }));
        QCOMPARE(values["ОЗС-23"], QList<double>({ 1.6, 1.7 }));
        // Three of the repeats sit on consecutive rows. УОНИ-13/НЖ's two rows are further apart,
        // and both carry 1.7.
        for (const char* adjacent : { "ОЗЛ-25Б", "ВСЦ-4А", "ОЗС-23" })
            QCOMPARE(places[adjacent][1], places[adjacent][0] + 1);
        QVERIFY(places["УОНИ-13/НЖ"][1] > places["УОНИ-13/НЖ"][0] + 1);
    }

    // Start-up and Calc.dat.
    void startWidth_data()
    {
        // Rows pair a stored width and file size with the width the window should start at. Values
        // below 6400, negative values, NaN, 1e300, anything beyond the screen limit, and files
        // shorter than 1008 bytes all give 6400. 6400 and 6401 are kept as stored.
        QTest::addColumn<double>("stored");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<double>("width");
        QTest::newRow("9000") << 9000.0 << qint64(1008) << 9000.0;
        QTest::newRow("6400") << 6400.0 << qint64(1008) << 6400.0;
        QTest::newRow("5000") << 5000.0 << qint64(1008) << 6400.0;
        QTest::newRow("6401") << 6401.0 << qint64(1008) << 6401.0;
        QTest::newRow("short file") << 9000.0 << qint64(1004) << 6400.0;
        QTest::newRow("empty file") << 9000.0 << qint64(0) << 6400.0;
        QTest::newRow("negative") << -9000.0 << qint64(1008) << 6400.0;
        QTest::newRow("not a number") << std::nan("") << qint64(1008) << 6400.0;
        QTest::newRow("absurd") << 1e300 << qint64(1008) << 6400.0;
        // The limit is the primary screen's available width times 15. A value exactly at it is
        // kept and one 15 above it is refused, so these two rows depend on the display the tests
        // run on.
        const double screen = QGuiApplication::primaryScreen()->availableGeometry().width() * 15.0;
        QTest::newRow("as wide as the screen") << screen << qint64(1008) << screen;
        QTest::newRow("wider than the screen") << screen + 15 << qint64(1008) << 6400.0;
        QTest::newRow("far off the screen") << 500000.0 << qint64(1008) << 6400.0;
    }
    void startWidth()
    {
        QFETCH(double, stored);
        QFETCH(qint64, size);
        QFETCH(double, width);
        storeWidthBytes(stored, size);
        const double screen = QGuiApplication::primaryScreen()->availableGeometry().width() * 15.0;
        // ПрочитатьШирину reads the stored value and ШиринаПриЗапуске applies the limits to it.
        // The window then opens at that width converted by platform::Пикселей, with the height
        // fixed at 3650 converted the same way.
        QCOMPARE(ШиринаПриЗапуске(ПрочитатьШирину(calcDat()), screen), width);
        Форма1* form = testing::open<Форма1>();
        QCOMPARE(form->width(), platform::Пикселей(width));
        QCOMPARE(form->height(), platform::Пикселей(3650));
        // The width taken is the width stored back.
        testing::close(form);
        QCOMPARE(storedWidth(), width);
    }

    void firstStartCreatesTheFileAndCloseStoresTheWidth()
    {
        // Without Calc.dat the window starts at 6400 and creates an empty file at once, before any
        // width is known.
        QFile::remove(calcDat());
        Форма1* form = testing::open<Форма1>();
        QCOMPARE(form->windowTitle(), QStringLiteral("Корвейн"));
        QCOMPARE(form->width(), platform::Пикселей(6400));
        QVERIFY(QFile::exists(calcDat()));
        QCOMPARE(QFile(calcDat()).size(), qint64(0));
        // A width of 600 pixels is stored as 9000, just as 700 becomes 10500 in
        // exitStoresTheWidthOnce. Extending the empty file to 1008 bytes leaves the first 1000
        // bytes zero.
        form->resize(600, form->height());
        testing::close(form);
        QCOMPARE(QFile(calcDat()).size(), qint64(1008));
        QCOMPARE(storedWidth(), 9000.0);
        QFile file(calcDat());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(1000), QByteArray(1000, '\0'));
    }

    void closeWritesOnlyTheWidthBytes()
    {
        // A 1200-byte file of 'x' must keep its size and every byte outside offsets 1000 to 1007.
        // Only the width is written in place, and whatever those 'x' bytes gave as a width, 6400
        // is what the close stores.
        QFile file(calcDat());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(1200, 'x'));
        file.close();
        testing::close(testing::open<Форма1>());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 1200);
        QCOMPARE(bytes.left(1000), QByteArray(1000, 'x'));
        QCOMPARE(bytes.mid(1008), QByteArray(192, 'x'));
        QCOMPARE(storedWidth(), 6400.0);
    }

    void minimiseThenCloseStores6400()
    {
        storeWidthBytes(9000);
        Форма1* form = testing::open<Форма1>();
        // minim and norm are each enabled only in the state the other one leaves. minim gives
        // height 1575 and width 6400, and norm restores height 3650.
        QVERIFY(form->minim->isEnabled());
        QVERIFY(!form->norm->isEnabled());
        form->minim->trigger();
        QCOMPARE(form->height(), platform::Пикселей(1575));
        QCOMPARE(form->width(), platform::Пикселей(6400));
        QVERIFY(!form->minim->isEnabled());
        QVERIFY(form->norm->isEnabled());
        form->norm->trigger();
        QCOMPARE(form->height(), platform::Пикселей(3650));
        QVERIFY(form->minim->isEnabled());
        QVERIFY(!form->norm->isEnabled());
        form->minim->trigger();
        // Closing while minimised stores a width that leads the next start to 6400, even though
        // 9000 was stored before opening.
        testing::close(form);
        QCOMPARE(ШиринаПриЗапуске(storedWidth()), 6400.0);
    }

    void unwritableFolderFallsBackWithoutFailure()
    {
        // A file path that can be neither opened nor written gives 6400 and a skipped write.
        const QString nowhere = testing::programFolder() + QStringLiteral("/missing/dir/Calc.dat");
        // A path that can't be opened reads as 0.0, which ШиринаПриЗапуске turns into 6400 like
        // any value below it.
        QCOMPARE(ПрочитатьШирину(nowhere), 0.0);
        // The write must not create the missing folders; the file stays absent.
        ЗаписатьШирину(nowhere, 9000);
        QVERIFY(!QFile::exists(nowhere));
        // A program folder that can't be written moves the file to the user's data folder.
        platform::УстановитьПапкуПрограммы(QStringLiteral("/proc"));
        QVERIFY(ПутьCalcDat() != QStringLiteral("/proc/Calc.dat"));
        // Restoring the program folder matters because every later test compares Calc.dat paths
        // with calcDat().
        platform::УстановитьПапкуПрограммы(testing::programFolder());
        QCOMPARE(ПутьCalcDat(), calcDat());
    }

    void secondCopyIsRefusedAndWritesNothing()
    {
        const QString lockPath = testing::programFolder() + QStringLiteral("/other-copy.lock");
        QLockFile other(lockPath);
        // Another QLockFile holds the lock file the program is pointed at next, so the Форма1
        // built below counts as a second copy.
        QVERIFY(other.tryLock(0));
        platform::УстановитьФайлБлокировки(lockPath);
        int ended = 0;
        platform::УстановитьЗавершение([&] { ++ended; });
        storeWidthBytes(5000);
        testing::Boxes boxes;
        Форма1* form = new Форма1;
        // The second copy shows one information box and calls the end callback once. Neither its
        // resize nor its close touches Calc.dat, which still holds 5000.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), QStringLiteral("калькулятор уже загружен!"));
        QCOMPARE(boxes.lastTitle(), QStringLiteral("Извините, но ..."));
        QCOMPARE(boxes.all.last().значок, platform::Значок::Информация);
        QCOMPARE(ended, 1);
        form->resize(900, 300);
        form->close();
        delete form;
        QCOMPARE(storedWidth(), 5000.0);
        // The end callback is reset because the current one captures the local ended, which is
        // gone once this test returns. The lock path returns to korvein.lock for the tests that
        // follow.
        platform::УстановитьЗавершение([] {});
        platform::УстановитьФайлБлокировки(testing::programFolder() + QStringLiteral("/korvein.lock"));
    }

    void reopenedMainWindowIsNoSecondCopy()
    {
        testing::Boxes boxes;
        // Closing Форма1 and opening it again in the same process shows no box, so the second-copy
        // check does not count a window this process opened before.
        testing::close(testing::open<Форма1>());
        testing::close(testing::open<Форма1>());
        QCOMPARE(boxes.count(), 0);
    }

    void exitStoresTheWidthOnce()
    {
        QFile::remove(calcDat());
        int ended = 0;
        platform::УстановитьЗавершение([&] { ++ended; });
        Форма1* form = testing::open<Форма1>();
        // Выход stores the width at once (700 pixels as 10500) and calls the end callback exactly
        // once.
        form->resize(700, form->height());
        form->Выход->trigger();
        QCOMPARE(ended, 1);
        QCOMPARE(storedWidth(), 10500.0);
        // Writing 1234 after Выход shows whether the later close writes a second time; 1234
        // surviving shows it does not.
        storeWidthBytes(1234);
        testing::close(form); // the process would have ended: no second write
        QCOMPARE(storedWidth(), 1234.0);
        platform::УстановитьЗавершение([] {});
    }

    // Hand-back.
    void handBackReopensAClosedMainWindow()
    {
        // Calc.dat is set to 7000 again after the close. The hand-back, finding no Форма1, then
        // creates and shows one at that width, with the passed text in Поле1 and Поле2 left at
        // "0".
        storeWidthBytes(7000);
        testing::close(testing::open<Форма1>());
        QVERIFY(!platform::Экземпляр<Форма1>());
        storeWidthBytes(7000);
        platform::ПередатьВКалькулятор(QStringLiteral("12,5"));
        Форма1* form = platform::Экземпляр<Форма1>();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QCOMPARE(form->Поле1->text(), QStringLiteral("12,5"));
        QCOMPARE(form->Поле2->text(), QStringLiteral("0"));
        QCOMPARE(form->width(), platform::Пикселей(7000));
        // Empty text clears Поле1 and reuses the open window rather than building another.
        platform::ПередатьВКалькулятор(QString());
        QCOMPARE(form->Поле1->text(), QString());
        QCOMPARE(platform::Экземпляр<Форма1>(), form);
    }

    void toolWindowsReadTheCalculator()
    {
        // ОсновнойКалькулятор answers even before any Форма1 opens: РегистрY reads "0" and Радианы
        // is false. Once the window is open, РегистрY follows Поле2, checking градусы makes
        // Радианы return true, and ПоказатьГМС shows its text in the ГМС label.
        platform::Калькулятор* calc = platform::ОсновнойКалькулятор();
        QCOMPARE(calc->РегистрY(), QStringLiteral("0"));
        QVERIFY(!calc->Радианы());
        Форма1* form = testing::open<Форма1>();
        form->Поле2->setText(QStringLiteral("42,5"));
        form->градусы->setChecked(true);
        QCOMPARE(calc->РегистрY(), QStringLiteral("42,5"));
        QVERIFY(calc->Радианы());
        calc->ПоказатьГМС(QStringLiteral("30° 0' 0\""));
        QVERIFY(form->ГМС->isVisible());
        QCOMPARE(form->ГМС->text(), QStringLiteral("30° 0' 0\""));
    }

    // Menu.
    void menuBarHasEightMenus()
    {
        // Captions and object names of the menu-bar titles are checked in the same order. The
        // names differ from the captions (Правка for Файл, mnuSep1 for the blank-padded " ? "),
        // and the other tests look menus up by these names.
        Форма1* form = testing::open<Форма1>();
        QStringList titles;
        for (const QAction* a : form->меню->actions())
            titles << a->text();
        QCOMPARE(titles,
            QStringList(
                { "&Файл", "Ф&игуры", "&Тела", "&Сортамент", "&Заготовки", "С&варка", "Пр&очее", " ? " }));
        QStringList names;
        for (const QAction* a : form->меню->actions())
            names << a->objectName();
        QCOMPARE(names,
            QStringList(
                { "Правка", "Фигуры", "Вес", "Сортамент", "Развертки", "Сварка", "Справка", "mnuSep1" }));
    }

    void menuEntries_data()
    {
        // Each row names a QMenu by object name and lists its entries in the form captions()
        // returns. The Сфера entry in Тела is a submenu, shown as ">", whose own menu is named
        // Шар.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("Файл") << "Правка"
                              << QStringList { "Поверх всех окон/включить", "-", "&Копировать \"Y\"",
                                     "&Вставить в \"Х\"", "-", "&Минимизировать", "&Нормальный размер", "-",
                                     "&Выход" };
        QTest::newRow("Фигуры") << "Фигуры"
                                << QStringList { "&Круг / кольцо", "&Треугольник",
                                       "Т&реугольник прямоугольный", "&Параллелограмм",
                                       "Пр&ямоугольник / квадрат", "Ромб", "&Сегмент", "C&ектор", "&Эллипс" };
        QTest::newRow("Тела") << "Вес"
                              << QStringList { "&Конус", "&Пирамида", "П&рямоугольный параллепипед",
                                     "&Цилиндр / труба", ">&Сфера", "&Тор", "N-&угольник (призма)" };
        QTest::newRow("Сфера") << "Шар" << QStringList { "&Сектор", "С&лой", "С&егмент", "С&фера" };
        QTest::newRow("Сортамент") << "Сортамент"
                                   << QStringList { "&Двутавр", "&Лист", "&Пруток", "&Рельс", "&Труба",
                                          "&Уголок", "У&голок гнутый", "&Швеллер", "Ш&веллер гнутый" };
        QTest::newRow("Заготовки") << "Развертки"
                                   << QStringList { "Лист", "Лист (круг, кольцо)", "Прокат", "Поковка",
                                          "&Пружина", "-", "&Конус (развертка)", "&Лист, труба (развертка)",
                                          "&Отвод (развертка)", "-", "Припуски при газорезке" };
        QTest::newRow("Сварка") << "Сварка"
                                << QStringList { "&Обозначение", "&Термины", "&Расчет прутков (С25)",
                                       "Р&асчет труб (С2, С8, С17)", "Ра&счет труб (У5, У7, У8)" };
        QTest::newRow("Прочее") << "Справка"
                                << QStringList { "&Допуски", "&Конусность", "&Меры и единицы",
                                       "Пластинки напайные", "&Плотность", "Пропись и римские", "&Резьба",
                                       "&Стали и сплавы", "&Термообработка", "Т&емпература", "&Шероховатость",
                                       "&Эксцентрик" };
        QTest::newRow("?") << "mnuSep1" << QStringList { "&Помощь", "&О программе" };
    }
    void menuEntries()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        Форма1* form = testing::open<Форма1>();
        // findChild searches at any depth, so the Шар submenu is found directly rather than
        // through Вес.
        const QMenu* m = form->findChild<QMenu*>(menu);
        QVERIFY(m);
        QCOMPARE(captions(m), entries);
    }

    void lookAlikeLettersInCaptions()
    {
        Форма1* form = testing::open<Форма1>();
        // Captions mix Latin and Cyrillic letters that look alike. These checks pin which alphabet
        // each caption uses, so retyping a caption cannot swap one for the other unnoticed.
        QCOMPARE(action(form, "Сектор1")->text().at(0), QChar(u'C')); // Latin
        QVERIFY(action(form, "Paste_X")->text().contains(QChar(u'Х'))); // Cyrillic
        QVERIFY(action(form, "Copy_Y")->text().contains(QChar(u'Y'))); // Latin
        for (const char* name : { "Прут", "Трубы" })
            QVERIFY(action(form, name)->text().contains(QChar(u'С'))); // Cyrillic
        QVERIFY(action(form, "Трубы1")->text().contains(QChar(u'У'))); // Cyrillic
    }

    void menuShortcuts_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("shortcut");
        // Only the four editing and size commands carry Ctrl shortcuts. Выход and Поверх are
        // compared with an empty QKeySequence.
        QTest::newRow("copy") << "Copy_Y" << QKeySequence(Qt::CTRL | Qt::Key_C);
        QTest::newRow("paste") << "Paste_X" << QKeySequence(Qt::CTRL | Qt::Key_V);
        QTest::newRow("small") << "minim" << QKeySequence(Qt::CTRL | Qt::Key_M);
        QTest::newRow("normal") << "norm" << QKeySequence(Qt::CTRL | Qt::Key_N);
        QTest::newRow("exit") << "Выход" << QKeySequence();
        QTest::newRow("on top") << "Поверх" << QKeySequence();
    }
    void menuShortcuts()
    {
        QFETCH(QString, item);
        QFETCH(QKeySequence, shortcut);
        QCOMPARE(action(testing::open<Форма1>(), item)->shortcut(), shortcut);
    }

    void menuOpensItsWindows_data()
    {
        // Rows tie each leaf item's object name to the object name of the window it opens and to
        // that window's title. The 56 rows match the leaf count that
        // itemsOfUnbuiltWindowsAreDisabled expects.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        // clang-format off
        QTest::newRow("Круг") << "Круг" << "Форма34" << "Круг/кольцо";
        QTest::newRow("Треугольник") << "Треугольник" << "Форма20" << "Треугольник";
        QTest::newRow("ТреугП") << "ТреугП" << "Форма36" << "Треугольник прямоугольный";
        QTest::newRow("Параллелограмм") << "Параллелограмм" << "Форма50" << "Параллелограмм";
        QTest::newRow("Прям") << "Прям" << "Форма35" << "Прямоугольник";
        QTest::newRow("Ромб") << "Ромб" << "Форма51" << "Ромб";
        QTest::newRow("Сегмент1") << "Сегмент1" << "Форма21" << "Сегмент";
        QTest::newRow("Сектор1") << "Сектор1" << "Форма37" << "Сектор";
        QTest::newRow("Эллипс") << "Эллипс" << "Форма58" << "Эллипс";
        QTest::newRow("Конус") << "Конус" << "Форма5" << "Конус";
        QTest::newRow("Пирамида") << "Пирамида" << "Форма7" << "Пирамида";
        QTest::newRow("Прямоугольник") << "Прямоугольник" << "Форма3" << "Параллепипед";
        QTest::newRow("Цилиндр") << "Цилиндр" << "Форма4" << "Цилиндр (труба)";
        QTest::newRow("Тор") << "Тор" << "Форма38" << "Тор";
        QTest::newRow("Nугольник") << "Nугольник" << "Форма19" << "Призма";
        QTest::newRow("Сектор") << "Сектор" << "Форма9" << "Шаровой сектор";
        QTest::newRow("Слой") << "Слой" << "Форма10" << "Шаровой слой";
        QTest::newRow("Сегмент") << "Сегмент" << "Форма8" << "Шаровой сегмент";
        QTest::newRow("Сфера") << "Сфера" << "Форма6" << "Сфера";
        QTest::newRow("Двутавр") << "Двутавр" << "Форма12" << "Двутавры";
        QTest::newRow("Лист") << "Лист" << "Форма13" << "Листы стальные";
        QTest::newRow("Пруток") << "Пруток" << "Форма14" << "Прокат стальной";
        QTest::newRow("Рельсы") << "Рельсы" << "Форма18" << "Рельсы";
        QTest::newRow("Труба") << "Труба" << "Форма15" << "Трубы стальные";
        QTest::newRow("Уголок") << "Уголок" << "Форма17" << "Уголок";
        QTest::newRow("Уголок2") << "Уголок2" << "Форма42" << "Уголок гнутый";
        QTest::newRow("Швеллер") << "Швеллер" << "Форма16" << "Швеллеры стальные горячекатанные";
        QTest::newRow("ШвеллерГ") << "ШвеллерГ" << "Форма25" << "Швеллер стальной гнутый";
        QTest::newRow("ЛистЗаготовка") << "ЛистЗаготовка" << "Форма53" << "Лист (заготовка)";
        QTest::newRow("Лист2") << "Лист2" << "Форма55" << "Лист (круг, кольцо)";
        QTest::newRow("Прокат") << "Прокат" << "Форма54" << "Прокат";
        QTest::newRow("Поковка") << "Поковка" << "Форма52" << "Поковка";
        QTest::newRow("Прижина") << "Прижина" << "Форма24" << "Пружина";
        QTest::newRow("Конус1") << "Конус1" << "Форма23" << "Развертка конуса";
        QTest::newRow("Лист_труба") << "Лист_труба" << "Форма22" << "Развертка листов, труб, прутков";
        QTest::newRow("Отвод") << "Отвод" << "Форма31" << "Отводы";
        QTest::newRow("Припуски") << "Припуски" << "Форма57" << "Припуски";
        QTest::newRow("Обозначение") << "Обозначение" << "Форма32" << "Обозначения СШ";
        QTest::newRow("Термины") << "Термины" << "Форма33" << "Термины";
        QTest::newRow("Прут") << "Прут" << "Форма41" << "Расчет для прутков";
        QTest::newRow("Трубы") << "Трубы" << "Форма44" << "Расчет для труб";
        QTest::newRow("Трубы1") << "Трубы1" << "Форма45" << "Трубы";
        QTest::newRow("Допуски") << "Допуски" << "Форма28" << "Допуски";
        QTest::newRow("Конусность") << "Конусность" << "Форма11" << "Конусность";
        QTest::newRow("Меры") << "Меры" << "Форма40" << "Меры и единицы";
        QTest::newRow("Пластинки") << "Пластинки" << "Форма59" << "Пластинки";
        QTest::newRow("Плотность") << "Плотность" << "Форма43" << "Плотность";
        QTest::newRow("Пропись") << "Пропись" << "Форма47" << "Пропись";
        QTest::newRow("Резьба") << "Резьба" << "Форма29" << "Резьбы";
        QTest::newRow("Стали") << "Стали" << "Форма48" << "Стали и сплавы";
        QTest::newRow("Твердость") << "Твердость" << "Форма30" << "Термообработка";
        QTest::newRow("Termo") << "Termo" << "Форма39" << "Температура";
        QTest::newRow("Шероховатость") << "Шероховатость" << "Форма27" << "Шероховатость";
        QTest::newRow("Эксцентрик") << "Эксцентрик" << "Форма56" << "Эксцентрик";
        QTest::newRow("Помощь") << "Помощь" << "Форма26" << "Справка о Корвейн";
        QTest::newRow("Автор") << "Автор" << "Форма2" << "О программе";
        // clang-format on
    }
    void menuOpensItsWindows()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QAction* a = action(testing::open<Форма1>(), item);
        QVERIFY(a);
        // An item is enabled exactly when platform::ОкноЕсть knows its window. A disabled item
        // ends the row after this check.
        QCOMPARE(a->isEnabled(), platform::ОкноЕсть(window));
        if (!a->isEnabled())
            return; // its window is not built yet
        // The box catcher is set up before the trigger, so any message box the window shows while
        // loading is counted.
        testing::Boxes boxes;
        a->trigger();
        QWidget* opened = shown(window);
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), caption);
        testing::shoot(opened, window);
        a->trigger(); // a second choice shows the same window
        // Counts visible top-level windows carrying that object name. Exactly one shows that the
        // second trigger reused the first window.
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            count += w->objectName() == window && w->isVisible();
        QCOMPARE(count, 1);
    }

    // A wheel turned over a list of any window without the focus changes nothing: no list
    // item, no field the list would recompute.
    void wheelLeavesTheListsOfEveryWindow_data() { menuOpensItsWindows_data(); }
    void wheelLeavesTheListsOfEveryWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QAction* a = action(testing::open<Форма1>(), item);
        QVERIFY(a);
        if (!a->isEnabled())
            return; // its window is not built yet
        testing::Boxes boxes;
        a->trigger();
        QWidget* opened = shown(window);
        QVERIFY(opened);
        // Snapshots "name=text" for every combo box, line edit, label and spin box. A wheel change
        // anywhere, including a result label the window recomputes, alters the list.
        const auto state = [opened] {
            QStringList texts;
            for (QWidget* w : opened->findChildren<QWidget*>())
                if (qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w)
                    || qobject_cast<QAbstractSpinBox*>(w))
                    texts << w->objectName() + QLatin1Char('=') + testing::text(w);
            return texts;
        };
        const QStringList before = state();
        for (QWidget* w : opened->findChildren<QWidget*>()) {
            if (!qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractSpinBox*>(w))
                continue;
            // Focus is cleared before each control, so every wheel event reaches a widget without
            // focus, which is the case under test.
            if (QWidget* focus = QApplication::focusWidget())
                focus->clearFocus();
            // Two notches one way and three the other, 120 units each, sent straight to the
            // control under a point inside it.
            for (int delta : { -120, -120, 120, 120, 120 }) {
                const QPointF at(5, 5);
                QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(w, &wheel);
            }
        }
        QCOMPARE(state(), before);
        // No box may appear either, which would show a recomputation set off by the wheel.
        QCOMPARE(boxes.count(), 0);
        testing::close(opened);
    }

    // A window that fails while it loads does not end the program: the box says so.
    void menuItemOfAFailingWindowReportsIt()
    {
        Форма1* form = testing::open<Форма1>();
        // A throwing factory replaces Форма26's registration. The real one is registered again
        // right after the trigger and before any check, so a failing comparison cannot leave the
        // throwing factory in place for later tests.
        platform::ЗарегистрироватьОкно(
            QStringLiteral("Форма26"), []() -> QWidget* { throw platform::НеЧисло("load failed"); });
        testing::Boxes boxes;
        action(form, "Помощь")->trigger();
        platform::ЗарегистрироватьОкно<Форма26>(QStringLiteral("Форма26"));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), QStringLiteral("Не удалось открыть окно"));
        QCOMPARE(boxes.lastTitle(), QStringLiteral("Извините, но ..."));
        QVERIFY(form->isVisible());
        // With the real factory back, the same item opens the window, so the failure left no
        // lasting state behind.
        action(form, "Помощь")->trigger();
        QVERIFY(platform::Экземпляр<Форма26>());
    }

    void itemsOfUnbuiltWindowsAreDisabled()
    {
        Форма1* form = testing::open<Форма1>();
        int leaves = 0;
        // Separators, submenu actions, the menu-bar titles and the six commands that open no
        // window are skipped, leaving the 56 leaf items. Each enabled item is triggered, and
        // afterwards the main window must not be the only thing on screen: another window is
        // active or another top-level widget exists.
        for (QAction* a : form->findChildren<QAction*>()) {
            if (a->isSeparator() || a->menu() || a->parent() == form->меню)
                continue;
            const QString name = a->objectName();
            if (QStringList { "Поверх", "Copy_Y", "Paste_X", "minim", "norm", "Выход" }.contains(name))
                continue;
            ++leaves;
            if (a->isEnabled()) {
                a->trigger();
                QVERIFY2(QApplication::activeWindow() != form || QApplication::topLevelWidgets().size() > 1,
                    qPrintable(name));
            }
        }
        QCOMPARE(leaves, 56);
    }

    void onTopToggleCaptions()
    {
        // Проверка1 starts checked while the stay-on-top flag is off, and each trigger flips both.
        // The first caption has no blank before the slash while the later ones do, so the texts
        // are compared exactly.
        Форма1* form = testing::open<Форма1>();
        QVERIFY(form->Проверка1->isChecked());
        QCOMPARE(form->Поверх->text(), QStringLiteral("Поверх всех окон/включить"));
        form->Поверх->trigger();
        QCOMPARE(form->Поверх->text(), QStringLiteral("Поверх всех окон /отключить"));
        QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!form->Проверка1->isChecked());
        form->Поверх->trigger();
        QCOMPARE(form->Поверх->text(), QStringLiteral("Поверх всех окон /включить"));
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(form->Проверка1->isChecked());
    }

    // A line calculator that fails while it loads is answered by the box; the program goes on.
    void lineCalculatorThatThrowsLeavesTheMainWindow()
    {
        Форма1* form = testing::open<Форма1>();
        platform::ЗарегистрироватьОкно(
            QStringLiteral("Форма46"), []() -> QWidget* { throw platform::НеЧисло("load failed"); });
        testing::Boxes boxes;
        // Clicking Строка with a throwing Форма46 factory must show one box and keep Форма1 with
        // focus on X_Y.
        testing::click(form->Строка);
        // registerWindows puts back the line calculator's registration. Posted deletions are then
        // run so the checks see the state after any deleteLater has taken effect.
        expression::registerWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), QStringLiteral("Не удалось открыть строчный калькулятор"));
        QCOMPARE(boxes.lastTitle(), QStringLiteral("Извините, но ..."));
        QCOMPARE(platform::Экземпляр<Форма1>(), form);
        QVERIFY(form->isVisible());
        QCOMPARE(form->focusWidget(), form->X_Y);
    }

    // The last line of defence: an exception a handler lets out (from a click, a key, a timer)
    // never reaches the event loop. The general box says so, the program runs on and the
    // registers, memories and Calc.dat stay as they were.
    void exceptionFromAHandlerLeavesTheProgramRunning_data()
    {
        // kind selects what throwIt raises: 0 calls platform::N with letters, 1 throws
        // std::runtime_error, and 2 throws an int. Each row delivers it through a different event
        // source.
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("kind");
        QTest::newRow("click, no number") << "click" << 0;
        QTest::newRow("key, std::exception") << "key" << 1;
        QTest::newRow("timer, anything thrown") << "timer" << 2;
    }
    void exceptionFromAHandlerLeavesTheProgramRunning()
    {
        QFETCH(QString, from);
        QFETCH(int, kind);
        Форма1* form = testing::open<Форма1>();
        // Putting 7,85 in Поле1 first gives the snapshot a non-default register, so a stray reset
        // after the exception would show.
        platform::ПередатьВКалькулятор(QStringLiteral("7,85"));
        // Snapshot of Поле1, Поле2, П4, every memory list item and Calc.dat as hex, or empty text
        // when the file can't be opened. It must match before and after the exception.
        const auto state = [form] {
            QStringList texts { form->Поле1->text(), form->Поле2->text(), form->П4->text() };
            for (int i = 0; i < form->Список1->count(); ++i)
                texts << form->Список1->item(i)->text();
            QFile file(calcDat());
            texts << (file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex())
                                                     : QString());
            return texts;
        };
        const QStringList before = state();
        // ПойманоИсключений is read before the event so each row can require a rise of exactly
        // one.
        const int caught = platform::ПойманоИсключений();

        // For kind 2, and for kind 0 if the call above returns without throwing, control reaches
        // the final throw of an int.
        const auto throwIt = [kind] {
            if (kind == 0)
                platform::N(QStringLiteral("abc"));
            if (kind == 1)
                throw std::runtime_error("handler failed");
            throw 42;
        };
        // A plain test window carries the three sources: a button's clicked signal, a key hook on
        // a line edit set 40 pixels down, and a zero-delay timer.
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("Считать"), &window);
        QObject::connect(button, &QPushButton::clicked, &window, throwIt);
        auto* field = new QLineEdit(&window);
        field->move(0, 40);
        // The key hook's handler has the int-to-int form of Фильтр, but here it only throws.
        platform::ПриНажатииКлавиши(field, [throwIt](int) -> int {
            throwIt();
            return 0;
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        testing::Boxes boxes;
        if (from == u"click") {
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (from == u"key") {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_5, Qt::NoModifier);
        } else {
            // A singleShot runs only once the event loop turns, so QTRY_COMPARE spins the loop
            // until the box appears.
            QTimer::singleShot(0, &window, throwIt);
            QTRY_COMPARE(boxes.count(), 1);
        }
        QCOMPARE(platform::ПойманоИсключений(), caught + 1);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastTitle(), QStringLiteral("Извините, но ..."));
        // All three kinds end in the same title and text, whatever was thrown.
        QCOMPARE(boxes.lastText(), QStringLiteral("Уточните параметры!"));
        QCOMPARE(state(), before);
        QVERIFY(form->isVisible());
        // The program goes on: the button and the calculator still answer.
        QObject::disconnect(button, nullptr, &window, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        platform::ПередатьВКалькулятор(QStringLiteral("2"));
        QCOMPARE(form->Поле1->text(), QStringLiteral("2"));
        QCOMPARE(boxes.count(), 1);
    }

    void focusMovesToRegisterSwitchBeforeNumberInWords()
    {
        Форма1* form = testing::open<Форма1>();
        form->Список1->setFocus();
        // Пропись is triggered only when its window is registered. Focus must then have moved from
        // Список1 to X_Y.
        QAction* a = action(form, "Пропись");
        QVERIFY(a);
        if (a->isEnabled()) {
            a->trigger();
            QCOMPARE(form->focusWidget(), form->X_Y);
        }
    }

    void dragMovesTheWindowFromItsBackgroundAndMemoryList()
    {
        Форма1* form = testing::open<Форма1>();
        form->move(100, 100);
        // Moves are sent directly with the left button held and no press event. The first move
        // sets the grab point and the second moves the window by the difference: on the
        // background, (10,10) to (20,15) shifts it by (10,5) to (110,105).
        const auto move = [](QWidget* target, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent event(
                QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(target, &event);
        };
        const auto release = [](QWidget* target, QPoint at) {
            QMouseEvent event(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton,
                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(target, &event);
        };
        QWidget* background = form->findChild<QWidget*>(QStringLiteral("клиент"));
        QVERIFY(background);
        move(background, QPoint(10, 10), Qt::LeftButton);
        move(background, QPoint(20, 15), Qt::LeftButton);
        QCOMPARE(form->pos(), QPoint(110, 105));
        release(background, QPoint(20, 15));
        // On the memory list viewport, (5,5) to (8,9) adds (3,4), giving (113,109).
        move(form->Список1->viewport(), QPoint(5, 5), Qt::LeftButton);
        move(form->Список1->viewport(), QPoint(8, 9), Qt::LeftButton);
        QCOMPARE(form->pos(), QPoint(113, 109));
        release(form->Список1->viewport(), QPoint(8, 9));
        // After a real press on К_7, moves with the button held are the button's own and do not
        // drag, so the position stays (113,109).
        QTest::mousePress(form->К_7, Qt::LeftButton, {}, QPoint(5, 5));
        move(form->К_7, QPoint(6, 6), Qt::LeftButton);
        move(form->К_7, QPoint(25, 25), Qt::LeftButton);
        QCOMPARE(form->pos(), QPoint(113, 109));
        QTest::mouseRelease(form->К_7, Qt::LeftButton, {}, QPoint(25, 25));
    }

    // A press on a control that moves off it is no drag, however far the mouse goes: the
    // control ignores the moves beside it, and they must not reach the background.
    void pressOnAControlDoesNotDrag_data()
    {
        QTest::addColumn<QString>("control");
        // One row per control type: buttons, a check box or option, and a line field, named as in
        // Форма1.
        for (const char* name : { "К_7", "Кнопка25", "KX", "X_Y", "градусы", "Поле1" })
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void pressOnAControlDoesNotDrag()
    {
        QFETCH(QString, control);
        Форма1* form = testing::open<Форма1>();
        form->move(100, 100);
        auto* pressed = testing::child<QWidget>(form, control);
        QVERIFY(pressed);
        const auto move = [pressed](QPoint at) {
            QMouseEvent event(QEvent::MouseMove, at, pressed->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                Qt::NoModifier);
            QApplication::sendEvent(pressed, &event);
        };
        // Six moves, each 15 right and 10 down, end at (93,63), far outside the control, yet the
        // window stays at (100,100).
        QTest::mousePress(pressed, Qt::LeftButton, {}, QPoint(3, 3));
        for (int step = 1; step <= 6; ++step)
            move(QPoint(3 + 15 * step, 3 + 10 * step));
        QCOMPARE(form->pos(), QPoint(100, 100));
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, QPoint(93, 63));
        // The background still drags afterwards.
        QWidget* background = form->findChild<QWidget*>(QStringLiteral("клиент"));
        QVERIFY(background);
        QTest::mousePress(background, Qt::LeftButton, {}, QPoint(2, 200));
        // The first move after the press sets the grab point and the second moves the window by
        // (10,5), which shows the earlier press left no drag state behind.
        QMouseEvent grab(QEvent::MouseMove, QPoint(2, 200), background->mapToGlobal(QPoint(2, 200)),
            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(background, &grab);
        QMouseEvent drag(QEvent::MouseMove, QPoint(12, 205), background->mapToGlobal(QPoint(12, 205)),
            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(background, &drag);
        QCOMPARE(form->pos(), QPoint(110, 105));
        QTest::mouseRelease(background, Qt::LeftButton, {}, QPoint(12, 205));
        // So does the memory list.
        QWidget* list = form->Список1->viewport();
        QTest::mousePress(list, Qt::LeftButton, {}, QPoint(5, 5));
        // Starting from (110,105), the grab at (5,5) and the move to (9,8) shift the window by
        // (4,3) to (114,108).
        for (QPoint at : { QPoint(5, 5), QPoint(9, 8) }) {
            QMouseEvent event(
                QEvent::MouseMove, at, list->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(list, &event);
        }
        QCOMPARE(form->pos(), QPoint(114, 108));
        QTest::mouseRelease(list, Qt::LeftButton, {}, QPoint(9, 8));
    }

    void mainWindowLooksRight()
    {
        // The default state: both fields "0", Знак at "15" among 19 entries, Степень, ГМС and P_2y
        // hidden, and P_2x shown.
        Форма1* form = testing::open<Форма1>();
        QVERIFY(form->Поле1->isVisible());
        QCOMPARE(form->Поле1->text(), QStringLiteral("0"));
        QCOMPARE(form->Поле2->text(), QStringLiteral("0"));
        QCOMPARE(form->Знак->currentText(), QStringLiteral("15"));
        QCOMPARE(form->Знак->count(), 19);
        QVERIFY(!form->Степень->isVisible());
        QVERIFY(!form->ГМС->isVisible());
        QVERIFY(form->P_2x->isVisible());
        QVERIFY(!form->P_2y->isVisible());
        testing::shoot(form, QStringLiteral("main"));
    }

    // The tiles start at the top-left of the area below the menu bar, under a dark blue and
    // a white line along its top edge.
    void backgroundIsTiledUnderTheTopDoubleLine()
    {
        Форма1* form = testing::open<Форма1>();
        QWidget* client = form->findChild<QWidget*>(QStringLiteral("клиент"));
        QVERIFY(client);
        // The tile is rendered at 64 × 64 with its origin at the client widget's top-left. A form
        // pixel at top + y therefore matches tile row y % 64, and the bottom-right pixel matches
        // tile ((width − 2) % 64, (height − 2 − top) % 64).
        const QImage shot = form->grab().toImage();
        const QImage tile = platform::Картинка(QStringLiteral(":/main/texture.svg"), QSize(64, 64)).toImage();
        const int top = client->y();
        QVERIFY(top > 0);
        // Row top is dark blue across the whole width and row top + 1 is white. The checks for
        // rows 10 and beyond then clear both lines.
        QCOMPARE(QColor(shot.pixel(3, top)), QColor(0, 0, 128));
        QCOMPARE(QColor(shot.pixel(form->width() - 3, top)), QColor(0, 0, 128));
        QCOMPARE(QColor(shot.pixel(3, top + 1)), QColor(255, 255, 255));
        for (int y : { 10, 37, 100, 150 })
            QCOMPARE(QColor(shot.pixel(3, top + y)), QColor(tile.pixel(3, y % 64)));
        QCOMPARE(QColor(shot.pixel(form->width() - 2, form->height() - 2)),
            QColor(tile.pixel((form->width() - 2) % 64, (form->height() - 2 - top) % 64)));
    }

    // About.
    void aboutAnimatesTenFrames()
    {
        // Часы1 runs every 75 ms on a stay-on-top window, and Рисунок2 starts empty. Each
        // Часы1_Timer call shows the next of the ten frames in Рисунок1, so the eleventh call
        // wraps from frame 9 back to frame 0.
        Форма2* about = testing::open<Форма2>();
        QVERIFY(about->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(about->Часы1->interval(), 75);
        QVERIFY(about->Часы1->isActive());
        QVERIFY(about->Рисунок2->pixmap().isNull());
        const auto frame = [&](int i) { return about->Рисунок1[i]->pixmap().toImage(); };
        about->Часы1_Timer();
        QCOMPARE(about->Рисунок2->pixmap().toImage(), frame(0));
        for (int tick = 1; tick < 10; ++tick) {
            about->Часы1_Timer();
            QCOMPARE(about->Рисунок2->pixmap().toImage(), frame(tick));
        }
        about->Часы1_Timer();
        QCOMPARE(about->Рисунок2->pixmap().toImage(), frame(0));
        // Every pair of frames must differ except pairs drawn from 0, 1 and 9, which may match.
        for (int i = 0; i < 10; ++i)
            for (int j = i + 1; j < 10; ++j)
                if (frame(i) == frame(j) && !(i == 0 && j == 1) && !(i == 0 && j == 9) && !(i == 1 && j == 9))
                    QFAIL(qPrintable(QStringLiteral("frames %1 and %2 are alike").arg(i).arg(j)));
        // Waiting 200 ms lets the real timer tick a few times before the window is shot.
        QTest::qWait(200);
        testing::shoot(about, QStringLiteral("about"));
    }

    void aboutClosesOnTheDisc()
    {
        Форма2* about = testing::open<Форма2>();
        // A click on Рисунок2 closes the window, and once posted deletions run no instance
        // remains. The next open starts fresh, with an empty picture and the timer running.
        QTest::mouseClick(about->Рисунок2, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!platform::Экземпляр<Форма2>());
        about = testing::open<Форма2>();
        QVERIFY(about->Рисунок2->pixmap().isNull());
        QVERIFY(about->Часы1->isActive());
    }

    // Help.
    void helpOpensOnTopicOnePointOne()
    {
        // There are 28 topics. The window opens on row 1, whose text keeps its leading blanks and
        // a trailing blank, rather than on the section heading in row 0.
        Форма26* help = testing::open<Форма26>();
        QCOMPARE(help->Список1->count(), 28);
        QCOMPARE(help->Список1->currentItem()->text(), QStringLiteral("    1.1 Основные особенности "));
        QVERIFY(help->Метка1->toPlainText().startsWith(QStringLiteral("Для наглядности")));
        testing::shoot(help, QStringLiteral("help"));
    }

    void helpTexts_data()
    {
        // Item texts keep the leading blanks that show nesting, and the shown text is checked at
        // both ends. Row 13's text keeps its two trailing blanks, and row 0, a section heading,
        // shows the shared text asking for a section.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("begins");
        QTest::addColumn<QString>("ends");
        QTest::newRow("no text of its own") << 0 << "1. Работа с калькулятором"
                                            << "   Выберите необходимый раздел"
                                            << "раздел";
        QTest::newRow("per cent") << 3 << "    1.3 Действия с процентами"
                                  << "    Если необходимо"
                                  << "значение 13.";
        QTest::newRow("expression") << 6 << "    1.6 Строчный калькулятор"
                                    << "   На этом калькуляторе"
                                    << "на поле результата.";
        QTest::newRow("menu") << 7 << "2. Меню калькулятора"
                              << "    Помните,"
                              << "находится результат.";
        QTest::newRow("blanks") << 12 << "    2.5 Заготовки"
                                << "        Вы сможете"
                                << "листов.";
        QTest::newRow("trailing blanks") << 13 << "    2.6 Сварка"
                                         << "   Здесь Вы найдете"
                                         << "свои значения.  ";
        QTest::newRow("last") << 27 << "4.     ?"
                              << "   Здесь содержится информация о авторе и данная помощь."
                              << "помощь.";
    }
    void helpTexts()
    {
        QFETCH(int, row);
        QFETCH(QString, item);
        QFETCH(QString, begins);
        QFETCH(QString, ends);
        Форма26* help = testing::open<Форма26>();
        QCOMPARE(help->Список1->item(row)->text(), item);
        // A real click on the item's centre, rather than setCurrentRow, covers the mouse path from
        // the list to the text panel.
        QTest::mouseClick(help->Список1->viewport(), Qt::LeftButton, {},
            help->Список1->visualItemRect(help->Список1->item(row)).center());
        const QString shown = help->Метка1->toPlainText();
        QVERIFY2(shown.startsWith(begins), qPrintable(shown));
        QVERIFY2(shown.endsWith(ends), qPrintable(shown));
        // The panel must equal ТекстСправки called with the item's full text, blanks included.
        QCOMPARE(shown, ТекстСправки(item));
    }

    // Every topic shows whole without scrolling, in a panel inside its frame inside the window,
    // and the list shows whole rows.
    void helpShowsEveryTopicWhole()
    {
        Форма26* help = testing::open<Форма26>();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QPlainTextEdit* panel = help->Метка1;
        QCOMPARE(panel->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(panel->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // For every row, the first character must start at or below 0 and the last must end above
        // the viewport's bottom, with no vertical scroll range. A topic that needed scrolling
        // fails on its item name.
        for (int row = 0; row < help->Список1->count(); ++row) {
            help->Список1->setCurrentRow(row);
            QCoreApplication::processEvents();
            const QString item = help->Список1->item(row)->text();
            QCOMPARE(panel->toPlainText(), ТекстСправки(item));
            QTextCursor end(panel->document());
            end.movePosition(QTextCursor::End);
            QVERIFY2(panel->cursorRect(end).bottom() < panel->viewport()->height(), qPrintable(item));
            QVERIFY2(panel->cursorRect(QTextCursor(panel->document())).top() >= 0, qPrintable(item));
            QCOMPARE(panel->verticalScrollBar()->maximum(), 0);
        }
        // The list viewport's height must be a whole multiple of one row's height, so no row is
        // shown cut.
        QCOMPARE(help->Список1->viewport()->height() % help->Список1->sizeHintForRow(0), 0);
        // Рамка1 must lie inside the window, the panel inside Рамка1, and Рамка1's top below the
        // list's bottom edge.
        const QRect frame(help->Рамка1->mapTo(help, QPoint(0, 0)), help->Рамка1->size());
        QVERIFY(help->rect().contains(frame));
        QVERIFY(help->Рамка1->rect().contains(panel->geometry()));
        QVERIFY(frame.top() > help->Список1->mapTo(help, QPoint(0, help->Список1->height())).y());
        help->Список1->setCurrentRow(3);
        testing::shoot(help, QStringLiteral("help-per-cent"));
    }

    void everyTopicButTheFirstHasItsOwnText()
    {
        // The 28 topics give 28 distinct texts, so no two share one.
        QSet<QString> texts;
        for (const ТемаСправки& topic : ТемыСправки())
            texts.insert(ТекстСправки(topic.пункт));
        QCOMPARE(texts.size(), 28);
        // Lookups match the item text exactly. Without its trailing blank, "1.1 Основные
        // особенности", with or without the leading blanks, gives ТекстБезРаздела rather than the
        // text helpOpensOnTopicOnePointOne sees.
        QCOMPARE(ТекстСправки(QStringLiteral("1.1 Основные особенности")), ТекстБезРаздела);
        QCOMPARE(ТекстСправки(QStringLiteral("    1.1 Основные особенности")), ТекстБезРаздела);
    }

    void arrowKeysWalkTheTopics()
    {
        Форма26* help = testing::open<Форма26>();
        help->Список1->setFocus();
        // Down from row 1 shows 1.2's text. Two presses of Up reach row 0, whose text is
        // ТекстБезРаздела.
        QTest::keyClick(help->Список1, Qt::Key_Down);
        QCOMPARE(
            help->Метка1->toPlainText(), ТекстСправки(QStringLiteral("    1.2 Арифметические вычисления")));
        QTest::keyClick(help->Список1, Qt::Key_Up);
        QTest::keyClick(help->Список1, Qt::Key_Up);
        QCOMPARE(help->Метка1->toPlainText(), ТекстБезРаздела);
    }

    void copyTakesTheEditedText()
    {
        Форма26* help = testing::open<Форма26>();
        // Row 13's text ends in two blanks, and Копир copies them as they stand.
        help->Список1->setCurrentRow(13);
        help->Копир->trigger();
        QVERIFY(platform::ТекстБуфера().endsWith(QStringLiteral("значения.  ")));
        help->Метка1->setFocus();
        help->Метка1->moveCursor(QTextCursor::End);
        // A "!" typed at the end appears in the next copy, so Копир takes the panel's current
        // text, edits included, rather than the stored topic text.
        testing::type(help->Метка1, QStringLiteral("!"));
        help->Копир->trigger();
        QVERIFY(platform::ТекстБуфера().endsWith(QStringLiteral("значения.  !")));
        // авп is disabled. Выход1 closes the window, and after posted deletions no instance
        // remains.
        QVERIFY(!help->авп->isEnabled());
        help->Выход1->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!platform::Экземпляр<Форма26>());
    }
};

KORVEIN_TEST_MAIN(MainShellTest)
#include "tst_main.moc"
