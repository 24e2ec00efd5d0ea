/*
 * Lets the user pick one of seven bend shapes and a kind of stock, and computes the developed
 * length. Each row of Формы gives a shape's thumbnail, sketch, option, captions and field count,
 * indexed like the seven-slot arrays. Picking a shape resets the view in Рисунки and then applies
 * the row. The stock options relabel the thickness or diameter letter, and Комманда1_Click passes
 * the typed sizes to blanks::РазверткаГиба.
 */
#include "blanks/developed_length.h"

#include "platform/behaviours.h"
#include "platform/number.h"
#include "platform/windows.h"

using blanks::Гиб;
using platform::Fix;
using platform::N;
using platform::T;

namespace {

// Each shape: its formula, names, sketch, the captions it gives Метка1 to Метка6 (empty: as
// Рисунки leaves it) and how many of the six fields it uses.
struct Форма {
    Гиб гиб;
    const char16_t* опция;
    const char16_t* миниатюра;
    const char16_t* эскиз;
    const char16_t* файл;
    std::array<const char16_t*, 6> подписи;
    // Matches the fields РазверткаГиба reads for the shape; for example, 4 for the V bend: S, R,
    // A°, L.
    int полей;
    double ширина, высота; // of the sketch, twips
};

// clang-format off
const Форма Формы[] = {
    { Гиб::Дуга,      u"Опция1", u"Рисунок01", u"Рисунок1", u"arc",    { u"", u"", u"", u"", u"", u"" },                   3, 3000, 2250 },
    { Гиб::Угол,      u"Опция2", u"Рисунок02", u"Рисунок2", u"l_bend", { u"", u"", u"h", u"L1", u"", u"" },                4, 3000, 2250 },
    { Гиб::Скоба,     u"Опция3", u"Рисунок03", u"Рисунок3", u"u_bend", { u"", u"", u"h1", u"h2", u"L1", u"" },            5, 3000, 2250 },
    { Гиб::Ступенька, u"Опция4", u"Рисунок04", u"Рисунок4", u"z_step", { u"", u"", u"h", u"L1", u"L2", u"" },             5, 3000, 2250 },
    { Гиб::Шляпа,     u"Опция5", u"Рисунок05", u"Рисунок5", u"hat",    { u"", u"", u"h", u"L1", u"L2", u"L3" },           6, 3000, 2250 },
    { Гиб::Наклон,    u"Опция8", u"Рисунок6",  u"Рисунок8", u"offset", { u"A°", u"R1", u"R2", u"L", u"L1", u"L2" },       6, 3000, 2250 },
    { Гиб::Клин,      u"Опция9", u"Рисунок7",  u"Рисунок9", u"v_bend", { u"", u"", u"", u"L", u"", u"" },                 4, 3495, 2475 },
};
// Where the letter of the thickness or diameter stands on each sketch but the offset's, twips.
struct Буква {
    int форма;
    const char16_t* имя;
    double l, t;
};
// The offset, at index 5, has no letter because its first field is the angle. So six entries cover
// the other shapes.
const Буква Буквы[] = {
    { 0, u"Метка8",  1590,  210 },
    { 1, u"Метка9",   555,  120 },
    { 2, u"Метка10",  705,  240 },
    { 3, u"Метка11",  510,  990 },
    { 4, u"Метка12", 1050,  525 },
    { 6, u"Метка13", 2760,  870 },
};
// clang-format on

constexpr int Наклонная = 5;

QString S(const char16_t* текст)
{
    return QString::fromUtf16(текст);
}

} // namespace

