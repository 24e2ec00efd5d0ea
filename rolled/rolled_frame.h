// The frame that every rolled-steel window shares: the direction pair ("массу по длине" /
// "длину по массе") with its captions, the input and the results it resets, the compute trap
// with its error box, the rounding, the hand-back of results to the calculator, the tiled
// background and the small builders of controls. The angle and channel windows use it too.
#pragma once

#include "platform/number.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

namespace rolled {

inline const QString ОшибкаПараметров = QStringLiteral("Ошибка в выборе параметров");

// Fix(|x| + 0.5) with the sign restored; x is already scaled to the decimals shown, so a mass
// to 0,01 kg is ЦелоеСоЗнаком(x·100) / 100 and −9,46 stays −9,46.
double ЦелоеСоЗнаком(double масштабированное);

// A number as the window shows it and reads it back: fifteen significant digits.
double ЧерезТекст(double x);

// The three metals of the sheet, bar and pipe windows, in list order.
QStringList СписокМеталлов();
// "Сталь" 7.85, "Алюминий" 2.7, "Медь" 8.94 g/cm³ by exact text; any other text is a typed
// density. A text that is no number throws НеЧисло.
double ПлотностьМеталла(const QString& текст);

class ОкноПроката : public QWidget {
public:
    // The direction pair; null in the sheet window, which has none.
    QRadioButton* Опция1 = nullptr;
    QRadioButton* Опция2 = nullptr;
    QPushButton* Комманда1 = nullptr;
    QPushButton* Комманда2 = nullptr;
    QLabel* Picture1 = nullptr;

    bool МассуПоДлине() const { return !Опция1 || Опция1->isChecked(); }

    void Опция1_Click();
    void Опция2_Click();
    void Комманда2_Click() { close(); }

protected:
    // A window of the given client size in twips, fixed borders.
    ОкноПроката(const QString& имя, const QString& заголовок, double ширина, double высота);

    // What the direction pair rewrites: the input caption, the result captions (the other
    // caption), the input itself, and the results that either switch empties.
    struct Направление {
        QLineEdit* ввод = nullptr;
        QLabel* меткаВвода = nullptr;
        QList<QLabel*> меткиРезультатов;
        QList<QWidget*> результаты;
        bool строчные = false; // "длина, мм" / "масса, кг"
        bool вводПоследним = false; // the input is written after the results
    };
    // Creates Опция1 and Опция2 inside `рамка` (one group) at the given places.
    void ПараНаправлений(QWidget* рамка, const Направление& направление, QRect место1, QRect место2);
    // Load: selects "массу по длине", which runs its Click.
    void ВыбратьМассуПоДлине();

    // The compute trap: any failure of the steps shows "Ошибка в выборе параметров".
    void СЛовушкой(const std::function<void()>& шаги);

    // Builders; geometry in twips relative to the parent.
    QLabel* Метка(
        QWidget* parent, const QString& имя, const QString& подпись, double l, double t, double w, double h);
    QLineEdit* Поле(
        QWidget* parent, const QString& имя, const QString& текст, double l, double t, double w, double h);
    // A result field: its double-click hands the text to register X.
    QLineEdit* Результат(QWidget* parent, const QString& имя, double l, double t, double w, double h);
    // An editable list (a text may be typed) or a drop-down list (choose only); a pick runs `приВыборе`.
    QComboBox* Список(QWidget* parent, const QString& имя, const QStringList& пункты, bool редактируемый,
        double l, double t, double w, double h, std::function<void()> приВыборе = {});
    // The metal list: steel, aluminium, copper, or a typed density.
    QComboBox* СписокМеталла(
        const QString& имя, double l, double t, double w, double h, std::function<void()> приВыборе);
    QGroupBox* Рамка(
        QWidget* parent, const QString& имя, const QString& подпись, double l, double t, double w, double h);
    // "Считать" runs the compute method, "Выход" closes the window.
    void Кнопки(const std::function<void()>& расчёт, QRect место1, QRect место2);
    // The background tile: kept in Picture1 and painted over the whole window.
    void Фон(const QString& путь, QSize размер);

private:
    Направление направление;
};

// QRect in twips, for the builders.
QRect Твипы(double l, double t, double w, double h);

} // namespace rolled
