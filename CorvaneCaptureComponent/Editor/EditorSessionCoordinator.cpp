/*
 * Collects the page's input, writes it to the store, and makes other work wait for that. flush()
 * queues its caller and runs one collect cycle at a time; collected() passes the answer to save()
 * and then tells the whole queue the outcome. refresh(), prepareRecognition() and close() are each
 * a flush() with their own follow-up. Callbacks may switch the session or destroy the coordinator,
 * so the code after them checks the lifetime token before it touches members.
 */
#include "CorvaneCaptureComponent/Editor/EditorSessionCoordinator.h"

#include "platform/Error.h"
#include "platform/JsonValues.h"
#include "platform/Uuid.h"

#include <QJsonArray>

#include <utility>

namespace corvane {

namespace {

// Each name needs its branch in fieldOf(), apart from "size", which is the fallthrough there.
const char* const kFieldNames[] = {"title",  "requester", "project", "deadlineDate", "deadlineTime",
                                   "priority", "status",  "brief",   "size"};

std::string& fieldOf(TaskRecord& record, const QString& name)
{
    if (name == QLatin1String("title"))
        return record.title;
    if (name == QLatin1String("requester"))
        return record.requester;
    if (name == QLatin1String("project"))
        return record.project;
    if (name == QLatin1String("deadlineDate"))
        return record.deadlineDate;
    if (name == QLatin1String("deadlineTime"))
        return record.deadlineTime;
    if (name == QLatin1String("priority"))
        return record.priority;
    if (name == QLatin1String("status"))
        return record.status;
    if (name == QLatin1String("brief"))
        return record.brief;
    // An unmatched name also ends here, so a name added to kFieldNames without a branch would
    // overwrite size.
    return record.size;
}

// All or nothing: one value that is not an exact integer discards the whole map, so no partial set
// of versions reaches the store.
std::optional<std::map<std::string, std::int64_t>> integerMap(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    std::map<std::string, std::int64_t> out;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const auto number = json_value::exactInteger(it.value());
        if (!number)
            return std::nullopt;
        out[it.key().toStdString()] = *number;
    }
    return out;
}

std::optional<std::set<std::string>> textSet(const QJsonValue& value)
{
    const auto texts = json_value::textList(value);
    if (!texts)
        return std::nullopt;
    return std::set<std::string>(texts->begin(), texts->end());
}

// The list is emptied before the first call, so a callback may queue new entries or destroy the
// list's owner; the loop touches only the local copy.
template <class Callbacks, class... Args>
void callAll(Callbacks& list, Args... args)
{
    Callbacks taken;
    taken.swap(list);
    for (auto& callback : taken)
        callback(args...);
}

} // namespace

std::unique_ptr<EditorSessionCoordinator> EditorSessionCoordinator::make(TaskStore& store)
{
    return std::unique_ptr<EditorSessionCoordinator>(new EditorSessionCoordinator(store));
}

EditorSessionCoordinator::EditorSessionCoordinator(TaskStore& store) : m_store(store), m_editorSessionID(newUuid())
{
}

EditorSessionCoordinator::~EditorSessionCoordinator()
{
    m_lifetime.end();
}

void EditorSessionCoordinator::attach(View view)
{
    m_view = std::move(view);
}

bool EditorSessionCoordinator::begin(const std::string& taskID)
{
    // A switch in the middle of a collect or an import would hand their
    // answers to the wrong task; the callers never ask for one then.
    if (m_importing || m_flushing)
        return false;
    m_taskID = taskID;
    m_editorSessionID = newUuid();
    m_failedImport.reset();
    m_closing = false;
    // Revisions count per session: after this reset revision 1 gets saved, while 0 would pass for
    // already saved.
    m_savedRevision = 0;
    m_pendingRefresh = false;
    return true;
}

