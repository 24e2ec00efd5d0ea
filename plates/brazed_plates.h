// The brazed plates window: a reference of brazed carbide plates by standard (purpose,
// pictogram, grades, execution, overall size) and the mass of a batch of one plate. The
// catalogue and the mass arithmetic are in plate_catalogue.h; this class reads and writes the
// controls in the order the user's choices call for. Code that writes a control runs no handler.
#pragma once

#include "tool_window/tool_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <optional>

class Форма59 : public kit::ОкноИнструмента {
public:
    Форма59();

    QListWidget* Обозначение;
    QComboBox* Стандарт;
    QComboBox* МаркаСплава;
    QLineEdit* Текст1;
    QGroupBox* Рамка1;
    QLabel* Исполнение;
    QLabel* Габарит;
    QLabel* Назначение;
    QLabel* Метка1;
    QLabel* Метка2;
    QLabel* Метка3;
    QLabel* Метка4;
    QLabel* Метка5;
    QLabel* Изображение1;

    // The name of the pictogram Изображение1 shows ("И00000" for none).
    QString ПоказаннаяКартинка() const { return картинка; }

    void Splav();
    void ДляЧего();
    void ГОСТ();
    void Масса();
    void Показ1();
    void Показ2();
    void Показ3();

    void Обозначение_Click();
    void Стандарт_Click();
    void МаркаСплава_Click();
    void Текст1_Click();
    int Текст1_KeyDown(int код);

private:
    // No designation chosen, one whose mass is unknown, given, or estimated.
    enum class Данные { НетВыбора, НетДанных, Дано, Оценка };

    QString ВыбранноеОбозначение() const;
    void ЗаголовокПластины();
    void ПоказатьКартинку(const QString& имя);

    double МассаПластины = 0;
    Данные данныеМассы = Данные::НетВыбора;
    double Поправка = 1;
    std::optional<double> КоэффициентСплава = 1;
    std::optional<double> МассаПартии;
    QString картинка;
};
