/*
 * Converts the host's pushed catalog to and from JSON and computes the digest of its content. Each
 * record has one compile-time field table that drives both its writer and its reader, so the two
 * directions cannot disagree on keys. Nested records are reached through the member types in the
 * outer tables. The digest takes a separate path: canonicalBody writes the four content lists with
 * sorted keys, leaving out sync and snapshotFloor, and contentHash hashes that text.
 */
#include "CorvaneCaptureComponent/Assignment/HostCatalogInput.h"

#include "platform/Digest.h"

namespace corvane {

using json::writeField;

namespace {
// Whether a key may be missing follows from the member's type: nameBase is std::optional and may
// be absent or null, while a push without id or name fails to decode.
constexpr auto kHostCatalogInputProjectFields = json::fields(
    json::member("id", &HostCatalogInput::Project::id),
    json::member("name", &HostCatalogInput::Project::name),
    json::member("nameBase", &HostCatalogInput::Project::nameBase));
} // namespace

void HostCatalogInput::Project::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kHostCatalogInputProjectFields);
}

HostCatalogInput::Project HostCatalogInput::Project::readJson(const JsonObjectReader& r)
{
    return json::readObject<HostCatalogInput::Project>(r, kHostCatalogInputProjectFields);
}

namespace {
// A material may lack its creationIntent, but one that is present must be complete except for
// requesterID. A missing projectID inside it fails the whole catalog, not just that material.
constexpr auto kHostCatalogInputCreationIntentFields = json::fields(
    json::member("id", &HostCatalogInput::CreationIntent::id),
    json::member("name", &HostCatalogInput::CreationIntent::name),
    json::member("projectID", &HostCatalogInput::CreationIntent::projectID),
    json::member("requesterID", &HostCatalogInput::CreationIntent::requesterID));
} // namespace

void HostCatalogInput::CreationIntent::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kHostCatalogInputCreationIntentFields);
}

HostCatalogInput::CreationIntent HostCatalogInput::CreationIntent::readJson(const JsonObjectReader& r)
{
    return json::readObject<HostCatalogInput::CreationIntent>(r, kHostCatalogInputCreationIntentFields);
}

namespace {
// Table order is the output order for unsorted writing and decides which bad key is reported
// first; it does not affect the digest, which uses sorted keys. A new member must be listed here
// or it is neither read nor written. Once listed, its value enters the digest whenever present, so
// the host has to write it the same way. An absent optional adds no key and leaves the digest as
// it was.
constexpr auto kHostCatalogInputMaterialFields = json::fields(
    json::member("id", &HostCatalogInput::Material::id),
    json::member("name", &HostCatalogInput::Material::name),
    json::member("projectID", &HostCatalogInput::Material::projectID),
    json::member("requesterName", &HostCatalogInput::Material::requesterName),
    json::member("requesterNames", &HostCatalogInput::Material::requesterNames),
    json::member("componentID", &HostCatalogInput::Material::componentID),
    json::member("createdAt", &HostCatalogInput::Material::createdAt),
    json::member("currentRequesterNames", &HostCatalogInput::Material::currentRequesterNames),
    json::member("requesterIDs", &HostCatalogInput::Material::requesterIDs),
    json::member("currentRequesterIDs", &HostCatalogInput::Material::currentRequesterIDs),
    json::member("creationIntent", &HostCatalogInput::Material::creationIntent),
    json::member("nameBase", &HostCatalogInput::Material::nameBase),
    json::member("workflowStatus", &HostCatalogInput::Material::workflowStatus),
    json::member("lastActivityAt", &HostCatalogInput::Material::lastActivityAt),
    json::member("activitySequence", &HostCatalogInput::Material::activitySequence),
    json::member("roundBoundaryCaptureIDs", &HostCatalogInput::Material::roundBoundaryCaptureIDs));
} // namespace

void HostCatalogInput::Material::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kHostCatalogInputMaterialFields);
}

HostCatalogInput::Material HostCatalogInput::Material::readJson(const JsonObjectReader& r)
{
    return json::readObject<HostCatalogInput::Material>(r, kHostCatalogInputMaterialFields);
}

namespace {
constexpr auto kHostCatalogInputLegacyTitleMaterialFields = json::fields(
    json::member("id", &HostCatalogInput::LegacyTitleMaterial::id),
    json::member("name", &HostCatalogInput::LegacyTitleMaterial::name),
    json::member("projectID", &HostCatalogInput::LegacyTitleMaterial::projectID));
} // namespace

void HostCatalogInput::LegacyTitleMaterial::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kHostCatalogInputLegacyTitleMaterialFields);
}

HostCatalogInput::LegacyTitleMaterial HostCatalogInput::LegacyTitleMaterial::readJson(const JsonObjectReader& r)
{
    return json::readObject<HostCatalogInput::LegacyTitleMaterial>(r, kHostCatalogInputLegacyTitleMaterialFields);
}

namespace {
// Absent and empty stay distinct for the optional lists: an absent trashProjects writes no key, an
// empty one writes [], and the two give different digests.
constexpr auto kHostCatalogInputFields = json::fields(
    json::member("legacyTitleMaterials", &HostCatalogInput::legacyTitleMaterials),
    json::member("trashProjects", &HostCatalogInput::trashProjects),
    json::member("projects", &HostCatalogInput::projects),
    json::member("materials", &HostCatalogInput::materials),
    json::member("sync", &HostCatalogInput::sync),
    json::member("snapshotFloor", &HostCatalogInput::snapshotFloor));
} // namespace

void HostCatalogInput::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kHostCatalogInputFields);
}

HostCatalogInput HostCatalogInput::readJson(const JsonObjectReader& r)
{
    return json::readObject<HostCatalogInput>(r, kHostCatalogInputFields);
}

// With no projects, no materials and both optional lists absent, the result is
// {"materials":[],"projects":[]}. The sync stamp stays out because it carries the hash itself.
std::string HostCatalogInput::canonicalBody() const
{
    // Writing the decoded records straight with sorted keys gives the same bytes as
    // encoding, re-parsing and re-serialising: the body holds only texts, integers
    // and arrays, which survive that round trip unchanged.
    JsonWriteOptions options;
    // Nested records consult the same writer options, so this sorts keys at every depth.
    options.sortedKeys = true;
    options.escapeSlashes = false;
    std::string out;
    {
        JsonWriter w(out, options);
        w.beginObject();
        // These keys are listed by hand in byte order, unlike the field table above; a new one
        // belongs at its sorted place.
        writeField(w, "legacyTitleMaterials", legacyTitleMaterials);
        writeField(w, "materials", materials);
        writeField(w, "projects", projects);
        writeField(w, "trashProjects", trashProjects);
        w.endObject();
    }
    return out;
}

// Rebuilds the body on each call and does not look at sync.hash, so comparing the two is up to the
// caller.
std::string HostCatalogInput::contentHash() const
{
    return sha256Hex(canonicalBody());
}

} // namespace corvane
