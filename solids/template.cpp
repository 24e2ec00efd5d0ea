#include "solids/template.h"

#include "modules/module1.h"
#include "platform/behaviours.h"
#include "platform/messages.h"
#include "platform/number.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "solids/formulas.h"

#include <QValidator>
#include <cmath>

using platform::Твипы;

namespace solids {

QStringList СписокЕдиниц()
{
    return { QStringLiteral("мм"), QStringLiteral("см"), QStringLiteral("дм"), QStringLiteral("м") };
}

QStringList ЧислоЗнаков()
{
    QStringList items;
    for (int n = 0; n <= 15; ++n)
        items << QString::number(n);
    return items;
}

bool ДопустимоеЧислоЗнаков(const QString& текст)
{
    return ЧислоЗнаков().contains(текст);
}

namespace {

// Lets the decimals list hold only a listed count; the emptied text is a step on the way to
// a new one.
class DecimalsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        if (input.isEmpty())
            return Intermediate;
        return ДопустимоеЧислоЗнаков(input) ? Acceptable : Invalid;
    }
};

void ПокраситьТекст(QWidget* поле, const QColor& цвет)
{
    QPalette palette = поле->palette();
    palette.setColor(QPalette::Text, цвет);
    palette.setColor(QPalette::Base, Qt::white);
    поле->setPalette(palette);
}

void ПокраситьКнопку(QPushButton* кнопка, const QColor& цвет)
{
    кнопка->setStyleSheet(QStringLiteral("QPushButton{background:%1;border:1px solid rgb(64,64,64);}"
                                         "QPushButton:pressed{border:2px inset rgb(64,64,64);}")
                              .arg(цвет.name()));
}

} // namespace

ОкноТела::ОкноТела(const Вид& вид)
{
    setObjectName(вид.имя);
    setWindowTitle(вид.заголовок);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    setFont(platform::Шрифт(QStringLiteral("MS Sans Serif"), 8.25));
    platform::РазмерТвипы(this, вид.ширина, вид.высота);
    setFixedSize(size());

    const QPixmap текстура = platform::Картинка(вид.текстура, QSize(50, 50));
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(текстура);
    Твипы(Picture1, вид.текстураX, вид.текстураY, 750, 750);
    platform::ФонПлиткой(this, текстура);

    Комбо1 = new QComboBox(this);
    Комбо1->setObjectName(QStringLiteral("Комбо1"));
    platform::ПравимыйСписок(Комбо1);
    Комбо1->addItems(СписокМатериалов());
    Комбо1->setMaxVisibleItems(16);
    Комбо1->setToolTip(QStringLiteral("Выберите необходимый материал или введите значение плотности"));
    УстановитьФильтр(Комбо1, ВводДробного);

    Комбо2 = new QComboBox(this);
    Комбо2->setObjectName(QStringLiteral("Комбо2"));
    Комбо2->addItems(СписокЕдиниц());

    Комбо3 = new QComboBox(this);
    Комбо3->setObjectName(QStringLiteral("Комбо3"));
    platform::ПравимыйСписок(Комбо3);
    Комбо3->addItems(ЧислоЗнаков());
    Комбо3->setMaxVisibleItems(16);
    Комбо3->setValidator(new DecimalsValidator(Комбо3));
    connect(Комбо3, &QComboBox::currentTextChanged, this, [this](const QString& текст) {
        if (ДопустимоеЧислоЗнаков(текст))
            последнееЧислоЗнаков = текст;
    });
    // Leaving the list empty puts its last count back.
    connect(Комбо3->lineEdit(), &QLineEdit::editingFinished, this, [this] { Знаков(); });

    Комманда1 = new QPushButton(QStringLiteral("Считать"), this);
    Комманда1->setObjectName(QStringLiteral("Комманда1"));
    ПокраситьКнопку(Комманда1, QColor(192, 255, 192));
    Комманда2 = new QPushButton(QStringLiteral("Выход"), this);
    Комманда2->setObjectName(QStringLiteral("Комманда2"));
    ПокраситьКнопку(Комманда2, вид.цветВыхода);

    for (QComboBox* список : { Комбо1, Комбо2, Комбо3 })
        connect(список, &QComboBox::activated, this, [this] { Пересчитать(); });
    connect(Комманда1, &QPushButton::clicked, this, [this] { Пересчитать(); });
    connect(Комманда2, &QPushButton::clicked, this, &QWidget::close);

    // Load: the lists' defaults; nothing is computed.
    Комбо1->setCurrentIndex(Комбо1->findText(вид.материал));
    Комбо2->setCurrentIndex(0);
    Комбо3->setCurrentIndex(3);
}

