/*
 * Follows glyphs from their path text, through lookup by name, to rendered pixels. Paths are found
 * by exact glyph name, while images accept aliases as well. The pixel tests draw the 24 unit grid
 * at 240 or 480 pixels, so a grid position times 10 or 20 is the pixel to look at.
 */
#include "CorvaneIsland/Kit/IslandGlyph.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Rows of opaque-ish pixels crossing column x.
int thicknessAt(const QImage& image, int x)
{
    // Edge pixels are antialiased and count only when more than half opaque, so the sum comes
    // close to the true stroke width.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += qAlpha(image.pixel(x, y)) > 127 ? 1 : 0;
    return count;
}

TEST(IslandGlyph, EveryNameOfTheTableHasAPathAndAliasesResolve)
{
    auto names = IslandGlyph::names();
    // A fixed count, to be changed together with the table.
    EXPECT_EQ(names.size(), 26u);
    for (const QString& name : names) {
        auto path = IslandGlyph::path(name);
        // Must stop here on failure, since the path is dereferenced next.
        ASSERT_TRUE(path) << name.toStdString();
        EXPECT_FALSE(path->isEmpty()) << name.toStdString();
        QRectF box = path->boundingRect();
        // The box leaves out the stroke, so about one unit is kept free on each side for the half
        // of the line that falls outside the path.
        EXPECT_GE(box.left(), 0.9) << name.toStdString();
        EXPECT_LE(box.right(), 23.1) << name.toStdString();
    }
    struct Row {
        const char* alias;
        const char* glyph;
    } rows[] = {{"plus", "Plus"}, {"pencil", "LoaderCircle"}, {"exclamationmark.triangle", "FileWarning"},
                {"doc.on.doc", "Files"}, {"xmark", "X"}, {"Plus", "Plus"}};
    // The last row shows that a glyph's own name comes back unchanged.
    for (const auto& row : rows)
        EXPECT_EQ(IslandGlyph::resolveAlias(QString::fromLatin1(row.alias)), QString::fromLatin1(row.glyph)) << row.alias;
}

TEST(IslandGlyph, AliasesAreImagesOnlyAndUnknownNamesGiveNothing)
{
    EXPECT_FALSE(IslandGlyph::path(QStringLiteral("plus")));
    EXPECT_FALSE(IslandGlyph::path(QStringLiteral("plus.circle")));
    EXPECT_FALSE(IslandGlyph::image(QStringLiteral("no.such.glyph"), 1.6));
    EXPECT_FALSE(IslandGlyph::path(QStringLiteral("check"))) << "names are case-sensitive";

    auto alias = IslandGlyph::image(QStringLiteral("plus"), 1.6);
    auto direct = IslandGlyph::image(QStringLiteral("Plus"), 1.6);
    ASSERT_TRUE(alias && direct);
    EXPECT_TRUE(alias->isTemplate());
    EXPECT_EQ(alias->size(), QSizeF(24, 24));
    // Compares the pixels, so the alias must draw exactly what the glyph does.
    EXPECT_EQ(alias->render(QSize(24, 24)), direct->render(QSize(24, 24)));
}

TEST(IslandGlyph, PencilDrawsTheOpenLoadingCircle)
{
    auto pencil = IslandGlyph::image(QStringLiteral("pencil"), 2)->render(QSize(240, 240));
    // Radius 9 around (12, 12): 3 o'clock is drawn, and the open quarter near
    // 1-2 o'clock (upper right) is not.
    EXPECT_GT(qAlpha(pencil.pixel(210, 120)), 200);
    // On the diagonal, radius 9 is 90 * 0.707, about 64 pixels each way from the centre.
    EXPECT_EQ(qAlpha(pencil.pixel(120 + 64, 120 - 64)), 0);
    EXPECT_EQ(qAlpha(pencil.pixel(120, 120)), 0);
}

TEST(IslandGlyph, StrokeScalesWithTheDrawnSize)
{
    auto plus = IslandGlyph::image(QStringLiteral("Plus"), 1.6);
    // Column through the horizontal bar at x = 7 grid units, away from the vertical bar.
    int small = thicknessAt(plus->render(QSize(240, 240)), 70);
    // Column 140 at 20 pixels per unit is again x = 7. A width of 1.6 units gives 16 pixels in the
    // small image and 32 here.
    int large = thicknessAt(plus->render(QSize(480, 480)), 140);
    EXPECT_NEAR(small, 16, 1);
    EXPECT_NEAR(large, 32, 1);
}

TEST(IslandGlyph, EllipsisIsThreeStrokedCircles)
{
    // A stroke of 0.2 units is only 2 pixels wide, thin enough to leave the small circles open.
    auto image = IslandGlyph::image(QStringLiteral("Ellipsis"), 0.2)->render(QSize(240, 240));
    // The centres are at 5, 12 and 19 units, and the ring is met 1 unit to the right of each.
    for (int cx : {50, 120, 190}) {
        EXPECT_EQ(qAlpha(image.pixel(cx, 120)), 0) << "centre of the circle at x " << cx << " is not filled";
        EXPECT_GT(qAlpha(image.pixel(cx + 10, 120)), 100) << "ring of the circle at x " << cx;
    }
}

TEST(IslandGlyph, ParserReadsEveryFigureKind)
{
    QPainterPath p = IslandGlyph::parsePath("M 1 2 L 3 4 C 5 6 7 8 9 10 Z ; circle 12 12 2 ; rrect 5 2 14 20 7");
    EXPECT_EQ(p.elementAt(0).x, 1);
    EXPECT_EQ(p.elementAt(0).y, 2);
    EXPECT_TRUE(p.elementAt(1).isLineTo());
    EXPECT_EQ(p.elementAt(2).type, QPainterPath::CurveToElement);
    QRectF box = p.boundingRect();
    // The rounded rectangle sets the bottom at 2 + 20 = 22 and the right at 5 + 14 = 19, which
    // shows that its numbers are x, y, width, height and radius.
    EXPECT_DOUBLE_EQ(box.top(), 2);
    EXPECT_DOUBLE_EQ(box.bottom(), 22);
    EXPECT_DOUBLE_EQ(box.right(), 19);
}

} // namespace
} // namespace corvane
