// Shared test helpers: the application set-up (fonts, windows registered, a program folder
// of the test's own), opening and closing windows, typing, clicking, reading fields, and the
// message boxes recorded instead of shown.
#pragma once

#include "platform/messages.h"
#include "platform/windows.h"

#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace testing {

// Call from initTestCase(): registers every window and points the program folder and the
// single-copy lock at a fresh temporary folder.
void prepare();
QString programFolder();

// Records every box shown while it lives.
class Boxes {
public:
    Boxes();
    ~Boxes();
    QList<platform::Сообщение> all;
    int count() const { return int(all.size()); }
    QString lastText() const { return all.isEmpty() ? QString() : all.last().текст; }
    QString lastTitle() const { return all.isEmpty() ? QString() : all.last().заголовок; }
    void clear() { all.clear(); }
};

template <class W> W* open()
{
    return platform::Показать<W>();
}

// Closes the window and lets its deferred delete run.
void close(QWidget* window);
void closeAll();

// The named child, failing the test when it is missing.
template <class T> T* child(QObject* parent, const QString& name)
{
    T* found = parent->findChild<T*>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

// Types the text key by key as a person would (each key carries its character, Cyrillic too).
void type(QWidget* field, const QString& text);
// One key with its character, e.g. key(w, Qt::Key_Backspace, "\b").
void key(
    QWidget* target, Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void click(QWidget* widget);
void doubleClick(QWidget* widget);
// Replaces the field's text through the keyboard: select all, then type.
void retype(QWidget* field, const QString& text);
// Chooses a list item the way a user does (the activated signal fires).
void choose(QWidget* combo, const QString& item);
QString text(const QWidget* field);

// Saves a picture of the window as <name>.png into the folder named by KORVEIN_SHOTS, when set,
// so a person can look at what the test drove.
void shoot(QWidget* window, const QString& name);

// The main window's register X, or a null string while it is closed.
QString registerX();

} // namespace testing
