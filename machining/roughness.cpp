/*
 * Builds the surface roughness sheet: fixed labels whose texts come from the roughness text table
 * by object name, three reference pictures, and a framed group where a combo box of direction
 * types swaps the pattern and sign shown. The constructor renders every direction type's pattern
 * and sign once into hidden labels kept in Хранимые, keyed by picture number. Комбо1_Click then
 * looks the chosen type up and copies those two stored pixmaps into the visible Изображение1 and
 * Изображение8. Places and sizes of controls are in twips, converted by platform::Пикселей, while
 * picture sizes are pixels.
 */
#include "machining/roughness.h"

#include "machining/controls.h"
#include "machining/roughness_texts.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "tool_window/keyed_table.h"

#include <QPalette>

namespace {

const QColor Лиловый(128, 0, 128);

// Sets both the WindowText and Text roles, so the colour reaches the text whichever of the two
// roles the widget draws with. The widget gets a changed copy of its own palette, so its other
// roles stay as they were.
void ЦветТекста(QWidget* элемент, const QColor& цвет)
{
    QPalette палитра = элемент->palette();
    палитра.setColor(QPalette::WindowText, цвет);
    палитра.setColor(QPalette::Text, цвет);
    элемент->setPalette(палитра);
}

// The label's text is looked up by the label's own object name, so its wording lives only in the
// roughness text table. Top-left alignment lets a longer text grow downward from a fixed top.
QLabel* Надпись(QWidget* parent, const QString& имя, double l, double t, double w, double h)
{
    QLabel* метка = kit::Надпись(parent, имя, machining::ТекстШероховатостиДля(имя), l, t, w, h);
    метка->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return метка;
}

// An image control holding the picture at its pixel size; its place in twips.
QLabel* Изображение(
    QWidget* parent, const QString& имя, const QString& файл, double l, double t, QSize размер)
{
    auto* рисунок = new QLabel(parent);
    рисунок->setObjectName(имя);
    рисунок->setGeometry(QRect(QPoint(platform::Пикселей(l), platform::Пикселей(t)), размер));
    // The pixmap is rendered at the given pixel size. A later resize of the label enlarges only
    // its area; the picture keeps that size and sits at the alignment's corner.
    рисунок->setPixmap(platform::Картинка(QStringLiteral(":/roughness/") + файл, размер));
    return рисунок;
}

// The stored pictures of the direction types. The circular patterns are drawn square and
// shown at the pattern box's height, so they stay clear of the sign below.
QSize РазмерУзора(int номер)
{
    // Pattern 2, the one shown at opening, is 151×59 pixels, patterns 6 and 7 are 62×59, and any
    // other number gets 151×57. Signs never come through here; they are always 88×52.
    if (номер == 2)
        return { 151, 59 };
    if (номер == 6 || номер == 7)
        return { 62, 59 };
    return { 151, 57 };
}

} // namespace

