/*
 * Checks what the kit's painted pieces look like by rendering them into images and sampling single
 * pixels. Translucent colours are compared with their blend over a known dark background, with a
 * small tolerance for rounding. Accessibility answers come from the fixture and are changed in the
 * middle of some tests to switch materials to solid colours or stop motion. The progress bar runs
 * on the manual clock, and the last test needs only font metrics.
 */
#include "CorvaneIsland/Kit/IslandColor.h"
#include "CorvaneIsland/Kit/IslandHeaderMaterial.h"
#include "CorvaneIsland/Kit/IslandHoverView.h"
#include "CorvaneIsland/Kit/IslandInk.h"
#include "CorvaneIsland/Kit/IslandInputCell.h"
#include "CorvaneIsland/Kit/IslandProgressView.h"

#include "KitTestSupport.h"

#include <QTest>

namespace corvane {
namespace {

using test::near;
using test::render;

class MaterialsTest : public test::KitTest {};

TEST_F(MaterialsTest, InksAreTheIslandPalette)
{
    EXPECT_EQ(IslandInk::text(), QColor(Qt::white));
    // A tolerance of 0 makes these exact, alpha included, so any change to the palette shows up
    // here.
    EXPECT_TRUE(near(IslandInk::secondary(), QColor(255, 255, 255, 184), 0));
    EXPECT_TRUE(near(IslandInk::muted(), QColor(255, 255, 255, 143), 0));
    EXPECT_TRUE(near(IslandInk::accent(), QColor(104, 202, 255), 0));
    EXPECT_TRUE(near(IslandInk::error(), QColor(242, 183, 176), 0));
    EXPECT_TRUE(near(IslandInk::content(), QColor(33, 40, 47), 0));

    QWidget view;
    view.resize(100, 40);
    QWidget* rule = IslandInk::divider(&view, QRectF(0, 0, 100, 1), 0.08);
    EXPECT_EQ(rule->geometry(), QRect(0, 0, 100, 1));
    const QColor background(10, 10, 10);
    // For red this is 200 * 0.08 + 10 * 0.92 = 25.2, so the line is about (25, 27, 29) on a
    // background of 10.
    EXPECT_TRUE(near(render(view, background).pixelColor(50, 0), test::over(srgbF(200, 225, 245, 0.08), background), 1));
}

TEST_F(MaterialsTest, HeaderTintIsSolidWhenOpaqueIsAskedFor)
{
    struct Row {
        const char* name;
        IslandHeaderFlavor flavor;
        bool contrast;
        QColor centre;
    } rows[] = {
        {"menu, increase contrast", IslandHeaderFlavor::menu, true, QColor(41, 52, 62)},
        {"header, increase contrast", IslandHeaderFlavor::header, true, QColor(38, 49, 59)},
        {"status, translucent", IslandHeaderFlavor::status, false, QColor(36, 48, 59, 245)},
    };
    for (const auto& row : rows) {
        // Set before the material is built and laid out, so the choice between backdrop and solid
        // tint sees this row's answer.
        accessibility.setIncreaseContrast(row.contrast);
        IslandHeaderMaterial material(nullptr, env);
        material.setFlavor(row.flavor);
        material.resize(200, 60);
        // Qt holds back resize events for a widget that is not visible, so the layout is run by
        // hand.
        material.relayout();
        EXPECT_EQ(material.effect()->isHidden(), row.contrast) << row.name << ": no backdrop when solid";
        // (100, 30) is the middle of the 200 by 60 area, halfway along the gradient. The expected
        // colours are therefore not either end stop.
        EXPECT_TRUE(near(render(material).pixelColor(100, 30), row.centre, 1)) << row.name;
    }
    auto header = islandHeaderTintColors(IslandHeaderFlavor::header, false);
    EXPECT_TRUE(near(header.first, srgb(41, 54, 64, 237), 0));
    EXPECT_TRUE(near(header.second, srgb(32, 42, 52, 242), 0));
    EXPECT_EQ(header.angle, 135);
    EXPECT_EQ(islandHeaderTintColors(IslandHeaderFlavor::menu, false).angle, 145);
    accessibility.setReduceTransparency(true);
    // Asking for opaque drops the alpha: this first stop is fully solid, unlike the 237 of the
    // translucent header above.
    EXPECT_TRUE(near(islandHeaderTintColors(IslandHeaderFlavor::shelfHeader, true).first, srgb(41, 52, 62), 0));
}

TEST_F(MaterialsTest, HoverViewDrawsFillHighlightOutlineAndRule)
{
    const QColor background(10, 10, 10);
    struct Row {
        const char* name;
        double radius;
        bool hovered;
        bool drop;
        bool rule;
        // Sampled at (50, 20), clear of the outline and the rule. The drop fill gives 134 * 0.1 +
        // 10 * 0.9 = 22.4 for red, about (22, 29, 34) in all.
        QColor centre;
        QColor edge; // at (0, 20): the outline's column
        QColor bottom; // at (50, 39): the outline where there is one, else the rule or fill
    } rows[] = {
        {"radius 0 never outlines", 0, false, true, false, test::over(srgbF(134, 202, 250, 0.1), background), test::over(srgbF(134, 202, 250, 0.1), background), test::over(srgbF(134, 202, 250, 0.1), background)},
        {"drop wins over hover", 8, true, true, false, test::over(srgbF(134, 202, 250, 0.1), background), QColor(143, 206, 232), QColor(143, 206, 232)},
        {"hover fill", 8, true, false, false, test::over(srgb(193, 227, 255, 5), background), QColor(255, 0, 0), QColor(255, 0, 0)},
        {"bottom rule", 0, false, false, true, background, background, test::over(srgb(200, 225, 245, 9), background)},
    };
    for (const auto& row : rows) {
        IslandHoverView view;
        view.resize(100, 40);
        view.radius = row.radius;
        // Pure red is far from the fills, so an outline is easy to tell apart. Radius 0 must not
        // show it at all, and an active drop replaces it with its own colour.
        view.border = QColor(255, 0, 0);
        view.dropActive = row.drop;
        view.bottomRule = row.rule;
        if (row.hovered) {
            // The event is sent directly, so hovering does not depend on where the real pointer
            // is.
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(&view, &enter);
        }
        QImage image = render(view, background);
        EXPECT_TRUE(near(image.pixelColor(50, 20), row.centre, 1)) << row.name << ": centre";
        // This check is loose, yet red or the drop colour is still far more than 40 away from a
        // bare fill. It cannot tell a faint fill from the background; the centre check does that.
        EXPECT_TRUE(near(image.pixelColor(0, 20), row.edge, 40)) << row.name << ": edge";
        EXPECT_TRUE(near(image.pixelColor(50, 39), row.bottom, 1)) << row.name << ": bottom";
    }
}

TEST_F(MaterialsTest, HoverViewTellsItsOwner)
{
    IslandHoverView view;
    std::vector<bool> told;
    view.onHover = [&](bool on) { told.push_back(on); };
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&view, &enter);
    EXPECT_TRUE(view.hovered());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view, &leave);
    EXPECT_FALSE(view.hovered());
    // The owner hears once on entering and once on leaving, in that order.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(MaterialsTest, ProgressSlidesAndKeepsItsFirstDistance)
{
    QWidget host;
    host.resize(300, 40);
    IslandProgressView progress(&host, env);
    progress.setGeometry(0, 0, 200, 3);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ASSERT_TRUE(progress.isSliding());
    // The bar takes 40 % of the width, 80 of 200, and the remaining 120 is the distance it
    // travels.
    EXPECT_DOUBLE_EQ(progress.slideDistance(), 120);
    EXPECT_EQ(progress.barRect(), QRectF(0, 0, 80, 3));
    // One slide lasts 1300 ms in either direction, so a full round trip takes 2600 ms.
    advance(1300);
    EXPECT_NEAR(progress.barRect().x(), 120, 0.5) << "the far end after one slide";
    advance(1300);
    EXPECT_NEAR(progress.barRect().x(), 0, 0.5) << "and back";
    advance(650);
    EXPECT_NEAR(progress.barRect().x(), 60, 0.5) << "eased in and out: half way at half time";

    // At 300 wide the bar grows to 120, and the free space would be 180, but the distance stays at
    // the 120 fixed by the first layout.
    progress.resize(300, 3);
    EXPECT_DOUBLE_EQ(progress.slideDistance(), 120) << "a later layout keeps the first distance";
    EXPECT_DOUBLE_EQ(progress.barRect().width(), 120);
    const QColor background(10, 10, 10);
    QImage image = render(progress, background);
    // The bar is at x 60 at this moment, so the sample is taken at 65, just inside its left end.
    EXPECT_TRUE(near(image.pixelColor(static_cast<int>(progress.barRect().x()) + 5, 1), QColor(140, 211, 244), 1));
    // The bar reaches 120 + 120 = 240 at most, so x 290 shows the track at any point of the slide.
    EXPECT_TRUE(near(image.pixelColor(290, 1), test::over(srgb(156, 205, 229, 28), background), 1)) << "the track";

    accessibility.setReduceMotion(true);
    // The changed setting is picked up by this layout, which stops the slide and puts the bar back
    // at the left end.
    progress.relayout();
    EXPECT_FALSE(progress.isSliding());
    EXPECT_DOUBLE_EQ(progress.barRect().x(), 0);
}

TEST(IslandInputCell, TextRectIsInsetAndCentred)
{
    QFont font = QFont();
    font.setPixelSize(13);
    QFontMetricsF metrics(font);
    // Computed from the same font that is passed in, so the expected height holds whichever font
    // the machine supplies.
    double line = std::ceil(metrics.ascent() + metrics.descent() + metrics.leading());
    QRectF rect = IslandInputCell::drawingRect(QRectF(0, 0, 200, 32), font);
    // 11 is taken off both sides, leaving 200 - 22 = 178, and the line is centred on 32 / 2 = 16.
    EXPECT_DOUBLE_EQ(rect.left(), 11);
    EXPECT_DOUBLE_EQ(rect.width(), 178);
    EXPECT_DOUBLE_EQ(rect.height(), line);
    EXPECT_DOUBLE_EQ(rect.center().y(), 16);
    // 12 - 22 would be -10; the width is held at 1 so the rectangle stays valid.
    EXPECT_DOUBLE_EQ(IslandInputCell::drawingRect(QRectF(5, 0, 12, 30), font).width(), 1) << "narrow: 1 wide";
}

} // namespace
} // namespace corvane
