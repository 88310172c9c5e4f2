#pragma once
// The floating result panel shown below the island after every capture: a
// frameless tool window holding the page "mini.html" over a translucent
// surface, a countdown that closes it (held while the pointer rests on its
// body, while a deliverable setup started from it runs, and while a
// recognition split waits), the page's actions turned into store operations
// and component callbacks, and a native fallback view when the page cannot
// be shown (missing, failed load, crashed page process, silent for 5 s, or
// reporting a render failure).
//
// Design: every presentation has a generation number; deferred work (the
// 5 s guard, timer ticks, hover reports, fallback buttons, merge
// completions) captures it with a weak token of the controller and does
// nothing once the panel closed or was replaced. Time comes from the
// Scheduler, so tests drive the countdown by hand.
//
// Main thread only. Callbacks are called on the main thread; those marked
// "may throw" have their error shown on the page (never propagated).

#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"
#include "CorvaneCaptureComponent/Component/ComponentWindows.h"
#include "CorvaneCaptureComponent/ResultPanel/NotificationLifetime.h"
#include "CorvaneCaptureComponent/ResultPanel/ResultPanelGeometry.h"

#include "platform/Lifetime.h"
#include "platform/Scheduler.h"
#include "platform/WebWindow.h"

#include <QJsonObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QUrl>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QWidget;

namespace corvane {

class TaskStore;
class ResultSurface;
class ResultWindow;

// What the panel reads of its surroundings; every member has a working
// default for the real desktop, and tests replace them.
struct ResultPanelEnvironment {
    Scheduler* scheduler = nullptr; // required; outlives the controller
    // The pointer in global points (origin bottom-left).
    std::function<QPointF()> pointer;
    std::function<std::vector<ResultScreen>()> screens;
    std::function<bool()> reduceTransparency;
    std::function<bool()> reduceMotion;
    std::function<bool()> systemDark;
    // The page file's URL by name; none when there is no resource folder.
    std::function<std::optional<QUrl>(const QString&)> resource;
    // The task's page payload (none when the task is gone) and the
    // deliverable picker's payload {"catalog", "candidates"}.
    std::function<std::optional<QJsonObject>(TaskStore&, const std::string&)> assignmentPayload;
    std::function<QJsonObject(TaskStore&, const std::string&)> selectorPayload;
    // Called with each page window before its page loads (tests add scripts).
    std::function<void(WebWindow&)> preparePage;

    // Fills every empty member with the desktop's answer.
    void completeWithDesktop();
};

// A merge the component proposes: the panel reads the deliverable and the
// destination's title and hands value back unchanged.
struct OfferedMerge {
    std::string materialID;
    std::string destinationTitle;
    std::any value;
};

class ResultPanelController {
public:
    enum class Action { edit, undo, dismiss };

    struct MergeOutcome {
        bool ok = true;
        std::string message; // the error's description when not ok
    };
    using MergeCompletion = std::function<void(MergeOutcome)>;

    // What the panel asks of its owner, given at construction. An unset one
    // leaves the panel's own behaviour: the direct store path, no split
    // review, no merge offer, no set-up.
    struct Events {
        std::function<void(const std::string& captureID)> onAssignment{};
        // May throw.
        std::function<void(const std::string& captureID, const std::string& token, const std::vector<std::int64_t>&)>
            onConfirmOCRSplit{};
        // May throw.
        std::function<void(const std::string& captureID, const std::string& materialID,
                           std::int64_t expectedRevision, const std::string& operationID)>
            onChooseMaterial{};
        // May throw; none: no merge to offer.
        std::function<std::optional<OfferedMerge>(const std::string& captureID, const std::string& materialID,
                                                  std::int64_t expectedRevision)>
            onMergePreview{};
        // completion is called once, on the main thread.
        std::function<void(const OfferedMerge& choice, std::int64_t expectedRevision, const std::string& operationID,
                           std::function<bool()> isCurrent, MergeCompletion completion)>
            onMergeCommit{};
        std::function<void(const std::optional<std::string>& projectID, const std::string& setupToken)> onSetup{};
    };

    // store outlives the controller.
    ResultPanelController(TaskStore& store, ResultPanelTimings timings, Events events,
                          ResultPanelEnvironment environment);
    ~ResultPanelController();
    ResultPanelController(const ResultPanelController&) = delete;
    ResultPanelController& operator=(const ResultPanelController&) = delete;

