// The controller's construction, screens, layout, enabling and rendering.

#include "CorvaneIsland/Panel/IslandController.h"

#include "CorvaneIsland/Kit/AccessibilitySettings.h"
#include "CorvaneIsland/Kit/IslandMenu.h"
#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/NotchShadow.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"
#include "CorvaneIsland/Panel/IslandPointer.h"
#include "CorvaneIsland/Panel/NotchShell.h"
#include "CorvaneIsland/Runtime/IslandRuntime.h"
#include "CorvaneIsland/Runtime/IslandScreens.h"
#include "platform/Time.h"
#include "platform/WindowCompositing.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace corvane {

using std::chrono::milliseconds;

namespace {

// Builds the island's window and keeps its screen, size and content in step with the controller's
// state. Most state changes end in reposition(), which picks a screen, computes a layout, moves
// the panel, shell and surface, and then has render() rebuild the views. A refresh that arrives
// during a drag, a hold or the opening reveal is only flagged, and refreshDeferredContentIfSafe()
// picks it up once nothing holds the panel. While the island is collapsed, a short tick follows
// the pointer between screens and starts the hover. shutdown() is final: enabling afterwards
// leaves the panel hidden.
const char* const kToplineName = "corvane-island-topline";

// Calls a visitor's matching overload for each alternative of a variant.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Deduces the bases from the lambdas in the braces, so notify() can build a visitor without naming
// their types.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// The open island's content: the delivery pages' or the home page's.
QSizeF contentSize(bool deliveryPage, double safeTop)
{
    // The delivery height shrinks as the top inset grows: safeTop 26 gives 280 - 30 - 10 = 240,
    // safeTop 40 gives 226. The lower bound of 1 keeps the height positive under a very deep
    // inset.
    return deliveryPage ? QSizeF(512, std::max(1.0, 280 - (safeTop + 4) - 10))
                        : QSizeF(800, TodayWorkLayout::homeHeight);
}

} // namespace

// Nested so that it may call the controller's private handler; a true result from there stops the
// event before its receiver sees it. It holds a plain reference, so it must not outlive the
// controller: shutdown() removes it and the destructor destroys it, which also uninstalls it.
class IslandController::ApplicationEventFilter final : public QObject {
public:
    explicit ApplicationEventFilter(IslandController& controller) : m_controller(controller) {}
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        return m_controller.handleApplicationEvent(receiver, event);
    }

private:
    IslandController& m_controller;
};

IslandPanel::IslandPanel()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint
                           | placedWindowFlags())
{
    // Without a compositor an alpha channel shows black: the panel is then
    // opaque and shaped to its outline.
    setAttribute(Qt::WA_TranslucentBackground, windowsComposited());
    // Showing the panel must not take activation from the application the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_NoSystemBackground);
    // The panel never takes focus; tooltips show regardless.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setWindowTitle(QStringLiteral("Corvane"));
}

bool IslandPanel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // When a passive label has shown its own tip the event ends here; otherwise QWidget
        // handles it with the panel's own tooltip.
        if (showPassiveLabelToolTip(this, help->pos(), help->globalPos()))
            return true;
    }
    return QWidget::event(event);
}

void IslandPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (escape)
            escape();
        // Escape is consumed even when no callback is set; other keys take QWidget's usual path.
        return;
    }
    QWidget::keyPressEvent(event);
}

