// The capture on a real X11 display (a private virtual display started by the
// test's wrapper): real overlay windows, real mouse and key events, the real
// screenshot tool or small stand-in scripts, and the PNG it leaves.

#include "CorvaneCaptureComponent/Capture/CaptureController.h"
#include "CorvaneCaptureComponent/Capture/CaptureControllerX11.h"
#include "CorvaneCaptureComponent/Capture/CaptureGeometry.h"
#include "CorvaneCaptureComponent/Capture/SelectionOverlay.h"
#include "CorvaneCaptureComponent/Capture/tests/CaptureTestApp.h"

#include "platform/Scheduler.h"
#include "tests/support/EventLoopWaits.h"
#include "tests/support/ScopedEnvironment.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <future>
#include <thread>
#include <cstdlib>
#include <fstream>

namespace corvane {
namespace {

using namespace std::chrono_literals;

// A colour that differs for every pixel of the test area, so a shifted or
// scaled capture cannot match by chance.
QRgb patternAt(int x, int y)
{
    // One step right adds 7 to red and 3 to blue, and one step down adds 1 to red, 5 to green and
    // 3 to blue, each modulo 256. A capture that is off by one pixel therefore differs nearly
    // everywhere it is compared.
    return qRgb((x * 7 + y) % 256, (y * 5 + x / 3) % 256, ((x + y) * 3) % 256);
}

// How many pixels of image differ from the pattern at origin onwards.
int pixelsOffPattern(const QImage& image, QPoint origin)
{
    // The image's pixel (0, 0) is compared with the screen point origin. The mask leaves out
    // alpha, which the pattern sets to opaque.
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != (patternAt(origin.x() + x, origin.y() + y) & 0xffffff))
                ++wrong;
    return wrong;
}

// A borderless window that shows the pattern for the part of the screen it covers. Colours are
// worked out from screen coordinates, not window ones, so a test can predict any covered pixel
// from patternAt alone, wherever the window stands.
class PatternWindow : public QWidget {
public:
    explicit PatternWindow(const QRect& geometry)
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setGeometry(geometry);
        // Drawn once up front, so a repaint is a plain copy of the picture.
        m_image = QImage(geometry.size(), QImage::Format_RGB32);
        for (int y = 0; y < geometry.height(); ++y)
            for (int x = 0; x < geometry.width(); ++x)
                m_image.setPixel(x, y, patternAt(geometry.x() + x, geometry.y() + y));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};

// Reads the screen itself rather than the window, which tells whether the pattern has really
// arrived there and nothing covers it. It looks at every seventh pixel in both directions, which
// keeps it cheap enough to poll. The area must lie inside the primary screen, with one pixel to a
// point.
bool screenShowsPattern(const QRect& area)
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    for (int y = area.top(); y <= area.bottom(); y += 7)
        for (int x = area.left(); x <= area.right(); x += 7)
            if ((shot.pixel(x, y) & 0xffffff) != (patternAt(x, y) & 0xffffff))
                return false;
    return true;
}

using test_support::spinUntil;

QString screenshotTool()
{
    return QString::fromStdString(test_support::requiredEnvironment("CORVANE_SCREENSHOT_TOOL"));
}

// Counts the completions besides keeping the latest outcome, so a test can tell a capture that
// completed twice from one that completed once.
struct Recorded {
    int calls = 0;
    test::EndedCapture outcome;
};

// Runs a controller on a hand-driven clock with real windows and processes. Pauses, time-outs and
// kills happen when a test calls m_scheduler.advance(), while painting, tool exits and deletions
// need the event loop, hence spinUntil. The usual course is controller().start(), drag(),
// runToolAfterSelection(), then a wait until m_result.calls goes up.
class CaptureControllerTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // Comes first because the platform name below belongs to the running application.
        test::captureTestApp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run through run-under-xvfb.sh";
        ASSERT_TRUE(m_dir.isValid());
        // Unsets the variable, so a value in the developer's own environment does not change what
        // the tests see.
        m_timing.emplace("CORVANE_CAPTURE_TIMING", std::nullopt);
    }

    void TearDown() override
    {
        // The controller goes before the rest of the fixture. Its callbacks write to m_timingLines
        // and m_result, which are declared after it and would otherwise be destroyed while it
        // still exists.
        m_controller.reset();
        // Panels and tool processes delete themselves on the event loop.
        QTest::qWait(0);
        m_timing.reset();
    }

    // Builds a fresh controller and replaces the one before it, so references from an earlier call
    // are no longer valid. m_screens and m_staging are read here and have to be set before the
    // call.
    CaptureController& controller(const QString& tool = screenshotTool())
    {
        CaptureController::Configuration configuration;
        configuration.screenshotTool = tool;
        configuration.stagingDirectory = m_staging.isEmpty() ? m_dir.filePath("staging") : m_staging;
        configuration.timingOutput = [this](const std::string& line) { m_timingLines.push_back(line); };
        // Left alone when the test sets no screens, so the configuration keeps its own default.
        if (m_screens)
            configuration.screens = m_screens;
        // The new controller is built before the assignment destroys the old one, so for a moment
        // both exist.
        m_controller = std::make_unique<CaptureController>(m_scheduler, configuration);
        return *m_controller;
    }

    // The "out" folder is not made here. Tests that do not create it themselves rely on the
    // capture to do so.
    QUrl output(const char* name = "out/capture.png") const { return QUrl::fromLocalFile(m_dir.filePath(name)); }

    // The completion adds to m_result through this, so tests that start several captures reset
    // m_result in between to count each one from zero.
    CaptureController::Completion recorder() { return [this](const CaptureOutcome& o) { ++m_result.calls; m_result.outcome = test::EndedCapture::of(o); }; }

    // The primary screen's panel is first in the list. Gives null once the panels are gone, that
    // is, after a selection or a cancel.
    CaptureSelectionView* primaryView()
    {
        const auto panels = m_controller->panels();
        return panels.empty() ? nullptr : panels.front()->view();
    }

    // A drag on the primary screen's overlay, in its view coordinates.
    void drag(QPoint from, QPoint to)
    {
        CaptureSelectionView* view = primaryView();
        // A failed ASSERT leaves this helper but not the test that called it, so the test's own
        // checks afterwards still run.
        ASSERT_NE(view, nullptr);
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        // A stop halfway makes it a drag with a move in progress: from (10, 10) to (60, 60) it
        // passes (35, 35).
        QTest::mouseMove(view, (from + to) / 2);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    }

    // After a selection: wait until the overlays are off the screen, then let
    // the short pause before the tool pass.
    void runToolAfterSelection(const QRect& mustShow = {})
    {
        ASSERT_TRUE(spinUntil([&] { return m_controller->panels().empty(); }));
        // Closed panels may still be visible for a moment. When the captured pixels matter, wait
        // until the pattern shows through again, or the overlay could end up in the picture.
        if (!mustShow.isNull()) {
            ASSERT_TRUE(spinUntil([&] { return screenShowsPattern(mustShow); }));
        }
        // Moves the manual clock past the pause, which starts the tool. Until then the pause is
        // the one task pending.
        m_scheduler.advance(150ms);
    }

    QString script(const char* name, const std::string& body)
    {
        const QString path = m_dir.filePath(name);
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it can be run.
        std::ofstream(path.toStdString()) << "#!/bin/sh\n" << body << "\n";
        ::chmod(path.toLocal8Bit().constData(), 0700);
        return path;
    }

    // Looks in the default staging folder, so a test that sets m_staging has to list its own
    // folder. A folder that does not exist gives an empty list.
    QStringList stagingLeftovers() const
    {
        return QDir(m_dir.filePath("staging")).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_dir;
    std::optional<test_support::ScopedEnvironment> m_timing; // unset for each case, put back after it
    // Declared before the controller that is built on it, and so destroyed after it.
    ManualScheduler m_scheduler;
    std::unique_ptr<CaptureController> m_controller;
    std::function<ScreenSpace()> m_screens;
    QString m_staging; // empty: a folder beside the output
    std::vector<std::string> m_timingLines;
    Recorded m_result;
};

