/*
 * Implements the panel, editor and material manager interfaces with plain in-memory objects, so
 * the component can be driven without real windows. Each object takes the component's event
 * handlers at construction, keeps what it is told in public fields and adds many of its calls to
 * the common log, which must not be null. A test sets the answer fields before a call, or fires
 * the stored events and callbacks itself. Callbacks run inside the call that triggers them unless
 * a hold flag is set, and the object's own state is updated first, so a handler that asks back
 * sees the new state.
 */
#pragma once
// Stand-ins for the component's three windows that record what the component
// asks of them, so tests can check the calls and drive the windows' answers
// (an editor flush held open, a close that fails, a panel that expires).

#include "CorvaneCaptureComponent/Component/CatalogPresenter.h"
#include "CorvaneCaptureComponent/Component/ComponentWindows.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace corvane::test {

// One log shared by the stand-ins and the test's callbacks, to check order.
using CallLog = std::shared_ptr<std::vector<std::string>>;

// Holds at most one shown task and one set-up token. The two change separately: show() leaves an
// earlier token in place, while finish() on a shown panel clears both.
class RecordingPanel final : public ResultPanelWindow {
public:
    RecordingPanel(CallLog log, const ResultPanelTimings& timings, Events given)
        : events(std::move(given)),
          duration(timings.notificationDuration),
          grace(timings.interactionGrace),
          m_log(std::move(log))
    {
    }

    std::optional<std::string> taskID() const override { return shown; }
    void show(const TaskRecord& task, const QRectF& anchor, Callbacks given) override
    {
        shown = task.id;
        lastAnchor = anchor;
        callbacks = std::move(given);
        ++shows;
        m_log->push_back("panel.show " + task.id);
    }
    void refresh() override { ++refreshes; }
    void finish(PanelAction action) override
    {
        m_log->push_back(action == PanelAction::dismiss ? "panel.finish dismiss" : "panel.finish other");
        // The request is logged even when nothing is shown, but then no callback runs. This keeps
        // a second finish() from dismissing twice.
        if (!shown)
            return;
        // Cleared before onDismiss, so a handler that asks taskID() already gets none. Actions
        // other than dismiss clear the panel without calling back.
        shown.reset();
        setupToken.reset();
        if (action == PanelAction::dismiss && callbacks.onDismiss)
            callbacks.onDismiss();
    }
    void setAppearance(const std::string& appearance) override { appearances.push_back(appearance); }
    bool isSetupActive(const std::string& token, const std::string& captureID) const override
    {
        // Both parts must match: the current token with another task on show does not count as
        // active.
        return shown && setupToken == token && *shown == captureID;
    }
    void resumeAfterSetup(const std::string& token) override
    {
        m_log->push_back("panel.resume " + token);
        // A stale token is logged but leaves the current set-up running.
        if (setupToken == token && shown)
            setupToken.reset();
    }
    void reportSetupFailure(const std::string& message, const std::string& token) override
    {
        m_log->push_back("panel.failure " + token);
        // A failure for an old token appears in the log but not in setupFailures.
        if (setupToken == token)
            setupFailures.push_back(message);
    }

    // Starts a set-up the way the page's "setup" action does.
    void beginSetup(const std::optional<std::string>& projectID, const std::string& token)
    {
        // Set before the event fires, because the handler may call isSetupActive() or
        // resumeAfterSetup() with this token while onSetup is still running.
        setupToken = token;
        events.onSetup(projectID, token);
    }

    Events events; // what the component gave; tests fire them
    double duration = -1;
    double grace = -1;
    std::optional<std::string> shown;
    QRectF lastAnchor;
    Callbacks callbacks;
    int shows = 0;
    int refreshes = 0;
    std::vector<std::string> appearances;
    std::optional<std::string> setupToken;
    std::vector<std::string> setupFailures;

private:
    CallLog m_log;
};

// By default flush, close and suspend all succeed at once; the answer fields change the result,
// and the hold flags delay a flush or a close.
class RecordingEditor final : public TaskEditorWindow {
public:
    RecordingEditor(CallLog log, Events given) : events(std::move(given)), m_log(std::move(log)) {}

