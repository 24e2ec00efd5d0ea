/*
 * Holds the weld formulas and the window Форма45 for pipe-to-flange joints У5, У7 and У8. Each
 * formula gives a first result (the leg K, or the width e for У8) and the deposited volume. AA
 * picks the formula by the joint list and passes its result to ЗаписатьРезультаты as computed.
 * Показать and Условия relabel and show the joint's fields, then fill the flange or bevel, the
 * second leg, the gap and the convexity from РазмерыПоТрубе. Текст18 holds S1 for У5 and the bevel
 * f otherwise. Текст9 holds K1, or K for У8.
 */
#include "welding/pipe_flange_joints.h"

#include "platform/behaviours.h"
#include "platform/number.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "tool_window/compute.h"
#include "tool_window/rounding.h"

#include <cmath>

using platform::N;
using platform::T;
using welding::Отказать;
using welding::СтыкФланца;

namespace welding {

namespace {
constexpr double Пи = kit::Пи;

// The fillet term of a leg x with the convexity g.
double Валик(double x, double g)
{
    // For x=3 and g=0,5 this is π(4,5 + 1,575) ≈ 19,09. Each caller multiplies it by a diameter.
    return Пи * (0.5 * std::pow(x, 2) + 1.05 * x * g);
}

} // namespace

std::optional<Шов> ШовУ5(double D, double S, double b, double g, double S1, double K1)
{
    // S1 below K1 is refused, because the gap term uses S1−K1.
    if (!НеОтрицательны({ D, S, b, g, S1, K1 }) || D < 2 * S || S1 < K1)
        return std::nullopt;
    // The leg follows from the wall, so S=2 gives K=3.
    const double K = S + 1;
    // A gap term over S1−K1 around D+b, the fillet of leg K around D+K and the fillet of leg K1
    // around D−K1.
    const double V = Пи * b * (S1 - K1) * (D + b) + Валик(K, g) * (D + K) + Валик(K1, g) * (D - K1);
    return ШовИлиНичего(K, V);
}

std::optional<Шов> ШовУ7(double D, double S, double b, double g, double A, double f, double K1)
{
    if (!НеОтрицательны({ D, S, b, g, f, K1 }) || !УголФаски(A) || D < 2 * S)
        return std::nullopt;
    const double t = std::tan(A * Пи / 180);
    // The leg is f+1, so f=2 gives K=3, taken through kit::ЧерезТекст.
    const double K = kit::ЧерезТекст(f + 1);
    // The gap term has height 4 + (K−1)·tan A. One bevel triangle of area ½(K−1)²·tan A is added,
    // then the two fillets.
    const double V = Пи * b * (4 + (K - 1) * t) * (D + b)
        + 0.5 * Пи * std::pow(K - 1, 2) * t * (D + b + K - 1) + Валик(K, g) * (D + K)
        + Валик(K1, g) * (D - K1);
    return ШовИлиНичего(K, V);
}

// Both faces of the bore are bevelled, so the bevel term holds two triangles.
std::optional<Шов> ШовУ8(double D, double S, double b, double g, double A, double f, double K, double g1)
{
    // Unlike У5 and У7, the leg K is given rather than derived. The caller passes it from Текст9.
    if (!НеОтрицательны({ D, S, b, g, f, K, g1 }) || !УголФаски(A) || D < 2 * S)
        return std::nullopt;
    const double t = std::tan(A * Пи / 180);
    // The width is gap plus bevel plus 4 mm. For b=2 and f=3 it is 9.
    const double e = b + f + 4;
    const double V = Пи * b * (4 + (K - 1) * t) * (D + b) + Пи * std::pow(K - 1, 2) * t * (D + b + K - 1)
        + Валик(K, g) * (D + K) + 0.75 * Пи * g1 * e * (D + b + f);
    return ШовИлиНичего(e, V);
}

} // namespace welding

namespace {
const QString Диаметр = QStringLiteral("Диаметр трубы не может быть меньше\rудвоенной толщины стенки!");
const QString ТолщинаФланца = QStringLiteral("толщина фланца (S1),мм - ");
const QString Фаска = QStringLiteral("фаска под сварку (f),мм - ");
const QString КатетК1 = QStringLiteral("- катет (К1), мм");
const QString КатетК = QStringLiteral("- катет (К), мм");
const QString ШиринаШва = QStringLiteral("- ширина сварного шва (e), мм");
} // namespace

