#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/tests/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corvane {
namespace {

using store_test::makeRecord;
using store_test::TempDir;
using store_test::whatOf;
using store_test::writeBytes;

enum class Original { FirstAttachment, NamedInSecondBatch, NamedButMissing, NoBatch, EmptyBatch };

struct Task {
    const char* name;
    std::int64_t capturedAt;
    std::int64_t seq;
    const char* rawText;
    Original original;
};

// Task order: D (no screenshot), B, A, F (named original missing), E, C, H, G.
const Task kTasks[] = {
    {"A", 3000, 3, "海报 Quick\nBROWN fox", Original::FirstAttachment},
    {"B", 3000, 7, "abc 需求海报", Original::FirstAttachment},
    {"C", 1000, 9, "quick  brown dog", Original::FirstAttachment},
    {"D", 4000, 1, "Quick brown, no screenshot", Original::NoBatch},
    {"E", 2000, 2, "ABC\u3000def", Original::NamedInSecondBatch},
    {"F", 2500, 4, "abc named original gone", Original::NamedButMissing},
    {"G", 500, 10, "ａｂｃ in full width", Original::FirstAttachment},
    {"H", 600, 11, "", Original::FirstAttachment},
    {"I", 3500, 12, "abc first batch empty", Original::EmptyBatch},
};

constexpr int kFillers = 200;
const std::string kPrefix = "任务记录无法安全读取，原文件已保留：";

class TaskStoreOCRSearchTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<TaskStore> store = store_test::openStore(dir.path());
    std::map<std::string, std::string> ids; // task name -> record id
    std::vector<std::string> fillerIDs;     // newest first

    void SetUp() override
    {
        auto guard = store->transaction();
        AssignmentState next = guard.state();
        for (const Task& task : kTasks) {
            TaskRecord r = recordFor(task.capturedAt, task.seq, task.rawText, task.original);
            ids[task.name] = r.id;
            add(next, std::move(r));
        }
        // Older tasks with distinct texts, so the list is long.
        for (int i = 0; i < kFillers; ++i) {
            TaskRecord r = recordFor(100 + i, 100 + i, "记录\n第 " + std::to_string(i) + " 条 Filler", Original::FirstAttachment);
            fillerIDs.insert(fillerIDs.begin(), r.id);
            add(next, std::move(r));
        }
        store->transaction().commit(std::move(next));
    }

    TaskRecord recordFor(std::int64_t capturedAt, std::int64_t seq, std::string rawText, Original original)
    {
        TaskRecord r = makeRecord(newUuid(), capturedAt, seq);
        r.rawText = std::move(rawText);
        auto attachment = [&](const std::string& file) {
            writeBytes(dir / ("Tasks/" + r.id + "/attachments/" + file), "png");
            TaskAttachment a;
            a.id = newUuid();
            a.name = file;
            a.relativePath = "attachments/" + file;
            a.addedAt = "2026-01-01T00:00:00.000Z";
            return a;
        };
        auto batch = [&](std::vector<TaskAttachment> attachments) {
            return TaskBatch{newUuid(), "初稿", "2026-01-01T00:00:00.000Z", std::move(attachments)};
        };
        switch (original) {
        case Original::FirstAttachment:
            r.batches.push_back(batch({attachment("shot.png")}));
            break;
        case Original::NamedInSecondBatch:
            r.batches.push_back(batch({attachment("other.png")}));
            r.batches.push_back(batch({attachment("shot.png")}));
            r.originalAttachmentID = r.batches[1].attachments[0].id;
            break;
        case Original::NamedButMissing:
            r.batches.push_back(batch({attachment("shot.png")}));
            r.originalAttachmentID = newUuid();
            break;
        case Original::NoBatch:
            break;
        case Original::EmptyBatch:
            r.batches.push_back(batch({}));
            r.batches.push_back(batch({attachment("shot.png")}));
            break;
        }
        return r;
    }

    static void add(AssignmentState& state, TaskRecord r)
    {
        state.sequence = std::max(state.sequence, r.assignment->captureSeq);
        state.records.insert_or_assign(r.id, std::move(r));
    }

    std::vector<std::string> captureIDs(const TaskStore::OCRSearchResult& answer) const { return answer.captureIDs; }

    // Record ids as task names ("?" for an unknown id), so a failure reads.
    std::vector<std::string> names(const std::vector<std::string>& recordIDs) const
    {
        std::vector<std::string> result;
        for (const std::string& id : recordIDs) {
            auto it = std::find_if(ids.begin(), ids.end(), [&](const auto& entry) { return entry.second == id; });
            result.push_back(it == ids.end() ? "?" : it->first);
        }
        return result;
    }