    // ---- called by the component ----
    // anchor: global points. onUndo may throw; its error is shown and the panel stays.
    void show(const TaskRecord& task, const QRectF& anchor, ResultPanelWindow::Callbacks callbacks);
    void refresh();
    void finish(Action action);
    void setAppearance(const QString& mode);
    bool isSetupActive(const std::string& token, const std::string& captureID) const;
    void resumeAfterSetup(const std::string& token);
    void reportSetupFailure(const std::string& message, const std::string& token);

    // ---- state, for the component and tests ----
    bool isShown() const { return m_panel != nullptr; }
    std::optional<std::string> taskID() const;
    const std::optional<TaskRecord>& task() const { return m_task; }
    QWidget* window() const;
    WebWindow* webWindow() const { return m_web.get(); }
    bool showsFallback() const;
    bool revealing() const { return m_revealing; }
    double arrowLeft() const { return m_arrowLeft; }
    // The window's frame in global points.
    QRectF frame() const;
    const NotificationLifetime& lifetime() const { return m_lifetime; }
    const std::optional<std::string>& setupToken() const { return m_setupToken; }
    bool mergeOffered() const { return m_mergeChoice.has_value(); }
    bool mergeInProgress() const { return m_mergeInProgress; }
    const QString& appearanceMode() const { return m_appearanceMode; }

    // The page's posts, after the bridge (public for the bridge's receiver).
    void didReceive(const ScriptMessage& message);

private:
    struct PendingMerge {
        OfferedMerge choice;
        std::int64_t revision;
        std::string operationID;
    };
    struct Receiver;

    // window and page
    void openWindow(const QRectF& frame);
    void attachPage(const QUrl& page);
    void detachPage();
    void guardReveal();
    void pageFailed();
    void reveal(double height);
    void sendAppearance();
    void send(const QJsonObject& message);
    bool themeIsDark() const;
    void applyLevel(bool onTop);
    void setFrame(const QRectF& globalFrame);
    std::optional<QString> thumbnail(const TaskRecord& record) const;
    void windowDeactivated();

    // countdown
    double uptime() const;
    std::set<NotificationLifetime::PauseReason> derivedReasons() const;
    bool pointerOverBody() const;
    bool splitPending() const;
    void startTimer();
    void scheduleTick();
    void synchronizeCountdown();
    void sendTimer();

    // fallback
    void showFallback();

    // page protocol
    void dispatch(const QString& action, const QJsonObject& body);
    void confirmSplit(const QJsonObject& body);
    void setup(const QJsonObject& body);
    void beginSetup(const std::optional<std::string>& projectID);
    void chooseMaterial(const QJsonObject& body);
    // A choice made through the merge decision goes back to choosing when it fails.
    enum class OnFailure { keep, reselect };
    void assign(const std::string& captureID, const std::string& materialID, std::int64_t revision,
                const std::string& operationID, OnFailure onFailure);
    void assignmentFailed(const std::string& captureID, const std::string& message, OnFailure onFailure);
    void assignmentSaved(const std::string& captureID);
    void dropMergeChoice();
    bool mergeIsCurrent(std::uint64_t generation, const std::string& captureID) const;
    void mergeFinished(std::uint64_t generation, const std::string& captureID, const MergeOutcome& outcome);

    TaskStore& m_store;
    const ResultPanelTimings m_timings;
    const Events m_events;
    ResultPanelEnvironment m_env;
    Lifetime m_controllerLifetime; // of the controller, not of the notification
    std::shared_ptr<Receiver> m_receiver;

    std::function<void()> m_onEdit;
    std::function<void()> m_onUndo;
    std::function<void()> m_onDismiss;
    std::function<void()> m_onExpire;

    std::optional<std::string> m_setupToken;
    std::optional<std::string> m_setupMaterialID;
    std::unique_ptr<ResultWindow> m_panel;
    std::unique_ptr<WebWindow> m_web;
    QPointer<ResultSurface> m_surface;
    QPointer<QLabel> m_fallbackMessage;
    QString m_appearanceMode = QStringLiteral("system");
    double m_arrowLeft = 290;
    std::optional<QUrl> m_page;
    bool m_pageLoaded = false;
    std::optional<TaskRecord> m_task;
    TimerId m_timer = 0;
    bool m_timerRunning = false;
    NotificationLifetime m_lifetime = NotificationLifetime::fresh(5);
    bool m_revealing = false;
    std::uint64_t m_generation = 1;
    std::optional<PendingMerge> m_mergeChoice;
    bool m_mergeInProgress = false;
    bool m_undoInProgress = false;
};

} // namespace corvane