Форма45::Форма45()
    : ОкноТрубы({ .имя = QStringLiteral("Форма45"),
                    .заголовок = QStringLiteral("Трубы"),
                    .ширина = 9600,
                    .высота = 8940 },
        { QStringLiteral("У5"), QStringLiteral("У7"), QStringLiteral("У8") }, welding::СтенкиПодФланец(),
        4920)
{
    std::tie(Метка5, Текст3) = СтрокаСлева(QStringLiteral("Метка5"),
        QStringLiteral("- выпуклость сварного шва (g), мм"), QStringLiteral("Текст3"));
    std::tie(Метка4, Текст2) = СтрокаСлева(
        QStringLiteral("Метка4"), QStringLiteral("- притупление кромки (с), мм"), QStringLiteral("Текст2"));

    const QSize размер(260, 150);
    РисунокУ5 = Эскиз(QStringLiteral("РисунокУ5"), QStringLiteral(":/pipe_flange_joints/u5.svg"), размер);
    РисунокУ7 = Эскиз(QStringLiteral("РисунокУ7"), QStringLiteral(":/pipe_flange_joints/u7.svg"), размер);
    РисунокУ8 = Эскиз(QStringLiteral("РисунокУ8"), QStringLiteral(":/pipe_flange_joints/u8.svg"), размер);

    // Down the right side each caption stands before its field.
    auto справа = [this](const QString& метка, const QString& текст, const QString& имя, double t) {
        QLabel* надпись = kit::Надпись(Рамка1, метка, текст, 5340, t + 30, 2580, 255);
        // Right alignment ends each caption next to its field at 7980.
        надпись->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return std::pair { надпись, kit::Поле(Рамка1, имя, 7980, t, 1260, 315) };
    };
    std::tie(Метка_13, Текст18)
        = справа(QStringLiteral("Метка_13"), ТолщинаФланца, QStringLiteral("Текст18"), 2745);
    std::tie(Метка6, Текст4) = справа(
        QStringLiteral("Метка6"), QStringLiteral("угол фаски (А°) - "), QStringLiteral("Текст4"), 3150);
    std::tie(Метка15, Текст10) = справа(QStringLiteral("Метка15"),
        QStringLiteral("выпуклость шва (g1), мм -"), QStringLiteral("Текст10"), 3555);
    Комманда1
        = kit::КнопкаСчитать(Рамка1, QStringLiteral("Комманда1"), 7440, 4230, 1800, 435, [this] { AA(); });

    РамкаЭлектродов(120, 5130, 9360, 720, 5400);
    РамкаПроволоки(120, 5970, 9360, 1110, 2400);

    РамкаРезультата(120, 7200, 9360, 1050);
    auto подпись = [this](const QString& метка, const QString& текст, double l, double t) {
        return kit::Надпись(Рамка2, метка, текст, l + 1440, t + 30, 3060, 255);
    };
    // Captures by reference to reuse подпись for the caption of each result.
    auto результат = [&](const QString& метка, const QString& текст, const QString& имя, double l, double t) {
        QLineEdit* поле = kit::Результат(Рамка2, имя, l, t, 1320, 315);
        return std::pair { подпись(метка, текст, l, t), поле };
    };
    std::tie(Метка10, Текст6)
        = результат(QStringLiteral("Метка10"), КатетК, QStringLiteral("Текст6"), 180, 300);
    // The second leg stands among the results but is typed in; it hands back like them.
    Текст9 = kit::Поле(Рамка2, QStringLiteral("Текст9"), 4740, 300, 1320, 315);
    // The leg is typed here: only a text that reads as a number goes to register X.
    platform::ПередачаВКалькулятор(Текст9, [this]() -> std::optional<QString> {
        if (!platform::TryN(Текст9->text()))
            return std::nullopt;
        return Текст9->text();
    });
    Метка14 = подпись(QStringLiteral("Метка14"), КатетК1, 4740, 300);
    std::tie(Метка11, Текст7) = результат(QStringLiteral("Метка11"),
        QStringLiteral("- расход электродов, кг"), QStringLiteral("Текст7"), 180, 630);
    std::tie(Метка16, Текст8) = результат(
        QStringLiteral("Метка16"), QStringLiteral(" - проволоки, кг"), QStringLiteral("Текст8"), 4740, 630);
    Комманда2 = kit::КнопкаВыход(this, QStringLiteral("Комманда2"), 7680, 8370, 1800, 435);

    // Load
    welding::ПоставитьТекст(Комбо1, QStringLiteral("У5"));
    welding::ПоставитьТекст(Комбо2, QStringLiteral("2"));
    ЗагрузитьРасход();
    welding::ПоставитьТекст(Комбо5, QStringLiteral("20"));
    Текст4->setText(QStringLiteral("30"));
    Текст18->setText(QStringLiteral("0"));
    Текст9->setText(QStringLiteral("0"));
    Текст10->setText(QStringLiteral("0,5"));
    РисунокУ5->show();
    Рассчитать([this] { Условия(); });
}

