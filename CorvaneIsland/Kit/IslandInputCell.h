#pragma once
// The island's text field: no frame, text inset 11 points on each side and
// centred on one line.

#include <QLineEdit>
#include <QRectF>

namespace corvane {

class IslandInputCell : public QLineEdit {
    Q_OBJECT
public:
    explicit IslandInputCell(QWidget* parent = nullptr);

    // The text rectangle inside bounds for font: inset 11 each side (at least
    // 1 wide), one line high, centred vertically.
    static QRectF drawingRect(const QRectF& bounds, const QFont& font);
};

} // namespace corvane
