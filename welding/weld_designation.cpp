/*
 * Builds the weld-designation reference window: six numbered parts, each under a heading in its
 * own colour. The standards list drives parts 1 to 3, and seven option buttons drive part 6.
 * Choosing a standard clears the method list and its meaning, then fills the name, scope and
 * weld-code labels and lists that standard's codes; choosing a code shows its meaning for the
 * selected standard. Разместить lays everything out from top to bottom once all controls exist,
 * sizes each text label for the longest text it may hold, and makes the window taller when the
 * content needs it.
 */
#include "welding/weld_designation.h"

#include "platform/behaviours.h"
#include "platform/windows.h"
#include "tool_window/keyed_table.h"
#include "welding/reference_controls.h"
#include "welding/weld_designation_tables.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace {

const QColor Лиловый(128, 0, 128);
const QColor Зелёный(0, 128, 0);
const QColor Бордовый(128, 0, 0);
const QColor Коричневый(128, 64, 64);

QFont Жирный()
{
    return platform::Шрифт(QStringLiteral("MS Sans Serif"), 8.25, true);
}

// A heading line: bold, one line.
QLabel* Заголовок(QWidget* parent, const QString& имя, const QString& текст, const QColor& цвет = Qt::black)
{
    // A zero geometry for now; Разместить gives each heading its place and its 16-pixel height.
    QLabel* метка = kit::Надпись(parent, имя, текст, 0, 0, 0, 0);
    // With wrapping off, a heading longer than its width is cut rather than broken onto a second
    // line that its height could not show.
    метка->setWordWrap(false);
    метка->setFont(Жирный());
    welding::ЦветТекста(метка, цвет);
    return метка;
}

// A heading whose run of blanks holds a picture. Its text stays as written; the run is drawn
// at least `просвет` pixels wide, wider than the blanks in today's font, so the picture set
// there touches neither word.
class ЗаголовокСоЗнаком : public QLabel {
public:
    ЗаголовокСоЗнаком(const QString& текст, QWidget* parent, int просвет)
        : QLabel(текст, parent)
        , просвет(просвет)
    {
    }

    // The run of blanks as drawn: its left edge from the label's left, and its width.
    int НачалоПросвета() const { return contentsRect().left() + fontMetrics().horizontalAdvance(Части().до); }
    // The run is drawn at the wider of its measured advance and the minimum: four blanks measuring
    // 12 pixels with a minimum of 18 are drawn 18 wide.
    int ШиринаПросвета() const { return std::max(fontMetrics().horizontalAdvance(Части().пробелы), просвет); }

protected:
    // Without a double blank the label paints as usual. Otherwise it draws the text before the
    // run, then the text after it starting past the run's drawn width; the blanks themselves are
    // never drawn, so the gap can be wider than they are.
    void paintEvent(QPaintEvent* событие) override
    {
        const auto [до, пробелы, после] = Части();
        if (пробелы.isEmpty()) {
            QLabel::paintEvent(событие);
            return;
        }
        QPainter художник(this);
        const QRect место = contentsRect();
        style()->drawItemText(
            &художник, место, int(alignment()), palette(), isEnabled(), до, foregroundRole());
        style()->drawItemText(&художник, место.adjusted(НачалоПросвета() + ШиринаПросвета(), 0, 0, 0),
            int(alignment()), palette(), isEnabled(), после, foregroundRole());
    }

private:
    struct Разбор {
        QString до, пробелы, после;
    };
    // Splits the text at its first double blank, and the run takes in every blank that follows. "4
    // - Знак    и размеры…" gives "4 - Знак", four blanks, and "и размеры…"; text with no double
    // blank is returned whole as the first part.
    Разбор Части() const
    {
        const QString& весь = text();
        const int начало = int(весь.indexOf(QStringLiteral("  ")));
        if (начало < 0)
            return { весь, {}, {} };
        int конец = начало;
        while (конец < весь.size() && весь[конец] == QLatin1Char(' '))
            ++конец;
        return { весь.left(начало), весь.mid(начало, конец - начало), весь.mid(конец) };
    }

    int просвет;
};

QListWidget* СписокКодов(QWidget* parent, const QString& имя, const QColor& цвет)
{
    auto* список = new QListWidget(parent);
    список->setObjectName(имя);
    welding::ЦветТекста(список, цвет);
    return список;
}

} // namespace

