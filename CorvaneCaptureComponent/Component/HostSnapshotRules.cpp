#include "CorvaneCaptureComponent/Component/HostSnapshotRules.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"
#include "CorvaneCaptureComponent/Assignment/RecordJson.h"
#include "CorvaneCaptureComponent/Component/TaskPayloadPresenter.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "platform/JsonWriter.h"

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cstring>
#include <deque>

namespace corvane::host_snapshot {

namespace {

constexpr auto kAlgorithm = QCryptographicHash::Blake2b_256;

// Keys of different shapes never meet: each digest starts with its own tag.
constexpr std::string_view kRecordTag = "corvane-rule-record\n";
constexpr std::string_view kCallTag = "corvane-rule-call\n";
constexpr std::string_view kBytesTag = "corvane-rule-bytes\n";
constexpr std::string_view kVersionsTag = "corvane-rule-versions\n";
constexpr std::string_view kPresentationTag = "corvane-rule-presentation\n";

void add(QCryptographicHash& hash, std::string_view bytes)
{
    hash.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void add(QCryptographicHash& hash, const Digest& digest)
{
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(digest.data()), static_cast<qsizetype>(digest.size())));
}

void add(QCryptographicHash& hash, std::uint64_t n)
{
    char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<char>((n >> (8 * i)) & 0xff);
    hash.addData(QByteArrayView(bytes, 8));
}

Digest finish(const QCryptographicHash& hash)
{
    const QByteArrayView result = hash.resultView();
    Digest out{};
    if (static_cast<std::size_t>(result.size()) != out.size())
        throw RulesError("rule answer digest unavailable");
    std::memcpy(out.data(), result.data(), out.size());
    return out;
}

// FNV-1a: a stable spread of record ids over the relation buckets.
std::size_t bucketOf(std::string_view id)
{
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : id) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return static_cast<std::size_t>(h % RuleAnswers::kRelationBuckets);
}

const std::optional<std::string>& materialOf(const TaskRecord& record)
{
    static const std::optional<std::string> kNone;
    return record.assignment ? record.assignment->materialID : kNone;
}

// The versions as one JSON text: what a projection made from them is keyed by.
std::string versionsText(const std::vector<QJsonObject>& versions)
{
    QJsonArray list;
    for (const QJsonObject& version : versions)
        list.append(version);
    return QJsonDocument(list).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

std::size_t DigestHash::operator()(const Digest& d) const
{
    std::size_t out = 0;
    std::memcpy(&out, d.data(), sizeof out);
    return out;
}

Digest digestOf(std::string_view bytes)
{
    QCryptographicHash hash(kAlgorithm);
    add(hash, kBytesTag);
    add(hash, bytes);
    return finish(hash);
}

namespace {

// The part of a record the relations and rounds rules read: its id and its
// assignment. A third of the stored record, and parsing in the engine is most
// of a cold snapshot's time.
struct RuleRecord {
    const TaskRecord& record;
    void writeJson(JsonWriter& w) const
    {
        w.beginObject();
        w.field("id", record.id);
        if (record.assignment) {
            w.key("assignment");
            record.assignment->writeJson(w);
        }
        w.endObject();
    }
};

} // namespace

RecordArgument RecordArgument::of(const TaskRecord& record)
{
    RecordArgument out;
    out.text = RuleArguments::encodedText(RuleRecord{record});
    QCryptographicHash hash(kAlgorithm);
    add(hash, kRecordTag);
    add(hash, out.text);
    out.digest = finish(hash);
    return out;
}

Digest RuleCall::key(const Digest& scripts) const
{
    // Each piece is either of fixed size or preceded by its length, so the
    // sequence reads back one way only.
    QCryptographicHash hash(kAlgorithm);
    add(hash, kCallTag);
    add(hash, scripts);
    const std::string_view name(entry);
    add(hash, static_cast<std::uint64_t>(name.size()));
    add(hash, name);
    add(hash, static_cast<std::uint64_t>(records.size()));
    for (const RecordArgument* record : records)
        add(hash, record->digest);
    add(hash, lastDigest);
    return finish(hash);
}

RuleArguments RuleCall::arguments() const
{
    std::size_t size = 2;
    for (const RecordArgument* record : records)
        size += record->text.size() + 1;
    std::string list;
    list.reserve(size);
    list.push_back('[');
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i > 0)
            list.push_back(',');
        list += records[i]->text;
    }
    list.push_back(']');
    RuleArguments args;
    args.encoded(std::move(list)).encoded(lastArgument);
    return args;
}

