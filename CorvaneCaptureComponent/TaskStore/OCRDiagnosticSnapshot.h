#pragma once
// The evidence of one task's recognition that the diagnosis export may pack,
// and the cleaning that keeps local paths and the user's folder name out of it.
//
// Any thread; both operations hold no state. makeSnapshot only reads the file
// system and runs under the store's lock (TaskStore::diagnosticSnapshot).

#include "CorvaneCaptureComponent/TaskStore/PathConfinement.h"
#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"

#include <QJsonValue>
#include <QString>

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

// Placeholders of the cleaning.
inline constexpr const char* kOmittedPath = "[本地路径已省略]";
inline constexpr const char* kHomePlaceholder = "[用户目录]";

// Finds the task's original screenshot and its recognition result files below
// root, each passed through the confinement check. Throws unsafePath for a bad
// id, attachment path or a UUID-named entry of "OCR" that is not a plain
// folder; file-system errors pass on unchanged.
OCRDiagnosticSnapshot makeSnapshot(const TaskRecord& record, const std::string& root);

// The value with every string under "image"/"image_path" replaced by
// originalName, every path-like string ("/", "~/", "file:/") replaced by
// kOmittedPath and the home folder's path inside other strings by
// kHomePlaceholder. key is the value's key in its parent ("" for the top and
// for array elements). A home of "" or "/" is not replaced, since it would
// match every slash.
QJsonValue sanitized(const QJsonValue& value, const QString& originalName, const QString& key,
                     const QString& home);
// The same with the current user's home folder.
QJsonValue sanitized(const QJsonValue& value, const QString& originalName, const QString& key = {});

} // namespace OCRDiagnostics
} // namespace corvane
