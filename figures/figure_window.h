// What the nine plane-figure windows share on top of the tool-window kit:
// - the ways a figure can be given: option buttons that only relabel, recolour the letters of
//   the drawing, show and hide (a hidden control keeps its text); a way that relabels the
//   results empties them, so no number stands under another way's caption;
// - the decimals list Комбо1, whose choice computes at once, "Считать" and "Выход";
// - the compute method AAA, on the kit's runner: the inputs the way shows are read, the way's
//   formula runs, every result is written unrounded and then rounded from its own text, field
//   by field. A refused input shows its own message and takes the focus, an empty input (where
//   the window says so) ends the run silently, any other failure shows the window's general
//   text; each way of ending short empties every result.
// Each window makes its controls with the kit builders and the few below, then hands its
// inputs, results and ways to the base.
#pragma once

#include "figures/formulas.h"
#include "tool_window/tool_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace figures {

inline const QString ОшибкаВВыбореПараметров = QStringLiteral("Ошибка в выборе параметров");
inline const QString УточнитеЗначениеПараметров = QStringLiteral("Уточните значение параметров");

// One way's formula: the numbers of the inputs the way reads, in the window's order.
using Формула = std::function<Значения(const QList<double>& входы)>;

struct СпособФигуры {
    QAbstractButton* опция = nullptr; // none in a window of one way
    kit::Способ вид = {}; // captions, letter colours; no inputs hidden through it
    QList<QWidget*> скрытые = {}; // controls the way hides; a hidden input is not read
    Формула формула = {};
    std::function<void()> приВыборе = {}; // after the way is shown
};

// A row of a column: the caption (an empty text is the ways' to set) and its field, stored where
// `поле` points.
struct Строка {
    QLineEdit** поле;
    QString метка;
    QString текст;
    QString имя;
};

// An option of a column: its name and caption, stored where `опция` points.
struct Вариант {
    QRadioButton** опция;
    QString имя;
    QString текст;
};

class ОкноФигуры : public kit::ОкноИнструмента {
public:
    QComboBox* Комбо1 = nullptr;
    QPushButton* Комманда1 = nullptr;
    QPushButton* Комманда2 = nullptr;

    // The compute method.
    void AAA();

protected:
    explicit ОкноФигуры(const Вид& вид);

    // A panel drawn as a sunken box (a picture box without a picture).
    static QFrame* Панель(QWidget* parent, const QString& имя, double l, double t, double w, double h);
    // A column of rows, 420 twips apart from `t`, a caption `подпись` wide and its field `поле`
    // wide; the fields come back in the rows' order.
    static QList<QLineEdit*> СтолбецВводов(
        QWidget* parent, double l, double t, double подпись, double поле, const QList<Строка>& строки);
    static QList<QLineEdit*> СтолбецРезультатов(
        QWidget* parent, double l, double t, double подпись, double поле, const QList<Строка>& строки);
    // Options one under another, `шаг` twips apart, a choice group of their own.
    static void СтолбецОпций(
        QWidget* parent, double l, double t, double w, double шаг, const QList<Вариант>& варианты);
    // The decimals list Комбо1 ("3" at first) with its caption on the left.
    void Знаки(QWidget* parent, const QString& метка, const QString& текст, double l, double t,
        double подпись, double список);
    void Считать(QWidget* parent, double l, double t, double w, double h);
    void Выход(QWidget* parent, double l, double t, double w, double h);

    // The ways; the first is chosen at once. Without an option, the window has one way.
    void Способы(QList<СпособФигуры> способы, const kit::ЭлементыСпособа& элементы = {});
    void ОдинСпособ(Формула формула);

    // The window's labels by name, for the ways table.
    QList<QLabel*> Метки(const QStringList& имена) const;

    // The text of a run-time failure.
    virtual QString ТекстОшибки() const { return текстОшибки; }
    QString текстОшибки = ОшибкаВВыбореПараметров;

    QList<QLineEdit*> входы; // in the order the formulas take them
    QList<QLineEdit*> результаты; // in the order the formulas give them and they are rounded
    QHash<const QLineEdit*, int> постоянныеЗнаки; // a result rounded to so many decimals always
    QWidget* фокусОшибки = nullptr; // after a run-time failure; null leaves the focus where it is
    bool пустойВходМолча = false; // an empty input ends the run silently, the focus in the first input

private:
    void Показать(qsizetype номер);
    int ЗнаковПоля(const QLineEdit* поле);

    QList<СпособФигуры> способы;
    kit::ЭлементыСпособа элементы;
    QList<QWidget*> скрываемые; // every control some way hides
    qsizetype текущий = 0;
};

} // namespace figures
