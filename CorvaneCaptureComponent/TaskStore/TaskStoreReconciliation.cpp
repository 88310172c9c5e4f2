// One host material of a catalog push, bound to a local deliverable. The
// binding (hostMaterials) is never changed once made; a creation intent is
// bound to exactly one deliverable through its receipt, so pushing the same
// intent again creates nothing. Works on the push's working state only.

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/TaskStore/CatalogMessages.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Uuid.h"

#include <algorithm>
#include <set>

namespace corvane {

namespace {

// Does not return, so the code after a check may rely on it. The stages change m_next as they go,
// so a refusal midway leaves it partly updated and fit only to be dropped.
[[noreturn]] void refuse(const char* text)
{
    throw TaskStoreError::invalidRecord(text);
}

// A missing map and a missing key both give null. The pointer leads into the map itself and holds
// as long as that entry stays there.
template <typename T>
const T* entry(const std::optional<std::map<std::string, T>>& map, const std::string& key)
{
    if (!map)
        return nullptr;
    auto it = map->find(key);
    return it == map->end() ? nullptr : &it->second;
}

// The pointer leads into the catalog's vector, so adding a material may invalidate it.
VeskMaterial* materialIn(AssignmentCatalog& catalog, const std::string& id)
{
    auto it = std::find_if(catalog.materials.begin(), catalog.materials.end(),
                           [&](const VeskMaterial& m) { return m.id == id; });
    return it == catalog.materials.end() ? nullptr : &*it;
}

// Whether a host id other than hostID is already bound to the deliverable.
bool boundElsewhere(const AssignmentState& state, const std::string& hostID, const std::string& materialID)
{
    // Guards the rule that two host materials don't share a deliverable. With h1 bound to d1, the
    // answer for d1 is false when asked for h1 and true when asked for h2.
    if (!state.hostMaterials)
        return false;
    for (const auto& [host, local] : *state.hostMaterials)
        if (host != hostID && local == materialID)
            return true;
    return false;
}

// Rebuilds the relations from the captures and the catalog of the working state, so
// creationResolution() also sees what this push has changed so far.
std::vector<VeskRelation> derivedRelations(const RulesSource& rules, const AssignmentState& state)
{
    std::vector<const TaskRecord*> records;
    records.reserve(state.records.size());
    for (const auto& [id, record] : state.records)
        records.push_back(&record);
    return AssignmentRules::relations(rules, records, state.catalog);
}

// If the state can't supply another number, the push is refused, so no relation is stored without
// a valid sequence.
std::int64_t nextSequence(AssignmentState& state)
{
    auto seq = state.takeNextSequence();
    if (!seq)
        refuse(catalog_text::kProtocolInvalid);
    return *seq;
}

} // namespace

// Tries both forms, since one call either demands a fraction of a second or forbids it.
// 2024-05-01T10:00:00Z and 2024-05-01T10:00:00.250Z are both accepted.
bool catalog_steps::validCreationTimestamp(std::string_view text)
{
    return parseIso8601(text, FractionRule::Required) || parseIso8601(text, FractionRule::Forbidden);
}

// One host material reconciled into a push's working state. Each member
// function is one stage, in the order run() calls them.
class TaskStoreCatalog::HostMaterialReconciliation {
public:
    using HostIntent = HostCatalogInput::CreationIntent;

    // Keeps references to the material and the working state, and m_intent points into the
    // material or is null. Both objects must outlive the run.
    HostMaterialReconciliation(const TaskStore& store, const HostCatalogInput::Material& material,
                               AssignmentState& next)
        : m_store(store), m_m(material), m_next(next),
          m_intent(material.creationIntent ? &*material.creationIntent : nullptr)
    {
    }