// The window's width and height are twips like every other geometry here. The white background is
// filled automatically behind the pictures.
Форма27::Форма27()
    : ОкноИнструмента({ .имя = QStringLiteral("Форма27"),
        .заголовок = QStringLiteral("Шероховатость"),
        .ширина = 9075,
        .высота = 6345 })
{
    QPalette белый = palette();
    белый.setColor(QPalette::Window, Qt::white);
    setPalette(белый);
    setAutoFillBackground(true);
    machining::ЗначокОкна(this, QStringLiteral(":/roughness/icon.svg"));

    Метка1 = Надпись(this, QStringLiteral("Метка1"), 120, 0, 6615, 375);
    Метка1->setFont(platform::Шрифт(QStringLiteral("MS Sans Serif"), 8.25, false, true));
    ЦветТекста(Метка1, QColor(0, 0, 128));
    // The signs picture is rendered at 77×157 pixels and its label then widened to 1215×2415
    // twips, with the picture pinned to the top left.
    Рисунок2 = Изображение(
        this, QStringLiteral("Рисунок2"), QStringLiteral("signs.svg"), 120, 360, QSize(77, 157));
    Рисунок2->resize(platform::Пикселей(1215), platform::Пикселей(2415));
    Рисунок2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Метка2 = Надпись(this, QStringLiteral("Метка2"), 1320, 360, 4095, 495);
    Метка3 = Надпись(this, QStringLiteral("Метка3"), 1320, 840, 4215, 495);
    Метка4 = Надпись(this, QStringLiteral("Метка4"), 1320, 1320, 3975, 495);
    Метка5 = Надпись(this, QStringLiteral("Метка5"), 1320, 1800, 3975, 495);
    Метка6 = Надпись(this, QStringLiteral("Метка6"), 1320, 2280, 4095, 495);

    Рамка1 = kit::Рамка(this, QStringLiteral("Рамка1"),
        machining::ТекстШероховатостиДля(QStringLiteral("Рамка1")), 5880, 240, 2775, 2655);
    ЦветТекста(Рамка1, Лиловый);
    QStringList типы;
    // The combo items are the direction types' texts in table order. Комбо1_Click finds a type by
    // this same text, so an item matches its table entry exactly.
    for (const machining::НаправлениеНеровностей& направление : machining::НаправленияНеровностей())
        типы << QString::fromUtf16(направление.тип);
    Комбо1 = kit::Список(
        Рамка1, QStringLiteral("Комбо1"), типы, 240, 240, 2295, 315, [this] { Комбо1_Click(); });
    ЦветТекста(Комбо1, Лиловый);
    // Изображение1 and Изображение8 are the visible pattern and sign. After this they only receive
    // pixmaps copied from the stored labels.
    Изображение1 = Изображение(
        Рамка1, QStringLiteral("Изображение1"), QStringLiteral("pattern2.svg"), 240, 720, РазмерУзора(2));
    Изображение1->resize(platform::Пикселей(2265), platform::Пикселей(885));
    Изображение1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Метка7 = Надпись(Рамка1, QStringLiteral("Метка7"), 120, 2040, 1095, 255);
    ЦветТекста(Метка7, Лиловый);
    Изображение8 = Изображение(Рамка1, QStringLiteral("Изображение8"), QStringLiteral("opening_sign.svg"),
        1200, 1800, QSize(88, 52));
    for (const machining::НаправлениеНеровностей& направление : machining::НаправленияНеровностей()) {
        for (int номер : { направление.узор, направление.знак }) {
            // A number counts as a pattern exactly when it equals that type's pattern number. That
            // choice sets both the file name, pattern<n> or sign<n>, and the size.
            const bool узор = номер == направление.узор;
            QLabel* рисунок = Изображение(Рамка1, QStringLiteral("Изображение%1").arg(номер),
                (узор ? QStringLiteral("pattern%1.svg") : QStringLiteral("sign%1.svg")).arg(номер), 0, 0,
                узор ? РазмерУзора(номер) : QSize(88, 52));
            // These labels are never shown. They only hold rendered pixmaps, stored by number in
            // Хранимые for Комбо1_Click to read with at().
            рисунок->hide();
            Хранимые[номер] = рисунок;
        }
    }

    Рисунок1 = Изображение(
        this, QStringLiteral("Рисунок1"), QStringLiteral("classes.svg"), 120, 2880, QSize(351, 223));
    Рисунок1->resize(platform::Пикселей(5415), platform::Пикселей(3375));
    Рисунок1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Метка8 = Надпись(this, QStringLiteral("Метка8"), 5760, 3000, 3255, 855);
    Изображение15 = Изображение(
        this, QStringLiteral("Изображение15"), QStringLiteral("greatest.svg"), 5880, 3840, QSize(181, 29));
    Метка9 = Надпись(this, QStringLiteral("Метка9"), 5760, 4320, 3255, 855);
    Изображение16 = Изображение(
        this, QStringLiteral("Изображение16"), QStringLiteral("least.svg"), 5880, 5160, QSize(181, 29));
    for (QLabel* метка : { Метка8, Метка9 })
        ЦветТекста(метка, QColor(0, 0, 255));
    // Today's font needs more room than the labels were given: a label grows downward and what
    // stands under it moves down with it.
    int сдвиг = 0;
    for (auto [метка, ниже] : { std::pair { Метка8, Изображение15 }, std::pair { Метка9, Изображение16 } }) {
        метка->move(метка->x(), метка->y() + сдвиг);
        // сдвиг adds up how much each label grew. If Метка8 needs 20 pixels more, Изображение15
        // moves down 20. Метка9 then moves down 20 itself, and if it needs 10 more, Изображение16
        // moves down 30. A label never shrinks.
        сдвиг += std::max(0, метка->heightForWidth(метка->width()) - метка->height());
        метка->resize(метка->width(), std::max(метка->height(), метка->heightForWidth(метка->width())));
        ниже->move(ниже->x(), ниже->y() + сдвиг);
    }

    Комманда1 = kit::КнопкаВыход(this, QStringLiteral("Комманда1"), 7800, 5880, 1095, 350);

    // Only sets the shown text. The pictures shown at opening are the ones given when Изображение1
    // and Изображение8 were created.
    Комбо1->setEditText(QStringLiteral("Параллельное"));
}

void Форма27::Комбо1_Click()
{
    // A text that matches no type's тип, typed or empty, finds nothing and leaves both pictures as
    // they were.
    const machining::НаправлениеНеровностей* направление = kit::НайтиПоКлючу(
        machining::НаправленияНеровностей(), Комбо1->currentText(), &machining::НаправлениеНеровностей::тип);
    if (!направление)
        return;
    // Every type's pattern and sign numbers were stored in the constructor, so at() finds both
    // numbers of any type found here.
    Изображение1->setPixmap(Хранимые.at(направление->узор)->pixmap());
    Изображение8->setPixmap(Хранимые.at(направление->знак)->pixmap());
}
