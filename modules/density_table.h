// The material table behind ПлотностьМатериала; its names are the solids windows' material list.
#pragma once

#include <QString>
#include <vector>

namespace modules {
struct ЗаписьПлотности {
    QString материал;
    double плотность; // g/cm³
};
const std::vector<ЗаписьПлотности>& ТаблицаПлотностей();
} // namespace modules