// Completion may run before this returns, as happens when no page is ready. During an import the
// call is parked and starts over once the import ends; during a collect it joins the running cycle
// and shares its outcome.
void EditorSessionCoordinator::flush(std::function<void(bool)> completion)
{
    const std::string sessionID = m_editorSessionID;
    if (m_importing) {
        const Lifetime::Token alive = m_lifetime.token();
        // finishImport() runs the waiters from a local list, so an earlier waiter may already have
        // switched the session or destroyed the coordinator; this caller then hears false.
        m_importWaiters.push_back([this, alive, sessionID, completion = std::move(completion)]() mutable {
            if (!alive.expired() && m_editorSessionID == sessionID)
                flush(std::move(completion));
            else
                completion(false);
        });
        return;
    }
    m_flushCallbacks.push_back(std::move(completion));
    if (m_flushing)
        return;
    // Without a ready page there is no input to collect, so the callers may go on.
    if (!m_view || !m_view->ready || !m_view->ready()) {
        callAll(m_flushCallbacks, true);
        return;
    }
    // Set before the hooks run, so that a flush() made from inside them joins the queue instead of
    // starting a second collect.
    m_flushing = true;
    // A copy, because attach() may replace m_view before the page answers; collected() compares
    // identities and unlocks through the hooks that did the locking.
    const View view = *m_view;
    if (view.lock)
        view.lock(true);
    const Lifetime::Token alive = m_lifetime.token();
    const std::optional<std::string> taskID = m_taskID;
    // The cycle's first caller is told false when the coordinator is gone
    // before the page answers; while it lives, the queue answers everyone.
    std::function<void(bool)> first = m_flushCallbacks.front();
    view.collect([this, alive, sessionID, taskID, view, first](Collected result) {
        if (alive.expired()) {
            first(false);
            return;
        }
        collected(std::move(result), sessionID, taskID, view);
    });
}

// Ends a collect cycle. The outcome is true only if session, task and page are still those the
// cycle started with and save() succeeded; input from a page replaced meanwhile is not saved.
void EditorSessionCoordinator::collected(Collected result, const std::string& sessionID,
                                         const std::optional<std::string>& taskID, const View& view)
{
    // A caller told the outcome may end the coordinator; the rest then hear false.
    const Lifetime::Token alive = m_lifetime.token();
    bool outcome = false;
    if (m_editorSessionID == sessionID && m_taskID == taskID && m_view) {
        m_flushing = false;
        if (m_view->identity == view.identity) {
            if (!result) {
                if (view.report)
                    view.report(std::string(editor_text::kCollectFailed) + result.error().text());
                outcome = false;
            } else {
                outcome = save(*result);
            }
            if (view.lock)
                view.lock(false);
        }
    } else {
        m_flushing = false;
    }
    // m_flushing is already false and the queue is taken out, so a callback that calls flush()
    // starts a fresh cycle instead of growing the list being walked.
    std::vector<std::function<void(bool)>> callbacks;
    callbacks.swap(m_flushCallbacks);
    for (auto& callback : callbacks)
        callback(!alive.expired() && outcome && m_editorSessionID == sessionID && m_taskID == taskID);
    if (alive.expired())
        return;
    if (m_pendingRefresh) {
        // Cleared before the hook, so a refresh requested from inside it is kept. Several requests
        // during one cycle lead to one call, whether or not the save succeeded.
        m_pendingRefresh = false;
        if (m_editorSessionID == sessionID && m_view && m_view->refreshed)
            m_view->refreshed();
    }
}

void EditorSessionCoordinator::reportIfAttached(const std::string& message) const
{
    if (m_view && m_view->report)
        m_view->report(message);
}