    bool hasWindow() const override { return window; }
    // A close clears window but not visible, so both have to be tested.
    bool isWindowVisible() const override { return window && visible; }
    std::optional<std::string> sessionTaskID() const override { return sessionTask; }
    bool sessionClosing() const override { return closing; }
    bool beginRecognitionPreparing(const std::string& captureID) override
    {
        // insert() reports whether the ID was new, so a second begin for the same capture answers
        // false until endRecognitionPreparing() removes it.
        return preparing.insert(captureID).second;
    }
    void endRecognitionPreparing(const std::string& captureID) override { preparing.erase(captureID); }
    void flush(std::function<void(bool)> completion) override
    {
        ++flushes;
        m_log->push_back("editor.flush");
        // Held completions queue up in call order and wait for answerFlush(); otherwise the answer
        // arrives before flush() returns.
        if (holdFlushes)
            heldFlushes.push_back(std::move(completion));
        else
            completion(flushSucceeds);
    }
    void closeSession(std::function<void(bool)> completion) override
    {
        m_log->push_back("editor.close");
        // A held close leaves window unchanged, and calling heldClose later does not change it
        // either, so the test sets window itself. There is room for one: a second held close
        // replaces the first.
        if (holdClose) {
            heldClose = std::move(completion);
            return;
        }
        if (closeSucceeds)
            window = false;
        completion(closeSucceeds);
    }
    void refresh(const std::string& taskID) override { refreshed.push_back(taskID); }
    void show(const std::string& taskID) override
    {
        window = visible = true;
        sessionTask = taskID;
        m_log->push_back("editor.show " + taskID);
    }
    void suspendForCapture(std::function<void(bool)> completion) override
    {
        m_log->push_back("editor.suspend");
        completion(suspendAnswer);
    }
    void resumeAfterCapture() override { m_log->push_back("editor.resume"); }
    void setHostContext(const QJsonObject& context) override
    {
        contexts.push_back(context);
        m_log->push_back("editor.context");
    }
    void finishBackgroundWork() override { ++backgroundFinishes; }

    // Answers the oldest held flush.
    void answerFlush(bool saved)
    {
        // Taken off the queue before it runs, so a completion that flushes again just adds its own
        // entry at the back. At least one flush must be held, since front() on an empty deque is
        // undefined.
        auto completion = std::move(heldFlushes.front());
        heldFlushes.pop_front();
        completion(saved);
    }

    Events events; // what the component gave; tests fire them
    bool window = false;
    bool visible = false;
    bool closing = false;
    bool closeSucceeds = true;
    bool flushSucceeds = true;
    bool holdFlushes = false;
    bool holdClose = false;
    std::function<void(bool)> heldClose;
    bool suspendAnswer = true;
    std::optional<std::string> sessionTask;
    std::set<std::string> preparing;
    std::deque<std::function<void(bool)>> heldFlushes;
    std::vector<std::string> refreshed;
    std::vector<QJsonObject> contexts;
    int flushes = 0;
    int backgroundFinishes = 0;

private:
    CallLog m_log;
};

// Keeps the store's host activity like the real manager; a presentation
// stays open until the test finishes it (or close / a new show ends it).
class RecordingManager final : public MaterialManagerWindow {
public:
    RecordingManager(CallLog log, TaskStore& store, Events given)
        : events(std::move(given)), m_log(std::move(log)), m_store(store)
    {
    }
    bool isWindowVisible() const override { return visible; }
    void close() override
    {
        // Hidden and logged before the presentation ends, so onFinish finds the window closed and
        // its own log entries come after manager.close.
        visible = false;
        m_log->push_back("manager.close");
        endPresentation();
    }
    void show(const std::optional<std::string>& projectID, MaterialManagerMode mode,
              std::shared_ptr<QuickMaterialSession> quickSession, std::function<void()> onFinish) override
    {
        // Runs the earlier presentation's onFinish before its session and callback are
        // overwritten; whatever that logs comes ahead of manager.show.
        endPresentation();
        visible = true;
        shownProject = projectID;
        compact = mode == MaterialManagerMode::materialOnly;
        session = std::move(quickSession);
        finish = std::move(onFinish);
        ++shows;
        m_log->push_back("manager.show");
    }
    void setAppearance(const std::string& appearance) override
    {
        appearances.push_back(appearance);
        m_log->push_back("manager.appearance " + appearance);
    }
    void setHostContext(const QJsonObject& context) override
    {
        {
            // The inner block ends the transaction before the context is recorded and logged.
            auto lock = m_store.transaction();
            lock.catalog().setHostProjectActivity(hostActivityOf(context));
        }
        contexts.push_back(context);
        m_log->push_back("manager.context");
    }
    // The user closes the window.
    void endPresentation()
    {
        // A busy session is left uncancelled, though its presentation still ends.
        if (session && !session->isBusy)
            session->cancelled = true;
        // The callback is moved out and the field emptied before it runs, so a nested close() or
        // show() cannot run it a second time.
        if (auto done = std::move(finish)) {
            finish = nullptr;
            done();
        }
    }

    Events events; // what the component gave; tests fire them
    bool visible = false;
    std::optional<std::string> shownProject;
    bool compact = false;
    std::shared_ptr<QuickMaterialSession> session;
    std::function<void()> finish;
    int shows = 0;
    std::vector<std::string> appearances;
    std::vector<QJsonObject> contexts;

private:
    CallLog m_log;
    // Held by reference, so the store must outlive this object.
    TaskStore& m_store;
};

} // namespace corvane::test