Форма32::Форма32()
    : ОкноИнструмента({ .имя = QStringLiteral("Форма32"),
        .заголовок = QStringLiteral("Обозначения СШ"),
        .ширина = 7590,
        .высота = 6585 })
{
    // Autofill is on, so the white fills the whole window and not just the children.
    welding::ЦветФона(this, Qt::white);
    welding::ЗначокОкна(this, QStringLiteral(":/weld_designation/icon.svg"));

    Метка1 = Заголовок(this, QStringLiteral("Метка1"),
        QStringLiteral("Условное обозначение сварных швов на чертежах (ГОСТ 2.312-72)"), Лиловый);
    Изображение1 = welding::Изображение(this, QStringLiteral("Изображение1"),
        QStringLiteral(":/weld_designation/diagram.svg"), 0, 0, 340, 100);
    // The size is in twips; Разместить sets its place from the window width.
    Комманда2 = kit::КнопкаВыход(this, QStringLiteral("Комманда2"), 0, 0, 1095, 375);
    Комманда2->setFont(Жирный());

    Метка2 = Заголовок(this, QStringLiteral("Метка2"),
        QStringLiteral("1 - Стандарт на тип и конструктивные элементы швов"), Зелёный);
    Список1 = СписокКодов(this, QStringLiteral("Список1"), Зелёный);
    for (const welding::СтандартШва& стандарт : welding::СтандартыШвов())
        Список1->addItem(QString::fromUtf16(стандарт.ключ));
    // Only the widths given here last: Разместить keeps them but replaces the places and heights.
    Метка1_2 = welding::НадписьВРамке(this, QStringLiteral("Метка1_2"), 0, 0, 2175, 1395);
    // The leading blanks indent this heading text. It stays only until a standard is selected,
    // which Список1_Click does at load through the connection made below.
    Метка1_2->setText(QStringLiteral("        Наименование ГОСТа"));
    Метка1_3 = welding::НадписьВРамке(this, QStringLiteral("Метка1_3"), 0, 0, 4095, 1395);
    Метка1_3->setText(QStringLiteral("         Область распространения"));
    for (QLabel* метка : { Метка1_2, Метка1_3 })
        welding::ЦветТекста(метка, Зелёный);

    // A plain container for parts 2 to 4, so their places are counted from its top left.
    Рисунок3 = new QWidget(this);
    Рисунок3->setObjectName(QStringLiteral("Рисунок3"));
    Метка3 = Заголовок(Рисунок3, QStringLiteral("Метка3"),
        QStringLiteral("2 - Буквенно-цифровое обозначение шва по стандарту:"));
    Метка8 = welding::НадписьВРамке(Рисунок3, QStringLiteral("Метка8"), 0, 0, 7335, 495);
    Метка4 = Заголовок(Рисунок3, QStringLiteral("Метка4"),
        QStringLiteral("3 - Условное обозначение способа сварки по стандарту:"), Бордовый);
    Список2 = СписокКодов(Рисунок3, QStringLiteral("Список2"), Бордовый);
    Метка_способ = kit::Надпись(Рисунок3, QStringLiteral("Метка_способ"), {}, 0, 0, 6495, 585);
    Метка_способ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    welding::ЦветТекста(Метка_способ, Коричневый);
    // The sign's 12 pixels and three clear ones on either side.
    Метка5 = new ЗаголовокСоЗнаком(
        QStringLiteral("4 - Знак    и размеры катета шва (для угловых швов)"), Рисунок3, 12 + 2 * 3);
    Метка5->setObjectName(QStringLiteral("Метка5"));
    Метка5->setFont(Жирный());
    Метка5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    welding::ЦветТекста(Метка5, Qt::black);
    Рисунок1 = welding::Изображение(
        Рисунок3, QStringLiteral("Рисунок1"), QStringLiteral(":/weld_designation/fillet.svg"), 0, 0, 12, 12);
    // The picture is drawn at 12 pixels, but its box is 230 × 255 twips with the picture centred,
    // and Разместить centres that box on the run of blanks.
    Рисунок1->resize(platform::Пикселей(230), platform::Пикселей(255));
    Рисунок1->setAlignment(Qt::AlignCenter);

    Метка6 = Заголовок(this, QStringLiteral("Метка6"),
        QStringLiteral("5 - Размеры и знаки, обозначающие характер прерывистого шва"));

    Рисунок2 = new QWidget(this);
    Рисунок2->setObjectName(QStringLiteral("Рисунок2"));
    Метка7 = Заголовок(Рисунок2, QStringLiteral("Метка7"),
        QStringLiteral("6 - Вспомогательные знаки для обозначения сварных швов"), Лиловый);
    // The seven options share one group. Their picture names start at Изображение2, because
    // Изображение1 is the diagram at the top.
    QButtonGroup* знаки = kit::ГруппаОпций(this);
    for (int i = 0; i < 7; ++i) {
        const QString номер = QString::number(i + 1);
        Изображения[i] = welding::Изображение(Рисунок2, QStringLiteral("Изображение%1").arg(i + 2),
            QStringLiteral(":/weld_designation/sign%1.svg").arg(номер), 0, 0, 20, 20);
        Знаки[i] = kit::Опция(
            Рисунок2, знаки, QStringLiteral("Знак") + номер, QStringLiteral("Опция") + номер, 0, 0, 255, 255);
        kit::ПриВыборе(Знаки[i], [this] { Знак(); });
        // A click on the picture selects nothing: it writes the selected sign's text again.
        platform::ПриСобытии(Изображения[i], QEvent::MouseButtonPress, [this] { Знак(); });
    }
    Метка_знак = welding::НадписьВРамке(Рисунок2, QStringLiteral("Метка_знак"), 0, 0, 3975, 615);
    welding::ЦветТекста(Метка_знак, Лиловый);
    for (QLabel* метка : { Метка8, Метка_способ, Метка_знак })
        метка->setFont(Жирный());

    // Layout runs once every control exists, because it measures each label with all the texts
    // that label may show.
    Разместить();

    // The connections come before the load selections, so selecting the first standard fills its
    // labels and code list.
    connect(Список1, &QListWidget::itemSelectionChanged, this, [this] { Список1_Click(); });
    connect(Список2, &QListWidget::itemSelectionChanged, this, [this] { Список2_Click(); });

    // Load. No method code is chosen: the first standard offers none.
    Список1->setCurrentRow(0);
    Знаки[0]->setChecked(true);
}

