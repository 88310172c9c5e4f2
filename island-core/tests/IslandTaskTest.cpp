/*
 * Pins the value layer of island tasks: status strings and the completion toggle, equality of work
 * links, the positional order of the task constructor, and the text an error carries. The tests
 * share no state and build their values in place, so a failure points at one conversion or one
 * constructor argument.
 */
#include "island-core/IslandError.h"
#include "island-core/IslandTask.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(WorkflowTest, RawValuesRoundTripExactly)
{
    EXPECT_EQ(workflowFromRawValue("pending_confirmation"), Workflow::pendingConfirmation);
    EXPECT_EQ(workflowRawValue(Workflow::pendingConfirmation), "pending_confirmation");
    // Matching is exact: the enumerator's spelling, another letter case, an empty string and a
    // leading space each give nullopt instead of the nearest status.
    for (const char* refused : {"pendingConfirmation", "Inbox", "DONE", "", " done"})
        EXPECT_EQ(workflowFromRawValue(refused), std::nullopt) << refused;
    for (Workflow status : kAllWorkflows)
        EXPECT_EQ(workflowFromRawValue(workflowRawValue(status)), status);
}

TEST(WorkflowTest, OrderTitlesAndCompletionToggle)
{
    ASSERT_EQ(kAllWorkflows.size(), 4u);
    EXPECT_EQ(kAllWorkflows[0], Workflow::inbox);
    EXPECT_EQ(kAllWorkflows[3], Workflow::done);
    EXPECT_EQ(workflowTitle(Workflow::inbox), "收件箱");
    EXPECT_EQ(workflowTitle(Workflow::processing), "修改中");
    EXPECT_EQ(workflowTitle(Workflow::pendingConfirmation), "待确认");
    EXPECT_EQ(workflowTitle(Workflow::done), "已完成");
    EXPECT_EQ(completionToggle(Workflow::inbox), Workflow::done);
    EXPECT_EQ(completionToggle(Workflow::processing), Workflow::done);
    EXPECT_EQ(completionToggle(Workflow::pendingConfirmation), Workflow::done);
    // Toggling is not an undo: inbox goes to done and done goes to processing, so two toggles
    // leave an inbox task in processing.
    EXPECT_EQ(completionToggle(Workflow::done), Workflow::processing);
}

TEST(WorkLinkTest, EqualityComparesAllThreeFields)
{
    const WorkLink plain(QByteArray("bm"), "a.fig", std::nullopt);
    EXPECT_EQ(plain, WorkLink(QByteArray("bm"), "a.fig", std::nullopt));
    // Each unequal pair differs in one field, so leaving that field out of the comparison fails
    // here; an absent third value also differs from a present one.
    EXPECT_NE(plain, WorkLink(QByteArray("bm"), "a.fig", std::string("1:2")));
    EXPECT_NE(WorkLink(QByteArray("bm"), "a.fig", std::string("1:2")),
              WorkLink(QByteArray("bm"), "a.fig", std::string("1:3")));
    EXPECT_NE(plain, WorkLink(QByteArray("bm2"), "a.fig", std::nullopt));
    EXPECT_NE(plain, WorkLink(QByteArray("bm"), "b.fig", std::nullopt));
}

TEST(IslandTaskTest, InitializerTakesTheAdapterOrder)
{
    // Arguments are positional, and neighbours such as 10 and 20 or "sv" and "wv" would still
    // compile if swapped; their different values expose that below.
    const IslandTask task("T1", "title", "project", "requester", "material", Workflow::processing, 10, 20,
                          30.0, true, WorkLink(QByteArray("b"), "n", std::nullopt),
                          {{"A1", "a.png", "/tmp/a.png"}}, std::string("due"), true, "sv", "wv",
                          std::string("2024-03-08"));
    EXPECT_EQ(task.statusVersion, "sv");
    EXPECT_EQ(task.workFileVersion, "wv");
    EXPECT_EQ(task.createdAt, 10);
    EXPECT_EQ(task.activityAt, 20);
    EXPECT_EQ(task.dueAt, 30.0);
    EXPECT_EQ(task.dueDateOnly, "2024-03-08");
    EXPECT_TRUE(task.archived);
    EXPECT_TRUE(task.createdToday);
    EXPECT_EQ(task.attachments.at(0).path, "/tmp/a.png");
}

TEST(IslandErrorTest, DescriptionIsTheMessage)
{
    const IslandError error("文件不可读，请检查权限。");
    EXPECT_STREQ(error.what(), "文件不可读，请检查权限。");
    EXPECT_EQ(describeFailure(error), "文件不可读，请检查权限。");
}

} // namespace
} // namespace corvane
