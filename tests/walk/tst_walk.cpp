// The hostile walk: every window the main window's menu opens (found in the menu itself, so a
// window added later is walked too) is driven with one fixed table of hostile inputs, typed and
// pasted, with the first, a middle and the last item of every list, every option and button.
// Each run must end in the window's own message: no exception may reach the application
// object, and no field may show "inf", "nan", "-0" or a text that is no number where a number
// stands. A second walk checks that no result field takes typed, pasted or dropped text.
// KORVEIN_WALK_TRACE=1 prints every step of the walk with the inputs as they stand.
#include "main/main_window.h"
#include "platform/application.h"
#include "platform/behaviours.h"
#include "platform/number.h"
#include "tests/support/support.h"
#include "tests/support/test_main.h"
#include "tool_window/compute.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextEdit>
#include <cstdio>
#include <exception>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// The hostile table: each input of a window gets every value once, in an order of its own.
const QStringList& Враждебные()
{
    static const QStringList значения {
        QString(),
        QStringLiteral("0"),
        QStringLiteral("-1"),
        QStringLiteral("1e308"),
        QString(308, u'9'),
        QStringLiteral("1e-320"),
        QStringLiteral("7.85"),
        QStringLiteral("7,85"),
        QStringLiteral("abc"),
        QStringLiteral(" "),
        QStringLiteral("1О,5Е+2"), // Cyrillic O and Ie where a zero and an exponent belong
        QStringLiteral("inf"),
        QStringLiteral("NaN"),
        QStringLiteral("−5"), // the minus sign U+2212
        QStringLiteral("1E+307"),
        QStringLiteral("8,99E+307"),
    };
    return значения;
}

constexpr quint32 Зерно = 24;

// FNV-1a of the window's name: each window's walk is the same on every machine and every run,
// whatever windows come before it.
quint32 Отпечаток(const QString& имя)
{
    quint32 h = 2166136261u;
    for (QChar c : имя) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

// Results that show words by design, "window/field": the radii of the rolled sections are
// designations ("R6 max", "R3,5", "Rmax 3", "-"), the numeral a Roman one ("VIII"). They are
// still checked for inf, nan and -0.
const QSet<QString>& СловаВРезультатах()
{
    static const QSet<QString> поля {
        QStringLiteral("Форма16/R1"),
        QStringLiteral("Форма16/r"),
        QStringLiteral("Форма17/Rmax"),
        QStringLiteral("Форма17/Rmin"),
        QStringLiteral("Форма25/R1"),
        QStringLiteral("Форма42/R1"),
        QStringLiteral("Форма47/Текст1"),
    };
    return поля;
}

// What the walk is doing, for a crash report.
QByteArray& ТекущийШаг()
{
    static QByteArray шаг;
    return шаг;
}

QtMessageHandler прежний = nullptr;

// The offscreen platform's word on what it cannot do (raise a popup, grab the keyboard) is said
// at every opened list: kept out of the log. Any other warning names the step it came in.
void ОбработчикСообщений(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !ТекущийШаг().isEmpty())
        std::fprintf(stderr, "walk: the warning below came during: %s\n", ТекущийШаг().constData());
    if (прежний)
        прежний(type, context, message);
}

void СообщитьШаг()
{
    std::fprintf(stderr, "walk: stopped during: %s\n", ТекущийШаг().constData());
}

QString БезАмперсандов(QString текст)
{
    return текст.remove(u'&');
}

QString Кратко(const QString& текст)
{
    if (текст.size() > 24)
        return текст.left(12) + QStringLiteral("…(%1 chars)").arg(текст.size());
    return текст;
}

// The windows' items of the menu bar, with their caption paths; the main window's own
// commands (the menu holding "Выход") are no windows.
void СобратьПункты(QMenu* menu, const QString& путь, QList<QPair<QString, QAction*>>& пункты)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString имя = путь + QStringLiteral(" / ") + БезАмперсандов(action->text()).trimmed();
        if (action->menu())
            СобратьПункты(action->menu(), имя, пункты);
        else
            пункты << qMakePair(имя, action);
    }
}

QList<QPair<QString, QAction*>> ПунктыОкон(Форма1* форма)
{
    QList<QPair<QString, QAction*>> пункты;
    for (QAction* action : форма->меню->actions()) {
        QMenu* menu = action->menu();
        if (!menu || menu->actions().contains(форма->Выход))
            continue;
        СобратьПункты(menu, БезАмперсандов(action->text()).trimmed(), пункты);
    }
    return пункты;
}

