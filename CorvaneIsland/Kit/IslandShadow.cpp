/*
 * Draws a blurred shadow in a separate window kept below the island. update() takes the island's
 * place and outline, sizes the window with kMargin on each side, hands the outline to
 * IslandShadowView, shows the window and restacks it. The view calls IslandShadow::render when it
 * paints and keeps the image; render fills the dropped outline, blurs it with blurImage and cuts
 * the outline itself out.
 */
#include "CorvaneIsland/Kit/IslandShadow.h"

#include "CorvaneIsland/Kit/IslandColor.h"
#include "platform/WindowCompositing.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvane {

namespace {

constexpr double kShadowBlur = 16;
constexpr double kShadowDrop = 8; // downward on screen
constexpr int kShadowAlpha = 34;

class IslandShadowView final : public QWidget {
public:
    explicit IslandShadowView(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("islandShadowView"));
    }

    void setPath(const QPainterPath& path)
    {
        m_path = path;
        // An empty cache makes the next paint render and blur again.
        m_cache = QImage();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_path.isEmpty())
            return;
        double ratio = devicePixelRatioF();
        if (m_cache.isNull() || m_cache.size() != size() * ratio)
            m_cache = IslandShadow::render(size(), m_path, ratio);
        QPainter p(this);
        // Source copies the image's pixels as they are, transparent ones included, instead of
        // blending them over what is there.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPointF(0, 0), m_cache);
    }

private:
    QPainterPath m_path;
    QImage m_cache;
};

// Three box blurs approximate a Gaussian of sigma.
std::vector<int> boxSizes(double sigma)
{
    // Mixes two neighbouring odd sizes, odd so that each box has a middle pixel. For sigma 8,
    // ideal is sqrt(257), about 16.03, floored to 16 and lowered to 15, with 17 as upper; m is
    // 1.5, rounded to 2, so the sizes are 15, 15 and 17.
    double ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    int upper = lower + 2;
    double m = (12 * sigma * sigma - 3.0 * lower * lower - 4.0 * 3 * lower - 3 * 3) / (-4.0 * lower - 4);
    int count = static_cast<int>(std::round(m));
    std::vector<int> sizes;
    for (int i = 0; i < 3; ++i)
        sizes.push_back(i < count ? lower : upper);
    return sizes;
}

// One box pass over a line of n values spaced stride apart, radius r.
void boxLine(float* data, int n, int stride, int r, std::vector<float>& scratch)
{
    scratch.assign(static_cast<std::size_t>(n), 0.f);
    double sum = 0;
    double width = 2.0 * r + 1;
    // Values beyond either end count as 0, so the blur fades towards the image's edges.
    auto at = [&](int i) -> float { return (i < 0 || i >= n) ? 0.f : data[static_cast<std::ptrdiff_t>(i) * stride]; };
    for (int i = -r; i <= r; ++i)
        sum += at(i);
    // The window slides by one value per step, so the cost of a step does not grow with r. Results
    // go to scratch because data[i - r] is still needed unblurred when it leaves the sum.
    for (int i = 0; i < n; ++i) {
        scratch[static_cast<std::size_t>(i)] = static_cast<float>(sum / width);
        sum += at(i + r + 1) - at(i - r);
    }
    for (int i = 0; i < n; ++i)
        data[static_cast<std::ptrdiff_t>(i) * stride] = scratch[static_cast<std::size_t>(i)];
}

} // namespace