// The scheduler and the accessibility settings are dereferenced here and must not be null. The
// timers' initialisers read m_environment, so it has to stay declared before them in the class.
// The panel gets no place on a screen yet: that waits for the first reposition().
IslandController::IslandController(IslandRuntime& app, IslandControllerEnvironment environment)
    : m_app(app),
      m_environment(std::move(environment)),
      m_displayFollowTimer(*m_environment.kit.scheduler),
      m_todayDateTimer(*m_environment.kit.scheduler),
      m_hoverTimer(*m_environment.kit.scheduler),
      m_closeTimer(*m_environment.kit.scheduler),
      m_successTimer(*m_environment.kit.scheduler)
{
    if (m_environment.pointer) {
        // A pointer from the environment is borrowed and has to outlive the controller; only the
        // fallback is owned.
        m_pointer = m_environment.pointer;
    } else {
        m_ownPointer = std::make_unique<QtIslandPointer>();
        m_pointer = m_ownPointer.get();
    }
    m_screens = m_environment.screens ? m_environment.screens : &app.screenSource();

    // The shell fills the panel; the surface lies above the shell's body.
    m_panel = std::make_unique<IslandPanel>();
    m_shell = new NotchShell(*m_environment.kit.scheduler, *m_environment.kit.accessibility, m_panel.get());
    m_shell->attach(*this, m_lifetime.token());
    m_surface = new DropSurface(m_shell);
    m_surface->attach(*this, m_lifetime.token());
    m_surface->setAccessibleName(QStringLiteral("Corvane 灵动岛文件投递区"));

    Lifetime::Token alive = m_lifetime.token();
    m_panel->escape = [this, alive] {
        if (!alive.expired())
            back();
    };
    m_eventFilter = std::make_unique<ApplicationEventFilter>(*this);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(m_eventFilter.get());
    m_accessibilityToken = m_environment.kit.accessibility->subscribe([this, alive] {
        if (alive.expired())
            return;
        // The page may be put off while something holds the panel, but an open receipt dialog
        // takes the new setting at once.
        refreshIfSafe();
        if (m_receiptDialog)
            m_receiptDialog->refreshMaterial();
    });

    // Still collapsed, so this only clears the views and builds no page.
    render();
    m_displayFollowTimer.start(milliseconds(150), [this] { followPointerIfNeeded(); }, true);
    m_todayDateTimer.start(milliseconds(60000), [this] { refreshTodayDate(); }, true);
}

// The lifetime ends first, so callbacks set off by the teardown below find their token expired.
// The dialog is deleted by hand because a QPointer does not own it, and the event filter goes
// before the members its handler reads. After shutdown() the accessibility token is 0, so nothing
// is unsubscribed twice.
IslandController::~IslandController()
{
    m_lifetime.end();
    if (m_accessibilityToken)
        m_environment.kit.accessibility->unsubscribe(m_accessibilityToken);
    if (m_receiptDialog)
        delete m_receiptDialog.data();
    m_eventFilter.reset();
}

bool IslandController::active() const
{
    return m_app.configuration().enabled && !m_app.stopped() && !m_stopped;
}

std::optional<NotchLayout> IslandController::layout() const
{
    return m_shell->layout();
}

bool IslandController::pointerInsidePanel() const
{
    const auto current = m_shell->layout();
    if (!current || !m_panel->isVisible())
        return false;
    // Tests the layout's frame, not the window's geometry: a window of kept size is larger than
    // the island it shows.
    return DisplayRouting::frameContains(current->frame, m_pointer->location());
}

IslandPageHold IslandController::pageHold() const
{
    return m_environment.pages.shelfHold ? m_environment.pages.shelfHold() : IslandPageHold{};
}

bool IslandController::held() const
{
    return m_held || pageHold().held;
}

// True during a drop drag over the island, a card dragged out of a page, or a hold by the
// controller or a page. Being open or having files pending does not count here; locked() adds
// those. The page is asked afresh on each call.
bool IslandController::busy() const
{
    const IslandPageHold page = pageHold();
    return m_dragging || page.dragging || page.held || m_held;
}

void IslandController::notify(const IslandEvent& event)
{
    std::visit(Overloaded{
                   [this](const IslandEvent::Hold& held) { hold(held.menu); },
                   [this](const IslandEvent::Release&) {
                       // Ends only the controller's own hold. If a page still holds the panel, the
                       // call below sees busy() and draws nothing.
                       m_held = false;
                       refreshDeferredContentIfSafe();
                   },
                   [this](const IslandEvent::CardDragBegan&) { cardDragBegan(); },
                   [this](const IslandEvent::CardDragEnded&) { cardDragEnded(); },
                   [this](const IslandEvent::FilterChosen& chosen) {
                       m_workFilter = chosen.filter;
                       reposition(OpeningMotion::none);
                   },
                   [this](const IslandEvent::AttachmentsToggled& toggled) {
                       // Read before the clear, which keeps at most one task open: with A open,
                       // toggling B leaves only B, and toggling B again leaves none.
                       const bool open = m_expandedTaskIDs.count(toggled.taskID) > 0;
                       m_expandedTaskIDs.clear();
                       if (!open)
                           m_expandedTaskIDs.insert(toggled.taskID);
                       reposition(OpeningMotion::none);
                   },
                   [this](const IslandEvent::PendingDiscarded&) {
                       m_pending.clear();
                       render();
                   },
               },
               event.what);
}

// The argument is not stored; busy() keeps asking the page. A page must therefore already answer
// "not held" when it reports false, or the deferred content stays put off.
void IslandController::pageHoldChanged(bool held)
{
    if (held)
        m_closeTimer.invalidate();
    else
        refreshDeferredContentIfSafe();
}

