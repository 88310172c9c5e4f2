#pragma once
// What the component needs of its three page windows: the result panel, the
// task editor (with its session) and the material manager. The windows live in
// folders below this one and are adapted to these interfaces where the
// component is built; tests hand in recording stand-ins. Until a window is
// built, the inert forms below stand in (no window, nothing shown).
//
// Main thread only, like the component. Completions run on the main thread.

#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"

#include <QRectF>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corvane {

class TaskStore;

// Confirms a proposed split of a capture: capture id, run token, chosen
// option indices. Throws what the store throws.
using SplitConfirmation =
    std::function<void(const std::string& id, const std::string& token, const std::vector<std::int64_t>& selected)>;

enum class PanelAction { edit, undo, dismiss };

class ResultPanelWindow {
public:
    struct Callbacks {
        std::function<void()> onEdit;
        std::function<void()> onUndo; // may throw; the panel shows the failure
        std::function<void()> onDismiss;
        std::function<void()> onExpire;
    };

    virtual ~ResultPanelWindow() = default;
    // The store and timings the panel works with; set once while the component is built.
    virtual void configure(TaskStore& store, double notificationDuration, double interactionGrace) = 0;
    // The id of the task the panel holds, none when it holds none.
    virtual std::optional<std::string> taskID() const = 0;
    // Shows the record below anchor (global points, origin bottom-left).
    virtual void show(const TaskRecord& task, const QRectF& anchor, Callbacks callbacks) = 0;
    // Re-reads and re-sends the shown task; nothing when none is shown.
    virtual void refresh() = 0;
    // Closes the panel with action and runs that action's callback; nothing when none is shown.
    virtual void finish(PanelAction action) = 0;

    SplitConfirmation onConfirmOCRSplit;
};

class TaskEditorWindow {
public:
    virtual ~TaskEditorWindow() = default;
    virtual bool hasWindow() const = 0;
    virtual bool isWindowVisible() const = 0;
    // The editor session: the task it works on, whether it is closing, and the
    // captures whose recognition waits for a flush.
    virtual std::optional<std::string> sessionTaskID() const = 0;
    virtual bool sessionClosing() const = 0;
    virtual std::set<std::string>& recognitionPreparing() = 0;
    // Saves the page's fields; true when saved or no page is open.
    virtual void flush(std::function<void(bool saved)> completion) = 0;
    // Closes the session (flush, then tear the window down); false when the
    // page's edits could not be saved and the window stays. Only with a window.
    virtual void closeSession(std::function<void(bool closed)> completion) = 0;
    virtual void refresh(const std::string& taskID) = 0;
    // Opens the window on the task, or switches to it.
    virtual void show(const std::string& taskID) = 0;
    // Saves and hides the window for a capture; true when the capture may go on.
    virtual void suspendForCapture(std::function<void(bool)> completion) = 0;
    virtual void resumeAfterCapture() = 0;

    // Set by the component.
    std::function<void(bool visible)> onVisibility;
    SplitConfirmation onConfirmOCRSplit;
};

class MaterialManagerWindow {
public:
    virtual ~MaterialManagerWindow() = default;
    virtual bool isWindowVisible() const = 0;
    virtual void close() = 0;
};

// Stand-ins used until the real windows are wired: nothing is ever shown.
class InertResultPanel final : public ResultPanelWindow {
public:
    void configure(TaskStore&, double, double) override {}
    std::optional<std::string> taskID() const override { return std::nullopt; }
    void show(const TaskRecord&, const QRectF&, Callbacks) override {}
    void refresh() override {}
    void finish(PanelAction) override {}
};

class InertTaskEditor final : public TaskEditorWindow {
public:
    bool hasWindow() const override { return false; }
    bool isWindowVisible() const override { return false; }
    std::optional<std::string> sessionTaskID() const override { return std::nullopt; }
    bool sessionClosing() const override { return false; }
    std::set<std::string>& recognitionPreparing() override { return m_preparing; }
    void flush(std::function<void(bool)> completion) override { completion(true); }
    void closeSession(std::function<void(bool)> completion) override { completion(true); }
    void refresh(const std::string&) override {}
    void show(const std::string&) override {}
    void suspendForCapture(std::function<void(bool)> completion) override { completion(true); }
    void resumeAfterCapture() override {}

private:
    std::set<std::string> m_preparing;
};

class InertMaterialManager final : public MaterialManagerWindow {
public:
    bool isWindowVisible() const override { return false; }
    void close() override {}
};

} // namespace corvane
