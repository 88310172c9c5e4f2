/*
 * Checks how host snapshots in JSON become the typed task rows held by an adapter. A snapshot
 * first passes the revision test, which silently drops older ones, and then the checks of the task
 * list, which throw an IslandError and leave rows and revision as they were. Within an accepted
 * list, malformed optional fields fall back to defaults, apart from the due day, which can refuse
 * the whole snapshot. Date parsing and the conversion of attachment paths are static helpers and
 * are tested without an adapter.
 */
#include "CorvaneIsland/Runtime/IslandTaskAdapter.h"

#include "island-core/IslandError.h"
#include "platform/Time.h"
#include "RuntimeTestSupport.h"

#include <QJsonArray>

namespace corvane::test {
namespace {

// Refusals are told apart by their exact text, so a change of wording in the adapter must be
// repeated here.
const char* const kIdentity = "主体任务快照标识或状态无效；保留上次有效视图。";
const char* const kDue = "交期精度格式无效；保留上次有效视图。";
const char* const kMissing = "主体任务快照缺少 tasks。";

// An Undefined revision leaves the key out, which the adapter treats differently from a number or
// a string.
QJsonObject tasksSnapshot(const QJsonArray& tasks, QJsonValue revision = QJsonValue(QJsonValue::Undefined))
{
    QJsonObject object;
    object.insert("tasks", tasks);
    if (!revision.isUndefined())
        object.insert("revision", revision);
    return object;
}

// Gives the empty string when the snapshot was taken or quietly dropped as old, so callers that
// need to tell these apart must look at the rows.
std::string applyError(IslandTaskAdapter& adapter, const QJsonObject& snapshot)
{
    try {
        adapter.apply(snapshot);
    } catch (const IslandError& error) {
        return error.message();
    }
    return "";
}

// Works on its own copy, so calls can be nested to change several fields of one task without
// touching the original.
QJsonObject with(QJsonObject object, const char* key, QJsonValue value)
{
    object.insert(key, value);
    return object;
}

struct RefusalCase {
    const char* name;
    QJsonValue tasks;
    const char* message;
};

// Each case starts from a fresh adapter holding T1 at revision 7. The bad snapshot carries 8,
// because an older number would be dropped without an error and the list would never be checked.
TEST(IslandTaskAdapter, RefusedSnapshotsKeepThePreviousRows)
{
    const QJsonObject good = task("T1");
    // One bad task refuses the whole list, even next to a good one. The last row has both a bad
    // status and a bad day and expects the identity message, which fixes the order of the two
    // checks.
    const std::vector<RefusalCase> cases = {
        {"tasks missing", QJsonValue(QJsonValue::Undefined), kMissing},
        {"tasks not a list", QJsonValue("x"), kMissing},
        {"a list with a number", QJsonArray{good, 3}, kMissing},
        {"empty id", QJsonArray{task("")}, kIdentity},
        {"duplicate id", QJsonArray{task("A"), task("A")}, kIdentity},
        {"camel-case status", QJsonArray{task("A", "pendingConfirmation")}, kIdentity},
        {"title not a string", QJsonArray{with(task("A"), "title", 3)}, kIdentity},
        {"id a number", QJsonArray{with(task("A"), "id", 5)}, kIdentity},
        {"no such day", QJsonArray{with(with(task("A"), "dueDateOnly", "2026-02-30"), "dueAt", "2026-02-27T16:00:00.000Z")}, kDue},
        {"day without dueAt", QJsonArray{with(task("A"), "dueDateOnly", "2026-02-27")}, kDue},
        {"day a number", QJsonArray{with(with(task("A"), "dueDateOnly", 20260227), "dueAt", "2026-02-27T16:00:00.000Z")}, kDue},
        {"bad status before bad day", QJsonArray{with(with(task("A", "later"), "dueDateOnly", "x"), "dueAt", "y")}, kIdentity},
    };
    for (const RefusalCase& row : cases) {
        IslandTaskAdapter adapter;
        adapter.apply(tasksSnapshot(QJsonArray{good}, 7));
        QJsonObject snapshot;
        if (!row.tasks.isUndefined())
            snapshot.insert("tasks", row.tasks);
        snapshot.insert("revision", 8);
        EXPECT_EQ(applyError(adapter, snapshot), row.message) << row.name;
        ASSERT_EQ(adapter.tasks().size(), 1u) << row.name;
        EXPECT_EQ(adapter.tasks()[0].id, "T1") << row.name;
        EXPECT_EQ(adapter.revision(), QJsonValue(7)) << row.name;
    }
}

// Numbers are compared only when both the held and the new revision are numeric. The steps build
// on one adapter, so their order matters.
TEST(IslandTaskAdapter, RevisionRules)
{
    IslandTaskAdapter adapter;
    EXPECT_EQ(adapter.revision(), QJsonValue(0));
    adapter.apply(tasksSnapshot(QJsonArray{task("A")}, 7));
    // Older: no error even without tasks, nothing changes.
    adapter.apply(tasksSnapshot(QJsonArray{}, 6));
    QJsonObject noTasks;
    noTasks.insert("revision", 6);
    // The revision is tested before the tasks key, so an old snapshot without tasks is dropped
    // instead of being refused.
    EXPECT_NO_THROW(adapter.apply(noTasks));
    EXPECT_EQ(adapter.tasks().size(), 1u);
    // Equal is taken.
    adapter.apply(tasksSnapshot(QJsonArray{task("B")}, 7));
    EXPECT_EQ(adapter.tasks()[0].id, "B");
    // A string revision is kept as sent; then any snapshot is taken.
    adapter.apply(tasksSnapshot(QJsonArray{task("C")}, "7"));
    EXPECT_EQ(adapter.revision(), QJsonValue("7"));
    adapter.apply(tasksSnapshot(QJsonArray{task("D")}, 1));
    // Revision 1 is taken after "7", because a held string gives no number to compare with.
    EXPECT_EQ(adapter.tasks()[0].id, "D");
    // Absent: taken, held revision 0.
    adapter.apply(tasksSnapshot(QJsonArray{task("E")}));
    // A missing revision also resets the held one, here from 1 to 0, so numbering can start
    // afresh.
    EXPECT_EQ(adapter.revision(), QJsonValue(0));
    EXPECT_EQ(adapter.tasks()[0].id, "E");
}

// Task A carries well-formed optional fields beside one incomplete attachment; task B carries
// malformed ones. Neither may cause a refusal: what cannot be read is dropped or gets its default.
TEST(IslandTaskAdapter, LenientFields)
{
    QJsonObject full = task("A", "pending_confirmation", "海报");
    full.insert("attachments", QJsonArray{QJsonObject{{"id", "a1"}, {"name", "1.png"}, {"path", "/tmp/1.png"}},
                                          QJsonObject{{"id", "a2"}},
                                          QJsonObject{{"id", "a3"}, {"name", "3.png"}}});
    full.insert("workFile", QJsonObject{{"bookmark", "AAEC"}, {"name", "稿.psd"}, {"identity", "1:2"}});
    full.insert("dueDateOnly", "2026-02-27");
    full.insert("dueAt", "2026-02-27T16:00:00.000Z");
    full.insert("createdAt", "2026-02-01T08:00:00Z");
    full.insert("project", "春节");
    full.insert("archived", true);
    full.insert("todayBucket", "due");
    full.insert("createdToday", true);
    full.insert("statusVersion", "s3");
    full.insert("workFileVersion", "w2");

    QJsonObject sparse = task("B");
    // A bookmark that is not Base64 costs the whole work file, even though its name is fine.
    sparse.insert("workFile", QJsonObject{{"bookmark", "not base64!"}, {"name", "x"}});
    // Null counts as no due day, unlike a number, which refuses the snapshot.
    sparse.insert("dueDateOnly", QJsonValue(QJsonValue::Null));
    sparse.insert("requester", 5);
    sparse.insert("archived", "yes");

    IslandTaskAdapter adapter;
    adapter.apply(tasksSnapshot(QJsonArray{full, sparse}));
    const IslandTask& a = adapter.tasks()[0];
    EXPECT_EQ(a.status, Workflow::pendingConfirmation);
    // The attachment a2 has no name and is left out. The attachment a3 lacks just its path and is
    // kept with an empty one.
    ASSERT_EQ(a.attachments.size(), 2u);
    EXPECT_EQ(a.attachments[0].path, "/tmp/1.png");
    EXPECT_EQ(a.attachments[1].id, "a3");
    EXPECT_EQ(a.attachments[1].path, "");
    ASSERT_TRUE(a.workFile);
    // AAEC decodes to the bytes 0, 1 and 2. The length is given because the first byte is zero and
    // would otherwise end the literal.
    EXPECT_EQ(a.workFile->bookmark, QByteArray("\x00\x01\x02", 3));
    EXPECT_EQ(a.workFile->identity, std::optional<std::string>("1:2"));
    EXPECT_EQ(a.dueDateOnly, std::optional<std::string>("2026-02-27"));
    // 2026-02-01T08:00:00Z without a fraction is read by the second parser.
    EXPECT_DOUBLE_EQ(a.createdAt, 1769932800.0 - kReferenceDateOffsetSeconds);
    EXPECT_DOUBLE_EQ(a.activityAt, a.createdAt);
    EXPECT_TRUE(a.archived);
    EXPECT_EQ(a.todayBucket, std::optional<std::string>("due"));
    EXPECT_EQ(a.statusVersion, "s3");

    const IslandTask& b = adapter.tasks()[1];
    EXPECT_FALSE(b.workFile);
    EXPECT_FALSE(b.dueDateOnly);
    EXPECT_EQ(b.requester, "");
    EXPECT_FALSE(b.archived);
    // A task without a creation date gets the distant past instead of being refused.
    EXPECT_EQ(b.createdAt, kDistantPast);
    EXPECT_EQ(b.activityAt, kDistantPast);

    // An archived task is held and counted but not found.
    EXPECT_FALSE(adapter.task("A"));
    EXPECT_TRUE(adapter.task("B"));
}

// Text with a T separator and a zone is accepted, with or without a fraction. An offset is
// applied: 16:00 at +08:00 is the same instant as 08:00Z. A space as separator, empty text and a
// bare number give no date.
TEST(IslandTaskAdapter, Dates)
{
    struct Row {
        QJsonValue value;
        std::optional<double> seconds; // since 1970
    };
    const std::vector<Row> rows = {
        {"2026-02-01T08:00:00.250Z", 1769932800.25},
        {"2026-02-01T16:00:00.000+08:00", 1769932800.0},
        {"2026-02-01T08:00:00Z", 1769932800.0},
        {"2026-02-01 08:00:00Z", std::nullopt},
        {"", std::nullopt},
        {1769932800, std::nullopt},
    };
    for (const Row& row : rows) {
        const auto parsed = IslandTaskAdapter::parseDate(row.value);
        ASSERT_EQ(parsed.has_value(), row.seconds.has_value()) << row.value.toVariant().toString().toStdString();
        if (row.seconds) {
            // The parser counts seconds from the reference date, so the offset is added back
            // before comparing with seconds since 1970.
            EXPECT_NEAR(*parsed + kReferenceDateOffsetSeconds, *row.seconds, 1e-6);
        }
    }
}

// A usable path is absolute and free of zero bytes; a space is fine. An empty path, which the
// adapter lets through for attachments without one, is refused at this point.
TEST(IslandTaskAdapter, AttachmentURL)
{
    EXPECT_EQ(IslandTaskAdapter::attachmentURL({"a", "n", "/tmp/x y.png"}), QUrl::fromLocalFile("/tmp/x y.png"));
    // The length of 8 keeps the zero byte and the b after it. Without it the text would end at
    // /tmp/a, a valid path.
    for (const std::string& path : {std::string(""), std::string("tmp/x"), std::string("/tmp/a\0b", 8)}) {
        try {
            IslandTaskAdapter::attachmentURL({"a", "n", path});
            // Reached when nothing was thrown. The failure is not fatal, so the remaining paths
            // are still tried.
            ADD_FAILURE() << "accepted " << path;
        } catch (const IslandError& error) {
            EXPECT_EQ(error.message(), "附件尚未解析，请在主体中打开任务重试。");
        }
    }
}

} // namespace
} // namespace corvane::test
