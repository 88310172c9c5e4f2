/*
 * Gives the catalog's records their equality and their JSON form, and the catalog its lookups by
 * id. Each type has one constexpr field table, used by writing and by both ways of reading, so all
 * three agree on the keys. The records' equality walks the same table with SameValue, which picks
 * canonical text comparison or plain == by the field's type. The catalog's own equality is written
 * by hand, because a plain == on its suppression map would compare the keys by bytes.
 */
#include "CorvaneCaptureComponent/Assignment/AssignmentCatalog.h"

#include "platform/Uuid.h"

#include <algorithm>

namespace corvane {

using Texts = std::vector<std::string>;

namespace {

// Catalog texts compare by canonical equivalence.
bool same(const std::string& a, const std::string& b) { return canonicallyEqual(a, b); }
// Two absent texts are equal, and an absent one differs from an empty one. The presence check
// comes first: once it passes, a present a means b can be dereferenced too.
bool same(const std::optional<std::string>& a, const std::optional<std::string>& b)
{
    return a.has_value() == b.has_value() && (!a || canonicallyEqual(*a, *b));
}
// The four-iterator form of std::equal also requires equal lengths, so a list differs from its own
// prefix. Order counts: {"x","y"} is not equal to {"y","x"}.
bool same(const Texts& a, const Texts& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const std::string& x, const std::string& y) { return canonicallyEqual(x, y); });
}

// Field by field: texts (alone, optional or in lists) canonically, the rest
// by their own equality.
struct SameValue {
    bool operator()(const std::string& a, const std::string& b) const { return same(a, b); }
    bool operator()(const std::optional<std::string>& a, const std::optional<std::string>& b) const
    {
        return same(a, b);
    }
    bool operator()(const Texts& a, const Texts& b) const { return same(a, b); }
    // Takes the types without an overload above, such as bool, integers and nested records. For a
    // text type the exact overload fits as well and C++ prefers the non-template; without that
    // overload the field would silently compare by bytes.
    template <typename T>
    bool operator()(const T& a, const T& b) const
    {
        return a == b;
    }
};

// Linear search comparing ids byte for byte, not canonically. If an id occurs twice, the first in
// list order wins.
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

namespace {
// A field added to the struct but not to this table would be neither written, read nor compared,
// so two records differing only in it would count as equal.
constexpr auto kVocabularyCreationFields = json::fields(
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
} // namespace

bool VocabularyCreation::operator==(const VocabularyCreation& o) const
{
    return json::equalByFields(*this, o, kVocabularyCreationFields, SameValue{});
}

void VocabularyCreation::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kVocabularyCreationFields);
}

VocabularyCreation VocabularyCreation::readJson(const JsonObjectReader& r)
{
    return json::readObject<VocabularyCreation>(r, kVocabularyCreationFields);
}

VocabularyCreation VocabularyCreation::readJson(JsonCursor& r)
{
    return json::readObject<VocabularyCreation>(r, kVocabularyCreationFields);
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

namespace {
constexpr auto kVeskProjectFields = json::fields(
    json::member("id", &VeskProject::id),
    json::member("name", &VeskProject::name),
    json::member("aliases", &VeskProject::aliases),
    json::member("available", &VeskProject::available),
    json::member("createdAt", &VeskProject::createdAt));
} // namespace

// The id takes part, so two projects made with the same name are unequal: each make call draws its
// own UUID.
bool VeskProject::operator==(const VeskProject& o) const
{
    return json::equalByFields(*this, o, kVeskProjectFields, SameValue{});
}

void VeskProject::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kVeskProjectFields);
}

VeskProject VeskProject::readJson(const JsonObjectReader& r)
{
    return json::readObject<VeskProject>(r, kVeskProjectFields);
}

VeskProject VeskProject::readJson(JsonCursor& r)
{
    return json::readObject<VeskProject>(r, kVeskProjectFields);
}

// ---- VeskMaterial ----

VeskMaterial VeskMaterial::make(std::string projectID, std::string name)
{
    // The member defaults leave the material available, not completed, and its optional fields
    // absent. projectID is stored as given, with no check that such a project exists.
    VeskMaterial m;
    m.id = newUuid();
    m.projectID = std::move(projectID);
    m.name = std::move(name);
    return m;
}

namespace {
// creationOrigin has no overload in SameValue, so its optional compares with ==, which reaches
// VocabularyCreation's own operator== and stays canonical for its texts. confirmedAliases likewise
// goes by the equality of its element type.
constexpr auto kVeskMaterialFields = json::fields(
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
} // namespace

bool VeskMaterial::operator==(const VeskMaterial& o) const
{
    return json::equalByFields(*this, o, kVeskMaterialFields, SameValue{});
}

void VeskMaterial::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kVeskMaterialFields);
}

VeskMaterial VeskMaterial::readJson(const JsonObjectReader& r)
{
    return json::readObject<VeskMaterial>(r, kVeskMaterialFields);
}

VeskMaterial VeskMaterial::readJson(JsonCursor& r)
{
    return json::readObject<VeskMaterial>(r, kVeskMaterialFields);
}

// ---- VeskRequester ----

