#include "tests/support/support.h"

#include "main/calculator_access.h"
#include "main/main_window.h"
#include "platform/behaviours.h"
#include "platform/system.h"
#include "platform/wheel.h"
#include "tests/support/warnings.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace testing {

namespace {
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}
QList<Boxes*>& recorders()
{
    static QList<Boxes*> list;
    return list;
}
} // namespace

void prepare()
{
    failOnWarnings();
    platform::УстановитьЗаменыШрифтов();
    platform::КолесоТолькоВФокусе();
    platform::УстановитьПапкуПрограммы(folder().path());
    platform::УстановитьФайлБлокировки(folder().path() + QStringLiteral("/korvein.lock"));
    platform::УстановитьЗавершение([] {});
    main_window::install();
    // A box no recorder waits for is never shown (a test must not block) and fails the test.
    platform::УстановитьПерехват([](const platform::Сообщение& box) {
        if (recorders().isEmpty())
            fail(QStringLiteral("unexpected box: %1 | %2").arg(box.заголовок, box.текст));
        for (Boxes* recorder : recorders())
            recorder->all.append(box);
    });
}

void fail(const QString& message, std::source_location where)
{
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
    else
        qWarning("%s", qPrintable(message));
}

QString programFolder()
{
    return folder().path();
}

Boxes::Boxes()
{
    recorders().append(this);
}
Boxes::~Boxes()
{
    recorders().removeAll(this);
}

void close(QWidget* window)
{
    if (!window)
        return;
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void closeAll()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void key(QWidget* target, Qt::Key k, const QString& text, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, k, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, k, modifiers, text);
    QApplication::sendEvent(target, &release);
}

void type(QWidget* field, const QString& text)
{
    for (QChar c : text) {
        Qt::Key k = Qt::Key_unknown;
        if (c.unicode() < 128 && c.isPrint())
            k = Qt::Key(QChar(c).toUpper().unicode());
        key(field, k, QString(c));
    }
}

void retype(QWidget* field, const QString& text)
{
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    else if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    key(field, Qt::Key_Backspace, QStringLiteral("\b"));
    type(field, text);
}

void choose(QWidget* field, const QString& item, std::source_location where)
{
    auto* combo = qobject_cast<QComboBox*>(field);
    if (!combo) {
        fail(QStringLiteral("no list to choose %1 from").arg(item), where);
        return;
    }
    const int index = combo->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        fail(QStringLiteral("no item %1 in %2").arg(item, combo->objectName()), where);
        return;
    }
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    emit combo->textActivated(item);
}

static QWidget* mouseTarget(QWidget* widget)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        return area->viewport();
    return widget;
}

void click(QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->click();
        return;
    }
    QTest::mouseClick(mouseTarget(widget), Qt::LeftButton);
}

void doubleClick(QWidget* widget)
{
    QTest::mouseDClick(mouseTarget(widget), Qt::LeftButton);
}

QString text(const QWidget* field)
{
    return platform::ТекстПоля(field);
}

void shoot(QWidget* window, const QString& name)
{
    const QString dir = qEnvironmentVariable("KORVEIN_SHOTS");
    if (dir.isEmpty() || !window)
        return;
    QCoreApplication::processEvents();
    window->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QString registerX()
{
    Форма1* form = platform::Экземпляр<Форма1>();
    return form ? form->Поле1->text() : QString();
}

} // namespace testing
