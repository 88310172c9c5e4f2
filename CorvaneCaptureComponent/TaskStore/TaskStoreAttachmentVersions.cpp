// The presented attachment versions of a task group: the implicit versions of
// its rounds, the explicit versions and layouts stored per group, and the
// default version names. Layouts are read from every group key because
// captures change groups while their layout entries stay where they were
// written. The store's own version operations look versions up here, and the
// pages' payloads are presented from the same values, so a task's versions
// have one definition.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAttachments.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"

#include <algorithm>

namespace corvane {

namespace {

// 2^53 is 9007199254740992, the bound up to which a double holds every integer exactly.
constexpr std::int64_t kLargestExact = std::int64_t{1} << 53;

// Orders by a number as a page's script holds it: one beyond 2^53 either way
// counts as 0.
std::int64_t orderValue(std::int64_t value)
{
    // The bound itself is kept: 9007199254740992 orders as itself, 9007199254740993 as 0.
    return value > kLargestExact || value < -kLargestExact ? 0 : value;
}

// The same for a number held as a double, which rounds beyond 2^53.
std::int64_t orderValueOfDouble(std::int64_t value)
{
    // Converted before the comparison, which is where this differs from orderValue: 2^53 + 1
    // rounds to 2^53, passes the bound and orders as 2^53 instead of 0.
    const double held = static_cast<double>(value);
    constexpr double kLargest = static_cast<double>(kLargestExact);
    return held > kLargest || held < -kLargest ? 0 : static_cast<std::int64_t>(held);
}

// A record without an assignment yields 0 and so sorts ahead of those with a positive capture
// time.
std::int64_t capturedAtOf(const TaskRecord& record)
{
    return record.assignment ? record.assignment->capturedAt : 0;
}

// What every layout holds for a group, combined in ascending key order; later keys win.
struct CombinedLayouts {
    // Appended rather than keyed by id, so the same version stored in two layouts appears twice.
    std::vector<AttachmentVersion> versions;
    // From attachment key to the id of the version it was moved to.
    std::map<std::string, std::string> placements;
    std::map<std::string, std::string> names;
    std::map<std::string, bool> finals;
    // From version id to the captures it covered when it was deleted.
    std::map<std::string, std::vector<std::string>> deleted;

    CombinedLayouts(const AssignmentState& state, const std::set<std::string>& members)
    {
        if (!state.attachmentVersionLayouts)
            return;
        for (const auto& [key, layout] : *state.attachmentVersionLayouts) {
            for (const AttachmentVersion& version : layout.versions) {
                // Only versions and deletions are filtered by membership. Placements, names and
                // final marks are taken from all groups, since they have an effect only where
                // their key matches something presented here.
                if (members.count(version.anchorCaptureID))
                    versions.push_back(version);
            }
            for (const auto& [attachment, version] : layout.placements)
                placements.insert_or_assign(attachment, version);
            if (layout.names)
                for (const auto& [version, name] : *layout.names)
                    names.insert_or_assign(version, name);
            if (layout.finalAttachments)
                for (const auto& [attachment, mark] : *layout.finalAttachments)
                    finals.insert_or_assign(attachment, mark);
            if (layout.deletedVersions) {
                for (const auto& [version, captures] : *layout.deletedVersions) {
                    // One shared capture is enough for the deletion to apply. An entry with no
                    // captures matches no group and is ignored.
                    if (std::any_of(captures.begin(), captures.end(),
                                    [&](const std::string& id) { return members.count(id) > 0; }))
                        deleted.insert_or_assign(version, captures);
                }
            }
        }
    }
};

// Placements move attachments to the end of their target version: per
// version, what stays and what arrives.
struct PlacedAttachments {
    // Parallel to the list: kept[i] belongs to list[i].
    std::vector<std::vector<PresentedAttachment>> kept;
    // Keyed by target version id. Arrivals are in list order, so those from the first version come
    // before those from the second.
    std::map<std::string, std::vector<PresentedAttachment>> moved;

