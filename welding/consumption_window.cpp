/*
 * Builds the controls the consumption windows share, loads their defaults and runs every handler
 * through Рассчитать. A pick from a list calls AA, which each window supplies. The group list
 * refills the brand list first, and the wire-method list updates its caption first. Рассчитать
 * uses a flag so that a run started inside another run's steps executes directly, and
 * kit::Выполнить empties Текст6 to Текст8 and shows one message. ПрочестьКоэффициенты and
 * ЗаписатьРезультаты refuse through Отказать, so they are called from inside a run.
 */
#include "welding/consumption_window.h"

#include "platform/messages.h"
#include "platform/number.h"
#include "tool_window/compute.h"
#include "tool_window/keyed_table.h"
#include "welding/consumption_tables.h"
#include "welding/electrode_groups.h"

namespace welding {

namespace {
const QString СтальМатериал = QStringLiteral("Сталь");
const QString ГоризонтальноеПоложение = QStringLiteral("Горизонтальное");
const QString ГруппаПоУмолчанию = QStringLiteral("Углеродистая и низколегированная сталь");
const QString ГазоваяСварка = QStringLiteral("газовая");
} // namespace

void Отказать(const QString& текст, QWidget* фокус)
{
    kit::Отказать(текст, фокус);
}

Шов Принять(const std::optional<Шов>& шов)
{
    // Отказать is declared noreturn, so the dereference below is reached only when a value is
    // present.
    if (!шов)
        Отказать();
    return *шов;
}

void ПоставитьТекст(QComboBox* список, const QString& текст)
{
    // The match is exact and case-sensitive. A text that differs only in case becomes the edit
    // text and selects no item.
    const int пункт = список->findText(текст, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (пункт >= 0)
        список->setCurrentIndex(пункт);
    else
        список->setEditText(текст);
}

ОкноРасхода::ОкноРасхода(const Вид& вид)
    : ОкноИнструмента(вид)
{
}

QComboBox* ОкноРасхода::СписокМатериалов(
    QWidget* parent, const QString& имя, double l, double t, double w, double h)
{
    материал = kit::Список(
        parent, имя, kit::КлючиТаблицы(Материалы(), &Материал::название), l, t, w, h, [this] { AA(); });
    return материал;
}

QComboBox* ОкноРасхода::СписокПоложений(
    QWidget* parent, const QString& имя, double l, double t, double w, double h)
{
    положение = kit::Список(
        parent, имя, kit::КлючиТаблицы(Положения(), &Положение::название), l, t, w, h, [this] { AA(); });
    return положение;
}

QLineEdit* ОкноРасхода::ЧислоШвов(QWidget* parent, const QString& имя, double l, double t, double w, double h)
{
    // The weld count starts at "1".
    количество = kit::Поле(parent, имя, l, t, w, h, QStringLiteral("1"));
    return количество;
}

void ОкноРасхода::РамкаЭлектродов(double l, double t, double w, double h, double ширинаГруппы)
{
    Рамка3 = kit::Рамка(this, QStringLiteral("Рамка3"), QStringLiteral("Электроды"), l, t, w, h);
    QStringList группы;
    for (const ГруппаЭлектродов& группа : ГруппыЭлектродов())
        группы << QString::fromUtf16(группа.название);
    // The brand list fills the rest of the frame. With w = 9360 and a group width of 5400 it
    // starts at 5640 and is 3600 wide.
    Комбо6 = kit::Список(
        Рамка3, QStringLiteral("Комбо6"), группы, 120, 270, ширинаГруппы, 315, [this] { Комбо6_Click(); });
    Комбо7 = kit::Список(Рамка3, QStringLiteral("Комбо7"), {}, 240 + ширинаГруппы, 270,
        w - ширинаГруппы - 360, 315, [this] { Комбо7_Click(); });
}

void ОкноРасхода::РамкаПроволоки(double l, double t, double w, double h, double ширинаСписка)
{
    Рамка4 = kit::Рамка(this, QStringLiteral("Рамка4"), QStringLiteral("Проволока"), l, t, w, h);
    Комбо8 = kit::Список(Рамка4, QStringLiteral("Комбо8"),
        kit::КлючиТаблицы(СпособыПроволоки(), &СпособПроволоки::название), 120, 270, ширинаСписка, 315,
        [this] { Комбо8_Click(); });
    // The dereference needs "газовая" to be a key of the wire-method table.
    Метка13 = kit::Надпись(Рамка4, QStringLiteral("Метка13"), *ПодписьСпособа(ГазоваяСварка),
        240 + ширинаСписка, 255, w - ширинаСписка - 360, h - 330);
    Метка13->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QGroupBox* ОкноРасхода::РамкаРезультата(double l, double t, double w, double h)
{
    Рамка2 = kit::Рамка(this, QStringLiteral("Рамка2"), QStringLiteral("Результат"), l, t, w, h);
    return Рамка2;
}

void ОкноРасхода::ЗагрузитьРасход()
{
    // The material is set before Электроды runs, so the default group's own material replaces
    // "Сталь".
    ПоставитьТекст(материал, СтальМатериал);
    ПоставитьТекст(положение, ГоризонтальноеПоложение);
    ПоставитьТекст(Комбо6, ГруппаПоУмолчанию);
    ПоставитьТекст(Комбо8, ГазоваяСварка);
    ОчиститьРезультаты();
    Электроды();
}

void ОкноРасхода::Электроды()
{
    const ГруппаЭлектродов* группа
        = kit::НайтиПоКлючу(ГруппыЭлектродов(), Комбо6->currentText(), &ГруппаЭлектродов::название);
    // The brand list is cleared first. An unknown group text therefore leaves it empty and leaves
    // the material as it was.
    Комбо7->clear();
    if (!группа)
        return;
    ПоставитьТекст(материал, QString::fromUtf16(группа->материал));
    for (const char16_t* марка : группа->марки)
        Комбо7->addItem(QString::fromUtf16(марка));
    // Leaving no brand selected gives an empty brand text, so НайтиКоэффициенты uses the
    // material's default coefficient.
    Комбо7->setCurrentIndex(-1);
    Комбо7->setEditText(QString());
}

void ОкноРасхода::Комбо6_Click()
{
    Рассчитать([this] {
        Электроды();
        AA();
    });
}

void ОкноРасхода::Комбо7_Click()
{
    AA();
}

void ОкноРасхода::Комбо8_Click()
{
    Рассчитать([this] {
        // An unknown method keeps the old caption. The AA that follows refuses, because that text
        // is no key of the table.
        if (const auto подпись = ПодписьСпособа(Комбо8->currentText()))
            Метка13->setText(*подпись);
        AA();
    });
}

void ОкноРасхода::ОчиститьРезультаты()
{
    Текст6->clear();
    Текст7->clear();
    Текст8->clear();
}

void ОкноРасхода::Рассчитать(const std::function<void()>& шаги)
{
    // A nested call runs its steps inside the outer run. A refusal then propagates to the outer
    // run's handler, so there is one message and one emptying.
    if (вПрогоне) {
        шаги();
        return;
    }
    вПрогоне = true;
    kit::Выполнить(шаги,
        { .очистить = { Текст6, Текст7, Текст8 },
            .текст = УточнитеПараметры,
            // The run is over once its box shows: what the user does meanwhile starts its own.
            .показать =
                [this](const QString& текст) {
                    вПрогоне = false;
                    platform::СообщениеОбОшибке(текст);
                },
            .окно = this });
    // The flag is also cleared when the steps finish without a refusal.
    вПрогоне = false;
}

Коэффициенты ОкноРасхода::ПрочестьКоэффициенты() const
{
    const auto к = НайтиКоэффициенты(
        материал->currentText(), Комбо8->currentText(), Комбо7->currentText(), положение->currentText());
    if (!к)
        Отказать();
    return *к;
}

void ОкноРасхода::ЗаписатьРезультаты(double первый, double объём, const Коэффициенты& к)
{
    // Written with ! so that a NaN width or volume is refused too.
    if (!(первый >= 0 && объём >= 0))
        Отказать();
    const double швов = platform::N(количество->text());
    // Zero welds is accepted and gives masses of zero.
    if (швов < 0)
        Отказать();
    const Расход расход = РасходНаШвы(объём, к, швов);
    // All three texts are formatted before any field is written, so a failure while formatting
    // leaves the fields untouched.
    const QString тексты[]
        = { platform::T(первый), platform::T(расход.электроды), platform::T(расход.проволока) };
    Текст6->setText(тексты[0]);
    Текст7->setText(тексты[1]);
    Текст8->setText(тексты[2]);
}

} // namespace welding
