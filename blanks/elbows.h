// The elbow-development window: the marking ordinates for cutting one element of a segmented
// pipe elbow (square and oblique, oblique at both ends, or a saddle onto another pipe), as a
// list of X and Y on the development, a template or the pipe itself.
#pragma once

#include "tool_window/tool_window.h"

#include <QListWidget>
#include <QRadioButton>
#include <QStringList>

namespace blanks {

// The development of one element: the two result lines and the rows of the list.
struct РазверткаОтвода {
    QString габариты; // "Габаритные размеры - L x Y0"
    QString отрезок; // "Длина 1 отрезка - s"
    QStringList строки;
};
// View 1, 2 or 3; the template develops the outside D, the pipe the middle of the wall D − b.
// N is even, from 2. Raises НеЧисло for a step that gives no number (a diameter of 0 in views
// 1 and 2, a negative root).
РазверткаОтвода РазвернутьОтвод(int вид, bool шаблон, double D, double b, double H1, double H2, int N);

// A row of the list: X right-aligned to seven characters, " - ", then Y.
QString СтрокаОтвода(double X, double Y);

} // namespace blanks

class Форма31 : public kit::ОкноИнструмента {
public:
    Форма31();

    void Вид1();
    void Вид2();
    void Вид3();
    // "Считать".
    void Комманда1_Click();

    QWidget* Рисунок1;
    kit::Чертёж* Изображение1;
    kit::Чертёж* Изображение2;
    kit::Чертёж* Изображение3;
    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QRadioButton* Опция3;
    QComboBox* Комбо1;
    QLineEdit* N;
    QLabel* Метка2;
    QLabel* Метка3;
    kit::Чертёж* Труба_К;
    kit::Чертёж* Труба_П;
    kit::Чертёж* Труба_Р;
    QLineEdit* D;
    QLineEdit* H1;
    QLineEdit* H2;
    QLineEdit* b;
    QLabel* Метка5;
    QListWidget* Список1;
    kit::Чертёж* График_1;
    kit::Чертёж* График_2;
    kit::Чертёж* График_3;
    QPushButton* Комманда1;
    QPushButton* Комманда2;

private:
    void ПоказатьВид(int вид);
    // Empties the list; the result lines go back to their captions.
    void ОчиститьСписок();
};
