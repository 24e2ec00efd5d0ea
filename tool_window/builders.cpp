/*
 * Builds each kind of tool-window control the same way: the widget is created under its parent,
 * named and placed by Назвать, then given the settings of its kind. Result fields are built in
 * layers: Поле makes the line edit, РезультатБезПередачи makes it read-only and marks it for the
 * compute runner, and both Результат forms add the hand-back through
 * platform::ПередачаВКалькулятор. The two list builders share НовыйСписок and differ only in
 * editability. Every callback is connected with the control itself as context, so it stops firing
 * once that control is destroyed.
 */
#include "tool_window/builders.h"

#include "platform/behaviours.h"
#include "platform/field_start.h"
#include "platform/windows.h"
#include "tool_window/compute.h"

namespace kit {

// Each of the four twip values is converted on its own by platform::Пикселей.
QRect Твипы(double l, double t, double w, double h)
{
    using platform::Пикселей;
    return QRect(Пикселей(l), Пикселей(t), Пикселей(w), Пикселей(h));
}

namespace {
// Every builder goes through here: the name becomes objectName and the geometry goes through
// platform::Твипы. The pointer comes back with its concrete type, so the caller can go on to the
// settings of its kind.
template <class W> W* Назвать(W* control, const QString& имя, double l, double t, double w, double h)
{
    control->setObjectName(имя);
    platform::Твипы(control, l, t, w, h);
    return control;
}
} // namespace

QLabel* Надпись(
    QWidget* parent, const QString& имя, const QString& текст, double l, double t, double w, double h)
{
    // The parent given to the constructor owns the label, as with every control built here.
    auto* метка = Назвать(new QLabel(текст, parent), имя, l, t, w, h);
    метка->setWordWrap(true);
    // The text is centred vertically within the given height.
    метка->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return метка;
}

QLabel* Единица(QWidget* parent, const QString& имя, double l, double t, double w, double h)
{
    // Starts as one space, so nothing visible shows until a computation sets the text.
    return Назвать(new QLabel(QStringLiteral(" "), parent), имя, l, t, w, h);
}

QLineEdit* Поле(
    QWidget* parent, const QString& имя, double l, double t, double w, double h, const QString& текст)
{
    return Назвать(new QLineEdit(текст, parent), имя, l, t, w, h);
}

QLineEdit* Ввод(
    QWidget* parent, const QString& имя, double l, double t, double w, double h, const QString& разрешённые)
{
    QLineEdit* поле = Поле(parent, имя, l, t, w, h);
    УстановитьФильтр(поле, разрешённые);
    return поле;
}

QLineEdit* РезультатБезПередачи(QWidget* parent, const QString& имя, double l, double t, double w, double h)
{
    QLineEdit* поле = Поле(parent, имя, l, t, w, h);
    // Shown, selected and copied; never typed, pasted or dropped into.
    поле->setReadOnly(true);
    platform::ПоказыватьСНачала(поле);
    // Marked with an empty text, so a run that ends short without writing this field has Очистить
    // set it to an empty string.
    ОтметитьРезультат(поле);
    return поле;
}

QLineEdit* Результат(QWidget* parent, const QString& имя, double l, double t, double w, double h)
{
    QLineEdit* поле = РезультатБезПередачи(parent, имя, l, t, w, h);
    platform::ПередачаВКалькулятор(поле);
    return поле;
}

// The same field, but the hand-back uses the given function; wrapping it in ТекстИлиНичего turns a
// failing computation into nullopt.
QLineEdit* Результат(QWidget* parent, const QString& имя, double l, double t, double w, double h,
    std::function<std::optional<QString>()> значение)
{
    QLineEdit* поле = РезультатБезПередачи(parent, имя, l, t, w, h);
    platform::ПередачаВКалькулятор(поле, std::move(значение));
    return поле;
}

namespace {
QComboBox* НовыйСписок(QWidget* parent, const QString& имя, const QStringList& пункты, bool редактируемый,
    double l, double t, double w, double h, std::function<void()> приВыборе)
{
    auto* список = Назвать(new QComboBox(parent), имя, l, t, w, h);
    // The row cap and the editable mode are set before the items are added.
    НеВышеШестнадцатиСтрок(список);
    if (редактируемый)
        platform::ПравимыйСписок(список);
    список->addItems(пункты);
    // Adding items to an empty combo box makes the first one current; resetting to -1 afterwards
    // leaves nothing chosen.
    список->setCurrentIndex(-1);
    // An empty std::function connects nothing.
    if (приВыборе)
        ПриВыбореПункта(список, std::move(приВыборе));
    return список;
}
} // namespace

QComboBox* Список(QWidget* parent, const QString& имя, const QStringList& пункты, double l, double t,
    double w, double h, std::function<void()> приВыборе)
{
    return НовыйСписок(parent, имя, пункты, true, l, t, w, h, std::move(приВыборе));
}

QComboBox* ВыпадающийСписок(QWidget* parent, const QString& имя, const QStringList& пункты, double l,
    double t, double w, double h, std::function<void()> приВыборе)
{
    return НовыйСписок(parent, имя, пункты, false, l, t, w, h, std::move(приВыборе));
}

void НеВышеШестнадцатиСтрок(QComboBox* список)
{
    // The style sheet rule is appended to any existing sheet rather than replacing it.
    список->setMaxVisibleItems(16);
    // Styles that open a drop-down list as a menu (Fusion among them) make it as tall as all its
    // items; this property keeps it a list of the visible items' height.
    список->setStyleSheet(список->styleSheet() + QStringLiteral("QComboBox{combobox-popup:0;}"));
}

void ПриВыбореПункта(QComboBox* список, std::function<void()> действие)
{
    // The lambda owns the moved action and ignores the index.
    QObject::connect(
        список, &QComboBox::activated, список, [действие = std::move(действие)](int) { действие(); });
}

QGroupBox* Рамка(
    QWidget* parent, const QString& имя, const QString& подпись, double l, double t, double w, double h)
{
    return Назвать(new QGroupBox(подпись, parent), имя, l, t, w, h);
}

QFrame* Линия(
    QWidget* parent, const QString& имя, double l, double t, double w, double h, QFrame::Shadow тень)
{
    return platform::Линия(parent, имя, l, t, w, h, тень);
}

QButtonGroup* ГруппаОпций(QWidget* владелец)
{
    auto* группа = new QButtonGroup(владелец);
    // Exclusive is already QButtonGroup's default; the group is a QObject owned by владелец, not a
    // widget.
    группа->setExclusive(true);
    return группа;
}

QRadioButton* Опция(QWidget* parent, QButtonGroup* группа, const QString& имя, const QString& текст, double l,
    double t, double w, double h)
{
    auto* опция = Назвать(new QRadioButton(текст, parent), имя, l, t, w, h);
    // With a null group the button joins no QButtonGroup and falls back to Qt's auto-exclusivity
    // among radio siblings of the same parent.
    if (группа)
        группа->addButton(опция);
    return опция;
}

void ПриЩелчке(QAbstractButton* опция, std::function<void()> действие)
{
    // clicked fires on mouse and keyboard activation and on click(), but not on setChecked, so a
    // selection made by code does not run the action.
    QObject::connect(
        опция, &QAbstractButton::clicked, опция, [действие = std::move(действие)] { действие(); });
}

void ПриВыборе(QAbstractButton* опция, std::function<void()> действие)
{
    // toggled fires both when the button is checked and when it is unchecked; switching from
    // option A to option B toggles both, but only B's action runs.
    QObject::connect(опция, &QAbstractButton::toggled, опция, [действие = std::move(действие)](bool выбрана) {
        if (выбрана)
            действие();
    });
}

QPushButton* Кнопка(QWidget* parent, const QString& имя, const QString& текст, double l, double t, double w,
    double h, std::function<void()> действие)
{
    auto* кнопка = Назвать(new QPushButton(текст, parent), имя, l, t, w, h);
    // A null action is allowed; КнопкаВыход passes one and connects its own slot.
    if (действие)
        QObject::connect(
            кнопка, &QPushButton::clicked, кнопка, [действие = std::move(действие)] { действие(); });
    return кнопка;
}

QPushButton* КнопкаСчитать(
    QWidget* parent, const QString& имя, double l, double t, double w, double h, std::function<void()> расчёт)
{
    return Кнопка(parent, имя, QStringLiteral("Считать"), l, t, w, h, std::move(расчёт));
}

QPushButton* КнопкаВыход(QWidget* окно, const QString& имя, double l, double t, double w, double h)
{
    QPushButton* кнопка = Кнопка(окно, имя, QStringLiteral("Выход"), l, t, w, h, {});
    // окно should be the top-level window: QWidget::close on a child widget only hides that child.
    QObject::connect(кнопка, &QPushButton::clicked, окно, &QWidget::close);
    return кнопка;
}

void ПокраситьКнопку(QPushButton* кнопка, const QColor& цвет)
{
    // This replaces any earlier sheet on the button. цвет.name() gives #rrggbb and drops alpha, so
    // QColor(255,0,0) yields background:#ff0000.
    кнопка->setStyleSheet(QStringLiteral("QPushButton{background:%1;border:1px solid rgb(64,64,64);}"
                                         "QPushButton:pressed{border:2px inset rgb(64,64,64);}")
                              .arg(цвет.name()));
}

} // namespace kit
