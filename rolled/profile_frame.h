// What the four profile windows (hot-rolled channels, angles, bent channels, bent angles) share
// on top of the rolled-steel frame: the section drawing with its dimension fields laid over it,
// the option groups that refill the size list, the cut of a fixed-width item, and a compute run
// after which no earlier result stands beside a newly chosen size.
#pragma once

#include "platform/number.h"
#include "rolled/rolled_frame.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

namespace rolled {

// `длина` characters of a fixed-width item from the 1-based position `с`; fewer, or none, past
// the end of a shorter text.
inline QString Вырезать(const QString& текст, int с, int длина)
{
    return текст.mid(с - 1, длина);
}

// Which of the lists Г1 to Г4 a kind (equal or unequal) and a steel group (first or second) pick.
inline int НомерСписка(bool равные, bool перваяГруппа)
{
    return (равные ? 1 : 3) + (перваяГруппа ? 0 : 1);
}

// An option button whose caption wraps within its width; a click anywhere on the caption selects
// it, as on a one-line option.
class ОпцияСПереносом : public QRadioButton {
public:
    ОпцияСПереносом(const QString& текст, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& точка) const override;
};

class ОкноПрофиля : public ОкноПроката {
protected:
    using ОкноПроката::ОкноПроката;

    // The number a field holds (blanks around it ignored); a text that is no number throws.
    static double Число(const QLineEdit* поле) { return platform::N(поле->text()); }

    // A section drawing at its picture's own pixel size, its top-left corner at (l, t) twips.
    kit::Чертёж* Сечение(const QString& имя, const QString& svg, double l, double t, QSize пикселей);
    // A dimension field laid over a drawing: a flat field without a frame or a background, so its
    // text stands on the drawing's leader line or shelf. `parent` is the drawing or the window.
    // It shows what a run found for the chosen size: a result, read-only.
    static QLineEdit* ПолеРазмера(
        QWidget* parent, const QString& имя, double l, double t, double w, double h);

    // A plain box, no picture, that holds one option group apart from the window's other options.
    QWidget* ПолеОпций(const QString& имя, double l, double t, double w, double h);
    // An option of a group that refills the size list: selecting it, by the user or by Load, runs
    // `приВыборе` once; a click on the option already selected does nothing.
    static QRadioButton* ОпцияСписка(QWidget* parent, QButtonGroup* группа, const QString& имя,
        const QString& текст, double l, double t, double w, double h, std::function<void()> приВыборе);
    // The same with a caption that wraps.
    static QRadioButton* ДлиннаяОпцияСписка(QWidget* parent, QButtonGroup* группа, const QString& имя,
        const QString& текст, double l, double t, double w, double h, std::function<void()> приВыборе);
    // Puts `пункты` into the size list with none chosen and `текст` as the list's text, raising
    // none of its handlers.
    static void ЗаполнитьСписок(QComboBox* список, const QStringList& пункты, const QString& текст = {});

    // The Tab key's order through the window's controls, in the order given.
    void ПорядокОбхода(std::initializer_list<QWidget*> элементы);

private:
};

// The two bent-profile windows: the kind (Опция3 equal, Опция4 unequal) and the steel group
// (Опция5 first, Опция6 second) pick together one of the size lists Г1 to Г4.
class ОкноГнутогоПрофиля : public ОкноПрофиля {
public:
    QRadioButton* Опция3 = nullptr;
    QRadioButton* Опция4 = nullptr;
    QRadioButton* Опция5 = nullptr;
    QRadioButton* Опция6 = nullptr;

    // The size lists, each put into the window's size list N.
    void Г1() { Г(1); }
    void Г2() { Г(2); }
    void Г3() { Г(3); }
    void Г4() { Г(4); }

protected:
    using ОкноПрофиля::ОкноПрофиля;

    virtual void Г(int номер) = 0;
    bool Равнополочный() const { return Опция3->isChecked(); }
    // The list of the kind and steel group now selected.
    void СписокВыбора() { Г(НомерСписка(Опция3->isChecked(), Опция5->isChecked())); }
};

} // namespace rolled
