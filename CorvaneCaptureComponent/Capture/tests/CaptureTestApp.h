#pragma once
// One QApplication per capture-session test binary, the folder where
// rendered frames are kept for a person to look at, and a capture's outcome
// flattened for comparison.

#include "CorvaneCaptureComponent/Capture/CaptureController.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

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

// What a capture's outcome says, every case in one value.
struct EndedCapture {
    enum class Kind { captured, failed, cancelled };
    Kind kind = Kind::cancelled;
    QUrl outputURL;      // captured
    QRectF rect;         // captured
    QPointF releasePoint; // captured
    QString message;     // failed
    int code = 0;        // failed: a CaptureFailure

    static EndedCapture of(const CaptureOutcome& outcome)
    {
        if (!outcome) {
            if (outcome.error().domain() != kCaptureErrorDomain)
                ADD_FAILURE() << "a capture failed outside its domain: " << outcome.error().domain();
            return {Kind::failed, {}, {}, {}, QString::fromStdString(outcome.error().text()), outcome.error().code()};
        }
        if (!outcome.value())
            return {};
        const CapturedRegion& region = *outcome.value();
        return {Kind::captured, region.outputURL, region.rect, region.releasePoint, {}, 0};
    }
};

} // namespace corvane::test
