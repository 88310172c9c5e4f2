/*
 * Draws a one-line label whose text is shortened to the current width at paint time, and finds the
 * label whose tooltip belongs to a point in a window. shownText picks the cut from the elide mode
 * and the file name flag, and paintEvent draws its result, so text() stays whole and a resize
 * needs no new text.
 */
#include "CorvaneIsland/Kit/PassiveLabel.h"

#include <QToolTip>

#include <QPainter>

namespace corvane {

PassiveLabel::PassiveLabel(QWidget* parent) : PassiveLabel(QString(), parent) {}

PassiveLabel::PassiveLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
}

void PassiveLabel::setElideMode(Qt::TextElideMode mode)
{
    m_elide = mode;
    update();
}

void PassiveLabel::setFileNameElision()
{
    m_elide = Qt::ElideMiddle;
    m_fileName = true;
    update();
}

QString elidedFileName(const QFontMetrics& metrics, const QString& name, int width)
{
    if (metrics.horizontalAdvance(name) <= width)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at -1 or 0 means no extension, as in "README" or ".profile". The difference counts the
    // dot itself: "a.12345678" gives 10 - 1 = 9 and keeps its extension, one more character is
    // treated as plain text.
    if (dot <= 0 || name.size() - dot > 9)
        return metrics.elidedText(name, Qt::ElideMiddle, width);
    const QString extension = name.mid(dot);
    const QString stem = name.left(dot);
    // In a width of 100 an extension 30 wide leaves 70 for the stem; an extension wider than the
    // label makes this negative.
    const int room = width - metrics.horizontalAdvance(extension);
    const QString shortStem = metrics.elidedText(stem, Qt::ElideMiddle, room);
    // Too narrow for even one character of the name besides the ellipsis.
    if (room <= 0 || shortStem.size() < 2)
        return metrics.elidedText(name, Qt::ElideMiddle, width);
    return shortStem + extension;
}

void PassiveLabel::setTextColor(const QColor& color)
{
    QPalette p = palette();
    // The elided branch of paintEvent reads this same palette role, so both ways of drawing take
    // the colour.
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QString PassiveLabel::shownText() const
{
    if (m_elide == Qt::ElideNone)
        return text();
    if (m_fileName)
        return elidedFileName(fontMetrics(), text(), contentsRect().width());
    return fontMetrics().elidedText(text(), m_elide, contentsRect().width());
}

void PassiveLabel::paintEvent(QPaintEvent* event)
{
    if (m_elide == Qt::ElideNone) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    p.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, shownText());
}

namespace {

// The part of a view the window shows, in the window's coordinates: a row
// scrolled out of its list still has its geometry, but its parents clip it.
QRect visibleArea(QWidget* window, QWidget* view)
{
    // A row at y 120 in a list covering y 0 to 99 ends up as an empty rectangle, which contains no
    // point.
    QRect area(view->mapTo(window, QPoint(0, 0)), view->size());
    for (QWidget* parent = view->parentWidget(); parent && parent != window; parent = parent->parentWidget())
        area &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    return area;
}

} // namespace

bool showPassiveLabelToolTip(QWidget* window, const QPoint& windowPoint, const QPoint& globalPoint)
{
    if (!window)
        return false;
    const QList<PassiveLabel*> labels = window->findChildren<PassiveLabel*>();
    // Later children are drawn on top: look from the end.
    for (auto it = labels.crbegin(); it != labels.crend(); ++it) {
        PassiveLabel* label = *it;
        // A label without a tooltip is passed over rather than ending the search, so one lying
        // under it can still answer.
        if (label->toolTip().isEmpty() || !label->isVisibleTo(window))
            continue;
        if (visibleArea(window, label).contains(windowPoint)) {
            QToolTip::showText(globalPoint, label->toolTip(), label);
            return true;
        }
    }
    return false;
}

} // namespace corvane
