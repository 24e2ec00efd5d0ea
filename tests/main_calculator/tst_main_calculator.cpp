// The engineering calculator of the main window, driven as a person drives it: key sequences
// by mouse and keyboard, in, and the registers, the pending operation, the labels and the
// message boxes, out. The arithmetic that stands alone is checked by tables of its own.
#include "main/calculator_math.h"
#include "main/main_window.h"
#include "platform/calculator.h"
#include "platform/number.h"
#include "platform/system.h"
#include "tests/support/support.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>

namespace {

// Message-box texts the table rows expect in their message column, where an empty message means no
// box came up. проверитьПоследовательность and the other tests compare them with QCOMPARE, so each
// must match the window's text character for character, including case and quotes.
const QString УточнитеЧисло = QStringLiteral("уточните число!");
const QString БольшоеЧисло = QStringLiteral("ну уж очень большое число!");
const QString ДелениеНаНоль = QStringLiteral("деление на \"0\" невозможно!");
const QString НеТо = QStringLiteral("что-то Вы не то делаете!");
const QString Недопустимый = QStringLiteral("недопустимый аргумент!");
const QString Положителен = QStringLiteral("аргумент должен быть положителен!");
const QString Зашкалило = QStringLiteral("зашкалило!");
const QString НеОтрицательным = QStringLiteral("аргумент не должен быть отрицательным!");
const QString ТолькоЧисла = QStringLiteral("вставлять можно только числа!");
const QString УточнитеУгол = QStringLiteral("Уточните значение угла!");

// One visible member of an X/Y pair of keys.
QAbstractButton* видимая(QAbstractButton* x, QAbstractButton* y)
{
    // The X and Y variants of a power or root key share one rectangle (keyGeometryInTwips gives
    // both the same twips), and the register switch shows only one of them. If X's is hidden, Y's
    // is clicked.
    return x->isHidden() ? y : x;
}

// Presses one key of a sequence. Tokens: digits and "," typed key by key ("12,5"), "000",
// + - * / = %, "<" Backspace, CX, C, ±X ±Y ±e ±e1 (sign keys), pi, XY, rad, gms, sin cos tg,
// asin acos atg, ln lg 1/x x2 x3 sqrt cbrt xn, M+ MR M2+ M2R MC, copy, paste,
// hb:<text> (a hand-back into X, "_" for a blank), dec:<n> (decimals chosen), clip:<text> (clipboard set).
void нажать(Форма1* ф, const QString& t)
{
    // The map is built on every call because it holds pointers into the current window ф, which
    // открыть replaces before each test. value() gives nullptr for a token that is not in the map,
    // so control falls through to the named cases below.
    const QMap<QString, QAbstractButton*> клавиши {
        { "+", ф->Кнопка25 },
        { "-", ф->К_минус },
        { "*", ф->К_умножить },
        { "/", ф->К_делить },
        { "=", ф->К_равно },
        { "%", ф->К_процент },
        { "<", ф->Возврат },
        { "CX", ф->Кнопка_Cx },
        { "C", ф->Кнопка28 },
        { "±X", ф->KX },
        { "±Y", ф->KY },
        { "±e", ф->Кнопка_степень },
        { "±e1", ф->Кнопка_степень1 },
        { "pi", ф->Комманда2 },
        { "XY", ф->X_Y },
        { "rad", ф->градусы },
        { "gms", ф->Комманда1 },
        { "sin", ф->К_sin },
        { "cos", ф->К_cos },
        { "tg", ф->К_tg },
        { "asin", ф->Кнопка22 },
        { "acos", ф->Кнопка23 },
        { "atg", ф->Кнопка24 },
        { "ln", ф->K_ln },
        { "lg", ф->K_log },
        { "1/x", ф->К_1_a },
        { "000", ф->К_00 },
        { "M+", ф->ХП4 },
        { "MR", ф->ПХ4 },
        { "M2+", ф->ХП2 },
        { "M2R", ф->ПХ2 },
        { "MC", ф->КнопкаСП },
    };
    if (auto* key = клавиши.value(t)) {
        testing::click(key);
    } else if (t == "x2") {
        // Squares, cubes, their roots and the n-th power depend on the active register, so the
        // visible variant is clicked. "x2" presses P_2y while Y is active.
        testing::click(видимая(ф->P_2x, ф->P_2y));
    } else if (t == "x3") {
        testing::click(видимая(ф->P_3x, ф->P_3y));
    } else if (t == "sqrt") {
        testing::click(видимая(ф->Р_2_x, ф->Р_2_y));
    } else if (t == "cbrt") {
        testing::click(видимая(ф->P_3_x, ф->P_3_y));
    } else if (t == "xn") {
        testing::click(видимая(ф->Р_х, ф->Р_y));
    } else if (t == "copy") {
        // Copy and paste are actions rather than buttons, so they are triggered directly instead
        // of clicked.
        ф->Copy_Y->trigger();
    } else if (t == "paste") {
        ф->Paste_X->trigger();
    } else if (t.startsWith("hb:")) {
        // A token cannot hold a blank because набрать splits on spaces, so each "_" becomes one.
        // "hb:_12_" hands back " 12 ", and a bare "hb:" hands back the empty text.
        platform::ПередатьВКалькулятор(t.mid(3).replace(QLatin1Char('_'), QLatin1Char(' ')));
    } else if (t.startsWith("dec:")) {
        // Picks the entry in the decimals list as a person would. functionKeysRoundY shows that
        // setting the index in code acts differently: Y keeps its text.
        testing::choose(ф->Знак, t.mid(4));
    } else if (t.startsWith("clip:")) {
        platform::ПоместитьВБуфер(t.mid(5));
    } else {
        // Indexed by QChar::digitValue, so '7' clicks К_7.
        QAbstractButton* цифры[10]
            = { ф->К_0, ф->К_1, ф->К_2, ф->К_3, ф->К_4, ф->К_5, ф->К_6, ф->К_7, ф->К_8, ф->К_9 };
        // Every other token is typed one key per character: "12,5" clicks 1, 2, the comma key and
        // 5. A token with any other character fails the test; QFAIL returns from this helper only,
        // so the caller keeps going.
        for (QChar c : t) {
            if (c == QLatin1Char(','))
                testing::click(ф->Комманда8);
            else if (c.isDigit())
                testing::click(цифры[c.digitValue()]);
            else
                QFAIL(qPrintable("unknown key " + t));
        }
    }
}

void набрать(Форма1* ф, const QString& клавиши)
{
    // Empty parts are skipped, so "hb: 4" gives the tokens "hb:" (an empty hand-back) and "4", and
    // doubled blanks do no harm.
    for (const QString& t : клавиши.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        нажать(ф, t);
}

// One row of a table whose columns are all texts.
void ряд(const char* имя, const QStringList& колонки)
{
    // Values are appended in the order given, so their count and order must match the table's
    // addColumn calls. колонки declares six columns, and the arc table declares four of its own.
    QTestData& row = QTest::newRow(имя);
    for (const QString& колонка : колонки)
        row << колонка;
}

// Types characters at the widget that has the focus, as the keyboard does.
void напечатать(const QString& текст)
{
    for (QChar c : текст) {
        // The focus widget is read again for each character, because a keystroke such as Backspace
        // or a comma may move the focus to the register switch (see keystrokeFocus).
        QWidget* цель = QApplication::focusWidget();
        QVERIFY(цель);
        // Backspace, Return and Escape go as key events carrying their text. Every other character
        // goes as typed text, which is how letters reach the window and get ignored.
        if (c == QLatin1Char('\b'))
            testing::key(цель, Qt::Key_Backspace, QStringLiteral("\b"));
        else if (c == QLatin1Char('\r'))
            testing::key(цель, Qt::Key_Return, QStringLiteral("\r"));
        else if (c == QChar(27))
            testing::key(цель, Qt::Key_Escape, QString(c));
        else
            testing::type(цель, QString(c));
    }
}

bool читается(const QString& текст)
{
    // TryN gives an empty optional when the platform's parser cannot read the text. The random
    // test uses this to demand that every register, exponent and memory stays readable.
    return platform::TryN(текст).has_value();
}

// A key of a sequence that the keyboard has too: digits, comma, full stop, the operations
// and Backspace ("<"). The triple zero has no key of its own.
bool естьНаКлавиатуре(const QString& t)
{
    // The triple-zero key types three zeros at once, and no single keystroke does that, so it is
    // always clicked.
    if (t == QLatin1String("000"))
        return false;
    // Every character must be in the set. "12,5", "+" and "<" pass. "1/x" fails on the 'x' and
    // "M+" on the 'M', so those are clicked even though they contain an operation sign.
    for (QChar c : t)
        if (!QStringLiteral("0123456789,.+-*/=%<").contains(c))
            return false;
    return true;
}

// The same sequence with every key the keyboard has typed instead of clicked.
void набратьСКлавиатуры(Форма1* ф, const QString& клавиши)
{
    for (const QString& t : клавиши.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // "<" becomes '\b' so that напечатать sends a real Backspace key. Other characters go
        // through unchanged.
        if (естьНаКлавиатуре(t))
            напечатать(QString(t).replace(QLatin1Char('<'), QLatin1Char('\b')));
        else
            нажать(ф, t);
    }
}

} // namespace

// Each test slot runs on a fresh window: init calls открыть, so ф always points to the window of
// the current test, and typedNumbers reopens it for each of its two passes.
class MainCalculatorTest : public QObject {
    Q_OBJECT

    Форма1* ф = nullptr;

    // A fresh window, active, with the focus where the keys leave it.
    void открыть()
    {
        // Closes every earlier window first, so no leftover window keeps the activation or the
        // focus that the focus tests inspect.
        testing::closeAll();
        ф = testing::open<Форма1>();
        ф->activateWindow();
        // Keyboard events and focus checks only reach the window once it is active, so the test
        // stops here if activation never comes.
        QVERIFY(QTest::qWaitForWindowActive(ф));
        // Keys leave the focus on the register switch, and many tests expect Space or a typed key
        // to land there from the start.
        ф->X_Y->setFocus();
    }

    // The common columns of a key-sequence table.
    static void колонки()
    {
        // Six columns: the key sequence, the expected texts of X (Поле1), Y (Поле2), the operation
        // code (Поле4) and the sign field, and the text of the last message box.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        // The tables show the codes: a pending "+" gives "1", ":" gives "3", "х" gives "4", "%"
        // gives "7", and "5" after "=" or a completed operation. "0" means nothing has been done
        // yet.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("message");
    }

    // Shared body of the key-sequence tables: it types the sequence on the fresh window, then
    // compares the four fields and the last box text with the row.
    void проверитьПоследовательность()
    {
        QFETCH(QString, keys);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, code);
        QFETCH(QString, sign);
        QFETCH(QString, message);
        // The box recorder is created before any key, so it catches every box the sequence brings
        // up, and lastText() is empty when none came.
        testing::Boxes boxes;
        набрать(ф, keys);
        QCOMPARE(ф->Поле1->text(), x);
        QCOMPARE(ф->Поле2->text(), y);
        QCOMPARE(ф->Поле4->text(), code);
        QCOMPARE(ф->Поле_знак->text(), sign);
        QCOMPARE(boxes.lastText(), message);
        // A row that expects a message also expects exactly one box, with the apology title and
        // the information icon. A second box in the same sequence fails the row.
        if (!message.isEmpty()) {
            QCOMPARE(boxes.count(), 1);
            QCOMPARE(boxes.lastTitle(), QStringLiteral("Извините, но ..."));
            QCOMPARE(boxes.all.last().значок, platform::Значок::Информация);
        }
    }

private slots:
    // Runs once before all slots to set up the testing support. cleanupTestCase closes what the
    // last slot left open.
    void initTestCase() { testing::prepare(); }
    void init() { открыть(); }
    void cleanupTestCase() { testing::closeAll(); }

    // ---- The arithmetic that stands alone ----

