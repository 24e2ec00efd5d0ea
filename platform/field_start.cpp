#include "platform/field_start.h"

#include "platform/application.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <optional>

namespace platform {

namespace {

const char* const СвойствоЗаписей = "korvein_code_writes";
constexpr double ОбычныйНаименьший = 6.0; // points: still legible on a 96-dpi screen
constexpr double Шаг = 0.25; // points
constexpr int ПоляТекста = 2; // the line edit's own margin left and right of its text, px

QStyleOptionFrame ВидПоля(const QLineEdit* поле)
{
    QStyleOptionFrame option;
    option.initFrom(поле);
    option.rect = поле->contentsRect();
    option.lineWidth
        = поле->hasFrame() ? поле->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, поле) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (поле->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return option;
}

// Where the line edit draws its text.
QRect МестоТекста(const QLineEdit* поле)
{
    const QStyleOptionFrame option = ВидПоля(поле);
    QRect место = поле->style()->subElementRect(QStyle::SE_LineEditContents, &option, поле);
    место = место.marginsRemoved(поле->textMargins());
    return место.adjusted(ПоляТекста, 0, -ПоляТекста, 0);
}

bool Умещается(const QLineEdit* поле, const QFont& шрифт, const QString& текст)
{
    return QFontMetricsF(шрифт).horizontalAdvance(текст) <= МестоТекста(поле).width();
}

class ShowStart : public QObject {
public:
    ShowStart(QLineEdit* поле, bool подсказка)
        : QObject(поле)
        , поле(поле)
        , подсказка(подсказка)
    {
        ЗапомнитьШрифт();
        // Qt raises textEdited just before textChanged for what the user types or pastes.
        connect(поле, &QLineEdit::textEdited, this, [this] { набор = true; });
        connect(поле, &QLineEdit::textChanged, this, [this] {
            const bool кодом = !набор && !ВводПользователя(this->поле);
            набор = false;
            if (кодом)
                Записано();
            Обновить();
        });
        // An identical text written again changes no text, but leaves the cursor at its end.
        // The same with the cursor already at the end: the write only takes the selection away.
        connect(поле, &QLineEdit::cursorPositionChanged, this, [this] { ПослеДвижения(); });
        connect(поле, &QLineEdit::selectionChanged, this, [this] { ПослеДвижения(); });
        поле->installEventFilter(this);
        поле->setProperty(СвойствоЗаписей, QVariant::fromValue<quint64>(0));
        ВНачало();
        Обновить();
    }

    QString Показ() const { return показ.isNull() ? поле->text() : показ; }

