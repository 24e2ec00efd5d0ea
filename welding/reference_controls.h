// Controls the two welding references share, each written once: a picture of the resources at
// its pixel size, a bordered label in the window colours, the text colour of a control and the
// window icon.
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace welding {

// An image control holding the SVG drawn at w × h pixels; its place in twips.
QLabel* Изображение(
    QWidget* parent, const QString& имя, const QString& svg, double l, double t, int w, int h);

// A label with a single border whose text wraps at word boundaries, starting at its top left.
QLabel* НадписьВРамке(QWidget* parent, const QString& имя, double l, double t, double w, double h);

void ЦветТекста(QWidget* элемент, const QColor& цвет);
void ЦветФона(QWidget* элемент, const QColor& цвет);

void ЗначокОкна(QWidget* окно, const QString& svg);

// The height in pixels the wrapping label needs to show the longest of the texts unclipped,
// at least its present height; the label keeps its present text.
int ВысотаДляТекстов(QLabel* метка, const QStringList& тексты);

} // namespace welding
