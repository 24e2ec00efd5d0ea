/*
 * Builds the metric thread window: a list of designation examples with an explanation in Текст1,
 * radio groups for bolt or nut and for coarse or fine series, a size combo N, a tolerance combo
 * Комбо1, and a drawing carrying dimension labels. Switching series refills N and switching part
 * refills Комбо1. Each switch also clears the computed labels and rewrites the deviation captions.
 * Choosing a size or a field runs AA. It computes the thread through РассчитатьРезьбу and writes
 * the nine result labels, or has kit::Выполнить clear them with the shared error question.
 */
#include "machining/thread.h"

#include "machining/controls.h"
#include "machining/thread_dimensions.h"
#include "machining/thread_tables.h"
#include "platform/windows.h"

namespace {

// This one text serves both as the refusal in AA and as the message kit::Выполнить is given.
const QString ОшибкаРезьбы = QStringLiteral("какую резьбу Вы хотели бы посмотреть?");

QFont Обычный(double пункты)
{
    return platform::Шрифт(QStringLiteral("MS Sans Serif"), пункты);
}

// A dimension label on the drawing: white, its text centred.
QLabel* Размер(
    QWidget* чертёж, const QString& имя, const QString& текст, double l, double t, double w, double h)
{
    // Word wrap off keeps a dimension on one line. The filled white background keeps its text
    // readable over the drawing's lines.
    QLabel* метка = kit::Надпись(чертёж, имя, текст, l, t, w, h);
    метка->setWordWrap(false);
    метка->setAlignment(Qt::AlignCenter);
    метка->setAutoFillBackground(true);
    QPalette палитра = метка->palette();
    палитра.setColor(QPalette::Window, Qt::white);
    метка->setPalette(палитра);
    return метка;
}

} // namespace