    void degreesFromDms_data()
    {
        // Worked example: 3,0507 reads as 3° 05' 07", so 3 + 5/60 + 7/3600 = 3,0852777…, which
        // shows as "3,08527777777778" at fifteen significant digits.
        QTest::addColumn<double>("dms");
        QTest::addColumn<QString>("degrees");
        QTest::newRow("help example") << 3.0507 << "3,08527777777778";
        QTest::newRow("minutes and seconds") << 12.3045 << "12,5125";
        QTest::newRow("whole") << 45.0 << "45";
        QTest::newRow("under one degree") << 0.5959 << "0,999722222222222";
        // The minutes are taken as written even when they exceed 59: 12,75 gives 12 + 75/60 =
        // 13,25.
        QTest::newRow("75 minutes as they stand") << 12.75 << "13,25";
        // The sign applies to the whole angle, so −3,0507 gives the negative of 3,08527777777778.
        QTest::newRow("negative") << -3.0507 << "-3,08527777777778";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void degreesFromDms()
    {
        QFETCH(double, dms);
        QFETCH(QString, degrees);
        // The result is compared through platform::T, the display formatting with a decimal comma,
        // so the rounding of the shown text is part of the check.
        QCOMPARE(platform::T(calculator::ГрадусыИзГМС(dms)), degrees);
    }

    void dmsText_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QString>("text");
        // Results of the arc functions turned into degree-minute-second text, with seconds rounded
        // to whole numbers.
        QTest::newRow("whole") << 30.0 << "30° 0' 0\"";
        // Worked example: 36,8698976°: 0,8698976 × 60 = 52,194', giving 52'; then 0,194 × 60 ≈
        // 11,6", which rounds to 12".
        QTest::newRow("asin 0,6") << 36.8698976458441 << "36° 52' 12\"";
        QTest::newRow("negative") << -36.8698976458441 << "-36° 52' 12\"";
        QTest::newRow("near whole") << 89.99999999427 << "90° 0' 0\"";
        QTest::newRow("near whole negative") << -89.99999999819 << "-90° 0' 0\"";
        QTest::newRow("seconds only") << 0.00572957795130823 << "0° 0' 21\"";
        // Worked example: 10,9999°: 0,9999 × 60 = 59,994', giving 59'; 0,994 × 60 = 59,64", which
        // rounds to 60". That carries into the minutes and on into the degrees, giving 11° 0' 0".
        QTest::newRow("seconds carry to minutes") << 10.9999 << "11° 0' 0\"";
        QTest::newRow("minutes carry to degrees") << 29.9999 << "30° 0' 0\"";
        QTest::newRow("whole-degree tolerance") << 29.999999 << "30° 0' 0\"";
        // An angle that rounds to 0 degrees but still has seconds keeps its minus as "-0°". Below
        // the last row's size nothing is left, and "0° 0' 0\"" carries no sign.
        QTest::newRow("above minus one keeps its sign") << -0.00572957795130823 << "-0° 0' 21\"";
        QTest::newRow("half a degree below zero") << -0.5 << "-0° 30' 0\"";
        QTest::newRow("zero has no sign") << -0.000001 << "0° 0' 0\"";
        QTest::newRow("one radian") << 57.2957795130823 << "57° 17' 45\"";
        QTest::newRow("acos 0,6") << 53.130102354156 << "53° 7' 48\"";
        QTest::newRow("atg 3") << 71.5650511770781 << "71° 33' 54\"";
        QTest::newRow("180") << 180.0 << "180° 0' 0\"";
    }
    void dmsText()
    {
        QFETCH(double, degrees);
        QFETCH(QString, text);
        QCOMPARE(calculator::ТекстГМС(degrees), text);
    }

