// The label `Метка9` of the box and cylinder windows, which works as the always-on-top
// button: a click switches the window on top or back (the hidden check box holds the state),
// the label turns red while pressed, takes the window-background colour under the mouse and
// gets its pink back when the mouse moves over the window's own background.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QWidget>
#include <utility>

namespace solids {

inline const QColor РозовыйМетки = QColor(255, 192, 192);

void ЦветМетки(QLabel* метка, const QColor& цвет);
QColor ЦветМетки(const QLabel* метка);

// Load of the label: Проверка1 checked, caption, tooltip, pink.
void ЗагрузитьМеткуПоверх(QLabel* метка, QCheckBox* состояние);
// Click of the label.
void МеткаПоверх_Click(QWidget* окно, QLabel* метка, QCheckBox* состояние);
// Метка9 at the top left and its hidden state Проверка1, wired; Load still has to run.
std::pair<QLabel*, QCheckBox*> СоздатьМеткуПоверх(QWidget* окно);
// Wires the label's click and colours and the window's MouseMove.
void ПодключитьМеткуПоверх(QWidget* окно, QLabel* метка, QCheckBox* состояние);

} // namespace solids
