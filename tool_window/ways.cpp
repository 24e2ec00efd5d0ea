/*
 * Applies one way of a window to its controls: captions, then input visibility, then the drawing's
 * picture and letter colours.
 */
#include "tool_window/ways.h"

#include "tool_window/compute.h"

namespace kit {

namespace {
void Подписать(const QList<QLabel*>& метки, const QStringList& подписи)
{
    // Stops at the shorter of the two lists and skips null labels.
    for (qsizetype i = 0; i < метки.size() && i < подписи.size(); ++i)
        if (метки[i])
            метки[i]->setText(подписи[i]);
}
} // namespace

void ПрименитьСпособ(const Способ& способ, const ЭлементыСпособа& элементы)
{
    Подписать(элементы.подписиВходов, способ.подписиВходов);
    Подписать(элементы.подписиРезультатов, способ.подписиРезультатов);

    // Runs over the longer of the inputs and their captions, so a caption without an input is
    // still shown or hidden (QList::value gives nullptr past the end).
    const qsizetype входов = std::max(элементы.входы.size(), элементы.подписиВходов.size());
    for (qsizetype i = 0; i < входов; ++i) {
        // An input with no entry in показаныВходы is shown; for example {true, false} over three
        // inputs hides only the second.
        const bool показан = i >= способ.показаныВходы.size() || способ.показаныВходы[i];
        QWidget* вход = элементы.входы.value(i);
        if (вход) {
            if (!показан)
                Очистить(вход);
            вход->setVisible(показан);
        }
        if (QLabel* подпись = элементы.подписиВходов.value(i))
            подпись->setVisible(показан);
    }

    if (Чертёж* чертёж = элементы.чертёж) {
        if (!способ.картинка.isEmpty())
            чертёж->Картинка(способ.картинка);
        // Given letters are coloured before computed ones, so a name that appears in both lists
        // ends up black.
        for (const QString& буква : способ.данныеБуквы)
            чертёж->Данная(буква);
        for (const QString& буква : способ.искомыеБуквы)
            чертёж->Искомая(буква);
    }
}

} // namespace kit
