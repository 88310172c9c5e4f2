// The editor's window on its own, over a real page in Qt WebEngine
// (offscreen): what it tells its owner through its hooks when it is shown,
// asked to close, fails to load and is torn down, and a capture without a
// window.

#include "CorvaneCaptureComponent/Editor/EditorWindowLifecycle.h"
#include "CorvaneCaptureComponent/Editor/tests/EditorWindowFixture.h"

#include <gtest/gtest.h>

#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane::editor_test {
namespace {

// The page's messages go nowhere: this page never reports itself ready.
class Unheard final : public ScriptMessageHandler {
public:
    void didReceive(const ScriptMessage&) override {}
};

TEST(EditorWindowLifecycle, TellsItsOwnerWhatHappensToTheWindow)
{
    using namespace editor_window_text;
    EditorStore s;
    ManualScheduler scheduler;
    RecordingDialogs dialogs;
    const std::shared_ptr<EditorSessionCoordinator> session = EditorSessionCoordinator::make(s.store());
    std::vector<std::string> log;
    EditorWindowLifecycle lifecycle(scheduler, dialogs, *session,
                                    {
                                        .visibility = [&](bool shown) { log.push_back(shown ? "shown" : "hidden"); },
                                        .failed = [&](const std::string& message) { log.push_back(message); },
                                        .closeRequested = [&] { log.push_back("close?"); },
                                    });

    // Without a window a capture has nothing to hide, and nothing to show after.
    std::optional<bool> suspended;
    lifecycle.suspendForCapture([&](bool ok) { suspended = ok; });
    EXPECT_EQ(suspended, true);
    EXPECT_FALSE(lifecycle.resumeAfterCapture());
    EXPECT_TRUE(log.empty());

    TempDir dir;
    writeBytes(dir / "page.html", "<!doctype html><meta charset=utf-8><title>x</title>");
    lifecycle.build(QUrl::fromLocalFile(QString::fromStdString(dir / "page.html")), QStringLiteral("light"), s.root(),
                    std::make_shared<Unheard>());
    ASSERT_TRUE(lifecycle.window());
    EXPECT_TRUE(lifecycle.loadingCover());
    EXPECT_FALSE(lifecycle.ready());
    lifecycle.open(std::nullopt);
    EXPECT_TRUE(lifecycle.isVisible());
    EXPECT_TRUE(lifecycle.isCurrentView(lifecycle.webWindow()->view()));
    EXPECT_FALSE(lifecycle.isCurrentView(nullptr));

    // The close button asks the owner; the window stays until it is torn down.
    lifecycle.window()->close();
    EXPECT_TRUE(lifecycle.isVisible());

    // The watchdog fails the load after 8 s and shows the alert over the
    // window; its button asks the owner to close.
    scheduler.advance(std::chrono::milliseconds(8000));
    EXPECT_TRUE(lifecycle.loadFailed());
    ASSERT_EQ(dialogs.alerts.size(), 1u);
    dialogs.dismissAlert();

    lifecycle.teardown();
    EXPECT_FALSE(lifecycle.window());
    EXPECT_FALSE(lifecycle.webWindow());
    EXPECT_FALSE(lifecycle.isVisible());
    EXPECT_EQ(log, (std::vector<std::string>{"shown", "close?", kLoadTimeout, "shown", "close?", "hidden"}));
    runPendingEvents();
}

} // namespace
} // namespace corvane::editor_test
