#pragma once
// The island's window controller: one frameless, stay-on-top panel at the top
// centre of the chosen screen. Collapsed it is a 196 x 20 tab (Linux screens
// have no notch); expanded it grows down into the dark panel with the home
// page (work list and file shelf) or the progress and result of a drop.
//
// It holds the open/close state machine (hover, clicks, Escape, timers), the
// drop flow onto tasks, a new task or the shelf, the progress and result pages
// and the receipt details. reposition() is the only place that moves or
// resizes the panel, the shell, the surface and the shadow.
//
// Pages owned by other parts of the island (the work list, the file shelf, the
// target picker) plug in through IslandPageSlots; the defaults are simple
// placeholders. A page keeps its own state: the controller asks it what holds
// the panel open (IslandPageHold), and a page tells the controller what
// happened through IslandEvent, never by setting the controller's state.
// Timers run on the environment's scheduler, so tests drive them by hand.
// Main thread only.

#include "CorvaneIsland/Kit/IslandDialog.h"
#include "CorvaneIsland/Kit/IslandShadow.h"
#include "CorvaneIsland/Kit/KitEnvironment.h"
#include "CorvaneIsland/Panel/DropSurface.h"
#include "CorvaneIsland/Panel/IslandTimer.h"
#include "CorvaneIsland/Runtime/IslandPresentation.h"
#include "island-core/DisplayRouting.h"
#include "island-core/IslandTask.h"
#include "island-core/NotchLayout.h"
#include "island-core/TaskQueries.h"
#include "platform/Lifetime.h"

#include <QMimeData>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace corvane {

class AccessibilitySettings;
class FlippedWorkView;
class IslandMenu;
class IslandPointer;
class IslandRuntime;
class NotchShell;
class ScreenSource;
struct IslandScreen;

// The island window: Escape calls `escape`; it never constrains its frame.
class IslandPanel : public QWidget {
    Q_OBJECT
public:
    IslandPanel();
    std::function<void()> escape;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// What a page holds the panel open for; the controller asks before it closes,
// follows the pointer to another screen or draws the page again.
struct IslandPageHold {
    bool dragging = false;    // a card of the page is being dragged out
    bool held = false;        // a menu, dialog or click of the page holds the panel
    bool refreshOwed = false; // the page put off drawing itself again
};

// What a page tells the controller; the controller decides what follows.
struct IslandEvent {
    // A menu of a page (or, with no menu, a dialog) holds the panel open: the
    // close timer stops, and the menu closes with the island.
    struct Hold { IslandMenu* menu = nullptr; };
    // The hold ended: content put off meanwhile may be drawn now.
    struct Release {};
    // A card of a page is dragged out: no timer may expand, close or leave a
    // page meanwhile, and the opening reveal ends at once. The page answers
    // IslandPageHold::dragging until it ends.
    struct CardDragBegan {};
    // The card drag ended: ends a drop drag that took the card, then shows a
    // receipt that waited for it or draws the home page again.
    struct CardDragEnded {};
    // The work list shows the tasks of this filter.
    struct FilterChosen { TodayWorkFilter filter; };
    // A task's attachments open, or close when they were open; others close.
    struct AttachmentsToggled { std::string taskID; };
    // The files waiting for a target are let go.
    struct PendingDiscarded {};

    std::variant<Hold, Release, CardDragBegan, CardDragEnded, FilterChosen, AttachmentsToggled, PendingDiscarded> what;
};

// Where other parts of the island plug their pages in. Each is optional.
struct IslandPageSlots {
    // Fills the surface with the home page and registers its drop targets.
    std::function<void(IslandController&, QWidget& surface, double scrollOffset)> renderHome;
    // Puts dropped files or links on the file shelf.
    std::function<void(IslandController&, const std::vector<QUrl>&)> addToShelf;
    // Shows the drop target picker, with a task preselected when given.
    std::function<void(IslandController&, const std::vector<QUrl>&, const std::optional<std::string>&)> showTargetPicker;
    std::function<void(IslandController&)> refreshTodayDate;
    std::function<void(IslandController&)> refreshShelf;
    std::function<void(IslandController&)> pasteShelfImage;
    // Stages image data dropped on the shelf; false when it cannot be read.
    std::function<bool(IslandController&, const QMimeData&)> dropShelfImage;
    // A shelf storage operation is running: image drags are refused meanwhile.
    std::function<bool(IslandController&)> shelfStorageBusy;
    // Draws the file shelf column of the home page; a stand-in when empty.
    std::function<void(IslandController&, QWidget& surface)> renderShelf;
    // What the shelf holds the panel for; nothing when empty.
    std::function<IslandPageHold()> shelfHold;
    // Shows a line of the drop flow as the shelf's status; the stand-in
    // column shows it when empty.
    std::function<void(IslandController&, const std::string&)> showShelfMessage;
};

struct IslandControllerEnvironment {
    KitEnvironment kit;                     // scheduler, accessibility, hints
    const ScreenSource* screens = nullptr;  // the runtime's when null
    IslandPointer* pointer = nullptr;       // QCursor when null
    IslandPageSlots pages;
};

class IslandController : public QObject, public IslandPresentation {
    Q_OBJECT
public:
    IslandController(IslandRuntime& app, IslandControllerEnvironment environment);
    ~IslandController() override;

