/*
 * Places the leading glyph, title and trailing glyph inside a button of known size. A running x
 * starts at the left edge of the content, moves past a glyph that stands before the title, and
 * then gives the title its start; the trailing glyph is measured from the right edge instead.
 */
#include "CorvaneIsland/Kit/ActionButtonLayout.h"

#include <algorithm>

namespace corvane {

namespace {

QRectF inset(const QRectF& r, double d) { return r.adjusted(d, d, -d, -d); }

} // namespace

ActionButtonLayout layoutActionButton(const ActionButtonLayoutInput& in)
{
    ActionButtonLayout out;
    const double w = in.size.width();
    const double h = in.size.height();
    out.bounds = QRectF(0, 0, w, h);
    // Half a unit in, a stroke one unit wide stays wholly inside the bounds.
    out.frame = inset(out.bounds, 0.5);
    out.oval = inset(out.bounds, in.selected ? 5 : 7);
    out.focusRing = inset(out.bounds, 1);

    const bool imageOnly = in.imagePosition == ImagePosition::imageOnly;
    out.title = imageOnly ? QString() : in.title;
    const double textWidth = out.title.isEmpty() ? 0 : in.textSize.width();
    const double textHeight = in.textSize.height();

    // A title or template image keeps the glyph 8 below the button height: symbol size 14 gives 14
    // at height 28 but 10 at height 18. An image-only picture in its own colours fills the shorter
    // side.
    const double side = (!imageOnly || in.imageIsTemplate) ? std::min(in.symbolSize, h - 8) : std::min(w, h);
    out.showsGlyph = in.hasImage && !(in.style == ActionButtonStyle::complete && !in.selected);
    const double gap = (out.showsGlyph && !out.title.isEmpty()) ? in.symbolGap : 0;

    double x;
    if (!in.leftAligned) {
        // The cap leaves at least 5 on each side. With width 100, glyph 14, gap 4 and text 40,
        // content is 58 and x is 21; with text 200 it is capped at 90 and x is 5.
        double content = std::min((out.showsGlyph ? side : 0) + textWidth + gap, w - 10);
        x = std::max((w - content) / 2, 0.0);
    } else {
        x = in.horizontalInset;
    }

    if (out.showsGlyph) {
        double gx;
        if (in.showsDisclosure)
            gx = 3;
        else if (in.imagePosition == ImagePosition::imageTrailing)
            gx = x + textWidth + gap;
        else if (imageOnly)
            gx = (w - side) / 2;
        else
            gx = x;
        out.glyphSquare = QRectF(gx, (h - side) / 2, side, side);
        // The empty-size test also keeps the divisions below from dividing by zero.
        if (in.imageIsTemplate || in.imageSize.isEmpty()) {
            out.glyphImageRect = out.glyphSquare;
        } else {
            // The smaller ratio keeps the proportions: a 24 by 12 image in a 14 square becomes 14
            // by 7, centred.
            double scale = std::min(side / in.imageSize.width(), side / in.imageSize.height());
            QSizeF scaled = in.imageSize * scale;
            out.glyphImageRect = QRectF(out.glyphSquare.center().x() - scaled.width() / 2,
                                        out.glyphSquare.center().y() - scaled.height() / 2, scaled.width(),
                                        scaled.height());
        }
        // A trailing glyph was placed after the text, so the title keeps the original x.
        if (in.imagePosition != ImagePosition::imageTrailing)
            x += side + gap;
    }

    if (!out.title.isEmpty()) {
        // The check takes 12 plus a margin of 8, so 24 leaves 4 between it and the title.
        double trailingSpace = in.trailingCheck ? 24 : 5;
        out.titleRect = QRectF(x, (h - textHeight) / 2, std::max(w - x - trailingSpace, 0.0), textHeight);
    }

    if (in.trailingCheck)
        out.trailing = TrailingGlyph::check;
    else if (in.showsDisclosure)
        out.trailing = TrailingGlyph::chevronDown;
    if (out.trailing != TrailingGlyph::none) {
        double tside = in.showsDisclosure ? 8 : 12;
        double margin = in.showsDisclosure ? 0 : 8;
        out.trailingRect = QRectF(w - tside - margin, (h - tside) / 2, tside, tside);
    }
    return out;
}

} // namespace corvane
