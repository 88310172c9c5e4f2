#pragma once
// What the shelf needs of the island around it: the runtime's store, busy
// count and diagnostics, and the panel's state and actions. The island
// controller implements it and hands it to ShelfController, which keeps the
// shelf's own state. Main thread only.

#include "island-core/ShelfItem.h"

#include <QRectF>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QScreen;
class QWidget;

namespace corvane {

class FileShelfStore;

// The recommendation source as the shelf reads it.
class ShelfRecommendations {
public:
    virtual ~ShelfRecommendations() = default;
    // The reference item of every current recommendation, newest use first.
    virtual std::vector<ShelfItem> references() const = 0;
    virtual bool isSearching() const = 0;
    virtual bool unavailable() const = 0;
    virtual QString status() const = 0;
    virtual void refresh(bool force) = 0;
};

// The screen the island sits on: its frame and its frame without panels (the
// sizes are what matter here), and the Qt screen to show dialogs on.
struct ShelfScreen {
    QRectF frame;
    QRectF visible;
    QScreen* screen = nullptr; // null: the primary screen
};

class ShelfIsland {
public:
    virtual ~ShelfIsland() = default;

    // Runtime.
    virtual FileShelfStore& fileShelf() = 0;
    virtual ShelfRecommendations* recommendations() = 0; // null: none
    virtual void changeBusy(int delta) = 0;
    // One diagnostic line: the event and its operation identifier.
    virtual void diagnostic(const std::string& event, const std::string& operationID) = 0;

    // Panel state.
    virtual QWidget* surface() = 0; // the content view the column is built into
    virtual std::optional<ShelfScreen> selectedScreen() = 0; // none: no screen
    virtual int panelLevel() = 0;
    virtual bool expanded() = 0;
    virtual bool onHomePage() = 0;
    virtual bool dropDragging() = 0; // an outside drag is over the island
    virtual bool isOpening() = 0;
    virtual bool islandMenuShown() = 0; // a menu of the island other than the shelf's

    // What the island keeps for the shelf: it reads these when it decides
    // whether the home page may be rebuilt now.
    virtual bool shelfDragging() = 0; // a card is being dragged out
    virtual void setShelfDragging(bool on) = 0;
    virtual bool shelfMenuTracking() = 0; // a shelf menu, click or dialog holds the island
    virtual void setShelfMenuTracking(bool on) = 0;
    virtual bool deferredShelfRefresh() = 0;
    virtual void setDeferredShelfRefresh(bool on) = 0;
    // The shelf's one-line status, shown as the column's hint.
    virtual QString shelfMessage() = 0;
    virtual void setShelfMessage(const QString& message) = 0;

    // Panel actions.
    virtual void addShelfTarget(QWidget* column) = 0;
    virtual void removeShelfTargets(const std::vector<QWidget*>& columns) = 0;
    virtual void collapse() = 0;
    virtual void expandHome() = 0; // not from hover; draws the column
    virtual void closeIslandMenu() = 0;
    virtual void invalidateCloseTimer() = 0;
    virtual void refreshDeferredContentIfSafe() = 0;
    // A card drag starts: stop the hover, close and success timers; end the
    // opening reveal at once if it runs.
    virtual void shelfDragWillBegin() = 0;
    // A card drag ended: end a drop drag that took it, show a deferred receipt
    // or re-render the home page.
    virtual void shelfDragDidEnd() = 0;
    virtual bool pointerOutsidePanel() = 0;
    virtual void pointerExited() = 0; // arms the close timer
};

} // namespace corvane
