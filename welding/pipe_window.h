// What the two pipe windows share beyond the consumption step: the frame "Исходные данные"
// with its left column of fields, each before its caption (joint, material, position, number
// of welds, diameter, wall, gap, root face, convexity), the joint sketches, and the wall and
// diameter lists that reset the joint's defaults (Условия) before computing, both in one run.
#pragma once

#include "welding/consumption_window.h"

#include <QSize>
#include <QStringList>
#include <utility>

namespace welding {

class ОкноТрубы : public ОкноРасхода {
public:
    // The defaults of the chosen joint from the wall and the diameter.
    virtual void Условия() = 0;
    virtual void Комбо1_Click() = 0;
    void Комбо2_Click();
    void Комбо5_Click();

    QGroupBox* Рамка1;
    QLineEdit* Текст1; // gap b
    QLineEdit* Текст2 = nullptr; // root face c, in the window's own row
    QLineEdit* Текст3 = nullptr; // convexity g, in the window's own row
    QLineEdit* Текст5; // number of welds
    QComboBox* Комбо1; // joint
    QComboBox* Комбо2; // wall S
    QComboBox* Комбо3; // material
    QComboBox* Комбо4; // position
    QComboBox* Комбо5; // diameter D
    QLabel* Метка1;
    QLabel* Метка2;
    QLabel* Метка3;
    QLabel* Метка4 = nullptr;
    QLabel* Метка5 = nullptr;
    QLabel* Метка7;
    QLabel* Метка8;
    QLabel* Метка9;
    QLabel* Метка12;

protected:
    // The frame and the rows from the joint down to the gap b; the window goes on with
    // СтрокаСлева.
    ОкноТрубы(const Вид& вид, const QStringList& стыки, const QStringList& стенки, double высотаРамки);
    // The next row of the left column: a field, then its caption.
    std::pair<QLabel*, QLineEdit*> СтрокаСлева(
        const QString& метка, const QString& подпись, const QString& имя);
    // A joint sketch in the frame's top right, hidden until its joint is chosen.
    QLabel* Эскиз(const QString& имя, const QString& путь, QSize размер);
    void СкрытьЭскизы();

private:
    int ряд = 0;
    QList<QLabel*> эскизы;
    double МестоРяда() const { return 330.0 + ряд * 405; }
    QLabel* Подпись(const QString& имя, const QString& текст);
};

} // namespace welding
