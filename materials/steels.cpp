/*
 * Builds the steels-and-alloys window: a menu bar over a client widget that holds four panels, of
 * which Показать leaves one visible and sizes the window to it. The grades panel chains its
 * controls: an option chooses a group, the structural and tool groups fill the kind list N, and a
 * selected kind fills the grade list S and its title in Метка10; the other two groups skip N and
 * fill S at once. The text and element panels are filled once in the constructor. Form_Load runs
 * last and opens the grades panel with a kind selected.
 */
#include "materials/steels.h"

#include "materials/lists.h"
#include "materials/look.h"
#include "materials/steel_grades.h"
#include "materials/steel_texts.h"
#include "platform/system.h"
#include "platform/windows.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace materials;
using platform::Пикселей;

namespace {

// The structural and the tool option, their kind-list text, two panel captions and the top edge
// all use these two colours.
const QColor ТёмноКрасный(128, 0, 0);
const QColor ТёмноСиний(0, 0, 128);

// An option whose caption wraps within its box, as a long caption must.
class ОпцияСПереносом : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // The style draws the button with its text cleared, so only the indicator appears; the caption
    // is then drawn wrapped into the contents rectangle the style reserves beside it.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton вид;
        initStyleOption(&вид);
        вид.text.clear();
        painter.drawControl(QStyle::CE_RadioButton, вид);
        const QRect место = style()->subElementRect(QStyle::SE_RadioButtonContents, &вид, this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(место, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
    }
    // The whole widget rectangle is clickable, so a click on the second or third line of the
    // wrapped caption still checks the option.
    bool hitButton(const QPoint& точка) const override { return rect().contains(точка); }
};

// A column of element pairs, wrapped at its runs of blanks only.
class ПарыЭлементов : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // The label's own rendering is bypassed: the text goes through НеразрывныеПары, so a pair's
    // hyphen is never a wrap point, in the label's text colour.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(
            contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, НеразрывныеПары(text()));
    }
};

// A panel: its background, and its caption in a colour of its own.
QGroupBox* Панель(
    QWidget* parent, const QString& имя, const QString& подпись, const QColor& фон, const QColor& цвет)
{
    // Placed at 120, 100 with no size; Показать sets its size each time the panel is shown.
    QGroupBox* панель = kit::Рамка(parent, имя, подпись, 120, 100, 0, 0);
    // The selectors name this one group box by object name, so background and border do not
    // cascade to its children; the 7px top margin leaves the room the title sits in.
    панель->setStyleSheet(u"QGroupBox#%1{background:%2;border:1px solid rgb(160,160,160);margin-top:7px;}"
                          "QGroupBox#%1::title{subcontrol-origin:margin;left:8px;color:%3;}"_s.arg(
                              имя, фон.name(), цвет.name()));
    return панель;
}

QPlainTextEdit* Текст(
    QWidget* parent, const QString& имя, const QString& текст, double l, double t, double w, double h)
{
    auto* поле = new QPlainTextEdit(parent);
    поле->setObjectName(имя);
    // Shown as paragraphs; the text keeps its CR LF.
    поле->setPlainText(QString(текст).replace(u"\r\n"_s, u"\n"_s));
    поле->setReadOnly(true);
    // Lines wrap at the field's width with no horizontal bar, and the paragraphs scroll on a bar
    // that is always shown.
    поле->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    поле->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    platform::Твипы(поле, l, t, w, h);
    return поле;
}

QLabel* Элементы(
    QWidget* parent, const QString& имя, const QString& пары, double l, double t, double w, double h)
{
    QLabel* метка = new ПарыЭлементов(пары, parent);
    метка->setObjectName(имя);
    // The wrap and alignment flags match what the paintEvent of ПарыЭлементов draws; that paint
    // uses its own flags and ignores these.
    метка->setWordWrap(true);
    метка->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::Твипы(метка, l, t, w, h);
    // White with purple text, standing over Рисунок1, which takes the system base colour.
    Покрасить(метка, Qt::white, QColor(128, 0, 128));
    return метка;
}

} // namespace

