#pragma once
// Stand-ins for the component's three windows that record what the component
// asks of them, so tests can check the calls and drive the windows' answers
// (an editor flush held open, a close that fails, a panel that expires).

#include "CorvaneCaptureComponent/Component/ComponentWindows.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace corvane::test {

// One log shared by the stand-ins and the test's callbacks, to check order.
using CallLog = std::shared_ptr<std::vector<std::string>>;

class RecordingPanel final : public ResultPanelWindow {
public:
    explicit RecordingPanel(CallLog log) : m_log(std::move(log)) {}

    void configure(TaskStore&, double duration, double grace) override
    {
        this->duration = duration;
        this->grace = grace;
        m_log->push_back("panel.configure");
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
        if (!shown)
            return;
        shown.reset();
        if (action == PanelAction::dismiss && callbacks.onDismiss)
            callbacks.onDismiss();
    }

    double duration = -1;
    double grace = -1;
    std::optional<std::string> shown;
    QRectF lastAnchor;
    Callbacks callbacks;
    int shows = 0;
    int refreshes = 0;

private:
    CallLog m_log;
};

class RecordingEditor final : public TaskEditorWindow {
public:
    explicit RecordingEditor(CallLog log) : m_log(std::move(log)) {}

    bool hasWindow() const override { return window; }
    bool isWindowVisible() const override { return window && visible; }
    std::optional<std::string> sessionTaskID() const override { return sessionTask; }
    bool sessionClosing() const override { return closing; }
    std::set<std::string>& recognitionPreparing() override { return preparing; }
    void flush(std::function<void(bool)> completion) override
    {
        ++flushes;
        m_log->push_back("editor.flush");
        if (holdFlushes)
            heldFlushes.push_back(std::move(completion));
        else
            completion(flushSucceeds);
    }
    void closeSession(std::function<void(bool)> completion) override
    {
        m_log->push_back("editor.close");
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

    // Answers the oldest held flush.
    void answerFlush(bool saved)
    {
        auto completion = std::move(heldFlushes.front());
        heldFlushes.pop_front();
        completion(saved);
    }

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
    int flushes = 0;

private:
    CallLog m_log;
};

class RecordingManager final : public MaterialManagerWindow {
public:
    explicit RecordingManager(CallLog log) : m_log(std::move(log)) {}
    bool isWindowVisible() const override { return visible; }
    void close() override
    {
        visible = false;
        m_log->push_back("manager.close");
    }
    bool visible = false;

private:
    CallLog m_log;
};

} // namespace corvane::test