    void run()
    {
        checkInput();
        // The deliverable is settled before anything is written, because each later stage works
        // with this id.
        const std::string local = localDeliverable();
        recordIntentReceipt(local);
        if (!m_next.hostMaterials)
            m_next.hostMaterials.emplace();
        // For a host material that is already bound, localDeliverable() returned that same
        // binding, so this writes back the same value.
        m_next.hostMaterials->insert_or_assign(m_m.id, local);
        updateCatalogEntry(local);
        markRoundBoundaries(local);
        // Has to run before linkRequesters(), because it also fills m_known, by which unknown
        // requesters are left out there.
        const std::set<std::string> current = mirrorCurrentRequesters();
        linkRequesters(local, current);
    }

private:
    // Whether this push is the first to carry its creation intent, the
    // material's identity, its project as bound here, and its creation time.
    void checkInput()
    {
        // Must be determined before recordIntentReceipt() adds the receipt; afterwards no intent
        // would look new. updateCatalogEntry() relies on it to decide about the name.
        m_firstIntent = m_intent && !entry(m_next.hostMaterialCreations, m_intent->id);
        // Checked just for a new intent. One that already has a receipt is compared with that
        // receipt instead.
        if (m_firstIntent && m_intent->requesterID && !m_next.catalog.requester(*m_intent->requesterID))
            refuse(catalog_text::kIntentRequesterChanged);
        if (m_m.id.empty() || trimWhitespaceAndNewlines(m_m.name).empty())
            refuse(catalog_text::kHostMaterialInvalid);
        // A host project that was bound to a local one is translated first. Without a binding, the
        // id itself must exist in the catalog.
        if (const std::string* bound = entry(m_next.hostProjects, m_m.projectID))
            m_project = *bound;
        else if (m_next.catalog.project(m_m.projectID))
            m_project = m_m.projectID;
        else
            refuse(catalog_text::kHostMaterialInvalid);
        // A missing creation time is accepted; one that is present must be readable.
        if (m_m.createdAt && !catalog_steps::validCreationTimestamp(*m_m.createdAt))
            refuse(catalog_text::kCreationTimeInvalid);
    }

    // Needs an intent to be present. The normalised name is worked out on first use and kept, as
    // several checks ask for it.
    const std::string& intentNameKey()
    {
        if (!m_intentKey)
            m_intentKey = AssignmentRules::normalized(m_store.rules(), m_intent->name);
        return *m_intentKey;
    }

    // The intent's own consistency with the material it came with.
    bool intentConsistent()
    {
        // The names are compared in normalised form, so spellings the rules treat as equal don't
        // count as a change.
        return isUuid(m_intent->id) && m_intent->projectID == m_m.projectID
            && intentNameKey() == AssignmentRules::normalized(m_store.rules(), m_m.name);
    }

    // The receipt holds the local project, so it is compared with m_project and not with the
    // host's own project id.
    bool receiptMatches(const HostMaterialCreationReceipt& r)
    {
        return r.hostID == m_m.id && r.projectID == m_project && r.nameKey == intentNameKey()
            && r.requesterID == m_intent->requesterID;
    }

    // Which local deliverable this host material is: its binding, the
    // component it names, its intent's receipt, or what the rules resolve.
    std::string localDeliverable()
    {
        if (const std::string* bound = entry(m_next.hostMaterials, m_m.id)) {
            // A bound material may name its deliverable again or name none. If h1 is bound to d1,
            // naming d2 is refused, because a binding is not moved.
            if (m_m.componentID && *m_m.componentID != *bound)
                refuse(catalog_text::kIdentityConflict);
            return *bound;
        }
        if (m_m.componentID) {
            // A named deliverable must exist, lie in the same project and not belong to another
            // host material.
            const VeskMaterial* component = m_next.catalog.material(*m_m.componentID);
            if (!component || component->projectID != m_project || boundElsewhere(m_next, m_m.id, *m_m.componentID))
                refuse(catalog_text::kIdentityChanged);
            return *m_m.componentID;
        }
        // Without a name for the deliverable or an intent there is nothing to match by, so it is a
        // new one. Just the id is made here; updateCatalogEntry() creates the entry.
        if (!m_intent)
            return newUuid();
        if (!intentConsistent())
            refuse(catalog_text::kIntentChanged);
        // A repeated intent leads back to the deliverable made or chosen the first time. If the
        // receipt says something else or that deliverable is gone, the push is refused rather than
        // a second one created.
        if (const HostMaterialCreationReceipt* receipt = entry(m_next.hostMaterialCreations, m_intent->id)) {
            if (!receiptMatches(*receipt) || !m_next.catalog.material(receipt->materialID))
                refuse(catalog_text::kReceiptConflictNotCreated);
            return receipt->materialID;
        }
        if (m_intent->requesterID && !m_next.catalog.requester(*m_intent->requesterID))
            refuse(catalog_text::kIntentRequesterChanged);
        const RulesSource& rules = m_store.rules();
        const CreationDecision decision =
            AssignmentRules::creationResolution(rules, m_project, m_intent->name, m_intent->requesterID, true,
                                                m_next.catalog, derivedRelations(rules, m_next));
        // The rules have three outcomes: reuse an existing deliverable, create one, or refuse with
        // a reason. Reuse is refused too when another host material already holds the deliverable.
        if (decision.reusesExisting()) {
            if (boundElsewhere(m_next, m_m.id, *decision.materialID))
                refuse(catalog_text::kBoundElsewhere);
            return *decision.materialID;
        }
        if (decision.creates())
            return newUuid();
        throw TaskStoreError::invalidRecord(decision.refusalReason());
    }

