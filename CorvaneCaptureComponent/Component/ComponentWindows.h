#pragma once
// What the component needs of its three page windows: the result panel, the
// task editor (with its session) and the material manager, and what each
// window tells and asks the component (its Events, given when it is made).
// The windows live in folders below this one and are adapted to these
// interfaces where the component is built; tests hand in recording
// stand-ins. Without a window factory, the inert forms below stand in (no
// window, nothing shown).
//
// Main thread only, like the component. Completions run on the main thread.

#include "CorvaneCaptureComponent/Assignment/CaptureAssignment.h"
#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"
#include "CorvaneCaptureComponent/Component/QuickMaterialSession.h"

#include "platform/Error.h"

#include <QJsonObject>
#include <QRectF>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corvane {

class TaskStore;

// A request the component asks the host to confirm: success carries the
// host's answer object (empty for a notification merge), failure an error.
// The one answer form of every host request, from the windows through the
// component to the bridge; called exactly once, on the main thread.
using HostAnswer = std::function<void(std::optional<QJsonObject> success, std::optional<std::string> failure)>;

// The requests the windows and the component send to the host application,
// one set from the host's side down to the window that asks. Each answer is
// called exactly once; what an unset request answers is said where it is held.
struct HostRequests {
    std::function<void(const std::string& projectID, const std::string& operationID,
                       std::optional<std::int64_t> expectedRevision, HostAnswer answer)>
        projectDelete;
    std::function<void(HostAnswer answer)> projectActivity;
    std::function<void(const std::string& captureID, const std::string& note, const std::string& baseline,
                       HostAnswer answer)>
        noteEdit;
    std::function<void(const QJsonObject& payload, HostAnswer answer)> statusEdit;
    std::function<void(const QJsonObject& payload, HostAnswer answer)> fieldsEdit;
    std::function<void(const QJsonObject& payload, HostAnswer answer)> notificationMerge;
};

// A merge of a capture into an existing task group of the same deliverable,
// offered by the result panel between the component's preview and commit.
// The panel reads candidate.materialID and destinationTitle and hands the
// whole value back unchanged. The four host fields are all present (a merge
// the host must agree to) or all absent (a local merge).
struct NotificationMergeChoice {
    CaptureMergeCandidate candidate;
    std::string destinationTitle;
    std::optional<std::int64_t> hostRevision;
    std::optional<std::string> sourceTaskID;
    std::optional<std::string> destinationTaskID;
    std::optional<std::string> sessionID;

    bool isHostChoice() const { return hostRevision && sourceTaskID && destinationTaskID && sessionID; }
    bool isLocalChoice() const { return !hostRevision && !sourceTaskID && !destinationTaskID && !sessionID; }
    bool operator==(const NotificationMergeChoice&) const = default;
};

// The outcome of a merge commit: null on success, else the failure (its
// what() is the text the panel shows). Called once, on the main thread.
using MergeCompletion = std::function<void(Result<void>)>;

// Confirms a proposed split of a capture: capture id, run token, chosen
// option indices. Throws what the store throws.
using SplitConfirmation =
    std::function<void(const std::string& id, const std::string& token, const std::vector<std::int64_t>& selected)>;

enum class PanelAction { edit, undo, dismiss };

// How long a result panel stays (seconds): its countdown, and the extra
// time it grants after an interaction.
struct ResultPanelTimings {
    double notificationDuration = 5.0;
    double interactionGrace = 0.0;
};

class ResultPanelWindow {
public:
    // One presentation's callbacks, given with show().
    struct Callbacks {
        std::function<void()> onEdit;
        std::function<void()> onUndo; // may throw; the panel shows the failure
        std::function<void()> onDismiss;
        std::function<void()> onExpire;
    };

