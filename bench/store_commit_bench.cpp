// A whole-state commit (one changed record, and an unchanged state) against
// writing+fsyncing the same bytes raw and against a raw durable replacement, opening the store against reading+parsing
// the same file, and what a caller pays for its copy of the state, at 1,000 and
// 10,000 tasks. Prints min and median of each and their ratios at the end (run
// with --benchmark_repetitions=N for several runs, interleaved). Runs under TMPDIR.

#include "CorvaneCaptureComponent/Assignment/tests/RulesTestSupport.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "platform/Posix.h"
#include "platform/Uuid.h"

#include "MedianTimes.h"

#include <benchmark/benchmark.h>

#include <QJsonDocument>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {
namespace {

namespace fs = std::filesystem;

// A task as a capture leaves it: fields filled, one batch with the screenshot.
TaskRecord sampleRecord(int i)
{
    TaskRecord r;
    r.id = newUuid();
    r.title = "春季活动主视觉海报第" + std::to_string(i) + "版";
    r.requester = "张三";
    r.project = "春季活动";
    r.brief = "请把主标题换成新的活动口号，副标题保留，整体色调再明亮一些，尺寸同上次。";
    r.size = "1080x1920";
    r.deadlineDate = "2026-12-20";
    r.deadlineTime = "18:00";
    r.rawText = std::string(300, 'r');
    r.ocrStatus = ocr_status::kCompleted;
    r.createdAt = r.updatedAt = "2026-12-14T13:29:27.123Z";
    r.taskGroupID = "capture:" + r.id;
    TaskBatch batch{newUuid(), kFirstBatchName, r.createdAt, {}};
    TaskAttachment capture;
    capture.id = newUuid();
    capture.name = "capture.png";
    capture.relativePath = "attachments/capture.png";
    capture.addedAt = r.createdAt;
    batch.attachments.push_back(capture);
    r.batches.push_back(batch);
    r.assignment = CaptureAssignment::forNewCapture(1'700'000'000'000 + i, i + 1, 28800, false);
    return r;
}

struct Fixture {
    std::string root;
    std::unique_ptr<TaskStore> store;
};

std::string makeRoot(const char* name)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string root = std::string(tmp && *tmp ? tmp : "/tmp") + "/corvane-bench-store-" + name + "-"
        + std::to_string(::getpid());
    fs::remove_all(root);
    fs::create_directories(root);
    return root;
}

FileCalls& fileCalls()
{
    static FileCalls calls; // the real calls, for every store of the run
    return calls;
}

// One store per size, built once (its attachment files exist, so the first
// commit of the records can flush them).
Fixture& fixture(int tasks)
{
    static std::map<int, Fixture> fixtures;
    Fixture& f = fixtures[tasks];
    if (f.store)
        return f;
    f.root = makeRoot(std::to_string(tasks).c_str());
    f.store =
        std::make_unique<TaskStore>(f.root, std::make_unique<DurableFiles>(fileCalls()), testing::resourceRules());
    auto guard = f.store->transaction();
    AssignmentState next = guard.state();
    for (int i = 0; i < tasks; ++i) {
        TaskRecord r = sampleRecord(i);
        const std::string folder = f.root + "/Tasks/" + r.id + "/attachments";
        fs::create_directories(folder);
        std::FILE* file = std::fopen((folder + "/capture.png").c_str(), "w");
        std::fclose(file);
        next.records.insert_or_assign(r.id, std::move(r));
        next.sequence = i + 1;
    }
    f.store->transaction().commit(std::move(next));
    return f;
}

std::string stateBytes(const Fixture& f)
{
    std::string bytes;
    readFile(f.root + "/assignment-state.json", bytes);
    return bytes;
}

void BM_Commit(benchmark::State& state)
{
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    auto guard = f.store->transaction();
    const std::string marked = guard.state().records.begin()->first;
    // One counter for every run: a repetition that restarted it would set the
    // titles the previous one left and measure an unchanged state.
    static std::int64_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        AssignmentState next = f.store->committedState(); // the caller's copy, not the commit's cost
        { TaskRecord edited = next.records.at(marked); edited.title = "改过的标题 " + std::to_string(++n); next.records.insert_or_assign(edited.id, std::move(edited)); }
        state.ResumeTiming();
        f.store->transaction().commit(std::move(next));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * stateBytes(f).size());
}

void BM_StateCopy(benchmark::State& state)
{
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    auto guard = f.store->transaction();
    for (auto _ : state) {
        AssignmentState next = guard.state(); // copied and freed again, as a caller does
        benchmark::DoNotOptimize(next.records.size());
    }
}

void BM_CommitUnchanged(benchmark::State& state)
{
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    auto guard = f.store->transaction();
    for (auto _ : state) {
        state.PauseTiming();
        AssignmentState next = guard.state();
        state.ResumeTiming();
        f.store->transaction().commit(std::move(next));
    }
}

