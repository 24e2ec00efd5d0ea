// Controls the machining windows share, each written once: the bordered label a look-up
// writes its answer into, the fixed list box, the light grey face and the window icon.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace machining {

// A label with a single border and centred text in the window colours: the answer of a look-up.
QLabel* Табло(QWidget* parent, const QString& имя, double l, double t, double w, double h);

// A list box of fixed items (none chosen yet), geometry in twips.
QListWidget* СписокПунктов(
    QWidget* parent, const QString& имя, const QStringList& пункты, double l, double t, double w, double h);

// The light grey face (RGB 224, 224, 224) of the reference windows.
void СерыйФон(QWidget* окно);

// The window's icon, drawn from an SVG of the resources.
void ЗначокОкна(QWidget* окно, const QString& svg);

} // namespace machining
