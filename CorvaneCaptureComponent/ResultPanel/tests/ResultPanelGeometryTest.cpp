// Placement below the anchor at every screen edge and with no screen, the
// height a page report gives, the outline, the thumbnail size, and the
// countdown value's pauses.

#include "CorvaneCaptureComponent/ResultPanel/NotificationLifetime.h"
#include "CorvaneCaptureComponent/ResultPanel/ResultPanelGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace corvane {
namespace {

// The first rectangle is the whole screen, the second its visible part. With y growing upwards,
// the missing 25 points are at the top, so the highest usable y is 775.
const std::vector<ResultScreen> kOneScreen{{QRectF(0, 0, 1280, 800), QRectF(0, 0, 1280, 775)}};
// The second screen starts at (1280, 100), so its visible top is 100 + 1050 = 1150; rows on it
// show that offsets are added and not assumed to be zero.
const std::vector<ResultScreen> kTwoScreens{{QRectF(0, 0, 1280, 800), QRectF(0, 0, 1280, 775)},
                                            {QRectF(1280, 100, 1920, 1080), QRectF(1280, 100, 1920, 1050)}};

// arrowLeft is the left edge of the arrow measured from the frame's own left edge, not a desktop
// coordinate.
struct PlacementRow {
    const char* name;
    std::vector<ResultScreen> screens;
    QRectF anchor;
    QRectF frame;
    double arrowLeft;
};

// An empty windowScreen stands for a window that is on no screen; the first entry of screens is
// then used.
struct CompactSizeRow {
    const char* name;
    std::optional<ResultScreen> windowScreen;
    std::vector<ResultScreen> screens;
    QSizeF size;
};

// The size is 488 × 468, cut to the visible frame less 24 in each direction: 500 × 400 gives 476 ×
// 376, and 300 × 180 gives 276 × 156. With no screen to go by, nothing is cut.
TEST(CompactDialogSize, Table)
{
    const ResultScreen small{QRectF(0, 0, 500, 425), QRectF(0, 0, 500, 400)};
    const CompactSizeRow rows[] = {
        {"laptop screen", kOneScreen.front(), kOneScreen, QSizeF(488, 468)},
        {"500 x 400 visible frame", small, {small}, QSizeF(476, 376)},
        {"the window's own screen, not the first", small, kOneScreen, QSizeF(476, 376)},
        {"large second screen holds the window", kTwoScreens[1], {small, kTwoScreens[1]}, QSizeF(488, 468)},
        {"no screen of its own: the primary", std::nullopt, {small, kTwoScreens[1]}, QSizeF(476, 376)},
        {"no screen at all", std::nullopt, {}, QSizeF(488, 468)},
        {"tiny screen", ResultScreen{QRectF(0, 0, 300, 200), QRectF(0, 0, 300, 180)}, {}, QSizeF(276, 156)},
    };
    for (const CompactSizeRow& row : rows)
        EXPECT_EQ(compactDialogSize(row.windowScreen, row.screens), row.size) << row.name;
}

TEST(ResultPanelPlacement, Table)
{
    // x is the anchor's middle less 300 and the top is 4 below the anchor, both kept 12 inside the
    // sides and bottom and 4 below the visible top. At the right edge 1260 - 300 = 960 becomes
    // 1280 - 12 - 330 = 938; the arrow would be at 1260 - 938 - 7 = 315 and is held at 298. At the
    // left edge it would be at 10 - 12 - 7 = -9 and is held at 18.
    const PlacementRow rows[] = {
        // midX 620: x = 320, arrow = 620 - 320 - 7 = 293; top = 780 - 4 = 776 clamps to 771.
        {"middle below the top", kOneScreen, QRectF(600, 780, 40, 20), QRectF(320, 543, 330, 228), 293},
        {"right edge", kOneScreen, QRectF(1250, 500, 20, 20), QRectF(938, 268, 330, 228), 298},
        {"left edge", kOneScreen, QRectF(0, 500, 20, 20), QRectF(12, 268, 330, 228), 18},
        {"bottom edge overlaps the anchor", kOneScreen, QRectF(600, 30, 40, 20), QRectF(320, 12, 330, 228), 293},
        {"very top", kOneScreen, QRectF(600, 790, 40, 10), QRectF(320, 543, 330, 228), 293},
        {"second screen", kTwoScreens, QRectF(2000, 1000, 40, 20), QRectF(1720, 768, 330, 228), 293},
        {"anchor on no screen uses the first", kOneScreen, QRectF(5000, 5000, 10, 10), QRectF(938, 543, 330, 228),
         298},
        {"no screen at all", {}, QRectF(600, 780, 40, 20), QRectF(320, 548, 330, 228), 293},
    };
    for (const PlacementRow& row : rows) {
        const ResultPlacement placement = resultPanelPlacement(row.anchor, row.screens);
        EXPECT_EQ(placement.frame, row.frame) << row.name;
        EXPECT_DOUBLE_EQ(placement.arrowLeft, row.arrowLeft) << row.name;
    }
    // Without screens the panel stays inside the stand-in desktop.
    const ResultPlacement none = resultPanelPlacement(QRectF(-900, -900, 10, 10), {});
    EXPECT_TRUE(QRectF(0, 0, 1280, 800).contains(none.frame));
}

// The reported height is held between 100 and 620 and then to the screen's visible height less 24:
// 600 on a 500 screen gives 476. Without a screen only the fixed limits apply.
TEST(ResultPanelPlacement, RevealedHeights)
{
    EXPECT_EQ(revealedHeight(50, 775), 100);
    EXPECT_EQ(revealedHeight(1000, 775), 620);
    EXPECT_EQ(revealedHeight(300, 775), 300);
    EXPECT_EQ(revealedHeight(600, 500), 476);
    EXPECT_EQ(revealedHeight(1000, std::nullopt), 620);
    EXPECT_EQ(revealedHeight(1000, 300), 276);
}

TEST(ResultPanelPlacement, OutlineHasArrowAndCorners)
{
    const QPainterPath path = resultSurfaceOutline(330, 228, 100);
    // The arrow is 14 wide, so one that starts at 100 has its tip at 107. In this outline y grows
    // upwards and the arrow sits at the top, near 228.
    EXPECT_TRUE(path.contains(QPointF(107, 225))) << "inside the arrow just below its tip";
    EXPECT_FALSE(path.contains(QPointF(60, 225))) << "the strip beside the arrow is open";
    EXPECT_TRUE(path.contains(QPointF(165, 110)));
    EXPECT_FALSE(path.contains(QPointF(1, 1))) << "the lower left corner is rounded";
    EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 330, 228));
    // The arrow stays 32 points away from the right edge however far it is asked to go.
    const QPainterPath clamped = resultSurfaceOutline(330, 228, 400);
    // Asked for 400, the arrow starts at 330 - 32 = 298, which puts the tip at 305.
    EXPECT_TRUE(clamped.contains(QPointF(305, 225)));
    // Flipped for painting: the arrow tip is at the top.
    EXPECT_TRUE(resultSurfaceOutlineFlipped(330, 228, 100).contains(QPointF(107, 3)));
}

