// The whole island (work page and shelf) on a private X display under a real
// window manager (openbox), once with a compositing manager and once without:
// the pointer really moves over the island and really clicks, so whatever
// window lies on top under it is what receives the click. Timers run on the
// manual scheduler; waits are for X events, with a generous bound so that a
// click that never arrives fails instead of hanging.

#include "../../Panel/tests/PanelTestSupport.h"
#include "tests/support/ScopedEnvironment.h"
#include "IslandWithTodayPage.h"

#include "CorvaneIsland/Island/ShelfIslandController.h"
#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/Alert.h"
#include "CorvaneIsland/Kit/IslandDialog.h"
#include "CorvaneIsland/Panel/TodayWorkPage.h"
#include "CorvaneIsland/Runtime/HostWorkFileController.h"
#include "platform/WindowCompositing.h"
#include "platform/Workspace.h"
#include "tests/support/X11Display.h"

#include <QCursor>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace corvane::test {
namespace {

using test_support::clickPointer;
using test_support::grabScreen;
using test_support::showDesktop;
using test_support::screenPixel;
using test_support::spinUntil;
using test_support::waitUntilExposed;

ActionButton* buttonNamed(QWidget& root, const QString& text)
{
    for (ActionButton* button : root.findChildren<ActionButton*>())
        if (button->isVisible() && (button->text() == text || button->accessibleName() == text))
            return button;
    return nullptr;
}

// What one screen read across the open island's area shows while it closes.
enum class ClosingFrame {
    open,       // the open island (or what it left, not yet repainted)
    pill,       // the closed pill with its text, at its place
    misplaced,  // the pill with its text, elsewhere along the top
    blank,      // a black bar along the top without any text
    empty,      // nothing dark along the top
    solid,      // the open island's area all black, without its content
};

// area is where the island was open; pillCentre is the closed pill's centre
// inside it. The open island's top strip is black without text as well: a
// frame counts as closed only once its body shows the light desktop.
ClosingFrame classifyClosingFrame(const QImage& area, int pillCentre)
{
    int light = 0;
    int total = 0;
    for (int y = 30; y < 60; ++y)
        for (int x = 40; x < area.width() - 40; x += 2) {
            light += area.pixelColor(x, y).lightness() > 150;
            ++total;
        }
    if (light <= total * 9 / 10) {
        // The open island shows its rows' text; a panel without any is a
        // window the server cleared and nobody painted yet.
        int text = 0;
        for (int y = 30; y < area.height() - 10; y += 2)
            for (int x = 40; x < area.width() - 40; x += 2)
                text += area.pixelColor(x, y).lightness() > 120;
        return text > 20 ? ClosingFrame::open : ClosingFrame::solid;
    }
    int first = -1;
    int last = -1;
    for (int x = 0; x < area.width(); ++x)
        if (area.pixelColor(x, 10).lightness() < 40) {
            if (first < 0)
                first = x;
            last = x;
        }
    if (first < 0 || last - first < 100)
        return ClosingFrame::empty;
    // Inside the bar: its shoulders curve away from the top corners.
    int text = 0;
    for (int y = 4; y < 16; ++y)
        for (int x = first + 8; x <= last - 8; ++x)
            text += area.pixelColor(x, y).lightness() > 120;
    if (text == 0)
        return ClosingFrame::blank;
    return std::abs((first + last) / 2 - pillCentre) < 8 ? ClosingFrame::pill : ClosingFrame::misplaced;
}

// Counts one kind of event arriving at the watched object.
class EventCounter final : public QObject {
public:
    EventCounter(QEvent::Type type, int& count) : m_type(type), m_count(count) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_count += event->type() == m_type;
        return false;
    }

private:
    QEvent::Type m_type;
    int& m_count;
};

class IslandWindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(folder.isValid());
        composited = qgetenv("CORVANE_TEST_COMPOSITOR") == "1";
        // The compositing manager takes its selection a moment after it starts.
        ASSERT_TRUE(spinUntil([this] { return windowsComposited() == composited; }));
        setIslandDiagnosticSink([](const std::string&) {});
        QCursor::setPos(5, 700);

        // A light desktop under the island, so black corners or a black
        // block show on the screenshots.
        desktop = showDesktop(QColor(214, 222, 230));
        ASSERT_TRUE(desktop);

        IslandRuntimeParts parts;
        parts.makeIsland = notingController(
            rig.factory(), controller);
        parts.alerts = &rig.alerts;
        runtime = recordingRuntime(folder, events, std::move(parts));
        runtime->applySnapshot(snapshot({task("T1", "processing", "春节主图"), task("T2", "inbox", "详情页")}));
        ASSERT_TRUE(waitUntilExposed(controller->panel()));
    }
    void TearDown() override
    {
        runtime.reset();
        rig.page.reset();
        desktop.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setIslandDiagnosticSink(nullptr);
    }

    // Where the island shows on screen: under a compositor its window may
    // be larger, and see-through around it.
    QRect islandBox() const
    {
        return QRect(controller->shell().mapToGlobal(QPoint(0, 0)), controller->shell().size());
    }

    QString mode() const { return composited ? QStringLiteral("composited") : QStringLiteral("plain"); }

    void hoverOpen()
    {
        QCursor::setPos(640, 8);
        // The crossing into the pill arms the hover; when the window manager
        // stacked the pill a moment after the pointer arrived, the 0.15 s
        // pointer poll does, as it would in a running process.
        if (!spinUntil([this] { return controller->hoverTimerRunning(); }, std::chrono::seconds(2)))
            rig.scheduler.advance(std::chrono::milliseconds(150));
        ASSERT_TRUE(spinUntil([this] { return controller->hoverTimerRunning(); }));
        rig.scheduler.advance(std::chrono::milliseconds(200));
        ASSERT_TRUE(controller->expanded());
        rig.scheduler.advance(std::chrono::milliseconds(300)); // the reveal, where there is one, ends
        ASSERT_FALSE(controller->isOpening());
        ASSERT_TRUE(waitUntilExposed(controller->panel()));
    }

    // Where the island's shadow window sits in the X stack against the
    // island's own (the window manager's frame around it).
    void expectShadowDirectlyBelow()
    {
        QWidget* shadow = controller->shadow().window();
        if (!composited) {
            EXPECT_FALSE(shadow->isVisible()) << "no shadow without a compositor";
            return;
        }
        ASSERT_TRUE(shadow->isVisible());
        const std::uint32_t panel = x11RootChild(&controller->panel());
        const std::uint32_t below = x11RootChild(shadow);
        // The window manager raises the panel after we asked; the shadow follows.
        EXPECT_TRUE(spinUntil([&] {
            const std::vector<std::uint32_t> stack = x11RootStack();
            const auto p = std::find(stack.begin(), stack.end(), panel);
            const auto s = std::find(stack.begin(), stack.end(), below);
            return p != stack.end() && s != stack.end() && s + 1 == p;
        })) << "the shadow is directly below the island";
    }

    // What a person sees around the island: the screen's pixels, not the
    // window's own.
    QImage saveScreen(const QString& name)
    {
        QCoreApplication::processEvents();
        controller->panel().repaint();
        QCoreApplication::processEvents();
        const QRect area = islandBox().adjusted(-60, 0, 60, 60).intersected(QRect(0, 0, 1280, 800));
        const QImage shot = grabScreen(area);
        const QString path = QString::fromStdString(test_support::artefactFolder("island"));
        QDir().mkpath(path);
        EXPECT_TRUE(shot.save(path + "/x11-wm-" + mode() + "-" + name));
        return shot;
    }

    void moveOnto(QWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
        QCoreApplication::processEvents();
    }

    bool composited = false;
    QTemporaryDir folder;
    IslandWithTodayPage rig;
    std::unique_ptr<QWidget> desktop;
    std::vector<QJsonObject> events;
    std::unique_ptr<IslandRuntime> runtime;
    IslandController* controller = nullptr;
};

TEST_F(IslandWindowManagerTest, HoverOpensATabTakesAClickAndLeavingCloses)
{
    // The pill is on screen (a compositor paints it a moment after it maps).
    EXPECT_TRUE(spinUntil([] {
        return screenPixel(QPoint(600, 10)).lightness() < 60;
    })) << "the collapsed island does not show";
    saveScreen("collapsed.png");
    hoverOpen();
    expectShadowDirectlyBelow();
    const QImage open = saveScreen("expanded.png");
    // The top corners beside the island's shoulders show the desktop, never
    // a black block (the shot starts 60 points left of the island).
    const QColor corner = open.pixelColor(60 + 2, open.height() - 70);
    EXPECT_GT(corner.lightness(), 150) << "a corner of the open island is dark: " << corner.name().toStdString();

    moveOnto(buttonNamed(controller->surface(), QStringLiteral("已逾期")));
    ASSERT_TRUE(clickPointer());
    ASSERT_TRUE(spinUntil([this] { return controller->workFilter() == TodayWorkFilter::overdue; }))
        << "the tab never took the click";
    EXPECT_TRUE(controller->expanded());
    saveScreen("tab-clicked.png");

    QCursor::setPos(640, 700);
    ASSERT_TRUE(spinUntil([this] { return controller->closeTimerRunning(); })) << "leaving never armed the close";
    rig.scheduler.advance(std::chrono::milliseconds(450));
    EXPECT_FALSE(controller->expanded());
    EXPECT_EQ(islandBox(), QRect(542, 0, 196, 20));
    EXPECT_FALSE(controller->shadow().window()->isVisible());
    // What was the open island's body shows the desktop again (a compositor
    // repaints the screen a moment later).
    EXPECT_TRUE(spinUntil([] {
        return screenPixel(QPoint(400, 200)).lightness() > 150;
    })) << "the closed island still shows";
    saveScreen("closed.png");
}

