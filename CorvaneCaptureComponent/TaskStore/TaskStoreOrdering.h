#pragma once
// The store's fixed orderings and filters. Every ordering is a stable sort, so
// elements whose keys are equal keep the order in which they were gathered;
// texts compare by Unicode scalar values (UTF-8 byte order), case-sensitive.
// Pure functions except resultFilesNewestFirst, which reads modification dates.
// Any thread.

#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corvane::store_order {

// The task order: newest capture first by capture time, equal times by capture
// sequence, both descending (no assignment counts as 0). The task list, the
// host snapshot, the task payloads and the OCR search all use this one order.
std::vector<const TaskRecord*> taskOrder(const AssignmentState& state);
// Capture time ascending (no assignment counts as 0), then id.
void roundOrder(std::vector<const TaskRecord*>& records);
// Capture sequence descending (no assignment counts as 0); no further key.
void latestMemberFirst(std::vector<const TaskRecord*>& records);
// The records of the state that have an assignment, by capture time then
// capture sequence, both ascending, gathered in the map's order.
std::vector<const TaskRecord*> repairChronology(const AssignmentState& state);
// Newest modification date first; an unreadable date counts as the most distant
// past; equal dates by path text. Dates are read once per file.
void resultFilesNewestFirst(std::vector<std::string>& paths);

// Layout maps merged in ascending layout-key order: a later layout's entry
// replaces an earlier one's. Absent maps count as empty.
struct MergedLayoutMaps {
    std::map<std::string, std::string> names;
    std::map<std::string, bool> finalAttachments;
};
MergedLayoutMaps mergeLayoutMaps(const std::map<std::string, AttachmentVersionLayout>& layouts);

// Suppressed relations left after deleting a material: keys not ending in
// "|" + materialID. Absent stays absent.
std::optional<std::map<std::string, std::int64_t>>
withoutMaterialSuppressions(const std::optional<std::map<std::string, std::int64_t>>& suppressed,
                            const std::string& materialID);
// ... after deleting a requester: keys not beginning with requesterID + "|".
std::optional<std::map<std::string, std::int64_t>>
withoutRequesterSuppressions(const std::optional<std::map<std::string, std::int64_t>>& suppressed,
                             const std::string& requesterID);
// hostMaterials keys whose key or value is materialID, ascending.
std::vector<std::string> hostIDsOfMaterial(const std::optional<std::map<std::string, std::string>>& hostMaterials,
                                           const std::string& materialID);

} // namespace corvane::store_order
