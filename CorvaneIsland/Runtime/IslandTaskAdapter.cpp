/*
 * Turns a host snapshot into the task rows the island holds. apply() first drops late revisions,
 * then parses the whole list into a local vector and swaps it in only when no row has thrown.
 * Identity, title, status and a date-only due day are strict and raise IslandError; other fields
 * fall back to an empty or default value. Lookups then work on the accepted rows.
 */
#include "CorvaneIsland/Runtime/IslandTaskAdapter.h"

#include "CorvaneIsland/Runtime/IslandRuntimeTypes.h"
#include "island-core/IslandError.h"
#include "island-core/TaskDueDisplay.h"
#include "platform/Digest.h"
#include "platform/Time.h"

#include <QJsonArray>

#include <set>

namespace corvane {

namespace {

const char* const kTasksMissing = "主体任务快照缺少 tasks。";
const char* const kIdentityInvalid = "主体任务快照标识或状态无效；保留上次有效视图。";
const char* const kDueInvalid = "交期精度格式无效；保留上次有效视图。";
const char* const kAttachmentUnresolved = "附件尚未解析，请在主体中打开任务重试。";

// None covers both a missing key and a value of another type; an empty string is still a value, so
// callers that refuse it must check for it themselves.
std::optional<std::string> stringValue(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        return std::nullopt;
    return value.toString().toStdString();
}

std::string stringOr(const QJsonObject& object, const char* key, const std::string& fallback)
{
    return stringValue(object, key).value_or(fallback);
}

bool boolOr(const QJsonObject& object, const char* key, bool fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : fallback;
}

std::vector<IslandAttachment> parseAttachments(const QJsonValue& value)
{
    std::vector<IslandAttachment> attachments;
    if (!value.isArray())
        return attachments;
    const QJsonArray list = value.toArray();
    // The list is checked in full before anything is taken: [{...}, 5] yields no attachments at
    // all, whereas an object lacking its id or name is merely skipped in the second pass.
    for (const QJsonValue& element : list)
        if (!element.isObject())
            return {}; // only a list of objects counts
    for (const QJsonValue& element : list) {
        const QJsonObject object = element.toObject();
        const auto id = stringValue(object, "id");
        const auto name = stringValue(object, "name");
        if (!id || !name)
            continue;
        // A missing path is kept as an empty string, so the attachment is still listed, but
        // attachmentURL() refuses to open it.
        attachments.push_back({*id, *name, stringOr(object, "path", "")});
    }
    return attachments;
}

// A link needs both a name and a bookmark that decodes from base64; otherwise the task simply has
// no work file and the snapshot is still accepted.
std::optional<WorkLink> parseWorkFile(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto bookmarkText = stringValue(object, "bookmark");
    const auto name = stringValue(object, "name");
    if (!bookmarkText || !name)
        return std::nullopt;
    const auto bookmark = base64Decode(*bookmarkText);
    if (!bookmark)
        return std::nullopt;
    return WorkLink(QByteArray::fromStdString(*bookmark), *name, stringValue(object, "identity"));
}

IslandTask parseTask(const QJsonObject& object, std::set<std::string>& seen)
{
    const auto id = stringValue(object, "id");
    const auto title = stringValue(object, "title");
    const auto statusText = stringValue(object, "status");
    const auto status = statusText ? workflowFromRawValue(*statusText) : std::nullopt;
    // An unknown status is refused like a missing one. The set is shared by the whole snapshot,
    // archived rows included, so a repeated id rejects every row and not just the second.
    if (!id || id->empty() || seen.count(*id) != 0 || !title || !status)
        throw IslandError(kIdentityInvalid);
    seen.insert(*id);

    auto attachments = parseAttachments(object.value(QLatin1String("attachments")));
    auto workFile = parseWorkFile(object.value(QLatin1String("workFile")));

    const std::optional<IslandDate> dueAt = IslandTaskAdapter::parseDate(object.value(QLatin1String("dueAt")));
    std::optional<std::string> dueDateOnly = stringValue(object, "dueDateOnly");
    const QJsonValue dayValue = object.value(QLatin1String("dueDateOnly"));
    // Absent and null both mean no date-only due day. Any other value must be a string with a
    // valid day and come with a readable dueAt; the number 20240131, or a valid day without dueAt,
    // rejects the snapshot.
    if (!dayValue.isUndefined() && !dayValue.isNull()) {
        if (!dueDateOnly || !TaskDueDisplay::validDay(*dueDateOnly) || !dueAt)
            throw IslandError(kDueInvalid);
    }

    // A task without a readable creation date gets the distant past, and one without an activity
    // date takes over its creation date, so neither field is ever unset.
    const IslandDate createdAt =
        IslandTaskAdapter::parseDate(object.value(QLatin1String("createdAt"))).value_or(kDistantPast);
    const IslandDate activityAt =
        IslandTaskAdapter::parseDate(object.value(QLatin1String("activityAt"))).value_or(createdAt);

    return IslandTask(*id, *title, stringOr(object, "project", ""), stringOr(object, "requester", ""),
                      stringOr(object, "materialName", ""), *status, createdAt, activityAt, dueAt,
                      boolOr(object, "archived", false), std::move(workFile), std::move(attachments),
                      stringValue(object, "todayBucket"), boolOr(object, "createdToday", false),
                      stringOr(object, "statusVersion", ""), stringOr(object, "workFileVersion", ""),
                      std::move(dueDateOnly));
}

} // namespace

std::optional<IslandDate> IslandTaskAdapter::parseDate(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    const std::string text = value.toString().toStdString();
    if (text.empty())
        return std::nullopt;
    // The parser is told either to require or to forbid a fraction, so accepting both forms takes
    // two attempts. The milliseconds are then turned into seconds and shifted to the island's
    // reference date.
    auto ms = parseIso8601(text, FractionRule::Required);
    if (!ms)
        ms = parseIso8601(text, FractionRule::Forbidden);
    if (!ms)
        return std::nullopt;
    return static_cast<double>(*ms) / 1000.0 - kReferenceDateOffsetSeconds;
}

void IslandTaskAdapter::apply(const QJsonObject& snapshot)
{
    const QJsonValue revision = snapshot.value(QLatin1String("revision"));
    const auto incoming = jsonInteger(revision);
    const auto held = jsonInteger(m_revision);
    // The order check applies only when both revisions are whole numbers: with 7 held, 6 is
    // ignored and another 7 replaces the rows. It runs before the list is examined, so a late
    // snapshot with a malformed list raises no error.
    if (incoming && held && *incoming < *held)
        return; // a late, older snapshot

    const QJsonValue tasksValue = snapshot.value(QLatin1String("tasks"));
    if (!tasksValue.isArray())
        throw IslandError(kTasksMissing);
    const QJsonArray list = tasksValue.toArray();
    for (const QJsonValue& element : list)
        if (!element.isObject())
            throw IslandError(kTasksMissing);

    std::vector<IslandTask> parsed;
    parsed.reserve(static_cast<std::size_t>(list.size()));
    std::set<std::string> seen;
    for (const QJsonValue& element : list)
        parsed.push_back(parseTask(element.toObject(), seen));

    // Nothing before this point touches a member, which is what keeps the last accepted rows and
    // revision after a throw. Both are replaced together, and an absent revision is held as 0.
    m_tasks = std::move(parsed);
    m_revision = revision.isUndefined() ? QJsonValue(0) : revision;
}

std::optional<IslandTask> IslandTaskAdapter::task(std::string_view id) const
{
    // Ids are unique within an accepted snapshot, so an archived match means that none is
    // returned. The caller gets a copy, which outlives the next apply().
    for (const IslandTask& task : m_tasks)
        if (task.id == id && !task.archived)
            return task;
    return std::nullopt;
}

QUrl IslandTaskAdapter::attachmentURL(const IslandAttachment& attachment)
{
    const std::string& path = attachment.path;
    // A relative path would depend on the working directory, and a NUL would end the path early in
    // C file calls.
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos)
        throw IslandError(kAttachmentUnresolved);
    return QUrl::fromLocalFile(QString::fromStdString(path));
}

} // namespace corvane
