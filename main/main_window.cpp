/*
 * Builds and runs the calculator's main window Форма1: a menu bar over a painted client area that
 * holds the X and Y registers, the hidden exponent fields and angle labels, the function keys, the
 * keypad and the memories, all placed in twips. The constructor builds the controls, then the
 * menu, tiles the background, and installs the press tracker before the drag hooks that read it.
 * It then connects the keys and ends with Form_Load, which sizes the window from Calc.dat and
 * stops a second running copy. The width is kept in twips beside the pixel width so the stored
 * value survives pixel rounding, and it is written to Calc.dat at most once. The menu handlers
 * switch the window on top of others and between its small and normal height.
 */
#include "main/main_window.h"

#include "main/data_file.h"
#include "main/menu.h"
#include "modules/module1.h"
#include "modules/on_top.h"
#include "platform/field_start.h"
#include "platform/messages.h"
#include "platform/system.h"
#include "platform/windows.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <limits>

using platform::Твипы;

namespace {

QString имя(const char* utf8)
{
    // The object names below are written as UTF-8 char literals, so they are converted from UTF-8
    // here.
    return QString::fromUtf8(utf8);
}

QString цвет(int r, int g, int b)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(r).arg(g).arg(b);
}

// A key of the calculator: a flat button with a coloured face.
QPushButton* клавиша(QWidget* parent, const char* name, double l, double t, double w, double h,
    const QString& фон, const QString& подсказка = {})
{
    auto* key = new QPushButton(parent);
    key->setObjectName(имя(name));
    Твипы(key, l, t, w, h);
    // Each key has a thin grey border that turns into an inset border while it is pressed, with
    // its own face colour as background.
    key->setStyleSheet(QStringLiteral("QPushButton{background:%1;border:1px solid rgb(128,128,128);}"
                                      "QPushButton:pressed{border:2px inset rgb(96,96,96);}")
                           .arg(фон));
    key->setToolTip(подсказка);
    return key;
}

// A key whose face is a picture of its symbol.
QPushButton* клавишаКартинка(QWidget* parent, const char* name, const QString& картинка, double l, double t,
    double w, double h, const QString& фон, const QString& подсказка = {}, QSize размер = QSize(24, 20))
{
    auto* key = клавиша(parent, name, l, t, w, h, фон, подсказка);
    // The picture is read from the ":/main/<name>.svg" resource at the given size, 24×20 unless
    // stated, and the icon is shown at that same size.
    key->setIcon(platform::Картинка(QStringLiteral(":/main/") + картинка + QStringLiteral(".svg"), размер));
    key->setIconSize(размер);
    return key;
}

QPushButton* клавишаПодпись(QWidget* parent, const char* name, const QString& подпись, double l, double t,
    double w, double h, const QString& фон, const QString& подсказка, const QFont& шрифт)
{
    auto* key = клавиша(parent, name, l, t, w, h, фон, подсказка);
    key->setText(подпись);
    key->setFont(шрифт);
    return key;
}

QLineEdit* поле(QWidget* parent, const char* name, const QString& текст, double l, double t, double w,
    double h, const QString& подсказка = {})
{
    auto* field = new QLineEdit(текст, parent);
    field->setObjectName(имя(name));
    Твипы(field, l, t, w, h);
    field->setToolTip(подсказка);
    return field;
}

QLineEdit* скрытоеПоле(QWidget* parent, const char* name, const QString& текст)
{
    // These fields get no geometry and stay hidden: they only hold values for the key code.
    auto* field = new QLineEdit(текст, parent);
    field->setObjectName(имя(name));
    field->hide();
    return field;
}

// The drawing area below the menu bar: the tiled background, and over it the thin double
// line along the top edge, dark blue above white.
class Клиент : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Only the two edge lines are painted here, across the widget's full width on rows 0 and 1.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QColor(0, 0, 128));
        painter.drawLine(0, 0, width(), 0);
        painter.setPen(QColor(255, 255, 255));
        painter.drawLine(0, 1, width(), 1);
    }
};

