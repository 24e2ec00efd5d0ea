/*
 * Implements the shared blank rules: rounding, allowances, the part count, sorting three sizes,
 * row and button layout, and running steps on kit::Выполнить. ОкноЗаготовки ties them together.
 * Its hidden flag Проверка1 is set by ТеорияЗаготовки from Предложить's result, and
 * Комманда2_Click reads it to choose between a subclass's Теория and Пересчёт.
 */
#include "blanks/blank_rules.h"

#include "platform/messages.h"
#include "platform/number.h"

#include <cmath>

namespace blanks {

// 18,3 with 0,99999 gives 19, then 20. 14 and 15 stay, 10 stays because it is not above 10, and 21
// becomes 22.
double ОкруглениеЗаготовки(double x, double c)
{
    double s = platform::Fix(x + c);
    if (s > 10 && std::fmod(s, 5) != 0 && std::fmod(s, 2) != 0)
        s += 1;
    return s;
}

double ПрипускЛиста(double s, double K)
{
    // s = 15 with K = 600 gives 6 + 1 = 7; s = 90 with K = 1500 gives 11 + 4 = 15.
    if (s <= 60) {
        const double основа = s <= 10 ? 5 : s <= 20 ? 6 : s <= 40 ? 7 : 8;
        return K >= 500 ? основа + 1 : основа;
    }
    const double основа = s <= 80 ? 9 : s <= 100 ? 11 : s <= 200 ? 13 : 15;
    const double добавка = K < 500 ? 0 : K < 1000 ? 2 : K < 2000 ? 4 : K < 5000 ? 6 : 8;
    return основа + добавка;
}

double ЗапасКалькуляции(double s)
{
    return s > 29 ? 10 : 5;
}

double ОкруглениеВеса(double w)
{
    // A weight on a boundary takes the finer rounding: 1000 keeps one decimal, and 10 keeps three.
    const int знаков = w > 1000 ? 0 : w > 100 ? 1 : w > 10 ? 2 : 3;
    return platform::Округлить(kit::Проверено(w), знаков);
}

int ЧислоДеталей(const QString& текст)
{
    // Half to even, as the count has always been read.
    const double n = std::nearbyint(platform::N(текст));
    // The negated test also refuses NaN. −0,4 rounds to zero and passes, so 0 is an accepted
    // count.
    if (!(n >= 0 && n <= 255))
        throw platform::НеЧисло("count of parts outside 0 to 255");
    return int(n);
}

// For 5, 3, 8 the fifth test holds and gives 1, 0, 2: smallest 3, middle 5, largest 8. The last
// return covers x3 ≥ x2 ≥ x1.
std::array<int, 3> Порядок(double x1, double x2, double x3)
{
    if (x1 >= x2 && x2 >= x3)
        return { 2, 1, 0 };
    if (x1 >= x3 && x3 >= x2)
        return { 1, 2, 0 };
    if (x2 >= x1 && x1 >= x3)
        return { 2, 0, 1 };
    if (x2 >= x3 && x3 >= x1)
        return { 0, 2, 1 };
    if (x3 >= x1 && x1 >= x2)
        return { 1, 0, 2 };
    return { 0, 1, 2 };
}

void УпорядочитьРазмеры(const std::array<QLineEdit*, 3>& поля, bool наибольшийЧислом)
{
    // All three texts are parsed before any write and captured before the first setText, so moving
    // a text never reads an overwritten field.
    const std::array<double, 3> x { platform::N(поля[0]->text()), platform::N(поля[1]->text()),
        platform::N(поля[2]->text()) };
    const std::array<QString, 3> тексты { поля[0]->text(), поля[1]->text(), поля[2]->text() };
    const std::array<int, 3> п = Порядок(x[0], x[1], x[2]);
    поля[0]->setText(тексты[п[0]]);
    поля[1]->setText(тексты[п[1]]);
    поля[2]->setText(наибольшийЧислом ? platform::T(x[п[2]]) : тексты[п[2]]);
}

namespace {
constexpr double ВысотаРяда = 315, ПолеДоКрая = 120;

QLabel* ПодписьРяда(QWidget* рамка, const QString& имя, const QString& подпись, double y, double ширина)
{
    return kit::Надпись(рамка, имя, подпись, 120, y + 30, ширина, 255);
}

double ШиринаПоля(QWidget* рамка, double ширинаПодписи)
{
    // width() · 15 is taken as the frame's width in twips. In a 3600 frame with a 1740 caption,
    // the field starts at 1980, is 1500 wide and ends 120 short of the edge.
    return рамка->width() * 15.0 - ширинаПодписи - 240 - ПолеДоКрая;
}
} // namespace

Ряд РядВвода(QWidget* рамка, const QString& имяМетки, const QString& подпись, const QString& имяПоля,
    double y, double ширинаПодписи, const QString& разрешённые)
{
    return { ПодписьРяда(рамка, имяМетки, подпись, y, ширинаПодписи),
        kit::Ввод(рамка, имяПоля, 240 + ширинаПодписи, y, ШиринаПоля(рамка, ширинаПодписи), ВысотаРяда,
            разрешённые) };
}

Ряд РядРезультата(QWidget* рамка, const QString& имяМетки, const QString& подпись, const QString& имяПоля,
    double y, double ширинаПодписи)
{
    QLineEdit* поле = kit::Результат(
        рамка, имяПоля, 240 + ширинаПодписи, y, ШиринаПоля(рамка, ширинаПодписи), ВысотаРяда);
    УстановитьФильтр(поле, БезВвода);
    return { ПодписьРяда(рамка, имяМетки, подпись, y, ширинаПодписи), поле };
}

Кнопки КнопкиЗаготовки(QWidget* окно, const QString& теория, std::function<void()> теорияЩелчок,
    std::function<void()> считать, double l, double t, double w, const QString& имяПримечания,
    const QString& примечание, const QRectF& место)
{
    // w = 3600 gives two buttons 1740 wide, the second at l + 1860, both 540 below t.
    const double половина = (w - 120) / 2;
    Кнопки кнопки;
    кнопки.Комманда3
        = kit::Кнопка(окно, QStringLiteral("Комманда3"), теория, l, t, w, 435, std::move(теорияЩелчок));
    кнопки.Комманда2 = kit::КнопкаСчитать(
        окно, QStringLiteral("Комманда2"), l, t + 540, половина, 435, std::move(считать));
    кнопки.Комманда1
        = kit::КнопкаВыход(окно, QStringLiteral("Комманда1"), l + половина + 120, t + 540, половина, 435);
    кнопки.примечание
        = kit::Надпись(окно, имяПримечания, примечание, место.x(), место.y(), место.width(), место.height());
    кнопки.примечание->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return кнопки;
}

void ОшибкаЗаготовки(const QString& текст)
{
    platform::ПоказатьСообщение(текст, QStringLiteral("Ошибка!"), platform::Значок::Восклицание);
}

bool Предложить(
    const std::function<void()>& шаги, QWidget* окно, QList<QWidget*> предложение, const QString& текст)
{
    return kit::Выполнить(шаги,
        { .очистить = std::move(предложение), .текст = текст, .показать = ОшибкаЗаготовки, .окно = окно });
}

bool Взвесить(const std::function<void()>& шаги, QWidget* окно, QList<QWidget*> веса, const QString& текст)
{
    // The weights are cleared before the runner sees the failure, and throw; passes on the same
    // exception, so the runner still shows текст.
    return kit::Выполнить(
        [&] {
            try {
                шаги();
            } catch (const std::exception&) {
                // A failure; the run's own refusals and stops are no std::exception and pass.
                for (QWidget* вес : веса)
                    kit::Очистить(вес);
                throw;
            }
        },
        { .очистить = {}, .текст = текст, .показать = ОшибкаЗаготовки, .окно = окно });
}

// The flag starts unchecked, so the first "Считать" proposes a blank.
ОкноЗаготовки::ОкноЗаготовки(const Вид& вид)
    : ОкноИнструмента(вид)
{
    Проверка1 = new QCheckBox(this);
    Проверка1->setObjectName(QStringLiteral("Проверка1"));
    Проверка1->hide();
}

void ОкноЗаготовки::РазместитьКнопки(
    double l, double t, double w, const QString& примечание, const QRectF& место)
{
    const Кнопки кнопки = КнопкиЗаготовки(
        this, QStringLiteral("Теоретическая заготовка"), [this] { Теория(); }, [this] { Комманда2_Click(); },
        l, t, w, QStringLiteral("Метка12"), примечание, место);
    Комманда3 = кнопки.Комманда3;
    Комманда2 = кнопки.Комманда2;
    Комманда1 = кнопки.Комманда1;
    Метка12 = кнопки.примечание;
}

void ОкноЗаготовки::Комманда2_Click()
{
    // Unchecked until a proposal completes; after that "Считать" only reweighs what the user
    // edited.
    if (!Проверка1->isChecked())
        Теория();
    else
        Пересчёт();
}

void ОкноЗаготовки::ТеорияЗаготовки(const std::function<void()>& шаги, QList<QWidget*> заготовка)
{
    Проверка1->setChecked(Предложить(шаги, this, std::move(заготовка), УточнитеИсходныеДанные));
}

void ОкноЗаготовки::ПересчётВеса(
    const std::function<void()>& шаги, QList<QWidget*> веса, const QString& текст)
{
    Взвесить(шаги, this, std::move(веса), текст);
}

} // namespace blanks
