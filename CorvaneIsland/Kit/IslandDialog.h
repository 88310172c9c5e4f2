#pragma once
// The island's dialog: a dark rounded frameless window with a header (title,
// optional subtitle, close button), a scrolling body the owner fills, and a
// footer of action buttons laid out from the right. The owner decides what goes
// in and what closing means through the closures. Main thread only.

#include "CorvaneIsland/Kit/IslandAuxiliaryWindow.h"
#include "CorvaneIsland/Kit/KitEnvironment.h"
#include "platform/Lifetime.h"

#include <QObject>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

class QScreen;
class QScrollArea;

namespace corvane {

class ActionButton;
class FlippedWorkView;
class IslandHeaderMaterial;
class PassiveLabel;

// The dialog's frames for a window of width x height; wide above 500 points.
struct IslandDialogMetrics {
    bool wide = false;
    double footerHeight = 0;
    double headerHeight = 0;
    double inset = 0;
    double bodyGap = 0;
    QRectF heading;
    QRectF title;
    QRectF subtitle;
    QRectF closeButton;
    QRectF bodyScroll;
    QRectF footer;
};
IslandDialogMetrics islandDialogMetrics(double width, double height, bool hasSubtitle);

// Footer button frames, right to left from 22 points inside the right edge,
// 8 apart; each max(title width + 26, 64) wide, 33 high at y 14.
std::vector<QRectF> islandDialogFooterFrames(double footerWidth, const std::vector<double>& titleWidths);

// Where the window goes: centred on the reference frame, or 46 points below its
// top when topAligned. Without a screen: the primary screen, else 1280 x 800.
QPointF islandDialogOrigin(const QRectF& reference, QSizeF windowSize, bool topAligned);

class IslandDialog : public QObject {
    Q_OBJECT
public:
    IslandDialog(double width, double height, KitEnvironment environment);
    ~IslandDialog() override;

    IslandAuxiliaryWindow* const window;
    FlippedWorkView* content = nullptr;
    FlippedWorkView* body = nullptr; // owners add their views here
    QScrollArea* bodyScroll = nullptr;
    FlippedWorkView* footer = nullptr;
    IslandHeaderMaterial* heading = nullptr;
    PassiveLabel* titleLabel = nullptr;
    PassiveLabel* subtitleLabel = nullptr;
    ActionButton* closeButton = nullptr;
    double headerHeight = 72;

    std::function<void()> onClose;          // the window is about to close
    std::function<bool()> canClose;         // may the user close it now
    std::function<bool()> interceptClose;   // false keeps an allowed close from happening

    // Sets the texts (and the height, keeping the top edge) and lays out.
    void configure(const QString& title, const QString& subtitle, std::optional<double> height = std::nullopt);
    // Replaces the footer's buttons; the dialog owns them from now on.
    void actions(const std::vector<ActionButton*>& buttons);
    // Grows the body to cover its children.
    void fitContent();
    // screen: null for the primary screen.
    void show(QScreen* screen, bool topAligned);
    void refreshMaterial();
    // What the close button and Escape do.
    void requestClose();

private:
    void detach(ActionButton* button);

    Lifetime m_lifetime; // first, so it ends after the members below
    KitEnvironment m_environment;
    std::vector<QPointer<ActionButton>> m_detached; // removed buttons an owner may add again
};

} // namespace corvane
