// Commits in a loop until killed. Each commit sets the state's sequence to n and
// one record's title to "round-n"; after commitState returns, "n\n" goes to
// standard output, so the parent knows which commits were reported done.
// Usage: TaskStoreCrashChild <root>

#include "CorvaneCaptureComponent/Assignment/tests/RulesTestSupport.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "platform/Posix.h"
#include "platform/Uuid.h"

#include <unistd.h>

#include <cstdio>
#include <string>

using namespace corvane;

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    FileCalls calls;
    try {
        TaskStore store(std::string(argv[1]), std::make_unique<DurableFiles>(calls), corvane::testing::resourceRules());
        std::lock_guard guard(store.lock());
        if (store.state().records.empty()) {
            // Enough records that a kill often lands in the middle of a write.
            AssignmentState first = store.state();
            for (int i = 0; i < 300; ++i) {
                TaskRecord r;
                r.id = newUuid();
                r.createdAt = r.updatedAt = "2026-01-02T03:04:05.000Z";
                r.ocrStatus = ocr_status::kCompleted;
                r.taskGroupID = "capture:" + r.id;
                r.brief = std::string(400, 'x');
                r.assignment = CaptureAssignment::forNewCapture(1'700'000'000'000 + i, i + 1, 0, false);
                first.records.insert_or_assign(r.id, r);
            }
            store.commitState(std::move(first));
        }
        const std::string marked = store.state().records.begin()->first;
        for (std::int64_t n = store.state().sequence + 1;; ++n) {
            AssignmentState next = store.state();
            next.sequence = n;
            { TaskRecord edited = next.records.at(marked); edited.title = "round-" + std::to_string(n); next.records.insert_or_assign(edited.id, std::move(edited)); }
            store.commitState(std::move(next));
            const std::string line = std::to_string(n) + "\n";
            if (writeAll(STDOUT_FILENO, line) != 0)
                return 3;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
