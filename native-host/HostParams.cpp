#include "native-host/HostParams.h"

#include "native-host/HostError.h"

#include "platform/JsonValues.h"

#include <QJsonArray>

namespace corvane {

namespace {

using T = ParamType;
using R = ParamRule;

ParamField required(const char* key, ParamType type = T::nonEmptyText) { return {key, type, R::reader, true}; }
ParamField checked(const char* key, ParamType type) { return {key, type, R::reader, false}; }
ParamField refused(const char* key, ParamType type) { return {key, type, R::refused}; }
ParamField coerced(const char* key, ParamType type) { return {key, type, R::coerced}; }

// The host's answer to one of our requests: an odd "ok", "result" or "error"
// counts as a failed answer, which is what the waiting side is told.
MethodParams resultMethod(const char* name)
{
    return {name, {required("operationID"), coerced("ok", T::boolean), coerced("result", T::object),
                   coerced("error", T::text)}};
}

std::vector<MethodParams> buildTable()
{
    const std::vector<ParamField> diagnostic = {coerced("diagnosticTiming", T::boolean),
                                                coerced("diagnosticOperationId", T::text)};
    std::vector<MethodParams> table = {
        // Only the boolean true asks for more; anything else is the plain check.
        {"screenPermission", {coerced("quick", T::boolean), coerced("request", T::boolean)}},
        {"snapshot", {}},
        {"searchOCR", {required("query")}},
        {"getNativeCatalog", {}},
        {"configureNativeCatalog",
         {required("values", T::textMap), required("kind"), required("operationID"),
          refused("expectedRevision", T::integer)}},
        {"syncCatalog", {}, true},
        {"editorHostContext", {}, true},
        resultMethod("catalogProjectDeleteResult"),
        resultMethod("projectActivityResult"),
        resultMethod("editorNoteResult"),
        resultMethod("editorStatusResult"),
        resultMethod("editorFieldsResult"),
        resultMethod("notificationMergeResult"),
        {"editor", {required("captureID")}},
        {"hostWorkFile", {required("action"), coerced("reference", T::object)}},
        {"closeEditor", {}},
        {"manager", {}},
        {"createHostMaterial",
         {required("expectedRevision", T::integer), required("captureID"), required("hostTaskID"),
          refused("captureIDs", T::textList), required("taskGroupID")}},
        {"remove", {required("captureID")}},
        {"recognize", {required("captureID")}},
        {"resolveAttachment", {required("captureID"), required("attachmentID")}},
        {"openTimelineAttachment", {required("captureID"), required("ownerCaptureID"), required("attachmentID")}},
        {"editHostVersion", {}, true},
        {"assignHostTask", {}, true},
        {"hostAssignmentReceipt", {}, true},
        {"addAttachments",
         {required("captureID"), refused("paths", T::textList), checked("originals", T::object),
          refused("operationID", T::text), refused("automaticScreenshot", T::boolean),
          refused("targetVersionID", T::text)}},
        {"import", {required("path"), coerced("showEditor", T::boolean)}},
        {"capture", {coerced("anchor", T::object)}},
        {"close", {}},
        // The island's methods hand their params to the island runtime whole.
        {"islandSnapshot", {}, true},
        {"islandResult", {}, true},
        {"islandState", {}},
        {"islandDisplays", {}},
        {"islandExpand", {}},
    };
    for (MethodParams& method : table) {
        if (!method.wholeParams)
            method.fields.insert(method.fields.end(), diagnostic.begin(), diagnostic.end());
    }
    return table;
}

} // namespace

const std::vector<MethodParams>& methodParamTable()
{
    static const std::vector<MethodParams> table = buildTable();
    return table;
}

const MethodParams* methodParams(const QString& method)
{
    for (const MethodParams& entry : methodParamTable()) {
        if (method == QLatin1String(entry.method))
            return &entry;
    }
    return nullptr;
}

bool fitsParamType(const QJsonValue& value, ParamType type)
{
    switch (type) {
    case ParamType::text:
        return value.isString();
    case ParamType::nonEmptyText:
        return value.isString() && !value.toString().isEmpty();
    case ParamType::boolean:
        return value.isBool();
    case ParamType::integer:
        return json_value::exactInteger(value).has_value();
    case ParamType::object:
        return value.isObject();
    case ParamType::textList:
        return json_value::textList(value).has_value();
    case ParamType::textMap:
        return json_value::textMap(value).has_value();
    }
    return false;
}

void checkParamTypes(const MethodParams& method, const QJsonObject& params)
{
    for (const ParamField& field : method.fields) {
        const QLatin1String key(field.key);
        switch (field.rule) {
        case ParamRule::reader:
            if (params.contains(key) ? !fitsParamType(params.value(key), field.type) : field.required)
                return; // its handler refuses it with its own text
            break;
        case ParamRule::refused:
            // null is how JSON says "none"; the handler reads it as absent.
            if (const QJsonValue value = params.value(key); !value.isUndefined() && !value.isNull()
                                                            && !fitsParamType(value, field.type))
                throw hostFailure(json_value::wrongTypeText(field.key));
            break;
        case ParamRule::coerced:
            break;
        }
    }
}

} // namespace corvane