Форма1* Главное()
{
    return testing::open<Форма1>();
}

void ЗакрытьИнструменты()
{
    for (QWidget* окно : QApplication::topLevelWidgets())
        if (окно->isVisible() && !dynamic_cast<Форма1*>(окно))
            окно->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<QWidget*> ОткрытыеИнструменты()
{
    QList<QWidget*> окна;
    for (QWidget* окно : QApplication::topLevelWidgets())
        if (окно->isVisible() && !dynamic_cast<Форма1*>(окно) && !qobject_cast<QMenu*>(окно)
            && окно->windowType() != Qt::Popup && окно->windowType() != Qt::ToolTip)
            окна << окно;
    return окна;
}

// --- What a field shows -----------------------------------------------------------------------

bool БесконечностьИлиНеЧисло(const QString& текст)
{
    static const QRegularExpression слово(QStringLiteral("(?<![A-Za-z])(inf|infinity|nan)(?![A-Za-z])"),
        QRegularExpression::CaseInsensitiveOption);
    return слово.match(текст).hasMatch();
}

bool МинусНоль(const QString& текст)
{
    const QString t = текст.trimmed();
    if (!t.startsWith(u'-') && !t.startsWith(QChar(0x2212)))
        return false;
    const auto x = platform::TryN(t.mid(1));
    return x && *x == 0;
}

// A number as a result shows it: N's text, or the integer part grouped by blanks ("1 234,5").
bool Число(const QString& текст)
{
    if (platform::TryN(текст))
        return true;
    static const QRegularExpression группы(QStringLiteral("^\\s*-?\\d{1,3}( \\d{3})+(,\\d+)?\\s*$"));
    return группы.match(текст).hasMatch();
}

// An angle in degrees, minutes and seconds: 3° 36' 00".
bool ГрадусыМинутыСекунды(const QString& текст)
{
    static const QRegularExpression гмс(QStringLiteral("^\\s*-?\\d+° \\d{1,2}' \\d{1,2}(,\\d+)?\"\\s*$"));
    return гмс.match(текст).hasMatch();
}

// A number with a unit after it: "12,5 мм", "1 234 кг".
bool ЧислоСЕдиницей(const QString& текст)
{
    const QStringList слова = текст.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype n = слова.size() - 1; n > 0; --n) {
        const QString число = слова.mid(0, n).join(u' ');
        const QString остаток = слова.mid(n).join(u' ');
        if (Число(число) && остаток.front().isLetter())
            return true;
    }
    return false;
}

// Why a field where a number stands shows no number, or an empty string.
QString НеЧисло(const QString& текст, bool сЕдиницей)
{
    if (текст.trimmed().isEmpty())
        return {};
    if (БесконечностьИлиНеЧисло(текст))
        return QStringLiteral("shows inf/nan");
    if (МинусНоль(текст)
        || (ГрадусыМинутыСекунды(текст) && текст.trimmed().startsWith(u'-')
            && !текст.contains(QRegularExpression(QStringLiteral("[1-9]")))))
        return QStringLiteral("shows -0");
    if (Число(текст) || ГрадусыМинутыСекунды(текст) || (сЕдиницей && ЧислоСЕдиницей(текст)))
        return {};
    return QStringLiteral("shows no number");
}

