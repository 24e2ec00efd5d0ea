// Units of measure: the factor between two units of one category, the full names of the units
// and the decimal prefixes (pure functions over conversions/units_tables.cpp), and the unit
// conversion window that shows them and hands its results to register X.
#pragma once

#include "tool_window/tool_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <optional>

namespace conversions {

// The units of a category option, in list order; empty for an unknown caption.
QStringList ЕдиницыКатегории(const QString& категория);
// The factor from one unit to another of the same category (1 for the same unit); nothing
// when either text is no unit or the two belong to different categories.
std::optional<double> Множитель(const QString& из, const QString& в);
// The full name shown on the left (`справа` false) or on the right; empty for no unit.
QString ПолноеНаименование(const QString& единица, bool справа);
// 10^k of a prefix, exact; nothing for a text that is no prefix.
std::optional<double> Кратность(const QString& приставка);
QString Обозначение(const QString& приставка);
QStringList ДесятичныеПриставки();

} // namespace conversions

class Форма40 : public kit::ОкноИнструмента {
public:
    Форма40();

    void Очистить();
    void Перевод();

    QGroupBox* Рамка1;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QRadioButton* Опция3;
    QRadioButton* Опция4;
    QRadioButton* Опция5;
    QRadioButton* Опция6;
    QRadioButton* Опция7;
    QRadioButton* Опция8;
    QRadioButton* Опция9;
    QLineEdit* Текст1;
    QComboBox* Комбо1;
    QLabel* Метка1;
    QLineEdit* Текст2;
    QComboBox* Комбо2;
    QLabel* Метка2;
    QLabel* Метка3;
    QLabel* Метка4;
    QGroupBox* Рамка2;
    QListWidget* Список1;
    QLabel* Метка5;
    QLineEdit* Текст3;
    QLabel* Метка7;
    QLabel* Метка8;
    QPushButton* Комманда1;
    QPushButton* Комманда2;

private:
    void ВыбранаКатегория(int категория);
    void ВыбранаЕдиница(QComboBox* список, QLabel* имя, bool справа);
    void Список1_Click();
};