// Whether the left button went down on a control standing on the background rather than on
// the background itself. A label takes no press: it passes it on to the background, which
// then counts it as its own.
class НажатиеНаЭлементе : public QObject {
public:
    explicit НажатиеНаЭлементе(QWidget* фон)
        : QObject(фон)
        , фон(фон)
    {
        // Only the background and the children present when the tracker is created are watched. It
        // is built after ПостроитьЭлементы, so every control made there is covered, but a widget
        // added later would not be.
        фон->installEventFilter(this);
        for (QWidget* элемент : фон->findChildren<QWidget*>())
            элемент->installEventFilter(this);
    }
    bool было = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A press delivered to a control sets было, and a press delivered to the background clears
        // it. A label passes its press on, so the background's press follows and clears было
        // again. Any release clears it.
        if (event->type() == QEvent::MouseButtonPress)
            было = watched != фон;
        else if (event->type() == QEvent::MouseButtonRelease)
            было = false;
        // Events are only observed here and never consumed, so every control still handles its own
        // press.
        return false;
    }

private:
    QWidget* фон;
};

} // namespace

Форма1::Форма1()
{
    setObjectName(QStringLiteral("Форма1"));
    setWindowTitle(QStringLiteral("Корвейн"));
    меню = new QMenuBar(this);
    меню->setObjectName(QStringLiteral("меню"));
    клиент = new Клиент(this);
    клиент->setObjectName(QStringLiteral("клиент"));
    ПостроитьЭлементы();
    ПостроитьМеню(this);
    platform::ФонПлиткой(клиент, platform::Картинка(QStringLiteral(":/main/texture.svg"), QSize(64, 64)));
    // A key or field that took the press hands the moves it ignores on to the background:
    // they must not drag the window.
    auto* нажатие = new НажатиеНаЭлементе(клиент);
    // While the press began on a control, bit 1 (the left button) is masked off before fMove, so
    // the window is not dragged. For example, b = 1 becomes 0 and b = 3 becomes 2.
    platform::ПодключитьПеретаскивание(
        клиент, [this, нажатие](int b, double x, double y) { fMove(нажатие->было ? b & ~1 : b, x, y); });
    // A drag on the memory list moves the window with the buttons passed through unmasked.
    platform::ПодключитьПеретаскивание(Список1, [this](int b, double x, double y) { fMove(b, x, y); });
    connect(Строка, &QPushButton::clicked, this, &Форма1::Строка_Click);
    ПодключитьКлавиши();
    Form_Load();
}

