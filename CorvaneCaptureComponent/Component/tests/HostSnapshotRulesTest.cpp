// The rule answers kept between host snapshots: every input that changes an
// answer of the relations or the rounds entry changes its key, the scripts'
// text included; a snapshot with kept answers is byte for byte the one built
// from nothing after each kind of change; one task's change reruns only its
// own calls, and none when the rules read nothing it changed; answers of
// records gone are dropped. The same for the attachment versions the snapshot
// lists: after an attachment, layout or receipt change the kept versions give
// the bytes of a snapshot built from nothing, and a change (of a record or of a
// layout entry) recomputes only its own group's versions.

#include "CorvaneCaptureComponent/Component/HostSnapshot.h"
#include "CorvaneCaptureComponent/Component/HostSnapshotRules.h"

#include "CorvaneCaptureComponent/TaskStore/tests/CatalogTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace corvane {
namespace {

using namespace store_test;
using host_snapshot::Digest;
using host_snapshot::RecordArgument;
using host_snapshot::RuleAnswers;
using host_snapshot::RuleCall;

// Capture times are milliseconds as 64-bit integers. A value of this size does not fit in 32 bits,
// so offsets such as i * 60'000 are added to it rather than kept apart.
constexpr std::int64_t kAt = 1'700'000'000'000;
// 86,400,000 milliseconds. The LL suffix makes the whole product 64-bit, so multiples such as 10 *
// kDay stay clear of 32-bit overflow.
constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;

// What one call of an entry receives.
struct CallInputs {
    // Both entries receive the records. The second argument differs: the rounds entry takes
    // materialID, the relations entry takes the catalog, so a change to the one an entry does not
    // take cannot show in its answer.
    std::vector<TaskRecord> records;
    AssignmentCatalog catalog;
    std::string materialID;
};

// The key and the answer come from the same call, so a test can tell a key that failed to follow
// the answer from a change the rule never noticed.
struct Outcome {
    Digest key{};
    std::string answer;
    std::string wholeRecordsAnswer; // the same call with the records as stored
};

// Makes one rule call in two forms: once from the reduced record arguments that a key is computed
// over, once from the complete records. Equal answers from both show that the reduction drops
// nothing the rule uses.
Outcome run(const RulesSource& rules, const char* entry, const CallInputs& in)
{
    std::vector<RecordArgument> arguments;
    for (const TaskRecord& record : in.records)
        arguments.push_back(RecordArgument::of(record));
    RuleCall call;
    call.entry = entry;
    // The call holds pointers into `arguments`, so they are taken only once that vector has its
    // final size; growing it afterwards could move the elements and leave the pointers dangling.
    // The vector must also outlive the use of `call` below.
    for (const RecordArgument& argument : arguments)
        call.records.push_back(&argument);
    // The comparison goes through string_view to compare the text of the names; two plain char
    // pointers would be compared by address. Any entry other than rounds gets the catalog as its
    // last argument.
    call.lastArgument = entry == std::string_view(AssignmentRules::entry::kRounds)
        ? RuleArguments::encodedText(in.materialID)
        : RuleArguments::encodedText(in.catalog);
    // The digest is taken after lastArgument is set and from that same text. Setting the argument
    // later without a new digest would leave the call with a digest of other text.
    call.lastDigest = host_snapshot::digestOf(call.lastArgument);
    // The arguments are added in the order the entry receives them: the records first, then the
    // material id or the catalog.
    RuleArguments whole;
    whole.value(in.records);
    if (entry == std::string_view(AssignmentRules::entry::kRounds))
        whole.text(in.materialID);
    else
        whole.value(in.catalog);
    return {call.key(host_snapshot::scriptsDigest(rules)), AssignmentRules::callJson(rules, entry, call.arguments()),
            AssignmentRules::callJson(rules, entry, whole)};
}

// Two captures of one deliverable a minute apart, named by a known requester
// and project.
CallInputs baseInputs()
{
    CallInputs in;
    VeskProject project = VeskProject::make("春季活动");
    project.id = "P1";
    VeskMaterial material = VeskMaterial::make(project.id, "主视觉海报");
    material.id = "M1";
    VeskMaterial other = VeskMaterial::make(project.id, "横幅");
    other.id = "M2";
    VeskRequester requester = VeskRequester::make("张三", "测试");
    requester.id = "R1";
    VeskRequester second = VeskRequester::make("李四", "测试");
    second.id = "R2";
    in.catalog.projects = {project};
    in.catalog.materials = {material, other};
    in.catalog.requesters = {requester, second};
    // T1 is captured at kAt with number 1, T2 at kAt + 60,000 with number 2. Both name P1, M1 and
    // R1, while M2 and R2 stand in the catalog unused, so a row can move a capture to another
    // known deliverable or requester.
    for (int i = 0; i < 2; ++i) {
        TaskRecord r = makeRecord("T" + std::to_string(i + 1), kAt + i * 60'000, i + 1);
        r.assignment->projectID = "P1";
        r.assignment->materialID = "M1";
        r.assignment->requesterID = "R1";
        in.records.push_back(std::move(r));
    }
    in.materialID = "M1";
    return in;
}

// Needs at least two records, the second with an assignment, which baseInputs provides. It returns
// a reference into `in`, so a row edits the inputs in place.
CaptureAssignment& second(CallInputs& in) { return *in.records[1].assignment; }

struct KeyRow {
    const char* name;
    const char* entry;
    // Applied to a new set of base inputs for each row, so rows do not build on each other and can
    // be added or reordered freely.
    std::function<void(CallInputs&)> change;
};

TEST(HostSnapshotRulesTest, EveryInputThatChangesAnAnswerChangesTheKey)
{
    const char* relations = AssignmentRules::entry::kRelations;
    const char* rounds = AssignmentRules::entry::kRounds;
    const std::vector<KeyRow> rows = {
        {"rounds: a capture after a working day's gap", rounds, [](CallInputs& in) { second(in).capturedAt += 3 * kDay; }},
        {"rounds: a forced new round", rounds, [](CallInputs& in) { second(in).forceNewRound = true; }},
        {"rounds: capture order by sequence", rounds,
         [](CallInputs& in) {
             // Both captures now share the time kAt, so time no longer separates them and the
             // order is left to the sequence changed on the next line.
             second(in).capturedAt = in.records[0].assignment->capturedAt;
             second(in).captureSeq = 0;
         }},
        {"rounds: a record id", rounds, [](CallInputs& in) { in.records[0].id = "T9"; }},
        {"rounds: a record leaves the deliverable", rounds, [](CallInputs& in) { second(in).materialID = "M2"; }},
        {"rounds: one more record", rounds, [](CallInputs& in) { in.records.push_back(makeRecord("T3", kAt, 3)); in.records.back().assignment->materialID = "M1"; }},
        {"rounds: the material id", rounds, [](CallInputs& in) { in.materialID = "M2"; }},
        {"relations: the requester", relations, [](CallInputs& in) { second(in).requesterID = "R2"; }},
        {"relations: the project", relations, [](CallInputs& in) { second(in).projectID = "P9"; }},
        {"relations: the deliverable", relations, [](CallInputs& in) { second(in).materialID = "M2"; }},
        {"relations: the relation time", relations, [](CallInputs& in) { second(in).relationAt = kAt + kDay; }},
        {"relations: the relation sequence", relations, [](CallInputs& in) { second(in).relationSeq = 7; }},
        {"relations: the capture time", relations, [](CallInputs& in) { second(in).capturedAt += 1; }},
        {"relations: a record id", relations, [](CallInputs& in) { in.records[1].id = "T9"; }},
        {"relations: a catalog requester removed", relations,
         [](CallInputs& in) { in.catalog.requesters.erase(in.catalog.requesters.begin()); }},
        {"relations: a stored relation", relations,
         [](CallInputs& in) {
             // The base captures link only R1 with M1 under P1. This stored relation names R2 and
             // M2, a link that the records alone do not give.
             in.catalog.relations.push_back(VeskRelation{"R2", "P1", std::string("M2"), "host-x", kAt, 1, std::nullopt});
         }},
        {"relations: a withdrawn link", relations,
         [](CallInputs& in) { in.catalog.suppressedRelations = std::map<std::string, std::int64_t>{{"R1|M1", kAt + kDay}}; }},
    };
    const RulesSource& rules = *testing::resourceRules();
    for (const KeyRow& row : rows) {
        // The outcome before the change is computed again for each row, because rows differ in the
        // entry they call.
        const Outcome before = run(rules, row.entry, baseInputs());
        CallInputs changed = baseInputs();
        row.change(changed);
        const Outcome after = run(rules, row.entry, changed);
        // This check guards the one after it: if a change left the answer alone, a changed key
        // would say nothing about whether the key covers what the rule reads. EXPECT rather than
        // ASSERT lets the remaining rows run after a failure.
        EXPECT_NE(after.answer, before.answer) << row.name << ": the change must matter to the rule";
        EXPECT_NE(after.key, before.key) << row.name;
        // Only a record's id and assignment are handed over: all the rules read.
        EXPECT_EQ(after.answer, after.wholeRecordsAnswer) << row.name;
    }
    // The same inputs made afresh give the same key: a kept answer is found again.
    for (const char* entry : {relations, rounds})
        EXPECT_EQ(run(rules, entry, baseInputs()).key, run(rules, entry, baseInputs()).key) << entry;
}

// Edits a copy of the shipped scripts and makes the same call with both sets of rules. The inputs
// are equal, so a difference in key can come only from the scripts' text.
TEST(HostSnapshotRulesTest, OtherScriptsTextGivesOtherKeys)
{
    TempDir dir;
    const std::filesystem::path folder = std::filesystem::path(dir.path()) / "Rules";
    // Without options, copy creates the target folder and takes the files directly in the source
    // folder, not the contents of its subfolders.
    std::filesystem::copy(*testing::resourceRules()->folder(), folder);
    // Rounds part after a day instead of the working day's gap.
    const std::filesystem::path data = folder / "request-policy-data.js";
    std::stringstream text;
    text << std::ifstream(data).rdbuf();
    std::string changed = text.str();
    const std::size_t at = changed.find("roundGapMilliseconds");
    // Stops the test here if the name is not in the script: replacing at npos would throw, and
    // unchanged text would make the later comparisons meaningless.
    ASSERT_NE(at, std::string::npos);
    // The replaced stretch runs from the property's name up to, not including, the next comma or
    // line end, so the separator stays and the script still parses. The gap becomes 1, and the
    // base captures lie 60,000 apart, well beyond it.
    const std::size_t end = changed.find_first_of(",\n", at);
    changed.replace(at, end - at, "roundGapMilliseconds: 1");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the rules are loaded from the folder below.
    std::ofstream(data, std::ios::trunc) << changed;
    const auto edited = testing::rulesIn(folder);

    const Outcome original = run(*testing::resourceRules(), AssignmentRules::entry::kRounds, baseInputs());
    const Outcome other = run(*edited, AssignmentRules::entry::kRounds, baseInputs());
    EXPECT_NE(other.answer, original.answer);
    EXPECT_NE(other.key, original.key);
}

// Kept and fresh snapshots are both built from these same inputs, so a difference in their bytes
// cannot come from here.
host_snapshot::Inputs snapshotInputs()
{
    host_snapshot::Inputs inputs;
    inputs.componentVersion = "0.4.2";
    inputs.ocrReady = true;
    return inputs;
}

// A store of two deliverables with a few captures each, some in a task group
// of their own.
class KeptAnswersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        b = s.basics();
        other = s.configure("material", {{"projectID", b.project}, {"name", "横幅"}});
        // Even positions (0, 2, 4) go to b.material and odd ones (1, 3, 5) to the other
        // deliverable, each a minute after the one before. The tests pick tasks by position and
        // depend on this split.
        for (int i = 0; i < 6; ++i)
            tasks.push_back(s.addTask(b.project, i % 2 ? other : b.material, b.requester, kAt + i * 60'000));
        // Only tasks[0] is put in the group "shared" here; later steps bring other tasks into it
        // by setting the same id.
        s.edit([&](AssignmentState& next) { change(next, tasks[0], [](TaskRecord& r) { r.taskGroupID = "shared"; }); });
    }

    // Edits a copy and stores it back as a whole. An id that has no record throws at the lookup,
    // so a wrong id cannot quietly create an empty record.
    static void change(AssignmentState& next, const std::string& id, const std::function<void(TaskRecord&)>& edit)
    {
        TaskRecord r = next.records.at(id);
        edit(r);
        next.records.insert_or_assign(id, std::move(r));
    }

    // Passes the fixture's `answers`, which carries over from call to call; that is what gives an
    // outdated answer a chance to show. fresh() below reads the same store without it and serves
    // as the reference.
    std::string kept() { return host_snapshot::encode(s.store().read(), snapshotInputs(), answers); }
    std::string fresh() { return host_snapshot::encode(s.store().read(), snapshotInputs()); }
    // With the versions as the component hands them.
    static std::string withVersions(const TaskStore& store, RuleAnswers& into)
    {
        // One reading serves both the version source and the encoding, so the versions and the
        // records in a snapshot come from the same state.
        const auto reading = store.read();
        host_snapshot::Inputs inputs = snapshotInputs();
        inputs.versions = into.versionSource(reading);
        return host_snapshot::encode(reading, inputs, into);
    }
    std::string keptVersions() { return withVersions(s.store(), answers); }
    std::string freshVersions()
    {
        // An empty set of answers for this call alone: nothing can be reused from earlier calls,
        // and its work does not add to the counters of `answers`.
        RuleAnswers none;
        return withVersions(s.store(), none);
    }
    // The layout of a task's group, made when missing.
    static AttachmentVersionLayout& layoutOf(AssignmentState& next, const std::string& id)
    {
        // Emplaced only when absent, since emplacing again would discard the layouts that earlier
        // steps made.
        if (!next.attachmentVersionLayouts)
            next.attachmentVersionLayouts.emplace();
        // Keyed by the group, not the task, so tasks of one group share a layout. The returned
        // reference points into `next`, so callers change the state directly.
        return (*next.attachmentVersionLayouts)[next.records.at(id).taskGroupKey()];
    }

    CatalogStore s;
    CatalogStore::Basics b;
    std::string other;
    std::vector<std::string> tasks;
    // googletest builds a new fixture for each test, so each one starts with nothing kept and with
    // its own counts.
    RuleAnswers answers;
};

TEST_F(KeptAnswersTest, SnapshotWithKeptAnswersEqualsAFreshOneAfterEachChange)
{
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // The steps run in order on one store and their changes add up: tasks[2], for instance, is
    // renamed first and moved to the other deliverable later. tasks[5] is erased from the store
    // but its id stays in `tasks`, so a step placed after that must not edit it.
    const std::vector<Step> steps = {
        {"renamed", [&] { s.edit([&](AssignmentState& n) { change(n, tasks[2], [](TaskRecord& r) { r.title = "新标题"; }); }); }},
        {"captured a day later", [&] {
             s.edit([&](AssignmentState& n) { change(n, tasks[4], [](TaskRecord& r) { r.assignment->capturedAt += 3 * kDay; }); });
         }},
        {"forced a new round", [&] {
             s.edit([&](AssignmentState& n) { change(n, tasks[3], [](TaskRecord& r) { r.assignment->forceNewRound = true; }); });
         }},
        {"moved to the other deliverable", [&] {
             s.edit([&](AssignmentState& n) { change(n, tasks[2], [&](TaskRecord& r) { r.assignment->materialID = other; }); });
         }},
        {"other requester", [&] {
             // The requester is created in an edit of its own first, because its id is needed
             // before the capture can name it.
             const std::string second = s.configure("requester", {{"name", "王五"}, {"source", "测试"}});
             s.edit([&](AssignmentState& n) { change(n, tasks[1], [&](TaskRecord& r) { r.assignment->requesterID = second; }); });
         }},
        {"task group left", [&] {
             s.edit([&](AssignmentState& n) { change(n, tasks[0], [](TaskRecord& r) { r.taskGroupID.reset(); }); });
         }},
        {"removed", [&] { s.edit([&](AssignmentState& n) { n.records.erase(tasks[5]); }); }},
        {"added", [&] { tasks.push_back(s.addTask(b.project, b.material, b.requester, kAt + 10 * kDay)); }},
        {"deliverable added", [&] { s.configure("material", {{"projectID", b.project}, {"name", "展架"}}); }},
    };
    // Besides checking the start, this fills `answers`. Without it the first step would run with
    // nothing kept and could not reveal an outdated answer.
    ASSERT_EQ(kept(), fresh());
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(kept(), fresh()) << step.name;
    }
}

TEST_F(KeptAnswersTest, KeptVersionsEqualFreshOnesAfterVersionAndAttachmentChanges)
{
    const std::string versionID = "version-extra";
    // Chosen before the steps because several of them need the same attachment: one adds it by id,
    // later ones place it or mark it final by the key built from the task and that id.
    const std::string addedID = newUuid();
    const std::string addedKey = attachmentKey(tasks[2], addedID);
    struct Step {
        const char* name;
        std::function<void(AssignmentState&)> change;
    };
    const std::vector<Step> steps = {
        {"attachment added", [&](AssignmentState& n) {
             // Writes the file to the path that the record's relativePath names below the task's
             // folder.
             const std::filesystem::path folder = std::filesystem::path(s.dir().path()) / "Tasks" / tasks[2] / "attachments";
             std::filesystem::create_directories(folder);
             std::ofstream(folder / "reference.png") << "png";
             change(n, tasks[2], [&](TaskRecord& r) {
                 TaskAttachment added;
                 added.id = addedID;
                 added.name = "参考图.png";
                 added.relativePath = "attachments/reference.png";
                 added.addedAt = "2026-12-14T14:00:00.000Z";
                 // A record may have no batch yet; one is added so that back() on the next line
                 // has an element to refer to.
                 if (r.batches.empty())
                     r.batches.push_back(TaskBatch{newUuid(), kFirstBatchName, added.addedAt, {}});
                 r.batches.back().attachments.push_back(added);
             });
         }},
        {"explicit version added", [&](AssignmentState& n) {
             layoutOf(n, tasks[2]).versions.push_back({versionID, 1, kAt + kDay, tasks[2]});
         }},
        {"attachment placed in it", [&](AssignmentState& n) { layoutOf(n, tasks[2]).placements[addedKey] = versionID; }},
        {"version renamed", [&](AssignmentState& n) {
             layoutOf(n, tasks[2]).names = std::map<std::string, std::string>{{versionID, "客户确认稿"}};
         }},
        {"attachment marked final", [&](AssignmentState& n) {
             layoutOf(n, tasks[2]).finalAttachments = std::map<std::string, bool>{{addedKey, true}};
         }},
        {"layout of another group names it", [&](AssignmentState& n) {
             // The same version id is named in the layout of tasks[1] while the version itself was
             // added to the layout of tasks[2]. Kept versions must treat the two names just as a
             // snapshot built from nothing does.
             layoutOf(n, tasks[1]).names = std::map<std::string, std::string>{{versionID, "别组改的名"}};
         }},
        {"attachment renamed", [&](AssignmentState& n) {
             change(n, tasks[2], [&](TaskRecord& r) { r.batches.back().attachments.back().name = "改名.png"; });
         }},
        {"correction set apart", [&](AssignmentState& n) {
             change(n, tasks[4], [](TaskRecord& r) { r.captureCorrectionID = "correction-1"; });
             CaptureMaterialAssignmentReceipt receipt;
             receipt.materialID = b.material;
             // The receipt is stored under the id the record now carries in captureCorrectionID,
             // which ties the two together. Its destination is the group key of the record as
             // changed above.
             receipt.destinationGroup = n.records.at(tasks[4]).taskGroupKey();
             n.captureMaterialAssignmentReceipts.emplace();
             n.captureMaterialAssignmentReceipts->insert_or_assign("correction-1", receipt);
         }},
        {"only the receipt changed", [&](AssignmentState& n) {
             // No record or layout changes in this step, so versions kept by looking at those
             // alone would be out of date here. It needs the receipt from the step before; at()
             // throws without it.
             n.captureMaterialAssignmentReceipts->at("correction-1").destinationGroup = "elsewhere";
         }},
        {"version deleted", [&](AssignmentState& n) {
             // The version's entry stays in `versions`; the step takes away its placements and
             // lists it as deleted for tasks[2].
             layoutOf(n, tasks[2]).placements.clear();
             layoutOf(n, tasks[2]).deletedVersions =
                 std::map<std::string, std::vector<std::string>>{{versionID, {tasks[2]}}};
         }},
        {"attachment removed", [&](AssignmentState& n) {
             // Removes the attachment added in the first step: it was put at the end of the last
             // batch, and no step in between adds another.
             change(n, tasks[2], [](TaskRecord& r) { r.batches.back().attachments.pop_back(); });
         }},
    };
    ASSERT_EQ(keptVersions(), freshVersions());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        s.edit(step.change);
        const std::string bytes = keptVersions();
        EXPECT_EQ(bytes, freshVersions()) << step.name;
        // Two snapshots that both left the versions out would still be equal. Finding the new name
        // in the bytes shows that the comparison covers them.
        if (std::string_view(step.name) == "version renamed") {
            EXPECT_NE(bytes.find("客户确认稿"), std::string::npos) << "the versions are in the snapshot";
        }
    }
}

