// Island commands out to the host and the host's results back.
//
// busy counts each operation id once while it is pending, so a command sent
// again under an id that is still pending does not count twice. An event that
// cannot be written is answered at once as a failed result, which rolls busy
// back and tells the user, instead of leaving the command pending forever.

#include "CorvaneIsland/Runtime/IslandRuntime.h"

#include "CorvaneIsland/Kit/Alert.h"
#include "CorvaneIsland/Runtime/IslandDiagnostic.h"
#include "CorvaneIsland/Runtime/IslandMainThread.h"
#include "island-core/FileReference.h"
#include "platform/Uuid.h"

#include <QJsonArray>

namespace corvane {

namespace {

// The first two stand in when the host's result carries no message text of its own.
const char* const kDefaultFailure = "主体未能完成本次操作。";
const char* const kDefaultSyncNotice = "已本地保存，等待同步；请勿重复提交。";
const char* const kFailureTitle = "操作未完成";
const char* const kSyncTitle = "已本地保存，等待同步";

// Gives no value for a missing key or another JSON type, so callers can fall back with value_or().
// An empty string still counts as a value.
std::optional<std::string> stringOf(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString().toStdString();
}

} // namespace

// Sends one command and registers it under its operation id, which acceptResult() later uses to
// find it. After shutdown the id is returned but nothing is sent or counted.
std::string IslandRuntime::command(const std::string& name, const QJsonObject& fields, const std::string& operationID)
{
    if (m_stopped)
        return operationID;
    QJsonObject event = fields;
    // Inserted after the caller's fields, so a field with one of these three names is overwritten.
    event.insert(QStringLiteral("event"), QStringLiteral("island-command"));
    event.insert(QStringLiteral("command"), QString::fromStdString(name));
    event.insert(QStringLiteral("operationID"), QString::fromStdString(operationID));

    const bool alreadyPending = m_pendingCommands.count(operationID) != 0;
    // Registered before the event goes out, because the failure path below, or an answer arriving
    // during the sending, must already find the entry. Sending the same id twice raises busy from
    // 0 to 1 and leaves it there, and the one accepted result brings it back to 0.
    m_pendingCommands[operationID] = name;
    if (!alreadyPending)
        ++m_busy;
    islandDiagnostic("command-issued", operationID, name);

    const bool sent = m_emit ? m_emit(event) : false;
    if (!sent) {
        if (alreadyPending) {
            // The earlier sending is still waiting for its answer: keep it.
            showAlert(kFailureTitle, kDefaultFailure);
        } else {
            // This made-up result carries no message, so the default failure text is used. For a
            // drop it ends up in the receipt and marks the waiting files as failed.
            QJsonObject failed;
            failed.insert(QStringLiteral("operationID"), QString::fromStdString(operationID));
            failed.insert(QStringLiteral("ok"), false);
            acceptResult(failed);
        }
    }
    return operationID;
}

// Settles one pending command: its entry and busy count go first, then the outcome reaches the
// work links and finally the user, through a receipt or an alert.
void IslandRuntime::acceptResult(const QJsonObject& result)
{
    requireIslandMainThread();
    const auto operationID = stringOf(result.value(QLatin1String("operationID")));
    if (!operationID)
        return;
    // Each id is settled once. A repeated answer, or one that arrives after parentDisconnected(),
    // finds no entry and is ignored.
    const auto pending = m_pendingCommands.find(*operationID);
    if (pending == m_pendingCommands.end())
        return;
    // Copied, because erasing the entry destroys the stored name.
    const std::string name = pending->second;
    m_pendingCommands.erase(pending);
    m_busy = m_busy > 0 ? m_busy - 1 : 0;

    const QJsonValue okValue = result.value(QLatin1String("ok"));
    const bool ok = okValue.isBool() && okValue.toBool();
    const QJsonValue discarded = result.value(QLatin1String("discarded"));
    // A discarded change was answered but not carried out. With ok and discarded both true the
    // diagnostic says confirmed and no failure alert appears, yet the work link refresh and any
    // unlisted files count as unsuccessful.
    const bool succeeded = ok && !(discarded.isBool() && discarded.toBool());
    m_workLinkRefreshes.complete(*operationID, succeeded);
    islandDiagnostic(ok ? "command-confirmed" : "command-failed", *operationID, name);

    const std::string message = stringOf(result.value(QLatin1String("message"))).value_or(kDefaultFailure);
    std::optional<std::string> syncNotice;
    const QJsonValue syncPending = result.value(QLatin1String("syncPending"));
    if (syncPending.isBool() && syncPending.toBool())
        syncNotice = stringOf(result.value(QLatin1String("message"))).value_or(kDefaultSyncNotice);

    // A drop with a known receipt reports on the result page instead of in an alert. An append
    // command without a receipt falls through to the alerts below.
    if (name == IslandCommand::appendAttachments && isUuid(*operationID)) {
        const auto found = m_operations.find(*operationID);
        if (found != m_operations.end()) {
            mergeReceipt(found->second, result, ok, succeeded, message, syncNotice);
            m_island->showReceipt(found->second);
            m_island->refreshIfSafe();
            return;
        }
    }
    // The sync notice is shown only for an accepted command; a failed one shows its failure
    // message even if syncPending is set.
    if (ok && syncNotice)
        showAlert(kSyncTitle, *syncNotice);
    else if (!ok)
        showAlert(kFailureTitle, message);
    m_island->refreshIfSafe();
}

// Gives every file still waiting in the receipt a final state, from its own answer when the host
// listed it and otherwise from the result as a whole.
void IslandRuntime::mergeReceipt(ImportReceipt& receipt, const QJsonObject& result, bool ok, bool succeeded,
                                 const std::string& message, const std::optional<std::string>& syncNotice)
{
    std::vector<QJsonObject> answers;
    const QJsonValue items = result.value(QLatin1String("items"));
    if (items.isArray()) {
        const QJsonArray list = items.toArray();
        // The list is used only if every element is an object. Otherwise it is dropped entirely
        // and all waiting files follow the overall outcome.
        bool allObjects = true;
        for (const QJsonValue& element : list)
            allObjects = allObjects && element.isObject();
        if (allObjects)
            for (const QJsonValue& element : list)
                answers.push_back(element.toObject());
    }
    // Removes the answer it returns, so each one serves a single file. With two dropped files both
    // named a.txt and two answers by that name, the first file takes the first answer and the
    // second file the other.
    auto take = [&answers](const char* key, const QString& wanted) -> std::optional<QJsonObject> {
        for (auto it = answers.begin(); it != answers.end(); ++it) {
            const QJsonValue value = it->value(QLatin1String(key));
            if (value.isString() && value.toString() == wanted) {
                QJsonObject found = *it;
                answers.erase(it);
                return found;
            }
        }
        return std::nullopt;
    };
    for (ImportItem& item : receipt.items) {
        // Files saved by an earlier attempt keep their success, since a retry does not send them
        // again.
        if (item.state != ItemState::pending)
            continue;
        const QString path = item.source.toLocalFile();
        // The full path is tried first because it tells files with equal names apart; the bare
        // name is the fallback.
        auto answer = take("path", path);
        if (!answer)
            answer = take("name", QString::fromStdString(lastPathComponent(path.toStdString())));
        if (answer) {
            const QJsonValue itemOk = answer->value(QLatin1String("ok"));
            item.state = itemOk.isBool() && itemOk.toBool() ? ItemState::success : ItemState::failure;
            item.error = stringOf(answer->value(QLatin1String("error")));
        } else if (succeeded) {
            item.state = ItemState::success;
            item.error.reset();
        } else {
            // A failed result, or one whose change the host dropped: an
            // unlisted file was not saved.
            item.state = ItemState::failure;
            item.error = message;
        }
    }
    (void)ok;
    // Overwritten on each result, so a notice from an earlier attempt goes away when this one has
    // none. clearSyncNotices() compares the stored revision with later snapshots.
    receipt.syncMessage = syncNotice;
    receipt.syncRevision = jsonInteger(result.value(QLatin1String("revision")));
}

} // namespace corvane
