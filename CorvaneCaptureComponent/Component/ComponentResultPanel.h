#pragma once
// The result panel after a capture: showing it, remembering a panel that
// expired while its recognition ran (so it can come back with the result),
// and what the panel asks of the component: assign an existing deliverable,
// set up a new one in the material manager, and preview and commit a merge
// into an existing task, locally or with the host's consent. Keeps what the
// host's last context says of titles, archived and completed captures and
// its revision, which the merges rely on.
//
// Main thread only. Every closure holds the component weakly. Failures: the
// panel's closures throw the refusal for the panel to show; the merge's
// completion receives it.

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace corvane {

class ComponentContext;
class MaterialAssignmentFlow;

class ResultPanelCoordinator {
public:
    // What the panel's own buttons lead to elsewhere in the component.
    struct Actions {
        std::function<void(const std::string& captureID)> edit;
        std::function<void(const std::string& captureID)> undo; // throws the refusal
    };

    ResultPanelCoordinator(ComponentContext& context, const HostGrouping& grouping,
                           MaterialAssignmentFlow& assignments, Actions actions);

    // The closures the panel fires (all but the split confirmation, which
    // the editor's closures serve), for the panel as it is made.
    ResultPanelWindow::Events panelEvents();

    void showNotification(const std::string& captureID, const QRectF& anchor);
    // The panel of the capture that expired while its recognition ran.
    const std::optional<std::pair<std::string, QRectF>>& expired() const { return m_expired; }
    // Forgets an expired panel of the capture; returns where it was. For the
    // editor's opening.
    std::optional<QRectF> forgetExpired(const std::string& captureID);

    // What the host's last editor context said; the editor coordinator sets it.
    void setHostContext(CorvaneComponent::HostContext host) { m_host = std::move(host); }
    const CorvaneComponent::HostContext& hostContext() const { return m_host; }

private:
    // The host owns the catalog: it was acknowledged and no durable write is pending.
    bool catalogOwnedByHost() const;
    void beginSetup(const std::optional<std::string>& projectID, const std::string& token);
    void continueSetup(const std::optional<std::string>& projectID,
                       const CorvaneComponent::QuickMaterialRequest& request, std::optional<QJsonObject> activity,
                       std::optional<std::string> failure);
    void chooseMaterial(const std::string& captureID, const std::string& materialID, std::int64_t revision,
                        const std::string& operationID);
    std::optional<NotificationMergeChoice> mergePreview(const std::string& captureID, const std::string& materialID,
                                                        std::int64_t revision);
    void mergeCommit(const NotificationMergeChoice& choice, std::int64_t revision, const std::string& operationID,
                     std::function<bool()> isCurrent, MergeCompletion completion);
    QJsonObject mergeRequest(const NotificationMergeChoice& choice, std::int64_t revision,
                             const std::string& operationID) const;
    void localMerge(const NotificationMergeChoice& choice, std::int64_t revision, const std::string& operationID,
                    const std::function<bool()>& isCurrent);

    ComponentContext& m_context;
    const HostGrouping& m_grouping;
    MaterialAssignmentFlow& m_assignments;
    Actions m_actions;
    std::optional<std::pair<std::string, QRectF>> m_expired;
    CorvaneComponent::HostContext m_host;
};

} // namespace corvane
