// Commits in a loop until killed. Each commit sets the state's sequence to n and
// one record's title to "round-n"; after commitState returns, "n\n" goes to
// standard output, so the parent knows which commits were reported done.
// Usage: TaskStoreCrashChild <root>
//
// Or, with "import <file>": adds the file to a new task and, once the copy is
// staged and the import's commit is about to be written, prints "staged\n" and
// waits there to be killed.

#include "CorvaneCaptureComponent/Assignment/tests/RulesTestSupport.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "platform/Posix.h"
#include "platform/Uuid.h"

#include <unistd.h>

#include <cstdio>
#include <string>

using namespace corvane;

namespace {

int importUntilKilled(const std::string& root, const std::string& file)
{
    FileCalls calls;
    auto durable = std::make_unique<DurableFiles>(calls);
    DurableFiles& hooks = *durable;
    TaskStore store(root, std::move(durable), corvane::testing::resourceRules());
    TaskRecord r;
    r.id = newUuid();
    r.createdAt = r.updatedAt = "2026-01-02T03:04:05.000Z";
    r.ocrStatus = ocr_status::kCompleted;
    r.taskGroupID = "capture:" + r.id;
    r.assignment = CaptureAssignment::forNewCapture(1'700'000'000'000, 1, 0, false);
    {
        auto guard = store.transaction();
        store.transaction().commit(r);
    }
    hooks.beforeStep = [](DurableFiles::Step, const std::string&) {
        if (writeAll(STDOUT_FILENO, "staged\n") != 0)
            ::_exit(3);
        for (;;)
            ::pause();
    };
    store.addAttachments({.taskID = r.id, .paths = {file}, .receivedAt = 1.7e9, .operationID = "import"});
    return 4; // the kill never came
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[2]) == "import") {
        try {
            return importUntilKilled(argv[1], argv[3]);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
    }
    if (argc != 2)
        return 2;
    FileCalls calls;
    try {
        TaskStore store(std::string(argv[1]), std::make_unique<DurableFiles>(calls), corvane::testing::resourceRules());
        auto guard = store.transaction();
        if (guard.state().records.empty()) {
            // Enough records that a kill often lands in the middle of a write.
            AssignmentState first = guard.state();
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
            store.transaction().commit(std::move(first));
        }
        const std::string marked = store.committedState().records.begin()->first;
        for (std::int64_t n = store.committedState().sequence + 1;; ++n) {
            AssignmentState next = store.committedState();
            next.sequence = n;
            { TaskRecord edited = next.records.at(marked); edited.title = "round-" + std::to_string(n); next.records.insert_or_assign(edited.id, std::move(edited)); }
            store.transaction().commit(std::move(next));
            const std::string line = std::to_string(n) + "\n";
            if (writeAll(STDOUT_FILENO, line) != 0)
                return 3;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
