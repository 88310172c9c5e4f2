#include "CorvaneCaptureComponent/Assignment/AssignmentCatalog.h"

#include "platform/Uuid.h"

#include <algorithm>

namespace corvane {

using json::optional;
using json::require;
using Text = std::string;
using Int = std::int64_t;
using Texts = std::vector<std::string>;

namespace {

// Catalog texts compare by canonical equivalence.
bool same(const std::string& a, const std::string& b) { return canonicallyEqual(a, b); }
bool same(const std::optional<std::string>& a, const std::optional<std::string>& b)
{
    return a.has_value() == b.has_value() && (!a || canonicallyEqual(*a, *b));
}
bool same(const Texts& a, const Texts& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const std::string& x, const std::string& y) { return canonicallyEqual(x, y); });
}

template <typename T>
const T* findById(const std::vector<T>& list, std::string_view id)
{
    for (const T& item : list)
        if (item.id == id)
            return &item;
    return nullptr;
}

} // namespace

// ---- VocabularyCreation ----

bool VocabularyCreation::operator==(const VocabularyCreation& o) const
{
    return same(kind, o.kind) && same(captureID, o.captureID) && same(targetID, o.targetID)
        && same(requesterID, o.requesterID) && same(projectID, o.projectID) && same(rawTerm, o.rawTerm)
        && same(standardID, o.standardID) && same(standardName, o.standardName) && same(createdName, o.createdName)
        && same(sourceText, o.sourceText) && same(ruleVersion, o.ruleVersion)
        && same(vocabularyVersion, o.vocabularyVersion) && same(createdAt, o.createdAt);
}

void VocabularyCreation::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("kind", &VocabularyCreation::kind),
        json::member("captureID", &VocabularyCreation::captureID),
        json::member("targetID", &VocabularyCreation::targetID),
        json::member("requesterID", &VocabularyCreation::requesterID),
        json::member("projectID", &VocabularyCreation::projectID),
        json::member("rawTerm", &VocabularyCreation::rawTerm),
        json::member("standardID", &VocabularyCreation::standardID),
        json::member("standardName", &VocabularyCreation::standardName),
        json::member("createdName", &VocabularyCreation::createdName),
        json::member("sourceText", &VocabularyCreation::sourceText),
        json::member("ruleVersion", &VocabularyCreation::ruleVersion),
        json::member("vocabularyVersion", &VocabularyCreation::vocabularyVersion),
        json::member("createdAt", &VocabularyCreation::createdAt));
    json::writeObject(w, *this, kFields);
}

VocabularyCreation VocabularyCreation::readJson(const JsonObjectReader& r)
{
    VocabularyCreation v;
    v.kind = require<Text>(r, "kind");
    v.captureID = require<Text>(r, "captureID");
    v.targetID = require<Text>(r, "targetID");
    v.requesterID = require<Text>(r, "requesterID");
    v.projectID = require<Text>(r, "projectID");
    v.rawTerm = require<Text>(r, "rawTerm");
    v.standardID = require<Text>(r, "standardID");
    v.standardName = require<Text>(r, "standardName");
    v.createdName = require<Text>(r, "createdName");
    v.sourceText = require<Text>(r, "sourceText");
    v.ruleVersion = require<Text>(r, "ruleVersion");
    v.vocabularyVersion = require<Text>(r, "vocabularyVersion");
    v.createdAt = require<Text>(r, "createdAt");
    return v;
}

// ---- VeskProject ----

VeskProject VeskProject::make(std::string name, bool available)
{
    VeskProject p;
    p.id = newUuid();
    p.name = std::move(name);
    p.available = available;
    return p;
}

bool VeskProject::operator==(const VeskProject& o) const
{
    return same(id, o.id) && same(name, o.name) && same(aliases, o.aliases) && available == o.available
        && same(createdAt, o.createdAt);
}