Digest scriptsDigest(const RulesSource& rules)
{
    return digestOf(*rules.text());
}

RuleAnswers::RuleAnswers() = default;
RuleAnswers::~RuleAnswers() = default;

const Digest& RuleAnswers::scripts(const RulesSource& rules)
{
    // The text is kept for the source's life, so the same pointer is the same text.
    std::shared_ptr<const std::string> text = rules.text();
    if (text != m_scriptsText) {
        m_scripts = digestOf(*text);
        m_scriptsText = std::move(text);
    }
    return m_scripts;
}

const RecordArgument& RuleAnswers::argument(const std::shared_ptr<const TaskRecordEntry>& entry)
{
    return m_records.keep(entry, m_generation, [&] { return RecordArgument::of(entry->record()); });
}

std::vector<const RuleAnswers::RuleAnswer*> RuleAnswers::answerAll(const RulesSource& rules,
                                                                   const std::vector<RuleCall>& calls,
                                                                   std::uint64_t used)
{
    std::vector<const RuleAnswer*> out(calls.size(), nullptr);
    if (calls.empty())
        return out;
    const Digest& scriptKey = scripts(rules);
    std::vector<Digest> keys;
    keys.reserve(calls.size());
    std::unordered_map<Digest, std::size_t, DigestHash> missing; // key -> index in batch
    std::vector<std::size_t> batch;                               // call index per missing key
    for (std::size_t i = 0; i < calls.size(); ++i) {
        keys.push_back(calls[i].key(scriptKey));
        if (!m_answers.contains(keys.back()) && missing.emplace(keys.back(), batch.size()).second)
            batch.push_back(i);
    }
    if (!batch.empty()) {
        // Each record and each last argument goes to the engine once, however
        // many calls receive it.
        std::vector<std::string_view> values;
        std::unordered_map<const RecordArgument*, std::size_t> recordIndex;
        std::unordered_map<std::string_view, std::size_t> lastIndex;
        std::vector<AssignmentRules::SharedCall> shared;
        shared.reserve(batch.size());
        for (std::size_t i : batch) {
            const RuleCall& call = calls[i];
            AssignmentRules::SharedCall one{call.entry, {}, 0};
            one.list.reserve(call.records.size());
            for (const RecordArgument* record : call.records) {
                auto [it, added] = recordIndex.emplace(record, values.size());
                if (added)
                    values.push_back(record->text);
                one.list.push_back(it->second);
            }
            auto [it, added] = lastIndex.emplace(call.lastArgument, values.size());
            if (added)
                values.push_back(call.lastArgument);
            one.last = it->second;
            shared.push_back(std::move(one));
        }
        const std::vector<std::string> answers = AssignmentRules::callJsonShared(rules, values, shared);
        m_applications += answers.size();
        // Decoded before any is kept, so a bad answer leaves nothing half-learnt.
        std::vector<RuleAnswer> decoded(answers.size());
        for (std::size_t j = 0; j < answers.size(); ++j) {
            const std::string_view entry = shared[j].entry;
            if (entry == AssignmentRules::entry::kRounds) {
                decoded[j].roundList = AssignmentRules::decodeAnswer<std::vector<MaterialRound>>(entry, answers[j]);
                decoded[j].rounds = static_cast<std::int64_t>(decoded[j].roundList.size());
            } else {
                for (VeskRelation& relation :
                     AssignmentRules::decodeAnswer<std::vector<VeskRelation>>(entry, answers[j])) {
                    if (relation.materialID)
                        decoded[j].links.emplace_back(std::move(*relation.materialID), std::move(relation.requesterID));
                }
            }
        }
        for (std::size_t j = 0; j < batch.size(); ++j)
            m_answers.put(keys[batch[j]], std::move(decoded[j]));
    }
    for (std::size_t i = 0; i < calls.size(); ++i)
        out[i] = m_answers.find(keys[i], used);
    return out;
}

