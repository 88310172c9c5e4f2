/*
 * Checks a map of task records keyed by id: its order and lookups, the sharing of entries between
 * copies, and its passage through the state file. Each test builds its own map or AssignmentState
 * from the sample records, so the tests don't depend on one another. Sharing is checked by
 * comparing the addresses behind entry(), while == compares contents; a test that needs both
 * asserts both.
 */
#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"
#include "CorvaneCaptureComponent/Assignment/TaskRecordMap.h"
#include "CorvaneCaptureComponent/Assignment/tests/TaskRecordSamples.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace corvane {
namespace {

// A full sample record that differs from its siblings only in id and title, so the title tells
// which write the map kept.
TaskRecord titled(const std::string& id, const std::string& title)
{
    TaskRecord r = samples::record(id);
    r.title = title;
    return r;
}

// Keeps the iteration order and doesn't sort, so comparing the result with a literal list checks
// the order as well as the keys.
std::vector<std::string> idsOf(const TaskRecordMap& map)
{
    std::vector<std::string> ids;
    for (const auto& [id, record] : map)
        ids.push_back(id);
    return ids;
}

TEST(TaskRecordMap, BehavesLikeTheSortedMapItReplaces)
{
    TaskRecordMap map;
    EXPECT_TRUE(map.empty());
    // Inserted out of order. Upper-case B (0x42) sorts below a (0x61), so B must come first and
    // not next to b.
    for (const char* id : {"c", "a", "b", "B"})
        map.insert_or_assign(id, titled(id, std::string("t-") + id));
    EXPECT_EQ(idsOf(map), (std::vector<std::string>{"B", "a", "b", "c"})) << "byte order";
    EXPECT_EQ(map.size(), 4u);
    EXPECT_EQ(map.at("b").title, "t-b");
    EXPECT_THROW((void)map.at("x"), std::out_of_range);
    EXPECT_EQ(map.count("a"), 1u);
    EXPECT_FALSE(map.contains("x"));
    EXPECT_EQ(map.find("x"), map.end());
    auto it = map.find("c");
    ASSERT_NE(it, map.end());
    EXPECT_EQ(it->first, "c");
    EXPECT_EQ(it->second.title, "t-c");
    const TaskRecord& viaIterator = it->second;
    EXPECT_EQ(&viaIterator, &map.at("c")) << "references into the entry, not copies";

    map.insert_or_assign("a", titled("a", "again"));
    EXPECT_EQ(map.size(), 4u);
    EXPECT_EQ(map.at("a").title, "again");
    EXPECT_EQ(map.erase("a"), 1u);
    EXPECT_EQ(map.erase("a"), 0u);
    EXPECT_EQ(idsOf(map), (std::vector<std::string>{"B", "b", "c"}));
}

TEST(TaskRecordMap, InsertReadsTheIdBeforeMovingTheRecord)
{
    TaskRecordMap map;
    TaskRecord r = samples::record(samples::kTaskA);
    // The key argument is a member of the record moved in the same call. The entry must be filed
    // under the id as it was, and the stored record must still carry it.
    map.insert_or_assign(r.id, std::move(r));
    EXPECT_TRUE(map.contains(samples::kTaskA));
    EXPECT_EQ(map.at(samples::kTaskA).id, samples::kTaskA);
}

TEST(TaskRecordMap, CopiesShareEntriesUntilOneIsReplaced)
{
    AssignmentState state;
    state.records.insert_or_assign("a", titled("a", "one"));
    state.records.insert_or_assign("b", titled("b", "two"));
    AssignmentState next = state;
    EXPECT_EQ(next.records.find("a").entry(), state.records.find("a").entry());
    EXPECT_TRUE(next == state);

    // Entries are shared, so a change goes through a copy of the record that is then put in as a
    // new entry. Only the a of next is replaced; b stays shared.
    TaskRecord changed = next.records.at("a");
    changed.title = "changed";
    next.records.insert_or_assign("a", std::move(changed));
    EXPECT_NE(next.records.find("a").entry(), state.records.find("a").entry());
    EXPECT_EQ(next.records.find("b").entry(), state.records.find("b").entry());
    EXPECT_EQ(state.records.at("a").title, "one") << "the original state is untouched";
    EXPECT_FALSE(next == state);

    // Equal records in different entries still compare equal.
    next.records.insert_or_assign("a", titled("a", "one"));
    EXPECT_TRUE(next == state);
}

TEST(TaskRecordMap, FromEntriesSortsAndKeepsTheLaterOfTwoEqualIds)
{
    std::vector<std::shared_ptr<const TaskRecordEntry>> entries;
    // b comes twice, with titles 1 and 3, so the result has three keys and b holds 3. Only the
    // first element names std::pair; the type of the others follows from it.
    for (auto [id, title] : {std::pair{"b", "1"}, {"a", "2"}, {"b", "3"}, {"c", "4"}})
        entries.push_back(std::make_shared<const TaskRecordEntry>(id, titled(id, title)));
    const TaskRecordMap map = TaskRecordMap::fromEntries(entries);
    EXPECT_EQ(idsOf(map), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(map.at("b").title, "3");
}

TEST(TaskRecordMap, StateFileTextIsTheMemberAsWrittenInTheFile)
{
    AssignmentState state;
    TaskRecord r = samples::record(samples::kTaskA);
    // Slash, quotes, non-ASCII text and a newline are characters that JSON writers may escape
    // differently, so the entry's text and the file must agree on each.
    r.title = "a/b \"引号\"\n";
    state.records.insert_or_assign(r.id, r);
    const std::string file = encodeStateFile(state);
    const std::string& text = state.records.find(r.id).entry()->stateFileText();
    ASSERT_EQ(text.substr(0, 1), ",");
    // With a single record in the file there is nothing for the leading comma to separate, so the
    // search starts after it.
    EXPECT_NE(file.find(text.substr(1)), std::string::npos) << text;
    EXPECT_EQ(&text, &state.records.find(r.id).entry()->stateFileText()) << "made once";
    AssignmentState copy = state;
    EXPECT_EQ(&copy.records.find(r.id).entry()->stateFileText(), &text) << "shared with copies";
}

TEST(TaskRecordMap, DecodesFromBothReadersAlike)
{
    AssignmentState state;
    // The ids differ only in their last two characters, 70 and 6F, and the greater goes in first,
    // so insertion order and key order differ.
    for (const char* id : {"6B1F0C2E-8D4A-4C3B-9E2F-1A2B3C4D5E70", samples::kTaskA})
        state.records.insert_or_assign(id, samples::record(id));
    const std::string file = encodeStateFile(state);
    const AssignmentState streamed = decodeStateFile(file);
    const AssignmentState document = json::decodeDocument<AssignmentState>(file);
    EXPECT_TRUE(streamed == state);
    EXPECT_TRUE(document == state);
    EXPECT_EQ(idsOf(streamed.records), idsOf(state.records));
}

} // namespace
} // namespace corvane
