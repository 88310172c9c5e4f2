// Attachments into the shown task: dropped files, files chosen in the file
// dialog and a screenshot pasted from the clipboard all end in
// addAttachments, which hands them to the session's import.
#include "CorvaneCaptureComponent/Editor/TaskEditorController.h"

#include "CorvaneCaptureComponent/Editor/EditorClipboardScreenshot.h"
#include "CorvaneCaptureComponent/Editor/EditorWebView.h"

#include "platform/Error.h"
#include "platform/Posix.h"
#include "platform/Uuid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QMimeData>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <set>

namespace corvane {

namespace {

// Both the paste that writes screenshots and the cleanup after an import build their path from
// this name, relative to the store's root, so the two must keep agreeing on it.
constexpr const char* kClipboardFolder = "ClipboardImports";
constexpr const char* kAdding = "正在添加附件…";
constexpr const char* kSaved = "附件已保存";
constexpr const char* kPartlyAdded = "部分附件未添加，请只重试以下文件：";
constexpr const char* kNoneAdded = "未添加附件，请重试以下文件：";
constexpr const char* kAddFailed = "添加附件失败：";
constexpr const char* kTargetGone = "原附件目标已撤销，未重试";
constexpr const char* kNoScreenshot = "剪贴板中没有截图，请先复制图片后再粘贴。";
constexpr const char* kPasteFailed = "粘贴截图失败：";

QJsonObject notice(const std::string& text)
{
    return {{QStringLiteral("type"), QStringLiteral("notice")}, {QStringLiteral("message"), QString::fromStdString(text)}};
}

// The newline goes in once out already holds text, so {"a.png", "b.png"} becomes two lines with no
// trailing break, and an empty list gives an empty string.
std::string joinLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines) {
        if (!out.empty())
            out += "\n";
        out += line;
    }
    return out;
}

} // namespace

// Starts an import and returns; the result arrives later in importFinished. With no task shown or
// no paths it does nothing, and the page gets no message.
void TaskEditorController::addAttachments(FileAddition addition)
{
    const auto& taskID = m_session->taskID();
    if (!taskID || addition.paths.empty())
        return;
    // The anchor falls back to the shown task when no attachment target was set. The target
    // version stays optional; when it is empty, importFinished works out which version to reveal
    // from the result.
    EditorSessionCoordinator::ImportRequest request{
        .paths = std::move(addition.paths),
        .anchor = m_attachmentAnchorID.value_or(*taskID),
        .receivedAt = addition.receivedAt,
        .automaticScreenshot = addition.automaticScreenshot,
        .targetVersionID = m_attachmentVersionID,
    };
    const Lifetime::Token alive = m_lifetime.token();
    // Both callbacks may run after the controller is gone, so each checks the token before
    // touching this. The second keeps its own copy of the request, because importFinished needs
    // the original paths, target and screenshot flag.
    m_session->importAttachments(
        request,
        [this, alive] {
            if (!alive.expired())
                send(notice(kAdding));
        },
        [this, alive, request](EditorSessionCoordinator::ImportOutcome outcome) {
            if (!alive.expired())
                importFinished(outcome, request);
        });
}

void TaskEditorController::importFinished(const EditorSessionCoordinator::ImportOutcome& outcome,
                                          const EditorSessionCoordinator::ImportRequest& request)
{
    const std::vector<std::string>& paths = request.paths;
    const std::optional<std::string>& target = request.targetVersionID;
    if (!outcome) {
        report(kAddFailed + outcome.error().text());
    } else {
        const auto& result = *outcome;
        const std::set<std::string> imported(result.importedAttachmentIDs.begin(), result.importedAttachmentIDs.end());
        // A pasted screenshot's file is removed only after an import without failures. After a
        // failure it has to stay, since retryFiles imports again from the same path.
        if (request.automaticScreenshot && result.failures.empty()) {
            // Normalising both sides lets the parent comparison work on plain text paths. Only
            // direct children of the clipboard folder pass, so a path from elsewhere is left
            // alone.
            const std::filesystem::path clipboardFolder =
                std::filesystem::path(m_store.root() + "/" + kClipboardFolder).lexically_normal();
            UniqueFd folder;
            // Deletion goes through the opened folder's descriptor and a bare file name, so the
            // name is resolved inside that very folder. If the folder cannot be opened, the files
            // simply stay.
            if (openBelow(m_store.root(), kClipboardFolder, O_RDONLY | O_DIRECTORY, folder) == 0)
                for (const std::string& path : paths) {
                    const std::filesystem::path file = std::filesystem::path(path).lexically_normal();
                    if (file.parent_path() == clipboardFolder)
                        ::unlinkat(folder.get(), file.filename().c_str(), 0);
                }
        }
        // An explicit target wins. Otherwise the first batch holding a newly imported attachment
        // is revealed: with batches A and B and the new ID found in B, reveal becomes B. The inner
        // break leaves only the attachment loop; the test at the top of the outer loop ends the
        // search.
        std::optional<std::string> reveal = target;
        for (const TaskBatch& batch : result.record.batches) {
            if (reveal)
                break;
            for (const TaskAttachment& attachment : batch.attachments)
                if (imported.count(attachment.id)) {
                    reveal = batch.id;
                    break;
                }
        }
        {
            // sendTaskSnapshot expects its caller to hold the store's lock, and this block limits
            // the hold to the snapshot, before the notices go out.
            auto reading = m_store.read();
            sendTaskSnapshot({.attachmentsOnly = true, .revealBatchID = reveal});
        }
        // Three outcomes: no failures reports a plain success; one imported and two failed gives
        // the partial text followed by two lines; none imported gives the other heading over the
        // same list.
        if (result.failures.empty())
            send(notice(kSaved));
        else
            send(notice(std::string(imported.empty() ? kNoneAdded : kPartlyAdded) + "\n" + joinLines(result.failures)));
    }
    // Sent after errors and successes alike, so a count of 0 tells the page that nothing is left
    // to retry.
    const auto& failed = m_session->failedImport();
    send(QJsonObject{{QStringLiteral("type"), QStringLiteral("importFailures")},
                     {QStringLiteral("count"), failed ? static_cast<qint64>(failed->failedURLs.size()) : 0}});
}