// A caption or list that carries a number among words: no inf, nan or -0 in it.
QString ПлохоеСлово(const QString& текст)
{
    if (БесконечностьИлиНеЧисло(текст))
        return QStringLiteral("shows inf/nan");
    for (const QString& слово : текст.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (МинусНоль(слово))
            return QStringLiteral("shows -0");
    return {};
}

// --- Driving ----------------------------------------------------------------------------------

void Клавиша(QWidget* w, Qt::Key k, const QString& текст = {}, Qt::KeyboardModifiers м = Qt::NoModifier)
{
    testing::key(w, k, текст, м);
}

void ВыделитьВсё(QWidget* поле)
{
    if (auto* combo = qobject_cast<QComboBox*>(поле); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    else if (auto* edit = qobject_cast<QLineEdit*>(поле))
        edit->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(поле))
        plain->selectAll();
    else if (auto* text = qobject_cast<QTextEdit*>(поле))
        text->selectAll();
}

// One window's walk.
class Прогулка {
public:
    Прогулка(QWidget* окно, QString пункт)
        : окно(окно)
        , имя(окно->objectName())
        , пункт(std::move(пункт))
        , случай(Зерно ^ Отпечаток(имя))
        , поймано(platform::ПойманоИсключений())
    {
    }

    void Пройти();
    // Checks the window as it opened.
    void Открыто(const QString& как);
    QStringList находки;
    testing::Boxes* ящики = nullptr;

private:
    QPointer<QWidget> окно;
    QString имя;
    QString пункт;
    QRandomGenerator случай;
    int поймано;
    int раунд = 0;
    QHash<QString, int> смещения; // per input: where in the table its values start
    QHash<QString, bool> печатать; // per input: typed in even rounds, pasted in odd ones, or reverse
    QHash<const QWidget*, QString> наше; // what the walk last put into each input
    QHash<const QWidget*, QString> проверено; // each field's text when it was last checked
    QList<QPointer<QWidget>> тексты;
    QStringList ввод; // the round's inputs as planned, for a crash report
    QList<QPointer<QWidget>> поля; // the round's inputs
    QSet<QString> уже; // findings already recorded (control and fault)

    bool Жив() const { return окно && окно->isVisible(); }
    QString Шаг(const QString& что) const
    {
        return QStringLiteral("%1 (%2), round %3, %4").arg(имя, пункт).arg(раунд).arg(что);
    }
    void Начать(const QString& что)
    {
        ТекущийШаг() = (Шаг(что) + QStringLiteral(" with ") + ввод.join(QStringLiteral(", "))).toUtf8();
    }
    void Находка(const QString& ключ, const QString& текст)
    {
        if (уже.contains(ключ))
            return;
        уже.insert(ключ);
        находки << текст;
    }
    QString Ввод() const;
    void Проверить(const QString& что);
    void ПроверитьПоле(const QWidget* поле, const QString& что, const QString& чьё);

    QList<QWidget*> Видимые() const;
    void Опции();
    void Заполнить();
    struct Ход {
        QString значение;
        bool набрать;
    };
    Ход Значение(const QWidget* поле) const;
    void Положить(QWidget* поле, const Ход& в);
    void Списки();
    void Выбрать(QComboBox* список, int пункт);
    void Выбрать(QListWidget* список, int пункт, bool дважды);
    void Кнопки();
    void Передачи();
    void Активировать();
    void СобратьТексты();
};

QList<QWidget*> Прогулка::Видимые() const
{
    QList<QWidget*> все;
    if (!Жив())
        return все;
    for (QWidget* w : окно->findChildren<QWidget*>())
        if (w->isVisibleTo(окно) && w->isEnabled())
            все << w;
    return все;
}

void Прогулка::Активировать()
{
    if (!Жив())
        return;
    окно->activateWindow();
    QCoreApplication::processEvents();
}

void Прогулка::Открыто(const QString& как)
{
    СобратьТексты();
    Проверить(QStringLiteral("opening ") + как);
}

void Прогулка::Пройти()
{
    СобратьТексты();
    Активировать();
    Проверить(QStringLiteral("opening"));
    for (раунд = 0; раунд < Враждебные().size() && Жив(); ++раунд) {
        ввод.clear();
        Опции();
        Заполнить();
        Списки();
        Кнопки();
        Передачи();
        Активировать();
    }
    ТекущийШаг().clear();
}

void Прогулка::СобратьТексты()
{
    // Every text of the window: results where a number stands, and captions, lists and
    // fields the window writes, which must not show inf, nan or -0 either.
    for (QWidget* поле : окно->findChildren<QWidget*>())
        if (qobject_cast<QComboBox*>(поле->parentWidget()))
            continue; // a list's own line edit: the list's text
        else if (qobject_cast<QLineEdit*>(поле) || qobject_cast<QLabel*>(поле)
            || qobject_cast<QComboBox*>(поле) || qobject_cast<QPlainTextEdit*>(поле)
            || qobject_cast<QTextEdit*>(поле))
            тексты << поле;
}

void Прогулка::Опции()
{
    // One option of each group per round, a different one each round.
    QList<QObject*> группы;
    QHash<QObject*, QList<QRadioButton*>> опции;
    for (QWidget* w : Видимые())
        if (auto* опция = qobject_cast<QRadioButton*>(w)) {
            QObject* группа = опция->group() ? static_cast<QObject*>(опция->group()) : опция->parentWidget();
            if (!опции.contains(группа))
                группы << группа;
            опции[группа] << опция;
        }
    for (qsizetype g = 0; g < группы.size() && Жив(); ++g) {
        const QList<QRadioButton*>& выбор = опции[группы[g]];
        QPointer<QRadioButton> опция = выбор[(раунд + g) % выбор.size()];
        if (!опция || !опция->isVisibleTo(окно) || !опция->isEnabled())
            continue;
        const QString что = QStringLiteral("option %1 \"%2\"").arg(опция->objectName(), опция->text());
        Начать(что);
        опция->setFocus();
        if (опция && Жив())
            Клавиша(опция, Qt::Key_Space, QStringLiteral(" "));
        Проверить(что);
    }
}

void Прогулка::Заполнить()
{
    QList<QWidget*> поля;
    for (QWidget* w : Видимые()) {
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (!edit->isReadOnly() && !kit::ЭтоРезультат(edit)
                && !qobject_cast<QComboBox*>(edit->parentWidget()))
                поля << edit;
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->isEditable() && !kit::ЭтоРезультат(combo))
                поля << combo;
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            if (!plain->isReadOnly() && !kit::ЭтоРезультат(plain))
                поля << plain;
        } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
            if (!text->isReadOnly() && !kit::ЭтоРезультат(text))
                поля << text;
        }
    }
    this->поля.clear();
    for (QWidget* поле : поля)
        this->поля << поле;
    for (QWidget* поле : поля)
        if (!смещения.contains(поле->objectName())) {
            смещения.insert(поле->objectName(), int(случай.bounded(Враждебные().size())));
            печатать.insert(поле->objectName(), случай.bounded(2) == 0);
        }
    for (QWidget* поле : поля) {
        const Ход в = Значение(поле);
        ввод << QStringLiteral("%1=\"%2\"%3")
                    .arg(поле->objectName(), Кратко(в.значение),
                        в.набрать ? QString() : QStringLiteral(" pasted"));
    }
    for (QWidget* поле : поля) {
        if (!Жив())
            return;
        if (поле->isVisibleTo(окно) && поле->isEnabled())
            Положить(поле, Значение(поле));
    }
}

