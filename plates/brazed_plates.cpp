/*
 * Runs the plates window: a standard combo filters the designation list, and choosing a
 * designation shows its variant, size and purpose, sets its standard and that standard's alloy
 * grades, and recomputes the batch mass. Plate mass, correction, alloy coefficient and the kind of
 * mass data are members that Показ1, МаркаСплава_Click and Стандарт_Click set and Масса reads; the
 * batch mass is МассаПластины × Поправка × КоэффициентСплава × quantity. Pictograms are preloaded
 * as hidden labels in Рамка1 and copied into Изображение1 when a standard is shown.
 */
#include "plates/brazed_plates.h"

#include "plates/plate_catalogue.h"
#include "platform/application.h"
#include "platform/behaviours.h"
#include "platform/number.h"
#include "platform/system.h"
#include "tool_window/compute.h"

#include <QIcon>
#include <QPalette>
#include <QSignalBlocker>

namespace {

const QColor Синий(0, 0, 128);
const QColor Бордовый(128, 0, 0);
const QColor ТёмноСиний(0, 0, 64);
const QString Т15К6 = QStringLiteral("Т15К6");
// The blank pictogram: first in ИменаКартинок and shown for a standard text with no catalogue
// entry.
const QString ПустаяКартинка = QStringLiteral("И00000");

QLabel* Метка(QWidget* окно, const QString& имя, const QString& текст, const QColor& цвет, double l, double t,
    double w, double h)
{
    // Word wrap off and top-left aligned; only the text colour is set, so the window's background
    // shows through.
    QLabel* метка = kit::Надпись(окно, имя, текст, l, t, w, h);
    метка->setWordWrap(false);
    метка->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette палитра = метка->palette();
    палитра.setColor(QPalette::WindowText, цвет);
    метка->setPalette(палитра);
    return метка;
}

QString ПутьКартинки(const QString& имя)
{
    // A pictogram name maps to an SVG under the :/plates resource prefix.
    return QStringLiteral(":/plates/%1.svg").arg(имя);
}

// The pictogram names the catalogue shows, and the empty one.
QStringList ИменаКартинок()
{
    // Names are kept unique, so standards that share a pictogram share one hidden label; after the
    // blank they follow catalogue order.
    QStringList имена { ПустаяКартинка };
    for (const plates::СтандартПластин& стандарт : plates::СтандартыПластин())
        if (!имена.contains(QString::fromUtf16(стандарт.картинка)))
            имена << QString::fromUtf16(стандарт.картинка);
    return имена;
}

} // namespace

