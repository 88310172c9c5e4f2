#pragma once
// A real store in a fresh folder with one capture (a 1600 × 900 screenshot,
// a project and two deliverables in the catalog), a hand-driven scheduler, a
// pointer and screens the test sets, and the result panel over the real page
// "mini.html" in Qt WebEngine. Every message the page receives is recorded by
// a script added before the page loads.

#include "CorvaneCaptureComponent/ResultPanel/ResultPanelController.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "tests/support/EventLoopWaits.h"
#include "tests/support/PageRoundTrip.h"

#include "platform/DurableFile.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane::test {

using test_support::spinUntil;

// Installs the recorder of received messages into a page window.
void recordReceived(WebWindow& window);

// Waits until the page has drawn its latest change.
void waitForFrames(WebWindow& window);

// Saves the widget's picture under build/artefacts/<topic>/<name>.png.
void saveArtefact(QWidget& widget, const std::string& topic, const std::string& name);

class PanelFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string path(const std::string& name) const;
    // A controller over this fixture's store and environment.
    std::unique_ptr<ResultPanelController> makePanel(ResultPanelController::Events events = {},
                                                     ResultPanelTimings timings = {});
    // Shows the capture below the anchor with recording callbacks.
    void show(const QRectF& anchor = QRectF(600, 780, 40, 20));
    // show() and wait until the page revealed the panel.
    void showRevealed(const QRectF& anchor = QRectF(600, 780, 40, 20));

    // Messages the page received so far, in order.
    std::vector<QJsonObject> received();
    std::vector<QString> receivedTypes();
    // Waits until the page received a message of that type (after skip earlier ones).
    QJsonObject waitFor(const QString& type, std::size_t skip = 0);
    // Posts an action from the page's main frame through the real bridge.
    void post(const QJsonObject& action);
    // Runs script in the page and waits for its result.
    QVariant evaluate(const QString& script);
    // Before asserting that the page's messages changed nothing: waits until
    // everything the page posted so far was handled.
    void settle();
    void advance(double seconds);
    // Waits until the page shows its task at the window's current size, then saves a picture.
    void picture(const std::string& name, bool dark);
    void pointAt(const QPointF& global) { m_pointer = global; }

    TaskRecord record() const;
    std::int64_t revision() const;

    QTemporaryDir m_dir;
    FileCalls m_calls;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(1772352930.25);
    std::unique_ptr<TaskStore> m_store;
    std::string m_captureID;
    std::string m_projectID;
    std::string m_materialID;
    std::string m_otherMaterialID;
    ManualScheduler m_scheduler;
    test_support::PageRoundTrip m_roundTrip{QStringLiteral("corvane")};
    QPointF m_pointer{-5000, -5000};
    std::vector<ResultScreen> m_screens{{QRectF(0, 0, 1280, 800), QRectF(0, 0, 1280, 775)}};
    std::optional<QUrl> m_page; // none: the real mini.html
    bool m_reduceTransparency = false;
    std::unique_ptr<ResultPanelController> m_panel;
    std::vector<std::string> m_callLog;
};

} // namespace corvane::test
