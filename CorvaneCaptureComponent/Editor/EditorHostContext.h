#pragma once
// What the host application owns of the tasks the editor shows: statuses and
// their versions, notes, host-owned fields, host task ids, its mutation
// session and revision, and where its window lies. The host pushes all of it
// as one context; an older revision of the same mutation session is ignored
// whole. Values live in memory only, for the life of the process.
//
// Plain values and pure functions; the editor controller owns one
// EditorHostState and runs these on the main thread.

#include <QJsonObject>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace corvane {

// Keys and texts of the host edits, bound here once.
namespace editor_host_text {
inline constexpr const char* kStatusRefused = "任务状态暂时无法保存，请重新打开核对";
inline constexpr const char* kTaskChanged = "编辑任务身份已改变";
inline constexpr const char* kAssignmentBaseline = "标签保存缺少原始归属基线";
inline constexpr const char* kAssignmentsPrefix = "任务标签未保存：";
inline constexpr const char* kFieldSession = "任务字段会话已变化，输入已保留";
inline constexpr const char* kNoteUnavailable = "任务备注暂时无法保存，请保留窗口后重试";
inline constexpr const char* kStaleFieldReply = "编辑会话已变化，未应用旧字段回执";
inline constexpr const char* kFieldReplyPrefix = "任务字段未确认；输入已保留。";
inline constexpr const char* kStaleNoteReply = "编辑会话已改变，未应用备注回执";
inline constexpr const char* kNoteReplyPrefix = "任务备注未保存：";
inline constexpr const char* kInboxLabel = "收件箱";
} // namespace editor_host_text

struct EditorHostState {
    std::int64_t hostRevision = 0;
    std::optional<std::string> hostMutationSession;
    bool hostSyncPending = false;
    std::map<std::string, std::string> hostNotes;
    std::map<std::string, QJsonObject> hostTaskFields;
    std::map<std::string, std::string> hostStatuses;
    std::map<std::string, std::string> hostStatusVersions;
    std::map<std::string, std::string> hostTaskIDs;
    std::set<std::string> trashedCaptures;
    std::optional<QRectF> hostFrame; // bottom-left screen coordinates
    QString appearanceMode = QStringLiteral("system");
    QString resolvedAppearance = QStringLiteral("light");

    // Applies a context. systemDark: whether the desktop looks dark;
    // screenTop: the top (maximum y) of the first screen, 0 without one.
    // False when the whole context was ignored as stale.
    bool apply(const QJsonObject& context, bool systemDark, double screenTop);

    // The "hostState" message for a task; none when the host gave it no status.
    std::optional<QJsonObject> stateMessage(const std::string& taskID) const;

    // The entry of a map for a task, or "".
    static std::string entry(const std::map<std::string, std::string>& map, const std::string& taskID);
};

// The label of a workflow status key; none for an unknown key.
std::optional<std::string> workflowStatusLabel(const QJsonValue& status);

// Whether a status request from the page may go to the host: it names the
// shown task, its host task, the current mutation session and a UUID
// operation id.
bool statusRequestAcceptable(const QJsonValue& request, const std::optional<std::string>& taskID,
                             const EditorHostState& host);

// The answer to a refused status request.
QJsonObject statusRefusal(const QJsonValue& request);

// A status reply applied to host (when its revision is not older) and the
// "hostStatusResult" answered for it.
QJsonObject applyStatusReply(const QJsonObject& reply, const std::string& taskID, const QString& operationID,
                             EditorHostState& host);

} // namespace corvane
