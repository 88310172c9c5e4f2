#pragma once
// Where an island button puts its frame, glyphs and title: a pure function of
// the button's size, state and measured title. Painting and tests read it.

#include "CorvaneIsland/Kit/ActionButtonAppearance.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

namespace corvane {

// The platform button's image positions, with their raw values.
enum class ImagePosition {
    noImage = 0,
    imageOnly = 1,
    imageLeft = 2,
    imageRight = 3,
    imageBelow = 4,
    imageAbove = 5,
    imageOverlaps = 6,
    imageLeading = 7,
    imageTrailing = 8,
};

enum class TrailingGlyph { none, check, chevronDown };

struct ActionButtonLayoutInput {
    QSizeF size;
    ActionButtonStyle style = ActionButtonStyle::secondary;
    bool selected = false;
    QString title;
    ImagePosition imagePosition = ImagePosition::imageLeading;
    bool hasImage = false;
    bool imageIsTemplate = true;
    QSizeF imageSize{24, 24};
    QSizeF textSize; // the title measured with the button's font
    double symbolSize = 14;
    double symbolGap = 4;
    double horizontalInset = 10;
    bool leftAligned = false;
    bool trailingCheck = false;
    bool showsDisclosure = false;
};

struct ActionButtonLayout {
    QRectF bounds;
    QRectF frame;           // bounds inset by 0.5: the rounded frame
    QRectF oval;            // the complete style's circle
    bool showsGlyph = false;
    QRectF glyphSquare;     // S x S square of the leading glyph
    QRectF glyphImageRect;  // where the image itself lands inside the square
    QString title;          // empty when image-only
    QRectF titleRect;       // empty when there is no title
    TrailingGlyph trailing = TrailingGlyph::none;
    QRectF trailingRect;    // side x side square of the trailing glyph
    QRectF focusRing;       // bounds inset by 1
};

ActionButtonLayout layoutActionButton(const ActionButtonLayoutInput& in);

} // namespace corvane