void IslandController::hold(IslandMenu* menu)
{
    m_closeTimer.invalidate();
    m_held = true;
    // A hold without a menu, as for a dialog, leaves the menu recorded earlier in place.
    if (menu)
        m_activeMenu = menu;
}

bool IslandController::locked() const
{
    return m_expanded || busy() || !m_pending.empty();
}

// Reads the screens afresh, so a plugged or unplugged display counts from the next call. The
// result is empty when routing picks none, and reposition() then hides the panel.
std::optional<IslandScreen> IslandController::selectedScreen() const
{
    const std::vector<IslandScreen> screens = m_screens->screens();
    std::vector<DisplayRegion> regions;
    for (const IslandScreen& screen : screens)
        regions.push_back({screen.id, screen.frame});
    const auto chosen = DisplayRouting::selectedID(regions, m_app.configuration().displayID, m_pointer->location(),
                                                   m_currentDisplayID, locked());
    if (!chosen)
        return std::nullopt;
    for (const IslandScreen& screen : screens)
        if (screen.id == *chosen)
            return screen;
    return std::nullopt;
}

// Reads m_page, m_expanded and m_dragging, so callers set those first. The order matters: the old
// layout is read before the new one replaces it, the shell and surface get their sizes before
// render() measures them, and the shadow and shield come last.
void IslandController::reposition(OpeningMotion motion)
{
    const std::optional<NotchLayout> previous = m_shell->layout();
    m_shell->cancelReveal();
    m_isOpening = false;
    // The render() below redraws the shelf anyway. The task flag stays set, because only
    // refreshIfSafe() takes a new snapshot of the tasks.
    m_deferredShelfRefresh = false;

    const std::optional<IslandScreen> screen = selectedScreen();
    if (!screen) {
        updateIslandShadow(m_shadow, m_panel.get(), std::nullopt, false);
        m_panel->hide();
        return;
    }
    m_currentDisplayID = screen->id;

    std::optional<double> notchWidth;
    // The notch is the gap between the two areas beside it: a left area from 0 to 660 and a right
    // one starting at 852 give 192. Without both areas the width stays unknown.
    if (screen->auxiliaryTopLeft && screen->auxiliaryTopRight)
        notchWidth = std::max(0.0, screen->auxiliaryTopRight->left() - (screen->auxiliaryTopLeft->x() + screen->auxiliaryTopLeft->width()));
    const double screenTop = screen->frame.y() + screen->frame.height();
    const double visibleTop = screen->visible.y() + screen->visible.height();
    // Island coordinates grow upwards, so a top edge is y plus height. A screen top of 1080 over a
    // visible top of 1048 gives 32; with no bar the difference of 0 becomes 26. The screen's own
    // inset wins when larger, even above 40.
    const double safeTop = std::max(std::clamp(screenTop - visibleTop, 26.0, 40.0), screen->safeTop);
    const bool deliveryPage = m_page == IslandPage::progress || m_page == IslandPage::result;
    const QSizeF content = contentSize(deliveryPage, safeTop);
    const NotchLayout layout = NotchLayout::make(screen->frame, screen->visible, screen->safeTop, notchWidth,
                                                 m_expanded, content.width(), content.height());

    // The reveal draws outlines between two shapes: only a window that can be
    // seen through shows it.
    const bool seeThrough = m_panel->testAttribute(Qt::WA_TranslucentBackground) && windowsComposited();
    // Set before render(), which reads it through updateShield(). Without a previous shape there
    // is nothing to reveal from, and the new one simply appears.
    m_isOpening = motion == OpeningMotion::animated && m_expanded && !m_dragging && previous.has_value()
                  && !m_environment.kit.accessibility->reduceMotion() && seeThrough;

    // Applied at once; the only animation of the opening is the shell's reveal.
    // Qt's rectangles hang from the primary screen's top: the screen at the origin.
    double height = primaryScreenHeight();
    for (const IslandScreen& candidate : m_screens->screens())
        if (candidate.frame.topLeft() == QPointF(0, 0))
            height = candidate.frame.height();
    const QRect target = qtRectFromIsland(layout.frame, height);
    // Where the window manager's frame would show as the window grows, the
    // window keeps the size of every island it can hold and only its input
    // region follows the island.
    const bool kept = grownFramesShow(m_panel.get());
    QRect window = target;
    if (kept)
        for (const bool delivery : {false, true}) {
            const QSizeF open = contentSize(delivery, safeTop);
            window |= qtRectFromIsland(NotchLayout::make(screen->frame, screen->visible, screen->safeTop, notchWidth,
                                                         true, open.width(), open.height())
                                           .frame,
                                       height);
        }
    // The island's offset within its window: an island at x 862 in a window at x 560 sits at 302.
    // It is zero unless the window keeps its size.
    const QPoint inside = target.topLeft() - window.topLeft();
    auto place = [&] {
        m_panel->setGeometry(window);
        fitWindowShape(m_panel.get(), painterPath(layout.outline()).translated(inside));
        // A window that never had a region is left alone: every change of
        // its shapes has the window manager redraw its frame.
        if (kept || m_keptSize)
            setInputRegion(m_panel.get(), kept ? QRegion(QRect(inside, target.size())) : QRegion());
        // Updated after the test above, so the first placement after a kept window still resets
        // the region once, and later ones leave it alone.
        m_keptSize = kept;
    };
    // X keeps the top-left pixels of a window that shrinks (Qt's windows have
    // north-west bit gravity and no background) and shows them at the new
    // place as soon as the window manager moves it, often before our next
    // paint: a blank black bar for a frame. A shaped window that shrinks gets
    // its new content painted into that corner before it asks to move.
    // A kept window does not shrink, but its shape does, and the same holds
    // for the corner the shape keeps.
    const QRect before = kept && m_keptSize ? m_shell->geometry() : m_panel->geometry();
    const QRect after = kept ? QRect(inside, target.size()) : window;
    // Closing an opaque island from 800 wide to a 196 x 20 tab paints first; growth in either
    // direction places first.
    const bool paintFirst = !seeThrough && m_panel->isVisible() && after != before
                            && after.width() <= before.width() && after.height() <= before.height();
    // Qt's window has no background: what the growth uncovers would show the
    // window manager's frame (light) until the first paint.
    clearGrownAreas(m_panel.get());
    if (!paintFirst)
        place();
    m_shell->setGeometry(inside.x(), inside.y(), static_cast<int>(layout.frame.width()),
                         static_cast<int>(layout.frame.height()));
    m_shell->setOpaqueWindow(!seeThrough);
    m_shell->setLayout(layout);
    m_shell->updateMaterial();
    m_shell->update();
    m_surface->setGeometry(layout.contentFrame.toRect());
    // Hidden while collapsed, so the pointer then reaches the shell.
    m_surface->setVisible(m_expanded);
    m_shell->setToolTip(m_expanded ? QString() : QStringLiteral("Corvane · 悬停或点击展开"));
    m_shell->setAccessibleName(m_expanded ? QStringLiteral("Corvane 灵动岛") : QStringLiteral("展开 Corvane 灵动岛"));
    // Needs the geometry set above: the collapse button is placed from the shell's width, and
    // workPaneWidth() reads the surface's.
    render();
    if (paintFirst) {
        // repaint() draws before it returns; update() would only queue the paint until after the
        // window had moved.
        m_panel->repaint(QRect(inside, target.size()));
        place();
    }
    if (m_isOpening && previous) {
        Lifetime::Token alive = m_lifetime.token();
        m_shell->reveal(*previous, 0.24, [this, alive] {
            if (!alive.expired())
                finishReveal();
        });
    }
    // No shadow during the reveal; finishReveal() turns it on once the full shape stands.
    updateIslandShadow(m_shadow, m_shell, layout, m_expanded && !m_isOpening);
    updateShield();
}

