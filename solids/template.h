// What the ten solids windows share on top of the tool-window kit: the material, unit and
// decimals lists with their captions, the two coloured buttons, the solids' field looks
// (inputs black on white, results dark red that take no typing), the row of a result with its
// unit caption, and the compute skeleton on the kit's runner: the window's own checks first,
// then density and unit factor, every result rounded before any is written; a failure shows
// "Уточните параметры!", and a run that ends short in any way empties every result.
// Each window derives from ОкноТела and adds its fields and its compute method, which the
// lists and "Считать" run through Пересчитать().
#pragma once

#include "solids/formulas.h"
#include "tool_window/tool_window.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace solids {

// Texts of the lists, identical in every window.
QStringList СписокЕдиниц();
using kit::ДопустимоеЧислоЗнаков;

inline const QString УточнитеПараметры = QStringLiteral("Уточните параметры!");

class ОкноТела : public kit::ОкноИнструмента {
public:
    QComboBox* Комбо1;
    QComboBox* Комбо2;
    QComboBox* Комбо3;
    QPushButton* Комманда1;
    QPushButton* Комманда2;

protected:
    struct Вид {
        QString имя; // Форма3
        QString заголовок; // "Параллепипед"
        double ширина, высота; // client area, twips
        QString материал = QStringLiteral("Сталь конструкционная");
        QString текстура = QStringLiteral(":/solids/texture.svg");
        double текстураX = 0, текстураY = 0; // place of Picture1, twips
        QColor цветВыхода = QColor(255, 128, 128);
    };
    explicit ОкноТела(const Вид& вид);

    // The compute method of the window (AA or AAA).
    virtual void Пересчитать() = 0;

    // The solids' field kinds; geometry in twips. A result (the kit's: it takes no typed, pasted
    // or dropped text) hands its text to register X on a double-click; an angle result sends
    // what `значение` gives, or nothing.
    static QLineEdit* Вход(QWidget* parent, const QString& имя, double l, double t, double w, double h);
    static QLineEdit* Результат(QWidget* parent, const QString& имя, double l, double t, double w, double h);
    static QLineEdit* РезультатУгла(QWidget* parent, const QString& имя, double l, double t, double w,
        double h, std::function<std::optional<QString>()> значение);
    // A result row: its caption at `l` (`подпись` wide), the field after it (`поле` wide,
    // `высота` high, its top at `t`) and its unit caption up to `край`.
    using СтрокаРезультата = std::pair<QLineEdit*, QLabel*>; // the field, its unit caption
    СтрокаРезультата Строка(const QString& метка, const QString& текст, const QString& имя,
        const QString& имяЕдиницы, double l, double t, double подпись, double поле, double край,
        double высота = 315);

    // The captions and lists: material across the width, unit and decimals below with their
    // lists at the right, `подпись` wide. `меткаЗнаков` is the name of the decimals caption.
    // Returns the bottom of the block.
    double РазместитьСписки(const QString& меткаЗнаков, double l, double t, double w, double подпись = 0);
    // The two buttons side by side.
    void РазместитьКнопки(double l, double t, double w, double h);

    // Reads for the compute method; each throws platform::НеЧисло where the text is unusable.
    static bool Пусто(const QLineEdit* поле) { return поле->text().isEmpty(); }
    static double Число(const QLineEdit* поле);
    double Плотность() const; // a density that is no number or not above 0 fails
    double КоэффициентЕдиницы() const;
    QString Единица() const { return Комбо2->currentText(); }
    // The unit captions beside the results: " кв. мм", " куб. мм", " кг ".
    void ПодписатьЕдиницы(QLabel* площади, QLabel* объема, QLabel* массы) const;
    int Знаков() { return kit::Знаков(Комбо3); } // an emptied list takes back its last value
    QString Округлено(double x); // Fix(x·10^n + 0.5) / 10^n as text

    // The compute skeleton: `проверки` look at the inputs before anything is read as a number
    // (kit::Остановить where there is nothing to compute, kit::Отказать for a refused input),
    // then `шаги` get the density and the unit factor. A run that ends short empties the
    // results, in the given order first; a failure shows `текст`.
    void Рассчитать(std::initializer_list<QWidget*> результаты, const std::function<void()>& проверки,
        const std::function<void(double ρ, double k)>& шаги, const QString& текст = УточнитеПараметры);
    // Rounds every value to the chosen decimals first, then writes them in the given order, so
    // a failure writes nothing.
    void ЗаписатьОкруглённые(std::initializer_list<std::pair<QLineEdit*, double>> результаты);
};

// The windows that give a surface, a volume and a mass (box, cylinder, sphere): the three
// result rows with their unit captions, and the write of a computed body.
class ОкноМассыТела : public ОкноТела {
public:
    QLineEdit* Площадь;
    QLineEdit* Объем;
    QLineEdit* Масса;
    QLabel* Текст1;
    QLabel* Текст2;
    QLabel* Текст3;

protected:
    using ОкноТела::ОкноТела;
    // Rows Метка6 to Метка8, 390 twips apart from `t`; fields `поле` wide from 1020, units up to `край`.
    void РезультатыТела(double t, double поле, double край);
    // After `проверки` (as for Рассчитать), `тело` gives the body ({объем, площадь}); its mass,
    // volume and area are written rounded.
    template <class F> void ЗаписатьТело(const std::function<void()>& проверки, F тело)
    {
        Рассчитать({ Масса, Объем, Площадь }, проверки, [&](double ρ, double k) {
            const auto т = тело();
            ЗаписатьОкруглённые(
                { { Масса, solids::Масса(т.объем, ρ, k) }, { Объем, т.объем }, { Площадь, т.площадь } });
            ПодписатьЕдиницы(Текст1, Текст2, Текст3);
        });
    }
};

} // namespace solids
