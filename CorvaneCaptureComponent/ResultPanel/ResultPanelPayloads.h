#pragma once
// What the result panel's page is given of a task, and how refusals read on a
// page. Main thread (the store calls take its lock themselves).

#include <QJsonObject>
#include <QJsonValue>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace corvane {

class TaskStore;

// The task's page object: its record without the split fields, with
// "ocrSplitReview" when a split waits, "assignmentRevision", "title" (the
// summary) and the presented "batches"; none when the task is missing or has
// no assignment.
std::optional<QJsonObject> resultAssignmentPayload(TaskStore& store, const std::string& id);

// {"catalog": the catalog presentation's "catalog" (an empty object when
// absent), "candidates": the rules' deliverables for the task}.
QJsonObject resultSelectorPayload(TaskStore& store, const std::string& id);

// The user-facing description of an error: the store's own description for
// its errors, else what().
std::string resultErrorDescription(const std::exception& error);

// A JSON number that is a whole signed 64-bit value; none otherwise.
std::optional<std::int64_t> pageInteger(const QJsonValue& value);

} // namespace corvane
