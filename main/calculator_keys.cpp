// The calculator keys of the main window: number entry, operations, functions, memories,
// the clipboard commands and the keyboard. The whole state stays in the controls' texts; each
// key reads what it needs, computes, and writes texts back only once nothing can fail.
#include "main/calculator_math.h"
#include "main/main_window.h"
#include "platform/messages.h"
#include "platform/number.h"
#include "platform/system.h"
#include "tool_window/guarded.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>
#include <functional>

using calculator::Арк;

namespace {

const QString УточнитеЧисло = QStringLiteral("уточните число!");
const QString БольшоеЧисло = QStringLiteral("ну уж очень большое число!");
const QString ДелениеНаНоль = QStringLiteral("деление на \"0\" невозможно!");
const QString НеТо = QStringLiteral("что-то Вы не то делаете!");
const QString УточнитеУгол = QStringLiteral("Уточните значение угла!");
const QString НедопустимыйАргумент = QStringLiteral("недопустимый аргумент!");
const QString Положителен = QStringLiteral("аргумент должен быть положителен!");
const QString Зашкалило = QStringLiteral("зашкалило!");
const QString НеОтрицательным = QStringLiteral("аргумент не должен быть отрицательным!");

using kit::Пи;

// A field's text that is no number (an empty or foreign text left by a hand-back).
struct НечитаемыйТекст { };
// A value the key refuses with a beep and its own message.
struct Отказ {
    QString текст;
};

double Число(const QString& текст)
{
    if (auto value = platform::TryN(текст))
        return *value;
    throw НечитаемыйТекст {};
}
double Число(const QLineEdit* поле)
{
    return Число(поле->text());
}

// platform::T refuses an infinite or undefined result with НеЧисло: the overflow message.
QString Текст(double x)
{
    return platform::T(x);
}

// An operation key leaves X blank, and the power key its exponent: "0" marked as modified.
// Any later setText clears the mark, so a typed, handed-back or recalled 0 counts as a number,
// and only when nothing was typed does an operation key merely switch the operation.
void Очистить(QLineEdit* поле)
{
    поле->setText(QStringLiteral("0"));
    поле->setModified(true);
}
bool Пусто(const QLineEdit* поле)
{
    return поле->isModified() && (поле->text() == QLatin1String("0") || поле->text() == QLatin1String("-0"));
}
void ОчиститьX(Форма1& ф)
{
    Очистить(ф.Поле1);
    ф.числоПринято = false;
}
bool XПуст(const Форма1& ф)
{
    return Пусто(ф.Поле1);
}
bool ПоказательНабран(const QLineEdit* степень)
{
    return !степень->isHidden() && !Пусто(степень);
}

// The sign of a number being typed, a blank staying blank: X's zero stays "0", an exponent's
// zero takes the sign for the digits to come.
void СменитьЗнак(QLineEdit* поле, bool нольБезЗнака)
{
    const bool пусто = Пусто(поле);
    Число(поле);
    поле->setText(calculator::СменитьЗнакНабора(поле->text(), нольБезЗнака));
    поле->setModified(пусто);
}

void СкрытьГМС(Форма1& ф)
{
    ф.ГМС->hide();
    ф.ГМС1->hide();
}

bool РежимСтепени(const Форма1& ф)
{
    return ф.Поле44->text() == QLatin1String("6");
}

QLineEdit* Активный(Форма1& ф)
{
    return ф.X_Y->isChecked() ? ф.Поле2 : ф.Поле1;
}

// A recalled memory goes into the active register; in X it counts as a typed number.
void ВнестиВАктивный(Форма1& ф, const QString& текст)
{
    if (ф.X_Y->isChecked())
        ф.Поле2->setText(текст);
    else
        ф.ПринятьВX(текст);
}

// Digits, zeros, comma and Backspace type into the exponent of the active register during
// exponent entry, else into X; never into an exponent that is not shown.
QLineEdit* ПолеВвода(Форма1& ф)
{
    QLineEdit* степень = ф.X_Y->isChecked() ? ф.Степень1 : ф.Степень;
    if (РежимСтепени(ф) && !степень->isHidden())
        return степень;
    return ф.Поле1;
}

// The pending operation. After a result, a number put into X from outside (a hand-back, a
// paste, a recalled memory) counts as a typed one: it starts a new calculation.
int Код(const Форма1& ф)
{
    const int c = int(Число(ф.Поле4));
    if (c == 5 && ф.числоПринято && !XПуст(ф))
        return 0;
    return c;
}

void ЗавершитьСтепень(Форма1& ф)
{
    ф.Поле44->setText(QStringLiteral("0"));
    ф.Степень->setText(QStringLiteral("1"));
    ф.Степень1->setText(QStringLiteral("1"));
    for (QWidget* w : { static_cast<QWidget*>(ф.Степень), static_cast<QWidget*>(ф.П_х),
             static_cast<QWidget*>(ф.Кнопка_степень), static_cast<QWidget*>(ф.Степень1),
             static_cast<QWidget*>(ф.П_х1), static_cast<QWidget*>(ф.Кнопка_степень1) })
        w->hide();
}

// Runs a key's work under its trap and puts the focus on X_Y when the work asks for it, and
// always after a failure. A failure shows the message for a text that is no number or for a
// result beyond a double; nothing has been written then. A register left unreadable by a
// hand-back is set to "0" after the message, so the next key can work.
bool Выполнить(
    Форма1& ф, const QString& нечитаемое, const QString& переполнение, const std::function<bool()>& работа)
{
    bool фокус = true;
    bool удалось = false;
    try {
        фокус = работа();
        удалось = true;
    } catch (const НечитаемыйТекст&) {
        platform::СообщениеОбОшибке(нечитаемое);
    } catch (const platform::НеЧисло&) {
        platform::СообщениеОбОшибке(переполнение);
    } catch (const Отказ& отказ) {
        platform::Гудок();
        platform::СообщениеОбОшибке(отказ.текст);
    }
    if (!удалось) {
        if (!platform::TryN(ф.Поле1->text()))
            ОчиститьX(ф);
        if (!platform::TryN(ф.Поле2->text()))
            ф.Поле2->setText(QStringLiteral("0"));
    }
    if (фокус)
        ф.X_Y->setFocus();
    return удалось;
}

// Y rounded to the decimals of `Знак`; the combo holds only its list values.
double Округлённый(const Форма1& ф, double y)
{
    const int n = int(Число(ф.Знак->itemText(ф.Знак->currentIndex())));
    return calculator::ОкруглитьРегистр(y, n);
}

// ---- Number entry ----

// Digits typed into X keep the text as typed; a digit beyond the digits a number holds is
// not taken. Readability is checked on what the digits make, so a foreign text is refused.
void НабратьВX(Форма1& ф, const QString& цифры, bool цифраНеНоль)
{
    const std::optional<QString> текст = calculator::НабратьЦифры(ф.Поле1->text(), цифры, цифраНеНоль);
    if (!текст)
        return;
    const double число = Число(*текст);
    // Digits that complete a handed-back exponent mark ("1,5E" and 5) make a number not typed here.
    ф.Поле1->setText(calculator::ВЭкспоненциальнойФорме(*текст) ? Текст(число) : *текст);
}

void Цифра(Форма1& ф, QChar цифра)
{
    СкрытьГМС(ф);
    Выполнить(ф, УточнитеЧисло, УточнитеЧисло, [&] {
        ф.Заново();
        QLineEdit* поле = ПолеВвода(ф);
        if (поле == ф.Поле1)
            НабратьВX(ф, цифра, true);
        else
            поле->setText(Текст(Число(поле->text().trimmed() + цифра))); // an exponent is a whole number
        return true;
    });
}

// "0" and "000" append as typed, so zeros after a comma stay visible.
void Нули(Форма1& ф, const QString& нули)
{
    СкрытьГМС(ф);
    Выполнить(ф, УточнитеЧисло, УточнитеЧисло, [&] {
        ф.Заново();
        QLineEdit* поле = ПолеВвода(ф);
        if (поле == ф.Поле1) {
            НабратьВX(ф, нули, false);
        } else {
            const QString текст = поле->text().trimmed() + нули;
            Число(текст);
            поле->setText(текст);
        }
        return true;
    });
}

bool Запятая(Форма1& ф)
{
    return Выполнить(ф, УточнитеЧисло, УточнитеЧисло, [&] {
        ф.Заново();
        const QString x = ф.Поле1->text();
        if (x.isEmpty() || (!x.contains(QLatin1Char(',')) && Число(x) == 0 && x != QLatin1String("0")))
            ф.Поле1->setText(QStringLiteral("0")); // "00", "-0" and an empty X read as 0
        QLineEdit* поле = ПолеВвода(ф);
        if (поле == ф.Поле1 && calculator::ВЭкспоненциальнойФорме(x) && platform::TryN(x)) {
            ф.Поле1->setText(QStringLiteral("0,")); // a number not typed here: a new one
            return true;
        }
        const QString текст = поле->text().trimmed() + QLatin1Char(',');
        // A number in exponent form takes no comma.
        if (!поле->text().contains(QLatin1Char(',')) && platform::TryN(текст))
            поле->setText(текст);
        return true;
    });
}

// ---- Operations ----

// X and Y raised to their exponents during exponent entry, as texts not yet written.
struct Свёртка {
    QString x, y;
    bool была = false;
};

Свёртка Свернуть(Форма1& ф)
{
    Свёртка с { ф.Поле1->text(), ф.Поле2->text() };
    if (РежимСтепени(ф)) {
        с.x = Текст(std::pow(Число(ф.Поле1), Число(ф.Степень)));
        с.y = Текст(std::pow(Число(ф.Поле2), Число(ф.Степень1)));
        с.была = true;
    }
    return с;
}

void Записать(Форма1& ф, const Свёртка& с)
{
    if (!с.была)
        return;
    ф.Поле1->setText(с.x);
    ф.Поле2->setText(с.y);
    ЗавершитьСтепень(ф);
}

// The pending operation c applied to the folded registers: the new text of Y.
QString Применить(int c, const Свёртка& с)
{
    const double x = Число(с.x), y = Число(с.y);
    switch (c) {
    case 0:
        return Текст(x);
    case 1:
        return Текст(x + y);
    case 2:
        return Текст(y - x);
    case 3:
        if (x == 0) {
            platform::Гудок();
            platform::СообщениеОбОшибке(ДелениеНаНоль);
            return с.y;
        }
        return Текст(y / x);
    case 4:
        return Текст(x * y);
    case 7:
        return Текст(x * y / 100);
    default:
        return с.y;
    }
}

// Writes the folded registers, the rounded Y, a blank X and the new code and sign.
void Завершить(Форма1& ф, const Свёртка& с, const QString& y, const QString& код, const QString& знак)
{
    const QString округлённый = Текст(Округлённый(ф, Число(y)));
    Записать(ф, с);
    ф.Поле2->setText(округлённый);
    ОчиститьX(ф);
    ф.Поле4->setText(код);
    ф.Поле_знак->setText(знак);
}

// The operation keys speak of a big number for any failure; the keyboard asks to correct a
// text that is no number instead, so the message for that is the caller's.
bool Операция(Форма1& ф, int k, const QString& знак, const QString& нечитаемое = БольшоеЧисло)
{
    СкрытьГМС(ф);
    return Выполнить(ф, нечитаемое, БольшоеЧисло, [&] {
        const int c = Код(ф);
        if (c > 0 && XПуст(ф) && !ПоказательНабран(ф.Степень) && !ПоказательНабран(ф.Степень1)) {
            // No number since the last operation key: only the operation changes.
            ф.Поле4->setText(QString::number(k));
            ф.Поле_знак->setText(k == 4 ? QStringLiteral("x") : знак);
            return false;
        }
        const Свёртка с = Свернуть(ф);
        Завершить(ф, с, Применить(c, с), QString::number(k), знак);
        return true;
    });
}

bool Вычитание(Форма1& ф, const QString& нечитаемое = БольшоеЧисло)
{
    return Операция(ф, 2, QStringLiteral("-"), нечитаемое);
}

bool Деление(Форма1& ф, const QString& нечитаемое = БольшоеЧисло)
{
    return Операция(ф, 3, QStringLiteral(":"), нечитаемое);
}

bool Равно(Форма1& ф, const QString& нечитаемое = БольшоеЧисло)
{
    СкрытьГМС(ф);
    return Выполнить(ф, нечитаемое, БольшоеЧисло, [&] {
        const int c = Код(ф);
        const Свёртка с = Свернуть(ф);
        Завершить(ф, с, Применить(c, с), QStringLiteral("5"), QString());
        return true;
    });
}

bool Процент(Форма1& ф, const QString& нечитаемое = БольшоеЧисло)
{
    СкрытьГМС(ф);
    return Выполнить(ф, нечитаемое, БольшоеЧисло, [&] {
        const int c = Код(ф);
        const Свёртка с = Свернуть(ф);
        const double x = Число(с.x), y = Число(с.y);
        QString новыйY = с.y;
        switch (c) {
        case 0: // a per-cent calculation starts: X is the per cent
            Записать(ф, с);
            ф.Поле2->setText(Текст(x));
            ф.Поле4->setText(QStringLiteral("7"));
            ОчиститьX(ф);
            ф.Поле_знак->setText(QStringLiteral("%"));
            return true;
        case 1:
            новыйY = Текст(y + x * y / 100);
            break;
        case 2:
            новыйY = Текст(y - x * y / 100);
            break;
        case 3:
            if (x == 0) {
                platform::Гудок();
                platform::СообщениеОбОшибке(ДелениеНаНоль);
            } else {
                новыйY = Текст(y / x * 100);
            }
            break;
        case 4:
            Записать(ф, с);
            platform::СообщениеОбОшибке(НеТо);
            return false;
        case 5:
            Записать(ф, с);
            ф.Поле_знак->setText(QStringLiteral("%"));
            ф.Поле4->setText(QStringLiteral("7"));
            return true;
        case 7:
            Записать(ф, с);
            platform::СообщениеОбОшибке(НеТо);
            return true;
        default:
            break;
        }
        Завершить(ф, с, новыйY, QStringLiteral("5"), QString());
        return true;
    });
}

// ---- Functions ----

// The common steps of a function key: read the active register, compute, write, round Y.
void Функция(
    Форма1& ф, const QString& нечитаемое, const QString& переполнение, const std::function<double(double)>& f)
{
    СкрытьГМС(ф);
    Выполнить(ф, нечитаемое, переполнение, [&] {
        QLineEdit* регистр = Активный(ф);
        регистр->setText(Текст(f(Число(регистр))));
        ф.Округление();
        return true;
    });
}

void Тригонометрия(Форма1& ф, double (*f)(double))
{
    Функция(ф, УточнитеЧисло, Зашкалило, [&](double v) {
        const double a = ф.градусы->isChecked() ? v : v / 180 * Пи;
        return f(a);
    });
}

void Квадрат(Форма1& ф)
{
    Функция(ф, Зашкалило, Зашкалило, [](double v) { return std::pow(v, 2); });
}
void Куб(Форма1& ф)
{
    Функция(ф, Зашкалило, Зашкалило, [](double v) { return std::pow(v, 3); });
}

void КореньКвадратный(Форма1& ф)
{
    Функция(ф, УточнитеЧисло, Зашкалило, [](double v) {
        if (v < 0)
            throw Отказ { НеОтрицательным };
        return std::pow(v, 0.5);
    });
}

void КореньКубический(Форма1& ф)
{
    Функция(ф, УточнитеЧисло, Зашкалило, [](double v) {
        const double треть = 1.0 / 3;
        return v < 0 ? -std::pow(-v, треть) : std::pow(v, треть);
    });
}

// The power key opens the exponent of the active register.
void ОткрытьСтепень(Форма1& ф)
{
    СкрытьГМС(ф);
    const bool y = ф.X_Y->isChecked();
    QLineEdit* степень = y ? ф.Степень1 : ф.Степень;
    степень->show();
    (y ? ф.П_х1 : ф.П_х)->show();
    (y ? ф.Кнопка_степень1 : ф.Кнопка_степень)->show();
    ф.Поле44->setText(QStringLiteral("6"));
    Очистить(степень);
    ф.X_Y->setFocus();
}

void АркКлавиша(Форма1& ф, Арк функция)
{
    Выполнить(ф, НедопустимыйАргумент, НедопустимыйАргумент, [&] {
        const bool y = ф.X_Y->isChecked();
        QLineEdit* регистр = y ? ф.Поле2 : ф.Поле1;
        QLabel* метка = y ? ф.ГМС1 : ф.ГМС;
        const bool радианы = ф.градусы->isChecked();
        const QString результат = Текст(calculator::АркФункция(функция, Число(регистр), радианы));
        регистр->setText(результат);
        const double значение = Число(результат);
        const double d = радианы ? значение * 180 / M_PI : значение;
        // The label takes the place of this side's exponent: an exponent open there is
        // closed rather than left to act unseen on the next operation.
        QLineEdit* степень = y ? ф.Степень1 : ф.Степень;
        if (!степень->isHidden()) {
            степень->setText(QStringLiteral("1"));
            if ((y ? ф.Степень : ф.Степень1)->isHidden())
                ф.Поле44->setText(QStringLiteral("0"));
        }
        степень->hide();
        (y ? ф.П_х1 : ф.П_х)->hide();
        (y ? ф.Кнопка_степень1 : ф.Кнопка_степень)->hide();
        метка->setText(calculator::ТекстГМС(d));
        метка->show();
        ф.Округление();
        return true;
    });
}

// ---- Keyboard ----

// Lets the window see each typed character before the control that has the focus.
class ПредпросмотрКлавиш : public QObject {
public:
    explicit ПредпросмотрКлавиш(Форма1* форма)
        : QObject(форма)
        , форма(форма)
    {
    }

