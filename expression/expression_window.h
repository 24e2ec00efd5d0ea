// The line calculator Форма46: a borderless window where a whole expression is typed and
// evaluated by a fresh Calc, with a history, a decimals choice, a bar of picture buttons and a
// notification-area icon (TrayIcon). It takes the main window's place: the main window opens it
// by name and closes, and its first button brings the main window back.
#pragma once

#include "expression/evaluator.h"
#include "expression/tray_icon.h"
#include "platform/behaviours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>

// A 24×24 picture that behaves as a button: hover, press and click are passed to the window,
// which chooses the picture on show.
class КнопкаКартинка : public QLabel {
public:
    КнопкаКартинка(QWidget* parent, const QString& name, int left);

    QString Картинка() const { return картинка; }
    void ПоказатьКартинку(const QString& имя, const QPixmap& pixmap);

    std::function<void()> MouseMove;
    std::function<void()> MouseDown;
    std::function<void()> Click;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString картинка;
};

class Форма46 : public QWidget {
public:
    Форма46();

    QLineEdit* Текст1;
    QLineEdit* Текст2;
    QLineEdit* Текст3;
    QComboBox* Комбо1;
    QListWidget* Список2;
    QCheckBox* Проверка1;
    QCheckBox* Проверка2;
    QFrame* Строка1;
    QFrame* Строка2;
    QFrame* Строка3;
    QFrame* Строка4;
    КнопкаКартинка* кн_1_1;
    КнопкаКартинка* кн_2;
    КнопкаКартинка* кн_3;
    КнопкаКартинка* кн_4;
    КнопкаКартинка* кн_5;
    КнопкаКартинка* кн_6;
    КнопкаКартинка* кн_8;
    КнопкаКартинка* кн_7;
    TrayIcon* cTray;

    void fMove(int button, double x, double y);
    void Кнопки();
    void Равно();
    QString StrRep(QString& text, const QString& search, const QString& replacement);

    void кн_1_1_Click();
    void кн_2_Click();
    void кн_3_Click();
    void кн_4_Click();
    void кн_5_Click();
    void кн_6_Click();
    void кн_8_Click();
    void кн_7_Click();
    void Список2_Click(QListWidgetItem* item);
    void Комбо1_Click();
    void cTray_OnIcon(int code);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    КнопкаКартинка* кнопка(const char* name, int left);
    void Показать(КнопкаКартинка* button, const QString& имя);
    void ОформитьКнопку(КнопкаКартинка* button, std::function<QString()> наведение,
        std::function<QString()> нажатие, std::function<QString()> подсказка, void (Форма46::*click)());
    void РазместитьРамку(double height);
    // Whether the text pasted into the line, in place of its selection, fits the field.
    bool Помещается(const QString& вставка) const;
    void Список2_ВыборКлавишей();

    std::unique_ptr<Calc> calc; // the evaluator of the next evaluation
    platform::ПеретаскиваниеОкна перетаскивание;
    std::map<QString, QPixmap> картинки; // the normal, hover and pressed pictures by name
    std::optional<QPoint> место; // where the window stood when it was hidden
};