Форма22::Форма22()
    : ОкноИнструмента({ .имя = QStringLiteral("Форма22"),
        .заголовок = QStringLiteral("Развертка листов, труб, прутков"),
        .ширина = 6120,
        .высота = 4920 })
{
    auto* заготовки = kit::ГруппаОпций(this);
    Опция6 = kit::Опция(
        this, заготовки, QStringLiteral("Опция6"), QStringLiteral("для листов и полос"), 120, 60, 2520, 285);
    Опция7 = kit::Опция(
        this, заготовки, QStringLiteral("Опция7"), QStringLiteral("для труб и прутков"), 2760, 60, 2520, 285);

    Рисунок0 = new QWidget(this);
    Рисунок0->setObjectName(QStringLiteral("Рисунок0"));
    platform::Твипы(Рисунок0, 120, 1020, 4920, 300);
    auto* группа = kit::ГруппаОпций(this);
    // Each thumbnail is 600 wide on a 720 pitch, and its option sits 195 in from it inside
    // Рисунок0. A click on either one picks the same shape.
    for (int i = 0; i < 7; ++i) {
        const Форма& ф = Формы[i];
        const QString файл = QStringLiteral(":/developed_length/%1").arg(S(ф.файл));
        миниатюры[i] = kit::Чертёж::Создать(
            this, S(ф.миниатюра), файл + QStringLiteral("_thumb.svg"), 120 + i * 720, 390, 600, 600);
        формы[i] = kit::Опция(Рисунок0, группа, S(ф.опция), QString(), i * 720 + 195, 15, 240, 270);
        эскизы[i] = kit::Чертёж::Создать(
            this, S(ф.эскиз), файл + QStringLiteral(".svg"), 120, 1440, ф.ширина, ф.высота);
        QRadioButton* опция = формы[i];
        platform::ПриСобытии(миниатюры[i], QEvent::MouseButtonPress, [опция] { опция->click(); });
        kit::ПриЩелчке(опция, [this, i] { ПоказатьФорму(i); });
    }
    for (int i = 0; i < 6; ++i) {
        const Буква& б = Буквы[i];
        буквы[i] = эскизы[б.форма]->Буква(S(б.имя), QStringLiteral("S"), б.l, б.t);
    }

    // Six caption-and-field rows, on a 390 pitch from 1440, beside the sketches.
    for (int i = 0; i < 6; ++i) {
        const double y = 1440 + i * 390;
        подписи[i]
            = kit::Надпись(this, QStringLiteral("Метка%1").arg(i + 1), QString(), 3840, y + 30, 600, 255);
        поля[i] = kit::Поле(this, QStringLiteral("Текст%1").arg(i + 1), 4440, y, 1560, 315);
    }
    Метка7 = kit::Надпись(this, QStringLiteral("Метка7"), QStringLiteral("Развертка"), 3840, 3930, 900, 255);
    Текст7 = kit::Результат(this, QStringLiteral("Текст7"), 4800, 3900, 1200, 315);
    Комманда1 = kit::КнопкаСчитать(
        this, QStringLiteral("Комманда1"), 3840, 4380, 1020, 405, [this] { Комманда1_Click(); });
    Комманда2 = kit::КнопкаВыход(this, QStringLiteral("Комманда2"), 4980, 4380, 1020, 405);

    kit::ПриЩелчке(Опция6, [this] { Заготовка(); });
    kit::ПриЩелчке(Опция7, [this] { Заготовка(); });

    // Load
    формы[0]->click();
    // Runs after the arc is shown, so Заготовка sets the sketch letters to S for sheet stock.
    Опция6->click();
    поля[0]->setFocus();
}

int Форма22::ВыбраннаяФорма() const
{
    for (int i = 0; i < 7; ++i)
        if (формы[i]->isChecked())
            return i;
    // Falls back to the arc when no shape is checked.
    return 0;
}

void Форма22::Рисунки()
{
    // Restores the shared defaults, so ПоказатьФорму only overrides a shape's non-empty captions
    // and hides its unused fields.
    for (kit::Чертёж* эскиз : эскизы)
        эскиз->hide();
    подписи[1]->setText(QStringLiteral("R"));
    подписи[2]->setText(QStringLiteral("A°"));
    for (int i = 3; i < 6; ++i) {
        подписи[i]->show();
        поля[i]->show();
    }
    Текст7->clear();
    подписи[0]->setText(Опция7->isChecked() ? QStringLiteral("D") : QStringLiteral("S"));
}

void Форма22::ПоказатьФорму(int форма)
{
    Рисунки();
    const Форма& ф = Формы[форма];
    эскизы[форма]->show();
    for (int i = 0; i < 6; ++i) {
        // An empty caption keeps Рисунки's default, so the arc reads S, R, A° and the L bend S, R,
        // h, L1.
        if (ф.подписи[i][0])
            подписи[i]->setText(S(ф.подписи[i]));
        подписи[i]->setVisible(i < ф.полей);
        поля[i]->setVisible(i < ф.полей);
    }
}

// The kind of stock names the thickness or diameter alike in the captions and on the sketches.
void Форма22::Заготовка()
{
    const QString буква = Опция7->isChecked() ? QStringLiteral("D") : QStringLiteral("S");
    for (QLabel* метка : буквы)
        метка->setText(буква);
    if (!формы[Наклонная]->isChecked())
        подписи[0]->setText(буква);
}

void Форма22::Комманда1_Click()
{
    kit::Выполнить(
        [this] {
            const int форма = ВыбраннаяФорма();
            // The angle is refused outside 0° to 90° before any size is read, since the offset
            // formula assumes that range.
            if (форма == Наклонная) {
                const double A = N(поля[0]->text());
                if (!(A > 0 && A < 90))
                    kit::Отказать(
                        QStringLiteral("Уточните угол ''A'', он должен быть в пределах от 0°до 90°!"),
                        поля[0]);
            }
            // Field numbers start at 1, as РазверткаГиба names them. Any negative size raises
            // НеЧисло.
            const auto поле = [this](int i) {
                const double x = N(поля[i - 1]->text());
                if (x < 0)
                    throw platform::НеЧисло("a size below 0");
                return x;
            };
            const double x = blanks::РазверткаГиба(Формы[форма].гиб, Опция7->isChecked(), поле);
            // To 0,1 from the length as a field shows it.
            Текст7->setText(T(Fix(kit::ЧерезТекст(x) * 10 + 0.5) / 10));
        },
        { .очистить = {}, .текст = QStringLiteral("Ошибка в выборе параметров"), .окно = this });
}
