/*
 * Checks the selection overlay at two levels: the numbers that the layout functions return, and a
 * CaptureSelectionView driven by simulated mouse and key events. Layout tests that measure fonts
 * call captureTestApp first, since font metrics need a GUI application. The view tests share a
 * fixture whose callbacks record into plain members, which the tests read back. Its render()
 * paints the overlay over white so that single pixels can be compared.
 */
#include "CorvaneCaptureComponent/Capture/SelectionOverlay.h"
#include "CorvaneCaptureComponent/Capture/tests/CaptureTestApp.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(SelectionOverlayLayoutTest, SizeLabelTextRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(selectionSizeText(QSizeF(100.5, 40.4)), QStringLiteral("101 × 40 pt"));
    // Rounding halves to even would give 0 here, and 100 for the 100.5 above.
    EXPECT_EQ(selectionSizeText(QSizeF(100.4, 0.5)), QStringLiteral("100 × 1 pt"));
    // A drag from 10.5 to 110.9 reads 100 wide (the capture takes 101).
    EXPECT_EQ(selectionSizeText(spanRect(QPointF(10.5, 0), QPointF(110.9, 20)).size()), QStringLiteral("100 × 20 pt"));
}

TEST(SelectionOverlayLayoutTest, LabelGoesInsideNearTheTopAndAboveElsewhere)
{
    test::captureTestApp();
    const auto fonts = SelectionOverlayFonts::system();
    const double th = QFontMetricsF(fonts.label).height();
    // Below 35 the label sits 9 under the selection's top edge (34.9 + 9 = 43.9). From 35 on it
    // starts 27 above that edge: 35 - 27 = 8 and 300 - 27 = 273.
    struct Row {
        const char* name;
        double top; // selection's top edge, points below the top of the screen
        double labelTop;
    } rows[] = {
        {"at the very top", 0, 9},
        {"34.9 below the top", 34.9, 43.9},
        {"exactly 35 below the top", 35, 8},
        {"far below", 300, 273},
    };
    for (const auto& row : rows) {
        const auto layout = layoutSelectionOverlay(QSizeF(1280, 800), QRectF(200, row.top, 120, 80), fonts);
        ASSERT_TRUE(layout.selectionVisible) << row.name;
        EXPECT_DOUBLE_EQ(layout.labelRect.top(), row.labelTop) << row.name;
        EXPECT_DOUBLE_EQ(layout.labelRect.left(), 201) << row.name;
        // The text starts 9 in and 5 down from the label's corner, so padding on both sides adds
        // 10 to the height and 18 to the width.
        EXPECT_DOUBLE_EQ(layout.labelRect.height(), th + 10) << row.name;
        EXPECT_DOUBLE_EQ(layout.labelRect.width(), QFontMetricsF(fonts.label).horizontalAdvance(layout.sizeText) + 18);
        EXPECT_EQ(layout.labelTextTopLeft, layout.labelRect.topLeft() + QPointF(9, 5)) << row.name;
    }
    // Zero in either dimension is enough to make the selection count as not visible.
    for (const QRectF empty : {QRectF(10, 10, 0, 40), QRectF(10, 10, 40, 0)})
        EXPECT_FALSE(layoutSelectionOverlay(QSizeF(1280, 800), empty, fonts).selectionVisible);
}

TEST(SelectionOverlayLayoutTest, HintIsCompactUpTo560PointsWide)
{
    test::captureTestApp();
    const auto fonts = SelectionOverlayFonts::system();
    // The gap lies between the two hint texts and the padding at either end. 560 and 561 pin the
    // switch: 560 itself is still compact.
    struct Row {
        double width;
        bool compact;
        double gap;
        double padding;
    } rows[] = {{560, true, 8, 10}, {561, false, 20, 16}, {1280, false, 20, 16}, {320, true, 8, 10}};
    for (const auto& row : rows) {
        const auto layout = layoutSelectionOverlay(QSizeF(row.width, 600), std::nullopt, fonts);
        const QFontMetricsF fm(row.compact ? fonts.compactHint : fonts.hint);
        const double w1 = fm.horizontalAdvance(kSelectionHintText);
        const double w2 = fm.horizontalAdvance(kSelectionHintKeyText);
        EXPECT_EQ(layout.compact, row.compact) << row.width;
        // The last 2 is one point at each end, outside the padding. Beyond the texts, the compact
        // hint adds 8 + 20 + 2 = 30 and the full one 20 + 32 + 2 = 54.
        EXPECT_DOUBLE_EQ(layout.hintRect.width(), w1 + w2 + row.gap + 2 * row.padding + 2) << row.width;
        EXPECT_DOUBLE_EQ(layout.hintRect.height(), fm.height() + 22) << row.width;
        EXPECT_DOUBLE_EQ(layout.hintRect.top(), 64) << row.width;
        EXPECT_DOUBLE_EQ(layout.hintRect.center().x(), row.width / 2) << row.width;
        EXPECT_DOUBLE_EQ(layout.hintMainTextTopLeft.x(), layout.hintRect.left() + row.padding + 1);
        EXPECT_DOUBLE_EQ(layout.hintKeyTextTopLeft.x(), layout.hintMainTextTopLeft.x() + w1 + row.gap);
        // The text ends 11 above the bottom; with a height of font height + 22, that leaves 11
        // above it too, so it is centred vertically.
        EXPECT_DOUBLE_EQ(layout.hintMainTextTopLeft.y() + fm.height(), layout.hintRect.bottom() - 11);
    }
    EXPECT_EQ(fonts.hint.pixelSize(), 12);
    EXPECT_EQ(fonts.compactHint.pixelSize(), 11);
    EXPECT_EQ(fonts.label.pixelSize(), 11);
}

