// Removing a deliverable or a requester. Tasks that pointed to the removed
// entry stay, lose the reference and lock the field so recognition does not
// fill it again; relations, suppressions and the host mirrors of the entry go.
// Both work on a state value inside a catalog edit, which commits.

#include "CorvaneCaptureComponent/TaskStore/CatalogMessages.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include <algorithm>
#include <set>

namespace corvane {

namespace {

// An absent map stays absent: a removal never creates an empty one just to erase from it, and a
// key that isn't there is no error.
template <typename Map>
void eraseKey(std::optional<Map>& map, const std::string& key)
{
    if (map)
        map->erase(key);
}

// The size test comes first because the subtraction is unsigned and would wrap for a suffix longer
// than the text; such a suffix simply doesn't match.
bool endsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

} // namespace

// An id the catalog doesn't hold is not refused, unlike in deleteRequester: the deletion is still
// recorded, and the steps after it find nothing to change.
void catalog_steps::deleteMaterial(const std::string& id, AssignmentState& state)
{
    // The id is matched against both sides of the binding, and the hosts are collected first
    // because the loop that drops them erases from this same map.
    std::vector<std::string> hostIDs; // ascending: map order
    if (state.hostMaterials)
        for (const auto& [host, local] : *state.hostMaterials)
            if (host == id || local == id)
                hostIDs.push_back(host);

    if (!state.deletedMaterials)
        state.deletedMaterials.emplace();
    auto& deleted = *state.deletedMaterials;
    // An id already recorded keeps its first entry with the host ids known then.
    // synchronizeHostCatalog gathers these ids and host ids and hands them to
    // reconcileHostMaterial with each pushed deliverable.
    if (std::none_of(deleted.begin(), deleted.end(), [&](const DeletedMaterial& d) { return d.id == id; }))
        deleted.push_back(DeletedMaterial{id, hostIDs});

    for (const std::string& host : hostIDs) {
        eraseKey(state.hostMaterials, host);
        eraseKey(state.deletedHostRequesterNames, host);
        eraseKey(state.deletedHostRequesterHistory, host);
        eraseKey(state.hostRequesterNames, host);
        eraseKey(state.hostCurrentRequesterNames, host);
        eraseKey(state.hostCurrentRequesterIDs, host);
    }
    // This is the key under which applyTrash remembers the availability of a deliverable, so
    // nothing is left to restore for an entry that is gone.
    eraseKey(state.hostTrashVisibility, materialNameKey(id));

    // Ids are collected before any record is replaced, so the walk never runs over a map that is
    // being changed.
    std::vector<std::string> users;
    for (const auto& [taskID, record] : state.records)
        if (record.assignment && record.assignment->materialID == id)
            users.push_back(taskID);
    for (const std::string& taskID : users) {
        // Records are shared with the committed state, so the change goes into a copy that is put
        // back as a new entry; the commit then sees the record as changed.
        TaskRecord record = state.records.at(taskID);
        CaptureAssignment& a = *record.assignment;
        // The reference has to go from every user: checkFinalState refuses a record whose material
        // is not in the catalog. The project id stays and is locked along with the material.
        a.materialID.reset();
        a.addLocks({assignment_lock::kMaterial, assignment_lock::kProject});
        a.source = assignment_source::kManual;
        a.reason = catalog_text::kMaterialDeletedReason;
        // A removal cannot fail: at the 64-bit limit a counter stays where it is.
        if (auto revision = checkedIncrement(a.revision))
            a.revision = *revision;
        if (auto seq = state.takeNextSequence())
            a.relationSeq = *seq;
        state.records.insert_or_assign(taskID, std::move(record));
    }

    auto& relations = state.catalog.relations;
    relations.erase(std::remove_if(relations.begin(), relations.end(),
                                   [&](const VeskRelation& r) { return r.materialID == id; }),
                    relations.end());
    // Keys read requester, bar, material. The bar in the suffix keeps ids apart: removing "m1"
    // drops "r1|m1" but not "r1|xm1".
    if (auto& suppressed = state.catalog.suppressedRelations)
        std::erase_if(*suppressed, [&](const auto& entry) { return endsWith(entry.first, "|" + id); });
    auto& materials = state.catalog.materials;
    materials.erase(std::remove_if(materials.begin(), materials.end(),
                                   [&](const VeskMaterial& m) { return m.id == id; }),
                    materials.end());
}

void catalog_steps::deleteRequester(const std::string& id, AssignmentState& state)
{
    // Checked before anything is touched, so an unknown id leaves the state as it was.
    if (!state.catalog.requester(id))
        throw TaskStoreError::invalidRecord(catalog_text::kNoRequester);

    // Null means no name is recorded for this host; an empty recorded name still counts as one.
    // The pointer leads into the state's own map.
    auto hostNameFor = [&](const std::string& host) -> const std::string* {
        if (!state.hostRequesterNames)
            return nullptr;
        auto names = state.hostRequesterNames->find(host);
        if (names == state.hostRequesterNames->end())
            return nullptr;
        auto name = names->second.find(id);
        return name == names->second.end() ? nullptr : &name->second;
    };

    // Host deliverables that linked the requester without a known name.
    std::map<std::string, std::string> unnamed = state.deletedHostRequesterNames.value_or(
        std::map<std::string, std::string>{});
    // This reads the relations, so it must run before they are erased further down.
    if (state.hostMaterials) {
        for (const auto& [host, local] : *state.hostMaterials) {
            const std::string source = "host-" + host;
            // Only a relation that came from this very host entry counts: for host "h7" bound to
            // "m3", its source must be "host-h7" and its material "m3".
            const bool linked = std::any_of(
                state.catalog.relations.begin(), state.catalog.relations.end(), [&, &local = local](const VeskRelation& r) {
                    return r.requesterID == id && r.materialID == local && r.sourceEventID == source;
                });
            if (linked && !hostNameFor(host))
                unnamed.insert_or_assign(host, std::string());
        }
    }
    // The host's names of the requester, per host deliverable.
    std::map<std::string, std::vector<std::string>> history = state.deletedHostRequesterHistory.value_or(
        std::map<std::string, std::vector<std::string>>{});
    if (state.hostRequesterNames) {
        for (const auto& [host, names] : *state.hostRequesterNames) {
            auto name = names.find(id);
            // Skipping here, before history is indexed, avoids creating empty lists for hosts that
            // had no name for the requester.
            if (names.empty() || name == names.end())
                continue;
            std::vector<std::string>& list = history[host];
            // Passing through a set leaves the list sorted and without repeats: B, A plus another
            // A becomes A, B.
            std::set<std::string> merged(list.begin(), list.end());
            merged.insert(name->second);
            list.assign(merged.begin(), merged.end());
        }
    }
    state.deletedHostRequesterNames = std::move(unnamed);
    state.deletedHostRequesterHistory = std::move(history);

    std::vector<std::string> users;
    for (const auto& [taskID, record] : state.records)
        if (record.assignment && record.assignment->requesterID == id)
            users.push_back(taskID);
    for (const std::string& taskID : users) {
        TaskRecord record = state.records.at(taskID);
        CaptureAssignment& a = *record.assignment;
        // Only the requester is cleared and locked; the material, project, source and reason of
        // the assignment stay as they are.
        a.requesterID.reset();
        a.addLocks({assignment_lock::kRequester});
        a.revision = incrementCounter(a.revision);
        state.records.insert_or_assign(taskID, std::move(record));
    }

    auto& requesters = state.catalog.requesters;
    requesters.erase(std::remove_if(requesters.begin(), requesters.end(),
                                    [&](const VeskRequester& r) { return r.id == id; }),
                     requesters.end());
    auto& relations = state.catalog.relations;
    relations.erase(std::remove_if(relations.begin(), relations.end(),
                                   [&](const VeskRelation& r) { return r.requesterID == id; }),
                    relations.end());
    // The search is pinned to position 0, so it is a prefix test, and the bar ends the id:
    // removing "r1" drops "r1|m2" but keeps "r10|m2".
    if (auto& suppressed = state.catalog.suppressedRelations)
        std::erase_if(*suppressed, [&](const auto& entry) { return entry.first.rfind(id + "|", 0) == 0; });
}

} // namespace corvane
