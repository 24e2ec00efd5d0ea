/*
 * Builds the sheet-blank window and computes its blank. Теория reads the finished sizes, the
 * density and the count, then rounds the thickness and adds the allowance per side. It lays n
 * parts across or along the blank and weighs it. Пересчёт weighs the sizes again as the user
 * edited them. Each runs inside a base-class wrapper, ТеорияЗаготовки or ПересчётВеса, with the
 * fields it writes. Choosing a nesting option or leaving the count field runs Схема and then
 * Теория, and Схема keeps the picture and the options in step with the count.
 */
#include "blanks/sheet_blank.h"

#include "platform/number.h"

#include <QFocusEvent>
#include <QSignalBlocker>
#include <optional>

using namespace blanks;
using platform::N;
using platform::T;

namespace {

// Runs the action when the field loses the focus to another control of its window; a box or
// another window taking the focus is no leaving.
class УходСПоля : public QObject {
public:
    // The filter is a child of the field, so it is deleted along with the field.
    УходСПоля(QWidget* поле, std::function<void()> действие)
        : QObject(поле)
        , действие(std::move(действие))
    {
        поле->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason причина = static_cast<QFocusEvent*>(event)->reason();
            if (причина != Qt::ActiveWindowFocusReason && причина != Qt::PopupFocusReason)
                действие();
        }
        // Returning false passes the event on, so the field's own focus-out handling still runs.
        return false;
    }

private:
    std::function<void()> действие;
};

// The weight of the blank widened by k in both plan dimensions, shared among the n parts.
double ВесДляКалькуляции(double вес, double L, double B, double k, int n)
{
    // Scales the weight by (L+k)/L and (B+k)/B, then divides by n. For example, weight 10, L 100,
    // B 50, k 5, n 2 gives 10/100·105 = 10,5, then 10,5/50·55 = 11,55, then /2 = 5,775.
    return kit::Делить(kit::Делить(kit::Делить(вес, L) * (L + k), B) * (B + k), n);
}

// The count as the theoretical blank reads it, or nothing when the text is no count.
std::optional<int> Счёт(const QLineEdit* поле)
{
    // Only НеЧисло is caught and turned into no count. Any other exception passes on to the
    // caller.
    try {
        return ЧислоДеталей(поле->text());
    } catch (const platform::НеЧисло&) {
        return std::nullopt;
    }
}

} // namespace

