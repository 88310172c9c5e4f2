// The host's context as the editor keeps it: staleness within a mutation
// session, maps replaced or kept, the field and mutation contracts, the
// window placement, and the status exchange's checks and replies.

#include "CorvaneCaptureComponent/Editor/EditorHostContext.h"

#include <gtest/gtest.h>

#include <QJsonArray>

namespace corvane {
namespace {

// Drives EditorHostState with hand-built JSON, no window or page involved, and checks either its
// fields after apply or the objects the status functions return. Each test starts with a fresh
// host, but the calls inside a test build on one another, so their order and revision numbers
// matter. All but the placement test start from context(), which describes a single task, T.
const char* kOperation = "6F9619FF-8B86-D011-B42D-00C04FC964FF";

// The mutation contract has to stay in here for the session to be kept: a later context that names
// a session without the contract leaves the host with none.
QJsonObject context(std::int64_t revision, const char* session)
{
    // The cast picks QJsonValue's qint64 constructor; where std::int64_t is long, the plain value
    // would be ambiguous between the numeric ones.
    return QJsonObject{{"hostRevision", static_cast<qint64>(revision)},
                       {"mutationSession", session},
                       {"taskMutationContract", 1},
                       {"appearance", "dark"},
                       {"statuses", QJsonObject{{"T", "修改中"}}},
                       {"notes", QJsonObject{{"T", "备注"}}},
                       {"taskIDs", QJsonObject{{"T", "H-1"}}}};
}

TEST(EditorHostContext, OlderRevisionOfTheSameSessionIsIgnoredWhole)
{
    EditorHostState host;
    ASSERT_TRUE(host.apply(context(5, "S1"), false, 1117));
    EXPECT_EQ(host.resolvedAppearance, "dark");
    // Two fields differ besides the revision, so a context that was only partly ignored would
    // show.
    QJsonObject older = context(4, "S1");
    older["appearance"] = "light";
    older["statuses"] = QJsonObject{};
    EXPECT_FALSE(host.apply(older, false, 1117));
    EXPECT_EQ(host.hostRevision, 5);
    EXPECT_EQ(host.resolvedAppearance, "dark");
    EXPECT_EQ(host.hostStatuses.at("T"), "修改中");

    // Another session is always taken.
    older["mutationSession"] = "S2";
    // Revisions are compared only within one session, so 4 may follow 5 here.
    EXPECT_TRUE(host.apply(older, false, 1117));
    EXPECT_EQ(host.hostRevision, 4);
    EXPECT_EQ(host.hostMutationSession, "S2");
    EXPECT_EQ(host.resolvedAppearance, "light");
}

TEST(EditorHostContext, MapsReplacedOrKept)
{
    EditorHostState host;
    host.apply(context(1, "S"), false, 0);
    // Newer than revision 1, so it is applied, and what it leaves out shows which maps are emptied
    // and which survive.
    QJsonObject bare{{"hostRevision", 2}, {"mutationSession", "S"}};
    host.apply(bare, true, 0);
    EXPECT_EQ(host.hostNotes.at("T"), "备注"); // notes only ever replaced
    EXPECT_TRUE(host.hostStatuses.empty());
    EXPECT_TRUE(host.hostTaskIDs.empty());
    EXPECT_FALSE(host.hostMutationSession); // no mutation contract
    EXPECT_FALSE(host.stateMessage("T"));
    EXPECT_EQ(host.resolvedAppearance, "dark"); // the mode stays "dark" from before

    // The same fields are sent under contract 2, then 1, and only the second are stored. Neither
    // context carries a revision, yet neither is held back as stale after revision 2.
    QJsonObject fields{{"taskFieldContract", 2}, {"taskFields", QJsonObject{{"T", QJsonObject{{"a", 1}}}}}};
    host.apply(fields, false, 0);
    EXPECT_TRUE(host.hostTaskFields.empty());
    fields["taskFieldContract"] = 1;
    host.apply(fields, false, 0);
    // The extra parentheses keep the macro from splitting the initialiser at its commas.
    EXPECT_EQ(host.hostTaskFields.at("T"), (QJsonObject{{"a", 1}}));

    host.apply(QJsonObject{{"deletedCaptureIDs", QJsonArray{"A", "A", "B"}}}, false, 0);
    EXPECT_EQ(host.trashedCaptures, (std::set<std::string>{"A", "B"}));
}

TEST(EditorHostContext, PlacementOverTheHostWindow)
{
    EditorHostState host;
    host.apply(QJsonObject{{"bounds", QJsonObject{{"x", 100}, {"y", 50}, {"width", 1200}, {"height", 900}}}}, false,
               1117);
    ASSERT_TRUE(host.hostFrame);
    // A 940 by 760 frame centred on the host, with y counted from the other edge of the 1117 high
    // screen: x = 100 + (1200 - 940) / 2 = 230, y = 1117 - 50 - 900 + (900 - 760) / 2 = 237.
    EXPECT_EQ(*host.hostFrame, QRectF(230, 237, 940, 760));
    // Bounds too narrow, and below them bounds without a height, leave the earlier frame in place.
    host.apply(QJsonObject{{"bounds", QJsonObject{{"x", 0}, {"y", 0}, {"width", 48}, {"height", 900}}}}, false, 1117);
    EXPECT_EQ(*host.hostFrame, QRectF(230, 237, 940, 760));
    host.apply(QJsonObject{{"bounds", QJsonObject{{"x", 0}, {"y", 0}, {"width", 500}}}}, false, 1117);
    EXPECT_EQ(*host.hostFrame, QRectF(230, 237, 940, 760));
}

TEST(EditorHostContext, StateMessage)
{
    EditorHostState host;
    host.apply(context(1, "S"), false, 0);
    const QJsonObject message = *host.stateMessage("T");
    // The context gave no status version and no task fields, yet both keys are present, as an
    // empty string and an empty object.
    EXPECT_EQ(message, (QJsonObject{{"type", "hostState"},
                                    {"syncPending", false},
                                    {"status", "修改中"},
                                    {"statusVersion", ""},
                                    {"hostTaskID", "H-1"},
                                    {"mutationSession", "S"},
                                    {"note", "备注"},
                                    {"taskFields", QJsonObject{}}}));
}

TEST(EditorHostContext, StatusRequestChecks)
{
    EditorHostState host;
    host.apply(context(1, "S"), false, 0);
    const QJsonObject good{{"captureID", "T"}, {"taskID", "H-1"}, {"sessionID", "S"}, {"operationID", kOperation},
                           {"status", "done"}};
    EXPECT_TRUE(statusRequestAcceptable(good, std::string("T"), host));
    struct Row {
        const char* name;
        const char* key;
        QJsonValue value;
    };
    // Each row spoils one key of the good request, so a failure points at a single check.
    const std::vector<Row> rows{
        {"other capture", "captureID", "U"},
        {"other host task", "taskID", "H-2"},
        {"other session", "sessionID", "S2"},
        {"operation not a UUID", "operationID", "op-1"},
        {"numeric operation", "operationID", 7},
    };
    for (const Row& row : rows) {
        QJsonObject request = good;
        request[row.key] = row.value;
        EXPECT_FALSE(statusRequestAcceptable(request, std::string("T"), host)) << row.name;
    }
    EXPECT_FALSE(statusRequestAcceptable(good, std::nullopt, host));
    EXPECT_FALSE(statusRequestAcceptable(QJsonValue("text"), std::string("T"), host));
    // The id is echoed although it is no UUID; input that is not an object gets an empty one.
    EXPECT_EQ(statusRefusal(QJsonObject{{"operationID", "op-1"}}),
              (QJsonObject{{"type", "hostStatusResult"},
                           {"operationID", "op-1"},
                           {"ok", false},
                           {"message", "任务状态暂时无法保存，请重新打开核对"}}));
    EXPECT_EQ(statusRefusal(QJsonValue(3))["operationID"], "");
}

TEST(EditorHostContext, StatusReplies)
{
    EditorHostState host;
    host.apply(context(5, "S"), false, 0);
    const QString op = kOperation;
    // Revision 5 equals the host's own and still counts as current; only a lower one is stale.
    QJsonObject result =
        applyStatusReply(QJsonObject{{"status", "done"}, {"revision", 5}, {"statusVersion", "v2"}}, "T", op, host);
    EXPECT_EQ(result, (QJsonObject{{"type", "hostStatusResult"},
                                   {"operationID", op},
                                   {"ok", true},
                                   {"syncPending", false},
                                   {"status", "已完成"},
                                   {"statusVersion", "v2"}}));
    // An older revision changes nothing but is answered with the stored values.
    result = applyStatusReply(QJsonObject{{"status", "inbox"}, {"revision", 4}, {"syncPending", true}}, "T", op, host);
    EXPECT_EQ(result["status"], "已完成");
    EXPECT_EQ(result["statusVersion"], "v2");
    // The pending flag comes from the reply itself, even a stale one.
    EXPECT_EQ(result["syncPending"], true);
    // An unknown status keeps the current label; a task without one becomes the inbox.
    result = applyStatusReply(QJsonObject{{"status", "paused"}, {"revision", 6}}, "T", op, host);
    EXPECT_EQ(result["status"], "已完成");
    // The label survives, but the reply named no version, so the stored v2 is dropped.
    EXPECT_EQ(result["statusVersion"], "");
    result = applyStatusReply(QJsonObject{{"revision", 7}}, "U", op, host);
    EXPECT_EQ(result["status"], "收件箱");
    // The revision belongs to the host, not to a task: a reply for U raises it too.
    EXPECT_EQ(host.hostRevision, 7);
}

} // namespace
} // namespace corvane