// Repeats the failed part of an earlier import against its original anchor and version, not
// whatever target is current. A record left by another editor session is ignored without a
// message.
void TaskEditorController::retryFiles()
{
    const auto& retry = m_session->failedImport();
    if (!retry || retry->sessionID != m_session->editorSessionID())
        return;
    // The anchor task may have been removed since the failure. The record is then cleared, so
    // pressing retry again does nothing.
    if (!m_store.task(retry->anchorCaptureID)) {
        m_session->clearImportFailure();
        report(kTargetGone);
        return;
    }
    // A copy, because retry refers to the session's own record and addAttachments is about to
    // start another import there. The original receive time and screenshot flag carry over, so a
    // retried screenshot that succeeds still gets its file cleaned up.
    const EditorSessionCoordinator::ImportRetry record = *retry;
    m_attachmentAnchorID = record.anchorCaptureID;
    m_attachmentVersionID = record.targetVersionID;
    addAttachments({.paths = record.failedURLs,
                    .receivedAt = record.receivedAt,
                    .automaticScreenshot = record.automaticScreenshot});
}

void TaskEditorController::chooseAttachments()
{
    if (m_presentingPicker || m_exportingDiagnosis || !m_window || !m_session->taskID())
        return;
    const Lifetime::Token alive = m_lifetime.token();
    QPointer<EditorWindow> window = m_window;
    const std::optional<std::string> taskID = m_session->taskID();
    const std::string sessionID = m_session->editorSessionID();
    // Tells whether the window, task and session are still those the picker was opened for. The
    // token comes first, because the later tests read members of this.
    auto current = [this, alive, window, taskID, sessionID] {
        return !alive.expired() && m_window == window && m_session->taskID() == taskID
               && m_session->editorSessionID() == sessionID && !m_session->closing();
    };
    // Edits are saved before the dialog opens; if the save fails or the editor has moved on
    // meanwhile, no dialog appears.
    m_session->flush([this, alive, window, current](bool saved) {
        if (!saved || !window || !current())
            return;
        m_presentingPicker = true;
        m_dialogs->chooseFiles(window, [this, alive, current](std::optional<std::vector<std::string>> paths) {
            if (alive.expired())
                return;
            // Reset before current() is consulted. Otherwise a task switch while the dialog was
            // open would leave the flag set and block later picks and pastes.
            m_presentingPicker = false;
            if (current() && paths)
                addAttachments({.paths = std::move(*paths), .receivedAt = now()});
        });
    });
}

// Looks for an image first, then for copied files, and reports an error if the clipboard offers
// neither. An image is written to disk so that it takes the same path-based import as any other
// file.
void TaskEditorController::pasteScreenshot()
{
    if (!m_ready || m_session->closing() || m_session->importing() || m_session->flushing() || m_presentingPicker
        || m_exportingDiagnosis || !m_session->taskID())
        return;
    const QMimeData* data = clipboard ? clipboard() : QGuiApplication::clipboard()->mimeData();
    try {
        const std::optional<QByteArray> png = EditorClipboardScreenshot::png(data);
        if (!png) {
            // Files copied in a file manager paste as those files.
            std::vector<std::string> files = EditorWebView::localFileURLs(data);
            if (!files.empty()) {
                addAttachments({.paths = std::move(files), .receivedAt = now()});
                return;
            }
            report(kNoScreenshot);
            return;
        }
        const std::string folder = m_store.root() + "/" + kClipboardFolder;
        std::filesystem::create_directories(folder);
        const std::string name = "粘贴截图-" + newUuid() + ".png";
        const std::string path = folder + "/" + name;
        // Opened from the root without links: a linked folder is refused.
        UniqueFd fd;
        // O_EXCL makes the open fail if the name already exists, so an existing file is not
        // overwritten, and 0600 limits access to the owner.
        if (const int error = openBelow(m_store.root(), std::string(kClipboardFolder) + "/" + name,
                                        O_WRONLY | O_CREAT | O_EXCL, fd, 0600);
            error != 0)
            throw PosixError(error, "open", path);
        if (const int error = writeAll(fd.get(), std::string_view(png->constData(), png->size())); error != 0)
            throw PosixError(error, "write", path);
        // The bytes are flushed to disk before the import is asked to read the path.
        if (::fsync(fd.get()) != 0)
            throw PosixError(errno, "fsync", path);
        // The automaticScreenshot flag marks the file as the editor's own temporary, which lets
        // importFinished delete it.
        addAttachments({.paths = {path}, .receivedAt = now(), .automaticScreenshot = true});
    } catch (const std::exception& e) {
        report(std::string(kPasteFailed) + e.what());
    }
}

} // namespace corvane
