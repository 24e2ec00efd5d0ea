#include "platform/field_start.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace platform {

namespace {

bool НеПомещается(const QLineEdit* поле)
{
    QStyleOptionFrame option;
    option.initFrom(поле);
    const QRect место = поле->style()->subElementRect(QStyle::SE_LineEditContents, &option, поле);
    // The line edit keeps a small margin on each side of its text.
    return поле->fontMetrics().horizontalAdvance(поле->text()) > место.width() - 4;
}

class ShowStart : public QObject {
public:
    ShowStart(QLineEdit* поле, bool подсказка)
        : QObject(поле)
        , поле(поле)
        , подсказка(подсказка)
    {
        // Qt raises textEdited just before textChanged for what the user types.
        connect(поле, &QLineEdit::textEdited, this, [this] { набор = true; });
        connect(поле, &QLineEdit::textChanged, this, [this] {
            Обновить(!набор);
            набор = false;
        });
        поле->installEventFilter(this);
        Обновить(true);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
            Обновить(false);
        else if (event->type() == QEvent::FocusOut)
            поле->setCursorPosition(0);
        return false;
    }

private:
    // A text written by code shows from its start; typing keeps the cursor where it types.
    void Обновить(bool сНачала)
    {
        if (сНачала)
            поле->setCursorPosition(0);
        // A tooltip the window gave the field itself is left alone.
        if (!подсказка || поле->toolTip() != своя)
            return;
        своя = НеПомещается(поле) ? поле->text() : QString();
        поле->setToolTip(своя);
    }

    QLineEdit* поле;
    bool подсказка;
    QString своя; // the tooltip this filter last set
    bool набор = false; // the change under way is the user's typing
};

} // namespace

namespace {
class Shrink : public QObject {
public:
    Shrink(QLineEdit* поле, double наименьший)
        : QObject(поле)
        , поле(поле)
        , свой(поле->font())
        , наименьший(наименьший)
    {
        connect(поле, &QLineEdit::textChanged, this, [this] { Уместить(); });
        Уместить();
    }

private:
    void Уместить()
    {
        QFont шрифт = свой;
        поле->setFont(шрифт);
        while (НеПомещается(поле) && шрифт.pointSizeF() - 0.25 >= наименьший) {
            шрифт.setPointSizeF(шрифт.pointSizeF() - 0.25);
            поле->setFont(шрифт);
        }
    }

    QLineEdit* поле;
    QFont свой;
    double наименьший;
};
} // namespace

void СжиматьДоШирины(QLineEdit* поле, double наименьший)
{
    new Shrink(поле, наименьший);
}

void ПоказыватьСНачала(QLineEdit* поле, bool подсказка)
{
    new ShowStart(поле, подсказка);
}

} // namespace platform
