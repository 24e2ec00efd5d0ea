// What the spherical segment, sector and layer windows share: the drawing at the upper left,
// the lists and inputs at the upper right, and the column of results (the computed dimension,
// volume, mass, lateral and full surface) with their unit labels.
#pragma once

#include "solids/formulas.h"
#include "solids/template.h"

#include <QStringList>
#include <functional>

namespace solids {

class ОкноЧастиСферы : public ОкноТела {
public:
    QLabel* Рисунок1;
    QLineEdit* Объем;
    QLineEdit* Масса;
    QLineEdit* Sб;
    QLineEdit* S;
    QLabel* Текст1;
    QLabel* Текст2;
    QLabel* Текст3;
    QLabel* Текст4;
    QLabel* Текст5;

protected:
    struct Поле {
        QString имя, метка, подпись;
    };
    // Inputs are made in the given order; the computed dimension heads the results.
    ОкноЧастиСферы(const Вид& вид, const QString& меткаЗнаков, const QString& рисунок,
        const QList<Поле>& входы, const Поле& размер);

    QLineEdit* Вход(const QString& имя) const;
    QLineEdit* Размер() const { return размер; }

    // After `проверки` (as for Рассчитать), runs the computation of the part and writes its
    // results; a run that ends short empties them.
    void РассчитатьЧасть(const std::function<void()>& проверки, const std::function<ЧастьСферы()>& часть);

private:
    using ОкноТела::Вход;
    QList<QLineEdit*> входы;
    QLineEdit* размер;
};

} // namespace solids