// Made before the fixture's widgets.
struct WithApplication {
    WithApplication() { test::captureTestApp(); }
};

// Drives a real view and records what it reports. Base classes are constructed before members, so
// WithApplication has the application running by the time view is built; SetUp would come too late
// for that.
class SelectionViewTest : public ::testing::Test, private WithApplication {
public:
    void SetUp() override
    {
        test::captureTestApp();
        view.resize(800, 600);
        view.onSelection = [this](const QRectF& r, const QPointF& p) { selections.emplace_back(r, p); };
        view.onCancel = [this] { ++cancels; };
        view.onFirstDraw = [this](const QString& mark) { marks.push_back(mark.toStdString()); };
    }

    // Paints straight through paintOverlay, so no window has to be shown. The overlay starts
    // transparent, which lets the white come through wherever nothing is drawn.
    QImage render()
    {
        // The overlay as a compositor shows it over a white screen.
        QImage overlay(view.size(), QImage::Format_ARGB32_Premultiplied);
        overlay.fill(Qt::transparent);
        {
            // The scope ends this painter before the overlay is read as an image below.
            QPainter painter(&overlay);
            view.paintOverlay(painter);
        }
        QImage screen(view.size(), QImage::Format_RGB32);
        screen.fill(Qt::white);
        QPainter(&screen).drawImage(0, 0, overlay);
        return screen;
    }

    CaptureSelectionView view;
    std::vector<std::pair<QRectF, QPointF>> selections;
    int cancels = 0;
    std::vector<std::string> marks;
};

TEST_F(SelectionViewTest, DragReportsTheSpanAndTheReleasePoint)
{
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(300, 200));
    QTest::mouseMove(&view, QPoint(120, 260));
    // The drag went left of the press, so the rectangle is normalised: x runs from 120 to 300 (180
    // wide) and y from 200 to 260 (60 high).
    EXPECT_EQ(view.selection(), std::optional<QRectF>(QRectF(120, 200, 180, 60)));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(100, 250));
    ASSERT_EQ(selections.size(), 1u);
    // The release point replaces the last move: 300 - 100 = 200 wide and 250 - 200 = 50 high.
    EXPECT_EQ(selections[0].first, QRectF(100, 200, 200, 50));
    EXPECT_EQ(selections[0].second, QPointF(100, 250));
    EXPECT_FALSE(view.anchor().has_value());
    EXPECT_TRUE(view.selection().has_value()); // stays drawn
}

TEST_F(SelectionViewTest, ClicksAndDragsPastTheEdgeAreClamped)
{
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(40, 50));
    ASSERT_EQ(selections.size(), 1u);
    // A click without movement still reports a selection, with zero size, at the clicked point.
    EXPECT_EQ(selections[0].first, QRectF(40, 50, 0, 0));

    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(700, 500));
    EXPECT_FALSE(view.selection().has_value()); // a press starts afresh
    QTest::mouseMove(&view, QPoint(950, 720));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(-30, 900));
    ASSERT_EQ(selections.size(), 2u);
    // The release at (-30, 900) is clamped to (0, 600) in the 800 by 600 view. With the press at
    // (700, 500) that spans 700 by 100.
    EXPECT_EQ(selections[1].first, QRectF(0, 500, 700, 100));
    EXPECT_EQ(selections[1].second, QPointF(0, 600));
}

TEST_F(SelectionViewTest, RightButtonAndEscapeCancelOtherKeysDoNothing)
{
    QTest::keyClick(&view, Qt::Key_A);
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_EQ(cancels, 0);
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    // The press alone cancels; no release is sent. The count goes on from the Escape above.
    QTest::mousePress(&view, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(cancels, 2);
    EXPECT_TRUE(selections.empty());
}

TEST_F(SelectionViewTest, DimsOutsideTheSelectionAndReportsTheFirstDrawOnly)
{
    EXPECT_TRUE(marks.empty()); // never drawn, never reported
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, 300));
    QTest::mouseMove(&view, QPoint(400, 500));

    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.repaint();
    view.repaint();
    // Both marks belong to the first paint; the two forced repaints must add nothing.
    EXPECT_EQ(marks, (std::vector<std::string>{"first-draw-begin", "first-draw"}));

    const QImage image = render();
    image.save(test::artefactPath("overlay-offscreen.png"));
    // Dimmed: black at 0.76 over white.
    const QColor dim = image.pixelColor(20, 500);
    // White keeps 24% of its brightness: 255 × 0.24 is about 61. The tolerance of 2 absorbs
    // rounding in the blending.
    EXPECT_NEAR(dim.red(), 61, 2);
    // Inside the selection the screen shows through (white here).
    EXPECT_EQ(image.pixelColor(250, 400), QColor(Qt::white));
    // The border runs along the selection's edge.
    EXPECT_NE(image.pixelColor(100, 400), dim);
    EXPECT_NE(image.pixelColor(100, 400), QColor(Qt::white));
    // The hint pill is lighter than the dimming, near the top middle.
    EXPECT_NE(image.pixelColor(400, 66), dim);
    view.hide();
}

TEST_F(SelectionViewTest, AZeroWidthSelectionIsNeitherClearedNorLabelled)
{
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(200, 300));
    QTest::mouseMove(&view, QPoint(200, 450));
    const QImage image = render();
    // The first pixel lies on the dragged line and the second far away from it. Equal colours mean
    // that the line was neither cleared nor given a border.
    EXPECT_EQ(image.pixelColor(200, 400), image.pixelColor(20, 500));
}

} // namespace
} // namespace corvane
