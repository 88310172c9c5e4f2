/*
 * Converts a material assignment target and its scope to and from JSON. One field table serves the
 * writer, the document reader and the streaming reader, so all three share the same keys and
 * required fields.
 */
#include "CorvaneCaptureComponent/Assignment/MaterialAssignmentTarget.h"

namespace corvane {

// The match is exact: "Task" or an empty text gives nullopt, which the scope readers in the header
// turn into a decode error.
std::optional<MaterialAssignmentScope> materialAssignmentScopeFromText(std::string_view text)
{
    if (text == "task")
        return MaterialAssignmentScope::Task;
    if (text == "capture")
        return MaterialAssignmentScope::Capture;
    return std::nullopt;
}

const char* materialAssignmentScopeText(MaterialAssignmentScope scope)
{
    // Everything but Task is written as "capture", so a new enumerator needs its own text here and
    // in the parser above.
    return scope == MaterialAssignmentScope::Task ? "task" : "capture";
}

namespace {
// Repeated entries in captureIDs collapse on reading, since the member is a set.
constexpr auto kMaterialAssignmentTargetFields = json::fields(
    json::member("captureID", &MaterialAssignmentTarget::captureID),
    json::member("taskGroupID", &MaterialAssignmentTarget::taskGroupID),
    json::member("hostTaskID", &MaterialAssignmentTarget::hostTaskID),
    json::member("captureIDs", &MaterialAssignmentTarget::captureIDs),
    json::member("manualRelationSequences", &MaterialAssignmentTarget::manualRelationSequences),
    json::member("originalGroup", &MaterialAssignmentTarget::originalGroup),
    json::member("scope", &MaterialAssignmentTarget::scope),
    json::member("operationID", &MaterialAssignmentTarget::operationID),
    json::member("relationSequences", &MaterialAssignmentTarget::relationSequences));
} // namespace

void MaterialAssignmentTarget::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kMaterialAssignmentTargetFields);
}

MaterialAssignmentTarget MaterialAssignmentTarget::readJson(const JsonObjectReader& r)
{
    return json::readObject<MaterialAssignmentTarget>(r, kMaterialAssignmentTargetFields);
}

MaterialAssignmentTarget MaterialAssignmentTarget::readJson(JsonCursor& r)
{
    return json::readObject<MaterialAssignmentTarget>(r, kMaterialAssignmentTargetFields);
}

} // namespace corvane