// The input's value of this round, and whether it is typed or pasted.
Прогулка::Ход Прогулка::Значение(const QWidget* поле) const
{
    const int i = (раунд + смещения.value(поле->objectName())) % int(Враждебные().size());
    const QString& значение = Враждебные()[i];
    // A long text is pasted, as a person would bring it in; an empty one is typed (erased).
    const bool набрать = значение.size() <= 24
        && (значение.isEmpty() || печатать.value(поле->objectName()) == (раунд % 2 == 0));
    return { значение, набрать };
}

void Прогулка::Положить(QWidget* поле, const Ход& в)
{
    const QString& значение = в.значение;
    const bool набрать = в.набрать;
    QPointer<QWidget> цель = поле;
    const QString что = QStringLiteral("%1 \"%2\" into %3")
                            .arg(набрать ? QStringLiteral("typing") : QStringLiteral("pasting"),
                                Кратко(значение), поле->objectName());
    Начать(что);
    поле->setFocus(); // the field left before runs its leaving handler
    if (!цель || !Жив())
        return Проверить(что);
    ВыделитьВсё(поле);
    if (набрать) {
        Клавиша(поле, Qt::Key_Backspace, QStringLiteral("\b"));
        if (цель)
            testing::type(поле, значение);
    } else {
        QGuiApplication::clipboard()->setText(значение);
        Клавиша(поле, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    }
    if (цель)
        наше.insert(поле, platform::ТекстПоля(поле));
    Проверить(что);
    if (!цель || !Жив() || qobject_cast<QPlainTextEdit*>(поле) || qobject_cast<QTextEdit*>(поле))
        return;
    const QString ввод = что + QStringLiteral(", Enter");
    Начать(ввод);
    Клавиша(поле, Qt::Key_Return, QStringLiteral("\r"));
    Проверить(ввод);
}

void Прогулка::Списки()
{
    for (QWidget* w : Видимые()) {
        QPointer<QWidget> список = w;
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            const int n = combo->count();
            for (int пункт : n > 0 ? QList<int> { 0, n / 2, n - 1 } : QList<int> {}) {
                if (!список || !Жив() || пункт < 0 || !combo->isVisibleTo(окно) || !combo->isEnabled())
                    break;
                Выбрать(combo, пункт);
                if (пункт == n - 1)
                    break;
            }
            // An editable list gets its hostile text back for the lists and buttons after it.
            if (список && Жив() && combo->isEditable() && смещения.contains(combo->objectName())
                && combo->isVisibleTo(окно) && combo->isEnabled()) {
                Положить(combo, Значение(combo));
            }
        } else if (auto* items = qobject_cast<QListWidget*>(w)) {
            const int n = items->count();
            for (int пункт : n > 0 ? QList<int> { 0, n / 2, n - 1 } : QList<int> {}) {
                if (!список || !Жив() || пункт < 0 || !items->isVisibleTo(окно) || !items->isEnabled())
                    break;
                Выбрать(items, пункт, пункт == n / 2);
                if (пункт == n - 1)
                    break;
            }
        }
    }
}