// True means nothing is left to save, which includes a payload that needed no write. False leaves
// m_savedRevision as it was, so the same revision can be sent again.
bool EditorSessionCoordinator::save(const QJsonObject& payload)
{
    const QJsonValue fields = payload.value(QStringLiteral("fields"));
    const auto revision = json_value::exactInteger(payload.value(QStringLiteral("revision")));
    const auto fieldTexts = json_value::textMap(fields);
    std::optional<TaskRecord> record;
    // The payload must name the current task and carry readable fields and a revision. A task the
    // store no longer has takes the same error path, since record stays empty.
    if (m_taskID && !payload.isEmpty() && payload.value(QStringLiteral("taskID")).isString()
        && payload.value(QStringLiteral("taskID")).toString().toStdString() == *m_taskID && fieldTexts && revision)
        record = m_store.task(*m_taskID);
    if (!record) {
        reportIfAttached(editor_text::kUnreadableInput);
        return false;
    }
    // With 7 saved, a payload of revision 7 or lower is done without a write; 8 goes on.
    if (m_savedRevision >= *revision)
        return true;
    // Only a JSON true counts as dirty; a missing value, 1 or "true" does not.
    if (payload.value(QStringLiteral("dirty")) != QJsonValue(true))
        return true;

    for (const char* name : kFieldNames) {
        // Fields the page left out keep the value just read from the store, and names outside
        // kFieldNames are not copied.
        const auto found = fieldTexts->find(name);
        if (found != fieldTexts->end())
            fieldOf(*record, QString::fromLatin1(name)) = found->second;
    }
    record->manuallyEdited = true;

    std::set<std::string> changed;
    // Without a readable list, each field sent counts as changed: title and brief alone give
    // {brief, title}.
    if (const auto listed = textSet(payload.value(QStringLiteral("changedFields"))))
        changed = *listed;
    else
        for (const auto& [name, value] : *fieldTexts)
            changed.insert(name);
    // Unlike the fields above, an unreadable baseline or version map does not fail the save; the
    // store is given no value instead.
    const auto baseline = json_value::textMap(payload.value(QStringLiteral("sourceBaseline")));
    const auto versions = integerMap(payload.value(QStringLiteral("sourceVersions")));
    std::optional<std::string> operationID;
    if (payload.value(QStringLiteral("sourceOperationID")).isString())
        operationID = payload.value(QStringLiteral("sourceOperationID")).toString().toStdString();

    try {
        m_store.update(*record, changed, baseline, versions, operationID);
    } catch (...) {
        const bool hostSaved = payload.value(QStringLiteral("hostFieldsCommitted")) == QJsonValue(true);
        reportIfAttached(std::string(hostSaved ? editor_text::kHostSavedPrefix : editor_text::kSavePrefix)
                         + editor_text::kKeptBaseline + describeFailure(std::current_exception()) + "\n"
                         + editor_text::kCheckAgain);
        return false;
    }
    m_savedRevision = *revision;
    if (m_view) {
        // Copied because either hook may replace or reset m_view while it runs.
        const View view = *m_view;
        if (view.acknowledge)
            view.acknowledge(*revision);
        if (view.changed)
            view.changed();
    }
    return true;
}

// During a collect cycle the completion is not kept: the view's refreshed hook is called at the
// end of the cycle instead. Otherwise it runs only after a successful flush.
void EditorSessionCoordinator::refresh(std::function<void()> completion)
{
    if (m_flushing) {
        m_pendingRefresh = true;
        return;
    }
    flush([completion = std::move(completion)](bool saved) {
        if (saved && completion)
            completion();
    });
}

void EditorSessionCoordinator::prepareRecognition(const std::string& captureID, std::function<void(bool)> completion)
{
    if (m_closing) {
        completion(false);
        return;
    }
    // A capture already waiting is dropped without an answer to this caller; the earlier request
    // answers its own.
    if (!beginRecognitionPreparing(captureID))
        return;
    const Lifetime::Token alive = m_lifetime.token();
    flush([this, alive, captureID, completion = std::move(completion)](bool saved) {
        if (alive.expired()) {
            completion(false);
            return;
        }
        // Removed before the completion runs, so the completion may ask for the same capture
        // again.
        endRecognitionPreparing(captureID);
        completion(saved && !m_closing);
    });
}

void EditorSessionCoordinator::close(std::function<void()> teardown, std::function<void(bool)> completion)
{
    // Later callers join the close under way, and their teardown is not used. The queue goes with
    // the coordinator, so the copy in the lambda below answers the first caller in that case.
    m_closeCallbacks.push_back(completion);
    if (m_closing)
        return;
    m_closing = true;
    const Lifetime::Token alive = m_lifetime.token();
    flush([this, alive, teardown = std::move(teardown), completion = std::move(completion)](bool saved) {
        if (alive.expired()) {
            completion(false);
            return;
        }
        if (saved) {
            if (teardown)
                teardown();
            // The teardown may destroy the coordinator.
            if (alive.expired())
                return;
            // flush() callers queued behind this close now hear false, because collected()
            // compares the identifier again. After a failed save, session, task and view all stay,
            // so closing can be tried again.
            m_editorSessionID = newUuid();
            m_failedImport.reset();
            m_taskID.reset();
            m_view.reset();
            m_pendingRefresh = false;
        }
        // Cleared first, so a callback may call close() again.
        m_closing = false;
        callAll(m_closeCallbacks, saved);
    });
}

} // namespace corvane
