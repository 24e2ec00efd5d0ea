/*
 * Builds and runs the borderless line calculator window. Free helpers paint each button glyph in
 * three looks and place rules and fields in twips. The constructor stores those pictures in
 * картинки by name, then wires each КнопкаКартинка through ОформитьКнопку. The hover, press and
 * tooltip functions read the hidden Проверка1 (on top) and Проверка2 (normal size) on every event.
 * Равно carries the typed line through history, upper case, decimal commas, π substitution and a
 * length check in the hidden Текст3, then to a fresh Calc and the decimals choice. кн_8 hides the
 * window behind a TrayIcon and remembers its position, which showEvent restores.
 */
#include "expression/expression_window.h"

#include "expression/whole_word.h"
#include "modules/on_top.h"
#include "platform/field_start.h"
#include "platform/messages.h"
#include "platform/number.h"
#include "platform/number_patterns.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "tool_window/compute.h"
#include "tool_window/guarded.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

using platform::Твипы;

namespace {

// π as the line shows it once written out.
const QString ЧислоПи = platform::T(kit::Пи);
// Width and the two heights, in the units Твипы and Пикселей take; высотаКомпактная is used while
// Проверка2 is unchecked.
constexpr double ширина = 4220, высота = 2650, высотаКомпактная = 1330;
// Side of every button picture in pixels: a 20×20 glyph drawn at offset 2 or 3 ends by pixel 22,
// leaving the border pixels 0 and 23 free.
constexpr int стороныКнопки = 24;

enum class Вид { Обычный, Наведение, Нажатие };

// A button's picture: the glyph on the window's grey, flat when normal, raised under the
// mouse and sunk while pressed.
QPixmap картинкаКнопки(const QString& глиф, Вид вид)
{
    QPixmap pixmap(стороныКнопки, стороныКнопки);
    const QColor светлая(255, 255, 255), тёмная(64, 64, 64);
    // Hover (240) is lighter than the window's grey (224) and pressed (208) darker, so a normal
    // button blends into the background.
    pixmap.fill(вид == Вид::Наведение ? QColor(240, 240, 240)
            : вид == Вид::Нажатие     ? QColor(208, 208, 208)
                                      : QColor(224, 224, 224));
    QPainter painter(&pixmap);
    // The pressed glyph moves one pixel down and right, which makes it look sunk.
    const int сдвиг = вид == Вид::Нажатие ? 3 : 2;
    painter.drawPixmap(
        сдвиг, сдвиг, platform::Картинка(QStringLiteral(":/expression/") + глиф, QSize(20, 20)));
    // A normal button has no border; hover draws light top-left and dark bottom-right (raised),
    // and pressed swaps the two (sunk).
    if (вид != Вид::Обычный) {
        const QColor& верх = вид == Вид::Наведение ? светлая : тёмная;
        const QColor& низ = вид == Вид::Наведение ? тёмная : светлая;
        painter.setPen(верх);
        painter.drawLine(0, 0, стороныКнопки - 1, 0);
        painter.drawLine(0, 0, 0, стороныКнопки - 1);
        painter.setPen(низ);
        painter.drawLine(0, стороныКнопки - 1, стороныКнопки - 1, стороныКнопки - 1);
        painter.drawLine(стороныКнопки - 1, 0, стороныКнопки - 1, стороныКнопки - 1);
    }
    return pixmap;
}

// A NoFrame QFrame draws nothing itself, so the rule's colour comes from the Window palette role
// filled by autoFillBackground; the caller sets its geometry.
QFrame* линия(QWidget* parent, const char* name, const QColor& цвет)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromUtf8(name));
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, цвет);
    line->setPalette(palette);
    return line;
}

// A line edit placed in twips (left, top, width, height) with its tooltip.
QLineEdit* поле(
    QWidget* parent, const char* name, double l, double t, double w, double h, const QString& подсказка)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromUtf8(name));
    Твипы(field, l, t, w, h);
    field->setToolTip(подсказка);
    return field;
}

} // namespace

// Every button shares the top 120 and a 360×360 twip square; only left differs. Mouse tracking
// lets mouseMoveEvent fire with no button held.
КнопкаКартинка::КнопкаКартинка(QWidget* parent, const QString& name, int left)
    : QLabel(parent)
{
    setObjectName(name);
    setMouseTracking(true);
    Твипы(this, left, 120, 360, 360);
}

void КнопкаКартинка::ПоказатьКартинку(const QString& имя, const QPixmap& pixmap)
{
    картинка = имя;
    setPixmap(pixmap);
}

