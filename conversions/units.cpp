/*
 * Converts an amount between units of one category and shows the decimal prefixes, in Форма40.
 * Units and prefixes are looked up by their text in static tables. The factor between two units is
 * the ratio of their числитель/знаменатель pairs times a power of ten that is built exactly. In
 * the window, picking a category refills both unit lists and resets the amount to 1, and picking a
 * unit shows its full name and converts. The prefix list works on its own and shows a prefix's
 * multiple and symbol.
 */
#include "conversions/units.h"

#include "conversions/units_tables.h"
#include "platform/application.h"
#include "platform/number.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "tool_window/compute.h"
#include "tool_window/guarded.h"

#include <QIcon>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace conversions {

namespace {

const Единица* НайтиЕдиницу(const QString& текст)
{
    // The result may be null when no unit has this text, and every caller checks for that.
    return kit::НайтиПоКлючу(Единицы, текст, &Единица::единица);
}

// 10^n to the last bit: whole powers of ten are exact up to 10^22.
double ДесятьВ(int n)
{
    // Repeated multiplication by 10 keeps each step exact while the power stays at or below 10^22.
    // The sign of n is ignored, so callers divide for negative exponents.
    double p = 1;
    for (int i = 0; i < std::abs(n); ++i)
        p *= 10;
    return p;
}

double СоСтепенью(double x, int n)
{
    // Dividing by 10^k, instead of multiplying by an inexact 10^-k, keeps small factors precise.
    // Example: x = 5, n = -3 gives 5 / 1000 = 0.005.
    return n >= 0 ? x * ДесятьВ(n) : x / ДесятьВ(-n);
}

} // namespace

QStringList ЕдиницыКатегории(const QString& категория)
{
    QStringList единицы;
    // Matching is done by caption text and not by index, so an unknown caption yields an empty
    // list.
    for (const Единица& е : Единицы)
        if (категория == Категории[е.категория])
            единицы << QString::fromUtf16(е.единица);
    return единицы;
}

std::optional<double> Множитель(const QString& из, const QString& в)
{
    const Единица* a = НайтиЕдиницу(из);
    const Единица* b = НайтиЕдиницу(в);
    // A missing unit or two units from different categories give no factor, and the window then
    // shows no result.
    if (!a || !b || a->категория != b->категория)
        return std::nullopt;
    // The same entry returns exactly 1 and does not round through the ratio.
    if (a == b)
        return 1.0;
    // The factor is (a's числитель/знаменатель) / (b's числитель/знаменатель) × 10^(a's степень −
    // b's степень). Example: a = 1/1 with power 3 and b = 1/1 with power 0 gives 1 × 10^3 = 1000.
    return СоСтепенью(
        a->числитель * b->знаменатель / (a->знаменатель * b->числитель), a->степень - b->степень);
}

QString ПолноеНаименование(const QString& единица, bool справа)
{
    const Единица* е = НайтиЕдиницу(единица);
    if (!е)
        return {};
    // The right-hand name falls back to the left-hand one when the table gives none.
    return QString::fromUtf16(справа && е->имяСправа ? е->имяСправа : е->имя);
}

std::optional<double> Кратность(const QString& приставка)
{
    const Приставка* п = kit::НайтиПоКлючу(Приставки, приставка, &Приставка::приставка);
    if (!п)
        return std::nullopt;
    // The multiple is 10^степень, computed exactly for both signs through СоСтепенью.
    return СоСтепенью(1, п->степень);
}

QString Обозначение(const QString& приставка)
{
    const Приставка* п = kit::НайтиПоКлючу(Приставки, приставка, &Приставка::приставка);
    return п ? QString::fromUtf16(п->обозначение) : QString();
}

QStringList ДесятичныеПриставки()
{
    return kit::КлючиТаблицы(Приставки, &Приставка::приставка);
}

} // namespace conversions

