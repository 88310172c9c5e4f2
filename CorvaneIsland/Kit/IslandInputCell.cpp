/*
 * Configures a frameless, dark-palette line edit and works out the rectangle its text takes for a
 * given font. The constructor's margins of 11 and the 11 and 22 in drawingRect describe one inset
 * and must change together.
 */
#include "CorvaneIsland/Kit/IslandInputCell.h"

#include "CorvaneIsland/Kit/IslandFont.h"
#include "CorvaneIsland/Kit/IslandInk.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace corvane {

IslandInputCell::IslandInputCell(QWidget* parent) : QLineEdit(parent)
{
    setFont(islandSystemFont(13));
    setFrame(false);
    setPalette(IslandInk::darkPalette());
    // QLineEdit centres its single line itself; the margins give the insets.
    setTextMargins(11, 0, 11, 0);
}

QRectF IslandInputCell::drawingRect(const QRectF& bounds, const QFont& font)
{
    QFontMetricsF metrics(font);
    double lineHeight = std::ceil(metrics.ascent() + metrics.descent() + metrics.leading());
    // Bounds 100 wide leave 78 for the text.
    return QRectF(bounds.x() + 11, bounds.center().y() - lineHeight / 2, std::max(bounds.width() - 22, 1.0),
                  lineHeight);
}

} // namespace corvane
