/*
 * Builds the heat-treatment window as three independent frames, each with its own handler:
 * hardness conversion in Рамка1, heating time in Рамка2 and linear expansion in Рамка3. Each
 * handler reads its frame's fields through platform::N and calls the matching function of
 * heat_formulas.h. It then writes the formatted result into a read-only result field, the whole
 * step running inside kit::Выполнить with its frame's message. The option buttons and Комбо4 only
 * relabel and clear. Form_Load sets the starting choices after the constructor has wired every
 * handler.
 */
#include "materials/heat_treatment.h"

#include "platform/field_start.h"
#include "platform/number.h"
#include "platform/number_patterns.h"

using namespace Qt::StringLiterals;
using materials::Шкала;

namespace {

// The message of the heating and expansion frames; the hardness frame passes one of its own.
const QString Уточните = u"Уточните вводимое выражение!"_s;
// These two are Комбо4's items and are compared with its current text, so they must stay equal to
// the list items.
const QString Расширение = u"расширение, мм"_s;
const QString Температура = u"температура, °"_s;
// Метка12 names what "Результат" gives: a temperature for a given expansion, and back.
const QString ПодписьТемпературы = u"температура, ° "_s;
const QString ПодписьРасширения = u" расширение, мм"_s;

QString Название(Шкала шкала)
{
    switch (шкала) {
    case Шкала::HRC:
        return u"HRC"_s;
    case Шкала::HSD:
        return u"HSD"_s;
    case Шкала::HB:
        return u"HB"_s;
    }
    return {};
}

// The scales of Текст2 and Текст3 for a given one.
std::pair<Шкала, Шкала> ШкалыРезультатов(Шкала дано)
{
    // The given scale is never among the results, and HB, when it is not given, is always the
    // third. So Текст2 always gets a value and only Текст3 can stay blank.
    switch (дано) {
    case Шкала::HRC:
        return { Шкала::HSD, Шкала::HB };
    case Шкала::HSD:
        return { Шкала::HRC, Шкала::HB };
    case Шкала::HB:
        break;
    }
    // Reached for HB, and for any value outside the enumeration: HRC and HSD.
    return { Шкала::HRC, Шкала::HSD };
}

// A result: shown from its start, selected and copied but never typed into; a run of its
// frame that ends short empties it. No double-click hand-back: nothing goes to the calculator.
QLineEdit* ПолеРезультата(QWidget* parent, const QString& имя, double l, double t, double w, double h)
{
    QLineEdit* поле = kit::Поле(parent, имя, l, t, w, h);
    поле->setReadOnly(true);
    platform::ПоказыватьСНачала(поле);
    kit::ОтметитьРезультат(поле);
    return поле;
}

} // namespace

