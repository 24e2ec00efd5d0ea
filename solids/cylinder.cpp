/*
 * Builds the cylinder-or-pipe window and computes its surface, volume and mass. Two radio buttons
 * in a frame switch between a solid cylinder, which hides the inner diameter and holds it at 0,
 * and a pipe, which shows that diameter; each switch recalculates through AA. AA stops on empty
 * input, refuses an inner diameter larger than the outer one and passes the three sizes to
 * РассчитатьЦилиндр.
 */
#include "solids/cylinder.h"

#include "platform/number.h"
#include "platform/windows.h"
#include "solids/formulas.h"
#include "solids/on_top_label.h"

using namespace solids;

Форма4::Форма4()
    : ОкноМассыТела({ .имя = QStringLiteral("Форма4"),
        .заголовок = QStringLiteral("Цилиндр (труба)"),
        .ширина = 3930,
        .высота = 4665 })
{
    std::tie(Метка9, Проверка1) = СоздатьМеткуПоверх(this);

    РазместитьСписки(QStringLiteral("Метка10"), 120, 390, 3690);

    // Рамка1 is the parent of both radio buttons, so Qt makes them one exclusive group and places
    // them in the frame's coordinates.
    Рамка1 = new QFrame(this);
    Рамка1->setObjectName(QStringLiteral("Рамка1"));
    Рамка1->setFrameShape(QFrame::StyledPanel);
    platform::Твипы(Рамка1, 120, 1740, 3690, 360);
    Опция1 = new QRadioButton(QStringLiteral("Цилиндр"), Рамка1);
    Опция1->setObjectName(QStringLiteral("Опция1"));
    platform::Твипы(Опция1, 240, 45, 1500, 270);
    Опция2 = new QRadioButton(QStringLiteral("Труба"), Рамка1);
    Опция2->setObjectName(QStringLiteral("Опция2"));
    platform::Твипы(Опция2, 2040, 45, 1500, 270);

    const double колонка = 1150, шаг = 1270;
    kit::Надпись(this, QStringLiteral("Метка3"), QStringLiteral("D наружный"), 120, 2175, колонка, 225);
    Метка4 = kit::Надпись(
        this, QStringLiteral("Метка4"), QStringLiteral("D внутренний"), 120 + шаг, 2175, колонка, 225);
    kit::Надпись(this, QStringLiteral("Метка5"), QStringLiteral("Длина"), 120 + 2 * шаг, 2175, колонка, 225);
    Диаметр = Вход(this, QStringLiteral("Диаметр"), 120, 2400, колонка, 315);
    Диаметр_в = Вход(this, QStringLiteral("Диаметр_в"), 120 + шаг, 2400, колонка, 315);
    // Starts at 0, the solid-cylinder value that the empty check in AA looks for.
    Диаметр_в->setText(QStringLiteral("0"));
    Длина = Вход(this, QStringLiteral("Длина"), 120 + 2 * шаг, 2400, колонка, 315);

    Строка1 = platform::Линия(this, QStringLiteral("Строка1"), 120, 2820, 3690, 30);

    РезультатыТела(2940, 1710, 3810);

    РазместитьКнопки(120, 4140, 3690, 435);

    connect(Опция1, &QRadioButton::clicked, this, &Форма4::Опция1_Click);
    connect(Опция2, &QRadioButton::clicked, this, &Форма4::Опция2_Click);

    // Load: the cylinder, the on-top label, then the lists (set by the template).
    Опция1->setChecked(true);
    // clicked is not emitted by setChecked, so the initial hide-and-calculate step is called
    // directly.
    Опция1_Click();
    ЗагрузитьМеткуПоверх(Метка9, Проверка1);
    Диаметр->setFocus();
}

void Форма4::Опция1_Click()
{
    Диаметр_в->hide();
    // Resetting to 0 keeps a hidden pipe value from entering the cylinder's volume.
    Диаметр_в->setText(QStringLiteral("0"));
    Метка4->hide();
    AA();
}

void Форма4::Опция2_Click()
{
    Диаметр_в->show();
    Метка4->show();
    AA();
    // Focus goes to the outer diameter once the pipe fields are shown.
    Диаметр->setFocus();
}

void Форма4::AA()
{
    ЗаписатьТело(
        [this] {
            // For a cylinder the inner diameter is never blank, so its 0 counts as empty; a pipe
            // whose inner field reads "0" is treated the same way.
            if (Пусто(Длина) && Пусто(Диаметр) && Диаметр_в->text() == QLatin1String("0"))
                kit::Остановить();
        },
        [this] {
            // Equal diameters pass and give zero volume, e.g. D 50, d 50.
            if (Число(Диаметр_в) > Число(Диаметр))
                kit::Отказать(QStringLiteral("Внутренний диаметр должен быть меньше наружного"));
            return РассчитатьЦилиндр(Число(Диаметр), Число(Диаметр_в), Число(Длина));
        });
}
