// The developed-length window: the length of the straight blank from which a bent part is
// made, for seven shapes chosen by thumbnail or option button, of sheet and strip or of pipe
// and bar. The sizes are typed beside the dimensioned sketch of the chosen shape.
#pragma once

#include "blanks/bend_formulas.h"
#include "tool_window/tool_window.h"

#include <QRadioButton>
#include <array>

class Форма22 : public kit::ОкноИнструмента {
public:
    Форма22();

    // Resets the window before a shape is shown.
    void Рисунки();
    // "Считать".
    void Комманда1_Click();

    QRadioButton* Опция6;
    QRadioButton* Опция7;
    std::array<kit::Чертёж*, 7> миниатюры; // Рисунок01 … Рисунок05, Рисунок6, Рисунок7
    QWidget* Рисунок0;
    std::array<QRadioButton*, 7> формы; // Опция1 … Опция5, Опция8, Опция9
    std::array<kit::Чертёж*, 7> эскизы; // Рисунок1 … Рисунок5, Рисунок8, Рисунок9
    std::array<QLabel*, 6> буквы; // Метка8 … Метка13
    std::array<QLabel*, 6> подписи; // Метка1 … Метка6
    std::array<QLineEdit*, 6> поля; // Текст1 … Текст6
    QLabel* Метка7;
    QLineEdit* Текст7;
    QPushButton* Комманда1;
    QPushButton* Комманда2;

private:
    void ПоказатьФорму(int форма);
    void Заготовка();
    int ВыбраннаяФорма() const;
};