    // What the panel asks of the component, given once when the window is
    // made; each holds the component weakly. An unset one leaves the panel's
    // own behaviour (the direct store path, no merge offer, no set-up).
    struct Events {
        SplitConfirmation onConfirmOCRSplit;
        // An assignment was saved for the capture.
        std::function<void(const std::string& captureID)> onAssignment;
        // Create a deliverable (optionally in a project) for the shown capture;
        // token is the set-up's UUID text, ended later with resumeAfterSetup.
        std::function<void(const std::optional<std::string>& projectID, const std::string& token)> onSetup;
        // Assigns an existing deliverable; throws the refusal.
        std::function<void(const std::string& captureID, const std::string& materialID, std::int64_t revision,
                           const std::string& operationID)>
            onChooseMaterial;
        // The merge that choosing materialID would offer, or none; throws the refusal.
        std::function<std::optional<NotificationMergeChoice>(const std::string& captureID,
                                                             const std::string& materialID, std::int64_t revision)>
            onMergePreview;
        // Commits an offered merge; isCurrent answers whether the panel still
        // shows this merge. The completion is called exactly once.
        std::function<void(const NotificationMergeChoice& choice, std::int64_t revision,
                           const std::string& operationID, std::function<bool()> isCurrent,
                           MergeCompletion completion)>
            onMergeCommit;
    };

    // Made by the component with the store, timings and events it works with.
    virtual ~ResultPanelWindow() = default;
    // The id of the task the panel holds, none when it holds none.
    virtual std::optional<std::string> taskID() const = 0;
    // Shows the record below anchor (global points, origin bottom-left).
    virtual void show(const TaskRecord& task, const QRectF& anchor, Callbacks callbacks) = 0;
    // Re-reads and re-sends the shown task; nothing when none is shown.
    virtual void refresh() = 0;
    // Closes the panel with action and runs that action's callback; nothing when none is shown.
    virtual void finish(PanelAction action) = 0;
    // "dark" or "light", sent to the page.
    virtual void setAppearance(const std::string& appearance) = 0;
    // The deliverable set-up the panel asked for through onSetup: active while
    // a panel is shown, its pending token is token and it shows captureID.
    virtual bool isSetupActive(const std::string& token, const std::string& captureID) const = 0;
    // Ends the set-up with token (tells the page, resumes the countdown); nothing for another token.
    virtual void resumeAfterSetup(const std::string& token) = 0;
    // Shows message as the set-up's assignment error; the set-up stays until resumed.
    virtual void reportSetupFailure(const std::string& message, const std::string& token) = 0;
};

class TaskEditorWindow {
public:
    // What the editor tells and asks the component, given once when the
    // window is made; each holds the component weakly.
    struct Events {
        std::function<void()> onChange; // the editor changed the store
        std::function<void(const std::string& message)> onError;
        std::function<void(bool visible)> onVisibility;
        std::function<void(const std::string& captureID)> onTrash;
        std::function<void()> onSetup; // create a deliverable for the edited task
        std::function<void(const std::string& captureID)> onRetry;
        // Unset: no split review is offered. May throw; the error is shown on the page.
        SplitConfirmation onConfirmOCRSplit;
        // The note, fields and status edits; unset: the edit is refused at once.
        HostRequests host;
    };

    virtual ~TaskEditorWindow() = default;
    virtual bool hasWindow() const = 0;
    virtual bool isWindowVisible() const = 0;
    // The editor session: the task it works on and whether it is closing.
    virtual std::optional<std::string> sessionTaskID() const = 0;
    virtual bool sessionClosing() const = 0;
    // Marks the capture's recognition as waiting for a flush; false when it
    // already waits. Each true is followed by one endRecognitionPreparing.
    virtual bool beginRecognitionPreparing(const std::string& captureID) = 0;
    virtual void endRecognitionPreparing(const std::string& captureID) = 0;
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
    // The host's whole editor context, exactly as the host sent it.
    virtual void setHostContext(const QJsonObject& context) = 0;
    // Returns once the editor's background work (diagnosis exports) has ended;
    // the component calls it while closing, before the store may go.
    virtual void finishBackgroundWork() {}
};

