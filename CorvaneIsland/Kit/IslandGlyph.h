#pragma once
// The island's line-drawn icons: 26 glyphs on a 24-unit grid (y down), always
// stroked, addressed by name or by a symbol-style alias ("plus", "doc.on.doc").

#include "CorvaneIsland/Kit/IslandImage.h"

#include <QPainterPath>
#include <QString>

#include <optional>
#include <vector>

namespace corvane::IslandGlyph {

// The glyph's path on the 24-unit grid; none for a name outside the glyph table
// (aliases are not accepted here).
std::optional<QPainterPath> path(const QString& name);

// A 24 x 24 template image of the glyph (the alias table first), stroked in
// black with stroke grid units, round caps and joins; none without a drawing.
std::optional<IslandImage> image(const QString& name, double stroke);

// The glyph an alias stands for, or the name itself.
QString resolveAlias(const QString& name);

// Every glyph name, in table order.
std::vector<QString> names();

// Parses "M x y L x y C x1 y1 x2 y2 x y Z ; circle cx cy r ; rrect x y w h r".
QPainterPath parsePath(const char* text);

} // namespace corvane::IslandGlyph
