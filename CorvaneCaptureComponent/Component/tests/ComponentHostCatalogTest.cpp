// The host's catalog and assignment operations over a real store: the catalog
// edit and its refusals, receipts and their limits, moving a host task with a
// repeat-safe operation id, the member and baseline checks, and opening the
// material manager.

#include "CorvaneCaptureComponent/Component/tests/HostOperationsFixture.h"

#include "CorvaneCaptureComponent/Component/ComponentHostText.h"

#include "platform/Uuid.h"

#include <QJsonArray>

namespace corvane::test {
namespace {

// params with key set to value, or without key when value is undefined.
QJsonObject withValue(QJsonObject params, const char* key, const QJsonValue& value)
{
    // Because params comes in by value, a shared base object such as good keeps its keys while
    // each table row gets its own altered copy.
    if (value.isUndefined())
        params.remove(QLatin1String(key));
    else
        params.insert(QLatin1String(key), value);
    return params;
}

// The one answer for two situations: parameters of the wrong shape (missing, empty, too long,
// wrong type) and a well-formed id that matches no capture. The tests compare the whole text, so
// rewording it in the component means changing it here too.
const char* const kMissing = "截图记录不存在或已撤销。";
const char* const kClosed = "组件正在关闭或已经关闭。";

// Adds a ready-made host task to the shared fixture. Tests that need it call twoCaptureTask()
// first, since assignment() reads the ids, the revision and the task group that this setup
// produces; the others call makeRecording() themselves.
class ComponentHostCatalogTest : public HostOperationsFixture {
protected:
    // Two captures of one deliverable, grouped by the host as task "H".
    void twoCaptureTask()
    {
        makeRecording();
        m_catalog = catalog();
        m_a = importOne(1700000000.0);
        m_b = importOne(1700000100.0);
        assign(m_a, m_catalog.project, m_catalog.material);
        assign(m_b, m_catalog.project, m_catalog.material);
        hostTask("H", {m_a, m_b});
        // Drops whatever the setup reported, so that a later size of 1 or an empty list speaks of
        // the tested call alone.
        m_changes.clear();
    }

    // Builds a request that matches the current state: revision and task group are read at the
    // moment of the call. Any commit after that makes the object stale, so tests that need a valid
    // baseline call this again. Without a material the key is left out entirely, which the
    // component takes as clearing the task's material.
    QJsonObject assignment(const std::optional<std::string>& material)
    {
        QJsonObject params{{"captureID", QString::fromStdString(m_a)},
                           {"hostTaskID", "H"},
                           {"captureIDs", QJsonArray{QString::fromStdString(m_a), QString::fromStdString(m_b)}},
                           {"expectedRevision", static_cast<qint64>(revision())},
                           {"taskGroupID", QString::fromStdString(groupOf(m_a))}};
        if (material)
            params.insert("materialID", QString::fromStdString(*material));
        return params;
    }