void blurImage(QImage& image, double sigma)
{
    if (sigma <= 0 || image.isNull())
        return;
    // Premultiplied, so that fully transparent pixels add no colour to an average.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width(), h = image.height();
    std::vector<float> scratch;
    std::vector<float> channel(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // The four bytes of a pixel are blurred one at a time. The floats last through all the passes
    // for a channel, so rounding happens once, on writing back.
    for (int shift : {0, 8, 16, 24}) {
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                channel[static_cast<std::size_t>(y) * w + x] = static_cast<float>((line[x] >> shift) & 0xff);
        }
        for (int r : boxSizes(sigma)) {
            int radius = (r - 1) / 2;
            for (int y = 0; y < h; ++y)
                boxLine(&channel[static_cast<std::size_t>(y) * w], w, 1, radius, scratch);
            for (int x = 0; x < w; ++x)
                boxLine(&channel[static_cast<std::size_t>(x)], h, w, radius, scratch);
        }
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                auto v = static_cast<QRgb>(std::clamp(std::lround(channel[static_cast<std::size_t>(y) * w + x]), 0L, 255L));
                // Replaces this channel's byte only; the channels still to come are read unblurred
                // from the same image.
                line[x] = (line[x] & ~(0xffu << shift)) | (v << shift);
            }
        }
    }
}

QImage IslandShadow::render(QSize size, const QPainterPath& outline, double ratio)
{
    QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio)));
    QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    if (outline.isEmpty())
        return out;

    // The shadow: the outline's shape, dropped and blurred, in the shadow colour.
    QImage shadow(pixels, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(ratio, ratio);
        // These are points, while the blur below works in pixels. At ratio 1 its sigma is 8, and
        // the three boxes reach 7 + 7 + 8 = 22 around the dropped shape, so 30 below the outline;
        // kMargin has to cover that or the image cuts the shadow off.
        p.translate(kMargin, kMargin + kShadowDrop);
        p.fillPath(outline, srgb(0, 0, 0, kShadowAlpha));
    }
    // A shadow's blur radius spreads about twice its Gaussian deviation.
    blurImage(shadow, kShadowBlur / 2 * ratio);

    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, shadow);
    p.scale(ratio, ratio);
    // No drop here: the erased shape is the outline in its own place, so more of the shadow shows
    // below it than above.
    p.translate(kMargin, kMargin);
    p.fillPath(outline, Qt::black); // the shape the shadow belongs to...
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillPath(outline, Qt::black); // ...erased, leaving only the shadow around it
    p.end();
    // Set after painting, since an earlier ratio would scale the painter a second time on top of
    // p.scale().
    out.setDevicePixelRatio(ratio);
    return out;
}

IslandShadow::IslandShadow()
{
    // Outside the window manager's care (no frame to catch the pointer, no
    // transient stacking above the island) and with an empty input shape:
    // the shadow's stacking is ours to keep, directly below the island.
    auto* window = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                            | Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput
                                            | Qt::WindowDoesNotAcceptFocus);
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_TransparentForMouseEvents);
    window->setObjectName(QStringLiteral("islandShadow"));
    m_view = new IslandShadowView(window);
    m_window = window;
    m_follower = std::make_unique<StackingFollower>(window);
}

IslandShadow::~IslandShadow()
{
    // The follower was made for this window, so it ends first.
    m_follower.reset();
    delete m_window.data();
}

void IslandShadow::update(QWidget* island, const std::optional<IslandShadowShape>& shape, bool visible)
{
    if (!m_window)
        return;
    // Without a compositor a shadow is only a dark block: none is shown.
    if (!visible || !island || !shape || !(shape->topInset > 0) || !windowsComposited()) {
        m_window->hide();
        return;
    }
    const QRect box(island->mapToGlobal(QPoint(0, 0)), island->size());
    // render() moves the outline in by the same margin, so the outline's origin falls on the
    // island's top-left corner.
    const QRect frame = box.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    m_window->setGeometry(frame);
    m_view->setGeometry(0, 0, frame.width(), frame.height());
    static_cast<IslandShadowView*>(m_view)->setPath(shape->outline);
    m_window->show();
    // Follows show(), because restack() does nothing for a hidden window.
    restack(island);
}

void IslandShadow::restack(QWidget* island)
{
    if (m_window && m_window->isVisible())
        m_follower->follow(island->window());
}

} // namespace corvane
