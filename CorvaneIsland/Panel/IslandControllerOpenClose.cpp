// Opening and closing: hover with a short delay, leaving with a longer one,
// clicks, Escape and the back step, and the hover haptic (a no-op on Linux
// behind the same gate, counted for tests).

#include "CorvaneIsland/Panel/IslandController.h"

#include "CorvaneIsland/Kit/IslandMenu.h"
#include "CorvaneIsland/Panel/IslandPointer.h"
#include "CorvaneIsland/Panel/NotchShell.h"
#include "CorvaneIsland/Runtime/IslandRuntime.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <chrono>

namespace corvane {

using std::chrono::milliseconds;

// Also called while the island is open, to change page: wasExpanded is read before m_expanded is
// set, so that a page change plays no opening animation and the haptic gate can tell it from a
// real opening.
void IslandController::expand(IslandPage page, ExpandTrigger trigger)
{
    if (!active())
        return;
    const bool wasExpanded = m_expanded;
    // A close that exited() has scheduled must not outlive this call, or it could collapse the
    // island just opened.
    m_hoverTimer.invalidate();
    m_closeTimer.invalidate();
    m_successTimer.invalidate();
    const bool tap = m_feedbackGate.shouldPerform(m_app.configuration().hapticsEnabled,
                                                  trigger == ExpandTrigger::hover, wasExpanded, m_pointer->uptime());
    const auto screen = selectedScreen();
    m_currentDisplayID = screen ? std::optional<std::int64_t>(screen->id) : std::nullopt;
    m_waitForPointerExit = false;
    m_expanded = true;
    // Progress and result are kept as asked; any other page opens as home.
    m_page = page == IslandPage::progress || page == IslandPage::result ? page : IslandPage::home;
    if (m_page == IslandPage::home)
        snapshotHome();
    reposition(wasExpanded ? OpeningMotion::none : OpeningMotion::animated);
    orderFront();
    if (tap)
        ++m_hapticTaps; // Linux has no haptic performer: the tap is counted only
    // The refresh waits for a later turn, when the island may already be closed or on another
    // page, so refreshRecentFilesAfterOpening() checks the state again.
    if (!m_isOpening)
        afterMainTurn([this] { refreshRecentFilesAfterOpening(); });
}

// Does nothing during either kind of drag, so a caller that wants to close in the middle of a file
// drag must clear m_dragging first, as back() does.
void IslandController::collapse()
{
    if (m_dragging || cardDragging())
        return;
    if (m_activeMenu)
        m_activeMenu->close();
    m_hoverTimer.invalidate();
    m_closeTimer.invalidate();
    m_successTimer.invalidate();
    m_expanded = false;
    m_pending.clear();
    m_shelfImageDrag = false;
    m_targets.clear();
    m_panel->clearFocus();
    reposition(OpeningMotion::none);
    // entered() starts no hover timer while this is set, so an island closed under the pointer
    // does not spring open again. A direct expand() ignores the flag and clears it.
    m_waitForPointerExit = pointerInsidePanel();
    if (m_deferredReceipt) {
        // Copied out and cleared before it is queued, so that a second collapse() cannot queue the
        // same receipt again.
        ImportReceipt deferred = *m_deferredReceipt;
        m_deferredReceipt.reset();
        afterMainTurn([this, deferred] { showReceipt(deferred); });
    }
}

// Undoes one level per call: a file drag ends and closes the island, another page returns to home,
// and home closes. A card drag blocks it altogether.
void IslandController::back()
{
    if (cardDragging())
        return;
    if (m_dragging) {
        // Must come before collapse(), which returns early while m_dragging is set.
        m_dragging = false;
        m_pending.clear();
        collapse();
        return;
    }
    if (m_expanded && m_page != IslandPage::home) {
        m_pending.clear();
        expand(IslandPage::home, ExpandTrigger::direct);
        return;
    }
    collapse();
}

// Coming back cancels a pending close even when the island stays open; only a closed island goes
// on to the hover delay.
void IslandController::entered()
{
    m_closeTimer.invalidate();
    if (m_expanded)
        return;
    if (!m_app.configuration().hoverEnabled || m_dragging || cardDragging() || m_waitForPointerExit)
        return;
    // The pointer can leave or a button go down within the 200 ms, so both are tested again when
    // the timer fires.
    m_hoverTimer.start(milliseconds(200), [this] {
        if (pointerInsidePanel() && m_pointer->pressedButtons() == Qt::NoButton)
            expand(IslandPage::home, ExpandTrigger::hover);
    });
}

// Leaving keeps the island open while it is busy, holds pending items, shows progress or shows a
// result with failures. Otherwise the close waits 450 ms, and entered() can still cancel it.
void IslandController::exited()
{
    m_hoverTimer.invalidate();
    m_closeTimer.invalidate();
    if (!m_expanded || busy() || !m_pending.empty())
        return;
    if (m_page == IslandPage::progress)
        return;
    if (m_page == IslandPage::result && m_receipt && m_receipt->failures() > 0)
        return;
    m_closeTimer.start(milliseconds(450), [this] {
        if (!pointerInsidePanel() && !busy())
            collapse();
    });
}

void IslandController::outsideClick()
{
    // With no black body drawn, a press inside the panel's area opens the closed island here,
    // though it was delivered to a window other than the panel.
    if (!m_expanded) {
        const auto current = m_shell->layout();
        if (current && !current->drawsBlackBackground && pointerInsidePanel())
            expand(IslandPage::home, ExpandTrigger::direct);
        return;
    }
    if (held() || pointerInsidePanel() || m_dragging || cardDragging())
        return;
    collapse();
}

void IslandController::refreshRecentFilesAfterOpening()
{
    if (!m_expanded || m_page != IslandPage::home || !active() || m_dragging || cardDragging())
        return;
    m_app.recommendations().refresh(false);
}

// Returns true only for keys handled here, Ctrl+V on the home page and Escape. Mouse presses
// return false even after outsideClick(), so the pressed widget still gets them.
bool IslandController::handleApplicationEvent(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget)
        return false;
    const bool inPanel = widget->window() == m_panel.get();
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!inPanel)
            return false;
        // The keypad flag is masked out because the comparison with ControlModifier below is
        // exact.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (m_expanded && m_page == IslandPage::home && modifiers == Qt::ControlModifier && key->key() == Qt::Key_V
            && !m_dragging && !cardDragging()) {
            if (m_environment.pages.pasteShelfImage)
                m_environment.pages.pasteShelfImage(*this);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            if (cardDragging())
                return false;
            back();
            return true;
        }
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A click the widget ignores travels on to its parents, passing here
    // again: only its first delivery counts.
    if (event == m_lastApplicationEvent && mouse->timestamp() == m_lastApplicationTimestamp)
        return false;
    // Address and timestamp are kept together because a later event can be created at the same
    // address.
    m_lastApplicationEvent = event;
    m_lastApplicationTimestamp = mouse->timestamp();
    // A modal alert the island raised answers its own clicks: choosing its
    // button is not a click outside the island.
    const bool inAlert = widget->window()->isModal() || QApplication::activeModalWidget() != nullptr;
    if ((mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton) && !inPanel && !inAlert)
        outsideClick();
    return false;
}

} // namespace corvane
