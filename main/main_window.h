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

    // Width and height in twips, as the window stores them.
    double ШиринаТвипы() const;
    double ВысотаТвипы() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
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
