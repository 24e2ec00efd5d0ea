#include "solids/prism.h"

#include "platform/messages.h"
#include "platform/number.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "solids/formulas.h"

using namespace solids;
using platform::Твипы;

namespace {
const QString ОшибкаВВыбореПараметров = QStringLiteral("Ошибка в выборе параметров");

void Линия(QWidget* окно, const QString& имя, double l, double t, double w)
{
    platform::Линия(окно, имя, l, t, w, 30);
}
} // namespace

Форма19::Форма19()
    : ОкноТела({ .имя = QStringLiteral("Форма19"),
        .заголовок = QStringLiteral("Призма"),
        .ширина = 6675,
        .высота = 4410,
        .текстураX = 120,
        .текстураY = 0 })
{
    Метка10 = Надпись(QStringLiteral("Метка10"), QStringLiteral("основание призмы - правильный N-угольник"),
        120, 45, 6435, 240);
    Метка10->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont жирный = Метка10->font();
    жирный.setBold(true);
    Метка10->setFont(жирный);

    Надпись(QStringLiteral("Метка4"), QStringLiteral("Количество граней"), 120, 375, 1500, 225);
    N = new QComboBox(this);
    N->setObjectName(QStringLiteral("N"));
    for (int n = 3; n <= 100; ++n)
        N->addItem(QString::number(n));
    Твипы(N, 1650, 330, 900, 315);

    // The drawing with the side, the angle and the outer diameter on it.
    Рисунок1 = new QLabel(this);
    Рисунок1->setObjectName(QStringLiteral("Рисунок1"));
    Рисунок1->setPixmap(platform::Картинка(QStringLiteral(":/prism/drawing.svg"), QSize(228, 132)));
    Твипы(Рисунок1, 120, 720, 3420, 1980);
    L = Результат(QStringLiteral("L"), 120 + 84 * 15, 720, 1050, 300);
    Угол = РезультатУгла(
        QStringLiteral("Угол"), 120 + 150 * 15, 720 + 66 * 15, 1140, 300, [this] { return ПередачаУгла(); });
    D2 = Результат(QStringLiteral("D2"), 120 + 79 * 15, 2730, 1050, 300);

    Линия(this, QStringLiteral("Строка2"), 120, 3105, 3420);
    auto площадь = [&](const QString& метка, const QString& подпись, QLineEdit*& поле, const QString& имя,
                       QLabel*& единица, const QString& текст, double t) {
        Надпись(метка, подпись, 120, t + 45, 1650, 225);
        поле = Результат(имя, 1770, t, 1140, 300);
        единица = ЕдиницаРезультата(текст, 2955, t + 45, 705, 225);
    };
    площадь(QStringLiteral("Метка6"), QStringLiteral("Площадь основания"), Sосн, QStringLiteral("Sосн"),
        Текст3, QStringLiteral("Текст3"), 3210);
    площадь(QStringLiteral("Метка7"), QStringLiteral("Площадь боковая"), Sбок, QStringLiteral("Sбок"), Текст4,
        QStringLiteral("Текст4"), 3570);
    площадь(QStringLiteral("Метка8"), QStringLiteral("Площадь полная"), Sпол, QStringLiteral("Sпол"), Текст5,
        QStringLiteral("Текст5"), 3930);

    const double x = 3780, w = 2775, подпись = 1770;
    РазместитьСписки(QStringLiteral("Метка11"), x, 330, w, подпись);
    Надпись(QStringLiteral("Метка3"), QStringLiteral("Диаметр вписанной окружности"), x, 1650, w, 225);
    D1 = Вход(QStringLiteral("D1"), x + подпись, 1875, w - подпись, 300);
    Надпись(QStringLiteral("Метка5"), QStringLiteral("Высота призмы"), x, 2265, подпись, 225);
    h = Вход(QStringLiteral("h"), x + подпись, 2220, w - подпись, 300);

    Линия(this, QStringLiteral("Строка1"), x, 2610, w);
    Надпись(QStringLiteral("Текст12"), QStringLiteral(" Масса"), x, 2730, 900, 225);
    M = Результат(QStringLiteral("M"), x + 900, 2685, 1230, 300);
    Текст1 = ЕдиницаРезультата(QStringLiteral("Текст1"), x + 2175, 2730, w - 2175, 225);
    Надпись(QStringLiteral("Метка9"), QStringLiteral(" Объем"), x, 3090, 900, 225);
    Объем = Результат(QStringLiteral("Объем"), x + 900, 3045, 1230, 300);
    Текст2 = ЕдиницаРезультата(QStringLiteral("Текст2"), x + 2175, 3090, w - 2175, 225);

    РазместитьКнопки(x, 3825, w, 435);

    connect(N, &QComboBox::activated, this, [this] { AAA(); });

    // Load: after the lists, the opening height and face count.
    h->setText(QStringLiteral("100"));
    N->setCurrentIndex(N->findText(QStringLiteral("4")));
    D1->setFocus();
}

void Форма19::AAA()
{
    if (Пусто(D1))
        return;
    if (N->currentText().isEmpty()) {
        platform::ПоказатьСообщение(QStringLiteral("Укажите количество граней"), QStringLiteral("Ошибка"),
            platform::Значок::Информация);
        N->setFocus();
        return;
    }
    if (Пусто(h)) {
        platform::ПоказатьСообщение(QStringLiteral("Укажите толщину N-угольника"), QStringLiteral("Ошибка"),
            platform::Значок::Информация);
        h->setFocus();
        return;
    }
    try {
        const double k = КоэффициентЕдиницы();
        const double ρ = Плотность();
        const auto призма = РассчитатьПризму(platform::N(N->currentText()), Число(D1), Число(h));
        const QString сторона = Округлено(призма.сторона);
        const QString угол = ЗаписьГМС(призма.угол);
        const QString диаметр = Округлено(призма.D2);
        const QString масса = Округлено(solids::Масса(призма.объем, ρ, k));
        const QString основание = Округлено(призма.основание);
        const QString боковая = Округлено(призма.боковая);
        const QString полная = Округлено(призма.полная);
        const QString объем = Округлено(призма.объем);
        L->setText(сторона);
        Угол->setText(угол);
        D2->setText(диаметр);
        M->setText(масса);
        Sосн->setText(основание);
        Sбок->setText(боковая);
        Sпол->setText(полная);
        Объем->setText(объем);
        ПодписатьЕдиницы(Текст3, Текст2, Текст1);
        Текст4->setText(Текст3->text());
        Текст5->setText(Текст3->text());
    } catch (const platform::НеЧисло&) {
        Неудача({ L, Угол, D2, M, Sосн, Sбок, Sпол, Объем }, ОшибкаВВыбореПараметров);
    }
}

std::optional<QString> Форма19::ПередачаУгла() const
{
    try {
        return platform::T(ЧислоГМС(УголПризмы(platform::N(N->currentText()))));
    } catch (const platform::НеЧисло&) {
        return std::nullopt;
    }
}