    void expectStorePair(const TaskStore::OCRSearchResult& answer) const
    {
        auto guard = store->transaction();
        EXPECT_EQ(answer.storeID, *guard.state().storeID);
        EXPECT_EQ(answer.revision, *guard.state().snapshotRevision);
    }
};

TEST_F(TaskStoreOCRSearchTest, MatchesNormalisedTextsInTaskOrder)
{
    struct Row {
        const char* search;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"ＡＢＣ", {"B", "E", "G"}},
        {"ABC", {"B", "E", "G"}},
        {"abc def", {"E"}},
        {"quick  brown", {"A", "C"}},
        {"  quick brown \n", {"A", "C"}},
        {"QUICK\tBROWN FOX", {"A"}},
        {"海报", {"B", "A"}}, // equal times: higher capture sequence first
        {"no screenshot", {}},
        {"named original gone", {}},
        {"first batch empty", {}},
        {"absent", {}},
        {"", {}},
        {" \t\n\u3000", {}},
    };
    for (const Row& row : rows) {
        const TaskStore::OCRSearchResult answer = store->searchOCR(row.search);
        EXPECT_EQ(names(captureIDs(answer)), row.expected) << "search: \"" << row.search << "\"";
        expectStorePair(answer);
    }
}

TEST_F(TaskStoreOCRSearchTest, ManyTasksComeNewestFirstEachOnce)
{
    EXPECT_EQ(captureIDs(store->searchOCR("filler")), fillerIDs);
    EXPECT_EQ(captureIDs(store->searchOCR("记录 第 17 条")), std::vector<std::string>{fillerIDs[kFillers - 1 - 17]});
}

TEST_F(TaskStoreOCRSearchTest, LengthLimitIsCheckedOnTheTextAsGiven)
{
    struct Row {
        const char* name;
        std::string search;
        bool refused;
    };
    const std::string emoji = "\U0001F600"; // two UTF-16 units
    const Row rows[] = {
        {"4096 units", std::string(4096, 'a'), false},
        {"4097 units", std::string(4097, 'a'), true},
        {"4094 units and one outside the BMP", std::string(4094, 'a') + emoji, false},
        {"4095 units and one outside the BMP", std::string(4095, 'a') + emoji, true},
        {"white space counts before normalising", std::string(4097, ' '), true},
        {"2048 full-width letters", [] {
             std::string s;
             for (int i = 0; i < 2048; ++i)
                 s += "Ａ";
             return s;
         }(), false},
    };
    for (const Row& row : rows) {
        if (row.refused) {
            EXPECT_EQ(whatOf<TaskStoreError>([&] { store->searchOCR(row.search); }), kPrefix + "搜索关键词过长")
                << row.name;
        } else {
            EXPECT_NO_THROW(expectStorePair(store->searchOCR(row.search))) << row.name;
        }
    }
}

TEST_F(TaskStoreOCRSearchTest, AnswerFollowsTheCommittedState)
{
    auto guard = store->transaction(); // the search takes it again
    const std::int64_t before = *guard.state().snapshotRevision;

    TaskRecord newest = recordFor(9000, 500, "Fresh ＴＥＸＴ", Original::FirstAttachment);
    store->transaction().commit(newest);
    const TaskStore::OCRSearchResult answer = store->searchOCR("fresh text");
    EXPECT_EQ(captureIDs(answer), std::vector<std::string>{newest.id});
    EXPECT_GT(answer.revision, before);
    expectStorePair(answer);

    // A changed recognised text is searched as stored in memory.
    TaskRecord changed = store->committedState().records.at(newest.id);
    changed.rawText = "something else";
    store->transaction().commit(changed);
    EXPECT_TRUE(captureIDs(store->searchOCR("fresh text")).empty());
    EXPECT_EQ(captureIDs(store->searchOCR("SOMETHING")), std::vector<std::string>{newest.id});
}

TEST(TaskStoreOCRSearchEmptyStore, AnswersTheStorePairWithNoMatches)
{
    TempDir dir;
    auto store = store_test::openStore(dir.path());
    const TaskStore::OCRSearchResult answer = store->searchOCR("abc");
    EXPECT_TRUE(answer.captureIDs.empty());
    EXPECT_FALSE(answer.storeID.empty());
    EXPECT_GE(answer.revision, 0);
}

} // namespace
} // namespace corvane
