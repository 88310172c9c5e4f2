#pragma once
// A label that takes no mouse events: clicks and hovering reach whatever lies
// underneath it. It can truncate its one line with an ellipsis.

#include <QLabel>

namespace corvane {

class PassiveLabel : public QLabel {
    Q_OBJECT
public:
    explicit PassiveLabel(QWidget* parent = nullptr);
    explicit PassiveLabel(const QString& text, QWidget* parent = nullptr);

    // ElideRight: one line, cut at the tail with an ellipsis when too long.
    void setElideMode(Qt::TextElideMode mode);
    Qt::TextElideMode elideMode() const { return m_elide; }
    // One line holding a file's name: cut in the name, keeping its extension.
    void setFileNameElision();
    void setTextColor(const QColor& color);
    // The text as drawn at the current width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::TextElideMode m_elide = Qt::ElideNone;
    bool m_fileName = false;
};

// name fitted into width: whole when it fits, else cut in the middle of the
// part before its extension (up to 8 characters after the last dot), which
// stays whole while there is room for it and one more character.
QString elidedFileName(const QFontMetrics& metrics, const QString& name, int width);

// Labels let the pointer through, so their tooltips never get the tooltip
// event: a window whose views left the event unanswered passes it here.
// Shows the tooltip of the topmost visible PassiveLabel of window under the
// event's point and answers true; false when there is none.
bool showPassiveLabelToolTip(QWidget* window, const QPoint& windowPoint, const QPoint& globalPoint);

} // namespace corvane
