/*
 * Draws the island's silhouette and animates its opening. A layout is stored first; reveal() then
 * mixes the previous outline into the current one, and a ticker calls stepReveal() to re-mask the
 * children and repaint until the time is up. Painting and masking both take their shape from
 * currentOutline(), so content and background grow together. Outside a reveal the body comes from
 * a cached image. A generation counter, raised by each cancel, keeps a queued completion from
 * running for a reveal that has been replaced.
 */
#include "CorvaneIsland/Panel/NotchShell.h"

#include "CorvaneIsland/Kit/NotchShadow.h"
#include "CorvaneIsland/Kit/Ticker.h"
#include "CorvaneIsland/Panel/IslandController.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace corvane {

namespace {

QPointF mix(QPointF a, QPointF b, double t)
{
    return a + (b - a) * t;
}

QColor shellColor(int r, int g, int b, double alpha = 1.0)
{
    return QColor::fromRgbF(r / 255.0f, g / 255.0f, b / 255.0f, static_cast<float>(alpha));
}

} // namespace

// Points are mixed pairwise, which needs equal element counts. With different counts nothing is
// blended: the old outline stands until fraction reaches 1, then the new one replaces it.
OutlinePath interpolateOutline(const OutlinePath& from, const OutlinePath& to, double fraction)
{
    if (from.elements.size() != to.elements.size())
        return fraction < 1 ? from : to;
    OutlinePath result;
    for (std::size_t i = 0; i < from.elements.size(); ++i) {
        const auto& a = from.elements[i];
        const auto& b = to.elements[i];
        result.elements.push_back({b.kind, mix(a.to, b.to, fraction), mix(a.control1, b.control1, fraction),
                                   mix(a.control2, b.control2, fraction)});
    }
    return result;
}

double revealProgress(double fraction)
{
    if (fraction <= 0)
        return 0;
    if (fraction >= 1)
        return 1;
    // x(s) and y(s) of the Bézier from (0,0) to (1,1); find s for x = fraction.
    auto curve = [](double s, double p1, double p2) {
        const double u = 1 - s;
        return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
    };
    // x(s) rises steadily with s, so halving the interval closes in on the one solution; forty
    // halvings leave a width of about 1e-12. For fraction 0.5, s comes out near 0.7245 and the
    // result near 0.946, so the opening is almost complete at half its time.
    double low = 0;
    double high = 1;
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        (curve(mid, 0.2, 0.2) < fraction ? low : high) = mid;
    }
    return curve((low + high) / 2, 0.8, 1.0);
}

NotchShell::NotchShell(Scheduler& scheduler, AccessibilitySettings& accessibility, QWidget* parent)
    : DropSurface(parent), m_scheduler(scheduler), m_accessibility(accessibility)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(QStringLiteral("展开 Corvane 灵动岛"));
}

NotchShell::~NotchShell() = default;

// Stores the layout and drops the cached body, but neither repaints nor touches a running reveal,
// which keeps the outlines it started with. The repaint comes from updateMaterial().
void NotchShell::setLayout(const std::optional<NotchLayout>& layout)
{
    m_layout = layout;
    m_bodyCache = QImage();
}

void NotchShell::updateMaterial()
{
    // No behind-window blur on Linux: the "backdrop" only decides whether the
    // open island's body is drawn translucent.
    m_backdropVisible = m_layout && m_layout->drawsBlackBackground && m_layout->topInset != 0 && !opaqueBody();
    update();
}

void NotchShell::setOpaqueWindow(bool opaque)
{
    if (m_opaqueWindow == opaque)
        return;
    m_opaqueWindow = opaque;
    m_bodyCache = QImage();
    updateMaterial();
}

bool NotchShell::opaqueBody() const
{
    return m_opaqueWindow || m_accessibility.prefersOpaque();
}

double NotchShell::now() const
{
    return static_cast<double>(m_scheduler.now().count()) / 1000.0;
}

