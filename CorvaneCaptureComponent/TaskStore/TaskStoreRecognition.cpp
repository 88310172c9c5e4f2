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

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/TaskStore/DurableFilesWalk.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"
#include "platform/Uuid.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <set>

namespace corvane {

using namespace capture_text;

namespace {

constexpr const char* kSizeLock = "size";
constexpr const char* kRequesterLock = "requester";
constexpr const char* kTitleLock = "title";
constexpr const char* kBriefLock = "brief";

QJsonObject recognitionObject(const std::optional<std::string>& resultJSON)
{
    if (!resultJSON)
        return {};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(resultJSON->data(), static_cast<qsizetype>(resultJSON->size())));
    return document.isObject() ? document.object() : QJsonObject{};
}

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
    if (!a.matchAudit || a.matchAudit->decisionStatus != decision_status::kMultiAutoSplit
        || !a.matchAudit->candidateOptions)
        return out;
    std::set<std::string> seen;
    for (const DeliverableMatchAudit& candidate : *a.matchAudit->candidateOptions) {
        const std::string key = candidate.chosenDeliverableId ? "item:" + *candidate.chosenDeliverableId
                                                              : "name:" + candidate.candidateNormalized.value_or("");
        if (seen.insert(key).second)
            out.push_back(candidate);
    }
    return out;
}

bool realDemandOf(const DeliverableMatchAudit& candidate)
{
    return candidate.actionable == true && candidate.conditional != true;
}

[[noreturn]] void stale()
{
    throw TaskStoreError::invalidRecord(kStaleSplit);
}

void removeFolders(const std::vector<std::string>& folders)
{
    for (const std::string& folder : folders) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

} // namespace

