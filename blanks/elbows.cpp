/*
 * Computes the marking table for one element of a segmented elbow and shows it in the elbow
 * window. РазвернутьОтвод turns the view, the template-or-pipe choice, D, b, H1, H2 and the part
 * count into the size line, the segment line and the X–Y rows formatted by СтрокаОтвода, and it
 * reads no widget. Форма31 places three thumbnails with their options, and three sketches and
 * three graphs that share one spot, showing only those of the chosen view. Комманда1_Click clears
 * the last result and checks the inputs in order. It then copies the development into the two
 * labels and the list.
 */
#include "blanks/elbows.h"

#include "platform/behaviours.h"
#include "platform/messages.h"
#include "platform/number.h"
#include "platform/windows.h"

#include <cmath>

using platform::Fix;
using platform::T;

namespace blanks {

namespace {
// These round to a tenth, a hundredth and a hundred-thousandth by adding half a unit before Fix:
// 157,0796 becomes Fix(1571,296) / 10 = 157,1.
double Десятые(double x)
{
    return Fix(10 * x + 0.5) / 10;
}
double Сотые(double x)
{
    return Fix(100 * x + 0.5) / 100;
}
double Стотысячные(double x)
{
    return Fix(100000 * x + 0.5) / 100000;
}

const QString Габариты = QStringLiteral("Габаритные размеры");
const QString Отрезок = QStringLiteral("Длина 1 отрезка");
} // namespace

QString СтрокаОтвода(double X, double Y)
{
    const QString x = T(X);
    // Spaces pad X on the left to seven characters so the X column lines up in the fixed-pitch
    // list; an X of seven characters or more gets no padding.
    return QString(std::max(0, 7 - int(x.size())), QLatin1Char(' ')) + x + QStringLiteral(" - ") + T(Y);
}

РазверткаОтвода РазвернутьОтвод(int вид, bool шаблон, double D, double b, double H1, double H2, int N)
{
    using kit::Делить;
    using kit::Корень;
    using kit::Пи;
    const double Dm = шаблон ? D : D - b;
    // The exact step is the developed circumference over N. It gives the segment line, and the
    // rows step by its rounding s.
    const double шагТочный = Делить(Пи * Dm, N);
    РазверткаОтвода р;
    double L, Y0;
    if (вид != 3) {
        L = Десятые(Пи * Dm);
        // For the pipe, Y0 is the tall side moved in from the outside to the middle of the wall,
        // lowered by b times the cut's slope (H2 − H1)/D.
        Y0 = шаблон ? Десятые(H2) : Десятые(H2 - Делить(b * (H2 - H1), D));
        р.габариты = Габариты + QStringLiteral(" - ") + T(L) + QStringLiteral(" x ") + T(Y0);
    } else {
        // In view 3, L is the circumference rounded to whole and only caps X; the size line still
        // shows the circumference to a tenth.
        L = Fix(Пи * Dm + 0.5);
        Y0 = шаблон ? Десятые(H2)
                    : Десятые(Корень(H1 * H1 - D * D / 4) + H2 - Корень(H1 * H1 - (D - b) * (D - b) / 4));
        р.габариты = Габариты + QStringLiteral(" - ") + T(Десятые(Пи * Dm)) + QStringLiteral(" x ") + T(Y0);
    }
    р.отрезок = Отрезок + QStringLiteral(" - ") + T(Сотые(шагТочный));
    const double s = Стотысячные(шагТочный);
    // The first row is X = 0 at the full height. In view 2 it is half that height, because every
    // view 2 row is (Y0 + H1 − Y) / 2, half of view 1's.
    р.строки << QStringLiteral("        0 - ") + T(вид == 2 ? Y0 / 2 : Y0);

    const double R = Dm / 2;
    // The template curve's (H2 − H1)/2 equals the slope (H2 − H1)/D times its R = D/2. The pipe
    // uses the same slope k times its smaller R.
    const double k = шаблон ? 0 : Делить(H2 - H1, D);
    // The saddle: the half angle of the cut pipe seen from the cutting pipe's axis.
    const double α = вид == 3 ? kit::Арктангенс(Делить(R, H1), Корень(1 - Делить(Dm * Dm / 4, H1 * H1))) : 0;
    // основание is the unrounded Y0 of a saddled pipe, or H2 for the template.
    const double основание = вид == 3 && !шаблон
        ? Корень(H1 * H1 - D * D / 4) + (H2 - Корень(H1 * H1 - (D - b) * (D - b) / 4))
        : H2;
    // Rows cover only half the circumference, with i up to N/2, and there is at least one row even
    // when N is below 2. X never passes L.
    for (int i = 1; i <= std::max(1, N / 2); ++i) {
        double X = i * s < L ? i * s : L;
        double Yi;
        if (вид == 3) {
            X = Десятые(X);
            const double θ = i * kit::ДваПи / N;
            // R − R(1 − cos θ) is R·cos θ, taken as a fraction of H1. At θ = 0 it equals R/H1, so
            // φ equals α and the height is основание, the first row's.
            const double u = Делить(R - R * (1 - std::cos(θ)), H1);
            const double φ = kit::Арктангенс(u, Корень(1 - u * u));
            Yi = Десятые(основание - H1 * (std::cos(φ) - std::cos(α)));
        } else {
            if (вид == 1)
                X = Десятые(X);
            const double Y = шаблон ? H1 + (H2 - H1) / 2 * (1 - std::cos(Делить(X, R)))
                                    : H1 + k * R * (1 - std::cos(Делить(X, R)));
            // Worked example: a template with D = 100, H1 = 100, H2 = 200 and N = 4 gives L =
            // 314,2, Y0 = 200 and s = 78,53982, with rows 0 - 200, 78,5 - 150 and 157,1 - 100. The
            // height falls from H2 to H1 over the half circumference.
            if (вид == 1) {
                Yi = Десятые(Y0 + H1 - Y);
            } else {
                X = Десятые(X);
                Yi = Десятые((Y0 / 2 + H1 / 2) - Десятые(Y) / 2);
            }
        }
        р.строки << СтрокаОтвода(kit::Проверено(X), kit::Проверено(Yi));
    }
    return р;
}

} // namespace blanks

