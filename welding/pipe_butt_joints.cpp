/*
 * Holds the weld formula and the window Форма44 for circumferential pipe butt joints С17, С8 and
 * С2. Choosing a joint runs, in one run, these steps: show its sketch, set the default bevel
 * angle, reload the wall list (Стенка), fill the default gap, root face and convexity by wall
 * (Условия), then recompute (AA). AA reads the fields and refuses with a message focused on the
 * field at fault. Otherwise it passes ШовСтыкаТруб's width, rounded to 0,1 mm, and its volume to
 * ЗаписатьРезультаты.
 */
#include "welding/pipe_butt_joints.h"

#include "platform/number.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "tool_window/compute.h"

#include <cmath>

using platform::N;
using platform::T;
using welding::Отказать;
using welding::СтыкТруб;

namespace welding {

std::optional<Шов> ШовСтыкаТруб(СтыкТруб стык, double D, double S, double b, double c, double g, double A)
{
    // С2 has neither bevel nor root face, so both are zeroed before the checks. The c > S check
    // can then fail only for a bevelled joint.
    if (стык == СтыкТруб::С2)
        c = A = 0;
    if (!НеОтрицательны({ D, S, b, c, g }) || !УголФаски(A) || c > S || D < 2 * S)
        return std::nullopt;
    const double Пи = kit::Пи;
    // Converts degrees to radians.
    const double t = std::tan(A * Пи / 180);
    // The gap term: a gap b through the wall S along the circumference π(D−S).
    const double зазор = Пи * b * S * (D - S);
    double e = 0, V = 0;
    switch (стык) {
    case СтыкТруб::С17:
        // The width is the gap, plus the horizontal span (S−c)·tan A of each bevelled edge, plus 4
        // mm. For b=2, S=10, c=1, A=30° this gives e = 2 + 18·0.577 + 4 ≈ 16.39, shown as 16.4.
        e = b + 2 * (S - c) * t + 4;
        // Two bevel triangles of area ½(S−c)²·tan A each, taken around π(D−S+c), plus the
        // convexity term 0.75·π·e·g·(D+g).
        V = зазор + Пи * t * std::pow(S - c, 2) * (D - S + c) + 0.75 * Пи * e * g * (D + g);
        break;
    case СтыкТруб::С8:
        e = b + (S - c) * t + 4;
        // С8 bevels one edge, so its span and its bevel term are half those of С17.
        V = зазор + 0.5 * Пи * t * std::pow(S - c, 2) * (D - S + c) + 0.75 * Пи * e * g * (D + g);
        break;
    case СтыкТруб::С2:
        // С2 has only the gap, the 4 mm allowance and the convexity.
        e = b + 4;
        V = зазор + 0.75 * Пи * e * g * (D + g);
        break;
    }
    return ШовИлиНичего(e, V);
}

} // namespace welding

namespace {
const QString Притупление
    = QStringLiteral("притупление кромки (с) не должно превышать\r толщины стенки (S)!");
const QString Диаметр = QStringLiteral("Диаметр трубы не может быть меньше\rудвоенной толщины стенки!");
const QString БольшаяСтенка = QStringLiteral("большая толщина стенок\rне предусмотрена!");

// A list text that names С2 gives its walls; any other text the walls of a bevelled joint.
СтыкТруб СтыкСтенок(const QString& текст)
{
    // Any text that is not С2, including an unknown one, gets the wall list of the bevelled
    // joints.
    return welding::НайтиСтыкТруб(текст) == СтыкТруб::С2 ? СтыкТруб::С2 : СтыкТруб::С17;
}
} // namespace