// Chooses the item as a person does with the list open: the item under the cursor, Enter.
void Прогулка::Выбрать(QComboBox* список, int пункт)
{
    if (пункт >= список->count())
        return; // the list was refilled shorter
    const QString что
        = QStringLiteral("choosing \"%1\" in %2").arg(Кратко(список->itemText(пункт)), список->objectName());
    Начать(что);
    QPointer<QComboBox> цель = список;
    список->setFocus(); // as the click that opens it; the field left runs its leaving handler
    if (!цель || !Жив())
        return Проверить(что);
    список->showPopup();
    QAbstractItemView* вид = список->view();
    вид->setCurrentIndex(список->model()->index(пункт, список->modelColumn(), список->rootModelIndex()));
    Клавиша(вид, Qt::Key_Return, QStringLiteral("\r"));
    if (цель && цель->view()->isVisible())
        цель->hidePopup();
    Проверить(что);
}

void Прогулка::Выбрать(QListWidget* список, int пункт, bool дважды)
{
    if (пункт >= список->count())
        return;
    const QString что = QStringLiteral("%1 \"%2\" in %3")
                            .arg(дважды ? QStringLiteral("double-clicking") : QStringLiteral("clicking"),
                                Кратко(список->item(пункт)->text()), список->objectName());
    Начать(что);
    QPointer<QListWidget> цель = список;
    список->scrollToItem(список->item(пункт));
    const QPoint где = список->visualItemRect(список->item(пункт)).center();
    QTest::mouseClick(список->viewport(), Qt::LeftButton, {}, где);
    if (дважды && цель && Жив())
        QTest::mouseDClick(список->viewport(), Qt::LeftButton, {}, где);
    Проверить(что);
}

void Прогулка::Кнопки()
{
    for (QWidget* w : Видимые()) {
        QPointer<QWidget> цель = w;
        if (!Жив())
            return;
        if (!цель || !w->isVisibleTo(окно) || !w->isEnabled())
            continue;
        if (auto* кнопка = qobject_cast<QAbstractButton*>(w)) {
            if (qobject_cast<QRadioButton*>(кнопка) || кнопка->text() == QStringLiteral("Выход"))
                continue;
            const QString что
                = QStringLiteral("clicking %1 \"%2\"").arg(кнопка->objectName(), кнопка->text());
            Начать(что);
            кнопка->setFocus(); // as a click would
            if (цель && Жив())
                Клавиша(кнопка, Qt::Key_Space, QStringLiteral(" "));
            Проверить(что);
        } else if (auto* меню = qobject_cast<QMenuBar*>(w)) {
            for (QAction* действие : меню->actions()) {
                if (!Жив() || !действие->isEnabled() || действие->isSeparator() || действие->menu()
                    || БезАмперсандов(действие->text()) == QStringLiteral("Выход"))
                    continue;
                const QString что = QStringLiteral("menu %1").arg(действие->objectName());
                Начать(что);
                try {
                    действие->trigger();
                } catch (...) {
                    Находка(что + QStringLiteral("exception"),
                        Шаг(что) + QStringLiteral(": an exception left the handler"));
                }
                Проверить(что);
            }
        } else if (auto* картинка = qobject_cast<QLabel*>(w); картинка && !картинка->pixmap().isNull()) {
            const QString что = QStringLiteral("clicking picture %1").arg(картинка->objectName());
            Начать(что);
            QTest::mouseClick(картинка, Qt::LeftButton);
            Проверить(что);
        }
    }
}