void IslandController::updateShield()
{
    m_surface->setShielded(shielded());
}

IslandMenu* IslandController::activeMenu() const
{
    return m_activeMenu;
}

// m_isOpening is cleared before the calls below because the shield and the deferred refresh both
// depend on it.
void IslandController::finishReveal()
{
    m_shell->cancelReveal();
    m_isOpening = false;
    updateShield();
    updateIslandShadow(m_shadow, m_shell, m_shell->layout(), m_expanded);
    refreshDeferredContentIfSafe();
    refreshRecentFilesAfterOpening();
}

void IslandController::orderFront()
{
    if (!m_shell->layout())
        return;
    m_panel->show();
    m_panel->raise();
    // Raising the panel changes the window order, so the shadow is put back in its place after it.
    m_shadow.restack(m_panel.get());
}

void IslandController::followPointerIfNeeded()
{
    // The same conditions as locked(): an open, held or waiting island stays where it is.
    if (!active() || m_expanded || busy() || !m_pending.empty())
        return;
    const std::optional<IslandScreen> screen = selectedScreen();
    if (!screen)
        return;
    if (!m_currentDisplayID || *m_currentDisplayID != screen->id) {
        // Timers and the exit wait belong to the old place and must not act on the new screen.
        m_hoverTimer.invalidate();
        m_closeTimer.invalidate();
        m_waitForPointerExit = false;
        reposition(OpeningMotion::none);
        orderFront();
    }
    if (!pointerInsidePanel()) {
        m_hoverTimer.invalidate();
        // The pointer has been seen outside, so the next entry may open the island again.
        m_waitForPointerExit = false;
        return;
    }
    if (m_waitForPointerExit)
        return;
    const auto current = m_shell->layout();
    // A left button held over a tab without a black background opens the home page at once,
    // skipping the hover delay.
    if (current && !current->drawsBlackBackground && (m_pointer->pressedButtons() & Qt::LeftButton)) {
        expand(IslandPage::home, ExpandTrigger::direct);
        return;
    }
    // While the timer runs the hover is already under way, so later ticks do not report it again.
    if (!m_hoverTimer.isValid())
        entered();
}

