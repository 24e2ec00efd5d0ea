/*
 * Implements the shared body-window base. The constructor creates the three lists and two buttons
 * at zero size, connects them to Пересчитать and sets the defaults. Each derived constructor then
 * places them with РазместитьСписки and РазместитьКнопки. The field helpers colour inputs black
 * and results dark red. Рассчитать wraps the checks, the density and unit-factor reads and the
 * window's steps in kit::Выполнить, passing it the results to empty and the failure text.
 */
#include "solids/template.h"

#include "modules/module1.h"
#include "platform/behaviours.h"
#include "platform/number.h"
#include "platform/windows.h"

#include <QList>
#include <tuple>

using platform::Твипы;

namespace solids {

QStringList СписокЕдиниц()
{
    return { QStringLiteral("мм"), QStringLiteral("см"), QStringLiteral("дм"), QStringLiteral("м") };
}

namespace {

// Sets only the text colour and a white base; the rest of the palette is kept.
void ПокраситьТекст(QWidget* поле, const QColor& цвет)
{
    QPalette palette = поле->palette();
    palette.setColor(QPalette::Text, цвет);
    palette.setColor(QPalette::Base, Qt::white);
    поле->setPalette(palette);
}

} // namespace

ОкноТела::ОкноТела(const Вид& вид)
    : ОкноИнструмента(
        { .имя = вид.имя, .заголовок = вид.заголовок, .ширина = вид.ширина, .высота = вид.высота })
{
    Фон(вид.текстура, QSize(50, 50), QPointF(вид.текстураX, вид.текстураY));

    // Zero geometry until РазместитьСписки places it.
    Комбо1 = kit::Список(this, QStringLiteral("Комбо1"), СписокМатериалов(), 0, 0, 0, 0);
    Комбо1->setToolTip(QStringLiteral("Выберите необходимый материал или введите значение плотности"));
    // The filter lets a fractional density be typed in place of a material name.
    УстановитьФильтр(Комбо1, ВводДробного);

    Комбо2 = kit::ВыпадающийСписок(this, QStringLiteral("Комбо2"), СписокЕдиниц(), 0, 0, 0, 0);
    Комбо3 = kit::СписокЗнаков(this, QStringLiteral("Комбо3"), 0, 0, 0, 0);

    Комманда1 = kit::КнопкаСчитать(this, QStringLiteral("Комманда1"), 0, 0, 0, 0, [this] { Пересчитать(); });
    kit::ПокраситьКнопку(Комманда1, QColor(192, 255, 192));
    Комманда2 = kit::КнопкаВыход(this, QStringLiteral("Комманда2"), 0, 0, 0, 0);
    kit::ПокраситьКнопку(Комманда2, вид.цветВыхода);

    // Choosing an item in any of the three lists recomputes the whole window.
    for (QComboBox* список : { Комбо1, Комбо2, Комбо3 })
        kit::ПриВыбореПункта(список, [this] { Пересчитать(); });

    // Load: the lists' defaults; nothing is computed.
    Комбо1->setCurrentIndex(Комбо1->findText(вид.материал));
    Комбо2->setCurrentIndex(0);
    Комбо3->setCurrentIndex(3);
}

QLineEdit* ОкноТела::Вход(QWidget* parent, const QString& имя, double l, double t, double w, double h)
{
    QLineEdit* поле = kit::Ввод(parent, имя, l, t, w, h);
    ПокраситьТекст(поле, Qt::black);
    return поле;
}

namespace {
QLineEdit* ОформитьРезультат(QLineEdit* поле)
{
    ПокраситьТекст(поле, QColor(64, 0, 0));
    return поле;
}
} // namespace

QLineEdit* ОкноТела::Результат(QWidget* parent, const QString& имя, double l, double t, double w, double h)
{
    return ОформитьРезультат(kit::Результат(parent, имя, l, t, w, h));
}

QLineEdit* ОкноТела::РезультатУгла(QWidget* parent, const QString& имя, double l, double t, double w,
    double h, std::function<std::optional<QString>()> значение)
{
    return ОформитьРезультат(kit::Результат(parent, имя, l, t, w, h, std::move(значение)));
}

ОкноТела::СтрокаРезультата ОкноТела::Строка(const QString& метка, const QString& текст, const QString& имя,
    const QString& имяЕдиницы, double l, double t, double подпись, double поле, double край, double высота)
{
    kit::Надпись(this, метка, текст, l, t + 45, подпись, 225);
    // For example, with l = 120, подпись = 900 and поле = 1710, the field starts at 1020 and the
    // unit caption at 1020 + 1710 + 45 = 2775, running to край.
    const double x = l + подпись, единица = x + поле + 45;
    return { Результат(this, имя, x, t, поле, высота),
        kit::Единица(this, имяЕдиницы, единица, t + 45, край - единица, 225) };
}

double ОкноТела::РазместитьСписки(const QString& меткаЗнаков, double l, double t, double w, double подпись)
{
    // If no width is given, the caption takes 55% of the block, e.g. 3570 gives 1963.5.
    if (подпись <= 0)
        подпись = w * 0.55;
    const double списокX = l + подпись, списокW = w - подпись;
    kit::Надпись(this, QStringLiteral("Метка1"), QStringLiteral("Материал или его плотность"), l, t, w, 225);
    Твипы(Комбо1, l, t + 225, w, 315);
    kit::Надпись(
        this, QStringLiteral("Метка2"), QStringLiteral("Единица измерения"), l, t + 645, подпись, 225);
    Твипы(Комбо2, списокX, t + 600, списокW, 315);
    kit::Надпись(this, меткаЗнаков, QStringLiteral("Знаков после запятой"), l, t + 1005, подпись, 225);
    Твипы(Комбо3, списокX, t + 960, списокW, 315);
    // The decimals list ends at t + 960 + 315, the bottom of the block.
    return t + 1275;
}

void ОкноТела::РазместитьКнопки(double l, double t, double w, double h)
{
    // Two equal buttons with a 120-twip gap, e.g. w = 3570 gives 1725 each.
    const double кнопка = (w - 120) / 2;
    Твипы(Комманда1, l, t, кнопка, h);
    Твипы(Комманда2, l + кнопка + 120, t, кнопка, h);
}

double ОкноТела::Число(const QLineEdit* поле)
{
    return platform::N(поле->text());
}

double ОкноТела::Плотность() const
{
    const double ρ = ПлотностьМатериала(Комбо1->currentText());
    // The negated test also rejects NaN, as well as zero and negative densities.
    if (!(ρ > 0))
        throw platform::НеЧисло("no density");
    return ρ;
}

double ОкноТела::КоэффициентЕдиницы() const
{
    return Множитель(Комбо2->currentText());
}

QString ОкноТела::Округлено(double x)
{
    // The value passes kit::Проверено before it is rounded to the chosen number of decimals.
    return kit::ТекстОкругления(kit::Проверено(x), Знаков());
}

void ОкноТела::Рассчитать(std::initializer_list<QWidget*> результаты, const std::function<void()>& проверки,
    const std::function<void(double ρ, double k)>& шаги, const QString& текст)
{
    kit::Выполнить(
        [&] {
            // An empty checks function is skipped.
            if (проверки)
                проверки();
            // The density is read only after the checks, so a quiet stop never reaches a density
            // failure.
            const double ρ = Плотность();
            const double k = КоэффициентЕдиницы();
            шаги(ρ, k);
        },
        { .очистить = QList<QWidget*>(результаты), .текст = текст });
}

void ОкноТела::ЗаписатьОкруглённые(std::initializer_list<std::pair<QLineEdit*, double>> результаты)
{
    // Two passes: every value is rounded first, and only then is any field written.
    QStringList тексты;
    for (const auto& [поле, x] : результаты)
        тексты << Округлено(x);
    int i = 0;
    for (const auto& [поле, x] : результаты)
        поле->setText(тексты.at(i++));
}

void ОкноТела::ПодписатьЕдиницы(QLabel* площади, QLabel* объема, QLabel* массы) const
{
    площади->setText(QStringLiteral(" кв. ") + Единица());
    объема->setText(QStringLiteral(" куб. ") + Единица());
    массы->setText(QStringLiteral(" кг "));
}

void ОкноМассыТела::РезультатыТела(double t, double поле, double край)
{
    // The rows start at 120 with 900-wide captions, so the fields begin at 1020, at t, t + 390 and
    // t + 780.
    std::tie(Площадь, Текст1) = Строка(QStringLiteral("Метка6"), QStringLiteral("Площадь"),
        QStringLiteral("Площадь"), QStringLiteral("Текст1"), 120, t, 900, поле, край);
    std::tie(Объем, Текст2) = Строка(QStringLiteral("Метка7"), QStringLiteral("Объем"),
        QStringLiteral("Объем"), QStringLiteral("Текст2"), 120, t + 390, 900, поле, край);
    std::tie(Масса, Текст3) = Строка(QStringLiteral("Метка8"), QStringLiteral("Масса"),
        QStringLiteral("Масса"), QStringLiteral("Текст3"), 120, t + 780, 900, поле, край);
}

} // namespace solids
