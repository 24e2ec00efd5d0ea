// The ordered table behind КоэффициентРасхода.
#pragma once

#include <QString>
#include <vector>

namespace modules {
struct ЗаписьРасхода {
    QString марка;
    double коэффициент;
};
const std::vector<ЗаписьРасхода>& ТаблицаРасхода();
} // namespace modules