QLabel* ОкноТела::Надпись(
    const QString& имя, const QString& текст, double l, double t, double w, double h, QWidget* parent)
{
    auto* метка = new QLabel(текст, parent ? parent : this);
    метка->setObjectName(имя);
    Твипы(метка, l, t, w, h);
    return метка;
}

QLineEdit* ОкноТела::Вход(const QString& имя, double l, double t, double w, double h, QWidget* parent)
{
    auto* поле = new QLineEdit(parent ? parent : this);
    поле->setObjectName(имя);
    Твипы(поле, l, t, w, h);
    ПокраситьТекст(поле, Qt::black);
    УстановитьФильтр(поле, ВводДробного);
    return поле;
}

QLineEdit* ОкноТела::Результат(const QString& имя, double l, double t, double w, double h, QWidget* parent)
{
    QLineEdit* поле = ПолеРезультата(имя, l, t, w, h, parent);
    platform::ПередачаВКалькулятор(поле);
    return поле;
}

QLineEdit* ОкноТела::РезультатУгла(const QString& имя, double l, double t, double w, double h,
    std::function<std::optional<QString>()> значение, QWidget* parent)
{
    QLineEdit* поле = ПолеРезультата(имя, l, t, w, h, parent);
    platform::ПередачаВКалькулятор(поле, std::move(значение));
    return поле;
}

QLineEdit* ОкноТела::ПолеРезультата(
    const QString& имя, double l, double t, double w, double h, QWidget* parent)
{
    auto* поле = new QLineEdit(parent ? parent : this);
    поле->setObjectName(имя);
    Твипы(поле, l, t, w, h);
    ПокраситьТекст(поле, QColor(64, 0, 0));
    УстановитьФильтр(поле, БезВвода);
    return поле;
}

QLabel* ОкноТела::ЕдиницаРезультата(
    const QString& имя, double l, double t, double w, double h, QWidget* parent)
{
    return Надпись(имя, QStringLiteral(" "), l, t, w, h, parent);
}

double ОкноТела::РазместитьСписки(const QString& меткаЗнаков, double l, double t, double w, double подпись)
{
    if (подпись <= 0)
        подпись = w * 0.55;
    const double списокX = l + подпись, списокW = w - подпись;
    Надпись(QStringLiteral("Метка1"), QStringLiteral("Материал или его плотность"), l, t, w, 225);
    Твипы(Комбо1, l, t + 225, w, 315);
    Надпись(QStringLiteral("Метка2"), QStringLiteral("Единица измерения"), l, t + 645, подпись, 225);
    Твипы(Комбо2, списокX, t + 600, списокW, 315);
    Надпись(меткаЗнаков, QStringLiteral("Знаков после запятой"), l, t + 1005, подпись, 225);
    Твипы(Комбо3, списокX, t + 960, списокW, 315);
    return t + 1275;
}

void ОкноТела::РазместитьКнопки(double l, double t, double w, double h)
{
    const double кнопка = (w - 120) / 2;
    Твипы(Комманда1, l, t, кнопка, h);
    Твипы(Комманда2, l + кнопка + 120, t, кнопка, h);
}

double ОкноТела::Число(const QLineEdit* поле)
{
    return platform::N(поле->text());
}

double ОкноТела::Плотность() const
{
    const double ρ = ПлотностьМатериала(Комбо1->currentText());
    if (!(ρ > 0))
        throw platform::НеЧисло("no density");
    return ρ;
}

double ОкноТела::КоэффициентЕдиницы() const
{
    return Множитель(Комбо2->currentText());
}

int ОкноТела::Знаков()
{
    if (!ДопустимоеЧислоЗнаков(Комбо3->currentText()))
        Комбо3->setEditText(последнееЧислоЗнаков);
    return Комбо3->currentText().toInt();
}

QString ОкноТела::Округлено(double x)
{
    const int n = Знаков();
    const double p = std::pow(10.0, n);
    return platform::T(platform::Fix(Проверено(x * p + 0.5)) / p);
}

void ОкноТела::Неудача(std::initializer_list<QLineEdit*> очистить, const QString& текст)
{
    for (QLineEdit* поле : очистить)
        поле->clear();
    platform::СообщениеОбОшибке(текст);
}

void ОкноТела::ПодписатьЕдиницы(QLabel* площади, QLabel* объема, QLabel* массы) const
{
    площади->setText(QStringLiteral(" кв. ") + Единица());
    объема->setText(QStringLiteral(" куб. ") + Единица());
    массы->setText(QStringLiteral(" кг "));
}

} // namespace solids
