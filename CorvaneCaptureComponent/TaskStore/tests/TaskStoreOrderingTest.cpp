/*
 * Checks the orderings, the layout merge and the suppression filters of store_order on small
 * hand-built inputs. Each check feeds entries in a scrambled or overlapping form and compares the
 * outcome with a literal list or map. The round, member and result-file orders rearrange the
 * vector they are given, while the repair order, the merge and the filters return a new value.
 * Only the result-file order needs the disk, because it compares file times.
 */
#include "CorvaneCaptureComponent/TaskStore/TaskStoreOrdering.h"
#include "CorvaneCaptureComponent/TaskStore/tests/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <sys/time.h>

namespace corvane {
namespace {

using store_test::makeRecord;

std::vector<std::string> ids(const std::vector<const TaskRecord*>& records)
{
    std::vector<std::string> out;
    for (const TaskRecord* r : records)
        out.push_back(r->id);
    return out;
}

TEST(StoreOrder, RoundOrderByTimeThenIdentifier)
{
    TaskRecord late = makeRecord("b", 20);
    TaskRecord lower = makeRecord("a", 10);
    TaskRecord upper = makeRecord("B", 10);
    // Three records tie at time 10, so their ids decide by byte value: "9" comes before "B", and
    // "B" before "a". The record without an assignment still takes part and comes out first.
    TaskRecord digit = makeRecord("9", 10);
    TaskRecord none = makeRecord("z", 5);
    none.assignment.reset();
    std::vector<const TaskRecord*> records{&late, &lower, &upper, &digit, &none};
    store_order::roundOrder(records);
    EXPECT_EQ(ids(records), (std::vector<std::string>{"z", "9", "B", "a", "b"}));
}

TEST(StoreOrder, LatestMemberFirst)
{
    TaskRecord a = makeRecord("a", 0, 7), b = makeRecord("b", 0, 12), c = makeRecord("c", 0, 9);
    TaskRecord none = makeRecord("n");
    none.assignment.reset();
    // The third argument decides, highest first: 12, 9, 7 gives b, c, a. The record without an
    // assignment starts at the front and must end up last.
    std::vector<const TaskRecord*> records{&none, &a, &b, &c};
    store_order::latestMemberFirst(records);
    EXPECT_EQ(ids(records), (std::vector<std::string>{"b", "c", "a", "n"}));
}

TEST(StoreOrder, RepairChronologyKeepsTiesInGatheredOrder)
{
    AssignmentState s;
    s.records.insert_or_assign("1", makeRecord("1", 10, 2));
    s.records.insert_or_assign("2", makeRecord("2", 10, 1));
    s.records.insert_or_assign("3", makeRecord("3", 5, 9));
    s.records.insert_or_assign("4", makeRecord("4", 10, 1));
    // Left out of the result altogether, although its time of 1 would put it first. Of the rest,
    // time 5 leads, then the third argument splits the tie at 10, and "2" and "4", equal in both,
    // stay in map order.
    TaskRecord unassigned = makeRecord("5", 1, 1);
    unassigned.assignment.reset();
    s.records.insert_or_assign("5", unassigned);
    EXPECT_EQ(ids(store_order::repairChronology(s)), (std::vector<std::string>{"3", "2", "4", "1"}));
}

TEST(StoreOrder, ResultFilesNewestFirstThenPath)
{
    store_test::TempDir dir;
    auto make = [&](const std::string& name, long seconds) {
        store_test::writeBytes(dir / name, "{}");
        // Explicit times keep the order independent of how fast the files are written.
        const timeval times[2] = {{seconds, 0}, {seconds, 0}};
        ::utimes((dir / name).c_str(), times);
        return dir / name;
    };
    // "unreadable" is never created, so it has no file time and must sort last. The two files at
    // 100 fall back to their paths, a before b.
    std::vector<std::string> paths{make("b", 100), make("old", 50), dir / "unreadable", make("a", 100),
                                   make("new", 200)};
    store_order::resultFilesNewestFirst(paths);
    EXPECT_EQ(paths, (std::vector<std::string>{dir / "new", dir / "a", dir / "b", dir / "old", dir / "unreadable"}));
}

TEST(StoreOrder, LayoutMapsLaterKeyWins)
{
    std::map<std::string, AttachmentVersionLayout> layouts;
    // Filled before "a" on purpose: the map's key order counts, not the order of insertion, so "b"
    // is merged later and its "v1" wins.
    layouts["b"].names = std::map<std::string, std::string>{{"v1", "from b"}};
    layouts["a"].names = std::map<std::string, std::string>{{"v1", "from a"}, {"v2", "only a"}};
    layouts["a"].finalAttachments = std::map<std::string, bool>{{"k", true}};
    const auto merged = store_order::mergeLayoutMaps(layouts);
    EXPECT_EQ(merged.names, (std::map<std::string, std::string>{{"v1", "from b"}, {"v2", "only a"}}));
    EXPECT_EQ(merged.finalAttachments.at("k"), true);
}

TEST(StoreOrder, SuppressionFilters)
{
    // Keys join a requester and a material with a bar. The near matches m10 and r10 must survive,
    // so a filter has to compare the whole part and not a prefix.
    const std::map<std::string, std::int64_t> suppressed{{"r1|m1", 1}, {"r1|m10", 2}, {"r10|m1", 3}, {"r2|m2", 4}};
    EXPECT_EQ(*store_order::withoutMaterialSuppressions(suppressed, "m1"),
              (std::map<std::string, std::int64_t>{{"r1|m10", 2}, {"r2|m2", 4}}));
    EXPECT_EQ(*store_order::withoutRequesterSuppressions(suppressed, "r1"),
              (std::map<std::string, std::int64_t>{{"r10|m1", 3}, {"r2|m2", 4}}));
    EXPECT_FALSE(store_order::withoutMaterialSuppressions(std::nullopt, "m1"));
    const std::map<std::string, std::string> host{{"h2", "m1"}, {"m1", "x"}, {"h1", "m1"}, {"h3", "m2"}};
    // The result is sorted and holds the hosts whose value is m1 as well as m1 itself, whose own
    // entry points elsewhere.
    EXPECT_EQ(store_order::hostIDsOfMaterial(host, "m1"), (std::vector<std::string>{"h1", "h2", "m1"}));
}

} // namespace
} // namespace corvane
