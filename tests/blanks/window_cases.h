// The two tables the blank and development tests share: a run that ends short empties every
// result it did not write, and a result field takes no text while an input does. A case names
// its window and drives it by the objectNames of its controls, as a person would.
#pragma once

#include "tests/support/support.h"
#include "tool_window/compute.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace cases {

// Opens the window afresh by its name.
inline QWidget* open(const QString& window)
{
    testing::closeAll();
    return platform::ОткрытьОкно(window);
}

// Steps of a case: "Name=text" retypes a field, "click:Name" clicks a button or an option,
// "choose:Name=item" chooses a list item, "leave:From>To" moves the focus from one field to
// another as a Tab does.
inline void drive(QWidget* w, const QStringList& steps)
{
    for (const QString& step : steps) {
        if (step.startsWith(u"click:")) {
            testing::click(testing::child<QAbstractButton>(w, step.mid(6)));
        } else if (step.startsWith(u"choose:")) {
            const QString what = step.mid(7);
            testing::choose(testing::child<QComboBox>(w, what.section(u'=', 0, 0)), what.section(u'=', 1));
        } else if (step.startsWith(u"leave:")) {
            const QString what = step.mid(6);
            QApplication::setActiveWindow(w);
            testing::child<QWidget>(w, what.section(u'>', 0, 0))->setFocus(Qt::OtherFocusReason);
            testing::child<QWidget>(w, what.section(u'>', 1))->setFocus(Qt::TabFocusReason);
        } else {
            testing::retype(testing::child<QLineEdit>(w, step.section(u'=', 0, 0)), step.section(u'=', 1));
        }
    }
}

// What a result shows: a field's or a label's text, or the count of a list's rows.
inline QString shown(QWidget* w, const QString& name)
{
    QWidget* result = testing::child<QWidget>(w, name);
    if (!result)
        return {};
    if (auto* list = qobject_cast<QListWidget*>(result))
        return QString::number(list->count());
    return testing::text(result);
}

// A run that ends short: `before` fills the results, `run` ends short with `message`; then
// each of `emptied` ("Name=empty text") shows its empty text, having shown another before, and
// each of `kept` ("Name=text") shows what the run wrote.
inline void endsShort(const QString& window, const QStringList& before, const QStringList& run,
    const QString& message, const QStringList& emptied, const QStringList& kept)
{
    QWidget* w = open(window);
    testing::Boxes boxes;
    drive(w, before);
    QCOMPARE(boxes.count(), 0);
    for (const QString& result : emptied) {
        const QString name = result.section(u'=', 0, 0);
        QVERIFY2(shown(w, name) != result.section(u'=', 1), qPrintable(name + QStringLiteral(" was empty")));
    }
    drive(w, run);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.lastText(), message);
    for (const QString& result : emptied)
        QCOMPARE(result.section(u'=', 0, 0) + u'=' + shown(w, result.section(u'=', 0, 0)), result);
    for (const QString& result : kept)
        QCOMPARE(result.section(u'=', 0, 0) + u'=' + shown(w, result.section(u'=', 0, 0)), result);
}

// Every line edit of the window but a list's own: those named in `inputs` take typed and
// pasted text; every other is a read-only result of the window that takes no typed, pasted or
// dropped text and still copies its whole text.
inline void typingOnlyIntoInputs(const QString& window, const QStringList& inputs)
{
    QWidget* w = open(window);
    QStringList seen;
    for (QLineEdit* field : w->findChildren<QLineEdit*>()) {
        if (qobject_cast<QComboBox*>(field->parentWidget()))
            continue;
        const QString name = field->objectName();
        seen << name;
        const bool input = inputs.contains(name);
        QVERIFY2(kit::ЭтоРезультат(field) != input, qPrintable(name));
        if (!input)
            field->setText(QStringLiteral("12,5"));
        testing::takesTextOnlyAsInput(field, input);
    }
    for (const QString& input : inputs)
        QVERIFY2(seen.contains(input), qPrintable(QStringLiteral("no field ") + input));
}

} // namespace cases
