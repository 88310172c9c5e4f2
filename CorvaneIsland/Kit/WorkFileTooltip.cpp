/*
 * Shows one hint window after a delay and takes it down at the next click, key or wheel event.
 * show() clears the previous hint, remembers the anchor and schedules a call; when that fires,
 * present() builds and places the panel and installs an application-wide event filter, which leads
 * back to hide(). hide() undoes whichever stage was reached, so it may be called at any time.
 */
#include "CorvaneIsland/Kit/WorkFileTooltip.h"

#include "CorvaneIsland/Kit/IslandColor.h"
#include "CorvaneIsland/Kit/IslandFont.h"
#include "platform/WindowCompositing.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

class HintPanel final : public QWidget {
public:
    explicit HintPanel(QWidget* parentWindow)
        : QWidget(parentWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                    | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus | placedWindowFlags())
    {
        setAttribute(Qt::WA_TranslucentBackground, windowsComposited());
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("workFileTooltip"));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        QPainterPath outline;
        outline.addRoundedRect(QRectF(rect()), 7, 7);
        fitWindowShape(this, outline); // no black corners without a compositor
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in from the edge, the 1-wide border of a panel 100 wide is centred on 0.5
        // and 99.5 and is not cut off.
        QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(srgb(184, 215, 238, 41), 1));
        p.setBrush(srgb(41, 53, 64));
        p.drawRoundedRect(box, 7, 7);
    }
};

} // namespace

WorkFileTooltip::WorkFileTooltip(Scheduler& scheduler) : m_scheduler(scheduler) {}

WorkFileTooltip::~WorkFileTooltip()
{
    // Expires the tokens held by scheduled calls before the rest is taken down.
    m_lifetime.end();
    hide();
}

void WorkFileTooltip::show(const QString& text, QWidget* anchor)
{
    // Must come before the anchor is set, because hide() clears m_anchor.
    hide();
    m_anchor = anchor;
    Lifetime::Token alive = m_lifetime.token();
    QPointer<QWidget> view = anchor;
    m_pending = m_scheduler.schedule(kDelay, [this, alive, view, text] {
        if (alive.expired())
            return;
        m_pending = 0;
        // When the anchor is destroyed both pointers read null and would compare equal, hence the
        // separate null test.
        if (!view || view != m_anchor)
            return;
        present(text);
    });
}

void WorkFileTooltip::hide()
{
    if (m_pending != 0) {
        m_scheduler.cancel(m_pending);
        m_pending = 0;
    }
    if (m_panel) {
        m_panel->hide();
        // Deletion waits for the event loop, since hide() also runs from eventFilter while an
        // event is being delivered.
        m_panel->deleteLater();
        m_panel = nullptr;
    }
    m_anchor = nullptr;
    if (m_monitoring) {
        qApp->removeEventFilter(this);
        m_monitoring = false;
    }
}

void WorkFileTooltip::hideIfAnchored(const QWidget* view)
{
    // A null view must not match an anchor that is itself null.
    if (view && m_anchor == view)
        hide();
}

QLabel* WorkFileTooltip::makeLabel(const QString& text, int maximumWidth)
{
    // Every kind of line break, a CR LF pair counting as one.
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|[\\n\\r\\v\\f\\x{85}\\x{2028}\\x{2029}]"));
    const QString line = text.split(lineBreak).join(QLatin1Char(' '));
    auto* label = new QLabel();
    const QFont font = islandSystemFont(11);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, srgb(225, 237, 245));
    label->setPalette(palette);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setText(line);

    // The fitting size as laid out: a CJK fallback font makes the line taller
    // than the label font's own height.
    const QFontMetricsF metrics(font);
    const int fittingWidth = static_cast<int>(std::ceil(metrics.horizontalAdvance(line)));
    // A text 8 wide gets 20, and one 300 wide under a maximum of 270 gets 270 and an ellipsis. The
    // inner max keeps the upper bound from falling below 20, which std::clamp requires.
    const int width = std::clamp(fittingWidth, 20, std::max(maximumWidth, 20));
    label->setText(metrics.elidedText(line, Qt::ElideRight, width));
    label->resize(width, label->sizeHint().height());
    return label;
}

QPoint WorkFileTooltip::placement(const QRect& anchor, QSize panel, const QRect& area)
{
    // Computed from x and width because QRect::right() is one less than this edge.
    const int areaRight = area.x() + area.width();
    const int areaBottom = area.y() + area.height();
    // In an area 1000 x 800, a 200 x 30 panel for an anchor at (900, 760), 80 x 24, gets x 790.
    // Below would be y 790 and end at 820, so it goes above, at 760 - 6 - 30 = 724. The left
    // margin wins when both cannot be kept.
    int x = std::max(area.x() + 10, std::min(areaRight - panel.width() - 10, anchor.x()));
    const int anchorBottom = anchor.y() + anchor.height();
    int y = anchorBottom + 6;
    if (y + panel.height() > areaBottom)
        y = anchor.y() - 6 - panel.height();
    return {x, y};
}

void WorkFileTooltip::present(const QString& text)
{
    QWidget* view = m_anchor;
    QWidget* window = view ? view->window() : nullptr;
    // The anchor may have been hidden during the delay.
    if (!view || !window || !view->isVisible() || !window->isVisible())
        return;

    QScreen* screen = window->screen();
    QRect area = screen ? screen->availableGeometry() : window->frameGeometry();
    // The 40 is the label's padding of 10 and the screen margin of 10, on both sides: an area 200
    // wide allows a label of 160.
    int maximumWidth = std::min(std::max(area.width() - 40, 20), 270);

    // The anchor's window owns the panel and may destroy it first; m_panel is a QPointer and then
    // reads null.
    auto* panel = new HintPanel(window);
    QLabel* label = makeLabel(text, maximumWidth);
    label->setParent(panel);
    label->move(10, 7);
    panel->resize(label->width() + 20, label->height() + 14);

    QRect anchorRect(view->mapToGlobal(QPoint(0, 0)), view->size());
    panel->move(placement(anchorRect, panel->size(), area));
    panel->show();
    panel->raise();
    m_panel = panel;

    qApp->installEventFilter(this);
    m_monitoring = true;
}

bool WorkFileTooltip::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Presses of other mouse buttons leave the hint up.
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton)
            hide();
        break;
    }
    case QEvent::KeyPress:
    case QEvent::Wheel:
        hide();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event); // never swallowed
}

} // namespace corvane