Форма48::Форма48()
    : ОкноИнструмента(
        { .имя = u"Форма48"_s, .заголовок = u"Стали и сплавы"_s, .ширина = 6015, .высота = 5490 })
{
    setFont(platform::Шрифт(u"MS Sans Serif"_s, 8.25, true));
    Покрасить(this, QColor(224, 224, 224), Qt::black);

    Меню = new QMenuBar(this);
    Меню->setObjectName(u"Меню"_s);
    // Each entry is an action directly on the bar, with no submenu, connected straight to its
    // handler.
    auto пункт = [this](const QString& имя, const QString& текст, void (Форма48::*обработчик)()) {
        QAction* действие = Меню->addAction(текст);
        действие->setObjectName(имя);
        connect(действие, &QAction::triggered, this, обработчик);
        return действие;
    };
    Марки = пункт(u"Марки"_s, u"Марки"_s, &Форма48::Марки_Click);
    Обозначения = пункт(u"Обозначения"_s, u"Обозначения"_s, &Форма48::Обозначения_Click);
    Определения = пункт(u"Определения"_s, u"Определения"_s, &Форма48::Определения_Click);
    Хим = пункт(u"Хим"_s, u"Хим. элементы"_s, &Форма48::Хим_Click);

    Клиент = new QWidget(this);
    Клиент->setObjectName(u"Клиент"_s);
    // The layout's menu-bar slot puts Меню above Клиент with no margins, so Клиент's top edge is
    // the bottom of the menu bar, where paintEvent draws.
    auto* раскладка = new QVBoxLayout(this);
    раскладка->setContentsMargins(0, 0, 0, 0);
    раскладка->setSpacing(0);
    раскладка->setMenuBar(Меню);
    раскладка->addWidget(Клиент);

    // The grades, on the system's window background and window text.
    const QColor фонОкна = QApplication::palette().color(QPalette::Base);
    // All four panels are children of Клиент, so their twip positions are measured below the menu
    // bar.
    Рамка3 = Панель(Клиент, u"Рамка3"_s, u" Марки сталей и сплавов "_s, фонОкна,
        QApplication::palette().color(QPalette::Text));
    auto* группы = kit::ГруппаОпций(Рамка3);
    Опция1 = kit::Опция(Рамка3, группы, u"Опция1"_s, u"- конструкционные"_s, 240, 360, 2055, 375);
    Опция2 = kit::Опция(Рамка3, группы, u"Опция2"_s, u"- инструментальные"_s, 240, 720, 2175, 375);
    // Built by hand to get the wrapping subclass, so it needs the name, geometry and group
    // membership that kit::Опция gives the other three.
    Опция3
        = new ОпцияСПереносом(u"- коррозионно- стойкие, жаростойкие, жаропрочные, износостойкие"_s, Рамка3);
    Опция3->setObjectName(u"Опция3"_s);
    platform::Твипы(Опция3, 240, 1080, 2535, 855);
    группы->addButton(Опция3);
    Опция4 = kit::Опция(Рамка3, группы, u"Опция4"_s, u"- для отливок"_s, 240, 2040, 1815, 255);
    Покрасить(Опция1, Qt::white, ТёмноКрасный);
    Покрасить(Опция2, Qt::white, ТёмноСиний);
    Покрасить(Опция3, Qt::white, QColor(192, 0, 0));
    Покрасить(Опция4, Qt::white, QColor(128, 128, 0));

    Стрелка = new QLabel(Рамка3);
    Стрелка->setObjectName(u"Стрелка"_s);
    platform::Твипы(Стрелка, 2400, 480, 645, 435);
    // The pixmap is rendered at the label's size, which Твипы has just set; reversing the two
    // lines would render it at the default size.
    Стрелка->setPixmap(platform::Картинка(u":/Форма48/arrow.svg"_s, Стрелка->size()));

    // N lies right of the arrow and holds the kinds; S lies below the options and holds the
    // grades, with their title in Метка10 to its right.
    N = СписокВыбора(Рамка3, u"N"_s, 3120, 480, 2295, 1005);
    S = СписокВыбора(Рамка3, u"S"_s, 120, 2400, 1935, 1980);
    Метка10 = kit::Надпись(Рамка3, u"Метка10"_s, u"Метка10"_s, 2160, 3120, 3135, 1215);
    Метка10->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Покрасить(Метка10, Qt::white, Qt::black);

    // Handlers are attached only after every control of the panel exists, since Опция1_Click
    // touches N, S, Стрелка and Метка10.
    kit::ПриВыборе(Опция1, [this] { Опция1_Click(); });
    kit::ПриВыборе(Опция2, [this] { Опция2_Click(); });
    kit::ПриВыборе(Опция3, [this] { Опция3_Click(); });
    kit::ПриВыборе(Опция4, [this] { Опция4_Click(); });
    // By the rule in lists.h this also runs when clearing N drops its selection, not only on a
    // click.
    ПриСменеВыбора(N, [this] { N_Click(); });

    // The designation rules and the definitions.
    Рамка2 = Панель(Клиент, u"Рамка2"_s, u" Обозначения марок сталей и сплавов "_s, Qt::white, ТёмноКрасный);
    Текст2 = Текст(Рамка2, u"Текст2"_s, ОбозначенияМарок, 120, 240, 6375, 3615);
    Рамка4
        = Панель(Клиент, u"Рамка4"_s, u"Основные определения и понятия "_s, Qt::white, QColor(128, 64, 64));
    Текст1 = Текст(Рамка4, u"Текст1"_s, ОсновныеОпределения, 120, 240, 6735, 3375);

    // The chemical elements.
    Рамка1 = Панель(Клиент, u"Рамка1"_s, u" Химические элементы "_s, QColor(255, 255, 192), ТёмноСиний);
    // The base-coloured backdrop the three element columns sit on; their positions are relative to
    // it.
    Рисунок1 = new QWidget(Рамка1);
    Рисунок1->setObjectName(u"Рисунок1"_s);
    Покрасить(Рисунок1, фонОкна, Qt::black);
    platform::Твипы(Рисунок1, 120, 360, 4575, 1815);
    // Today's font runs narrower and its lines taller than the old one: Метка5 takes the height
    // of Метка1 for its eight lines, and two labels are narrowed so two pairs never share a line.
    Метка5 = Элементы(Рисунок1, u"Метка5"_s, ЭлементыМетка5, 120, 120, 1455, 1695);
    Метка1 = Элементы(Рисунок1, u"Метка1"_s, ЭлементыМетка1, 1560, 120, 1275, 1695);
    Метка3 = Элементы(Рисунок1, u"Метка3"_s, ЭлементыМетка3, 3120, 120, 1200, 1575);

    // Focus runs through the options and lists, then the two texts; the labels take no focus.
    QWidget::setTabOrder(Опция1, Опция2);
    QWidget::setTabOrder(Опция2, Опция3);
    QWidget::setTabOrder(Опция3, Опция4);
    QWidget::setTabOrder(Опция4, N);
    QWidget::setTabOrder(N, S);
    QWidget::setTabOrder(S, Текст1);
    QWidget::setTabOrder(Текст1, Текст2);

    // Runs after the handlers and tab order are set, so whatever it triggers finds every control
    // built.
    Form_Load();
}