void Форма32::Разместить()
{
    const int ширина = width();
    const int слева = 6;
    Метка1->setGeometry(слева, 4, ширина - 2 * слева, 16);
    Изображение1->move(слева, 22);
    Комманда2->move(ширина - слева - Комманда2->width() - 20, 60);
    Метка2->setGeometry(слева, 126, ширина - 2 * слева, 16);

    // Part 1: the list and the two labels side by side, as high as the longest name or scope needs.
    int y = 144;
    QStringList названия, области, швы;
    for (const welding::СтандартШва& стандарт : welding::СтандартыШвов()) {
        названия << QString::fromUtf16(стандарт.название);
        области << QString::fromUtf16(стандарт.область);
        швы << QString::fromUtf16(стандарт.швы);
    }
    // The list shows all eight standards; the labels their longest name and scope.
    const int всеСтандарты = Список1->sizeHintForRow(0) * Список1->count() + 2 * Список1->frameWidth();
    // All three share one height so their tops and bottoms line up; each label is measured at its
    // own width.
    const int строка = std::max({ всеСтандарты, welding::ВысотаДляТекстов(Метка1_2, названия),
        welding::ВысотаДляТекстов(Метка1_3, области) });
    Список1->setGeometry(слева, y, platform::Пикселей(1095), строка);
    // right() is a control's last pixel column, so adding 4 leaves three clear pixels between
    // neighbours.
    Метка1_2->setGeometry(Список1->geometry().right() + 4, y, Метка1_2->width(), строка);
    Метка1_3->setGeometry(Метка1_2->geometry().right() + 4, y, Метка1_3->width(), строка);
    y += строка + 4;

    // Parts 2 to 4 in their container.
    const int внутри = 4;
    Метка3->setGeometry(внутри, 0, ширина - 2 * внутри, 16);
    Метка8->move(внутри, 18);
    // Sized for the longest weld-code text of every standard, so switching standards never cuts
    // its text off.
    Метка8->resize(Метка8->width(), welding::ВысотаДляТекстов(Метка8, швы));
    int yy = Метка8->geometry().bottom() + 4;
    QStringList значения;
    for (const welding::СпособСварки& способ : welding::СпособыСварки())
        значения << QString::fromUtf16(способ.значение);
    // The heading stops short of the method list on the right: 855 twips for the list plus 8
    // pixels.
    Метка4->setGeometry(внутри, yy, ширина - 2 * внутри - platform::Пикселей(855) - 8, 16);
    Список2->setGeometry(
        ширина - 4 - внутри - platform::Пикселей(855), yy, platform::Пикселей(855), platform::Пикселей(810));
    Метка_способ->move(внутри, yy + 18);
    Метка_способ->resize(Метка_способ->width(), welding::ВысотаДляТекстов(Метка_способ, значения));
    // Part 4 starts below whichever is lower, the meaning label or the list.
    yy = std::max(Метка_способ->geometry().bottom(), Список2->geometry().bottom()) + 4;
    Метка5->setGeometry(внутри, yy, ширина - 2 * внутри, 16);
    // The sign's picture, centred in its box, sits in the middle of the run of blanks after
    // "Знак" as the heading draws it.
    const auto* сЗнаком = static_cast<const ЗаголовокСоЗнаком*>(Метка5);
    const int знак = Рисунок1->pixmap().width();
    // The box is placed so that its centred picture lands in the middle of the run. With the run
    // 60 pixels in and 18 wide, a 12-pixel picture and a 15-pixel box, the box goes to 4 + 60 + 3
    // − 1 = 66, and the picture then starts at 67, which is three pixels into the run that begins
    // at 64.
    Рисунок1->move(внутри + сЗнаком->НачалоПросвета() + (сЗнаком->ШиринаПросвета() - знак) / 2
            - (Рисунок1->width() - знак) / 2,
        yy + (Метка5->height() - Рисунок1->height()) / 2);
    // yy + 18 takes in Метка5's 16 pixels and a 2-pixel margin below them.
    Рисунок3->setGeometry(2, y, ширина - 4, yy + 18);
    y += Рисунок3->height() + 2;

    Метка6->setGeometry(слева, y, ширина - 2 * слева, 16);
    y += 18;

    // Part 6: the seven signs, each above its option, and the meaning beside the row.
    Метка7->setGeometry(внутри, 0, ширина - 2 * внутри, 16);
    // Each sign with its option takes one 360-twip step; the meaning label starts after the
    // seventh step.
    const int шаг = platform::Пикселей(360);
    for (int i = 0; i < 7; ++i) {
        Изображения[i]->move(внутри + 4 + i * шаг, 19);
        Знаки[i]->move(внутри + 5 + i * шаг, 42);
    }
    QStringList тексты;
    for (const char16_t* текст : welding::ЗначенияЗнаков())
        тексты << QString::fromUtf16(текст);
    Метка_знак->move(внутри + 8 + 7 * шаг, 19);
    Метка_знак->resize(Метка_знак->width(), welding::ВысотаДляТекстов(Метка_знак, тексты));
    // 59 keeps the option row, placed at 42, inside the container when the meaning label is
    // shorter.
    Рисунок2->setGeometry(2, y, ширина - 4, std::max(Метка_знак->geometry().bottom(), 59) + 4);
    y += Рисунок2->height() + 2;

    // The window only grows: one that is already tall enough keeps its height, and a taller one is
    // fixed at the content's height.
    if (y > height())
        setFixedSize(ширина, y);
}