// Replaces a running reveal, whose completion is then dropped without being called. With no layout
// there is nothing to animate, and the completion runs inside this call.
void NotchShell::reveal(const NotchLayout& previous, double seconds, std::function<void()> completion)
{
    if (!m_layout) {
        completion();
        return;
    }
    // Must come before the generation is recorded below, because it raises the counter; the other
    // way round, the new reveal would look outdated and its completion would never run.
    cancelReveal();
    Reveal reveal;
    // The old outline is taken against the current layout's frame, since its points are mixed
    // directly with those of the new one.
    reveal.from = previous.outline(m_layout->frame);
    reveal.to = m_layout->outline();
    reveal.start = now();
    reveal.seconds = seconds;
    reveal.generation = m_revealGeneration;
    reveal.completion = std::move(completion);
    m_reveal = std::move(reveal);
    m_ticker = std::make_unique<Ticker>(m_scheduler, std::chrono::milliseconds(16), [this] { return stepReveal(); });
    m_ticker->start();
    clipContent();
    update();
}

void NotchShell::clipContent()
{
    // The content (the page, the collapse button) grows with the background:
    // nothing of it outside the outline drawn this frame.
    const QPainterPath outline = m_reveal ? currentOutline() : QPainterPath();
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!m_reveal) {
            if (!child->mask().isEmpty())
                child->clearMask();
            continue;
        }
        QRegion region;
        // Masks are in the child's own coordinates, so the outline is shifted back by the child's
        // position: the shell's point (30, 20) is (10, 15) in a child placed at (20, 5).
        for (const QPolygonF& polygon : outline.translated(-QPointF(child->pos())).toFillPolygons())
            region += QRegion(polygon.toPolygon(), Qt::WindingFill);
        region &= QRegion(child->rect());
        // An empty mask would mean none: a region that holds no pixel instead.
        child->setMask(region.isEmpty() ? QRegion(-1, -1, 1, 1) : region);
    }
}

// Returns true while time is left and false once the ticker has nothing more to do. The last step
// still clips and repaints, so the final outline is shown before the completion is queued.
bool NotchShell::stepReveal()
{
    if (!m_reveal)
        return false;
    clipContent();
    update();
    if (now() - m_reveal->start < m_reveal->seconds)
        return true;
    // Guards against queueing the completion twice if another step comes before the queued turn
    // has run.
    if (!m_reveal->finishing) {
        // The completion runs on a later turn, and only for the latest reveal.
        m_reveal->finishing = true;
        const int generation = m_reveal->generation;
        m_scheduler.schedule(std::chrono::milliseconds(0), [this, generation] {
            if (!m_reveal || m_revealGeneration != generation)
                return;
            // Moved out first, because cancelReveal() destroys the reveal that holds it. Running
            // it last lets the completion start a new reveal without having that one cancelled
            // here.
            auto completion = std::move(m_reveal->completion);
            cancelReveal();
            if (completion)
                completion();
        });
    }
    return false;
}

// Ends the reveal without calling its completion. The reveal is reset before clipContent(), which
// then sees none and removes the children's masks.
void NotchShell::cancelReveal()
{
    ++m_revealGeneration;
    m_reveal.reset();
    if (m_ticker)
        m_ticker->stop();
    clipContent();
    update();
}

QPainterPath NotchShell::currentOutline() const
{
    if (!m_layout)
        return {};
    if (!m_reveal)
        return painterPath(m_layout->outline());
    // A duration of zero counts as finished, which avoids dividing by it. Fractions past 1 are
    // clamped by revealProgress(), so the final outline holds until the completion's turn.
    const double fraction = m_reveal->seconds > 0 ? (now() - m_reveal->start) / m_reveal->seconds : 1;
    return painterPath(interpolateOutline(m_reveal->from, m_reveal->to, revealProgress(fraction)));
}

void NotchShell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_reveal) {
        // The outline changes every frame: clear, then draw it live.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        paintBody(painter);
        return;
    }
    // The body only changes with the layout, the size and the display options:
    // drawn once, then copied.
    const double ratio = devicePixelRatioF();
    const bool opaque = opaqueBody();
    // Opacity is compared here as well as in setOpaqueWindow(), since it also depends on the
    // accessibility setting, which can change without a call to this class.
    if (m_bodyCache.isNull() || m_bodyCacheSize != size() || m_bodyCacheRatio != ratio || m_bodyCacheOpaque != opaque) {
        // The image is sized in device pixels: 300 by 100 points at a ratio of 1.5 gives 450 by
        // 150. Setting the ratio on it lets paintBody() go on working in points.
        m_bodyCache = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_bodyCache.setDevicePixelRatio(ratio);
        m_bodyCache.fill(Qt::transparent);
        QPainter cache(&m_bodyCache);
        paintBody(cache);
        m_bodyCacheSize = size();
        m_bodyCacheRatio = ratio;
        m_bodyCacheOpaque = opaque;
    }
    // Copied over whatever was there: the image is transparent outside the
    // silhouette, so this also clears the panel around it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), m_bodyCache);
}

