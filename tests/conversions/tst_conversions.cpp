// The conversions: numbers and sums in words, Roman numerals and the
// number-in-words window, driven as a person does.
#include "conversions/number_words.h"
#include "conversions/roman.h"
#include "conversions/words.h"
#include "main/main_window.h"
#include "platform/number.h"
#include "platform/system.h"
#include "tests/support/support.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

using namespace Qt::StringLiterals;
using testing::Boxes;
using testing::text;

class ConversionsTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { testing::prepare(); }
  void cleanup() { testing::closeAll(); }

  // ---- Numbers in words ----

  void numberWords_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("gender");
    QTest::addColumn<QString>("words");
    const auto row = [](const char *v, int g, const QString &w) {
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
    row("1000", 1, u"одна тысяча"_s);
    row("1000", 3, u"одна тысяча"_s);
    row("1001", 3, u"одна тысяча одно"_s);
    row("2000", 1, u"две тысячи"_s);
    row("5000", 1, u"пять тысяч"_s);
    row("12000", 1, u"двенадцать тысяч"_s);
    row("1000000", 1, u"один миллион"_s);
    row("1000001000", 1, u"один миллиард одна тысяча"_s);
    row("1000000000000", 1, u"один триллион"_s);
    row("2000000000000", 1, u"два триллиона"_s);
    row("-5", 1, u"минус пять"_s);
    row("999999999999999", 1,
        u"девятьсот девяносто девять триллионов девятьсот девяносто девять "
        u"миллиардов девятьсот "
        u"девяносто девять миллионов девятьсот девяносто девять тысяч девятьсот девяносто девять"_s);
    row("1E+15", 1, u"<много>"_s);
    row("999999999999999,5", 1, u"<много>"_s);
    row("-1E+15", 1, u"минус <много>"_s);
    row("1E+300", 1, u"<много>"_s);
    row("5,5", 1, u"шесть"_s);
    row("5,4", 1, u"пять"_s);
    row("0,5", 1, u"один"_s);
    row("0,4", 1, u"ноль"_s);
    row("-0,4", 1, u"ноль"_s);
    row("-0,6", 1, u"минус один"_s);
  }
  void numberWords() {
    QFETCH(QString, value);
    QFETCH(int, gender);
    QFETCH(QString, words);
    QCOMPARE(conversions::ПрописьЧисла(value, gender, {}, {}, {}), words);
  }

  // Noun forms follow the last two digits, and a round number still takes its
  // noun.
  void numberWordsWithNoun_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("words");
    QTest::newRow("0") << 0.0 << u"ноль рублей"_s;
    QTest::newRow("11") << 11.0 << u"одиннадцать рублей"_s;
    QTest::newRow("21") << 21.0 << u"двадцать один рубль"_s;
    QTest::newRow("22") << 22.0 << u"двадцать два рубля"_s;
    QTest::newRow("1000") << 1000.0 << u"одна тысяча рублей"_s;
    QTest::newRow("1E15") << 1e15 << u"<много> рублей"_s;
  }
  void numberWordsWithNoun() {
    QFETCH(double, value);
    QFETCH(QString, words);
    QCOMPARE(conversions::ПрописьЧисла(value, 1, u"рубль"_s, u"рубля"_s,
                                       u"рублей"_s),
             words);
  }

  void groupWords() {
    QCOMPARE(conversions::ПрописьТройки(u"000", 1, u"рубль"_s, u"рубля"_s,
                                        u"рублей"_s),
             QString());
    QCOMPARE(conversions::ПрописьТройки(u"012", 1, u"рубль"_s, u"рубля"_s,
                                        u"рублей"_s),
             u" двенадцать рублей"_s);
    QCOMPARE(conversions::ПрописьТройки(u"921", 2, {}, {}, {}),
             u" девятьсот двадцать одна "_s);
  }

  void moneyWords_data() {
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("words");
    const auto row = [](const char *c, const char *v, const QString &w) {
      QTest::addRow("%s %s", c, v)
          << QString::fromUtf8(c) << QString::fromUtf8(v) << w;
    };
    row("рубль", "0", u"ноль рублей, ноль копеек"_s);
    row("рубль", "0,5", u"ноль рублей, пятьдесят копеек"_s);
    row("рубль", "1,01", u"один рубль, одна копейка"_s);
    row("рубль", "2", u"два рубля, ноль копеек"_s);
    row("рубль", "2,00", u"два рубля, ноль копеек"_s);
    row("рубль", "11,11", u"одиннадцать рублей, одиннадцать копеек"_s);
    row("рубль", "21,21", u"двадцать один рубль, двадцать одна копейка"_s);
    row("рубль", "1000", u"одна тысяча рублей, ноль копеек"_s);
    row("рубль", "1001,02", u"одна тысяча один рубль, две копейки"_s);
    row("рубль", "3,999", u"четыре рубля, ноль копеек"_s);
    row("рубль", "0,125", u"ноль рублей, тринадцать копеек"_s);
    row("рубль", "1,005", u"один рубль, одна копейка"_s);
    row("рубль", "-5,5", u"минус пять рублей, пятьдесят копеек"_s);
    row("рубль", "-0,5", u"минус ноль рублей, пятьдесят копеек"_s);
    row("рубль", "-0,004", u"ноль рублей, ноль копеек"_s);
    row("рубль", "1E+15", u"<много> рублей, ноль копеек"_s);
    row("рубль", "1E+300", u"<много> рублей, ноль копеек"_s);
    row("доллар", "1,01", u"один доллар, один цент"_s);
    row("доллар", "2,22", u"два доллара, двадцать два цента"_s);
    row("евро", "1,01", u"один евро, один евроцент"_s);
    row("евро", "2,22", u"два евро, двадцать два евроцента"_s);
    row("евро", "5", u"пять евро, ноль евроцентов"_s);
    row("марка", "1,01", u"одна марка, один пфеннинг"_s);
    row("марка", "2,22", u"две марки, двадцать два пфеннинга"_s);
    row("марка", "5", u"пять марок, ноль пфеннингов"_s);
  }
  void moneyWords() {
    QFETCH(QString, currency);
    QFETCH(QString, value);
    QFETCH(QString, words);
    QCOMPARE(sum(currency, value), words);
  }

  void wordsOfNoNumberFail_data() {
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << QString();
    QTest::newRow("letters") << u"abc"_s;
    QTest::newRow("beyond range") << u"1E400"_s;
  }
  void wordsOfNoNumberFail() {
    QFETCH(QString, value);
    for (const QString &currency :
         {u"рубль"_s, u"доллар"_s, u"евро"_s, u"марка"_s})
      QVERIFY_THROWS_EXCEPTION(platform::НеЧисло, sum(currency, value));
    QVERIFY_THROWS_EXCEPTION(platform::НеЧисло,
                             conversions::ПрописьЧисла(value, 1, {}, {}, {}));
    QVERIFY_THROWS_EXCEPTION(platform::НеЧисло, conversions::ВРимское(value));
  }

  // ---- Roman numerals ----

  void roman_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("roman");
    const auto row = [](const char *v, const char *r) {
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
    row("12,9", "XII");
    row("3999,9", "MMMCMXCIX");
    row("0", "");
    row("0,5", "");
    row("4000", "");
    row("9999", "");
    row("12345", "");
    row("-5", "");
    row("-0,5", "");
    row("1E+300", "");
  }
  void roman() {
    QFETCH(QString, value);
    QFETCH(QString, roman);
    QCOMPARE(conversions::ВРимское(value), roman);
  }

  // ---- Number-in-words window ----

  // Opening spells register Y in roubles and puts the words on the clipboard; a
  // Y that is no number gives one message and keeps the clipboard.
  void wordsWindowOpensFromY_data() {
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("roman");
    QTest::addColumn<QString>("message");
    QTest::newRow("zero") << u"0"_s << u"ноль рублей, ноль копеек"_s
                          << QString() << QString();
    QTest::newRow("huge") << u"1E+300"_s << u"<много> рублей, ноль копеек"_s
                          << QString() << QString();
    QTest::newRow("twelve")
        << u"12,7"_s << u"двенадцать рублей, семьдесят копеек"_s << u"XII"_s
        << QString();
    QTest::newRow("negative") << u"-5"_s << u"минус пять рублей, ноль копеек"_s
                              << QString() << QString();
    QTest::newRow("empty") << QString() << QString() << QString()
                           << u"Ошибка в числе!"_s;
    QTest::newRow("letters")
        << u"abc"_s << QString() << QString() << u"Ошибка в числе!"_s;
  }
  void wordsWindowOpensFromY() {
    QFETCH(QString, y);
    QFETCH(QString, words);
    QFETCH(QString, roman);
    QFETCH(QString, message);
    Boxes boxes;
    setRegisterY(y);
    platform::ПоместитьВБуфер(u"прежнее"_s);
    auto *w = testing::open<Форма47>();
    QCOMPARE(text(w->N), y);
    QCOMPARE(w->Комбо1->currentText(), u"рубль"_s);
    QCOMPARE(w->Комбо2->currentText(), u"Муж.род"_s);
    QVERIFY(w->Комбо2->isHidden());
    QCOMPARE(w->Метка1->text(), words);
    QCOMPARE(w->Метка2->text(), u"Римское"_s);
    QCOMPARE(w->Комманда1->toolTip(),
             u"Запись числа прописью и занесение этой записи в буфер"_s);
    QCOMPARE(w->N->toolTip(), u"Для обнуления результата кликните дважды"_s);
    QCOMPARE(w->height(), platform::Пикселей(2040));
    if (message.isEmpty()) {
      QCOMPARE(boxes.count(), 0);
      QCOMPARE(platform::ТекстБуфера(), words);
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
    if (y == u"12,7"_s)
      testing::shoot(w, u"Форма47"_s);
  }

  // "Перевод" shows the numeral of the number as typed, not rounded, only from
  // 1 to 3999.
  void wordsWindowRoman_data() {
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
  void wordsWindowRoman() {
    QFETCH(QString, number);
    QFETCH(QString, roman);
    setRegisterY(u"7"_s);
    auto *w = testing::open<Форма47>();
    QCOMPARE(text(w->Текст1), u"VII"_s);
    testing::retype(w->N, number);
    QCOMPARE(text(w->Текст1), u"VII"_s); // typing converts nothing
    testing::click(w->Комманда1);
    QCOMPARE(w->Текст1->isHidden(), roman.isEmpty());
    QCOMPARE(w->Метка2->isHidden(), roman.isEmpty());
    if (!roman.isEmpty())
      QCOMPARE(text(w->Текст1), roman);
    QCOMPARE(platform::ТекстБуфера(), w->Метка1->text());
  }

  // The words follow the choice: "слово" shows the gender list, whose new
  // choice waits for the next run; another currency hides it again.
  void wordsWindowChoices() {
    setRegisterY(u"21"_s);
    auto *w = testing::open<Форма47>();
    testing::choose(w->Комбо1, u"слово"_s);
    QVERIFY(!w->Комбо2->isHidden());
    QCOMPARE(w->Метка1->text(), u"двадцать один"_s);
    testing::choose(w->Комбо2, u"Жен.род"_s);
    QCOMPARE(w->Метка1->text(), u"двадцать один"_s);
    testing::click(w->Комманда1);
    QCOMPARE(w->Метка1->text(), u"двадцать одна"_s);
    QCOMPARE(platform::ТекстБуфера(), u"двадцать одна"_s);
    testing::shoot(w, u"Форма47-слово"_s);
    testing::choose(w->Комбо2, u"Ср.род"_s);
    testing::choose(w->Комбо1, u"слово"_s);
    QCOMPARE(w->Метка1->text(), u"двадцать одно"_s);
    const QList<std::pair<QString, QString>> currencies = {
        {u"евро"_s, u"двадцать один евро, ноль евроцентов"_s},
        {u"доллар"_s, u"двадцать один доллар, ноль центов"_s},
        {u"марка"_s, u"двадцать одна марка, ноль пфеннингов"_s},
        {u"рубль"_s, u"двадцать один рубль, ноль копеек"_s},
    };
    for (const auto &[currency, words] : currencies) {
      testing::choose(w->Комбо1, currency);
      QVERIFY(w->Комбо2->isHidden());
      QCOMPARE(w->Метка1->text(), words);
      QCOMPARE(platform::ТекстБуфера(), words);
    }
    QCOMPARE(w->Комбо1->count(), 5);
    QCOMPARE(w->Комбо2->count(), 3);
  }

  // A typed choice that is no item writes no words and copies nothing.
  void wordsWindowUnknownChoice_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("gender");
    QTest::newRow("currency") << u"юань"_s << QString();
    QTest::newRow("gender") << u"слово"_s << u"средний"_s;
  }
  void wordsWindowUnknownChoice() {
    QFETCH(QString, what);
    QFETCH(QString, gender);
    Boxes boxes;
    setRegisterY(u"5"_s);
    auto *w = testing::open<Форма47>();
    testing::click(w->Комманда1);
    QVERIFY(!w->Текст1->isHidden());
    testing::retype(w->Комбо1->lineEdit(), what);
    if (!gender.isEmpty()) {
      w->Комбо2->show();
      testing::retype(w->Комбо2->lineEdit(), gender);
    }
    QCOMPARE(w->Метка1->text(),
             u"пять рублей, ноль копеек"_s); // typing runs nothing
    platform::ПоместитьВБуфер(u"прежнее"_s);
    testing::click(w->Комманда1);
    QCOMPARE(w->Комбо2->isHidden(), gender.isEmpty());
    QCOMPARE(w->Метка1->text(), QString());
    QVERIFY(w->Текст1->isHidden());
    QVERIFY(w->Метка2->isHidden());
    QCOMPARE(platform::ТекстБуфера(), u"прежнее"_s);
    QCOMPARE(w->Комбо1->count(), 5);
    QCOMPARE(boxes.count(), 0);
  }

  // An emptied number gives one message; words, clipboard and numeral stay.
  void wordsWindowEmptyNumber() {
    Boxes boxes;
    setRegisterY(u"12"_s);
    auto *w = testing::open<Форма47>();
    testing::click(w->Комманда1);
    QCOMPARE(text(w->Текст1), u"XII"_s);
    w->show();
    testing::key(w->N, Qt::Key_End);
    testing::key(w->N, Qt::Key_Backspace, u"\b"_s);
    testing::key(w->N, Qt::Key_Backspace, u"\b"_s);
    QCOMPARE(text(w->N), QString());
    testing::click(w->Комманда1);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.lastText(), u"Ошибка в числе!"_s);
    QCOMPARE(w->Метка1->text(), u"двенадцать рублей, ноль копеек"_s);
    QCOMPARE(platform::ТекстБуфера(), u"двенадцать рублей, ноль копеек"_s);
    QCOMPARE(text(w->Текст1), u"XII"_s);
    QVERIFY(!w->Текст1->isHidden());
    QCOMPARE(w->focusWidget(), w->N);
  }

  // Only digits and the comma can be typed into the number.
  void wordsWindowFilter() {
    setRegisterY(u"0"_s);
    auto *w = testing::open<Форма47>();
    testing::retype(w->N, u"-1.5,2a"_s);
    QCOMPARE(text(w->N), u"15,2"_s);
  }

  // A double-click on the number sets it to zero and spells that; the numeral
  // goes with it.
  void wordsWindowDoubleClickZero() {
    setRegisterY(u"12"_s);
    auto *w = testing::open<Форма47>();
    testing::click(w->Комманда1);
    QVERIFY(!w->Текст1->isHidden());
    testing::choose(w->Комбо1, u"марка"_s);
    testing::doubleClick(w->N);
    QCOMPARE(text(w->N), u"0"_s);
    QCOMPARE(w->Метка1->text(), u"ноль марок, ноль пфеннингов"_s);
    QCOMPARE(platform::ТекстБуфера(), u"ноль марок, ноль пфеннингов"_s);
    QVERIFY(w->Текст1->isHidden());
    QVERIFY(w->Метка2->isHidden());
  }

  // The window follows the mouse with the left button held over its background
  // or the words.
  void wordsWindowDrag_data() {
    QTest::addColumn<bool>("overWords");
    QTest::newRow("background") << false;
    QTest::newRow("words") << true;
  }
  void wordsWindowDrag() {
    QFETCH(bool, overWords);
    auto *w = testing::open<Форма47>();
    QWidget *over = overWords ? static_cast<QWidget *>(w->Метка1) : w;
    const QPoint start = w->pos();
    move(over, QPoint(10, 10), Qt::LeftButton);
    move(over, QPoint(40, 25), Qt::LeftButton);
    QCOMPARE(w->pos(), start + QPoint(30, 15));
    move(over, QPoint(60, 60), Qt::NoButton);
    QCOMPARE(w->pos(), start + QPoint(30, 15));
  }

private:
};

QTEST_MAIN(ConversionsTest)
#include "tst_conversions.moc"
