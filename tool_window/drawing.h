// A drawing with fields: an SVG picture placed in a window in twips, with the dimension letters
// and the fields laid over it in twips relative to the drawing. Letters and fields are children
// of the drawing, so they hide and show with it, keep the window's tab order of creation, and a
// window's findChild still finds them by name.
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

namespace kit {

inline const QColor ЦветДанной(255, 0, 0); // a letter whose value is given
inline const QColor ЦветИскомой(0, 0, 0); // a letter whose value is computed

class Чертёж : public QLabel {
public:
    // The picture is drawn at the drawing's size. Fields go on it with the kit builders, the
    // drawing as their parent: kit::Ввод(чертёж, u"Текст1"_s, …).
    static Чертёж* Создать(
        QWidget* parent, const QString& имя, const QString& svg, double l, double t, double w, double h);

    // Draws another picture; letters and fields stay as they are.
    void Картинка(const QString& svg);
    QString Картинка() const { return путь; }

    // A dimension letter (its objectName is `имя`), computed-black until coloured; a zero width
    // or height fits the letter's text.
    QLabel* Буква(const QString& имя, const QString& текст, double l, double t, double w = 0, double h = 0);
    void ЦветБуквы(const QString& имя, const QColor& цвет);
    QColor ЦветБуквы(const QString& имя) const;
    void Данная(const QString& имя) { ЦветБуквы(имя, ЦветДанной); }
    void Искомая(const QString& имя) { ЦветБуквы(имя, ЦветИскомой); }

private:
    explicit Чертёж(QWidget* parent);
    QLabel* НайтиБукву(const QString& имя) const;

    QString путь;
};

} // namespace kit
