#pragma once
// One QCoreApplication for the test binary, made on first use on the main thread.

#include <QCoreApplication>

namespace corvane::test {

inline QCoreApplication& testApp()
{
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? QCoreApplication::instance()
                                                                 : new QCoreApplication(argc, argv);
    return *app;
}

} // namespace corvane::test
