#pragma once
// The captures part of the store: the steps the capture operations share (the
// recognition decisions, demand revival and the recognition commit), which
// work on a pending state and expect the store's lock held; and, in
// capture_steps below, the requester name and source-edit steps, which need
// neither. User texts: TaskStoreCaptureText.h. Rule-script failures end an
// operation with RulesError and nothing committed.
//
// A transaction hands it out (captures()), so holding one means holding the
// lock; a LockedView gives only its const members. Owned by the store; the
// reference lives as long as the transaction that gave it. Failures are those
// of TaskStore.h.
//
// The group's parameter and result types are declared here too; TaskStore.h
// includes this header (never the other way round), so a caller of the part
// includes TaskStore.h as well.

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"
#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"
#include "CorvaneCaptureComponent/TaskStore/HostMirror.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class TaskStore;

class TaskStoreCaptures {
public:
    TaskStoreCaptures(const TaskStoreCaptures&) = delete;
    TaskStoreCaptures& operator=(const TaskStoreCaptures&) = delete;

    // ---- what the group's operations take and answer ----
    // A new capture task from the screenshot at imagePath (copied, never moved)
    // under id. capturedAt: seconds since 1970. simulated: a capture that never
    // warns of a clock gone back.
    struct NewCapture {
        std::string imagePath{};
        std::string id{};
        double capturedAt = 0;
        bool simulated = false;
    };
    // What a recognition result says of the requester it read: its name,
    // "requester_evidence" and "requester_needs_review", each when of its type.
    struct RequesterPrediction {
        std::optional<std::string> requester{};
        std::optional<std::string> evidence{};
        std::optional<bool> needsReview{};
    };
    // A real new demand on the task id: its trigger (the demand's identity),
    // the decision behind it, and whether it is a file import.
    struct Demand {
        std::string id{};
        std::string trigger{};
        std::string decision{};
        bool imported = false;
    };
    // One recognition result: the run's token, the recognised fields, the raw
    // text, the engine's result document when there is one, and the user's
    // approval of a pending split.
    struct OCRResult {
        std::string token{};
        std::string requester{};
        std::string brief{};
        std::string size{};
        std::string rawText{};
        std::optional<std::string> resultJSON{};
        std::optional<OCRSplitReceipt> approval{};
    };

    // ---- members, each expecting the lock held ----
    // Recognition decisions on a pending state (never throw for an unmet
    // condition, only RulesError): an automatic new
    // deliverable made real, a capture's task group, and the group's deadline
    // passed on to a capture that joins it.
    void materializeOCRDecision(CaptureAssignment& assignment, AssignmentState& next,
                                const std::string& sourceCaptureID) const;
    std::string automaticTaskGroup(const std::optional<std::string>& materialID, const std::string& captureID) const;
    void inheritDeadlineForNewGroupMember(TaskRecord& record, const std::optional<std::string>& previousGroup) const;
    // Reopens finished work of the task's deliverable for the demand in next.
    // Returns true when it reopened; an import then opens its own attachment
    // version for the imported files.
    bool reviveForDemand(const Demand& demand, AssignmentState& next) const;
    // Stores one recognition result on a capture.
    TaskRecord commitOCR(const TaskRecord& record, const OCRResult& result);
    // The recorded reopenings of the task's deliverable, in stored order.
    std::vector<WorkflowRevival> workflowHistory(const std::string& id) const;

private:
    friend class TaskStore;
    explicit TaskStoreCaptures(TaskStore& store) : m_store(store) {}

    // The recognition commit's stages over one pending state.
    class OCRCommit;

    // The committed state and the host mirror (defined in TaskStore.h).
    inline const AssignmentState& committed() const;
    inline const HostMirror& mirror() const;

    TaskStore& m_store;
};

// Requester names and source edits: pure steps, no lock, no part; any thread.
namespace capture_steps {
// The prediction of a recognition result document; none when the text is no
// JSON object.
std::optional<TaskStoreCaptures::RequesterPrediction> requesterPrediction(std::string_view resultJSON);
// Whether a recognised requester name is backed by the recognition result.
bool reliableRequester(const RulesSource& rules, const std::string& name,
                       const TaskStoreCaptures::RequesterPrediction& prediction);
// The catalog requester the name stands for; appends a new one when none
// matches; absent when unreliable, empty or ambiguous.
enum class NameReading { unreliable, reliable };
std::optional<std::string> resolveRequester(const RulesSource& rules, const std::string& name, NameReading reading,
                                            AssignmentCatalog& catalog, std::optional<std::int64_t> createdAtMs);
// The fingerprint of a source-field save (standard Base64 of a SHA-256).
std::string sourceEditFingerprint(const TaskRecord& record, const std::set<std::string>& fields,
                                  const std::map<std::string, std::string>& baseline,
                                  const std::map<std::string, std::int64_t>& versions);
} // namespace capture_steps

} // namespace corvane