Форма44::Форма44()
    : ОкноТрубы({ .имя = QStringLiteral("Форма44"),
                    .заголовок = QStringLiteral("Расчет для труб"),
                    .ширина = 9600,
                    .высота = 8460 },
        { QStringLiteral("С17"), QStringLiteral("С8"), QStringLiteral("С2") }, {}, 4500)
{
    std::tie(Метка4, Текст2) = СтрокаСлева(
        QStringLiteral("Метка4"), QStringLiteral("- притупление кромки (с), мм"), QStringLiteral("Текст2"));
    std::tie(Метка5, Текст3) = СтрокаСлева(QStringLiteral("Метка5"),
        QStringLiteral("- выпуклость сварного шва (g), мм"), QStringLiteral("Текст3"));
    std::tie(Метка6, Текст4) = СтрокаСлева(
        QStringLiteral("Метка6"), QStringLiteral("- угол фаски (А°)"), QStringLiteral("Текст4"));

    const QSize размер(260, 135);
    РисунокС17 = Эскиз(QStringLiteral("РисунокС17"), QStringLiteral(":/pipe_butt_joints/c17.svg"), размер);
    РисунокС8 = Эскиз(QStringLiteral("РисунокС8"), QStringLiteral(":/pipe_butt_joints/c8.svg"), размер);
    РисунокС2 = Эскиз(QStringLiteral("РисунокС2"), QStringLiteral(":/pipe_butt_joints/c2.svg"), размер);
    Комманда1
        = kit::КнопкаСчитать(Рамка1, QStringLiteral("Комманда1"), 6540, 3825, 1800, 435, [this] { AA(); });

    РамкаЭлектродов(120, 4710, 9360, 720, 5400);
    РамкаПроволоки(120, 5550, 9360, 1110, 2400);

    РамкаРезультата(120, 6780, 6600, 1560);
    auto результат = [this](const QString& метка, const QString& текст, const QString& имя, double t) {
        QLineEdit* поле = kit::Результат(Рамка2, имя, 180, t, 1500, 315);
        return std::pair { kit::Надпись(Рамка2, метка, текст, 1800, t + 30, 4680, 255), поле };
    };
    std::tie(Метка10, Текст6) = результат(QStringLiteral("Метка10"),
        QStringLiteral("- ширина сварного шва (e), мм"), QStringLiteral("Текст6"), 300);
    std::tie(Метка11, Текст7) = результат(
        QStringLiteral("Метка11"), QStringLiteral("- расход электродов, кг"), QStringLiteral("Текст7"), 690);
    std::tie(Метка14, Текст8) = результат(
        QStringLiteral("Метка14"), QStringLiteral("- и проволоки, кг"), QStringLiteral("Текст8"), 1080);

    // The exit button shows its word in its picture.
    Комманда2 = kit::Кнопка(
        this, QStringLiteral("Комманда2"), QString(), 7260, 7230, 1740, 690, [this] { close(); });
    // The button has no text, so its accessible name is what identifies it to assistive
    // technology.
    Комманда2->setIcon(
        QIcon(platform::Картинка(QStringLiteral(":/pipe_butt_joints/exit.svg"), QSize(104, 36))));
    Комманда2->setIconSize(QSize(104, 36));
    Комманда2->setAccessibleName(QStringLiteral("Выход"));

    // Load
    welding::ПоставитьТекст(Комбо1, QStringLiteral("С17"));
    ЗагрузитьРасход();
    welding::ПоставитьТекст(Комбо5, QStringLiteral("20"));
    Текст4->setText(QStringLiteral("30"));
    РисунокС17->show();
    Стенка();
    Рассчитать([this] { Условия(); });
}

void Форма44::Показать()
{
    // Brings back the root-face and angle rows that С2 hides, and resets b, c and g to "0" before
    // Условия fills them.
    for (QWidget* поле : { static_cast<QWidget*>(Метка4), static_cast<QWidget*>(Метка6),
             static_cast<QWidget*>(Текст2), static_cast<QWidget*>(Текст4) })
        поле->show();
    Текст1->setText(QStringLiteral("0"));
    Текст2->setText(QStringLiteral("0"));
    Текст3->setText(QStringLiteral("0"));
}

