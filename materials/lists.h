// List boxes of the materials windows: a single-selection list with its Click rule (it runs on
// every change of the selected item, by the mouse, the keyboard or code), the text of its
// selected item, and a choice of an item by its text. Written once for the density and the
// steels windows.
#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>
#include <functional>

namespace materials {

// An unsorted single-selection list, geometry in twips relative to the parent.
QListWidget* СписокВыбора(QWidget* parent, const QString& имя, double l, double t, double w, double h);

// Runs `действие` whenever the selected item changes: a click, an arrow key, a choice by code,
// or the selection vanishing with the items. Taking the focus selects nothing.
void ПриСменеВыбора(QListWidget* список, std::function<void()> действие);

// The text of the selected item, empty when none is selected.
QString ВыбранныйТекст(const QListWidget* список);

// Selects the first item of exactly that text (its Click runs); false when there is none.
bool ВыбратьПоТексту(QListWidget* список, const QString& текст);

// Empties the list, then appends the items in their order, none selected.
void Заполнить(QListWidget* список, const QStringList& пункты);

} // namespace materials