    bool eventFilter(QObject* объект, QEvent* событие) override
    {
        if (событие->type() != QEvent::KeyPress && событие->type() != QEvent::ShortcutOverride)
            return false;
        auto* виджет = qobject_cast<QWidget*>(объект);
        if (!виджет || виджет->window() != форма)
            return false;
        auto* клавиша = static_cast<QKeyEvent*>(событие);
        if (событие->type() == QEvent::ShortcutOverride) {
            // The menu's Ctrl+C and Ctrl+V win over a focused text field's own copy and paste.
            return клавиша->matches(QKeySequence::Copy) || клавиша->matches(QKeySequence::Paste);
        }
        if (клавиша->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        int код;
        switch (клавиша->key()) {
        case Qt::Key_Backspace:
            код = 8;
            break;
        case Qt::Key_Escape:
            код = 27;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            код = 13;
            break;
        default:
            if (клавиша->text().size() != 1)
                return false;
            код = клавиша->text().at(0).unicode();
        }
        return форма->Form_KeyPress(код);
    }

private:
    Форма1* форма;
};

// A double-click on the memory list, taken from the event itself.
class ДвойнойЩелчокСписка : public QObject {
public:
    explicit ДвойнойЩелчокСписка(Форма1* форма)
        : QObject(форма)
        , форма(форма)
    {
    }

