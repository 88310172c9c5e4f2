#pragma once
// Shared by the editor tests: a real store in a fresh folder with one capture
// whose screenshot is a real PNG, waiting on the event loop, evaluating page
// script, and images written in the formats the previews read.

#include "CorvaneCaptureComponent/TaskStore/tests/CaptureTestSupport.h"
#include "tests/support/EventLoopWaits.h"

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <string>

class QWebEngineView;

namespace corvane::editor_test {

using store_test::CaptureStore;
using store_test::TempDir;
using store_test::readBytes;
using store_test::writeBytes;

using test_support::runPendingEvents;
using test_support::spinUntil;

// Evaluates script in the view's main frame and waits for its value.
QVariant evaluate(QWebEngineView* view, const QString& script);

// Installs, before the page's scripts run, a recorder of every message the
// native side hands to window.corvaneReceive (decoded), kept in window.__seen.
void recordPageMessages(QWebEngineView* view);
// The recorded messages so far.
QJsonArray pageMessages(QWebEngineView* view);
// The recorded messages of one type.
std::vector<QJsonObject> pageMessages(QWebEngineView* view, const QString& type);

QByteArray encode(const QImage& image, const char* format);
// A JPEG of image whose EXIF orientation tag is orientation (1..8).
QByteArray jpegWithOrientation(const QImage& image, int orientation);
// A w x h image: left half red, right half blue (orientation shows in pixels).
QImage twoColours(int width, int height);

// A store with one capture whose screenshot is a real PNG.
class EditorStore {
public:
    EditorStore();
    TaskStore& store() { return m_capture.store(); }
    CaptureStore& capture() { return m_capture; }
    const std::string& root() const { return m_capture.root(); }
    TempDir& dir() { return m_capture.dir(); }
    const std::string& taskID() const { return m_taskID; }
    // A further capture in the same store.
    std::string addCapture();
    // A picture and a document attached to the task, then a second version:
    // what a designer's pictures of the page show.
    void addPictureDocumentAndVersion();

private:
    CaptureStore m_capture;
    std::string m_taskID;
};

} // namespace corvane::editor_test