    PlacedAttachments(std::vector<PresentedVersion>& list, const std::map<std::string, std::string>& placements)
        : kept(list.size())
    {
        // All ids are gathered before anything moves, because a target may come later in the list
        // than the attachment's present version.
        std::set<std::string> ids;
        for (const PresentedVersion& version : list)
            ids.insert(version.id);
        for (std::size_t i = 0; i < list.size(); ++i) {
            for (PresentedAttachment& attachment : list[i].attachments) {
                auto placed = placements.find(attachmentKey(attachment.ownerCaptureID, attachment.file.id));
                // A placement naming a version that is not in the list is ignored and the
                // attachment stays where it is; otherwise it would vanish from the page. One
                // naming its own version leaves it in its sorted place.
                if (placed != placements.end() && ids.count(placed->second) && placed->second != list[i].id)
                    moved[placed->second].push_back(std::move(attachment));
                else
                    kept[i].push_back(std::move(attachment));
            }
            // The entries have been moved from; versionedBatches fills the list again from kept
            // and moved.
            list[i].attachments.clear();
        }
    }
};

} // namespace

// The owner's original attachment is presented as the capture itself, with the record's title and
// capture time; others use their own name and time added. The final mark is not known here and is
// set in versionedBatches.
PresentedAttachment PresentedAttachment::of(const TaskRecord& owner, const TaskAttachment& attachment)
{
    PresentedAttachment entry;
    entry.file = attachment;
    const TaskAttachment* original = owner.originalAttachment();
    entry.isCapture = original && original->id == attachment.id;
    entry.ownerCaptureID = owner.id;
    entry.requester = owner.requester;
    if (entry.isCapture) {
        entry.name = TaskRecord::summary(owner.title);
        entry.eventTime = capturedAtOf(owner);
    } else {
        entry.name = attachment.name;
        // A time that cannot be parsed becomes 0, so the attachment sorts early instead of failing
        // the presentation.
        entry.eventTime = parseIso8601(attachment.addedAt, FractionRule::Required).value_or(0);
    }
    return entry;
}

// Positions count from 0 and the first is the draft, so the second version is called the first: 0
// gives 初稿, 1 gives 第一版, 10 gives 第十版 and 11 gives 第11版. Negative positions are also named as the
// draft.
std::string attachment_files::attachmentVersionName(std::int64_t position)
{
    static constexpr const char* kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    if (position <= 0)
        return "初稿";
    if (position <= 10)
        return std::string("第") + kNumerals[position - 1] + "版";
    return "第" + std::to_string(position) + "版";
}

std::string TaskStoreAttachments::versionScope(const std::string& captureID) const
{
    auto found = committed().records.find(captureID);
    // An unknown capture still gets a key, built from its own id, so callers need no separate case
    // for it.
    if (found == committed().records.end())
        return capture_text::kCaptureGroupPrefix + captureID;
    return found->second.taskGroupKey();
}

// Returns the rounds of the record's deliverable if one of them contains the record, and otherwise
// a single round made of the record alone. The result is thus never empty, and every round in it
// has at least one capture.
std::vector<MaterialRound> TaskStoreAttachments::payloadRounds(const TaskRecord& record, bool& inRound,
                                                               const TaskStore::RoundsRule& rule) const
{
    // Rounds are those of a deliverable; a task without one is in none.
    std::vector<MaterialRound> rounds;
    if (record.assignment && record.assignment->materialID)
        rounds = m_store.m_assignment->taskRounds(record.id, rule);
    // A round without captures has no anchor; such a round is left out.
    rounds.erase(std::remove_if(rounds.begin(), rounds.end(),
                                [](const MaterialRound& round) { return round.captureIDs.empty(); }),
                 rounds.end());
    inRound = std::any_of(rounds.begin(), rounds.end(), [&](const MaterialRound& round) {
        return std::find(round.captureIDs.begin(), round.captureIDs.end(), record.id) != round.captureIDs.end();
    });
    if (inRound)
        return rounds;
    // Replaces any rounds found, since none of them holds this record. Using the record's id as
    // the round id keeps it the same on each call, so stored names and placements continue to
    // match.
    MaterialRound alone;
    alone.id = record.id;
    alone.index = 0;
    alone.firstCaptureAt = alone.lastCaptureAt = capturedAtOf(record);
    alone.captureIDs = {record.id};
    return {alone};
}

std::vector<PresentedVersion> TaskStoreAttachments::roundBatches(const std::vector<MaterialRound>& rounds) const
{
    std::vector<PresentedVersion> batches;
    batches.reserve(rounds.size());
    for (const MaterialRound& round : rounds) {
        PresentedVersion batch;
        batch.id = round.id;
        // Name and sequence are provisional when the result goes on to versionedBatches, which
        // numbers again once explicit versions are merged in.
        batch.name = attachment_files::attachmentVersionName(round.index);
        batch.sequence = round.index;
        batch.firstCaptureAt = round.firstCaptureAt;
        batch.lastCaptureAt = round.lastCaptureAt;
        // Needs a non-empty round, which payloadRounds ensures by leaving out those without
        // captures.
        batch.anchorCaptureID = round.captureIDs.back();
        batch.captureIDs = round.captureIDs;
        for (const std::string& id : round.captureIDs) {
            auto member = committed().records.find(id);
            // A capture without a record adds no attachments, but its id stays in captureIDs.
            if (member == committed().records.end())
                continue;
            for (const TaskBatch& stored : member->second.batches) {
                for (const TaskAttachment& attachment : stored.attachments)
                    batch.attachments.push_back(PresentedAttachment::of(member->second, attachment));
            }
        }
        // By event time, then event sequence, with a missing sequence as 0: (100, 2), (100, 1),
        // (90, 5) become (90, 5), (100, 1), (100, 2). Full ties keep the order of captures and
        // stored batches.
        std::stable_sort(batch.attachments.begin(), batch.attachments.end(),
                         [](const PresentedAttachment& a, const PresentedAttachment& b) {
                             const auto ka = std::make_pair(orderValue(a.eventTime), orderValue(a.file.eventSeq.value_or(0)));
                             const auto kb = std::make_pair(orderValue(b.eventTime), orderValue(b.file.eventSeq.value_or(0)));
                             return ka < kb;
                         });
        batches.push_back(std::move(batch));
    }
    return batches;
}

std::vector<PresentedVersion> TaskStoreAttachments::versionedBatches(const std::string& captureID,
                                                                     std::vector<PresentedVersion> batches) const
{
    // 1. Members of the capture's group.
    const std::string scope = versionScope(captureID);
    // Found by comparing each record's group key now, so a capture that changed groups counts only
    // for its present one.
    std::set<std::string> members;
    for (const auto& [id, record] : committed().records) {
        if (record.taskGroupKey() == scope)
            members.insert(id);
    }

    // 2. Every layout combined.
    const CombinedLayouts layouts(committed(), members);

    // 3. Explicit versions join the input.
    for (const AttachmentVersion& stored : layouts.versions) {
        PresentedVersion version;
        version.id = stored.id;
        // An explicit version has no captures of its own to date it, so its creation time places
        // it among the rounds.
        version.firstCaptureAt = stored.createdAt;
        version.lastCaptureAt = stored.createdAt;
        version.anchorCaptureID = stored.anchorCaptureID;
        version.captureIDs = {stored.anchorCaptureID};
        version.implicit = false;
        batches.push_back(std::move(version));
    }

    // 4. Stable order by first capture time.
    std::stable_sort(batches.begin(), batches.end(), [](const PresentedVersion& a, const PresentedVersion& b) {
        const auto key = [](const PresentedVersion& v) {
            return v.implicit ? orderValue(v.firstCaptureAt) : orderValueOfDouble(v.firstCaptureAt);
        };
        return key(a) < key(b);
    });

    // 5. Positions and default names.
    for (std::size_t i = 0; i < batches.size(); ++i) {
        // Numbered before deleted versions are hidden, so the others keep their numbers: with
        // position 1 hidden, 初稿 is followed by 第二版.
        batches[i].sequence = static_cast<std::int64_t>(i);
        batches[i].name = attachment_files::attachmentVersionName(static_cast<std::int64_t>(i));
    }

    // 6. Placements.
    PlacedAttachments placed(batches, layouts.placements);

    // 7. Assembly, 8. deleted versions hidden while they hold only screenshots.
    std::vector<PresentedVersion> out;
    out.reserve(batches.size());
    for (std::size_t i = 0; i < batches.size(); ++i) {
        PresentedVersion& version = batches[i];
        // Starts true, so a deleted version that holds nothing is hidden as well.
        bool onlyScreenshots = true;
        auto assemble = [&](PresentedAttachment attachment) {
            auto mark = layouts.finals.find(attachmentKey(attachment.ownerCaptureID, attachment.file.id));
            attachment.isFinal = mark != layouts.finals.end() && mark->second;
            onlyScreenshots = onlyScreenshots && attachment.isCapture;
            version.attachments.push_back(std::move(attachment));
        };
        // Kept attachments go first and arrivals after them, without sorting again.
        for (PresentedAttachment& attachment : placed.kept[i])
            assemble(std::move(attachment));
        // Copied: versions sharing an id each show what moved there.
        if (auto it = placed.moved.find(version.id); it != placed.moved.end())
            for (const PresentedAttachment& attachment : it->second)
                assemble(attachment);
        // A stored name replaces the default, whatever position the version now has.
        if (auto name = layouts.names.find(version.id); name != layouts.names.end())
            version.name = name->second;
        // Decided after assembly, because placements can bring a file into a deleted version. Such
        // a version is shown again, so the file stays reachable.
        if (layouts.deleted.count(version.id) && onlyScreenshots)
            continue;
        out.push_back(std::move(version));
    }
    return out;
}

// Gives an empty list for a capture that is unknown or has no assignment. Edits that look up a
// version then refuse it as gone, while createAttachmentVersion starts at sequence 0.
std::vector<PresentedVersion> TaskStoreAttachments::presentedVersions(const std::string& captureID,
                                                                      const TaskStoreAssignment::RoundsRule& rule) const
{
    auto found = committed().records.find(captureID);
    if (found == committed().records.end() || !found->second.assignment)
        return {};
    // Only needed as payloadRounds' output argument; either outcome yields rounds that can be
    // presented.
    bool inRound = false;
    return versionedBatches(captureID, roundBatches(payloadRounds(found->second, inRound, rule)));
}

} // namespace corvane