// The versions take their rounds from the kept answers: a change to anything
// the rounds rule reads must reach the versions it is listed in.
TEST_F(KeptAnswersTest, KeptVersionsEqualFreshOnesAfterChangesToTheirRounds)
{
    struct Step {
        const char* name;
        std::function<void(AssignmentState&)> change;
    };
    const auto join = [&](const std::string& id) {
        // The id is captured by value because the returned function runs long after join has
        // returned.
        return [&, id](AssignmentState& n) { change(n, id, [](TaskRecord& r) { r.taskGroupID = "shared"; }); };
    };
    // The group "shared" grows from tasks[0] alone to 0 and 2, of one deliverable, then gains 1,
    // of the other. The later steps change members of this mixed group, so a change to one capture
    // can alter the rounds of versions listing several.
    const std::vector<Step> steps = {
        {"joined by a capture of its deliverable", join(tasks[2])},
        {"joined by a capture of the other deliverable", join(tasks[1])},
        {"captured days later", [&](AssignmentState& n) {
             change(n, tasks[2], [](TaskRecord& r) { r.assignment->capturedAt += 3 * kDay; });
         }},
        {"forced a new round", [&](AssignmentState& n) {
             change(n, tasks[1], [](TaskRecord& r) { r.assignment->forceNewRound = true; });
         }},
        {"first capture moved to the other deliverable", [&](AssignmentState& n) {
             change(n, tasks[0], [&](TaskRecord& r) { r.assignment->materialID = other; });
         }},
        {"deliverable cleared", [&](AssignmentState& n) {
             change(n, tasks[2], [](TaskRecord& r) { r.assignment->materialID.reset(); });
         }},
        {"set apart by a correction", [&](AssignmentState& n) {
             change(n, tasks[1], [](TaskRecord& r) { r.captureCorrectionID = "correction-2"; });
             CaptureMaterialAssignmentReceipt receipt;
             receipt.materialID = other;
             // Names the group tasks[1] has already joined, so the receipt points to the group the
             // capture is in.
             receipt.destinationGroup = "shared";
             n.captureMaterialAssignmentReceipts.emplace();
             n.captureMaterialAssignmentReceipts->insert_or_assign("correction-2", receipt);
         }},
        {"member removed", [&](AssignmentState& n) { n.records.erase(tasks[1]); }},
    };
    ASSERT_EQ(keptVersions(), freshVersions());
    for (const Step& step : steps) {
        s.edit(step.change);
        EXPECT_EQ(keptVersions(), freshVersions()) << step.name;
    }
}

