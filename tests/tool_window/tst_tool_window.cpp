// The tool-window kit: the drawing with its letters and fields, the ways table applied by the
// option buttons, and the topic list.
#include "platform/system.h"
#include "tests/support/support.h"
#include "tests/support/test_main.h"
#include "tool_window/drawing.h"
#include "tool_window/tool_window.h"
#include "tool_window/topic_list.h"
#include "tool_window/ways.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Picture resources shared by the drawing, the ways and the topic list; Буквы names all four
// letters the test window puts on its drawing, and the colour checks loop over every one of them.
const QString Треугольник = u":/kit-test/triangle.svg"_s;
const QString Прямоугольный = u":/kit-test/right_triangle.svg"_s;
const QStringList Буквы = { u"a"_s, u"b"_s, u"c"_s, u"α"_s };

// A triangle window as the figure windows are built: two ways, three inputs, a drawing
// carrying its letters, a result with its caption, and one more result beside it. No way is
// chosen until a test clicks an option.
class Окно : public kit::ОкноИнструмента {
public:
    Окно()
        : ОкноИнструмента({ .имя = u"Окно"_s, .заголовок = u"Треугольник"_s, .ширина = 6900, .высота = 3150 })
    {
        auto* группа = kit::ГруппаОпций(this);
        Опция1 = kit::Опция(this, группа, u"Опция1"_s, u"По трём сторонам"_s, 120, 120, 2700, 285);
        Опция2 = kit::Опция(this, группа, u"Опция2"_s, u"По двум катетам"_s, 120, 450, 2700, 285);
        // Three input rows, 420 apart: i = 0, 1, 2 give t = 900, 1320, 1740. Each caption sits 15
        // below its input's top.
        for (int i = 0; i < 3; ++i) {
            const double t = 900 + i * 420;
            Метки.append(kit::Надпись(this, u"Метка%1"_s.arg(i + 1), {}, 120, t + 15, 1500, 285));
            Входы.append(kit::Ввод(this, u"Текст%1"_s.arg(i + 1), 1680, t, 1100, 315));
        }
        // Each letter gets the same name and text. Tests find the letter's label by that name with
        // testing::child, so renaming a letter breaks those lookups.
        Рисунок1 = kit::Чертёж::Создать(this, u"Рисунок1"_s, Треугольник, 3000, 120, 3600, 2700);
        Рисунок1->Буква(u"a"_s, u"a"_s, 1590, 1890);
        Рисунок1->Буква(u"b"_s, u"b"_s, 3060, 900);
        Рисунок1->Буква(u"c"_s, u"c"_s, 1200, 720);
        Рисунок1->Буква(u"α"_s, u"α"_s, 870, 1350);
        // Метка4 and Текст4 are children of the drawing, not the window, so hiding Рисунок1 hides
        // them too. They also follow Входы[2] in the tab order. Метка5 and Текст5 stay on the
        // window.
        Метка4 = kit::Надпись(Рисунок1, u"Метка4"_s, {}, 120, 2355, 1500, 285);
        Текст4 = kit::Результат(Рисунок1, u"Текст4"_s, 1680, 2325, 1100, 315);
        Метка5 = kit::Надпись(this, u"Метка5"_s, {}, 120, 2580, 1500, 285);
        Текст5 = kit::Результат(this, u"Текст5"_s, 1680, 2550, 1100, 315);

        // Each option applies its own way to a list of elements rebuilt by Элементы() at the
        // moment of the click.
        kit::ПриВыборе(Опция1, [this] { kit::ПрименитьСпособ(поТрёмСторонам, Элементы()); });
        kit::ПриВыборе(Опция2, [this] { kit::ПрименитьСпособ(поДвумКатетам, Элементы()); });
        // Tests allocate the window with new and never delete it; closing it in cleanup frees it.
        setAttribute(Qt::WA_DeleteOnClose);
    }

    // Only captions, inputs and the drawing are handed to a way. The result fields Текст4 and
    // Текст5 are not, which is why aWayComputesNothing… expects their text to survive a switch.
    kit::ЭлементыСпособа Элементы()
    {
        return { .подписиВходов = Метки,
            .входы = { Входы.begin(), Входы.end() },
            .подписиРезультатов = { Метка4, Метка5 },
            .чертёж = Рисунок1 };
    }

