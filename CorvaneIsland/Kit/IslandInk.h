#pragma once
// The island's shared colours and its thin divider rule.

#include <QColor>
#include <QPalette>
#include <QRectF>

class QWidget;

namespace corvane {

namespace IslandInk {

QColor text();      // white
QColor secondary(); // white at 184/255
QColor muted();     // white at 143/255
QColor accent();    // 104, 202, 255
QColor error();     // 242, 183, 176
QColor content();   // 33, 40, 47

// A dark palette for the stock widgets inside the island's windows (scroll
// bars, text fields), which the island does not draw itself.
QPalette darkPalette();

// Adds to view a new child with that frame, filled with sRGB 200, 225, 245 at
// alpha; the caller's view owns it.
QWidget* divider(QWidget* view, const QRectF& rect, double alpha);

} // namespace IslandInk

} // namespace corvane
