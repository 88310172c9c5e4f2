// Host methods that pass through to the component's catalog, editor,
// assignment and attachment operations, with the parameter checks of each.
#include "native-host/Host.h"

#include "platform/JsonValues.h"
#include "platform/Uuid.h"

#include <QJsonArray>

#include <algorithm>

namespace corvane {

using json_value::exactInteger;
using json_value::textList;
using json_value::textMap;

// The query is read before the component is asked for, so a missing or empty query is refused even
// when there is no component. That throw, like the others in these handlers, is caught in dispatch
// and becomes the rejection.
void Host::handleSearchOCR(const HostRequest& request, const ReplyHandle& reply)
{
    const std::string query = request.string("query");
    reply->reply(requireComponent().searchOCR(query));
}

void Host::handleNativeCatalog(const HostRequest&, const ReplyHandle& reply)
{
    reply->reply(requireComponent().nativeCatalogPresentation());
}

// Refuses the request unless values converts to a text map. The revision is optional here: when
// exactInteger finds none, the component is called without one, unlike in
// handleCreateHostMaterial, which insists on it.
void Host::handleConfigureNativeCatalog(const HostRequest& request, const ReplyHandle& reply)
{
    const std::optional<std::map<std::string, std::string>> values = textMap(request.params.value("values"));
    if (!values)
        throw hostFailure("目录参数无效。");
    const std::string kind = request.string("kind");
    const std::string operationID = request.string("operationID");
    const std::optional<std::int64_t> expectedRevision = exactInteger(request.params.value("expectedRevision"));
    reply->reply(requireComponent().configureNativeCatalog(kind, *values, operationID, expectedRevision));
}

// Answers with the snapshot taken after the synchronization, so the host sees its result. If
// synchronizing throws, no snapshot is sent and the request is rejected.
void Host::handleSyncCatalog(const HostRequest& request, const ReplyHandle& reply)
{
    requireComponent().synchronizeHostCatalog(request.params);
    replySnapshot(reply);
}

void Host::handleEditorHostContext(const HostRequest& request, const ReplyHandle& reply)
{
    requireComponent().setEditorHostContext(request.params);
    reply->reply(true);
}

// The callback holds the reply, so the answer may come after this handler returns. An editor that
// did not close is reported as the result false, not as an error.
void Host::handleCloseEditor(const HostRequest&, const ReplyHandle& reply)
{
    requireComponent().closeEditor([reply](bool closed) { reply->reply(closed); });
}

// True means that the call returned without throwing; nothing here waits for the manager to be
// closed.
void Host::handleManager(const HostRequest&, const ReplyHandle& reply)
{
    requireComponent().showMaterialManager(std::nullopt);
    reply->reply(true);
}

// The revision is required and is checked before the texts, so a request lacking both gets the
// revision's message. The answer waits for the component's completion.
void Host::handleCreateHostMaterial(const HostRequest& request, const ReplyHandle& reply)
{
    const std::optional<std::int64_t> revision = exactInteger(request.params.value("expectedRevision"));
    if (!revision)
        throw hostFailure("新建交付项缺少原始归属基线");
    const std::string captureID = request.string("captureID");
    const std::string hostTaskID = request.string("hostTaskID");
    // A missing list becomes an empty one. Sorting must come first, since std::unique drops only
    // neighbouring duplicates: b, a, b sorts to a, b, b and ends as a, b. The host's order is
    // lost.
    std::vector<std::string> members = textList(request.params.value("captureIDs")).value_or(std::vector<std::string>{});
    std::sort(members.begin(), members.end());
    members.erase(std::unique(members.begin(), members.end()), members.end());
    const std::string group = request.string("taskGroupID");
    requireComponent().showHostMaterialCreator({.captureID = captureID,
                                                .hostTaskID = hostTaskID,
                                                .members = std::move(members),
                                                .revision = *revision,
                                                .group = group},
                                               [reply] { reply->reply(true); });
}

void Host::handleResolveAttachment(const HostRequest& request, const ReplyHandle& reply)
{
    const std::string captureID = request.string("captureID");
    const std::string attachmentID = request.string("attachmentID");
    reply->reply(QString::fromStdString(requireComponent().resolveHostAttachment(captureID, attachmentID)));
}

void Host::handleOpenTimelineAttachment(const HostRequest& request, const ReplyHandle& reply)
{
    const std::string captureID = request.string("captureID");
    const std::string owner = request.string("ownerCaptureID");
    const std::string attachmentID = request.string("attachmentID");
    // A failure arrives here as a value and is rejected by hand, because the completion may run
    // after dispatch's try block has ended.
    requireComponent().openTimelineAttachment(captureID, owner, attachmentID, [reply](const Result<void>& opened) {
        if (!opened)
            reply->reject(opened.error());
        else
            reply->reply(QJsonObject{{"opened", true}});
    });
}

void Host::handleEditHostVersion(const HostRequest& request, const ReplyHandle& reply)
{
    reply->reply(requireComponent().editHostVersion(request.params));
}

void Host::handleAssignHostTask(const HostRequest& request, const ReplyHandle& reply)
{
    reply->reply(requireComponent().assignHostTask(request.params));
}

void Host::handleHostAssignmentReceipt(const HostRequest& request, const ReplyHandle& reply)
{
    reply->reply(requireComponent().hostAssignmentReceipt(request.params));
}

// Validates everything, marks the bridge busy, then hands the import to the component; the
// completion clears the mark and answers.
void Host::handleAddAttachments(const HostRequest& request, const ReplyHandle& reply)
{
    // While busy the dispatch's gate has already answered.
    const std::string captureID = request.string("captureID");
    const std::vector<std::string> paths = textList(request.params.value("paths")).value_or(std::vector<std::string>{});
    // One unusable path refuses the whole request, so no file of it is imported.
    for (const std::string& path : paths)
        requireFilePath(path);
    HostComponent& component = requireComponent();
    QJsonObject originals;
    // Testing for the key separates absent from null: without it originals stays empty, while an
    // explicit null is no object and does not pass the check below.
    if (request.params.contains("originals")) {
        // Decoded whole before anything starts: a bad identity changes nothing.
        const QJsonValue given = request.params.value("originals");
        if (!given.isObject())
            throw hostFailure("附件原文件身份无效：应为对象");
        originals = given.toObject();
        component.checkOriginals(originals);
    }
    // Set only after the checks above: a throw from them goes straight to dispatch, where nothing
    // would clear the mark.
    m_busy = true;
    std::vector<QUrl> files;
    for (const std::string& path : paths)
        files.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
    const QJsonValue operation = request.params.value("operationID");
    // Without a text ID the operation gets a fresh UUID. An empty text still counts as given and
    // is passed on as it is.
    const std::string operationID = operation.isString() ? operation.toString().toStdString() : newUuid();
    const QJsonValue automatic = request.params.value("automaticScreenshot");
    const QJsonValue target = request.params.value("targetVersionID");
    // Stays unset unless the host sent text, so the component can tell no target from an empty
    // one.
    std::optional<std::string> targetVersionID;
    if (target.isString())
        targetVersionID = target.toString().toStdString();
    const Lifetime::Token alive = m_lifetime.token();
    component.addHostAttachments(
        {.captureID = captureID,
         .files = std::move(files),
         .operationID = operationID,
         .automaticScreenshot = automatic.isBool() && automatic.toBool(),
         .targetVersionID = targetVersionID,
         .originals = originals},
        [this, alive, reply](const Result<AttachmentImportOutcome>& outcome) {
            // The token guards only the member access, since the host may be gone by now. The
            // reply needs no such guard: it may outlive the host and then writes nothing.
            if (!alive.expired())
                m_busy = false;
            if (!outcome) {
                reply->reject(hostFailure(outcome.error().text()));
                return;
            }
            // Files that failed do not make this a rejection: they are listed in errors and
            // failedPaths beside the imported IDs, so the host must read those even on success.
            reply->reply(QJsonObject{{"importedAttachmentIDs", json_value::toArray(outcome->importedAttachmentIDs)},
                                     {"errors", json_value::toArray(outcome->failures)},
                                     {"operationID", QString::fromStdString(outcome->operationID)},
                                     {"anchorCaptureID", QString::fromStdString(outcome->anchorCaptureID)},
                                     {"failedPaths", json_value::toArray(outcome->failedPaths)}});
        });
}

} // namespace corvane