void Форма48::Скрыть()
{
    // Показать calls this before it shows a panel, so two panels never show together.
    Рамка1->hide();
    Рамка2->hide();
    Рамка3->hide();
    Рамка4->hide();
}

void Форма48::Form_Load()
{
    Опция1->setChecked(true);
    // Finds the kind only among the items N already holds, returning false when it is absent; a
    // match runs N_Click, so S opens with that kind's grades.
    ВыбратьПоТексту(N, u"углеродистая"_s);
    // The top edge is drawn by paintEvent, on every repaint.
    Марки_Click();
}

void Форма48::Показать(
    double ширина, double высота, QGroupBox* панель, double ширинаПанели, double высотаПанели)
{
    Скрыть();
    // The twip size becomes a fixed pixel size, so the user cannot resize the window; each menu
    // entry passes its own, such as 6015 × 5490 for the grades.
    setFixedSize(Пикселей(ширина), Пикселей(высота));
    панель->show();
    // Sized and placed after show, always at 120, 100 twips inside Клиент.
    platform::Твипы(панель, 120, 100, ширинаПанели, высотаПанели);
}

void Форма48::Марки_Click()
{
    // The panel spans 120 to 5810 twips across a window 6015 twips wide.
    Показать(6015, 5490, Рамка3, 5690, 4565);
}

