// The result panel's window on a private X display under a real window
// manager (openbox), with and without a compositing manager: what lies
// outside its rounded outline must show the window beneath, never black.

#include "CorvaneCaptureComponent/ResultPanel/ResultPanelGeometry.h"
#include "tests/support/ScopedEnvironment.h"
#include "CorvaneCaptureComponent/ResultPanel/ResultSurface.h"
#include "platform/WindowCompositing.h"
#include "tests/support/X11Display.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QVBoxLayout>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace corvane {
namespace {

using test_support::grabScreen;
using test_support::showDesktop;
using test_support::screenPixel;
using test_support::spinUntil;
using test_support::waitUntilExposed;

// The corner checks compare this colour exactly. Its green of 40 also fails the over-200 test for
// the card, so bare desktop is never taken for a painted panel.
const QColor kDesktop(214, 40, 170);

struct Content {
    const char* name;
    // Fills the window the way the panel does for that content and gives it
    // the same outline.
    std::function<void(ResultWindow&)> fill;
};

// The parameter picks only the content. Whether windows are composited comes from the environment,
// so one run covers one mode, and covering both takes two runs.
class ResultWindowManagerTest : public ::testing::TestWithParam<Content> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        // Any value other than "1", or none at all, means a run without compositing.
        composited = qgetenv("CORVANE_TEST_COMPOSITOR") == "1";
        // The compositing manager takes its selection a moment after it starts.
        ASSERT_TRUE(spinUntil([this] { return windowsComposited() == composited; }));
        // A loud desktop under the panel, so black corners cannot pass for it.
        desktop = showDesktop(kDesktop);
        ASSERT_TRUE(desktop);
    }

    bool composited = false;
    // Kept in the fixture so that it outlives the panel, which is local to the test body, and
    // still lies beneath it when the screen is grabbed.
    std::unique_ptr<QWidget> desktop;
};

TEST_P(ResultWindowManagerTest, CornersShowTheDesktop)
{
    ResultWindow panel;
    // The layout must exist before fill runs, because fill adds its widget through panel.layout().
    // Zero margins let the content reach the window's corners, the pixels under test.
    auto* layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(0, 0, 0, 0);
    GetParam().fill(panel);
    panel.setGeometry(400, 300, static_cast<int>(kResultPanelWidth), static_cast<int>(kResultPanelHeight));
    panel.show();
    panel.raise();
    ASSERT_TRUE(waitUntilExposed(panel));
    EXPECT_EQ(panel.testAttribute(Qt::WA_TranslucentBackground), composited);

    const QPoint origin = panel.mapToGlobal(QPoint(0, 0));
    const QPoint middle = origin + QPoint(panel.width() / 2, panel.height() / 2);
    // An exposed window may not have painted yet, so the test waits for a near-white pixel in the
    // middle before it grabs the screen.
    ASSERT_TRUE(spinUntil([&] {
        const QColor c = screenPixel(middle);
        return c.red() > 200 && c.green() > 200 && c.blue() > 200;
    })) << "the panel's card never showed";

    // Takes 12 extra pixels on each side, hence 24 in each dimension, so the saved picture also
    // shows the surroundings.
    const QRect area(origin - QPoint(12, 12), panel.size() + QSize(24, 24));
    const QImage image = grabScreen(area);
    const QString folder = QString::fromStdString(test_support::artefactFolder("result-panel"));
    QDir().mkpath(folder);
    // Saved before the corners are compared, so a failing run leaves its picture behind.
    EXPECT_TRUE(image.save(folder + "/x11-wm-" + (composited ? "composited" : "plain") + "-" + GetParam().name
                          + ".png"));

    // Comes to (12, 12) wherever the window manager put the panel, since both points derive from
    // the mapped origin.
    const QPoint inShot = origin - area.topLeft();
    const int w = panel.width();
    const int h = panel.height();
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
        const QColor seen = image.pixelColor(inShot + corner);
        EXPECT_EQ(seen.rgb(), kDesktop.rgb()) << "corner " << corner.x() << "," << corner.y() << " shows "
                                              << seen.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Contents, ResultWindowManagerTest,
    ::testing::Values(
        Content{"page",
                [](ResultWindow& panel) {
                    auto* surface = new ResultSurface(&panel);
                    // The arrow position must equal the 290 passed to the outline below, or the
                    // window's shape and the drawn surface would disagree.
                    surface->setArrowLeft(290);
                    panel.layout()->addWidget(surface);
                    panel.setOutline([](const QSizeF& size) {
                        return resultSurfaceOutlineFlipped(size.width(), size.height(), 290);
                    });
                }},
        Content{"fallback",
                [](ResultWindow& panel) {
                    auto* view = new ResultFallbackView(&panel);
                    view->setDark(false);
                    panel.layout()->addWidget(view);
                    // The outline is a function of the size, so it fits whatever size the window
                    // is given.
                    panel.setOutline([](const QSizeF& size) {
                        QPainterPath card;
                        card.addRoundedRect(QRectF(QPointF(), size), 13, 13);
                        return card;
                    });
                }}),
    [](const ::testing::TestParamInfo<Content>& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvane
