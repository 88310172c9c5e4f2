#pragma once
// Selection and order of island task rows for the expanded list, the drop
// target picker and the today work page. Pure functions; any thread.
//
// Membership in today's work comes from the host's classification in each row
// (todayBucket, createdToday), never from dates; `now` is accepted for the
// callers' symmetry and does not change any result.

#include "island-core/IslandTask.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace corvane {

namespace TaskQueries {

// Rows not archived (and, with forDrop, not done), newest activity first,
// ties by id ascending; stable.
std::vector<IslandTask> recent(const std::vector<IslandTask>& tasks, bool forDrop);
// Rows not archived, not done and with any todayBucket, in recent order.
std::vector<IslandTask> today(const std::vector<IslandTask>& tasks, IslandDate now);

// Ascending id: Unicode scalar order after canonical normalization.
bool idLess(const std::string& a, const std::string& b);

} // namespace TaskQueries

enum class TodayWorkFilter { pending, overdue, dueToday, createdToday, recent };

inline constexpr std::array<TodayWorkFilter, 5> kAllTodayWorkFilters = {
    TodayWorkFilter::pending, TodayWorkFilter::overdue, TodayWorkFilter::dueToday,
    TodayWorkFilter::createdToday, TodayWorkFilter::recent};

std::string_view todayWorkFilterRawValue(TodayWorkFilter filter);
std::string_view todayWorkFilterTitle(TodayWorkFilter filter);
std::optional<TodayWorkFilter> todayWorkFilterFromRawValue(std::string_view raw);

// The rows of a filter: recent order for `recent`, due order for the others.
std::vector<IslandTask> todayWorkTasks(TodayWorkFilter filter, const std::vector<IslandTask>& tasks,
                                       IslandDate now);

} // namespace corvane