// A double-click on every field: the hand-back of a result, and what an input does with it.
void Прогулка::Передачи()
{
    for (QWidget* w : Видимые()) {
        QPointer<QWidget> поле = w;
        if (!Жив())
            return;
        if (!поле || !(qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        const QString что = QStringLiteral("double-clicking %1").arg(w->objectName());
        Начать(что);
        QWidget* цель = w;
        if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            цель = plain->viewport();
        QTest::mouseDClick(цель, Qt::LeftButton);
        Проверить(что);
    }
}

void Прогулка::ПроверитьПоле(const QWidget* поле, const QString& что, const QString& чьё)
{
    const QString текст = platform::ТекстПоля(поле);
    // A text already checked gets the same answer.
    auto проверенный = проверено.find(поле);
    if (проверенный != проверено.end() && *проверенный == текст)
        return;
    проверено.insert(поле, текст);
    QString почему;
    if (kit::ЭтоРезультат(поле)) {
        if (!СловаВРезультатах().contains(имя + u'/' + поле->objectName()))
            почему = qobject_cast<const QLineEdit*>(поле) ? НеЧисло(текст, true) : ПлохоеСлово(текст);
        else
            почему = ПлохоеСлово(текст);
    } else if (!чьё.isEmpty()) {
        почему = НеЧисло(текст, false); // a register of the main window
    } else if (!наше.contains(поле) || наше.value(поле) != текст) {
        почему = ПлохоеСлово(текст); // what the window wrote, not the walk
    }
    if (почему.isEmpty())
        return;
    Находка(чьё + поле->objectName() + почему,
        QStringLiteral("%1: %2%3 %4: \"%5\"; inputs %6")
            .arg(Шаг(что), чьё, поле->objectName(), почему, Кратко(текст), Ввод()));
}

// The inputs as they stand.
QString Прогулка::Ввод() const
{
    QStringList ввод;
    for (const QPointer<QWidget>& поле : поля)
        if (поле)
            ввод << QStringLiteral("%1=\"%2\"").arg(поле->objectName(), Кратко(platform::ТекстПоля(поле)));
    return ввод.join(QStringLiteral(", "));
}

// The program defers no work of its own, so a step is checked without running the event loop;
// painting waits for the end of the round.
void Прогулка::Проверить(const QString& что)
{
    static const bool след = qEnvironmentVariableIsSet("KORVEIN_WALK_TRACE");
    if (след)
        std::fprintf(stderr, "walk: %s | %s | %d boxes\n", qPrintable(Шаг(что)), qPrintable(Ввод()),
            ящики ? ящики->count() : 0);
    if (platform::ПойманоИсключений() != поймано) {
        поймано = platform::ПойманоИсключений();
        Находка(что + QStringLiteral("caught"),
            QStringLiteral("%1: an exception reached the application object; inputs %2")
                .arg(Шаг(что), Ввод()));
    }
    if (Жив()) {
        for (const QPointer<QWidget>& поле : тексты)
            if (поле)
                ПроверитьПоле(поле, что, {});
    }
    Форма1* главное = platform::Экземпляр<Форма1>();
    if (!главное) {
        Находка(QStringLiteral("main closed"), Шаг(что) + QStringLiteral(": the main window closed"));
        return;
    }
    for (const QLineEdit* регистр : { главное->Поле1, главное->Поле2, главное->П4 })
        ПроверитьПоле(регистр, что, QStringLiteral("main window "));
}

} // namespace

class WalkTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void hostileInput_data();
    void hostileInput();
    void resultsTakeNoText_data();
    void resultsTakeNoText();
    void cleanup();

private:
    void menuRows();
    QWidget* openItem(const QString& path, const QString& how = {});
};

void WalkTest::initTestCase()
{
    testing::prepare();
    прежний = qInstallMessageHandler(ОбработчикСообщений);
    std::set_terminate([] {
        СообщитьШаг();
        std::abort();
    });
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(СообщитьШаг);
#endif
    QVERIFY(Главное());
}

void WalkTest::cleanup()
{
    ЗакрытьИнструменты();
}

// One row per window of the menu.
void WalkTest::menuRows()
{
    QTest::addColumn<QString>("path");
    const auto пункты = ПунктыОкон(Главное());
    QVERIFY(!пункты.isEmpty());
    for (const auto& [путь, action] : пункты)
        QTest::newRow(путь.toUtf8().constData()) << путь;
}

