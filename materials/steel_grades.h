// The grade lists of the steels-and-alloys window: for each kind of the structural and the
// tool steels a title and its grades, looked up by the exact kind text (the tool kinds begin
// with a blank), and the fixed title and grades of the corrosion-resistant and the casting
// groups.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace materials {

enum class ГруппаСталей { Конструкционные, Инструментальные, Стойкие, ДляОтливок };

struct СписокМарок {
    QString заглавие;
    QStringList марки; // in display order
};

// The kinds the kind list offers for a group (8 structural, 5 tool); none for the other two.
QStringList ВидыСталей(ГруппаСталей группа);

// The title and grades of a kind, nullopt for a text that is no kind.
std::optional<СписокМарок> МаркиВида(const QString& вид);

// The title and grades of the corrosion-resistant or the casting group.
СписокМарок МаркиГруппы(ГруппаСталей группа);

} // namespace materials