TEST_F(KeptAnswersTest, OneTasksChangeRecomputesOnlyItsGroupsVersions)
{
    keptVersions();
    const std::uint64_t cold = answers.versionComputations();
    // Shows that the counter moves at all; if it stayed at zero, the equality below would hold for
    // nothing.
    EXPECT_GT(cold, 0u);
    keptVersions();
    EXPECT_EQ(answers.versionComputations(), cold) << "nothing changed, nothing recomputed";

    s.edit([&](AssignmentState& n) { change(n, tasks[1], [](TaskRecord& r) { r.title = "新标题"; }); });
    EXPECT_EQ(keptVersions(), freshVersions());
    // Exactly one more: the group of tasks[1]. The call to freshVersions just before works on its
    // own answers and adds nothing to this count.
    EXPECT_EQ(answers.versionComputations(), cold + 1);

    // A version of its own group, then a name no listed version has.
    s.edit([&](AssignmentState& n) { layoutOf(n, tasks[2]).versions.push_back({newUuid(), 1, kAt + kDay, tasks[2]}); });
    EXPECT_EQ(keptVersions(), freshVersions());
    // Counts are cumulative: one computation for the rename of tasks[1], one for the new version
    // in the group of tasks[2].
    EXPECT_EQ(answers.versionComputations(), cold + 2);
    s.edit([&](AssignmentState& n) {
        layoutOf(n, tasks[1]).names = std::map<std::string, std::string>{{"no-such-version", "无关"}};
    });
    EXPECT_EQ(keptVersions(), freshVersions());
    // The layout did change, but the name belongs to no listed version, so the kept versions
    // remain valid and the count stays at cold + 2.
    EXPECT_EQ(answers.versionComputations(), cold + 2);

    s.edit([&](AssignmentState& n) {
        for (const std::string& id : tasks)
            n.records.erase(id);
    });
    keptVersions();
    EXPECT_EQ(answers.keptVersions(), 0u);
}

