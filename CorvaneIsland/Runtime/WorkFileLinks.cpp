/*
 * Carries out what a user asks of a task's main work file: opening or revealing it, picking
 * another one, or dropping the link. Each action works from a WorkFileIntent, a copy of the task's
 * link and version and the mutation session, and checks it against the runtime again before
 * acting, since a menu or panel may have stayed up in the meantime. Links to be saved, whether
 * newly chosen or found again while opening, meet in persistWorkLink, which picks the host
 * command. Callbacks that run later hold a lifetime token and do nothing once it has expired.
 */
#include "CorvaneIsland/Runtime/WorkFileLinks.h"

#include "CorvaneIsland/Kit/Alert.h"
#include "CorvaneIsland/Runtime/HostWorkFileController.h"
#include "CorvaneIsland/Runtime/IslandRuntime.h"
#include "island-core/FileReference.h"
#include "island-core/IslandError.h"
#include "platform/Posix.h"
#include "platform/Uuid.h"
#include "platform/Workspace.h"

#include <cerrno>
#include <system_error>

namespace corvane {

namespace {

const char* const kFailureTitle = "操作未完成";
// kStartStale is for an intent that cannot be made at all, kValidateStale for one that was made
// but no longer fits the session or the task.
const char* const kStartStale = "任务操作会话已失效，请重新打开核对";
const char* const kValidateStale = "任务操作会话已失效，未修改工作文件关联";
const char* const kVersionChanged = "工作文件关联已更改，请重新打开核对";
const char* const kUnavailableTitle = "工作文件不可用";
const char* const kKeptUntilReplaced = "\n原关联会保留，直到你确认更换。";
const char* const kChooseTitle = "关联主工作文件（保留原件位置，不复制）";

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// Why the linked file cannot be reached, in words the user can act on; the
// system's own code follows in brackets, never its English text.
// errno of a failed system call (ours or the standard library's), else 0.
int systemErrorOf(const std::exception& error)
{
    // PosixError is tried first because it hands out its number through error() and not through a
    // std::error_code.
    if (const auto* posix = dynamic_cast<const PosixError*>(&error))
        return posix->error();
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    // Values of the generic category are errno numbers. The same number in another category could
    // mean something else, so those codes count as 0, not as a system error.
    return system && system->code().category() == std::generic_category() ? system->code().value() : 0;
}

QString unreachableText(const std::exception& error)
{
    const int code = systemErrorOf(error);
    if (code == 0)
        return text(describeFailure(error));
    QString sentence;
    switch (code) {
    case ENOENT: sentence = QStringLiteral("文件已被移动、改名或删除。"); break;
    case ENOTDIR: sentence = QStringLiteral("文件所在的文件夹已不存在。"); break;
    case EACCES:
    case EPERM: sentence = QStringLiteral("没有权限读取这个文件。"); break;
    case ELOOP: sentence = QStringLiteral("文件路径中的替身或链接过多。"); break;
    case ENAMETOOLONG: sentence = QStringLiteral("文件路径过长。"); break;
    case EIO: sentence = QStringLiteral("读取文件时磁盘出错。"); break;
    default: sentence = QStringLiteral("无法访问这个文件。"); break;
    }
    // ENOENT, which is 2, gives "文件已被移动、改名或删除。（错误代码 2）". An unlisted errno gets the general
    // sentence but still shows its number.
    return sentence + QStringLiteral("（错误代码 %1）").arg(code);
}

QString base64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

QJsonObject WorkFileIntent::fields() const
{
    QJsonObject object;
    object.insert(QStringLiteral("taskID"), text(taskID));
    // A task without a work file sends both baseline keys as null. A default QJsonValue is null,
    // which insert stores, whereas an undefined one would remove the key.
    object.insert(QStringLiteral("baselineBookmark"), reference ? QJsonValue(base64(reference->bookmark)) : QJsonValue());
    object.insert(QStringLiteral("baselineIdentity"),
                  reference && reference->identity ? QJsonValue(text(*reference->identity)) : QJsonValue());
    object.insert(QStringLiteral("workFileVersion"), text(version));
    object.insert(QStringLiteral("sessionID"), text(sessionID));
    return object;
}

QJsonObject workLinkObject(const WorkLink& link)
{
    QJsonObject object;
    object.insert(QStringLiteral("bookmark"), base64(link.bookmark));
    object.insert(QStringLiteral("name"), text(link.name));
    // An absent identity leaves the key out here, while fields() sends its baseline identity as
    // null.
    if (link.identity)
        object.insert(QStringLiteral("identity"), text(*link.identity));
    return object;
}

// The three references are kept but not owned, so the runtime, the workspace and the chooser must
// outlive this object.
WorkFileLinks::WorkFileLinks(IslandRuntime& runtime, Workspace& workspace, FileChooser& chooser)
    : m_runtime(runtime), m_workspace(workspace), m_chooser(chooser)
{
}

WorkFileLinks::~WorkFileLinks() = default;

void WorkFileLinks::fail(const std::string& message)
{
    m_runtime.alerts().present(QString::fromUtf8(kFailureTitle), text(message), {QStringLiteral("好")});
}

WorkFileIntent WorkFileLinks::workIntent(const std::string& taskID) const
{
    const auto& session = m_runtime.mutationSession();
    if (!m_runtime.active() || !session)
        throw IslandError(kStartStale);
    const std::optional<IslandTask> task = m_runtime.store().task(taskID);
    if (!task)
        throw IslandError(kStartStale);
    // Link and version come from the same task lookup, so they belong together; the session is
    // copied, so a later change in the runtime shows up as a mismatch.
    return {taskID, task->workFile, task->workFileVersion, *session};
}

void WorkFileLinks::validateWorkIntent(const WorkFileIntent& intent, bool association) const
{
    const auto& session = m_runtime.mutationSession();
    const std::optional<IslandTask> task = m_runtime.store().task(intent.taskID);
    // An intent made under session S1 is refused once the runtime holds S2, even if the task
    // itself has not changed.
    if (!m_runtime.active() || !session || *session != intent.sessionID || !task)
        throw IslandError(kValidateStale);
    // With association false a moved version passes here, and the command still carries the
    // version the intent started from.
    if (association && task->workFileVersion != intent.version)
        throw IslandError(kVersionChanged);
}

void WorkFileLinks::openWorkFile(const std::string& taskID, bool reveal, std::optional<WorkFileIntent> intent)
{
    try {
        if (!intent)
            intent = workIntent(taskID);
        validateWorkIntent(*intent, true);
    } catch (const IslandError& error) {
        fail(error.message());
        return;
    }
    // The refresh tracker is asked for the link instead of using intent->reference directly,
    // because persistWorkLink records newly resolved links there. If it has none to give, opening
    // turns into choosing.
    const std::optional<WorkLink> reference =
        m_runtime.workLinkRefreshes().reference(taskID, intent->reference, intent->version);
    if (!reference) {
        chooseWorkFile(taskID, intent);
        return;
    }
    QUrl url;
    WorkLink resolved;
    try {
        std::tie(url, resolved) = FileReference::refreshedWorkLink(*reference);
    } catch (const std::exception& error) {
        m_runtime.island().collapse();
        const QString message = text(reference->name) + QLatin1Char('\n') + unreachableText(error) +
                                QString::fromUtf8(kKeptUntilReplaced);
        // The answer is needed before going on. chooseWorkFile then validates the same intent once
        // more, in case the snapshot changed while the alert was up.
        const int answer = m_runtime.alerts().present(QString::fromUtf8(kUnavailableTitle), message,
                                                      {QStringLiteral("重新定位"), QStringLiteral("取消")});
        if (answer == kAlertFirstButton)
            chooseWorkFile(taskID, intent);
        return;
    }
    // Nothing is sent when resolving gives back an equal link. A changed one is sent before the
    // file is opened, so a failing open does not lose it.
    if (!(resolved == *reference))
        persistWorkLink(resolved, *intent, reference, newUuid());
    m_runtime.island().collapse();
    if (reveal) {
        if (const auto error = m_workspace.reveal(url))
            fail(*error);
        return;
    }
    Lifetime::Token alive = m_lifetime.token();
    // Opening reports back later, unlike reveal, so the token must be checked before fail()
    // touches this object.
    m_workspace.open(url, [this, alive](Result<void> opened) {
        if (!opened && !alive.expired())
            fail(opened.error().text());
    });
}

std::vector<WorkMenuItem> WorkFileLinks::workMenu(const std::string& taskID)
{
    WorkFileIntent intent;
    try {
        // The entries share this one intent, so a click acts on what the row showed when the menu
        // was built, and is refused if that has gone stale. Failing to make it gives an empty menu
        // without an alert.
        intent = workIntent(taskID);
    } catch (const IslandError&) {
        return {};
    }
    Lifetime::Token alive = m_lifetime.token();
    auto guarded = [this, alive](std::function<void()> work) {
        return [alive, work = std::move(work)] {
            if (!alive.expired())
                work();
        };
    };
    return {
        {QStringLiteral("打开原工作文件"), guarded([this, taskID, intent] { openWorkFile(taskID, false, intent); })},
        {QStringLiteral("在 Finder 中显示原件"), guarded([this, taskID, intent] { openWorkFile(taskID, true, intent); })},
        {QStringLiteral("选择 / 更换工作文件…"), guarded([this, taskID, intent] { chooseWorkFile(taskID, intent); })},
        {QStringLiteral("解除关联（保留原文件）"), guarded([this, intent] { clearWorkFile(intent); })},
    };
}

void WorkFileLinks::clearWorkFile(const WorkFileIntent& intent)
{
    try {
        validateWorkIntent(intent, false);
    } catch (const IslandError& error) {
        fail(error.message());
        return;
    }
    // The tracked refreshes belong to the association being dropped, so they go before the clear
    // command is sent.
    m_runtime.workLinkRefreshes().forget(intent.taskID);
    m_runtime.command(IslandCommand::clearWorkFile, intent.fields(), newUuid());
}

void WorkFileLinks::chooseWorkFile(const std::string& taskID, std::optional<WorkFileIntent> intent)
{
    try {
        if (!intent)
            intent = workIntent(taskID);
        validateWorkIntent(*intent, true);
    } catch (const IslandError& error) {
        fail(error.message());
        return;
    }
    const std::string operationID = newUuid();
    m_runtime.island().collapse();
    Lifetime::Token alive = m_lifetime.token();
    m_chooser.choose(QString::fromUtf8(kChooseTitle), QStringLiteral("关联"),
                     [this, alive, intent = *intent, operationID](std::optional<QUrl> chosen) {
                         if (alive.expired() || !chosen)
                             return;
                         WorkLink link;
                         try {
                             // The version may have moved while the panel was
                             // showing: the host judges the baseline then.
                             validateWorkIntent(intent, false);
                             link = FileReference::makeWorkLink(*chosen);
                         } catch (const std::exception& error) {
                             fail(describeFailure(error));
                             return;
                         }
                         // No previous link is passed, which makes this a new association and not
                         // a refresh of the old one.
                         persistWorkLink(link, intent, std::nullopt, operationID);
                     });
}

// The presence of previous decides the command: with it the link is a refresh of a known one,
// without it a new choice. Either way the intent's baseline travels next to the new link.
void WorkFileLinks::persistWorkLink(const WorkLink& link, const WorkFileIntent& intent,
                                    const std::optional<WorkLink>& previous, const std::string& operationID)
{
    QJsonObject fields = intent.fields();
    fields.insert(QStringLiteral("workFile"), workLinkObject(link));
    const char* name = IslandCommand::setWorkFile;
    if (previous) {
        fields.insert(QStringLiteral("previousBookmark"), base64(previous->bookmark));
        // Recorded under the command's own operationID, and before it is sent, so that the host's
        // result can be matched to this refresh. If the intent holds b1, the tracker gave b2 and
        // resolving gave b3, the fields carry b1 as baseline, b2 as previous and b3 as the new
        // link.
        m_runtime.workLinkRefreshes().record(intent.taskID, *previous, link, operationID, intent.version);
        name = IslandCommand::refreshWorkFile;
    } else {
        m_runtime.workLinkRefreshes().forget(intent.taskID);
    }
    m_runtime.command(name, fields, operationID);
}

} // namespace corvane