Форма30::Форма30()
    : ОкноИнструмента(
        { .имя = u"Форма30"_s, .заголовок = u"Термообработка"_s, .ширина = 8160, .высота = 6360 })
{
    // Hardness conversion.
    Рамка1 = kit::Рамка(this, u"Рамка1"_s, u"Перевод твердости"_s, 120, 120, 3900, 3900);
    // The legend's width puts each scale on a line of its own.
    Метка1 = kit::Надпись(Рамка1, u"Метка1"_s,
        u"HRC- твердость по Роквеллу HSD- твердость по Шору        HB - твердость по Бринелю"_s, 120, 300,
        2355, 660);
    Метка5 = kit::Надпись(Рамка1, u"Метка5"_s, u"Задана твердость по шкале:"_s, 120, 1080, 3600, 255);
    auto* шкалы = kit::ГруппаОпций(Рамка1);
    Опция1 = kit::Опция(Рамка1, шкалы, u"Опция1"_s, u"HRC"_s, 240, 1380, 1000, 285);
    Опция2 = kit::Опция(Рамка1, шкалы, u"Опция2"_s, u"HSD"_s, 1440, 1380, 1000, 285);
    Опция3 = kit::Опция(Рамка1, шкалы, u"Опция3"_s, u"HB"_s, 2640, 1380, 1000, 285);
    Строка1 = kit::Линия(Рамка1, u"Строка1"_s, 120, 1800, 3660, 30, QFrame::Sunken);
    Метка6 = kit::Надпись(Рамка1, u"Метка6"_s, u"Метка6"_s, 240, 2040, 600, 285);
    // The input fields start with their own names as text; Form_Load clears Текст1, Текст4 and
    // Текст5.
    Текст1 = kit::Поле(Рамка1, u"Текст1"_s, 900, 2025, 1200, 315, u"Текст1"_s);
    Метка7 = kit::Надпись(Рамка1, u"Метка7"_s, u"Метка7"_s, 240, 2460, 600, 285);
    Текст2 = ПолеРезультата(Рамка1, u"Текст2"_s, 900, 2445, 1200, 315);
    Метка8 = kit::Надпись(Рамка1, u"Метка8"_s, u"Метка8"_s, 240, 2880, 600, 285);
    Текст3 = ПолеРезультата(Рамка1, u"Текст3"_s, 900, 2865, 1200, 315);
    // These texts stay until Подписать or a conversion replaces them.
    Текст2->setText(u"Текст2"_s);
    Текст3->setText(u"Текст3"_s);
    Комманда1 = kit::Кнопка(
        Рамка1, u"Комманда1"_s, u"Перевести"_s, 2340, 2415, 1440, 375, [this] { Комманда1_Click(); });
    kit::ПриВыборе(Опция1, [this] { Опция1_Click(); });
    kit::ПриВыборе(Опция2, [this] { Опция2_Click(); });
    kit::ПриВыборе(Опция3, [this] { Опция3_Click(); });

    // Heating time.
    Рамка2 = kit::Рамка(this, u"Рамка2"_s, u"Время нагрева заготовки *"_s, 4140, 120, 3900, 3900);
    Метка2 = kit::Надпись(Рамка2, u"Метка2"_s, u"Среда"_s, 120, 375, 900, 285);
    // Each heating list recomputes at once, like Комманда3, so the time follows the current
    // choices.
    Комбо1 = kit::Список(
        Рамка2, u"Комбо1"_s, materials::СредыНагрева(), 1080, 360, 2640, 315, [this] { ВремяНагрева(); });
    Метка3 = kit::Надпись(Рамка2, u"Метка3"_s, u"Форма"_s, 120, 855, 900, 285);
    Комбо2 = kit::Список(
        Рамка2, u"Комбо2"_s, materials::ФормыЗаготовки(), 1080, 840, 2640, 315, [this] { ВремяНагрева(); });
    Метка4 = kit::Надпись(Рамка2, u"Метка4"_s, u"Нагрев"_s, 120, 1335, 900, 285);
    Комбо3 = kit::Список(
        Рамка2, u"Комбо3"_s, materials::ВидыНагрева(), 1080, 1320, 2640, 315, [this] { ВремяНагрева(); });
    Метка9 = kit::Надпись(Рамка2, u"Метка9"_s, u"Минимальный размер максимального поперечного сечения, мм"_s,
        120, 1860, 2340, 660);
    Текст4 = kit::Поле(Рамка2, u"Текст4"_s, 2580, 2040, 1140, 315, u"Текст4"_s);
    Комманда3 = kit::КнопкаСчитать(Рамка2, u"Комманда3"_s, 2220, 2760, 1500, 375, [this] { ВремяНагрева(); });
    Метка10 = kit::Надпись(Рамка2, u"Метка10"_s, u"Время, мин."_s, 120, 3360, 1200, 285);
    Текст5 = ПолеРезультата(Рамка2, u"Текст5"_s, 1380, 3345, 1140, 315);
    Текст5->setText(u"Текст5"_s);
    // A placeholder, each list's own name, until Form_Load puts in the starting items.
    for (QComboBox* список : { Комбо1, Комбо2, Комбо3 })
        список->setEditText(список->objectName());

    // Linear expansion.
    Рамка3 = kit::Рамка(this, u"Рамка3"_s, u"Линейное расширение при нагреве"_s, 120, 4140, 7920, 1320);
    Метка11 = kit::Надпись(Рамка3, u"Метка11"_s, u"Дано: размер, мм"_s, 120, 375, 1500, 285);
    Текст6 = kit::Поле(Рамка3, u"Текст6"_s, 1680, 360, 1200, 315);
    Комбо4 = kit::Список(
        Рамка3, u"Комбо4"_s, { Расширение, Температура }, 3000, 360, 2400, 315, [this] { Комбо4_Click(); });
    Комбо4->setEditText(u"Комбо4"_s);
    Текст8 = kit::Поле(Рамка3, u"Текст8"_s, 5520, 360, 1200, 315);
    Комманда4 = kit::Кнопка(
        Рамка3, u"Комманда4"_s, u"Результат"_s, 1680, 780, 1200, 375, [this] { Комманда4_Click(); });
    Метка12 = kit::Надпись(Рамка3, u"Метка12"_s, ПодписьТемпературы, 3000, 825, 2400, 285);
    Метка12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Текст7 = ПолеРезультата(Рамка3, u"Текст7"_s, 5520, 810, 1200, 315);

    Метка13 = kit::Надпись(this, u"Метка13"_s,
        u"Примечание: * - расчет времени нагрева применяется при температурах до 800°С"_s, 120, 5640, 6840,
        435);
    Комманда2 = kit::КнопкаВыход(this, u"Комманда2"_s, 7080, 5640, 960, 435);
    Рисунок1 = new QLabel(this);
    Рисунок1->setObjectName(u"Рисунок1"_s);
    Рисунок1->hide();

    Form_Load();
}

