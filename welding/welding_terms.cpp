/*
 * Builds the welding-terms glossary window: a framed title, a term list that hands each definition
 * to a topic list writing into Метка1, the term drawings as hidden framed pictures, and an exit
 * button. Each change of the current row runs Список1_Click, which hides the drawings and shows
 * only the one numbered by the chosen term's table row. The constructor ends by selecting one
 * term, so the window opens with a definition shown.
 */
#include "welding/welding_terms.h"

#include "platform/windows.h"
#include "tool_window/keyed_table.h"
#include "welding/reference_controls.h"
#include "welding/welding_terms_table.h"

namespace {

// Bold face at the given point size, used for the whole window and, larger, for the title.
QFont Жирный(double пункты)
{
    return platform::Шрифт(QStringLiteral("MS Sans Serif"), пункты, true);
}

} // namespace

Форма33::Форма33()
    : ОкноИнструмента({ .имя = QStringLiteral("Форма33"),
        .заголовок = QStringLiteral("Термины"),
        .ширина = 7770,
        .высота = 5085 })
{
    welding::ЦветФона(this, QColor(192, 192, 255));
    welding::ЗначокОкна(this, QStringLiteral(":/welding_terms/icon.svg"));
    setFont(Жирный(8.25));

    Заголовок = welding::НадписьВРамке(this, QStringLiteral("Заголовок"), 600, 120, 6255, 300);
    Заголовок->setText(QStringLiteral("Термины и определения сварных соединений и швов"));
    Заголовок->setFrameStyle(QFrame::Box | QFrame::Plain);
    Заголовок->setAlignment(Qt::AlignCenter);
    Заголовок->setFont(Жирный(9.75));
    welding::ЦветТекста(Заголовок, QColor(128, 0, 0));
    welding::ЦветФона(Заголовок, QColor(255, 255, 192));

    Список1 = new QListWidget(this);
    Список1->setObjectName(QStringLiteral("Список1"));
    platform::Твипы(Список1, 240, 600, 2775, 4320);
    Метка1 = welding::НадписьВРамке(this, QStringLiteral("Метка1"), 3120, 600, 4215, 1335);
    Метка1->setMargin(3);

    // The topic list pairs each term text with its definition, so Список1 items come in table
    // order.
    auto* термины = new kit::СписокТем(Список1, Метка1);
    for (const welding::ТерминСварки& термин : welding::ТерминыСварки())
        термины->Добавить(QString::fromUtf16(термин.термин), QString::fromUtf16(термин.определение));

    // A drawing numbered n goes to slot n-1 of Изображения; for example, number 1 fills
    // Изображения[0]. Each starts hidden, so nothing shows until its term is chosen.
    for (const welding::РисунокТермина& рисунок : welding::РисункиТерминов()) {
        QLabel* изображение = welding::Изображение(this, QStringLiteral("Изображение%1").arg(рисунок.номер),
            QStringLiteral(":/welding_terms/picture%1.svg").arg(рисунок.номер), рисунок.слева, рисунок.сверху,
            рисунок.ширина, рисунок.высота);
        // A thin single border around the drawing.
        изображение->resize(рисунок.ширина + 2, рисунок.высота + 2);
        изображение->setFrameStyle(QFrame::Box | QFrame::Plain);
        изображение->setAlignment(Qt::AlignCenter);
        welding::ЦветФона(изображение, Qt::white);
        изображение->hide();
        Изображения[рисунок.номер - 1] = изображение;
    }

    Комманда2 = kit::КнопкаВыход(this, QStringLiteral("Комманда2"), 6240, 4560, 1455, 375);

    // The definition comes from the topic list; the drawing from here.
    connect(Список1, &QListWidget::currentRowChanged, this, [this] { Список1_Click(); });

    // Load
    термины->Выбрать(QStringLiteral("Сварное соединение"));
}

void Форма33::Рисунок()
{
    for (QLabel* изображение : Изображения)
        изображение->hide();
}

void Форма33::Список1_Click()
{
    // Hiding first means a term with рисунок 0 leaves no drawing visible. With no current item,
    // the method returns with everything hidden.
    Рисунок();
    const QListWidgetItem* пункт = Список1->currentItem();
    if (!пункт)
        return;
    // Matches the item text against each row's термин and gets null when none matches. A row with
    // рисунок 3 shows Изображения[2].
    const welding::ТерминСварки* термин
        = kit::НайтиПоКлючу(welding::ТерминыСварки(), пункт->text(), &welding::ТерминСварки::термин);
    if (термин && термин->рисунок > 0)
        Изображения[термин->рисунок - 1]->show();
}
