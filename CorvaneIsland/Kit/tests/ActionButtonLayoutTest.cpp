/*
 * Checks the geometry that layoutActionButton computes, without creating a button or a window. The
 * tests start from base(), change the fields they are about and compare the resulting rectangles
 * with fixed numbers, so a changed inset, gap or glyph size shows up here as a plain difference in
 * coordinates.
 */
#include "CorvaneIsland/Kit/ActionButtonLayout.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// The text size is handed in rather than measured, which keeps the expected numbers independent of
// the installed fonts.
ActionButtonLayoutInput base(QSizeF size, double textWidth = 40)
{
    ActionButtonLayoutInput in;
    in.size = size;
    in.title = QStringLiteral("标题");
    in.textSize = QSizeF(textWidth, 16);
    return in;
}

TEST(ActionButtonLayout, TitleRectEndsBeforeTheTrailingCheck)
{
    struct Row {
        const char* name;
        bool trailingCheck;
        double rightGap;
    } rows[] = {{"with check", true, 24}, {"without", false, 5}};
    // The gap of 24 is made of 8 from the edge to the check, the check's own 12, and 4 between it
    // and the title. The top of 7 centres the text: (30 - 16) / 2.
    for (const auto& row : rows) {
        auto in = base(QSizeF(200, 30));
        in.leftAligned = true;
        in.trailingCheck = row.trailingCheck;
        auto layout = layoutActionButton(in);
        EXPECT_DOUBLE_EQ(layout.titleRect.left(), 10) << row.name;
        EXPECT_DOUBLE_EQ(200 - layout.titleRect.right(), row.rightGap) << row.name;
        EXPECT_DOUBLE_EQ(layout.titleRect.top(), 7) << row.name;
        EXPECT_EQ(layout.trailing, row.trailingCheck ? TrailingGlyph::check : TrailingGlyph::none) << row.name;
    }
    auto in = base(QSizeF(200, 30));
    in.trailingCheck = true;
    auto check = layoutActionButton(in);
    // The check is centred in the height: (30 - 12) / 2 = 9.
    EXPECT_EQ(check.trailingRect, QRectF(200 - 12 - 8, 9, 12, 12));
}

TEST(ActionButtonLayout, IconOnlyTemplateCentresTheGlyph)
{
    struct Row {
        QSizeF size;
        double symbolSize;
        double side;
    } rows[] = {{{28, 28}, 14, 14}, {{40, 18}, 14, 10}, {{60, 60}, 20, 20}};
    // In the 40 x 18 button the symbol shrinks from 14 to 10, which leaves 4 above and below it;
    // the other two sizes have room for the full symbol.
    for (const auto& row : rows) {
        auto in = base(row.size);
        in.hasImage = true;
        in.imagePosition = ImagePosition::imageOnly;
        in.symbolSize = row.symbolSize;
        auto layout = layoutActionButton(in);
        EXPECT_TRUE(layout.title.isEmpty());
        EXPECT_DOUBLE_EQ(layout.glyphSquare.width(), row.side);
        EXPECT_DOUBLE_EQ(layout.glyphSquare.center().x(), row.size.width() / 2);
        EXPECT_DOUBLE_EQ(layout.glyphSquare.center().y(), row.size.height() / 2);
    }
}

TEST(ActionButtonLayout, NonTemplateImageOnlyFillsTheShortSideScaled)
{
    auto in = base(QSizeF(60, 40));
    in.hasImage = true;
    in.imageIsTemplate = false;
    in.imageSize = QSizeF(100, 50);
    in.imagePosition = ImagePosition::imageOnly;
    auto layout = layoutActionButton(in);
    EXPECT_DOUBLE_EQ(layout.glyphSquare.width(), 40);
    // The 100 x 50 image is scaled to 40 x 20, keeping its proportions, and centred: (60 - 40) / 2
    // and (40 - 20) / 2 both give 10.
    EXPECT_EQ(layout.glyphImageRect, QRectF(10, 10, 40, 20));
}

TEST(ActionButtonLayout, DisclosurePutsTheGlyphAtThreeAndTheChevronFlushRight)
{
    auto in = base(QSizeF(120, 28));
    in.hasImage = true;
    in.showsDisclosure = true;
    auto layout = layoutActionButton(in);
    EXPECT_DOUBLE_EQ(layout.glyphSquare.left(), 3);
    EXPECT_EQ(layout.trailing, TrailingGlyph::chevronDown);
    // The 8-point chevron touches the right edge at 120 - 8 = 112 and is centred at (28 - 8) / 2 =
    // 10.
    EXPECT_EQ(layout.trailingRect, QRectF(112, 10, 8, 8));
}

TEST(ActionButtonLayout, AlignmentPlacesTheContent)
{
    auto in = base(QSizeF(200, 30), 50);
    in.hasImage = true;
    in.leftAligned = true;
    in.horizontalInset = 12;
    auto left = layoutActionButton(in);
    EXPECT_DOUBLE_EQ(left.glyphSquare.left(), 12);
    // Inset 12, glyph 14 and gap 4 put the title at 30.
    EXPECT_DOUBLE_EQ(left.titleRect.left(), 12 + 14 + 4);

    in.leftAligned = false; // centred, whatever other alignment
    auto centred = layoutActionButton(in);
    // Glyph, gap and text make 68, so the centred group starts at 66 and the title at 84. With the
    // image trailing, the title takes 66 and the glyph follows at 120.
    double content = 14 + 4 + 50;
    EXPECT_DOUBLE_EQ(centred.glyphSquare.left(), (200 - content) / 2);
    EXPECT_DOUBLE_EQ(centred.titleRect.left(), (200 - content) / 2 + 18);

    in.imagePosition = ImagePosition::imageTrailing;
    auto trailing = layoutActionButton(in);
    EXPECT_DOUBLE_EQ(trailing.titleRect.left(), (200 - content) / 2);
    EXPECT_DOUBLE_EQ(trailing.glyphSquare.left(), (200 - content) / 2 + 50 + 4);
}

TEST(ActionButtonLayout, CompleteStyleShowsItsCheckOnlyWhenSelected)
{
    auto in = base(QSizeF(30, 30));
    in.title.clear();
    in.style = ActionButtonStyle::complete;
    in.hasImage = true;
    auto rest = layoutActionButton(in);
    EXPECT_FALSE(rest.showsGlyph);
    // An inset of 7 leaves 30 - 14 = 16; selecting reduces it to 5, so the oval grows to 20.
    EXPECT_EQ(rest.oval, QRectF(7, 7, 16, 16));
    in.selected = true;
    auto selected = layoutActionButton(in);
    EXPECT_TRUE(selected.showsGlyph);
    EXPECT_EQ(selected.oval, QRectF(5, 5, 20, 20));
}

TEST(ActionButtonLayout, NarrowButtonsNeverGoNegative)
{
    // A trailing check takes 24 from the title's right side, more than the whole 20 of this
    // button, so the title's width has to stop at zero.
    auto in = base(QSizeF(20, 10), 300);
    in.trailingCheck = true;
    auto layout = layoutActionButton(in);
    EXPECT_GE(layout.titleRect.width(), 0);
    EXPECT_GE(layout.titleRect.left(), 0);
}

} // namespace
} // namespace corvane
