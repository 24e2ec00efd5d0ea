/*
 * Builds the gas-cutting window and looks up its three results. The constructor sets out three
 * lists and two method options, and each of them calls AAA when it changes. AAA passes the current
 * list texts and the manual-cutting flag to НайтиПрипускРезки. It then writes the allowance, the
 * deviation and the marking allowance, or "-" in all three when the look-up finds nothing. The
 * list texts serve as the table's row keys, so they must stay spelled exactly as the table has
 * them.
 */
#include "blanks/gas_cutting.h"

#include "blanks/blank_rules.h"
#include "blanks/gas_cutting_table.h"
#include "platform/number.h"

using platform::T;

// The first item is the material that takes no addend; the look-up treats any other text as
// medium-carbon steel.
QStringList Форма57::Материалы()
{
    return { QStringLiteral("низкоуглеродистой и низколегированной стали"),
        QStringLiteral("среднеуглеродистой и среднелегированной стали") };
}

// Each text is a key into the table's rows. If one is spelled differently here, the look-up
// returns nothing and all three fields show "-".
QStringList Форма57::Толщины()
{
    return { QStringLiteral("от 4 до 10"), QStringLiteral("св. 10 до 20"), QStringLiteral("св. 20 до 40"),
        QStringLiteral("св. 40 до 60"), QStringLiteral("св. 60 до 80"), QStringLiteral("св. 80 до 100"),
        QStringLiteral("св. 100 до 200"), QStringLiteral("св. 200 до 300") };
}

QStringList Форма57::Размеры()
{
    return { QStringLiteral("от 20 до 500"), QStringLiteral("св. 500 до 1000"),
        QStringLiteral("св. 1000 до 2000"), QStringLiteral("св. 2000 до 5000") };
}

Форма57::Форма57()
    : ОкноИнструмента({ .имя = QStringLiteral("Форма57"),
        .заголовок = QStringLiteral("Припуски"),
        .ширина = 7320,
        .высота = 4620 })
{
    Метка1 = kit::Надпись(this, QStringLiteral("Метка1"),
        QStringLiteral("Припуски на сторону и предельные отклонения по ГОСТ 12169-82 при кислородной резке "
                       "стальных листов "),
        120, 60, 7080, 480);
    Метка1->setAlignment(Qt::AlignCenter);

    Рамка1 = kit::Рамка(this, QStringLiteral("Рамка1"), QString(), 120, 600, 7080, 2220);
    kit::Надпись(Рамка1, QStringLiteral("Метка2"), QStringLiteral("Заготовки из ..."), 240, 300, 2280, 255);
    Комбо1
        = kit::Список(Рамка1, QStringLiteral("Комбо1"), Материалы(), 2520, 240, 4440, 315, [this] { AAA(); });
    kit::Надпись(Рамка1, QStringLiteral("Метка3"), QStringLiteral("Толщина листа"), 240, 720, 2280, 255);
    Комбо2 = kit::ВыпадающийСписок(
        Рамка1, QStringLiteral("Комбо2"), Толщины(), 2520, 660, 4440, 315, [this] { AAA(); });
    kit::Надпись(
        Рамка1, QStringLiteral("Метка4"), QStringLiteral("Максимальный размер листа"), 240, 1140, 2280, 255);
    Комбо3 = kit::ВыпадающийСписок(
        Рамка1, QStringLiteral("Комбо3"), Размеры(), 2520, 1080, 4440, 315, [this] { AAA(); });
    // The group makes the two method options exclusive, and a click on either recomputes through
    // AAA.
    auto* способ = kit::ГруппаОпций(this);
    Опция1 = kit::Опция(
        Рамка1, способ, QStringLiteral("Опция1"), QStringLiteral("ручная резка"), 240, 1620, 2160, 285);
    Опция2 = kit::Опция(Рамка1, способ, QStringLiteral("Опция2"),
        QStringLiteral("резка на стационарной машине"), 2520, 1620, 4440, 285);
    kit::ПриЩелчке(Опция1, [this] { AAA(); });
    kit::ПриЩелчке(Опция2, [this] { AAA(); });

    kit::Надпись(this, QStringLiteral("Метка7"), QStringLiteral("Припуски и допуски для заготовки"), 240,
        3000, 3480, 255);
    // A "-" stands for no allowance and is never handed on.
    Текст1 = kit::Результат(
        this, QStringLiteral("Текст1"), 3840, 2970, 1320, 315, [this]() -> std::optional<QString> {
            if (Текст1->text() == QStringLiteral("-"))
                return std::nullopt;
            return Текст1->text();
        });
    // The deviation and the marking allowance are results that hand nothing back.
    Текст2 = kit::РезультатБезПередачи(this, QStringLiteral("Текст2"), 5280, 2970, 900, 315);
    kit::Надпись(
        this, QStringLiteral("Метка5"), QStringLiteral("Припуск для разметки"), 240, 3420, 3480, 255);
    kit::Надпись(this, QStringLiteral("Метка6"), QStringLiteral("(с учетом половины ширины реза)"), 240, 3660,
        3480, 255);
    Текст3 = kit::РезультатБезПередачи(this, QStringLiteral("Текст3"), 3840, 3480, 1320, 315);

    Комманда2 = kit::КнопкаВыход(this, QStringLiteral("Комманда2"), 5760, 4080, 1440, 405);

    // Load: the first items, and manual cutting, whose choice computes.
    Комбо1->setCurrentIndex(0);
    Комбо2->setCurrentIndex(0);
    Комбо3->setCurrentIndex(0);
    // A click, unlike setChecked, runs the ПриЩелчке handler, so AAA fills the fields on opening
    // from the first items chosen above.
    Опция1->click();
}

// The only recompute. Every input is a list choice or an option, so a missing table key is the one
// case that yields no values.
void Форма57::AAA()
{
    // A look-up in fixed tables: nothing here is meant to fail, and no box is the window's own.
    kit::Выполнить(
        [this] {
            const std::optional<blanks::ПрипускРезки> п = blanks::НайтиПрипускРезки(
                Комбо1->currentText(), Комбо2->currentText(), Комбо3->currentText(), Опция1->isChecked());
            // All three fields get "-" together, so no value from an earlier choice stays beside a
            // missing one.
            if (!п) {
                for (QLineEdit* поле : { Текст1, Текст2, Текст3 })
                    поле->setText(QStringLiteral("-"));
                return;
            }
            Текст1->setText(T(п->припуск));
            Текст2->setText(T(п->отклонение));
            Текст3->setText(T(п->разметка));
        },
        { .очистить = {}, .текст = {}, .окно = this });
}
