/*
 * Checks the arithmetic that moves capture rectangles between coordinate systems, mostly with
 * tables of literal inputs and expected results. Qt measures y downward, while the global space
 * puts its origin at the bottom-left corner of the primary screen and measures y upward, so
 * conversions need the primary's geometry. The later tests follow a region into its text form,
 * back through the parser and into pixels of a desktop frame. The tests share no state, and the
 * loops name the failing row or input in their messages.
 */
#include "CorvaneCaptureComponent/Capture/CaptureGeometry.h"
#include "CorvaneCaptureComponent/Capture/screenshot-tool/ScreenshotToolArguments.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// std::to_string prints six decimals, so a smaller difference between two rectangles won't show in
// a failure message.
std::string show(const QRectF& r)
{
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) + ", "
        + std::to_string(r.height()) + ")";
}

struct ArrangementRow {
    const char* name;
    std::vector<QRect> qt;      // Qt geometries as Qt lists them
    // Index into qt, not into global, where the primary has been moved to the front.
    std::size_t primary;
    std::vector<QRectF> global; // expected frames, primary first
    // Equals the primary's height, because its bottom edge is global y = 0.
    double primaryTop;
};

// Global x is Qt x minus the primary's left edge, and global y is the primary's bottom minus the
// rectangle's bottom. For the screen on the right, 1440 - (640 + 768) = 32.
TEST(ScreenSpaceTest, ConvertsEveryArrangementOfScreens)
{
    const ArrangementRow rows[] = {
        {"single", {QRect(0, 0, 1280, 800)}, 0, {QRectF(0, 0, 1280, 800)}, 800},
        {"second screen left of the primary, taller",
         {QRect(0, 0, 1440, 900), QRect(1440, 100, 1280, 800)}, 1,
         {QRectF(0, 0, 1280, 800), QRectF(-1440, 0, 1440, 900)}, 800},
        {"second screen above the primary",
         {QRect(0, 0, 1920, 1080), QRect(200, 1080, 1280, 800)}, 1,
         {QRectF(0, 0, 1280, 800), QRectF(-200, 800, 1920, 1080)}, 800},
        {"second screen below the primary",
         {QRect(0, 0, 1280, 800), QRect(0, 800, 1920, 1080)}, 0,
         {QRectF(0, 0, 1280, 800), QRectF(0, -1080, 1920, 1080)}, 800},
        {"second screen right of the primary, smaller and lower",
         {QRect(0, 0, 2560, 1440), QRect(2560, 640, 1024, 768)}, 0,
         {QRectF(0, 0, 2560, 1440), QRectF(2560, 32, 1024, 768)}, 1440},
        {"primary index out of range takes the first",
         {QRect(10, 20, 100, 50)}, 7, {QRectF(0, 0, 100, 50)}, 50},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ScreenSpace space(row.qt, row.primary);
        // Must be an ASSERT: the loop below indexes screens() by the expected count, so a shorter
        // list would be read past its end.
        ASSERT_EQ(space.screens().size(), row.global.size());
        // Each screen keeps its qtGeometry, so the round trip can be checked even though the order
        // differs from the Qt list.
        for (std::size_t i = 0; i < row.global.size(); ++i) {
            EXPECT_EQ(space.screens()[i].frame, row.global[i]) << "screen " << i << " " << show(space.screens()[i].frame);
            // And back again.
            EXPECT_EQ(space.toQt(space.screens()[i].frame), QRectF(space.screens()[i].qtGeometry)) << "screen " << i;
        }
        EXPECT_EQ(space.primaryTop(), row.primaryTop);
    }
}

