/*
 * Sorts task records and result files and filters or merges the store's keyed maps, holding no
 * state of its own. The record orderings work on pointers into the passed state's record map, so a
 * result is usable only while those entries stay in place; the filters build new containers and
 * leave their input alone. The comparators share the small accessors for capture time and
 * sequence, which let records without an assignment be compared too.
 */
#include "CorvaneCaptureComponent/TaskStore/TaskStoreOrdering.h"

#include "platform/Text.h"

#include <sys/stat.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace corvane::store_order {

namespace {

std::int64_t capturedAt(const TaskRecord* r)
{
    return r->assignment ? r->assignment->capturedAt : 0;
}

std::int64_t captureSeq(const TaskRecord* r)
{
    return r->assignment ? r->assignment->captureSeq : 0;
}

bool textLess(const std::string& a, const std::string& b)
{
    return compareScalars(a, b) < 0;
}

} // namespace

std::vector<const TaskRecord*> taskOrder(const AssignmentState& state)
{
    std::vector<const TaskRecord*> records;
    records.reserve(state.records.size());
    for (const auto& [id, record] : state.records)
        records.push_back(&record);
    // Both tests are strict, so two records with equal keys compare false either way, as the sort
    // requires. Time and sequence 100/1, 200/1, 100/2 come out as 200/1, 100/2, 100/1.
    std::stable_sort(records.begin(), records.end(), [](const TaskRecord* a, const TaskRecord* b) {
        if (capturedAt(a) != capturedAt(b))
            return capturedAt(a) > capturedAt(b);
        return captureSeq(a) > captureSeq(b);
    });
    return records;
}

void roundOrder(std::vector<const TaskRecord*>& records)
{
    std::stable_sort(records.begin(), records.end(), [](const TaskRecord* a, const TaskRecord* b) {
        if (capturedAt(a) != capturedAt(b))
            return capturedAt(a) < capturedAt(b);
        // With distinct ids this leaves no ties, so the result does not depend on the order the
        // caller gathered the records in.
        return textLess(a->id, b->id);
    });
}

void latestMemberFirst(std::vector<const TaskRecord*>& records)
{
    std::stable_sort(records.begin(), records.end(),
                     [](const TaskRecord* a, const TaskRecord* b) { return captureSeq(a) > captureSeq(b); });
}

std::vector<const TaskRecord*> repairChronology(const AssignmentState& state)
{
    std::vector<const TaskRecord*> records;
    for (const auto& [id, record] : state.records) {
        // Records without an assignment are dropped here, not sorted in as time 0.
        if (record.assignment)
            records.push_back(&record);
    }
    std::stable_sort(records.begin(), records.end(), [](const TaskRecord* a, const TaskRecord* b) {
        if (capturedAt(a) != capturedAt(b))
            return capturedAt(a) < capturedAt(b);
        return captureSeq(a) < captureSeq(b);
    });
    return records;
}

void resultFilesNewestFirst(std::vector<std::string>& paths)
{
    struct Dated {
        std::string path;
        std::pair<std::int64_t, std::int64_t> date; // seconds, nanoseconds
    };
    // Dates are gathered before sorting because a file touched during the sort could otherwise
    // give the comparator contradictory answers.
    std::vector<Dated> dated;
    dated.reserve(paths.size());
    for (std::string& path : paths) {
        struct stat st {};
        // The smallest seconds value keeps an unreadable file behind even files dated before 1970,
        // whose seconds are negative.
        std::pair<std::int64_t, std::int64_t> date{std::numeric_limits<std::int64_t>::min(), 0};
        if (::stat(path.c_str(), &st) == 0)
            date = {st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
        dated.push_back({std::move(path), date});
    }
    std::stable_sort(dated.begin(), dated.end(), [](const Dated& a, const Dated& b) {
        if (a.date != b.date)
            return a.date > b.date;
        return textLess(a.path, b.path);
    });
    paths.clear();
    for (Dated& d : dated)
        paths.push_back(std::move(d.path));
}

MergedLayoutMaps mergeLayoutMaps(const std::map<std::string, AttachmentVersionLayout>& layouts)
{
    MergedLayoutMaps merged;
    for (const auto& [key, layout] : layouts) { // ascending key order
        // Names and final flags merge separately: a later layout that has only names replaces
        // names but leaves the flags gathered so far.
        if (layout.names) {
            for (const auto& [k, v] : *layout.names)
                merged.names[k] = v;
        }
        if (layout.finalAttachments) {
            for (const auto& [k, v] : *layout.finalAttachments)
                merged.finalAttachments[k] = v;
        }
    }
    return merged;
}

std::optional<std::map<std::string, std::int64_t>>
withoutMaterialSuppressions(const std::optional<std::map<std::string, std::int64_t>>& suppressed,
                            const std::string& materialID)
{
    if (!suppressed)
        return std::nullopt;
    // The separator belongs to the match: for material m1, "r|m1" goes and "r|xm1" stays.
    const std::string suffix = "|" + materialID;
    std::map<std::string, std::int64_t> kept;
    for (const auto& [key, at] : *suppressed) {
        // The length test comes first because the subtraction is unsigned and would wrap for a key
        // shorter than the suffix.
        const bool ends = key.size() >= suffix.size()
            && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0;
        if (!ends)
            kept.emplace(key, at);
    }
    return kept;
}

std::optional<std::map<std::string, std::int64_t>>
withoutRequesterSuppressions(const std::optional<std::map<std::string, std::int64_t>>& suppressed,
                             const std::string& requesterID)
{
    if (!suppressed)
        return std::nullopt;
    const std::string prefix = requesterID + "|";
    std::map<std::string, std::int64_t> kept;
    for (const auto& [key, at] : *suppressed) {
        // No length test is needed: compare clamps to the key's end, so a shorter key simply
        // differs. For requester r1, "r1|m" goes and "r10|m" stays.
        if (key.compare(0, prefix.size(), prefix) != 0)
            kept.emplace(key, at);
    }
    return kept;
}

std::vector<std::string> hostIDsOfMaterial(const std::optional<std::map<std::string, std::string>>& hostMaterials,
                                           const std::string& materialID)
{
    std::vector<std::string> ids;
    if (!hostMaterials)
        return ids;
    for (const auto& [hostID, storeID] : *hostMaterials) {
        // The id may stand on either side; an entry matching on both is still added once.
        if (hostID == materialID || storeID == materialID)
            ids.push_back(hostID);
    }
    std::stable_sort(ids.begin(), ids.end(), textLess);
    return ids;
}

} // namespace corvane::store_order