RuleResults RuleAnswers::evaluate(const TaskStore::LockedView& view, const std::vector<const TaskRecord*>& ordered)
{
    ++m_generation;
    const AssignmentState& state = view.state();
    const AssignmentCatalog& catalog = state.catalog;
    const RulesSource& rules = view->rules();
    RuleResults out;

    // Entries by record, for the task order's plain records.
    std::unordered_map<const TaskRecord*, const std::shared_ptr<const TaskRecordEntry>*> entries;
    entries.reserve(state.records.size());
    for (auto it = state.records.begin(); it != state.records.end(); ++it)
        entries.emplace(&it.entry()->record(), &it.entry());

    std::vector<RuleCall> calls;
    // What each call's answer fills: (material rounds | task rounds, key), or
    // the relations when the key is empty.
    enum class Fills { relations, taskRounds, materialRounds };
    std::vector<std::pair<Fills, std::string>> fills;

    if (!catalog.materials.empty()) {
        // The relations rule adds one relation per record to the catalog's
        // own, so the buckets' answers together are the whole store's.
        std::array<std::vector<const RecordArgument*>, kRelationBuckets> buckets;
        for (auto it = state.records.begin(); it != state.records.end(); ++it)
            buckets[bucketOf(it.entry()->id())].push_back(&argument(it.entry()));
        RuleCall base;
        base.entry = AssignmentRules::entry::kRelations;
        base.lastArgument = RuleArguments::encodedText(catalog);
        base.lastDigest = digestOf(base.lastArgument);
        const std::size_t first = calls.size();
        for (auto& bucket : buckets) {
            if (bucket.empty())
                continue;
            calls.push_back(base);
            calls.back().records = std::move(bucket);
        }
        if (calls.size() == first)
            calls.push_back(base); // the catalog's relations alone
        fills.resize(calls.size(), {Fills::relations, std::string()});
    }

    // The rounds rule sees only the records carrying the deliverable, in
    // store order; a group and a deliverable handing it the same records (the
    // usual case: a group per deliverable) share one key.
    std::map<std::string, std::vector<const TaskRecord*>> groups;
    std::map<std::string, std::vector<const TaskRecord*>> carrying; // material id -> records
    for (const auto& [id, record] : state.records) {
        groups[record.taskGroupKey()].push_back(&record);
        if (const auto& material = materialOf(record))
            carrying[*material].push_back(&record);
    }
    auto roundsCall = [&](const std::vector<const TaskRecord*>& records, const std::string& materialID) {
        RuleCall call;
        call.entry = AssignmentRules::entry::kRounds;
        for (const TaskRecord* record : records) {
            if (materialOf(*record) == materialID)
                call.records.push_back(&argument(*entries.at(record)));
        }
        call.lastArgument = RuleArguments::encodedText(materialID);
        call.lastDigest = digestOf(call.lastArgument);
        return call;
    };
    for (const TaskRecord* record : ordered) {
        std::string key = record->taskGroupKey();
        if (out.taskRounds.contains(key))
            continue;
        out.taskRounds.emplace(key, 0);
        if (const auto& material = materialOf(*record)) {
            calls.push_back(roundsCall(groups[key], *material));
            fills.emplace_back(Fills::taskRounds, std::move(key));
        }
    }
    static const std::vector<const TaskRecord*> kNoRecords;
    for (const VeskMaterial& material : catalog.materials) {
        if (!out.materialRounds.emplace(material.id, 0).second)
            continue; // a repeated material id keeps its first count
        auto found = carrying.find(material.id);
        calls.push_back(roundsCall(found == carrying.end() ? kNoRecords : found->second, material.id));
        fills.emplace_back(Fills::materialRounds, material.id);
    }

    const std::vector<const RuleAnswer*> answers = answerAll(rules, calls, m_generation);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        switch (fills[i].first) {
        case Fills::relations:
            for (const auto& [materialID, requesterID] : answers[i]->links)
                out.requestersByMaterial[materialID].insert(requesterID);
            break;
        case Fills::taskRounds:
            out.taskRounds[fills[i].second] = answers[i]->rounds;
            break;
        case Fills::materialRounds:
            out.materialRounds[fills[i].second] = answers[i]->rounds;
            break;
        }
    }

    dropUnused();
    return out;
}

