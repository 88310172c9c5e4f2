// Which captures make up a capture's task, and how the captures of a task's
// deliverable fall into rounds: the assignment part's reads. Reads only; the
// caller holds the lock. A rule
// failure gives no rule rounds rather than an error, so a page still shows the
// captures that stand alone.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"

#include <algorithm>

namespace corvane {

// Host task membership takes precedence over the local group key. Excluded captures are dropped in
// both cases, so the result may lack the given id itself; an unknown id gives an empty set.
std::set<std::string> TaskStoreAssignment::assignmentMembers(const std::string& id) const
{
    std::set<std::string> members;
    auto own = committed().records.find(id);
    if (own == committed().records.end())
        return members;
    // Membership may name captures that have no local record, so each one is checked against the
    // committed records before it is returned.
    if (auto host = mirror().hostTaskMembership.find(id); host != mirror().hostTaskMembership.end()) {
        for (const auto& [capture, hostTask] : mirror().hostTaskMembership) {
            if (hostTask == host->second && !mirror().excludedHostCaptureIDs.count(capture)
                && committed().records.count(capture))
                members.insert(capture);
        }
        return members;
    }
    const std::string key = own->second.taskGroupKey();
    for (const auto& [other, record] : committed().records) {
        if (!mirror().excludedHostCaptureIDs.count(other) && record.taskGroupKey() == key)
            members.insert(other);
    }
    return members;
}

// Collects the group by key alone, without the host membership that assignmentMembers prefers, and
// leaves the split into rounds to captureRounds.
std::vector<MaterialRound> TaskStoreAssignment::taskRounds(const std::string& id,
                                                           const TaskStore::RoundsRule& rule) const
{
    auto own = committed().records.find(id);
    if (own == committed().records.end())
        return {};
    const TaskRecord& capture = own->second;
    const std::string key = capture.taskGroupKey();
    std::vector<TaskRecord> group;
    for (const auto& [other, record] : committed().records) {
        if (record.taskGroupKey() == key)
            group.push_back(record);
    }
    // Without a deliverable the id is empty. captureRounds stamps that same value on every
    // assignment, so the group's captures still match each other and reach the rule.
    const std::string material =
        capture.assignment && capture.assignment->materialID ? *capture.assignment->materialID : std::string();
    return captureRounds(group, material, rule);
}

// Separates captures that were moved by hand into their own group from those the rule decides on,
// then appends the former as rounds of one capture each.
std::vector<MaterialRound> TaskStoreAssignment::captureRounds(const std::vector<TaskRecord>& records,
                                                              const std::string& materialID,
                                                              const TaskStore::RoundsRule& rule) const
{
    std::vector<TaskRecord> ruled;
    std::vector<const TaskRecord*> standalone;
    // Owns the copies that standalone points into, so it is filled completely before any pointer
    // is taken.
    std::vector<TaskRecord> taken;
    taken.reserve(records.size());
    for (const TaskRecord& record : records) {
        TaskRecord r = record;
        // Treats the whole group as being on one deliverable, even where the stored ids differ. A
        // record without an assignment gets none here and is later left out of what the rule
        // receives.
        if (r.assignment)
            r.assignment->materialID = materialID;
        taken.push_back(std::move(r));
    }
    const auto& receipts = committed().captureMaterialAssignmentReceipts;
    for (const TaskRecord& r : taken) {
        bool alone = false;
        // A capture stands alone only while it is still in the destination group its receipt
        // names. If the receipt names no group, or the capture has since changed group, the rule
        // decides again.
        if (r.captureCorrectionID && receipts) {
            auto receipt = receipts->find(*r.captureCorrectionID);
            alone = receipt != receipts->end() && receipt->second.destinationGroup
                && *receipt->second.destinationGroup == r.taskGroupKey();
        }
        if (alone)
            standalone.push_back(&r);
        else
            ruled.push_back(r);
    }
    const auto capturedAt = [](const TaskRecord& r) { return r.assignment ? r.assignment->capturedAt : 0; };
    // The id breaks ties between equal capture times, which keeps round indexes the same from one
    // read to the next.
    std::stable_sort(standalone.begin(), standalone.end(), [&](const TaskRecord* a, const TaskRecord* b) {
        if (capturedAt(*a) != capturedAt(*b))
            return capturedAt(*a) < capturedAt(*b);
        return a->id < b->id;
    });

    // What the rule receives: the records carrying the deliverable.
    std::vector<const TaskRecord*> carrying;
    // Pointers into ruled are taken only now that it has stopped growing; taken earlier, they
    // could dangle after a reallocation.
    for (const TaskRecord& r : ruled) {
        if (r.assignment && r.assignment->materialID == materialID)
            carrying.push_back(&r);
    }
    std::vector<MaterialRound> rounds;
    try {
        rounds = rule ? rule(carrying, materialID) : AssignmentRules::rounds(m_store.rules(), carrying, materialID);
    } catch (const RulesError&) {
        rounds.clear(); // the standalone rounds still count
    }
    for (const TaskRecord* r : standalone) {
        MaterialRound round;
        round.id = r->id;
        round.materialID = materialID;
        // Numbering continues after the rule's rounds: with two of them, the standalone captures
        // get 2, 3 and so on, even if they were captured earlier. After a rule failure it starts
        // at 0.
        round.index = static_cast<std::int64_t>(rounds.size());
        round.firstCaptureAt = capturedAt(*r);
        round.lastCaptureAt = capturedAt(*r);
        round.captureIDs = {r->id};
        rounds.push_back(std::move(round));
    }
    return rounds;
}

} // namespace corvane
