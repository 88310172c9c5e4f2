// The recognition commit: one OCR result meets the rule scripts. The store
// resolves the recognised requester, lets the scripts decide project,
// deliverable and title, materialises an automatic deliverable, groups the
// capture, may reopen finished work, and either stores the result (complete or
// needing review) or leaves a split proposal waiting for the user. With the
// user's approval of a split, each further chosen request becomes a new capture
// with its own copy of the screenshot and its own "task.json".
//
// Everything goes into one pending state committed at the end; a failure before
// that commit stores nothing and removes the folders this run created. Where the
// order of records does not matter to the result, they are taken in ascending
// id order so results are reproducible.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptures.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/TaskStore/DurableFilesWalk.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"
#include "platform/JsonReader.h"
#include "platform/Uuid.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <set>

namespace corvane {

using namespace capture_text;

namespace {

// These names are what locked() asks of the given assignment. A locked field keeps the value the
// input record came with, whatever the recognition or the rules propose.
constexpr const char* kSizeLock = "size";
constexpr const char* kRequesterLock = "requester";
constexpr const char* kTitleLock = "title";
constexpr const char* kBriefLock = "brief";

// The engine's result document as the rule scripts take it; empty when there
// is none or it is no JSON object.
QJsonObject recognitionObject(const std::optional<std::string>& resultJSON)
{
    // No result and unreadable JSON both end as an empty object, not as an error. prepare() then
    // fills in "messages" from the brief, so the rules still get text to work on.
    if (!resultJSON)
        return {};
    try {
        return JsonObjectReader::parse(*resultJSON).object();
    } catch (const JsonDecodeError&) {
        return {};
    }
}

// The separator goes between parts and not after the last: "a" and "b" with "; " give "a; b". An
// empty list gives an empty string.
std::string joined(const std::vector<std::string>& parts, const char* separator)
{
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += separator;
        out += parts[i];
    }
    return out;
}

// The split candidates of a decision, first of each key kept.
std::vector<DeliverableMatchAudit> distinctCandidates(const CaptureAssignment& a)
{
    std::vector<DeliverableMatchAudit> out;
    // Any decision other than an automatic split yields an empty list. choosePath() then sees
    // fewer than two requests and applySelection() has nothing to do.
    if (!a.matchAudit || a.matchAudit->decisionStatus != decision_status::kMultiAutoSplit
        || !a.matchAudit->candidateOptions)
        return out;
    std::set<std::string> seen;
    for (const DeliverableMatchAudit& candidate : *a.matchAudit->candidateOptions) {
        // The prefixes keep a deliverable id apart from a name with the same text. Candidates with
        // ids m1 and m1 and one without an id named "poster" give item:m1, item:m1 and
        // name:poster, so two remain. Candidates with neither id nor name share the key "name:"
        // and collapse into the first.
        const std::string key = candidate.chosenDeliverableId ? "item:" + *candidate.chosenDeliverableId
                                                              : "name:" + candidate.candidateNormalized.value_or("");
        if (seen.insert(key).second)
            out.push_back(candidate);
    }
    return out;
}

// Demand needs an explicit true in actionable, so an unset value counts as no demand. For
// conditional it is the other way round: unset does not stand in the way, an explicit true does.
bool realDemandOf(const DeliverableMatchAudit& candidate)
{
    return candidate.actionable == true && candidate.conditional != true;
}

// Ends the run when an approval no longer fits the decision. It throws before anything is
// committed, and since it does not return, the code after a call may rely on the check having
// passed.
[[noreturn]] void stale()
{
    throw TaskStoreError::invalidRecord(kStaleSplit);
}

void removeFolders(const std::vector<std::string>& folders)
{
    for (const std::string& folder : folders) {
        // The error code overload is used because this runs inside a catch block: a folder that
        // can't be removed must not replace the original exception or stop the remaining folders
        // from being removed.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

} // namespace

// One run of the recognition commit over one pending state. Each member
// function is one stage of the commit, in the order run() calls them.
class TaskStoreCaptures::OCRCommit {
public:
    // Requires input.assignment to be set, which commitOCR() checks first. The input and the
    // result are held by reference and must outlive the run. m_next, m_record and m_assignment are
    // working copies, while m_given still shows the assignment as it came in. The clock is read
    // once so that the times of one run agree.
    OCRCommit(TaskStoreCaptures& part, const TaskRecord& input, const OCRResult& result)
        : m_part(part), m_store(part.m_store), m_input(input), m_result(result), m_id(input.id),
          m_given(*input.assignment), m_now(m_store.m_clock->nowSeconds()), m_nowText(iso8601FromSeconds(m_now)),
          m_next(m_store.m_state), m_record(input), m_assignment(m_given)
    {
    }

    // The stages share their results through the members, so their order matters: the selection
    // needs the decision, the review state needs the selection, and the further captures are
    // copied from the finished first one.
    TaskRecord run()
    {
        prepare();
        takeDecision();
        // When this returns false the proposal has already been committed, and m_next is dropped
        // with whatever prepare() changed in it.
        if (!choosePath())
            return m_store.m_state.records.at(m_id);
        applySelection();
        finishCapture();
        addSplitCaptures();
        // m_next has been moved away by now, so the result is read from the store's own state.
        return m_store.m_state.records.at(m_id);
    }

private:
    // Asks the assignment as it was given, because takeDecision() may replace m_assignment as a
    // whole.
    bool locked(const char* field) const { return m_given.hasLock(field); }

    // The requester, the relations before this capture and the title context
    // the rule scripts decide with; then their decision.
    void prepare()
    {
        const RulesSource& rules = m_store.rules();
        m_recognition = recognitionObject(m_result.resultJSON);
        using Prediction = RequesterPrediction;
        const Prediction prediction = m_result.resultJSON
            ? capture_steps::requesterPrediction(*m_result.resultJSON).value_or(Prediction{})
            : Prediction{};
        // An unset value does not count as a wish for review. When set, the flag makes the
        // recognised name unreliable here and later sends this capture and its further split
        // captures to review.
        m_requesterNeedsReview = prediction.needsReview == std::optional<bool>(true);
        if (!locked(kSizeLock))
            m_record.size = m_result.size;
        // With this lock the name, its reliability and the resolved id all stay as they were, and
        // the rules decide with that requester.
        if (!locked(kRequesterLock)) {
            m_record.requester = m_result.requester;
            const bool reliable = !m_requesterNeedsReview
                && capture_steps::reliableRequester(rules, m_result.requester, prediction);
            m_record.requesterNameReliable = reliable;
            using Reading = capture_steps::NameReading;
            // Resolves against the pending catalog, so a change made there comes into force only
            // with the final commit. The id has to be set before processOCR(), which takes
            // m_assignment as its input.
            m_assignment.requesterID = capture_steps::resolveRequester(
                rules, m_result.requester, reliable ? Reading::reliable : Reading::unreliable, m_next.catalog,
                millisecondsFromSeconds(m_now));
        }

        std::vector<const TaskRecord*> others;
        for (const auto& [otherID, other] : m_next.records) {
            // The capture itself is left out so that its own earlier result can't influence the
            // new decision through the relations.
            if (otherID != m_id && !m_store.m_mirror.excludedHostCaptureIDs.count(otherID))
                others.push_back(&other);
        }
        std::vector<VeskRelation> relations;
        for (VeskRelation& relation : AssignmentRules::relations(rules, others, m_next.catalog)) {
            // Relations later than the capture are dropped, so recognising an old capture again
            // isn't swayed by what was learned since. With a capture at time 1000 and sequence 5,
            // a relation at 999 is kept whatever its sequence, one at 1000 with sequence 5 is
            // kept, and one at 1000 with sequence 6 is not.
            if (relation.effectiveAt < m_given.capturedAt
                || (relation.effectiveAt == m_given.capturedAt && relation.seq <= m_given.captureSeq))
                relations.push_back(std::move(relation));
        }

        // A capture counts as placed when it has a deliverable, belongs to a split, or sits in a
        // group other than the one named after itself. takeDecision() and finishCapture() then
        // leave its place alone, and choosePath() refuses a split approval for it.
        m_placed = m_given.materialID || m_given.splitCaptureIDs || m_input.taskGroupKey() != kCaptureGroupPrefix + m_id;

        // Without messages from the engine, each line of the brief becomes one message. "a\nb"
        // gives two, and an empty brief gives a single empty one.
        if (!m_recognition.contains(QStringLiteral("messages"))) {
            QJsonArray messages;
            for (const QString& line : QString::fromStdString(m_result.brief).split(QLatin1Char('\n')))
                messages.append(line);
            m_recognition.insert(QStringLiteral("messages"), messages);
        }
        m_decision = AssignmentRules::processOCR(rules, m_recognition, m_assignment, m_next.catalog, relations,
                                                 titleContext());
    }

    TitleContext titleContext() const
    {
        TitleContext context;
        context.captureID = m_id;
        context.existingTitle = m_input.title;
        context.titleEditedManually = locked(kTitleLock);
        // Unlike the list for the relations, this one doesn't skip the capture itself. Its row, if
        // the state holds one, shows the stored values, since m_next.records has not been changed
        // yet.
        for (const auto& [otherID, other] : m_next.records) {
            if (m_store.m_mirror.excludedHostCaptureIDs.count(otherID))
                continue;
            TitleContextRecord row;
            row.captureID = otherID;
            row.title = other.title;
            // A record without an assignment still adds its title; the other columns keep their
            // defaults.
            if (other.assignment) {
                row.materialID = other.assignment->materialID;
                row.projectID = other.assignment->projectID;
                row.requesterID = other.assignment->requesterID;
                row.capturedAt = other.assignment->capturedAt;
                row.timezoneOffset = other.assignment->timezoneOffset;
            }
            context.records.push_back(std::move(row));
        }
        return context;
    }

    // A placed capture keeps its place and takes only the demand.
    void takeDecision()
    {
        // The requester resolved in prepare() is kept in both cases: here because m_assignment
        // stays, otherwise because the rules were given it.
        if (m_placed)
            m_assignment.realDemand = m_decision.assignment.realDemand;
        else
            m_assignment = m_decision.assignment;
        // The title's audit is written only for a resolved target, and only where an audit exists
        // to carry it.
        if (m_decision.targetResolved && m_assignment.matchAudit) {
            m_assignment.matchAudit->titleAuditJSON = m_decision.titleAuditJSON;
            m_assignment.matchAudit->titleDecisionStatus = m_decision.titleDecisionStatus;
            m_assignment.matchAudit->titleRuleVersion = m_decision.titleRuleVersion;
            m_assignment.matchAudit->generatedTitle = m_decision.title;
        }
        if (!locked(kTitleLock) && m_decision.title)
            m_record.title = *m_decision.title;
        // While the target is unresolved, the record keeps the brief it had.
        if (m_decision.targetResolved && !locked(kBriefLock))
            m_record.brief = m_decision.detail;
        // m_candidates is the list without duplicates that approval indices point into.
        // m_allCandidates keeps the decision's full list for the audits of the split captures.
        m_candidates = distinctCandidates(m_assignment);
        m_allCandidates = m_assignment.matchAudit ? m_assignment.matchAudit->candidateOptions : std::nullopt;
    }

    // Two or more requests without approval leave a split proposal and end the
    // run (returns false); an approval must match the proposal exactly.
    bool choosePath()
    {
        const std::optional<OCRSplitReceipt>& approval = m_result.approval;
        // There are four cases. Two or more requests need an approval, and without one they become
        // a proposal. An approval with fewer than two requests is stale. With neither, the run
        // goes on with the one candidate or none.
        if (m_candidates.size() >= 2 && !approval) {
            commitSplitProposal();
            return false;
        }
        if (m_candidates.size() >= 2) {
            if (m_placed || !m_input.pendingOCRSplit)
                stale();
            std::vector<PendingOCRSplit::Option> fresh;
            for (const DeliverableMatchAudit& candidate : m_candidates)
                fresh.push_back(
                    PendingOCRSplit::Option::fromCandidate(candidate, m_assignment.projectID, m_next.catalog));
            // The options are rebuilt from the new decision and the pending catalog and compared
            // in order. An approval holds just positions, so if the list had changed or been
            // reordered, the same index would pick a different request from the one the user saw.
            if (fresh != m_input.pendingOCRSplit->options)
                stale();
            // Indices are checked here too, not trusted: an out-of-range one is stale.
            std::set<std::int64_t> seen;
            // The selection follows the order of the approval, not that of the proposal. With
            // three candidates, an approval of 2, 0 leaves candidate 2 on this capture and gives
            // candidate 0 a new one; 0, 0 or an index of 3 is stale. An approval that selects
            // nothing passes and leaves m_selection empty.
            for (std::int64_t index : approval->selected) {
                if (index < 0 || index >= static_cast<std::int64_t>(m_candidates.size()) || !seen.insert(index).second)
                    stale();
                m_selection.push_back(m_candidates[static_cast<std::size_t>(index)]);
            }
            // The proposal is settled, and the receipt takes its place on the record.
            m_record.pendingOCRSplit.reset();
            m_record.ocrSplitReceipt = *approval;
        } else {
            if (approval)
                stale();
            m_record.pendingOCRSplit.reset();
            m_selection = m_candidates;
        }
        return true;
    }

    // Starts from m_input rather than m_record, so title, requester, brief and assignment stay as
    // stored while the user decides. What the recognition found is kept inside the proposal, along
    // with the token of the run it came from.
    void commitSplitProposal()
    {
        PendingOCRSplit pending;
        pending.token = m_result.token;
        pending.requester = m_result.requester;
        pending.brief = m_result.brief;
        pending.size = m_result.size;
        pending.hasPrediction = m_result.resultJSON.has_value();
        // The options keep the order of m_candidates, because choosePath() later compares them by
        // position and reads the approved indices against it.
        for (const DeliverableMatchAudit& candidate : m_candidates)
            pending.options.push_back(
                PendingOCRSplit::Option::fromCandidate(candidate, m_assignment.projectID, m_next.catalog));
        TaskRecord review = m_input;
        review.rawText = m_result.rawText;
        review.ocrStatus = ocr_status::kSplitReview;
        review.ocrError.clear();
        review.pendingOCRSplit = std::move(pending);
        review.updatedAt = m_nowText;
        m_store.commit(std::move(review));
    }

    // The first selected request stays on this capture; each further one gets
    // a capture id of its own.
    void applySelection()
    {
        // Empty when there was no split or when the approval chose nothing. m_captureIDs then
        // stays empty too, and addSplitCaptures() commits this capture alone.
        if (m_selection.empty())
            return;
        // m_captureIDs[i] belongs to m_selection[i]. The ids are made up front because each
        // capture of the split carries the complete list.
        m_captureIDs.push_back(m_id);
        for (std::size_t i = 1; i < m_selection.size(); ++i)
            m_captureIDs.push_back(newUuid());
        // A copy, because markReview() still reads the reasons of m_selection.front().
        DeliverableMatchAudit first = m_selection.front();
        first.requesterId = m_assignment.requesterID;
        first.projectId = m_assignment.projectID;
        first.parentDecisionStatus = decision_status::kMultiAutoSplit;
        first.candidateOptions = m_allCandidates;
        m_assignment.materialID = first.chosenDeliverableId;
        m_assignment.source = first.decisionStatus;
        m_assignment.reason = first.reason;
        m_assignment.splitSourceCaptureID = m_id;
        m_assignment.splitCaptureIDs = m_captureIDs;
        m_assignment.splitIndex = 0;
        m_assignment.realDemand = realDemandOf(first);
        if (!locked(kTitleLock) && first.generatedTitle)
            m_record.title = *first.generatedTitle;
        // Moved last, since the lines above still read from it.
        m_assignment.matchAudit = std::move(first);
    }

    // The capture's deliverable, group, project, review state and demand.
    void finishCapture()
    {
        // Has to come before the lookup, because the step may give the assignment a deliverable
        // that is new in the pending catalog.
        m_part.materializeOCRDecision(m_assignment, m_next, m_id);
        const VeskMaterial* chosen =
            m_assignment.materialID ? m_next.catalog.material(*m_assignment.materialID) : nullptr;
        // Judged by the catalog entry's review mark, so a deliverable that still carries the mark
        // from an earlier run counts as new as well.
        m_newDeliverable = chosen && chosen->needsReview == true;
        if (m_newDeliverable)
            m_assignment.reason = kNewDeliverableByOCR;
        // A manual relation that already has a time keeps its time and sequence. Any other is
        // dated to the moment of the capture, not of this run, and has no time while there is no
        // project.
        if (!(m_assignment.relationAt && m_assignment.source == assignment_source::kManual)) {
            m_assignment.relationAt =
                m_assignment.projectID ? std::optional<std::int64_t>(m_assignment.capturedAt) : std::nullopt;
            m_assignment.relationSeq = m_assignment.captureSeq;
        }
        // Added after the reason may have been replaced above; the other way round this note would
        // be lost.
        if (!m_assignment.requesterID)
            m_assignment.reason += kRequesterUnresolved;
        if (m_assignment.source != assignment_source::kManual && !m_placed) {
            m_record.taskGroupID = m_part.automaticTaskGroup(m_assignment.materialID, m_id);
            std::optional<std::string> previousGroup;
            // The earlier group is read from the committed state because m_record already carries
            // the new one. It stays empty for a capture the store does not hold yet.
            if (auto committed = m_store.m_state.records.find(m_id); committed != m_store.m_state.records.end())
                previousGroup = committed->second.taskGroupKey();
            m_part.inheritDeadlineForNewGroupMember(m_record, previousGroup);
        }
        // From here on the record's copy is the one that counts: markReview() changes it and
        // splitAssignment() starts from it.
        m_record.assignment = m_assignment;
        // A source project takes precedence over the assigned one for the displayed name. An id
        // the catalog does not know leaves the name empty.
        const std::optional<std::string>& projectID =
            m_assignment.sourceProject ? m_assignment.sourceProject->projectID : m_assignment.projectID;
        const VeskProject* project = projectID ? m_next.catalog.project(*projectID) : nullptr;
        m_record.project = project ? project->name : "";
        m_record.rawText = m_result.rawText;
        markReview();
        m_record.updatedAt = m_nowText;
        // The record goes in after its review state is set and before reviveForDemand(), which
        // works on m_next and is told the capture by id.
        m_next.records.insert_or_assign(m_id, m_record);
        const CaptureAssignment& finished = *m_record.assignment;
        const std::string decision = finished.matchAudit ? finished.matchAudit->decisionStatus : finished.source;
        m_part.reviveForDemand({.id = m_id, .trigger = m_id, .decision = decision}, m_next);
    }

    // Settles whether the capture is complete or needs review, and which text explains it. It also
    // sets m_bothLocked, which splitAssignment() reads later.
    void markReview()
    {
        std::vector<std::string> reviewReasons = m_decision.reviewReasons;
        bool reviewFlagged = m_decision.needsReview;
        // After an approval, this capture stands for one request, so that candidate's own findings
        // replace those of the whole decision. Where the candidate has none, the decision's are
        // used.
        if (m_result.approval && !m_selection.empty()) {
            reviewReasons = m_selection.front().reviewReasons.value_or(m_decision.reviewReasons);
            reviewFlagged = m_selection.front().semanticNeedsReview.value_or(m_decision.needsReview);
        }
        m_bothLocked = locked(kBriefLock) && locked(kTitleLock);
        // Locks on both brief and title silence the rules' doubts about the content, but not an
        // unresolved target.
        const bool contentNeedsReview = !m_decision.targetResolved || (reviewFlagged && !m_bothLocked);
        CaptureAssignment& finished = *m_record.assignment;
        finished.contentNeedsReview = contentNeedsReview;
        if (finished.matchAudit) {
            finished.matchAudit->semanticNeedsReview = contentNeedsReview;
            finished.matchAudit->reviewReasons = contentNeedsReview ? reviewReasons : std::vector<std::string>{};
        }
        // Any one of these is enough: doubtful content, no requester, no deliverable, a doubtful
        // requester, or a deliverable that itself awaits review.
        const bool needsReview = contentNeedsReview || !finished.requesterID || !finished.materialID
            || m_requesterNeedsReview || m_newDeliverable;
        if (needsReview) {
            m_record.ocrStatus = ocr_status::kNeedsReview;
            // The first matching cause gives the text. The generic one remains for cases where
            // just the requester is missing or doubtful.
            if (m_newDeliverable || !finished.materialID)
                m_record.ocrError = finished.reason;
            else if (contentNeedsReview)
                m_record.ocrError = joined(reviewReasons, kReasonSeparator);
            else
                m_record.ocrError = kReviewGeneric;
        } else {
            m_record.ocrStatus = ocr_status::kCompleted;
            // The record started as a copy of the input, so an error from an earlier run has to be
            // cleared here.
            m_record.ocrError.clear();
        }
    }

    // The further captures of an approved split, then the one commit. Folders
    // made here go again when the new state does not come into force.
    void addSplitCaptures()
    {
        std::vector<std::string> created;
        // commitState() may throw after the new state has already been adopted. Comparing the
        // counter tells the two cases apart: once adopted, the folders belong to live captures and
        // must stay.
        const std::uint64_t adoptedBefore = m_store.m_adoptedCommits;
        try {
            // Starts at 1 because entry 0 is the present capture. With no selection or a single
            // one, this just commits.
            for (std::size_t i = 1; i < m_selection.size(); ++i)
                addSplitCapture(i, created);
            m_store.commitState(std::move(m_next));
        } catch (...) {
            if (m_store.m_adoptedCommits == adoptedBefore)
                removeFolders(created); // the new state is not in force
            throw;
        }
    }

    // Builds the folder and its files first and adds the record to m_next last, so the committed
    // state does not name a capture whose folder is unfinished.
    void addSplitCapture(std::size_t i, std::vector<std::string>& created)
    {
        const DeliverableMatchAudit& candidate = m_selection[i];
        const std::string& newID = m_captureIDs[i];
        const std::string folder = m_store.path(std::string(store_layout::kTasks) + "/" + newID);
        m_store.m_durable->check(folder, m_store.m_root); // "Tasks" swapped for a link since opening
        // A plain mkdir fails if the folder already exists. That way the list of created folders
        // holds nothing but folders made by this run, and the cleanup can't delete anyone else's.
        if (::mkdir(folder.c_str(), 0755) != 0)
            throw PosixError(errno, "mkdir", folder);
        // Noted at once, so that a failure in any later step still removes the folder.
        created.push_back(folder);

        const TaskAttachment* screenshot = m_record.originalAttachment();
        if (!screenshot)
            throw TaskStoreError::invalidRecord(kSplitWithoutScreenshot);
        TaskAttachment copy = attachment_files::copyAttachment(
            m_store.attachmentURL(*screenshot, m_id), folder, screenshot->addedAt);
        // The number is taken from the pending state, so a failed run uses none up. It serves as
        // the event number of the screenshot and as capture and relation sequence of the new
        // assignment.
        m_next.sequence = incrementCounter(m_next.sequence);
        const std::int64_t seq = m_next.sequence;
        copy.name = screenshot->name;
        copy.eventSeq = seq;
        copy.anchorCaptureID = newID;

        // May add a deliverable to the pending catalog, so the grouping and the lookup below have
        // to follow it.
        const CaptureAssignment split = splitAssignment(candidate, i, seq);
        TaskRecord added = splitRecord(newID, copy);
        // splitRecord() copied the title of the first request. Unless the title is locked, it is
        // replaced by this candidate's own or by the default.
        if (!locked(kTitleLock))
            added.title = candidate.generatedTitle.value_or(kDefaultTitle);
        added.assignment = split;
        added.taskGroupID = m_part.automaticTaskGroup(split.materialID, newID);
        // The new capture has no earlier group, so the one named after itself is passed as the
        // previous one.
        m_part.inheritDeadlineForNewGroupMember(added, kCaptureGroupPrefix + newID);

        const VeskMaterial* material = split.materialID ? m_next.catalog.material(*split.materialID) : nullptr;
        const bool materialNew = material && material->needsReview == true;
        const bool splitContentReview = split.contentNeedsReview == true;
        // The same conditions as in markReview(), judged for this candidate's deliverable and
        // content. The doubt about the requester is shared by the whole split.
        if (split.requesterID && split.materialID && !m_requesterNeedsReview && !materialNew && !splitContentReview) {
            added.ocrStatus = ocr_status::kCompleted;
            added.ocrError.clear();
        } else {
            added.ocrStatus = ocr_status::kNeedsReview;
            if (materialNew)
                added.ocrError = kNewDeliverableByOCR;
            else if (splitContentReview)
                added.ocrError = joined(candidate.reviewReasons.value_or(std::vector<std::string>{}), kReasonSeparator);
            else
                added.ocrError = split.reason;
        }

        // The record is written and synced before the state that refers to it is committed. It
        // also has to be written before it is moved into m_next.
        m_store.writeRecord(added, folder);
        m_store.m_durable->syncTree(folder, m_store.m_root);
        m_next.records.insert_or_assign(newID, std::move(added));
        m_part.reviveForDemand({.id = newID, .trigger = newID, .decision = candidate.decisionStatus}, m_next);
    }

    // Takes requester, project and the list of split captures from the finished first capture,
    // then replaces what belongs to the single request: deliverable, audit, source, reason, demand
    // and sequence.
    CaptureAssignment splitAssignment(const DeliverableMatchAudit& candidate, std::size_t index, std::int64_t seq)
    {
        const CaptureAssignment& finished = *m_record.assignment;
        CaptureAssignment split = finished;
        DeliverableMatchAudit audit = candidate;
        audit.requesterId = finished.requesterID;
        audit.projectId = finished.projectID;
        audit.parentDecisionStatus = decision_status::kMultiAutoSplit;
        audit.candidateOptions = m_allCandidates;
        split.matchAudit = std::move(audit);
        split.materialID = candidate.chosenDeliverableId;
        split.source = candidate.decisionStatus;
        split.reason = candidate.reason;
        split.captureSeq = seq;
        split.relationSeq = seq;
        // The mark for a new round belongs to the first capture and must not be carried over by
        // the copy.
        split.forceNewRound.reset();
        // The position in the selection, not in the proposal: with an approval of 2, 0, candidate
        // 0 gets index 1.
        split.splitIndex = static_cast<std::int64_t>(index);
        split.realDemand = realDemandOf(candidate);
        split.contentNeedsReview = candidate.semanticNeedsReview == true && !m_bothLocked;
        m_part.materializeOCRDecision(split, m_next, m_id);
        return split;
    }

    // A further capture starts as a copy of this one with its own screenshot
    // and none of this capture's history.
    TaskRecord splitRecord(const std::string& newID, const TaskAttachment& copy) const
    {
        // The copy brings brief, requester, project and raw text along. What ties the record to
        // the first capture, such as its id, batches, receipts and workflow stamps, is replaced or
        // cleared below.
        TaskRecord added = m_record;
        added.id = newID;
        added.originalAttachmentID = copy.id;
        TaskBatch batch;
        batch.id = newUuid();
        batch.name = kFirstBatchName;
        batch.createdAt = m_record.createdAt;
        batch.attachments.push_back(copy);
        added.batches = {std::move(batch)};
        added.status = kInboxStatus;
        // Taken from the input because m_record may have inherited a deadline from the first
        // capture's group. The caller then lets the new capture inherit from its own group.
        added.deadlineDate = m_input.deadlineDate;
        added.deadlineTime = m_input.deadlineTime;
        added.ocrSplitReceipt.reset();
        added.workflowStatusRevision.reset();
        added.workflowStatusChangedAt.reset();
        added.sourceFieldVersions.reset();
        added.attachmentImportReceipts.reset();
        return added;
    }

    // Members are initialised in the order of declaration: m_now reads m_store, m_nowText reads
    // m_now, and m_assignment reads m_given. Moving one above a member it reads would use that
    // member before it is set.
    TaskStoreCaptures& m_part;
    TaskStore& m_store;
    const TaskRecord& m_input;
    const OCRResult& m_result;
    const std::string& m_id;
    const CaptureAssignment& m_given;
    const double m_now;
    const std::string m_nowText;

    AssignmentState m_next;
    TaskRecord m_record;
    CaptureAssignment m_assignment;
    QJsonObject m_recognition;
    bool m_requesterNeedsReview = false;
    bool m_placed = false;
    OCRDecision m_decision;
    std::vector<DeliverableMatchAudit> m_candidates;
    std::optional<std::vector<DeliverableMatchAudit>> m_allCandidates;
    std::vector<DeliverableMatchAudit> m_selection;
    std::vector<std::string> m_captureIDs;
    bool m_newDeliverable = false;
    bool m_bothLocked = false;
};

TaskRecord TaskStoreCaptures::commitOCR(const TaskRecord& input, const OCRResult& result)
{
    // The constructor dereferences the assignment, so it has to be checked before the run is
    // built.
    if (!input.assignment)
        throw TaskStoreError::invalidRecord(store_text::kMissingAssignment); // refused as the commit would
    return OCRCommit(*this, input, result).run();
}

// Writes the raw text and result to a folder of their own and syncs them, then commits. The lock
// is held throughout, so the record read at the start is still current at the commit.
TaskRecord TaskStore::saveRecognition(const std::string& id, const std::string& requester,
                                      const std::string& brief, const std::string& size,
                                      const std::string& rawText,
                                      const std::optional<std::string>& resultJSON)
{
    std::lock_guard guard(m_lock);
    const TaskRecord record = currentRecord(id);
    // Names the folder of this run and goes into a split proposal, which can so be traced back to
    // its files.
    const std::string token = newUuid();
    const std::string ocr = path(std::string(store_layout::kTasks) + "/" + id + "/" + kOCRFolder);
    const std::string run = ocr + "/" + token;
    // Refused before any folder is made through a task folder that is a link.
    m_durable->check(run, m_root);
    std::error_code error;
    std::filesystem::create_directories(run, error);
    if (error)
        throw PosixError(error.value(), "mkdir", run);
    m_durable->replace(rawText, run + "/" + kRawTextFile, m_root);
    if (resultJSON)
        m_durable->replace(*resultJSON, run + "/" + kResultFile, m_root);
    m_durable->syncTree(run, m_root);
    // Syncing the run folder alone would not secure its entry in the folders above it, which may
    // also have just been created.
    m_durable->syncParents(ocr, m_root);
    // No approval is passed here, so a result with two or more requests ends as a proposal.
    return m_captures->commitOCR(record, {.token = token, .requester = requester, .brief = brief, .size = size,
                              .rawText = rawText, .resultJSON = resultJSON});
}

} // namespace corvane