Форма59::Форма59()
    : ОкноИнструмента({ .имя = QStringLiteral("Форма59"),
        .заголовок = QStringLiteral("Пластинки"),
        .ширина = 5550,
        .высота = 3105 })
{
    QFont шрифт = kit::ШрифтОкна();
    шрифт.setBold(true);
    setFont(шрифт);
    setWindowIcon(QIcon(platform::Картинка(QStringLiteral(":/plates/icon.svg"), QSize(32, 32))));
    Фон(QStringLiteral(":/plates/texture.png"), QSize(128, 128));

    Обозначение = new QListWidget(this);
    Обозначение->setObjectName(QStringLiteral("Обозначение"));
    Обозначение->setGeometry(kit::Твипы(120, 120, 1215, 2790));
    Обозначение->setSelectionMode(QAbstractItemView::SingleSelection);
    // Selection change rather than current row, so ГОСТ's refill under a signal blocker, which
    // leaves nothing selected, never runs Обозначение_Click.
    connect(Обозначение, &QListWidget::itemSelectionChanged, this, &Форма59::Обозначение_Click);

    // ВсеГОСТы comes first and stands for every standard; the rest are the catalogue's standard
    // texts.
    Стандарт = kit::Список(this, QStringLiteral("Стандарт"),
        QStringList { plates::ВсеГОСТы } + plates::ТекстыСтандартов(), 2400, 120, 1935, 315,
        [this] { Стандарт_Click(); });
    Стандарт->setMaxVisibleItems(33);
    МаркаСплава = kit::Список(
        this, QStringLiteral("МаркаСплава"), {}, 2880, 480, 1455, 315, [this] { МаркаСплава_Click(); });
    МаркаСплава->setMaxVisibleItems(18);

    // Quantity, starting at 1; Enter, Space or a click in it recomputes the mass.
    Текст1 = kit::Поле(this, QStringLiteral("Текст1"), 2760, 2400, 735, 285, QStringLiteral("1"));
    Текст1->setAlignment(Qt::AlignCenter);
    Текст1->setToolTip(QStringLiteral("Наберите число и нажмите \"Enter\" или \"Пробел\""));
    platform::ПриНажатииКлавиши(Текст1, [this](int код) { return Текст1_KeyDown(код); });
    platform::ПриСобытии(Текст1, QEvent::MouseButtonPress, [this] { Текст1_Click(); });

    Рамка1 = kit::Рамка(this, QStringLiteral("Рамка1"), QStringLiteral("Рамка1"), 2160, 2640, 975, 495);
    // One hidden label per pictogram, named after it, so ПоказатьКартинку finds it by name; Рамка1
    // itself stays hidden.
    for (const QString& имя : ИменаКартинок()) {
        auto* образ = new QLabel(Рамка1);
        образ->setObjectName(имя);
        образ->setPixmap(platform::Картинка(ПутьКартинки(имя), QSize(32, 32)));
        образ->hide();
    }
    Рамка1->hide();

    Исполнение = Метка(this, QStringLiteral("Исполнение"), {}, Синий, 2640, 1560, 2775, 255);
    Габарит = Метка(this, QStringLiteral("Габарит"), {}, Синий, 2640, 1920, 2775, 255);
    Назначение = Метка(this, QStringLiteral("Назначение"), {}, Синий, 1440, 960, 3975, 615);
    Назначение->setWordWrap(true);
    Метка1
        = Метка(this, QStringLiteral("Метка1"), QStringLiteral("Назначение"), Бордовый, 1440, 720, 1215, 255);
    Метка2 = Метка(
        this, QStringLiteral("Метка2"), QStringLiteral("Исполнение "), Бордовый, 1440, 1560, 1215, 255);
    Метка3 = Метка(
        this, QStringLiteral("Метка3"), QStringLiteral("Габарит, мм  "), Бордовый, 1440, 1920, 1215, 255);
    Метка4 = Метка(
        this, QStringLiteral("Метка4"), QStringLiteral("Количество "), Бордовый, 1440, 2400, 1215, 255);
    Метка5
        = Метка(this, QStringLiteral("Метка5"), QStringLiteral("Масса "), ТёмноСиний, 1440, 2760, 3495, 255);
    // A mass run that ends short shows "Масса " with no value: no mass beside a refused quantity.
    kit::ОтметитьРезультат(Метка5, QStringLiteral("Масса "));

    Изображение1 = new QLabel(this);
    Изображение1->setObjectName(QStringLiteral("Изображение1"));
    Изображение1->setFrameShape(QFrame::Box);
    Изображение1->setLineWidth(1);
    // The picture at its own size inside the border.
    Изображение1->setGeometry(QRect(kit::Твипы(1680, 120, 615, 615).topLeft(), QSize(34, 34)));

    setTabOrder(Текст1, МаркаСплава);
    setTabOrder(МаркаСплава, Стандарт);
    setTabOrder(Стандарт, Обозначение);

    // Load
    Стандарт->setEditText(plates::ВсеГОСТы);
    ГОСТ();
    Splav();
    МаркаСплава->setEditText(Т15К6);
    КоэффициентСплава = 1;
    Поправка = 1;
    Текст1->setFocus();
}

QString Форма59::ВыбранноеОбозначение() const
{
    const QList<QListWidgetItem*> выбраны = Обозначение->selectedItems();
    return выбраны.isEmpty() ? QString() : выбраны.first()->text();
}

