#pragma once
// The store's one error type. Six cases, each carrying one text; what() is the
// case's fixed Chinese prefix immediately followed by that text, and that
// description is the whole contract: callers show it, nobody branches on the case.
// Operational refusals are invalidRecord with a complete sentence.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace corvane {

class TaskStoreError : public std::exception {
public:
    enum class Kind { InvalidID, MissingTask, DuplicateTask, InvalidRecord, InvalidAttachment, NotRegularFile };

    TaskStoreError(Kind kind, std::string payload);

    static TaskStoreError invalidID(std::string id) { return {Kind::InvalidID, std::move(id)}; }
    static TaskStoreError missingTask(std::string id) { return {Kind::MissingTask, std::move(id)}; }
    static TaskStoreError duplicateTask(std::string id) { return {Kind::DuplicateTask, std::move(id)}; }
    static TaskStoreError invalidRecord(std::string text) { return {Kind::InvalidRecord, std::move(text)}; }
    static TaskStoreError invalidAttachment(std::string path) { return {Kind::InvalidAttachment, std::move(path)}; }
    // Takes the file's name (last path component), not its path.
    static TaskStoreError notRegularFile(std::string name) { return {Kind::NotRegularFile, std::move(name)}; }

    static std::string_view prefix(Kind kind);

    Kind kind() const { return m_kind; }
    const std::string& payload() const { return m_payload; }
    const std::string& description() const { return m_description; }
    const char* what() const noexcept override { return m_description.c_str(); }

private:
    Kind m_kind;
    std::string m_payload;
    std::string m_description;
};

// Refusal text of a "+1" counter that would pass the 64-bit limit.
inline constexpr const char* kCounterExhausted = "计数已达上限，无法继续保存";

// value + 1, or throws TaskStoreError::invalidRecord(refusal) when it would overflow.
std::int64_t incrementCounter(std::int64_t value, const char* refusal = kCounterExhausted);

} // namespace corvane
