#pragma once
// One QApplication per capture-session test binary, and the folder where
// rendered frames are kept for a person to look at.

#include "tests/support/ScopedEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QString>

namespace corvane::test {

inline QApplication& captureTestApp()
{
    static int argc = 1;
    static char name[] = "capture_session_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance())
        ? qobject_cast<QApplication*>(QCoreApplication::instance())
        : new QApplication(argc, argv);
    return *app;
}

// <build>/artefacts/capture, created on demand.
inline QString artefactPath(const QString& name)
{
    const QString folder = QString::fromStdString(test_support::artefactFolder("capture"));
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

} // namespace corvane::test
