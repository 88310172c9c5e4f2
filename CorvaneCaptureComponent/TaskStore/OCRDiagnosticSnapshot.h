#pragma once
// The evidence of one task's recognition that the diagnosis export may pack.
//
// Any thread; holds no state. makeSnapshot only reads the file
// system and runs under the store's lock (TaskStore::diagnosticSnapshot).

#include "CorvaneCaptureComponent/TaskStore/PathConfinement.h"
#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

struct OCRDiagnosticSnapshot {
    TaskRecord record;                   // the store's current record of the task
    std::string root;                    // the data directory every path was checked below
    std::optional<std::string> original; // the original screenshot file
    std::vector<std::string> results;    // "OCR/<run>/result.json" files, newest first
};

namespace OCRDiagnostics {

// Result files above this size are never taken as evidence.
inline constexpr std::int64_t kMaxResultBytes = 64LL * 1024 * 1024;

// Finds the task's original screenshot and its recognition result files below
// root, each passed through the confinement check. Throws unsafePath for a bad
// id, attachment path or a UUID-named entry of "OCR" that is not a plain
// folder; file-system errors pass on unchanged.
OCRDiagnosticSnapshot makeSnapshot(const TaskRecord& record, const std::string& root);

} // namespace OCRDiagnostics
} // namespace corvane
