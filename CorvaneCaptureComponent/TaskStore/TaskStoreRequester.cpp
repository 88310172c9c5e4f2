// Requester names: whether a recognised name is backed by the recognition
// result, and which catalog requester it stands for. Names are compared only
// through the rule scripts' normalisation. Shared by the recognition commit,
// capture assignment and the opening's identity repair, so each rule has one
// function. A rule failure throws RulesError before the catalog is changed.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "platform/Text.h"
#include "platform/Uuid.h"

namespace corvane {

bool TaskStore::reliableRequester(const RulesSource& rules, const std::string& name, const QJsonObject& prediction)
{
    const std::string key = AssignmentRules::normalized(rules, name);
    if (key.empty())
        return false;
    const QJsonValue requester = prediction.value(QStringLiteral("requester"));
    if (requester.isString() && AssignmentRules::normalized(rules, requester.toString().toStdString()) != key)
        return false;
    const QJsonValue evidence = prediction.value(QStringLiteral("requester_evidence"));
    if (evidence.isString())
        return evidence.toString() == QStringLiteral("supported");
    const QJsonValue review = prediction.value(QStringLiteral("requester_needs_review"));
    return review.isBool() && !review.toBool();
}

std::optional<std::string> TaskStore::resolveRequester(const RulesSource& rules, const std::string& name, bool reliable,
                                                       AssignmentCatalog& catalog,
                                                       std::optional<std::int64_t> createdAtMs)
{
    if (!reliable)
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