void Форма59::ПоказатьКартинку(const QString& имя)
{
    // The name is recorded even when no label has it; the shown picture then stays the previous
    // one.
    картинка = имя;
    if (auto* образ = Рамка1->findChild<QLabel*>(имя))
        Изображение1->setPixmap(образ->pixmap());
}

void Форма59::ЗаголовокПластины()
{
    // Designation, standard and grade are each preceded by a blank, so an empty part still leaves
    // its blank.
    setWindowTitle(QStringLiteral("Пластина ") + ВыбранноеОбозначение() + u' ' + Стандарт->currentText()
        + u' ' + МаркаСплава->currentText());
}

void Форма59::Обозначение_Click()
{
    // The plate's data are read from the tables (an estimated mass from its size): a failure
    // there shows no half of a plate, and the mass then shows none.
    const bool показана = kit::Выполнить(
        [this] {
            // Order matters: Показ2 fills Исполнение before Показ3 tests it, and Показ3 sets the
            // standard text that ДляЧего and Splav then read.
            Показ1();
            Показ2();
            Показ3();
            ДляЧего();
            Splav();
        },
        { .очистить = { Исполнение, Габарит, Назначение }, .текст = platform::ОбщаяОшибка, .окно = this });
    // After a failure the state goes back to no choice, so Масса below shows only the bare
    // caption.
    if (!показана) {
        МассаПластины = 0;
        данныеМассы = Данные::НетВыбора;
        Поправка = 1;
    }
    // Runs in both cases, so the mass label always matches the state just set.
    Масса();
    ЗаголовокПластины();
}

void Форма59::Стандарт_Click()
{
    ГОСТ();
    ДляЧего();
    Splav();
    // ДляЧего only writes the purpose and never clears it, so under ВсеГОСТы it is cleared here.
    if (Стандарт->currentText() == plates::ВсеГОСТы)
        Назначение->clear();
    Исполнение->clear();
    Габарит->clear();
    // ГОСТ left no designation selected, so the mass state returns to no choice and the label to
    // its bare caption without calling Масса.
    МассаПластины = 0;
    данныеМассы = Данные::НетВыбора;
    Поправка = 1;
    Метка5->setText(QStringLiteral("Масса "));
}

void Форма59::МаркаСплава_Click()
{
    ЗаголовокПластины();
    // A grade with no coefficient leaves this empty, which Масса shows as "нет данных".
    КоэффициентСплава = plates::КоэффициентСплава(МаркаСплава->currentText());
    Масса();
}

void Форма59::Текст1_Click()
{
    Масса();
}

int Форма59::Текст1_KeyDown(int код)
{
    // 13 is Enter and 32 Space, the keys the tooltip names; the code is returned unchanged for
    // every key.
    if (код == 13 || код == 32)
        Масса();
    return код;
}

void Форма59::ГОСТ()
{
    // Blocks the list's signals until the end of the function, so clearing and refilling it does
    // not run Обозначение_Click.
    const QSignalBlocker тихо(Обозначение);
    Обозначение->clear();
    Обозначение->addItems(plates::Обозначения(Стандарт->currentText()));
    // Neither current row nor selection remains, so no designation is chosen after a change of
    // standard.
    Обозначение->setCurrentRow(-1);
    Обозначение->clearSelection();
}

void Форма59::Splav()
{
    const QString стандарт = Стандарт->currentText();
    QString марка;
    // The grade text is saved because clear() empties the edit text; it is restored after the
    // refill, except under ВсеГОСТы, where Т15К6 replaces it.
    if (стандарт != plates::ВсеГОСТы)
        марка = МаркаСплава->currentText();
    МаркаСплава->clear();
    if (const plates::СтандартПластин* строка = plates::Стандарт(стандарт)) {
        for (const char16_t* своя : строка->марки)
            МаркаСплава->addItem(QString::fromUtf16(своя));
        ПоказатьКартинку(QString::fromUtf16(строка->картинка));
    } else {
        ПоказатьКартинку(ПустаяКартинка);
    }
    // Index -1 leaves no listed grade chosen; only the edit text is shown.
    МаркаСплава->setCurrentIndex(-1);
    if (стандарт == plates::ВсеГОСТы) {
        МаркаСплава->setEditText(Т15К6);
        КоэффициентСплава = 1;
    } else {
        МаркаСплава->setEditText(марка);
    }
}