void Форма30::Form_Load()
{
    // HRC is the starting given scale, as Дано reads it.
    Опция1->setChecked(true);
    Текст1->clear();
    Текст4->clear();
    Текст5->clear();
    // Edit texts, not indices. Each must equal an item exactly, since currentText is what
    // ВремяНагрева hands to the factor look-up; "Параллепипед" is spelled as the item is.
    Комбо1->setEditText(u"Газ"_s);
    Комбо2->setEditText(u"Параллепипед"_s);
    Комбо3->setEditText(u"Всесторонний"_s);
    // Starts with an expansion given, which matches Метка12's starting caption ПодписьТемпературы.
    Комбо4->setEditText(Расширение);
}

// Hardness conversion.

Шкала Форма30::Дано() const
{
    if (Опция1->isChecked())
        return Шкала::HRC;
    if (Опция2->isChecked())
        return Шкала::HSD;
    return Шкала::HB;
}

void Форма30::Подписать(Шкала дано)
{
    const auto [вторая, третья] = ШкалыРезультатов(дано);
    Метка6->setText(Название(дано));
    Метка7->setText(Название(вторая));
    Метка8->setText(Название(третья));
    // The results of the previous scale no longer fit the new labels.
    Текст2->clear();
    Текст3->clear();
}

void Форма30::Опция1_Click()
{
    Подписать(Шкала::HRC);
}

void Форма30::Опция2_Click()
{
    Подписать(Шкала::HSD);
}

void Форма30::Опция3_Click()
{
    Подписать(Шкала::HB);
}

void Форма30::Комманда1_Click()
{
    const Шкала дано = Дано();
    const auto [вторая, третья] = ШкалыРезультатов(дано);
    // The frame's own results only: the other two tools keep theirs.
    kit::Выполнить(
        [&] {
            const double x = platform::N(Текст1->text());
            // Checked here, though Твердость would throw std::out_of_range, so that a value
            // outside the table gets this frame's own message.
            if (!materials::ЕстьДанные(дано, x))
                kit::Отказать(u"для этого значения нет данных"_s);
            // The second result scale is never HB, and Твердость returns nullopt only for HB, so
            // this dereference always has a value.
            const double второе = *materials::Твердость(дано, x, вторая);
            const std::optional<double> третье = materials::Твердость(дано, x, третья);
            // Both results and the second one's text are made before either field is written, so a
            // failure leaves both fields as they were.
            const QString текстВторого = platform::T(второе);
            // No HB for this value shows as an empty Текст3.
            Текст3->setText(третье ? platform::T(*третье) : QString());
            Текст2->setText(текстВторого);
        },
        { .очистить = {}, .текст = u"уточните значение твердости!"_s, .фокус = Текст1, .окно = Рамка1 });
}

// Heating time.

void Форма30::ВремяНагрева()
{
    kit::Выполнить(
        [this] {
            // No size yet: no time, and no old time beside changed choices.
            if (Текст4->text().isEmpty())
                kit::Остановить();
            const double D = platform::N(Текст4->text());
            // currentText is the edit text, so a typed text that is no list item throws
            // std::invalid_argument from the look-up, as does a size of 0 or less; either way
            // Текст5 is left unchanged.
            const double t = materials::ВремяНагрева(
                Комбо1->currentText(), Комбо2->currentText(), Комбо3->currentText(), D);
            Текст5->setText(platform::ПоШаблону(t, u"# ##0"));
        },
        { .очистить = {}, .текст = Уточните, .окно = Рамка2 });
}

// Linear expansion.

void Форма30::Комбо4_Click()
{
    Метка12->setText(Комбо4->currentText() == Расширение ? ПодписьТемпературы : ПодписьРасширения);
    // The old result and the given value belong to the other quantity, so both go, and the cursor
    // waits in Текст8 for a new value.
    Текст7->clear();
    Текст8->clear();
    Текст8->setFocus();
}

void Форма30::Комманда4_Click()
{
    kit::Выполнить(
        [this] {
            const double L = platform::N(Текст6->text());
            const double G = platform::N(Текст8->text());
            // Compared with the items exactly; a text typed into Комбо4 that matches neither
            // reaches the throw below.
            const QString дано = Комбо4->currentText();
            if (дано == Расширение) {
                // Example: L = 1000 mm and an expansion of 1,2 mm give 100 degrees, written with
                // the pattern "#".
                const double температура = materials::ТемператураРасширения(L, G);
                Текст7->setText(platform::ПоШаблону(температура, u"#"));
                // Set again with the result, so the caption matches the quantity just computed
                // even if Комбо4_Click did not run.
                Метка12->setText(ПодписьТемпературы);
            } else if (дано == Температура) {
                const double dL = materials::Расширение(L, G);
                // The expansion, with up to three decimals.
                Текст7->setText(platform::ПоШаблону(dL, u"#0.###"));
                Метка12->setText(ПодписьРасширения);
            } else {
                throw std::invalid_argument("neither expansion nor temperature");
            }
        },
        { .очистить = {}, .текст = Уточните, .окно = Рамка3 });
}