TEST_F(KeptAnswersTest, OneTasksChangeProjectsOnlyItsGroupsCapturesAgain)
{
    keptVersions();
    const std::uint64_t cold = answers.presentationComputations();
    // One projection per capture, six in all, although the snapshot also lists the captures in
    // versions.
    EXPECT_EQ(cold, tasks.size());
    keptVersions();
    EXPECT_EQ(answers.presentationComputations(), cold) << "nothing changed, nothing projected";

    // A rename changes the record's text: its own projection is made again,
    // and its group's versions (which list it) with every capture of the group.
    s.edit([&](AssignmentState& n) { change(n, tasks[2], [](TaskRecord& r) { r.title = "新标题"; }); });
    EXPECT_EQ(keptVersions(), freshVersions());
    // The group's size is counted from the store rather than written as a number, so the
    // expectation follows the fixture if its grouping changes.
    std::size_t group = 0;
    {
        auto transaction = s.store().read();
        const std::string key = transaction.state().records.at(tasks[2]).taskGroupKey();
        for (const auto& [id, record] : transaction.state().records)
            group += record.taskGroupKey() == key ? 1 : 0;
    }
    EXPECT_EQ(answers.presentationComputations(), cold + group);
    // The new projections replace the old ones: more were computed, but there is still one kept
    // for each task.
    EXPECT_EQ(answers.keptPresentations(), tasks.size());
}

