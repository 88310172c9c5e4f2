#pragma once
// Deliverable assignments started from a window (the result panel's set-up,
// the editor's, the host's creator): the target of an assignment, its
// re-check against the host's grouping and the store right before it is
// applied, the steps of a quick create-and-apply session, and opening the
// material manager on it.
//
// Main thread only. Failures: target() and validate() throw the store's
// refusal or ComponentError; the session's steps throw for the session to show.

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"

#include <functional>
#include <optional>
#include <string>

namespace corvane {

class ComponentContext;

class MaterialAssignmentFlow {
public:
    MaterialAssignmentFlow(ComponentContext& context, const HostGrouping& grouping);

    // A deliverable assignment's target and its re-check against the host's grouping.
    MaterialAssignmentTarget target(const std::string& captureID, MaterialAssignmentScope scope,
                                    const std::string& operationID) const;
    void validate(const MaterialAssignmentTarget& target) const;
    // The steps of a session applying a new deliverable to target; each holds
    // the component weakly.
    CorvaneComponent::MaterialSessionOperations sessionOperations(const MaterialAssignmentTarget& target) const;
    // Through the host's opener when it gave one, else the manager window.
    void openManager(const std::optional<std::string>& projectID, MaterialManagerMode mode,
                     std::optional<CorvaneComponent::QuickMaterialRequest> session,
                     std::function<void()> onFinish) const;

private:
    ComponentContext& m_context;
    const HostGrouping& m_grouping;
};

} // namespace corvane
