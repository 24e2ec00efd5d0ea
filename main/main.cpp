// Start of the program: the main window is the first window; the process ends when its last
// window closes.
#include "main/calculator_access.h"
#include "main/main_window.h"
#include "platform/application.h"
#include "platform/wheel.h"
#include "platform/windows.h"

#include <QIcon>

int main(int argc, char* argv[])
{
    platform::Приложение app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvein"));
    // Every window without an icon of its own shows the program's.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/korvein.svg")));
    platform::УстановитьЗаменыШрифтов();
    platform::КолесоТолькоВФокусе();
    main_window::install();
    platform::Показать<Форма1>();
    return app.exec();
}
