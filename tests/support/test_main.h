// The main of a window test: QTEST_MAIN's set-up on the program's own application object, so a
// test runs under the same last line of defence as the program.
#pragma once

#include "platform/application.h"

#include <QTest>

#define KORVEIN_TEST_MAIN(TestObject)                                                                        \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        platform::Приложение app(argc, argv);                                                                \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