    void arcFunctions_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<double>("v");
        QTest::addColumn<bool>("radians");
        QTest::addColumn<QString>("result");
        // The kind of arc is held in an int column and cast back with calculator::Арк(function) in
        // arcFunctions.
        const int asin = int(calculator::Арк::Синус), acos = int(calculator::Арк::Косинус),
                  atg = int(calculator::Арк::Тангенс);
        // Results are in degrees unless the radians column is true. acos −1 gives 180 in degrees
        // and π in radians.
        QTest::newRow("asin 0,5") << asin << 0.5 << false << "30";
        QTest::newRow("asin 1") << asin << 1.0 << false << "90";
        QTest::newRow("asin -1") << asin << -1.0 << false << "-90";
        QTest::newRow("asin 0,6") << asin << 0.6 << false << "36,869897645844";
        QTest::newRow("acos 0,5") << acos << 0.5 << false << "60";
        QTest::newRow("acos 1") << acos << 1.0 << false << "0";
        QTest::newRow("acos 0") << acos << 0.0 << false << "90";
        QTest::newRow("acos -0,5") << acos << -0.5 << false << "120";
        QTest::newRow("acos -1") << acos << -1.0 << false << "180";
        QTest::newRow("atg 1") << atg << 1.0 << false << "45";
        QTest::newRow("atg -1") << atg << -1.0 << false << "-45";
        QTest::newRow("asin 1 radians") << asin << 1.0 << true << "1,5707963267949";
        QTest::newRow("acos 1 radians") << acos << 1.0 << true << "0";
        QTest::newRow("acos -1 radians") << acos << -1.0 << true << "3,14159265358979";
        QTest::newRow("atg 1 radians") << atg << 1.0 << true << "0,785398163397448";
    }
    void arcFunctions()
    {
        QFETCH(int, function);
        QFETCH(double, v);
        QFETCH(bool, radians);
        QFETCH(QString, result);
        QCOMPARE(platform::T(calculator::АркФункция(calculator::Арк(function), v, radians)), result);
    }

    void arcOutsideItsDomainIsNoNumber()
    {
        // Outside [−1, 1] the arc gives NaN in either unit. The third check shows that formatting
        // such a result with platform::T throws platform::НеЧисло rather than producing text.
        QVERIFY(std::isnan(calculator::АркФункция(calculator::Арк::Синус, 1.0001, false)));
        QVERIFY(std::isnan(calculator::АркФункция(calculator::Арк::Косинус, -1.0001, true)));
        QVERIFY_THROWS_EXCEPTION(
            platform::НеЧисло, platform::T(calculator::АркФункция(calculator::Арк::Синус, 2, false)));
    }

    void roundingOfY_data()
    {
        // n is the chosen decimal count, from −3 to 15. A negative n rounds to tens: 12345 at −3
        // gives 12000, and 12500 at −3 gives 13000.
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("rounded");
        QTest::newRow("-3") << 12345.0 << -3 << "12000";
        QTest::newRow("-3 half up") << 12500.0 << -3 << "13000";
        QTest::newRow("-2") << 149.0 << -2 << "100";
        // Halves round away from zero on both sides: 125 at −1 gives 130 and −125 gives −130, and
        // −2,5 at 0 gives −3.
        QTest::newRow("-1") << 125.0 << -1 << "130";
        QTest::newRow("-1 negative") << -125.0 << -1 << "-130";
        QTest::newRow("0 negative half") << -2.5 << 0 << "-3";
        QTest::newRow("0 positive half") << 2.5 << 0 << "3";
        QTest::newRow("1") << 2.456 << 1 << "2,5";
        QTest::newRow("2") << 2.0 / 3 << 2 << "0,67";
        QTest::newRow("2 negative") << -2.0 / 3 << 2 << "-0,67";
        QTest::newRow("3") << 1.23456 << 3 << "1,235";
        QTest::newRow("4") << 0.642787609686539 << 4 << "0,6428";
        QTest::newRow("5") << 3.14159265358979 << 5 << "3,14159";
        QTest::newRow("6") << -3.14159265358979 << 6 << "-3,141593";
        QTest::newRow("7") << 1.0 / 3 << 7 << "0,3333333";
        QTest::newRow("8") << 2.0 / 3 << 8 << "0,66666667";
        QTest::newRow("9") << 0.1234567895 << 9 << "0,12345679";
        // 1e-11 kept to 10 decimals rounds to nothing and shows "0". 5e-11 kept to 11 decimals
        // survives and is shown in exponent form, "5E-11".
        QTest::newRow("10") << 1e-11 << 10 << "0";
        QTest::newRow("11") << 5e-11 << 11 << "5E-11";
        QTest::newRow("12") << 1.0 / 7 << 12 << "0,142857142857";
        QTest::newRow("13") << 1.0 / 7 << 13 << "0,1428571428571";
        QTest::newRow("14") << 1.0 / 7 << 14 << "0,14285714285714";
        // 0,1 + 0,2 is 0,30000000000000004 as a double. Fifteen decimals bring it back to "0,3",
        // which is what the default decimal count shows after "0,1 + 0,2 =".
        QTest::newRow("15 sum of tenths") << 0.1 + 0.2 << 15 << "0,3";
        QTest::newRow("15 cos 90") << 1.61550721340124e-15 << 15 << "2E-15";
        QTest::newRow("15 large, nothing to round") << 123456.789 << 15 << "123456,789";
        // 1e300 scaled by 10^15 would exceed a double, so the value comes back unrounded as
        // "1E+300".
        QTest::newRow("15 beyond a double when scaled") << 1e300 << 15 << "1E+300";
        QTest::newRow("zero") << 0.0 << 4 << "0";
    }
    void roundingOfY()
    {
        QFETCH(double, y);
        QFETCH(int, n);
        QFETCH(QString, rounded);
        QCOMPARE(platform::T(calculator::ОкруглитьРегистр(y, n)), rounded);
    }

    // ---- The window ----

    void controlsCarryTheirNamesAndTooltips_data()
    {
        // Names are the widgets' objectName values. The power and root keys expect an empty
        // tooltip.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tooltip");
        const char* rows[][2] = {
            { "Поле1", "Регистр X" },
            { "Поле2", "Регистр Y" },
            { "Поле_знак", "Поле знака" },
            { "X_Y", "Смена регистра" },
            { "Знак", "Количество знаков после запятой" },
            { "KX", "Изменить знак" },
            { "KY", "Изменить знак" },
            { "Кнопка_степень", "Изменить знак" },
            { "Кнопка_степень1", "Изменить знак" },
            { "Комманда2", "Число Пи" },
            { "К_00", "Заносит сразу \"000\"" },
            { "Комманда8", "Знак, отделяющий дробную часть числа" },
            { "Возврат", "Удалить последний знак" },
            { "Кнопка_Cx", "Очистить регистр \"Х\"" },
            { "Кнопка28", "Очистить регистры \"Х\" и \"Y\"" },
            { "Кнопка25", "Сложение" },
            { "К_минус", "Вычитание" },
            { "К_делить", "Деление" },
            { "К_умножить", "Умножение" },
            { "К_равно", "Итог" },
            { "К_процент", "Процент" },
            { "Комманда1", "Перевод угла из формата ГГ ММ СС в обычный " },
            { "КнопкаСП", "Очистить память" },
            { "ХП4", "Добавить в Память 1" },
            { "ПХ4", "Вывести из Памяти 1" },
            { "ХП2", "Занести в Память 2" },
            { "ПХ2", "Вывести из Памяти 2" },
            { "П4", "Память 1 (суммирует значения из регистра Y)" },
            { "Список1", "Память 2 (заносит числа из обоих регистров)" },
            { "P_2x", "" },
            { "Р_2_x", "" },
            { "P_3x", "" },
            { "P_3_x", "" },
            { "Р_х", "" },
            { "P_2y", "" },
            { "Р_2_y", "" },
            { "P_3y", "" },
            { "P_3_y", "" },
            { "Р_y", "" },
        };
        // Row names are UTF-8 Cyrillic literals held in const char*, so both columns are built
        // with fromUtf8.
        for (auto& row : rows)
            QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
    }
    void controlsCarryTheirNamesAndTooltips()
    {
        QFETCH(QString, name);
        QFETCH(QString, tooltip);
        // The control is looked up by object name under the window, so a renamed widget fails on
        // the QVERIFY, before the tooltip is compared.
        auto* control = testing::child<QWidget>(ф, name);
        QVERIFY(control);
        QCOMPARE(control->toolTip(), tooltip);
    }

    void startsWithItsInitialState()
    {
        // The fields and their texts on opening: registers and code "0", an empty sign, exponents
        // "1", and the exponent marks "^".
        const QList<QPair<QLineEdit*, QString>> texts = {
            { ф->Поле1, "0" },
            { ф->Поле2, "0" },
            { ф->Поле4, "0" },
            { ф->Поле_знак, "" },
            { ф->Поле44, "0" },
            { ф->Степень, "1" },
            { ф->Степень1, "1" },
            { ф->П_х, "^" },
            { ф->П_х1, "^" },
            { ф->П4, "0" },
        };
        for (auto& [field, text] : texts)
            QCOMPARE(field->text(), text);
        // Exponent entry, the angle labels and Проверка1 all start hidden. Their names go into the
        // failure message, so the one still shown can be told apart.
        for (QWidget* hidden : std::initializer_list<QWidget*> { ф->Поле4, ф->Поле44, ф->Степень, ф->Степень1,
                 ф->П_х, ф->П_х1, ф->Кнопка_степень, ф->Кнопка_степень1, ф->ГМС, ф->ГМС1, ф->Проверка1 })
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        QVERIFY(!ф->X_Y->isChecked());
        QCOMPARE(ф->X_Y->text(), QStringLiteral("X"));
        QVERIFY(!ф->градусы->isChecked());
        QCOMPARE(ф->градусы->text(), QStringLiteral("градусы"));
        QStringList decimals;
        for (int i = 0; i < ф->Знак->count(); ++i)
            decimals << ф->Знак->itemText(i);
        // The decimals list holds the 19 values from −3 to 15, in that order, and starts at 15.
        // The wheel test counts positions in this order.
        QCOMPARE(decimals,
            QStringList({ "-3", "-2", "-1", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                "12", "13", "14", "15" }));
        QCOMPARE(ф->Знак->currentText(), QStringLiteral("15"));
        QCOMPARE(ф->Список1->count(), 0);
        QCOMPARE(ф->Кнопка_Cx->text(), QStringLiteral("CX"));
        QCOMPARE(ф->Кнопка28->text(), QStringLiteral("C"));
        QCOMPARE(ф->Комманда1->text(), QStringLiteral("гмс"));
        const QList<QPair<QPushButton*, QString>> captions = {
            { ф->К_sin, "sin(x)" },
            { ф->К_cos, "cos(x)" },
            { ф->К_tg, "tg(x)" },
            { ф->Кнопка22, "asin(x)" },
            { ф->Кнопка23, "acos(x)" },
            { ф->Кнопка24, "atg(x)" },
            { ф->K_ln, "ln(X)" },
            { ф->K_log, "lg(X)" },
            { ф->К_1_a, "1/X" },
            { ф->КнопкаСП, "СП" },
            { ф->ХП4, "П1" },
            { ф->ПХ4, "ПХ1" },
            { ф->ХП2, "ХП2" },
            { ф->ПХ2, "ПХ2" },
        };
        for (auto& [key, caption] : captions)
            QCOMPARE(key->text(), caption);
    }

    void keyGeometryInTwips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        // Positions and sizes in twips. Keys of an X/Y pair share a rectangle because only one of
        // them is visible at a time.
        const QList<QPair<const char*, QRect>> rows = {
            { "К_sin", QRect(120, 1370, 820, 340) },
            { "К_cos", QRect(940, 1370, 820, 340) },
            { "К_tg", QRect(1750, 1370, 810, 340) },
            { "Комманда1", QRect(5760, 600, 375, 255) },
            { "градусы", QRect(840, 960, 1000, 360) },
            { "ГМС", QRect(4200, 540, 1215, 375) },
            { "ГМС1", QRect(4200, 180, 1215, 375) },
            { "Кнопка22", QRect(120, 1720, 820, 340) },
            { "Кнопка23", QRect(940, 1720, 820, 340) },
            { "Кнопка24", QRect(1750, 1720, 810, 340) },
            { "P_2x", QRect(120, 2070, 620, 340) },
            { "P_2y", QRect(120, 2070, 620, 340) },
            { "Р_2_x", QRect(720, 2070, 620, 340) },
            { "Р_2_y", QRect(720, 2070, 620, 340) },
            { "P_3x", QRect(1330, 2070, 620, 340) },
            { "P_3y", QRect(1330, 2070, 620, 340) },
            { "P_3_x", QRect(1950, 2070, 620, 340) },
            { "P_3_y", QRect(1950, 2070, 620, 340) },
            { "Р_х", QRect(720, 2420, 620, 340) },
            { "Р_y", QRect(720, 2420, 620, 340) },
            { "К_1_a", QRect(120, 2420, 620, 340) },
            { "K_ln", QRect(1335, 2420, 620, 340) },
            { "K_log", QRect(1950, 2420, 620, 340) },
            { "КнопкаСП", QRect(5700, 960, 495, 300) },
            { "ХП4", QRect(5700, 1320, 495, 300) },
            { "ПХ4", QRect(5700, 1610, 495, 300) },
            { "ХП2", QRect(5700, 2160, 495, 300) },
            { "ПХ2", QRect(5700, 2460, 495, 300) },
            { "П4", QRect(4200, 1320, 1455, 315) },
            { "Список1", QRect(4200, 1560, 1455, 1200) },
        };
        for (auto& [name, twips] : rows)
            QTest::newRow(name) << QString::fromUtf8(name) << twips;
    }
    void keyGeometryInTwips()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        auto* control = testing::child<QWidget>(ф, name);
        QVERIFY(control);
        // Twips become pixels at 15 per pixel, rounded to the nearest. К_sin: 120, 1370, 820 and
        // 340 give 8, 91 (from 91,33), 55 (from 54,67) and 23 (from 22,67).
        const auto px = [](int t) { return int(std::lround(t / 15.0)); };
        QCOMPARE(
            control->geometry(), QRect(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())));
    }

    void numberEntry_data()
    {
        // Entry rules for X. In "zero after zero", a lone typed 0 shows as "00", and in "comma
        // turns 00 into 0" a comma after it turns it back into "0,".
        колонки();
        ряд("digits and comma", { "1 2 , 5", "12,5", "0", "0", "", "" });
        ряд("comma first", { ",", "0,", "0", "0", "", "" });
        ряд("second comma adds nothing", { "1 , , 5", "1,5", "0", "0", "", "" });
        ряд("leading zeros dropped", { "0 5", "5", "0", "0", "", "" });
        ряд("zero after zero", { "0", "00", "0", "0", "", "" });
        ряд("zeros after a comma stay", { "1 , 000", "1,000", "0", "0", "", "" });
        ряд("one zero after a comma", { "1 , 0", "1,0", "0", "0", "", "" });
        ряд("digit normalises", { "1 , 5 0 3", "1,503", "0", "0", "", "" });
        // Sixteen digit clicks: the sixteenth is ignored, so X keeps fifteen digits. A comma is
        // still accepted after them.
        ряд("sixteenth digit not taken", { "1234567890123456", "123456789012345", "0", "0", "", "" });
        ряд("comma after fifteen digits", { "1234567890123456 ,", "123456789012345,", "0", "0", "", "" });
        ряд("backspace to zero", { "7 <", "0", "0", "0", "", "" });
        ряд("backspace leaves comma", { "1 , 5 <", "1,", "0", "0", "", "" });
        ряд("backspace on zero", { "<", "0", "0", "0", "", "" });
        // A minus never survives alone: "7 ±X <" removes the 7 and leaves "0" rather than "-".
        ряд("backspace never leaves a minus", { "7 ±X <", "0", "0", "0", "", "" });
        // A hand-back ending in a bare exponent mark loses "E+" on Backspace and reads 1,5. A
        // complete exponent form is cleared to "0" instead.
        ряд("backspace drops a dangling exponent", { "hb:1,5E+ <", "1,5", "0", "0", "", "" });
        ряд("backspace on a number in exponent form", { "hb:1,5E+2 <", "0", "0", "0", "", "" });
        ряд("sign of X", { "5 ±X", "-5", "0", "0", "", "" });
        ряд("sign of zero", { "±X", "0", "0", "0", "", "" });
        // "5 =" moves 5 into Y with code 5 and leaves X at "0", and ±Y then negates Y only.
        ряд("sign of Y", { "5 = ±Y", "0", "-5", "5", "", "" });
        ряд("pi", { "pi", "3,14159265358979", "0", "0", "", "" });
        ряд("comma turns 00 into 0", { "0 ,", "0,", "0", "0", "", "" });
        // CX clears X alone: the pending "+" with Y 5 and code 1 stays, whereas C clears both
        // registers and the operation.
        ряд("clear X", { "5 + 3 CX", "0", "5", "1", "+", "" });
        ряд("clear all", { "5 + 3 C", "0", "0", "0", "", "" });
        // After a result, the next digit starts a new number and the finished calculation is
        // dropped, so Y returns to "0".
        ряд("new number after a result", { "2 * 4 = 3", "3", "0", "0", "", "" });
        ряд("pending operation keeps Y", { "2 * 3", "3", "2", "4", "х", "" });
        ряд("comma starts a new number", { "2 * 4 = ,", "0,", "0", "0", "", "" });
        ряд("pi starts a new number", { "2 * 4 = pi", "3,14159265358979", "0", "0", "", "" });
        // With Y active, typed digits still go to X. Only functions and memories follow the
        // register switch.
        ряд("with Y active digits still go to X", { "XY 4 2", "42", "0", "0", "", "" });
        ряд("zeros after a number in exponent form", { "hb:1E+30 0 0", "00", "0", "0", "", "" });
    }
    void numberEntry() { проверитьПоследовательность(); }

    // An unreadable hand-back (letters, a lone minus or nothing) is caught by the next key.
    // Digits, comma, sign and most functions ask for the number to be corrected, operations report
    // a number too large, and Backspace clears it silently.
    void handBack_data()
    {
        колонки();
        ряд("digit extends a hand-back", { "hb:12,5 3", "12,53", "0", "0", "", "" });
        ряд("empty then digit", { "hb: 4", "4", "0", "0", "", "" });
        ряд("empty then zero", { "hb: 0", "0", "0", "0", "", "" });
        ряд("blanks around a hand-back", { "hb:_12_ 3", "123", "0", "0", "", "" });
        ряд("minus then digit", { "hb:- 5", "-5", "0", "0", "", "" });
        ряд("empty then comma", { "hb: ,", "0,", "0", "0", "", "" });
        ряд("letters then digit", { "hb:abc 5", "0", "0", "0", "", УточнитеЧисло });
        ряд("letters then zero", { "hb:abc 0", "0", "0", "0", "", УточнитеЧисло });
        ряд("letters then comma", { "hb:abc ,", "0", "0", "0", "", УточнитеЧисло });
        ряд("letters then sign", { "hb:abc ±X", "0", "0", "0", "", УточнитеЧисло });
        ряд("letters then backspace", { "hb:abc <", "0", "0", "0", "", "" });
        ряд("minus then backspace", { "hb:- <", "0", "0", "0", "", "" });
        ряд("empty then backspace", { "hb: <", "0", "0", "0", "", "" });
        ряд("letters then add", { "hb:abc +", "0", "0", "0", "", БольшоеЧисло });
        ряд("empty then equals", { "hb: =", "0", "0", "0", "", БольшоеЧисло });
        ряд("minus then per cent", { "hb:- %", "0", "0", "0", "", БольшоеЧисло });
        ряд("letters then sine", { "hb:abc sin", "0", "0", "0", "", УточнитеЧисло });
        ряд("letters then square", { "hb:abc x2", "0", "0", "0", "", Зашкалило });
        ряд("letters then cube", { "hb:abc x3", "0", "0", "0", "", Зашкалило });
        ряд("letters then root", { "hb:abc sqrt", "0", "0", "0", "", УточнитеЧисло });
        ряд("letters then cube root", { "hb:abc cbrt", "0", "0", "0", "", УточнитеЧисло });
        ряд("letters then reciprocal", { "hb:abc 1/x", "0", "0", "0", "", УточнитеЧисло });
        ряд("letters then ln", { "hb:abc ln", "0", "0", "0", "", Положителен });
        ряд("empty then arc tangent", { "hb: atg", "0", "0", "0", "", Недопустимый });
        ряд("letters then memory 2", { "hb:abc M2+", "0", "0", "0", "", УточнитеЧисло });
        // A hand-back replaces X without ending the pending addition: 7 + 2,5 = 9,5.
        ряд("hand-back keeps the pending operation", { "7 + hb:2,5 =", "0", "9,5", "5", "", "" });
        // A handed-back 0 counts as an operand: 7 × 0 = 0, and then + 1 gives 1.
        ряд("a handed-back 0 is a number", { "7 * hb:0 + 1 =", "0", "1", "5", "", "" });
        // The refused angle leaves X cleared, so "+" only switches the pending "*" to "+", as in
        // "cleared X only switches": 5 + 2 = 7.
        ряд("angle refused, then an operation", { "5 * hb:abc gms + 2 =", "0", "7", "5", "", УточнитеУгол });
    }
    void handBack() { проверитьПоследовательность(); }

    // Typing keeps X as typed, by buttons and by the keyboard alike: small and long numbers
    // read as their digits, and a number the keys did not type gives way to a new one.
    void typedNumbers_data()
    {
        // Every row runs twice, clicked and typed, with the same expected outputs.
        колонки();
        ряд("linear expansion of steel", { "0 , 0 0 0 0 1 2", "0,000012", "0", "0", "", "" });
        ряд("small number in a product", { "0,000012 * 500 =", "0", "0,006", "5", "", "" });
        ряд("zeros after the comma kept", { ", 0 0 0 0 5 0", "0,000050", "0", "0", "", "" });
        ряд("leading zeros before a digit", { "0 0 5", "5", "0", "0", "", "" });
        // Seventeen digits keep the first fifteen, so the display drops "67".
        ряд("seventeen digits", { "12345678901234567", "123456789012345", "0", "0", "", "" });
        ряд("fifteen digits with a comma", { "1234567890,123456", "1234567890,12345", "0", "0", "", "" });
        // Zeros before the first significant digit do not count toward the fifteen, so all
        // nineteen places after the comma stay.
        ряд("leading zeros are no digits",
            { "0,0000000000000000001", "0,0000000000000000001", "0", "0", "", "" });
        ряд("sixteenth digit then an operation",
            { "12345678901234567 + 1 =", "0", "123456789012346", "5", "", "" });
        // The triple zero is taken only whole: 12 digits plus 000 make 15 and fit, while 13 plus
        // 000 would make 16, so none of the three zeros is added.
        ряд("triple zero within fifteen digits", { "123456789012 000", "123456789012000", "0", "0", "", "" });
        ряд("triple zero beyond fifteen digits", { "1234567890123 000", "1234567890123", "0", "0", "", "" });
        ряд("digit after pi not taken", { "pi 5", "3,14159265358979", "0", "0", "", "" });
        // A number the keys did not type, from a paste, a hand-back, a recalled memory or pi,
        // gives way: the next digit starts a new number.
        ряд("digit after a paste in exponent form", { "clip:1,5E+20 paste 3", "3", "0", "0", "", "" });
        ряд("digit after a hand-back in exponent form", { "hb:-1,5E+20 7 2", "72", "0", "0", "", "" });
        ряд("digit after a recalled memory in exponent form",
            { "hb:2E+20 = M+ C MR 4", "4", "0", "0", "", "" });
        ряд("comma after a number in exponent form", { "hb:1,5E+20 , 5", "0,5", "0", "0", "", "" });
        ряд("backspace after a paste in exponent form", { "clip:1,5E+20 paste <", "0", "0", "0", "", "" });
        ряд("digit extends a plain hand-back", { "hb:1,50 3", "1,503", "0", "0", "", "" });
        // A hand-back that stops at the exponent mark is completed by the digit: "1,5E" then 2
        // reads as 1,5E2 = 150.
        ряд("digit completes a handed-back exponent mark", { "hb:1,5E 2", "150", "0", "0", "", "" });
        ряд("sign keeps a trailing comma", { "1 , ±X 5", "-1,5", "0", "0", "", "" });
        ряд("sign keeps zeros after the comma", { "1 , 0 ±X", "-1,0", "0", "0", "", "" });
        ряд("sign of zero and comma", { ", ±X 5", "-0,5", "0", "0", "", "" });
        ряд("sign twice", { "1 , ±X ±X 5", "1,5", "0", "0", "", "" });
        ряд("sign of a number in exponent form", { "hb:1,5E+20 ±X", "-1,5E+20", "0", "0", "", "" });
        // The exponent's sign key works before its digits: 2 to the power −3 gives 0,125. Pressed
        // twice it cancels, giving 2³ = 8, and it also takes a fraction: 4 to the power −0,5 gives
        // 0,5.
        ряд("exponent sign before its digits", { "2 xn ±e 3 =", "0", "0,125", "5", "", "" });
        ряд("exponent sign twice before its digits", { "2 xn ±e ±e 3 =", "0", "8", "5", "", "" });
        ряд("exponent sign before a fraction", { "4 xn ±e , 5 =", "0", "0,5", "5", "", "" });
        // The exponent sign alone leaves the exponent at its starting 0, so 2⁰ = 1 and 5 + 1 = 6.
        ряд("exponent sign alone folds nothing", { "5 + 2 xn ±e =", "0", "6", "5", "", "" });
        ряд("hand-back after a result", { "1 + 0,00001 = hb:-1,5E+20 + 1 =", "0", "-1,5E+20", "5", "", "" });
        ряд("hand-back after a result, equals", { "2 + 3 = hb:7 =", "0", "7", "5", "", "" });
        // After a result, a handed-back 7 followed by "%" starts a per-cent calculation: Y becomes
        // 7, the code 7 and the sign "%".
        ряд("hand-back after a result, per cent", { "2 + 3 = hb:7 %", "0", "7", "7", "%", "" });
        ряд("handed-back 0 after a result", { "2 + 3 = hb:0 + 4 =", "0", "4", "5", "", "" });
        ряд("paste after a result", { "2 + 3 = clip:4 paste * 2 =", "0", "8", "5", "", "" });
        ряд("recalled memory after a result", { "4 = M+ 2 + 3 = MR + 1 =", "0", "5", "5", "", "" });
        ряд("result then operation still uses Y", { "2 + 3 = + 1 =", "0", "6", "5", "", "" });
        // The sine acts on the X that "=" left behind, so the result 5 stays in Y and "+ 1 ="
        // gives 6.
        ряд("function of a cleared X after a result", { "2 + 3 = sin + 1 =", "0", "6", "5", "", "" });
        ряд("unreadable hand-back after a result", { "2 + 3 = hb:abc +", "0", "5", "5", "", БольшоеЧисло });
    }
    void typedNumbers()
    {
        QFETCH(QString, keys);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, code);
        QFETCH(QString, sign);
        QFETCH(QString, message);
        // If no token has a keyboard key, the typed pass would repeat the clicked one, so it is
        // skipped.
        bool keyboardHasAKey = false;
        for (const QString& t : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            keyboardHasAKey = keyboardHasAKey || естьНаКлавиатуре(t);
        for (bool keyboard : { false, true }) {
            if (keyboard && !keyboardHasAKey)
                continue;
            // A new window for each pass, so the clicked pass leaves no register, memory or
            // decimal setting behind for the typed one.
            открыть();
            testing::Boxes boxes;
            if (keyboard)
                набратьСКлавиатуры(ф, keys);
            else
                набрать(ф, keys);
            const QString way = keyboard ? QStringLiteral("typed: ") : QStringLiteral("clicked: ");
            // All five outputs go into one string, so a failure shows every field at once,
            // together with the way the keys were entered.
            const QString seen = QStringLiteral("X=%1 Y=%2 code=%3 sign=%4 message=%5")
                                     .arg(ф->Поле1->text(), ф->Поле2->text(), ф->Поле4->text(),
                                         ф->Поле_знак->text(), boxes.lastText());
            const QString wanted
                = QStringLiteral("X=%1 Y=%2 code=%3 sign=%4 message=%5").arg(x, y, code, sign, message);
            QVERIFY2(seen == wanted, qPrintable(way + seen + " instead of " + wanted));
            // Even in the typed pass, one sequence must not bring up more than one box.
            QVERIFY(boxes.count() <= 1);
        }
    }

    void operations_data()
    {
        колонки();
        // Each operation takes its result into Y, leaves X at "0" and sets the code to 5.
        ряд("add", { "2 + 3 =", "0", "5", "5", "", "" });
        ряд("subtract", { "2 - 3 =", "0", "-1", "5", "", "" });
        ряд("multiply", { "2 * 3 =", "0", "6", "5", "", "" });
        ряд("divide", { "1 / 8 =", "0", "0,125", "5", "", "" });
        ряд("pending add", { "2 + 3 +", "0", "5", "1", "+", "" });
        // Operations run left to right as they come: 2 + 3 = 5, × 4 = 20, − 1 = 19, ÷ 3 =
        // 6,33333333333333.
        ряд("chain", { "2 + 3 * 4 - 1 / 3 =", "0", "6,33333333333333", "5", "", "" });
        // A second operation with no new number only replaces the pending one. Y stays 2 and the
        // code follows the new sign.
        ряд("second operation only switches", { "2 + +", "0", "2", "1", "+", "" });
        ряд("switch to multiply", { "2 + * 3 =", "0", "6", "5", "", "" });
        // The sign field shows the Latin x after a switch but the Cyrillic х after a first "*".
        // Both have code 4.
        ряд("switch writes Latin x", { "2 + *", "0", "2", "4", "x", "" });
        // "5 + =" with no second operand leaves 5. No repeat of the last operand is applied.
        ряд("equals has no shortcut", { "5 + =", "0", "5", "5", "", "" });
        ряд("divide by zero", { "6 / 0 =", "0", "6", "5", "", ДелениеНаНоль });
        ряд("typed zero is a number", { "5 * 0 + 3 =", "0", "3", "5", "", "" });
        // A typed 10 divided by a typed 0 brings up the division message. The pending "+" is still
        // taken, with Y kept at 10.
        ряд("typed zero divides", { "1 0 / 0 +", "0", "10", "1", "+", ДелениеНаНоль });
        ряд("after a result of 0", { "2 - 2 = 7 + 1 =", "0", "8", "5", "", "" });
        ряд("zero starts a new calculation", { "2 + 6 = 0 * 5 =", "0", "0", "5", "", "" });
        ряд("cleared X only switches", { "5 * 3 CX + 2 =", "0", "7", "5", "", "" });
        ряд("result then operation", { "2 + 3 = * 4 =", "0", "20", "5", "", "" });
        // Per cent: "200 % 15 =" is 15 % of 200 = 30; "200 + 15 %" is 200 + 30 = 230; "200 − 15 %"
        // gives 170; "30 / 200 %" is 30 / 200 × 100 = 15.
        ряд("per cent of", { "200 % 15 =", "0", "30", "5", "", "" });
        ряд("per cent added", { "200 + 15 %", "0", "230", "5", "", "" });
        ряд("per cent taken", { "200 - 15 %", "0", "170", "5", "", "" });
        ряд("per cent ratio", { "30 / 200 %", "0", "15", "5", "", "" });
        ряд("help: 13 % of 3500", { "13 % 3500 =", "0", "455", "5", "", "" });
        ряд("help: 3500 + 13 %", { "3500 + 13 %", "0", "3955", "5", "", "" });
        ряд("help: 455 of 3500", { "455 / 3500 %", "0", "13", "5", "", "" });
        ряд("per cent starts", { "200 %", "0", "200", "7", "%", "" });
        // Per cent during a multiplication is refused with a message and changes nothing: X stays
        // 3, Y 2, code 4.
        ряд("per cent while multiplying", { "2 * 3 %", "3", "2", "4", "х", НеТо });
        ряд("per cent twice", { "5 % %", "0", "5", "7", "%", НеТо });
        ряд("per cent after equals", { "2 + 3 = %", "0", "5", "7", "%", "" });
        ряд("per cent of a result", { "2 + 3 = % 20 =", "0", "1", "5", "", "" });
        ряд("per cent ratio by zero", { "30 / 0 %", "0", "30", "5", "", ДелениеНаНоль });
        ряд("per cent then operation", { "200 % 15 +", "0", "30", "1", "+", "" });
        ряд("power", { "2 xn 3 =", "0", "8", "5", "", "" });
        ряд("power of Y", { "3 = XY xn 2 +", "0", "9", "1", "+", "" });
        // "5 xn =" takes the exponent at its starting 0, so 5⁰ = 1.
        ряд("power never typed", { "5 xn =", "0", "1", "5", "", "" });
        ряд("negative exponent", { "2 xn 2 ±e =", "0", "0,25", "5", "", "" });
        ряд("fractional exponent", { "9 xn , 5 =", "0", "3", "5", "", "" });
        ряд("exponent backspace", { "2 xn 1 2 < =", "0", "2", "5", "", "" });
        // The exponent is folded in before the per cent: 3² = 9, and 9 % of 200 = 18.
        ряд("power folded in per cent", { "200 % 3 xn 2 =", "0", "18", "5", "", "" });
        // An operation whose result exceeds a double leaves both registers, the code and the sign
        // as they were and shows the too-large message.
        ряд("product overflow", { "hb:1E+200 * hb:1E+200 =", "1E+200", "1E+200", "4", "х", БольшоеЧисло });
        ряд("operation overflow", { "hb:1E+200 * hb:1E+200 +", "1E+200", "1E+200", "4", "х", БольшоеЧисло });
        ряд("per cent overflow", { "hb:1E+300 + hb:1E+300 %", "1E+300", "1E+300", "1", "+", БольшоеЧисло });
        ряд("power overflow", { "hb:10 xn 400 =", "10", "0", "0", "", БольшоеЧисло });
        // (−8) to the power 0,5 has no real value. It is reported with the same too-large message,
        // and X keeps −8.
        ряд("power that cannot be taken", { "8 ±X xn , 5 +", "-8", "0", "0", "", БольшоеЧисло });
        ряд("division overflow", { "hb:1E+300 / hb:1E-300 =", "1E-300", "1E+300", "3", ":", БольшоеЧисло });
    }
    void operations() { проверитьПоследовательность(); }

    void divisionByZeroBeeps()
    {
        testing::Boxes boxes;
        // ЧислоГудков counts beeps, so the division by zero must add exactly one beep as well as
        // bringing up its box.
        const int beeps = platform::ЧислоГудков();
        набрать(ф, "6 / 0 =");
        QCOMPARE(platform::ЧислоГудков(), beeps + 1);
        QCOMPARE(boxes.lastText(), ДелениеНаНоль);
    }

    void powerEntry()
    {
        // "xn" opens the exponent field at "0" and sets Поле44 to "6" while the exponent is
        // entered. Digits then go to the exponent while X keeps 5.
        набрать(ф, "5 xn");
        QVERIFY(!ф->Степень->isHidden());
        QVERIFY(!ф->П_х->isHidden());
        QVERIFY(!ф->Кнопка_степень->isHidden());
        QCOMPARE(ф->Степень->text(), QStringLiteral("0"));
        QCOMPARE(ф->Поле44->text(), QStringLiteral("6"));
        набрать(ф, "1 0");
        QCOMPARE(ф->Степень->text(), QStringLiteral("10"));
        QCOMPARE(ф->Поле1->text(), QStringLiteral("5"));
        // "+" folds in the power, 5¹⁰ = 9765625 into Y, then closes the exponent entry, resets the
        // exponent to "1" and Поле44 to "0".
        набрать(ф, "+");
        QCOMPARE(ф->Поле2->text(), QStringLiteral("9765625"));
        QCOMPARE(ф->Поле44->text(), QStringLiteral("0"));
        QCOMPARE(ф->Степень->text(), QStringLiteral("1"));
        QVERIFY(ф->Степень->isHidden());
        QVERIFY(ф->П_х->isHidden());
        QVERIFY(ф->Кнопка_степень->isHidden());
    }

    void bothExponentsOpen()
    {
        // Both registers can hold an open exponent at once: 3 for X, then 2 for Y after the
        // switch. "=" gives 2³ = 8 and resets Y's exponent to "1" and hides it.
        набрать(ф, "2 xn 3 XY xn 2");
        QCOMPARE(ф->Степень->text(), QStringLiteral("3"));
        QCOMPARE(ф->Степень1->text(), QStringLiteral("2"));
        QVERIFY(!ф->Степень1->isHidden());
        набрать(ф, "=");
        QCOMPARE(ф->Поле2->text(), QStringLiteral("8"));
        QVERIFY(ф->Степень1->isHidden());
        QCOMPARE(ф->Степень1->text(), QStringLiteral("1"));
    }

    void digitsNeverGoToAHiddenExponent()
    {
        // X's exponent entry was opened, but after the switch its exponent field is no longer the
        // target. The 3 goes to X as 23, and both exponents keep their values. "XY 2 =" then gives
        // 23² = 529.
        набрать(ф, "2 xn XY 3");
        QCOMPARE(ф->Степень1->text(), QStringLiteral("1"));
        QCOMPARE(ф->Степень->text(), QStringLiteral("0"));
        QCOMPARE(ф->Поле1->text(), QStringLiteral("23"));
        набрать(ф, "XY 2 =");
        QCOMPARE(ф->Поле2->text(), QStringLiteral("529"));
    }

    void clearAllEndsExponentEntry()
    {
        // C ends Y's exponent entry and resets its exponent, while both memories, the chosen
        // decimals, the radian setting and the active register survive.
        набрать(ф, "12,5 M+ M2+ dec:3 rad XY xn 4 C");
        QCOMPARE(ф->Поле44->text(), QStringLiteral("0"));
        QVERIFY(ф->Степень1->isHidden());
        QCOMPARE(ф->Степень1->text(), QStringLiteral("1"));
        // Memories, decimals, angle unit and active register are not touched.
        QCOMPARE(ф->Список1->count(), 1);
        QCOMPARE(ф->Знак->currentText(), QStringLiteral("3"));
        QVERIFY(ф->градусы->isChecked());
        QVERIFY(ф->X_Y->isChecked());
    }

    void clearXKeepsExponentEntry()
    {
        // CX clears X only, so the exponent 3 and Поле44 at "6" stay, and exponent entry
        // continues.
        набрать(ф, "5 xn 3 CX");
        QCOMPARE(ф->Поле1->text(), QStringLiteral("0"));
        QCOMPARE(ф->Степень->text(), QStringLiteral("3"));
        QCOMPARE(ф->Поле44->text(), QStringLiteral("6"));
    }

    void keysLeaveTheFocusOnTheRegisterSwitch_data()
    {
        // The last token is pressed with the focus moved elsewhere. onSwitch says whether that key
        // brings the focus back to the register switch.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("onSwitch");
        QTest::newRow("digit") << "5" << true;
        QTest::newRow("comma") << "," << true;
        QTest::newRow("operation") << "5 +" << true;
        // A key that only switches the pending operation, or a refused per cent, leaves the focus
        // where it was.
        QTest::newRow("switch only stays") << "5 + +" << false;
        QTest::newRow("per cent while multiplying stays") << "5 * 3 %" << false;
        QTest::newRow("failure") << "hb:abc +" << true;
        QTest::newRow("square failure") << "hb:1E+200 x2" << true;
        QTest::newRow("arc") << "0,5 asin" << true;
        QTest::newRow("memory") << "M2+" << true;
        QTest::newRow("angle unit") << "rad" << true;
    }
    void keysLeaveTheFocusOnTheRegisterSwitch()
    {
        QFETCH(QString, keys);
        QFETCH(bool, onSwitch);
        testing::Boxes boxes;
        // The string is split without skipping empty parts. Every row separates its tokens with
        // exactly one blank, so the last token is the key under test.
        const QStringList tokens = keys.split(QLatin1Char(' '));
        // Everything before the last token is typed on the normal focus, so only the final key is
        // pressed from the decimals list.
        набрать(ф, tokens.mid(0, tokens.size() - 1).join(QLatin1Char(' ')));
        ф->Знак->setFocus(); // somewhere else
        нажать(ф, tokens.last());
        QCOMPARE(ф->X_Y->hasFocus(), onSwitch);
    }

    void roundingByDecimals_data()
    {
        колонки();
        ряд("2 decimals", { "dec:2 2 / 3 =", "0", "0,67", "5", "", "" });
        ряд("2 decimals negative", { "dec:2 2 ±X / 3 =", "0", "-0,67", "5", "", "" });
        // Picking a decimal count rounds the Y already shown: −2,5 at 0 decimals becomes −3, away
        // from zero.
        ряд("picked 0 rounds Y", { "2,5 ±X = dec:0", "0", "-3", "5", "", "" });
        ряд("-3", { "dec:-3 12345 =", "0", "12000", "5", "", "" });
        ряд("15 default", { "0,1 + 0,2 =", "0", "0,3", "5", "", "" });
        // A Y too large to scale for rounding stays "1E+300" when 15 is picked.
        ряд("huge Y stays", { "hb:1E+300 = dec:15", "0", "1E+300", "5", "", "" });
    }
    void roundingByDecimals() { проверитьПоследовательность(); }

    void functionKeysRoundY()
    {
        набрать(ф, "2,6 +");
        // Setting the index in code is not a pick, so Y keeps "2,6". The next function key still
        // rounds Y to the list's 0 decimals, giving 3, while sqrt 4 puts 2 in X.
        ф->Знак->setCurrentIndex(ф->Знак->findText("0")); // not picked: Y keeps its text
        QCOMPARE(ф->Поле2->text(), QStringLiteral("2,6"));
        набрать(ф, "4 sqrt");
        QCOMPARE(ф->Поле1->text(), QStringLiteral("2"));
        QCOMPARE(ф->Поле2->text(), QStringLiteral("3"));
    }

    void decimalsPickLeavesTheFocus()
    {
        набрать(ф, "2,456 =");
        ф->Знак->setFocus();
        // Choosing "1" rounds Y from 2,456 to 2,5, and the focus stays in the list instead of
        // moving to the switch.
        testing::choose(ф->Знак, "1");
        QCOMPARE(ф->Поле2->text(), QStringLiteral("2,5"));
        QVERIFY(ф->Знак->hasFocus());
    }

    void decimalsTakeOnlyTheirListValues()
    {
        testing::Boxes boxes;
        ф->Знак->setFocus();
        // Typing a letter over the selected text, or after the end, is refused, and the list keeps
        // 15.
        ф->Знак->lineEdit()->selectAll();
        напечатать("a");
        QCOMPARE(ф->Знак->currentText(), QStringLiteral("15"));
        ф->Знак->setFocus();
        ф->Знак->lineEdit()->end(false);
        напечатать("q");
        QCOMPARE(ф->Знак->currentText(), QStringLiteral("15"));
        // A pasted list value is taken, any other text gives way.
        ф->Знак->lineEdit()->selectAll();
        platform::ПоместитьВБуфер("3");
        ф->Знак->lineEdit()->paste();
        // textEdited is emitted by hand after paste() so that the list's handling of edited text
        // runs. "3" is accepted, and "+" gives way to the earlier 3.
        emit ф->Знак->lineEdit()->textEdited(ф->Знак->lineEdit()->text());
        QCOMPARE(ф->Знак->currentText(), QStringLiteral("3"));
        ф->Знак->lineEdit()->selectAll();
        platform::ПоместитьВБуфер("+");
        ф->Знак->lineEdit()->paste();
        emit ф->Знак->lineEdit()->textEdited(ф->Знак->lineEdit()->text());
        QCOMPARE(ф->Знак->currentText(), QStringLiteral("3"));
        // The 3 decimals taken from the paste round 2/3 to 0,667. None of these steps may show a
        // box.
        набрать(ф, "2 / 3 =");
        QCOMPARE(ф->Поле2->text(), QStringLiteral("0,667"));
        QCOMPARE(boxes.count(), 0);
    }

    void functions_data()
    {
        // Functions act on the active register in place, leave the pending operation alone, and on
        // refusal keep the argument and show the message.
        колонки();
        ряд("ln 10", { "10 ln", "2,30258509299405", "0", "0", "", "" });
        ряд("lg 1000", { "1000 lg", "3", "0", "0", "", "" });
        ряд("ln 1", { "1 ln", "0", "0", "0", "", "" });
        ряд("ln 0", { "ln", "0", "0", "0", "", Положителен });
        ряд("lg negative", { "5 ±X lg", "-5", "0", "0", "", Положителен });
        ряд("reciprocal", { "3 1/x", "0,333333333333333", "0", "0", "", "" });
        ряд("reciprocal of 0", { "1/x", "0", "0", "0", "", ДелениеНаНоль });
        // "0,0" reads as zero, so its reciprocal is refused just as a plain 0 is, and X keeps its
        // text.
        ряд("reciprocal of 0,0", { "0 , 0 1/x", "0,0", "0", "0", "", ДелениеНаНоль });
        // 1 / 1E−310 exceeds a double, so it is refused with the overflow message rather than the
        // division one.
        ряд("reciprocal overflow", { "hb:1E-310 1/x", "1E-310", "0", "0", "", Зашкалило });
        ряд("square root", { "2 sqrt", "1,4142135623731", "0", "0", "", "" });
        ряд("square root of negative", { "4 ±X sqrt", "-4", "0", "0", "", НеОтрицательным });
        ряд("cube root of negative", { "27 ±X cbrt", "-3", "0", "0", "", "" });
        ряд("cube root", { "8 cbrt", "2", "0", "0", "", "" });
        ряд("cube root of 0", { "cbrt", "0", "0", "0", "", "" });
        ряд("square of negative", { "3 ±X x2", "9", "0", "0", "", "" });
        ряд("cube", { "1,5 x3", "3,375", "0", "0", "", "" });
        ряд("cube of negative", { "2 ±X x3", "-8", "0", "0", "", "" });
        ряд("square overflow", { "hb:1E+200 x2", "1E+200", "0", "0", "", Зашкалило });
        ряд("cube overflow", { "hb:1E+200 x3", "1E+200", "0", "0", "", Зашкалило });
        ряд("square of Y overflow", { "hb:1E+200 = XY x2", "0", "1E+200", "5", "", Зашкалило });
        ряд("root of Y rounded", { "dec:2 2 = XY sqrt", "0", "1,41", "5", "", "" });
        // A function between operands keeps the pending addition: 7 + √4 leaves X 2, Y 7 and code
        // 1.
        ряд("functions keep the operation", { "7 + 4 sqrt", "2", "7", "1", "+", "" });
        // The square root acts on the 16 in X during exponent entry, and the row expects code "0"
        // with X 4.
        ряд("root during exponent entry", { "16 xn 3 sqrt", "4", "0", "0", "", "" });
        // X shows the sine of 30° exactly as computed, at fifteen significant digits, unrounded.
        // Only Y follows the decimal count.
        ряд("sin 30", { "30 sin", "0,499999999999999", "0", "0", "", "" });
        ряд("sin 1 radian", { "rad 1 sin", "0,841470984807897", "0", "0", "", "" });
        ряд("cos 60", { "60 cos", "0,500000000000001", "0", "0", "", "" });
        ряд("tg 45", { "45 tg", "0,999999999999998", "0", "0", "", "" });
        ряд("sin of Y to 4 decimals", { "dec:4 40 = XY sin", "0", "0,6428", "5", "", "" });
        // cos 90° in Y is rounded to the default 15 decimals, giving "2E-15", as in the same row
        // of roundingOfY.
        ряд("cos 90 in Y", { "90 = XY cos", "0", "2E-15", "5", "", "" });
        ряд("dms", { "3,0507 gms", "3,08527777777778", "0", "0", "", "" });
        ряд("dms negative", { "3,0507 ±X gms", "-3,08527777777778", "0", "0", "", "" });
        // "gms" always reads X in degrees-minutes-seconds and converts X even in radian mode or
        // with Y active.
        ряд("dms in radians still degrees", { "rad 12,3045 gms", "12,5125", "0", "0", "", "" });
        ряд("dms with Y active converts X", { "XY 12,75 gms", "13,25", "0", "0", "", "" });
        ряд("dms of nothing", { "hb: gms", "0", "0", "0", "", УточнитеУгол });
    }
    void functions() { проверитьПоследовательность(); }

    void trigonometryNearZerosAndPoles()
    {
        // Near the zeros and poles the results are tiny or huge finite numbers, never exact 0 or
        // infinity. Only the start and the exponent of the tiny ones are checked.
        набрать(ф, "90 cos");
        QVERIFY(ф->Поле1->text().startsWith("1,6"));
        QVERIFY(ф->Поле1->text().endsWith("E-15"));
        набрать(ф, "C 180 sin");
        QVERIFY(ф->Поле1->text().startsWith("3,2"));
        QVERIFY(ф->Поле1->text().endsWith("E-15"));
        набрать(ф, "C 90 tg");
        QCOMPARE(ф->Поле1->text(), QStringLiteral("618986325617924"));
    }

    void angleUnitCaption()
    {
        // The angle unit key toggles its caption between degrees and radians and leaves X
        // untouched.
        набрать(ф, "5 rad");
        QCOMPARE(ф->градусы->text(), QStringLiteral("радианы"));
        набрать(ф, "rad");
        QCOMPARE(ф->градусы->text(), QStringLiteral("градусы"));
        QCOMPARE(ф->Поле1->text(), QStringLiteral("5"));
    }

    void arcFunctionsInTheWindow_data()
    {
        // Arc results in X with the degree-minute-second label ГМС. The label always shows
        // degrees, even in radian mode: asin 1 there shows 1,57… in X but 90° 0' 0" in the label.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        ряд("asin 0,5", { "0,5 asin", "30", "30° 0' 0\"", "" });
        ряд("asin 0,6", { "0,6 asin", "36,869897645844", "36° 52' 12\"", "" });
        ряд("asin -0,6", { "0,6 ±X asin", "-36,869897645844", "-36° 52' 12\"", "" });
        ряд("asin 1", { "1 asin", "90", "90° 0' 0\"", "" });
        ряд("asin -1", { "1 ±X asin", "-90", "-90° 0' 0\"", "" });
        ряд("acos 0,5", { "0,5 acos", "60", "60° 0' 0\"", "" });
        ряд("acos -0,5", { "0,5 ±X acos", "120", "120° 0' 0\"", "" });
        ряд("acos -1", { "1 ±X acos", "180", "180° 0' 0\"", "" });
        ряд("acos 1", { "1 acos", "0", "0° 0' 0\"", "" });
        ряд("acos 0", { "acos", "90", "90° 0' 0\"", "" });
        ряд("acos 0,6", { "0,6 acos", "53,130102354156", "53° 7' 48\"", "" });
        ряд("atg 1", { "1 atg", "45", "45° 0' 0\"", "" });
        ряд("atg 3", { "3 atg", "71,565051177078", "71° 33' 54\"", "" });
        // atg 0,0001 is 0,0057296°, about 20,6 seconds, so the label rounds it to 0° 0' 21".
        ряд("atg 0,0001", { "0,0001 atg", "0,00572957793220964", "0° 0' 21\"", "" });
        ряд("atg -0,0001", { "0,0001 ±X atg", "-0,00572957793220964", "-0° 0' 21\"", "" });
        ряд("atg 10^10", { "10000000000 atg", "89,9999999942704", "90° 0' 0\"", "" });
        ряд("radians asin 1", { "rad 1 asin", "1,5707963267949", "90° 0' 0\"", "" });
        ряд("radians atg", { "rad 1,5574077246549 atg", "0,999999999999999", "57° 17' 45\"", "" });
        // Outside the domain X keeps the argument, no label is shown, and the invalid-argument
        // message appears.
        ряд("asin 1,0001", { "1,0001 asin", "1,0001", "", Недопустимый });
        ряд("acos -2", { "2 ±X acos", "-2", "", Недопустимый });
    }
    void arcFunctionsInTheWindow()
    {
        QFETCH(QString, keys);
        QFETCH(QString, x);
        QFETCH(QString, label);
        QFETCH(QString, message);
        testing::Boxes boxes;
        набрать(ф, keys);
        QCOMPARE(ф->Поле1->text(), x);
        // The X label is visible exactly when the row gives one. The Y label ГМС1 must stay hidden
        // throughout.
        QCOMPARE(ф->ГМС->isHidden(), label.isEmpty());
        if (!label.isEmpty())
            QCOMPARE(ф->ГМС->text(), label);
        QVERIFY(ф->ГМС1->isHidden());
        QCOMPARE(boxes.lastText(), message);
    }

    void arcOfY()
    {
        // Y's exponent entry is opened first to check that the arc of Y closes it.
        набрать(ф, "0,6 = XY xn");
        QVERIFY(!ф->Степень1->isHidden());
        // acos 0,6 of Y gives 53,130102354156 with the Y label. The X label stays hidden.
        набрать(ф, "acos");
        QCOMPARE(ф->Поле2->text(), QStringLiteral("53,130102354156"));
        QCOMPARE(ф->ГМС1->text(), QStringLiteral("53° 7' 48\""));
        QVERIFY(!ф->ГМС1->isHidden());
        QVERIFY(ф->ГМС->isHidden());
        // The exponent this label covers is closed, so nothing acts unseen.
        QVERIFY(ф->Степень1->isHidden());
        QVERIFY(ф->П_х1->isHidden());
        QVERIFY(ф->Кнопка_степень1->isHidden());
        QCOMPARE(ф->Поле44->text(), QStringLiteral("0"));
        QCOMPARE(ф->Степень1->text(), QStringLiteral("1"));
        // The arc of X leaves the label of Y as it was.
        набрать(ф, "XY hb:0,5 asin");
        QCOMPARE(ф->Поле1->text(), QStringLiteral("30"));
        QVERIFY(!ф->ГМС->isHidden());
        QVERIFY(!ф->ГМС1->isHidden());
    }

    void arcRoundsYToItsDecimals()
    {
        // atg of 10^10 is 89,9999999942704. At 2 decimals Y rounds it to 90, and the label shows
        // 90° 0' 0".
        набрать(ф, "dec:2 10000000000 = XY atg");
        QCOMPARE(ф->Поле2->text(), QStringLiteral("90"));
        QCOMPARE(ф->ГМС1->text(), QStringLiteral("90° 0' 0\""));
    }

    void labelsHideAsTheKeysSay_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("xLabel");
        QTest::addColumn<bool>("yLabel");
        QTest::newRow("digit") << "5" << false << false;
        QTest::newRow("zero") << "0" << false << false;
        QTest::newRow("operation") << "+" << false << false;
        QTest::newRow("sine") << "sin" << false << false;
        QTest::newRow("square") << "x2" << false << false;
        QTest::newRow("power key") << "xn" << false << false;
        QTest::newRow("clear all") << "C" << false << false;
        QTest::newRow("clear X") << "CX" << false << true;
        QTest::newRow("dms") << "gms" << true << true;
        QTest::newRow("comma") << "," << true << true;
        QTest::newRow("backspace") << "<" << true << true;
        QTest::newRow("sign") << "±X" << true << true;
        QTest::newRow("pi") << "pi" << true << true;
        QTest::newRow("memory") << "M+" << true << true;
        QTest::newRow("angle unit") << "rad" << true << true;
    }
    void labelsHideAsTheKeysSay()
    {
        QFETCH(QString, keys);
        QFETCH(bool, xLabel);
        QFETCH(bool, yLabel);
        testing::Boxes boxes;
        // Both labels are shown first: Y = 0,5 with asin of Y, then back to X with a handed-back
        // 0,5 and asin of X.
        набрать(ф, "hb:0,5 = XY asin XY hb:0,5 asin");
        QVERIFY(!ф->ГМС->isHidden() && !ф->ГМС1->isHidden());
        набрать(ф, keys);
        // After the key, xLabel and yLabel give which labels are still shown. Digits, operations
        // and functions hide both, CX hides only the X label, and keys such as the comma keep
        // both.
        QCOMPARE(!ф->ГМС->isHidden(), xLabel);
        QCOMPARE(!ф->ГМС1->isHidden(), yLabel);
    }

    void registerSwitchCaptions()
    {
        QCOMPARE(ф->К_sin->text(), QStringLiteral("sin(x)"));
        QCOMPARE(ф->ПХ4->text(), QStringLiteral("ПХ1"));
        ф->Знак->setFocus();
        // A mouse click on the switch toggles it to Y even while the focus is in the decimals
        // list.
        QTest::mouseClick(ф->X_Y, Qt::LeftButton);
        QVERIFY(ф->X_Y->isChecked());
        QCOMPARE(ф->X_Y->text(), QStringLiteral("Y"));
        // The switch text turns dark red while Y is active and back to black for X.
        QCOMPARE(ф->X_Y->palette().color(QPalette::WindowText), QColor(128, 0, 0));
        const QList<QPair<QPushButton*, QString>> captionsY = {
            { ф->К_sin, "sin(Y)" },
            { ф->К_cos, "cos(Y)" },
            { ф->К_tg, "tg(Y)" },
            { ф->K_ln, "ln(Y)" },
            { ф->K_log, "lg(Y)" },
            { ф->Кнопка22, "asin(Y)" },
            { ф->Кнопка23, "acos(Y)" },
            { ф->Кнопка24, "atg(Y)" },
            { ф->К_1_a, "1/Y" },
            { ф->ПХ2, "ПY2" },
            { ф->ПХ4, "ПY1" },
            { ф->ХП2, "YП2" },
        };
        for (auto& [key, caption] : captionsY)
            QCOMPARE(key->text(), caption);
        // With Y active, the Y variants of the power and root keys show and the X variants hide.
        // The X variants return on the next click.
        for (QPushButton* key : { ф->Р_2_y, ф->P_3_y, ф->Р_y, ф->P_2y, ф->P_3y })
            QVERIFY(!key->isHidden());
        for (QPushButton* key : { ф->Р_2_x, ф->P_3_x, ф->Р_х, ф->P_2x, ф->P_3x })
            QVERIFY(key->isHidden());
        // Saves a picture of the window in this state, and does nothing to the registers.
        testing::shoot(ф, "main_calculator_y_active");

        QTest::mouseClick(ф->X_Y, Qt::LeftButton);
        QCOMPARE(ф->X_Y->text(), QStringLiteral("X"));
        QCOMPARE(ф->X_Y->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        const QList<QPair<QPushButton*, QString>> captionsX = {
            { ф->К_sin, "sin(X)" },
            { ф->К_cos, "cos(X)" },
            { ф->К_tg, "tg(X)" },
            { ф->K_ln, "ln(X)" },
            { ф->K_log, "lg(X)" },
            { ф->Кнопка22, "asin(X)" },
            { ф->Кнопка23, "acos(X)" },
            { ф->Кнопка24, "atg(X)" },
            { ф->К_1_a, "1/X" },
            { ф->ПХ2, "ПХ2" },
            { ф->ПХ4, "ПX1" },
            { ф->ХП2, "ХП2" },
        };
        for (auto& [key, caption] : captionsX)
            QCOMPARE(key->text(), caption);
        for (QPushButton* key : { ф->Р_2_x, ф->P_3_x, ф->Р_х, ф->P_2x, ф->P_3x })
            QVERIFY(!key->isHidden());
        for (QPushButton* key : { ф->Р_2_y, ф->P_3_y, ф->Р_y, ф->P_2y, ф->P_3y })
            QVERIFY(key->isHidden());
        // The registers stay as they were.
        QCOMPARE(ф->Поле1->text(), QStringLiteral("0"));
        QCOMPARE(ф->Поле2->text(), QStringLiteral("0"));
    }

    // ---- Memories and clipboard ----

    void memoryOne()
    {
        // M+ adds Y to memory 1: 12,5 three times gives 37,5, then a Y of −2 brings it to 35,5.
        набрать(ф, "12,5 = M+ M+ M+");
        QCOMPARE(ф->П4->text(), QStringLiteral("37,5"));
        набрать(ф, "2 ±X = M+");
        QCOMPARE(ф->П4->text(), QStringLiteral("35,5"));
        // MR recalls into the active register: X first, then Y after the switch. The focus ends on
        // the switch.
        набрать(ф, "MR");
        QCOMPARE(ф->Поле1->text(), QStringLiteral("35,5"));
        набрать(ф, "XY MR");
        QCOMPARE(ф->Поле2->text(), QStringLiteral("35,5"));
        QVERIFY(ф->X_Y->hasFocus());
        // A recalled number is a number: the operation uses it.
        набрать(ф, "XY CX 2 * MR =");
        QCOMPARE(ф->Поле2->text(), QStringLiteral("71"));
    }

    void memoryOneWithEmptyY()
    {
        // An empty Y is read as 0 by M+, which writes "0" back into Y and leaves the memory at 0.
        ф->Поле2->clear();
        набрать(ф, "M+");
        QCOMPARE(ф->Поле2->text(), QStringLiteral("0"));
        QCOMPARE(ф->П4->text(), QStringLiteral("0"));
    }

    void memoryOneOverflow()
    {
        testing::Boxes boxes;
        // 1E+308 + 1E+308 exceeds a double, so the second M+ shows the message and memory 1 keeps
        // 1E+308.
        набрать(ф, "hb:1E+308 = M+ M+");
        QCOMPARE(boxes.lastText(), БольшоеЧисло);
        QCOMPARE(ф->П4->text(), QStringLiteral("1E+308"));
    }

    // Memory 1 keeps its width: a number in exponent form is drawn smaller so that its
    // exponent shows too, and a short one gets the field's own font back.
    void memoryOneShowsAnExponentWhole()
    {
        // A long number in exponent form is drawn in a font smaller than the field's 8.25 points,
        // so that it fits in the width less 6 px of margin.
        набрать(ф, "clip:-1,23456789012346E+100 paste = M+");
        QCOMPARE(ф->П4->text(), QStringLiteral("-1,23456789012346E+100"));
        QVERIFY(ф->П4->font().pointSizeF() < 8.25);
        QVERIFY(ф->П4->fontMetrics().horizontalAdvance(ф->П4->text()) <= ф->П4->width() - 6);
        testing::shoot(ф, "main_calculator_memory_exponent");
        набрать(ф, "MC");
        QCOMPARE(ф->П4->text(), QStringLiteral("0"));
        // MC clears memory 1 to "0" and gives the field back its 8.25-point font.
        QCOMPARE(ф->П4->font().pointSizeF(), 8.25);
    }

    // A number wider than a memory or register field reads from its sign and first digits;
    // the fields keep their own tooltips.
    void longNumbersShowFromTheirFirstCharacter_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        ряд("two thirds in memory 1", { "2 / 3 = M+", "П4", "0,666666666666667" });
        ряд("minus a third in memory 1", { "1 ±X / 3 = M+", "П4", "-0,333333333333333" });
        ряд("pasted exponent form in memory 1",
            { "clip:-1,23456789012346E+100 paste = M+", "П4", "-1,23456789012346E+100" });
        ряд("long X",
            { "hb:-0,000000000000000000000000000001234567890123", "Поле1",
                "-0,000000000000000000000000000001234567890123" });
    }
    void longNumbersShowFromTheirFirstCharacter()
    {
        QFETCH(QString, keys);
        QFETCH(QString, field);
        QFETCH(QString, text);
        набрать(ф, keys);
        auto* поле = testing::child<QLineEdit>(ф, field);
        QVERIFY(поле);
        QCOMPARE(поле->text(), text);
        // The cursor at position 0 scrolls the field to its start, so the sign and first digits
        // are visible.
        QCOMPARE(поле->cursorPosition(), 0);
        // The first characters are drawn at the field's left edge.
        const QImage shot = поле->grab().toImage();
        int left = shot.width();
        // The background is sampled at the middle of the top row. Columns are scanned left to
        // right over the middle half of the height, and the first pixel more than 100 lightness
        // darker than the background marks where the text begins.
        const QColor фон = shot.pixelColor(shot.width() / 2, 2);
        for (int x = 0; x < shot.width() && left == shot.width(); ++x)
            for (int y = shot.height() / 4; y < shot.height() * 3 / 4; ++y)
                if (shot.pixelColor(x, y).lightness() < фон.lightness() - 100) {
                    left = x;
                    break;
                }
        // A text drawn whole (memory 1 draws a long one smaller) shows its first character too.
        const bool whole = поле->fontMetrics().horizontalAdvance(text) <= поле->width() - 6;
        // The text must begin within 8 px of the left edge, unless it fits whole in the width less
        // 6 px.
        QVERIFY2(left < 8 || whole, qPrintable(QStringLiteral("text starts at %1 px").arg(left)));
        const QString tooltip = field == QStringLiteral("П4")
            ? QStringLiteral("Память 1 (суммирует значения из регистра Y)")
            : QStringLiteral("Регистр X");
        QCOMPARE(поле->toolTip(), tooltip);
        testing::shoot(ф, "main_calculator_long_" + field);
    }

    void memoryListShowsWholeNumbers()
    {
        // Memory 2 gets a pasted exponent form from X, then 2/3 from Y after the switch, so each
        // item holds one long number.
        набрать(ф, "clip:-1,23456789012346E+100 paste M2+ 2 / 3 = XY M2+");
        QCOMPARE(ф->Список1->item(0)->text(), QStringLiteral("-1,23456789012346E+100"));
        QCOMPARE(ф->Список1->item(1)->text(), QStringLiteral("0,666666666666667"));
        // Processes pending events so the list lays out its items before their rectangles are
        // measured.
        QCoreApplication::processEvents();
        for (int i = 0; i < 2; ++i) {
            const QRect item = ф->Список1->visualItemRect(ф->Список1->item(i));
            const int needed = ф->Список1->fontMetrics().horizontalAdvance(ф->Список1->item(i)->text());
            // Each item starts at the left edge and is at least as wide as its text. The list
            // never elides, and the rest of the text is reached by scrolling.
            QVERIFY2(item.left() <= 2, qPrintable(QString::number(item.left())));
            QVERIFY2(
                item.width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(item.width()).arg(needed)));
        }
        QCOMPARE(ф->Список1->textElideMode(), Qt::ElideNone);
        QVERIFY(ф->Список1->horizontalScrollBar()->maximum() > 0); // the rest is a scroll away
        testing::shoot(ф, "main_calculator_memory_list");
    }

    void memoryTwo()
    {
        testing::Boxes boxes;
        // M2+ stores the active register: 5 from X, 7 from Y after the switch, then 1,50 from X,
        // stored as "1,5".
        набрать(ф, "5 M2+ CX 7 = XY M2+ XY 1,50 M2+");
        QCOMPARE(ф->Список1->count(), 3);
        QCOMPARE(ф->Список1->item(0)->text(), QStringLiteral("5"));
        QCOMPARE(ф->Список1->item(1)->text(), QStringLiteral("7"));
        QCOMPARE(ф->Список1->item(2)->text(), QStringLiteral("1,5"));
        const QString x = ф->Поле1->text(), y = ф->Поле2->text();

        // With no row selected, M2R asks which number to recall, using its own title, and changes
        // neither register.
        набрать(ф, "M2R");
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), QStringLiteral("какое число вывести из памяти?"));
        QCOMPARE(boxes.lastTitle(), QStringLiteral("Уточните ..."));
        QCOMPARE(boxes.all.last().значок, platform::Значок::Информация);
        QCOMPARE(ф->Поле1->text(), x);
        QCOMPARE(ф->Поле2->text(), y);
        QVERIFY(ф->X_Y->hasFocus());

        ф->Список1->setCurrentRow(0);
        набрать(ф, "M2R");
        QCOMPARE(ф->Поле1->text(), QStringLiteral("5"));
        набрать(ф, "XY M2R");
        QCOMPARE(ф->Поле2->text(), QStringLiteral("5"));

        const QRect item = ф->Список1->visualItemRect(ф->Список1->item(1));
        // A double-click recalls the item into the active register: Y after "XY M2R", then X once
        // the switch is clicked back.
        QTest::mouseDClick(ф->Список1->viewport(), Qt::LeftButton, {}, item.center());
        QCOMPARE(ф->Поле2->text(), QStringLiteral("7"));
        QVERIFY(ф->X_Y->hasFocus());
        набрать(ф, "XY");
        QTest::mouseDClick(ф->Список1->viewport(), Qt::LeftButton, {}, item.center());
        QCOMPARE(ф->Поле1->text(), QStringLiteral("7"));

        // MC clears both memories without bringing up a second box.
        набрать(ф, "MC");
        QCOMPARE(ф->Список1->count(), 0);
        QCOMPARE(ф->П4->text(), QStringLiteral("0"));
        QCOMPARE(boxes.count(), 1);
    }

    void memoriesTouchNoOperation()
    {
        // Storing and recalling memories leaves the pending addition's code 1 and its sign.
        набрать(ф, "5 + 3 M+ M2+ MR");
        QCOMPARE(ф->Поле4->text(), QStringLiteral("1"));
        QCOMPARE(ф->Поле_знак->text(), QStringLiteral("+"));
    }

    void copyY()
    {
        // X is 1,414…, and "=" moves it to Y rounded to 2 decimals, so the copy takes Y's shown
        // text "1,41".
        набрать(ф, "dec:2 2 sqrt = copy");
        QCOMPARE(platform::ТекстБуфера(), QStringLiteral("1,41"));
    }

    void pasteX_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("message");
        ряд("comma", { "12,5", "12,5", "" });
        ряд("full stop", { "1.5", "1,5", "" });
        ряд("plain form", { "1,50", "1,5", "" });
        ряд("blanks", { " 7 \n", "7", "" });
        // A pasted exponent form is shown with a comma and a two-digit exponent, "7,85E-06".
        ряд("exponent", { "7.85e-6", "7,85E-06", "" });
        ряд("letters", { "abc", "0", ТолькоЧисла });
        ряд("empty", { "", "0", ТолькоЧисла });
        ряд("beyond a double", { "1E+400", "0", ТолькоЧисла });
        ряд("beyond a double, negative exponent", { "1" + QString(400, '0') + "e-10", "0", ТолькоЧисла });
        // A number too small for a double reads as zero, with no message.
        ряд("too small for a double", { "0," + QString(400, '0') + "1", "0", "" });
        ряд("largest double as written", { "1,79769313486232E+308", "1,79769313486232E+308", "" });
        // Blanks around a number are trimmed, but a blank between digits is refused with the
        // numbers-only message.
        ряд("group separator", { "1 234", "0", ТолькоЧисла });
    }
    void pasteX()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, x);
        QFETCH(QString, message);
        testing::Boxes boxes;
        // The paste replaces X only: the pending addition keeps Y 5 and code 1.
        набрать(ф, "5 + 3");
        platform::ПоместитьВБуфер(clipboard);
        ф->Paste_X->trigger();
        QCOMPARE(ф->Поле1->text(), x);
        QCOMPARE(boxes.lastText(), message);
        QCOMPARE(ф->Поле4->text(), QStringLiteral("1"));
        QCOMPARE(ф->Поле2->text(), QStringLiteral("5"));
    }

    void pastedNumberIsUsed()
    {
        // A pasted 0 is an operand: 5 × 0 = 0, and then + 1 = 1.
        набрать(ф, "5 * clip:0 paste + 1 =");
        QCOMPARE(ф->Поле2->text(), QStringLiteral("1"));
    }

    void clipboardShortcutsFromARegisterField()
    {
        // "=" leaves X at "0" and Y at 42, so the 42 on the clipboard after Ctrl+C in the X field
        // is Y's text. Ctrl+V then puts the clipboard into X.
        набрать(ф, "4 2 =");
        ф->Поле1->setFocus();
        ф->Поле1->selectAll();
        QTest::keyClick(ф->Поле1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(platform::ТекстБуфера(), QStringLiteral("42"));
        platform::ПоместитьВБуфер("2,5");
        QTest::keyClick(ф->Поле1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ф->Поле1->text(), QStringLiteral("2,5"));
    }

    // ---- Keyboard ----

    void keyboard_data()
    {
        // Typed characters: the full stop acts as the comma and Return as equals. Escape clears
        // all, and letters and other signs do nothing.
        колонки();
        ряд("digits and full stop", { "12.5", "12,5", "0", "0", "", "" });
        ряд("digits and comma", { "12,5", "12,5", "0", "0", "", "" });
        ряд("small number with a full stop", { "0.000012", "0,000012", "0", "0", "", "" });
        ряд("small number in a product", { "0.000012*500=", "0", "0,006", "5", "", "" });
        ряд("zeros kept after a full stop", { ".000050", "0,000050", "0", "0", "", "" });
        ряд("zero then digit", { "05", "5", "0", "0", "", "" });
        ряд("add, equals", { "2+3=", "0", "5", "5", "", "" });
        ряд("enter is equals", { "2+3\r", "0", "5", "5", "", "" });
        ряд("subtract", { "7-9=", "0", "-2", "5", "", "" });
        ряд("multiply", { "6*7=", "0", "42", "5", "", "" });
        ряд("divide", { "1/4=", "0", "0,25", "5", "", "" });
        ряд("per cent", { "200+15%", "0", "230", "5", "", "" });
        ряд("escape clears", { "5+3\x1b", "0", "0", "0", "", "" });
        ряд("backspace", { "123\b", "12", "0", "0", "", "" });
        ряд("backspace to zero", { "7\b", "0", "0", "0", "", "" });
        ряд("letters do nothing", { "5aZ:", "5", "0", "0", "", "" });
        // The Cyrillic х shown in the sign field for a multiplication has no effect when typed.
        // Only "*" multiplies.
        ряд("cyrillic multiply sign does nothing", { "5х", "5", "0", "0", "", "" });
        ряд("typed zero is a number", { "5*0+3=", "0", "3", "5", "", "" });
        ряд("division by zero", { "6/0=", "0", "6", "5", "", ДелениеНаНоль });
        // The refused per cent gives the same result and message from the keyboard as from its
        // button.
        ряд("per cent while multiplying", { "2*3%", "3", "2", "4", "х", НеТо });
    }
    void keyboard()
    {
        QFETCH(QString, keys);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, code);
        QFETCH(QString, sign);
        QFETCH(QString, message);
        testing::Boxes boxes;
        напечатать(keys);
        QCOMPARE(ф->Поле1->text(), x);
        QCOMPARE(ф->Поле2->text(), y);
        QCOMPARE(ф->Поле4->text(), code);
        QCOMPARE(ф->Поле_знак->text(), sign);
        QCOMPARE(boxes.lastText(), message);
    }

    void keyboardInExponentEntry()
    {
        набрать(ф, "2 xn");
        // During exponent entry typed characters go to the exponent: "1,5" and then two Backspaces
        // leave "1".
        напечатать("1,5\b\b");
        QCOMPARE(ф->Степень->text(), QStringLiteral("1"));
        // With Y's exponent open as well, a typed digit goes to the exponent of Y, and X keeps 2.
        набрать(ф, "XY xn");
        напечатать("3");
        QCOMPARE(ф->Степень1->text(), QStringLiteral("3"));
        QCOMPARE(ф->Поле1->text(), QStringLiteral("2"));
    }

    void keyboardWithYActiveTypesIntoX()
    {
        набрать(ф, "XY");
        напечатать("42");
        QCOMPARE(ф->Поле1->text(), QStringLiteral("42"));
    }

    void keystrokeSentToTheWindow()
    {
        // Keys sent to the window itself, not to a child, still work the calculator. Enter acts as
        // equals: 7 + Enter gives Y 7 and code 5.
        testing::type(ф, "7+");
        testing::key(ф, Qt::Key_Enter, "\r");
        QCOMPARE(ф->Поле2->text(), QStringLiteral("7"));
        QCOMPARE(ф->Поле4->text(), QStringLiteral("5"));
    }

    void keystrokeIsNotDeliveredTwice()
    {
        // Focus in a register field: the digit is typed once, into X.
        ф->Поле1->setFocus();
        напечатать("58");
        QCOMPARE(ф->Поле1->text(), QStringLiteral("58"));
        QVERIFY(ф->Поле1->hasFocus());
        напечатать("\b");
        QCOMPARE(ф->Поле1->text(), QStringLiteral("5"));
        // Focus in the decimals list: digits and signs work the calculator, not the list.
        ф->Знак->setFocus();
        // From the decimals list, keys work the calculator: X 5 becomes 53, "+" moves it to Y, and
        // "2 −" gives 53 + 2 = 55 while the list keeps 15.
        напечатать("3+2-");
        QCOMPARE(ф->Знак->currentText(), QStringLiteral("15"));
        QCOMPARE(ф->Поле2->text(), QStringLiteral("55"));
        QVERIFY(ф->Знак->hasFocus());
        напечатать("w");
        QCOMPARE(ф->Знак->currentText(), QStringLiteral("15"));
    }

    void keystrokeFocus_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("onSwitch");
        QTest::newRow("digit leaves it") << "5" << false;
        QTest::newRow("zero leaves it") << "0" << false;
        QTest::newRow("plus leaves it") << "+" << false;
        QTest::newRow("equals leaves it") << "=" << false;
        QTest::newRow("escape leaves it") << "\x1b" << false;
        QTest::newRow("per cent leaves it") << "%" << false;
        QTest::newRow("backspace moves it") << "\b" << true;
        QTest::newRow("comma moves it") << "," << true;
        QTest::newRow("full stop moves it") << "." << true;
    }
    void keystrokeFocus()
    {
        QFETCH(QString, typed);
        QFETCH(bool, onSwitch);
        // The focus starts on a digit key. Digits, operations, Escape and per cent leave it there,
        // while Backspace, comma and full stop move it to the register switch.
        ф->К_7->setFocus();
        напечатать(typed);
        QCOMPARE(ф->X_Y->hasFocus(), onSwitch);
        QCOMPARE(ф->К_7->hasFocus(), !onSwitch);
    }

    void keystrokeOverflowShowsTheOperationsMessage()
    {
        testing::Boxes boxes;
        // 1E+300 / 1E−300 is pending, and a typed minus must overflow with the same message as the
        // button, keep Y, and keep the focus on the digit key.
        набрать(ф, "hb:1E+300 / hb:1E-300");
        ф->К_7->setFocus();
        напечатать("-");
        QCOMPARE(boxes.lastText(), БольшоеЧисло);
        QVERIFY(ф->К_7->hasFocus());
        QCOMPARE(ф->Поле2->text(), QStringLiteral("1E+300"));
    }

    // A keystroke on a text that is no number: "+" and "*" report it as their buttons do, every
    // other keystroke asks to correct the number; the focus stays where it was.
    void keystrokeOnUnreadableX_data()
    {
        QTest::addColumn<QString>("handedBack");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        ряд("minus", { "abc", "-", УточнитеЧисло });
        ряд("slash", { "abc", "/", УточнитеЧисло });
        ряд("per cent", { "-", "%", УточнитеЧисло });
        ряд("equals", { "", "=", УточнитеЧисло });
        ряд("enter", { "abc", "\r", УточнитеЧисло });
        ряд("digit", { "abc", "5", УточнитеЧисло });
        ряд("zero", { "abc", "0", УточнитеЧисло });
        ряд("comma", { "abc", ",", УточнитеЧисло });
        ряд("full stop", { "-", ".", УточнитеЧисло });
        ряд("plus", { "abc", "+", БольшоеЧисло });
        ряд("asterisk", { "", "*", БольшоеЧисло });
    }
    void keystrokeOnUnreadableX()
    {
        QFETCH(QString, handedBack);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        testing::Boxes boxes;
        // "5 +" is pending before the unreadable hand-back. Afterwards X must be reset to "0"
        // while Y 5 and code 1 stay.
        набрать(ф, "5 +");
        platform::ПередатьВКалькулятор(handedBack);
        ф->К_7->setFocus();
        напечатать(typed);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), message);
        QVERIFY(ф->К_7->hasFocus());
        QCOMPARE(ф->Поле1->text(), QStringLiteral("0"));
        QCOMPARE(ф->Поле2->text(), QStringLiteral("5"));
        QCOMPARE(ф->Поле4->text(), QStringLiteral("1"));
    }

    void everyKeystrokeHidesTheLabels()
    {
        // Any keystroke, even an ignored letter, hides the label and leaves X's value as it was.
        набрать(ф, "0,5 asin");
        QVERIFY(!ф->ГМС->isHidden());
        напечатать("q");
        QVERIFY(ф->ГМС->isHidden());
        QCOMPARE(ф->Поле1->text(), QStringLiteral("30"));
        набрать(ф, "CX 0,5 asin");
        QVERIFY(!ф->ГМС->isHidden());
        напечатать(",");
        QVERIFY(ф->ГМС->isHidden());
    }

    void spaceSwitchesTheRegister()
    {
        ф->X_Y->setFocus();
        // Space on the focused switch toggles it and turns the function captions to Y.
        QTest::keyClick(ф->X_Y, Qt::Key_Space);
        QVERIFY(ф->X_Y->isChecked());
        QCOMPARE(ф->К_sin->text(), QStringLiteral("sin(Y)"));
    }

    // The focus rests on the register switch however the window comes up, so Space switches
    // the register rather than pressing a key.
    void startsWithTheFocusOnTheRegisterSwitch_data()
    {
        QTest::addColumn<QString>("start");
        QTest::newRow("load") << "load";
        QTest::newRow("hand-back to a closed window") << "hand-back";
        QTest::newRow("back from the line calculator") << "line calculator";
    }
    void startsWithTheFocusOnTheRegisterSwitch()
    {
        QFETCH(QString, start);
        // The window is opened in one of three ways, and each must end with the focus on the
        // register switch.
        testing::closeAll();
        if (start == QLatin1String("load")) {
            ф = testing::open<Форма1>();
        } else if (start == QLatin1String("hand-back")) {
            platform::ПередатьВКалькулятор(QStringLiteral("5"));
            // A hand-back to a closed window opens it. Экземпляр returns the open instance, with X
            // already 5.
            ф = platform::Экземпляр<Форма1>();
            QVERIFY(ф);
            QCOMPARE(ф->Поле1->text(), QStringLiteral("5"));
        } else {
            ф = testing::open<Форма1>();
            // The line calculator key closes this window. Posted deletions are flushed so that
            // Экземпляр no longer finds it.
            testing::click(ф->Строка);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!platform::Экземпляр<Форма1>());
            QWidget* line = nullptr;
            // The line calculator is found as the visible top-level widget with that object name.
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == QStringLiteral("Форма46") && window->isVisible())
                    line = window;
            QVERIFY(line);
            // Its кн_1_1 key brings back the main calculator, which is looked up again after
            // flushing the deletions.
            testing::click(testing::child<QWidget>(line, "кн_1_1"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ф = platform::Экземпляр<Форма1>();
            QVERIFY(ф);
        }
        QVERIFY(QTest::qWaitForWindowActive(ф));
        QCOMPARE(QApplication::focusWidget(), ф->X_Y);
        // The hand-back start already has 5 in X, so only "+3" is typed. Space then switches to Y,
        // and "=" puts 8 in Y.
        напечатать(start == QLatin1String("hand-back") ? "+3" : "5+3");
        testing::key(QApplication::focusWidget(), Qt::Key_Space, QStringLiteral(" "));
        напечатать("=");
        QVERIFY(ф->X_Y->isChecked());
        QCOMPARE(ф->К_sin->text(), QStringLiteral("sin(Y)"));
        QCOMPARE(ф->Поле2->text(), QStringLiteral("8"));
        testing::closeAll();
    }

    // A key pressed and let go beside it is not clicked and takes no focus: Space still
    // switches the register.
    void keyLetGoBesideItIsNoClick()
    {
        набрать(ф, "5");
        // The press starts on the key, but the release lands outside it, so no click happens. X
        // stays 5 and the focus stays on the switch.
        QTest::mousePress(ф->К_7, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(ф->К_7, QPoint(60, 60));
        QTest::mouseRelease(ф->К_7, Qt::LeftButton, {}, QPoint(60, 60));
        QCOMPARE(ф->Поле1->text(), QStringLiteral("5"));
        QCOMPARE(QApplication::focusWidget(), ф->X_Y);
        testing::key(QApplication::focusWidget(), Qt::Key_Space, QStringLiteral(" "));
        QVERIFY(ф->X_Y->isChecked());
        // A click still works the key.
        QTest::mouseClick(ф->К_7, Qt::LeftButton);
        QCOMPARE(ф->Поле1->text(), QStringLiteral("57"));
        QCOMPARE(QApplication::focusWidget(), ф->X_Y);
    }

    // The wheel over the decimals list changes it only while it has the focus: a pointer
    // passing over it must not round Y for good.
    void wheelOverTheDecimalsNeedsTheFocus()
    {
        // Y is 12345,6789, so any pick of decimals would show in Y.
        набрать(ф, "hb:12345,6789 =");
        const auto крутить = [this](int notches) {
            const QPointF at(10, 10);
            for (int i = 0; i < notches; ++i) {
                // Each event is one notch of 120 upward. The event goes straight to the list, so
                // the pointer's position alone decides nothing.
                QWheelEvent wheel(at, ф->Знак->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(ф->Знак, &wheel);
            }
        };
        // Eighteen notches without the focus change nothing, though they would be enough to reach
        // the top of the list from 15.
        крутить(18);
        QCOMPARE(ф->Знак->currentText(), QStringLiteral("15"));
        QCOMPARE(ф->Поле2->text(), QStringLiteral("12345,6789"));
        ф->Знак->setFocus();
        // With the focus, 13 notches upward move from "15", the 19th entry, to "2", the 6th, and Y
        // is rounded to 12345,68.
        крутить(13);
        QCOMPARE(ф->Знак->currentText(), QStringLiteral("2"));
        QCOMPARE(ф->Поле2->text(), QStringLiteral("12345,68"));
    }

    // ---- Nothing leaves an unreadable register ----

    void randomKeySequencesKeepTheRegistersReadable()
    {
        // Every kind of token нажать accepts, including hand-backs and clipboards with unreadable
        // or extreme numbers.
        const QStringList keys = {
            "0",
            "1",
            "5",
            "9",
            ",",
            "000",
            "<",
            "CX",
            "C",
            "±X",
            "±Y",
            "±e",
            "±e1",
            "pi",
            "XY",
            "rad",
            "gms",
            "+",
            "-",
            "*",
            "/",
            "=",
            "%",
            "sin",
            "cos",
            "tg",
            "asin",
            "acos",
            "atg",
            "ln",
            "lg",
            "1/x",
            "x2",
            "x3",
            "sqrt",
            "cbrt",
            "xn",
            "M+",
            "MR",
            "M2+",
            "M2R",
            "MC",
            "copy",
            "paste",
            "hb:",
            "hb:abc",
            "hb:-",
            "hb:1E+300",
            "hb:1E-300",
            "hb:-1E+200",
            "dec:-3",
            "dec:2",
            "dec:15",
            "clip:x",
            "clip:1E+308",
        };
        // Digits, comma and the triple zero come in bursts, so long and small numbers get typed.
        const QStringList entry = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ",", "000" };
        testing::Boxes boxes;
        // A fixed seed gives the same sequences on every run, and each failure message carries the
        // whole sequence, so a failure can be reproduced.
        QRandomGenerator random(20240501);
        // 150 runs of 30 random keys each, every run starting from C. Memories and decimals carry
        // over from run to run.
        for (int run = 0; run < 150; ++run) {
            набрать(ф, "C");
            QString sequence, handedBack;
            // The keys typed since X was a plain "0" outside exponent entry, and the number they
            // make: a digit beyond 15 significant ones is not taken, a second comma adds nothing.
            QString typed;
            bool tracking = false;
            const auto press = [&](const QString& key) {
                // X and exponent entry are read before the key, because the tracking below depends
                // on the state the key acted on. Поле44 at "6" marks exponent entry, as powerEntry
                // shows.
                const QString before = ф->Поле1->text();
                const bool exponentEntry = ф->Поле44->text() == QLatin1String("6");
                const int boxesBefore = boxes.count();
                sequence += key + QLatin1Char(' ');
                нажать(ф, key);
                if (key.startsWith("hb:"))
                    handedBack = key.mid(3);
                for (QLineEdit* field : { ф->Поле1, ф->Поле2, ф->Степень, ф->Степень1, ф->П4 }) {
                    const QString text = field->text();
                    // An unreadable hand-back stays in X as written until a key reads it, so only
                    // that exact text is excused.
                    if (field == ф->Поле1 && text == handedBack)
                        continue; // a hand-back stays as written until a key reads it
                    QVERIFY2(читается(text),
                        qPrintable(field->objectName() + " = '" + text + "' after " + sequence));
                    QVERIFY2(!text.contains("inf", Qt::CaseInsensitive)
                            && !text.contains("nan", Qt::CaseInsensitive),
                        qPrintable(sequence));
                }
                for (int i = 0; i < ф->Список1->count(); ++i)
                    QVERIFY(читается(ф->Список1->item(i)->text()));

                // Only entry keys outside exponent entry are tracked. Any other key ends tracking
                // until X is "0" again.
                if (!entry.contains(key) || exponentEntry) {
                    tracking = false;
                    return;
                }
                const QString x = ф->Поле1->text();
                // A digit, comma or triple zero that brought up no box must not leave X in
                // exponent form.
                if (boxes.count() == boxesBefore)
                    QVERIFY2(!x.contains(QLatin1Char('E')), qPrintable("X = " + x + " after " + sequence));
                if (!tracking && before == QLatin1String("0")) {
                    tracking = true;
                    typed = before;
                }
                if (!tracking)
                    return;
                // The model of typed entry: a comma is added once, and a key is taken only if it
                // keeps at most 15 digits once the comma and leading zeros are dropped. From "0",
                // 13 digits and then "000" make 16, so the zeros are refused.
                if (key == QLatin1String(",")) {
                    if (!typed.contains(QLatin1Char(',')))
                        typed += key;
                } else {
                    QString digits = typed + key;
                    digits.remove(QLatin1Char(','));
                    while (digits.startsWith(QLatin1Char('0')))
                        digits.remove(0, 1);
                    if (digits.size() <= 15)
                        typed += key;
                }
                // Compares values, not texts, so a typed "05" matches an X showing "5".
                QVERIFY2(platform::TryN(x) == platform::TryN(typed),
                    qPrintable("X = " + x + " for the typed " + typed + " after " + sequence));
            };
            for (int step = 0; step < 30; ++step) {
                const QString key = keys.at(random.bounded(int(keys.size())));
                press(key);
                // An entry key is followed by 0 to 11 more entry keys, so long and tiny numbers
                // come up. The burst stops at the first failure.
                if (entry.contains(key))
                    for (int more = random.bounded(12); more > 0 && !QTest::currentTestFailed(); --more)
                        press(entry.at(random.bounded(int(entry.size()))));
                // QVERIFY2 inside the lambda returns only from the lambda, so the failure is
                // checked here to end the test.
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // ---- A look at the window ----

    void lookAtTheWindow()
    {
        // Three pictures: the X label after asin 0,6 with memories filled, both exponents open,
        // and the Y label in radian mode.
        набрать(ф, "dec:4 2 + 3 = M+ M2+ CX 0,6 asin");
        testing::shoot(ф, "main_calculator_x_label");
        набрать(ф, "C 1,5 = XY xn 2 XY xn 3");
        testing::shoot(ф, "main_calculator_exponents");
        набрать(ф, "C 0,5 = XY rad asin");
        testing::shoot(ф, "main_calculator_y_label");
    }
};

// The support macro builds the test program's main around MainCalculatorTest. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
KORVEIN_TEST_MAIN(MainCalculatorTest)
#include "tst_main_calculator.moc"