// An unset callback makes the event do nothing.
void КнопкаКартинка::mouseMoveEvent(QMouseEvent*)
{
    if (MouseMove)
        MouseMove();
}

void КнопкаКартинка::mousePressEvent(QMouseEvent*)
{
    if (MouseDown)
        MouseDown();
}

// A click counts only for a left-button release inside the label, so dragging off the button
// before release cancels it; a press of any button just shows the pressed picture.
void КнопкаКартинка::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && Click)
        Click();
}

Форма46::Форма46()
{
    setObjectName(QStringLiteral("Форма46"));
    setWindowTitle(QStringLiteral("Строчный калькулятор"));
    // With no title bar, the window is moved by the drag handlers connected below.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowIcon(QIcon(platform::Картинка(QStringLiteral(":/expression/icon.svg"), QSize(32, 32))));
    setFont(platform::Шрифт(QStringLiteral("MS Sans Serif"), 8.25));
    QPalette palette = this->palette();
    // 0xE0 is 224, the same grey a flat button is filled with.
    palette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(palette);
    setAutoFillBackground(true);
    setMouseTracking(true);

    // White rules on the top and left and dark ones on the right and bottom give the window a
    // raised edge; Строка2 is placed by РазместитьРамку because the height changes.
    const QColor белая(255, 255, 255), тёмная(0x40, 0x40, 0x40);
    Строка1 = линия(this, "Строка1", тёмная);
    Строка2 = линия(this, "Строка2", тёмная);
    Строка3 = линия(this, "Строка3", белая);
    Строка4 = линия(this, "Строка4", белая);
    Строка4->setGeometry(0, 0, platform::Пикселей(ширина), 1);
    Строка3->setGeometry(0, 0, 1, platform::Пикселей(высота));
    Строка1->setGeometry(platform::Пикселей(4200), 0, 1, platform::Пикселей(высота));

    // Текст1 takes input and Текст2 shows the result. The hidden Текст3 holds the working text for
    // Calc, and its maxLength is the limit Равно checks.
    Текст1 = поле(this, "Текст1", 120, 600, 3975, 300, QStringLiteral("Поле ввода выражения"));
    Текст2 = поле(this, "Текст2", 840, 960, 3255, 300, QStringLiteral("Результат"));
    Текст3 = new QLineEdit(this);
    Текст3->setObjectName(QStringLiteral("Текст3"));
    Текст3->hide();

    Комбо1 = new QComboBox(this);
    Комбо1->setObjectName(QStringLiteral("Комбо1"));
    Комбо1->setEditable(true);
    // NoInsert keeps typed text out of the item list. The empty first item means no rounding, and
    // any typed text is checked in Равно.
    Комбо1->setInsertPolicy(QComboBox::NoInsert);
    Комбо1->addItems({ QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6") });
    Комбо1->setToolTip(QStringLiteral("Количество знаков после запятой"));
    Твипы(Комбо1, 120, 960, 615, 300);

    Список2 = new QListWidget(this);
    Список2->setObjectName(QStringLiteral("Список2"));
    Список2->setToolTip(QStringLiteral("История выражений"));
    Список2->viewport()->setMouseTracking(true);
    Твипы(Список2, 120, 1320, 3975, 1200);

    // Hidden state holders: Проверка1 says on top, Проверка2 says normal size; the button
    // functions and click handlers read and flip them.
    Проверка1 = new QCheckBox(this);
    Проверка1->setObjectName(QStringLiteral("Проверка1"));
    Проверка1->hide();
    Проверка2 = new QCheckBox(this);
    Проверка2->setObjectName(QStringLiteral("Проверка2"));
    Проверка2->hide();

    // The pictures of every button in its three looks, kept by name.
    const struct {
        const char* глиф;
        const char* обычная;
        const char* наведение;
        const char* нажатие;
    } наборы[] = {
        { "main.svg", "кн_1_0", "кн_1_2", "кн_1_3" },
        { "on_top.svg", "кн_2_1в", "кн_2_2в", "кн_2_3в" },
        { "not_on_top.svg", "кн_2_1о", "кн_2_2о", "кн_2_3о" },
        { "compact.svg", "кн_3_1м", "кн_3_2м", "кн_3_3м" },
        { "normal_size.svg", "кн_3_1н", "кн_3_2н", "кн_3_3н" },
        { "copy.svg", "кн_4_1", "кн_4_2", "кн_4_3" },
        { "paste.svg", "кн_5_1", "кн_5_2", "кн_5_3" },
        { "clear_history.svg", "кн_6_1", "кн_6_2", "кн_6_3" },
        { "exit.svg", "кн_7_1", "кн_7_2", "кн_7_3" },
        { "to_tray.svg", "кн_8_1", "кн_8_2", "кн_8_3" },
    };
    // Each glyph yields three pictures under three names, e.g. on_top.svg gives кн_2_1в, кн_2_2в
    // and кн_2_3в; ten sets make thirty names.
    for (const auto& набор : наборы) {
        const QString глиф = QString::fromLatin1(набор.глиф);
        картинки[QString::fromUtf8(набор.обычная)] = картинкаКнопки(глиф, Вид::Обычный);
        картинки[QString::fromUtf8(набор.наведение)] = картинкаКнопки(глиф, Вид::Наведение);
        картинки[QString::fromUtf8(набор.нажатие)] = картинкаКнопки(глиф, Вид::Нажатие);
    }

    // Left edges step by 400 twips; кн_8 is placed before кн_7, so exit ends the row at 3720.
    кн_1_1 = кнопка("кн_1_1", 120);
    кн_2 = кнопка("кн_2", 520);
    кн_3 = кнопка("кн_3", 920);
    кн_4 = кнопка("кн_4", 1320);
    кн_5 = кнопка("кн_5", 1720);
    кн_6 = кнопка("кн_6", 2120);
    кн_8 = кнопка("кн_8", 3320);
    кн_7 = кнопка("кн_7", 3720);

    // Makes a function that always returns the same name, for buttons whose look does not depend
    // on state.
    const auto постоянная
        = [](const char* name) { return [name = QString::fromUtf8(name)] { return name; }; };
    ОформитьКнопку(кн_1_1, постоянная("кн_1_2"), постоянная("кн_1_3"),
        постоянная(" Открыть основной калькулятор "), &Форма46::кн_1_1_Click);
    // Read when the event happens, not when wired, so after кн_2 flips Проверка1 the next hover
    // shows the other variant: checked gives кн_2_2в and "отключить", unchecked gives кн_2_2о and
    // "включить".
    const auto поверх = [this] { return Проверка1->isChecked(); };
    ОформитьКнопку(
        кн_2, [поверх] { return QString::fromUtf8(поверх() ? "кн_2_2в" : "кн_2_2о"); },
        [поверх] { return QString::fromUtf8(поверх() ? "кн_2_3в" : "кн_2_3о"); },
        [поверх] {
            return QString::fromUtf8(
                поверх() ? " Поверх всех окон / отключить " : " Поверх всех окон / включить ");
        },
        &Форма46::кн_2_Click);
    const auto нормальный = [this] { return Проверка2->isChecked(); };
    ОформитьКнопку(
        кн_3, [нормальный] { return QString::fromUtf8(нормальный() ? "кн_3_2м" : "кн_3_2н"); },
        [нормальный] { return QString::fromUtf8(нормальный() ? "кн_3_3м" : "кн_3_3н"); },
        [нормальный] { return QString::fromUtf8(нормальный() ? " Минимизировать " : " Нормальный размер "); },
        &Форма46::кн_3_Click);
    ОформитьКнопку(кн_4, постоянная("кн_4_2"), постоянная("кн_4_3"),
        постоянная(" Копировать результат в буфер обмена "), &Форма46::кн_4_Click);
    ОформитьКнопку(кн_5, постоянная("кн_5_2"), постоянная("кн_5_3"), постоянная(" Вставить в выражение "),
        &Форма46::кн_5_Click);
    ОформитьКнопку(кн_6, постоянная("кн_6_2"), постоянная("кн_6_3"),
        постоянная(" Очистить историю выражений "), &Форма46::кн_6_Click);
    ОформитьКнопку(
        кн_8, постоянная("кн_8_2"), постоянная("кн_8_3"), постоянная(" Свернуть "), &Форма46::кн_8_Click);
    ОформитьКнопку(
        кн_7, постоянная("кн_7_2"), постоянная("кн_7_3"), постоянная(" Выход "), &Форма46::кн_7_Click);
    // кн_1_1 resets the other buttons before it shows its own hover picture.
    кн_1_1->MouseMove = [this, hover = кн_1_1->MouseMove] {
        Кнопки();
        hover();
    };

    connect(Текст1, &QLineEdit::returnPressed, this, &Форма46::Равно);
    // A paste that does not fit the line is refused whole rather than cut.
    platform::ПриВставке(
        Текст1, [this](const QString& вставка) { return Помещается(вставка); },
        [] { platform::СообщениеОбОшибке(QStringLiteral("Уточните вводимое выражение!")); });
    // The result reads from its first digit; its tooltip stays "Результат". It is shown,
    // selected and copied, never typed, pasted or dropped into; an evaluation that ends short
    // leaves it empty.
    platform::ПоказыватьСНачала(Текст2, false);
    Текст2->setReadOnly(true);
    kit::ОтметитьРезультат(Текст2);
    connect(Список2, &QListWidget::itemClicked, this, &Форма46::Список2_Click);
    // A line chosen with the arrow keys comes back as a clicked one does.
    connect(Список2, &QListWidget::itemSelectionChanged, this, &Форма46::Список2_ВыборКлавишей);
    connect(Комбо1, &QComboBox::activated, this, &Форма46::Комбо1_Click);
    // Dragging by the window's own surface also calls Кнопки, returning every button to its normal
    // picture.
    platform::ПодключитьПеретаскивание(this, [this](int button, double x, double y) {
        Кнопки();
        fMove(button, x, y);
    });
    // The result field and the history also drag the window, then hand the focus back to the input
    // line.
    platform::ПодключитьПеретаскивание(Текст2, [this](int button, double x, double y) {
        fMove(button, x, y);
        Текст1->setFocus();
    });
    platform::ПодключитьПеретаскивание(Список2, [this](int button, double x, double y) {
        fMove(button, x, y);
        Список2->setToolTip(QStringLiteral("История выражений"));
        Текст1->setFocus();
    });
    // After a failed evaluation the result field is empty and nothing is handed back.
    platform::ПередачаВКалькулятор(Текст2, [this]() -> std::optional<QString> {
        if (Текст2->text().isEmpty())
            return std::nullopt;
        return Текст2->text();
    });

    // Last, because it shows pictures from картинки on buttons that must already exist.
    Form_Load();
}

КнопкаКартинка* Форма46::кнопка(const char* name, int left)
{
    return new КнопкаКартинка(this, QString::fromUtf8(name), left);
}

// The three functions are called on each event rather than once, which is what lets кн_2 and кн_3
// change look with their state; click is a member pointer called on this.
void Форма46::ОформитьКнопку(КнопкаКартинка* button, std::function<QString()> наведение,
    std::function<QString()> нажатие, std::function<QString()> подсказка, void (Форма46::*click)())
{
    button->setToolTip(подсказка());
    button->MouseMove = [this, button, наведение, подсказка] {
        Показать(button, наведение());
        button->setToolTip(подсказка());
    };
    button->MouseDown = [this, button, нажатие] { Показать(button, нажатие()); };
    // A click that closes or hides the window skips the hover redraw through isVisible.
    button->Click = [this, button, click] {
        (this->*click)();
        // The mouse is still over the button: its hover look of the state that now holds.
        if (isVisible())
            button->MouseMove();
    };
}

// картинки.at throws std::out_of_range for an unknown name, so every name passed must be one of
// the thirty built in the constructor.
void Форма46::Показать(КнопкаКартинка* button, const QString& имя)
{
    button->ПоказатьКартинку(имя, картинки.at(имя));
}

// The bottom rule sits 10 twips above the bottom edge: compact height 1330 puts it at 1320 before
// conversion.
void Форма46::РазместитьРамку(double height)
{
    setFixedSize(platform::Пикселей(ширина), platform::Пикселей(height));
    Строка2->setGeometry(0, platform::Пикселей(height - 10), platform::Пикселей(ширина), 1);
}

// Starts on top and at normal size, matching the pictures кн_2_1в and кн_3_1м shown below; the
// result reads "0".
void Форма46::Form_Load()
{
    Проверка1->setChecked(true);
    Проверка2->setChecked(true);
    ПоверхВсех(this, true);
    РазместитьРамку(высота);
    Текст1->clear();
    Текст2->setText(QStringLiteral("0"));
    Комбо1->setCurrentIndex(0);
    Комбо1->setEditText(QString());
    Список2->clear();
    Показать(кн_1_1, QStringLiteral("кн_1_0"));
    Показать(кн_2, QStringLiteral("кн_2_1в"));
    Показать(кн_3, QStringLiteral("кн_3_1м"));
    Показать(кн_4, QStringLiteral("кн_4_1"));
    Показать(кн_5, QStringLiteral("кн_5_1"));
    Показать(кн_6, QStringLiteral("кн_6_1"));
    Показать(кн_8, QStringLiteral("кн_8_1"));
    Показать(кн_7, QStringLiteral("кн_7_1"));
    calc = std::make_unique<Calc>();
    // The tray icon exists from load on; кн_8 fills in its window, icon and tooltip only when it
    // is used.
    cTray = new TrayIcon(this);
    connect(cTray, &TrayIcon::OnIcon, this, &Форма46::cTray_OnIcon);
    Текст1->setFocus();
}

void Форма46::Form_Unload()
{
    cTray->Delete();
}

void Форма46::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QWidget::closeEvent(event);
}

// However the window comes back (its icon, the main window's key "Строка"), it comes back where
// it stood, and its icon goes.
void Форма46::showEvent(QShowEvent* event)
{
    // Set only when кн_8 hides to the tray; cleared once used, so a later show does not jump back.
    if (место) {
        move(*место);
        место.reset();
    }
    if (cTray)
        cTray->Delete();
    QWidget::showEvent(event);
}

void Форма46::fMove(int button, double x, double y)
{
    перетаскивание.fMove(this, button, x, y);
}

// Restores every normal picture. кн_2 and кн_3 keep their state variant, read from the picture
// they now show (кн_2_3в becomes кн_2_1в); one already normal matches neither branch and stays.
void Форма46::Кнопки()
{
    const QString на2 = кн_2->Картинка(), на3 = кн_3->Картинка();
    Показать(кн_1_1, QStringLiteral("кн_1_0"));
    if (на2 == u"кн_2_2в" || на2 == u"кн_2_3в")
        Показать(кн_2, QStringLiteral("кн_2_1в"));
    else if (на2 == u"кн_2_2о" || на2 == u"кн_2_3о")
        Показать(кн_2, QStringLiteral("кн_2_1о"));
    if (на3 == u"кн_3_2м" || на3 == u"кн_3_3м")
        Показать(кн_3, QStringLiteral("кн_3_1м"));
    else if (на3 == u"кн_3_2н" || на3 == u"кн_3_3н")
        Показать(кн_3, QStringLiteral("кн_3_1н"));
    Показать(кн_4, QStringLiteral("кн_4_1"));
    Показать(кн_5, QStringLiteral("кн_5_1"));
    Показать(кн_6, QStringLiteral("кн_6_1"));
    Показать(кн_7, QStringLiteral("кн_7_1"));
    Показать(кн_8, QStringLiteral("кн_8_1"));
}

// Changes text in place and also returns it.
QString Форма46::StrRep(QString& text, const QString& search, const QString& replacement)
{
    text.replace(search, replacement, Qt::CaseSensitive);
    return text;
}

// A line refused or failed leaves no result beside it; one that fails after its result is
// written (a decimals text that is no number) keeps that result.
void Форма46::Равно()
{
    const QString typed = Текст1->text();
    // Enter on an empty line evaluates nothing: the last result stays with the history.
    if (typed.isEmpty())
        return;
    kit::Выполнить(
        [&] {
            // typed is non-empty here, so back() has a character. A line ending in an operator or
            // an open group is refused before it reaches the history.
            if (QStringLiteral("-+/*(").contains(typed.back()))
                kit::Отказать(QStringLiteral("необходимо закончить вводимое выражение!"));
            // The history keeps the line as typed, before upper case.
            Список2->addItem(typed);
            // Upper case lets пи and pi match the words replaced below.
            Текст1->setText(typed.toUpper());

            QString text = Текст1->text();
            // Calc gets decimal commas: "3.5" becomes "3,5".
            Текст3->setText(StrRep(text, QStringLiteral("."), QStringLiteral(",")));
            // π only where it stands as a word of its own: "2ПИ" is no number and fails.
            text = expression::ЗаменитьСлово(Текст3->text(), QStringLiteral("ПИ"), ЧислоПи);
            text = expression::ЗаменитьСлово(text, QStringLiteral("PI"), ЧислоПи);
            // π written out lengthens the line; cut to the field, its tail would silently be lost.
            if (text.size() > Текст3->maxLength())
                kit::Отказать(QStringLiteral("Уточните вводимое выражение!"));
            Текст3->setText(text);

            calc->setExpression(Текст3->text());
            const std::optional<double> result = calc->Evaluate();
            // Each evaluation gets a new Calc, so no value stack, depth or failure flag carries
            // over to the next line.
            calc = std::make_unique<Calc>();
            if (!result) {
                Текст3->clear();
                Текст1->clear();
                kit::Отказать(QStringLiteral("Уточните вводимое выражение!!!!!"), Текст1);
            }
            Текст2->setText(platform::T(*result));

            const QString decimals = Комбо1->currentText();
            if (!decimals.isEmpty()) {
                const std::optional<double> n = platform::TryN(decimals);
                if (!n)
                    kit::Отказать(QStringLiteral("Уточните вводимое выражение!"));
                // Only a whole number from 0 to 6 rounds: "2" shows two decimals through
                // ПоШаблону, while "7" or a fraction leaves the full result.
                if (*n >= 0 && *n <= 6 && *n == std::trunc(*n))
                    Текст2->setText(platform::ПоШаблону(*result, int(*n)));
            }
            // The input empties only after a full run; the result and the history keep the line.
            Текст1->clear();
            Текст1->setFocus();
        },
        { .очистить = {}, .текст = QStringLiteral("Уточните вводимое выражение!"), .окно = this });
}

// Opens the main window by name, then closes this one, which also removes the tray icon.
void Форма46::кн_1_1_Click()
{
    platform::ОткрытьОкно(QStringLiteral("Форма1"));
    close();
}

// Flips the stored on-top state and applies it; the Click wrapper then redraws the hover picture
// from the new state.
void Форма46::кн_2_Click()
{
    const bool поверх = !Проверка1->isChecked();
    Проверка1->setChecked(поверх);
    ПоверхВсех(this, поверх);
}

// Switches between the normal and compact heights.
void Форма46::кн_3_Click()
{
    const bool нормальный = !Проверка2->isChecked();
    Проверка2->setChecked(нормальный);
    РазместитьРамку(нормальный ? высота : высотаКомпактная);
}

void Форма46::кн_4_Click()
{
    platform::ПоместитьВБуфер(Текст2->text());
}

// The paste goes to the end whatever the cursor or selection, so the check is a plain sum: 30
// characters plus 5 against a limit of 32 is refused.
void Форма46::кн_5_Click()
{
    const QString вставка = platform::ТекстБуфера();
    if (Текст1->text().size() + вставка.size() > Текст1->maxLength()) {
        platform::СообщениеОбОшибке(QStringLiteral("Уточните вводимое выражение!"));
        return;
    }
    Текст1->setText(Текст1->text() + вставка);
}

// The selection is replaced, so it does not count: 10 characters with 4 selected plus a
// 6-character paste gives 12.
bool Форма46::Помещается(const QString& вставка) const
{
    return Текст1->text().size() - Текст1->selectedText().size() + вставка.size() <= Текст1->maxLength();
}

// Clears the history and the input but leaves the last result.
void Форма46::кн_6_Click()
{
    Список2->clear();
    Текст1->clear();
    Текст1->setFocus();
}

void Форма46::кн_8_Click()
{
    cTray->hwnd = this;
    cTray->Icon = windowIcon();
    cTray->ToolTipText = QStringLiteral("Строчный калькулятор");
    // Without a notification area the window goes to the task bar.
    if (!cTray->Add()) {
        showMinimized();
        return;
    }
    // Saved before hiding so showEvent can put the window back in place.
    место = pos();
    hide();
}

void Форма46::кн_7_Click()
{
    // The icon is removed before closing; Form_Unload removes it again during close.
    cTray->Delete();
    close();
}

// item may be null; a chosen line replaces the whole input rather than being inserted.
void Форма46::Список2_Click(QListWidgetItem* item)
{
    if (item)
        Текст1->setText(item->text());
    Текст1->setFocus();
}

void Форма46::Список2_ВыборКлавишей()
{
    // A click recalls through itemClicked; a change made by code, or the current row the list
    // takes as it gets the focus, is no choice.
    if (Список2->hasFocus() && QGuiApplication::mouseButtons() == Qt::NoButton && Список2->currentItem()
        && Список2->currentItem()->isSelected())
        Список2_Click(Список2->currentItem());
}

// Choosing a decimals count only returns the focus to the input; the count is read at the next
// evaluation.
void Форма46::Комбо1_Click()
{
    Текст1->setFocus();
}

void Форма46::cTray_OnIcon(int code)
{
    // Any other icon event is ignored; a left press shows the window, and showEvent restores its
    // place.
    if (code != tray_codes::ЛеваяНажата)
        return;
    show();
    platform::ПоднятьОкно(this);
    cTray->Delete();
}
