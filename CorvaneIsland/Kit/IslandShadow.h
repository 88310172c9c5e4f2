#pragma once
// The soft shadow under the expanded island: a click-through window 48 points
// larger than the island on every side, drawing the shadow of the island's
// outline and erasing the outline itself, so the island's translucent body is
// never darkened. It stays stacked directly below the island window and is
// never shown where windows are not composited. Main thread only.

#include <QImage>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace corvane {

class StackingFollower;

// What the shadow needs of the island's layout: how far its expanded top
// reaches (0 when collapsed) and its outline in the island's own box.
struct IslandShadowShape {
    double topInset = 0;
    QPainterPath outline;
};

class IslandShadow {
public:
    static constexpr int kMargin = 48;

    IslandShadow();
    ~IslandShadow();
    IslandShadow(const IslandShadow&) = delete;
    IslandShadow& operator=(const IslandShadow&) = delete;

    // Shows, moves or hides the shadow for island: the island's window, or
    // the widget inside it whose box the outline fills. Nothing is shown
    // where windows are not composited.
    void update(QWidget* island, const std::optional<IslandShadowShape>& shape, bool visible);
    // Puts a shown shadow directly below island's window again; the island
    // calls it after every raise, which the window manager may carry out later.
    void restack(QWidget* island);

    QWidget* window() const { return m_window; }

    // The shadow of outline in a box of size (the outline at (48, 48)), at
    // devicePixelRatio: blurred 16, 8 down, black at 34/255, cleared under the outline.
    static QImage render(QSize size, const QPainterPath& outline, double devicePixelRatio = 1.0);

private:
    QPointer<QWidget> m_window;
    QWidget* m_view = nullptr;
    std::unique_ptr<StackingFollower> m_follower;
};

// Gaussian blur of an ARGB32 premultiplied image's pixels in place.
void blurImage(QImage& image, double sigma);

} // namespace corvane
