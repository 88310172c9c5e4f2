// Taking in the catalog the host pushes. A push is accepted only with a well
// formed stamp, a matching content digest and a version past the last one
// accepted from the same library. Everything happens on one working copy of
// the state and is committed once, so a refused push leaves no trace; local
// entries are never deleted, only made unavailable.

#include "CorvaneCaptureComponent/TaskStore/CatalogMessages.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"
#include "platform/Text.h"
#include "platform/Uuid.h"

#include <algorithm>
#include <set>

namespace corvane {

namespace {

[[noreturn]] void refuse(const char* text)
{
    throw TaskStoreError::invalidRecord(text);
}

// Hides an entry while the host keeps its project in the trash, remembering
// its availability; gives the remembered value back once it leaves.
void applyTrash(bool inTrash, const std::string& key, bool& available, std::map<std::string, bool>& visibility)
{
    auto it = visibility.find(key);
    if (inTrash) {
        if (it == visibility.end())
            visibility.emplace(key, available);
        available = false;
    } else if (it != visibility.end()) {
        available = it->second;
        visibility.erase(it);
    }
}

} // namespace

void TaskStore::synchronizeHostCatalog(const HostCatalogInput& input)
{
    std::lock_guard guard(m_lock);
    confirmDurability();

    const HostCatalogReceipt& sync = input.sync;
    if (sync.domainID.empty() || sync.version < 1 || input.contentHash() != sync.hash)
        refuse(catalog_text::kProtocolInvalid);
    if (const auto& ack = m_state.hostCatalogAck) {
        if (sync.domainID != ack->domainID)
            refuse(catalog_text::kOtherLibrary);
        if (sync.version < ack->version)
            refuse(catalog_text::kOldCatalog);
        if (sync.version == ack->version) {
            if (sync.hash == ack->hash)
                return; // the push already taken in
            refuse(catalog_text::kSameVersionConflict);
        }
    }

    AssignmentState next = m_state;
    next.hostCatalogAck = sync;
    next.snapshotRevision = std::max(next.snapshotRevision.value_or(0), input.snapshotFloor.value_or(0));
    if (!checkedIncrement(*next.snapshotRevision))
        refuse(catalog_text::kProtocolInvalid); // a floor the commit could not go past
    if (!next.hostProjects)
        next.hostProjects.emplace();
    if (!next.hostMaterials)
        next.hostMaterials.emplace();

    for (const HostCatalogInput::Project& host : input.projects) {
        if (host.id.empty() || trimWhitespaceAndNewlines(host.name).empty())
            refuse(catalog_text::kHostProjectInvalid);
        std::string local;
        if (auto it = next.hostProjects->find(host.id); it != next.hostProjects->end())
            local = it->second;
        else
            local = newUuid();
        next.hostProjects->insert_or_assign(host.id, local);
        auto project = std::find_if(next.catalog.projects.begin(), next.catalog.projects.end(),
                                    [&](const VeskProject& p) { return p.id == local; });
        if (project != next.catalog.projects.end()) {
            project->name =
                m_catalog->synchronizedName(projectNameKey(local), project->name, host.name, host.nameBase, next);
        } else {
            VeskProject created;
            created.id = local;
            created.name = host.name;
            next.catalog.projects.push_back(std::move(created));
        }
    }

    std::set<std::string> deletedIDs;
    if (next.deletedMaterials) {
        for (const DeletedMaterial& deleted : *next.deletedMaterials) {
            deletedIDs.insert(deleted.id);
            deletedIDs.insert(deleted.hostIDs.begin(), deleted.hostIDs.end());
        }
    }
    for (const HostCatalogInput::Material& material : input.materials)
        m_catalog->reconcileHostMaterial(material, next, deletedIDs);

    // The host's trash: ids of bound projects, or local ids where unbound.
    std::set<std::string> trash;
    if (input.trashProjects) {
        for (const std::string& id : *input.trashProjects) {
            auto it = next.hostProjects->find(id);
            trash.insert(it == next.hostProjects->end() ? id : it->second);
        }
    }
    if (!next.hostTrashVisibility)
        next.hostTrashVisibility.emplace();
    for (VeskProject& project : next.catalog.projects)
        applyTrash(trash.count(project.id) > 0, project.id, project.available, *next.hostTrashVisibility);
    for (VeskMaterial& material : next.catalog.materials)
        applyTrash(trash.count(material.projectID) > 0, materialNameKey(material.id), material.available,
                   *next.hostTrashVisibility);

    // What the host no longer sends becomes unavailable.
    std::set<std::string> sentProjects;
    for (const auto& host : input.projects)
        sentProjects.insert(host.id);
    std::set<std::string> sentMaterials;
    for (const auto& host : input.materials)
        sentMaterials.insert(host.id);
    if (input.legacyTitleMaterials)
        for (const auto& legacy : *input.legacyTitleMaterials)
            sentMaterials.insert(legacy.id);
    for (const auto& [hostID, local] : *next.hostProjects) {
        if (sentProjects.count(hostID))
            continue;
        auto it = std::find_if(next.catalog.projects.begin(), next.catalog.projects.end(),
                               [&local = local](const VeskProject& p) { return p.id == local; });
        if (it != next.catalog.projects.end())
            it->available = false;
    }
    for (const auto& [hostID, local] : *next.hostMaterials) {
        if (sentMaterials.count(hostID))
            continue;
        auto it = std::find_if(next.catalog.materials.begin(), next.catalog.materials.end(),
                               [&local = local](const VeskMaterial& m) { return m.id == local; });
        if (it != next.catalog.materials.end())
            it->available = false;
    }

    commitState(std::move(next));
}

} // namespace corvane
