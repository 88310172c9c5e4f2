// Confirming a pending split: the user's choice is checked against the pending
// proposal, the recognition run's saved files are read again (through
// descriptors walked from the root, so nothing outside the task is read) and the
// recognition is committed once more with the choice as its approval. A repeated
// confirmation of the same choice is answered from the receipt on the capture.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptures.h"

#include "CorvaneCaptureComponent/TaskStore/PathConfinement.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"
#include "platform/Posix.h"
#include "platform/Text.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>

namespace corvane {

using namespace capture_text;

namespace {

[[noreturn]] void expired()
{
    throw TaskStoreError::invalidRecord(kExpiredConfirmation);
}

// The whole checked file, read from the descriptor the check opened.
std::string readChecked(const std::string& file, const std::string& root)
{
    UniqueFd fd = OCRDiagnostics::openSafe(file, root, OCRDiagnostics::PathKind::file);
    std::string out;
    char buffer[1 << 16];
    while (true) {
        const ssize_t n = retryEintr([&] { return ::read(fd.get(), buffer, sizeof buffer); });
        if (n < 0)
            throw PosixError(errno, "read", file);
        if (n == 0)
            return out;
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace

TaskRecord TaskStore::confirmOCRSplit(const std::string& id, const std::string& token,
                                      std::vector<std::int64_t> selected)
{
    std::lock_guard guard(m_lock);
    TaskRecord record = currentRecord(id);
    std::sort(selected.begin(), selected.end());
    if (m_mirror.excludedHostCaptureIDs.count(id))
        throw TaskStoreError::missingTask(id);

    if (!record.pendingOCRSplit) {
        if (record.ocrSplitReceipt && record.ocrSplitReceipt->token == token
            && record.ocrSplitReceipt->selected == selected)
            return record;
        expired();
    }
    const PendingOCRSplit pending = *record.pendingOCRSplit;
    if (pending.token != token || selected.empty()
        || std::adjacent_find(selected.begin(), selected.end()) != selected.end() || selected.front() < 0
        || selected.back() >= static_cast<std::int64_t>(pending.options.size()))
        expired();
    TaskStore::validateID(token); // before any path is built from it

    const std::string run = path(std::string(store_layout::kTasks) + "/" + id + "/" + kOCRFolder + "/" + token);
    const std::string rawText = readChecked(run + "/" + kRawTextFile, m_root);
    if (!isValidUtf8(rawText))
        throw PosixError(EILSEQ, "decode", run + "/" + kRawTextFile);
    std::optional<std::string> result;
    if (pending.hasPrediction)
        result = readChecked(run + "/" + kResultFile, m_root);

    return m_captures->commitOCR(record, {.token = token, .requester = pending.requester, .brief = pending.brief,
                              .size = pending.size, .rawText = rawText, .resultJSON = result,
                              .approval = OCRSplitReceipt{token, selected}});
}

} // namespace corvane
