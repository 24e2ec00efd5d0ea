#include "tests/support/warnings.h"

#include <QString>
#include <QTest>

namespace testing {

namespace {

QtMessageHandler earlier = nullptr;

// What the offscreen platform says it cannot do (raise a window, grab the keyboard, find a
// notification area): limits of the test platform, not faults of the program.
bool offscreenLimit(const QString& message)
{
    return message.startsWith(QLatin1String("This plugin does not support"))
        || message.contains(
            QLatin1String("No such signal QPlatformNativeInterface::systemTrayWindowChanged"));
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (earlier)
        earlier(type, context, message);
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return;
    if (!QTest::currentTestFunction() || offscreenLimit(message))
        return;
    const QByteArray failure = "Qt warning: " + message.toLocal8Bit();
    if (context.file)
        QTest::qFail(failure.constData(), context.file, context.line);
    else
        QTest::qFail(failure.constData(), __FILE__, __LINE__);
}

} // namespace

void failOnWarnings()
{
    const QtMessageHandler current = qInstallMessageHandler(handler);
    if (current != handler)
        earlier = current;
}

} // namespace testing
