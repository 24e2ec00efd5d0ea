/*
 * Sets up the fixed-size frame that every tool window shares, with an optional tiled background.
 */
#include "tool_window/tool_window.h"

#include "platform/behaviours.h"
#include "platform/system.h"
#include "platform/windows.h"

namespace kit {

QFont ШрифтОкна()
{
    return platform::Шрифт(QStringLiteral("MS Sans Serif"), 8.25);
}

ОкноИнструмента::ОкноИнструмента(const Вид& вид)
{
    setObjectName(вид.имя);
    setWindowTitle(вид.заголовок);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    setFont(ШрифтОкна());
    // The client size is set in twips first; setFixedSize then freezes the resulting pixel size so
    // the window cannot be resized.
    platform::РазмерТвипы(this, вид.ширина, вид.высота);
    setFixedSize(size());
    if (вид.поверх)
        platform::ДержатьПоверх(this, true);
}

void ОкноИнструмента::Фон(const QString& путь, QSize размер, std::optional<QPointF> место)
{
    const QPixmap плитка = platform::Картинка(путь, размер);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(плитка);
    // Given a place, Picture1 shows the tile at that twip position at the given pixel size;
    // without one it stays hidden at the origin and only holds the pixmap. Either way the window
    // is tiled with the same pixmap.
    if (место) {
        Picture1->setGeometry(
            QRect(QPoint(platform::Пикселей(место->x()), platform::Пикселей(место->y())), размер));
    } else {
        Picture1->setGeometry(QRect(QPoint(0, 0), размер));
        Picture1->hide();
    }
    platform::ФонПлиткой(this, плитка);
}

} // namespace kit