Форма53::Форма53()
    : ОкноЗаготовки({ .имя = QStringLiteral("Форма53"),
        .заголовок = QStringLiteral("Лист (заготовка)"),
        .ширина = 7560,
        .высота = 4500 })
{
    Рамка1 = kit::Рамка(
        this, QStringLiteral("Рамка1"), QStringLiteral("Чистовые габариты"), 120, 60, 3600, 2280);
    Текст1 = РядВвода(
        Рамка1, QStringLiteral("Метка1"), QStringLiteral("Толщина (ho)"), QStringLiteral("Текст1"), 300, 1740)
                 .поле;
    Текст2 = РядВвода(
        Рамка1, QStringLiteral("Метка2"), QStringLiteral("Ширина (Bo)"), QStringLiteral("Текст2"), 690, 1740)
                 .поле;
    Текст3 = РядВвода(
        Рамка1, QStringLiteral("Метка3"), QStringLiteral("Длина (Lo)"), QStringLiteral("Текст3"), 1080, 1740)
                 .поле;
    Текст4 = РядВвода(
        Рамка1, QStringLiteral("Метка4"), QStringLiteral("Плотность"), QStringLiteral("Текст4"), 1470, 1740)
                 .поле;
    Текст5 = РядВвода(Рамка1, QStringLiteral("Метка5"), QStringLiteral("К-во в заготовке"),
        QStringLiteral("Текст5"), 1860, 1740)
                 .поле;
    // The defaults are a density of 7,85, typed with a decimal comma as the fields use, and one
    // part per blank.
    Текст4->setText(QStringLiteral("7,85"));
    Текст5->setText(QStringLiteral("1"));

    Метка6 = kit::Надпись(this, QStringLiteral("Метка6"),
        QStringLiteral("Схема расположения деталей в заготовке"), 120, 2430, 3600, 255);
    вложение = kit::ГруппаОпций(this);
    Опция1 = kit::Опция(
        this, вложение, QStringLiteral("Опция1"), QStringLiteral("по ширине"), 120, 2880, 1200, 285);
    Опция2 = kit::Опция(
        this, вложение, QStringLiteral("Опция2"), QStringLiteral("по длине"), 120, 3360, 1200, 285);
    Изображение2 = kit::Чертёж::Создать(this, QStringLiteral("Изображение2"),
        QStringLiteral(":/sheet_blank/one.svg"), 1320, 2760, 2400, 1500);
    Изображение3 = kit::Чертёж::Создать(this, QStringLiteral("Изображение3"),
        QStringLiteral(":/sheet_blank/across.svg"), 1320, 2760, 2400, 1500);
    Изображение4 = kit::Чертёж::Создать(this, QStringLiteral("Изображение4"),
        QStringLiteral(":/sheet_blank/along.svg"), 1320, 2760, 2400, 1500);
    // These three drawings are hidden stores of pictures. Изображение1 is the one shown, and Схема
    // copies into it the picture of one of them.
    for (kit::Чертёж* запас : { Изображение2, Изображение3, Изображение4 })
        запас->hide();
    Изображение1 = kit::Чертёж::Создать(
        this, QStringLiteral("Изображение1"), Изображение2->Картинка(), 1320, 2760, 2400, 1500);

    Рамка2 = kit::Рамка(this, QStringLiteral("Рамка2"), QStringLiteral("Заготовка"), 3840, 60, 3600, 2280);
    Текст6 = РядВвода(
        Рамка2, QStringLiteral("Метка7"), QStringLiteral("Толщина (h)"), QStringLiteral("Текст6"), 300, 2100)
                 .поле;
    Текст7 = РядВвода(
        Рамка2, QStringLiteral("Метка8"), QStringLiteral("Ширина (B)"), QStringLiteral("Текст7"), 690, 2100)
                 .поле;
    Текст8 = РядВвода(
        Рамка2, QStringLiteral("Метка9"), QStringLiteral("Длина (L)"), QStringLiteral("Текст8"), 1080, 2100)
                 .поле;
    Текст9 = РядРезультата(Рамка2, QStringLiteral("Метка10"), QStringLiteral("Вес заготовки"),
        QStringLiteral("Текст9"), 1470, 2100)
                 .поле;
    Текст10 = РядРезультата(Рамка2, QStringLiteral("Метка11"), QStringLiteral("Вес 1 шт. для калькуляции"),
        QStringLiteral("Текст10"), 1860, 2100)
                  .поле;

    РазместитьКнопки(3840, 2460, 3600,
        QStringLiteral("Примечание: после расчета теоретической заготовки, отредактируйте (при "
                       "необходимости) ее размеры и нажмите кнопку ''Считать''."),
        QRectF(3840, 3540, 3600, 840));

    kit::ПриВыборе(Опция1, [this] { Вложение(); });
    kit::ПриВыборе(Опция2, [this] { Вложение(); });
    // The count field is the only field with a leave handler.
    new УходСПоля(Текст5, [this] { Текст5_LostFocus(); });

    // Load
    Текст6->setText(QStringLiteral("0"));
    Текст9->setText(QStringLiteral("0"));
    Текст10->setText(QStringLiteral("0"));
    Текст1->setFocus();
}

void Форма53::Вложение()
{
    Схема();
    Теория();
}

void Форма53::Схема()
{
    const std::optional<int> n = Счёт(Текст5);
    if (!n)
        return;
    // With one part there is no nesting to choose, so both options are cleared and the single-part
    // picture is shown.
    if (*n == 1) {
        // Clearing both needs the group's exclusivity lifted for the moment; it runs no Click.
        const QSignalBlocker блок1(Опция1), блок2(Опция2);
        вложение->setExclusive(false);
        Опция1->setChecked(false);
        Опция2->setChecked(false);
        вложение->setExclusive(true);
        Изображение1->Картинка(Изображение2->Картинка());
    } else if (Опция1->isChecked()) {
        Изображение1->Картинка(Изображение3->Картинка());
    } else if (Опция2->isChecked()) {
        Изображение1->Картинка(Изображение4->Картинка());
    } else {
        Изображение1->Картинка(Изображение2->Картинка());
    }
}

