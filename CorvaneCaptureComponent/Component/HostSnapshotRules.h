#pragma once
// The rule-script answers a host snapshot needs (which requesters each
// deliverable is related to, how many rounds each task group and each
// deliverable has), kept from one snapshot to the next.
//
// Design: the scripts are pure functions of their arguments, so an answer is
// kept under a digest of the scripts' text, the entry's name and exactly the
// arguments one call receives. What the engine is handed is built from the
// very pieces the digest is taken over (RuleCall), so two calls with one key
// received the same bytes. A record's argument text and its digest are made
// once per stored record (stored records are immutable entries) and kept while
// the record is in the state. The relations are asked per bucket of records
// (by a hash of the record id, so one change touches one bucket), the rounds
// per task group and per deliverable; the calls that miss go to the engine
// together, each record's text sent and parsed once. After an evaluation,
// whatever that state did not use is dropped, so the kept answers follow the
// store's size.
//
// The attachment versions a snapshot lists per task group (the store's own
// presentation, handed the kept rounds answers, keyed by exactly the records
// the store passes the rule) are kept the same way: under a digest of the scripts, the capture asked for, the
// stored text of every record of its group, the correction receipts those
// records name and what the version layouts hold of its captures and their
// attachments; the names the layouts give versions are checked against the
// versions an answer lists. That is everything that presentation reads, so a
// change reruns only the groups whose records or layout entries it touched.
//
// Threads: one evaluation at a time (the owner serialises them), each reading
// the store through the caller's locked view. Failures: RulesError from the scripts;
// answers kept before the failure stay, nothing is dropped.

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/Component/HostSnapshot.h"
#include "CorvaneCaptureComponent/Component/KeyedCache.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvane {

class TaskRecordEntry;
struct TaskRecord;

namespace host_snapshot {

using Digest = std::array<std::uint8_t, 32>;

struct DigestHash {
    std::size_t operator()(const Digest& d) const;
};

// A record as the relations and rounds rules receive it (its id and its
// assignment, all they read of it): its argument text and the digest of that
// text. Any thread once made.
struct RecordArgument {
    std::string text;
    Digest digest{};

    // Throws RulesError when the record cannot be encoded.
    static RecordArgument of(const TaskRecord& record);
};

// One application of the relations or the rounds entry as the snapshot makes
// it: a list of records, then one more argument (the catalog, the material id)
// as its JSON text.
struct RuleCall {
    const char* entry = nullptr;
    std::vector<const RecordArgument*> records;
    std::string lastArgument;
    Digest lastDigest{};

    // scripts: the digest of the scripts' text.
    Digest key(const Digest& scripts) const;
    RuleArguments arguments() const;
};

// The digest of a rule source's text; throws RulesError when it cannot be read.
Digest scriptsDigest(const RulesSource& rules);
// The digest of any bytes, as the keys use it.
Digest digestOf(std::string_view bytes);

struct RuleResults {
    std::map<std::string, std::set<std::string>> requestersByMaterial;
    std::map<std::string, std::int64_t> taskRounds;     // task group key -> rounds
    std::map<std::string, std::int64_t> materialRounds; // catalog material id -> rounds (first of a repeated id)
};

class RuleAnswers {
public:
    RuleAnswers();
    ~RuleAnswers();
    RuleAnswers(const RuleAnswers&) = delete;
    RuleAnswers& operator=(const RuleAnswers&) = delete;

    // Everything the snapshot asks of the scripts for the store's state.
    // ordered: the store's task order (a task group is counted from its first
    // record).
    RuleResults evaluate(const TaskStore::LockedView& view, const std::vector<const TaskRecord*>& ordered);

    // The versions of one snapshot of the store, as the component hands them to
    // write(): the attachments part's presentedVersions of the first capture
    // asked for of each task group and deliverable, in the pages' form, kept
    // between snapshots. What it uses counts as used by the evaluation that
    // follows. The source is called with a view of the store whose state is
    // the one view holds here (hold view until the source is gone); the source
    // must not outlive this object.
    VersionSource versionSource(const TaskStore::LockedView& view);

    // The record's attachments projected against its group's versions, kept
    // under a digest of the record's stored text and of the versions' text
    // when versions came from this object's versionSource(); nothing
    // (the caller projects afresh) for any other source, or versions that are
    // not kept. Throws what attachmentPresentation() throws, keeping nothing.
    // The result is shared, never changed: a snapshot still being written
    // keeps it after this object dropped it.
    std::shared_ptr<const AttachmentPresentation> presentation(const TaskStore::LockedView& view,
                                                               const TaskRecord& record,
                                                               const VersionSource& versions);

