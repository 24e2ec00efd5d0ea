/*
 * Stores each topic's text and picture path on its list item under two user roles, and whenever
 * the current row changes copies them into the panel and the picture label. Написать chooses the
 * setter by the panel's widget type. Выбрать covers the case where the item is already current,
 * because setting it again emits no change signal.
 */
#include "tool_window/topic_list.h"

#include "platform/system.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kit {

namespace {
// Roles from Qt::UserRole up keep the text and the picture apart from the item's display text.
constexpr int РольТекста = Qt::UserRole;
constexpr int РольКартинки = Qt::UserRole + 1;

void Написать(QWidget* панель, const QString& текст)
{
    // QPlainTextEdit is tested before QTextEdit; a panel of any other type is left unchanged.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(панель))
        plain->setPlainText(текст);
    else if (auto* rich = qobject_cast<QTextEdit*>(панель))
        rich->setPlainText(текст);
    else if (auto* label = qobject_cast<QLabel*>(панель))
        label->setText(текст);
    else if (auto* edit = qobject_cast<QLineEdit*>(панель))
        edit->setText(текст);
}
} // namespace

СписокТем::СписокТем(QListWidget* список, QWidget* текст, QLabel* картинка)
    : QObject(список)
    , список(список)
    , панель(текст)
    , рисунок(картинка)
{
    // currentRowChanged comes for a click, a key and a choice by code alike.
    connect(список, &QListWidget::currentRowChanged, this, [this] { Показать(this->список->currentItem()); });
}

void СписокТем::Добавить(const QString& пункт, const QString& текст, const QString& картинка)
{
    auto* item = new QListWidgetItem(пункт, список);
    item->setData(РольТекста, текст);
    item->setData(РольКартинки, картинка);
}

bool СписокТем::Выбрать(const QString& пункт)
{
    const QList<QListWidgetItem*> найдены
        = список->findItems(пункт, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (найдены.isEmpty())
        return false;
    // Setting the current item to itself fires no currentRowChanged, so it is shown directly.
    if (список->currentItem() == найдены.first())
        Показать(найдены.first());
    else
        список->setCurrentItem(найдены.first());
    return true;
}

void СписокТем::Показать(const QListWidgetItem* пункт)
{
    // A null item (an emptied list, row −1) or an item with an empty text shows the fallback set
    // by БезТекста.
    const QString текст = пункт ? пункт->data(РольТекста).toString() : QString();
    if (панель)
        Написать(панель, текст.isEmpty() ? запасной : текст);
    if (рисунок) {
        const QString картинка = пункт ? пункт->data(РольКартинки).toString() : QString();
        // An empty path clears the box, so no picture from a previous topic stays behind.
        if (картинка.isEmpty())
            рисунок->clear();
        else
            рисунок->setPixmap(platform::Картинка(картинка, рисунок->size()));
    }
}

} // namespace kit