void Форма45::Показать()
{
    // Shows every row that Условия may hide, then resets b, c and g to "0".
    for (QWidget* поле : std::initializer_list<QWidget*> { Метка3, Метка4, Метка5, Метка6, Метка_13, Метка14,
             Текст1, Текст2, Текст3, Текст4, Текст18, Текст9 })
        поле->show();
    Текст1->setText(QStringLiteral("0"));
    Текст2->setText(QStringLiteral("0"));
    Текст3->setText(QStringLiteral("0"));
    const auto стык = welding::НайтиСтыкФланца(Комбо1->currentText());
    Метка_13->setText(стык == СтыкФланца::У5 ? ТолщинаФланца : Фаска);
    const bool У8 = стык == СтыкФланца::У8;
    Метка14->setText(У8 ? КатетК : КатетК1);
    Метка10->setText(У8 ? ШиринаШва : КатетК);
    // The g1 row exists only for У8.
    Метка15->setVisible(У8);
    Текст10->setVisible(У8);
}

void Форма45::Рисунок()
{
    СкрытьЭскизы();
}

// A wall, diameter or (У5) flange text that is no number sets nothing beyond Показать and the
// joint's fields; the AA that follows reports it. Runs inside its handler's run.
void Форма45::Условия()
{
    Показать();
    const auto стык = welding::НайтиСтыкФланца(Комбо1->currentText());
    if (!стык)
        return;
    // No formula here takes a root face, so its row is always hidden.
    Метка4->hide();
    Текст2->hide();
    // У5 has no bevel, so the angle row is hidden.
    if (*стык == СтыкФланца::У5) {
        Метка6->hide();
        Текст4->hide();
    }
    const auto S = platform::TryN(Комбо2->currentText());
    const auto D = platform::TryN(Комбо5->currentText());
    const auto S1 = platform::TryN(Текст18->text());
    if (!S || !D || (*стык == СтыкФланца::У5 && !S1))
        return;
    const welding::РазмерыФланца размеры = welding::РазмерыПоТрубе(*стык, *S, *D);
    // Every text before the first write: a wall whose 2·S is no number (above about 9E+307)
    // fails the run here and leaves the defaults unwritten.
    // S1 of У5 is the one size kept once it is above 0.
    const bool фланец = *стык != СтыкФланца::У5 || *S1 <= 0;
    // For У5 a typed S1 above 0 is kept, so "12" stays "12". "0" or a negative value is replaced
    // by the table size.
    const QString фланецИлиФаска = фланец ? T(размеры.фланецИлиФаска) : Текст18->text();
    const QString катет = T(размеры.катет), зазор = T(размеры.зазор), выпуклость = T(размеры.выпуклость);
    Текст18->setText(фланецИлиФаска);
    Текст9->setText(катет);
    Текст1->setText(зазор);
    Текст3->setText(выпуклость);
}

void Форма45::Комбо1_Click()
{
    Рассчитать([this] {
        Рисунок();
        const auto стык = welding::НайтиСтыкФланца(Комбо1->currentText());
        if (стык == СтыкФланца::У5) {
            РисунокУ5->show();
            // A joint chosen anew takes its flange from the wall, never the bevel of another joint.
            Текст18->setText(QStringLiteral("0"));
        } else if (стык == СтыкФланца::У7) {
            РисунокУ7->show();
            // У7 defaults to 55°. У8 keeps the angle text that was there.
            Текст4->setText(QStringLiteral("55"));
        } else if (стык == СтыкФланца::У8) {
            РисунокУ8->show();
        }
        // Условия and AA start nested runs, so they share this run's single message and emptying.
        Условия();
        AA();
    });
}

void Форма45::AA()
{
    Рассчитать([this] {
        const welding::Коэффициенты к = ПрочестьКоэффициенты();
        const double D = N(Комбо5->currentText());
        const double S = N(Комбо2->currentText());
        if (D < 2 * S)
            Отказать(Диаметр);
        const auto стык = welding::НайтиСтыкФланца(Комбо1->currentText());
        // An unknown joint ends the run without a message.
        if (!стык)
            kit::Остановить();
        const double b = N(Текст1->text());
        const double g = N(Текст3->text());
        std::optional<welding::Шов> шов;
        switch (*стык) {
        case СтыкФланца::У5:
            // Текст18 is S1 for У5 and f for У7 and У8. Текст9 is K1, or K for У8.
            шов = welding::ШовУ5(D, S, b, g, N(Текст18->text()), N(Текст9->text()));
            break;
        case СтыкФланца::У7:
            шов = welding::ШовУ7(D, S, b, g, N(Текст4->text()), N(Текст18->text()), N(Текст9->text()));
            break;
        case СтыкФланца::У8:
            шов = welding::ШовУ8(
                D, S, b, g, N(Текст4->text()), N(Текст18->text()), N(Текст9->text()), N(Текст10->text()));
            break;
        }
        const welding::Шов принятый = welding::Принять(шов);
        // The first result is written as the formula gave it, without ШиринаШва.
        ЗаписатьРезультаты(принятый.ширина, принятый.объём, к);
    });
}
