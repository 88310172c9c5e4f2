#pragma once
// What the shelf's pieces draw alike: the card's width, the stroke of the
// glyphs standing for a file, and the application font at a pixel size.
// Main thread only.

#include <QFont>

namespace corvane {

inline constexpr double kShelfCardWidth = 76;
inline constexpr double kShelfGlyphStroke = 1.6;

// Only the size is set: the weight stays the widget's.
inline QFont shelfFont(double size)
{
    QFont font;
    font.setPixelSize(static_cast<int>(size));
    return font;
}

// The size and the weight both set.
inline QFont shelfFont(double size, QFont::Weight weight)
{
    QFont font = shelfFont(size);
    font.setWeight(weight);
    return font;
}

} // namespace corvane