// Runs before each standard is handled, so no codes or meaning from the previous standard remain.
void Форма32::Способ()
{
    Список2->clear();
    Метка_способ->setText({});
}

// Writes the meaning of the first checked option; the index follows ЗначенияЗнаков. If no option
// is checked, the label keeps its text.
void Форма32::Знак()
{
    const auto тексты = welding::ЗначенияЗнаков();
    for (int i = 0; i < 7; ++i) {
        if (Знаки[i]->isChecked()) {
            Метка_знак->setText(QString::fromUtf16(тексты[i]));
            return;
        }
    }
}

void Форма32::Список1_Click()
{
    Способ();
    const QList<QListWidgetItem*> выбран = Список1->selectedItems();
    // With nothing selected, the name, scope and code labels keep the last standard's text, and
    // only the method part has been cleared.
    if (выбран.isEmpty())
        return;
    const welding::СтандартШва* стандарт
        = kit::НайтиПоКлючу(welding::СтандартыШвов(), выбран.first()->text(), &welding::СтандартШва::ключ);
    if (!стандарт)
        return;
    Метка1_2->setText(QString::fromUtf16(стандарт->название));
    Метка1_3->setText(QString::fromUtf16(стандарт->область));
    Метка8->setText(QString::fromUtf16(стандарт->швы));
    // Adding the codes selects none of them, so the method meaning stays empty until a code is
    // clicked.
    Список2->addItems(welding::КодыСтандарта(*стандарт));
}

void Форма32::Список2_Click()
{
    const QList<QListWidgetItem*> выбран = Список2->selectedItems();
    const QList<QListWidgetItem*> стандарт = Список1->selectedItems();
    // A code's meaning depends on both the code and the standard, so both must be selected. When
    // no meaning is found, the label keeps its text.
    if (выбран.isEmpty() || стандарт.isEmpty())
        return;
    if (const std::optional<QString> значение
        = welding::ЗначениеСпособа(выбран.first()->text(), стандарт.first()->text()))
        Метка_способ->setText(*значение);
}
