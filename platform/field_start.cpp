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

void ПоказыватьСНачала(QLineEdit* поле, bool подсказка)
{
    new ShowStart(поле, подсказка);
}

} // namespace platform