    // The intent's receipt binds it to exactly this deliverable.
    void recordIntentReceipt(const std::string& local)
    {
        if (!m_intent)
            return;
        // An existing receipt is compared but not rewritten. It must also name the deliverable
        // just found, which matters when that came from a binding or a named component.
        if (const HostMaterialCreationReceipt* receipt = entry(m_next.hostMaterialCreations, m_intent->id)) {
            if (!receiptMatches(*receipt) || receipt->materialID != local || m_intent->projectID != m_m.projectID)
                refuse(catalog_text::kReceiptConflict);
            return;
        }
        // Needed here as well, because a binding or a named component makes localDeliverable()
        // return before its own check of the intent.
        if (!intentConsistent())
            refuse(catalog_text::kIntentChanged);
        if (!m_next.hostMaterialCreations)
            m_next.hostMaterialCreations.emplace();
        m_next.hostMaterialCreations->insert_or_assign(
            m_intent->id,
            HostMaterialCreationReceipt{m_m.id, local, m_project, intentNameKey(), m_intent->requesterID});
    }

    // The catalog entry: created, or moved, renamed by the three-way merge
    // and dated; then the host's workflow and activity.
    void updateCatalogEntry(const std::string& local)
    {
        // Null for an id just made by localDeliverable(), in which case the entry is created here.
        VeskMaterial* material = materialIn(m_next.catalog, local);
        if (!material) {
            VeskMaterial created;
            created.id = local;
            created.projectID = m_project;
            created.name = m_m.name;
            created.createdAt = m_m.createdAt;
            m_next.catalog.materials.push_back(std::move(created));
            // Taken after the insertion, because push_back may move the vector's elements.
            material = &m_next.catalog.materials.back();
        } else {
            // A deliverable may change project only while no capture is assigned to it; otherwise
            // those captures would be left pointing across projects.
            if (material->projectID != m_project) {
                for (const auto& [id, record] : m_next.records)
                    if (record.assignment && record.assignment->materialID == local)
                        refuse(catalog_text::kMaterialHasHistory);
            }
            // An existing deliverable chosen for a new intent keeps its own name.
            if (!m_firstIntent)
                material->name = m_store.m_catalog->synchronizedName(materialNameKey(local), material->name, m_m.name,
                                                                     m_m.nameBase, m_next);
            material->projectID = m_project;
            // A creation time already stored is kept; the host's value fills a gap.
            if (!material->createdAt)
                material->createdAt = m_m.createdAt;
        }
        // These three follow the host on every push that gets here, for new and existing entries
        // alike, so a value the host no longer sends is overwritten too.
        material->workflowStatus = m_m.workflowStatus;
        material->lastActivityAt = m_m.lastActivityAt;
        material->activitySequence = m_m.activitySequence;
    }

    // Round boundaries the host marked on captures of this deliverable.
    void markRoundBoundaries(const std::string& local)
    {
        if (!m_m.roundBoundaryCaptureIDs)
            return;
        for (const std::string& captureID : *m_m.roundBoundaryCaptureIDs) {
            auto it = m_next.records.find(captureID);
            // Captures that are unknown, unassigned or assigned to another deliverable are passed
            // over without refusing the push. The mark is set here but not taken back when the
            // host stops listing a capture.
            if (it == m_next.records.end() || !it->second.assignment || it->second.assignment->materialID != local)
                continue;
            TaskRecord record = it->second;
            record.assignment->forceNewRound = true;
            m_next.records.insert_or_assign(captureID, std::move(record));
        }
    }

