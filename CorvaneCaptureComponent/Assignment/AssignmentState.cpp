/*
 * Turns the assignment state into JSON and back, and hands out its sequence numbers. One table of
 * key and member pairs drives the writer and both readers, so the two directions cannot drift
 * apart in their key names. The state file functions sit on top: encoding adds the file's write
 * options, while decoding takes either bytes already in memory or an open descriptor read as a
 * stream.
 */
#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"


namespace corvane {

// Advances the counter and returns the value just stored, so a sequence of 41 becomes 42 and the
// caller gets 42. When checkedIncrement yields nothing, sequence keeps its old value and the
// caller gets an empty optional, which it must handle before using a number.
std::optional<std::int64_t> AssignmentState::takeNextSequence()
{
    const auto next = checkedIncrement(sequence);
    if (next)
        sequence = *next;
    return next;
}

namespace {
// A member missing from this table is neither written nor read back, so a new field of the state
// needs an entry here to survive a save. The strings are the stored keys: renaming one changes
// what is looked up in files written earlier, whereas renaming only the C++ member does not.
constexpr auto kAssignmentStateFields = json::fields(
    json::member("projectDisplayActivity", &AssignmentState::projectDisplayActivity),
    json::member("catalogTaskUsageAt", &AssignmentState::catalogTaskUsageAt),
    json::member("pendingAttachmentActivity", &AssignmentState::pendingAttachmentActivity),
    json::member("workflowDemandReceipts", &AssignmentState::workflowDemandReceipts),
    json::member("workflowHistory", &AssignmentState::workflowHistory),
    json::member("sourceEditReceipts", &AssignmentState::sourceEditReceipts),
    json::member("hostAssignmentReceipts", &AssignmentState::hostAssignmentReceipts),
    json::member("captureMaterialAssignmentReceipts", &AssignmentState::captureMaterialAssignmentReceipts),
    json::member("captureWorkflowBaselines", &AssignmentState::captureWorkflowBaselines),
    json::member("catalogNameVersions", &AssignmentState::catalogNameVersions),
    json::member("catalogNameReceipts", &AssignmentState::catalogNameReceipts),
    json::member("hostMaterialCreations", &AssignmentState::hostMaterialCreations),
    json::member("catalogMutationReceipts", &AssignmentState::catalogMutationReceipts),
    json::member("taskGroupingVersion", &AssignmentState::taskGroupingVersion),
    json::member("pendingAttachmentDeletions", &AssignmentState::pendingAttachmentDeletions),
    json::member("hostTrashVisibility", &AssignmentState::hostTrashVisibility),
    json::member("deletedHostRequesterNames", &AssignmentState::deletedHostRequesterNames),
    json::member("deletedHostRequesterHistory", &AssignmentState::deletedHostRequesterHistory),
    json::member("hostRequesterNames", &AssignmentState::hostRequesterNames),
    json::member("hostCurrentRequesterNames", &AssignmentState::hostCurrentRequesterNames),
    json::member("hostCurrentRequesterIDs", &AssignmentState::hostCurrentRequesterIDs),
    json::member("deletedMaterials", &AssignmentState::deletedMaterials),
    json::member("attachmentVersionLayouts", &AssignmentState::attachmentVersionLayouts),
    json::member("identityRepairVersion", &AssignmentState::identityRepairVersion),
    json::member("hostProjects", &AssignmentState::hostProjects),
    json::member("hostMaterials", &AssignmentState::hostMaterials),
    json::member("hostCatalogAck", &AssignmentState::hostCatalogAck),
    json::member("storeID", &AssignmentState::storeID),
    json::member("snapshotRevision", &AssignmentState::snapshotRevision),
    json::member("hostSnapshotFormatVersion", &AssignmentState::hostSnapshotFormatVersion),
    json::member("schemaVersion", &AssignmentState::schemaVersion),
    json::member("sequence", &AssignmentState::sequence),
    json::member("catalog", &AssignmentState::catalog),
    json::member("records", &AssignmentState::records));
} // namespace

void AssignmentState::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kAssignmentStateFields);
}

AssignmentState AssignmentState::readJson(const JsonObjectReader& r)
{
    return json::readObject<AssignmentState>(r, kAssignmentStateFields);
}

// Same table as the overload above, but fed from a cursor, which is what the streaming decode
// below hands over.
AssignmentState AssignmentState::readJson(JsonCursor& r)
{
    return json::readObject<AssignmentState>(r, kAssignmentStateFields);
}

// Affects writing only; neither decodeStateFile overload consults these options.
JsonWriteOptions stateFileWriteOptions()
{
    JsonWriteOptions options;
    options.sortedKeys = true;
    options.pretty = true;
    return options;
}

std::string encodeStateFile(const AssignmentState& state)
{
    return json::encode(state, stateFileWriteOptions());
}

AssignmentState decodeStateFile(std::string_view bytes)
{
    return json::decode<AssignmentState>(bytes);
}

AssignmentState decodeStateFile(int fd, const std::string& pathForErrors, std::size_t limit)
{
    // Starts empty because the state is only built inside the callback, once the cursor on the
    // root value exists.
    std::optional<AssignmentState> out;
    streamJsonFile(fd, pathForErrors, [&](JsonCursor& root) { out.emplace(AssignmentState::readJson(root)); }, limit);
    // Relies on the callback having run whenever streamJsonFile returns normally, since
    // dereferencing an empty optional is undefined. Moving avoids copying the catalog and records.
    return std::move(*out);
}

} // namespace corvane
