/*
 * Checks which tasks the list queries select and in what order, using small hand-built rows
 * compared by id. Two orders are at work: the recent order puts the newest activity first and then
 * goes by id, while the pending list puts tasks with deadlines ahead of those without. Archived
 * rows drop out of the lists, and done rows stay only in the recent ones.
 */
#include "island-core/TaskQueries.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Sets just what ordering and selection need; tests add a bucket, deadline or flag to the returned
// copy where it matters.
IslandTask row(std::string id, IslandDate activityAt, Workflow status = Workflow::inbox)
{
    IslandTask task;
    task.id = std::move(id);
    task.activityAt = activityAt;
    task.status = status;
    return task;
}

std::vector<std::string> ids(const std::vector<IslandTask>& tasks)
{
    std::vector<std::string> out;
    for (const IslandTask& task : tasks)
        out.push_back(task.id);
    return out;
}

using Ids = std::vector<std::string>;

TEST(TaskQueriesTest, EmptyListGivesEmptyEverywhere)
{
    EXPECT_TRUE(TaskQueries::recent({}, false).empty());
    EXPECT_TRUE(TaskQueries::today({}, 0).empty());
    for (TodayWorkFilter filter : kAllTodayWorkFilters)
        EXPECT_TRUE(todayWorkTasks(filter, {}, 0).empty()) << todayWorkFilterRawValue(filter);
}

TEST(TaskQueriesTest, DoneAndArchivedRows)
{
    // Both rows carry marks that would qualify them for today's filters, so their absence below is
    // due to being done or archived and not to a missing bucket.
    IslandTask done = row("D", 5, Workflow::done);
    done.todayBucket = "overdue";
    done.createdToday = true;
    IslandTask archived = row("A", 9);
    archived.archived = true;
    archived.todayBucket = "due";
    const std::vector<IslandTask> tasks = {done, archived, row("B", 1)};

    // D comes before B because activity 5 is newer than 1. A has the newest activity, 9, and is
    // still left out for being archived.
    EXPECT_EQ(ids(TaskQueries::recent(tasks, false)), (Ids{"D", "B"}));
    // Passing true drops done rows as well.
    EXPECT_EQ(ids(TaskQueries::recent(tasks, true)), (Ids{"B"}));
    EXPECT_EQ(ids(TaskQueries::today(tasks, 0)), Ids{});
    EXPECT_EQ(ids(todayWorkTasks(TodayWorkFilter::recent, tasks, 0)), (Ids{"D", "B"}));
    for (TodayWorkFilter filter : {TodayWorkFilter::pending, TodayWorkFilter::overdue, TodayWorkFilter::dueToday,
                                   TodayWorkFilter::createdToday}) {
        const Ids got = ids(todayWorkTasks(filter, tasks, 0));
        EXPECT_EQ(std::count(got.begin(), got.end(), "D"), 0) << todayWorkFilterRawValue(filter);
        EXPECT_EQ(std::count(got.begin(), got.end(), "A"), 0) << todayWorkFilterRawValue(filter);
    }
}

TEST(TaskQueriesTest, BucketsDecideTheFilters)
{
    IslandTask overdue = row("O", 1, Workflow::pendingConfirmation);
    overdue.todayBucket = "overdue";
    IslandTask due = row("U", 2);
    due.todayBucket = "due";
    // The bucket text for tasks due today is "due"; "dueToday" is the filter's raw value. As a
    // bucket it matches neither the overdue nor the dueToday filter.
    IslandTask misnamed = row("M", 3);
    misnamed.todayBucket = "dueToday";
    IslandTask created = row("C", 4);
    created.createdToday = true;
    IslandTask plain = row("P", 5);
    const std::vector<IslandTask> tasks = {overdue, due, misnamed, created, plain};

    EXPECT_EQ(ids(todayWorkTasks(TodayWorkFilter::overdue, tasks, 0)), (Ids{"O"}));
    EXPECT_EQ(ids(todayWorkTasks(TodayWorkFilter::dueToday, tasks, 0)), (Ids{"U"}));
    EXPECT_EQ(ids(todayWorkTasks(TodayWorkFilter::createdToday, tasks, 0)), (Ids{"C"}));
    // Pending takes each open row whatever its bucket, including one awaiting confirmation. None
    // has a deadline, so activity decides, from 5 down to 1.
    EXPECT_EQ(ids(todayWorkTasks(TodayWorkFilter::pending, tasks, 0)), (Ids{"P", "C", "M", "U", "O"}));
    // Any present bucket counts for today's list, in recent order.
    EXPECT_EQ(ids(TaskQueries::today(tasks, 0)), (Ids{"M", "U", "O"}));
}

