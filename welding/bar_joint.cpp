/*
 * Computes the width and deposited volume of the С25 bar butt weld and drives the consumption
 * window that shows electrode and wire use for it. The constructor builds the controls, loads the
 * shared consumption state, and then fills in defaults. Choosing a diameter refills the gap, root
 * face and convexity from the edge table and recomputes; the button recomputes from whatever the
 * fields hold. Both computations run inside Рассчитать.
 */
#include "welding/bar_joint.h"

#include "platform/number.h"
#include "platform/system.h"
#include "platform/windows.h"

#include <cmath>

using platform::N;
using platform::T;
using welding::Отказать;

namespace welding {

std::optional<Шов> СтыкПрутков(double d, double b, double c, double A, double g)
{
    // Rejected before any arithmetic: a negative size, an angle УголФаски refuses, or a root face
    // wider than the bar. A root face equal to d is allowed, and the groove term then becomes
    // zero.
    if (!НеОтрицательны({ d, b, c, g }) || !УголФаски(A) || c > d)
        return std::nullopt;
    // A is in degrees; t is the bevel's tangent.
    const double t = std::tan(A * kit::Пи / 180);
    // With the defaults d 6, b 1, c 0,5, A 25 and g 2: tan 25° ≈ 0.4663, (d − c)·t ≈ 2.565, so e ≈
    // 1 + 2.565 + 4 ≈ 7.565.
    const double e = b + (d - c) * t + 4;
    // Same defaults: π·35.75/4 ≈ 28.08 times 1 + 2.565/2 ≈ 2.282 gives ≈ 64.1; 0.75·π·7.565·2·8 ≈
    // 285.2; V ≈ 349.3.
    const double V = kit::Пи * (d * d - c * c) / 4 * (b + (d - c) * t / 2) + 0.75 * kit::Пи * e * g * (d + g);
    // Per its declaration, a result that is not a finite number yields nothing.
    return ШовИлиНичего(e, V);
}

} // namespace welding

namespace {
const QString Диапазон = QStringLiteral("Диаметр прутка должен быть\rот 6 мм до 100 мм! ");
}