void Форма48::Обозначения_Click()
{
    Показать(6880, 4800, Рамка2, 6535, 3895);
}

void Форма48::Определения_Click()
{
    Показать(7150, 4630, Рамка4, 6850, 3740);
}

void Форма48::Хим_Click()
{
    Показать(5200, 3200, Рамка1, 4850, 2280);
}

void Форма48::Опция1_Click()
{
    // The previous group's kinds and grades go first; N is then made 1750 twips tall for the eight
    // structural kinds.
    N->clear();
    N->resize(N->width(), Пикселей(1750));
    N->show();
    S->clear();
    Стрелка->show();
    // Level with Опция1, whose top is 360 twips; Опция2_Click moves it to 700, level with its
    // option.
    Стрелка->move(Стрелка->x(), Пикселей(350));
    // Only the text colour changes; the current Base colour is passed back as the background.
    Покрасить(N, N->palette().color(QPalette::Base), ТёмноКрасный);
    Метка10->clear();
    // No kind is selected after filling, so S stays empty until one is chosen.
    N->addItems(ВидыСталей(ГруппаСталей::Конструкционные));
}

void Форма48::Опция2_Click()
{
    N->show();
    // Back to 1005 twips, the height N was built with, enough for the five tool kinds.
    N->resize(N->width(), Пикселей(1005));
    N->clear();
    N->addItems(ВидыСталей(ГруппаСталей::Инструментальные));
    Покрасить(N, N->palette().color(QPalette::Base), ТёмноСиний);
    Стрелка->show();
    Стрелка->move(Стрелка->x(), Пикселей(700));
    Метка10->clear();
    S->clear();
}

void Форма48::Опция3_Click()
{
    // This group has no kinds: N and the arrow are hidden and S takes the group's grades at once,
    // with none selected.
    const СписокМарок группа = МаркиГруппы(ГруппаСталей::Стойкие);
    N->clear();
    Стрелка->hide();
    N->hide();
    Метка10->setText(группа.заглавие);
    Заполнить(S, группа.марки);
}

void Форма48::Опция4_Click()
{
    const СписокМарок группа = МаркиГруппы(ГруппаСталей::ДляОтливок);
    N->clear();
    Метка10->setText(группа.заглавие);
    Стрелка->hide();
    N->hide();
    Заполнить(S, группа.марки);
}

void Форма48::N_Click()
{
    // S is cleared before the lookup, so a selected text that is no kind leaves S empty and
    // Метка10 with its previous title.
    S->clear();
    if (const std::optional<СписокМарок> вид = МаркиВида(ВыбранныйТекст(N))) {
        Метка10->setText(вид->заглавие);
        S->addItems(вид->марки);
    }
}

void Форма48::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Клиент's top in this window's coordinates, that is the bottom of the menu bar; dark blue is
    // drawn there and white one pixel below.
    const int верх = Клиент->y();
    painter.setPen(ТёмноСиний);
    painter.drawLine(0, верх, width(), верх);
    painter.setPen(Qt::white);
    painter.drawLine(0, верх + 1, width(), верх + 1);
}
