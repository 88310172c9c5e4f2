#pragma once
// The parameters of a host method: which keys it reads, in the order it
// reads them, with their types. One check runs over a request's params before
// its handler, so a value of the wrong type is refused with one text instead
// of being read as absent and answered as success.
//
// Each field is one of three kinds:
// - reader: the handler's own reader refuses it with its own text (a missing
//   required text, "目录参数无效。" and the like). The check stops at the first
//   such field that does not fit, so that text stays the one the host sees.
// - refused: optional; present (not null) with another type, the request fails
//   with invalidParameterText(key).
// - coerced: another type is read as the documented default on purpose
//   ("showEditor", "anchor", a work file's "reference" (none: the chooser
//   opens), the permission check's "quick" and "request", the
//   diagnostic switches, the host's answers to our requests, whose odd values
//   count as a failed answer): the answer stays true and nothing stored changes.
//
// Methods whose params object goes whole to the component read their keys
// there; the component refuses the same way with the same text.
//
// Pure; any thread.

#include <QJsonObject>
#include <QString>

#include <string>
#include <vector>

namespace corvane {

enum class ParamType { text, nonEmptyText, boolean, integer, object, textList, textMap };
enum class ParamRule { reader, refused, coerced };

struct ParamField {
    const char* key;
    ParamType type;
    ParamRule rule;
    bool required = false; // reader fields only: absent stops the check
};

struct MethodParams {
    const char* method;
    std::vector<ParamField> fields;
    bool wholeParams = false; // the operation reads the params object itself
};

// The fields of a method's table (see Host's method rows).
namespace param {
// A text (by default non-empty) the handler's reader refuses when absent or odd.
inline ParamField required(const char* key, ParamType type = ParamType::nonEmptyText)
{
    return {key, type, ParamRule::reader, true};
}
// An optional field the handler's reader refuses when odd.
inline ParamField checked(const char* key, ParamType type) { return {key, type, ParamRule::reader, false}; }
inline ParamField refused(const char* key, ParamType type) { return {key, type, ParamRule::refused}; }
inline ParamField coerced(const char* key, ParamType type) { return {key, type, ParamRule::coerced}; }
} // namespace param

bool fitsParamType(const QJsonValue& value, ParamType type);

// Throws the bridge's failure with invalidParameterText for the first refused
// field of the wrong type, unless a reader field before it does not fit.
void checkParamTypes(const MethodParams& method, const QJsonObject& params);

} // namespace corvane
