// The conversions: numbers and sums in words, Roman numerals, the number-in-words window, the
// unit window with its factor table and the temperature window, driven as a person does.
#include "conversions/number_words.h"
#include "conversions/roman.h"
#include "conversions/temperature.h"
#include "conversions/units.h"
#include "conversions/words.h"
#include "main/main_window.h"
#include "platform/number.h"
#include "platform/system.h"
#include "tests/support/support.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QSet>
#include <QtTest>

using namespace Qt::StringLiterals;
using testing::Boxes;
using testing::text;

class ConversionsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test function, so every test below starts from whatever
    // testing::prepare sets up.
    void initTestCase() { testing::prepare(); }
    // Qt calls cleanup after every test function and every data row, so closing all windows here
    // lets each row open its window afresh instead of seeing what the previous row left behind.
    void cleanup() { testing::closeAll(); }

    // ---- Numbers in words ----

    void numberWords_data()
    {
        // The gender column takes 1, 2 or 3. The rows show 1 giving один, одна and одно, and 2
        // giving два, две and два, so only one and two change with it.
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("gender");
        QTest::addColumn<QString>("words");
        // The row name joins the value and the gender, such as "21 g2", so rows with the same
        // value stay distinct.
        const auto row = [](const char* v, int g, const QString& w) {
            QTest::addRow("%s g%d", v, g) << QString::fromUtf8(v) << g << w;
        };
        row("0", 1, u"ноль"_s);
        row("1", 1, u"один"_s);
        row("1", 2, u"одна"_s);
        row("1", 3, u"одно"_s);
        row("2", 1, u"два"_s);
        row("2", 2, u"две"_s);
        row("2", 3, u"два"_s);
        row("5", 2, u"пять"_s);
        row("11", 3, u"одиннадцать"_s);
        row("12", 2, u"двенадцать"_s);
        row("21", 1, u"двадцать один"_s);
        row("21", 2, u"двадцать одна"_s);
        row("100", 1, u"сто"_s);
        row("110", 1, u"сто десять"_s);
        row("101", 1, u"сто один"_s);
        // The thousands group keeps its own feminine form whatever the gender: 1000 with gender 3
        // still reads одна тысяча, and only the last group, as in 1001, takes одно.
        row("1000", 1, u"одна тысяча"_s);
        row("1000", 3, u"одна тысяча"_s);
        row("1001", 3, u"одна тысяча одно"_s);
        row("2000", 1, u"две тысячи"_s);
        row("5000", 1, u"пять тысяч"_s);
        row("12000", 1, u"двенадцать тысяч"_s);
        row("1000000", 1, u"один миллион"_s);
        // Zero groups vanish from the words: 1000001000 splits into 1|000|001|000, and only the
        // billion and the thousand are read.
        row("1000001000", 1, u"один миллиард одна тысяча"_s);
        row("1000000000000", 1, u"один триллион"_s);
        row("2000000000000", 1, u"два триллиона"_s);
        row("-5", 1, u"минус пять"_s);
        // Fifteen nines is the largest value these rows spell out in full.
        row("999999999999999", 1,
            u"девятьсот девяносто девять триллионов девятьсот девяносто девять миллиардов девятьсот "
            u"девяносто девять миллионов девятьсот девяносто девять тысяч девятьсот девяносто девять"_s);
        // From 1E+15 up the words become <много>. 999999999999999,5 joins them because it rounds
        // up to 1E+15, and a minus is still spelled before it.
        row("1E+15", 1, u"<много>"_s);
        row("999999999999999,5", 1, u"<много>"_s);
        row("-1E+15", 1, u"минус <много>"_s);
        row("1E+300", 1, u"<много>"_s);
        // Fractions round to the nearest whole number before spelling, with halves going up: 5,5
        // gives шесть and 0,5 gives один, while 5,4 and 0,4 fall back.
        row("5,5", 1, u"шесть"_s);
        row("5,4", 1, u"пять"_s);
        row("0,5", 1, u"один"_s);
        row("0,4", 1, u"ноль"_s);
        // A negative value that rounds to zero loses its minus, so -0,4 gives ноль, while -0,6
        // rounds to -1 and keeps it.
        row("-0,4", 1, u"ноль"_s);
        row("-0,6", 1, u"минус один"_s);
    }
    void numberWords()
    {
        QFETCH(QString, value);
        QFETCH(int, gender);
        QFETCH(QString, words);
        // Empty noun forms spell the bare number with no noun after it.
        QCOMPARE(conversions::ПрописьЧисла(value, gender, {}, {}, {}), words);
    }

    // Noun forms follow the last two digits, and a round number still takes its noun.
    void numberWordsWithNoun_data()
    {
        // The value column is a double here, so these rows call the overload that takes a number,
        // not text.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("words");
        QTest::newRow("0") << 0.0 << u"ноль рублей"_s;
        QTest::newRow("11") << 11.0 << u"одиннадцать рублей"_s;
        // 21 ends in 1 outside the teens and takes the singular рубль, and 22 ends in 2 and takes
        // рубля. 11 is a teen and takes рублей, like 0 and 1000.
        QTest::newRow("21") << 21.0 << u"двадцать один рубль"_s;
        QTest::newRow("22") << 22.0 << u"двадцать два рубля"_s;
        QTest::newRow("1000") << 1000.0 << u"одна тысяча рублей"_s;
        // <много> still takes the plural noun.
        QTest::newRow("1E15") << 1e15 << u"<много> рублей"_s;
    }
    void numberWordsWithNoun()
    {
        QFETCH(double, value);
        QFETCH(QString, words);
        QCOMPARE(conversions::ПрописьЧисла(value, 1, u"рубль"_s, u"рубля"_s, u"рублей"_s), words);
    }

    void groupWords()
    {
        // A group of three zeros gives an empty string with no noun, so an all-zero group adds
        // nothing to the words.
        QCOMPARE(conversions::ПрописьТройки(u"000", 1, u"рубль"_s, u"рубля"_s, u"рублей"_s), QString());
        // The result starts with a space so that groups can be joined one after another, and the
        // teen 12 selects the third noun form.
        QCOMPARE(conversions::ПрописьТройки(u"012", 1, u"рубль"_s, u"рубля"_s, u"рублей"_s),
            u" двенадцать рублей"_s);
        // With no nouns the text ends in a space, and gender 2 turns the last digit into одна.
        QCOMPARE(conversions::ПрописьТройки(u"921", 2, {}, {}, {}), u" девятьсот двадцать одна "_s);
    }

    void moneyWords_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("words");
        const auto row = [](const char* c, const char* v, const QString& w) {
            // The row name joins currency and value, such as "рубль 1,01".
            QTest::addRow("%s %s", c, v) << QString::fromUtf8(c) << QString::fromUtf8(v) << w;
        };
        row("рубль", "0", u"ноль рублей, ноль копеек"_s);
        row("рубль", "0,5", u"ноль рублей, пятьдесят копеек"_s);
        // Each part takes the gender and noun form of its own unit: копейка is feminine, so 1,01
        // reads один рубль, одна копейка.
        row("рубль", "1,01", u"один рубль, одна копейка"_s);
        row("рубль", "2", u"два рубля, ноль копеек"_s);
        // Trailing zeros after the comma make no difference, and whole sums still spell ноль
        // копеек.
        row("рубль", "2,00", u"два рубля, ноль копеек"_s);
        row("рубль", "11,11", u"одиннадцать рублей, одиннадцать копеек"_s);
        row("рубль", "21,21", u"двадцать один рубль, двадцать одна копейка"_s);
        row("рубль", "1000", u"одна тысяча рублей, ноль копеек"_s);
        row("рубль", "1001,02", u"одна тысяча один рубль, две копейки"_s);
        // The sum rounds to whole kopecks before it splits: 3,999 becomes 4,00, so the kopecks
        // roll over into the roubles.
        row("рубль", "3,999", u"четыре рубля, ноль копеек"_s);
        // Half a kopeck rounds up: 0,125 gives 13 kopecks, and 1,005 gives one rouble one kopeck
        // even though 1,005 has no exact binary double.
        row("рубль", "0,125", u"ноль рублей, тринадцать копеек"_s);
        row("рубль", "1,005", u"один рубль, одна копейка"_s);
        row("рубль", "-5,5", u"минус пять рублей, пятьдесят копеек"_s);
        // The minus stays when only the roubles are zero (-0,5), but a sum that rounds to 0,00
        // (-0,004) drops it.
        row("рубль", "-0,5", u"минус ноль рублей, пятьдесят копеек"_s);
        row("рубль", "-0,004", u"ноль рублей, ноль копеек"_s);
        // Above the spelled range the roubles read <много> and the kopecks stay ноль.
        row("рубль", "1E+15", u"<много> рублей, ноль копеек"_s);
        row("рубль", "1E+300", u"<много> рублей, ноль копеек"_s);
        row("доллар", "1,01", u"один доллар, один цент"_s);
        row("доллар", "2,22", u"два доллара, двадцать два цента"_s);
        // евро keeps one form while евроцент changes: один евроцент, двадцать два евроцента, ноль
        // евроцентов.
        row("евро", "1,01", u"один евро, один евроцент"_s);
        row("евро", "2,22", u"два евро, двадцать два евроцента"_s);
        row("евро", "5", u"пять евро, ноль евроцентов"_s);
        // марка is feminine, so 1 reads одна марка and 2 reads две марки, while пфеннинг is
        // masculine.
        row("марка", "1,01", u"одна марка, один пфеннинг"_s);
        row("марка", "2,22", u"две марки, двадцать два пфеннинга"_s);
        row("марка", "5", u"пять марок, ноль пфеннингов"_s);
    }
    void moneyWords()
    {
        QFETCH(QString, currency);
        QFETCH(QString, value);
        QFETCH(QString, words);
        // The sum helper picks the function for the currency, so one table covers all four.
        QCOMPARE(sum(currency, value), words);
    }

    // 1E400 lies past the double range. 1E+300 above, by contrast, is read as a number and gives
    // <много> or an empty numeral.
    void wordsOfNoNumberFail_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("empty") << QString();
        QTest::newRow("letters") << u"abc"_s;
        QTest::newRow("beyond range") << u"1E400"_s;
    }
    void wordsOfNoNumberFail()
    {
        QFETCH(QString, value);
        // Each of the four sums, the number spelling and the Roman numeral must throw НеЧисло for
        // every value, so none of them turns a failed parse into a text result.
        for (const QString& currency : { u"рубль"_s, u"доллар"_s, u"евро"_s, u"марка"_s })
            QVERIFY_THROWS_EXCEPTION(platform::НеЧисло, sum(currency, value));
        QVERIFY_THROWS_EXCEPTION(platform::НеЧисло, conversions::ПрописьЧисла(value, 1, {}, {}, {}));
        QVERIFY_THROWS_EXCEPTION(platform::НеЧисло, conversions::ВРимское(value));
    }

    // ---- Roman numerals ----

    void roman_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("roman");
        const auto row = [](const char* v, const char* r) {
            // The row name is the value alone, since each value has exactly one numeral.
            QTest::addRow("%s", v) << QString::fromUtf8(v) << QString::fromUtf8(r);
        };
        row("1", "I");
        row("4", "IV");
        row("9", "IX");
        row("14", "XIV");
        row("40", "XL");
        row("90", "XC");
        row("400", "CD");
        row("900", "CM");
        row("1000", "M");
        row("1994", "MCMXCIV");
        row("2005", "MMV");
        row("3888", "MMMDCCCLXXXVIII");
        row("3999", "MMMCMXCIX");
        // A fraction is cut off, not rounded: 12,9 gives XII, and 3999,9 still gives MMMCMXCIX.
        row("12,9", "XII");
        row("3999,9", "MMMCMXCIX");
        // Values outside 1 to 3999 after the cut give an empty string, not an exception. 0, 0,5,
        // 4000, negatives and 1E+300 all do this.
        row("0", "");
        row("0,5", "");
        row("4000", "");
        row("9999", "");
        row("12345", "");
        row("-5", "");
        row("-0,5", "");
        row("1E+300", "");
    }
    void roman()
    {
        QFETCH(QString, value);
        QFETCH(QString, roman);
        QCOMPARE(conversions::ВРимское(value), roman);
    }

    // ---- Number-in-words window ----

    // Opening spells register Y in roubles and puts the words on the clipboard; a Y that is no
    // number gives one message and keeps the clipboard.
    void wordsWindowOpensFromY_data()
    {
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("roman");
        QTest::addColumn<QString>("message");
        // An empty roman column means the numeral and its caption stay hidden. A non-empty message
        // column means the run fails and one box is expected.
        QTest::newRow("zero") << u"0"_s << u"ноль рублей, ноль копеек"_s << QString() << QString();
        QTest::newRow("huge") << u"1E+300"_s << u"<много> рублей, ноль копеек"_s << QString() << QString();
        QTest::newRow("twelve") << u"12,7"_s << u"двенадцать рублей, семьдесят копеек"_s << u"XII"_s
                                << QString();
        QTest::newRow("negative") << u"-5"_s << u"минус пять рублей, ноль копеек"_s << QString() << QString();
        QTest::newRow("empty") << QString() << QString() << QString() << u"Ошибка в числе!"_s;
        QTest::newRow("letters") << u"abc"_s << QString() << QString() << u"Ошибка в числе!"_s;
    }
    void wordsWindowOpensFromY()
    {
        QFETCH(QString, y);
        QFETCH(QString, words);
        QFETCH(QString, roman);
        QFETCH(QString, message);
        Boxes boxes;
        setRegisterY(y);
        // The clipboard is filled beforehand so the test can tell whether the opening run copied
        // its words or left the clipboard as it was.
        platform::ПоместитьВБуфер(u"прежнее"_s);
        auto* w = testing::open<Форма47>();
        QCOMPARE(text(w->N), y);
        QCOMPARE(w->Комбо1->currentText(), u"рубль"_s);
        QCOMPARE(w->Комбо2->currentText(), u"Муж.род"_s);
        // With рубль chosen the gender list is hidden; only слово shows it.
        QVERIFY(w->Комбо2->isHidden());
        QCOMPARE(w->Метка1->text(), words);
        QCOMPARE(w->Метка2->text(), u"Римское"_s);
        QCOMPARE(w->Комманда1->toolTip(), u"Запись числа прописью и занесение этой записи в буфер"_s);
        QCOMPARE(w->N->toolTip(), u"Для обнуления результата кликните дважды"_s);
        QCOMPARE(w->height(), platform::Пикселей(2040));
        if (message.isEmpty()) {
            QCOMPARE(boxes.count(), 0);
            QCOMPARE(platform::ТекстБуфера(), words);
            // Zero, negatives and 1E+300 fall outside 1 to 3999, so of the good rows only 12,7
            // shows a numeral, XII.
            QCOMPARE(w->Текст1->isHidden(), roman.isEmpty());
            QCOMPARE(w->Метка2->isHidden(), roman.isEmpty());
            QCOMPARE(text(w->Текст1), roman);
        } else {
            QCOMPARE(boxes.count(), 1);
            QCOMPARE(boxes.lastText(), message);
            QCOMPARE(boxes.lastTitle(), u"Извините, но ..."_s);
            QCOMPARE(platform::ТекстБуфера(), u"прежнее"_s);
            QCOMPARE(w->focusWidget(), w->N);
        }
        // Only this row takes a screenshot, so the picture shows the words and the numeral
        // together.
        if (y == u"12,7"_s)
            testing::shoot(w, u"Форма47"_s);
    }

    // "Перевод" shows the numeral of the number as typed, not rounded, only from 1 to 3999.
    void wordsWindowRoman_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("roman");
        QTest::newRow("3999") << u"3999"_s << u"MMMCMXCIX"_s;
        QTest::newRow("12,7") << u"12,7"_s << u"XII"_s;
        QTest::newRow("1,5") << u"1,5"_s << u"I"_s;
        QTest::newRow("4000") << u"4000"_s << QString();
        QTest::newRow("3999,5") << u"3999,5"_s << QString();
        QTest::newRow("0") << u"0"_s << QString();
        QTest::newRow("0,99") << u"0,99"_s << QString();
    }
    void wordsWindowRoman()
    {
        QFETCH(QString, number);
        QFETCH(QString, roman);
        // Y is 7, so the opening run shows VII, and a click that failed to replace or hide the
        // numeral would leave VII showing.
        setRegisterY(u"7"_s);
        auto* w = testing::open<Форма47>();
        QCOMPARE(text(w->Текст1), u"VII"_s);
        testing::retype(w->N, number);
        QCOMPARE(text(w->Текст1), u"VII"_s); // typing converts nothing
        testing::click(w->Комманда1);
        QCOMPARE(w->Текст1->isHidden(), roman.isEmpty());
        QCOMPARE(w->Метка2->isHidden(), roman.isEmpty());
        if (!roman.isEmpty())
            QCOMPARE(text(w->Текст1), roman);
        // The click copies the words whether or not a numeral shows.
        QCOMPARE(platform::ТекстБуфера(), w->Метка1->text());
    }

    // The words follow the choice: "слово" shows the gender list, whose new choice waits for
    // the next run; another currency hides it again.
    void wordsWindowChoices()
    {
        setRegisterY(u"21"_s);
        auto* w = testing::open<Форма47>();
        // Choosing слово spells at once with the gender still chosen, which is masculine, so 21
        // reads двадцать один.
        testing::choose(w->Комбо1, u"слово"_s);
        QVERIFY(!w->Комбо2->isHidden());
        QCOMPARE(w->Метка1->text(), u"двадцать один"_s);
        testing::choose(w->Комбо2, u"Жен.род"_s);
        // A new gender alone does not rerun; the words change only on the click below.
        QCOMPARE(w->Метка1->text(), u"двадцать один"_s);
        testing::click(w->Комманда1);
        QCOMPARE(w->Метка1->text(), u"двадцать одна"_s);
        QCOMPARE(platform::ТекстБуфера(), u"двадцать одна"_s);
        testing::shoot(w, u"Форма47-слово"_s);
        // Here the gender is picked first and слово is chosen again, so choosing слово itself runs
        // with the neuter form.
        testing::choose(w->Комбо2, u"Ср.род"_s);
        testing::choose(w->Комбо1, u"слово"_s);
        QCOMPARE(w->Метка1->text(), u"двадцать одно"_s);
        const QList<std::pair<QString, QString>> currencies = {
            { u"евро"_s, u"двадцать один евро, ноль евроцентов"_s },
            { u"доллар"_s, u"двадцать один доллар, ноль центов"_s },
            { u"марка"_s, u"двадцать одна марка, ноль пфеннингов"_s },
            { u"рубль"_s, u"двадцать один рубль, ноль копеек"_s },
        };
        // Each currency choice reruns, copies its words and hides the gender list again; марка
        // comes out feminine without it.
        for (const auto& [currency, words] : currencies) {
            testing::choose(w->Комбо1, currency);
            QVERIFY(w->Комбо2->isHidden());
            QCOMPARE(w->Метка1->text(), words);
            QCOMPARE(platform::ТекстБуфера(), words);
        }
        // Choosing never adds items: there stay five currencies, слово among them, and three
        // genders.
        QCOMPARE(w->Комбо1->count(), 5);
        QCOMPARE(w->Комбо2->count(), 3);
    }

    // A typed choice that is no item writes no words and copies nothing.
    void wordsWindowUnknownChoice_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("gender");
        QTest::newRow("currency") << u"юань"_s << QString();
        QTest::newRow("gender") << u"слово"_s << u"средний"_s;
    }
    void wordsWindowUnknownChoice()
    {
        QFETCH(QString, what);
        QFETCH(QString, gender);
        Boxes boxes;
        setRegisterY(u"5"_s);
        auto* w = testing::open<Форма47>();
        testing::click(w->Комманда1);
        QVERIFY(!w->Текст1->isHidden());
        // Retyping the combo's own line edit puts in text that matches no item without making a
        // choice, so nothing runs until the click.
        testing::retype(w->Комбо1->lineEdit(), what);
        if (!gender.isEmpty()) {
            // The gender list is hidden while the chosen currency is still рубль, so it is shown
            // by hand before it can be typed into.
            w->Комбо2->show();
            testing::retype(w->Комбо2->lineEdit(), gender);
        }
        QCOMPARE(w->Метка1->text(), u"пять рублей, ноль копеек"_s); // typing runs nothing
        // The clipboard is set again after the first run, so the test can see that the failed run
        // copies nothing.
        platform::ПоместитьВБуфер(u"прежнее"_s);
        testing::click(w->Комманда1);
        // The click reads the typed currency: слово shows the gender list, while юань leaves it
        // hidden.
        QCOMPARE(w->Комбо2->isHidden(), gender.isEmpty());
        QCOMPARE(w->Метка1->text(), QString());
        QVERIFY(w->Текст1->isHidden());
        QVERIFY(w->Метка2->isHidden());
        QCOMPARE(platform::ТекстБуфера(), u"прежнее"_s);
        QCOMPARE(w->Комбо1->count(), 5);
        // An unknown choice fails quietly with no box, unlike an emptied number.
        QCOMPARE(boxes.count(), 0);
    }

    // An emptied number gives one message and leaves no words or numeral beside it; the
    // clipboard keeps the last words.
    void wordsWindowEmptyNumber()
    {
        Boxes boxes;
        setRegisterY(u"12"_s);
        auto* w = testing::open<Форма47>();
        testing::click(w->Комманда1);
        QCOMPARE(text(w->Текст1), u"XII"_s);
        w->show();
        // End and then two Backspaces erase the two digits of 12 one key at a time, as a person
        // would.
        testing::key(w->N, Qt::Key_End);
        testing::key(w->N, Qt::Key_Backspace, u"\b"_s);
        testing::key(w->N, Qt::Key_Backspace, u"\b"_s);
        QCOMPARE(text(w->N), QString());
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), u"Ошибка в числе!"_s);
        QCOMPARE(w->Метка1->text(), QString());
        // The failed run leaves the clipboard holding the words of the last good run, for 12.
        QCOMPARE(platform::ТекстБуфера(), u"двенадцать рублей, ноль копеек"_s);
        QCOMPARE(text(w->Текст1), QString());
        QVERIFY(w->Текст1->isHidden());
        QVERIFY(w->Метка2->isHidden());
        QCOMPARE(w->focusWidget(), w->N);
        // A number again: words and numeral come back.
        testing::type(w->N, u"7"_s);
        testing::click(w->Комманда1);
        // The count stays at 1: the good run after the error shows no new box.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(w->Метка1->text(), u"семь рублей, ноль копеек"_s);
        QCOMPARE(text(w->Текст1), u"VII"_s);
        QVERIFY(!w->Текст1->isHidden());
    }

    // Only digits and the comma can be typed into the number.
    void wordsWindowFilter()
    {
        setRegisterY(u"0"_s);
        auto* w = testing::open<Форма47>();
        testing::retype(w->N, u"-1.5,2a"_s);
        QCOMPARE(text(w->N), u"15,2"_s);
    }

    // A double-click on the number sets it to zero and spells that; the numeral goes with it.
    void wordsWindowDoubleClickZero()
    {
        setRegisterY(u"12"_s);
        auto* w = testing::open<Форма47>();
        testing::click(w->Комманда1);
        QVERIFY(!w->Текст1->isHidden());
        // Switching to марка first shows that the zero is spelled in the currency chosen at that
        // time.
        testing::choose(w->Комбо1, u"марка"_s);
        testing::doubleClick(w->N);
        QCOMPARE(text(w->N), u"0"_s);
        QCOMPARE(w->Метка1->text(), u"ноль марок, ноль пфеннингов"_s);
        QCOMPARE(platform::ТекстБуфера(), u"ноль марок, ноль пфеннингов"_s);
        QVERIFY(w->Текст1->isHidden());
        QVERIFY(w->Метка2->isHidden());
    }

    // The window follows the mouse with the left button held over its background or the words.
    void wordsWindowDrag_data()
    {
        QTest::addColumn<bool>("overWords");
        QTest::newRow("background") << false;
        QTest::newRow("words") << true;
    }
    void wordsWindowDrag()
    {
        QFETCH(bool, overWords);
        auto* w = testing::open<Форма47>();
        // Both the window's background and the words label must pass the drag on. The cast gives
        // both branches one type.
        QWidget* over = overWords ? static_cast<QWidget*>(w->Метка1) : w;
        const QPoint start = w->pos();
        // The first move with the button held only sets the point of reference. The second moves
        // the window by the difference: (40,25) − (10,10) = (30,15).
        move(over, QPoint(10, 10), Qt::LeftButton);
        move(over, QPoint(40, 25), Qt::LeftButton);
        QCOMPARE(w->pos(), start + QPoint(30, 15));
        // A move with no button held must leave the window where it is.
        move(over, QPoint(60, 60), Qt::NoButton);
        QCOMPARE(w->pos(), start + QPoint(30, 15));
    }

    // ---- Unit conversion window ----

    void unitsWindowOpens()
    {
        auto* w = testing::open<Форма40>();
        QCOMPARE(w->size(), QSize(platform::Пикселей(7005), platform::Пикселей(4095)));
        QVERIFY(w->Опция1->isChecked());
        QCOMPARE(text(w->Текст1), u"1"_s);
        QCOMPARE(text(w->Текст2), QString());
        QCOMPARE(w->Комбо1->currentText(), QString());
        QCOMPARE(w->Комбо2->currentText(), QString());
        QCOMPARE(items(w->Комбо1), (QStringList { u"км"_s, u"м"_s, u"дм"_s, u"см"_s, u"мм"_s, u"мк"_s }));
        QCOMPARE(items(w->Комбо2), items(w->Комбо1));
        QCOMPARE(w->Метка3->text(), QString());
        QCOMPARE(w->Метка4->text(), QString());
        QCOMPARE(w->Список1->currentItem()->text(), u"тера"_s);
        QCOMPARE(text(w->Текст3), u"1000000000000"_s);
        QCOMPARE(w->Метка8->text(), u"Т"_s);
        // Nine options in three columns of three, in caption order down each column.
        const QList<QRadioButton*> options = unitOptions(w);
        const QStringList captions = { u"длины"_s, u"площади"_s, u"объема"_s, u"массы"_s, u"силы"_s,
            u"давления"_s, u"времени"_s, u"скорости линейной"_s, u"скорости угловой"_s };
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(options[i]->text(), captions[i]);
            QCOMPARE(options[i]->x(), options[(i / 3) * 3]->x());
            QCOMPARE(options[i]->y(), options[i % 3]->y());
            // Each caption must fit inside its parent at its full size hint, so no caption is
            // clipped.
            QVERIFY(options[i]->x() + options[i]->sizeHint().width() <= options[i]->parentWidget()->width());
        }
        QVERIFY(options[0]->x() < options[3]->x() && options[3]->x() < options[6]->x());
        QVERIFY(options[0]->y() < options[1]->y() && options[1]->y() < options[2]->y());
        testing::shoot(w, u"Форма40"_s);
    }

    // Walks the table as a person would, option by option: 44 units in nine categories, every
    // ordered pair inside a category has a factor that is the inverse of its reverse and
    // chains through a third unit; no pair joins two categories.
    void unitFactorWalk()
    {
        auto* w = testing::open<Форма40>();
        QList<QStringList> categories;
        // Each option is clicked in turn and its units are read from the first list. The second
        // list must hold the same units, and both must match ЕдиницыКатегории for the caption.
        for (QRadioButton* option : unitOptions(w)) {
            chooseOption(option);
            categories << items(w->Комбо1);
            QCOMPARE(items(w->Комбо2), categories.last());
            QCOMPARE(categories.last(), conversions::ЕдиницыКатегории(option->text()));
        }
        QList<int> sizes;
        QStringList all;
        for (const QStringList& units : categories) {
            sizes << int(units.size());
            all << units;
        }
        // The nine category sizes add up to 44, and the set check proves that no unit name appears
        // in two categories.
        QCOMPARE(sizes, (QList<int> { 6, 7, 4, 6, 5, 6, 4, 3, 3 }));
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 44);
        int pairs = 0;
        for (const QString& a : all)
            for (const QString& b : all) {
                const auto F = conversions::Множитель(a, b);
                const bool same = category(categories, a) == category(categories, b);
                QVERIFY2(F.has_value() == same, qPrintable(a + u" → "_s + b));
                if (!same)
                    continue;
                QVERIFY(*F != 0 && platform::Finite(*F));
                // Each factor times its reverse must be about 1. qFuzzyCompare is used rather than
                // == because the factors are doubles.
                QVERIFY(qFuzzyCompare(*F * *conversions::Множитель(b, a), 1.0));
                if (a == b)
                    QCOMPARE(*F, 1.0);
                else
                    ++pairs;
                // Chaining through every third unit c of the category must agree: F(a,b) × F(b,c)
                // ≈ F(a,c).
                for (const QString& c : categories[category(categories, a)])
                    QVERIFY(qFuzzyCompare(*F * *conversions::Множитель(b, c), *conversions::Множитель(a, c)));
                QVERIFY(!conversions::ПолноеНаименование(a, false).isEmpty());
            }
        // The pairs of distinct units within one category add up as 6·5 + 7·6 + 4·3 + 6·5 + 5·4 +
        // 6·5 + 4·3 + 3·2 + 3·2 = 188.
        QCOMPARE(pairs, 188);
        // Unit names hold only Cyrillic letters, spaces, dots and slashes, so a Latin lookalike
        // letter in the table fails here.
        for (const QString& unit : all)
            for (QChar c : unit)
                QVERIFY2(c.script() == QChar::Script_Cyrillic || c == u' ' || c == u'.' || c == u'/',
                    qPrintable(unit));
        // There is no factor for an empty name, an empty partner, units from two categories, or a
        // name missing from the table, even when a unit is paired with itself.
        QVERIFY(!conversions::Множитель(QString(), QString()));
        QVERIFY(!conversions::Множитель(u"км"_s, QString()));
        QVERIFY(!conversions::Множитель(u"км"_s, u"кг"_s));
        QVERIFY(!conversions::Множитель(u"миля"_s, u"миля"_s));
    }

    void unitConversion_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("result");
        const auto row = [](int o, const char* f, const char* t, const char* a, const char* r) {
            // The row name reads like the conversion, such as "1 км → м".
            QTest::addRow("%s %s → %s", a, f, t) << o << QString::fromUtf8(f) << QString::fromUtf8(t)
                                                 << QString::fromUtf8(a) << QString::fromUtf8(r);
        };
        row(1, "км", "м", "1", "1000");
        row(1, "км", "мк", "1", "1000000000");
        row(1, "км", "м", "-2", "-2000");
        // The result drops trailing zeros: 2,50 м gives 2,5.
        row(1, "м", "м", "2,50", "2,5");
        // Very small results switch to exponent form: 1 мк is 1E-09 км.
        row(1, "мк", "км", "1", "1E-09");
        row(2, "га", "кв. м", "1", "10000");
        row(3, "куб. мм", "куб. м", "1", "1E-09");
        row(4, "кг", "карат", "1", "5000");
        row(4, "карат", "г", "1", "0,2");
        row(4, "карат", "т", "1", "2E-07");
        // Results keep 15 significant digits, as 0,101971621297793 and 2,77777777777778E-07 show.
        row(5, "Н", "кгс", "1", "0,101971621297793");
        row(5, "кгс", "дин", "1", "980665");
        row(5, "гс", "сн", "1", "9,80665E-06");
        row(6, "атм", "мм рт. ст.", "1", "760");
        row(6, "кгс/кв. см", "мм вод. ст.", "1", "10000");
        row(6, "бар", "Па", "1", "100000");
        // The reverse of the row two above gives exactly 1, so this pair converts both ways
        // without a rounding tail.
        row(6, "мм вод. ст.", "кгс/кв. см", "10000", "1");
        row(7, "мс", "ч", "1", "2,77777777777778E-07");
        row(7, "мин", "ч", "60", "1");
        row(7, "с", "мин", "90", "1,5");
        row(8, "км/ч", "м/с", "1", "0,277777777777778");
        row(8, "км/ч", "м/с", "3,6", "1");
        row(8, "см/с", "км/ч", "1", "0,036");
        row(9, "об/мин", "град/с", "1", "6");
        row(9, "рад/с", "об/мин", "1", "9,54929658551373");
        row(9, "град/с", "рад/с", "180", "3,14159265358979");
    }
    void unitConversion()
    {
        QFETCH(int, option);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, amount);
        QFETCH(QString, result);
        auto* w = testing::open<Форма40>();
        chooseOption(unitOptions(w)[option - 1]);
        testing::retype(w->Текст1, amount);
        testing::choose(w->Комбо1, from);
        testing::choose(w->Комбо2, to);
        QCOMPARE(text(w->Текст2), result);
        // The result is overwritten by hand, and the button must then rerun from the current
        // choices and write the same result back.
        testing::retype(w->Текст2, u"x"_s);
        testing::click(w->Комманда1);
        QCOMPARE(text(w->Текст2), result);
    }

    // The names follow the chosen units; a unit with no partner yet shows no result.
    void unitNames()
    {
        Boxes boxes;
        auto* w = testing::open<Форма40>();
        // With only the first unit chosen, its name shows but no result does, because the pair is
        // incomplete.
        testing::choose(w->Комбо1, u"км"_s);
        QCOMPARE(w->Метка3->text(), u"километр"_s);
        QCOMPARE(text(w->Текст2), QString());
        testing::choose(w->Комбо2, u"м"_s);
        QCOMPARE(w->Метка4->text(), u"метр"_s);
        QCOMPARE(text(w->Текст2), u"1000"_s);
        chooseOption(w->Опция6);
        testing::choose(w->Комбо1, u"кгс/кв. см"_s);
        testing::choose(w->Комбо2, u"кгс/кв. см"_s);
        // The same unit is expected with two different long names: the first label spells
        // сантиметр and the second writes см.
        QCOMPARE(w->Метка3->text(), u"килограмм (силы) на кв. сантиметр (техническая атмосфера)"_s);
        QCOMPARE(w->Метка4->text(), u"килограмм (силы) на кв. см (техническая атмосфера)"_s);
        QCOMPARE(text(w->Текст2), u"1"_s);
        testing::shoot(w, u"Форма40-давление"_s);
        testing::choose(w->Комбо1, u"бар"_s);
        testing::choose(w->Комбо2, u"бар"_s);
        QCOMPARE(w->Метка3->text(), u"бар"_s);
        QCOMPARE(w->Метка4->text(), u"бар"_s);
        chooseOption(w->Опция5);
        testing::choose(w->Комбо1, u"кгс"_s);
        testing::choose(w->Комбо2, u"гс"_s);
        // These names join their parts with the bullet character U+2022.
        QCOMPARE(w->Метка3->text(), u"килограмм\u2022сила"_s);
        QCOMPARE(w->Метка4->text(), u"грамм\u2022сила"_s);
        QCOMPARE(text(w->Текст2), u"1000"_s);
        QCOMPARE(boxes.count(), 0);
    }

    // No convertible pair empties the result without a message, whatever the amount holds.
    void unitPairRefused_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("both empty") << QString() << QString();
        // миля is typed text that names no unit. The same-name row checks that two identical
        // unknown names are not taken as a factor of 1.
        QTest::newRow("typed no unit") << u"км"_s << u"миля"_s;
        QTest::newRow("two categories") << u"км"_s << u"кг"_s;
        QTest::newRow("same no unit") << u"миля"_s << u"миля"_s;
    }
    void unitPairRefused()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        Boxes boxes;
        auto* w = testing::open<Форма40>();
        testing::choose(w->Комбо1, u"км"_s);
        testing::choose(w->Комбо2, u"м"_s);
        QCOMPARE(text(w->Текст2), u"1000"_s);
        // Retyping the combos' line edits changes their text without making a choice, so the name
        // and result of км → м stay until the click.
        testing::retype(w->Комбо1->lineEdit(), from);
        testing::retype(w->Комбо2->lineEdit(), to);
        QCOMPARE(w->Метка3->text(), u"километр"_s); // typing runs nothing
        QCOMPARE(text(w->Текст2), u"1000"_s);
        // The amount is made unreadable too. No box afterwards shows that a refused pair empties
        // the result before the amount is read.
        testing::retype(w->Текст1, u"abc"_s);
        testing::click(w->Комманда1);
        QCOMPARE(text(w->Текст2), QString());
        QCOMPARE(boxes.count(), 0);
        // Return in the editable list must not add the typed text as a seventh item.
        testing::key(w->Комбо1->lineEdit(), Qt::Key_Return, u"\r"_s);
        QCOMPARE(w->Комбо1->count(), 6);
        QCOMPARE(w->Комбо2->count(), 6);
    }

    // An amount that is no number, or a product beyond the range, gives the message, empties
    // the former result and puts the focus back; the new name shows all the same, and the
    // prefix panel, no part of the conversion, keeps its multiplier.
    void unitBadAmount_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::newRow("letters") << u"abc"_s;
        QTest::newRow("empty") << QString();
        // 1E308 is a valid double, but км → мк multiplies it by 1E9, far past the largest double.
        QTest::newRow("overflow") << u"1E308"_s;
    }
    void unitBadAmount()
    {
        QFETCH(QString, amount);
        Boxes boxes;
        auto* w = testing::open<Форма40>();
        w->show();
        // A prefix is picked first so the test can check that a failed conversion leaves the
        // panel's 1000 and к alone.
        pickPrefix(w, u"кило"_s);
        testing::choose(w->Комбо1, u"км"_s);
        testing::choose(w->Комбо2, u"м"_s);
        QCOMPARE(text(w->Текст2), u"1000"_s);
        testing::retype(w->Текст1, amount);
        // Choosing a unit runs the conversion at once, so the bad amount raises the message here
        // with no click.
        testing::choose(w->Комбо2, u"мк"_s);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), u"Уточните количество меры!"_s);
        QCOMPARE(boxes.lastTitle(), u"Извините, но ..."_s);
        QCOMPARE(w->Метка4->text(), u"микрон"_s);
        QCOMPARE(text(w->Текст2), QString());
        QCOMPARE(w->focusWidget(), w->Текст1);
        QCOMPARE(text(w->Текст3), u"1000"_s);
        QCOMPARE(w->Метка8->text(), u"к"_s);
        testing::retype(w->Текст1, u"2"_s);
        testing::click(w->Комманда1);
        // 2 км in microns is 2 × 1E9 = 2000000000.
        QCOMPARE(text(w->Текст2), u"2000000000"_s);
        testing::retype(w->Текст1, amount);
        testing::click(w->Комманда1);
        // The second bad run shows a second box: one per failed run.
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(text(w->Текст2), QString());
        QCOMPARE(text(w->Текст3), u"1000"_s);
    }

    // A new category starts the conversion afresh and leaves the prefix panel alone.
    void unitCategoryResets()
    {
        auto* w = testing::open<Форма40>();
        pickPrefix(w, u"кило"_s);
        testing::choose(w->Комбо1, u"км"_s);
        testing::choose(w->Комбо2, u"м"_s);
        testing::retype(w->Текст1, u"5"_s);
        testing::click(w->Комманда1);
        QCOMPARE(text(w->Текст2), u"5000"_s);
        // Опция4 is the mass option. The amount goes back to 1, both unit choices clear, and the
        // lists load the mass units.
        chooseOption(w->Опция4);
        QCOMPARE(text(w->Текст1), u"1"_s);
        QCOMPARE(text(w->Текст2), QString());
        QCOMPARE(w->Метка3->text(), QString());
        QCOMPARE(w->Метка4->text(), QString());
        QCOMPARE(w->Комбо1->currentText(), QString());
        QCOMPARE(w->Комбо2->currentText(), QString());
        QCOMPARE(items(w->Комбо1), (QStringList { u"т"_s, u"ц"_s, u"кг"_s, u"г"_s, u"мг"_s, u"карат"_s }));
        QCOMPARE(text(w->Текст3), u"1000"_s);
        QCOMPARE(w->Метка8->text(), u"к"_s);
    }

    void unitPrefixes_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QString>("symbol");
        const auto row = [](const char* p, const char* m, const char* s) {
            QTest::addRow("%s", p) << QString::fromUtf8(p) << QString::fromUtf8(m) << QString::fromUtf8(s);
        };
        row("тера", "1000000000000", "Т");
        row("гига", "1000000000", "Г");
        row("мега", "1000000", "М");
        row("кило", "1000", "к");
        row("гекто", "100", "г");
        row("дека", "10", "да");
        row("деци", "0,1", "д");
        row("санти", "0,01", "с");
        row("милли", "0,001", "м");
        row("микро", "1E-06", "мк");
        row("нано", "1E-09", "н");
        row("пико", "1E-12", "п");
    }
    void unitPrefixes()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, multiplier);
        QFETCH(QString, symbol);
        auto* w = testing::open<Форма40>();
        // There are twelve prefixes, тера down to пико.
        QCOMPARE(w->Список1->count(), 12);
        pickPrefix(w, prefix);
        QCOMPARE(text(w->Текст3), multiplier);
        QCOMPARE(w->Метка8->text(), symbol);
        // Picking a prefix touches neither the amount nor the result.
        QCOMPARE(text(w->Текст1), u"1"_s);
        QCOMPARE(text(w->Текст2), QString());
    }

    void unitHandBack()
    {
        auto* w = testing::open<Форма40>();
        pickPrefix(w, u"кило"_s);
        // Double-clicking the multiplier hands it back as register X.
        testing::doubleClick(w->Текст3);
        QCOMPARE(testing::registerX(), u"1000"_s);
        testing::choose(w->Комбо1, u"см"_s);
        testing::choose(w->Комбо2, u"мм"_s);
        // 1 см = 10 мм is handed back. Changing the target to км then reruns the conversion: 1 см
        // = 1E-05 км.
        testing::doubleClick(w->Текст2);
        QCOMPARE(testing::registerX(), u"10"_s);
        testing::choose(w->Комбо2, u"км"_s);
        QCOMPARE(text(w->Текст2), u"1E-05"_s);
        chooseOption(w->Опция2);
        testing::doubleClick(w->Текст2);
        // A new category empties the result, so handing it back gives an empty register X.
        QCOMPARE(testing::registerX(), QString());
    }

    // ---- Temperature window ----

    void temperatureOpens()
    {
        Boxes boxes;
        auto* w = testing::open<Форма39>();
        QCOMPARE(text(w->t), u"0"_s);
        QVERIFY(w->Опция1->isChecked());
        QCOMPARE(w->Метка9->text(), u" °C"_s);
        // At opening, 0 °C is converted to 273,15 K, 32 °F, 0 °R and 491,67 °Re. By the captions
        // below, R is Réaumur and Re is Rankine.
        QCOMPARE(results(w), (QStringList { u"273,15"_s, u"32"_s, u"0"_s, u"491,67"_s }));
        // The escapes keep the exact letters the labels use, and these are not all the Latin
        // letters used in the temperatureConversion rows.
        QCOMPARE(unitLabels(w), (QStringList { u" °\u041A"_s, u" °F"_s, u" °R"_s, u" °Re"_s }));
        QCOMPARE(w->Метка1->text(), u"°\u0421 - температура по шкале Цельсия"_s);
        QCOMPARE(w->Метка2->text(), u"°K - температура по шкале Кельвина"_s);
        QCOMPARE(w->Метка3->text(), u"°F - температура по шкале Фаренгейта"_s);
        QCOMPARE(w->Метка4->text(), u"°R - температура по шкале Реомюра"_s);
        QCOMPARE(w->Метка11->text(), u"°R\u0435 - температура по шкале Ренкина"_s);
        QCOMPARE(w->Метка5->text(), u"t = "_s);
        const QStringList captions
            = { u" - Цельсия"_s, u" - Кельвина"_s, u" - Фаренгейта"_s, u" - Реомюра"_s, u" - Ренкина"_s };
        const QList<QRadioButton*> options = temperatureOptions(w);
        // Five options are stacked top to bottom in scale order.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(options[i]->text(), captions[i]);
            if (i > 0)
                QVERIFY(options[i]->y() > options[i - 1]->y());
        }
        QVERIFY(w->Изображение1->x() < w->Метка1->x());
        QCOMPARE(w->Изображение1->pixmap().size(), QSize(44, 186));
        QCOMPARE(boxes.count(), 0);
        testing::shoot(w, u"Форма39"_s);
    }

    void temperatureConversion_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("units");
        // Kc and K are two spellings of the Kelvin label, and the escape in Kc is not the Latin K.
        // With Celsius chosen the window shows Kc; with any other scale it shows K.
        const QString C = u" °C"_s, Kc = u" °\u041A"_s, K = u" °K"_s, F = u" °F"_s, R = u" °R"_s,
                      Re = u" °Re"_s;
        // Each row names the chosen scale, the value as typed, the four expected results and the
        // four unit labels beside them.
        const auto row = [](const char* name, int s, const char* v, QStringList e, QStringList u) {
            QTest::newRow(name) << s << QString::fromUtf8(v) << e << u;
        };
        // Each row lists the four other scales in a fixed order and leaves out the chosen one;
        // with Celsius they are K, F, R and Re.
        row("100 C", 1, "100", { u"373,15"_s, u"212"_s, u"80"_s, u"671,67"_s }, { Kc, F, R, Re });
        row("-273,15 C", 1, "-273,15", { u"0"_s, u"-459,67"_s, u"-218,52"_s, u"0"_s }, { Kc, F, R, Re });
        row("0 K", 2, "0", { u"-273,15"_s, u"-459,67"_s, u"-218,52"_s, u"0"_s }, { C, F, R, Re });
        row("373,15 K", 2, "373,15", { u"100"_s, u"212"_s, u"80"_s, u"671,67"_s }, { C, F, R, Re });
        row("0 F", 3, "0", { u"-17,78"_s, u"255,37"_s, u"-14,22"_s, u"459,67"_s }, { C, K, R, Re });
        // Results round to two decimals. 6 °F gives (6 − 32) × 5/9 = −14,444… → −14,44 °C, then
        // 258,71 K, −11,56 °R and 6 + 459,67 = 465,67 °Re.
        row("6 F", 3, "6", { u"-14,44"_s, u"258,71"_s, u"-11,56"_s, u"465,67"_s }, { C, K, R, Re });
        // The lowest value of each scale maps to 0 in Kelvin and Rankine, and these rows show that
        // the limit itself is allowed.
        row("-459,67 F", 3, "-459,67", { u"-273,15"_s, u"0"_s, u"-218,52"_s, u"0"_s }, { C, K, R, Re });
        row("80 Re", 4, "80", { u"100"_s, u"373,15"_s, u"212"_s, u"671,67"_s }, { C, K, F, Re });
        row("-218,52 Re", 4, "-218,52", { u"-273,15"_s, u"0"_s, u"-459,67"_s, u"0"_s }, { C, K, F, Re });
        row("0 Ra", 5, "0", { u"-273,15"_s, u"0"_s, u"-459,67"_s, u"-218,52"_s }, { C, K, F, R });
        row("671,67 Ra", 5, "671,67", { u"100"_s, u"373,15"_s, u"212"_s, u"80"_s }, { C, K, F, R });
    }
    void temperatureConversion()
    {
        QFETCH(int, scale);
        QFETCH(QString, value);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, units);
        Boxes boxes;
        auto* w = testing::open<Форма39>();
        chooseOption(temperatureOptions(w)[scale - 1]);
        QCOMPARE(unitLabels(w), units);
        testing::retype(w->t, value);
        testing::click(w->Комманда1);
        QCOMPARE(results(w), expected);
        QCOMPARE(boxes.count(), 0);
    }

    // Below absolute zero is refused and leaves no results; the limit itself passes (see the
    // conversions above).
    void temperatureBelowZero_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("value");
        // Each value is one hundredth below its scale's absolute zero: −273,16 °C, −0,01 K,
        // −459,68 °F, −218,53 °R and −0,01 °Re.
        QTest::newRow("C") << 1 << u"-273,16"_s;
        QTest::newRow("K") << 2 << u"-0,01"_s;
        QTest::newRow("F") << 3 << u"-459,68"_s;
        QTest::newRow("Re") << 4 << u"-218,53"_s;
        QTest::newRow("Ra") << 5 << u"-0,01"_s;
    }
    void temperatureBelowZero()
    {
        QFETCH(int, scale);
        QFETCH(QString, value);
        Boxes boxes;
        auto* w = testing::open<Форма39>();
        w->show();
        chooseOption(temperatureOptions(w)[scale - 1]);
        // The opening results must be filled first, so the empty list after the failure proves
        // that they were cleared.
        QVERIFY(!results(w).contains(QString()));
        testing::retype(w->t, value);
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), u"Такой температуры в природе не существует!"_s);
        QCOMPARE(boxes.lastTitle(), u"Извините, но ..."_s);
        QCOMPARE(results(w), (QStringList { QString(), QString(), QString(), QString() }));
        QCOMPARE(w->focusWidget(), w->t);
    }

    // A value that fails leaves none of the results.
    void temperatureBadValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("letters") << u"abc"_s;
        QTest::newRow("empty") << QString();
        // 1E308 parses as a number, so this row expects the failure to come from the conversion: a
        // Fahrenheit result near 1E308 × 9/5 lies past the largest double, about 1,797E308.
        QTest::newRow("overflow") << u"1E308"_s;
    }
    void temperatureBadValue()
    {
        QFETCH(QString, value);
        Boxes boxes;
        auto* w = testing::open<Форма39>();
        w->show();
        testing::retype(w->t, value);
        QCOMPARE(results(w).first(), u"273,15"_s); // typing converts nothing
        testing::click(w->Комманда1);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), u"Уточните значение температуры!"_s);
        QCOMPARE(results(w), (QStringList { QString(), QString(), QString(), QString() }));
        QCOMPARE(w->focusWidget(), w->t);
    }

    // A scale chosen for a value it refuses shows its labels over empty results, never the
    // old numbers under new units.
    void temperatureOptionRefused()
    {
        Boxes boxes;
        auto* w = testing::open<Форма39>();
        testing::retype(w->t, u"-100"_s);
        testing::click(w->Комманда1);
        // −100 °C is 173,15 K.
        QCOMPARE(results(w).first(), u"173,15"_s);
        // Choosing Kelvin reruns with the same text, now read as −100 K, which is below absolute
        // zero.
        chooseOption(w->Опция2);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), u"Такой температуры в природе не существует!"_s);
        QCOMPARE(w->Метка9->text(), u" °\u041A"_s);
        // The unit labels switch to the new scale's four even though the run failed.
        QCOMPARE(unitLabels(w), (QStringList { u" °C"_s, u" °F"_s, u" °R"_s, u" °Re"_s }));
        QCOMPARE(results(w), (QStringList { QString(), QString(), QString(), QString() }));
        testing::retype(w->t, u"abc"_s);
        // With an unreadable value, choosing a scale gives the other message and still leaves all
        // four results empty.
        chooseOption(w->Опция3);
        QCOMPARE(boxes.lastText(), u"Уточните значение температуры!"_s);
        QCOMPARE(results(w), (QStringList { QString(), QString(), QString(), QString() }));
    }

    void temperatureHandBack()
    {
        auto* w = testing::open<Форма39>();
        // Double-clicking a result hands it back as register X; here that is the 273,15 K of 0 °C.
        testing::doubleClick(w->Текст1);
        QCOMPARE(testing::registerX(), u"273,15"_s);
        testing::doubleClick(w->Текст3);
        QCOMPARE(testing::registerX(), u"0"_s);
        testing::doubleClick(w->Текст2);
        QCOMPARE(testing::registerX(), u"32"_s);
        // The test expects Текст4 to leave register X as Текст2 set it, 32, rather than hand back
        // its 491,67.
        testing::doubleClick(w->Текст4);
        QCOMPARE(testing::registerX(), u"32"_s);
    }

    // Only the fields a person types into take text; every result is shown and copied but
    // takes no typed, pasted or dropped text. Every line edit of the three windows is named.
    void onlyInputsTakeText_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("input");
        // There is one row for each entry of Поля, named by window and field.
        for (const Поле& поле : Поля)
            QTest::addRow("%s %s", поле.окно, поле.имя)
                << QString::fromUtf8(поле.окно) << QString::fromUtf8(поле.имя) << поле.ввод;
    }
    void onlyInputsTakeText()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(bool, input);
        QWidget* w = platform::ОткрытьОкно(window);
        w->show();
        auto* target = testing::child<QWidget>(w, field);
        auto* combo = qobject_cast<QComboBox*>(target);
        // A target that is neither a line edit nor a combo with an inner line edit fails here.
        QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(target);
        QVERIFY(edit);
        testing::takesTextOnlyAsInput(target, input);
        QStringList named, listed;
        // Each line edit is named by its own objectName, or by its combo's name when it is a
        // combo's inner edit. The names must match Поля exactly, so a new field with no row in the
        // table fails.
        for (QLineEdit* each : w->findChildren<QLineEdit*>())
            named << (qobject_cast<QComboBox*>(each->parentWidget()) ? each->parentWidget() : each)
                         ->objectName();
        for (const Поле& поле : Поля)
            if (window == QString::fromUtf8(поле.окно))
                listed << QString::fromUtf8(поле.имя);
        named.sort();
        listed.sort();
        QCOMPARE(named, listed);
    }

