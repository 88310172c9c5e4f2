// Requester names: whether a recognised name is backed by the recognition
// result, and which catalog requester it stands for. Names are compared only
// through the rule scripts' normalisation. Shared by the recognition commit,
// capture assignment and the opening's identity repair, so each rule has one
// function. A rule failure throws RulesError before the catalog is changed.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "platform/JsonReader.h"
#include "platform/JsonValues.h"
#include "platform/Text.h"
#include "platform/Uuid.h"

namespace corvane {

std::optional<TaskStore::RequesterPrediction> capture_steps::requesterPrediction(std::string_view resultJSON)
{
    std::optional<JsonObjectReader> result;
    try {
        result.emplace(JsonObjectReader::parse(resultJSON));
    } catch (const JsonDecodeError&) {
        return std::nullopt;
    }
    // A value of another type says nothing, so it reads as absent.
    const QJsonObject& object = result->object();
    TaskStoreCaptures::RequesterPrediction prediction;
    prediction.requester = json_value::text(object, "requester");
    prediction.evidence = json_value::text(object, "requester_evidence");
    if (const QJsonValue review = object.value(QStringLiteral("requester_needs_review")); review.isBool())
        prediction.needsReview = review.toBool();
    return prediction;
}

bool capture_steps::reliableRequester(const RulesSource& rules, const std::string& name,
                                      const TaskStoreCaptures::RequesterPrediction& prediction)
{
    const std::string key = AssignmentRules::normalized(rules, name);
    if (key.empty())
        return false;
    if (prediction.requester && AssignmentRules::normalized(rules, *prediction.requester) != key)
        return false;
    if (prediction.evidence)
        return *prediction.evidence == "supported";
    return prediction.needsReview == std::optional<bool>(false);
}

std::optional<std::string> capture_steps::resolveRequester(const RulesSource& rules, const std::string& name,
                                                           NameReading reading, AssignmentCatalog& catalog,
                                                           std::optional<std::int64_t> createdAtMs)
{
    if (reading != NameReading::reliable)
        return std::nullopt;
    const std::string key = AssignmentRules::normalized(rules, name);
    if (key.empty())
        return std::nullopt;
    std::vector<const VeskRequester*> matches;
    for (const VeskRequester& requester : catalog.requesters) {
        if (AssignmentRules::normalized(rules, requester.displayName) == key)
            matches.push_back(&requester);
    }
    if (matches.size() == 1)
        return matches.front()->id;
    if (!matches.empty())
        return std::nullopt;
    VeskRequester created;
    created.id = newUuid();
    created.displayName = trimWhitespaceAndNewlines(name);
    created.source = kScreenshotNicknameSource;
    if (createdAtMs)
        created.createdAt = iso8601FromMilliseconds(*createdAtMs);
    catalog.requesters.push_back(created);
    return created.id;
}

} // namespace corvane
