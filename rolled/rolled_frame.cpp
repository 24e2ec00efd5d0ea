#include "rolled/rolled_frame.h"

#include "platform/behaviours.h"
#include "platform/messages.h"
#include "platform/system.h"
#include "platform/windows.h"

#include <cmath>

namespace rolled {

namespace {
const QString ДлинаМм = QStringLiteral("Длина, мм");
const QString МассаКг = QStringLiteral("Масса, кг");

QString Подпись(const QString& текст, bool строчные)
{
    return строчные ? текст.toLower() : текст;
}

void Очистить(QWidget* поле)
{
    if (auto* edit = qobject_cast<QLineEdit*>(поле))
        edit->clear();
    else if (auto* label = qobject_cast<QLabel*>(поле))
        label->clear();
}
} // namespace

double ЦелоеСоЗнаком(double x)
{
    const double целое = platform::Fix(std::fabs(x) + 0.5);
    return x < 0 ? -целое : целое;
}

double ЧерезТекст(double x)
{
    return platform::N(platform::T(x));
}

QStringList СписокМеталлов()
{
    return { QStringLiteral("Сталь"), QStringLiteral("Алюминий"), QStringLiteral("Медь") };
}

double ПлотностьМеталла(const QString& текст)
{
    if (текст == QStringLiteral("Сталь"))
        return 7.85;
    if (текст == QStringLiteral("Алюминий"))
        return 2.7;
    if (текст == QStringLiteral("Медь"))
        return 8.94;
    return platform::N(текст);
}

QRect Твипы(double l, double t, double w, double h)
{
    using platform::Пикселей;
    return QRect(Пикселей(l), Пикселей(t), Пикселей(w), Пикселей(h));
}

ОкноПроката::ОкноПроката(const QString& имя, const QString& заголовок, double ширина, double высота)
{
    setObjectName(имя);
    setWindowTitle(заголовок);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    setFont(platform::Шрифт(QStringLiteral("MS Sans Serif"), 8));
    platform::РазмерТвипы(this, ширина, высота);
    setFixedSize(size());
}

void ОкноПроката::ПараНаправлений(QWidget* рамка, const Направление& н, QRect место1, QRect место2)
{
    направление = н;
    Опция1 = new QRadioButton(QStringLiteral("массу по длине"), рамка);
    Опция1->setObjectName(QStringLiteral("Опция1"));
    Опция1->setGeometry(место1);
    Опция2 = new QRadioButton(QStringLiteral("длину по массе"), рамка);
    Опция2->setObjectName(QStringLiteral("Опция2"));
    Опция2->setGeometry(место2);
    // Selecting an option, by the user or by Load, runs its Click once.
    connect(Опция1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Опция1_Click();
    });
    connect(Опция2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Опция2_Click();
    });
}

void ОкноПроката::ВыбратьМассуПоДлине()
{
    Опция1->setChecked(true);
}

void ОкноПроката::Опция1_Click()
{
    const Направление& н = направление;
    н.меткаВвода->setText(Подпись(ДлинаМм, н.строчные));
    for (QLabel* метка : н.меткиРезультатов)
        метка->setText(Подпись(МассаКг, н.строчные));
    if (!н.вводПоследним)
        н.ввод->setText(QStringLiteral("1000"));
    for (QWidget* поле : н.результаты)
        Очистить(поле);
    if (н.вводПоследним)
        н.ввод->setText(QStringLiteral("1000"));
}

void ОкноПроката::Опция2_Click()
{
    const Направление& н = направление;
    н.меткаВвода->setText(Подпись(МассаКг, н.строчные));
    for (QLabel* метка : н.меткиРезультатов)
        метка->setText(Подпись(ДлинаМм, н.строчные));
    if (!н.вводПоследним)
        н.ввод->clear();
    for (QWidget* поле : н.результаты)
        Очистить(поле);
    if (н.вводПоследним)
        н.ввод->clear();
}

void ОкноПроката::СЛовушкой(const std::function<void()>& шаги)
{
    try {
        шаги();
    } catch (const std::exception&) {
        platform::СообщениеОбОшибке(ОшибкаПараметров);
    }
}

QLabel* ОкноПроката::Метка(
    QWidget* parent, const QString& имя, const QString& подпись, double l, double t, double w, double h)
{
    auto* метка = new QLabel(подпись, parent);
    метка->setObjectName(имя);
    метка->setWordWrap(true);
    метка->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    platform::Твипы(метка, l, t, w, h);
    return метка;
}

QLineEdit* ОкноПроката::Поле(
    QWidget* parent, const QString& имя, const QString& текст, double l, double t, double w, double h)
{
    auto* поле = new QLineEdit(текст, parent);
    поле->setObjectName(имя);
    platform::Твипы(поле, l, t, w, h);
    return поле;
}

QLineEdit* ОкноПроката::Результат(QWidget* parent, const QString& имя, double l, double t, double w, double h)
{
    QLineEdit* поле = Поле(parent, имя, QString(), l, t, w, h);
    platform::ПередачаВКалькулятор(поле);
    return поле;
}

QComboBox* ОкноПроката::СписокМеталла(
    const QString& имя, double l, double t, double w, double h, std::function<void()> приВыборе)
{
    QComboBox* список = Список(this, имя, rolled::СписокМеталлов(), true, l, t, w, h, std::move(приВыборе));
    список->setToolTip(QStringLiteral("Выберите материал или введите плотность"));
    return список;
}

QComboBox* ОкноПроката::Список(QWidget* parent, const QString& имя, const QStringList& пункты,
    bool редактируемый, double l, double t, double w, double h, std::function<void()> приВыборе)
{
    auto* список = new QComboBox(parent);
    список->setObjectName(имя);
    список->setMaxVisibleItems(12);
    if (редактируемый)
        platform::ПравимыйСписок(список); // typing into a list computes nothing
    список->addItems(пункты);
    список->setCurrentIndex(-1);
    platform::Твипы(список, l, t, w, h);
    if (приВыборе)
        connect(
            список, &QComboBox::activated, this, [приВыборе = std::move(приВыборе)](int) { приВыборе(); });
    return список;
}

QGroupBox* ОкноПроката::Рамка(
    QWidget* parent, const QString& имя, const QString& подпись, double l, double t, double w, double h)
{
    auto* рамка = new QGroupBox(подпись, parent);
    рамка->setObjectName(имя);
    platform::Твипы(рамка, l, t, w, h);
    return рамка;
}

void ОкноПроката::Кнопки(const std::function<void()>& расчёт, QRect место1, QRect место2)
{
    Комманда1 = new QPushButton(QStringLiteral("Считать"), this);
    Комманда1->setObjectName(QStringLiteral("Комманда1"));
    Комманда1->setGeometry(место1);
    connect(Комманда1, &QPushButton::clicked, this, [расчёт] { расчёт(); });
    Комманда2 = new QPushButton(QStringLiteral("Выход"), this);
    Комманда2->setObjectName(QStringLiteral("Комманда2"));
    Комманда2->setGeometry(место2);
    connect(Комманда2, &QPushButton::clicked, this, &ОкноПроката::Комманда2_Click);
}

void ОкноПроката::Фон(const QString& путь, QSize размер)
{
    const QPixmap плитка = platform::Картинка(путь, размер);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(плитка);
    Picture1->setGeometry(QRect(QPoint(0, 0), размер));
    Picture1->hide();
    platform::ФонПлиткой(this, плитка);
}

} // namespace rolled
