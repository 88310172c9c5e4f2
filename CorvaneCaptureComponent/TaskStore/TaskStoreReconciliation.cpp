// One host material of a catalog push, bound to a local deliverable. The
// binding (hostMaterials) is never changed once made; a creation intent is
// bound to exactly one deliverable through its receipt, so pushing the same
// intent again creates nothing. Works on the push's working state only.

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/TaskStore/CatalogMessages.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Uuid.h"

#include <algorithm>
#include <set>

namespace corvane {

namespace {

[[noreturn]] void refuse(const char* text)
{
    throw TaskStoreError::invalidRecord(text);
}

template <typename T>
const T* entry(const std::optional<std::map<std::string, T>>& map, const std::string& key)
{
    if (!map)
        return nullptr;
    auto it = map->find(key);
    return it == map->end() ? nullptr : &it->second;
}

VeskMaterial* materialIn(AssignmentCatalog& catalog, const std::string& id)
{
    auto it = std::find_if(catalog.materials.begin(), catalog.materials.end(),
                           [&](const VeskMaterial& m) { return m.id == id; });
    return it == catalog.materials.end() ? nullptr : &*it;
}

// Whether a host id other than hostID is already bound to the deliverable.
bool boundElsewhere(const AssignmentState& state, const std::string& hostID, const std::string& materialID)
{
    if (!state.hostMaterials)
        return false;
    for (const auto& [host, local] : *state.hostMaterials)
        if (host != hostID && local == materialID)
            return true;
    return false;
}

std::vector<VeskRelation> derivedRelations(const RulesSource& rules, const AssignmentState& state)
{
    std::vector<const TaskRecord*> records;
    records.reserve(state.records.size());
    for (const auto& [id, record] : state.records)
        records.push_back(&record);
    return AssignmentRules::relations(rules, records, state.catalog);
}

std::int64_t nextSequence(AssignmentState& state)
{
    auto seq = state.takeNextSequence();
    if (!seq)
        refuse(catalog_text::kProtocolInvalid);
    return *seq;
}

} // namespace

bool TaskStore::validCreationTimestamp(std::string_view text)
{
    return parseIso8601(text, FractionRule::Required) || parseIso8601(text, FractionRule::Forbidden);
}

void TaskStore::reconcileHostMaterial(const HostCatalogInput::Material& m, AssignmentState& next,
                                      const std::set<std::string>& deletedIDs) const
{
    using HostIntent = HostCatalogInput::CreationIntent;

    // 1. A deliverable deleted here is never brought back.
    if (deletedIDs.count(m.id) || (m.componentID && deletedIDs.count(*m.componentID)))
        return;

    // 2. Whether this push is the first to carry its creation intent.
    const HostIntent* intent = m.creationIntent ? &*m.creationIntent : nullptr;
    const bool firstIntent = intent && !entry(next.hostMaterialCreations, intent->id);
    if (firstIntent && intent->requesterID && !next.catalog.requester(*intent->requesterID))
        refuse(catalog_text::kIntentRequesterChanged);

    // 3, 4. Identity and project.
    if (m.id.empty() || trimWhitespaceAndNewlines(m.name).empty())
        refuse(catalog_text::kHostMaterialInvalid);
    std::string project;
    if (const std::string* bound = entry(next.hostProjects, m.projectID))
        project = *bound;
    else if (next.catalog.project(m.projectID))
        project = m.projectID;
    else
        refuse(catalog_text::kHostMaterialInvalid);

    // 5.
    if (m.createdAt && !validCreationTimestamp(*m.createdAt))
        refuse(catalog_text::kCreationTimeInvalid);

    // The intent's own consistency, asked for by 6d and 7.
    std::optional<std::string> intentKey;
    auto intentNameKey = [&]() -> const std::string& {
        if (!intentKey)
            intentKey = AssignmentRules::normalized(rules(), intent->name);
        return *intentKey;
    };
    auto intentConsistent = [&] {
        return isUuid(intent->id) && intent->projectID == m.projectID
            && intentNameKey() == AssignmentRules::normalized(rules(), m.name);
    };
    auto receiptMatches = [&](const HostMaterialCreationReceipt& r) {
        return r.hostID == m.id && r.projectID == project && r.nameKey == intentNameKey()
            && r.requesterID == intent->requesterID;
    };

    // 6. Which local deliverable this host material is.
    std::string local;
    if (const std::string* bound = entry(next.hostMaterials, m.id)) {
        if (m.componentID && *m.componentID != *bound)
            refuse(catalog_text::kIdentityConflict);
        local = *bound;
    } else if (m.componentID) {
        const VeskMaterial* component = next.catalog.material(*m.componentID);
        if (!component || component->projectID != project || boundElsewhere(next, m.id, *m.componentID))
            refuse(catalog_text::kIdentityChanged);
        local = *m.componentID;
    } else if (!intent) {
        local = newUuid();
    } else {
        if (!intentConsistent())
            refuse(catalog_text::kIntentChanged);
        if (const HostMaterialCreationReceipt* receipt = entry(next.hostMaterialCreations, intent->id)) {
            if (!receiptMatches(*receipt) || !next.catalog.material(receipt->materialID))
                refuse(catalog_text::kReceiptConflictNotCreated);
            local = receipt->materialID;
        } else {
            if (intent->requesterID && !next.catalog.requester(*intent->requesterID))
                refuse(catalog_text::kIntentRequesterChanged);
            const CreationDecision decision =
                AssignmentRules::creationResolution(rules(), project, intent->name, intent->requesterID, true,
                                                    next.catalog, derivedRelations(rules(), next));
            if (decision.reusesExisting()) {
                if (boundElsewhere(next, m.id, *decision.materialID))
                    refuse(catalog_text::kBoundElsewhere);
                local = *decision.materialID;
            } else if (decision.creates()) {
                local = newUuid();
            } else {
                throw TaskStoreError::invalidRecord(decision.refusalReason());
            }
        }
    }

    // 7. The intent's receipt.
    if (intent) {
        if (const HostMaterialCreationReceipt* receipt = entry(next.hostMaterialCreations, intent->id)) {
            if (!receiptMatches(*receipt) || receipt->materialID != local || intent->projectID != m.projectID)
                refuse(catalog_text::kReceiptConflict);
        } else {
            if (!intentConsistent())
                refuse(catalog_text::kIntentChanged);
            if (!next.hostMaterialCreations)
                next.hostMaterialCreations.emplace();
            next.hostMaterialCreations->insert_or_assign(
                intent->id, HostMaterialCreationReceipt{m.id, local, project, intentNameKey(), intent->requesterID});
        }
    }

    // 8.
    if (!next.hostMaterials)
        next.hostMaterials.emplace();
    next.hostMaterials->insert_or_assign(m.id, local);

    // 9. The catalog entry.
    VeskMaterial* material = materialIn(next.catalog, local);
    if (!material) {
        VeskMaterial created;
        created.id = local;
        created.projectID = project;
        created.name = m.name;
        created.createdAt = m.createdAt;
        next.catalog.materials.push_back(std::move(created));
        material = &next.catalog.materials.back();
    } else {
        if (material->projectID != project) {
            for (const auto& [id, record] : next.records)
                if (record.assignment && record.assignment->materialID == local)
                    refuse(catalog_text::kMaterialHasHistory);
        }
        // An existing deliverable chosen for a new intent keeps its own name.
        if (!firstIntent)
            material->name = synchronizedName(materialNameKey(local), material->name, m.name, m.nameBase, next);
        material->projectID = project;
        if (!material->createdAt)
            material->createdAt = m.createdAt;
    }

    // 10.
    material->workflowStatus = m.workflowStatus;
    material->lastActivityAt = m.lastActivityAt;
    material->activitySequence = m.activitySequence;

    // 11. Round boundaries the host marked.
    if (m.roundBoundaryCaptureIDs) {
        for (const std::string& captureID : *m.roundBoundaryCaptureIDs) {
            auto it = next.records.find(captureID);
            if (it == next.records.end() || !it->second.assignment || it->second.assignment->materialID != local)
                continue;
            TaskRecord record = it->second;
            record.assignment->forceNewRound = true;
            next.records.insert_or_assign(captureID, std::move(record));
        }
    }

    // 12.
    if (m.currentRequesterNames) {
        std::set<std::string> names;
        for (const std::string& name : *m.currentRequesterNames)
            if (std::string trimmed = trimWhitespaceAndNewlines(name); !trimmed.empty())
                names.insert(std::move(trimmed));
        if (!next.hostCurrentRequesterNames)
            next.hostCurrentRequesterNames.emplace();
        next.hostCurrentRequesterNames->insert_or_assign(m.id, std::vector<std::string>(names.begin(), names.end()));
    }

    // 13.
    std::set<std::string> known;
    for (const VeskRequester& r : next.catalog.requesters)
        known.insert(r.id);
    std::set<std::string> current;
    if (m.currentRequesterIDs)
        for (const std::string& id : *m.currentRequesterIDs)
            if (known.count(id))
                current.insert(id);
    if (!next.hostCurrentRequesterIDs)
        next.hostCurrentRequesterIDs.emplace();
    next.hostCurrentRequesterIDs->insert_or_assign(m.id, std::vector<std::string>(current.begin(), current.end()));

    // 14. Relations for the requesters the host links, never removed here.
    std::set<std::string> targets = current;
    if (m.requesterIDs)
        for (const std::string& id : *m.requesterIDs)
            if (known.count(id))
                targets.insert(id);
    if (intent && intent->requesterID && known.count(*intent->requesterID))
        targets.insert(*intent->requesterID);
    const std::string source = "host-" + m.id;
    for (const std::string& requester : targets) {
        const bool present = std::any_of(next.catalog.relations.begin(), next.catalog.relations.end(),
                                         [&](const VeskRelation& r) {
                                             return r.requesterID == requester && r.materialID == local
                                                 && r.sourceEventID == source;
                                         });
        if (present)
            continue;
        VeskRelation relation;
        relation.requesterID = requester;
        relation.projectID = project;
        relation.materialID = local;
        relation.sourceEventID = source;
        relation.effectiveAt = nowMilliseconds(*m_clock);
        relation.seq = nextSequence(next);
        next.catalog.relations.push_back(std::move(relation));
    }
}

} // namespace corvane