TEST_F(IslandWindowManagerTest, AnOpeningFrameKeepsItsContentInsideTheBackground)
{
    if (!composited)
        GTEST_SKIP() << "the reveal runs only where the panel can be seen through";
    QCursor::setPos(640, 8);
    if (!spinUntil([this] { return controller->hoverTimerRunning(); }, std::chrono::seconds(2)))
        rig.scheduler.advance(std::chrono::milliseconds(150));
    ASSERT_TRUE(spinUntil([this] { return controller->hoverTimerRunning(); }));
    rig.scheduler.advance(std::chrono::milliseconds(200));
    ASSERT_TRUE(controller->isOpening());
    // Held early in the reveal: the background has grown part of the way.
    rig.scheduler.advance(std::chrono::milliseconds(70));
    ASSERT_TRUE(controller->shell().revealing());
    QWidget& panel = controller->panel();
    const QPoint origin = panel.mapToGlobal(QPoint(0, 0));
    const QRect grown = controller->shell().currentOutline().boundingRect().toAlignedRect().translated(
        origin + controller->shell().pos());
    const QRect below = QRect(QPoint(origin.x(), grown.bottom() + 6), QPoint(origin.x() + panel.width() - 1,
                                                                              origin.y() + panel.height() - 1));
    ASSERT_GT(below.height(), 40) << "the reveal is past the point this test looks at";
    const QColor ground(214, 222, 230);
    int stray = 0;
    const bool clean = spinUntil([&] {
        panel.repaint();
        QCoreApplication::processEvents();
        const QImage shot = grabScreen(below);
        stray = 0;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2)
                stray += shot.pixelColor(x, y).rgb() != ground.rgb();
        return stray == 0;
    });
    EXPECT_TRUE(clean) << stray << " pixels of content outside the growing background";
    saveScreen("opening.png");
    rig.scheduler.advance(std::chrono::milliseconds(300));
    EXPECT_FALSE(controller->isOpening());
}

TEST_F(IslandWindowManagerTest, TheChevronAndSeeAllTakeClicks)
{
    hoverOpen();
    moveOnto(buttonNamed(controller->surface(), QStringLiteral("查看全部")));
    const std::size_t before = events.size();
    ASSERT_TRUE(clickPointer());
    ASSERT_TRUE(spinUntil([&] { return events.size() > before; })) << "查看全部 never took the click";
    EXPECT_FALSE(controller->expanded()) << "查看全部 closes the island";

    QCursor::setPos(640, 700); // away and back: hovering reopens only after leaving
    ASSERT_TRUE(spinUntil([this] { return !controller->pointerInsidePanel(); }));
    rig.scheduler.advance(std::chrono::milliseconds(150));
    hoverOpen();
    moveOnto(buttonNamed(controller->panel(), QStringLiteral("收起灵动岛")));
    ASSERT_TRUE(clickPointer());
    ASSERT_TRUE(spinUntil([this] { return !controller->expanded(); })) << "the chevron never took the click";
}

TEST_F(IslandWindowManagerTest, AnAlertHasRoundCornersWithOrWithoutACompositor)
{
    IslandAlert alert(QStringLiteral("操作未完成"), QStringLiteral("附件已添加，但需求状态没有更新。"),
                      {QStringLiteral("好")}, rig.kit);
    QWidget* window = alert.dialog().window;
    alert.dialog().show(nullptr, false);
    ASSERT_TRUE(waitUntilExposed(*window));
    const QRect frame = window->geometry();
    // The outermost corner pixel lies outside the rounded outline: the desktop
    // shows there, not black.
    EXPECT_TRUE(spinUntil([&] {
        const QImage shot = grabScreen(frame);
        return QColor(shot.pixel(1, 1)).lightness() > 150 && QColor(shot.pixel(frame.width() / 2, 30)).lightness() < 100;
    })) << "a dark corner or no dialog";
    const QImage shot = grabScreen(frame.adjusted(-10, -10, 10, 10));
    EXPECT_TRUE(shot.save(QString::fromStdString(test_support::artefactFolder("island")) + "/x11-wm-" + mode() + "-alert.png"));
    window->close();
}