TaskRecord TaskStore::commitOCR(const TaskRecord& input, const std::string& token, const std::string& requester,
                                const std::string& brief, const std::string& size, const std::string& rawText,
                                const std::optional<std::string>& resultJSON,
                                const std::optional<OCRSplitReceipt>& approval)
{
    if (!input.assignment)
        throw TaskStoreError::invalidRecord(store_text::kMissingAssignment); // refused as the commit would
    const CaptureAssignment& given = *input.assignment;
    auto locked = [&](const char* field) { return given.hasLock(field); };
    const std::string& id = input.id;
    const double now = m_clock->nowSeconds();
    const std::string nowText = iso8601FromSeconds(now);

    AssignmentState next = m_state;
    TaskRecord record = input;
    CaptureAssignment assignment = given;

    // Preparation.
    QJsonObject recognition = recognitionObject(resultJSON);
    const QJsonValue reviewFlag = recognition.value(QStringLiteral("requester_needs_review"));
    const bool requesterNeedsReview = reviewFlag.isBool() && reviewFlag.toBool();
    if (!locked(kSizeLock))
        record.size = size;
    if (!locked(kRequesterLock)) {
        record.requester = requester;
        const bool reliable = !requesterNeedsReview && reliableRequester(rules(), requester, recognition);
        record.requesterNameReliable = reliable;
        assignment.requesterID =
            resolveRequester(rules(), requester, reliable, next.catalog, millisecondsFromSeconds(now));
    }

    std::vector<const TaskRecord*> others;
    for (const auto& [otherID, other] : next.records) {
        if (otherID != id && !m_excludedHostCaptureIDs.count(otherID))
            others.push_back(&other);
    }
    std::vector<VeskRelation> relations;
    for (VeskRelation& relation : AssignmentRules::relations(rules(), others, next.catalog)) {
        if (relation.effectiveAt < given.capturedAt
            || (relation.effectiveAt == given.capturedAt && relation.seq <= given.captureSeq))
            relations.push_back(std::move(relation));
    }

    const bool placed = given.materialID || given.splitCaptureIDs
        || input.taskGroupKey() != kCaptureGroupPrefix + id;

    if (!recognition.contains(QStringLiteral("messages"))) {
        QJsonArray messages;
        for (const QString& line : QString::fromStdString(brief).split(QLatin1Char('\n')))
            messages.append(line);
        recognition.insert(QStringLiteral("messages"), messages);
    }
    TitleContext context;
    context.captureID = id;
    context.existingTitle = input.title;
    context.titleEditedManually = locked(kTitleLock);
    for (const auto& [otherID, other] : next.records) {
        if (m_excludedHostCaptureIDs.count(otherID))
            continue;
        TitleContextRecord row;
        row.captureID = otherID;
        row.title = other.title;
        if (other.assignment) {
            row.materialID = other.assignment->materialID;
            row.projectID = other.assignment->projectID;
            row.requesterID = other.assignment->requesterID;
            row.capturedAt = other.assignment->capturedAt;
            row.timezoneOffset = other.assignment->timezoneOffset;
        }
        context.records.push_back(std::move(row));
    }

    const OCRDecision decision =
        AssignmentRules::processOCR(rules(), recognition, assignment, next.catalog, relations, context);

    // Taking the decision.
    if (placed)
        assignment.realDemand = decision.assignment.realDemand;
    else
        assignment = decision.assignment;
    if (decision.targetResolved && assignment.matchAudit) {
        assignment.matchAudit->titleAuditJSON = decision.titleAuditJSON;
        assignment.matchAudit->titleDecisionStatus = decision.titleDecisionStatus;
        assignment.matchAudit->titleRuleVersion = decision.titleRuleVersion;
        assignment.matchAudit->generatedTitle = decision.title;
    }
    if (!locked(kTitleLock) && decision.title)
        record.title = *decision.title;
    if (decision.targetResolved && !locked(kBriefLock))
        record.brief = decision.detail;
    const std::vector<DeliverableMatchAudit> candidates = distinctCandidates(assignment);
    const std::optional<std::vector<DeliverableMatchAudit>> allCandidates =
        assignment.matchAudit ? assignment.matchAudit->candidateOptions : std::nullopt;

    // Choosing the path.
    std::vector<DeliverableMatchAudit> selection;
    if (candidates.size() >= 2 && !approval) {
        PendingOCRSplit pending;
        pending.token = token;
        pending.requester = requester;
        pending.brief = brief;
        pending.size = size;
        pending.hasPrediction = resultJSON.has_value();
        for (const DeliverableMatchAudit& candidate : candidates)
            pending.options.push_back(PendingOCRSplit::Option::fromCandidate(candidate, assignment.projectID, next.catalog));
        TaskRecord review = input;
        review.rawText = rawText;
        review.ocrStatus = ocr_status::kSplitReview;
        review.ocrError.clear();
        review.pendingOCRSplit = std::move(pending);
        review.updatedAt = nowText;
        commit(std::move(review));
        return m_state.records.at(id);
    }
    if (candidates.size() >= 2) {
        if (placed || !input.pendingOCRSplit)
            stale();
        std::vector<PendingOCRSplit::Option> fresh;
        for (const DeliverableMatchAudit& candidate : candidates)
            fresh.push_back(PendingOCRSplit::Option::fromCandidate(candidate, assignment.projectID, next.catalog));
        if (fresh != input.pendingOCRSplit->options)
            stale();
        // Indices are checked here too, not trusted: an out-of-range one is stale.
        std::set<std::int64_t> seen;
        for (std::int64_t index : approval->selected) {
            if (index < 0 || index >= static_cast<std::int64_t>(candidates.size()) || !seen.insert(index).second)
                stale();
            selection.push_back(candidates[static_cast<std::size_t>(index)]);
        }
        record.pendingOCRSplit.reset();
        record.ocrSplitReceipt = *approval;
    } else {
        if (approval)
            stale();
        record.pendingOCRSplit.reset();
        selection = candidates;
    }

    // Applying a selection.
    std::vector<std::string> captureIDs;
    if (!selection.empty()) {
        captureIDs.push_back(id);
        for (std::size_t i = 1; i < selection.size(); ++i)
            captureIDs.push_back(newUuid());
        DeliverableMatchAudit first = selection.front();
        first.requesterId = assignment.requesterID;
        first.projectId = assignment.projectID;
        first.parentDecisionStatus = decision_status::kMultiAutoSplit;
        first.candidateOptions = allCandidates;
        assignment.materialID = first.chosenDeliverableId;
        assignment.source = first.decisionStatus;
        assignment.reason = first.reason;
        assignment.splitSourceCaptureID = id;
        assignment.splitCaptureIDs = captureIDs;
        assignment.splitIndex = 0;
        assignment.realDemand = realDemandOf(first);
        if (!locked(kTitleLock) && first.generatedTitle)
            record.title = *first.generatedTitle;
        assignment.matchAudit = std::move(first);
    }

    // Finishing the capture itself.
    materializeOCRDecision(assignment, next, id);
    const VeskMaterial* chosen = assignment.materialID ? next.catalog.material(*assignment.materialID) : nullptr;
    const bool newDeliverable = chosen && chosen->needsReview == true;
    if (newDeliverable)
        assignment.reason = kNewDeliverableByOCR;
    if (!(assignment.relationAt && assignment.source == assignment_source::kManual)) {
        assignment.relationAt = assignment.projectID ? std::optional<std::int64_t>(assignment.capturedAt) : std::nullopt;
        assignment.relationSeq = assignment.captureSeq;
    }
    if (!assignment.requesterID)
        assignment.reason += kRequesterUnresolved;
    if (assignment.source != assignment_source::kManual && !placed) {
        record.taskGroupID = automaticTaskGroup(assignment.materialID, id);
        std::optional<std::string> previousGroup;
        if (auto committed = m_state.records.find(id); committed != m_state.records.end())
            previousGroup = committed->second.taskGroupKey();
        inheritDeadlineForNewGroupMember(record, previousGroup);
    }
    record.assignment = assignment;
    const std::optional<std::string>& projectID =
        assignment.sourceProject ? assignment.sourceProject->projectID : assignment.projectID;
    const VeskProject* project = projectID ? next.catalog.project(*projectID) : nullptr;
    record.project = project ? project->name : "";
    record.rawText = rawText;

    std::vector<std::string> reviewReasons = decision.reviewReasons;
    bool reviewFlagged = decision.needsReview;
    if (approval && !selection.empty()) {
        reviewReasons = selection.front().reviewReasons.value_or(decision.reviewReasons);
        reviewFlagged = selection.front().semanticNeedsReview.value_or(decision.needsReview);
    }
    const bool bothLocked = locked(kBriefLock) && locked(kTitleLock);
    const bool contentNeedsReview = !decision.targetResolved || (reviewFlagged && !bothLocked);
    CaptureAssignment& finished = *record.assignment;
    finished.contentNeedsReview = contentNeedsReview;
    if (finished.matchAudit) {
        finished.matchAudit->semanticNeedsReview = contentNeedsReview;
        finished.matchAudit->reviewReasons = contentNeedsReview ? reviewReasons : std::vector<std::string>{};
    }
    const bool needsReview = contentNeedsReview || !finished.requesterID || !finished.materialID
        || requesterNeedsReview || newDeliverable;
    if (needsReview) {
        record.ocrStatus = ocr_status::kNeedsReview;
        if (newDeliverable || !finished.materialID)
            record.ocrError = finished.reason;
        else if (contentNeedsReview)
            record.ocrError = joined(reviewReasons, kReasonSeparator);
        else
            record.ocrError = kReviewGeneric;
    } else {
        record.ocrStatus = ocr_status::kCompleted;
        record.ocrError.clear();
    }
    record.updatedAt = nowText;
    next.records.insert_or_assign(id, record);
    reviveForDemand(id, id, finished.matchAudit ? finished.matchAudit->decisionStatus : finished.source, next, false);

    // The further captures of an approved split.
    std::vector<std::string> created;
    try {
        for (std::size_t i = 1; i < selection.size(); ++i) {
            const DeliverableMatchAudit& candidate = selection[i];
            const std::string& newID = captureIDs[i];
            const std::string folder = path(std::string(store_layout::kTasks) + "/" + newID);
            m_durable->check(folder, m_root); // "Tasks" swapped for a link since opening
            if (::mkdir(folder.c_str(), 0755) != 0)
                throw PosixError(errno, "mkdir", folder);
            created.push_back(folder);

            const TaskAttachment* screenshot = record.originalAttachment();
            if (!screenshot)
                throw TaskStoreError::invalidRecord(kSplitWithoutScreenshot);
            TaskAttachment copy = copyAttachment(attachmentURL(*screenshot, id), folder, screenshot->addedAt);
            next.sequence = incrementCounter(next.sequence);
            const std::int64_t seq = next.sequence;
            copy.name = screenshot->name;
            copy.eventSeq = seq;
            copy.anchorCaptureID = newID;

            CaptureAssignment split = finished;
            DeliverableMatchAudit audit = candidate;
            audit.requesterId = finished.requesterID;
            audit.projectId = finished.projectID;
            audit.parentDecisionStatus = decision_status::kMultiAutoSplit;
            audit.candidateOptions = allCandidates;
            split.matchAudit = std::move(audit);
            split.materialID = candidate.chosenDeliverableId;
            split.source = candidate.decisionStatus;
            split.reason = candidate.reason;
            split.captureSeq = seq;
            split.relationSeq = seq;
            split.forceNewRound.reset();
            split.splitIndex = static_cast<std::int64_t>(i);
            split.realDemand = realDemandOf(candidate);
            split.contentNeedsReview = candidate.semanticNeedsReview == true && !bothLocked;
            materializeOCRDecision(split, next, id);

            TaskRecord added = record;
            added.id = newID;
            added.originalAttachmentID = copy.id;
            TaskBatch batch;
            batch.id = newUuid();
            batch.name = kFirstBatchName;
            batch.createdAt = record.createdAt;
            batch.attachments.push_back(copy);
            added.batches = {std::move(batch)};
            added.status = kInboxStatus;
            added.deadlineDate = input.deadlineDate;
            added.deadlineTime = input.deadlineTime;
            added.ocrSplitReceipt.reset();
            added.workflowStatusRevision.reset();
            added.workflowStatusChangedAt.reset();
            added.sourceFieldVersions.reset();
            added.attachmentImportReceipts.reset();
            if (!locked(kTitleLock))
                added.title = candidate.generatedTitle.value_or(kDefaultTitle);
            added.assignment = split;
            added.taskGroupID = automaticTaskGroup(split.materialID, newID);
            inheritDeadlineForNewGroupMember(added, kCaptureGroupPrefix + newID);

            const VeskMaterial* material = split.materialID ? next.catalog.material(*split.materialID) : nullptr;
            const bool materialNew = material && material->needsReview == true;
            const bool splitContentReview = split.contentNeedsReview == true;
            if (split.requesterID && split.materialID && !requesterNeedsReview && !materialNew && !splitContentReview) {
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

            writeRecord(added, folder);
            m_durable->syncTree(folder, m_root);
            next.records.insert_or_assign(newID, std::move(added));
            reviveForDemand(newID, newID, candidate.decisionStatus, next, false);
        }
        commitState(std::move(next));
    } catch (const DurableFiles::Failure& failure) {
        if (!failure.replaced())
            removeFolders(created); // the new state is not in force
        throw;
    } catch (...) {
        removeFolders(created);
        throw;
    }
    return m_state.records.at(id);
}

TaskRecord TaskStore::saveRecognition(const std::string& id, const std::string& requester, const std::string& brief,
                                      const std::string& size, const std::string& rawText,
                                      const std::optional<std::string>& resultJSON)
{
    std::lock_guard guard(m_lock);
    const TaskRecord record = currentRecord(id);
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
    m_durable->syncParents(ocr, m_root);
    return commitOCR(record, token, requester, brief, size, rawText, resultJSON, std::nullopt);
}

} // namespace corvane