    // An empty показаныВходы leaves all three inputs shown, as the "back to three sides" row
    // expects. Given letters a, b, c turn red, and α stays black as a sought letter.
    const kit::Способ поТрёмСторонам { .подписиВходов = { u"Сторона a"_s, u"Сторона b"_s, u"Сторона c"_s },
        .подписиРезультатов = { u"Угол α"_s, u"Площадь"_s },
        .показаныВходы = {},
        .данныеБуквы = { u"a"_s, u"b"_s, u"c"_s },
        .искомыеБуквы = { u"α"_s },
        .картинка = Треугольник };
    // The false third entry hides Входы[2], and the test expects that hidden input to be emptied.
    // Both c and α are sought here, so only a and b are red.
    const kit::Способ поДвумКатетам { .подписиВходов = { u"Катет a"_s, u"Катет b"_s },
        .подписиРезультатов = { u"Гипотенуза c"_s, u"Площадь"_s },
        .показаныВходы = { true, true, false },
        .данныеБуквы = { u"a"_s, u"b"_s },
        .искомыеБуквы = { u"c"_s, u"α"_s },
        .картинка = Прямоугольный };

    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QList<QLabel*> Метки;
    QList<QLineEdit*> Входы;
    kit::Чертёж* Рисунок1;
    QLabel* Метка4;
    QLineEdit* Текст4;
    QLabel* Метка5;
    QLineEdit* Текст5;
};

// The grab is converted to RGB32 so pixelColor reads every snapshot in one format.
QImage Снимок(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Red pixels in the rectangle, smoothed edges of a red glyph included; the test pictures hold
// no red of their own.
int Красных(const QImage& снимок, const QRect& где)
{
    // The rectangle is walked inclusively from top() to bottom(), which covers exactly its width ×
    // height pixels. For example, (200, 90, 90) counts as red, while (200, 120, 90) fails the
    // green bound.
    int count = 0;
    for (int y = где.top(); y <= где.bottom(); ++y)
        for (int x = где.left(); x <= где.right(); ++x) {
            const QColor цвет = снимок.pixelColor(x, y);
            count += цвет.red() > 160 && цвет.green() < 110 && цвет.blue() < 110;
        }
    return count;
}

// Keeps only the visible captions, in order. With two legs, the hidden Метка3 drops out and two
// captions remain.
QStringList Показанные(const QList<QLabel*>& метки)
{
    QStringList shown;
    for (QLabel* метка : метки)
        if (метка->isVisible())
            shown.append(метка->text());
    return shown;
}

} // namespace

class ToolWindowKitTest : public QObject {
    Q_OBJECT
private slots:
    // prepare() installs failOnWarnings, so any Qt warning or critical message inside a test
    // function fails it.
    void initTestCase() { testing::prepare(); }
    // Closes every window after each test function, which frees the Окно instances created with
    // new.
    void cleanup() { testing::closeAll(); }