TEST_F(IslandWindowManagerTest, EveryFrameOfAClosingShowsTheOpenIslandOrThePill)
{
    if (composited)
        GTEST_SKIP() << "the bar showed only without a compositor, which also draws the root from its own picture";
    // Another connection reads the screen all through each close, as fast as
    // the server answers, while the event loop runs as in a running process.
    // The root itself shows the desktop's colour here: what a closing window
    // uncovers is repainted by the server, not by this busy process.
    ASSERT_TRUE(test_support::setRootBackground(QColor(214, 222, 230)));
    desktop->hide();
    const QString folder = QString::fromStdString(test_support::artefactFolder("island"));
    QDir().mkpath(folder);
    int blank = 0;
    int misplaced = 0;
    int solid = 0;
    bool savedBlank = false;
    bool savedSolid = false;
    for (int close = 0; close < 12; ++close) {
        SCOPED_TRACE(close);
        QCursor::setPos(640, 700);
        ASSERT_TRUE(spinUntil([this] { return !controller->pointerInsidePanel(); }));
        rig.scheduler.advance(std::chrono::milliseconds(150));
        hoverOpen();
        const QRect open = islandBox();
        ASSERT_TRUE(spinUntil([&] { return classifyClosingFrame(grabScreen(open), 0) == ClosingFrame::open; }));
        QCursor::setPos(640, 700);
        ASSERT_TRUE(spinUntil([this] { return controller->closeTimerRunning(); }));

        test_support::ScreenSampler sampler(open);
        ASSERT_TRUE(sampler.running());
        QEventLoop loop;
        QTimer::singleShot(0, [this] {
            rig.scheduler.advance(std::chrono::milliseconds(450));
            // The main thread may stay busy for a moment after a close; the
            // window manager moves the window meanwhile.
            QThread::msleep(40);
        });
        QTimer::singleShot(300, &loop, &QEventLoop::quit);
        loop.exec();
        const std::vector<QImage> frames = sampler.stop();
        ASSERT_FALSE(controller->expanded());
        ASSERT_FALSE(frames.empty());
        const int pillCentre = islandBox().center().x() - open.left();
        EXPECT_EQ(classifyClosingFrame(frames.back(), pillCentre), ClosingFrame::pill) << "the closed pill does not show";
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const ClosingFrame frame = classifyClosingFrame(frames[i], pillCentre);
            blank += frame == ClosingFrame::blank;
            misplaced += frame == ClosingFrame::misplaced;
            solid += frame == ClosingFrame::solid;
            if (frame == ClosingFrame::solid && !savedSolid)
                savedSolid = frames[i].save(folder + "/x11-wm-" + mode() + "-closing-solid.png");
            if (frame == ClosingFrame::blank && !savedBlank)
                savedBlank = frames[i].save(folder + "/x11-wm-" + mode() + "-closing-blank.png");
            // The first frame that shows the pill: what the close looks like.
            const bool firstPill = frame == ClosingFrame::pill
                                   && (i == 0 || classifyClosingFrame(frames[i - 1], pillCentre) != ClosingFrame::pill);
            if (close == 0 && firstPill) {
                EXPECT_TRUE(frames[i].save(folder + "/x11-wm-" + mode() + "-closing.png"));
            }
        }
    }
    EXPECT_EQ(blank, 0) << "frames with a blank black bar while closing";
    EXPECT_EQ(misplaced, 0) << "frames with the pill away from its place while closing";
    EXPECT_EQ(solid, 0) << "frames with a solid black panel while closing";
}

// A frame of an opening that shows a light block where the island grows:
// the share of the area whiter than the desktop under it.
double whiteShare(const QImage& area)
{
    int white = 0;
    int total = 0;
    for (int y = 0; y < area.height(); y += 3)
        for (int x = 0; x < area.width(); x += 3) {
            white += area.pixelColor(x, y).lightness() > 240;
            ++total;
        }
    return total ? double(white) / total : 0;
}

// Many openings: a frame that went wrong showed in about one opening of
// twenty, and forty openings catch that nearly always (1 - 0.95^40 = 87 %).
constexpr int kOpenings = 40;

