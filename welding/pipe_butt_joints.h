// The pipe butt joints window: electrodes and filler wire for a circumferential butt weld of
// two pipes, with both edges bevelled (С17), one (С8) or none (С2).
#pragma once

#include "welding/pipe_window.h"

#include <QPushButton>
#include <QStringList>
#include <optional>

namespace welding {

enum class СтыкТруб { С17, С8, С2 };

// The joint a list text names, exactly.
std::optional<СтыкТруб> НайтиСтыкТруб(const QString& текст);

// Width e and deposited volume of one weld of pipes of outside diameter D and wall S, with the
// gap b, the root face c, the convexity g and the bevel angle A° (c and A unused for С2).
// Nothing for a negative size, an angle of 90° or more where a bevel is, a root face above the
// wall, D below 2·S, or a result that is no finite number.
std::optional<Шов> ШовСтыкаТруб(СтыкТруб стык, double D, double S, double b, double c, double g, double A);

struct КромкиТруб {
    double зазор, притупление, выпуклость;
};
// The default gap, root face and convexity of a joint by wall; С2 has none above 5 mm.
std::optional<КромкиТруб> КромкиПоСтенке(СтыкТруб стык, double S);
// The wall list of a joint.
QStringList СтенкиТруб(СтыкТруб стык);

} // namespace welding

class Форма44 : public welding::ОкноТрубы {
public:
    Форма44();

    void AA() override;
    void Показать();
    void Стенка();
    void Рисунок();
    void Условия() override;

    QLabel* Метка6;
    QLineEdit* Текст4;
    QLabel* РисунокС17;
    QLabel* РисунокС8;
    QLabel* РисунокС2;
    QPushButton* Комманда1;
    QLabel* Метка10;
    QLabel* Метка11;
    QLabel* Метка14;
    QPushButton* Комманда2;

    void Комбо1_Click() override;
};
