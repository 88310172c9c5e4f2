#pragma once
// Colours as the island writes them: sRGB components in 255ths with an alpha.

#include <QColor>

namespace corvane {

// Alpha in 255ths.
inline QColor srgb(int r, int g, int b, int alpha255 = 255)
{
    return QColor(r, g, b, alpha255);
}

// Alpha as a fraction.
inline QColor srgbF(int r, int g, int b, double alpha)
{
    QColor c(r, g, b);
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

// Multiplies red, green and blue by factor, each capped at 1; keeps the alpha.
QColor lit(const QColor& color, double factor);

} // namespace corvane