namespace {
// One fixed pitch, so the X column of the rows and the heading align.
QFont ШрифтСтолбцов()
{
    QFont шрифт = platform::Шрифт(QStringLiteral("Courier New"), 8.25);
    шрифт.setStyleHint(QFont::TypeWriter);
    шрифт.setFixedPitch(true);
    return шрифт;
}

const QString Внимание = QStringLiteral("Внимание!");

// The two lines of a warning, and its box.
QString Предупреждение(const QString& первая, const QString& вторая)
{
    return первая + QLatin1Char('\r') + вторая;
}

void Предупредить(const QString& текст)
{
    platform::ПоказатьСообщение(текст, Внимание, platform::Значок::Информация);
}

QLineEdit* Размер(QWidget* окно, const QString& имя, double l, double t)
{
    QLineEdit* поле = kit::Поле(окно, имя, l, t, 750, 300);
    // raise puts the field above the sibling sketches it overlaps.
    поле->raise();
    return поле;
}
} // namespace

Форма31::Форма31()
    : ОкноИнструмента({ .имя = QStringLiteral("Форма31"),
        .заголовок = QStringLiteral("Отводы"),
        .ширина = 7140,
        .высота = 5520 })
{
    Рисунок1 = new QWidget(this);
    Рисунок1->setObjectName(QStringLiteral("Рисунок1"));
    platform::Твипы(Рисунок1, 120, 60, 2280, 900);
    auto* виды = kit::ГруппаОпций(this);
    const QStringList миниатюры { QStringLiteral("square"), QStringLiteral("oblique"),
        QStringLiteral("saddle") };
    std::array<kit::Чертёж*, 3> изображения;
    std::array<QRadioButton*, 3> опции;
    for (int i = 0; i < 3; ++i) {
        изображения[i] = kit::Чертёж::Создать(Рисунок1, QStringLiteral("Изображение%1").arg(i + 1),
            QStringLiteral(":/elbows/%1_thumb.svg").arg(миниатюры[i]), 180 + i * 720, 30, 480, 480);
        опции[i] = kit::Опция(
            Рисунок1, виды, QStringLiteral("Опция%1").arg(i + 1), QString(), 300 + i * 720, 570, 240, 270);
        QRadioButton* опция = опции[i];
        // A press on a thumbnail clicks its option, and each option's click shows its view, so the
        // picture and the button act alike.
        platform::ПриСобытии(изображения[i], QEvent::MouseButtonPress, [опция] { опция->click(); });
        kit::ПриЩелчке(опция, [this, i] { ПоказатьВид(i + 1); });
    }
    std::tie(Изображение1, Изображение2, Изображение3)
        = std::tuple(изображения[0], изображения[1], изображения[2]);
    std::tie(Опция1, Опция2, Опция3) = std::tuple(опции[0], опции[1], опции[2]);

    Комманда1 = kit::КнопкаСчитать(
        this, QStringLiteral("Комманда1"), 5760, 120, 1260, 405, [this] { Комманда1_Click(); });
    kit::Надпись(this, QStringLiteral("Метка1"), QStringLiteral("Развертка"), 120, 1110, 900, 255);
    Комбо1 = kit::ВыпадающийСписок(this, QStringLiteral("Комбо1"),
        { QStringLiteral("шаблона"), QStringLiteral("трубы") }, 1020, 1080, 1260, 315);
    kit::Надпись(this, QStringLiteral("Метка4"), QStringLiteral("К-во частей"), 2520, 1110, 1020, 255);
    N = kit::Поле(this, QStringLiteral("N"), 3540, 1080, 840, 315, QStringLiteral("16"));
    Метка2 = kit::Надпись(
        this, QStringLiteral("Метка2"), QStringLiteral("Габаритные размеры"), 120, 1470, 4800, 255);
    Метка3 = kit::Надпись(
        this, QStringLiteral("Метка3"), QStringLiteral("Длина 1 отрезка"), 120, 1740, 4800, 255);
    // Back to their captions when a run ends short without writing them.
    kit::ОтметитьРезультат(Метка2, Метка2->text());
    kit::ОтметитьРезультат(Метка3, Метка3->text());

    Труба_К = kit::Чертёж::Создать(
        this, QStringLiteral("Труба_К"), QStringLiteral(":/elbows/square.svg"), 120, 2040, 4800, 3375);
    Труба_П = kit::Чертёж::Создать(
        this, QStringLiteral("Труба_П"), QStringLiteral(":/elbows/oblique.svg"), 120, 2040, 4800, 3375);
    Труба_Р = kit::Чертёж::Создать(
        this, QStringLiteral("Труба_Р"), QStringLiteral(":/elbows/saddle.svg"), 120, 2040, 4800, 3375);
    // The fields stand on the dimension lines the three sketches share.
    D = Размер(this, QStringLiteral("D"), 2220, 2160);
    H1 = Размер(this, QStringLiteral("H1"), 450, 4170);
    H2 = Размер(this, QStringLiteral("H2"), 4110, 3765);
    b = Размер(this, QStringLiteral("b"), 3780, 5100);

    Метка5 = kit::Надпись(
        this, QStringLiteral("Метка5"), QStringLiteral("      Xi      Yi"), 5040, 1470, 1980, 255);
    Список1 = new QListWidget(this);
    Список1->setObjectName(QStringLiteral("Список1"));
    platform::Твипы(Список1, 5040, 1740, 1980, 1920);
    for (QWidget* w : std::initializer_list<QWidget*> { Метка5, Список1 })
        w->setFont(ШрифтСтолбцов());
    График_1 = kit::Чертёж::Создать(this, QStringLiteral("График_1"),
        QStringLiteral(":/elbows/graph_square.svg"), 5130, 3750, 1800, 1125);
    График_2 = kit::Чертёж::Создать(this, QStringLiteral("График_2"),
        QStringLiteral(":/elbows/graph_oblique.svg"), 5130, 3750, 1800, 1125);
    График_3 = kit::Чертёж::Создать(this, QStringLiteral("График_3"),
        QStringLiteral(":/elbows/graph_saddle.svg"), 5130, 3750, 1800, 1125);
    Комманда2 = kit::КнопкаВыход(this, QStringLiteral("Комманда2"), 5760, 5010, 1260, 405);

    // Load
    Опция1->click();
    D->setFocus();
}