    bool eventFilter(QObject*, QEvent* событие) override
    {
        if (событие->type() == QEvent::MouseButtonDblClick) {
            auto* мышь = static_cast<QMouseEvent*>(событие);
            if (QListWidgetItem* пункт = форма->Список1->itemAt(мышь->position().toPoint()))
                форма->Список1->setCurrentItem(пункт);
            форма->Список1_DblClick();
            return true;
        }
        return false;
    }

private:
    Форма1* форма;
};

} // namespace

void Форма1::ПодключитьКлавиши()
{
    // Display fields: the keys write them, nobody edits them.
    for (QLineEdit* field : { Поле1, Поле2, Поле_знак, Степень, Степень1, П4 })
        field->setReadOnly(true);

    auto клик = [this](QAbstractButton* кнопка, void (Форма1::*handler)()) {
        connect(кнопка, &QAbstractButton::clicked, this, handler);
    };
    клик(К_0, &Форма1::К_0_Click);
    клик(К_00, &Форма1::К_00_Click);
    клик(К_1, &Форма1::К_1_Click);
    клик(К_2, &Форма1::К_2_Click);
    клик(К_3, &Форма1::К_3_Click);
    клик(К_4, &Форма1::К_4_Click);
    клик(К_5, &Форма1::К_5_Click);
    клик(К_6, &Форма1::К_6_Click);
    клик(К_7, &Форма1::К_7_Click);
    клик(К_8, &Форма1::К_8_Click);
    клик(К_9, &Форма1::К_9_Click);
    клик(Комманда8, &Форма1::Комманда8_Click);
    клик(Возврат, &Форма1::Возврат_Click);
    клик(Кнопка_Cx, &Форма1::Кнопка_Cx_Click);
    клик(Кнопка28, &Форма1::Кнопка28_Click);
    клик(KX, &Форма1::KX_Click);
    клик(KY, &Форма1::KY_Click);
    клик(Кнопка_степень, &Форма1::Кнопка_степень_Click);
    клик(Кнопка_степень1, &Форма1::Кнопка_степень1_Click);
    клик(Комманда2, &Форма1::Комманда2_Click);
    клик(X_Y, &Форма1::X_Y_Click);
    клик(Кнопка25, &Форма1::Кнопка25_Click);
    клик(К_минус, &Форма1::К_минус_Click);
    клик(К_делить, &Форма1::К_делить_Click);
    клик(К_умножить, &Форма1::К_умножить_Click);
    клик(К_равно, &Форма1::К_равно_Click);
    клик(К_процент, &Форма1::К_процент_Click);
    клик(К_sin, &Форма1::К_sin_Click);
    клик(К_cos, &Форма1::К_cos_Click);
    клик(К_tg, &Форма1::К_tg_Click);
    клик(Комманда1, &Форма1::Комманда1_Click);
    клик(градусы, &Форма1::градусы_Click);
    клик(Кнопка22, &Форма1::Кнопка22_Click);
    клик(Кнопка23, &Форма1::Кнопка23_Click);
    клик(Кнопка24, &Форма1::Кнопка24_Click);
    клик(K_ln, &Форма1::K_ln_Click);
    клик(K_log, &Форма1::K_log_Click);
    клик(К_1_a, &Форма1::К_1_a_Click);
    клик(P_2x, &Форма1::P_2x_Click);
    клик(P_2y, &Форма1::P_2y_Click);
    клик(Р_2_x, &Форма1::Р_2_x_Click);
    клик(Р_2_y, &Форма1::Р_2_y_Click);
    клик(P_3x, &Форма1::P_3x_Click);
    клик(P_3y, &Форма1::P_3y_Click);
    клик(P_3_x, &Форма1::P_3_x_Click);
    клик(P_3_y, &Форма1::P_3_y_Click);
    клик(Р_х, &Форма1::Р_х_Click);
    клик(Р_y, &Форма1::Р_y_Click);
    клик(ХП4, &Форма1::ХП4_Click);
    клик(ПХ4, &Форма1::ПХ4_Click);
    клик(ХП2, &Форма1::ХП2_Click);
    клик(ПХ2, &Форма1::ПХ2_Click);
    клик(КнопкаСП, &Форма1::КнопкаСП_Click);

    connect(Знак, &QComboBox::activated, this, &Форма1::Знак_Click);
    connect(Знак->lineEdit(), &QLineEdit::textEdited, this, &Форма1::Знак_Change);
    Список1->viewport()->installEventFilter(new ДвойнойЩелчокСписка(this));
    qApp->installEventFilter(new ПредпросмотрКлавиш(this));
}

// ---- Registers and number entry ----

void Форма1::ПринятьВX(const QString& текст)
{
    Поле1->setText(текст);
    числоПринято = true;
}

void Форма1::Заново()
{
    if (!Степень1->isHidden())
        return;
    if (Поле2->text().isEmpty())
        Поле2->setText(QStringLiteral("0"));
    // After any result, 0 included, the next number starts a new calculation.
    if (Поле_знак->text().isEmpty()) {
        Поле2->setText(QStringLiteral("0"));
        Поле4->setText(QStringLiteral("0"));
    }
}

void Форма1::К_1_Click()
{
    Цифра(*this, QLatin1Char('1'));
}
void Форма1::К_2_Click()
{
    Цифра(*this, QLatin1Char('2'));
}
void Форма1::К_3_Click()
{
    Цифра(*this, QLatin1Char('3'));
}
void Форма1::К_4_Click()
{
    Цифра(*this, QLatin1Char('4'));
}
void Форма1::К_5_Click()
{
    Цифра(*this, QLatin1Char('5'));
}
void Форма1::К_6_Click()
{
    Цифра(*this, QLatin1Char('6'));
}
void Форма1::К_7_Click()
{
    Цифра(*this, QLatin1Char('7'));
}
void Форма1::К_8_Click()
{
    Цифра(*this, QLatin1Char('8'));
}
void Форма1::К_9_Click()
{
    Цифра(*this, QLatin1Char('9'));
}
void Форма1::К_0_Click()
{
    Нули(*this, QStringLiteral("0"));
}
void Форма1::К_00_Click()
{
    Нули(*this, QStringLiteral("000"));
}

void Форма1::Комманда8_Click()
{
    Запятая(*this);
}

void Форма1::Возврат_Click()
{
    Выполнить(*this, УточнитеЧисло, УточнитеЧисло, [this] {
        QLineEdit* поле = ПолеВвода(*this);
        QString текст = поле->text();
        if (поле == Поле1 && calculator::ВЭкспоненциальнойФорме(текст) && platform::TryN(текст)) {
            Очистить(поле); // a number not typed here is no entry to erase digit by digit
            return true;
        }
        текст.chop(1);
        // A dangling exponent mark or sign goes with the character before it.
        while (!текст.isEmpty() && !platform::TryN(текст) && QStringLiteral("Ee+-").contains(текст.back()))
            текст.chop(1);
        if (текст.isEmpty() || !platform::TryN(текст))
            Очистить(поле);
        else
            поле->setText(текст);
        return true;
    });
}

void Форма1::Кнопка_Cx_Click()
{
    ОчиститьX(*this);
    ГМС->hide();
    X_Y->setFocus();
}

void Форма1::Кнопка28_Click()
{
    ОчиститьX(*this);
    Поле2->setText(QStringLiteral("0"));
    Поле4->setText(QStringLiteral("0"));
    Поле_знак->clear();
    ЗавершитьСтепень(*this);
    СкрытьГМС(*this);
    X_Y->setFocus();
}

void Форма1::KX_Click()
{
    Выполнить(*this, УточнитеЧисло, УточнитеЧисло, [this] {
        СменитьЗнак(Поле1, true);
        return true;
    });
}

void Форма1::KY_Click()
{
    Выполнить(*this, УточнитеЧисло, УточнитеЧисло, [this] {
        Поле2->setText(Текст(-Число(Поле2)));
        return true;
    });
}

void Форма1::Кнопка_степень_Click()
{
    Выполнить(*this, УточнитеЧисло, УточнитеЧисло, [this] {
        СменитьЗнак(Степень, false);
        return true;
    });
}

void Форма1::Кнопка_степень1_Click()
{
    Выполнить(*this, УточнитеЧисло, УточнитеЧисло, [this] {
        СменитьЗнак(Степень1, false);
        return true;
    });
}

void Форма1::Комманда2_Click()
{
    Выполнить(*this, УточнитеЧисло, УточнитеЧисло, [this] {
        Заново();
        Поле1->setText(Текст(Пи));
        return true;
    });
}

void Форма1::X_Y_Click()
{
    const bool y = X_Y->isChecked();
    const QString r = y ? QStringLiteral("Y") : QStringLiteral("X");
    X_Y->setText(r);
    QPalette palette = X_Y->palette();
    palette.setColor(QPalette::WindowText, y ? QColor(128, 0, 0) : QColor(0, 0, 0));
    X_Y->setPalette(palette);
    К_sin->setText(QStringLiteral("sin(%1)").arg(r));
    К_cos->setText(QStringLiteral("cos(%1)").arg(r));
    К_tg->setText(QStringLiteral("tg(%1)").arg(r));
    K_ln->setText(QStringLiteral("ln(%1)").arg(r));
    K_log->setText(QStringLiteral("lg(%1)").arg(r));
    Кнопка22->setText(QStringLiteral("asin(%1)").arg(r));
    Кнопка23->setText(QStringLiteral("acos(%1)").arg(r));
    Кнопка24->setText(QStringLiteral("atg(%1)").arg(r));
    К_1_a->setText(QStringLiteral("1/%1").arg(r));
    ПХ2->setText(y ? QStringLiteral("ПY2") : QStringLiteral("ПХ2")); // Х Cyrillic, Y Latin
    ПХ4->setText(y ? QStringLiteral("ПY1") : QStringLiteral("ПX1")); // X and Y Latin
    ХП2->setText(y ? QStringLiteral("YП2") : QStringLiteral("ХП2")); // Х Cyrillic, Y Latin
    for (QPushButton* key : { Р_2_y, P_3_y, Р_y, P_2y, P_3y })
        key->setVisible(y);
    for (QPushButton* key : { Р_2_x, P_3_x, Р_х, P_2x, P_3x })
        key->setVisible(!y);
}

// ---- Operations, equals, per cent, rounding ----

void Форма1::Кнопка25_Click()
{
    Операция(*this, 1, QStringLiteral("+"));
}
void Форма1::К_минус_Click()
{
    Вычитание(*this);
}
void Форма1::К_делить_Click()
{
    Деление(*this);
}
void Форма1::К_умножить_Click()
{
    Операция(*this, 4, QStringLiteral("х"));
}

void Форма1::К_равно_Click()
{
    Равно(*this);
}

void Форма1::К_процент_Click()
{
    Процент(*this);
}

void Форма1::Округление()
{
    Поле2->setText(Текст(Округлённый(*this, Число(Поле2))));
}

void Форма1::Знак_Click()
{
    Выполнить(*this, БольшоеЧисло, БольшоеЧисло, [this] {
        Округление();
        return false;
    });
}

// Only the list's own values are taken; any other typed text gives way to the last value.
void Форма1::Знак_Change()
{
    const int index = Знак->findText(Знак->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        Знак->setCurrentIndex(index);
    else
        Знак->setEditText(Знак->itemText(Знак->currentIndex()));
    X_Y->setFocus();
}

// ---- Trigonometry and the angle unit ----

void Форма1::К_sin_Click()
{
    Тригонометрия(*this, std::sin);
}
void Форма1::К_cos_Click()
{
    Тригонометрия(*this, std::cos);
}
void Форма1::К_tg_Click()
{
    Тригонометрия(*this, std::tan);
}

void Форма1::Комманда1_Click()
{
    const bool удалось = Выполнить(*this, УточнитеУгол, УточнитеУгол, [this] {
        Поле1->setText(Текст(calculator::ГрадусыИзГМС(Число(Поле1))));
        return true;
    });
    if (!удалось)
        ОчиститьX(*this); // nothing typed: the next operation key only switches
}

void Форма1::градусы_Click()
{
    градусы->setText(градусы->isChecked() ? QStringLiteral("радианы") : QStringLiteral("градусы"));
    X_Y->setFocus();
}

void Форма1::Кнопка22_Click()
{
    АркКлавиша(*this, Арк::Синус);
}
void Форма1::Кнопка23_Click()
{
    АркКлавиша(*this, Арк::Косинус);
}
void Форма1::Кнопка24_Click()
{
    АркКлавиша(*this, Арк::Тангенс);
}

// ---- Powers, roots, logarithms, reciprocal ----

void Форма1::K_ln_Click()
{
    Функция(*this, Положителен, Положителен, [](double v) { return std::log(v); });
}

void Форма1::K_log_Click()
{
    Функция(*this, Положителен, Положителен, [](double v) { return std::log(v) / std::log(10.0); });
}

void Форма1::К_1_a_Click()
{
    Функция(*this, УточнитеЧисло, Зашкалило, [](double v) {
        if (v == 0)
            throw Отказ { ДелениеНаНоль };
        return std::pow(v, -1);
    });
}

void Форма1::P_2x_Click()
{
    Квадрат(*this);
}
void Форма1::P_2y_Click()
{
    Квадрат(*this);
}
void Форма1::Р_2_x_Click()
{
    КореньКвадратный(*this);
}
void Форма1::Р_2_y_Click()
{
    КореньКвадратный(*this);
}
void Форма1::P_3x_Click()
{
    Куб(*this);
}
void Форма1::P_3y_Click()
{
    Куб(*this);
}
void Форма1::P_3_x_Click()
{
    КореньКубический(*this);
}
void Форма1::P_3_y_Click()
{
    КореньКубический(*this);
}
void Форма1::Р_х_Click()
{
    ОткрытьСтепень(*this);
}
void Форма1::Р_y_Click()
{
    ОткрытьСтепень(*this);
}

// ---- Memories ----

void Форма1::ХП4_Click()
{
    Выполнить(*this, УточнитеЧисло, БольшоеЧисло, [this] {
        if (П4->text().isEmpty())
            П4->setText(QStringLiteral("0"));
        if (Поле2->text().isEmpty())
            Поле2->setText(QStringLiteral("0"));
        П4->setText(Текст(Число(Поле2) + Число(П4)));
        return true;
    });
}

void Форма1::ПХ4_Click()
{
    ВнестиВАктивный(*this, П4->text());
    X_Y->setFocus();
}

void Форма1::ХП2_Click()
{
    Выполнить(*this, УточнитеЧисло, БольшоеЧисло, [this] {
        Список1->addItem(Текст(Число(Активный(*this))));
        return true;
    });
}

void Форма1::ПХ2_Click()
{
    const QList<QListWidgetItem*> выбранные = Список1->selectedItems();
    if (выбранные.isEmpty())
        platform::ПоказатьСообщение(QStringLiteral("какое число вывести из памяти?"),
            QStringLiteral("Уточните ..."), platform::Значок::Информация);
    else
        ВнестиВАктивный(*this, выбранные.first()->text());
    X_Y->setFocus();
}

void Форма1::Список1_DblClick()
{
    if (QListWidgetItem* пункт = Список1->currentItem())
        ВнестиВАктивный(*this, пункт->text());
    X_Y->setFocus();
}

void Форма1::КнопкаСП_Click()
{
    П4->setText(QStringLiteral("0"));
    Список1->clear();
    X_Y->setFocus();
}

// ---- Clipboard ----

void Форма1::Copy_Y_Click()
{
    platform::ПоместитьВБуфер(Поле2->text());
}

void Форма1::Paste_X_Click()
{
    const QString текст = platform::ТекстБуфера();
    Поле1->setText(текст);
    if (const auto число = platform::TryN(текст)) {
        ПринятьВX(Текст(*число));
    } else {
        platform::СообщениеОбОшибке(QStringLiteral("вставлять можно только числа!"));
        ОчиститьX(*this);
    }
}

// ---- Keyboard ----

bool Форма1::Form_KeyPress(int код)
{
    СкрытьГМС(*this);
    // Most keystrokes leave the focus where it was; Backspace and the comma move it to X_Y,
    // unless they fail.
    QWidget* фокус = QApplication::focusWidget();
    bool вернутьФокус = true;
    switch (код) {
    case 27:
        Кнопка28_Click();
        break;
    case 8:
        Возврат_Click();
        вернутьФокус = false;
        break;
    case '%':
        Процент(*this, УточнитеЧисло);
        break;
    case '*':
        К_умножить_Click();
        break;
    case '+':
        Кнопка25_Click();
        break;
    case ',':
    case '.':
        вернутьФокус = !Запятая(*this);
        break;
    case '-':
        Вычитание(*this, УточнитеЧисло);
        break;
    case '/':
        Деление(*this, УточнитеЧисло);
        break;
    case '0':
        К_0_Click();
        break;
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
        Цифра(*this, QChar(код));
        break;
    case '=':
    case 13:
        Равно(*this, УточнитеЧисло);
        break;
    default:
        return false;
    }
    if (вернутьФокус && фокус && фокус != QApplication::focusWidget())
        фокус->setFocus();
    return true;
}