    // Drawing.
    void lettersShowTheColourGivenByName_data()
    {
        // given letters are made given first, then computed ones are made computed; red lists the
        // letters expected red afterwards.
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("computed");
        QTest::addColumn<QStringList>("red");
        QTest::newRow("new letters are computed") << QStringList() << QStringList() << QStringList();
        QTest::newRow("one given") << QStringList { "b" } << QStringList() << QStringList { "b" };
        QTest::newRow("Greek name") << QStringList { "α", "a" } << QStringList() << QStringList { "α", "a" };
        // a is first given and then computed, and the later call wins, so only c ends red.
        QTest::newRow("given, then computed")
            << QStringList { "a", "c" } << QStringList { "a" } << QStringList { "c" };
    }
    void lettersShowTheColourGivenByName()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, computed);
        QFETCH(QStringList, red);
        auto* окно = new Окно;
        окно->show();
        for (const QString& буква : given)
            окно->Рисунок1->Данная(буква);
        for (const QString& буква : computed)
            окно->Рисунок1->Искомая(буква);
        // Letter geometry is relative to Рисунок1, its parent, so grabbing Рисунок1 itself lines
        // the rectangles up with the snapshot.
        const QImage снимок = Снимок(окно->Рисунок1);
        for (const QString& буква : Буквы) {
            const bool данная = red.contains(буква);
            QCOMPARE(окно->Рисунок1->ЦветБуквы(буква), данная ? QColor(255, 0, 0) : QColor(0, 0, 0));
            const QRect где = testing::child<QLabel>(окно->Рисунок1, буква)->geometry();
            // More than 5 red pixels means a red glyph. A black letter must stay at 5 or fewer,
            // which holds because the pictures contain no red.
            QVERIFY2((Красных(снимок, где) > 5) == данная, qPrintable(буква));
        }
        testing::shoot(окно, u"drawing"_s);
    }

    void hidingTheDrawingHidesItsLettersAndFields()
    {
        auto* окно = new Окно;
        окно->show();
        QLabel* a = testing::child<QLabel>(окно, u"a"_s);
        QVERIFY(a->isVisible() && окно->Текст4->isVisible() && окно->Метка4->isVisible());
        окно->Рисунок1->hide();
        QVERIFY(!a->isVisible() && !окно->Текст4->isVisible() && !окно->Метка4->isVisible());
        QVERIFY(окно->Текст5->isVisible());
        // A field hidden on its own stays hidden when its parent is shown again, since isVisible
        // needs its own flag as well as every ancestor's.
        окно->Текст4->hide();
        окно->Рисунок1->show();
        QVERIFY(a->isVisible() && окно->Метка4->isVisible());
        QVERIFY(!окно->Текст4->isVisible());
    }

    void anotherPictureKeepsTheLetters()
    {
        auto* окно = new Окно;
        окно->show();
        kit::Чертёж* рисунок = окно->Рисунок1;
        рисунок->Данная(u"b"_s);
        QLabel* b = testing::child<QLabel>(рисунок, u"b"_s);
        const QRect где = b->geometry();
        const QImage прежняя = рисунок->pixmap().toImage();
        // Changing the picture must keep the very same letter label, at the same geometry and
        // still red. The new pixmap must equal platform::Картинка scaled to the drawing's size.
        рисунок->Картинка(Прямоугольный);
        QCOMPARE(рисунок->Картинка(), Прямоугольный);
        QVERIFY(рисунок->pixmap().toImage() != прежняя);
        QCOMPARE(рисунок->pixmap().toImage(), platform::Картинка(Прямоугольный, рисунок->size()).toImage());
        QCOMPARE(testing::child<QLabel>(рисунок, u"b"_s), b);
        QCOMPARE(b->geometry(), где);
        QCOMPARE(рисунок->ЦветБуквы(u"b"_s), QColor(255, 0, 0));
        QVERIFY(Красных(Снимок(рисунок), где) > 5);
    }

    void fieldsOnTheDrawingAreFoundAndTabbedInOrder()
    {
        auto* окно = new Окно;
        окно->show();
        // Tab moves focus only in an active window, so the test waits for activation before
        // pressing keys.
        QVERIFY(QTest::qWaitForWindowActive(окно));
        QCOMPARE(окно->findChild<QLineEdit*>(u"Текст4"_s), окно->Текст4);
        QCOMPARE(окно->findChild<QLabel*>(u"Метка4"_s), окно->Метка4);
        окно->Входы[2]->setFocus();
        QTest::keyClick(окно->Входы[2], Qt::Key_Tab);
        // Tab from the last input goes to Текст4 on the drawing, and then on to Текст5 on the
        // window.
        QCOMPARE(QApplication::focusWidget(), окно->Текст4);
        QTest::keyClick(окно->Текст4, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), окно->Текст5);
    }

    // Ways.
    void anOptionAppliesItsWay_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QStringList>("inputCaptions");
        QTest::addColumn<int>("inputsShown");
        QTest::addColumn<QStringList>("resultCaptions");
        QTest::addColumn<QStringList>("red");
        QTest::addColumn<QString>("picture");
        // Each row clicks first and then then, so the second way must undo what the first applied.
        // For two legs, that means the third caption and input are hidden, and c is no longer red.
        QTest::newRow("two legs") << "Опция1"
                                  << "Опция2" << QStringList { "Катет a", "Катет b" } << 2
                                  << QStringList { "Гипотенуза c", "Площадь" } << QStringList { "a", "b" }
                                  << Прямоугольный;
        QTest::newRow("back to three sides")
            << "Опция2"
            << "Опция1" << QStringList { "Сторона a", "Сторона b", "Сторона c" } << 3
            << QStringList { "Угол α", "Площадь" } << QStringList { "a", "b", "c" } << Треугольник;
    }
    void anOptionAppliesItsWay()
    {
        QFETCH(QString, first);
        QFETCH(QString, then);
        QFETCH(QStringList, inputCaptions);
        QFETCH(int, inputsShown);
        QFETCH(QStringList, resultCaptions);
        QFETCH(QStringList, red);
        QFETCH(QString, picture);
        auto* окно = new Окно;
        окно->show();
        testing::click(testing::child<QRadioButton>(окно, first));
        testing::click(testing::child<QRadioButton>(окно, then));
        QCOMPARE(Показанные(окно->Метки), inputCaptions);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(окно->Входы[i]->isVisible(), i < inputsShown);
        QCOMPARE(Показанные({ окно->Метка4, окно->Метка5 }), resultCaptions);
        for (const QString& буква : Буквы)
            QCOMPARE(
                окно->Рисунок1->ЦветБуквы(буква), red.contains(буква) ? QColor(255, 0, 0) : QColor(0, 0, 0));
        QCOMPARE(окно->Рисунок1->Картинка(), picture);
        testing::shoot(окно, u"way-"_s + then);
    }

    void aWayComputesNothingAndEmptiesOnlyTheInputsItHides()
    {
        auto* окно = new Окно;
        окно->show();
        testing::Boxes boxes;
        for (QLineEdit* вход : окно->Входы)
            testing::type(вход, u"3"_s);
        // Comma decimals, as the program writes results.
        окно->Текст4->setText(u"41,4"_s);
        окно->Текст5->setText(u"4,5"_s);
        // textEdited fires only on user edits, so a count of 0 shows the way changed inputs only
        // from code.
        QSignalSpy edited(окно->Входы[0], &QLineEdit::textEdited);
        testing::click(окно->Опция2);
        QCOMPARE(окно->Входы[0]->text(), u"3"_s);
        QCOMPARE(окно->Входы[1]->text(), u"3"_s);
        // Only the input hidden by two legs is emptied; the two still shown keep their "3".
        QCOMPARE(окно->Входы[2]->text(), QString());
        testing::click(окно->Опция1);
        QVERIFY(окно->Входы[2]->isVisible());
        // Showing the third input again does not bring back its old text.
        QCOMPARE(окно->Входы[2]->text(), QString());
        QCOMPARE(окно->Текст4->text(), u"41,4"_s);
        QCOMPARE(окно->Текст5->text(), u"4,5"_s);
        QCOMPARE(edited.count(), 0);
        QCOMPARE(boxes.count(), 0);
    }

    void aWayWithoutADrawingOrCaptionsStillShowsAndHides()
    {
        QWidget окно;
        QLineEdit первое(&окно), второе(&окно);
        второе.setText(u"7"_s);
        окно.show();
        // No drawing and no result captions are given. показаныВходы has more entries than
        // подписиВходов, and the hidden second field still loses its "7".
        kit::ПрименитьСпособ({ .подписиВходов = { u"x"_s }, .показаныВходы = { true, false } },
            { .входы = { &первое, &второе } });
        QVERIFY(первое.isVisible());
        QVERIFY(!второе.isVisible());
        QCOMPARE(второе.text(), QString());
    }

    // Topic list.
    void choosingATopicShowsItsTextAndPicture_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("picture");
        // A topic added with empty text shows the БезТекста placeholder, while its picture is
        // still drawn.
        QTest::newRow("mouse, no text of its own") << "mouse"
                                                   << "Прямоугольный"
                                                   << "Выберите тему" << Прямоугольный;
        // A topic with no picture must clear the picture left by the topic chosen before it,
        // Треугольник.
        QTest::newRow("mouse, no picture") << "mouse"
                                           << "Сноска"
                                           << "Только текст" << QString();
        // Starting from Треугольник at row 0, two Down presses reach row 2, Сноска.
        QTest::newRow("arrow keys") << "keys"
                                    << "Сноска"
                                    << "Только текст" << QString();
        QTest::newRow("code") << "code"
                              << "Пусто"
                              << "Выберите тему" << QString();
    }
    void choosingATopicShowsItsTextAndPicture()
    {
        QFETCH(QString, how);
        QFETCH(QString, topic);
        QFETCH(QString, text);
        QFETCH(QString, picture);
        QWidget окно;
        auto* список = new QListWidget(&окно);
        список->setGeometry(0, 0, 200, 120);
        auto* панель = new QLabel(&окно);
        auto* рисунок = new QLabel(&окно);
        рисунок->setGeometry(200, 0, 120, 90);
        auto* темы = new kit::СписокТем(список, панель, рисунок);
        темы->БезТекста(u"Выберите тему"_s);
        темы->Добавить(u"Треугольник"_s, u"Три стороны"_s, Треугольник);
        темы->Добавить(u"Прямоугольный"_s, {}, Прямоугольный);
        темы->Добавить(u"Сноска"_s, u"Только текст"_s);
        темы->Добавить(u"Пусто"_s, {});
        окно.show();
        // Every row starts from Треугольник chosen by code; Выбрать returns true for a known
        // topic.
        QVERIFY(темы->Выбрать(u"Треугольник"_s));
        QCOMPARE(панель->text(), u"Три стороны"_s);
        QCOMPARE(рисунок->pixmap().toImage(), platform::Картинка(Треугольник, рисунок->size()).toImage());

        if (how == "mouse") {
            QListWidgetItem* item = список->findItems(topic, Qt::MatchExactly).first();
            // The click goes to the viewport at the centre of the item's rectangle, which is in
            // viewport coordinates.
            QTest::mouseClick(список->viewport(), Qt::LeftButton, {}, список->visualItemRect(item).center());
        } else if (how == "keys") {
            список->setFocus();
            QTest::keyClick(список, Qt::Key_Down);
            QTest::keyClick(список, Qt::Key_Down);
        } else {
            QVERIFY(темы->Выбрать(topic));
        }
        QCOMPARE(список->currentItem()->text(), topic);
        QCOMPARE(панель->text(), text);
        if (picture.isEmpty())
            QVERIFY(рисунок->pixmap().isNull());
        else
            QCOMPARE(рисунок->pixmap().toImage(), platform::Картинка(picture, рисунок->size()).toImage());
    }

    void choosingTheCurrentTopicByCodeShowsItAgain()
    {
        QWidget окно;
        auto* список = new QListWidget(&окно);
        auto* панель = new QPlainTextEdit(&окно);
        // Built without a picture label; the panel here is a QPlainTextEdit.
        auto* темы = new kit::СписокТем(список, панель);
        темы->Добавить(u"Один"_s, u"Первый текст"_s);
        темы->Добавить(u"Два"_s, u"Второй текст"_s);
        QVERIFY(темы->Выбрать(u"Два"_s));
        панель->setPlainText(u"правка"_s);
        // An unknown topic returns false and leaves the panel's edited text alone.
        QVERIFY(!темы->Выбрать(u"Три"_s));
        QCOMPARE(панель->toPlainText(), u"правка"_s);
        // Choosing the topic that is already current writes its text again, even though the
        // current row does not change.
        QVERIFY(темы->Выбрать(u"Два"_s));
        QCOMPARE(панель->toPlainText(), u"Второй текст"_s);
    }

    // Every list the kit builds opens at most 16 rows tall, whatever its kind, so a window still
    // to come gets it too.
    void kitListsOpenAtMostSixteenRows_data()
    {
        // kind 0 is a drop-down list, 1 an editable list, and 2 СписокЗнаков, which fills itself
        // and ignores пункты.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("rows");
        QTest::newRow("drop-down, long") << 0 << 40 << 16;
        QTest::newRow("editable, long") << 1 << 40 << 16;
        QTest::newRow("drop-down, short") << 0 << 5 << 5;
        // For kind 2, items only sets the expectation: 16 rows shown, and since 16 > 16 is false,
        // no scrolling.
        QTest::newRow("decimals") << 2 << 16 << 16;
    }
    void kitListsOpenAtMostSixteenRows()
    {
        QFETCH(int, kind);
        QFETCH(int, items);
        QFETCH(int, rows);
        QWidget окно;
        QStringList пункты;
        for (int i = 0; i < items; ++i)
            пункты << QString::number(i);
        QComboBox* список = kind == 0 ? kit::ВыпадающийСписок(&окно, u"Список"_s, пункты, 120, 120, 1200, 315)
            : kind == 1 ? kit::Список(&окно, u"Список"_s, пункты, 120, 120, 1200, 315)
                        : kit::СписокЗнаков(&окно, u"Список"_s, 120, 120, 1200, 315);
        окно.show();
        const testing::OpenList open = testing::openList(список, u"kit-list"_s);
        QCOMPARE(open.rows, rows);
        // Scrolling is expected exactly when there are more items than the 16 visible rows. For
        // example, 40 items scroll, while 5 do not.
        QCOMPARE(open.scrolls, items > 16);
    }
};

// The test runs under platform::Приложение with the DPI fixed at 96 before any window is made,
// which keeps grabbed pixels and geometry the same from machine to machine.
KORVEIN_TEST_MAIN(ToolWindowKitTest)
#include "tst_tool_window.moc"