void Форма31::ОчиститьСписок()
{
    Список1->clear();
    Метка2->setText(QStringLiteral("Габаритные размеры"));
    Метка3->setText(QStringLiteral("Длина 1 отрезка"));
}

void Форма31::ПоказатьВид(int вид)
{
    ОчиститьСписок();
    // Choosing view 1 sets the development back to the template.
    if (вид == 1)
        Комбо1->setCurrentIndex(0);
    const QList<kit::Чертёж*> трубы { Труба_К, Труба_П, Труба_Р };
    const QList<kit::Чертёж*> графики { График_1, График_2, График_3 };
    for (int i = 0; i < 3; ++i) {
        // Only the chosen view's sketch and graph stay visible in the spot the three share.
        трубы[i]->setVisible(i + 1 == вид);
        графики[i]->setVisible(i + 1 == вид);
    }
}

void Форма31::Вид1()
{
    // setChecked does not emit clicked, so the view is shown directly.
    Опция1->setChecked(true);
    ПоказатьВид(1);
}

void Форма31::Вид2()
{
    Опция2->setChecked(true);
    ПоказатьВид(2);
}

void Форма31::Вид3()
{
    Опция3->setChecked(true);
    ПоказатьВид(3);
}

void Форма31::Комманда1_Click()
{
    kit::Выполнить(
        [this] {
            // No row or size of an earlier run stays, whatever ends this one.
            ОчиститьСписок();
            // An even whole count of parts, within what a list can show.
            const std::optional<double> n = platform::TryN(N->text());
            // The count must be whole, even and from 2 to 1000. So 16 passes, while 15, 16,5 and 0
            // are refused with N taking the focus.
            if (!n || *n != std::floor(*n) || std::fmod(*n, 2) != 0 || *n < 2 || *n > 1000)
                kit::Отказать(Предупреждение(QStringLiteral("Уточните количество частей."),
                                  QStringLiteral("Это должно быть четное число!")),
                    N, Предупредить);
            // The template is chosen by the combo's text, and its wall is 0 without b being read.
            const bool шаблон = Комбо1->currentText() == QStringLiteral("шаблона");
            const int вид = Опция1->isChecked() ? 1 : Опция2->isChecked() ? 2 : 3;
            const double d = platform::N(D->text()), h1 = platform::N(H1->text()),
                         h2 = platform::N(H2->text());
            const double стенка = шаблон ? 0 : platform::N(b->text());
            // Negative sizes, or a wall as thick as the diameter or thicker, raise НеЧисло.
            if (d < 0 || h1 < 0 || h2 < 0 || стенка < 0 || (!шаблон && стенка >= d))
                throw platform::НеЧисло("sizes of no pipe");
            // Views 1 and 2 need H2 no smaller than H1. The saddle needs H1 above D/2, so the
            // square roots in РазвернутьОтвод stay real.
            if (вид != 3 && h2 < h1)
                kit::Отказать(Предупреждение(QStringLiteral("Проставьте высоты соответственно эскизу."),
                                  QStringLiteral("Левая высота должна быть меньше правой!")),
                    H1, Предупредить);
            // The focus stays where it was.
            if (вид == 3 && !(h1 > d / 2))
                kit::Отказать(
                    Предупреждение(QStringLiteral("Уточните значение вырезаемого радиуса и диаметра"),
                        QStringLiteral("Радиус должен превышать половину диаметра!")),
                    nullptr, Предупредить);
            // Nothing is shown until the whole development is built, so a failure inside leaves
            // the list and labels as just cleared.
            const blanks::РазверткаОтвода р
                = blanks::РазвернутьОтвод(вид, шаблон, d, стенка, h1, h2, int(*n));
            Метка2->setText(р.габариты);
            Метка3->setText(р.отрезок);
            Список1->addItems(р.строки);
        },
        { .очистить = {}, .текст = QStringLiteral("уточните исходные данные!"), .окно = this });
}