// The longer side is cut to 180 and the other follows: 900 × 180 / 1600 = 101.25. Smaller pictures
// are not enlarged, and no side drops below 1: for 2000 × 1 the scaled height of 0.09 becomes 1.
TEST(ResultPanelPlacement, ThumbnailSizes)
{
    EXPECT_EQ(thumbnailSize(QSizeF(1600, 900)), QSizeF(180, 101.25));
    EXPECT_EQ(thumbnailSize(QSizeF(100, 40)), QSizeF(100, 40));
    EXPECT_EQ(thumbnailSize(QSizeF(900, 1800)), QSizeF(90, 180));
    EXPECT_EQ(thumbnailSize(QSizeF(2000, 1)), QSizeF(180, 1));
}

using Reason = NotificationLifetime::PauseReason;

// Negative and NaN durations become 0, so the later arithmetic starts from a usable number.
TEST(NotificationLifetimeTest, FreshDurations)
{
    EXPECT_EQ(NotificationLifetime::fresh(5).storedRemaining, 5);
    EXPECT_EQ(NotificationLifetime::fresh(-1).duration, 0);
    EXPECT_EQ(NotificationLifetime::fresh(std::nan("")).duration, 0);
    EXPECT_TRUE(NotificationLifetime::fresh(5).paused()) << "not started";
}

TEST(NotificationLifetimeTest, HoverFreezesAndLeavingResumes)
{
    NotificationLifetime lifetime = NotificationLifetime::fresh(5);
    lifetime.started = true;
    lifetime.runningSince = 100;
    // While running, the rest is the stored value less the time since runningSince: 5 - (102 -
    // 100) = 3.
    EXPECT_DOUBLE_EQ(lifetime.remaining(102), 3);
    lifetime.replaceReasons({Reason::hover}, 102);
    EXPECT_TRUE(lifetime.paused());
    EXPECT_DOUBLE_EQ(lifetime.remaining(200), 3) << "frozen while paused";
    // Swapping one set of reasons for another while paused must not charge the 48 seconds between
    // 102 and 150.
    lifetime.replaceReasons({Reason::hover, Reason::setup}, 150);
    EXPECT_DOUBLE_EQ(lifetime.storedRemaining, 3);
    // With no reason left the count restarts from the stored 3 at time 300, so one second later 2
    // are left.
    lifetime.replaceReasons({}, 300);
    EXPECT_FALSE(lifetime.paused());
    EXPECT_DOUBLE_EQ(lifetime.remaining(301), 2);
    // A clock that went backwards counts as no time at all.
    EXPECT_DOUBLE_EQ(lifetime.remaining(299), 3);
}

TEST(NotificationLifetimeTest, FreezingClampsAtZero)
{
    NotificationLifetime lifetime = NotificationLifetime::fresh(1);
    lifetime.started = true;
    lifetime.runningSince = 0;
    // Five seconds have passed on a one-second lifetime; the stored rest would be -4 and is held
    // at 0.
    lifetime.replaceReasons({Reason::splitReview}, 5);
    EXPECT_EQ(lifetime.storedRemaining, 0);
    EXPECT_EQ(clampedRemaining(std::nan("")), 0);
    EXPECT_EQ(clampedRemaining(-2), 0);
}

} // namespace
} // namespace corvane
