#pragma once
// The indeterminate progress bar: a 3-point track with a bar 40 % as wide
// sliding to and fro. The sliding distance is fixed when the slide starts.
// Reduce Motion keeps the bar still. Main thread only.

#include "CorvaneIsland/Kit/KitEnvironment.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace corvane {

class Ticker;

// Offset of the bar, elapsed seconds after the slide started: 1.3 s each way,
// eased in and out, repeating forever.
double progressBarOffset(double elapsedSeconds, double distance);

class IslandProgressView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kSlideSeconds = 1.3;

    explicit IslandProgressView(QWidget* parent, KitEnvironment environment);
    ~IslandProgressView() override;

    // Sizes the bar and starts or removes the slide; runs on every resize and show.
    void relayout();

    QRectF barRect() const; // where the bar is now
    bool isSliding() const { return m_slideDistance.has_value(); }
    double slideDistance() const { return m_slideDistance.value_or(0); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    KitEnvironment m_environment;
    std::optional<double> m_slideDistance;
    double m_slideStart = 0;
    std::unique_ptr<Ticker> m_ticker;
};

} // namespace corvane
