/*
 * Converts a temperature given on one of five scales to the other four and shows them in Форма39.
 * The pure function ТемпературыНаШкалах holds the formulas and checks each result, and
 * НижеАбсолютногоНуля compares against the lowest temperature in the scale table. The window
 * builds a legend, a group of scale options, four result fields and their unit labels. Choosing a
 * scale relabels the units and reruns Перевод, which reads t, refuses a value below absolute zero,
 * and writes either all four rounded results or none.
 */
#include "conversions/temperature.h"

#include "conversions/temperature_tables.h"
#include "platform/number.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "tool_window/compute.h"
#include "tool_window/guarded.h"
#include "tool_window/rounding.h"

using namespace Qt::StringLiterals;

namespace conversions {

// Each case returns the other four scales in the fixed order Celsius, Kelvin, Fahrenheit, Réaumur,
// Rankine, with the input scale left out. The default branch treats any index other than 0 to 3 as
// Rankine. Example: 100 °C gives 373.15 K, 212 °F, 80 °Ré and (100 + 273.15) × 9/5 = 671.67 °Ra.
std::array<double, 4> ТемпературыНаШкалах(int шкала, double x)
{
    std::array<double, 4> r;
    switch (шкала) {
    case 0: // Celsius: K, F, Ré, Ra
        r = { x + 273.15, x * (9.0 / 5) + 32, x * 4 / 5, (x + 273.15) * (9.0 / 5) };
        break;
    case 1: // Kelvin: C, F, Ré, Ra
        r = { x - 273.15, x * (9.0 / 5) - 459.67, (x - 273.15) * (4.0 / 5), x * (9.0 / 5) };
        break;
    case 2: // Fahrenheit: C, K, Ré, Ra; K from the Rankine value, exact
        r = { (x - 32) * (5.0 / 9), (x + 459.67) * 5 / 9, (x - 32) * (4.0 / 9), x + 459.67 };
        break;
    case 3: // Réaumur: C, K, F, Ra
        r = { x * 5 / 4, x * (5.0 / 4) + 273.15, x * (9.0 / 4) + 32, x * (9.0 / 4) + 491.67 };
        break;
    default: // Rankine: C, K, F, Ré
        r = { x * 5 / 9 - 273.15, x * (5.0 / 9), x - 459.67, x * (4.0 / 9) - 218.52 };
        break;
    }
    // Every value passes kit::Проверено, so one infinite or NaN result makes the whole call raise
    // rather than return a partial set.
    for (double& v : r)
        v = kit::Проверено(v);
    return r;
}

// шкала must be 0 to 4, because it indexes the five-entry table without a check.
bool НижеАбсолютногоНуля(int шкала, double x)
{
    return x < Шкалы[шкала].нижнийПредел;
}

} // namespace conversions

