/*
 * Builds the tolerances window. On the left is a fixed chart made from two tables, tolerance-kind
 * captions stacked row after row and group words spanning runs of rows, with one SVG of the signs
 * beside them. On the right is a look-up: a size-range list, the quality buttons 5 to 17 with the
 * quality as their button id, a field list, and two framed labels for the upper and lower
 * deviation. Choosing a quality refills the field list and empties the results. Choosing a size or
 * a field runs AA, which asks НайтиОтклонения and shows both deviations or refuses with a message.
 */
#include "machining/limits.h"

#include "machining/controls.h"
#include "machining/limits_tables.h"
#include "platform/number.h"
#include "platform/system.h"
#include "platform/windows.h"

#include <array>

namespace {

// The chart: one caption per sign; a caption of several lines stands beside one tall cell.
struct СтрокаСхемы {
    // Object name of the caption label.
    const char16_t* имя;
    const char16_t* текст;
    // Number of text lines in the caption; the label is строк × Шаг tall.
    int строк;
};

// A group word stands after its run of blanks, which carries it down into the group's rows.
struct ГруппаСхемы {
    const char16_t* имя;
    // Leading blanks put before the group word.
    int пробеловДо;
    const char16_t* текст;
    int пробеловПосле;
    // Index of the chart row where the group starts; its top is ВерхСтрок + перваяСтрока × Шаг.
    int перваяСтрока;
    int строк;
};

// clang-format off
const СтрокаСхемы СтрокиСхемы[] = {
    { u"Метка5", u"Допуск прямолинейности", 1 },
    { u"Метка6", u"Допуск плоскостности", 1 },
    { u"Метка7", u"Допуск круглости", 1 },
    { u"Метка8", u"Допуск цилиндричности", 1 },
    { u"Метка9", u"Допуск профиля продольного сечения", 1 },
    { u"Метка11", u"Допуск параллельности", 1 },
    { u"Метка12", u"Допуск перпендикулярности", 1 },
    { u"Метка13", u"Допуск наклона", 1 },
    { u"Метка14", u"Допуск соосности", 1 },
    { u"Метка15", u"Допуск симметричности", 1 },
    { u"Метка16", u"Позиционный допуск ", 1 },
    { u"Метка17", u"Допуск пересечения осей", 1 },
    { u"Метка18", u"Допуск радиального биения\nДопуск торцевого биения\nДопуск биения в заданном направлении", 3 },
    { u"Метка20", u"Допуск полного радиального биения\nДопуск полного торцевого биения\n", 2 },
    { u"Метка21", u"Допуск формы заданного профиля", 1 },
    { u"Метка22", u"Допуск формы заданной поверхности", 1 },
};

// The groups cover rows 0–4, 5–11 and 12–18, which is 5 + 7 + 7 = 19 = ВсегоСтрок, the same total
// as the caption lines of СтрокиСхемы.
const ГруппаСхемы ГруппыСхемы[] = {
    { u"Метка10", 38, u"Допуск формы", 0, 0, 5 },
    { u"Метка19", 57, u"Допуск    располо - жения", 3, 5, 7 },
    { u"Метка23", 34, u"Суммарные допуски  формы и   располо - жения", 4, 12, 7 },
};
// clang-format on

// Chart geometry, twips: the rows start under the column heads, each line of a caption one step.
constexpr double ВерхСтрок = 840, Шаг = 270;
// Each column starts 60 twips after the one before it: 120 + 960 = 1080 before 1140, and 1140 +
// 3540 = 4680 before 4740. The sign column ends at 5520, and the look-up column starts at 5640.
constexpr double ЛевоГрупп = 120, ШиринаГрупп = 960;
constexpr double ЛевоВидов = 1140, ШиринаВидов = 3540;
constexpr double ЛевоЗнаков = 4740, ШиринаЗнаков = 780;
// The chart ends at 840 + 19 × 270 = 5970 twips, within the window's height of 6060.
constexpr int ВсегоСтрок = 19;

// The look-up column.
constexpr double Лево = 5640, Ширина = 2085;

const QString ОшибкаРазмера = QStringLiteral("какие номинальные размеры Вас интересует?");
const QString ОшибкаПоля = QStringLiteral("уточните поле допуска");
const QString ОшибкаДопуска = QStringLiteral("какой допуск Вы хотели бы посмотреть?");

// A bold, centred caption used for the chart's title and column heads and for the look-up title.
QLabel* Заголовок(
    QWidget* окно, const QString& имя, const QString& текст, double l, double t, double w, double h)
{
    QLabel* метка = kit::Надпись(окно, имя, текст, l, t, w, h);
    QFont шрифт = метка->font();
    шрифт.setBold(true);
    метка->setFont(шрифт);
    метка->setAlignment(Qt::AlignCenter);
    return метка;
}

} // namespace

