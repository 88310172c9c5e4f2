#pragma once
// Shared pieces of the capture tests: one GUI application per test binary,
// waiting on the event loop for a condition, and small file helpers.

#include "tests/support/EventLoopWaits.h"

#include <QImage>
#include <QString>

#include <functional>
#include <string>

namespace corvane::test {

// Creates the QGuiApplication once (offscreen in tests).
void ensureApplication();

using test_support::spinUntil;

void writeText(const std::string& path, const std::string& text, bool executable = false);
std::string readText(const std::string& path);

// The resource folder of the source tree ($CORVANE_RESOURCES).
std::string resourcesDirectory();

// A chat screenshot: large, clear text on white.
QImage chatScreenshot(const QString& text);

} // namespace corvane::test