void VeskProject::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("id", &VeskProject::id),
        json::member("name", &VeskProject::name),
        json::member("aliases", &VeskProject::aliases),
        json::member("available", &VeskProject::available),
        json::member("createdAt", &VeskProject::createdAt));
    json::writeObject(w, *this, kFields);
}

VeskProject VeskProject::readJson(const JsonObjectReader& r)
{
    VeskProject p;
    p.id = require<Text>(r, "id");
    p.name = require<Text>(r, "name");
    p.aliases = require<Texts>(r, "aliases");
    p.available = require<bool>(r, "available");
    p.createdAt = optional<Text>(r, "createdAt");
    return p;
}

// ---- VeskMaterial ----

VeskMaterial VeskMaterial::make(std::string projectID, std::string name)
{
    VeskMaterial m;
    m.id = newUuid();
    m.projectID = std::move(projectID);
    m.name = std::move(name);
    return m;
}

bool VeskMaterial::operator==(const VeskMaterial& o) const
{
    return same(id, o.id) && same(projectID, o.projectID) && same(name, o.name) && same(aliases, o.aliases)
        && available == o.available && completed == o.completed && same(createdAt, o.createdAt)
        && needsReview == o.needsReview && creationOrigin == o.creationOrigin
        && confirmedAliases == o.confirmedAliases && same(workflowStatus, o.workflowStatus)
        && lastActivityAt == o.lastActivityAt && activitySequence == o.activitySequence;
}

void VeskMaterial::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("id", &VeskMaterial::id),
        json::member("projectID", &VeskMaterial::projectID),
        json::member("name", &VeskMaterial::name),
        json::member("aliases", &VeskMaterial::aliases),
        json::member("available", &VeskMaterial::available),
        json::member("completed", &VeskMaterial::completed),
        json::member("createdAt", &VeskMaterial::createdAt),
        json::member("needsReview", &VeskMaterial::needsReview),
        json::member("creationOrigin", &VeskMaterial::creationOrigin),
        json::member("confirmedAliases", &VeskMaterial::confirmedAliases),
        json::member("workflowStatus", &VeskMaterial::workflowStatus),
        json::member("lastActivityAt", &VeskMaterial::lastActivityAt),
        json::member("activitySequence", &VeskMaterial::activitySequence));
    json::writeObject(w, *this, kFields);
}

VeskMaterial VeskMaterial::readJson(const JsonObjectReader& r)
{
    VeskMaterial m;
    m.id = require<Text>(r, "id");
    m.projectID = require<Text>(r, "projectID");
    m.name = require<Text>(r, "name");
    m.aliases = require<Texts>(r, "aliases");
    m.available = require<bool>(r, "available");
    m.completed = require<bool>(r, "completed");
    m.createdAt = optional<Text>(r, "createdAt");
    m.needsReview = optional<bool>(r, "needsReview");
    m.creationOrigin = optional<VocabularyCreation>(r, "creationOrigin");
    m.confirmedAliases = optional<std::vector<ConfirmedDeliverableAlias>>(r, "confirmedAliases");
    m.workflowStatus = optional<Text>(r, "workflowStatus");
    m.lastActivityAt = optional<Int>(r, "lastActivityAt");
    m.activitySequence = optional<Int>(r, "activitySequence");
    return m;
}

// ---- VeskRequester ----

VeskRequester VeskRequester::make(std::string displayName, std::string source)
{
    VeskRequester q;
    q.id = newUuid();
    q.displayName = std::move(displayName);
    q.source = std::move(source);
    return q;
}

bool VeskRequester::operator==(const VeskRequester& o) const
{
    return same(id, o.id) && same(displayName, o.displayName) && same(source, o.source)
        && same(createdAt, o.createdAt);
}

void VeskRequester::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("id", &VeskRequester::id),
        json::member("displayName", &VeskRequester::displayName),
        json::member("source", &VeskRequester::source),
        json::member("createdAt", &VeskRequester::createdAt));
    json::writeObject(w, *this, kFields);
}

