// The conversions: numbers and sums in words and Roman numerals.
#include "conversions/roman.h"
#include "conversions/words.h"
#include "platform/number.h"
#include "tests/support/support.h"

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

private:
  static QString sum(const QString &currency, const QString &value) {
    if (currency == u"рубль"_s)
      return conversions::СуммаРубли(value);
    if (currency == u"доллар"_s)
      return conversions::СуммаДоллары(value);
    if (currency == u"евро"_s)
      return conversions::СуммаЕвро(value);
    return conversions::СуммаМарки(value);
  }
};

QTEST_MAIN(ConversionsTest)
#include "tst_conversions.moc"