void IslandController::setEnabled(bool enabled)
{
    m_waitForPointerExit = false;
    // After shutdown() even a request to enable falls through to the hiding path.
    if (enabled && !m_stopped) {
        reposition(OpeningMotion::none);
        orderFront();
        return;
    }
    m_shell->cancelReveal();
    m_isOpening = false;
    m_hoverTimer.invalidate();
    m_closeTimer.invalidate();
    m_successTimer.invalidate();
    m_pending.clear();
    m_dragging = false;
    m_expanded = false;
    // Runs after m_expanded is cleared, so a release reported by a closing menu draws nothing.
    dismissAuxiliary();
    updateIslandShadow(m_shadow, m_panel.get(), std::nullopt, false);
    m_panel->hide();
}

void IslandController::dismissAuxiliary()
{
    if (m_activeMenu)
        m_activeMenu->close();
    if (m_receiptDialog)
        m_receiptDialog->window->close();
    // Cleared here rather than left to a Release event from whatever was closed.
    m_held = false;
}

void IslandController::shutdown()
{
    setEnabled(false);
    m_stopped = true;
    m_displayFollowTimer.invalidate();
    m_todayDateTimer.invalidate();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(m_eventFilter.get());
    if (m_accessibilityToken)
        m_environment.kit.accessibility->unsubscribe(m_accessibilityToken);
    // Zeroed so that the destructor does not unsubscribe a second time.
    m_accessibilityToken = 0;
    dismissAuxiliary();
    m_panel->hide();
}

void IslandController::refreshIfSafe()
{
    if (busy() || m_isOpening) {
        m_deferredTaskRefresh = true;
        return;
    }
    // Both flags go, since redrawing the home page covers the shelf too.
    m_deferredTaskRefresh = false;
    m_deferredShelfRefresh = false;
    if (m_page == IslandPage::home) {
        snapshotHome();
        reposition(OpeningMotion::none);
    } else {
        render();
    }
}

void IslandController::refreshShelfIfSafe()
{
    if (busy() || m_isOpening) {
        m_deferredShelfRefresh = true;
        return;
    }
    m_deferredShelfRefresh = false;
    // The page's own slot redraws just what it needs; without one the whole home page is drawn
    // again, and only while it shows.
    if (m_environment.pages.refreshShelf)
        m_environment.pages.refreshShelf(*this);
    else if (m_expanded && m_page == IslandPage::home)
        render();
}

// While collapsed nothing is drawn and the flags stay set. The task refresh goes first because it
// includes the shelf, so one draw serves both.
void IslandController::refreshDeferredContentIfSafe()
{
    if (!m_expanded || busy() || m_isOpening)
        return;
    if (m_deferredTaskRefresh)
        refreshIfSafe();
    else if (m_deferredShelfRefresh || pageHold().refreshOwed)
        refreshShelfIfSafe();
}

void IslandController::refreshTodayDate()
{
    if (m_environment.pages.refreshTodayDate)
        m_environment.pages.refreshTodayDate(*this);
}

// Copies the tasks, so rows and heights agree until the next snapshot. Ids of archived or vanished
// tasks leave the expanded set.
void IslandController::snapshotHome()
{
    m_homeTasks = m_app.store().tasks();
    std::set<std::string> kept;
    for (const IslandTask& task : m_homeTasks)
        if (!task.archived && m_expandedTaskIDs.count(task.id))
            kept.insert(task.id);
    m_expandedTaskIDs = std::move(kept);
}