private:
    // One row of the field table holds the window's name, the field's objectName, and whether a
    // person types into it.
    struct Поле {
        const char* окно;
        const char* имя;
        bool ввод;
    };
    // Editable combos count as inputs, and every other line edit listed is a read-only result.
    static constexpr Поле Поля[] = {
        { "Форма39", "t", true },
        { "Форма39", "Текст1", false },
        { "Форма39", "Текст2", false },
        { "Форма39", "Текст3", false },
        { "Форма39", "Текст4", false },
        { "Форма40", "Текст1", true },
        { "Форма40", "Комбо1", true },
        { "Форма40", "Комбо2", true },
        { "Форма40", "Текст2", false },
        { "Форма40", "Текст3", false },
        { "Форма47", "N", true },
        { "Форма47", "Комбо1", true },
        { "Форма47", "Комбо2", true },
        { "Форма47", "Текст1", false },
    };
    // Reads every item's text in order, so lists can be compared whole.
    static QStringList items(const QComboBox* combo)
    {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
        return list;
    }
    static void chooseOption(QRadioButton* option)
    {
        // Clicks 6 pixels from the left edge at mid-height, so the click falls inside the button
        // whatever its caption's width, and goes through the mouse as a person's click would.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    static QList<QRadioButton*> unitOptions(Форма40* w)
    {
        return { w->Опция1, w->Опция2, w->Опция3, w->Опция4, w->Опция5, w->Опция6, w->Опция7, w->Опция8,
            w->Опция9 };
    }
    // Returns the index of the category list holding the unit, or -1. In unitFactorWalk every unit
    // comes from those lists, so -1 does not occur there.
    static int category(const QList<QStringList>& categories, const QString& unit)
    {
        for (int i = 0; i < categories.size(); ++i)
            if (categories[i].contains(unit))
                return i;
        return -1;
    }
    // Clicks the prefix with the mouse, as a person picks it.
    static void pickPrefix(Форма40* w, const QString& prefix)
    {
        // The prefix must match the caption exactly, and a prefix missing from the list fails the
        // comparison below.
        const QList<QListWidgetItem*> found = w->Список1->findItems(prefix, Qt::MatchExactly);
        QCOMPARE_NE(found.size(), 0);
        // Scrolling first puts the item's rectangle inside the viewport, so the click lands on the
        // item even for prefixes below the visible rows.
        w->Список1->scrollToItem(found.first());
        QTest::mouseClick(
            w->Список1->viewport(), Qt::LeftButton, {}, w->Список1->visualItemRect(found.first()).center());
    }
    static QList<QRadioButton*> temperatureOptions(Форма39* w)
    {
        return { w->Опция1, w->Опция2, w->Опция3, w->Опция4, w->Опция5 };
    }
    static QStringList results(Форма39* w)
    {
        return { text(w->Текст1), text(w->Текст2), text(w->Текст3), text(w->Текст4) };
    }
    static QStringList unitLabels(Форма39* w)
    {
        return { w->Метка6->text(), w->Метка7->text(), w->Метка8->text(), w->Метка10->text() };
    }
    // Sets the value on Форма1's Поле2 before the window under test opens, so that window starts
    // from it.
    static void setRegisterY(const QString& y) { testing::open<Форма1>()->Поле2->setText(y); }
    static void move(QWidget* widget, QPoint at, Qt::MouseButtons buttons)
    {
        // Builds a move event with no button changing while `buttons` are held, in the widget's
        // own coordinates, and sends it straight to the widget so it is handled at once.
        QMouseEvent event(
            QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    // Picks the sum function for a currency name; any name other than the first three goes to
    // marks.
    static QString sum(const QString& currency, const QString& value)
    {
        if (currency == u"рубль"_s)
            return conversions::СуммаРубли(value);
        if (currency == u"доллар"_s)
            return conversions::СуммаДоллары(value);
        if (currency == u"евро"_s)
            return conversions::СуммаЕвро(value);
        return conversions::СуммаМарки(value);
    }
};

KORVEIN_TEST_MAIN(ConversionsTest)
#include "tst_conversions.moc"
