// What the ten solids windows share: the material, unit and decimals lists with their
// captions, the two buttons, the tiled background, the field kinds (filtered inputs, results
// that hand their text to the calculator, unit labels), the rounding to the chosen decimals
// and the failure path. Each window derives from ОкноТела and adds its fields and its compute
// method, which the lists and "Считать" run through Пересчитать().
#pragma once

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

namespace solids {

// Texts of the lists, identical in every window.
QStringList СписокЕдиниц();
QStringList ЧислоЗнаков();
// A decimals text the list takes: "0" to "15".
bool ДопустимоеЧислоЗнаков(const QString& текст);

inline const QString УточнитеПараметры = QStringLiteral("Уточните параметры!");

class ОкноТела : public QWidget {
public:
    QComboBox* Комбо1;
    QComboBox* Комбо2;
    QComboBox* Комбо3;
    QPushButton* Комманда1;
    QPushButton* Комманда2;
    QLabel* Picture1;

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

    // Builders; geometry in twips.
    QLabel* Надпись(const QString& имя, const QString& текст, double l, double t, double w, double h,
        QWidget* parent = nullptr);
    QLineEdit* Вход(const QString& имя, double l, double t, double w, double h, QWidget* parent = nullptr);
    // A result hands its text to register X on a double-click; an angle result sends what
    // `значение` gives, or nothing.
    QLineEdit* Результат(
        const QString& имя, double l, double t, double w, double h, QWidget* parent = nullptr);
    QLineEdit* РезультатУгла(const QString& имя, double l, double t, double w, double h,
        std::function<std::optional<QString>()> значение, QWidget* parent = nullptr);
    QLabel* ЕдиницаРезультата(
        const QString& имя, double l, double t, double w, double h, QWidget* parent = nullptr);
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
    int Знаков(); // the decimals; an emptied list takes back its last value
    QString Округлено(double x); // Fix(x·10^n + 0.5) / 10^n as text

    // Empties the fields in the given order, then shows the error box.
    static void Неудача(std::initializer_list<QLineEdit*> очистить, const QString& текст = УточнитеПараметры);

private:
    QLineEdit* ПолеРезультата(const QString& имя, double l, double t, double w, double h, QWidget* parent);
    QString последнееЧислоЗнаков = QStringLiteral("3");
};

} // namespace solids
