// Shared functions that windows of many subsystems call: the keystroke filter, the density of
// a material, the volume factor of a length unit and the electrode coefficient of a brand.
// All are pure; УстановитьФильтр attaches the filter to a field.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Allowed character sets of the guarded fields.
inline const QString ВводДробного = QStringLiteral("0123456789.,");
inline const QString ВводДробногоЗапятаяПервой = QStringLiteral("0123456789,.");
inline const QString ВводЦелого = QStringLiteral("0123456789");
inline const QString ВводСЗапятой = QStringLiteral("0123456789,");
inline const QString БезВвода = QString();

// The key code when it is Backspace (8) or one of the allowed characters, else 0.
int Фильтр(int код, const QString& разрешённые);

// The field's key-press handler: a refused character never reaches the field, typed, pasted,
// committed by an input method or dropped.
void УстановитьФильтр(QWidget* поле, const QString& разрешённые);

// Density in g/cm³ of a listed material, else the text read as a typed density, else 0.
double ПлотностьМатериала(const QString& материал);
// The 59 material names in list order.
QStringList СписокМатериалов();

// "мм", "см", "дм", "м" → 10^-6, 10^-3, 1, 10^3 (volume in that unit cubed to dm³); else 0.
double Множитель(const QString& единица);

// Consumption coefficient of an electrode brand; the last matching entry decides; else 0.
double КоэффициентРасхода(const QString& марка);
