/*
 * Turns two states, or one state and some time maps, into project ids and latest-time maps. To
 * find changed projects, it reduces projects, materials and tasks to rows of strings whose first
 * element is a project id, then compares the rows under each key. The resulting ids can be passed
 * to the stamping step, which writes into the state; the other functions only read their inputs.
 * Both presentation functions build their maps through one helper that keeps the largest positive
 * time per key.
 */
#include "CorvaneCaptureComponent/TaskStore/TaskStoreActivity.h"

#include "platform/Time.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace corvane {

namespace {

using Row = std::vector<std::string>;
using Rows = std::map<std::string, Row>;

// Zero and negative times count as no time, so they never create a key. For a new key emplace
// stores the value; otherwise the larger one stays: 50 then 30 leaves 50, 50 then 70 gives 70.
void raiseTo(std::map<std::string, std::int64_t>& map, const std::string& key, std::int64_t value)
{
    if (value <= 0)
        return;
    auto [it, inserted] = map.emplace(key, value);
    if (!inserted)
        it->second = std::max(it->second, value);
}

// Absent and unreadable text both become 0, which raiseTo drops, so callers need no check of their
// own.
std::int64_t timeOf(const std::optional<std::string>& text)
{
    if (!text)
        return 0;
    return parseIso8601(*text, FractionRule::Optional).value_or(0);
}


// Works on its own copy, so the caller's list keeps its order. Sorting makes a mere reordering
// compare as equal.
std::vector<std::string> sorted(std::vector<std::string> values)
{
    std::stable_sort(values.begin(), values.end());
    return values;
}

Rows projectRows(const AssignmentState& s)
{
    Rows rows;
    for (const VeskProject& p : s.catalog.projects) {
        Row row{p.id, p.name};
        // The moves take strings out of the temporary sorted copy, not out of the catalog, and
        // that copy lives until the loop ends.
        for (std::string& alias : sorted(p.aliases))
            row.push_back(std::move(alias));
        rows[p.id] = std::move(row);
    }
    return rows;
}

Rows materialRows(const AssignmentState& s)
{
    Rows rows;
    for (const VeskMaterial& m : s.catalog.materials) {
        // The owning project comes first, not the material id, because addChangedRows reports the
        // first element. A material moved from P1 to P2 therefore reports both.
        Row row{m.projectID, m.name};
        for (std::string& alias : sorted(m.aliases))
            row.push_back(std::move(alias));
        rows[m.id] = std::move(row);
    }
    return rows;
}

// Holds just the task fields that count as project activity. Status, priority and deadline are
// absent, so a change to those alone yields equal rows and bumps no project.
Row taskRow(const TaskRecord& r)
{
    const CaptureAssignment* a = r.assignment ? &*r.assignment : nullptr;
    // A missing assignment and a missing id both become an empty string. An empty first element
    // means no project, and the comparison in changes skips it.
    Row row{a && a->projectID ? *a->projectID : "", r.title, r.brief, r.size,
            a && a->requesterID ? *a->requesterID : "", a && a->materialID ? *a->materialID : ""};
    // Ids are gathered across batches and sorted, so moving an attachment between batches or
    // reordering it leaves the row unchanged.
    std::vector<std::string> ids;
    for (const TaskBatch& b : r.batches)
        for (const TaskAttachment& att : b.attachments)
            ids.push_back(att.id);
    for (std::string& id : sorted(std::move(ids)))
        row.push_back(std::move(id));
    return row;
}

// For every key whose rows differ, add the first element of each existing row
// that is not empty.
void addChangedRows(const Rows& before, const Rows& after, std::set<std::string>& out)
{
    std::set<std::string> keys;
    for (const auto& [k, v] : before)
        keys.insert(k);
    for (const auto& [k, v] : after)
        keys.insert(k);
    for (const std::string& key : keys) {
        auto b = before.find(key);
        auto a = after.find(key);
        const Row* rb = b == before.end() ? nullptr : &b->second;
        const Row* ra = a == after.end() ? nullptr : &a->second;
        // A key found on one side only has a null row here, so additions and removals always fall
        // through and are reported.
        if (rb && ra && *rb == *ra)
            continue;
        for (const Row* row : {rb, ra}) {
            if (row && !row->empty() && !row->front().empty())
                out.insert(row->front());
        }
    }
}

// A recorded sourceProject takes precedence over the assigned project, which is used only when
// there is none.
std::optional<std::string> effectiveSourceProject(const TaskRecord& r)
{
    if (!r.assignment)
        return std::nullopt;
    if (r.assignment->sourceProject)
        return r.assignment->sourceProject->projectID;
    return r.assignment->projectID;
}

} // namespace

