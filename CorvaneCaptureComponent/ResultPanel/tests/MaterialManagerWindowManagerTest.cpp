// The compact "新建交付项" dialog over its real page on a private X display
// under a real window manager (openbox), with and without a compositing
// manager: around its card the desktop shows, never black, and the card is
// solid, so nothing behind it shows through its text. Skips itself offscreen.

#include "CorvaneCaptureComponent/ResultPanel/MaterialManagerController.h"
#include "tests/support/ScopedEnvironment.h"
#include "CorvaneCaptureComponent/ResultPanel/tests/PanelFixture.h"
#include "tests/support/X11Display.h"

#include "platform/WindowCompositing.h"

#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>
#include <QWindow>

namespace corvane::test {
namespace {

using test_support::grabScreen;
using test_support::showDesktop;
using test_support::waitUntilExposed;

// A strong magenta, far from both card grounds, so a pixel check can tell the desktop apart from
// the card and from black.
const QColor kDesktop(214, 40, 170);

class CompactDialogWindowManagerTest : public PanelFixture {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs a window manager (result_panel_window_manager_*_tests)";
        PanelFixture::SetUp();
        // Only the exact value "1" selects the composited run; unset or anything else means plain.
        // The wait below then holds the test until the display really is in that state, since the
        // window's translucency is expected to match it.
        composited = qgetenv("CORVANE_TEST_COMPOSITOR") == "1";
        // The compositing manager takes its selection a moment after it starts.
        ASSERT_TRUE(spinUntil([this] { return windowsComposited() == composited; }));
        desktop = showDesktop(kDesktop);
        ASSERT_TRUE(desktop);
    }

    void TearDown() override
    {
        // The controller goes first: it was built on the fixture's store and scheduler, so it must
        // not outlive the base teardown. Resetting is harmless when SetUp stopped early and the
        // pointers are still empty.
        manager.reset();
        desktop.reset();
        PanelFixture::TearDown();
    }

    MaterialManagerController& make()
    {
        MaterialManagerEnvironment env;
        env.scheduler = &m_scheduler;
        // Pinned to light so the host's setting cannot influence the result; the test picks each
        // appearance explicitly.
        env.systemDark = [] { return false; };
        env.resource = [](const QString& name) -> std::optional<QUrl> {
            return QUrl::fromLocalFile(QString::fromStdString(test_support::requiredEnvironment("CORVANE_RESOURCES")) + "/UI/" + name);
        };
        env.preparePage = [](WebWindow& window) { recordReceived(window); };
        manager =
            std::make_unique<MaterialManagerController>(*m_store, MaterialManagerController::Events{}, std::move(env));
        return *manager;
    }

    bool composited = false;
    std::unique_ptr<QWidget> desktop;
    std::unique_ptr<MaterialManagerController> manager;
};

TEST_F(CompactDialogWindowManagerTest, CardIsSolidAndItsSurroundingsShowTheDesktop)
{
    make();
    // Both passes reuse one controller, so the dark pass also covers showing the dialog again
    // after a close.
    for (const bool dark : {false, true}) {
        const std::string name = std::string(composited ? "composited" : "plain") + (dark ? "-dark" : "-light");
        manager->setAppearance(dark ? "dark" : "light");
        manager->show(m_projectID, MaterialManagerMode::materialOnly, nullptr, {});
        QWidget* window = manager->window();
        ASSERT_TRUE(window) << name;
        EXPECT_EQ(window->testAttribute(Qt::WA_TranslucentBackground), composited) << name;
        // Full opacity matters as much as the layout: a half-faded window would blend with the
        // desktop and match neither expected colour.
        ASSERT_TRUE(spinUntil([&] { return manager->dialogFrame().has_value() && window->windowOpacity() == 1.0; }))
            << name << ": the page never laid out its card";
        ASSERT_TRUE(waitUntilExposed(*window)) << name;
        waitForFrames(*manager->webWindow());

        // The page reports the card relative to the window, while screen grabs need global
        // positions: a card at (20, 20) in a window at (100, 50) becomes (120, 70).
        const QRect card = manager->dialogFrame()->toRect().translated(window->mapToGlobal(QPoint(0, 0)));
        const QColor ground = dark ? QColor(36, 37, 41) : QColor(248, 248, 250);
        // Inside the card's padding, level with its middle: only the card's ground.
        const QPoint inCard(card.left() + 8, card.center().y());
        // Polled, because the screen can lag behind the page. The match is exact, so any magenta
        // blending through the card fails it.
        ASSERT_TRUE(spinUntil([&] { return grabScreen(QRect(inCard, QSize(1, 1))).pixelColor(0, 0) == ground; }))
            << name << ": the card shows " << grabScreen(QRect(inCard, QSize(1, 1))).pixelColor(0, 0).name().toStdString();

        const QRect frame(window->mapToGlobal(QPoint(0, 0)), window->size());
        const QImage image = grabScreen(frame.adjusted(-12, -12, 12, 12));
        const QString folder = QString::fromStdString(test_support::artefactFolder("material-manager"));
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(folder + "/x11-wm-compact-" + QString::fromStdString(name) + ".png"));

        // Outside the card, in the window: the desktop, never black.
        const QPoint origin = frame.topLeft() - QPoint(12, 12);
        // The last point lies inside the card's rectangle but in its cut-off rounded corner, so
        // the desktop must show there too.
        for (const QPoint at : {frame.topLeft() + QPoint(2, 2), QPoint(card.left() - 4, card.center().y()),
                                QPoint(card.center().x(), card.bottom() + 4), card.topLeft() + QPoint(1, 1)}) {
            // A window that fits tightly round its card has no pixels of its own at some of these
            // points.
            if (!frame.contains(at))
                continue;
            // The grab starts 12 pixels up and left of the window, so the window's (2, 2) is read
            // at (14, 14) in the image.
            const QColor seen = image.pixelColor(at - origin);
            EXPECT_EQ(seen.rgb(), kDesktop.rgb()) << name << " at " << at.x() << "," << at.y() << " shows "
                                                  << seen.name().toStdString();
        }
        manager->close();
        ASSERT_FALSE(manager->isWindowVisible()) << name;
    }
}

} // namespace
} // namespace corvane::test
