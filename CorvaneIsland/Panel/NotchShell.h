#pragma once
// The island's content view: its notch-shaped silhouette (flared shoulders,
// rounded bottom), the dark body of the open island and the small pill of a
// screen without a notch, the animated opening that grows the old outline into
// the new one, and clicks on the notch. It is a drop surface too, so files can
// be dragged onto the collapsed island. Main thread only.

#include "CorvaneIsland/Kit/AccessibilitySettings.h"
#include "CorvaneIsland/Panel/DropSurface.h"
#include "island-core/NotchLayout.h"
#include "platform/Scheduler.h"

#include <QImage>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

class Ticker;

// The outline a fraction of the way from one to the other (same shape kinds).
OutlinePath interpolateOutline(const OutlinePath& from, const OutlinePath& to, double fraction);
// The opening's timing curve: cubic Bézier through (0.2, 0.8) and (0.2, 1.0).
double revealProgress(double fraction);

class NotchShell : public DropSurface {
    Q_OBJECT
public:
    NotchShell(Scheduler& scheduler, AccessibilitySettings& accessibility, QWidget* parent = nullptr);
    ~NotchShell() override;

    const std::optional<NotchLayout>& layout() const { return m_layout; }
    void setLayout(const std::optional<NotchLayout>& layout);
    // Refits the backdrop after a layout change; the body repaints.
    void updateMaterial();
    // An opaque panel window (no compositor) gets an opaque body.
    void setOpaqueWindow(bool opaque);
    // Animates the opening from previous to the current layout; the completion
    // runs on a later turn of the scheduler unless another reveal or a cancel
    // came first.
    void reveal(const NotchLayout& previous, double seconds, std::function<void()> completion);
    void cancelReveal();
    bool revealing() const { return m_reveal.has_value(); }
    int revealGeneration() const { return m_revealGeneration; }
    bool backdropVisible() const { return m_backdropVisible; }
    // The clip the body is drawn in now (the reveal's, while it runs).
    QPainterPath currentOutline() const;
    // The content's mask: the outline of this frame while revealing, none after.
    void clipContent();

    // Draws the body as paintEvent does, into any painter.
    void paintBody(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void handleClick(QPointF local) override;
    QPointF surfacePoint(QPointF local) const override;

private:
    bool opaqueBody() const;

    struct Reveal {
        OutlinePath from;
        OutlinePath to;
        double start = 0;
        double seconds = 0;
        int generation = 0;
        std::function<void()> completion;
        bool finishing = false;
    };
    double now() const;
    bool stepReveal();

    Scheduler& m_scheduler;
    AccessibilitySettings& m_accessibility;
    std::optional<NotchLayout> m_layout;
    int m_revealGeneration = 0;
    bool m_backdropVisible = false;
    bool m_opaqueWindow = false;
    std::optional<Reveal> m_reveal;
    std::unique_ptr<Ticker> m_ticker;
    mutable QImage m_bodyCache; // dropped by setLayout()
    QSize m_bodyCacheSize;
    double m_bodyCacheRatio = 0;
    bool m_bodyCacheOpaque = false;
};

} // namespace corvane