namespace ProjectDisplayActivity {

std::set<std::string> changes(const AssignmentState& current, const AssignmentState& next)
{
    std::set<std::string> out;
    addChangedRows(projectRows(current), projectRows(next), out);
    addChangedRows(materialRows(current), materialRows(next), out);
    // Tasks: only ids whose entry differs can differ (an entry is immutable), so
    // the two sorted maps are walked side by side and shared entries skipped.
    auto task = [&](const TaskRecord* b, const TaskRecord* a) {
        const std::optional<Row> rb = b ? std::optional<Row>(taskRow(*b)) : std::nullopt;
        const std::optional<Row> ra = a ? std::optional<Row>(taskRow(*a)) : std::nullopt;
        if (!(rb && ra && *rb == *ra)) {
            for (const std::optional<Row>* row : {&rb, &ra}) {
                if (*row && !(*row)->empty() && !(*row)->front().empty())
                    out.insert((*row)->front());
            }
        }
        // Compared apart from the rows, so a change of source project counts even when the rows
        // are equal; both the old and the new source are added.
        const std::optional<std::string> sb = b ? effectiveSourceProject(*b) : std::nullopt;
        const std::optional<std::string> sa = a ? effectiveSourceProject(*a) : std::nullopt;
        if (sb != sa) {
            if (sb)
                out.insert(*sb);
            if (sa)
                out.insert(*sa);
        }
    };
    auto b = current.records.begin();
    auto a = next.records.begin();
    // Needs both maps in the same key order. With keys A, B before and B, C after, A is handled as
    // removed, B is compared and C is handled as added.
    while (b != current.records.end() || a != next.records.end()) {
        if (a == next.records.end() || (b != current.records.end() && b->first < a->first)) {
            task(&b->second, nullptr);
            ++b;
        } else if (b == current.records.end() || a->first < b->first) {
            task(nullptr, &a->second);
            ++a;
        } else {
            if (b.entry() != a.entry())
                task(&b->second, &a->second);
            ++b;
            ++a;
        }
    }
    return out;
}

void touch(const std::set<std::string>& ids, AssignmentState& state, std::int64_t at)
{
    if (at <= 0)
        return;
    for (const std::string& id : ids) {
        if (!state.catalog.project(id))
            continue;
        // The map is created only once an id passes the catalog check, so a call that stamps
        // nothing leaves it absent.
        if (!state.projectDisplayActivity)
            state.projectDisplayActivity.emplace();
        std::int64_t& value = (*state.projectDisplayActivity)[id]; // 0 when absent
        value = std::max(value, at);
    }
}

std::map<std::string, std::int64_t> presentation(const AssignmentState& state,
                                                 const std::map<std::string, std::int64_t>& host)
{
    std::map<std::string, std::int64_t> out;
    if (state.projectDisplayActivity)
        for (const auto& [id, at] : *state.projectDisplayActivity)
            raiseTo(out, id, at);
    for (const auto& [hostID, at] : host) {
        std::string local = hostID;
        // A host id without a mapping is used as it stands. If two host ids map to one local
        // project, the later time wins.
        if (state.hostProjects)
            if (auto it = state.hostProjects->find(hostID); it != state.hostProjects->end())
                local = it->second;
        raiseTo(out, local, at);
    }
    for (const VeskMaterial& m : state.catalog.materials)
        raiseTo(out, m.projectID, timeOf(m.createdAt));
    for (const auto& [id, record] : state.records) {
        if (!record.assignment || !record.assignment->projectID)
            continue;
        const std::string& project = *record.assignment->projectID;
        raiseTo(out, project, record.assignment->capturedAt);
        for (const TaskBatch& batch : record.batches)
            for (const TaskAttachment& attachment : batch.attachments)
                raiseTo(out, project, timeOf(attachment.addedAt));
    }
    if (state.attachmentVersionLayouts) {
        for (const auto& [scope, layout] : *state.attachmentVersionLayouts) {
            for (const AttachmentVersion& version : layout.versions) {
                // A version carries no project here; it counts for the project its anchor capture
                // is assigned to now, and is skipped if that cannot be found.
                auto anchor = state.records.find(version.anchorCaptureID);
                if (anchor == state.records.end() || !anchor->second.assignment
                    || !anchor->second.assignment->projectID)
                    continue;
                raiseTo(out, *anchor->second.assignment->projectID, version.createdAt);
            }
        }
    }
    return out;
}

} // namespace ProjectDisplayActivity

namespace CatalogDisplayUsage {

bool changed(const TaskRecord& record, const TaskRecord* previous)
{
    if (!previous)
        return true;
    // Narrows the assignment to three ids, so a different capturedAt alone is no change. No
    // assignment equals one with none of the three ids set.
    auto assigned = [](const TaskRecord& r) {
        using O = std::optional<std::string>;
        if (!r.assignment)
            return std::tuple<O, O, O>{};
        return std::tuple<O, O, O>{r.assignment->projectID, r.assignment->materialID, r.assignment->requesterID};
    };
    if (record.batches != previous->batches || assigned(record) != assigned(*previous))
        return true;
    return std::tie(record.title, record.brief, record.size, record.deadlineDate, record.deadlineTime,
                    record.priority, record.status)
        != std::tie(previous->title, previous->brief, previous->size, previous->deadlineDate,
                    previous->deadlineTime, previous->priority, previous->status);
}

Usage presentation(const decltype(AssignmentState::records)& records,
                   const std::map<std::string, std::int64_t>& committedAt)
{
    Usage usage;
    for (const auto& [id, record] : records) {
        if (!record.assignment)
            continue;
        const CaptureAssignment& a = *record.assignment;
        std::int64_t t = a.capturedAt;
        // The commit time can only raise the capture time: captured at 100 and committed at 250
        // gives 250, while a commit at 80 leaves 100.
        if (auto it = committedAt.find(id); it != committedAt.end())
            t = std::max(t, it->second);
        if (t <= 0)
            continue;
        if (a.projectID)
            raiseTo(usage.projects, *a.projectID, t);
        if (a.materialID)
            raiseTo(usage.materials, *a.materialID, t);
        if (a.requesterID)
            raiseTo(usage.requesters, *a.requesterID, t);
    }
    return usage;
}

} // namespace CatalogDisplayUsage
} // namespace corvane
