/*
 * Brings files from several sources into one import call and reports the result to the page.
 * choose(), paste() and retry() each prepare a FileAddition; add() joins it with the current
 * target and starts the session's import, and importFinished() handles the outcome. The target is
 * shared state that add() reads at the moment of the call, so it has to be set before. Pasted
 * screenshots are first written to a folder under the store's root, and that copy is removed once
 * the import has fully succeeded.
 */
#include "CorvaneCaptureComponent/Editor/EditorAttachmentIntake.h"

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

// Relative to the store's root. paste() writes here and importFinished() deletes here, so both
// must use the same name.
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

EditorAttachmentIntake::EditorAttachmentIntake(Parts parts) : m_parts(std::move(parts)) {}

// The store's clock in seconds with the fraction kept: 1500 ms gives 1.5.
double EditorAttachmentIntake::now() const
{
    return static_cast<double>(nowMilliseconds(m_parts.store.clock())) / 1000.0;
}

void EditorAttachmentIntake::setTarget(std::optional<std::string> anchor, std::optional<std::string> version)
{
    m_anchorID = std::move(anchor);
    m_versionID = std::move(version);
}

// Guards paste() and retryWhenIdle(). choose() does not use it, because it flushes the session
// itself and tests only the sheet and the export beforehand.
bool EditorAttachmentIntake::busy() const
{
    const EditorSessionCoordinator& session = m_parts.session;
    return !m_parts.window.ready() || session.closing() || session.importing() || session.flushing()
           || m_parts.window.presentingSheet() || m_parts.exporting();
}

// Without a shown task or without paths this does nothing and reports nothing. With no anchor set,
// the files go to the shown task's own id.
void EditorAttachmentIntake::add(FileAddition addition)
{
    const auto& taskID = m_parts.session.taskID();
    if (!taskID || addition.paths.empty())
        return;
    EditorSessionCoordinator::ImportRequest request{
        .paths = std::move(addition.paths),
        .anchor = m_anchorID.value_or(*taskID),
        .receivedAt = addition.receivedAt,
        .automaticScreenshot = addition.automaticScreenshot,
        .targetVersionID = m_versionID,
    };
    // The session may call back after this object is gone, so both callbacks test the token before
    // they touch any member. The request is captured by value because importFinished() still needs
    // its paths and target.
    const Lifetime::Token alive = m_lifetime.token();
    m_parts.session.importAttachments(
        request,
        [this, alive] {
            if (!alive.expired())
                m_parts.outlet.send(notice(kAdding));
        },
        [this, alive, request](EditorSessionCoordinator::ImportOutcome outcome) {
            if (!alive.expired())
                importFinished(outcome, request);
        });
}

// Either outcome ends with the importFailures message, so the page learns the current count after
// a success as well as after an error.
void EditorAttachmentIntake::importFinished(const EditorSessionCoordinator::ImportOutcome& outcome,
                                          const EditorSessionCoordinator::ImportRequest& request)
{
    const std::vector<std::string>& paths = request.paths;
    const std::optional<std::string>& target = request.targetVersionID;
    if (!outcome) {
        m_parts.outlet.report(kAddFailed + outcome.error().text());
    } else {
        const auto& result = *outcome;
        const std::set<std::string> imported(result.importedAttachmentIDs.begin(), result.importedAttachmentIDs.end());
        // The saved copies go only when nothing failed. After a failure they must stay, since
        // retry() hands the same paths to the import again.
        if (request.automaticScreenshot && result.failures.empty()) {
            const std::filesystem::path clipboardFolder =
                std::filesystem::path(m_parts.store.root() + "/" + kClipboardFolder).lexically_normal();
            // Files are removed by name relative to the opened folder, and only those lying
            // directly in it. A path with any other parent is left alone, even when the request is
            // marked as an automatic screenshot.
            UniqueFd folder;
            if (openBelow(m_parts.store.root(), kClipboardFolder, O_RDONLY | O_DIRECTORY, folder) == 0)
                for (const std::string& path : paths) {
                    const std::filesystem::path file = std::filesystem::path(path).lexically_normal();
                    if (file.parent_path() == clipboardFolder)
                        ::unlinkat(folder.get(), file.filename().c_str(), 0);
                }
        }
        // The version to show: the requested target if there was one, else the first batch that
        // holds an attachment imported just now. If no batch does, it stays empty.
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
        m_parts.outlet.sendAttachments(reveal);
        // With failures the notice depends on whether anything got in: one of three files imported
        // gives kPartlyAdded, none gives kNoneAdded, each followed by the failure texts on lines
        // of their own.
        if (result.failures.empty())
            m_parts.outlet.send(notice(kSaved));
        else
            m_parts.outlet.send(notice(std::string(imported.empty() ? kNoneAdded : kPartlyAdded) + "\n" + joinLines(result.failures)));
    }
    const auto& failed = m_parts.session.failedImport();
    m_parts.outlet.send(QJsonObject{{QStringLiteral("type"), QStringLiteral("importFailures")},
                     {QStringLiteral("count"), failed ? static_cast<qint64>(failed->failedURLs.size()) : 0}});
}

