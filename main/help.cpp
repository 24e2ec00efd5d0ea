/*
 * Builds the Help window: a menu bar with Exit, a disabled "!" item and Copy, and a topic list
 * above a framed text panel, all placed in twips. The kit's topic list is filled from ТемыСправки
 * and shows the chosen topic's text in the panel, falling back to ТекстБезРаздела. The constructor
 * sets the drawn twip geometry first. РазместитьПоТекстам then reads that geometry to fit the
 * list, panel, frame and window to the longest text. Form_Load runs last and selects the first
 * topic.
 */
#include "main/help.h"

#include "main/help_topics.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "tool_window/topic_list.h"

#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using platform::Твипы;

QString ТекстСправки(const QString& пункт)
{
    // A topic whose text is null is skipped, so a later topic with the same item, or else the
    // default text, is returned.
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
    // The background is set both through the style sheet and through the palette, so it is grey
    // either way.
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
    // The layout belongs to the window and carries the menu bar above клиент. The controls inside
    // клиент are positioned by hand through Твипы, not by a layout.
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
    Метка1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Метка1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Метка1->setStyleSheet(QStringLiteral("QPlainTextEdit{background:rgb(255,255,192);}"));
    Твипы(Метка1, 120, 240, 5655, 2200);

    темы = new kit::СписокТем(Список1, Метка1);
    // This text is shown for a topic with no text of its own, matching ТекстСправки.
    темы->БезТекста(ТекстБезРаздела);
    for (const ТемаСправки& тема : ТемыСправки())
        темы->Добавить(тема.пункт, тема.текст);

    connect(Выход1, &QAction::triggered, this, &Форма26::Выход1_Click);
    connect(Копир, &QAction::triggered, this, &Форма26::Копир_Click);

    // This must come after the topics are added and the twip geometry is set, because it measures
    // every text against the panel's drawn width and position.
    РазместитьПоТекстам();
    Form_Load();
}

namespace {

// The height in pixels the panel needs to show the text whole at its width: the lines laid out
// as a plain-text panel lays them out, between its top and bottom margins.
int ВысотаТекста(const QPlainTextEdit* панель, const QString& текст)
{
    const qreal поле = панель->document()->documentMargin();
    QTextLayout раскладка(текст, панель->font());
    раскладка.setTextOption(панель->document()->defaultTextOption());
    раскладка.beginLayout();
    qreal высота = 0;
    for (QTextLine строка = раскладка.createLine(); строка.isValid(); строка = раскладка.createLine()) {
        строка.setLeadingIncluded(true);
        // The usable width is the panel's width minus its frame on both sides and the document
        // margin on both sides, the same width the panel wraps at.
        строка.setLineWidth(панель->width() - 2 * панель->frameWidth() - 2 * поле);
        строка.setPosition(QPointF(поле, высота));
        высота += строка.height();
        // A negative leading makes lines overlap, so its rounded-up value shrinks the running
        // height.
        if (строка.leading() < 0)
            высота += std::ceil(строка.leading());
    }
    раскладка.endLayout();
    // The panel counts a text whole when a pixel is left below its bottom margin.
    return int(std::ceil(высота + 2 * поле)) + 1 + 2 * панель->frameWidth();
}

} // namespace

// Today's fonts run wider than the window was drawn for: the list keeps whole rows, and the
// panel (with the frame and the window) grows to the longest topic, so every text shows whole.
void Форма26::РазместитьПоТекстам()
{
    const int строка = Список1->sizeHintForRow(0);
    const int рамкаСписка = 2 * Список1->frameWidth();
    // The list's inner height is rounded to whole rows of the first row's height, with at least
    // one row. For example, 98 px inside with 16 px rows gives 6,125, which rounds to 6 rows and
    // 96 px plus the frame.
    const int строк = std::max(1, int(std::lround(double(Список1->height() - рамкаСписка) / строка)));
    Список1->resize(Список1->width(), строк * строка + рамкаСписка);

    // The fitted height starts from the drawn height, so the panel only grows and is never
    // shortened below its layout.
    int высота = Метка1->height();
    QStringList тексты { ТекстБезРаздела };
    for (const ТемаСправки& тема : ТемыСправки())
        тексты << тема.текст;
    for (const QString& текст : тексты)
        высота = std::max(высота, ВысотаТекста(Метка1, текст));

    // The gaps of the drawn layout stay: list to frame, panel to the frame's foot, frame to the
    // window's.
    const int подСписком = Рамка1->y() - (Список1->y() + platform::Пикселей(1470));
    const int подПанелью = Рамка1->height() - Метка1->y() - platform::Пикселей(2200);
    const int подРамкой = platform::Пикселей(4560) - Рамка1->y() - Рамка1->height();
    Метка1->resize(Метка1->width(), высота);
    Рамка1->setGeometry(Рамка1->x(), Список1->y() + Список1->height() + подСписком, Рамка1->width(),
        Метка1->y() + высота + подПанелью);
    // The width stays at the drawn 6165 twips. The height adds the menu bar above клиент to the
    // fitted frame's foot and the bottom gap.
    resize(platform::Пикселей(6165), меню->sizeHint().height() + Рамка1->y() + Рамка1->height() + подРамкой);
    // Fixing the size to the fitted one keeps the user from resizing away the whole-text layout.
    setFixedSize(size());
}

void Форма26::Form_Load()
{
    // The item is matched exactly, including its leading and trailing blanks.
    темы->Выбрать(QStringLiteral("    1.1 Основные особенности "));
}

void Форма26::Копир_Click()
{
    // The whole text of the panel is copied, not only what is visible.
    platform::ПоместитьВБуфер(Метка1->toPlainText());
}

void Форма26::Выход1_Click()
{
    close();
}