VeskRequester VeskRequester::readJson(const JsonObjectReader& r)
{
    VeskRequester q;
    q.id = require<Text>(r, "id");
    q.displayName = require<Text>(r, "displayName");
    q.source = require<Text>(r, "source");
    q.createdAt = optional<Text>(r, "createdAt");
    return q;
}

// ---- VeskRelation ----

bool VeskRelation::operator==(const VeskRelation& o) const
{
    return same(requesterID, o.requesterID) && same(projectID, o.projectID) && same(materialID, o.materialID)
        && same(sourceEventID, o.sourceEventID) && effectiveAt == o.effectiveAt && seq == o.seq
        && historical == o.historical;
}

void VeskRelation::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("requesterID", &VeskRelation::requesterID),
        json::member("projectID", &VeskRelation::projectID),
        json::member("materialID", &VeskRelation::materialID),
        json::member("sourceEventID", &VeskRelation::sourceEventID),
        json::member("effectiveAt", &VeskRelation::effectiveAt),
        json::member("seq", &VeskRelation::seq),
        json::member("historical", &VeskRelation::historical));
    json::writeObject(w, *this, kFields);
}

VeskRelation VeskRelation::readJson(const JsonObjectReader& r)
{
    VeskRelation v;
    v.requesterID = require<Text>(r, "requesterID");
    v.projectID = require<Text>(r, "projectID");
    v.materialID = optional<Text>(r, "materialID");
    v.sourceEventID = require<Text>(r, "sourceEventID");
    v.effectiveAt = require<Int>(r, "effectiveAt");
    v.seq = require<Int>(r, "seq");
    v.historical = optional<bool>(r, "historical");
    return v;
}

// ---- AssignmentCatalog ----

std::string AssignmentCatalog::suppressionKey(std::string_view requesterID, std::string_view materialID)
{
    std::string key(requesterID);
    key += '|';
    key += materialID;
    return key;
}

const VeskProject* AssignmentCatalog::project(std::string_view id) const { return findById(projects, id); }
const VeskMaterial* AssignmentCatalog::material(std::string_view id) const { return findById(materials, id); }
const VeskRequester* AssignmentCatalog::requester(std::string_view id) const { return findById(requesters, id); }

bool AssignmentCatalog::operator==(const AssignmentCatalog& o) const
{
    if (!(projects == o.projects && materials == o.materials && requesters == o.requesters
          && relations == o.relations))
        return false;
    if (suppressedRelations.has_value() != o.suppressedRelations.has_value())
        return false;
    if (!suppressedRelations)
        return true;
    // Keys compare canonically too; maps are small, so a pairwise search will do.
    const auto& a = *suppressedRelations;
    const auto& b = *o.suppressedRelations;
    if (a == b)
        return true;
    if (a.size() != b.size())
        return false;
    for (const auto& [key, value] : a) {
        auto match = std::find_if(b.begin(), b.end(), [&](const auto& entry) {
            return entry.second == value && canonicallyEqual(entry.first, key);
        });
        if (match == b.end())
            return false;
    }
    return true;
}

void AssignmentCatalog::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("projects", &AssignmentCatalog::projects),
        json::member("materials", &AssignmentCatalog::materials),
        json::member("requesters", &AssignmentCatalog::requesters),
        json::member("relations", &AssignmentCatalog::relations),
        json::member("suppressedRelations", &AssignmentCatalog::suppressedRelations));
    json::writeObject(w, *this, kFields);
}

AssignmentCatalog AssignmentCatalog::readJson(const JsonObjectReader& r)
{
    AssignmentCatalog c;
    c.projects = require<std::vector<VeskProject>>(r, "projects");
    c.materials = require<std::vector<VeskMaterial>>(r, "materials");
    c.requesters = require<std::vector<VeskRequester>>(r, "requesters");
    c.relations = require<std::vector<VeskRelation>>(r, "relations");
    c.suppressedRelations = optional<std::map<std::string, Int>>(r, "suppressedRelations");
    return c;
}

} // namespace corvane
