#pragma once
// The rounded tile of list rows, shelf cards and drop targets: a fill, a
// lighter fill while hovered, a drop highlight, an outline and a bottom rule.
// Fields are plain values: owners repaint after changing them. Main thread only.

#include "CorvaneIsland/Kit/FlippedWorkView.h"

#include <QColor>

#include <functional>

namespace corvane {

class IslandHoverView : public FlippedWorkView {
    Q_OBJECT
public:
    explicit IslandHoverView(QWidget* parent = nullptr);

    QColor fill = Qt::transparent;
    QColor hoverFill;
    QColor border = Qt::transparent;
    double radius = 0; // the outline is drawn only above 0
    bool bottomRule = false;
    bool dropActive = false;
    std::function<void(bool)> onHover;

    bool hovered() const { return m_hovered; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovered(bool hovered);
    bool m_hovered = false;
};

} // namespace corvane
