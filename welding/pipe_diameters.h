// The outside diameters that both pipe windows offer.
#pragma once

#include <QStringList>

namespace welding {
QStringList ДиаметрыТруб();
}
