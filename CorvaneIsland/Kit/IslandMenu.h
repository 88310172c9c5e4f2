#pragma once
// The island's pop-up menu: a small dark panel of button rows under an anchor.
// Arrow keys, Home and End move between enabled rows; Escape, Tab, a click
// outside or choosing a row closes it. A width of exactly 154 makes the narrow
// status chooser, which opens with a short reveal. Main thread only.

#include "CorvaneIsland/Kit/IslandAuxiliaryWindow.h"
#include "CorvaneIsland/Kit/KitEnvironment.h"
#include "platform/Lifetime.h"

#include <QObject>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class ActionButton;
class IslandHeaderMaterial;
class Ticker;

struct IslandMenuEntry {
    QString title;
    std::optional<QString> symbol;
    bool selected = false; // drawn with a check and focused first
    bool enabled = true;
    std::function<void()> action;
};

struct IslandMenuVariant {
    bool status = false;
    double inset = 6;
    double cornerRadius = 10;
    QColor border;
    double glyphSize = 16;
    double glyphGap = 10;
    double anchorGap = 5;
};
IslandMenuVariant islandMenuVariant(double width);

// Top-left of the panel in global coordinates: right edges aligned with the
// anchor, hanging gap below it, kept 8 points inside the visible area.
QPointF islandMenuOrigin(const QRectF& anchor, QSizeF panel, const QRectF& visible, double gap);

// The keyboard's move among count enabled rows from current (0 when none is
// focused): Home, End, Down and Up (both wrap). None for other keys.
std::optional<int> islandMenuNavigate(int key, int current, int count);

class IslandMenu : public QObject {
    Q_OBJECT
public:
    using Entry = IslandMenuEntry;
    static constexpr double kStatusWidth = 154;
    static constexpr double kRevealSeconds = 0.14;

    IslandMenu(std::vector<Entry> entries, double width, double rowHeight, std::function<void()> onClose,
               KitEnvironment environment);
    ~IslandMenu() override;

    // Places the panel under anchor, shows it and focuses a row; nothing when
    // the anchor is not on screen.
    void show(QWidget* anchor);
    void close();
    void refreshMaterial();

    IslandAuxiliaryWindow* panel() const { return m_panel; }
    IslandHeaderMaterial* content() const { return m_content; }
    const std::vector<ActionButton*>& buttons() const { return m_buttons; }
    const IslandMenuVariant& variant() const { return m_variant; }
    bool isShown() const { return m_monitoring; }
    bool isRevealing() const { return m_revealTicker != nullptr; }
    int revealGeneration() const { return m_revealGeneration; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void revealStatusMenu();
    void applyReveal(double progress);
    void stopReveal();
    void removeMonitors();
    bool handleKey(QKeyEvent* event);

    Lifetime m_lifetime; // first, so it ends after the members below
    KitEnvironment m_environment;
    IslandMenuVariant m_variant;
    IslandAuxiliaryWindow* m_panel;
    IslandHeaderMaterial* m_content;
    std::vector<ActionButton*> m_buttons;
    std::function<void()> m_closeAction;
    int m_revealGeneration = 0;
    double m_revealStart = 0;
    std::unique_ptr<Ticker> m_revealTicker;
    bool m_monitoring = false;
    QMetaObject::Connection m_applicationState;
};

} // namespace corvane