// Rules whose rounds entry fails its first `failures` calls in each engine,
// then answers as the shipped rules do.
std::shared_ptr<const RulesSource> roundsFailingFirst(const std::filesystem::path& folder, int failures)
{
    std::filesystem::copy(*testing::resourceRules()->folder(), folder);
    const std::filesystem::path script = folder / "assignment.js";
    std::stringstream text;
    text << std::ifstream(script).rdbuf();
    std::string changed = text.str();
    const std::string entry = "rounds: policy.rounds,";
    const std::size_t at = changed.find(entry);
    // Returns null when the script lacks this exact text, so the caller stops instead of testing
    // rules that never fail.
    if (at == std::string::npos)
        return nullptr;
    // Wraps the entry in a function with its own counter. With failures = 1 the first call lowers
    // `left` from 1 to 0 and throws; the second finds 0 and passes its arguments to policy.rounds.
    // Evaluating the script anew starts the counter again.
    changed.replace(at, entry.size(),
                    "rounds: (function () { var left = " + std::to_string(failures)
                        + "; return function (records, materialID) { if (left > 0) { left -= 1;"
                          " throw new Error('rounds unavailable'); } return policy.rounds(records, materialID); }; })(),");
    std::ofstream(script, std::ios::trunc) << changed;
    return testing::rulesIn(folder);
}