    // IslandPresentation
    void setEnabled(bool enabled) override;
    void shutdown() override;
    void reposition(OpeningMotion motion) override;
    void orderFront() override;
    void expand(IslandPage page, ExpandTrigger trigger) override;
    void collapse() override;
    void refreshIfSafe() override;
    void refreshShelfIfSafe() override;
    void refreshTodayDate() override;
    void showProgress(const std::optional<ImportReceipt>& receipt) override;
    void showReceipt(const ImportReceipt& receipt) override;
    std::optional<ImportReceipt> receipt() const override { return m_receipt; }
    void replaceReceipt(const ImportReceipt& receipt) override { m_receipt = receipt; }
    void showTargetPicker(const std::vector<QUrl>& files, const std::optional<std::string>& taskID) override;
    std::optional<std::int64_t> currentDisplayID() const override { return m_currentDisplayID; }
    bool expanded() const override { return m_expanded; }

    // What a page tells the controller.
    void notify(const IslandEvent& event);

    // Screens and layout.
    std::optional<IslandScreen> selectedScreen() const;
    void render();
    double workPaneWidth() const;
    double workContentHeight() const;

    // Open and close.
    void back();
    void entered();
    void exited();

    // Drop flow.
    void beginDrag(const std::vector<QUrl>& urls, int token, bool imageDrag);
    void exitDrag();
    void highlight(QPointF point);
    std::optional<DropTarget> target(QPointF point) const;
    bool receive(const std::vector<QUrl>& urls, QPointF point);
    void deliver(const DropTarget& target);
    void concludeDrag();
    // A view that takes drops for a target until the next render. There is
    // one shelf column: a shelf target replaces the one before it.
    void registerTarget(QWidget* view, const DropTarget& target);

    bool shelfStorageBusy();
    // Image data dropped over the shelf; false when it was not taken.
    bool receiveImage(const QMimeData& data, QPointF point);

    // Receipt details.
    void showReceiptDetails(const ImportReceipt& receipt);
    // The open island menu of a page, closed when the island closes.
    IslandMenu* activeMenu() const;
    // While the reveal runs or a drag is over the island the views inside
    // take no clicks: a shield over them gives every click to the surface.
    bool shielded() const { return m_isOpening || m_dragging; }
    // A menu or dialog of the island or of a page holds the panel open.
    bool held() const;