void Форма59::ДляЧего()
{
    if (const plates::СтандартПластин* строка = plates::Стандарт(Стандарт->currentText()))
        Назначение->setText(QString::fromUtf16(строка->назначение));
}

void Форма59::Показ1()
{
    // Reset first, so a designation with no standard or no known mass leaves zero.
    МассаПластины = 0;
    const QString обозначение = ВыбранноеОбозначение();
    const plates::СтандартПластин* стандарт = plates::СтандартОбозначения(обозначение);
    if (!стандарт) {
        данныеМассы = Данные::НетВыбора;
        return;
    }
    if (const auto масса = plates::МассаОдной(обозначение)) {
        МассаПластины = масса->граммы;
        // An estimated mass marks the data Оценка, which Масса shows with a leading "≈ ".
        данныеМассы = масса->оценка ? Данные::Оценка : Данные::Дано;
    } else {
        данныеМассы = Данные::НетДанных;
    }
    // Changed only when the designation has a standard; on the early return it keeps its previous
    // value.
    Поправка = стандарт->поправка;
}

void Форма59::Показ2()
{
    Исполнение->clear();
    Габарит->clear();
    const QString обозначение = ВыбранноеОбозначение();
    // A designation with no standard leaves both labels empty.
    if (!plates::СтандартОбозначения(обозначение))
        return;
    Исполнение->setText(plates::ИсполнениеПластины(обозначение));
    Габарит->setText(plates::Габарит(обозначение).value_or(QStringLiteral("нет данных")));
}

void Форма59::Показ3()
{
    Назначение->clear();
    if (const plates::СтандартПластин* стандарт = plates::СтандартОбозначения(ВыбранноеОбозначение()))
        Стандарт->setEditText(QString::fromUtf16(стандарт->стандарт));
    // The caption shows only when Показ2 put a variant into Исполнение.
    Метка2->setText(Исполнение->text().isEmpty() ? QString() : QStringLiteral("Исполнение"));
}

void Форма59::Масса()
{
    const bool показана = kit::Выполнить(
        [this] {
            // If any step of this body fails, Выполнить shows "уточните количество пластин!" and
            // the flag below clears МассаПартии.
            const double количество = platform::N(Текст1->text());
            // The grade the box shows now, typed or chosen, so the mass and the caption name one grade.
            КоэффициентСплава = plates::КоэффициентСплава(МаркаСплава->currentText());
            // Checked in this order: no designation gives the bare caption, then missing data or a
            // grade without coefficient gives "нет данных".
            if (данныеМассы == Данные::НетВыбора) {
                Метка5->setText(QStringLiteral("Масса "));
                МассаПартии.reset();
                return;
            }
            if (данныеМассы == Данные::НетДанных || !КоэффициентСплава) {
                Метка5->setText(QStringLiteral("Масса нет данных"));
                МассаПартии.reset();
                return;
            }
            // Example: 2 g per plate, Поправка 1, coefficient 1.2 and quantity 5 give 12, which
            // ПоказатьМассу turns into a value and its unit.
            const plates::ПоказМассы показ
                = plates::ПоказатьМассу(МассаПластины * Поправка * *КоэффициентСплава * количество);
            const QString значение = platform::T(показ.значение);
            const QString приблизительно = данныеМассы == Данные::Оценка ? QStringLiteral("≈ ") : QString();
            Метка5->setText(QStringLiteral("Масса ") + приблизительно + значение + показ.единица);
            // Holds the shown value; every path that shows no number leaves it empty.
            МассаПартии = показ.значение;
        },
        { .очистить = {}, .текст = QStringLiteral("уточните количество пластин!"), .окно = this });
    if (!показана)
        МассаПартии.reset();
}
