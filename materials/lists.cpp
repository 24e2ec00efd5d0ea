#include "materials/lists.h"

#include "platform/windows.h"

namespace materials {

QListWidget* СписокВыбора(QWidget* parent, const QString& имя, double l, double t, double w, double h)
{
    auto* список = new QListWidget(parent);
    список->setObjectName(имя);
    список->setSelectionMode(QAbstractItemView::SingleSelection);
    список->setSortingEnabled(false);
    platform::Твипы(список, l, t, w, h);
    return список;
}

void ПриСменеВыбора(QListWidget* список, std::function<void()> действие)
{
    // The selection, not the current row: a list that takes the focus makes its first item
    // current without selecting it, and that is no choice.
    QObject::connect(
        список, &QListWidget::itemSelectionChanged, список, [действие = std::move(действие)] { действие(); });
}

QString ВыбранныйТекст(const QListWidget* список)
{
    const QList<QListWidgetItem*> выбраны = список->selectedItems();
    return выбраны.isEmpty() ? QString() : выбраны.first()->text();
}

bool ВыбратьПоТексту(QListWidget* список, const QString& текст)
{
    const QList<QListWidgetItem*> найдены
        = список->findItems(текст, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (найдены.isEmpty())
        return false;
    список->setCurrentItem(найдены.first());
    return true;
}

void Заполнить(QListWidget* список, const QStringList& пункты)
{
    список->clear();
    список->addItems(пункты);
}

} // namespace materials
