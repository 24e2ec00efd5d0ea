/*
 * Computes the wire length and mass of a coil spring and runs the spring window. РассчитатьПружину
 * counts the working turns from the spring length and finds the developed length. For a
 * compression spring it unrolls a helix; for a tension spring it uses a fixed factor. It then
 * rounds that length and weighs the wire as steel. Форма24 reads the fields, refuses a wire too
 * thick for the spring and shows both results. Вид swaps the picture and the pitch field when the
 * kind changes.
 */
#include "blanks/spring.h"

#include "platform/number.h"

using platform::Fix;
using platform::N;
using platform::T;

namespace {
// The density is in g/cm³, so mm³·ρ/1e6 gives kg.
constexpr double ПлотностьСтали = 7.85;
constexpr double КоэффициентРастяжения = 3.2;
} // namespace

namespace blanks {

ПроволокаПружины РассчитатьПружину(bool сжатия, double D, double d, double H, double t)
{
    // The conditions are written as negated comparisons, so a NaN size is rejected as well.
    if (!(D > 0 && d > 0 && H > 0) || (сжатия && !(t > 0 && H >= 1.5 * d)))
        throw platform::НеЧисло("no spring of these sizes");
    // The working turns to 0,1, and two more.
    const double n = сжатия ? Fix(kit::Делить(10 * (H - 1.5 * d), t) + 0.5) / 10 + 2
                            : Fix(kit::Делить(10 * (H - d), d) + 0.5) / 10 + 2;
    // For a compression spring, each turn is one helix turn of pitch t on the mean diameter D−d,
    // √(t² + (π(D−d))²). For a tension spring, each turn is counted as (D−d)·3,2.
    const double развертка = сжатия ? kit::Корень(t * t + kit::Пи * kit::Пи * (D - d) * (D - d)) * n
                                    : (D - d) * КоэффициентРастяжения * n;
    // The length as the field shows it, to whole millimetres; the mass from that length.
    const double длина = Fix(kit::ЧерезТекст(развертка) + 0.5);
    const double масса = длина * (d * d * kit::Пи / 4) * ПлотностьСтали / 1e6;
    // The mass is rounded to 0,001 kg: multiplied by 1000, given 0,5, cut to a whole number and
    // divided by 1000.
    return { длина, Fix(1000 * kit::ЧерезТекст(масса) + 0.5) / 1000 };
}

} // namespace blanks

Форма24::Форма24()
    : ОкноИнструмента({ .имя = QStringLiteral("Форма24"),
        .заголовок = QStringLiteral("Пружина"),
        .ширина = 5640,
        .высота = 4080 })
{
    Рисунок1 = kit::Чертёж::Создать(
        this, QStringLiteral("Рисунок1"), QStringLiteral(":/spring/compression.svg"), 120, 120, 2400, 3840);
    Рисунок2 = kit::Чертёж::Создать(
        this, QStringLiteral("Рисунок2"), QStringLiteral(":/spring/tension.svg"), 120, 120, 2400, 3840);
    auto* вид = kit::ГруппаОпций(this);
    Опция1 = kit::Опция(this, вид, QStringLiteral("Опция1"), QStringLiteral("Сжатия"), 2760, 120, 1320, 285);
    Опция2
        = kit::Опция(this, вид, QStringLiteral("Опция2"), QStringLiteral("Растяжения"), 4080, 120, 1440, 285);
    kit::Надпись(this, QStringLiteral("Метка6"), QStringLiteral("Данные в мм"), 2760, 540, 2760, 255);

    const auto ряд = [this](const QString& имяМетки, const QString& подпись, const QString& имя, double y) {
        auto* метка = kit::Надпись(this, имяМетки, подпись, 2760, y + 30, 1320, 255);
        return std::pair { метка, kit::Поле(this, имя, 4080, y, 1440, 315) };
    };
    D = ряд(QStringLiteral("Метка2"), QStringLiteral("D"), QStringLiteral("D"), 900).second;
    D1 = ряд(QStringLiteral("Метка3"), QStringLiteral("d"), QStringLiteral("D1"), 1290).second;
    h = ряд(QStringLiteral("Метка4"), QStringLiteral("H"), QStringLiteral("h"), 1680).second;
    std::tie(Метка1, t) = ряд(QStringLiteral("Метка1"), QStringLiteral("t"), QStringLiteral("t"), 2070);
    kit::Надпись(this, QStringLiteral("Метка5"), QStringLiteral("Развертка, мм"), 2760, 2700, 1320, 255);
    L = kit::Результат(this, QStringLiteral("L"), 4080, 2670, 1440, 315);
    kit::Надпись(this, QStringLiteral("Метка7"), QStringLiteral("Mасса, кг"), 2760, 3090, 1320, 255);
    M = kit::Результат(this, QStringLiteral("M"), 4080, 3060, 1440, 315);

    Комманда1 = kit::КнопкаСчитать(
        this, QStringLiteral("Комманда1"), 2760, 3540, 1320, 405, [this] { Комманда1_Click(); });
    Комманда2 = kit::КнопкаВыход(this, QStringLiteral("Комманда2"), 4200, 3540, 1320, 405);

    kit::ПриВыборе(Опция1, [this] { Вид(); });
    kit::ПриВыборе(Опция2, [this] { Вид(); });

    // Load
    Опция1->setChecked(true);
    D->setFocus();
}

void Форма24::Вид()
{
    const bool сжатия = Опция1->isChecked();
    Рисунок1->setVisible(сжатия);
    Рисунок2->setVisible(!сжатия);
    Метка1->setVisible(сжатия);
    t->setVisible(сжатия);
    // Clearing on a change of kind keeps the fields from showing results that belong to the other
    // kind of spring.
    L->clear();
    M->clear();
}

void Форма24::Комманда1_Click()
{
    kit::Выполнить(
        [this] {
            const double d = N(D1->text());
            // A spring whose outer diameter is not above three wire diameters is refused, and the
            // refusal names D1.
            if (!(N(D->text()) > 3 * d))
                kit::Отказать(QStringLiteral("Уточните диаметры проволоки и пружины!"), D1);
            const bool сжатия = Опция1->isChecked();
            const blanks::ПроволокаПружины проволока
                = blanks::РассчитатьПружину(сжатия, N(D->text()), d, N(h->text()), сжатия ? N(t->text()) : 0);
            L->setText(T(проволока.длина));
            M->setText(T(проволока.масса));
        },
        { .очистить = {}, .текст = QStringLiteral("Ошибка в выборе параметров"), .окно = this });
}