VeskRequester VeskRequester::make(std::string displayName, std::string source)
{
    // Nothing looks for an existing requester of that name, so two calls with one name give two
    // requesters with different ids.
    VeskRequester q;
    q.id = newUuid();
    q.displayName = std::move(displayName);
    q.source = std::move(source);
    return q;
}

namespace {
constexpr auto kVeskRequesterFields = json::fields(
    json::member("id", &VeskRequester::id),
    json::member("displayName", &VeskRequester::displayName),
    json::member("source", &VeskRequester::source),
    json::member("createdAt", &VeskRequester::createdAt));
} // namespace

bool VeskRequester::operator==(const VeskRequester& o) const
{
    return json::equalByFields(*this, o, kVeskRequesterFields, SameValue{});
}

void VeskRequester::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kVeskRequesterFields);
}

VeskRequester VeskRequester::readJson(const JsonObjectReader& r)
{
    return json::readObject<VeskRequester>(r, kVeskRequesterFields);
}

VeskRequester VeskRequester::readJson(JsonCursor& r)
{
    return json::readObject<VeskRequester>(r, kVeskRequesterFields);
}

// ---- VeskRelation ----

namespace {
// A relation has no id of its own, so its identity is the seven fields together: two events that
// differ only in seq are different relations.
constexpr auto kVeskRelationFields = json::fields(
    json::member("requesterID", &VeskRelation::requesterID),
    json::member("projectID", &VeskRelation::projectID),
    json::member("materialID", &VeskRelation::materialID),
    json::member("sourceEventID", &VeskRelation::sourceEventID),
    json::member("effectiveAt", &VeskRelation::effectiveAt),
    json::member("seq", &VeskRelation::seq),
    json::member("historical", &VeskRelation::historical));
} // namespace

bool VeskRelation::operator==(const VeskRelation& o) const
{
    return json::equalByFields(*this, o, kVeskRelationFields, SameValue{});
}

void VeskRelation::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kVeskRelationFields);
}

VeskRelation VeskRelation::readJson(const JsonObjectReader& r)
{
    return json::readObject<VeskRelation>(r, kVeskRelationFields);
}

VeskRelation VeskRelation::readJson(JsonCursor& r)
{
    return json::readObject<VeskRelation>(r, kVeskRelationFields);
}

// ---- AssignmentCatalog ----

std::string AssignmentCatalog::suppressionKey(std::string_view requesterID, std::string_view materialID)
{
    // Requester first, then material: "r1" and "m7" give "r1|m7". Entries must be stored and
    // looked up in this order, since swapped arguments give "m7|r1" and miss the entry.
    std::string key(requesterID);
    key += '|';
    key += materialID;
    return key;
}

// The lookups return null for an unknown id, else a pointer into this catalog's own list, which
// must not be kept across a change to that list.
const VeskProject* AssignmentCatalog::project(std::string_view id) const { return findById(projects, id); }
const VeskMaterial* AssignmentCatalog::material(std::string_view id) const { return findById(materials, id); }
const VeskRequester* AssignmentCatalog::requester(std::string_view id) const { return findById(requesters, id); }

bool AssignmentCatalog::operator==(const AssignmentCatalog& o) const
{
    if (!(projects == o.projects && materials == o.materials && requesters == o.requesters
          && relations == o.relations))
        return false;
    // A missing map and an empty one count as different. Passing this check also means that if
    // this catalog has a map, the other has one to dereference below.
    if (suppressedRelations.has_value() != o.suppressedRelations.has_value())
        return false;
    if (!suppressedRelations)
        return true;
    // Keys compare canonically too; maps are small, so a pairwise search will do.
    const auto& a = *suppressedRelations;
    const auto& b = *o.suppressedRelations;
    // Failing this test settles nothing: std::map compares keys by bytes, and the same key may be
    // composed in one map and decomposed in the other.
    if (a == b)
        return true;
    // The search below only goes from a to b, so without this check {"r1|m7": 5} would equal a map
    // holding that entry and one more.
    if (a.size() != b.size())
        return false;
    for (const auto& wanted : a) {
        // Not a structured binding: clang before 16 cannot capture one.
        auto match = std::find_if(b.begin(), b.end(), [&](const auto& entry) {
            return entry.second == wanted.second && canonicallyEqual(entry.first, wanted.first);
        });
        if (match == b.end())
            return false;
    }
    return true;
}

namespace {
// Serves writing and reading only; operator== above names the members by hand, so a new member has
// to be added in both places.
constexpr auto kAssignmentCatalogFields = json::fields(
    json::member("projects", &AssignmentCatalog::projects),
    json::member("materials", &AssignmentCatalog::materials),
    json::member("requesters", &AssignmentCatalog::requesters),
    json::member("relations", &AssignmentCatalog::relations),
    json::member("suppressedRelations", &AssignmentCatalog::suppressedRelations));
} // namespace

void AssignmentCatalog::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kAssignmentCatalogFields);
}

AssignmentCatalog AssignmentCatalog::readJson(const JsonObjectReader& r)
{
    return json::readObject<AssignmentCatalog>(r, kAssignmentCatalogFields);
}

AssignmentCatalog AssignmentCatalog::readJson(JsonCursor& r)
{
    return json::readObject<AssignmentCatalog>(r, kAssignmentCatalogFields);
}

} // namespace corvane
