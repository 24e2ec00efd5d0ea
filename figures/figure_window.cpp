/*
 * The shared base of the figure windows: helpers that place captions, inputs, result fields,
 * option columns, the decimals list and buttons, plus the switching between calculation methods.
 * Способы stores the methods, hooks each option to Показать and shows the first. Показать applies
 * captions and hides fields. AAA runs from the button or a new decimals choice: it reads the
 * visible inputs, runs the current formula and writes rounded results. Derived constructors fill
 * входы and результаты before calling Способы.
 */
#include "figures/figure_window.h"

#include "platform/number.h"

namespace figures {

namespace {
constexpr double Строки = 285; // height of a field row, twips
}

ОкноФигуры::ОкноФигуры(const Вид& вид)
    : ОкноИнструмента(вид)
{
}

QFrame* ОкноФигуры::Панель(QWidget* parent, const QString& имя, double l, double t, double w, double h)
{
    auto* панель = new QFrame(parent);
    панель->setObjectName(имя);
    панель->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    панель->setGeometry(kit::Твипы(l, t, w, h));
    return панель;
}

namespace {
// Places one caption and one field per row, rows 420 twips apart. Each field is stored in the
// member its row points to and also returned, in order.
QList<QLineEdit*> Столбец(QWidget* parent, double l, double t, double подпись, double поле,
    const QList<Строка>& строки,
    QLineEdit* (*поставить)(QWidget*, const QString&, double, double, double, double))
{
    QList<QLineEdit*> поля;
    for (const Строка& строка : строки) {
        kit::Надпись(parent, строка.метка, строка.текст, l, t, подпись, Строки);
        поля << (*строка.поле = поставить(parent, строка.имя, l + подпись, t, поле, Строки));
        t += 420;
    }
    return поля;
}

QLineEdit* ПолеВвода(QWidget* parent, const QString& имя, double l, double t, double w, double h)
{
    return kit::Ввод(parent, имя, l, t, w, h);
}

QLineEdit* ПолеРезультата(QWidget* parent, const QString& имя, double l, double t, double w, double h)
{
    return kit::Результат(parent, имя, l, t, w, h);
}
} // namespace

QList<QLineEdit*> ОкноФигуры::СтолбецВводов(
    QWidget* parent, double l, double t, double подпись, double поле, const QList<Строка>& строки)
{
    return Столбец(parent, l, t, подпись, поле, строки, ПолеВвода);
}

QList<QLineEdit*> ОкноФигуры::СтолбецРезультатов(
    QWidget* parent, double l, double t, double подпись, double поле, const QList<Строка>& строки)
{
    return Столбец(parent, l, t, подпись, поле, строки, ПолеРезультата);
}

void ОкноФигуры::СтолбецОпций(
    QWidget* parent, double l, double t, double w, double шаг, const QList<Вариант>& варианты)
{
    QButtonGroup* группа = kit::ГруппаОпций(parent);
    for (const Вариант& вариант : варианты) {
        *вариант.опция = kit::Опция(parent, группа, вариант.имя, вариант.текст, l, t, w, Строки);
        t += шаг;
    }
}

void ОкноФигуры::Знаки(QWidget* parent, const QString& метка, const QString& текст, double l, double t,
    double подпись, double список)
{
    kit::Надпись(parent, метка, текст, l, t, подпись, 315);
    Комбо1 = kit::СписокЗнаков(parent, QStringLiteral("Комбо1"), l + подпись, t, список, 315);
    // Picking another count of decimals recalculates at once.
    kit::ПриВыбореПункта(Комбо1, [this] { AAA(); });
}

void ОкноФигуры::Считать(QWidget* parent, double l, double t, double w, double h)
{
    Комманда1 = kit::КнопкаСчитать(parent, QStringLiteral("Комманда1"), l, t, w, h, [this] { AAA(); });
}

void ОкноФигуры::Выход(QWidget* parent, double l, double t, double w, double h)
{
    if (parent == this)
        Комманда2 = kit::КнопкаВыход(this, QStringLiteral("Комманда2"), l, t, w, h);
    else // on a frame, it still closes the window
        Комманда2 = kit::Кнопка(
            parent, QStringLiteral("Комманда2"), QStringLiteral("Выход"), l, t, w, h, [this] { close(); });
}

// Looks labels up by object name; a missing name gives a null entry, as findChild does.
QList<QLabel*> ОкноФигуры::Метки(const QStringList& имена) const
{
    QList<QLabel*> метки;
    for (const QString& имя : имена)
        метки << findChild<QLabel*>(имя);
    return метки;
}

void ОкноФигуры::Способы(QList<СпособФигуры> список, const kit::ЭлементыСпособа& элементыСпособа)
{
    способы = std::move(список);
    элементы = элементыСпособа;
    элементы.входы.clear(); // hidden inputs keep their texts
    // Collects each widget hidden by any method once, so Показать can show it again under a method
    // that does not hide it.
    for (const СпособФигуры& способ : std::as_const(способы))
        for (QWidget* элемент : способ.скрытые)
            if (!скрываемые.contains(элемент))
                скрываемые << элемент;
    for (qsizetype номер = 0; номер < способы.size(); ++номер)
        if (QAbstractButton* опция = способы[номер].опция)
            kit::ПриВыборе(опция, [this, номер] { Показать(номер); });
    // With no option button, as with ОдинСпособ, the single method is shown directly.
    if (QAbstractButton* первая = способы.value(0).опция)
        первая->setChecked(true);
    else
        Показать(0);
    // The window opens ready for the first value.
    if (!входы.isEmpty())
        входы.first()->setFocus();
}

void ОкноФигуры::ОдинСпособ(Формула формула)
{
    Способы({ СпособФигуры { .формула = std::move(формула) } });
}

void ОкноФигуры::Показать(qsizetype номер)
{
    текущий = номер;
    const СпособФигуры& способ = способы[номер];
    kit::ПрименитьСпособ(способ.вид, элементы);
    for (QWidget* элемент : std::as_const(скрываемые))
        элемент->setVisible(!способ.скрытые.contains(элемент));
    // Results are cleared only for methods with result captions. Форма34's methods have none, so
    // its old results stay.
    if (!способ.вид.подписиРезультатов.isEmpty())
        for (QLineEdit* поле : std::as_const(результаты))
            поле->clear();
    if (способ.приВыборе)
        способ.приВыборе();
}

// A field in постоянныеЗнаки keeps its own count of decimals; otherwise the choice in Комбо1
// applies.
int ОкноФигуры::ЗнаковПоля(const QLineEdit* поле)
{
    return постоянныеЗнаки.contains(поле) ? постоянныеЗнаки.value(поле) : kit::Знаков(Комбо1);
}

void ОкноФигуры::AAA()
{
    const СпособФигуры& способ = способы.at(текущий);
    // Hidden inputs keep their text but are not read, so x holds only the visible values, in входы
    // order.
    QList<QLineEdit*> читаемые;
    for (QLineEdit* поле : std::as_const(входы))
        if (!способ.скрытые.contains(поле))
            читаемые << поле;

    // The run is handed to kit::Выполнить together with the result fields to clear, ТекстОшибки
    // and the field to focus.
    kit::Выполнить(
        [&] {
            // When пустойВходМолча is set, an empty visible field stops the run through
            // kit::Остановить with the first input.
            if (пустойВходМолча)
                for (QLineEdit* поле : std::as_const(читаемые))
                    if (поле->text().isEmpty())
                        kit::Остановить(входы.first());
            QList<double> числа;
            for (QLineEdit* поле : std::as_const(читаемые))
                числа << platform::N(поле->text());
            Значения значения;
            // Отказ carries a message and the index of the input to blame; that index picks the
            // field passed to kit::Отказать.
            try {
                значения = способ.формула(числа);
            } catch (const Отказ& отказ) {
                kit::Отказать(отказ.текст, входы.at(отказ.вход));
            }
            for (qsizetype i = 0; i < результаты.size(); ++i)
                результаты[i]->setText(platform::T(значения.at(i)));
            // Second pass: each text written above is parsed back and rounded to ЗнаковПоля
            // decimals.
            for (QLineEdit* поле : std::as_const(результаты))
                поле->setText(kit::ТекстОкругления(platform::N(поле->text()), ЗнаковПоля(поле)));
        },
        { .очистить = QList<QWidget*>(результаты.cbegin(), результаты.cend()),
            .текст = ТекстОшибки(),
            .фокус = фокусОшибки });
}

} // namespace figures
