#pragma once
// The host's attachment and version operations: adding files (off the main
// thread), resolving, opening, revealing and trashing a task's files, the
// version edits, and the recognised-text search. Owns the queue the imports
// run on and how files are opened and shown.
//
// Main thread only, but for the imports' own queue; their completions come
// back on the main queue. drain() waits for a running import, which uses the
// store. Failures: ComponentError, ComponentMessageError, the store's errors.

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace corvane {

class ComponentContext;

class HostAttachmentOperations {
public:
    using Reveal = std::function<std::optional<std::string>(const std::string& path)>;

    // The desktop's file manager showing path; answers the failure's sentence or none.
    static std::optional<std::string> selectInFileManager(const std::string& path);

    // reveal: none shows files with selectInFileManager.
    HostAttachmentOperations(ComponentContext& context, TimelineAttachmentOpener opener, Reveal reveal);

    // The completion runs once on the main thread: at once for a refusal,
    // else after the import ran on the background queue.
    void add(CorvaneComponent::HostAttachmentImport request,
             std::function<void(Result<CorvaneComponent::AttachmentImportOutcome>)> completion);
    // The file path of an attachment of the task, confined below the store's root.
    std::string resolve(const std::string& captureID, const std::string& attachmentID);
    // Lookup failures throw; the opening's result comes later on the main queue.
    void open(const std::string& captureID, const std::string& ownerCaptureID, const std::string& attachmentID,
              std::function<void(Result<void>)> completion);
    QJsonObject editVersion(const QJsonObject& params);
    QJsonObject searchOCR(const std::string& query);
    // Waits for a running import and stops taking new ones. Only the
    // component's destruction calls it, before the store goes.
    void drain();

private:
    // The "reveal" edit: the file shown in the file manager.
    QJsonObject reveal(const std::string& captureID, const QJsonObject& params) const;

    ComponentContext& m_context;
    TimelineAttachmentOpener m_opener;
    Reveal m_reveal;
    // Runs attachment imports off the main thread; made on first use.
    std::unique_ptr<SerialQueue> m_imports;
};

} // namespace corvane
