// The host snapshot built from a store of 1,000 and 10,000 tasks (100
// deliverables, one task group each, so the rule scripts count real rounds;
// every fourth group with a second attachment per task and an explicit version),
// beside the platform encoder writing the same document from memory: cold
// (nothing kept from an earlier snapshot) and as the "changed" event line after
// one task's change (the rule answers of the snapshot before kept), and that
// event's share on the main thread (taking what the snapshot reads; its text is
// written on the bridge's output worker). Prints the ratios at the end, from the median of the repetitions when there are several
// (--benchmark_repetitions). Runs in a temporary folder under TMPDIR.

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/Assignment/tests/RulesTestSupport.h"
#include "CorvaneCaptureComponent/Component/HostSnapshot.h"
#include "CorvaneCaptureComponent/Component/HostSnapshotRules.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "platform/JsonWriter.h"
#include "platform/Uuid.h"

#include "MedianTimes.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonDocument>

#include <algorithm>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr int kMaterials = 100;
constexpr int kVersionedEvery = 4; // groups with an added attachment and an explicit version

struct Fixture {
    std::string root;
    std::unique_ptr<TaskStore> store;
};

FileCalls& fileCalls()
{
    static FileCalls calls;
    return calls;
}

Fixture& fixture(int tasks)
{
    static std::map<int, Fixture> fixtures;
    Fixture& f = fixtures[tasks];
    if (f.store)
        return f;
    const char* tmp = std::getenv("TMPDIR");
    f.root = std::string(tmp && *tmp ? tmp : "/tmp") + "/corvane-bench-snapshot-" + std::to_string(tasks) + "-"
        + std::to_string(::getpid());
    fs::remove_all(f.root);
    fs::create_directories(f.root);
    f.store =
        std::make_unique<TaskStore>(f.root, std::make_unique<DurableFiles>(fileCalls()), testing::resourceRules());
    auto guard = f.store->transaction();
    AssignmentState next = guard.state();
    VeskProject project = VeskProject::make("春季活动");
    next.catalog.projects.push_back(project);
    for (int m = 0; m < kMaterials; ++m)
        next.catalog.materials.push_back(VeskMaterial::make(project.id, "交付项" + std::to_string(m)));
    VeskRequester requester = VeskRequester::make("张三", "测试");
    next.catalog.requesters.push_back(requester);
    for (int i = 0; i < tasks; ++i) {
        TaskRecord r;
        r.id = newUuid();
        r.title = "春季活动主视觉海报第" + std::to_string(i) + "版";
        r.requester = "张三";
        r.brief = "请把主标题换成新的活动口号，副标题保留，整体色调再明亮一些。";
        r.size = "1080x1920";
        r.deadlineDate = "2026-12-20";
        r.deadlineTime = "18:00";
        r.ocrStatus = ocr_status::kCompleted;
        r.createdAt = r.updatedAt = "2026-12-14T13:29:27.123Z";
        const std::string& material = next.catalog.materials[i % kMaterials].id;
        r.taskGroupID = "material:" + material;
        TaskBatch batch{newUuid(), kFirstBatchName, r.createdAt, {}};
        TaskAttachment capture;
        capture.id = newUuid();
        capture.name = "capture.png";
        capture.relativePath = "attachments/capture.png";
        capture.addedAt = r.createdAt;
        batch.attachments.push_back(std::move(capture));
        const bool versioned = (i % kMaterials) % kVersionedEvery == 0;
        if (versioned)
        {
            TaskAttachment reference;
            reference.id = newUuid();
            reference.name = "reference.png";
            reference.relativePath = "attachments/reference.png";
            reference.addedAt = "2026-12-14T14:00:00.000Z";
            batch.attachments.push_back(reference);
        }
        r.batches.push_back(batch);
        const std::string folder = f.root + "/Tasks/" + r.id + "/attachments";
        fs::create_directories(folder);
        std::fclose(std::fopen((folder + "/capture.png").c_str(), "w"));
        if (versioned)
            std::fclose(std::fopen((folder + "/reference.png").c_str(), "w"));
        r.assignment = CaptureAssignment::forNewCapture(1'700'000'000'000 + i * 60'000LL, i + 1, 28800, false);
        r.assignment->projectID = project.id;
        r.assignment->materialID = material;
        r.assignment->requesterID = requester.id;
        if (versioned && i < kMaterials) {
            // The group's first task anchors an explicit, renamed version.
            AttachmentVersionLayout layout;
            const std::string versionID = newUuid();
            layout.versions.push_back({versionID, 1, r.assignment->capturedAt + 1, r.id});
            layout.names = std::map<std::string, std::string>{{versionID, "客户确认稿"}};
            if (!next.attachmentVersionLayouts)
                next.attachmentVersionLayouts.emplace();
            next.attachmentVersionLayouts->insert_or_assign(*r.taskGroupID, std::move(layout));
        }
        const std::string id = r.id;
        next.records.insert_or_assign(id, std::move(r));
        next.sequence = i + 1;
    }
    f.store->transaction().commit(std::move(next));
    return f;
}

// The versions as the component hands them to the snapshot.
host_snapshot::Inputs inputs(const TaskStore::LockedView& reading, host_snapshot::RuleAnswers& answers)
{
    host_snapshot::Inputs in;
    in.componentVersion = "0.4.2";
    in.ocrReady = true;
    in.versions = answers.versionSource(reading);
    return in;
}

std::string coldSnapshot(const TaskStore& store)
{
    const auto reading = store.read();
    host_snapshot::RuleAnswers answers;
    return host_snapshot::encode(reading, inputs(reading, answers), answers);
}

// The store and the rule engine built before timing starts.
Fixture& warmed(int tasks)
{
    Fixture& f = fixture(tasks);
    static std::map<int, bool> done;
    if (!done[tasks]) {
        benchmark::DoNotOptimize(coldSnapshot(*f.store).size());
        done[tasks] = true;
    }
    return f;
}

// Cold: no rule answer kept from an earlier snapshot.
void BM_HostSnapshot(benchmark::State& state)
{
    Fixture& f = warmed(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string out = coldSnapshot(*f.store);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// What the bridge's "changed" event takes on the main thread: the snapshot with
// sorted keys and the contract markers, read but not yet written.
host_snapshot::Prepared changedSnapshot(const TaskStore& store, host_snapshot::RuleAnswers& answers)
{
    host_snapshot::Encoding encoding;
    encoding.sortedKeys = true;
    encoding.markers = {"taskMutationContract", "assignmentContract", "requesterContract",
                        "catalogCreationContract", "catalogNameContract", "taskFieldContract"};
    const auto reading = store.read();
    return host_snapshot::prepare(reading, inputs(reading, answers), answers, encoding);
}

// The line the bridge writes for "changed": that snapshot's text inside the
// event object.
std::string changedLine(const TaskStore& store, host_snapshot::RuleAnswers& answers)
{
    const std::string data = changedSnapshot(store, answers).text();
    std::string line;
    line.reserve(data.size() + 64); // one allocation for a line of megabytes
    {
        JsonWriter w(line, JsonWriteOptions{.sortedKeys = true, .escapeSlashes = true});
        w.beginObject();
        w.key("data");
        w.raw(data);
        w.field("event", "changed");
        w.endObject();
    }
    line.push_back('\n');
    return line;
}

// Renames a task and moves its capture a second later: the capture time is
// read by both rules, so its calls run again (a rename alone reruns none).
void changeOneTask(TaskStore& store, const std::vector<std::string>& ids, std::size_t turn)
{
    auto transaction = store.transaction();
    AssignmentState next = transaction.state();
    const std::string& id = ids[(turn * 7919) % ids.size()];
    TaskRecord record = next.records.at(id);
    record.title = "改名后的任务" + std::to_string(turn);
    record.assignment->capturedAt += 1000;
    next.records.insert_or_assign(id, std::move(record));
    transaction.commit(std::move(next));
}

std::vector<std::string> taskIDs(const TaskStore& store)
{
    std::vector<std::string> ids;
    const auto reading = store.read();
    for (const auto& [id, record] : reading.state().records)
        ids.push_back(id);
    return ids;
}

// One task changed (a different one each time), then the changed event, with
// the answers of the snapshot before kept.
void BM_ChangedAfterOneTask(benchmark::State& state)
{
    Fixture& f = warmed(static_cast<int>(state.range(0)));
    host_snapshot::RuleAnswers answers;
    benchmark::DoNotOptimize(changedLine(*f.store, answers).size());
    const std::vector<std::string> ids = taskIDs(*f.store);
    std::size_t turn = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        changeOneTask(*f.store, ids, turn++);
        state.ResumeTiming();
        const std::string line = changedLine(*f.store, answers);
        bytes = line.size();
        benchmark::DoNotOptimize(line.data());
    }
    state.counters["applications"] = static_cast<double>(answers.applications());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The same change, timing only the main thread's share of the event; the
// text is written outside the timing, as the output's worker would.
void BM_ChangedMainThread(benchmark::State& state)
{
    Fixture& f = warmed(static_cast<int>(state.range(0)));
    host_snapshot::RuleAnswers answers;
    benchmark::DoNotOptimize(changedLine(*f.store, answers).size());
    const std::vector<std::string> ids = taskIDs(*f.store);
    std::size_t turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        changeOneTask(*f.store, ids, turn++);
        state.ResumeTiming();
        std::optional<host_snapshot::Prepared> taken = changedSnapshot(*f.store, answers);
        state.PauseTiming();
        benchmark::DoNotOptimize(taken->text().size());
        taken.reset();
        state.ResumeTiming();
    }
}

void BM_WriteSameBytes(benchmark::State& state)
{
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    const std::string snapshot = coldSnapshot(*f.store);
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(snapshot));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray out = document.toJson(QJsonDocument::Compact);
        bytes = static_cast<std::size_t>(out.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Breakdown: the rule-script evaluations the snapshot makes.
std::vector<const TaskRecord*> allRecords(const TaskStore& store)
{
    // Into the committed state, which the benches below never replace.
    std::vector<const TaskRecord*> out;
    const auto reading = store.read();
    for (const auto& [id, record] : reading.state().records)
        out.push_back(&record);
    return out;
}

void BM_RelationsRule(benchmark::State& state)
{
    Fixture& f = warmed(static_cast<int>(state.range(0)));
    const std::vector<const TaskRecord*> records = allRecords(*f.store);
    const auto reading = f.store->read();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            AssignmentRules::relations(f.store->rules(), records, reading.state().catalog).size());
}

void BM_RoundsRulePerMaterial(benchmark::State& state)
{
    Fixture& f = warmed(static_cast<int>(state.range(0)));
    const std::vector<const TaskRecord*> records = allRecords(*f.store);
    const auto reading = f.store->read();
    for (auto _ : state) {
        for (const VeskMaterial& material : reading.state().catalog.materials)
            benchmark::DoNotOptimize(AssignmentRules::rounds(f.store->rules(), records, material.id).size());
    }
}

BENCHMARK(BM_RelationsRule)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RoundsRulePerMaterial)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HostSnapshot)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChangedAfterOneTask)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChangedMainThread)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteSameBytes)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        m_times.take(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const std::pair<const char*, const char*> ratios[] = {
            {"changed on the main thread", "BM_ChangedMainThread/"},
            {"snapshot", "BM_HostSnapshot/"},
            {"changed", "BM_ChangedAfterOneTask/"},
        };
        for (const auto& [label, benchmark] : ratios) {
            for (const std::string size : {"1000", "10000"}) {
                const double x = m_times[benchmark + size + "/real_time"];
                const double y = m_times["BM_WriteSameBytes/" + size + "/real_time"];
                if (x > 0 && y > 0)
                    std::printf("%s / write same bytes at %s tasks: %.2f x\n", label, size.c_str(), x / y);
            }
        }
    }

private:
    bench::MedianTimes m_times;
};

} // namespace
} // namespace corvane

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the rule scripts' engine needs one
    benchmark::Initialize(&argc, argv);
    corvane::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const char* size : {"1000", "10000"})
        std::filesystem::remove_all(std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp")
                                    + "/corvane-bench-snapshot-" + size + "-" + std::to_string(::getpid()));
    return 0;
}