    // State read by pages and tests.
    IslandRuntime& app() { return m_app; }
    IslandPanel& panel() { return *m_panel; }
    NotchShell& shell() { return *m_shell; }
    DropSurface& surface() { return *m_surface; }
    IslandShadow& shadow() { return m_shadow; }
    IslandPage page() const { return m_page; }
    bool isOpening() const { return m_isOpening; }
    bool dragging() const { return m_dragging; }
    bool shelfImageDrag() const { return m_shelfImageDrag; }
    const std::vector<QUrl>& pending() const { return m_pending; }
    const std::vector<IslandTask>& homeTasks() const { return m_homeTasks; }
    TodayWorkFilter workFilter() const { return m_workFilter; }
    const std::set<std::string>& expandedTaskIDs() const { return m_expandedTaskIDs; }
    // The drop flow's line for the stand-in shelf column.
    const std::string& shelfMessage() const { return m_shelfMessage; }
    const std::optional<ImportReceipt>& deferredReceipt() const { return m_deferredReceipt; }
    bool waitForPointerExit() const { return m_waitForPointerExit; }
    bool deferredTaskRefresh() const { return m_deferredTaskRefresh; }
    bool deferredShelfRefresh() const { return m_deferredShelfRefresh; }
    bool hoverTimerRunning() const { return m_hoverTimer.isValid(); }
    bool closeTimerRunning() const { return m_closeTimer.isValid(); }
    bool successTimerRunning() const { return m_successTimer.isValid(); }
    IslandDialog* receiptDialog() const { return m_receiptDialog; }
    int hapticTaps() const { return m_hapticTaps; }
    int renderCount() const { return m_renderCount; }
    const std::vector<std::pair<QPointer<QWidget>, DropTarget>>& targets() const { return m_targets; }
    std::optional<NotchLayout> layout() const;
    bool pointerInsidePanel() const;
    const KitEnvironment& kit() const { return m_environment.kit; }
    // Expires when the controller starts to go: a page's callback keeps one
    // beside its pointer to the controller and checks it first.
    Lifetime::Token lifetimeToken() const { return m_lifetime.token(); }

protected:
    // Draws what was put off while something held the panel, once nothing does.
    void refreshDeferredContentIfSafe();
    // A page that keeps its own hold (IslandPageHold::held) took it: the close
    // timer stops; or let it go: what was put off may be drawn.
    void pageHoldChanged(bool held);

private:
    class ApplicationEventFilter;
    void followPointerIfNeeded();
    void dismissAuxiliary();
    void outsideClick();
    // The application-wide key and click handler; true when the event is consumed.
    bool handleApplicationEvent(QObject* receiver, QEvent* event);
    void updateShield();
    void hold(IslandMenu* menu);
    void cardDragBegan();
    void cardDragEnded();
    void showShelfMessage(const std::string& message);
    IslandPageHold pageHold() const;
    bool cardDragging() const { return pageHold().dragging; }
    bool busy() const;
    bool locked() const;
    void snapshotHome();
    void refreshRecentFilesAfterOpening();
    void finishReveal();
    void renderDeliveryResult();
    void renderPlaceholderHome(double scrollOffset);
    void afterMainTurn(std::function<void()> work);
    void addToShelf(const std::vector<QUrl>& urls);
    bool active() const;

    IslandRuntime& m_app;
    IslandControllerEnvironment m_environment;
    std::unique_ptr<IslandPointer> m_ownPointer;
    IslandPointer* m_pointer = nullptr;
    const ScreenSource* m_screens = nullptr;

    std::unique_ptr<IslandPanel> m_panel;
    NotchShell* m_shell = nullptr;        // owned by the panel
    DropSurface* m_surface = nullptr;     // owned by the shell
    IslandShadow m_shadow;
    HoverFeedbackGate m_feedbackGate;
    IslandPage m_page = IslandPage::home;
    bool m_expanded = false;
    bool m_isOpening = false;
    // The window keeps one size and an input region follows the island.
    bool m_keptSize = false;
    bool m_deferredShelfRefresh = false;
    bool m_deferredTaskRefresh = false;
    bool m_dragging = false;
    bool m_held = false; // a menu or dialog of the island or the work list
    bool m_shelfImageDrag = false;
    std::vector<QUrl> m_pending;
    std::vector<IslandTask> m_homeTasks;
    TodayWorkFilter m_workFilter = TodayWorkFilter::pending;
    std::set<std::string> m_expandedTaskIDs;
    std::string m_shelfMessage;
    std::vector<std::pair<QPointer<QWidget>, DropTarget>> m_targets;
    std::optional<ImportReceipt> m_receipt;
    std::optional<ImportReceipt> m_deferredReceipt;
    std::optional<std::int64_t> m_currentDisplayID;
    IslandTimer m_displayFollowTimer;
    IslandTimer m_todayDateTimer;
    IslandTimer m_hoverTimer;
    IslandTimer m_closeTimer;
    IslandTimer m_successTimer;
    bool m_waitForPointerExit = false;
    int m_accessibilityToken = 0;
    QPointer<IslandDialog> m_receiptDialog;
    QPointer<IslandMenu> m_activeMenu;
    std::unique_ptr<QObject> m_eventFilter;
    const QEvent* m_lastApplicationEvent = nullptr; // compared, never used
    quint64 m_lastApplicationTimestamp = 0;
    int m_hapticTaps = 0;
    int m_renderCount = 0;
    bool m_stopped = false;
    Lifetime m_lifetime;
};

// The factory the runtime takes: a controller with the given environment.
std::function<std::unique_ptr<IslandPresentation>(IslandRuntime&)>
islandControllerFactory(IslandControllerEnvironment environment);

} // namespace corvane
