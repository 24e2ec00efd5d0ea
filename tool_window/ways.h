// A ways table: for each option of a window (each way a figure can be given) the captions of
// its inputs and results, which inputs are shown, which letters of the drawing are given (red)
// or computed (black) and the picture. Choosing a way only relabels, shows, hides and recolours;
// it computes nothing, and leaves the results' texts alone. An input the way hides is emptied,
// with its caption hidden, so no value of another way is read later.
#pragma once

#include "tool_window/drawing.h"

#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace kit {

struct Способ {
    QStringList подписиВходов = {}; // i-th caption to the i-th input's caption label
    QStringList подписиРезультатов = {};
    QList<bool> показаныВходы = {}; // an input past the end of the list is shown
    QStringList данныеБуквы = {}; // letter names coloured ЦветДанной
    QStringList искомыеБуквы = {}; // letter names coloured ЦветИскомой
    QString картинка = {}; // empty: the drawing keeps its picture
};

// The controls a way acts on, index for index; any list may be shorter or empty, the drawing
// absent. An input is a field of any kind kit::Очистить empties (QLineEdit, QComboBox, …).
struct ЭлементыСпособа {
    QList<QLabel*> подписиВходов = {};
    QList<QWidget*> входы = {};
    QList<QLabel*> подписиРезультатов = {};
    Чертёж* чертёж = nullptr;
};

// A caption list shorter than its labels leaves the remaining labels as they are.
void ПрименитьСпособ(const Способ& способ, const ЭлементыСпособа& элементы);

} // namespace kit
