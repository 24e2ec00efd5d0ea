// The notification-area icon of the expression window: Add shows one icon with a tooltip,
// Delete removes it, and a mouse action on the icon arrives as OnIcon with the code of the
// mouse message (1 a left-button press). Built on QSystemTrayIcon; every icon still shown is
// removed when the object goes or the program ends.
#pragma once

#include <QEventLoopLocker>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <memory>
#include <optional>

class QWidget;

// Codes of OnIcon: the mouse message on the icon less that of a mouse move.
namespace tray_codes {
enum { Перемещение = 0, ЛеваяНажата = 1, ДвойнойЩелчок = 3, ПраваяНажата = 4, СредняяНажата = 7 };
}

class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(QObject* parent = nullptr);
    ~TrayIcon() override;

    // Properties: the owner window, the icon to show and its tooltip.
    QPointer<QWidget> hwnd;
    QIcon Icon;
    QString ToolTipText;

    // Shows the icon; false where the desktop has no notification area, so nothing is shown.
    bool Add();
    // Takes the icon and the tooltip anew for a shown icon.
    void Modify();
    // Removes the icon; harmless before Add or a second time.
    void Delete();
    bool Показан() const { return значок->isVisible(); }
    QSystemTrayIcon* Значок() const { return значок; }

    // The platform's answer, or the one a test put in its place.
    static bool ОбластьЕсть();
    static void ПодменитьОбласть(std::optional<bool> есть);

signals:
    void OnIcon(int code);

private:
    QSystemTrayIcon* значок;
    // While the icon stands for a hidden window, closing the last visible window must not end
    // the program and lose that window.
    std::unique_ptr<QEventLoopLocker> удержание;
};
