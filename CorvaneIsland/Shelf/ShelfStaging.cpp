// The shelf's operations on its staging folder: staging pasted images and
// copies of shelf files, measuring the folder, opening it and moving staged
// copies to the Trash. File work runs on the staging queue, one storage
// operation at a time; the main thread keeps every field.
#include "CorvaneIsland/Shelf/ShelfController.h"

#include "CorvaneIsland/Shelf/ShelfImagePayload.h"
#include "CorvaneIsland/Shelf/ShelfToolsController.h"
#include "CorvaneIsland/Shelf/ShelfWorkspace.h"
#include "island-core/FileTrash.h"
#include "island-core/IslandError.h"
#include "platform/Uuid.h"

#include <QMimeData>

#include <variant>

namespace corvane {

namespace {

// What a storage job brings back to the main thread: the work's own sentence on success, or the
// description of its error.
struct StorageOutcome {
    bool succeeded = false;
    std::string text;
};

} // namespace

// Without a measurement the answer is false, so resetting lastMeasured makes the next unforced
// updateStagingUsage() measure again unless it is busy or measuring.
bool ShelfController::lastMeasuredWithin(Scheduler::Duration interval) const
{
    if (!shelfStorage.lastMeasured)
        return false;
    return m_services.environment.scheduler->now() - *shelfStorage.lastMeasured <= interval;
}

// Marks storage as busy and returns the ID that endStorage() must be given. Every path that begins
// has to end on the main thread, or busy stays set and later storage operations are turned away.
std::string ShelfController::beginStorage(const QString& message)
{
    const std::string operationID = newUuid();
    shelfStorage.busy = true;
    if (m_tools)
        m_tools->busyChanged();
    m_island.notify({.kind = ShelfEvent::Kind::storageBegan, .operationID = operationID});
    m_message = message;
    return operationID;
}

void ShelfController::endStorage(const std::string& operationID)
{
    // Cleared before anyone is told, so the island and the tools already find storage idle when
    // they react.
    shelfStorage.busy = false;
    m_island.notify({.kind = ShelfEvent::Kind::storageEnded, .operationID = operationID});
    if (m_tools)
        m_tools->busyChanged();
}

// Runs the work on the queue between beginStorage() and endStorage(), then shows its text as the
// shelf's message. The work must not touch the controller's fields, since it runs off the main
// thread; it reports failure by throwing.
void ShelfController::performShelfStorage(const QString& message, StorageWork work)
{
    if (shelfStorage.busy)
        return; // a second operation is never queued
    const std::string operationID = beginStorage(message);
    refreshShelfIfSafe();
    const Lifetime::Token alive = m_lifetime.token();
    m_queue->post([this, alive, operationID, work = std::move(work)] {
        StorageOutcome outcome;
        try {
            outcome = {true, work()};
        } catch (const std::exception& error) {
            outcome = {false, describeFailure(error)};
        }
        // The controller may be gone by the time this runs, so the token is tested before any
        // member is used.
        postToMain([this, alive, operationID, outcome] {
            if (alive.expired())
                return;
            ShelfController& shelf = *this;
            shelf.endStorage(operationID);
            shelf.m_message = QString::fromStdString(outcome.text);
            if (outcome.succeeded)
                shelf.m_shelfScroll = nullptr; // a new staged item stands at the start
            if (shelf.m_tools)
                shelf.m_tools->operationFinished(outcome.succeeded, QString::fromStdString(outcome.text));
            // Done after a failure too, since the work may have changed something before it threw.
            shelf.m_thumbnails->clear();
            shelf.shelfStorage.lastMeasured.reset();
            // A closed island is opened on its home page instead of being refreshed, whether the
            // work succeeded or failed.
            if (shelf.m_island.panel().expanded)
                shelf.refreshShelfIfSafe();
            else
                shelf.m_island.notify({.kind = ShelfEvent::Kind::expandHome});
        });
    });
}

// Measures the staging folder in the background. It gives way to a running measurement or storage
// operation even when forced; force only skips the interval check.
void ShelfController::updateStagingUsage(bool force)
{
    if (shelfStorage.measuring || shelfStorage.busy)
        return;
    if (!force && lastMeasuredWithin(kMeasureInterval))
        return;
    shelfStorage.measuring = true;
    const Lifetime::Token alive = m_lifetime.token();
    FileShelfStore* store = &fileShelf();
    m_queue->post([this, alive, store] {
        std::int64_t removed = 0;
        std::optional<ShelfStagingUsage> usage;
        std::string error;
        try {
            // Reconciling comes first, so the usage is measured after any removals.
            removed = store->reconcileStagedItems();
            usage = store->stagingUsage();
        } catch (const std::exception& failure) {
            error = describeFailure(failure);
        }
        postToMain([this, alive, removed, usage, error] {
            if (alive.expired())
                return;
            ShelfController& shelf = *this;
            shelf.shelfStorage.measuring = false;
            // Set after a failure as well, so a failing measurement is not repeated by unforced
            // calls until the interval has passed.
            shelf.shelfStorage.lastMeasured = shelf.m_services.environment.scheduler->now();
            if (!usage) {
                // The last good usage stays in place beside the error; the next success replaces
                // it and clears the error.
                shelf.shelfStorage.usageError = error;
            } else {
                shelf.shelfStorage.usage = usage;
                shelf.shelfStorage.usageError.reset();
                if (removed > 0)
                    shelf.refreshShelfIfSafe();
            }
            if (shelf.m_tools && shelf.m_tools->page().kind == ShelfToolsPage::Kind::storage
                && shelf.m_tools->dialogVisible())
                shelf.m_tools->render();
        });
    });
}

// Only errors from reading the clipboard are caught here, and the island collapses before the
// alert. Errors from validating or storing happen later on the queue and arrive as the operation's
// outcome.
void ShelfController::pasteShelfImage(const QMimeData* clipboard)
{
    try {
        stageShelfImage(ShelfImagePayload::read(clipboard));
    } catch (const std::exception& error) {
        m_island.notify({.kind = ShelfEvent::Kind::collapse});
        alertError(QString::fromStdString(describeFailure(error)));
    }
}

void ShelfController::stageShelfImage(const ShelfImagePayload& payload)
{
    FileShelfStore* store = &fileShelf();
    performShelfStorage("正在暂存图片…", [store, payload] {
        // Must come before stage(): bytes that fail here throw, and nothing is handed to the
        // store.
        payload.validate();
        store->stage(payload.data, payload.filename);
        return std::string("图片已保存到暂存文件夹 · 可拖出复制");
    });
}

// Builds the job without running it, so resolving the item and copying the file both happen
// wherever the job is called. One URL goes in, so only the first result matters; its error text is
// thrown when there is no item.
ShelfController::StorageWork ShelfController::stageCopyWork(const ShelfItem& item)
{
    FileShelfStore* store = &fileShelf();
    return [store, item] {
        const QUrl url = store->resolve(item);
        const std::vector<ShelfAddResult> results = store->stage(std::vector<QUrl>{url});
        if (!results.empty() && results.front().item)
            return "已保存「" + results.front().item->title + "」暂存副本 · 原件保留";
        throw IslandError(!results.empty() && results.front().error ? *results.front().error : "未能保存副本");
    };
}

void ShelfController::stageShelfCopy(const ShelfItem& item)
{
    performShelfStorage("正在保存暂存副本…", stageCopyWork(item));
}

// Neither tests nor sets busy, so the folder can be opened during a storage operation, though its
// job waits its turn on the queue. The folder is ensured there and opened on the main thread.
void ShelfController::openStagingFolder()
{
    m_island.notify({.kind = ShelfEvent::Kind::collapse});
    const Lifetime::Token alive = m_lifetime.token();
    FileShelfStore* store = &fileShelf();
    m_queue->post([this, alive, store] {
        std::optional<QUrl> folder;
        std::string error;
        try {
            folder = store->ensureStagingDirectory();
        } catch (const std::exception& failure) {
            error = describeFailure(failure);
        }
        postToMain([this, alive, folder, error] {
            if (alive.expired())
                return;
            if (!folder) {
                alertError(QString::fromStdString(error));
                return;
            }
            if (!m_services.workspace->openFolder(*folder))
                alertError("无法打开暂存文件夹：" + folder->toLocalFile());
        });
    });
}

// Removes nothing itself, only shows a tools page. No list means every staged item; a list that is
// or turns out empty leads to the storage page instead of the cleaning page.
void ShelfController::cleanStaging(std::optional<std::vector<std::string>> ids)
{
    if (shelfStorage.busy)
        return;
    if (!ids) {
        ids.emplace();
        for (const ShelfItem& item : fileShelf().items())
            if (item.isStaged())
                ids->push_back(item.id);
    }
    if (ids->empty())
        showShelfTools(ShelfToolsPage::of(ShelfToolsPage::Kind::storage));
    else
        showShelfTools(ShelfToolsPage::clean(*ids));
}

void ShelfController::executeStagingCleanup(const std::vector<std::string>& ids)
{
    if (shelfStorage.busy || ids.empty())
        return;
    // Copied before the job starts, because the result page needs these items after the store may
    // have let go of them.
    std::vector<ShelfItem> targets;
    for (const ShelfItem& item : fileShelf().items())
        if (std::find(ids.begin(), ids.end(), item.id) != ids.end())
            targets.push_back(item);
    const std::string operationID = beginStorage("正在清理暂存副本…");
    const Lifetime::Token alive = m_lifetime.token();
    FileShelfStore* store = &fileShelf();
    FileTrash* trash = m_services.trash;
    m_queue->post([this, alive, store, trash, ids, targets, operationID] {
        std::optional<std::vector<ShelfTrashResult>> results;
        std::string error;
        try {
            // The store decides which files go and calls back for each move. An exception that
            // escapes leaves results unset, which is what marks the whole cleanup as failed below.
            results = store->trashStaged(ids, [trash](const QUrl& file) { trash->moveToTrash(file); });
        } catch (const std::exception& failure) {
            error = describeFailure(failure);
        }
        postToMain([this, alive, results, error, targets, operationID] {
            if (alive.expired())
                return;
            ShelfController& shelf = *this;
            shelf.endStorage(operationID);
            if (!results) {
                shelf.m_message = QString::fromStdString(error);
                if (shelf.m_tools)
                    shelf.m_tools->show(ShelfToolsPage::message("暂存未清理", QString::fromStdString(error)),
                                        shelf.m_tools->dialogVisible());
                return;
            }
            // Items can fail one by one: with three results and one failure, the message counts 2,
            // and the result page receives all three.
            const auto cleaned = std::count_if(results->begin(), results->end(),
                                               [](const ShelfTrashResult& result) { return result.succeeded(); });
            shelf.m_message = "已清理 " + QString::number(cleaned) + " 项";
            shelf.m_thumbnails->clear();
            shelf.shelfStorage.lastMeasured.reset();
            if (shelf.m_tools)
                shelf.m_tools->show(ShelfToolsPage::result(*results, targets), shelf.m_tools->dialogVisible());
            shelf.m_refreshOwed = true;
            // Works only because endStorage() has already cleared busy; otherwise this call would
            // return at once.
            shelf.updateStagingUsage(true);
        });
    });
}

} // namespace corvane
