// The look the materials windows share: a control's background and text colour, set on its
// palette for every role that paints them (labels, fields, lists, option buttons).
#pragma once

#include <QColor>
#include <QWidget>

namespace materials {

void Покрасить(QWidget* элемент, const QColor& фон, const QColor& текст = Qt::black);

} // namespace materials
