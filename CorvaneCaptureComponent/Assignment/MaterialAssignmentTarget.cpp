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

} // namespace corvane