Форма28::Форма28()
    : ОкноИнструмента({ .имя = QStringLiteral("Форма28"),
        .заголовок = QStringLiteral("Допуски"),
        .ширина = 7845,
        .высота = 6060 })
{
    machining::ЗначокОкна(this, QStringLiteral(":/limits/icon.svg"));
    Схема();

    Метка26 = Заголовок(this, QStringLiteral("Метка26"), QStringLiteral("Допуски в системе отверстия"), Лево,
        60, Ширина, 450);
    Метка27 = kit::Надпись(
        this, QStringLiteral("Метка27"), QStringLiteral("Номинальные размеры, мм"), Лево, 540, Ширина, 420);
    // Picking a size range calls НР_Click, which may fill in a default field before the look-up.
    НР = kit::Список(this, QStringLiteral("НР"), machining::ИнтервалыРазмеров(), Лево, 990, Ширина, 315,
        [this] { НР_Click(); });
    НР->setEditText(QStringLiteral("не выбрано"));
    Метка28
        = kit::Надпись(this, QStringLiteral("Метка28"), QStringLiteral("квалитет"), Лево, 1380, Ширина, 255);
    // Квалитеты runs before ПД, ВО and НО exist, and ВыбранКвалитет uses all three, so it checks
    // no button. К5 is checked only at the end of the constructor.
    Квалитеты();
    Метка29 = kit::Надпись(
        this, QStringLiteral("Метка29"), QStringLiteral("поле допуска"), Лево, 2970, 1200, 285);
    Метка29->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // ПД starts empty, is filled for each quality, and runs the look-up directly on a pick.
    ПД = kit::Список(this, QStringLiteral("ПД"), {}, 6900, 2955, 825, 315, [this] { AA(); });
    Метка30 = kit::Надпись(
        this, QStringLiteral("Метка30"), QStringLiteral("верхнее отклонение, мкм"), Лево, 3450, Ширина, 255);
    ВО = machining::Табло(this, QStringLiteral("ВО"), Лево, 3705, Ширина, 315);
    kit::ОтметитьРезультат(ВО);
    Метка31 = kit::Надпись(
        this, QStringLiteral("Метка31"), QStringLiteral("нижнее отклонение, мкм"), Лево, 4170, Ширина, 255);
    НО = machining::Табло(this, QStringLiteral("НО"), Лево, 4425, Ширина, 315);
    kit::ОтметитьРезультат(НО);
    Комманда1 = kit::КнопкаВыход(this, QStringLiteral("Комманда1"), Лево, 5520, Ширина, 375);

    // Load
    К5->setChecked(true);
}

