/*
 * Builds the taper window: a list of tapers, two read-only angle fields with their text forms, a
 * read-only usage text, and two hidden fields holding each angle in radians as text. Choosing a
 * list row runs Список1_Click inside kit::Выполнить. It looks the taper's angles up, stores them
 * in углы and fills every field; on failure, Выполнить is given Текст3 to clear and a message. A
 * double-click on Текст1 or Текст2 hands the matching angle to the main calculator through
 * ПередатьУгол. Комманда2 copies a one-line summary to the clipboard.
 */
#include "machining/taper.h"

#include "machining/controls.h"
#include "platform/behaviours.h"
#include "platform/calculator.h"
#include "platform/number.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "tool_window/guarded.h"

namespace {

// An angle the list choice writes: read-only (the hand-back sends the chosen taper's angle,
// so a typed text would only disagree with it), shown from its start, emptied with the rest
// when a choice ends short.
QLineEdit* Угол(
    QWidget* окно, const QString& имя, double l, double t, double w, double h, const QString& текст)
{
    // kit::РезультатБезПередачи builds the field; only its text is set here.
    QLineEdit* поле = kit::РезультатБезПередачи(окно, имя, l, t, w, h);
    поле->setText(текст);
    return поле;
}

} // namespace

Форма11::Форма11()
    : ОкноИнструмента({ .имя = QStringLiteral("Форма11"),
        .заголовок = QStringLiteral("Конусность"),
        .ширина = 4665,
        .высота = 4290 })
{
    machining::СерыйФон(this);
    machining::ЗначокОкна(this, QStringLiteral(":/taper/icon.svg"));

    Список1 = machining::СписокПунктов(
        this, QStringLiteral("Список1"), machining::Конусности(), 120, 120, 1215, 4125);
    Метка1 = kit::Надпись(this, QStringLiteral("Метка1"), QStringLiteral("Общий угол"), 1560, 120, 1215, 255);
    // Each field starts with its own name as text, and Т1 and Т2 both start as "Текст4". Choosing
    // row 0 at load replaces these texts.
    Текст1 = Угол(this, QStringLiteral("Текст1"), 1440, 360, 1215, 300, QStringLiteral("Текст1"));
    Текст1->setAlignment(Qt::AlignCenter);
    Метка2 = kit::Надпись(
        this, QStringLiteral("Метка2"), QStringLiteral("Угол на сторону"), 3000, 120, 1815, 255);
    Текст2 = Угол(this, QStringLiteral("Текст2"), 3000, 360, 1455, 300, QStringLiteral("Текст2"));
    Текст2->setAlignment(Qt::AlignCenter);
    Метка3
        = kit::Надпись(this, QStringLiteral("Метка3"), QStringLiteral("Применяемость"), 2160, 720, 1695, 255);
    // Текст3 also starts with its own name as text, and it is only ever filled from the usage
    // lookup.
    Текст3 = new QPlainTextEdit(QStringLiteral("Текст3"), this);
    Текст3->setObjectName(QStringLiteral("Текст3"));
    platform::Твипы(Текст3, 1560, 960, 2895, 2655);
    Текст3->setReadOnly(true);
    // Т1 and Т2 stay hidden and carry the angles in radians as text. ПередатьУгол sends that text
    // in radian mode and takes an empty Т field to mean no taper is shown.
    Т1 = Угол(this, QStringLiteral("Т1"), 3000, 3600, 255, 285, QStringLiteral("Текст4"));
    Т1->hide();
    Т2 = Угол(this, QStringLiteral("Т2"), 3120, 3960, 255, 285, QStringLiteral("Текст4"));
    Т2->hide();
    Комманда2 = kit::Кнопка(this, QStringLiteral("Комманда2"), QStringLiteral("Копировать"), 1440, 3840, 1455,
        350, [this] { Комманда2_Click(); });
    Комманда1 = kit::КнопкаВыход(this, QStringLiteral("Комманда1"), 3480, 3840, 1095, 350);

    // A click, an arrow key and the choice at load alike.
    connect(Список1, &QListWidget::currentRowChanged, this, [this] { Список1_Click(); });
    // Each double-click pairs a visible angle field with its hidden radian field, its unrounded
    // angle and its degree text, all read from углы at click time.
    platform::ПриСобытии(
        Текст1, QEvent::MouseButtonDblClick, [this] { ПередатьУгол(Т1, углы.общий, углы.текстОбщего); });
    platform::ПриСобытии(Текст2, QEvent::MouseButtonDblClick,
        [this] { ПередатьУгол(Т2, углы.наСторону, углы.текстНаСторону); });

    // Load
    Список1->setCurrentRow(0);
    Список1->setFocus();
}

void Форма11::Список1_Click()
{
    kit::Выполнить(
        [this] {
            // With no current item, an empty text is looked up.
            const QString конусность = Список1->currentItem() ? Список1->currentItem()->text() : QString();
            const std::optional<machining::УглыКонуса> найдены = machining::НайтиУглы(конусность);
            if (!найдены)
                kit::Остановить();
            // Every number first, so a failure leaves no field of another taper behind.
            const QString общий = platform::T(найдены->общий);
            const QString наСторону = platform::T(найдены->наСторону);
            // углы is what the double-click handlers read, so it changes together with the fields
            // it sits beside.
            углы = *найдены;
            Текст1->setText(углы.текстОбщего);
            Текст2->setText(углы.текстНаСторону);
            Т1->setText(общий);
            Т2->setText(наСторону);
            // The usage comes from the same taper text the angles were looked up by.
            Текст3->setPlainText(machining::Применяемость(конусность));
        },
        { .очистить = { Текст3 }, .текст = QStringLiteral("Уточните параметры!"), .окно = this });
}

void Форма11::Комманда2_Click()
{
    // The summary takes the taper from the list but the angles and usage from the shown fields, so
    // it repeats whatever those fields hold.
    const QString конусность = Список1->currentItem() ? Список1->currentItem()->text() : QString();
    platform::ПоместитьВБуфер(QStringLiteral("Конусность ") + конусность + QStringLiteral(". Общий угол - ")
        + Текст1->text() + QStringLiteral(". Угол на сторону - ") + Текст2->text()
        + QStringLiteral(". Применяемость: ") + Текст3->toPlainText());
}

void Форма11::ПередатьУгол(const QLineEdit* радианы, double угол, const QString& текст)
{
    platform::Калькулятор* калькулятор = platform::ОсновнойКалькулятор();
    // No taper shown (a choice that ended short): nothing to send.
    if (!калькулятор || радианы->text().isEmpty())
        return;
    // Degrees from the unrounded angle, so 74° goes as 74, not as 73,9999999999998.
    const std::optional<QString> значение = kit::ТекстИлиНичего([&]() -> std::optional<QString> {
        // In radian mode the hidden field's text is sent as it stands. Otherwise degrees are
        // worked out from the stored radians. An empty result from the lambda sends nothing.
        return калькулятор->Радианы() ? радианы->text() : platform::T(угол * 180 / kit::Пи);
    });
    if (!значение)
        return;
    // The value goes to register X first; only then is its degree text shown.
    калькулятор->ПринятьВРегистрX(*значение);
    калькулятор->ПоказатьГМС(текст);
}
