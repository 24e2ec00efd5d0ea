// The number-in-words window: a number from register Y written in Russian words, as a sum in
// one of four currencies or as a bare number in a chosen gender, with its Roman numeral; the
// words go to the clipboard. The words and numerals come from conversions/words.h and roman.h.
#pragma once

#include "platform/behaviours.h"
#include "tool_window/tool_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Форма47 : public kit::ОкноИнструмента {
public:
    Форма47();

    void Перевод();
    void Stir();
    void fMove(int button, double x, double y);

    void N_DblClick();
    void Комманда1_Click();

    QComboBox* Комбо1;
    QComboBox* Комбо2;
    QPushButton* Комманда1;
    QLineEdit* N;
    QLabel* Метка2;
    QLineEdit* Текст1;
    QLabel* Метка1;

private:
    void ПоказатьРимское(bool видно);
    platform::ПеретаскиваниеОкна перетаскивание;
};