    void Наименьший(double пункты)
    {
        наименьший = пункты;
        Обновить();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::StyleChange:
            Обновить();
            break;
        case QEvent::FontChange:
            if (!свойШрифт) {
                ЗапомнитьШрифт();
                Обновить();
            }
            break;
        case QEvent::FocusOut:
            ВНачало();
            break;
        case QEvent::Paint:
            if (!показ.isNull()) {
                Нарисовать();
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A cursor left at the end with nothing selected, by no key or mouse of the user's, is where
    // a write by code leaves it.
    void ПослеДвижения()
    {
        const int позиция = поле->cursorPosition();
        if (!своеДвижение && позиция != 0 && позиция == поле->text().size() && !поле->hasSelectedText()
            && !ВводПользователя(поле))
            Записано();
    }

    void Записано()
    {
        поле->setProperty(СвойствоЗаписей, QVariant::fromValue<quint64>(ЗаписейКодом(поле) + 1));
        ВНачало();
    }

    void ВНачало()
    {
        своеДвижение = true;
        поле->setCursorPosition(0);
        своеДвижение = false;
    }

    void ЗапомнитьШрифт()
    {
        шрифт = поле->font();
        явный = поле->testAttribute(Qt::WA_SetFont);
    }

    void ПоставитьШрифт(const std::optional<QFont>& меньший)
    {
        свойШрифт = true;
        if (меньший)
            поле->setFont(*меньший);
        else
            поле->setFont(явный ? шрифт : QFont());
        свойШрифт = false;
    }

    // The font and the text to show: the field's own font while the text fits, a smaller one
    // down to the floor, then the floor with the mantissa shortened.
    void Уместить()
    {
        const QString текст = поле->text();
        QString новыйПоказ;
        std::optional<QFont> меньший;
        if (!Умещается(поле, шрифт, текст)) {
            QFont f = шрифт;
            const double свой = шрифт.pointSizeF() > 0 ? шрифт.pointSizeF() : наименьший;
            double размер = свой;
            while (размер - Шаг >= наименьший && !Умещается(поле, f, текст)) {
                размер -= Шаг;
                f.setPointSizeF(размер);
            }
            if (!Умещается(поле, f, текст)) {
                новыйПоказ = КороткаяЗапись(текст, [&](const QString& t) { return Умещается(поле, f, t); });
                // What must show of a number is shown smaller still rather than cut.
                while (новыйПоказ != текст && размер - Шаг >= 1 && !Умещается(поле, f, новыйПоказ)) {
                    размер -= Шаг;
                    f.setPointSizeF(размер);
                }
                if (новыйПоказ == текст)
                    новыйПоказ = QString(); // no number: the line edit shows it as it is
            }
            if (размер < свой)
                меньший = f;
        }
        ПоставитьШрифт(меньший);
        if (новыйПоказ != показ) {
            показ = новыйПоказ;
            поле->update();
        }
    }

    void Обновить()
    {
        Уместить();
        // A tooltip the window gave the field itself is left alone.
        if (!подсказка || поле->toolTip() != своя)
            return;
        своя = Умещается(поле, шрифт, поле->text()) ? QString() : поле->text();
        поле->setToolTip(своя);
    }

    // The field drawn with its shortened text: the panel as the style draws it, the text at the
    // line edit's place and alignment.
    void Нарисовать()
    {
        QPainter painter(поле);
        const QStyleOptionFrame option = ВидПоля(поле);
        поле->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, поле);
        painter.setFont(поле->font());
        painter.setPen(
            поле->palette().color(поле->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        const Qt::Alignment поГоризонтали = QStyle::visualAlignment(
            поле->layoutDirection(), QFlag(int(поле->alignment() & Qt::AlignHorizontal_Mask)));
        painter.drawText(МестоТекста(поле), int(поГоризонтали | Qt::AlignVCenter), показ);
    }

    QLineEdit* поле;
    bool подсказка;
    double наименьший = ОбычныйНаименьший;
    QFont шрифт; // the field's own
    bool явный = false; // the field's own font was set on it, not taken from its window
    QString своя; // the tooltip this filter last set
    QString показ; // the shortened text drawn in place of the field's, or null
    bool набор = false; // the change under way is the user's typing
    bool своеДвижение = false;
    bool свойШрифт = false;
};

ShowStart* Установленный(QLineEdit* поле)
{
    for (QObject* child : поле->children())
        if (auto* показ = dynamic_cast<ShowStart*>(child))
            return показ;
    return nullptr;
}

} // namespace

void ПоказыватьСНачала(QLineEdit* поле, bool подсказка)
{
    if (!Установленный(поле))
        new ShowStart(поле, подсказка);
}

void СжиматьДоШирины(QLineEdit* поле, double наименьший)
{
    ПоказыватьСНачала(поле);
    Установленный(поле)->Наименьший(наименьший);
}

QString ПоказанныйТекст(const QLineEdit* поле)
{
    ShowStart* показ = Установленный(const_cast<QLineEdit*>(поле));
    return показ ? показ->Показ() : поле->text();
}

quint64 ЗаписейКодом(const QLineEdit* поле)
{
    return поле->property(СвойствоЗаписей).toULongLong();
}

QString КороткаяЗапись(const QString& текст, const std::function<bool(const QString&)>& умещается)
{
    static const QRegularExpression число(QStringLiteral(
        "^(\\s*[-+\\x{2212}]?[0-9][0-9 \\x{00a0}]*)(?:([,.])([0-9]*))?([eE][-+]?[0-9]+)?(.*)$"));
    const QRegularExpressionMatch части = число.match(текст);
    if (!части.hasMatch() || части.captured(3).isEmpty())
        return текст;
    const QString начало = части.captured(1);
    const QString дробь = части.captured(3);
    const QString конец = QStringLiteral("…") + части.captured(4) + части.captured(5);
    for (qsizetype цифр = дробь.size() - 1; цифр > 0; --цифр) {
        const QString короче = начало + части.captured(2) + дробь.left(цифр) + конец;
        if (умещается(короче))
            return короче;
    }
    return начало + конец;
}

} // namespace platform