TEST_F(KeptAnswersTest, VersionsMadeWhileTheRoundsRuleFailsAreNotKept)
{
    TempDir dir;
    const auto failing = roundsFailingFirst(std::filesystem::path(dir.path()) / "Rules", 1);
    ASSERT_TRUE(failing);
    // From here on the store uses the failing rules; the tasks made in SetUp are what the first
    // snapshot asks them about.
    s.reopen(failing);
    // The first snapshot meets the failure; the second must not show what was
    // made of it.
    const std::string first = keptVersions();
    // Taken after the failed pass, so what was computed during the failure is already counted. A
    // higher number later proves that those versions were made again, not reused.
    const std::uint64_t computed = answers.versionComputations();
    EXPECT_EQ(keptVersions(), freshVersions());
    EXPECT_GT(answers.versionComputations(), computed) << "the group met by the failure is asked again";
    static_cast<void>(first);
}

TEST_F(KeptAnswersTest, OneTasksChangeRerunsOnlyItsOwnCalls)
{
    kept();
    const std::uint64_t cold = answers.applications();
    EXPECT_EQ(kept(), fresh());
    EXPECT_EQ(answers.applications(), cold) << "nothing changed, nothing ran";

    // A title is nothing the rules read.
    s.edit([&](AssignmentState& n) { change(n, tasks[1], [](TaskRecord& r) { r.title = "新标题"; }); });
    EXPECT_EQ(kept(), fresh());
    EXPECT_EQ(answers.applications(), cold);

    // At most its relations bucket, its task group's rounds and its
    // deliverable's (one call when both hand the rule the same records).
    for (const std::string& id : {tasks[1], tasks[2]}) {
        // Read anew for each task, since the calls run for the first one stay in the count.
        const std::uint64_t before = answers.applications();
        s.edit([&](AssignmentState& n) { change(n, id, [](TaskRecord& r) { r.assignment->capturedAt += 1000; }); });
        kept();
        // The capture time is read by both relations and rounds, so fewer than two calls would
        // mean an outdated answer was reused; more than three would mean that calls of unrelated
        // records ran too.
        EXPECT_GE(answers.applications(), before + 2) << id;
        EXPECT_LE(answers.applications(), before + 3) << id;
    }
}

