/*
 * Forwards the always-on-top switch straight to the platform's ДержатьПоверх.
 */
#include "modules/on_top.h"

#include "platform/behaviours.h"

void ПоверхВсех(QWidget* окно, bool поверх)
{
    platform::ДержатьПоверх(окно, поверх);
}