Форма39::Форма39()
    : ОкноИнструмента({ .имя = u"Форма39"_s, .заголовок = u"Температура"_s, .ширина = 6180, .высота = 4440 })
{
    Изображение1 = new QLabel(this);
    Изображение1->setObjectName(u"Изображение1"_s);
    platform::Твипы(Изображение1, 120, 120, 660, 2790);
    Изображение1->setPixmap(platform::Картинка(u":/temperature/thermometer.svg"_s, QSize(44, 186)));
    QLabel** легенда[5] = { &Метка1, &Метка2, &Метка3, &Метка4, &Метка11 };
    const QStringList имена = { u"Метка1"_s, u"Метка2"_s, u"Метка3"_s, u"Метка4"_s, u"Метка11"_s };
    // The five legend lines stack 270 units apart from 180 down, taking their texts from Пояснения
    // in order.
    for (int i = 0; i < 5; ++i)
        *легенда[i] = kit::Надпись(
            this, имена[i], QString::fromUtf16(conversions::Пояснения[i]), 960, 180 + 270 * i, 5100, 255);

    Рамка1 = kit::Рамка(this, u"Рамка1"_s, u"Задана t° по шкале"_s, 960, 1620, 2640, 2100);
    Метка5 = kit::Надпись(Рамка1, u"Метка5"_s, u"t = "_s, 120, 330, 375, 255);
    t = kit::Поле(Рамка1, u"t"_s, 495, 300, 1320, 315, u"0"_s);
    Метка9 = kit::Единица(Рамка1, u"Метка9"_s, 1875, 330, 660, 255);
    QButtonGroup* шкалы = kit::ГруппаОпций(this);
    QRadioButton** о[5] = { &Опция1, &Опция2, &Опция3, &Опция4, &Опция5 };
    // All options share one exclusive group, and опции keeps them in scale order so that Шкала can
    // map the checked button back to its index.
    for (int i = 0; i < 5; ++i) {
        *о[i] = kit::Опция(Рамка1, шкалы, u"Опция%1"_s.arg(i + 1),
            QString::fromUtf16(conversions::Шкалы[i].подпись), 120, 720 + 270 * i, 2400, 255);
        опции << *о[i];
    }

    Рамка2 = kit::Рамка(this, u"Рамка2"_s, u"Перевод t°"_s, 3720, 1620, 2340, 2100);
    QLineEdit** р[4] = { &Текст1, &Текст2, &Текст3, &Текст4 };
    QLabel** е[4] = { &Метка6, &Метка7, &Метка8, &Метка10 };
    const QStringList единицы = { u"Метка6"_s, u"Метка7"_s, u"Метка8"_s, u"Метка10"_s };
    // Results stand 450 units apart, and their unit labels are collected in обозначения so that
    // ВыбранаШкала can relabel them by index.
    for (int i = 0; i < 4; ++i) {
        const QString имя = u"Текст%1"_s.arg(i + 1);
        *р[i] = i < 3 ? kit::Результат(Рамка2, имя, 120, 300 + 450 * i, 1455, 315)
                      // the fourth has no hand-back
                      : kit::РезультатБезПередачи(Рамка2, имя, 120, 300 + 450 * i, 1455, 315);
        *е[i] = kit::Единица(Рамка2, единицы[i], 1635, 330 + 450 * i, 600, 255);
        результаты << *р[i];
        обозначения << *е[i];
    }

    Комманда1
        = kit::Кнопка(this, u"Комманда1"_s, u"Перевести t°"_s, 960, 3840, 2640, 435, [this] { Перевод(); });
    Комманда2 = kit::КнопкаВыход(this, u"Комманда2"_s, 3720, 3840, 2340, 435);

    // The handlers are attached only after the result fields and labels exist, because
    // ВыбранаШкала writes to all of them.
    for (int i = 0; i < 5; ++i)
        kit::ПриВыборе(опции[i], [this, i] { ВыбранаШкала(i); });

    // Load
    Опция1->setChecked(true);
}

int Форма39::Шкала() const
{
    for (int i = 0; i < 5; ++i)
        if (опции[i]->isChecked())
            return i;
    // Falls back to scale 0 when no option is checked.
    return 0;
}

// Relabels, then converts; a refused or failed value leaves no results under the new labels.
void Форма39::ВыбранаШкала(int шкала)
{
    // Entry 0 of обозначения labels the given value, and entries 1 to 4 label Текст1 to Текст4 in
    // order.
    Метка9->setText(QString::fromUtf16(conversions::Шкалы[шкала].обозначения[0]));
    for (int i = 0; i < 4; ++i)
        обозначения[i]->setText(QString::fromUtf16(conversions::Шкалы[шкала].обозначения[i + 1]));
    Перевод();
}

// A refused or failed value leaves all four results empty.
bool Форма39::Перевод()
{
    const int шкала = Шкала();
    return kit::Выполнить(
        [&] {
            // Text that is no number raises here, and kit::Выполнить handles it with the message
            // and focus given below.
            const double x = platform::N(t->text());
            if (conversions::НижеАбсолютногоНуля(шкала, x))
                kit::Отказать(u"Такой температуры в природе не существует!"_s);
            // All four are computed before any is written, each as its field shows it, to 0,01.
            QStringList тексты;
            for (double v : conversions::ТемпературыНаШкалах(шкала, x)) {
                // Each result is rounded to two places as it would be read back through its text.
                // A rounded zero is written as plain 0, so -0.001 shows 0 and not a signed zero.
                const double округлено = platform::ОкруглитьСоЗнаком(kit::ЧерезТекст(v), 2);
                тексты << platform::T(округлено == 0 ? 0.0 : округлено);
            }
            for (int i = 0; i < 4; ++i)
                результаты[i]->setText(тексты[i]);
        },
        { .очистить = {}, .текст = u"Уточните значение температуры!"_s, .фокус = t });
}