QWidget* WalkTest::openItem(const QString& path, const QString& how)
{
    const QString opening = how.isEmpty() ? path : path + u' ' + how;
    Форма1* форма = Главное();
    QAction* item = nullptr;
    for (const auto& [путь, action] : ПунктыОкон(форма))
        if (путь == path)
            item = action;
    if (!item) {
        testing::fail(QStringLiteral("no menu item %1").arg(path));
        return nullptr;
    }
    if (!item->isEnabled()) {
        testing::fail(QStringLiteral("menu item %1 is disabled").arg(path));
        return nullptr;
    }
    ЗакрытьИнструменты();
    const int поймано = platform::ПойманоИсключений();
    ТекущийШаг() = QStringLiteral("opening %1").arg(opening).toUtf8();
    try {
        item->trigger();
    } catch (...) {
        testing::fail(QStringLiteral("opening %1: an exception left the menu's handler").arg(opening));
        return nullptr;
    }
    QCoreApplication::processEvents();
    if (platform::ПойманоИсключений() != поймано)
        testing::fail(QStringLiteral("opening %1: an exception reached the application object").arg(opening));
    const QList<QWidget*> окна = ОткрытыеИнструменты();
    if (окна.size() != 1) {
        testing::fail(QStringLiteral("%1 opened %2 windows").arg(path).arg(окна.size()));
        return nullptr;
    }
    return окна.first();
}

void WalkTest::hostileInput_data()
{
    menuRows();
}

void WalkTest::hostileInput()
{
    QFETCH(QString, path);
    testing::Boxes boxes;
    // What a window reads of the calculator when it opens: register Y as the calculator can
    // leave it, in degrees and in radians.
    const QStringList регистрыY { QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("7,85"),
        QStringLiteral("1,79769313486232E+308"), QStringLiteral("-8,99E+307"),
        QStringLiteral("4,94065645841247E-324") };
    Форма1* главное = Главное();
    const bool радианы = главное->градусы->isChecked();
    QStringList находки;
    for (const QString& y : регистрыY) {
        главное->градусы->setChecked(!главное->градусы->isChecked());
        главное->Поле2->setText(y);
        const QString как = QStringLiteral("with register Y \"%1\"").arg(y);
        QWidget* окно = openItem(path, как);
        QVERIFY(окно);
        Прогулка открытие(окно, path);
        открытие.Открыто(как);
        находки << открытие.находки;
        ЗакрытьИнструменты();
    }
    главное->градусы->setChecked(радианы);
    главное->Поле2->setText(QStringLiteral("0"));
    QWidget* окно = openItem(path);
    QVERIFY(окно);
    Прогулка прогулка(окно, path);
    прогулка.ящики = &boxes;
    прогулка.Пройти();
    находки << прогулка.находки;
    QVERIFY2(находки.isEmpty(), qPrintable(QStringLiteral("\n") + находки.join(u'\n')));
}

void WalkTest::resultsTakeNoText_data()
{
    menuRows();
}

// A result field is selected and copied, never typed, pasted or dropped into.
void WalkTest::resultsTakeNoText()
{
    QFETCH(QString, path);
    testing::Boxes boxes;
    QWidget* окно = openItem(path);
    QVERIFY(окно);
    QStringList неверно;
    for (QLineEdit* поле : окно->findChildren<QLineEdit*>()) {
        if (!kit::ЭтоРезультат(поле))
            continue;
        const QString имя = окно->objectName() + u'/' + поле->objectName();
        поле->setText(QStringLiteral("12,5"));
        testing::key(поле, Qt::Key_7, QStringLiteral("7"));
        if (поле->text() != QStringLiteral("12,5"))
            неверно << имя + QStringLiteral(" takes a typed digit");
        for (const QString& путь : testing::waysIn(поле, QStringLiteral("3")))
            неверно << имя + QStringLiteral(" takes text by ") + путь;
        поле->deselect();
        testing::key(поле, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        if (поле->selectedText() != поле->text())
            неверно << имя + QStringLiteral(": Ctrl+A selects \"%1\"").arg(поле->selectedText());
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        testing::key(поле, Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
        if (QGuiApplication::clipboard()->text() != поле->text())
            неверно << имя
                    + QStringLiteral(": Ctrl+C copies \"%1\"").arg(QGuiApplication::clipboard()->text());
    }
    QVERIFY2(неверно.isEmpty(), qPrintable(неверно.join(u'\n')));
}

KORVEIN_TEST_MAIN(WalkTest)
#include "tst_walk.moc"