    // The host's current requester names and known ids of this material;
    // returns those ids.
    std::set<std::string> mirrorCurrentRequesters()
    {
        // Without a list of names, the earlier mirror stays. With one, the names are trimmed,
        // sorted and freed of duplicates and blanks: " B ", "A", "B" and "" become A and B. An
        // empty list therefore clears the mirror.
        if (m_m.currentRequesterNames) {
            std::set<std::string> names;
            for (const std::string& name : *m_m.currentRequesterNames)
                if (std::string trimmed = trimWhitespaceAndNewlines(name); !trimmed.empty())
                    names.insert(std::move(trimmed));
            if (!m_next.hostCurrentRequesterNames)
                m_next.hostCurrentRequesterNames.emplace();
            m_next.hostCurrentRequesterNames->insert_or_assign(m_m.id,
                                                               std::vector<std::string>(names.begin(), names.end()));
        }
        for (const VeskRequester& r : m_next.catalog.requesters)
            m_known.insert(r.id);
        std::set<std::string> current;
        // Ids the catalog doesn't know are dropped. Unlike the names, a missing list here is
        // stored as an empty one and replaces the earlier ids.
        if (m_m.currentRequesterIDs)
            for (const std::string& id : *m_m.currentRequesterIDs)
                if (m_known.count(id))
                    current.insert(id);
        if (!m_next.hostCurrentRequesterIDs)
            m_next.hostCurrentRequesterIDs.emplace();
        m_next.hostCurrentRequesterIDs->insert_or_assign(m_m.id,
                                                         std::vector<std::string>(current.begin(), current.end()));
        return current;
    }

    // Relations for the requesters the host links, never removed here.
    void linkRequesters(const std::string& local, std::set<std::string> targets)
    {
        // targets arrives as a copy holding the current requesters. The linked ones and the
        // intent's requester join it, and the set keeps a requester named twice from being linked
        // twice.
        if (m_m.requesterIDs)
            for (const std::string& id : *m_m.requesterIDs)
                if (m_known.count(id))
                    targets.insert(id);
        if (m_intent && m_intent->requesterID && m_known.count(*m_intent->requesterID))
            targets.insert(*m_intent->requesterID);
        // Marks the relation as coming from this host material, for example host-h1 for the id h1.
        // Relations from other sources do not match it below.
        const std::string source = "host-" + m_m.id;
        for (const std::string& requester : targets) {
            // Makes a repeated push harmless: a relation with the same requester, deliverable and
            // source is left as it is, keeping its time and using no new sequence.
            const bool present = std::any_of(m_next.catalog.relations.begin(), m_next.catalog.relations.end(),
                                             [&](const VeskRelation& r) {
                                                 return r.requesterID == requester && r.materialID == local
                                                     && r.sourceEventID == source;
                                             });
            if (present)
                continue;
            VeskRelation relation;
            relation.requesterID = requester;
            relation.projectID = m_project;
            relation.materialID = local;
            relation.sourceEventID = source;
            relation.effectiveAt = nowMilliseconds(*m_store.m_clock);
            relation.seq = nextSequence(m_next);
            m_next.catalog.relations.push_back(std::move(relation));
        }
    }

    const TaskStore& m_store;
    const HostCatalogInput::Material& m_m;
    AssignmentState& m_next;
    const HostIntent* m_intent;
    // The members from here on carry results between stages: checkInput() sets the first two,
    // intentNameKey() fills its cache on demand, and mirrorCurrentRequesters() collects the known
    // ids.
    bool m_firstIntent = false;
    std::string m_project;
    std::optional<std::string> m_intentKey;
    std::set<std::string> m_known;
};

// A deleted material is skipped silently instead of refused, so the caller can go on with the rest
// of the push. Either the host's id or the deliverable it names is enough for that.
void TaskStoreCatalog::reconcileHostMaterial(const HostCatalogInput::Material& m, AssignmentState& next,
                                             const std::set<std::string>& deletedIDs) const
{
    // A deliverable deleted here is never brought back.
    if (deletedIDs.count(m.id) || (m.componentID && deletedIDs.count(*m.componentID)))
        return;
    HostMaterialReconciliation(m_store, m, next).run();
}

} // namespace corvane
