// A topic list: each item of a QListWidget carries a text and a picture, and whenever an item
// becomes the current one (a mouse click, an arrow key, or code) the panel shows its text and
// the picture box its picture. Help and the reference windows are built on it.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QObject>
#include <QString>

namespace kit {

class СписокТем : public QObject {
public:
    // `текст` shows the text: a QLabel, QPlainTextEdit, QTextEdit or QLineEdit; `картинка`, when
    // given, shows the picture drawn at its size. Owned by the list.
    СписокТем(QListWidget* список, QWidget* текст, QLabel* картинка = nullptr);

    // An item without a text shows the fallback text; one without a picture empties the box.
    void Добавить(const QString& пункт, const QString& текст, const QString& картинка = {});
    void БезТекста(const QString& текст) { запасной = текст; }

    // Makes the first item of exactly that text current and shows it, even if it already was;
    // false when there is none.
    bool Выбрать(const QString& пункт);

private:
    void Показать(const QListWidgetItem* пункт);

    QListWidget* список;
    QWidget* панель;
    QLabel* рисунок;
    QString запасной;
};

} // namespace kit