void Форма44::Стенка()
{
    const СтыкТруб стык = СтыкСтенок(Комбо1->currentText());
    Комбо2->clear();
    Комбо2->addItems(welding::СтенкиТруб(стык));
    // The default wall is 2 for С2 and 3 for the bevelled joints.
    welding::ПоставитьТекст(Комбо2, стык == СтыкТруб::С2 ? QStringLiteral("2") : QStringLiteral("3"));
}

void Форма44::Рисунок()
{
    // Only hides every sketch. The caller then shows the chosen one.
    СкрытьЭскизы();
}

// A wall that is no number leaves b, c and g at "0"; above 5 mm С2 has no edges, and the AA
// that follows says so.
void Форма44::Условия()
{
    Показать();
    const auto стык = welding::НайтиСтыкТруб(Комбо1->currentText());
    // An unknown joint text leaves the fields as Показать set them.
    if (!стык)
        return;
    if (*стык == СтыкТруб::С2) {
        Метка4->hide();
        Метка6->hide();
        Текст2->hide();
        Текст4->hide();
    }
    const auto S = platform::TryN(Комбо2->currentText());
    if (!S)
        return;
    const auto кромки = welding::КромкиПоСтенке(*стык, *S);
    // Only a С2 wall above 5 mm gets here, since the bevelled table's last row has no upper bound.
    if (!кромки) {
        ОчиститьРезультаты();
        return;
    }
    // For С17 and a wall of 3 this writes b=1, c=0,5 and g=2. С8 takes the same c and g, with b
    // from its own gap column.
    Текст1->setText(T(кромки->зазор));
    Текст2->setText(T(кромки->притупление));
    Текст3->setText(T(кромки->выпуклость));
}

void Форма44::Комбо1_Click()
{
    Рассчитать([this] {
        Рисунок();
        const auto стык = welding::НайтиСтыкТруб(Комбо1->currentText());
        if (стык == СтыкТруб::С17) {
            РисунокС17->show();
            Текст4->setText(QStringLiteral("30"));
        } else if (стык == СтыкТруб::С8) {
            РисунокС8->show();
            Текст4->setText(QStringLiteral("50"));
        } else if (стык == СтыкТруб::С2) {
            РисунокС2->show();
        }
        // The walls are reloaded before Условия, so the edges come from the new joint's default
        // wall.
        Стенка();
        Условия();
        AA();
    });
}

void Форма44::AA()
{
    Рассчитать([this] {
        const double c = N(Текст2->text());
        const double S = N(Комбо2->currentText());
        // This also refuses c equal to S, which ШовСтыкаТруб alone would accept.
        if (c >= S) {
            // With the root face hidden (С2) only the wall can be wrong.
            if (Текст2->isHidden())
                Отказать(welding::УточнитеПараметры, Комбо2);
            // Reached only for a visible root face, because the call above does not return.
            Отказать(Притупление, Текст2);
        }
        const welding::Коэффициенты к = ПрочестьКоэффициенты();
        const double D = N(Комбо5->currentText());
        if (D < 2 * S)
            Отказать(Диаметр);
        const auto стык = welding::НайтиСтыкТруб(Комбо1->currentText());
        if (!стык)
            kit::Остановить();
        // The same 5 mm limit as the С2 edge table, checked here so the message names the cause.
        if (*стык == СтыкТруб::С2 && S > 5)
            Отказать(БольшаяСтенка);
        const double A = *стык == СтыкТруб::С2 ? 0 : N(Текст4->text());
        const welding::Шов шов = welding::Принять(
            welding::ШовСтыкаТруб(*стык, D, S, N(Текст1->text()), c, N(Текст3->text()), A));
        // Only the width is rounded for display. The masses use the unrounded volume.
        ЗаписатьРезультаты(welding::ШиринаШва(шов.ширина), шов.объём, к);
    });
}
