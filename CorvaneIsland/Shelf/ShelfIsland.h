#pragma once
// What the shelf needs of the panel around it: the panel's state and the
// events it acts on. The island with its shelf implements it and hands it to
// ShelfController, which keeps the shelf's own state; the runtime's store and
// recommendations come with the shelf's services. Main thread only.

#include "island-core/ShelfItem.h"

#include <QRectF>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QScreen;
class QWidget;

namespace corvane {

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

// The panel as the shelf reads it at one moment.
struct ShelfPanelState {
    bool expanded = false;
    bool onHomePage = false;
    bool dropDragging = false;  // an outside drag is over the island
    bool opening = false;       // the opening reveal runs
    bool held = false;          // a menu or dialog of the island other than the shelf's holds it open
    bool menuShown = false;     // a menu of the island other than the shelf's is shown
    bool pointerInside = false; // the pointer is over the panel
};

// What the shelf tells the island; the island decides what follows.
struct ShelfEvent {
    enum class Kind {
        holdBegan,       // a shelf menu, dialog or click holds the island: no close timer meanwhile
        holdEnded,       // it let go: content the island put off may be drawn
        cardDragBegan,   // no timer may expand, close or leave a page; the opening reveal ends at once
        cardDragEnded,   // ends a drop drag that took the card; shows a waiting receipt or redraws
        pointerLeft,     // the pointer is outside the panel after a hold or drag: arm the close timer
        collapse,
        expandHome,      // not from hover; draws the column
        closeIslandMenu, // closes the island's menu other than the shelf's
        storageBegan,    // operationID: a staging operation counts as the runtime's busy work
        storageEnded,    // operationID
        columnShown,     // column: the shelf's drop target, in place of any earlier column
    };
    Kind kind = Kind::holdBegan;
    QWidget* column = nullptr;
    std::string operationID = {};
};

// The island around the shelf: two queries and one way to tell it things.
// The shelf keeps its own state (card drag, hold, owed refresh, message); the
// island asks the shelf for it.
class ShelfIsland {
public:
    virtual ~ShelfIsland() = default;
    virtual ShelfPanelState panel() = 0;
    virtual std::optional<ShelfScreen> selectedScreen() = 0; // none: no screen
    virtual void notify(const ShelfEvent& event) = 0;
};

} // namespace corvane
