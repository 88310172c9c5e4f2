#include "CorvaneCaptureComponent/Assignment/MaterialAssignmentTarget.h"

namespace corvane {

using json::optional;
using json::require;
using json::writeField;
using Text = std::string;
using Int = std::int64_t;
using Sequences = std::map<std::string, std::int64_t>;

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
    return scope == MaterialAssignmentScope::Task ? "task" : "capture";
}

void MaterialAssignmentTarget::writeJson(JsonWriter& w) const
{
    w.beginObject();
    writeField(w, "captureID", captureID);
    writeField(w, "taskGroupID", taskGroupID);
    writeField(w, "hostTaskID", hostTaskID);
    writeField(w, "captureIDs", captureIDs);
    writeField(w, "manualRelationSequences", manualRelationSequences);
    writeField(w, "originalGroup", originalGroup);
    w.key("scope");
    w.value(materialAssignmentScopeText(scope));
    writeField(w, "operationID", operationID);
    writeField(w, "relationSequences", relationSequences);
    w.endObject();
}

MaterialAssignmentTarget MaterialAssignmentTarget::readJson(const JsonObjectReader& r)
{
    MaterialAssignmentTarget t;
    t.captureID = require<Text>(r, "captureID");
    t.taskGroupID = require<Text>(r, "taskGroupID");
    t.hostTaskID = optional<Text>(r, "hostTaskID");
    t.captureIDs = require<std::set<std::string>>(r, "captureIDs");
    t.manualRelationSequences = require<Sequences>(r, "manualRelationSequences");
    t.originalGroup = require<Text>(r, "originalGroup");
    const std::string scopeText = require<Text>(r, "scope");
    const auto scope = materialAssignmentScopeFromText(scopeText);
    if (!scope)
        r.fail("scope", "must be \"task\" or \"capture\"");
    t.scope = *scope;
    t.operationID = require<Text>(r, "operationID");
    t.relationSequences = require<Sequences>(r, "relationSequences");
    return t;
}

namespace {
// The record as it stands in JSON, the scope still a text.
struct MaterialAssignmentTargetText {
    Text captureID;
    Text taskGroupID;
    std::optional<Text> hostTaskID;
    std::set<std::string> captureIDs;
    Sequences manualRelationSequences;
    Text originalGroup;
    Text scope;
    Text operationID;
    Sequences relationSequences;
};
constexpr auto kMaterialAssignmentTargetFields = json::fields(
    json::member("captureID", &MaterialAssignmentTargetText::captureID),
    json::member("taskGroupID", &MaterialAssignmentTargetText::taskGroupID),
    json::member("hostTaskID", &MaterialAssignmentTargetText::hostTaskID),
    json::member("captureIDs", &MaterialAssignmentTargetText::captureIDs),
    json::member("manualRelationSequences", &MaterialAssignmentTargetText::manualRelationSequences),
    json::member("originalGroup", &MaterialAssignmentTargetText::originalGroup),
    json::member("scope", &MaterialAssignmentTargetText::scope),
    json::member("operationID", &MaterialAssignmentTargetText::operationID),
    json::member("relationSequences", &MaterialAssignmentTargetText::relationSequences));
} // namespace

MaterialAssignmentTarget MaterialAssignmentTarget::readJson(JsonCursor& r)
{
    MaterialAssignmentTargetText text = json::readObject<MaterialAssignmentTargetText>(r, kMaterialAssignmentTargetFields);
    const auto scope = materialAssignmentScopeFromText(text.scope);
    if (!scope)
        json_stream::failMember(r, "scope", "must be \"task\" or \"capture\"");
    MaterialAssignmentTarget t;
    t.captureID = std::move(text.captureID);
    t.taskGroupID = std::move(text.taskGroupID);
    t.hostTaskID = std::move(text.hostTaskID);
    t.captureIDs = std::move(text.captureIDs);
    t.manualRelationSequences = std::move(text.manualRelationSequences);
    t.originalGroup = std::move(text.originalGroup);
    t.scope = *scope;
    t.operationID = std::move(text.operationID);
    t.relationSequences = std::move(text.relationSequences);
    return t;
}

} // namespace corvane