TEST(ScreenSpaceTest, PointsAndRectanglesFlipAboutThePrimaryScreen)
{
    // Primary at Qt (1440, 100) size 1280 x 800; another screen left of it.
    const ScreenSpace space({QRect(0, 0, 1440, 900), QRect(1440, 100, 1280, 800)}, 1);
    // The primary's bottom is y + height = 100 + 800 = 900, so Qt y 100 becomes 800.
    // QRect::bottom() would give 899 and shift everything by one.
    EXPECT_EQ(space.toGlobal(QPointF(1440, 100)), QPointF(0, 800)); // primary top-left
    EXPECT_EQ(space.toGlobal(QPointF(1440, 900)), QPointF(0, 0));   // primary bottom-left
    EXPECT_EQ(space.toGlobal(QPointF(10.5, 880.25)), QPointF(-1429.5, 19.75));
    // A rectangle's origin moves from its top-left to its bottom-left corner, so the height is
    // subtracted too: 900 - 110 - 200 = 590.
    EXPECT_EQ(space.toGlobal(QRectF(1450, 110, 300, 200)), QRectF(10, 590, 300, 200));
    // A rectangle given with negative size converts as its standard form.
    EXPECT_EQ(space.toGlobal(QRectF(1750, 310, -300, -200)), QRectF(10, 590, 300, 200));
    EXPECT_EQ(space.toQt(QPointF(-1429.5, 19.75)), QPointF(10.5, 880.25));
}

