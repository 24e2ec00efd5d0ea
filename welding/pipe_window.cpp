/*
 * Builds the left column shared by the pipe windows: each row puts a field at a fixed left edge
 * and its caption to the right, and a row counter moves on only when a caption is placed, so a
 * row's field and caption share one vertical place. The wall and diameter lists both reset the
 * joint's defaults through the window's Условия and then recompute with AA, inside one Рассчитать
 * call. Sketches are collected as they are made, so all of them can be hidden at once.
 */
#include "welding/pipe_window.h"

#include "platform/system.h"
#include "platform/windows.h"
#include "welding/pipe_diameters.h"

namespace welding {

namespace {
// The field column's left edge, width and height in twips, the same for every row.
constexpr double Поле = 180, ШиринаПоля = 1950, ВысотаПоля = 315;
}

// Rows are laid from the joint down to the gap. A window that adds rows goes on from the row after
// the gap, because each Подпись here has already moved the counter on.
ОкноТрубы::ОкноТрубы(const Вид& вид, const QStringList& стыки, const QStringList& стенки, double высотаРамки)
    : ОкноРасхода(вид)
{
    Рамка1 = kit::Рамка(
        this, QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 120, 90, 9360, высотаРамки);
    // Комбо1_Click is pure virtual in this class, so the concrete window handles a change of
    // joint.
    Комбо1 = kit::Список(Рамка1, QStringLiteral("Комбо1"), стыки, Поле, МестоРяда(), ШиринаПоля, ВысотаПоля,
        [this] { Комбо1_Click(); });
    Метка1 = Подпись(QStringLiteral("Метка1"), QStringLiteral("соединение"));
    Комбо3 = СписокМатериалов(Рамка1, QStringLiteral("Комбо3"), Поле, МестоРяда(), ШиринаПоля, ВысотаПоля);
    Метка7 = Подпись(QStringLiteral("Метка7"), QStringLiteral("Материал"));
    Комбо4 = СписокПоложений(Рамка1, QStringLiteral("Комбо4"), Поле, МестоРяда(), ШиринаПоля, ВысотаПоля);
    Метка8 = Подпись(QStringLiteral("Метка8"), QStringLiteral("Положение св. шва"));
    Текст5 = ЧислоШвов(Рамка1, QStringLiteral("Текст5"), Поле, МестоРяда(), ШиринаПоля, ВысотаПоля);
    Метка9 = Подпись(QStringLiteral("Метка9"), QStringLiteral("кол-во св. швов"));
    Комбо5 = kit::Список(Рамка1, QStringLiteral("Комбо5"), ДиаметрыТруб(), Поле, МестоРяда(), ШиринаПоля,
        ВысотаПоля, [this] { Комбо5_Click(); });
    Метка12 = Подпись(QStringLiteral("Метка12"), QStringLiteral("диаметр трубы (D), мм"));
    Комбо2 = kit::Список(Рамка1, QStringLiteral("Комбо2"), стенки, Поле, МестоРяда(), ШиринаПоля, ВысотаПоля,
        [this] { Комбо2_Click(); });
    Метка2 = Подпись(QStringLiteral("Метка2"), QStringLiteral("- толщина стенки (S),мм"));
    std::tie(Метка3, Текст1) = СтрокаСлева(QStringLiteral("Метка3"),
        QStringLiteral("- зазор после прихватки (b), мм"), QStringLiteral("Текст1"));
}

// The caption reads the current row's place, sits 30 twips below its field's top, and then moves
// the counter on. A row's field must therefore be made before its caption: row 0 puts the field at
// 330 and the caption at 360, and row 1 puts the field at 735.
QLabel* ОкноТрубы::Подпись(const QString& имя, const QString& текст)
{
    QLabel* подпись = kit::Надпись(Рамка1, имя, текст, 2250, МестоРяда() + 30, 2940, 255);
    ++ряд;
    return подпись;
}

std::pair<QLabel*, QLineEdit*> ОкноТрубы::СтрокаСлева(
    const QString& метка, const QString& подпись, const QString& имя)
{
    // The field is made before Подпись so that both use the same row before the counter moves on.
    QLineEdit* поле = kit::Поле(Рамка1, имя, Поле, МестоРяда(), ШиринаПоля, ВысотаПоля);
    return { Подпись(метка, подпись), поле };
}

QLabel* ОкноТрубы::Эскиз(const QString& имя, const QString& путь, QSize размер)
{
    auto* эскиз = new QLabel(Рамка1);
    эскиз->setObjectName(имя);
    эскиз->setPixmap(platform::Картинка(путь, размер));
    // Pixel sizes times 15 give twips, so the sketch keeps the size its picture was drawn at: 200
    // × 150 pixels become 3000 × 2250 twips.
    platform::Твипы(эскиз, 5340, 300, размер.width() * 15, размер.height() * 15);
    эскиз->hide();
    эскизы << эскиз;
    return эскиз;
}

void ОкноТрубы::СкрытьЭскизы()
{
    for (QLabel* эскиз : эскизы)
        эскиз->hide();
}

void ОкноТрубы::Комбо2_Click()
{
    // Условия runs first, so AA computes from the defaults for the new wall rather than from the
    // values left in the fields.
    Рассчитать([this] {
        Условия();
        AA();
    });
}

void ОкноТрубы::Комбо5_Click()
{
    // The same order as for the wall: defaults for the new diameter first, then the computation.
    Рассчитать([this] {
        Условия();
        AA();
    });
}

} // namespace welding