Форма41::Форма41()
    : ОкноРасхода({ .имя = QStringLiteral("Форма41"),
        .заголовок = QStringLiteral("Расчет для прутков"),
        .ширина = 9600,
        .высота = 7620 })
{
    Метка2
        = kit::Надпись(this, QStringLiteral("Метка2"), QStringLiteral("Соединение С25"), 120, 90, 4500, 285);
    // Only the title is bold; the copied font keeps the window's other settings.
    QFont жирный = Метка2->font();
    жирный.setBold(true);
    Метка2->setFont(жирный);
    Изображение1 = new QLabel(this);
    Изображение1->setObjectName(QStringLiteral("Изображение1"));
    // The sketch is rendered at a fixed 300×220 pixels, whatever twip geometry the label is given
    // next.
    Изображение1->setPixmap(platform::Картинка(QStringLiteral(":/bar_joint/sketch.svg"), QSize(300, 220)));
    platform::Твипы(Изображение1, 120, 450, 4500, 3300);

    // x is the caption column and поле the field column, both in twips.
    const double x = 4800, поле = 7200;
    Метка1 = kit::Надпись(this, QStringLiteral("Метка1"), QStringLiteral("Материал"), x, 450, 2340, 285);
    Комбо1 = СписокМатериалов(this, QStringLiteral("Комбо1"), поле, 435, 2280, 315);
    Метка11
        = kit::Надпись(this, QStringLiteral("Метка11"), QStringLiteral("Положение шва"), x, 840, 2340, 285);
    Комбо3 = СписокПоложений(this, QStringLiteral("Комбо3"), поле, 825, 2280, 315);
    Метка3 = kit::Надпись(
        this, QStringLiteral("Метка3"), QStringLiteral("Количество сварных швов"), x, 1230, 2340, 285);
    Текст1 = ЧислоШвов(this, QStringLiteral("Текст1"), поле, 1215, 1080, 315);

    Рамка1
        = kit::Рамка(this, QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), x, 1650, 4680, 2100);
    // Captions sit 15 twips lower than the field that shares their t.
    auto строка = [this](const QString& метка, const QString& подпись, double t) {
        return kit::Надпись(Рамка1, метка, подпись, 120, t + 15, 3300, 285);
    };
    Метка4 = строка(QStringLiteral("Метка4"), QStringLiteral("Диаметр прутка, мм (d)"), 300);
    Комбо2 = kit::Список(Рамка1, QStringLiteral("Комбо2"), welding::ДиаметрыПрутков(), 3480, 285, 1080, 315,
        [this] { Комбо2_Click(); });
    Метка5 = строка(QStringLiteral("Метка5"), QStringLiteral("Зазор между кромками в стыке, мм (b)"), 660);
    Текст2 = kit::Поле(Рамка1, QStringLiteral("Текст2"), 3480, 645, 1080, 315);
    Метка6 = строка(QStringLiteral("Метка6"), QStringLiteral("Притупление кромок, мм (c)"), 1020);
    Текст3 = kit::Поле(Рамка1, QStringLiteral("Текст3"), 3480, 1005, 1080, 315);
    Метка7 = строка(QStringLiteral("Метка7"), QStringLiteral("Угол фаски, мм (А°)"), 1380);
    Текст4 = kit::Поле(Рамка1, QStringLiteral("Текст4"), 3480, 1365, 1080, 315);
    Метка8 = строка(QStringLiteral("Метка8"), QStringLiteral("Выпуклость сварного шва, мм (g)"), 1740);
    Текст5 = kit::Поле(Рамка1, QStringLiteral("Текст5"), 3480, 1725, 1080, 315);

    РамкаЭлектродов(120, 3870, 9360, 720, 5400);
    РамкаПроволоки(120, 4710, 9360, 1110, 2400);

    РамкаРезультата(120, 5940, 6300, 1560);
    auto результат = [this](const QString& метка, const QString& подпись, const QString& имя, double t) {
        QLabel* надпись = kit::Надпись(Рамка2, метка, подпись, 120, t + 15, 3600, 285);
        return std::pair { надпись, kit::Результат(Рамка2, имя, 3840, t, 2280, 315) };
    };
    std::tie(Метка9, Текст6) = результат(QStringLiteral("Метка9"),
        QStringLiteral("Ширина сварного шва (е), мм"), QStringLiteral("Текст6"), 300);
    std::tie(Метка10, Текст7) = результат(
        QStringLiteral("Метка10"), QStringLiteral("Расход электродов, кг"), QStringLiteral("Текст7"), 690);
    std::tie(Метка12, Текст8) = результат(
        QStringLiteral("Метка12"), QStringLiteral("Расход проволоки, кг"), QStringLiteral("Текст8"), 1080);

    Комманда1
        = kit::КнопкаСчитать(this, QStringLiteral("Комманда1"), 6720, 6150, 2760, 435, [this] { AA(); });
    Комманда2 = kit::КнопкаВыход(this, QStringLiteral("Комманда2"), 6720, 6870, 2760, 435);

    // Load
    ЗагрузитьРасход();
    // These defaults belong to the 6 mm diameter: one weld, gap 1, root face 0,5, angle 25,
    // convexity 2.
    welding::ПоставитьТекст(Комбо2, QStringLiteral("6"));
    Текст1->setText(QStringLiteral("1"));
    Текст2->setText(QStringLiteral("1"));
    Текст3->setText(QStringLiteral("0,5"));
    Текст4->setText(QStringLiteral("25"));
    Текст5->setText(QStringLiteral("2"));
}

void Форма41::Комбо2_Click()
{
    // Условие refills the edge fields before AA reads them, so a new diameter is computed with its
    // own defaults.
    Рассчитать([this] {
        Условие();
        AA();
    });
}

// Above 100 mm the groove fields are emptied; the AA that follows says why.
void Форма41::Условие()
{
    // A diameter text that is no number leaves the fields and results untouched.
    const auto d = platform::TryN(Комбо2->currentText());
    if (!d)
        return;
    // Results are emptied first so that old results do not stay next to the new inputs.
    ОчиститьРезультаты();
    const auto кромки = welding::КромкиПоДиаметру(*d);
    if (!кромки) {
        Текст2->clear();
        Текст3->clear();
        Текст5->clear();
        return;
    }
    // T writes each default as field text, which AA reads back through N.
    Текст2->setText(T(кромки->зазор));
    Текст3->setText(T(кромки->притупление));
    Текст5->setText(T(кромки->выпуклость));
}

void Форма41::AA()
{
    Рассчитать([this] {
        // The coefficients are read before the diameter check.
        const welding::Коэффициенты к = ПрочестьКоэффициенты();
        const double d = N(Комбо2->currentText());
        if (d < 6 || d > 100)
            Отказать(Диапазон, Комбо2);
        // The five inputs go to СтыкПрутков in its order d, b, c, A, g; Принять takes the optional
        // result.
        const welding::Шов шов = welding::Принять(welding::СтыкПрутков(
            d, N(Текст2->text()), N(Текст3->text()), N(Текст4->text()), N(Текст5->text())));
        // The width is passed through ШиринаШва for display, while the volume goes in as computed,
        // together with the coefficients.
        ЗаписатьРезультаты(welding::ШиринаШва(шов.ширина), шов.объём, к);
    });
}
