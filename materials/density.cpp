/*
 * Builds the density window and answers its three choices by table look-up. Choosing a material in
 * P0 shows its name and density in P1 and P2. Choosing a group in P3 refills the member list P4
 * and remembers the group. Choosing a member in P4 then shows its name and density in P5 and P6,
 * with the remembered group in P7. Densities are stored texts, shown as they are written.
 */
#include "materials/density.h"

#include "materials/density_tables.h"
#include "materials/lists.h"
#include "materials/look.h"
#include "platform/windows.h"

#include <QAbstractItemView>

using namespace Qt::StringLiterals;
using namespace materials;

Форма43::Форма43()
    : ОкноИнструмента({ .имя = u"Форма43"_s, .заголовок = u"Плотность"_s, .ширина = 7950, .высота = 5985 })
{
    const QColor серый(224, 224, 224);
    Покрасить(this, серый);
    setFont(platform::Шрифт(u"MS Sans Serif"_s, 8.25, true));
    const QFont результат = platform::Шрифт(u"MS Sans Serif"_s, 9.75, true);

    Метка2 = kit::Надпись(
        this, u"Метка2"_s, u"Плотность материалов в г/куб. см (кг/куб. дм)"_s, 960, 120, 6135, 375);
    Метка2->setFont(platform::Шрифт(u"MS Sans Serif"_s, 12, true));
    Метка2->setAlignment(Qt::AlignCenter);
    Покрасить(Метка2, QColor(255, 255, 192), QColor(0, 0, 192));

    // P0 holds every material in table order, so each row is a name that Плотность knows.
    P0 = СписокВыбора(this, u"P0"_s, 120, 600, 4095, 4545);
    P0->addItems(Материалы());

    Метка1 = kit::Надпись(this, u"Метка1"_s, u"Специализированные группы"_s, 4320, 720, 3495, 255);
    Метка1->setAlignment(Qt::AlignCenter);
    Покрасить(Метка1, серый);

    P3 = kit::Список(this, u"P3"_s, СпециализированныеГруппы(), 4320, 960, 3495, 315, [this] { P3_Click(); });
    // The longest group names are wider than the field: the open list shows them whole.
    P3->view()->setMinimumWidth(P3->view()->sizeHintForColumn(0) + 24);

    P4 = СписокВыбора(this, u"P4"_s, 4320, 1320, 3495, 2790);

    P7 = kit::Надпись(this, u"P7"_s, {}, 4320, 4320, 3495, 615);
    P5 = kit::Надпись(this, u"P5"_s, {}, 4320, 5040, 2295, 615);
    P6 = kit::Поле(this, u"P6"_s, 6720, 5040, 1095, 360);
    P1 = kit::Надпись(this, u"P1"_s, {}, 120, 5280, 2775, 615);
    P2 = kit::Поле(this, u"P2"_s, 3120, 5280, 1095, 360);
    // The densities are shown, never typed: selected and copied only.
    for (QLineEdit* плотность : { P6, P2 }) {
        плотность->setReadOnly(true);
        kit::ОтметитьРезультат(плотность);
    }
    for (QWidget* поле : QList<QWidget*> { P7, P5, P6, P1, P2 })
        поле->setFont(результат);
    for (QWidget* белое : QList<QWidget*> { P7, P5, P6 })
        Покрасить(белое, Qt::white);
    Покрасить(P1, серый);
    Покрасить(P2, серый);

    Комманда2 = kit::КнопкаВыход(this, u"Комманда2"_s, 6720, 5520, 1095, 375);
    Комманда2->setFont(platform::Шрифт(u"MS Sans Serif"_s, 9.75));

    // P3 got its handler from kit::Список above; the two lists get theirs here, before Form_Load
    // makes its first choice.
    ПриСменеВыбора(P0, [this] { P0_Click(); });
    ПриСменеВыбора(P4, [this] { P4_Click(); });

    QWidget::setTabOrder(P0, P3);
    QWidget::setTabOrder(P3, P4);
    QWidget::setTabOrder(P4, P2);
    QWidget::setTabOrder(P2, P6);
    QWidget::setTabOrder(P6, Комманда2);

    Form_Load();
}

void Форма43::Form_Load()
{
    // Starts on the material "Автол"; P4 stays empty from construction until P3_Click fills it.
    ВыбратьПоТексту(P0, u"Автол"_s);
    P3->setEditText(u"не выбрано"_s);
    P0->setFocus();
}

void Форма43::P0_Click()
{
    const QString материал = ВыбранныйТекст(P0);
    // A name without a density blanks both boxes rather than showing a name with nothing beside
    // it.
    const std::optional<QString> плотность = Плотность(материал);
    P1->setText(плотность ? материал : QString());
    P2->setText(плотность.value_or(QString()));
}

void Форма43::P3_Click()
{
    // Cleared first, so a text that is no group (ЧленыГруппы gives nullopt) leaves P4 empty rather
    // than holding the old group's members.
    P4->clear();
    // Kept because P4_Click writes the group back into P7 with each member.
    группа = P3->currentText();
    if (const std::optional<QStringList> члены = ЧленыГруппы(группа))
        P4->addItems(*члены);
    P7->setText(группа);
    // The previous member and its density belong to the old group.
    P5->clear();
    P6->clear();
}

void Форма43::P4_Click()
{
    const QString член = ВыбранныйТекст(P4);
    // A member without a density (none selected) shows no density beside its blank name.
    P6->setText(ПлотностьЧлена(член).value_or(QString()));
    P5->setText(член);
    P7->setText(группа);
}