// What one snapshot's versions share: the records of each task group in store
// order (the order the store's presentation reads them in), the layouts merged
// as the presentation merges them (later layout keys win) and indexed by the
// captures they concern, and the versions already handed out per group and
// deliverable.
struct RuleAnswers::VersionScope {
    std::map<std::string, std::vector<std::shared_ptr<const TaskRecordEntry>>> groups;
    // Explicit versions by anchor capture, with their place among all layouts.
    std::unordered_map<std::string, std::vector<std::pair<std::size_t, const AttachmentVersion*>>> anchored;
    std::map<std::string, std::string> placements;
    std::map<std::string, std::string> names;
    std::map<std::string, bool> finals;
    // Deleted-version entries by capture, with their place among all layouts.
    struct Deleted {
        std::size_t place = 0;
        const std::string* version = nullptr;
        const std::vector<std::string>* captures = nullptr;
    };
    std::unordered_map<std::string, std::vector<Deleted>> deleted;
    std::map<std::pair<std::string, std::optional<std::string>>, GroupVersions> presented;
    mutable bool primed = false; // whether primeRounds() ran for this snapshot
    mutable bool primeFailed = false; // the rules failed there: nothing this snapshot makes is kept
    std::unordered_map<const TaskRecord*, std::shared_ptr<const TaskRecordEntry>> entries;

    // The digest of the names the given versions are shown under.
    Digest namesOf(const std::vector<std::string>& versionIDs) const
    {
        std::string text;
        for (const std::string& id : versionIDs) {
            auto name = names.find(id);
            text += std::to_string(id.size()) + ":" + id;
            text += name == names.end() ? std::string("-") : "+" + std::to_string(name->second.size()) + ":" + name->second;
        }
        return digestOf(text);
    }
    // Adds the layout entries of one group's records to a versions key.
    void addLayouts(QCryptographicHash& hash, const std::vector<std::shared_ptr<const TaskRecordEntry>>& members) const;
};

// The layouts as the presentation reads them for one group: the versions
// anchored at its captures, where its attachments are placed and which are
// final, the deleted versions naming its captures. The names are checked
// against the versions an answer lists.
void RuleAnswers::VersionScope::addLayouts(QCryptographicHash& hash,
                                           const std::vector<std::shared_ptr<const TaskRecordEntry>>& members) const
{
    std::vector<std::pair<std::size_t, const AttachmentVersion*>> groupAnchored;
    std::vector<Deleted> groupDeleted;
    for (const auto& member : members) {
        if (auto found = anchored.find(member->id()); found != anchored.end())
            groupAnchored.insert(groupAnchored.end(), found->second.begin(), found->second.end());
        if (auto found = deleted.find(member->id()); found != deleted.end())
            groupDeleted.insert(groupDeleted.end(), found->second.begin(), found->second.end());
    }
    std::sort(groupAnchored.begin(), groupAnchored.end());
    std::string text;
    {
        JsonWriter w(text);
        w.beginArray();
        for (const auto& [place, version] : groupAnchored)
            version->writeJson(w);
        w.endArray();
    }
    add(hash, digestOf(text));
    std::sort(groupDeleted.begin(), groupDeleted.end(),
              [](const Deleted& a, const Deleted& b) { return a.place < b.place; });
    std::map<std::string, const std::vector<std::string>*> merged;
    for (const Deleted& entry : groupDeleted)
        merged.insert_or_assign(*entry.version, entry.captures);
    text.clear();
    for (const auto& [version, captures] : merged) {
        text += std::to_string(version.size()) + ":" + version + "=" + std::to_string(captures->size());
        for (const std::string& capture : *captures)
            text += "," + std::to_string(capture.size()) + ":" + capture;
        text += ";";
    }
    add(hash, digestOf(text));
    text.clear();
    for (const auto& member : members) {
        for (const TaskBatch& batch : member->record().batches) {
            for (const TaskAttachment& attachment : batch.attachments) {
                const std::string at = attachmentKey(member->id(), attachment.id);
                auto placed = placements.find(at);
                auto mark = finals.find(at);
                text += std::to_string(at.size()) + ":" + at;
                text += placed == placements.end()
                    ? std::string("-")
                    : "+" + std::to_string(placed->second.size()) + ":" + placed->second;
                text += mark == finals.end() ? "-" : mark->second ? "1" : "0";
            }
        }
    }
    add(hash, digestOf(text));
}

