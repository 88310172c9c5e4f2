#pragma once
// Small builders the work page's files share: labels and buttons at the
// page's sizes, text conversion, glyph tinting. Main thread only.

#include "CorvaneIsland/Kit/ActionButtonAppearance.h"
#include "CorvaneIsland/Kit/KitEnvironment.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace corvane {

class ActionButton;
class PassiveLabel;

namespace WorkPageViews {

// Left-aligned (or as given), vertically centred, truncated at the tail.
PassiveLabel* label(QWidget* parent, const QString& text, int size, QFont::Weight weight, const QColor& color,
                    const QRectF& frame, Qt::Alignment alignment = Qt::AlignLeft);
// glyph empty: a title-only button.
ActionButton* button(QWidget* parent, const QString& title, const QString& glyph, ActionButtonStyle style,
                     ActionButtonRole role, int size, const QRectF& frame, const KitEnvironment& kit,
                     std::function<void()> click);
QString qs(const std::string& text);
QString qs(std::string_view text);

inline void tintImage(QImage& image, const QColor& color)
{
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
}

} // namespace WorkPageViews

} // namespace corvane
