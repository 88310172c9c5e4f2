#pragma once
// What a deliverable choice applies to, snapshotted when the choice opens and
// checked again when it is applied. Plain value; JSON keys are the field names,
// "hostTaskID" optional, the rest required; "scope" must be "task" or "capture".
// Any thread.

#include "CorvaneCaptureComponent/Assignment/RecordJson.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace corvane {

enum class MaterialAssignmentScope { Task, Capture };

std::optional<MaterialAssignmentScope> materialAssignmentScopeFromText(std::string_view text);
const char* materialAssignmentScopeText(MaterialAssignmentScope scope); // "task" / "capture"

// The scope as a record value: its text; any other text fails the document.
inline void writeValue(JsonWriter& w, MaterialAssignmentScope scope) { w.value(materialAssignmentScopeText(scope)); }
namespace json {
template <>
struct ValueReader<MaterialAssignmentScope> {
    static MaterialAssignmentScope read(const QJsonValue& v, const std::string& path)
    {
        const auto scope = materialAssignmentScopeFromText(jsonToString(v, path));
        if (!scope)
            throw JsonDecodeError(path + ": must be \"task\" or \"capture\"");
        return *scope;
    }
};
template <>
struct StreamReader<MaterialAssignmentScope> {
    static MaterialAssignmentScope read(JsonCursor& v)
    {
        const auto scope = materialAssignmentScopeFromText(json_stream::readString(v));
        if (!scope)
            json_stream::fail(v, "must be \"task\" or \"capture\"");
        return *scope;
    }
};
} // namespace json

struct MaterialAssignmentTarget {
    std::string captureID;
    std::string taskGroupID;                 // "host:" + host task id, or the capture's group key
    std::optional<std::string> hostTaskID;
    std::set<std::string> captureIDs;        // members; written as an array, compared as a set
    std::map<std::string, std::int64_t> manualRelationSequences;
    std::string originalGroup;
    MaterialAssignmentScope scope = MaterialAssignmentScope::Task;
    std::string operationID;
    std::map<std::string, std::int64_t> relationSequences;

    bool operator==(const MaterialAssignmentTarget&) const = default;
    void writeJson(JsonWriter& w) const;
    static MaterialAssignmentTarget readJson(const JsonObjectReader& r);
    static MaterialAssignmentTarget readJson(JsonCursor& r);
};

} // namespace corvane