void IslandController::render()
{
    ++m_renderCount;
    // Hiding the focused view hands focus to the next one in the chain (the
    // collapse chevron, with its focus ring): the old page gives it up first.
    if (QWidget* focused = m_panel->focusWidget(); focused && focused != m_panel.get())
        focused->clearFocus();
    // A button may be rendering away its own page from its click handler:
    // views go on a later turn, after the handler has returned.
    auto discard = [](QWidget* child) {
        child->hide();
        // Detached at once, so the next render does not find it again although it is deleted
        // later.
        child->setParent(nullptr);
        child->deleteLater();
    };
    for (QWidget* child : m_surface->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->objectName() != QLatin1String("corvane-island-shield"))
            discard(child);
    // The targets point at views just discarded; the page registers new ones as it draws.
    m_targets.clear();
    // The collapse button sits on the shell beside the surface, so it is found by name. No other
    // direct child of the shell may use that name, or it would be discarded here.
    for (QWidget* child : m_shell->findChildren<QWidget*>(QString::fromLatin1(kToplineName), Qt::FindDirectChildrenOnly))
        discard(child);
    if (!m_expanded)
        return;

    Lifetime::Token alive = m_lifetime.token();
    auto* collapseButton = new ActionButton(QString(), QStringLiteral("chevron.up"), [this, alive] {
        if (!alive.expired())
            collapse();
    }, m_shell, m_environment.kit);
    collapseButton->setObjectName(QString::fromLatin1(kToplineName));
    collapseButton->setStyle(ActionButtonStyle::plain);
    collapseButton->setRole(ActionButtonRole::topline);
    collapseButton->setAccessibleName(QStringLiteral("收起灵动岛"));
    const auto current = m_shell->layout();
    // A top inset of 36 puts the button at y 8; insets of 28 or less put it at 0.
    const double y = current ? std::max(current->topInset - 28, 0.0) : 8;
    collapseButton->setGeometry(QRectF(m_shell->width() - 52, y, 24, 24).toRect());
    collapseButton->show();

    updateShield();
    if (m_page == IslandPage::progress || m_page == IslandPage::result) {
        renderDeliveryResult();
    } else if (m_environment.pages.renderHome) {
        m_environment.pages.renderHome(*this, *m_surface, 0);
    } else {
        renderPlaceholderHome(0);
    }
}

double IslandController::workPaneWidth() const
{
    const auto screen = selectedScreen();
    const bool narrow = screen && screen->frame.width() <= 760;
    const double shelfColumn = narrow ? 230 : 282;
    const double adjustment = narrow ? -10 : -18;
    // The adjustment is negative: an 800 wide surface leaves 800 - 12 - 282 - 18 = 488. The narrow
    // values follow the screen's width, not the surface's.
    return std::max(1.0, m_surface->width() - 12 - shelfColumn + adjustment);
}

double IslandController::workContentHeight() const
{
    std::vector<double> heights;
    // Milliseconds become seconds, counted from the reference date instead of the clock's own
    // epoch.
    const double now = nowMilliseconds(SystemClock()) / 1000.0 - kReferenceDateOffsetSeconds;
    for (const IslandTask& task : todayWorkTasks(m_workFilter, m_homeTasks, now)) {
        double height = TodayWorkLayout::collapsedRowHeight;
        if (m_expandedTaskIDs.count(task.id))
            height += TodayWorkLayout::attachmentHeight(static_cast<int>(task.attachments.size()));
        heights.push_back(height);
    }
    return TodayWorkLayout::documentHeight(heights);
}

// The zero delay lets the current handler return before the work runs. If the controller ends
// first, the work is dropped.
void IslandController::afterMainTurn(std::function<void()> work)
{
    Lifetime::Token alive = m_lifetime.token();
    m_environment.kit.scheduler->schedule(milliseconds(0), [alive, work = std::move(work)] {
        if (!alive.expired())
            work();
    });
}

std::function<std::unique_ptr<IslandPresentation>(IslandRuntime&)>
islandControllerFactory(IslandControllerEnvironment environment)
{
    // The factory keeps its own copy and each controller gets another, so it can be called
    // repeatedly. The raw pointers inside are shared and must outlive every controller made.
    return [environment](IslandRuntime& runtime) -> std::unique_ptr<IslandPresentation> {
        return std::make_unique<IslandController>(runtime, environment);
    };
}

} // namespace corvane
