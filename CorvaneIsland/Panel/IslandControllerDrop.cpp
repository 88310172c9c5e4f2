// The drop flow: a drag from outside opens the island, lights the target under
// the pointer and hands the dropped items to a task, a new task, the search or
// the shelf. Links and images can only go to the shelf.

#include "CorvaneIsland/Panel/IslandController.h"

#include "CorvaneIsland/Kit/IslandHoverView.h"
#include "CorvaneIsland/Kit/NotchShadow.h"
#include "CorvaneIsland/Panel/IslandPointer.h"
#include "CorvaneIsland/Panel/NotchShell.h"
#include "CorvaneIsland/Runtime/IslandRuntime.h"
#include "island-core/FileShelfStore.h"
#include "island-core/IslandError.h"

#include <algorithm>
#include <chrono>

namespace corvane {

using std::chrono::milliseconds;

namespace {

const char* const kWaitingMessage = "文件待放置：点击「架起」、任务或「新建任务」";
const char* const kLinksToShelf = "Figma 链接请放入右侧文件架";

// One link among several files makes the whole list fail, so a mixed drop is treated like a drop
// of links. An empty list passes.
bool allFiles(const std::vector<QUrl>& urls)
{
    return std::all_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

// The part of view that can be seen, in its own coordinates.
QRectF visiblePart(const QWidget& view)
{
    // A view that is hidden or scrolled out of sight has an empty visible region, so no point can
    // hit it.
    return QRectF(view.visibleRegion().boundingRect()).intersected(QRectF(view.rect()));
}

} // namespace

// The order of registration counts, because target() returns the first entry under the point.
// Entries whose view has been destroyed read as null; they are skipped by the lookups and removed
// when a shelf registers.
void IslandController::registerTarget(QWidget* view, const DropTarget& target)
{
    // A shelf column rebuilt on its own replaces the one it discards.
    if (target.kind == DropTarget::Kind::shelf)
        std::erase_if(m_targets, [](const auto& entry) {
            return !entry.first || entry.second.kind == DropTarget::Kind::shelf;
        });
    m_targets.emplace_back(view, target);
}

void IslandController::beginDrag(const std::vector<QUrl>& urls, int token, bool imageDrag)
{
    (void)token; // identifies the drag only
    m_hoverTimer.invalidate();
    m_closeTimer.invalidate();
    m_successTimer.invalidate();
    m_pending = urls;
    m_dragging = true;
    m_shelfImageDrag = imageDrag;
    // An opening animation still in progress is cut short, so that the drag works on a settled
    // panel. The shadow is then updated to the shell's current layout, and content that waited for
    // the opening gets its chance.
    if (m_isOpening) {
        m_shell->cancelReveal();
        m_isOpening = false;
        updateIslandShadow(m_shadow, m_shell, m_shell->layout(), m_expanded);
        refreshDeferredContentIfSafe();
    }
    // With the home page already open a redraw is enough. If the drag is one of the island's own
    // cards, the page is left as it is.
    if (!m_expanded || m_page != IslandPage::home)
        expand(IslandPage::home, ExpandTrigger::direct);
    else if (!cardDragging())
        render();
    updateShield();
}

void IslandController::exitDrag()
{
    highlight(QPointF(-1, -1));
    Lifetime::Token alive = m_lifetime.token();
    // The timer repeats every 150 ms. While the left button is down it keeps waiting, since the
    // pointer may return; beginDrag or receive then stops it. Once the button is up, it stops
    // itself, drops the pending items and collapses. For a card drag, the cleanup is left to
    // cardDragEnded.
    m_closeTimer.start(milliseconds(150), [this, alive] {
        if (alive.expired())
            return;
        if (m_pointer->pressedButtons() & Qt::LeftButton)
            return; // the drag may come back
        m_closeTimer.invalidate();
        if (cardDragging())
            return;
        m_dragging = false;
        m_pending.clear();
        collapse();
    }, true);
}

// Visits the whole list without stopping at a hit, because the tile the pointer has just left must
// be switched off as well. A point such as (-1, -1) lies outside the surface and clears them all.
void IslandController::highlight(QPointF point)
{
    for (const auto& [view, target] : m_targets) {
        if (!view)
            continue;
        const QPointF local = view->mapFrom(m_surface, point);
        bool hit = visiblePart(*view).contains(local);
        // With an image or any link in the drag, tiles other than the shelf stay dark, matching
        // what deliver and receiveImage accept.
        if (target.kind != DropTarget::Kind::shelf)
            hit = hit && !m_shelfImageDrag && allFiles(m_pending);
        if (auto* tile = qobject_cast<IslandHoverView*>(view.data())) {
            tile->dropActive = hit;
            tile->update();
        }
    }
}

// Looks at position alone. Whether the target accepts the items is decided by deliver or
// receiveImage.
std::optional<DropTarget> IslandController::target(QPointF point) const
{
    for (const auto& [view, target] : m_targets) {
        if (view && visiblePart(*view).contains(view->mapFrom(m_surface, point)))
            return target;
    }
    return std::nullopt;
}

// An empty list is refused before any state changes. If no target is under the point, the drop is
// still accepted: the items stay in m_pending for a later deliver call, and until then showReceipt
// holds back results.
bool IslandController::receive(const std::vector<QUrl>& urls, QPointF point)
{
    if (urls.empty())
        return false;
    m_closeTimer.invalidate();
    m_dragging = false;
    m_pending = urls;
    updateShield();
    if (const auto found = target(point)) {
        deliver(*found);
    } else {
        showShelfMessage(kWaitingMessage);
        render();
    }
    return true;
}

// m_pending is left alone, so items dropped beside the targets survive the end of the drag.
void IslandController::concludeDrag()
{
    m_dragging = false;
    m_shelfImageDrag = false;
    updateShield();
    if (m_expanded && m_page == IslandPage::home)
        refreshIfSafe();
    else
        refreshDeferredContentIfSafe();
}

void IslandController::deliver(const DropTarget& target)
{
    if (m_pending.empty())
        return;
    // The list is copied because the branches clear m_pending before handing the items on, so code
    // called from there no longer sees a delivery waiting.
    const std::vector<QUrl> urls = m_pending;
    if (!allFiles(urls)) {
        if (target.kind == DropTarget::Kind::shelf) {
            m_pending.clear();
            addToShelf(urls);
            return;
        }
        // The links stay pending here, so they can still be delivered to the shelf afterwards.
        showShelfMessage(kLinksToShelf);
        render();
        return;
    }
    switch (target.kind) {
    case DropTarget::Kind::newTask:
        m_pending.clear();
        m_app.openEditor(std::nullopt, urls);
        break;
    case DropTarget::Kind::search:
        m_pending.clear();
        collapse();
        showTargetPicker(urls, std::nullopt);
        break;
    case DropTarget::Kind::shelf:
        m_pending.clear();
        addToShelf(urls);
        break;
    case DropTarget::Kind::task:
        m_pending.clear();
        showTargetPicker(urls, target.taskID);
        break;
    }
}

bool IslandController::shelfStorageBusy()
{
    return m_environment.pages.shelfStorageBusy && m_environment.pages.shelfStorageBusy(*this);
}

// Both refusals come before the drag state is touched. Without a dropShelfImage handler the result
// is false as well, but the drag flags have been reset by then.
bool IslandController::receiveImage(const QMimeData& data, QPointF point)
{
    if (shelfStorageBusy())
        return false;
    const auto found = target(point);
    if (!found || found->kind != DropTarget::Kind::shelf)
        return false;
    m_dragging = false;
    m_shelfImageDrag = false;
    m_closeTimer.invalidate();
    updateShield();
    return m_environment.pages.dropShelfImage && m_environment.pages.dropShelfImage(*this, data);
}

void IslandController::addToShelf(const std::vector<QUrl>& urls)
{
    if (m_environment.pages.addToShelf) {
        m_environment.pages.addToShelf(*this, urls);
        return;
    }
    // Without the shelf's own page the items still reach the shelf store.
    try {
        // If several items fail, the last error is the one that remains in the message. An
        // exception ends the loop and is shown the same way, and the page is redrawn in either
        // case.
        for (const ShelfAddResult& added : m_app.fileShelf().add(urls))
            if (added.error)
                m_shelfMessage = *added.error;
    } catch (const std::exception& error) {
        m_shelfMessage = describeFailure(error);
    }
    render();
}

void IslandController::showTargetPicker(const std::vector<QUrl>& files, const std::optional<std::string>& taskID)
{
    if (files.empty())
        return;
    if (m_environment.pages.showTargetPicker)
        m_environment.pages.showTargetPicker(*this, files, taskID);
}

// The fallback just stores the text; callers redraw afterwards to make it visible.
void IslandController::showShelfMessage(const std::string& message)
{
    if (m_environment.pages.showShelfMessage)
        m_environment.pages.showShelfMessage(*this, message);
    else
        m_shelfMessage = message;
}

void IslandController::cardDragBegan()
{
    m_hoverTimer.invalidate();
    m_closeTimer.invalidate();
    m_successTimer.invalidate();
    if (m_isOpening) {
        m_shell->cancelReveal();
        m_isOpening = false;
        updateShield();
        updateIslandShadow(m_shadow, m_shell, m_shell->layout(), m_expanded);
        refreshDeferredContentIfSafe();
    }
}

void IslandController::cardDragEnded()
{
    m_closeTimer.invalidate();
    // The surface may have taken the card as an incoming drag of its own.
    if (m_dragging) {
        m_dragging = false;
        m_pending.clear();
        highlight(QPointF(-1, -1));
        updateShield();
    }
    // The drag state is cleared above so that showReceipt does not defer the receipt again. The
    // receipt is copied and the slot emptied before the call, because showReceipt may fill that
    // slot itself.
    if (m_deferredReceipt && m_pending.empty()) {
        ImportReceipt deferred = *m_deferredReceipt;
        m_deferredReceipt.reset();
        showReceipt(deferred);
    } else if (m_expanded && m_page == IslandPage::home) {
        m_deferredShelfRefresh = false;
        refreshIfSafe();
    }
}

} // namespace corvane
