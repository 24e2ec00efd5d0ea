/*
 * Builds the "about" window: a fixed-size tool window with a tiled background strip, a title, a
 * picture, and a framed panel with the version text and a clickable picture that closes the
 * window. Ten animation frames are loaded into hidden labels in Рисунок1. A 75 ms timer copies the
 * next frame's pixmap into Рисунок2, cycling k through 0 … 9. The window is put above all others
 * when it loads.
 */
#include "main/about.h"

#include "modules/on_top.h"
#include "platform/behaviours.h"
#include "platform/system.h"
#include "platform/windows.h"

using platform::Твипы;

Форма2::Форма2()
{
    setObjectName(QStringLiteral("Форма2"));
    setWindowTitle(QStringLiteral("О программе"));
    setWindowFlags(
        Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 224, 192));
    setPalette(palette);
    setAutoFillBackground(true);
    // The size is set in twips, then fixed at the resulting pixels.
    platform::РазмерТвипы(this, 5310, 2685);
    setFixedSize(size());

    // The strip is rendered once. Picture1 keeps it hidden, and the same pixmap tiles the
    // background.
    const QPixmap strip = platform::Картинка(QStringLiteral(":/about/strip.svg"), QSize(26, 180));
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(strip);
    Picture1->setGeometry(0, 0, 26, 180);
    Picture1->hide();
    platform::ФонПлиткой(this, strip);

    Метка1 = new QLabel(QStringLiteral("Корвейн"), this);
    Метка1->setObjectName(QStringLiteral("Метка1"));
    Метка1->setFont(platform::Шрифт(QStringLiteral("Times New Roman"), 15.75, true, true));
    Метка1->setStyleSheet(QStringLiteral("QLabel{color:rgb(255,255,192);background:transparent;}"));
    Метка1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Твипы(Метка1, 840, 0, 3975, 495);

    // All eleven labels share the name Рисунок1 and differ by their Index property. Labels 0 … 9
    // are frames stacked hidden at one place; label 10 is the visible picture at the left.
    for (int i = 0; i < 11; ++i) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("Рисунок1"));
        picture->setProperty("Index", i);
        if (i < 10) {
            picture->setPixmap(
                platform::Картинка(QStringLiteral(":/about/frame%1.svg").arg(i), QSize(40, 40)));
            Твипы(picture, 4200, 0, 400, 400);
            picture->hide();
        } else {
            picture->setPixmap(platform::Картинка(QStringLiteral(":/about/picture.svg"), QSize(106, 137)));
            Твипы(picture, 120, 480, 1575, 2055);
        }
        Рисунок1[i] = picture;
    }

    Рамка1 = new QFrame(this);
    Рамка1->setObjectName(QStringLiteral("Рамка1"));
    Рамка1->setFrameShape(QFrame::Box);
    Рамка1->setStyleSheet(
        QStringLiteral("QFrame#Рамка1{background:rgb(255,224,192);border:1px solid rgb(160,96,64);}"));
    Твипы(Рамка1, 1800, 480, 3375, 2055);

    Метка2 = new QLabel(QStringLiteral("Версия 3.0 от 15.10.2005 г."), Рамка1);
    Метка2->setObjectName(QStringLiteral("Метка2"));
    Метка2->setFont(platform::Шрифт(QStringLiteral("Times New Roman"), 12, true));
    Метка2->setStyleSheet(QStringLiteral("QLabel{color:rgb(128,0,0);}"));
    Твипы(Метка2, 120, 240, 2895, 375);

    Рисунок2 = new QLabel(Рамка1);
    Рисунок2->setObjectName(QStringLiteral("Рисунок2"));
    Рисунок2->setToolTip(QStringLiteral("Выход"));
    Рисунок2->setStyleSheet(QStringLiteral("QLabel{background:rgb(255,224,192);}"));
    Рисунок2->setCursor(Qt::PointingHandCursor);
    Твипы(Рисунок2, 2520, 960, 495, 495);
    // Closing happens on the mouse release over the picture.
    platform::ПриСобытии(Рисунок2, QEvent::MouseButtonRelease, [this] { Рисунок2_Click(); });

    Часы1 = new QTimer(this);
    Часы1->setObjectName(QStringLiteral("Часы1"));
    Часы1->setInterval(75);
    connect(Часы1, &QTimer::timeout, this, &Форма2::Часы1_Timer);
    Часы1->start();

    Form_Load();
}

void Форма2::Form_Load()
{
    ПоверхВсех(this, true);
}

void Форма2::Часы1_Timer()
{
    // k must be within 0 … 9 here. It wraps at 10 and so never reaches the still picture at index
    // 10; a full cycle takes 10 × 75 = 750 ms.
    Рисунок2->setPixmap(Рисунок1[k]->pixmap());
    ++k;
    if (k == 10)
        k = 0;
}

void Форма2::Рисунок2_Click()
{
    close();
}
