#pragma once
// The attachment versions of a task group as a user sees them, as plain
// values: what the store's version operations check an edit against, and what
// the presenters beside the windows turn into the pages' and the host's JSON.
// Made under the store's lock from the committed state; owns its data.

#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// One attachment as a version lists it.
struct PresentedAttachment {
    TaskAttachment file;        // the stored entry, as it is
    std::string ownerCaptureID; // the capture whose record holds it
    std::string name;           // the owner's title summary for its screenshot, else the file's name
    std::string requester;      // the owner's recognised requester text
    bool isCapture = false;     // the owner's original screenshot
    std::int64_t eventTime = 0; // ms since 1970: the capture time of a screenshot, else when added
    std::optional<bool> isFinal; // the final mark, once the versions are laid out

    // The entry of one attachment of owner, without a final mark.
    static PresentedAttachment of(const TaskRecord& owner, const TaskAttachment& attachment);
};

// One version: a round of the group's deliverable (implicit) or a version a
// user created (explicit, stored in the layouts).
struct PresentedVersion {
    std::string id;
    std::string name;
    std::int64_t sequence = 0;       // position among the versions shown
    std::int64_t firstCaptureAt = 0; // ms since 1970; an explicit version's creation time
    std::int64_t lastCaptureAt = 0;
    std::string anchorCaptureID;
    std::vector<std::string> captureIDs;
    std::vector<PresentedAttachment> attachments;
    bool implicit = true;
};

// The version with that id; none when none has it.
inline const PresentedVersion* findVersion(const std::vector<PresentedVersion>& versions, const std::string& id)
{
    for (const PresentedVersion& version : versions) {
        if (version.id == id)
            return &version;
    }
    return nullptr;
}

} // namespace corvane
