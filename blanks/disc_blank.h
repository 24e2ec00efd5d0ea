// The disc-and-ring blank window: from the finished thickness and diameters of a flat disc or
// ring and the density, the stock thickness, the blank diameters with their allowances, the
// blank weight and the costing weight (a square plate round the blank, less a disc from the
// hole of a ring); the sizes may then be edited and weighed again.
#pragma once

#include "blanks/blank_rules.h"

#include <QRadioButton>

class Форма55 : public blanks::ОкноЗаготовки {
public:
    Форма55();

    void Теория() override;
    void Форма();

    QGroupBox* Рамка1;
    QLabel* Метка5;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QLineEdit* Текст1;
    QLineEdit* Текст2;
    QLabel* Метка3;
    QLineEdit* Текст3;
    QLineEdit* Текст4;
    QGroupBox* Рамка2;
    QLineEdit* Текст5;
    QLineEdit* Текст6;
    QLabel* Метка8;
    QLineEdit* Текст7;
    QLineEdit* Текст8;
    QLineEdit* Текст9;

protected:
    void Пересчёт() override;

private:
    // The two weights of a blank of stock thickness s and whole diameters Dз and dз (a disc
    // when there is no hole), shown rounded by their size.
    void Веса(double s, double Dз, std::optional<double> dз);
};