void EditorAttachmentIntake::retryWhenIdle()
{
    const auto& retry = m_parts.session.failedImport();
    // A failure recorded under another editor session is not this one's to retry.
    if (!retry || retry->sessionID != m_parts.session.editorSessionID())
        return;
    // The same guard as a paste: while the session is busy the failed files
    // stay on record (the page keeps offering them) instead of being handed
    // to an import that would be refused.
    if (busy())
        return;
    this->retry();
}

void EditorAttachmentIntake::retry()
{
    const auto& retry = m_parts.session.failedImport();
    if (!retry || retry->sessionID != m_parts.session.editorSessionID())
        return;
    // The capture the files were meant for may have been removed meanwhile. The record is then
    // dropped, so the same retry is not tried again.
    if (!m_parts.store.task(retry->anchorCaptureID)) {
        m_parts.session.clearImportFailure();
        m_parts.outlet.report(kTargetGone);
        return;
    }
    // A copy, because add() starts a new import and the session's record must not be relied on
    // after that.
    const EditorSessionCoordinator::ImportRetry record = *retry;
    // add() reads the target from these members, so they are restored first. They stay set
    // afterwards and also apply to later additions until the target is moved.
    m_anchorID = record.anchorCaptureID;
    m_versionID = record.targetVersionID;
    // The original receivedAt is kept rather than the time of the retry, and the screenshot flag
    // is kept so that a successful retry still removes the saved copy.
    add({.paths = record.failedURLs,
                    .receivedAt = record.receivedAt,
                    .automaticScreenshot = record.automaticScreenshot});
}

// Flush, then dialog, then add(), with the session compared again after each wait because the user
// may have moved to another task or closed the editor.
void EditorAttachmentIntake::choose()
{
    EditorSessionCoordinator& session = m_parts.session;
    if (m_parts.window.presentingSheet() || m_parts.exporting() || !m_parts.window.window() || !session.taskID())
        return;
    const Lifetime::Token alive = m_lifetime.token();
    // QPointer turns null when the widget is destroyed, so the callbacks can notice a window that
    // has gone.
    QPointer<QWidget> window = m_parts.window.window();
    const std::optional<std::string> taskID = session.taskID();
    const std::string sessionID = session.editorSessionID();
    // True only while this object lives and window, task and session are those the picker began
    // with. The token is tested first, as the rest reads members.
    auto current = [this, alive, window, taskID, sessionID] {
        if (alive.expired())
            return false;
        const EditorSessionCoordinator& session = m_parts.session;
        return m_parts.window.window() == window && session.taskID() == taskID
               && session.editorSessionID() == sessionID && !session.closing();
    };
    session.flush([this, alive, window, current](bool saved) {
        // The separate null test matters: if both window pointers were null, current() would find
        // them equal. A failed flush ends here, before the dialog opens.
        if (!saved || !window || !current())
            return;
        m_parts.window.setPresentingSheet(true);
        m_parts.dialogs.chooseFiles(window, [this, alive, current](std::optional<std::vector<std::string>> paths) {
            if (alive.expired())
                return;
            // Cleared before current() is asked, so a changed session or a dialog without a choice
            // does not leave the sheet state set and block later pastes.
            m_parts.window.setPresentingSheet(false);
            if (current() && paths)
                add({.paths = std::move(*paths), .receivedAt = now()});
        });
    });
}

void EditorAttachmentIntake::paste()
{
    if (busy() || !m_parts.session.taskID())
        return;
    const QMimeData* data =
        m_parts.clipboard ? m_parts.clipboard() : QGuiApplication::clipboard()->mimeData();
    // An image that is refused, a folder that cannot be made and a failed write all end in the
    // catch below as one report on the page.
    try {
        const std::optional<QByteArray> png = EditorClipboardScreenshot::png(data);
        if (!png) {
            // Files copied in a file manager paste as those files.
            std::vector<std::string> files = EditorWebView::localFileURLs(data);
            if (!files.empty()) {
                add({.paths = std::move(files), .receivedAt = now()});
                return;
            }
            m_parts.outlet.report(kNoScreenshot);
            return;
        }
        const std::string root = m_parts.store.root();
        const std::string folder = root + "/" + kClipboardFolder;
        std::filesystem::create_directories(folder);
        // A fresh uuid together with O_EXCL means each paste creates a new file and never
        // overwrites one that a pending retry still needs. Mode 0600 limits it to the owner.
        const std::string name = "粘贴截图-" + newUuid() + ".png";
        const std::string path = folder + "/" + name;
        // Opened from the root without links: a linked folder is refused.
        UniqueFd fd;
        if (const int error = openBelow(root, std::string(kClipboardFolder) + "/" + name,
                                        O_WRONLY | O_CREAT | O_EXCL, fd, 0600);
            error != 0)
            throw PosixError(error, "open", path);
        if (const int error = writeAll(fd.get(), std::string_view(png->constData(), png->size())); error != 0)
            throw PosixError(error, "write", path);
        // Flushed to disk before the import is given the path.
        if (::fsync(fd.get()) != 0)
            throw PosixError(errno, "fsync", path);
        // The flag tells importFinished() that this file is the editor's own copy and may be
        // deleted after the import.
        add({.paths = {path}, .receivedAt = now(), .automaticScreenshot = true});
    } catch (const std::exception& e) {
        m_parts.outlet.report(std::string(kPasteFailed) + e.what());
    }
}

} // namespace corvane