TEST_F(IslandWindowManagerTest, NoFrameOfAnOpeningShowsAWhiteBlockOrLosesTheIsland)
{
    // Another connection reads the screen all through each opening, as fast
    // as the server answers, while the event loop runs as in a running
    // process; the reveal's frames come from the scheduler, one every 16 ms.
    // A window that grew showed the window manager's frame, white, around
    // the pill for a frame before the window caught up: under a compositor in
    // about one opening of twenty, on the plain desktop under load in about
    // one of two hundred.
    const QString folder = QString::fromStdString(test_support::artefactFolder("island"));
    QDir().mkpath(folder);
    int white = 0;
    int missing = 0;
    bool savedWhite = false;
    bool savedMissing = false;
    for (int opening = 0; opening < kOpenings; ++opening) {
        SCOPED_TRACE(opening);
        QCursor::setPos(640, 700);
        ASSERT_TRUE(spinUntil([this] { return !controller->pointerInsidePanel(); }));
        ASSERT_FALSE(controller->expanded());
        // The pill alone shows; the desktop where the island will open.
        ASSERT_TRUE(spinUntil([] { return screenPixel(QPoint(400, 200)).lightness() > 150; }));
        const QRect area(640 - 424, 0, 848, 362);
        // ... and the pill is drawn again after the last closing, so a frame
        // without it below belongs to this opening.
        ASSERT_TRUE(spinUntil([&area] {
            return screenPixel(area.topLeft() + QPoint(375, 10)).lightness() <= 150 &&
                   screenPixel(area.topLeft() + QPoint(470, 10)).lightness() <= 150;
        }));

        test_support::ScreenSampler sampler(area);
        ASSERT_TRUE(sampler.running());
        QEventLoop loop;
        QTimer::singleShot(0, [this] { controller->expand(IslandPage::home, ExpandTrigger::direct); });
        QTimer frames;
        QObject::connect(&frames, &QTimer::timeout, [this] { rig.scheduler.advance(std::chrono::milliseconds(16)); });
        frames.start(16);
        QTimer::singleShot(450, &loop, &QEventLoop::quit);
        loop.exec();
        frames.stop();
        const std::vector<QImage> shots = sampler.stop();
        ASSERT_TRUE(controller->expanded());
        ASSERT_EQ(islandBox(), area) << "the open island is elsewhere";
        ASSERT_FALSE(shots.empty());
        bool whiteHere = false;
        bool missingHere = false;
        for (const QImage& shot : shots) {
            if (whiteShare(shot) >= 0.2) {
                whiteHere = true;
                if (!savedWhite)
                    savedWhite = shot.save(folder + "/x11-wm-" + mode() + "-opening-white.png");
            }
            // Either side of the pill's text: dark in the pill and in the
            // open island alike, the desktop's light where neither shows.
            if (shot.pixelColor(375, 10).lightness() > 150 && shot.pixelColor(470, 10).lightness() > 150) {
                missingHere = true;
                if (!savedMissing)
                    savedMissing = shot.save(folder + "/x11-wm-" + mode() + "-opening-missing.png");
            }
        }
        white += whiteHere;
        missing += missingHere;
        if (opening == 0) {
            EXPECT_TRUE(shots.back().save(folder + "/x11-wm-" + mode() + "-opened.png"));
        }
        controller->collapse();
        ASSERT_TRUE(spinUntil([] { return screenPixel(QPoint(400, 200)).lightness() > 150; }));
    }
    EXPECT_EQ(white, 0) << "of " << kOpenings << " openings showed a white block (saved as ...-opening-white.png)";
    EXPECT_EQ(missing, 0) << "of " << kOpenings << " openings lost the island for a frame (...-opening-missing.png)";
}

// The collapsed island's window may reach beyond the pill (see-through under
// a compositor): the pointer beside the pill still reaches what lies below.
TEST_F(IslandWindowManagerTest, ClicksBesideTheCollapsedPillReachTheWindowBelow)
{
    int presses = 0;
    EventCounter counter(QEvent::MouseButtonPress, presses);
    desktop->installEventFilter(&counter);
    for (const QPoint at : {QPoint(400, 200), QPoint(760, 8), QPoint(520, 30), QPoint(1000, 340)}) {
        SCOPED_TRACE(::testing::PrintToString(std::make_pair(at.x(), at.y())));
        const int before = presses;
        QCursor::setPos(at);
        QCoreApplication::processEvents();
        ASSERT_TRUE(clickPointer());
        EXPECT_TRUE(spinUntil([&] { return presses > before; })) << "the click never reached the desktop";
        rig.scheduler.advance(std::chrono::milliseconds(450));
        EXPECT_FALSE(controller->expanded());
        EXPECT_FALSE(controller->hoverTimerRunning());
    }
    // The pill itself still takes the pointer.
    hoverOpen();
    EXPECT_TRUE(controller->expanded());
}

} // namespace
} // namespace corvane::test
