#pragma once
// The screens the island can sit on, in the island's coordinates: global, origin
// at the bottom left of the primary screen, y upward (the coordinates the notch
// geometry is written in). Main thread only.

#include <QJsonArray>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QScreen;

namespace corvane {

struct IslandScreen {
    std::int64_t id = 0; // display number; 0 when the screen has none
    QString name;
    QRectF frame;
    QRectF visible;     // the frame without panels and docks
    double safeTop = 0; // Linux screens have no notch
    std::optional<QRectF> auxiliaryTopLeft;
    std::optional<QRectF> auxiliaryTopRight;
};

class ScreenSource {
public:
    virtual ~ScreenSource() = default;
    virtual std::vector<IslandScreen> screens() const = 0;
};

// Qt's screens in Qt's order. A display number is derived from the output's
// name (stable across runs and screen changes); 0 for a nameless output.
class QtScreenSource final : public ScreenSource {
public:
    std::vector<IslandScreen> screens() const override;
    static std::int64_t displayNumber(const QString& outputName);
};

// Qt's top-left, y-down global rectangles and points against the island's.
double primaryScreenHeight();
QRectF islandRectFromQt(const QRect& qtRect, double primaryHeight);
QRect qtRectFromIsland(const QRectF& islandRect, double primaryHeight);
QPointF islandPointFromQt(const QPointF& qtPoint, double primaryHeight);

// [{"id", "name"}] per screen, in order.
QJsonArray displayList(const std::vector<IslandScreen>& screens);

} // namespace corvane