Форма29::Форма29()
    : ОкноИнструмента({ .имя = QStringLiteral("Форма29"),
        .заголовок = QStringLiteral("Резьбы"),
        .ширина = 7245,
        .высота = 5310 })
{
    machining::СерыйФон(this);
    machining::ЗначокОкна(this, QStringLiteral(":/thread/icon.svg"));
    setFont(platform::Шрифт(QStringLiteral("MS Sans Serif"), 8.25, true));

    // Список1 starts empty; the entries come through the СписокТем built over it and Текст1.
    Список1 = machining::СписокПунктов(this, QStringLiteral("Список1"), {}, 120, 120, 1815, 5070);
    Список1->setFont(Обычный(9.75));
    Метка1 = kit::Надпись(this, QStringLiteral("Метка1"), QStringLiteral("Виды резьб"), 2040, 120, 1695, 375);
    Метка1->setFont(platform::Шрифт(QStringLiteral("MS Sans Serif"), 9.75, true, true));
    Метка1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Текст1 = new QPlainTextEdit(this);
    Текст1->setObjectName(QStringLiteral("Текст1"));
    platform::Твипы(Текст1, 2040, 360, 5055, 495);
    Текст1->setFont(Обычный(9.75));
    Текст1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Текст1->document()->setDocumentMargin(1);
    // It explains the chosen designation; nothing is typed into it.
    Текст1->setReadOnly(true);
    auto* примеры = new kit::СписокТем(Список1, Текст1);
    for (const QString& обозначение : machining::ОбозначенияРезьб())
        примеры->Добавить(обозначение, machining::ПояснениеОбозначения(обозначение));

    Рамка1 = kit::Рамка(this, QStringLiteral("Рамка1"), QStringLiteral("Основные размеры метрической резьбы"),
        2040, 1080, 5055, 4095);
    Рамка1->setFont(platform::Шрифт(QStringLiteral("MS Sans Serif"), 8.25, true, true));
    Метка4 = kit::Надпись(
        Рамка1, QStringLiteral("Метка4"), QStringLiteral("Поле допуска"), 3600, 1440, 1335, 255);
    Метка2 = kit::Надпись(
        Рамка1, QStringLiteral("Метка2"), QStringLiteral("верхнее нижнее"), 3000, 3000, 1575, 255);
    Метка5 = kit::Надпись(Рамка1, QStringLiteral("Метка5"), {}, 240, 3120, 2535, 495);
    Метка6 = kit::Надпись(Рамка1, QStringLiteral("Метка6"), {}, 240, 3600, 2415, 400);
    // Метка7 and Метка8 form the first row of deviations, upper and lower, and Метка9 and Метка10
    // the second. AA writes верхнее1, нижнее1, верхнее2 and нижнее2 into them in that order.
    Метка7 = machining::Табло(Рамка1, QStringLiteral("Метка7"), 3000, 3260, 735, 270);
    Метка8 = machining::Табло(Рамка1, QStringLiteral("Метка8"), 3720, 3260, 735, 270);
    Метка9 = machining::Табло(Рамка1, QStringLiteral("Метка9"), 3000, 3720, 735, 270);
    Метка10 = machining::Табло(Рамка1, QStringLiteral("Метка10"), 3720, 3720, 735, 270);
    // These labels take the window's bold font set above, not the frame's bold italic.
    for (QLabel* метка : { Метка4, Метка2, Метка5, Метка6 })
        метка->setFont(font());
    // The column heads sit just under the drawing: keep them clear of it.
    Метка2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    for (QLabel* метка : { Метка7, Метка8, Метка9, Метка10 })
        метка->setFont(Обычный(8.25));

    Рисунок2 = new QWidget(this);
    Рисунок2->setObjectName(QStringLiteral("Рисунок2"));
    platform::Твипы(Рисунок2, 2160, 1320, 2295, 735);
    // Two separate button groups: вид for bolt or nut, placed on Рисунок2, and серия for coarse or
    // fine. Each group keeps one checked choice of its own.
    QButtonGroup* вид = kit::ГруппаОпций(this);
    Опция3 = kit::Опция(
        Рисунок2, вид, QStringLiteral("Опция3"), QStringLiteral("для болта"), 120, 50, 1815, 255);
    Опция4 = kit::Опция(
        Рисунок2, вид, QStringLiteral("Опция4"), QStringLiteral("для гайки"), 120, 410, 1215, 255);
    QButtonGroup* серия = kit::ГруппаОпций(this);
    Опция1 = kit::Опция(
        this, серия, QStringLiteral("Опция1"), QStringLiteral("с крупным шагом"), 4680, 1320, 2055, 375);
    Опция2 = kit::Опция(
        this, серия, QStringLiteral("Опция2"), QStringLiteral("с мелким шагом"), 4680, 1680, 2055, 375);
    N = kit::Список(this, QStringLiteral("N"), {}, 5640, 2040, 1335, 315, [this] { N_Click(); });
    N->setFont(Обычный(8.25));

    Рисунок1 = kit::Чертёж::Создать(
        this, QStringLiteral("Рисунок1"), QStringLiteral(":/thread/profile.svg"), 2160, 2040, 3375, 2055);
    Метка3 = Размер(Рисунок1, QStringLiteral("Метка3"), QStringLiteral("60°"), 1000, 40, 615, 165);
    // The dimension labels are children of the drawing, so their places are counted from its
    // corner. All but the 60° label start empty and are filled by AA.
    h = Размер(Рисунок1, QStringLiteral("h"), {}, 120, 360, 615, 165);
    P = Размер(Рисунок1, QStringLiteral("P"), {}, 1020, 1500, 615, 170);
    D1 = Размер(Рисунок1, QStringLiteral("D1"), {}, 2700, 980, 600, 170);
    D2 = Размер(Рисунок1, QStringLiteral("D2"), {}, 2400, 1260, 600, 165);
    D3 = Размер(Рисунок1, QStringLiteral("D3"), {}, 2160, 1520, 600, 165);

    // A field choice computes directly through AA, while a size choice goes through N_Click, which
    // first supplies a default field.
    Комбо1 = kit::Список(this, QStringLiteral("Комбо1"), {}, 6240, 2760, 735, 315, [this] { AA(); });
    Комбо1->setFont(Обычный(8.25));
    Комманда1 = kit::КнопкаВыход(this, QStringLiteral("Комманда1"), 5880, 3600, 1095, 350);

    kit::ПриВыборе(Опция1, [this] { Очистить(); });
    kit::ПриВыборе(Опция2, [this] { Очистить(); });
    kit::ПриВыборе(Опция3, [this] { ВыбранВид(false); });
    kit::ПриВыборе(Опция4, [this] { ВыбранВид(true); });

    // Load
    Опция1->setChecked(true);
    // Checking the coarse series and the bolt selects the initial lists. N then shows "не выбрано"
    // with no item chosen.
    Опция3->setChecked(true);
    примеры->Выбрать(QStringLiteral("М24"));
    N->setEditText(QStringLiteral("не выбрано"));
}