class MaterialManagerWindow {
public:
    // What the manager tells and asks the component, and what its page
    // offers, given once when the window is made; each callback holds the
    // component weakly.
    struct Events {
        // Deletes a project through the host; unset: the page offers no deletion.
        std::function<void(const std::string& projectID, const std::string& operationID,
                           std::optional<std::int64_t> expectedRevision, HostAnswer answer)>
            onProjectDelete{};
        std::function<void()> onChange{}; // the catalog changed through the page
        std::function<void(const std::string& captureID)> onOpenOrigin{}; // throws when it cannot be opened
        bool allowsDatasetTools = true;
    };

    virtual ~MaterialManagerWindow() = default;
    virtual bool isWindowVisible() const = 0;
    // Ends the current presentation (its onFinish runs) and closes the window.
    virtual void close() = 0;
    // Opens the manager on projectID or re-targets an open one; materialOnly mode
    // gives the compact create dialog, which quickSession (shared with the
    // component) drives. onFinish is called once: when the window closes, on
    // close(), when show() is called again, or at once when nothing is shown.
    virtual void show(const std::optional<std::string>& projectID, MaterialManagerMode mode,
                      std::shared_ptr<QuickMaterialSession> quickSession, std::function<void()> onFinish) = 0;
    // "dark" or "light", sent to the page.
    virtual void setAppearance(const std::string& appearance) = 0;
    // Under the store's lock hands the whole context to the store's host
    // project activity; keeps the host titles and requesters for the page.
    virtual void setHostContext(const QJsonObject& context) = 0;
};

// The three windows the component owns: made once, each with its events,
// and kept until the component goes.
struct ComponentWindowSet {
    std::unique_ptr<ResultPanelWindow> panel;
    std::unique_ptr<TaskEditorWindow> editor;
    std::unique_ptr<MaterialManagerWindow> manager;
};

// Stand-ins used until the real windows are wired: nothing is ever shown.
class InertResultPanel final : public ResultPanelWindow {
public:
    std::optional<std::string> taskID() const override { return std::nullopt; }
    void show(const TaskRecord&, const QRectF&, Callbacks) override {}
    void refresh() override {}
    void finish(PanelAction) override {}
    void setAppearance(const std::string&) override {}
    bool isSetupActive(const std::string&, const std::string&) const override { return false; }
    void resumeAfterSetup(const std::string&) override {}
    void reportSetupFailure(const std::string&, const std::string&) override {}
};

class InertTaskEditor final : public TaskEditorWindow {
public:
    bool hasWindow() const override { return false; }
    bool isWindowVisible() const override { return false; }
    std::optional<std::string> sessionTaskID() const override { return std::nullopt; }
    bool sessionClosing() const override { return false; }
    bool beginRecognitionPreparing(const std::string& captureID) override
    {
        return m_preparing.insert(captureID).second;
    }
    void endRecognitionPreparing(const std::string& captureID) override { m_preparing.erase(captureID); }
    void flush(std::function<void(bool)> completion) override { completion(true); }
    void closeSession(std::function<void(bool)> completion) override { completion(true); }
    void refresh(const std::string&) override {}
    void show(const std::string&) override {}
    void suspendForCapture(std::function<void(bool)> completion) override { completion(true); }
    void resumeAfterCapture() override {}
    void setHostContext(const QJsonObject&) override {}

private:
    std::set<std::string> m_preparing;
};

// Without a window the manager still keeps the store's host activity, and a
// presentation ends at once (its onFinish runs, an idle session is cancelled).
class InertMaterialManager final : public MaterialManagerWindow {
public:
    explicit InertMaterialManager(TaskStore* store = nullptr) : m_store(store) {}
    bool isWindowVisible() const override { return false; }
    void close() override {}
    void show(const std::optional<std::string>&, MaterialManagerMode,
              std::shared_ptr<QuickMaterialSession> quickSession, std::function<void()> onFinish) override
    {
        if (quickSession && !quickSession->isBusy)
            quickSession->cancelled = true;
        if (onFinish)
            onFinish();
    }
    void setAppearance(const std::string&) override {}
    void setHostContext(const QJsonObject& context) override;

private:
    TaskStore* m_store;
};

} // namespace corvane