Форма40::Форма40()
    : ОкноИнструмента(
        { .имя = u"Форма40"_s, .заголовок = u"Меры и единицы"_s, .ширина = 7005, .высота = 4095 })
{
    setWindowIcon(QIcon(platform::Картинка(u":/units/icon.svg"_s, QSize(32, 32))));
    Рамка1 = kit::Рамка(this, u"Рамка1"_s, u"Меры . . ."_s, 120, 60, 6765, 2340);
    QButtonGroup* категории = kit::ГруппаОпций(this);
    QRadioButton** опции[9]
        = { &Опция1, &Опция2, &Опция3, &Опция4, &Опция5, &Опция6, &Опция7, &Опция8, &Опция9 };
    for (int i = 0; i < 9; ++i) {
        // Three columns of three.
        *опции[i] = kit::Опция(Рамка1, категории, u"Опция%1"_s.arg(i + 1),
            QString::fromUtf16(conversions::Категории[i]), 240 + 2160 * (i / 3), 300 + 285 * (i % 3), 2040,
            255);
        kit::ПриВыборе(*опции[i], [this, i] { ВыбранаКатегория(i); });
    }
    Текст1 = kit::Поле(Рамка1, u"Текст1"_s, 240, 1260, 1215, 315);
    // Each list's handler writes its own name label, and the right-hand list asks for the
    // right-hand form of the name.
    Комбо1 = kit::Список(
        Рамка1, u"Комбо1"_s, {}, 1560, 1260, 1815, 315, [this] { ВыбранаЕдиница(Комбо1, Метка3, false); });
    Метка1 = kit::Надпись(Рамка1, u"Метка1"_s, u"="_s, 3450, 1290, 195, 255);
    Метка1->setAlignment(Qt::AlignCenter);
    Текст2 = kit::Результат(Рамка1, u"Текст2"_s, 3705, 1260, 1335, 315);
    Комбо2 = kit::Список(
        Рамка1, u"Комбо2"_s, {}, 5115, 1260, 1530, 315, [this] { ВыбранаЕдиница(Комбо2, Метка4, true); });
    Метка2 = kit::Надпись(Рамка1, u"Метка2"_s, u"Полное наименование одной меры"_s, 240, 1665, 6405, 255);
    Метка2->setAlignment(Qt::AlignCenter);
    Метка3 = kit::Надпись(Рамка1, u"Метка3"_s, {}, 240, 1920, 3135, 390);
    Метка3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Метка4 = kit::Надпись(Рамка1, u"Метка4"_s, {}, 3510, 1920, 3135, 390);
    Метка4->setAlignment(Qt::AlignRight | Qt::AlignTop);

    Рамка2 = kit::Рамка(this, u"Рамка2"_s, u"Кратные и дольные единицы измерения"_s, 120, 2520, 4935, 1455);
    Список1 = new QListWidget(Рамка2);
    Список1->setObjectName(u"Список1"_s);
    platform::Твипы(Список1, 120, 285, 1455, 1050);
    Список1->addItems(conversions::ДесятичныеПриставки());
    Метка5 = kit::Надпись(Рамка2, u"Метка5"_s, u"Кратность"_s, 1740, 285, 3075, 255);
    Текст3 = kit::Результат(Рамка2, u"Текст3"_s, 1740, 555, 3075, 315);
    Метка7 = kit::Надпись(Рамка2, u"Метка7"_s, u"Сокращенное обозначение"_s, 1740, 990, 2115, 255);
    Метка8 = kit::Надпись(Рамка2, u"Метка8"_s, {}, 3960, 945, 855, 345);
    Метка8->setAlignment(Qt::AlignCenter);
    Метка8->setFrameStyle(QFrame::Box | QFrame::Plain);
    kit::ОтметитьРезультат(Метка8);

    Комманда1
        = kit::Кнопка(this, u"Комманда1"_s, u"Перевести"_s, 5280, 2640, 1605, 495, [this] { Перевод(); });
    Комманда2 = kit::КнопкаВыход(this, u"Комманда2"_s, 5280, 3360, 1605, 495);
    // Every change of the current prefix row reruns Список1_Click.
    QObject::connect(Список1, &QListWidget::currentRowChanged, Список1, [this] { Список1_Click(); });

    // Load
    Опция1->setChecked(true);
    // Selects "тера" at start so that the prefix panel is filled. value(0) gives nullptr when no
    // item matches.
    Список1->setCurrentItem(
        Список1->findItems(u"тера"_s, Qt::MatchExactly | Qt::MatchCaseSensitive).value(0));
}

void Форма40::Очистить()
{
    Метка3->clear();
    Метка4->clear();
    Текст2->clear();
    // The amount resets to 1, so a newly chosen pair shows the bare factor.
    Текст1->setText(u"1"_s);
}

void Форма40::ВыбранаКатегория(int категория)
{
    Очистить();
    const QStringList единицы
        = conversions::ЕдиницыКатегории(QString::fromUtf16(conversions::Категории[категория]));
    // Both lists are left with no unit chosen and empty edit text, so no result can appear until
    // both units are picked again.
    for (QComboBox* список : { Комбо1, Комбо2 }) {
        список->clear();
        список->addItems(единицы);
        список->setCurrentIndex(-1);
        список->setEditText({});
    }
}

void Форма40::ВыбранаЕдиница(QComboBox* список, QLabel* имя, bool справа)
{
    // The name is written first, and then a conversion is attempted. With only one list set,
    // Перевод just clears the result.
    имя->setText(conversions::ПолноеНаименование(список->currentText(), справа));
    Перевод();
}

// Converts only between two units of one category; any other pair shows no result, and the
// amount is not read then.
void Форма40::Перевод()
{
    // Both unit texts are resolved before anything else. An incomplete or mixed pair clears Текст2
    // and returns before the amount is read, so no message appears.
    const std::optional<double> F = conversions::Множитель(Комбо1->currentText(), Комбо2->currentText());
    if (!F) {
        Текст2->clear();
        return;
    }
    // The prefix panel is no part of a conversion: a failed one leaves it as it stands.
    kit::Выполнить([&] { Текст2->setText(platform::T(kit::Проверено(platform::N(Текст1->text()) * *F))); },
        { .очистить = {}, .текст = u"Уточните количество меры!"_s, .фокус = Текст1, .окно = Рамка1 });
}

void Форма40::Список1_Click()
{
    kit::Выполнить(
        [this] {
            // With no current item the prefix text is empty, so Кратность gives nothing and the
            // panel shows the text of 0 and an empty symbol.
            const QString приставка = Список1->currentItem() ? Список1->currentItem()->text() : QString();
            const std::optional<double> кратность = conversions::Кратность(приставка);
            Текст3->setText(platform::T(кратность.value_or(0)));
            Метка8->setText(conversions::Обозначение(приставка));
        },
        { .очистить = {}, .текст = platform::ОбщаяОшибка, .окно = Рамка2 });
}
