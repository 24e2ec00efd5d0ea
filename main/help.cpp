#include "main/help.h"

#include "main/help_topics.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "tool_window/topic_list.h"

#include <QVBoxLayout>

using platform::Твипы;

QString ТекстСправки(const QString& пункт)
{
    for (const ТемаСправки& тема : ТемыСправки())
        if (тема.пункт == пункт && !тема.текст.isNull())
            return тема.текст;
    return ТекстБезРаздела;
}

Форма26::Форма26()
{
    setObjectName(QStringLiteral("Форма26"));
    setWindowTitle(QStringLiteral("Справка о Корвейн"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("Форма26{background:rgb(224,224,224);}"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(palette);

    меню = new QMenuBar(this);
    меню->setObjectName(QStringLiteral("меню"));
    Выход1 = меню->addAction(QStringLiteral("Выход"));
    Выход1->setObjectName(QStringLiteral("Выход1"));
    авп = меню->addAction(QStringLiteral("!"));
    авп->setObjectName(QStringLiteral("авп"));
    авп->setEnabled(false);
    Копир = меню->addAction(QStringLiteral("Копировать"));
    Копир->setObjectName(QStringLiteral("Копир"));

    auto* клиент = new QWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(меню);
    layout->addWidget(клиент);

    const QFont шрифт = platform::Шрифт(QStringLiteral("MS Sans Serif"), 9.75);
    Список1 = new QListWidget(клиент);
    Список1->setObjectName(QStringLiteral("Список1"));
    Список1->setFont(шрифт);
    Твипы(Список1, 120, 120, 5895, 1470);

    Рамка1 = new QFrame(клиент);
    Рамка1->setObjectName(QStringLiteral("Рамка1"));
    Рамка1->setFrameShape(QFrame::Box);
    Рамка1->setStyleSheet(
        QStringLiteral("QFrame#Рамка1{background:rgb(255,255,192);border:1px solid rgb(160,160,160);}"));
    Твипы(Рамка1, 120, 1800, 5895, 2655);

    Метка1 = new QPlainTextEdit(QStringLiteral("Текст1"), Рамка1);
    Метка1->setObjectName(QStringLiteral("Метка1"));
    Метка1->setFont(шрифт);
    Метка1->setFrameShape(QFrame::NoFrame);
    // Today's fonts run wider than the panel was drawn for: a long text scrolls rather than hides.
    Метка1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Метка1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Метка1->setStyleSheet(QStringLiteral("QPlainTextEdit{background:rgb(255,255,192);}"));
    Твипы(Метка1, 120, 240, 5655, 2200);

    темы = new kit::СписокТем(Список1, Метка1);
    темы->БезТекста(ТекстБезРаздела);
    for (const ТемаСправки& тема : ТемыСправки())
        темы->Добавить(тема.пункт, тема.текст);

    connect(Выход1, &QAction::triggered, this, &Форма26::Выход1_Click);
    connect(Копир, &QAction::triggered, this, &Форма26::Копир_Click);

    platform::РазмерТвипы(this, 6165, 4560 + меню->sizeHint().height() * 15);
    setFixedSize(size());
    Form_Load();
}

void Форма26::Form_Load()
{
    темы->Выбрать(QStringLiteral("    1.1 Основные особенности "));
}

void Форма26::Копир_Click()
{
    platform::ПоместитьВБуфер(Метка1->toPlainText());
}

void Форма26::Выход1_Click()
{
    close();
}