void NotchShell::paintBody(QPainter& painter) const
{
    if (!m_layout || !m_layout->drawsBlackBackground)
        return; // a hardware notch is black already
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = currentOutline();
    // The fills below cover the whole rectangle; this clip alone gives them the island's shape.
    painter.setClipPath(outline);
    const double w = width();
    const double h = height();
    const bool opaque = opaqueBody();
    if (m_layout->topInset != 0) {
        QLinearGradient gradient(0, 0, 0, h);
        // Solid black covers the top 64 points, capped at 0.41 so that it stays above the
        // translucent stop at 0.42. A height of 320 gives 0.2; a height of 120 would give 0.53 and
        // is cut to 0.41.
        const double m = std::min(64.0 / std::max(h, 1.0), 0.41);
        gradient.setColorAt(0, Qt::black);
        gradient.setColorAt(m, Qt::black);
        if (opaque) {
            gradient.setColorAt(1.0, shellColor(16, 28, 37));
        } else {
            gradient.setColorAt(0.42, shellColor(5, 8, 11, 0.99));
            gradient.setColorAt(0.86, shellColor(12, 19, 25, 0.98));
            gradient.setColorAt(1.0, shellColor(24, 36, 45, 0.94));
        }
        painter.fillRect(QRectF(0, 0, w, h), gradient);

        // The rim: a one-point band just inside the edge.
        QPainterPathStroker stroker;
        // A stroke is centred on its path, so intersecting this width of 2 with the outline leaves
        // the inner half.
        stroker.setWidth(2);
        const QPainterPath band = stroker.createStroke(outline).intersected(outline);
        QLinearGradient rim(0, 0, 0, h);
        rim.setColorAt(0.35, shellColor(183, 217, 238, 0));
        rim.setColorAt(0.75, shellColor(183, 217, 238, 0.048));
        rim.setColorAt(1.0, shellColor(200, 230, 247, 0.1248));
        painter.fillPath(band, rim);
    } else {
        painter.fillRect(QRectF(0, 0, w, h), Qt::black);
        QFont font = painter.font();
        font.setPixelSize(9);
        painter.setFont(font);
        painter.setPen(shellColor(199, 210, 218));
        const QString word = QStringLiteral("Corvane");
        const QFontMetricsF metrics(font);
        const QSizeF size(metrics.horizontalAdvance(word), metrics.height());
        const QPointF origin(w / 2 - size.width() / 2, h / 2 - size.height() / 2);
        painter.drawText(QRectF(origin, size), Qt::AlignCenter, word);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shellColor(128, 203, 233));
        painter.drawEllipse(QRectF(18, 8, 4, 4));
        painter.setBrush(shellColor(95, 106, 115));
        // Mirrors the dot on the left: the bar ends 18 points from the right edge, and both are
        // centred at y = 10.
        painter.drawRoundedRect(QRectF(w - 30, 9, 12, 2), 1, 1);
    }
    painter.restore();
}

QPointF NotchShell::surfacePoint(QPointF local) const
{
    if (!controller())
        return local;
    return controller()->surface().mapFrom(this, local);
}

// Any click opens a closed island. On an open one only the top band closes it: with a topInset of
// 32, a click at y = 20 collapses and one at y = 40 does nothing.
void NotchShell::handleClick(QPointF local)
{
    if (!controller())
        return;
    if (!controller()->expanded()) {
        controller()->expand(IslandPage::home, ExpandTrigger::direct);
        return;
    }
    const double band = m_layout ? m_layout->topInset : 0;
    if (local.y() <= band)
        controller()->collapse();
}

} // namespace corvane
