// Decoding and encoding the whole state file at 1,000 and 10,000 task records,
// beside the bare JSON parse of the same bytes (the floor any strict decoder
// stands on).

#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"
#include "CorvaneCaptureComponent/Assignment/tests/TaskRecordSamples.h"

#include "platform/Uuid.h"

#include <benchmark/benchmark.h>

#include <QJsonDocument>

namespace {

using namespace corvane;

// Times decoding, plain JSON parsing and encoding of a generated state file at two sizes. Every
// benchmark takes its input from stateFile, which builds the file on the first request for a size
// and afterwards serves it from a static cache, so decoder and baseline read the same bytes.
// Records are numbered from 1, and the state's sequence equals the last number. References into
// the map stay valid when another size is added.
const std::string& stateFile(std::int64_t taskCount)
{
    static std::map<std::int64_t, std::string> cache;
    auto& file = cache[taskCount];
    if (file.empty()) {
        AssignmentState state;
        for (std::int64_t i = 0; i < taskCount; ++i) {
            TaskRecord record = samples::record(newUuid());
            record.assignment->captureSeq = i + 1;
            record.assignment->relationSeq = i + 1;
            state.records.insert_or_assign(record.id, std::move(record));
        }
        state.sequence = taskCount;
        file = encodeStateFile(state);
    }
    return file;
}

void BM_DecodeStateFile(benchmark::State& state)
{
    const std::string& file = stateFile(state.range(0));
    for (auto _ : state) {
        AssignmentState decoded = decodeStateFile(file);
        // Keeps the compiler from dropping the work as unused. The decoded state is also destroyed
        // inside the loop, so its teardown is part of the time.
        benchmark::DoNotOptimize(decoded.records.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.size()));
    state.counters["fileMiB"] = static_cast<double>(file.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_DecodeStateFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ParseOnlyBaseline(benchmark::State& state)
{
    // Converted before the loop, so the copy is not timed.
    const QByteArray bytes = QByteArray::fromStdString(stateFile(state.range(0)));
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document.isObject());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ParseOnlyBaseline)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_EncodeStateFile(benchmark::State& state)
{
    // Decoded once up front, which leaves only the encoding to be measured.
    const AssignmentState decoded = decodeStateFile(stateFile(state.range(0)));
    for (auto _ : state) {
        std::string file = encodeStateFile(decoded);
        benchmark::DoNotOptimize(file.size());
    }
}
BENCHMARK(BM_EncodeStateFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