void Форма28::Схема()
{
    Метка1 = Заголовок(this, QStringLiteral("Метка1"),
        QStringLiteral(
            "Указание на чертежах предельных отклонений формы и расположения поверхностей по ГОСТ 2.308-79"),
        120, 60, 5400, 450);
    Метка2 = Заголовок(
        this, QStringLiteral("Метка2"), QStringLiteral("Группа"), ЛевоГрупп, 570, ШиринаГрупп, 255);
    Метка3 = Заголовок(
        this, QStringLiteral("Метка3"), QStringLiteral("Вид допуска"), ЛевоВидов, 570, ШиринаВидов, 255);
    Метка4 = Заголовок(
        this, QStringLiteral("Метка4"), QStringLiteral("Знак"), ЛевоЗнаков, 570, ШиринаЗнаков, 255);

    // Each caption starts where the one above it ended. For example, Метка18 starts 12 steps down,
    // at 840 + 12 × 270 = 4080, and is 3 × 270 = 810 tall.
    double верх = ВерхСтрок;
    for (const СтрокаСхемы& строка : СтрокиСхемы) {
        QLabel* метка = kit::Надпись(this, QString::fromUtf16(строка.имя), QString::fromUtf16(строка.текст),
            ЛевоВидов, верх, ШиринаВидов, строка.строк * Шаг);
        // Without wrapping, a caption breaks only at its "\n", so each line takes exactly one step
        // of height.
        метка->setWordWrap(false);
        верх += строка.строк * Шаг;
    }
    for (const ГруппаСхемы& группа : ГруппыСхемы) {
        // Метка19, for example, becomes 57 blanks, then its word, then 3 blanks, in a label 5
        // steps down (2190) and 7 steps tall (1890).
        const QString текст = QString(группа.пробеловДо, QLatin1Char(' ')) + QString::fromUtf16(группа.текст)
            + QString(группа.пробеловПосле, QLatin1Char(' '));
        QLabel* метка = kit::Надпись(this, QString::fromUtf16(группа.имя), текст, ЛевоГрупп,
            ВерхСтрок + группа.перваяСтрока * Шаг, ШиринаГрупп, группа.строк * Шаг);
        метка->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    Изображение1 = new QLabel(this);
    Изображение1->setObjectName(QStringLiteral("Изображение1"));
    // The geometry is set before the image is rendered, so size() is already the full 780 × 5130
    // column spanning all 19 rows.
    platform::Твипы(Изображение1, ЛевоЗнаков, ВерхСтрок, ШиринаЗнаков, ВсегоСтрок * Шаг);
    Изображение1->setPixmap(platform::Картинка(QStringLiteral(":/limits/signs.svg"), Изображение1->size()));
}

void Форма28::Квалитеты()
{
    Рисунок1 = new QWidget(this);
    Рисунок1->setObjectName(QStringLiteral("Рисунок1"));
    platform::Твипы(Рисунок1, Лево, 1650, Ширина, 1200);
    группаКвалитетов = kit::ГруппаОпций(this);
    // Four rows: 5 6 7 8 / 9 10 11 / 12 13 14 / 15 16 17.
    const std::array<QRadioButton**, 13> опции
        = { &К5, &К6, &К7, &К8, &К9, &К10, &К11, &К12, &К13, &К14, &К15, &К16, &К17 };
    // The row counts add up to 13, the size of опции, so квалитет runs from 5 to 17 and
    // опции[квалитет − 5] stays in range. For example, К10 is in row 1, place 1, at (510, 300).
    const std::array<int, 4> вРяду = { 4, 3, 3, 3 };
    int квалитет = 5;
    for (int ряд = 0; ряд < 4; ++ряд)
        for (int место = 0; место < вРяду[ряд]; ++место, ++квалитет) {
            QRadioButton* опция = kit::Опция(Рисунок1, группаКвалитетов, QStringLiteral("К%1").arg(квалитет),
                QStringLiteral("%1 ").arg(квалитет), место * 510, ряд * 300, 495, 285);
            // Using the quality as the button id lets Квалитет read it back through checkedId. In
            // Qt, checkedId returns −1 while no button is checked.
            группаКвалитетов->setId(опция, квалитет);
            kit::ПриВыборе(опция, [this, квалитет] { ВыбранКвалитет(квалитет); });
            *опции[квалитет - 5] = опция;
        }
}

int Форма28::Квалитет() const
{
    return группаКвалитетов->checkedId();
}

// The old list, texts and deviations are cleared first, so no result of another quality remains.
// With index −1 and empty text, no field is preselected.
void Форма28::ВыбранКвалитет(int квалитет)
{
    Очистить();
    ПД->addItems(machining::ПоляКвалитета(квалитет));
    ПД->setCurrentIndex(-1);
    ПД->setEditText(QString());
}

void Форма28::Очистить()
{
    ПД->clear();
    ПД->setEditText(QString());
    ВО->clear();
    НО->clear();
}

// If no field has been chosen, a size pick defaults to "h" so that a result can be shown right
// away.
void Форма28::НР_Click()
{
    if (ПД->currentText().isEmpty())
        ПД->setEditText(QStringLiteral("h"));
    AA();
}

// The result of НайтиОтклонения chooses the message: НетРазмера gives ОшибкаРазмера, and the other
// failures give ОшибкаПоля. kit::Выполнить is given ОшибкаДопуска and this window.
void Форма28::AA()
{
    kit::Выполнить(
        [this] {
            using machining::Отклонения;
            const Отклонения найдено
                = machining::НайтиОтклонения(НР->currentText(), Квалитет(), ПД->currentText());
            // Nothing to show: the refusal empties both, so no number stands beside the message.
            if (найдено.итог != Отклонения::Найдены)
                kit::Отказать(найдено.итог == Отклонения::НетРазмера ? ОшибкаРазмера : ОшибкаПоля);
            // Both numbers are formatted before either label is written.
            const QString верхнее = platform::T(найдено.верхнее);
            const QString нижнее = platform::T(найдено.нижнее);
            ВО->setText(верхнее);
            НО->setText(нижнее);
        },
        { .очистить = {}, .текст = ОшибкаДопуска, .окно = this });
}