    std::size_t keptAnswers() const { return m_answers.size(); }
    std::size_t keptVersions() const { return m_versions.size(); }
    // Groups whose versions were computed for this object so far.
    std::uint64_t versionComputations() const { return m_versionComputations; }
    std::size_t keptRecords() const { return m_records.size(); }
    std::size_t keptPresentations() const { return m_presentations.size(); }
    // Captures whose attachments were projected for this object so far.
    std::uint64_t presentationComputations() const { return m_presentationComputations; }
    // The size of the last snapshot written with this object, to size the next.
    std::size_t lastSnapshotBytes() const { return m_lastSnapshotBytes; }
    void setLastSnapshotBytes(std::size_t bytes) { m_lastSnapshotBytes = bytes; }
    // Entry applications the engine ran for this object so far.
    std::uint64_t applications() const { return m_applications; }

    // Records per relations call: a record's bucket is a hash of its id.
    static constexpr std::size_t kRelationBuckets = 64;

private:
    // What the relations or rounds rule answered for one call. rounds: the
    // count and the rule's answer itself; relations: (material id, requester
    // id) of the relations that name a deliverable.
    struct RuleAnswer {
        std::int64_t rounds = 0;
        std::vector<MaterialRound> roundList;
        std::vector<std::pair<std::string, std::string>> links;
    };
    // The versions of one group as a snapshot lists them.
    struct ListedVersions {
        std::vector<QJsonObject> versions;
        Digest content{}; // of the versions' JSON text, for the projections made from them
        std::vector<std::string> ids; // of the versions, whose names are kept apart from the key
        Digest names{};
    };
    // Records are keyed by their entry, which the key keeps alive so its
    // address cannot be reused by another record.
    using EntryKey = std::shared_ptr<const TaskRecordEntry>;
    struct VersionScope;
    struct ScopedVersions;
    // The versions of one group, and the digest of their text when they are kept.
    struct GroupVersions {
        std::vector<QJsonObject> versions;
        std::optional<Digest> content;
        mutable std::shared_ptr<const ReadVersions> read; // made by the first projection that needs it
    };
    const RecordArgument& argument(const std::shared_ptr<const TaskRecordEntry>& entry);
    // The digest of the record's whole stored text; throws RecordEncodeError.
    const Digest& storedDigest(const std::shared_ptr<const TaskRecordEntry>& entry);
    GroupVersions versions(const TaskStore::LockedView& view, const TaskRecord& record, const VersionScope& scope);
    // Asks the rounds the store's presentation will ask for every group and
    // deliverable of the scope, in one call into the engine, so each group's
    // presentation finds its answer kept. Once per scope; after a failure the
    // scope keeps none of its versions.
    void primeRounds(const TaskStore::LockedView& view, const VersionScope& scope);
    // The rounds rule's answer for exactly these records and deliverable,
    // kept. Throws RulesError, keeping nothing.
    std::vector<MaterialRound> keptRounds(const RulesSource& rules, const std::vector<const TaskRecord*>& records,
                                          const std::string& materialID);
    // The kept answer of each call, in order; the calls without one run first,
    // all in one call into the engine. used: the generation the answers count
    // as used by.
    std::vector<const RuleAnswer*> answerAll(const RulesSource& rules, const std::vector<RuleCall>& calls,
                                             std::uint64_t used);
    const Digest& scripts(const RulesSource& rules);
    void dropUnused();

    KeyedCache<EntryKey, RecordArgument> m_records;
    KeyedCache<Digest, RuleAnswer, DigestHash> m_answers;
    KeyedCache<EntryKey, Digest> m_storedTexts; // of the record's whole stored text
    KeyedCache<Digest, ListedVersions, DigestHash> m_versions;
    KeyedCache<Digest, std::shared_ptr<const AttachmentPresentation>, DigestHash> m_presentations;
    std::uint64_t m_presentationComputations = 0;
    std::size_t m_lastSnapshotBytes = 0;
    std::uint64_t m_versionComputations = 0;
    std::uint64_t m_generation = 0;
    std::uint64_t m_applications = 0;
    std::shared_ptr<const std::string> m_scriptsText; // the text m_scripts was taken over
    Digest m_scripts{};
};

} // namespace host_snapshot
} // namespace corvane
