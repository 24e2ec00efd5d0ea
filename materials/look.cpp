/*
 * Sets a control's palette so its background colour fills every background role and its text
 * colour every text role.
 */
#include "materials/look.h"

#include <QPalette>

namespace materials {

void Покрасить(QWidget* элемент, const QColor& фон, const QColor& текст)
{
    // Without auto-fill a plain widget or label does not paint its Window role, so the background
    // would not show.
    элемент->setAutoFillBackground(true);
    QPalette палитра = элемент->palette();
    for (QPalette::ColorRole роль : { QPalette::Window, QPalette::Base, QPalette::Button })
        палитра.setColor(роль, фон);
    for (QPalette::ColorRole роль : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        палитра.setColor(роль, текст);
    элемент->setPalette(палитра);
}

} // namespace materials
