#pragma once
// What the editor's parts say to the page and to the editor's owner, handed
// to each part by the controller that composes them: a message to the page,
// an error shown on the page and reported, the shown task's attachments sent
// again, a change of the store, and a refresh of the shown task.
//
// Main thread only. Every member is required and safe to call at any time
// (each does nothing when there is no page).

#include <QJsonObject>

#include <functional>
#include <optional>
#include <string>

namespace corvane {

struct EditorPageOutlet {
    std::function<void(const QJsonObject& message)> send;
    std::function<void(const std::string& message)> report;
    // Only the attachments (the page keeps its input), revealBatchID brought into view.
    std::function<void(const std::optional<std::string>& revealBatchID)> sendAttachments;
    // The store changed under the editor: the owner's onChange.
    std::function<void()> changed;
    // Refreshes taskID's page when it is the one shown.
    std::function<void(const std::string& taskID)> refresh;
};

} // namespace corvane