TEST_F(CaptureControllerTest, CapturesExactlyTheDraggedRegion)
{
    PatternWindow pattern(QRect(100, 80, 600, 400));
    pattern.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pattern));
    // Exposed means the window is mapped, not that its pixels have reached the screen, so wait for
    // the pixels too.
    ASSERT_TRUE(spinUntil([] { return screenShowsPattern(QRect(100, 80, 600, 400)); }));

    controller().start(output(), nullptr, recorder());
    ASSERT_TRUE(m_controller->isActive());
    ASSERT_EQ(m_controller->panels().size(), 1u);
    CaptureSelectionView* view = primaryView();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));

    // Mid-drag, the overlay as the user sees it, kept for a person to look at.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(150, 120));
    // The drag goes from (150, 120) to (351, 261), so the region is 351 - 150 = 201 wide and 261 -
    // 120 = 141 high. Odd sizes would bring out a halved or rounded edge.
    QTest::mouseMove(view, QPoint(351, 261));
    ASSERT_TRUE(view->grab().save(test::artefactPath("overlay-drag.png")));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(351, 261));
    // Letting go of the button accepts the selection but does not complete the capture. That waits
    // for the tool's file.
    EXPECT_EQ(m_result.calls, 0);

    runToolAfterSelection(QRect(150, 120, 201, 141));
    ASSERT_TRUE(spinUntil([&] { return m_result.calls > 0; }));
    ASSERT_EQ(m_result.calls, 1);
    ASSERT_EQ(m_result.outcome.kind, test::EndedCapture::Kind::captured) << m_result.outcome.message.toStdString();
    // Global coordinates: y up from the bottom of the 800-point-high screen.
    EXPECT_EQ(m_result.outcome.rect, QRectF(150, 800 - 261, 201, 141));
    EXPECT_EQ(m_result.outcome.releasePoint, QPointF(351, 800 - 261));
    EXPECT_EQ(m_result.outcome.outputURL, output());

    QImage png(m_dir.filePath("out/capture.png"), "PNG");
    ASSERT_EQ(png.size(), QSize(201, 141));
    // Compares the whole picture without tolerance, so a shift, a scaling or a remnant of the
    // overlay fails the test.
    EXPECT_EQ(pixelsOffPattern(png, QPoint(150, 120)), 0);
    png.save(test::artefactPath("captured-region.png"));

    EXPECT_TRUE(stagingLeftovers().isEmpty());
    struct stat st {};
    ASSERT_EQ(::stat(m_dir.filePath("staging").toLocal8Bit().constData(), &st), 0);
    // The mask drops the file type bits. The staging folder must be open to its owner alone, and
    // so must the finished file, even after it was moved out of that folder.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(m_dir.filePath("out/capture.png").toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// The pixels read for a region, straight from the X server or composed where