void Форма29::Очистить1()
{
    // Clears all nine result labels and rewrites both captions for the part now checked, bolt
    // (Опция3) or nut. The combos are left alone, so each caller refills only what its own choice
    // changed.
    for (QLabel* метка : { D1, D2, D3, P, h, Метка7, Метка8, Метка9, Метка10 })
        метка->clear();
    if (Опция3->isChecked()) {
        Метка5->setText(QStringLiteral("Оклонения для наружнего диаметра болта, мм"));
        Метка6->setText(QStringLiteral("Оклонения для среднего диаметра болта, мм"));
    } else {
        Метка5->setText(QStringLiteral("Оклонения для внутреннего диаметра гайки, мм"));
        Метка6->setText(QStringLiteral("Оклонения для среднего диаметра гайки, мм"));
    }
}

void Форма29::Очистить()
{
    Очистить1();
    // N is refilled from the checked series with no item selected and "не выбрано" as its text.
    // That text is no size, so AA fails until a real size is chosen.
    N->clear();
    N->addItems(Опция1->isChecked() ? machining::КрупныеРезьбы() : machining::МелкиеРезьбы());
    N->setCurrentIndex(-1);
    N->setEditText(QStringLiteral("не выбрано"));
}

void Форма29::ВыбранВид(bool гайка)
{
    Очистить1();
    // Комбо1 loses both its selection and its text, so the next size choice through N_Click
    // supplies the default field again.
    Комбо1->clear();
    Комбо1->addItems(гайка ? machining::ПоляГайки() : machining::ПоляБолта());
    Комбо1->setCurrentIndex(-1);
    Комбо1->setEditText(QString());
}

void Форма29::N_Click()
{
    // With no field chosen, a bolt gets "6g" and a nut "6H"; a field already chosen is kept.
    if (Комбо1->currentText().isEmpty())
        Комбо1->setEditText(Опция3->isChecked() ? QStringLiteral("6g") : QStringLiteral("6H"));
    AA();
}

void Форма29::AA()
{
    kit::Выполнить(
        [this] {
            // A size from the other series fails here. For example, "М8х1" with the coarse series
            // checked fails, because a pitch must be written exactly in the fine series.
            const std::optional<machining::Резьба> резьба = machining::РассчитатьРезьбу(
                N->currentText(), Опция2->isChecked(), Комбо1->currentText(), Опция4->isChecked());
            if (!резьба)
                kit::Отказать(ОшибкаРезьбы);
            D1->setText(резьба->D1);
            D2->setText(резьба->D2);
            D3->setText(резьба->D3);
            h->setText(резьба->h);
            P->setText(резьба->P);
            Метка7->setText(резьба->верхнее1);
            Метка8->setText(резьба->нижнее1);
            Метка9->setText(резьба->верхнее2);
            Метка10->setText(резьба->нижнее2);
        },
        { .очистить = { D1, D2, D3, h, P, Метка7, Метка8, Метка9, Метка10 }, .текст = ОшибкаРезьбы });
}