const Digest& RuleAnswers::storedDigest(const std::shared_ptr<const TaskRecordEntry>& entry)
{
    return m_storedTexts.keep(entry, m_generation + 1, [&] { return digestOf(entry->stateFileText()); });
}

// The source versionSource() hands out; presentation() knows it by its type.
struct RuleAnswers::ScopedVersions {
    RuleAnswers* owner = nullptr;
    std::shared_ptr<VersionScope> scope;

    const GroupVersions& group(const TaskStore::LockedView& view, const TaskRecord& record) const
    {
        static const GroupVersions kNone{{}, digestOf(versionsText({})), nullptr};
        if (!record.assignment)
            return kNone;
        // Captures sharing group and deliverable (every capture of a group,
        // as a rule) are listed with the first one's versions.
        std::pair<std::string, std::optional<std::string>> key{record.taskGroupKey(), record.assignment->materialID};
        auto found = scope->presented.find(key);
        if (found == scope->presented.end())
            found = scope->presented.emplace(std::move(key), owner->versions(view, record, *scope)).first;
        return found->second;
    }
    std::vector<QJsonObject> operator()(const TaskStore::LockedView& view, const TaskRecord& record) const
    {
        return group(view, record).versions;
    }
};

VersionSource RuleAnswers::versionSource(const TaskStore::LockedView& view)
{
    const AssignmentState& state = view.state();
    auto scope = std::make_shared<VersionScope>();
    scope->entries.reserve(state.records.size());
    for (auto it = state.records.begin(); it != state.records.end(); ++it) {
        scope->groups[it.entry()->record().taskGroupKey()].push_back(it.entry());
        scope->entries.emplace(&it.entry()->record(), it.entry());
    }
    if (state.attachmentVersionLayouts) {
        std::size_t place = 0;
        for (const auto& [key, layout] : *state.attachmentVersionLayouts) {
            for (const AttachmentVersion& version : layout.versions)
                scope->anchored[version.anchorCaptureID].emplace_back(place++, &version);
            for (const auto& [attachment, version] : layout.placements)
                scope->placements.insert_or_assign(attachment, version);
            if (layout.names) {
                for (const auto& [version, name] : *layout.names)
                    scope->names.insert_or_assign(version, name);
            }
            if (layout.finalAttachments) {
                for (const auto& [attachment, mark] : *layout.finalAttachments)
                    scope->finals.insert_or_assign(attachment, mark);
            }
            if (layout.deletedVersions) {
                for (const auto& [version, captures] : *layout.deletedVersions) {
                    const std::size_t at = place++;
                    for (const std::string& capture : captures)
                        scope->deleted[capture].push_back({at, &version, &captures});
                }
            }
        }
    }
    return ScopedVersions{this, std::move(scope)};
}