// the region leaves the screen, against the pattern shown there.
TEST_F(CaptureControllerTest, GrabbedRegionsMatchTheScreenPixelForPixel)
{
    // The whole virtual display, so a point outside this rectangle is also off the screen.
    const QRect shown(0, 0, 1280, 800);
    PatternWindow pattern(shown);
    pattern.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pattern));
    ASSERT_TRUE(spinUntil([&] { return screenShowsPattern(shown); }));

    struct Row {
        const char* name;
        QRect region;
    };
    const Row rows[] = {
        {"inside", QRect(333, 211, 97, 45)},
        {"one pixel", QRect(640, 400, 1, 1)},
        {"top-left corner", QRect(0, 0, 50, 30)},
        {"bottom-right corner", QRect(1230, 770, 50, 30)},
        {"whole screen", shown},
        {"past the left and top edges", QRect(-20, -10, 60, 40)},
        {"past the right edge", QRect(1250, 300, 64, 20)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage image = grabDesktopRegion(row.region);
        // A region that reaches past the edge keeps its full size instead of being cut down to the
        // visible part.
        ASSERT_EQ(image.size(), row.region.size());
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QPoint at = row.region.topLeft() + QPoint(x, y);
                // Off-screen points must be black. For the region at (-20, -10), image pixel (0,
                // 0) is black and pixel (20, 10) is the screen's (0, 0). For the one at x = 1250,
                // the last 34 of 64 columns are black.
                const QRgb expected = shown.contains(at) ? patternAt(at.x(), at.y()) : qRgb(0, 0, 0);
                // Compares alpha as well: both the screen's pixels and the black filling have to
                // be opaque.
                if (image.pixel(x, y) != (expected | 0xff000000u))
                    ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    // With no overlap at all there is a null image rather than a black one, which the screenshot
    // tool relies on to report that there is nothing to capture.
    EXPECT_TRUE(grabDesktopRegion(QRect(2000, 2000, 10, 10)).isNull());

    // The direct read serves a region inside the screen and refuses one
    // reaching past the root window (the composed path covers those).
    const QImage direct = x11::grabRootRectangle(QRect(333, 211, 97, 45));
    ASSERT_EQ(direct.format(), QImage::Format_RGB32);
    EXPECT_EQ(direct, grabDesktopRegion(QRect(333, 211, 97, 45)));
    // Pixel (5, 7) of a region at (333, 211) is the screen point (338, 218), whose pattern colour
    // is red 24, green 178, blue 132.
    EXPECT_EQ(direct.pixel(5, 7), patternAt(338, 218) | 0xff000000u);
    EXPECT_TRUE(x11::grabRootRectangle(QRect(1250, 300, 64, 20)).isNull());
    // An empty rectangle is refused too.
    EXPECT_TRUE(x11::grabRootRectangle(QRect(10, 10, 0, 5)).isNull());
}

// The tool favours speed: zlib's header in the first data chunk names the
// fastest levels (FLEVEL 0), its first block is compressed rather than
// stored (level 0), and the picture is the screen's.
TEST_F(CaptureControllerTest, TheToolWritesItsPngAtTheFastestLevel)
{
    const QRect shown(0, 0, 400, 300);
    PatternWindow pattern(shown);
    pattern.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pattern));
    ASSERT_TRUE(spinUntil([&] { return screenShowsPattern(shown); }));

    const QString out = m_dir.filePath("tool.png");
    // Runs the real tool and waits for it. The result is its exit status, or a negative number if
    // it could not start or crashed, so 0 rules those out as well. This thread paints nothing
    // meanwhile, which is why the pattern had to be on the screen already.
    ASSERT_EQ(QProcess::execute(screenshotTool(),
                                {"-x", "-t", "png", "-R", "10,20,300,200", out}),
              0);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Finds the chunk's type field. The chunk's data starts four bytes further on, with the two
    // zlib header bytes and then the first deflate block.
    const qsizetype idat = bytes.indexOf("IDAT");
    ASSERT_GT(idat, 0);
    ASSERT_GE(bytes.size(), idat + 6);
    const auto cmf = static_cast<unsigned char>(bytes[idat + 4]);
    const auto flg = static_cast<unsigned char>(bytes[idat + 5]);
    EXPECT_EQ(cmf & 0x0f, 8) << "deflate";
    EXPECT_EQ(flg >> 6, 0) << "compression level named in the zlib header";
    ASSERT_GE(bytes.size(), idat + 7);
    // The lowest bit of a deflate block marks the last block and the next two give its type, where
    // 0 means stored. Shifting by one and masking with 3 leaves the type.
    EXPECT_NE((static_cast<unsigned char>(bytes[idat + 6]) >> 1) & 3, 0) << "compressed, not stored";

    const QImage png(out, "PNG");
    ASSERT_EQ(png.size(), QSize(300, 200));
    EXPECT_EQ(pixelsOffPattern(png, QPoint(10, 20)), 0);
}

