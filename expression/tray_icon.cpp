/*
 * Wraps one QSystemTrayIcon per object and keeps a static list of live objects, so a single
 * shutdown callback can hide every icon. Add shows the icon only when the tray is available, or
 * when a test says it is, and takes a QEventLoopLocker that Delete releases. Activations are
 * mapped to tray_codes and re-emitted as OnIcon.
 */
#include "expression/tray_icon.h"

#include "platform/system.h"

#include <QList>

namespace {

// The tooltip of the notification area keeps 63 characters.
constexpr int длинаПодсказки = 63;

// Empty until a test sets it; until then ОбластьЕсть asks Qt.
std::optional<bool>& подмена()
{
    static std::optional<bool> есть;
    return есть;
}

QList<TrayIcon*>& живые()
{
    static QList<TrayIcon*> список;
    return список;
}

int код(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return tray_codes::ЛеваяНажата;
    case QSystemTrayIcon::DoubleClick:
        return tray_codes::ДвойнойЩелчок;
    case QSystemTrayIcon::Context:
        return tray_codes::ПраваяНажата;
    case QSystemTrayIcon::MiddleClick:
        return tray_codes::СредняяНажата;
    default:
        // Any other reason, Unknown included, gives 0.
        return tray_codes::Перемещение;
    }
}

} // namespace

TrayIcon::TrayIcon(QObject* parent)
    : QObject(parent)
    , значок(new QSystemTrayIcon(this))
{
    connect(значок, &QSystemTrayIcon::activated, this,
        [this](QSystemTrayIcon::ActivationReason reason) { emit OnIcon(код(reason)); });
    // A function-local static, so the callback handed to platform::ПередЗавершением is registered
    // once, by the first icon, and serves all later ones.
    static const bool убиратьПриЗавершении = [] {
        platform::ПередЗавершением([] {
            for (TrayIcon* icon : живые())
                icon->Delete();
        });
        return true;
    }();
    Q_UNUSED(убиратьПриЗавершении);
    живые().append(this);
}

TrayIcon::~TrayIcon()
{
    // The icon leaves the list first, so the shutdown callback never reaches a destroyed icon.
    живые().removeAll(this);
    Delete();
}

bool TrayIcon::ОбластьЕсть()
{
    return подмена().value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

void TrayIcon::ПодменитьОбласть(std::optional<bool> есть)
{
    подмена() = есть;
}

bool TrayIcon::Add()
{
    if (!ОбластьЕсть())
        return false;
    значок->setIcon(Icon);
    значок->setToolTip(ToolTipText.left(длинаПодсказки));
    значок->show();
    if (!удержание)
        удержание = std::make_unique<QEventLoopLocker>();
    return true;
}

void TrayIcon::Modify()
{
    значок->setIcon(Icon);
    значок->setToolTip(ToolTipText.left(длинаПодсказки));
}

void TrayIcon::Delete()
{
    значок->hide();
    удержание.reset();
}