TEST(CaptureGeometryTest, IntegralExpandsOutwardToWholePoints)
{
    struct Row {
        const char* name;
        QRectF in;
        QRectF out;
    } rows[] = {
        {"already whole", QRectF(10, 20, 30, 40), QRectF(10, 20, 30, 40)},
        {"drag from 10.5 to 13.7", QRectF(10.5, 0, 3.2, 4), QRectF(10, 0, 4, 4)},
        {"drag from 10.5 to 110.9", QRectF(10.5, 5.2, 100.4, 2.6), QRectF(10, 5, 101, 3)},
        {"negative coordinates", QRectF(-10.5, -3.2, 1, 1), QRectF(-11, -4, 2, 2)},
        {"negative size", QRectF(13.7, 4, -3.2, -4), QRectF(10, 0, 4, 4)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(integral(row.in), row.out) << row.name << " " << show(integral(row.in));
}

TEST(CaptureGeometryTest, IntersectionKeepsTouchingEdgesAndRefusesApart)
{
    const QRectF screen(0, 0, 100, 100);
    EXPECT_EQ(intersection(QRectF(90, 90, 20, 20), screen), QRectF(90, 90, 10, 10));
    // Sharing only an edge still yields a rectangle, here of zero width; an empty optional means a
    // real gap.
    EXPECT_EQ(intersection(QRectF(100, 10, 5, 5), screen), QRectF(100, 10, 0, 5));
    EXPECT_EQ(intersection(QRectF(50, 50, 0, 0), screen), QRectF(50, 50, 0, 0));
    EXPECT_FALSE(intersection(QRectF(101, 10, 5, 5), screen).has_value());
    EXPECT_EQ(intersectionArea(QRectF(90, 90, 20, 20), screen), 100);
    // Separate rectangles count as area 0, so callers need no check for a missing intersection.
    EXPECT_EQ(intersectionArea(QRectF(200, 0, 20, 20), screen), 0);
}

// The text's y is primaryTop minus the rectangle's upper edge: 800 - (375 + 400) = 25. It turns
// negative above the primary, as in 800 - 960 = -160.
TEST(CaptureGeometryTest, RegionArgumentUsesTopLeftOfThePrimary)
{
    struct Row {
        const char* name;
        QRectF rect;
        double primaryTop;
        const char* text;
    } rows[] = {
        {"primary screen", QRectF(0, 375, 640, 400), 800, "0,25,640,400"},
        {"screen left of the primary", QRectF(-1440, 480, 300, 200), 800, "-1440,120,300,200"},
        {"screen above the primary", QRectF(100, 900, 50, 60), 800, "100,-160,50,60"},
        {"screen below the primary", QRectF(5, -300, 10, 20), 800, "5,1080,10,20"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(captureRegionArgument(row.rect, row.primaryTop).toStdString(), row.text) << row.name;
}

TEST(CaptureGeometryTest, ToolReadsOnlyWellFormedRegions)
{
    EXPECT_EQ(parseCaptureRegion("0,25,640,400"), QRect(0, 25, 640, 400));
    EXPECT_EQ(parseCaptureRegion("-1440,-120,300,200"), QRect(-1440, -120, 300, 200));
    // Covers empty text, zero and negative sizes, too few and too many fields, a fraction, a space
    // and letters. Negative positions stay valid, since screens may lie left of or above the
    // primary.
    for (const char* bad : {"", "0,0,0,10", "0,0,10", "0,0,10,10,1", "1.5,0,10,10", "0, 0,10,10", "0,0,-10,10", "a,b,c,d"})
        EXPECT_FALSE(parseCaptureRegion(bad).has_value()) << bad;
}

// A frame's scale is its size over the desktop box, and regions are cut relative to the box's
// corner. At scale 1.5, edges 1 and 4 become 1.5 and 6, rounded to 2 and 6, so the width is 4;
// rounding the width 4.5 by itself would give 5.
TEST(CaptureGeometryTest, PortalFrameScalesTheDesktopBox)
{
    // Two outputs side by side, the second lower: the frame spans their box.
    const std::vector<ScreenFrame> screens{{QRect(0, 0, 1280, 800), {}, 1}, {QRect(1280, 200, 640, 480), {}, 1}};
    const QRect desktop = desktopBounds(screens);
    EXPECT_EQ(desktop, QRect(0, 0, 1920, 800));
    const struct {
        const char* name;
        QSize frame;
        std::optional<double> scale;
    } rows[] = {
        {"scale 1", {1920, 800}, 1.0},
        {"scale 2", {3840, 1600}, 2.0},
        {"scale 1.5, one side rounded up", {2880, 1201}, 1.5},
        {"other proportions", {1920, 1000}, std::nullopt},
        {"empty", {0, 0}, std::nullopt},
    };
    // 1201 / 800 is slightly over 1.5, yet the result must be exactly 1.5, the ratio of the
    // widths. Ratios of 1 and 1.25 are too far apart to give a scale.
    for (const auto& row : rows)
        EXPECT_EQ(frameScale(row.frame, desktop), row.scale) << row.name;
    // An empty desktop has no size to divide by, so there is no scale.
    EXPECT_EQ(frameScale({1920, 800}, QRect()), std::nullopt);

    EXPECT_EQ(frameRegion(QRectF(1280, 200, 640, 480), desktop, 2), QRect(2560, 400, 1280, 960));
    // With the box starting at (-100, -50), the region begins at 10 + 100 = 110 and 20 + 50 = 70
    // in the frame.
    EXPECT_EQ(frameRegion(QRectF(10, 20, 30, 40), QRect(-100, -50, 500, 500), 1), QRect(110, 70, 30, 40));
    // Edges round on their own, so neighbouring cuts share no pixel and leave none out.
    EXPECT_EQ(frameRegion(QRectF(1, 1, 3, 3), desktop, 1.5), QRect(2, 2, 4, 4));
}

TEST(ScreenshotToolArgumentsTest, TakesTheSameArgumentsAsTheController)
{
    const auto ok = parseScreenshotToolArguments({"-x", "-t", "png", "-R", "0,25,640,400", "/tmp/a.png"});
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->region, QRect(0, 25, 640, 400));
    EXPECT_EQ(ok->outputPath, "/tmp/a.png");

    // The rows hold another format, no region, a repeated region, two output paths, no path, -R
    // without its value, and an unknown flag.
    const QStringList bad[] = {
        {"-x", "-t", "jpg", "-R", "0,0,1,1", "/tmp/a.png"},
        {"-x", "-t", "png", "/tmp/a.png"},
        {"-x", "-R", "0,0,1,1", "-R", "0,0,1,1", "/tmp/a.png"},
        {"-R", "0,0,1,1", "/tmp/a.png", "/tmp/b.png"},
        {"-R", "0,0,1,1"},
        {"-R"},
        {"-q", "-R", "0,0,1,1", "/tmp/a.png"},
    };
    for (const auto& args : bad)
        EXPECT_FALSE(parseScreenshotToolArguments(args).has_value()) << args.join(' ').toStdString();
}

} // namespace
} // namespace corvane