TEST_F(KeptAnswersTest, AnswersOfRecordsGoneAreDropped)
{
    kept();
    const std::size_t answersBefore = answers.keptAnswers();
    EXPECT_EQ(answers.keptRecords(), tasks.size());
    for (int round = 0; round < 3; ++round) {
        s.edit([&](AssignmentState& n) {
            // The additions are 1,000, 2,000 and 3,000, so the capture stands at +1,000, +3,000
            // and +6,000 in turn. Each time is new and needs new answers, while the order among
            // the captures, a minute apart, stays the same.
            change(n, tasks[1], [&](TaskRecord& r) { r.assignment->capturedAt += 1000 * (round + 1); });
        });
        kept();
    }
    // Three changes leave as many answers as before: those for the earlier capture times were
    // dropped when the new ones came, so the store of answers does not grow with each edit.
    EXPECT_EQ(answers.keptAnswers(), answersBefore);
    EXPECT_EQ(answers.keptRecords(), tasks.size());
    s.edit([&](AssignmentState& n) {
        for (const std::string& id : tasks)
            n.records.erase(id);
    });
    kept();
    EXPECT_EQ(answers.keptRecords(), 0u);
    // One relations call for the catalog alone, one rounds call per deliverable.
    EXPECT_EQ(answers.keptAnswers(), 3u);
}

} // namespace
} // namespace corvane