std::shared_ptr<const AttachmentPresentation> RuleAnswers::presentation(const TaskStore::LockedView& view,
                                                                        const TaskRecord& record,
                                                                        const VersionSource& versions)
{
    const ScopedVersions* source = versions.target<ScopedVersions>();
    if (!source || source->owner != this)
        return nullptr;
    auto entry = source->scope->entries.find(&record);
    if (entry == source->scope->entries.end())
        return nullptr;
    const GroupVersions& group = source->group(view, record);
    if (!group.content)
        return nullptr;
    // The projection reads the record (its id, attachments and original) and
    // the versions, nothing else.
    QCryptographicHash hash(kAlgorithm);
    add(hash, kPresentationTag);
    try {
        add(hash, storedDigest(entry->second));
    } catch (const RecordEncodeError&) {
        return nullptr;
    }
    add(hash, *group.content);
    const Digest key = finish(hash);
    return m_presentations.keep(key, m_generation + 1, [&] {
        ++m_presentationComputations;
        if (!group.read)
            group.read = std::make_shared<const ReadVersions>(ReadVersions::of(group.versions));
        return std::make_shared<const AttachmentPresentation>(projectedAttachments(view, record.id, *group.read));
    });
}

void RuleAnswers::primeRounds(const TaskStore::LockedView& view, const VersionScope& scope)
{
    if (scope.primed)
        return;
    scope.primed = true;
    // The calls the store's presentation makes: every record of the group
    // carrying an assignment, with the deliverable asked for, less those a
    // correction receipt set apart. Should they ever differ from what the
    // store hands keptRounds(), the keys differ and the store's call runs
    // itself: slower, never wrong.
    const auto& receipts = view.state().captureMaterialAssignmentReceipts;
    std::deque<RecordArgument> rewritten; // the calls point into it
    std::vector<RuleCall> calls;
    for (const auto& [key, members] : scope.groups) {
        std::set<std::string> materials;
        for (const auto& member : members) {
            if (const auto& material = materialOf(member->record()))
                materials.insert(*material);
        }
        for (const std::string& material : materials) {
            RuleCall call;
            call.entry = AssignmentRules::entry::kRounds;
            for (const auto& member : members) {
                const TaskRecord& stored = member->record();
                if (!stored.assignment)
                    continue;
                if (stored.captureCorrectionID && receipts) {
                    auto receipt = receipts->find(*stored.captureCorrectionID);
                    if (receipt != receipts->end() && receipt->second.destinationGroup
                        && *receipt->second.destinationGroup == key)
                        continue;
                }
                if (stored.assignment->materialID == material) {
                    call.records.push_back(&argument(member));
                    continue;
                }
                TaskRecord taken = stored;
                taken.assignment->materialID = material;
                call.records.push_back(&rewritten.emplace_back(RecordArgument::of(taken)));
            }
            call.lastArgument = RuleArguments::encodedText(material);
            call.lastDigest = digestOf(call.lastArgument);
            calls.push_back(std::move(call));
        }
    }
    try {
        answerAll(view->rules(), calls, m_generation + 1);
    } catch (const RulesError&) {
        // Which group met it is unknown: each asks again where it is
        // presented, and none of this snapshot's versions is kept.
        scope.primeFailed = true;
    }
}

std::vector<MaterialRound> RuleAnswers::keptRounds(const RulesSource& rules,
                                                   const std::vector<const TaskRecord*>& records,
                                                   const std::string& materialID)
{
    std::vector<RecordArgument> texts;
    texts.reserve(records.size()); // the call points into it
    RuleCall call;
    call.entry = AssignmentRules::entry::kRounds;
    for (const TaskRecord* record : records)
        call.records.push_back(&texts.emplace_back(RecordArgument::of(*record)));
    call.lastArgument = RuleArguments::encodedText(materialID);
    call.lastDigest = digestOf(call.lastArgument);
    return answerAll(rules, {call}, m_generation + 1).front()->roundList;
}

