/*
 * Builds the layout shared by the sphere-part windows and runs their computation. The constructor
 * places the drawing, then stacks the lists, the given inputs, a separator and five result rows
 * down the right column with a running top t, so each block starts where the previous one ended.
 * Inputs are kept in входы for lookup by name, and the computed dimension is kept in размер.
 * РассчитатьЧасть runs Рассчитать with the window's checks and part computation, writing five
 * values and their unit captions.
 */
#include "solids/sphere_part.h"

#include "platform/system.h"
#include "platform/windows.h"

#include <QFrame>

namespace solids {

namespace {
// The drawing at the left, 150 px; the column of lists, inputs and results at the right.
constexpr double ПраваяКолонка = 2460, Ширина = 3540, Подпись = 1830, Шаг = 330, ШагРезультатов = 300;
}

ОкноЧастиСферы::ОкноЧастиСферы(const Вид& вид, const QString& меткаЗнаков, const QString& рисунок,
    const QList<Поле>& поля, const Поле& вычисляемое)
    : ОкноТела(вид)
{
    Рисунок1 = new QLabel(this);
    Рисунок1->setObjectName(QStringLiteral("Рисунок1"));
    Рисунок1->setPixmap(platform::Картинка(рисунок, QSize(150, 150)));
    platform::Твипы(Рисунок1, 120, 60, 2250, 2250);

    // With t = 45, the lists end at 45 + 1275 = 1320, and the first input row starts at 1365.
    double t = РазместитьСписки(меткаЗнаков, ПраваяКолонка, 45, Ширина, Подпись) + 45;
    for (const Поле& поле : поля) {
        kit::Надпись(this, поле.метка, поле.подпись, ПраваяКолонка, t + 45, Подпись, 225);
        // The base name is needed because this class hides ОкноТела::Вход with its one-argument
        // lookup.
        входы << ОкноТела::Вход(this, поле.имя, ПраваяКолонка + Подпись, t, Ширина - Подпись, 300);
        t += Шаг;
    }

    // The line between the inputs and the results.
    platform::Линия(this, QStringLiteral("Строка1"), ПраваяКолонка, t - 15, Ширина, 30);
    // Clears the 30-twip separator before the first result row.
    t += 30;
    // The result captions start right of "Выход", which the lower rows reach down to.
    const double подписиX = 2580, поле = 4320, ширина = 1080, единица = поле + ширина + 45;
    // Each call places one row and moves t down 300 twips.
    auto строка = [&](const QString& метка, const QString& подпись, const QString& имя,
                      const QString& текст) {
        kit::Надпись(this, метка, подпись, подписиX, t + 30, поле - подписиX, 225);
        QLineEdit* результат = Результат(this, имя, поле, t, ширина, 285);
        QLabel* единицы = kit::Единица(this, текст, единица, t + 30, ПраваяКолонка + Ширина - единица, 225);
        t += ШагРезультатов;
        return std::pair { результат, единицы };
    };
    // Captions of the results that have no name of their own take the free label numbers.
    QStringList занятые { QStringLiteral("Метка1"), QStringLiteral("Метка2"), меткаЗнаков,
        вычисляемое.метка };
    for (const Поле& поле : поля)
        занятые << поле.метка;
    // Picks the lowest unused number from 3 upward. For the sector, which takes 3, 4, 5 and 10,
    // the free ones are Метка6 for volume, then Метка7, Метка8 and Метка9.
    int номер = 3;
    auto свободная = [&] {
        while (занятые.contains(QStringLiteral("Метка%1").arg(номер)))
            ++номер;
        return QStringLiteral("Метка%1").arg(номер++);
    };
    // The computed dimension comes first and keeps its own caption name.
    std::tie(размер, Текст1)
        = строка(вычисляемое.метка, вычисляемое.подпись, вычисляемое.имя, QStringLiteral("Текст1"));
    std::tie(Объем, Текст2)
        = строка(свободная(), QStringLiteral("Объем"), QStringLiteral("Объем"), QStringLiteral("Текст2"));
    std::tie(Масса, Текст3)
        = строка(свободная(), QStringLiteral("Масса"), QStringLiteral("Масса"), QStringLiteral("Текст3"));
    std::tie(Sб, Текст4) = строка(
        свободная(), QStringLiteral("Боковая поверхность"), QStringLiteral("Sб"), QStringLiteral("Текст4"));
    std::tie(S, Текст5) = строка(
        свободная(), QStringLiteral("Полная поверхность"), QStringLiteral("S"), QStringLiteral("Текст5"));

    // The buttons sit 540 twips above the bottom, under the drawing.
    РазместитьКнопки(120, вид.высота - 540, 2400, 435);
    входы.first()->setFocus();
}

QLineEdit* ОкноЧастиСферы::Вход(const QString& имя) const
{
    // A linear search by object name; nullptr if no input has that name.
    for (QLineEdit* поле : входы)
        if (поле->objectName() == имя)
            return поле;
    return nullptr;
}

void ОкноЧастиСферы::РассчитатьЧасть(
    const std::function<void()>& проверки, const std::function<ЧастьСферы()>& часть)
{
    // The computed dimension is emptied along with the other four when a run ends short.
    Рассчитать({ Масса, Sб, S, размер, Объем }, проверки, [&](double ρ, double k) {
        const ЧастьСферы ч = часть();
        ЗаписатьОкруглённые({ { размер, ч.размер }, { Масса, solids::Масса(ч.объем, ρ, k) },
            { Объем, ч.объем }, { Sб, ч.боковая }, { S, ч.полная } });
        // These unit texts have no surrounding spaces, unlike ПодписатьЕдиницы; the computed
        // dimension shows the plain unit.
        Текст1->setText(Единица());
        Текст2->setText(QStringLiteral("куб.") + Единица());
        Текст3->setText(QStringLiteral("кг"));
        Текст4->setText(QStringLiteral("кв.") + Единица());
        Текст5->setText(QStringLiteral("кв.") + Единица());
    });
}

} // namespace solids