TEST(TaskQueriesTest, DueOrderPutsDeadlinesFirstThenActivityThenId)
{
    IslandTask nine = row("N", 1);
    nine.dueAt = 9 * 3600.0;
    IslandTask ten = row("T", 100);
    ten.dueAt = 10 * 3600.0;
    IslandTask openOld = row("X", 5);
    IslandTask openNew = row("Y", 50);
    IslandTask tieB = row("b", 7);
    tieB.dueAt = 11 * 3600.0;
    IslandTask tieA = row("a", 7);
    tieA.dueAt = 11 * 3600.0;
    const std::vector<IslandTask> tasks = {openOld, tieB, ten, openNew, nine, tieA};
    // N precedes T because 9 h is earlier than 10 h, although T is far more recently active. The
    // two 11 h rows also tie on activity, so the id puts a before b. Y and X have no deadline and
    // follow, newest first.
    EXPECT_EQ(ids(todayWorkTasks(TodayWorkFilter::pending, tasks, 0)), (Ids{"N", "T", "a", "b", "Y", "X"}));
}

TEST(TaskQueriesTest, RecentOrderIgnoresDeadlinesAndKeepsEqualIdsStable)
{
    IslandTask fiveMinutes = row("later-id", 1000 - 300);
    IslandTask hour = row("earlier-id", 1000 - 3600);
    // This deadline would put the row first in the pending order, and by id "earlier-id" also
    // sorts first; activity alone explains the result below.
    hour.dueAt = 1.0;
    EXPECT_EQ(ids(TaskQueries::recent({hour, fiveMinutes}, false)), (Ids{"later-id", "earlier-id"}));

    IslandTask first = row("same", 1);
    first.title = "first";
    IslandTask second = row("same", 1);
    second.title = "second";
    // Activity is equal throughout, so "aaa" moves from last to first by id. The two "same" rows
    // tie completely and keep their input order, with titles to tell them apart.
    const auto rows = TaskQueries::recent({first, second, row("aaa", 1)}, false);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "aaa");
    EXPECT_EQ(rows[1].title, "first");
    EXPECT_EQ(rows[2].title, "second");
}

TEST(TaskQueriesTest, IdOrderUsesScalarsAfterNormalization)
{
    // Digits are compared one by one, not as numbers: 1 sorts before 9, so A10 precedes A9.
    EXPECT_TRUE(TaskQueries::idLess("A10", "A9"));
    // U+FF21 (fullwidth A) sorts after U+00E9, whatever the UTF-16 units say.
    EXPECT_TRUE(TaskQueries::idLess("\xC3\xA9", "\xEF\xBC\xA1"));
    // "e" + combining acute is canonically "é": neither is less.
    EXPECT_FALSE(TaskQueries::idLess("e\xCC\x81", "\xC3\xA9"));
    // Both directions are needed: two false answers make the ids equivalent, so sorting leaves
    // such rows in their given order.
    EXPECT_FALSE(TaskQueries::idLess("\xC3\xA9", "e\xCC\x81"));
}

TEST(TodayWorkFilterTest, RawValuesTitlesAndOrder)
{
    // The row order is part of the check, as entry i is compared with kAllTodayWorkFilters[i].
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"pending", "全部待办"}, {"overdue", "已逾期"}, {"dueToday", "今天到期"},
        {"createdToday", "今日新增待办"}, {"recent", "最近任务"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(todayWorkFilterRawValue(kAllTodayWorkFilters[i]), expected[i].first);
        EXPECT_EQ(todayWorkFilterTitle(kAllTodayWorkFilters[i]), expected[i].second);
        EXPECT_EQ(todayWorkFilterFromRawValue(expected[i].first), kAllTodayWorkFilters[i]);
    }
    // "due" is a bucket name and not a filter's raw value, and matching is case-sensitive.
    EXPECT_EQ(todayWorkFilterFromRawValue("due"), std::nullopt);
    EXPECT_EQ(todayWorkFilterFromRawValue("Recent"), std::nullopt);
}

} // namespace
} // namespace corvane