RuleAnswers::GroupVersions RuleAnswers::versions(const TaskStore::LockedView& view, const TaskRecord& record,
                                                 const VersionScope& scope)
{
    auto compute = [&](const TaskStore::RoundsRule& rule = {}) {
        ++m_versionComputations;
        GroupVersions out;
        for (const PresentedVersion& version : view.attachments().presentedVersions(record.id, rule))
            out.versions.push_back(task_payload::presentedVersion(version));
        return out;
    };
    auto group = scope.groups.find(record.taskGroupKey());
    if (group == scope.groups.end())
        return compute(); // not a record of this state: nothing to key it by
    const auto& receipts = view.state().captureMaterialAssignmentReceipts;
    Digest key;
    try {
        // The rounds of the group (with the receipts that set records apart)
        // under the scripts, the attachments of its records, and the capture
        // whose round is presented.
        QCryptographicHash hash(kAlgorithm);
        add(hash, kVersionsTag);
        add(hash, scripts(view->rules()));
        add(hash, static_cast<std::uint64_t>(record.id.size()));
        add(hash, record.id);
        add(hash, static_cast<std::uint64_t>(group->second.size()));
        for (const auto& member : group->second) {
            add(hash, storedDigest(member));
            const std::optional<std::string>& correction = member->record().captureCorrectionID;
            const CaptureMaterialAssignmentReceipt* receipt = nullptr;
            if (receipts && correction) {
                if (auto found = receipts->find(*correction); found != receipts->end())
                    receipt = &found->second;
            }
            if (receipt) {
                std::string text;
                {
                    JsonWriter w(text);
                    receipt->writeJson(w);
                }
                add(hash, std::uint64_t{1});
                add(hash, digestOf(text));
            } else {
                add(hash, std::uint64_t{0});
            }
        }
        scope.addLayouts(hash, group->second);
        key = finish(hash);
    } catch (const RecordEncodeError&) {
        return compute(); // a record without stored text is presented, not kept
    } catch (const RulesError&) {
        return compute(); // unreadable scripts: the presentation goes without rounds, as the store's does
    }
    const ListedVersions* kept = m_versions.find(key, m_generation + 1);
    if (kept && scope.namesOf(kept->ids) != kept->names) {
        m_versions.forget(key);
        kept = nullptr;
    }
    if (!kept) {
        primeRounds(view, scope);
        // A failing rounds rule leaves the presentation without its rounds:
        // shown, never kept, so the next snapshot asks again.
        bool failed = false;
        GroupVersions made = compute([&](const std::vector<const TaskRecord*>& records, const std::string& material) {
            try {
                return keptRounds(view->rules(), records, material);
            } catch (const RulesError&) {
                failed = true;
                throw;
            }
        });
        if (failed || scope.primeFailed)
            return made;
        std::vector<QJsonObject>& computed = made.versions;
        // The key covers the group's records only: versions naming any other
        // capture (which the rounds rule would have had to invent) are not kept.
        std::set<QString> members;
        for (const auto& member : group->second)
            members.insert(QString::fromStdString(member->id()));
        const auto named = [&](const QJsonValue& id) { return members.contains(id.toString()); };
        for (const QJsonObject& version : computed) {
            for (const QJsonValue& id : version.value(QLatin1String("captureIDs")).toArray()) {
                if (!named(id))
                    return made;
            }
            for (const QJsonValue& attachment : version.value(QLatin1String("attachments")).toArray()) {
                if (!named(attachment.toObject().value(QLatin1String("ownerCaptureID"))))
                    return made;
            }
        }
        std::vector<std::string> ids;
        for (const QJsonObject& version : computed)
            ids.push_back(version.value(QLatin1String("id")).toString().toStdString());
        const Digest names = scope.namesOf(ids);
        const Digest content = digestOf(versionsText(computed));
        kept = &m_versions.keep(key, m_generation + 1, [&] {
            return ListedVersions{std::move(computed), content, std::move(ids), names};
        });
    }
    return GroupVersions{kept->versions, kept->content, nullptr};
}

void RuleAnswers::dropUnused()
{
    m_storedTexts.keepOnlyUsedBy(m_generation);
    m_versions.keepOnlyUsedBy(m_generation);
    m_presentations.keepOnlyUsedBy(m_generation);
    m_records.keepOnlyUsedBy(m_generation);
    m_answers.keepOnlyUsedBy(m_generation);
}

} // namespace host_snapshot
