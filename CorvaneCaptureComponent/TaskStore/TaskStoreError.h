#pragma once
// The store's errors, in the one failure form: domain "TaskStore", the case as
// the code, and as text the case's fixed Chinese prefix immediately followed by
// the case's payload. The text is the contract: callers show it, nobody
// branches on the case. Operational refusals are invalidRecord with a complete
// sentence.

#include "platform/Error.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::string_view kTaskStoreErrorDomain = "TaskStore";

class TaskStoreError : public Error {
public:
    enum class Kind { InvalidID, MissingTask, DuplicateTask, InvalidRecord, InvalidAttachment, NotRegularFile, InTrash };

    TaskStoreError(Kind kind, const std::string& payload);

    static TaskStoreError invalidID(std::string id) { return {Kind::InvalidID, id}; }
    static TaskStoreError missingTask(std::string id) { return {Kind::MissingTask, id}; }
    static TaskStoreError duplicateTask(std::string id) { return {Kind::DuplicateTask, id}; }
    static TaskStoreError invalidRecord(std::string text) { return {Kind::InvalidRecord, text}; }
    static TaskStoreError invalidAttachment(std::string path) { return {Kind::InvalidAttachment, path}; }
    // Takes the file's name (last path component), not its path.
    static TaskStoreError notRegularFile(std::string name) { return {Kind::NotRegularFile, name}; }
    static TaskStoreError inTrash(std::string text) { return {Kind::InTrash, text}; }

    static std::string_view prefix(Kind kind);

    Kind kind() const { return static_cast<Kind>(code()); }
    // The text after the case's prefix.
    std::string payload() const { return text().substr(prefix(kind()).size()); }
    const std::string& description() const { return text(); }
};

// Refusal text of a "+1" counter that would pass the 64-bit limit.
inline constexpr const char* kCounterExhausted = "计数已达上限，无法继续保存";

// value + 1, or throws TaskStoreError::invalidRecord(refusal) when it would overflow.
std::int64_t incrementCounter(std::int64_t value, const char* refusal = kCounterExhausted);

} // namespace corvane
