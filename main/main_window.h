// The main window: the two-register calculator, its menu (the way into every tool window),
// the window sizes and the width kept in Calc.dat. The calculator's whole state lives in the
// texts of these controls; the keys' handlers are in calculator_keys.cpp.
#pragma once

#include "platform/behaviours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

class Форма1 : public QWidget {
public:
    Форма1();

    // Public methods of the window.
    void Stir();
    void fMove(int button, double x, double y);
    void Округление();
    void Заново();

    // A number put into X from outside: a hand-back, a paste, a recalled memory. After a
    // result it counts as a typed number, so the next operation reads it.
    void ПринятьВX(const QString& текст);
    bool числоПринято = false; // X holds such a number since it was last cleared

    // Registers and calculator state.
    QLineEdit* Поле1;
    QLineEdit* Поле2;
    QLineEdit* Поле4;
    QLineEdit* Поле_знак;
    QLineEdit* Поле44;
    QLineEdit* Степень;
    QLineEdit* Степень1;
    QLineEdit* П_х;
    QLineEdit* П_х1;
    QPushButton* Кнопка_степень;
    QPushButton* Кнопка_степень1;
    QCheckBox* X_Y;
    QComboBox* Знак;
    QLabel* ГМС;
    QLabel* ГМС1;
    QCheckBox* градусы;
    QLineEdit* П4;
    QListWidget* Список1;
    QCheckBox* Проверка1;
    QLineEdit* ПолеА;
    QLineEdit* ПолеБ;
    QLineEdit* ПолеВ;
    QLabel* Picture1;

    // Number entry.
    QPushButton* К_0;
    QPushButton* К_1;
    QPushButton* К_2;
    QPushButton* К_3;
    QPushButton* К_4;
    QPushButton* К_5;
    QPushButton* К_6;
    QPushButton* К_7;
    QPushButton* К_8;
    QPushButton* К_9;
    QPushButton* К_00;
    QPushButton* Комманда8;
    QPushButton* Возврат;
    QPushButton* Кнопка_Cx;
    QPushButton* Кнопка28;
    QPushButton* KX;
    QPushButton* KY;
    QPushButton* Комманда2;

    // Operations.
    QPushButton* Кнопка25;
    QPushButton* К_минус;
    QPushButton* К_умножить;
    QPushButton* К_делить;
    QPushButton* К_равно;
    QPushButton* К_процент;

    // Functions.
    QPushButton* К_sin;
    QPushButton* К_cos;
    QPushButton* К_tg;
    QPushButton* Комманда1;
    QPushButton* Кнопка22;
    QPushButton* Кнопка23;
    QPushButton* Кнопка24;
    QPushButton* P_2x;
    QPushButton* P_2y;
    QPushButton* Р_2_x;
    QPushButton* Р_2_y;
    QPushButton* P_3x;
    QPushButton* P_3y;
    QPushButton* P_3_x;
    QPushButton* P_3_y;
    QPushButton* Р_х;
    QPushButton* Р_y;
    QPushButton* К_1_a;
    QPushButton* K_ln;
    QPushButton* K_log;

    // Memories.
    QPushButton* КнопкаСП;
    QPushButton* ХП4;
    QPushButton* ПХ4;
    QPushButton* ХП2;
    QPushButton* ПХ2;

    QPushButton* Строка;

    // Menu.
    QMenuBar* меню;
    QAction* Поверх;
    QAction* Copy_Y;
    QAction* Paste_X;
    QAction* minim;
    QAction* norm;
    QAction* Выход;

    // Menu handlers of the "&Файл" menu and the key Строка.
    void Поверх_Click();
    void Copy_Y_Click();
    void Paste_X_Click();
    void minim_Click();
    void norm_Click();
    void Выход_Click();
    void Строка_Click();

    // Calculator keys (calculator_keys.cpp).
    void К_0_Click();
    void К_00_Click();
    void К_1_Click();
    void К_2_Click();
    void К_3_Click();
    void К_4_Click();
    void К_5_Click();
    void К_6_Click();
    void К_7_Click();
    void К_8_Click();
    void К_9_Click();
    void Комманда8_Click();
    void Возврат_Click();
    void Кнопка_Cx_Click();
    void Кнопка28_Click();
    void KX_Click();
    void KY_Click();
    void Кнопка_степень_Click();
    void Кнопка_степень1_Click();
    void Комманда2_Click();
    void X_Y_Click();
    void Кнопка25_Click();
    void К_минус_Click();
    void К_делить_Click();
    void К_умножить_Click();
    void К_равно_Click();
    void К_процент_Click();
    void Знак_Click();
    void Знак_Change();
    void К_sin_Click();
    void К_cos_Click();
    void К_tg_Click();
    void Комманда1_Click();
    void градусы_Click();
    void Кнопка22_Click();
    void Кнопка23_Click();
    void Кнопка24_Click();
    void K_ln_Click();
    void K_log_Click();
    void К_1_a_Click();
    void P_2x_Click();
    void P_2y_Click();
    void Р_2_x_Click();
    void Р_2_y_Click();
    void P_3x_Click();
    void P_3y_Click();
    void P_3_x_Click();
    void P_3_y_Click();
    void Р_х_Click();
    void Р_y_Click();
    void ХП4_Click();
    void ПХ4_Click();
    void ХП2_Click();
    void ПХ2_Click();
    void Список1_DblClick();
    void КнопкаСП_Click();
    // The window's key preview: the typed character's code; true when the calculator took
    // the keystroke, which then goes no further.
    bool Form_KeyPress(int код);

    // Width and height in twips, as the window stores them.
    double ШиринаТвипы() const;
    double ВысотаТвипы() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* клиент; // the client area below the menu bar, in twips coordinates
    platform::ПеретаскиваниеОкна перетаскивание;
    bool сохранятьШирину = true;
    double ширинаТвипы = 0; // the width last set in twips, kept while the pixels agree
    void УстановитьРазмер(double ширина, double высота);

    void Form_Load();
    void Form_Unload();
    void СохранитьШирину();
    void ПостроитьЭлементы();
    void ПодключитьКлавиши(); // calculator_keys.cpp
};
