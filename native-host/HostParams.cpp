/*
 * Decides whether a JSON value has the shape a table field asks for, and walks a method's fields
 * in table order to refuse wrong ones. The table order decides which complaint wins, because the
 * walk ends at the first throw or the first reader field that does not fit. Nothing is converted
 * or stored.
 */
#include "native-host/HostParams.h"

#include "native-host/HostError.h"

#include "platform/JsonValues.h"

#include <QJsonArray>

namespace corvane {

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
            // A key present with null does not fit any type here, so it stops the check even for
            // an optional field, whereas an absent optional field lets it go on.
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
