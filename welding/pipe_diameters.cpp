// The outside diameters of the pipe lists, in list order.
#include "welding/pipe_diameters.h"

namespace welding {

namespace {
// clang-format off
static const char16_t* const диаметры[] = {
    u"14", u"15", u"16", u"18", u"20", u"21,3", u"22", u"25", u"26,9", u"28",
    u"30", u"31,8", u"32", u"33,7", u"35", u"38", u"40", u"42", u"42,4", u"44,5",
    u"45", u"48,3", u"50", u"51", u"54", u"57", u"60", u"60,3", u"63,5", u"68",
    u"70", u"73", u"76", u"82,5", u"83", u"89", u"95", u"102", u"104", u"108",
    u"114", u"121", u"127", u"133", u"140", u"146", u"152", u"159", u"165", u"168",
    u"178", u"180", u"194", u"203", u"219", u"245", u"273", u"299", u"324", u"325",
    u"351", u"356", u"377", u"402", u"406", u"426", u"450", u"457", u"465", u"480",
    u"500", u"508", u"530", u"550",
};
// clang-format on
} // namespace

// Builds a new list on each call, in table order. Texts such as "21,3" keep their decimal comma.
QStringList ДиаметрыТруб()
{
    QStringList список;
    for (const char16_t* диаметр : диаметры)
        список << QString::fromUtf16(диаметр);
    return список;
}

} // namespace welding
