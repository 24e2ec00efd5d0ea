/*
 * Runs a window's compute steps and, when they end short, empties stale results. A result is
 * tagged by a dynamic property whose value is the text it is emptied to. Выполнить snapshots the
 * window's tagged widgets before the steps run, and catches the two exception types thrown by
 * Отказать and Остановить as well as any other exception. It then empties the named fields and
 * each snapshotted result whose text and write count are unchanged. The message, its box and the
 * focus come from the Неудача unless a refusal or a stop overrides them.
 */
#include "tool_window/compute.h"

#include "platform/behaviours.h"
#include "platform/field_start.h"
#include "platform/messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <exception>

namespace kit {

namespace {

// Any QString value, even an empty one, makes the property valid, so ЭтоРезультат tests whether
// the property is present, not what it holds.
const char* const СвойствоРезультата = "korvein_result_empty";

// The ways a run ends short by the window's own decision.
struct ОтказВПрогоне {
    QString текст;
    // Null keeps the focus named by the Неудача.
    QWidget* фокус;
    ПоказСообщения показать;
};
// Carries only a focus target; Выполнить clears the message for it, so even the Неудача's own text
// is not shown.
struct ОстановкаПрогона {
    QWidget* фокус;
};

// A result as it stood before the run: a write by code since then (an identical one included,
// where the field counts its writes) or another text marks it written by the run.
struct Снимок {
    // QPointer turns null if the widget is destroyed during the steps, so the restore loop skips
    // it.
    QPointer<QWidget> поле;
    QString текст;
    // For a field that holds "5" with 3 writes, a run that writes "5" again raises the count to 4,
    // so the field is not emptied. Kinds other than QLineEdit always count 0, so for them only a
    // changed text counts as written.
    quint64 записей;
};

quint64 Записей(const QWidget* поле)
{
    auto* edit = qobject_cast<const QLineEdit*>(поле);
    return edit ? platform::ЗаписейКодом(edit) : 0;
}

QList<Снимок> Снять(const Неудача& неудача)
{
    QWidget* область = неудача.окно;
    // The first named field must be non-null to supply the window.
    if (!область && !неудача.очистить.isEmpty() && неудача.очистить.first())
        область = неудача.очистить.first()->window();
    if (!область && неудача.фокус)
        область = неудача.фокус->window();
    QList<Снимок> снимки;
    if (!область)
        return снимки;
    // findChildren searches all descendants; named fields are left out because they are emptied
    // anyway.
    for (QWidget* поле : область->findChildren<QWidget*>())
        if (ЭтоРезультат(поле) && !неудача.очистить.contains(поле))
            снимки << Снимок { поле, platform::ТекстПоля(поле), Записей(поле) };
    return снимки;
}

} // namespace

void ОтметитьРезультат(QWidget* поле, const QString& пусто)
{
    поле->setProperty(СвойствоРезультата, пусто);
}

bool ЭтоРезультат(const QWidget* поле)
{
    return поле->property(СвойствоРезультата).isValid();
}

void Очистить(QWidget* поле)
{
    // An unmarked widget has an invalid property, which converts to an empty string. Widget kinds
    // not listed below are left unchanged.
    const QString пусто = поле->property(СвойствоРезультата).toString();
    if (auto* edit = qobject_cast<QLineEdit*>(поле))
        edit->setText(пусто);
    else if (auto* label = qobject_cast<QLabel*>(поле))
        label->setText(пусто);
    else if (auto* combo = qobject_cast<QComboBox*>(поле))
        combo->setEditText(пусто);
    else if (auto* text = qobject_cast<QTextEdit*>(поле))
        text->setPlainText(пусто);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(поле))
        plain->setPlainText(пусто);
}

std::optional<QString> ТекстИлиНичего(const std::function<std::optional<QString>()>& шаги)
{
    try {
        // This also catches the refusals and stops thrown by Отказать and Остановить, so inside
        // these steps they yield nullopt silently.
        return шаги();
    } catch (...) {
        return std::nullopt;
    }
}

void Отказать(const QString& текст, QWidget* фокус, ПоказСообщения показать)
{
    throw ОтказВПрогоне { текст, фокус, std::move(показать) };
}

void Остановить(QWidget* фокус)
{
    throw ОстановкаПрогона { фокус };
}

bool Выполнить(const std::function<void()>& шаги, const Неудача& неудача)
{
    // The snapshot must come before the steps, so that afterwards it shows which results they
    // wrote.
    const QList<Снимок> снимки = Снять(неудача);
    QString текст = неудача.текст;
    QWidget* фокус = неудача.фокус;
    ПоказСообщения показать = неудача.показать;
    try {
        шаги();
        return true;
    } catch (const ОтказВПрогоне& отказ) {
        текст = отказ.текст;
        if (отказ.фокус)
            фокус = отказ.фокус;
        if (отказ.показать)
            показать = отказ.показать;
    } catch (const ОстановкаПрогона& остановка) {
        текст.clear();
        if (остановка.фокус)
            фокус = остановка.фокус;
    } catch (const std::exception&) {
    } catch (...) {
    }
    // Named fields are emptied whatever they now hold.
    for (QWidget* поле : неудача.очистить)
        Очистить(поле);
    for (const Снимок& снимок : снимки)
        if (снимок.поле && platform::ТекстПоля(снимок.поле) == снимок.текст
            && Записей(снимок.поле) == снимок.записей)
            Очистить(снимок.поле);
    // An empty text, including one cleared by a stop, shows no box.
    if (!текст.isEmpty()) {
        if (показать)
            показать(текст);
        else
            platform::СообщениеОбОшибке(текст);
    }
    if (фокус)
        фокус->setFocus();
    return false;
}

} // namespace kit
