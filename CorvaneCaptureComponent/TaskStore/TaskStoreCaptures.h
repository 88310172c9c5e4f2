#pragma once
// The captures part of the store: the capture operations the store offers,
// the recognition decisions, demand revival and the recognition commit, which
// work on a pending state and expect the store's lock held, and the requester
// name and source-edit helpers, which need neither. User texts:
// TaskStoreCaptureText.h. Rule-script failures end an operation with
// RulesError and nothing committed.
//
// A transaction hands it out (captures()), so holding one means holding the
// lock; a ReadTransaction gives only its const members. Owned by the store;
// the reference lives as long as the transaction that gave it. Failures are
// those of TaskStore.h.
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

    // ---- members ----
    // Operations the store offers as its own; each takes the lock itself.
    // Staged in "Incoming/<id>", written, moved to "Tasks/<id>" and committed.
    // Returns the committed record.
    TaskRecord createCapture(const NewCapture& capture);
    // Keeps a copy of the task folder in "Trash", drops the record with the
    // receipts and baselines naming it, commits, then deletes the folder.
    void undo(const std::string& id);
    // The recorded reopenings of the task's deliverable, in stored order.
    std::vector<WorkflowRevival> workflowHistory(const std::string& id) const;
    // The recognition save: writes the run folder "Tasks/<id>/OCR/<new token>"
    // ("raw-text.txt", "result.json" when given) durably, then commitOCR.
    TaskRecord saveRecognition(const std::string& id, const std::string& requester, const std::string& brief,
                               const std::string& size, const std::string& rawText,
                               const std::optional<std::string>& resultJSON);
    // Carries out the user's choice of a pending split, repeat-safely.
    TaskRecord confirmOCRSplit(const std::string& id, const std::string& token, std::vector<std::int64_t> selected);
    // Saves field edits of a capture; with a baseline, only while recognition has
    // not rewritten the edited source fields; with an operation id, once.
    void update(const TaskRecord& record, const std::optional<std::set<std::string>>& fields,
                const std::optional<std::map<std::string, std::string>>& baseline,
                const std::optional<std::map<std::string, std::int64_t>>& versions,
                const std::optional<std::string>& operationID);

    // Requester names and source edits; no lock, no part.
    // The prediction of a recognition result document; none when the text is
    // no JSON object.
    static std::optional<RequesterPrediction> requesterPrediction(std::string_view resultJSON);
    // Whether a recognised requester name is backed by the recognition result.
    static bool reliableRequester(const RulesSource& rules, const std::string& name,
                                  const RequesterPrediction& prediction);
    // The catalog requester the name stands for; appends a new one when none
    // matches; absent when unreliable, empty or ambiguous.
    enum class NameReading { unreliable, reliable };
    static std::optional<std::string> resolveRequester(const RulesSource& rules, const std::string& name,
                                                       NameReading reading, AssignmentCatalog& catalog,
                                                       std::optional<std::int64_t> createdAtMs);
    // The fingerprint of a source-field save (standard Base64 of a SHA-256).
    static std::string sourceEditFingerprint(const TaskRecord& record, const std::set<std::string>& fields,
                                             const std::map<std::string, std::string>& baseline,
                                             const std::map<std::string, std::int64_t>& versions);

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

} // namespace corvane