    Catalog m_catalog;
    std::string m_a;
    std::string m_b;
};

// Covers an unknown edit, a real one and its replay. The answer to an edit carries the new id and
// the operation id next to the whole catalog, so a caller can find its project without a second
// read.
TEST_F(ComponentHostCatalogTest, CatalogEditAnswersThePresentationWithItsIds)
{
    makeRecording();
    const QJsonObject before = m_component->catalog().presentation();
    EXPECT_TRUE(before.contains("catalog"));
    EXPECT_TRUE(before.contains("revision"));

    // The kind of edit is refused even though the operation id is fresh and valid, and the empty
    // change list shows that no listener was told of it.
    EXPECT_EQ(failureOf([&] { m_component->catalog().configure("deleteProject", {{"id", "P"}}, newUuid(), {}); }),
              invalidRecord("不支持的目录操作"));
    EXPECT_TRUE(m_changes.empty());

    const std::string operation = newUuid();
    const QJsonObject answer = m_component->catalog().configure("project", {{"name", "夏季活动"}}, operation, {});
    const QString id = answer.value("id").toString();
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(answer.value("operationID").toString().toStdString(), operation);
    // The position of the new project in the list is left open; it only has to be listed under the
    // id from the answer.
    bool listed = false;
    for (const QJsonValue& project : answer.value("catalog").toObject().value("projects").toArray())
        listed = listed || project.toObject().value("id").toString() == id;
    EXPECT_TRUE(listed);
    EXPECT_EQ(m_changes.size(), 1u);

    // A replay answers the stored id without a second project.
    const QJsonObject replay = m_component->catalog().configure("project", {{"name", "夏季活动"}}, operation, {});
    EXPECT_EQ(replay.value("id").toString(), id);
    // The equal id alone would not rule out a duplicate entry, so the list lengths are compared as
    // well.
    EXPECT_EQ(replay.value("catalog").toObject().value("projects").toArray().size(),
              answer.value("catalog").toObject().value("projects").toArray().size());
}

TEST_F(ComponentHostCatalogTest, ReceiptParametersAndTheirLimits)
{
    twoCaptureTask();
    const QJsonArray members{QString::fromStdString(m_a), QString::fromStdString(m_b)};
    // The longest accepted id, made of a character outside ASCII. It takes three bytes in UTF-8,
    // so this id is 768 bytes long and passes, while the 257 ASCII letters in the table are
    // refused at 257 bytes: the limit counts characters, not bytes.
    const QJsonObject good{{"operationID", QString(256, QChar(u'界'))},
                           {"fingerprint", "f"},
                           {"hostTaskID", "H"},
                           {"captureIDs", members}};
    // An operation nobody has recorded is a normal answer, not a failure.
    EXPECT_EQ(m_component->catalog().assignmentReceipt(good), QJsonObject({{"found", false}}));

    struct Row {
        const char* name;
        const char* key;
        QJsonValue value; // Undefined: removed
        std::string failure;
    };
    // Each row changes one key of good, so the failure can be traced to that key. The first eight
    // break the shape of the parameters. The last two are well formed and fail later, when the
    // list is compared with the host's grouping: H holds two captures, and H2 does not hold these.
    const Row rows[] = {
        {"operation id of 257 characters", "operationID", QString(257, QChar(u'a')), kMissing},
        {"empty operation id", "operationID", QString(), kMissing},
        {"operation id a number", "operationID", 5, kMissing},
        {"no fingerprint", "fingerprint", QJsonValue(QJsonValue::Undefined), kMissing},
        {"empty fingerprint", "fingerprint", QString(), kMissing},
        {"host task a number", "hostTaskID", 1, kMissing},
        {"empty member list", "captureIDs", QJsonArray{}, kMissing},
        {"member not a text", "captureIDs", QJsonArray{1}, kMissing},
        {"one member too few", "captureIDs", QJsonArray{QString::fromStdString(m_a)},
         invalidRecord("需求成员已变化，请重新打开")},
        {"another host task", "hostTaskID", "H2", invalidRecord("需求成员已变化，请重新打开")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QJsonObject params = withValue(good, row.key, row.value);
        EXPECT_EQ(failureOf([&] { m_component->catalog().assignmentReceipt(params); }), row.failure);
    }

    // The lookup answers while the component closes and after.
    bool closed = false;
    // The flag is asserted right after the call, so the test relies on close() running its
    // callback before it returns.
    m_component->close([&](bool done) { closed = done; });
    ASSERT_TRUE(closed);
    EXPECT_EQ(m_component->catalog().assignmentReceipt(good), QJsonObject({{"found", false}}));
    EXPECT_EQ(failureOf([&] { m_component->catalog().assignHostTask(assignment(std::nullopt)); }), kClosed);
}

// Fixes the order of the checks: shape of the parameters first, then whether the component is
// closed. The same good request is altered for the rows and later sent unaltered.
TEST_F(ComponentHostCatalogTest, AssignmentParametersAreCheckedBeforeTheStore)
{
    twoCaptureTask();
    const QJsonObject good = assignment(m_catalog.material);
    struct Row {
        const char* name;
        const char* key;
        QJsonValue value;
    };
    // The revision must be a whole JSON number: the text "12" is not converted and 1.5 is not
    // rounded.
    const Row rows[] = {
        {"no expected revision", "expectedRevision", QJsonValue(QJsonValue::Undefined)},
        {"revision as text", "expectedRevision", "12"},
        {"revision with a fraction", "expectedRevision", 1.5},
        {"no capture", "captureID", QJsonValue(QJsonValue::Undefined)},
        {"no host task", "hostTaskID", QJsonValue(QJsonValue::Undefined)},
        {"members not a list", "captureIDs", "a"},
        {"no task group", "taskGroupID", QJsonValue(QJsonValue::Undefined)},
    };
    // Closed: a parameter refusal still comes first, so nothing was read.
    bool closed = false;
    // The rows run while the component is still open; the close follows the loop.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QJsonObject params = withValue(good, row.key, row.value);
        EXPECT_EQ(failureOf([&] { m_component->catalog().assignHostTask(params); }), kMissing);
    }
    m_component->close([&](bool done) { closed = done; });
    ASSERT_TRUE(closed);
    // The two calls after the close belong together. The incomplete request still gets the
    // parameter message and the complete one gets the closed message, which shows which check
    // comes first.
    QJsonObject noRevision = good;
    noRevision.remove("expectedRevision");
    EXPECT_EQ(failureOf([&] { m_component->catalog().assignHostTask(noRevision); }), kMissing);
    EXPECT_EQ(failureOf([&] { m_component->catalog().assignHostTask(good); }), kClosed);
}

// Separates two refusals. The member message means that the request's list differs from the host's
// grouping; the baseline message means that the revision or task group in the request no longer
// fits the store.
TEST_F(ComponentHostCatalogTest, MembersAndBaselineRefusals)
{
    twoCaptureTask();
    // Imported but not yet given to H, so naming it in the request makes the list one too long for
    // the host's grouping.
    const std::string third = importOne(1700000200.0);
    m_changes.clear();
    const std::string changedMembers = invalidRecord("需求成员已变化，请重新打开");
    const std::string changedBaseline = invalidRecord("任务归属或成员已变化，输入已保留，请重新打开核对");
    const std::int64_t before = revision();

    struct Row {
        const char* name;
        std::function<void(QJsonObject&)> edit;
        std::string failure;
    };
    // The edits capture locals and members by reference and run inside this test only. The
    // expected texts show where each one stops: the first three at the host's member list, the
    // fourth at the capture lookup, the last two at the baseline.
    const Row rows[] = {
        {"one capture too many",
         [&](QJsonObject& p) {
             p["captureIDs"] = QJsonArray{QString::fromStdString(m_a), QString::fromStdString(m_b),
                                          QString::fromStdString(third)};
         },
         changedMembers},
        {"one capture too few", [&](QJsonObject& p) { p["captureIDs"] = QJsonArray{QString::fromStdString(m_a)}; },
         changedMembers},
        {"another host task", [&](QJsonObject& p) { p["hostTaskID"] = "H2"; }, changedMembers},
        {"unknown capture", [&](QJsonObject& p) { p["captureID"] = QString::fromStdString(newUuid()); }, kMissing},
        {"stale revision", [&](QJsonObject& p) { p["expectedRevision"] = static_cast<qint64>(before - 1); },
         changedBaseline},
        {"another task group", [&](QJsonObject& p) { p["taskGroupID"] = "material:other"; }, changedBaseline},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Built anew for every row, so one row's edit does not leak into the next. As no refusal
        // commits anything, the revision read here stays equal to before.
        QJsonObject params = assignment(std::nullopt);
        row.edit(params);
        EXPECT_EQ(failureOf([&] { m_component->catalog().assignHostTask(params); }), row.failure);
    }

    // The host adds the third capture, but the store still groups it apart.
    m_component->hostGrouping().assign(third, "H");
    // The host now agrees with all three ids, so the member check passes. The store's group still
    // has two captures, and the request fails one step later with the baseline message.
    QJsonObject params = assignment(std::nullopt);
    params["captureIDs"] = QJsonArray{QString::fromStdString(m_a), QString::fromStdString(m_b),
                                      QString::fromStdString(third)};
    EXPECT_EQ(failureOf([&] { m_component->catalog().assignHostTask(params); }), changedBaseline);

    // The host's regrouping of the third capture does not touch the store's revision either, so
    // one comparison covers the rows and the last call.
    EXPECT_EQ(revision(), before);
    EXPECT_TRUE(m_changes.empty());
    EXPECT_EQ(record(m_a).assignment->materialID, m_catalog.material);
}

TEST_F(ComponentHostCatalogTest, AssignmentWithOperationIdIsAnsweredFromItsReceipt)
{
    twoCaptureTask();
    // A second material in the same project, so the assignment has something to change and the
    // result differs from the setup.
    const std::string other = material(m_catalog.project, "活动横幅");
    QJsonObject params = assignment(other);
    params["operationID"] = QString::fromStdString(newUuid());
    params["fingerprint"] = "fp-1";

    // An operation id without fingerprint fails at the replay, before the store.
    QJsonObject unsigned_ = params;
    // The fingerprint becomes mandatory once an operation id is given; requests without an
    // operation id are accepted without one.
    unsigned_.remove("fingerprint");
    EXPECT_EQ(failureOf([&] { m_component->catalog().assignHostTask(unsigned_); }), kMissing);

    const QJsonObject receipt = m_component->catalog().assignHostTask(params);
    EXPECT_EQ(receipt.value("found"), true);
    EXPECT_EQ(receipt.value("committed"), true);
    EXPECT_EQ(receipt.value("operationID"), params.value("operationID"));
    EXPECT_EQ(receipt.value("superseded"), false);
    EXPECT_EQ(record(m_a).assignment->materialID, other);
    EXPECT_EQ(record(m_b).assignment->materialID, other);
    EXPECT_EQ(m_changes.size(), 1u);

    // The same request again (its baseline now stale) is the stored receipt, no change.
    const std::int64_t after = revision();
    // params still carries the revision from before the first commit. Were the receipt not looked
    // up ahead of the baseline check, this call would fail as stale.
    EXPECT_EQ(m_component->catalog().assignHostTask(params), receipt);
    EXPECT_EQ(revision(), after);
    EXPECT_EQ(m_changes.size(), 1u);

    // The same operation id for other content is refused by the store.
    QJsonObject reused = params;
    // Material, members and operation id stay the same, so the refusal rests on the fingerprint
    // alone.
    reused["fingerprint"] = "fp-2";
    EXPECT_EQ(failureOf([&] { m_component->catalog().assignHostTask(reused); }),
              invalidRecord("归属操作标识已用于其他内容"));
}

TEST_F(ComponentHostCatalogTest, AssignmentWithoutMaterialClearsTheTask)
{
    twoCaptureTask();
    // With no operation id there is no receipt to return, just the plain confirmation. Both
    // captures are cleared in one commit, hence a single change.
    EXPECT_EQ(m_component->catalog().assignHostTask(assignment(std::nullopt)), QJsonObject({{"committed", true}}));
    EXPECT_FALSE(record(m_a).assignment->materialID);
    EXPECT_FALSE(record(m_b).assignment->materialID);
    EXPECT_EQ(m_changes.size(), 1u);
}

TEST_F(ComponentHostCatalogTest, AMistypedChoiceIsRefusedRatherThanTakenAsNone)
{
    twoCaptureTask();
    const std::int64_t before = revision();
    // A material given as a number once cleared the task's material.
    const std::vector<std::pair<const char*, QJsonValue>> rows = {
        {"materialID", 5}, {"materialID", QJsonObject{}}, {"createName", QJsonArray{"海报"}},
        {"projectID", true}, {"creationRequesterID", 1.5}, {"fingerprint", 7},
    };
    for (const auto& [key, value] : rows) {
        QJsonObject params = assignment(m_catalog.material);
        params.insert(key, value);
        // The message ends with the offending key, so the expected text is put together per row.
        EXPECT_EQ(failureOf([&] { m_component->catalog().assignHostTask(params); }),
                  std::string("参数类型无效：") + key)
            << key;
    }
    EXPECT_EQ(revision(), before);
    EXPECT_EQ(record(m_a).assignment->materialID, m_catalog.material);
    EXPECT_TRUE(m_changes.empty());
    // null still means none.
    QJsonObject cleared = assignment(std::nullopt);
    cleared.insert("materialID", QJsonValue::Null);
    EXPECT_EQ(m_component->catalog().assignHostTask(cleared), QJsonObject({{"committed", true}}));
    EXPECT_FALSE(record(m_a).assignment->materialID);
}

TEST_F(ComponentHostCatalogTest, MaterialManagerOpenings)
{
    makeRecording();
    // Opened without a project the manager is not limited to materials; with a project it is.
    // Neither way carries a session, which only the creator below hands over.
    m_component->catalog().showMaterialManager(std::nullopt);
    m_component->catalog().showMaterialManager(std::string("P1"));
    ASSERT_EQ(m_openings.size(), 2u);
    EXPECT_FALSE(m_openings[0].projectID);
    EXPECT_FALSE(m_openings[0].materialOnly);
    EXPECT_FALSE(m_openings[0].session);
    EXPECT_EQ(m_openings[1].projectID, "P1");
    EXPECT_TRUE(m_openings[1].materialOnly);

    // Without an opener the component's manager window shows it.
    m_callbacks.materialManagerOpener = nullptr;
    // The component is built again because the changed callbacks have to be in place when make()
    // creates it.
    m_component.reset();
    make();
    m_component->catalog().showMaterialManager(std::string("P1"));
    EXPECT_EQ(m_manager->shows, 1);
    EXPECT_EQ(m_manager->shownProject, "P1");
    EXPECT_TRUE(m_manager->compact);
    EXPECT_FALSE(m_manager->session);
}

// The creator runs the same kind of checks as an assignment before anything opens, then hands the
// opener a session that is tied to the component's lifetime.
TEST_F(ComponentHostCatalogTest, HostMaterialCreatorChecksAndSession)
{
    twoCaptureTask();
    const std::set<std::string> members{m_a, m_b};
    const std::string group = groupOf(m_a);
    const std::string changedBaseline = invalidRecord("任务归属或成员已变化，输入已保留，请重新打开核对");
    const std::string changedMembers = invalidRecord("需求成员已变化，请重新打开");
    struct Row {
        const char* name;
        std::string capture;
        std::string host;
        std::set<std::string> members;
        std::int64_t revision;
        std::string group;
        std::string failure;
    };
    const std::int64_t now = revision();
    // The revision has to match exactly: one ahead of the store is refused here just as one behind
    // is in the assignment test. A capture outside its own member list counts as a baseline
    // failure, a foreign host task as a member failure.
    const Row rows[] = {
        {"unknown capture", newUuid(), "H", members, now, group, kMissing},
        {"stale revision", m_a, "H", members, now + 1, group, changedBaseline},
        {"other group", m_a, "H", members, now, "capture:x", changedBaseline},
        {"capture not a member", m_a, "H", {m_b}, now, group, changedBaseline},
        {"other host task", m_a, "H2", members, now, group, changedMembers},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(failureOf([&] {
                      m_component->catalog().showHostMaterialCreator({.captureID = row.capture,
                                                            .hostID = row.host,
                                                            .members = row.members,
                                                            .revision = row.revision,
                                                            .group = row.group},
                                                           [] {});
                  }),
                  row.failure);
    }
    EXPECT_TRUE(m_openings.empty());

    int finished = 0;
    m_component->catalog().showHostMaterialCreator(
        {.captureID = m_a, .hostID = "H", .members = members, .revision = now, .group = group}, [&] { ++finished; });
    ASSERT_EQ(m_openings.size(), 1u);
    // Kept by reference until after the close. Adding another opening in between could invalidate
    // it; the remaining calls are refused and add none.
    ManagerOpening& opening = m_openings[0];
    // The request names no project, so the opening's project comes from the capture's current
    // assignment.
    EXPECT_EQ(opening.projectID, m_catalog.project);
    EXPECT_TRUE(opening.materialOnly);
    ASSERT_TRUE(opening.onFinish);
    // The test plays the window's part here: the opener only received the callback, and the
    // caller's function runs once when it is invoked.
    opening.onFinish();
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(opening.session);
    EXPECT_TRUE(isUuid(opening.session->target.operationID));
    EXPECT_NE(opening.session->sessionID, opening.session->target.operationID);

    bool closed = false;
    m_component->close([&](bool done) { closed = done; });
    ASSERT_TRUE(closed);
    // The session object outlives the close in the hands of the window, and its operations then
    // report the closed component instead of going on.
    EXPECT_EQ(failureOf([&] { opening.session->operations.validate(opening.session->target); }), kClosed);
    EXPECT_EQ(failureOf([&] {
                  m_component->catalog().showHostMaterialCreator(
                      {.captureID = m_a, .hostID = "H", .members = members, .revision = now, .group = group}, [] {});
              }),
              kClosed);
    EXPECT_EQ(failureOf([&] { m_component->catalog().showMaterialManager(std::nullopt); }), kClosed);
}

} // namespace
} // namespace corvane::test
