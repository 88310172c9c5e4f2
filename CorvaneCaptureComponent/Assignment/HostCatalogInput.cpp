#include "CorvaneCaptureComponent/Assignment/HostCatalogInput.h"

#include "platform/Digest.h"

namespace corvane {

using json::optional;
using json::require;
using json::writeField;
using Text = std::string;
using Int = std::int64_t;
using Texts = std::vector<std::string>;

void HostCatalogInput::Project::writeJson(JsonWriter& w) const
{
    w.beginObject();
    writeField(w, "id", id);
    writeField(w, "name", name);
    writeField(w, "nameBase", nameBase);
    w.endObject();
}

HostCatalogInput::Project HostCatalogInput::Project::readJson(const JsonObjectReader& r)
{
    Project p;
    p.id = require<Text>(r, "id");
    p.name = require<Text>(r, "name");
    p.nameBase = optional<CatalogNameBase>(r, "nameBase");
    return p;
}

void HostCatalogInput::CreationIntent::writeJson(JsonWriter& w) const
{
    w.beginObject();
    writeField(w, "id", id);
    writeField(w, "name", name);
    writeField(w, "projectID", projectID);
    writeField(w, "requesterID", requesterID);
    w.endObject();
}

HostCatalogInput::CreationIntent HostCatalogInput::CreationIntent::readJson(const JsonObjectReader& r)
{
    CreationIntent c;
    c.id = require<Text>(r, "id");
    c.name = require<Text>(r, "name");
    c.projectID = require<Text>(r, "projectID");
    c.requesterID = optional<Text>(r, "requesterID");
    return c;
}

void HostCatalogInput::Material::writeJson(JsonWriter& w) const
{
    w.beginObject();
    writeField(w, "id", id);
    writeField(w, "name", name);
    writeField(w, "projectID", projectID);
    writeField(w, "requesterName", requesterName);
    writeField(w, "requesterNames", requesterNames);
    writeField(w, "componentID", componentID);
    writeField(w, "createdAt", createdAt);
    writeField(w, "currentRequesterNames", currentRequesterNames);
    writeField(w, "requesterIDs", requesterIDs);
    writeField(w, "currentRequesterIDs", currentRequesterIDs);
    writeField(w, "creationIntent", creationIntent);
    writeField(w, "nameBase", nameBase);
    writeField(w, "workflowStatus", workflowStatus);
    writeField(w, "lastActivityAt", lastActivityAt);
    writeField(w, "activitySequence", activitySequence);
    writeField(w, "roundBoundaryCaptureIDs", roundBoundaryCaptureIDs);
    w.endObject();
}

HostCatalogInput::Material HostCatalogInput::Material::readJson(const JsonObjectReader& r)
{
    Material m;
    m.id = require<Text>(r, "id");
    m.name = require<Text>(r, "name");
    m.projectID = require<Text>(r, "projectID");
    m.requesterName = optional<Text>(r, "requesterName");
    m.requesterNames = optional<Texts>(r, "requesterNames");
    m.componentID = optional<Text>(r, "componentID");
    m.createdAt = optional<Text>(r, "createdAt");
    m.currentRequesterNames = optional<Texts>(r, "currentRequesterNames");
    m.requesterIDs = optional<Texts>(r, "requesterIDs");
    m.currentRequesterIDs = optional<Texts>(r, "currentRequesterIDs");
    m.creationIntent = optional<CreationIntent>(r, "creationIntent");
    m.nameBase = optional<CatalogNameBase>(r, "nameBase");
    m.workflowStatus = optional<Text>(r, "workflowStatus");
    m.lastActivityAt = optional<Int>(r, "lastActivityAt");
    m.activitySequence = optional<Int>(r, "activitySequence");
    m.roundBoundaryCaptureIDs = optional<Texts>(r, "roundBoundaryCaptureIDs");
    return m;
}

void HostCatalogInput::LegacyTitleMaterial::writeJson(JsonWriter& w) const
{
    w.beginObject();
    writeField(w, "id", id);
    writeField(w, "name", name);
    writeField(w, "projectID", projectID);
    w.endObject();
}

HostCatalogInput::LegacyTitleMaterial HostCatalogInput::LegacyTitleMaterial::readJson(const JsonObjectReader& r)
{
    LegacyTitleMaterial l;
    l.id = require<Text>(r, "id");
    l.name = require<Text>(r, "name");
    l.projectID = require<Text>(r, "projectID");
    return l;
}

void HostCatalogInput::writeJson(JsonWriter& w) const
{
    w.beginObject();
    writeField(w, "legacyTitleMaterials", legacyTitleMaterials);
    writeField(w, "trashProjects", trashProjects);
    writeField(w, "projects", projects);
    writeField(w, "materials", materials);
    writeField(w, "sync", sync);
    writeField(w, "snapshotFloor", snapshotFloor);
    w.endObject();
}

HostCatalogInput HostCatalogInput::readJson(const JsonObjectReader& r)
{
    HostCatalogInput in;
    in.legacyTitleMaterials = optional<std::vector<LegacyTitleMaterial>>(r, "legacyTitleMaterials");
    in.trashProjects = optional<Texts>(r, "trashProjects");
    in.projects = require<std::vector<Project>>(r, "projects");
    in.materials = require<std::vector<Material>>(r, "materials");
    in.sync = require<HostCatalogReceipt>(r, "sync");
    in.snapshotFloor = optional<Int>(r, "snapshotFloor");
    return in;
}

std::string HostCatalogInput::canonicalBody() const
{
    // Writing the decoded records straight with sorted keys gives the same bytes as
    // encoding, re-parsing and re-serialising: the body holds only texts, integers
    // and arrays, which survive that round trip unchanged.
    JsonWriteOptions options;
    options.sortedKeys = true;
    options.escapeSlashes = false;
    std::string out;
    {
        JsonWriter w(out, options);
        w.beginObject();
        writeField(w, "legacyTitleMaterials", legacyTitleMaterials);
        writeField(w, "materials", materials);
        writeField(w, "projects", projects);
        writeField(w, "trashProjects", trashProjects);
        w.endObject();
    }
    return out;
}

std::string HostCatalogInput::contentHash() const
{
    return sha256Hex(canonicalBody());
}

} // namespace corvane