TEST_F(CaptureControllerTest, CancelsOnEscapeRightButtonAndTooSmallSelections)
{
    // The drag from (40, 40) to (140, 43) is 100 wide but only 3 high, so one side below the
    // minimum of 4 is enough to cancel. The two Escape rows differ in the target: the view itself,
    // and the window around it.
    struct Row {
        const char* name;
        std::function<void(CaptureControllerTest&)> act;
    } rows[] = {
        {"Escape on the view", [](CaptureControllerTest& t) { QTest::keyClick(t.primaryView(), Qt::Key_Escape); }},
        {"Escape through the key monitor", [](CaptureControllerTest& t) { QTest::keyClick(t.primaryView()->window(), Qt::Key_Escape); }},
        {"right button", [](CaptureControllerTest& t) { QTest::mousePress(t.primaryView(), Qt::RightButton, {}, QPoint(20, 20)); }},
        {"a click without dragging", [](CaptureControllerTest& t) { t.drag(QPoint(40, 40), QPoint(40, 40)); }},
        {"3 points high", [](CaptureControllerTest& t) { t.drag(QPoint(40, 40), QPoint(140, 43)); }},
        {"cancel()", [](CaptureControllerTest& t) { t.m_controller->cancel(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_result = {};
        controller().start(output(), nullptr, recorder());
        ASSERT_TRUE(m_controller->isActive());
        row.act(*this);
        // There is no waiting here: the completion has to run inside the action itself, with the
        // panels already gone from the list.
        EXPECT_EQ(m_result.calls, 1);
        EXPECT_EQ(m_result.outcome.kind, test::EndedCapture::Kind::cancelled);
        EXPECT_FALSE(m_controller->isActive());
        EXPECT_TRUE(m_controller->panels().empty());
        // The tool is never scheduled.
        EXPECT_EQ(m_scheduler.pendingCount(), 0u);
    }
}

TEST_F(CaptureControllerTest, KeysOtherThanEscapeAreSwallowedWhileSelecting)
{
    controller().start(output(), nullptr, recorder());
    QTest::keyClick(primaryView(), Qt::Key_A);
    // Return does not accept a selection either. The capture just goes on.
    QTest::keyClick(primaryView(), Qt::Key_Return);
    EXPECT_TRUE(m_controller->isActive());
    EXPECT_EQ(m_result.calls, 0);
    m_controller->cancel();
    EXPECT_EQ(m_result.calls, 1);
}

TEST_F(CaptureControllerTest, AFourPointSelectionIsAccepted)
{
    // The script is not meant to run. The clock stands still in this test, so the tool stays
    // behind the pause.
    controller(script("ok-empty.sh", "exit 0")).start(output(), nullptr, recorder());
    // From 10 to 14 is exactly 4 points each way, the smallest selection that is accepted.
    drag(QPoint(10, 10), QPoint(14, 14));
    EXPECT_EQ(m_result.calls, 0);
    EXPECT_EQ(m_scheduler.pendingCount(), 1u); // the pause before the tool
    // Cancelling during the pause, after the selection was accepted, still ends the capture as
    // cancelled.
    m_controller->cancel();
    EXPECT_EQ(m_result.outcome.kind, test::EndedCapture::Kind::cancelled);
}

TEST_F(CaptureControllerTest, DisplayChangeEndsTheSessionWhileSelectingAndWhileTheToolRuns)
{
    controller().start(output(), nullptr, recorder());
    // The signal is emitted by hand with an unchanged geometry. The handler runs within the emit,
    // so the outcome can be checked on the next line.
    Q_EMIT QGuiApplication::primaryScreen()->geometryChanged(QGuiApplication::primaryScreen()->geometry());
    ASSERT_EQ(m_result.calls, 1);
    EXPECT_EQ(m_result.outcome.kind, test::EndedCapture::Kind::failed);
    EXPECT_EQ(m_result.outcome.message, CaptureText::displayChanged);
    EXPECT_TRUE(m_controller->panels().empty());

    // A tool that writes its file only after a while, then a display change.
    m_result = {};
    // The gate file is not created in this test, so the tool is still looping when the display
    // change arrives.
    const QString gate = m_dir.filePath("gate");
    const QString tool = script("slow.sh", "while [ ! -e '" + gate.toStdString() + "' ]; do sleep 0.05; done\n"
                                           "cp '" + m_dir.filePath("sample.png").toStdString() + "' \"$6\"\n");
    QImage(8, 8, QImage::Format_RGB32).save(m_dir.filePath("sample.png"));
    controller(tool).start(output(), nullptr, recorder());
    drag(QPoint(10, 10), QPoint(60, 60));
    runToolAfterSelection();
    // The tool was started by the pause running out and has not written anything. The change must
    // end the session now and not when the tool exits.
    Q_EMIT QGuiApplication::primaryScreen()->geometryChanged(QGuiApplication::primaryScreen()->geometry());
    ASSERT_EQ(m_result.calls, 1);
    EXPECT_EQ(m_result.outcome.message, CaptureText::displayChanged);
    EXPECT_FALSE(QFile::exists(output().toLocalFile()));
}

TEST_F(CaptureControllerTest, AHangingToolTimesOutAndIsKilledASecondAfterTheTerminateRequest)
{
    const QString pidFile = m_dir.filePath("pid");
    // Ignores the terminate request, so only the kill ends it.
    const QString tool = script("hang.sh", "trap '' TERM\necho $$ > '" + pidFile.toStdString() + "'\nexec sleep 120");
    controller(tool).start(output(), nullptr, recorder());
    drag(QPoint(10, 10), QPoint(60, 60));
    runToolAfterSelection();
    // Waits for content and not just for the file, since the shell creates it empty before echo
    // writes. Once the number is there the trap is in place as well. A terminate request before
    // that would end the script and spoil the test.
    ASSERT_TRUE(spinUntil([&] { return QFile(pidFile).size() > 0; }));
    QFile f(pidFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const pid_t pid = f.readAll().trimmed().toInt();
    ASSERT_GT(pid, 0);

    // Stops one millisecond short of the 12 seconds the tool is given, to show that the limit is
    // neither shorter nor longer.
    m_scheduler.advance(11999ms);
    EXPECT_EQ(m_result.calls, 0);
    m_scheduler.advance(1ms);
    ASSERT_EQ(m_result.calls, 1);
    EXPECT_EQ(m_result.outcome.kind, test::EndedCapture::Kind::failed);
    EXPECT_EQ(m_result.outcome.message, CaptureText::toolTimedOut);

    // Terminate was asked for and ignored; the kill comes a second later.
    QTest::qWait(0);
    // Signal 0 sends nothing and only asks whether the process exists, so this shows that the tool
    // survived the terminate request.
    EXPECT_EQ(::kill(pid, 0), 0);
    m_scheduler.advance(1000ms);
    // The entry under /proc stays until the parent has collected the exit status, so its absence
    // shows the process was both killed and reaped.
    ASSERT_TRUE(spinUntil([&] { return !QFile::exists(QStringLiteral("/proc/%1").arg(pid)); }));
    // The late kill and the exit that follows belong to a session already reported, and must not
    // complete it a second time.
    EXPECT_EQ(m_result.calls, 1);
    EXPECT_TRUE(stagingLeftovers().isEmpty());
}

TEST_F(CaptureControllerTest, ToolFailuresGiveTheirTexts)
{
    QImage(8, 8, QImage::Format_RGB32).save(m_dir.filePath("sample.png"));
    const std::string sample = m_dir.filePath("sample.png").toStdString();
    // A capture counts only if the tool exits with 0 and leaves a readable image. The row that
    // copies a good picture and then exits with 3 shows that the file alone is not enough.
    struct Row {
        const char* name;
        QString tool;
        QString expected; // whole text, or prefix when prefixOnly
        bool prefixOnly;
        CaptureFailure failure;
    } rows[] = {
        {"exit 0 without a file", script("none.sh", "exit 0"), CaptureText::invalidScreenshot, false,
         CaptureFailure::invalidScreenshot},
        {"non-zero exit with a file", script("fail.sh", "cp '" + sample + "' \"$6\"; exit 3"), CaptureText::invalidScreenshot,
         false, CaptureFailure::invalidScreenshot},
        {"a file that is no image", script("junk.sh", "echo junk > \"$6\""), CaptureText::invalidScreenshot, false,
         CaptureFailure::invalidScreenshot},
        {"no such program", m_dir.filePath("missing-tool"), CaptureText::toolLaunchFailedPrefix, true,
         CaptureFailure::toolLaunchFailed},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_result = {};
        controller(row.tool).start(output(), nullptr, recorder());
        drag(QPoint(10, 10), QPoint(60, 60));
        runToolAfterSelection();
        ASSERT_TRUE(spinUntil([&] { return m_result.calls > 0; }));
        EXPECT_EQ(m_result.calls, 1);
        EXPECT_EQ(m_result.outcome.kind, test::EndedCapture::Kind::failed);
        EXPECT_EQ(m_result.outcome.code, static_cast<int>(row.failure));
        if (row.prefixOnly) {
            EXPECT_TRUE(m_result.outcome.message.startsWith(row.expected)) << m_result.outcome.message.toStdString();
            // Something has to follow the prefix, namely the reason the launch failed.
            EXPECT_GT(m_result.outcome.message.size(), row.expected.size());
        } else {
            EXPECT_EQ(m_result.outcome.message, row.expected);
        }
        EXPECT_FALSE(QFile::exists(output().toLocalFile()));
        EXPECT_TRUE(stagingLeftovers().isEmpty()) << stagingLeftovers().join(' ').toStdString();
        // The time-out must be called off once the tool has ended, or it would fire on a finished
        // session.
        EXPECT_EQ(m_scheduler.pendingCount(), 0u);
    }
}

TEST_F(CaptureControllerTest, AStagingFolderOpenToOthersKeepsTheToolFromStarting)
{
    m_staging = m_dir.filePath("open-staging");
    ASSERT_TRUE(QDir().mkpath(m_staging));
    // Set explicitly, because the mode that mkpath gives depends on the umask.
    ASSERT_EQ(::chmod(QFile::encodeName(m_staging).constData(), 0755), 0);
    const QString ran = m_dir.filePath("ran");
    // The script leaves a mark if it is run at all, so the missing file further down proves that
    // the tool was not started.
    controller(script("mark.sh", "touch '" + ran.toStdString() + "'")).start(output(), nullptr, recorder());
    drag(QPoint(10, 10), QPoint(60, 60));
    runToolAfterSelection();
    // Checked without spinning the event loop: the refusal happens while the clock is moved,
    // before any process exists.
    ASSERT_EQ(m_result.calls, 1);
    EXPECT_EQ(m_result.outcome.message, CaptureText::toolLaunchFailedPrefix + QStringLiteral("create private folder ")
                                            + m_staging + QStringLiteral(": File exists"));
    EXPECT_FALSE(QFile::exists(ran));
    // The folder is refused as it stands and nothing is put into it.
    EXPECT_TRUE(QDir(m_staging).isEmpty());
    EXPECT_EQ(m_scheduler.pendingCount(), 0u);
}

TEST_F(CaptureControllerTest, ASelectionOnAScreenLeftOfThePrimaryHasANegativeRegion)
{
    // The display split in two: the primary on the right half, another
    // screen on the left half, so global x is negative there.
    m_screens = [] { return ScreenSpace({QRect(0, 0, 640, 800), QRect(640, 0, 640, 800)}, 1); };
    QImage(8, 8, QImage::Format_RGB32).save(m_dir.filePath("sample.png"));
    const QString regionFile = m_dir.filePath("region");
    const QString tool = script("record.sh", "echo \"$5\" > '" + regionFile.toStdString() + "'\ncp '"
                                                 + m_dir.filePath("sample.png").toStdString() + "' \"$6\"");
    QCursor::setPos(100, 100);
    // The pointer moves by way of the X server, so wait until the new place is reported. The
    // controller uses it at the start to choose the panel for the keyboard.
    ASSERT_TRUE(spinUntil([] { return QCursor::pos() == QPoint(100, 100); }));
    controller(tool).start(output(), nullptr, recorder());
    const auto panels = m_controller->panels();
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0]->geometry(), QRect(640, 0, 640, 800)); // primary first
    EXPECT_EQ(panels[1]->geometry(), QRect(0, 0, 640, 800));
    // The panel under the mouse takes the keyboard.
    EXPECT_EQ(QWidget::keyboardGrabber(), panels[1]->view());

    CaptureSelectionView* left = panels[1]->view();
    // View coordinates on the left panel. That screen begins 640 points left of the primary, so x
    // = 100 becomes 100 - 640 = -540.
    QTest::mousePress(left, Qt::LeftButton, {}, QPoint(100, 120));
    QTest::mouseMove(left, QPoint(300, 250));
    // The release is further on than the last move, so the expected size of 300 by 200 holds only
    // if the release point itself ends the selection.
    QTest::mouseRelease(left, Qt::LeftButton, {}, QPoint(400, 320));
    runToolAfterSelection();
    ASSERT_TRUE(spinUntil([&] { return m_result.calls > 0; }));
    ASSERT_EQ(m_result.outcome.kind, test::EndedCapture::Kind::captured) << m_result.outcome.message.toStdString();
    // Here y counts up from the bottom of the primary: 800 - 320 = 480. The release point is (400
    // - 640, 800 - 320) = (-240, 480).
    EXPECT_EQ(m_result.outcome.rect, QRectF(-540, 480, 300, 200));
    EXPECT_EQ(m_result.outcome.releasePoint, QPointF(-240, 480));
    QFile region(regionFile);
    ASSERT_TRUE(region.open(QIODevice::ReadOnly));
    // The tool counts y downwards from the primary's top-left corner, so it gets the top edge at
    // 120 where the outcome has 480.
    EXPECT_EQ(region.readAll().trimmed(), "-540,120,300,200");
}

TEST_F(CaptureControllerTest, AToolThatWritesAfterTheSessionEndedLeavesNoStagingFile)
{
    QImage(8, 8, QImage::Format_RGB32).save(m_dir.filePath("sample.png"));
    const QString gate = m_dir.filePath("gate");
    // Ignores the terminate request and writes its file once the gate opens.
    const QString written = m_dir.filePath("written");
    const QString ready = m_dir.filePath("ready");
    // The ready file is touched after the trap is set, so a test that has seen it can end the
    // session without the terminate request stopping the script.
    const QString tool = script("late.sh", "trap '' TERM\ntouch '" + ready.toStdString() + "'\nwhile [ ! -e '" + gate.toStdString()
                                               + "' ]; do sleep 0.02; done\ncp '"
                                               + m_dir.filePath("sample.png").toStdString() + "' \"$6\"\ntouch '"
                                               + written.toStdString() + "'");
    // The number of calls is what the caller should see: one completion for a session that ends,
    // none when the controller is destroyed.
    struct Row {
        const char* name;
        std::function<void(CaptureControllerTest&)> end;
        int calls;
    } rows[] = {
        {"display change", [](CaptureControllerTest&) {
             Q_EMIT QGuiApplication::primaryScreen()->geometryChanged(QGuiApplication::primaryScreen()->geometry());
         }, 1},
        {"cancel()", [](CaptureControllerTest& t) { t.m_controller->cancel(); }, 1},
        {"time-out", [](CaptureControllerTest& t) { t.m_scheduler.advance(12000ms); }, 1},
        {"controller destroyed", [](CaptureControllerTest& t) { t.m_controller.reset(); }, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the files of the row before. A leftover gate would let the tool write at once,
        // and a leftover ready file would end the wait too early.
        QFile::remove(gate);
        QFile::remove(written);
        QFile::remove(ready);
        m_result = {};
        controller(tool).start(output(), nullptr, recorder());
        drag(QPoint(10, 10), QPoint(60, 60));
        runToolAfterSelection();
        ASSERT_TRUE(spinUntil([&] { return QFile::exists(ready); }));
        row.end(*this);
        EXPECT_EQ(m_result.calls, row.calls);
        // The tool now writes its file and exits on its own.
        QFile(gate).open(QIODevice::WriteOnly);
        // Waits until the copy has been made. The staging folder is empty before that too, so
        // checking it earlier would prove nothing.
        ASSERT_TRUE(spinUntil([&] { return QFile::exists(written); }));
        // The late file is removed some time after the tool exits, through the event loop, even in
        // the row where the controller no longer exists.
        ASSERT_TRUE(spinUntil([&] { return stagingLeftovers().isEmpty(); })) << stagingLeftovers().join(' ').toStdString();
        EXPECT_EQ(m_result.calls, row.calls);
        EXPECT_FALSE(QFile::exists(output().toLocalFile()));
        m_scheduler.advance(1000ms); // the kill finds nothing left to end
    }
}

TEST_F(CaptureControllerTest, AnExistingOutputFileIsNotReplaced)
{
    QImage(8, 8, QImage::Format_RGB32).save(m_dir.filePath("sample.png"));
    QDir().mkpath(m_dir.filePath("out"));
    // Recognisable contents, so that the check at the end can tell an untouched file from one that
    // was replaced.
    std::ofstream(m_dir.filePath("out/capture.png").toStdString()) << "earlier";
    const QString tool = script("copy.sh", "cp '" + m_dir.filePath("sample.png").toStdString() + "' \"$6\"");
    controller(tool).start(output(), nullptr, recorder());
    drag(QPoint(10, 10), QPoint(60, 60));
    runToolAfterSelection();
    ASSERT_TRUE(spinUntil([&] { return m_result.calls > 0; }));
    EXPECT_TRUE(m_result.outcome.message.startsWith(CaptureText::saveFailedPrefix)) << m_result.outcome.message.toStdString();
    QFile earlier(m_dir.filePath("out/capture.png"));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier");
    // The capture that could not be saved is deleted and not left in staging.
    EXPECT_TRUE(stagingLeftovers().isEmpty());
}

TEST_F(CaptureControllerTest, MovesAcrossFileSystemsWithoutReplacing)
{
    // Staging on a memory file system, as under $XDG_RUNTIME_DIR, and the
    // output on the disk: the rename fails with EXDEV and the bytes are copied.
    QTemporaryDir memory(QStringLiteral("/dev/shm/corvane-capture-test-XXXXXX"));
    if (!memory.isValid())
        GTEST_SKIP() << "no /dev/shm";
    m_staging = memory.filePath("staging");
    QImage sample(8, 8, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so give it a known colour for the check of the copied
    // file.
    sample.fill(QColor(10, 200, 30));
    sample.save(m_dir.filePath("sample.png"));
    const QString tool = script("copy.sh", "cp '" + m_dir.filePath("sample.png").toStdString() + "' \"$6\"");
    // Made for the file that already exists. The "out/new" folder of the first row is left for the
    // capture to create.
    QDir().mkpath(m_dir.filePath("out"));
    std::ofstream(m_dir.filePath("out/taken.png").toStdString()) << "earlier";
    struct Row {
        const char* name;
        const char* file;
        bool captured;
    } rows[] = {{"new file", "out/new/capture.png", true}, {"existing file", "out/taken.png", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_result = {};
        controller(tool).start(output(row.file), nullptr, recorder());
        drag(QPoint(10, 10), QPoint(60, 60));
        runToolAfterSelection();
        ASSERT_TRUE(spinUntil([&] { return m_result.calls > 0; }));
        EXPECT_EQ(m_result.calls, 1);
        // Lists the folder directly, because stagingLeftovers() looks beside the output and not in
        // this one. After a copy the source has to be deleted separately, unlike after a rename,
        // so both rows check it.
        EXPECT_TRUE(QDir(m_staging).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
        if (row.captured) {
            ASSERT_EQ(m_result.outcome.kind, test::EndedCapture::Kind::captured) << m_result.outcome.message.toStdString();
            EXPECT_EQ(QImage(m_dir.filePath(row.file)).pixelColor(3, 3), QColor(10, 200, 30));
        } else {
            EXPECT_TRUE(m_result.outcome.message.startsWith(CaptureText::saveFailedPrefix)) << m_result.outcome.message.toStdString();
            EXPECT_GT(m_result.outcome.message.size(), CaptureText::saveFailedPrefix.size());
            QFile earlier(m_dir.filePath(row.file));
            ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
            // Not replacing has to hold on the copying path too, where no rename can refuse on its
            // behalf.
            EXPECT_EQ(earlier.readAll(), "earlier");
        }
    }
}

TEST_F(CaptureControllerTest, RefusalsBeforeTheOverlayCompleteAtOnce)
{
    // An empty url stands for the usual valid output. setUp changes the new controller before
    // start() and may be left null.
    struct Row {
        const char* name;
        std::function<void(CaptureController&)> setUp;
        QUrl url;
        QString expected;
        CaptureFailure failure;
    } rows[] = {
        {"web URL", nullptr, QUrl("https://example.com/a.png"), CaptureText::invalidOutput, CaptureFailure::invalidOutput},
        {"permission check fails", [](CaptureController& c) { c.permissionCheck = []() -> bool { throw std::runtime_error("探测失败"); }; },
         QUrl(), CaptureText::permissionCheckFailedPrefix + QStringLiteral("探测失败"), CaptureFailure::permissionCheckFailed},
        {"access refused, named", [](CaptureController& c) { c.permissionCheck = [] { return false; }; c.permissionAppName = QStringLiteral("设计助手"); },
         QUrl(), CaptureText::permissionDenied(QStringLiteral("设计助手")), CaptureFailure::permissionDenied},
        {"access refused, empty name", [](CaptureController& c) { c.permissionCheck = [] { return false; }; c.permissionAppName = QString(); },
         QUrl(), QStringLiteral("[SCREEN_CAPTURE_PERMISSION]系统尚未允许当前运行的「」截屏。若曾在桌面的截屏询问中选择拒绝，"
                                "桌面会一直记住这个选择（桌面门户权限存储中的 screenshot 项），且没有设置可以改回：在终端运行 "
                                "busctl --user call org.freedesktop.impl.portal.PermissionStore "
                                "/org/freedesktop/impl/portal/PermissionStore org.freedesktop.impl.portal.PermissionStore "
                                "DeletePermission sss screenshot screenshot \"\" 清除后再截图，桌面会再次询问。"
                                "若桌面从未询问，请安装并启动桌面门户（xdg-desktop-portal）后再试。"),
         CaptureFailure::permissionDenied},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_result = {};
        CaptureController& c = controller();
        if (row.setUp)
            row.setUp(c);
        std::vector<CaptureDiagnosticStage> stages;
        c.start(row.url.isEmpty() ? output() : row.url,
                [&](CaptureDiagnosticStage s, double ms, std::optional<int> screens) {
                    stages.push_back(s);
                    EXPECT_GE(ms, 0);
                    // No screen count is passed because the refusal comes before any overlay is
                    // built.
                    EXPECT_FALSE(screens.has_value());
                },
                recorder());
        // Counted straight after start(), without the event loop: these refusals complete before
        // start() returns.
        ASSERT_EQ(m_result.calls, 1);
        EXPECT_EQ(m_result.outcome.kind, test::EndedCapture::Kind::failed);
        EXPECT_EQ(m_result.outcome.message, row.expected);
        EXPECT_EQ(m_result.outcome.code, static_cast<int>(row.failure));
        EXPECT_FALSE(c.isActive());
        EXPECT_TRUE(c.panels().empty());
        // The output is checked before the permission, so a bad URL reports no stage, while a
        // refused or failed permission check still reports its own.
        if (row.url.isEmpty())
            EXPECT_EQ(stages, std::vector<CaptureDiagnosticStage>{CaptureDiagnosticStage::permissionCheck});
        else
            EXPECT_TRUE(stages.empty());
    }

    m_result = {};
    // A layout without screens gets past the permission check and must fail there instead of
    // waiting for a selection nobody can make.
    m_screens = [] { return ScreenSpace(); };
    controller().start(output(), nullptr, recorder());
    EXPECT_EQ(m_result.outcome.message, CaptureText::noScreens);
}

TEST_F(CaptureControllerTest, ABlockingPermissionCheckRunsOffTheMainThread)
{
    CaptureController& c = controller();
    const std::thread::id mainThread = std::this_thread::get_id();
    // Starts as true, so the test fails if the check sets nothing at all.
    std::atomic<bool> ranOnMainThread{true};
    std::promise<bool> granted;
    // A shared future can be copied, which the std::function holding the check requires. A plain
    // future cannot.
    std::shared_future<bool> answer = granted.get_future().share();
    c.permissionCheck = [answer, &ranOnMainThread, mainThread] {
        ranOnMainThread = std::this_thread::get_id() == mainThread;
        return answer.get();
    };
    c.permissionCheckMayBlock = true;
    // If the check ran on this thread, start() would hang here, since the promise is kept further
    // down.
    c.start(output(), nullptr, recorder());
    // start() returned while the check still waits.
    EXPECT_EQ(m_result.calls, 0);
    EXPECT_TRUE(c.isActive());
    EXPECT_TRUE(c.isSelecting());
    // A session counts as active while its permission check is pending, so another start is
    // refused as busy and does not disturb the first.
    Recorded second;
    c.start(output("b.png"), nullptr, [&](const CaptureOutcome& o) { ++second.calls; second.outcome = test::EndedCapture::of(o); });
    EXPECT_EQ(second.outcome.message, CaptureText::busy);
    granted.set_value(false);
    ASSERT_TRUE(spinUntil([&] { return m_result.calls == 1; }));
    EXPECT_FALSE(ranOnMainThread);
    EXPECT_TRUE(m_result.outcome.message.startsWith(QStringLiteral("[SCREEN_CAPTURE_PERMISSION]")))
        << m_result.outcome.message.toStdString();
    EXPECT_FALSE(c.isActive());

    // Cancelled while checking: the late answer shows no overlay.
    m_result = {};
    std::promise<bool> late;
    std::shared_future<bool> lateAnswer = late.get_future().share();
    c.permissionCheck = [lateAnswer] { return lateAnswer.get(); };
    c.start(output(), nullptr, recorder());
    // Completes at once although the check is still blocked on its thread.
    c.cancel();
    ASSERT_EQ(m_result.calls, 1);
    EXPECT_EQ(m_result.outcome.kind, test::EndedCapture::Kind::cancelled);
    // Also lets the blocked thread finish, since nothing else would end its wait.
    late.set_value(true);
    // Expects the time to run out: for 300 ms of real time no panel may appear and no second
    // completion may come.
    EXPECT_FALSE(spinUntil([&] { return !c.panels().empty() || m_result.calls > 1; }, std::chrono::milliseconds(300)));
    EXPECT_FALSE(c.isActive());
}

TEST_F(CaptureControllerTest, ASecondStartIsRefusedAndTheFirstGoesOn)
{
    controller().start(output(), nullptr, recorder());
    Recorded second;
    // Goes through m_controller, because controller() would build a new one and destroy the
    // session under test.
    m_controller->start(output("b.png"), nullptr, [&](const CaptureOutcome& o) { ++second.calls; second.outcome = test::EndedCapture::of(o); });
    ASSERT_EQ(second.calls, 1);
    EXPECT_EQ(second.outcome.message, CaptureText::busy);
    EXPECT_TRUE(m_controller->isActive());
    EXPECT_EQ(m_result.calls, 0);
    // Ends the first capture by its own overlay, which shows that the refused start left it
    // working.
    QTest::keyClick(primaryView(), Qt::Key_Escape);
    EXPECT_EQ(m_result.calls, 1);
}

TEST_F(CaptureControllerTest, TheCompletionMayStartTheNextCapture)
{
    controller();
    int starts = 0;
    // A named std::function, since the completion has to pass itself on to the next start. It is
    // held by reference and must outlive both captures.
    std::function<void(const CaptureOutcome&)> again = [&](const CaptureOutcome& o) {
        ++starts;
        if (starts == 1)
            m_controller->start(output(), nullptr, again);
    };
    m_controller->start(output(), nullptr, again);
    // The completion runs inside cancel() and starts the second capture there. This works only if
    // the first session is fully closed before its completion is called, otherwise the start would
    // be refused as busy.
    m_controller->cancel();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(m_controller->isActive());
    // The second completion does not start again, so the count ends at 2.
    m_controller->cancel();
    EXPECT_EQ(starts, 2);
}

TEST_F(CaptureControllerTest, TheCompletionMayDestroyTheController)
{
    QImage(8, 8, QImage::Format_RGB32).save(m_dir.filePath("sample.png"));
    const QString copy = script("copy.sh", "cp '" + m_dir.filePath("sample.png").toStdString() + "' \"$6\"");
    // exec puts sleep in the shell's place, so the terminate request reaches it directly and no
    // child is left behind.
    const QString hang = script("hang.sh", "exec sleep 120");
    struct Row {
        const char* name;
        QString tool;
        std::function<void(CaptureControllerTest&)> end; // after the selection; none: Escape while selecting
        test::EndedCapture::Kind kind;
    } rows[] = {
        {"Escape while selecting", copy, nullptr, test::EndedCapture::Kind::cancelled},
        {"captured", copy, [](CaptureControllerTest&) {}, test::EndedCapture::Kind::captured},
        {"tool timed out", hang, [](CaptureControllerTest& t) { t.m_scheduler.advance(12000ms); },
         test::EndedCapture::Kind::failed},
        {"display change while the tool runs", hang,
         [](CaptureControllerTest&) {
             Q_EMIT QGuiApplication::primaryScreen()->geometryChanged(QGuiApplication::primaryScreen()->geometry());
         },
         test::EndedCapture::Kind::failed},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_result = {};
        // An existing output is not replaced, so a file left by an earlier row would make a later
        // capture fail.
        QFile::remove(output().toLocalFile());
        controller(row.tool).start(output(), nullptr, [this](const CaptureOutcome& o) {
            ++m_result.calls;
            m_result.outcome = test::EndedCapture::of(o);
            // Destroys the controller while its own code is still on the call stack. After calling
            // the completion it must not touch its members again. The lambda reaches the fixture
            // through this, which outlives the controller.
            m_controller.reset();
        });
        if (!row.end) {
            QTest::keyClick(primaryView(), Qt::Key_Escape);
        } else {
            drag(QPoint(10, 10), QPoint(60, 60));
            runToolAfterSelection();
            row.end(*this);
        }
        ASSERT_TRUE(spinUntil([&] { return m_result.calls > 0; }));
        EXPECT_EQ(m_result.outcome.kind, row.kind) << m_result.outcome.message.toStdString();
        EXPECT_EQ(m_controller, nullptr);
        // Lets the kill that follows a terminate request come due with the controller already
        // gone.
        m_scheduler.advance(1000ms);
        // The cleaning of the staging folder has to be finished without the controller too.
        ASSERT_TRUE(spinUntil([&] { return stagingLeftovers().isEmpty(); })) << stagingLeftovers().join(' ').toStdString();
        EXPECT_EQ(m_result.calls, 1);
    }
}

TEST_F(CaptureControllerTest, ResigningActiveCancelsOnlyWhileSelecting)
{
    controller().start(output(), nullptr, recorder());
    // Goes active first, so that the next line is a real change from active to inactive.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    ASSERT_EQ(m_result.calls, 1);
    EXPECT_EQ(m_result.outcome.kind, test::EndedCapture::Kind::cancelled);

    m_result = {};
    controller(script("none.sh", "exit 0")).start(output(), nullptr, recorder());
    // From here the selection is accepted and the tool waits behind the pause. Losing the focus is
    // no longer a reason to cancel.
    drag(QPoint(10, 10), QPoint(60, 60));
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    // Nor does Escape once the selection was accepted.
    QWidget other;
    QTest::keyClick(&other, Qt::Key_Escape);
    EXPECT_EQ(m_result.calls, 0);
    EXPECT_TRUE(m_controller->isActive());
    m_controller->cancel();
}

TEST_F(CaptureControllerTest, TimingLinesAndStagesOfASuccessfulStart)
{
    m_timing->set("1");
    std::vector<std::pair<CaptureDiagnosticStage, std::optional<int>>> stages;
    controller().start(output(), [&](CaptureDiagnosticStage s, double, std::optional<int> n) { stages.emplace_back(s, n); },
                       recorder());
    // The second stage comes with the first painting of the overlay, so the event loop has to run
    // before it is reported.
    ASSERT_TRUE(spinUntil([&] { return stages.size() == 2; }));
    EXPECT_EQ(stages[0].first, CaptureDiagnosticStage::permissionCheck);
    EXPECT_EQ(stages[1].first, CaptureDiagnosticStage::overlayReady);
    EXPECT_EQ(stages[1].second, std::optional<int>(1));
    m_controller->cancel();

    std::vector<std::string> phases;
    for (const auto& line : m_timingLines) {
        EXPECT_EQ(line.rfind("{\"module\":\"capture-start\",\"phase\":\"", 0), 0u) << line;
        EXPECT_EQ(line.back(), '\n');
        // The 9 is the length of "phase":" with its quotes and colon, so start points at the first
        // letter of the value, which runs to the next quote.
        const auto start = line.find("\"phase\":\"") + 9;
        phases.push_back(line.substr(start, line.find('"', start) - start));
    }
    // The order matters as well as the names. There is one screen, so there is a single pair of
    // drawing lines, numbered 0.
    const std::vector<std::string> expected{"start", "permission-ready", "panels-built", "application-activated",
                                            "panels-ordered", "key-panel-ready", "first-draw-begin-0", "first-draw-0"};
    EXPECT_EQ(phases, expected);
    // The first line is written before any panel exists and reports 0 screens. The last reports
    // the one that was drawn.
    EXPECT_NE(m_timingLines.front().find("\"screens\":0}"), std::string::npos) << m_timingLines.front();
    EXPECT_NE(m_timingLines.back().find("\"screens\":1}"), std::string::npos) << m_timingLines.back();

    // Only "1" turns the lines on; a refused start still writes its first line.
    for (const char* value : {"true", "01"}) {
        m_timingLines.clear();
        m_timing->set(value);
        // The URL is refused at once, which keeps overlays out of this part: what is tested is
        // whether the first line is written.
        controller().start(QUrl("https://example.com/a.png"), nullptr, recorder());
        EXPECT_TRUE(m_timingLines.empty()) << value;
    }
    m_timingLines.clear();
    m_timing->set("1");
    controller().start(QUrl("https://example.com/a.png"), nullptr, recorder());
    ASSERT_EQ(m_timingLines.size(), 1u);
    EXPECT_NE(m_timingLines[0].find("\"phase\":\"start\""), std::string::npos);
}

TEST_F(CaptureControllerTest, DestroyingTheControllerTearsDownWithoutCompleting)
{
    controller().start(output(), nullptr, recorder());
    // The guarded pointer turns null when the widget is deleted. That happens on the event loop,
    // after the controller itself is gone.
    QPointer<QWidget> panel = m_controller->panels().front();
    m_controller.reset();
    ASSERT_TRUE(spinUntil([&] { return panel.isNull(); }));
    // Whoever destroys the controller gets no completion and must not wait for one.
    EXPECT_EQ(m_result.calls, 0);
}

} // namespace
} // namespace corvane
