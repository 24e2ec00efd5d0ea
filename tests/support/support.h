// Shared test helpers: the application set-up (fonts, windows registered, a program folder
// of the test's own), opening and closing windows, typing, clicking, reading fields, and the
// message boxes recorded instead of shown.
#pragma once

#include "platform/messages.h"
#include "platform/windows.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QList>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <source_location>

class QComboBox;

namespace testing {

// Call from initTestCase(): registers every window, points the program folder and the
// single-copy lock at a fresh temporary folder, and makes every Qt warning fail its test.
void prepare();
QString programFolder();

// Records every box shown while it lives. A box shown while no recorder lives fails the test.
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

// The items of a list, in order.
QStringList items(const QComboBox* combo);
QStringList items(const QListWidget* list);

// Closes the window and lets its deferred delete run.
void close(QWidget* window);
void closeAll();

// The window opened afresh: every window closed first, so it starts from its defaults.
template <class W> W* reopen()
{
    closeAll();
    return open<W>();
}

// Records a failure at the caller's line in the running test function, which goes on;
// outside a test function, a warning.
void fail(const QString& message, std::source_location where = std::source_location::current());

// The named child, failing the test when it is missing (the null that comes back then ends
// the run at its first use, after the failure is logged).
template <class T>
T* child(QObject* parent, const QString& name, std::source_location where = std::source_location::current())
{
    T* found = parent->findChild<T*>(name);
    if (!found)
        fail(QStringLiteral("no child %1 of %2").arg(name, parent->objectName()), where);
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
// Chooses a list item the way a user does (the activated signal fires); a missing item fails.
void choose(
    QWidget* combo, const QString& item, std::source_location where = std::source_location::current());
QString text(const QWidget* field);

// The ways a text enters a line edit or an editable list besides typing, as a person uses
// them: Ctrl+V and Shift+Insert with the text on the clipboard, the context menu's paste (a
// line edit has one, an editable list none), an input method's commit, and a drop of the
// dragged text. waysIn tries each and names those that changed the field's text (which then
// gets its text back); ways names all it tries on that field.
QStringList ways(QWidget* field);
QStringList waysIn(QWidget* field, const QString& text);

// A field given for typing (`input`) takes a typed character and every way of waysIn; a result
// is read-only, keeps its text through typing, Backspace and every way in, and still gives it
// whole to Ctrl+A, Ctrl+C. A difference fails the running test at the caller's line.
void takesTextOnlyAsInput(
    QWidget* field, bool input, std::source_location where = std::source_location::current());

// The captions of the window whose text a person cannot read whole: cut off by the caption's
// own edges, or covered by a button, field or list. Each as "name: text".
QStringList hiddenCaptions(QWidget* window);

// Opens the list as a click on its arrow does and gives the rows it shows at once and whether
// it scrolls to the rest; a picture of the open list goes to KORVEIN_SHOTS as <shot>.png.
struct OpenList {
    int rows;
    bool scrolls;
};
OpenList openList(QComboBox* list, const QString& shot);

// Saves a picture of the window as <name>.png into the folder named by KORVEIN_SHOTS, when set,
// so a person can look at what the test drove.
void shoot(QWidget* window, const QString& name);

// The main window's register X, or a null string while it is closed.
QString registerX();

} // namespace testing