void BM_RawWriteFsync(benchmark::State& state)
{
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    const std::string bytes = stateBytes(f);
    const std::string path = f.root + "/raw.json";
    for (auto _ : state) {
        UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (writeAll(fd.get(), bytes) != 0 || ::fsync(fd.get()) != 0 || fd.close() != 0)
            state.SkipWithError("raw write failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}

// The least a durable replacement costs: the same bytes into a new file
// beside it, fsync, rename over the old one, fsync the folder. What the
// commit adds beyond write+fsync is mostly this (a new file per commit and
// the folder's flush), not the store's own work.
void BM_RawReplace(benchmark::State& state)
{
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    const std::string bytes = stateBytes(f);
    const std::string path = f.root + "/raw-replaced.json";
    const std::string scratch = path + ".tmp";
    for (auto _ : state) {
        UniqueFd fd(::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        UniqueFd folder(::open(f.root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (writeAll(fd.get(), bytes) != 0 || ::fsync(fd.get()) != 0 || fd.close() != 0
            || ::rename(scratch.c_str(), path.c_str()) != 0 || ::fsync(folder.get()) != 0)
            state.SkipWithError("raw replace failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}

void BM_Open(benchmark::State& state)
{
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TaskStore store(f.root, std::make_unique<DurableFiles>(fileCalls()), testing::resourceRules());
        const auto reading = store.read();
        benchmark::DoNotOptimize(reading.state().records.size());
    }
}

void BM_ReadParse(benchmark::State& state)
{
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    const std::string path = f.root + "/assignment-state.json";
    for (auto _ : state) {
        std::string bytes;
        readFile(path, bytes);
        QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(bytes.data(), bytes.size()));
        benchmark::DoNotOptimize(document.isObject());
    }
}

// Reading and decoding the state file into records, alone (part of BM_Open).
void BM_ReadDecode(benchmark::State& state)
{
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    const std::string path = f.root + "/assignment-state.json";
    for (auto _ : state) {
        UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        AssignmentState decoded = decodeStateFile(fd.get(), path);
        benchmark::DoNotOptimize(decoded.records.size());
    }
}

BENCHMARK(BM_Commit)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawWriteFsync)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawReplace)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StateCopy)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_CommitUnchanged)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Open)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadDecode)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadParse)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the fastest and the median repetition of each in milliseconds, and the
// ratios of commit and open to their raw counterparts by both.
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
        std::printf("\n%-28s %6s %12s %12s\n", "measure", "runs", "min ms", "median ms");
        for (const std::string& name : m_times.names()) {
            // In milliseconds, whatever unit the table shows it in.
            const double toMs = 1e3 / m_times.unitsPerSecond(name);
            std::printf("%-28s %6zu %12.3f %12.3f\n", name.c_str(), m_times.repetitions(name),
                        m_times.fastest(name) * toMs, m_times[name] * toMs);
        }
        std::printf("\n");
        for (const char* size : {"1000", "10000"}) {
            ratio("commit (changed) / raw", "BM_Commit/", "BM_RawWriteFsync/", size);
            ratio("commit (changed) / replace", "BM_Commit/", "BM_RawReplace/", size);
            ratio("replace / raw", "BM_RawReplace/", "BM_RawWriteFsync/", size);
            ratio("commit (unchanged) / raw", "BM_CommitUnchanged/", "BM_RawWriteFsync/", size);
            ratio("open / read+parse", "BM_Open/", "BM_ReadParse/", size);
        }
    }

private:
    void ratio(const char* what, const std::string& a, const std::string& b, const std::string& size) const
    {
        const std::string x = a + size + "/real_time";
        const std::string y = b + size + "/real_time";
        if (m_times.fastest(x) <= 0 || m_times.fastest(y) <= 0)
            return;
        std::printf("%-26s at %5s tasks: %.2fx by min, %.2fx by median\n", what, size.c_str(),
                    m_times.fastest(x) / m_times.fastest(y), m_times[x] / m_times[y]);
    }
    bench::MedianTimes m_times;
};

} // namespace
} // namespace corvane

int main(int argc, char** argv)
{
    // Repetitions of the store and of its raw counterparts run interleaved, so
    // that the disk's drift over a run does not land on one side of a ratio.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleaved = "--benchmark_enable_random_interleaving=true";
    if (std::none_of(arguments.begin(), arguments.end(), [](const char* a) {
            return std::string_view(a).starts_with("--benchmark_enable_random_interleaving");
        }))
        arguments.insert(arguments.begin() + 1, interleaved.data());
    argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    corvane::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& entry : std::filesystem::directory_iterator(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp")) {
        if (entry.path().filename().string().rfind("corvane-bench-store-", 0) == 0
            && entry.path().filename().string().find("-" + std::to_string(::getpid())) != std::string::npos)
            std::filesystem::remove_all(entry.path());
    }
    return 0;
}