void Форма53::Текст5_LostFocus()
{
    // If the work below causes another focus-out of this field, the nested call returns at once
    // instead of recomputing again.
    if (уходИдёт)
        return;
    уходИдёт = true;
    const std::optional<int> n = Счёт(Текст5);
    // A count that reads and is not 1 selects "по ширине" afresh. A count of 1 is left for Схема
    // to clear.
    if (n && *n != 1) {
        // Back to "по ширине"; the selection runs no Click, so the blank is proposed once.
        const QSignalBlocker блок1(Опция1), блок2(Опция2);
        Опция1->setChecked(true);
    }
    Схема();
    Теория();
    уходИдёт = false;
}

void Форма53::Теория()
{
    ТеорияЗаготовки(
        [this] {
            УпорядочитьРазмеры({ Текст1, Текст2, Текст3 }, true);
            Текст6->setText(Текст1->text());
            const int n = ЧислоДеталей(Текст5->text());
            const double s = ОкруглениеЗаготовки(N(Текст1->text()), ДобавкаЛиста);
            Текст6->setText(T(s));
            const double Bo = N(Текст2->text()), Lo = N(Текст3->text());
            // The allowance per side comes from the stock thickness s and the finished length.
            const double a = ПрипускЛиста(s, Lo);

            std::optional<double> B;
            double L = 0;
            // For Bo 100, Lo 200 and a 5: one part gives B 110 and L 210. With three parts across
            // (Опция1) it gives B 210 and L 3·110 = 330. With three along (Опция2) it gives B 110
            // and L 3·210 = 630.
            if (n == 1) {
                B = Bo + 2 * a;
                L = Lo + 2 * a;
            } else if (Опция1->isChecked()) {
                B = Lo + 2 * a;
                L = n * (Bo + 2 * a);
            } else if (Опция2->isChecked()) {
                B = Bo + 2 * a;
                L = n * (Lo + 2 * a);
            }
            // When n is above 1 and no option is checked, B stays empty, its field is cleared, L
            // is 0, and the weights below use 0 for B.
            Текст7->setText(B ? T(*B) : QString());
            Текст8->setText(T(L));

            const double ρ = N(Текст4->text());
            // Sizes in mm and density in g/cm³ give kg through the 1e6. For example,
            // 2·210·110·7,85/1e6 = 0,36267.
            Текст9->setText(T(s * L * B.value_or(0) * ρ / 1e6));
            Текст10->setText(
                T(ВесДляКалькуляции(N(Текст9->text()), L, B.value_or(0), ЗапасКалькуляции(s), n)));
            Текст9->setText(T(ОкруглениеВеса(N(Текст9->text()))));
            Текст10->setText(T(ОкруглениеВеса(N(Текст10->text()))));
        },
        { Текст6, Текст7, Текст8, Текст9, Текст10 });
}

void Форма53::Пересчёт()
{
    // Performs the same weighing as Теория, but from the edited h, B and L. It takes the allowance
    // for the costing weight from the edited thickness h.
    ПересчётВеса(
        [this] {
            const int n = ЧислоДеталей(Текст5->text());
            const double h = N(Текст6->text()), B = N(Текст7->text()), L = N(Текст8->text());
            const double ρ = N(Текст4->text());
            Текст9->setText(T(h * L * B * ρ / 1e6));
            Текст10->setText(T(ВесДляКалькуляции(N(Текст9->text()), L, B, ЗапасКалькуляции(h), n)));
            Текст9->setText(T(ОкруглениеВеса(N(Текст9->text()))));
            Текст10->setText(T(ОкруглениеВеса(N(Текст10->text()))));
        },
        { Текст9, Текст10 }, QStringLiteral("Уточните размеры заготовки, плотность, количество!"));
}
