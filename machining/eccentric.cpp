/*
 * Converts between the eccentricity wanted for a part held in a chuck and the thickness of the
 * shim that gives it, and builds the window for this. The two options decide which of the two
 * values is typed in the second field: choosing one swaps the captions and clears the old result.
 * Комманда1 reads the diameter and the given value and calls the matching function, which throws
 * on a missing diameter or a negative value. The rounded answer goes into Текст3.
 */
#include "machining/eccentric.h"

#include "machining/controls.h"
#include "platform/number.h"
#include "platform/windows.h"
#include "tool_window/guarded.h"

#include <stdexcept>

namespace machining {

// Rejects a diameter that is zero, negative or NaN, since a NaN fails D > 0. Example: D = 40 and e
// = 2 give 2/40 = 0.05, halved to 0.025, plus 1 is 1.025, then ×1.5×2 = 3.075.
double ТолщинаПрокладки(double D, double e)
{
    if (!(D > 0) || e < 0)
        throw platform::НеЧисло("no part or a negative eccentricity");
    return kit::Проверено(e * 1.5 * (kit::Делить(kit::Делить(e, D), 2) + 1));
}

// Solves 0.75e²/D + 1.5e = x for e. The root √(48Dx + 36D²)/6 − D is √(D² + 4Dx/3) − D, which is
// at least zero whenever x ≥ 0. Example: D = 40 and x = 3.075 give 5904 + 57600 = 63504, whose
// root is 252; 252/6 = 42, and 42 − 40 = 2, which recovers the first function's input.
double Эксцентриситет(double D, double x)
{
    if (!(D > 0) || x < 0)
        throw platform::НеЧисло("no part or a negative shim");
    return kit::Проверено(kit::Корень(x * (D * 48) + kit::Степень(D * 6, 2)) / 6 - D);
}

} // namespace machining

namespace {
// The two captions trade places between the modes: one labels the typed value and the other labels
// the result.
const QString ДанноеЭксцентрик = QStringLiteral("величина эксцентрика, мм");
const QString ДанноеПрокладка = QStringLiteral("толщина прокладки, мм");
} // namespace

Форма56::Форма56()
    : ОкноИнструмента({ .имя = QStringLiteral("Форма56"),
        .заголовок = QStringLiteral("Эксцентрик"),
        .ширина = 5445,
        .высота = 4515 })
{
    machining::ЗначокОкна(this, QStringLiteral(":/eccentric/icon.svg"));
    Метка1 = kit::Надпись(this, QStringLiteral("Метка1"),
        QStringLiteral("Изготовление деталей с эксцентриком, в 3-х кулачковом патроне"), 120, 120, 5175, 615);
    Рамка1 = kit::Рамка(this, QStringLiteral("Рамка1"), QStringLiteral("Расчет . . ."), 120, 840, 5175, 615);
    // Putting both options in one group makes them exclusive, so exactly one mode is active once
    // Опция1 is checked.
    QButtonGroup* режим = kit::ГруппаОпций(this);
    Опция1 = kit::Опция(
        Рамка1, режим, QStringLiteral("Опция1"), QStringLiteral(" толщины прокладки"), 120, 240, 3135, 255);
    Опция2 = kit::Опция(
        Рамка1, режим, QStringLiteral("Опция2"), QStringLiteral("эксцентрика"), 3240, 240, 1815, 255);
    Текст1 = kit::Ввод(this, QStringLiteral("Текст1"), 240, 1560, 1215, 375);
    Текст1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Метка2 = kit::Надпись(this, QStringLiteral("Метка2"), QStringLiteral("диаметр детали в кулачках, мм"),
        1560, 1560, 3615, 375);
    Текст2 = kit::Ввод(this, QStringLiteral("Текст2"), 240, 2040, 1215, 375);
    Текст2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Метка3 = kit::Надпись(this, QStringLiteral("Метка3"), {}, 1560, 2040, 3735, 375);
    Строка1 = kit::Линия(this, QStringLiteral("Строка1"), 120, 2520, 5160, 15);
    Строка2 = kit::Линия(this, QStringLiteral("Строка2"), 120, 2560, 5160, 15);
    Комманда1 = kit::КнопкаСчитать(
        this, QStringLiteral("Комманда1"), 240, 2760, 1335, 375, [this] { Комманда1_Click(); });
    Текст3 = kit::Результат(this, QStringLiteral("Текст3"), 2040, 2760, 1215, 375);
    Текст3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    УстановитьФильтр(Текст3, БезВвода);
    Метка4 = kit::Надпись(this, QStringLiteral("Метка4"), {}, 3360, 2760, 2055, 615);
    Метка4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Комманда2 = kit::КнопкаВыход(this, QStringLiteral("Комманда2"), 240, 3240, 1335, 375);
    Метка5 = kit::Надпись(this, QStringLiteral("Метка5"),
        QStringLiteral("     ЭКСЦЕНТРИК (от экс... и центр), диск (или цилиндр), насаженный на вал с "
                       "эксцентриситетом, т. е. со смещением оси диска относительно оси вала."),
        120, 3840, 5175, 615);

    // Опция1 computes the shim, so the typed value is the eccentricity. Опция2 is the reverse.
    kit::ПриВыборе(Опция1, [this] { ВыбранРежим(ДанноеЭксцентрик, ДанноеПрокладка); });
    kit::ПриВыборе(Опция2, [this] { ВыбранРежим(ДанноеПрокладка, ДанноеЭксцентрик); });

    // Load
    Опция1->setChecked(true);
    Текст1->setFocus();
}

// Clearing Текст3 keeps a result of the other mode from standing under the new captions.
void Форма56::ВыбранРежим(const QString& данное, const QString& искомое)
{
    Метка3->setText(данное);
    Метка4->setText(искомое);
    Текст3->clear();
}

void Форма56::Комманда1_Click()
{
    kit::Выполнить(
        [this] {
            const double D = platform::N(Текст1->text());
            const double данное = platform::N(Текст2->text());
            // A throw from either function leaves this lambda before Текст3 is written.
            const double искомое = Опция1->isChecked() ? machining::ТолщинаПрокладки(D, данное)
                                                       : machining::Эксцентриситет(D, данное);
            // Written, read back, then shown to 0,001 mm.
            Текст3->setText(kit::ТекстОкругления(kit::ЧерезТекст(искомое), 3));
        },
        { .очистить = { Текст3 }, .текст = QStringLiteral("Уточните параметры!"), .фокус = Текст1 });
}
