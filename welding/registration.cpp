/*
 * Registers the five welding windows with the platform, each under a string equal to its class
 * name. Every window type included here is added once, and no other code in this file runs.
 */
#include "welding/registration.h"

#include "platform/windows.h"
#include "welding/bar_joint.h"
#include "welding/pipe_butt_joints.h"
#include "welding/pipe_flange_joints.h"
#include "welding/weld_designation.h"
#include "welding/welding_terms.h"

namespace welding {

void registerWindows()
{
    platform::ЗарегистрироватьОкно<Форма41>(QStringLiteral("Форма41"));
    platform::ЗарегистрироватьОкно<Форма44>(QStringLiteral("Форма44"));
    platform::ЗарегистрироватьОкно<Форма45>(QStringLiteral("Форма45"));
    platform::ЗарегистрироватьОкно<Форма32>(QStringLiteral("Форма32"));
    platform::ЗарегистрироватьОкно<Форма33>(QStringLiteral("Форма33"));
}

} // namespace welding
