/*
 * Selects and orders copies of the task rows; the caller's list is left as it was. Each query
 * starts from notArchivedInRecentOrder(). Later erasing keeps that order, and todayWorkTasks()
 * sorts again by deadline unless the filter is `recent`. The comparisons form a chain, deadline to
 * activity to id, so input order matters only between rows that tie on all of them.
 */
#include "island-core/TaskQueries.h"

#include "platform/Text.h"

#include <QString>

#include <algorithm>

namespace corvane {

namespace {

// Foundation's distant future, so rows without a deadline sort last.
constexpr IslandDate kFarFuture = 63113904000.0;

bool isAscii(const std::string& text)
{
    // Where char is signed, bytes from 0x80 up are negative and would pass the test without the
    // cast.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool recentLess(const IslandTask& a, const IslandTask& b)
{
    if (a.activityAt != b.activityAt)
        return a.activityAt > b.activityAt;
    return TaskQueries::idLess(a.id, b.id);
}

bool dueLess(const IslandTask& a, const IslandTask& b)
{
    // Rows without a deadline tie with one another here and fall back to recent order: deadlines
    // 100, none, 50 sort as 50, 100, none.
    const IslandDate dueA = a.dueAt.value_or(kFarFuture);
    const IslandDate dueB = b.dueAt.value_or(kFarFuture);
    if (dueA != dueB)
        return dueA < dueB;
    return recentLess(a, b);
}

std::vector<IslandTask> notArchivedInRecentOrder(const std::vector<IslandTask>& tasks)
{
    std::vector<IslandTask> rows;
    std::copy_if(tasks.begin(), tasks.end(), std::back_inserter(rows),
                 [](const IslandTask& task) { return !task.archived; });
    std::stable_sort(rows.begin(), rows.end(), recentLess);
    return rows;
}

bool passesFilter(TodayWorkFilter filter, const IslandTask& task)
{
    // Done tasks are dropped before the filter is looked at, so even createdToday leaves out a
    // task already finished.
    if (task.status == Workflow::done)
        return false;
    switch (filter) {
    case TodayWorkFilter::pending: return true;
    // An absent todayBucket never equals a present value, so it needs no check of its own. The
    // host's word for the next case is "due", not the filter's raw value "dueToday".
    case TodayWorkFilter::overdue: return task.todayBucket == std::optional<std::string>("overdue");
    case TodayWorkFilter::dueToday: return task.todayBucket == std::optional<std::string>("due");
    case TodayWorkFilter::createdToday: return task.createdToday;
    case TodayWorkFilter::recent: return true;
    }
    return false;
}

} // namespace

bool TaskQueries::idLess(const std::string& a, const std::string& b)
{
    // Normalization leaves ASCII unchanged and its byte order is scalar order, so this shortcut
    // gives the same answer without converting.
    if (isAscii(a) && isAscii(b))
        return a < b;
    // Makes a composed "é" and an "e" with a combining accent count as the same id; neither then
    // sorts before the other.
    const QString normalA = toQString(a).normalized(QString::NormalizationForm_C);
    const QString normalB = toQString(b).normalized(QString::NormalizationForm_C);
    return compareScalars(normalA, normalB) < 0;
}

std::vector<IslandTask> TaskQueries::recent(const std::vector<IslandTask>& tasks, bool forDrop)
{
    std::vector<IslandTask> rows = notArchivedInRecentOrder(tasks);
    if (forDrop) {
        std::erase_if(rows, [](const IslandTask& task) { return task.status == Workflow::done; });
    }
    return rows;
}

std::vector<IslandTask> TaskQueries::today(const std::vector<IslandTask>& tasks, IslandDate)
{
    std::vector<IslandTask> rows = notArchivedInRecentOrder(tasks);
    std::erase_if(rows, [](const IslandTask& task) {
        // Any bucket value counts, including one that passesFilter() does not name.
        return task.status == Workflow::done || !task.todayBucket.has_value();
    });
    return rows;
}

std::string_view todayWorkFilterRawValue(TodayWorkFilter filter)
{
    switch (filter) {
    case TodayWorkFilter::pending: return "pending";
    case TodayWorkFilter::overdue: return "overdue";
    case TodayWorkFilter::dueToday: return "dueToday";
    case TodayWorkFilter::createdToday: return "createdToday";
    case TodayWorkFilter::recent: return "recent";
    }
    return "pending";
}

std::string_view todayWorkFilterTitle(TodayWorkFilter filter)
{
    switch (filter) {
    case TodayWorkFilter::pending: return "全部待办";
    case TodayWorkFilter::overdue: return "已逾期";
    case TodayWorkFilter::dueToday: return "今天到期";
    case TodayWorkFilter::createdToday: return "今日新增待办";
    case TodayWorkFilter::recent: return "最近任务";
    }
    return "全部待办";
}

std::optional<TodayWorkFilter> todayWorkFilterFromRawValue(std::string_view raw)
{
    // Searches the same strings that are written, so a filter missing from the array could not be
    // read back.
    for (TodayWorkFilter filter : kAllTodayWorkFilters) {
        if (todayWorkFilterRawValue(filter) == raw)
            return filter;
    }
    return std::nullopt;
}

std::vector<IslandTask> todayWorkTasks(TodayWorkFilter filter, const std::vector<IslandTask>& tasks,
                                       IslandDate)
{
    std::vector<IslandTask> rows = notArchivedInRecentOrder(tasks);
    // Returns before passesFilter() runs, so `recent` keeps done tasks, while `pending` drops them
    // and sorts by deadline.
    if (filter == TodayWorkFilter::recent)
        return rows;
    std::erase_if(rows, [filter](const IslandTask& task) { return !passesFilter(filter, task); });
    std::stable_sort(rows.begin(), rows.end(), dueLess);
    return rows;
}

} // namespace corvane
