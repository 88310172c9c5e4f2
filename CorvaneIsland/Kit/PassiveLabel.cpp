#include "CorvaneIsland/Kit/PassiveLabel.h"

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

void PassiveLabel::setTextColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QString PassiveLabel::shownText() const
{
    if (m_elide == Qt::ElideNone)
        return text();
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

} // namespace corvane
