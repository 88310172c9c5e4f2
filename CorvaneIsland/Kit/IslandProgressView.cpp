/*
 * Draws a bar whose place is computed from the clock, not stored: barRect() asks
 * progressBarOffset() for the offset at the moment of painting, and the ticker only requests
 * repaints. relayout() decides whether there is a slide and a ticker, and runs from the resize and
 * show events. Hiding drops the ticker but not the start time.
 */
#include "CorvaneIsland/Kit/IslandProgressView.h"

#include "CorvaneIsland/Kit/AccessibilitySettings.h"
#include "CorvaneIsland/Kit/IslandColor.h"
#include "CorvaneIsland/Kit/IslandControlMotion.h"
#include "CorvaneIsland/Kit/Ticker.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace corvane {

namespace {

constexpr Scheduler::Duration kFrame{16};

} // namespace

double progressBarOffset(double elapsed, double distance)
{
    const double slide = IslandProgressView::kSlideSeconds;
    // One cycle is 2.6 s, out and back. At 1.95 s linear is (2.6 - 1.95) / 1.3 = 0.5 on the way
    // back; a negative elapsed counts as 0.
    double phase = std::fmod(std::max(elapsed, 0.0), 2 * slide);
    double linear = phase < slide ? phase / slide : (2 * slide - phase) / slide;
    return cubicTimingValue(0.42, 0, 0.58, 1, linear) * distance;
}

IslandProgressView::IslandProgressView(QWidget* parent, KitEnvironment environment)
    : QWidget(parent), m_environment(environment)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

IslandProgressView::~IslandProgressView() = default;

void IslandProgressView::relayout()
{
    if (m_environment.accessibility && m_environment.accessibility->reduceMotion()) {
        // Without a distance barRect() stays at offset 0, and a later relayout() with motion
        // allowed starts a fresh slide.
        m_slideDistance.reset();
        m_ticker.reset();
        update();
        return;
    }
    if (!m_slideDistance) {
        // The bar takes 0.4 of the width, so 0.6 carries it to the right edge: 120 of 200, with a
        // bar of 80.
        m_slideDistance = width() * 0.6;
        m_slideStart = m_environment.mediaSeconds();
    }
    if (isVisible() && !m_ticker) {
        m_ticker = std::make_unique<Ticker>(*m_environment.scheduler, kFrame, [this] {
            update();
            return true;
        });
        m_ticker->start();
    }
    update();
}

QRectF IslandProgressView::barRect() const
{
    double offset = 0;
    if (m_slideDistance)
        offset = progressBarOffset(m_environment.mediaSeconds() - m_slideStart, *m_slideDistance);
    return QRectF(offset, 0, width() * 0.4, 3);
}

void IslandProgressView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath track;
    track.addRoundedRect(QRectF(rect()), 1.5, 1.5);
    p.fillPath(track, srgb(156, 205, 229, 28));
    p.setClipPath(track);
    p.fillRect(barRect(), srgb(140, 211, 244));
}

void IslandProgressView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void IslandProgressView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    relayout();
}

void IslandProgressView::hideEvent(QHideEvent* event)
{
    // Hidden bars cost nothing; the slide keeps its timing for the next show.
    m_ticker.reset();
    QWidget::hideEvent(event);
}

} // namespace corvane