void Форма1::ПостроитьЭлементы()
{
    QWidget* p = клиент;
    const QString серый = цвет(224, 224, 224);
    const QString розовый = цвет(255, 192, 255);
    const QFont arial9b = platform::Шрифт(QStringLiteral("Arial"), 9.75, true);
    const QFont arial8b = platform::Шрифт(QStringLiteral("Arial"), 8.25, true);
    const QFont регистр = platform::Шрифт(QStringLiteral("Arial"), 12, true);

    // Drawn first, so every control stands above it.
    Picture1 = new QLabel(p);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(platform::Картинка(QStringLiteral(":/main/texture.svg"), QSize(64, 64)));
    Твипы(Picture1, 120, 2520, 960, 960);

    // Registers.
    KY = клавишаКартинка(
        p, "KY", QStringLiteral("sign"), 120, 180, 375, 330, серый, QStringLiteral("Изменить знак"));
    Поле2 = поле(p, "Поле2", QStringLiteral("0"), 525, 180, 3100, 330, QStringLiteral("Регистр Y"));
    Поле_знак = поле(p, "Поле_знак", QString(), 3650, 180, 500, 330, QStringLiteral("Поле знака"));
    KX = клавишаКартинка(
        p, "KX", QStringLiteral("sign"), 120, 540, 375, 330, серый, QStringLiteral("Изменить знак"));
    Поле1 = поле(p, "Поле1", QStringLiteral("0"), 525, 540, 3625, 330, QStringLiteral("Регистр X"));
    for (QLineEdit* field : { Поле1, Поле2, Поле_знак }) {
        field->setFont(регистр);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The sign field overrides the right alignment given to all three registers just above.
    Поле_знак->setAlignment(Qt::AlignCenter);

    // Exponent entry, hidden until a power key starts it.
    П_х1 = поле(p, "П_х1", QStringLiteral("^"), 4200, 180, 150, 330);
    Степень1 = поле(p, "Степень1", QStringLiteral("1"), 4350, 180, 600, 330);
    Кнопка_степень1 = клавишаКартинка(p, "Кнопка_степень1", QStringLiteral("sign"), 4950, 180, 300, 330,
        серый, QStringLiteral("Изменить знак"), QSize(16, 16));
    П_х = поле(p, "П_х", QStringLiteral("^"), 4200, 540, 150, 330);
    for (QLineEdit* marker : { П_х1, П_х }) {
        marker->setFrame(false); // the "^" fills the narrow field
        marker->setAlignment(Qt::AlignCenter);
    }
    Степень = поле(p, "Степень", QStringLiteral("1"), 4350, 540, 600, 330);
    Кнопка_степень = клавишаКартинка(p, "Кнопка_степень", QStringLiteral("sign"), 4950, 540, 300, 330, серый,
        QStringLiteral("Изменить знак"), QSize(16, 16));
    // The casts give the initializer list one element type across the line edits and buttons.
    for (QWidget* w : { static_cast<QWidget*>(П_х1), static_cast<QWidget*>(Степень1),
             static_cast<QWidget*>(Кнопка_степень1), static_cast<QWidget*>(П_х),
             static_cast<QWidget*>(Степень), static_cast<QWidget*>(Кнопка_степень) })
        w->hide();

    const QFont гмс = platform::Шрифт(QStringLiteral("MS Sans Serif"), 9.75, true);
    ГМС1 = new QLabel(p);
    ГМС1->setObjectName(QStringLiteral("ГМС1"));
    Твипы(ГМС1, 4200, 180, 1215, 375);
    ГМС = new QLabel(p);
    ГМС->setObjectName(QStringLiteral("ГМС"));
    Твипы(ГМС, 4200, 540, 1215, 375);
    for (QLabel* label : { ГМС, ГМС1 }) {
        label->setFont(гмс);
        label->hide();
    }

    Поле4 = скрытоеПоле(p, "Поле4", QStringLiteral("0"));
    Поле44 = скрытоеПоле(p, "Поле44", QStringLiteral("0"));
    ПолеА = скрытоеПоле(p, "ПолеА", QStringLiteral("1"));
    ПолеБ = скрытоеПоле(p, "ПолеБ", QStringLiteral("1"));
    ПолеВ = скрытоеПоле(p, "ПолеВ", QStringLiteral("1"));

    X_Y = new QCheckBox(QStringLiteral("X"), p);
    X_Y->setObjectName(QStringLiteral("X_Y"));
    X_Y->setToolTip(QStringLiteral("Смена регистра"));
    X_Y->setFont(arial9b);
    X_Y->setStyleSheet(QStringLiteral("QCheckBox{spacing:1px;}")); // room for the caption
    Твипы(X_Y, 5330, 150, 450, 360);

    Строка = клавишаКартинка(p, "Строка", QStringLiteral("calculator"), 5800, 120, 350, 330, серый,
        QStringLiteral("Строчный калькулятор"), QSize(22, 20));

    Комманда1 = клавишаПодпись(p, "Комманда1", QStringLiteral("гмс"), 5760, 600, 375, 255, серый,
        QStringLiteral("Перевод угла из формата ГГ ММ СС в обычный "),
        platform::Шрифт(QStringLiteral("Arial"), 8.25));

    Знак = new QComboBox(p);
    Знак->setObjectName(QStringLiteral("Знак"));
    Знак->setEditable(true);
    Знак->setInsertPolicy(QComboBox::NoInsert);
    // The items run from −3 to 15, matching the range ОкруглитьРегистр accepts. The last index
    // selects 15 decimals at start.
    for (int n = -3; n <= 15; ++n)
        Знак->addItem(QString::number(n));
    Знак->setCurrentIndex(Знак->count() - 1);
    Знак->setToolTip(QStringLiteral("Количество знаков после запятой"));
    Твипы(Знак, 4200, 960, 700, 315);

    // π, the angle unit and the triple zero share the row above the functions.
    Комманда2 = клавишаКартинка(
        p, "Комманда2", QStringLiteral("pi"), 120, 960, 700, 340, серый, QStringLiteral("Число Пи"));
    градусы = new QCheckBox(QStringLiteral("градусы"), p);
    градусы->setObjectName(QStringLiteral("градусы"));
    градусы->setFont(arial9b);
    градусы->setAutoFillBackground(true);
    // Drawn as a toggle button that stays pressed while checked.
    градусы->setStyleSheet(QStringLiteral("QCheckBox{background:%1;border:2px outset rgb(192,192,192);"
                                          "padding-left:2px;spacing:0px;}"
                                          "QCheckBox:checked{border:2px inset rgb(128,128,128);}"
                                          "QCheckBox::indicator{width:0px;height:0px;}")
                               .arg(цвет(255, 255, 192)));
    Твипы(градусы, 840, 960, 1000, 360);
    К_00 = клавишаКартинка(p, "К_00", QStringLiteral("000"), 1870, 960, 690, 340, серый,
        QStringLiteral("Заносит сразу \"000\""));

    // Trigonometry.
    К_sin = клавишаПодпись(p, "К_sin", QStringLiteral("sin(x)"), 120, 1370, 820, 340, розовый, {}, arial9b);
    К_cos = клавишаПодпись(p, "К_cos", QStringLiteral("cos(x)"), 940, 1370, 820, 340, розовый, {}, arial9b);
    К_tg = клавишаПодпись(p, "К_tg", QStringLiteral("tg(x)"), 1750, 1370, 810, 340, розовый, {}, arial9b);
    Кнопка22
        = клавишаПодпись(p, "Кнопка22", QStringLiteral("asin(x)"), 120, 1720, 820, 340, розовый, {}, arial9b);
    Кнопка23
        = клавишаПодпись(p, "Кнопка23", QStringLiteral("acos(x)"), 940, 1720, 820, 340, розовый, {}, arial9b);
    Кнопка24
        = клавишаПодпись(p, "Кнопка24", QStringLiteral("atg(x)"), 1750, 1720, 810, 340, розовый, {}, arial9b);

    // Powers and roots: an X key and a Y key at one place, one of them shown.
    const QSize картинкаСтепени(36, 20);
    P_2x = клавишаКартинка(p, "P_2x", QStringLiteral("x2"), 120, 2070, 620, 340, серый, {}, картинкаСтепени);
    P_2y = клавишаКартинка(p, "P_2y", QStringLiteral("y2"), 120, 2070, 620, 340, серый, {}, картинкаСтепени);
    Р_2_x = клавишаКартинка(
        p, "Р_2_x", QStringLiteral("sqrt_x"), 720, 2070, 620, 340, серый, {}, картинкаСтепени);
    Р_2_y = клавишаКартинка(
        p, "Р_2_y", QStringLiteral("sqrt_y"), 720, 2070, 620, 340, серый, {}, картинкаСтепени);
    P_3x = клавишаКартинка(p, "P_3x", QStringLiteral("x3"), 1330, 2070, 620, 340, серый, {}, картинкаСтепени);
    P_3y = клавишаКартинка(p, "P_3y", QStringLiteral("y3"), 1330, 2070, 620, 340, серый, {}, картинкаСтепени);
    P_3_x = клавишаКартинка(
        p, "P_3_x", QStringLiteral("cbrt_x"), 1950, 2070, 620, 340, серый, {}, картинкаСтепени);
    P_3_y = клавишаКартинка(
        p, "P_3_y", QStringLiteral("cbrt_y"), 1950, 2070, 620, 340, серый, {}, картинкаСтепени);
    Р_х = клавишаКартинка(p, "Р_х", QStringLiteral("xn"), 720, 2420, 620, 340, серый, {}, картинкаСтепени);
    Р_y = клавишаКартинка(p, "Р_y", QStringLiteral("yn"), 720, 2420, 620, 340, серый, {}, картинкаСтепени);
    for (QPushButton* key : { P_2y, Р_2_y, P_3y, P_3_y, Р_y })
        key->hide();
    К_1_a = клавишаПодпись(p, "К_1_a", QStringLiteral("1/X"), 120, 2420, 620, 340, розовый, {}, arial9b);
    K_ln = клавишаПодпись(p, "K_ln", QStringLiteral("ln(X)"), 1335, 2420, 620, 340, розовый, {}, arial9b);
    K_log = клавишаПодпись(p, "K_log", QStringLiteral("lg(X)"), 1950, 2420, 620, 340, розовый, {}, arial9b);

    // The keypad: clear keys and division, then three rows of digits with an operation each,
    // then zero, comma, equals and per cent.
    const double col[4] = { 2600, 2975, 3350, 3725 };
    const double row[4] = { 1370, 1720, 2070, 2420 };
    const double kw = 375, kh = 350;
    const QString цифры = цвет(240, 240, 240);
    const QString операции = цвет(192, 220, 255);
    Кнопка28 = клавишаПодпись(p, "Кнопка28", QStringLiteral("C"), col[0], 960, kw, 340, цвет(255, 192, 192),
        QStringLiteral("Очистить регистры \"Х\" и \"Y\""), arial9b);
    Кнопка_Cx = клавишаПодпись(p, "Кнопка_Cx", QStringLiteral("CX"), col[1], 960, kw, 340,
        цвет(255, 192, 192), QStringLiteral("Очистить регистр \"Х\""), arial9b);
    Возврат = клавишаКартинка(p, "Возврат", QStringLiteral("backspace"), col[2], 960, kw, 340, серый,
        QStringLiteral("Удалить последний знак"));
    К_делить = клавишаКартинка(
        p, "К_делить", QStringLiteral("divide"), col[3], 960, kw, 340, операции, QStringLiteral("Деление"));
    QPushButton** digits[10] = { &К_0, &К_1, &К_2, &К_3, &К_4, &К_5, &К_6, &К_7, &К_8, &К_9 };
    static const char* const digitNames[10]
        = { "К_0", "К_1", "К_2", "К_3", "К_4", "К_5", "К_6", "К_7", "К_8", "К_9" };
    for (int d = 1; d <= 9; ++d) {
        // For example, d = 5 gives r = 3 − 1 − 1 = 1 and column (5 − 1) % 3 = 1, so the 5 sits in
        // the middle of the second row.
        const int r = 3 - (d - 1) / 3 - 1; // 7 8 9 on the first digit row, 1 2 3 on the third
        *digits[d] = клавишаКартинка(
            p, digitNames[d], QStringLiteral("digit%1").arg(d), col[(d - 1) % 3], row[r], kw, kh, цифры);
    }
    *digits[0] = клавишаКартинка(p, digitNames[0], QStringLiteral("digit0"), col[0], row[3], kw, kh, цифры);
    К_умножить = клавишаКартинка(p, "К_умножить", QStringLiteral("multiply"), col[3], row[0], kw, kh,
        операции, QStringLiteral("Умножение"));
    К_минус = клавишаКартинка(
        p, "К_минус", QStringLiteral("minus"), col[3], row[1], kw, kh, операции, QStringLiteral("Вычитание"));
    Кнопка25 = клавишаКартинка(
        p, "Кнопка25", QStringLiteral("plus"), col[3], row[2], kw, kh, операции, QStringLiteral("Сложение"));
    Комманда8 = клавишаКартинка(p, "Комманда8", QStringLiteral("comma"), col[1], row[3], kw, kh, цифры,
        QStringLiteral("Знак, отделяющий дробную часть числа"));
    К_равно = клавишаКартинка(
        p, "К_равно", QStringLiteral("equals"), col[2], row[3], kw, kh, операции, QStringLiteral("Итог"));
    К_процент = клавишаКартинка(p, "К_процент", QStringLiteral("percent"), col[3], row[3], kw, kh, операции,
        QStringLiteral("Процент"));

    // Memories.
    const QFont сп = platform::Шрифт(QStringLiteral("MS Sans Serif"), 9.75, true);
    КнопкаСП = клавишаПодпись(p, "КнопкаСП", QStringLiteral("СП"), 5700, 960, 495, 300, цвет(255, 192, 192),
        QStringLiteral("Очистить память"), сп);
    ХП4 = клавишаПодпись(p, "ХП4", QStringLiteral("П1"), 5700, 1320, 495, 300, цвет(128, 255, 128),
        QStringLiteral("Добавить в Память 1"), arial8b);
    ПХ4 = клавишаПодпись(p, "ПХ4", QStringLiteral("ПХ1"), 5700, 1610, 495, 300, цвет(0, 255, 255),
        QStringLiteral("Вывести из Памяти 1"), arial8b);
    ХП2 = клавишаПодпись(p, "ХП2", QStringLiteral("ХП2"), 5700, 2160, 495, 300, цвет(0, 255, 0),
        QStringLiteral("Занести в Память 2"), arial8b);
    ПХ2 = клавишаПодпись(p, "ПХ2", QStringLiteral("ПХ2"), 5700, 2460, 495, 300, цвет(0, 255, 255),
        QStringLiteral("Вывести из Памяти 2"), arial8b);
    П4 = поле(p, "П4", QStringLiteral("0"), 4200, 1320, 1455, 315,
        QStringLiteral("Память 1 (суммирует значения из регистра Y)"));
    П4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    П4->setFont(arial8b);
    П4->setStyleSheet(QStringLiteral("QLineEdit{background:%1;}").arg(серый));
    Список1 = new QListWidget(p);
    Список1->setObjectName(QStringLiteral("Список1"));
    Список1->setFont(platform::Шрифт(QStringLiteral("MS Sans Serif"), 8.25, true));
    Список1->setToolTip(QStringLiteral("Память 2 (заносит числа из обоих регистров)"));
    Твипы(Список1, 4200, 1560, 1455, 1200);

    Проверка1 = new QCheckBox(p);
    Проверка1->setObjectName(QStringLiteral("Проверка1"));
    Проверка1->hide();

    // Display fields only show results: they take no typing but Backspace.
    for (QLineEdit* field : { Поле1, Поле2, Поле_знак, Степень, Степень1, П4 })
        УстановитьФильтр(field, БезВвода);
    // A number wider than its field reads from its sign and first digits, never as its tail;
    // the fields keep their own tooltips.
    for (QLineEdit* field : { Поле1, Поле2, П4 })
        platform::ПоказыватьСНачала(field);
    // Memory 1 is narrow: a long number in exponent form is drawn smaller so its exponent shows.
    platform::СжиматьДоШирины(П4, 5);
    // A stored number shows whole: a scroll bar brings in what the list is too narrow for.
    Список1->setTextElideMode(Qt::ElideNone);
    Список1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The keys take no focus from a click: it stays on the register switch, where every key
    // leaves it, also when a pressed key is let go beside it.
    for (QPushButton* key : клиент->findChildren<QPushButton*>())
        key->setFocusPolicy(Qt::TabFocus);
    // The angle-unit switch is a check box, not a push button, so the loop above does not cover
    // it.
    градусы->setFocusPolicy(Qt::TabFocus);
}

void Форма1::Form_Load()
{
    // Проверка1 checked means the window is not on top of others; Поверх_Click reads it that way.
    Проверка1->setChecked(true);
    // The window opens at normal height, so only the small-size choice is offered.
    norm->setEnabled(false);
    const QScreen* экран = screen();
    // The screen's available width is converted at 15 twips per pixel. With no screen the limit is
    // infinite, so any stored width passes the screen test.
    const double ширинаЭкрана
        = экран ? экран->availableGeometry().width() * 15.0 : std::numeric_limits<double>::infinity();
    // A missing or short file reads as 0, which ШиринаПриЗапуске turns into the 6400 default.
    const double ширина = ШиринаПриЗапуске(ПрочитатьШирину(ПутьCalcDat()), ширинаЭкрана);
    УстановитьРазмер(ширина, ВысотаНормальная);
    X_Y->setFocus(); // where the keys leave the focus, from the start
    if (platform::ДругаяКопияЗапущена()) {
        platform::СообщениеОбОшибке(QStringLiteral("калькулятор уже загружен!"));
        // Cleared before the process ends so that this second copy never writes its width into
        // Calc.dat.
        сохранятьШирину = false;
        platform::ЗавершитьПроцесс();
    }
}

void Форма1::УстановитьРазмер(double ширина, double высота)
{
    resize(platform::Пикселей(ширина), platform::Пикселей(высота));
    // The requested twips are kept, since converting back from pixels would not return the same
    // value.
    ширинаТвипы = ширина;
}

double Форма1::ШиринаТвипы() const
{
    // A pixel is 15 twips: a width set in twips is stored as it was set, not rounded to pixels.
    return width() == platform::Пикселей(ширинаТвипы) ? ширинаТвипы : width() * 15.0;
}
double Форма1::ВысотаТвипы() const
{
    // The height is never saved, so it is only derived from pixels.
    return height() * 15.0;
}

void Форма1::СохранитьШирину()
{
    // This is skipped when a second copy was stopped at load, or when the width has already been
    // written.
    if (сохранятьШирину)
        ЗаписатьШирину(ПутьCalcDat(), ШиринаТвипы());
    сохранятьШирину = false; // written once, whichever way the window goes
}

void Форма1::Form_Unload()
{
    СохранитьШирину();
}

void Форма1::closeEvent(QCloseEvent* event)
{
    // Closing saves the width first and then lets the window close.
    Form_Unload();
    event->accept();
}

void Форма1::resizeEvent(QResizeEvent*)
{
    // The menu bar spans the top at its preferred height and the client area fills the rest; this
    // runs on every resize because the two are placed by hand.
    const int menuHeight = меню->sizeHint().height();
    меню->setGeometry(0, 0, width(), menuHeight);
    клиент->setGeometry(0, menuHeight, width(), height() - menuHeight);
}

void Форма1::Stir()
{
    перетаскивание.Stir();
}

void Форма1::fMove(int button, double x, double y)
{
    // Dragging state lives in перетаскивание; both hooks from the constructor reach it through
    // here.
    перетаскивание.fMove(this, button, x, y);
}

void Форма1::Поверх_Click()
{
    // A checked Проверка1 means "not on top now": the click puts the window on top, clears the
    // check, and relabels the menu item to offer switching it off. The other branch reverses each
    // step.
    if (Проверка1->isChecked()) {
        ПоверхВсех(this, true);
        Проверка1->setChecked(false);
        Поверх->setText(QStringLiteral("Поверх всех окон /отключить"));
    } else {
        ПоверхВсех(this, false);
        Проверка1->setChecked(true);
        Поверх->setText(QStringLiteral("Поверх всех окон /включить"));
    }
}

void Форма1::minim_Click()
{
    // The small size also resets the width to 6400 twips. The enabled states leave only the other
    // size choice available.
    УстановитьРазмер(ШиринаПоУмолчанию, ВысотаМалая);
    minim->setEnabled(false);
    norm->setEnabled(true);
}

void Форма1::norm_Click()
{
    // The normal size likewise resets the width to 6400 twips.
    УстановитьРазмер(ШиринаПоУмолчанию, ВысотаНормальная);
    minim->setEnabled(true);
    norm->setEnabled(false);
}

void Форма1::Выход_Click()
{
    // The width is saved before the process ends, through the same one-time write used on close.
    СохранитьШирину();
    platform::ЗавершитьПроцесс();
}

void Форма1::Строка_Click()
{
    // The focus goes back to the register switch, where every key leaves it.
    X_Y->setFocus();
    bool открыт = false;
    try {
        // The window must exist and open. An exception from either call counts as a failure
        // instead of passing out of the click.
        открыт = platform::ОкноЕсть(QStringLiteral("Форма46"))
            && platform::ОткрытьОкно(QStringLiteral("Форма46"));
    } catch (const std::exception&) {
        открыт = false;
    }
    if (!открыт) {
        platform::СообщениеОбОшибке(QStringLiteral("Не удалось открыть строчный калькулятор"));
        // The focus is restored after the error message, and the main window stays open.
        X_Y->setFocus();
        return;
    }
    // Once the line calculator is open, the main window closes, and its close event saves the
    // width.
    close();
}
