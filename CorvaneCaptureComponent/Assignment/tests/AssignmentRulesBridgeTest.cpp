// The rule bridge against small scripts written per test into a temp folder
// beside the real call helper: loading, every failure, reloading after a fix,
// per-thread engines, and the argument text reaching the scripts unchanged.

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"
#include "platform/ResourceBundle.h"
#include "tests/support/ScopedEnvironment.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace corvane {
namespace {

namespace fs = std::filesystem;

// The order of these names is the load order that the tests expect. writeScripts fills them by
// index: the first script must declare `order` before the next three push to it, and the last one
// holds the engine under test.
const char* const kScriptNames[] = {
    "request-policy-data.js", "title-lexicon.js", "title-generator.js", "request-policy.js", "assignment.js",
};
// Kept apart from the five scripts because it is the real helper, copied from the resource tree
// and not written by writeScripts. It sits in the same folder as the scripts, and one test
// overwrites it to see loading fail.
const char* const kCallHelperName = "rules-invoker.js";

// An engine whose entries echo or count, built from the five files: the first
// four each leave a mark so the test can see they were joined in order.
const char* const kEchoEngine = R"JS(
var calls = 0;
var AssignmentEngine = {
    normalized: function (text) { return text; },
    matchKey: function () { return order.join(","); },
    acceptedDemand: function () { calls += 1; return calls; },
    sameScreenshotRound: function () { "use strict"; return this === undefined; },
    valid: function () { return arguments.length; },
    recent: function () { return JSON.stringify(Array.prototype.slice.call(arguments)); },
    resolve: function () { return undefined; },
    reviveIfCompleted: function () { return null; },
    rounds: function () { return { not: "a list" }; },
    candidates: function () { throw new Error("candidates exploded"); },
    relations: function () { return [{ requesterID: "R", projectID: "P", sourceEventID: "E", effectiveAt: 1, seq: 2 }]; },
    creationResolution: function () { return { materialID: "M" }; },
};
)JS";

// Gives each test a temp folder of its own, holding the real call helper, four marking scripts, an
// engine script and a source over that folder. The source reads nothing while it is built, so a
// test may replace any script up to its first successful call through rules(). After that the text
// is kept, and changes on disk no longer reach that source.
class RulesBridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on a
        // folder that was not created.
        ASSERT_TRUE(m_folder.isValid());
        const std::optional<fs::path> resources = resourceFolder();
        ASSERT_TRUE(resources) << "CORVANE_RESOURCES names the resource tree";
        fs::copy_file(*resources / "Rules" / kCallHelperName, root() / kCallHelperName);
        writeScripts(kEchoEngine);
        m_rules = std::make_shared<const RulesSource>(root());
    }

    fs::path root() const { return fs::path(m_folder.path().toStdString()); }

    // Replaces the whole file. Binary mode keeps the bytes as given, which the check on line feeds
    // and the invalid UTF-8 script rely on. The stream is a temporary, so it is flushed and closed
    // at the end of the statement, before a following call can read the file.
    void writeFile(const std::string& name, const std::string& content)
    {
        std::ofstream(root() / name, std::ios::binary | std::ios::trunc) << content;
    }
    // Returns the raw bytes, so that a test can delete a script and later put back exactly what
    // was there. A file that cannot be opened reads as an empty string.
    std::string readFile(const std::string& name) const
    {
        std::ifstream in(root() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Only the engine differs between tests. The first four scripts end without a line feed, so
    // any line feed found between them in the joined text was put there by the source.
    void writeScripts(const std::string& engine)
    {
        writeFile(kScriptNames[0], "var order = ['data'];");
        writeFile(kScriptNames[1], "order.push('lexicon');");
        writeFile(kScriptNames[2], "order.push('titles');");
        writeFile(kScriptNames[3], "order.push('policy');");
        writeFile(kScriptNames[4], engine);
    }

    // The fixture's scripts as a fresh source: read on first use, then kept.
    const RulesSource& rules() const { return *m_rules; }
    // The shortest round trip through the bridge, used wherever a test only needs to know whether
    // a call works. What comes back depends on the engine in place: the echo engine returns the
    // text itself, the recording engine ignores it and returns the arguments it kept last.
    std::string echo(std::string_view text) const { return AssignmentRules::normalized(rules(), text); }

    // Deletes the folder with its contents when the fixture goes. The source is declared after it
    // and is therefore released first.
    QTemporaryDir m_folder;
    std::shared_ptr<const RulesSource> m_rules;
};

TEST_F(RulesBridgeTest, ReadsTheFiveScriptsOfItsFolderInOrderJoinedByLineFeeds)
{
    // Five files give four names, because the engine script reads `order` but adds no mark of its
    // own.
    EXPECT_EQ(AssignmentRules::matchKey(rules(), "x"), "data,lexicon,titles,policy");
    const auto source = rules().text();
    // 45 is the length of the first two scripts with a line feed after each: 21 + 1 + 22 + 1.
    EXPECT_EQ(source->substr(0, 45), "var order = ['data'];\norder.push('lexicon');\n");
    EXPECT_EQ(source->back(), '\n'); // the engine file's own last character, nothing added
}

TEST_F(RulesBridgeTest, ArgumentsReachTheScriptUnchanged)
{
    // Gathers characters that break careless quoting: quotes, backslashes, the line separator
    // U+2028, which older JavaScript did not allow inside a string literal, script and comment
    // markers, and a character that needs two UTF-16 units.
    const std::string tricky = "say \"hi\" \\ back\\slash \xE2\x80\xA8 line </script> <!-- / 中文 \xF0\x9F\x98\x80";
    EXPECT_EQ(echo(tricky), tricky);
    EXPECT_EQ(echo(""), "");
    // Source text around the argument cannot be closed from inside it.
    EXPECT_EQ(echo("\"]);throw 1;//"), "\"]);throw 1;//");
}

TEST_F(RulesBridgeTest, ArgumentArrayIsCompactWithSlashesEscapedAndAbsentTextAsNull)
{
    RuleArguments args;
    // Each call appends one element and returns the builder, so the array follows the order of the
    // calls. The absent text keeps its place as null; dropping it would shift every later argument
    // by one.
    args.text("a/b").optionalText(std::nullopt).flag(true).integer(-7);
    EXPECT_EQ(args.arrayText(), "[\"a\\/b\",null,true,-7]");
    EXPECT_EQ(RuleArguments().arrayText(), "[]");

    // The scripts see the elements as separate arguments.
    RuleArguments three;
    three.text("x").optionalText(std::nullopt).flag(false);
    // `valid` answers arguments.length, so 3 shows that the array is spread into separate
    // arguments and that the null still counts as one.
    EXPECT_EQ(AssignmentRules::call<std::int64_t>(rules(), "valid", three), 3);
    EXPECT_EQ(AssignmentRules::call<std::string>(rules(), "recent", three), "[\"x\",null,false]");
}

TEST_F(RulesBridgeTest, EntryIsAppliedWithoutReceiver)
{
    // The fixture function is strict, so it sees undefined when it is called without a receiver.
    // Called as a method of AssignmentEngine it would see that object and answer false.
    EXPECT_TRUE(AssignmentRules::sameScreenshotRound(rules(), 1, 2)); // the fixture answers `this === undefined`
}

TEST_F(RulesBridgeTest, ScriptsSeeNoObjectOfTheSystem)
{
    // typeof gives "undefined" for a name that was never declared and does not throw, so all seven
    // names can be probed in one call. The answer must therefore hold seven entries.
    writeScripts("var AssignmentEngine = { normalized: function () {"
                 "  return [typeof Qt, typeof console, typeof print, typeof qsTr, typeof XMLHttpRequest,"
                 "          typeof require, typeof process].join(','); } };");
    EXPECT_EQ(echo(""), "undefined,undefined,undefined,undefined,undefined,undefined,undefined");
}

TEST_F(RulesBridgeTest, RecordsTravelInTheirOwnJsonForm)
{
    // The script answers with only five keys. The optional materialID is missing from them and
    // arrives as an empty optional, not as a failure.
    const auto relations = AssignmentRules::call<std::vector<VeskRelation>>(rules(), "relations", RuleArguments());
    ASSERT_EQ(relations.size(), 1u);
    EXPECT_EQ(relations[0].sourceEventID, "E");
    EXPECT_EQ(relations[0].seq, 2);
    EXPECT_FALSE(relations[0].materialID.has_value());
}

// Every entry keeps the arguments it was applied to; "normalized" hands the last
// ones back as JSON, so a test can see exactly what each typed entry sent.
const char* const kRecordingEngine = R"JS(
var last = null;
function keep(answer) { return function () { last = Array.prototype.slice.call(arguments); return answer; }; }
var assignment = { capturedAt: 0, captureSeq: 0, timezoneOffset: 0, source: "unassigned", reason: "r",
                   locks: [], revision: 0, relationSeq: 0, clockWarning: false };
var AssignmentEngine = {
    processOCR: keep({ assignment: assignment, detail: "", needsReview: false, reviewReasons: [],
                       targetResolved: false, ruleVersion: "1", vocabularyVersion: "1" }),
    creationResolution: keep({ kind: "create" }),
    reviveIfCompleted: keep(null),
    valid: keep(true),
    relations: keep([]),
    recent: keep({}),
    candidates: keep([]),
    resolve: keep(assignment),
    rounds: keep([]),
    normalized: function () { return JSON.stringify(last); },
    matchKey: keep("k"),
    acceptedDemand: keep(false),
    sameScreenshotRound: keep(true),
};
)JS";

// Builds the three kinds of record that the filter in `rounds` has to tell apart: assigned to a
// material, assigned without a material, and not assigned at all. With withAssignment false the
// materialID argument is ignored.
TaskRecord recordWithMaterial(const char* id, std::optional<std::string> materialID, bool withAssignment = true)
{
    TaskRecord r;
    r.id = id;
    if (withAssignment) {
        r.assignment = CaptureAssignment::forNewCapture(5, 1, 0, false);
        r.assignment->materialID = std::move(materialID);
    }
    return r;
}

TEST_F(RulesBridgeTest, TypedEntriesSendTheirArgumentsInOrder)
{
    writeScripts(kRecordingEngine);
    // Reads back what the typed call just before it sent. `normalized` is the one entry not
    // wrapped in keep, so asking does not overwrite `last`. It works because calls on one thread
    // share one engine and its globals.
    auto sent = [this] { return QJsonDocument::fromJson(QByteArray::fromStdString(echo(""))).array(); };
    // A QJsonDocument holds only an object or an array, so any other value is wrapped in a
    // one-element array to make it printable. QJsonObject keeps its keys sorted, which is why the
    // expected texts below list them alphabetically.
    auto text = [](const QJsonValue& v) {
        return v.isObject() ? QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact).toStdString()
                            : QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString();
    };
    const AssignmentCatalog catalog;
    // The values differ from each other so that a mix-up shows: 3 is looked for under captureSeq
    // and 28800 under timezoneOffset further down.
    const CaptureAssignment assignment = CaptureAssignment::forNewCapture(7, 3, 28800, false);
    const std::vector<VeskRelation> relations = {VeskRelation{"R", "P", std::nullopt, "E", 1, 2, std::nullopt}};

    // The project, name, requester and reuse flag are folded into one object, so the script
    // receives three arguments: that object, the catalog and the relations.
    AssignmentRules::creationResolution(rules(), "P", "海报", std::nullopt, true, catalog, relations);
    QJsonArray args = sent();
    ASSERT_EQ(args.size(), 3);
    EXPECT_EQ(text(args[0]), R"({"name":"海报","projectID":"P","requesterID":null,"reuseExisting":true})")
        << "no requester is sent as null, not left out";
    EXPECT_TRUE(args[1].toObject().contains("projects"));
    EXPECT_EQ(args[2].toArray().at(0).toObject().value("sourceEventID"), "E");

    // With both ids absent the call still sends four arguments, with null in the first and last
    // place. The second call fills them with different ids to show which parameter lands where.
    AssignmentRules::recent(rules(), std::nullopt, catalog, relations, std::nullopt);
    args = sent();
    ASSERT_EQ(args.size(), 4);
    EXPECT_TRUE(args[0].isNull() && args[3].isNull()) << text(args[0]) << text(args[3]);
    EXPECT_TRUE(args[1].isObject() && args[2].isArray());
    AssignmentRules::recent(rules(), std::string("R"), catalog, relations, std::string("P"));
    args = sent();
    EXPECT_EQ(args[0], "R");
    EXPECT_EQ(args[3], "P");

    // Only records assigned to the material travel, in their order; none is an empty list.
    const std::vector<TaskRecord> records = {recordWithMaterial("C1", std::string("M1")),
                                             recordWithMaterial("C2", std::string("M2")),
                                             recordWithMaterial("C3", std::nullopt),
                                             recordWithMaterial("C4", std::nullopt, false),
                                             recordWithMaterial("C5", std::string("M1"))};
    AssignmentRules::rounds(rules(), records, "M1");
    args = sent();
    ASSERT_EQ(args.size(), 2);
    // Of the five records two are left: C2 belongs to another material, C3 has an assignment
    // without a material, and C4 has no assignment.
    ASSERT_EQ(args[0].toArray().size(), 2);
    EXPECT_EQ(args[0].toArray().at(0).toObject().value("id"), "C1");
    EXPECT_EQ(args[0].toArray().at(1).toObject().value("id"), "C5");
    EXPECT_EQ(args[1], "M1");
    AssignmentRules::rounds(rules(), records, "M9");
    EXPECT_EQ(sent().at(0).toArray().size(), 0);

    // Unlike `rounds`, this entry does not filter, so the same five records all arrive.
    AssignmentRules::relations(rules(), records, catalog);
    args = sent();
    ASSERT_EQ(args.size(), 2);
    EXPECT_EQ(args[0].toArray().size(), 5) << "every record, with or without assignment";
    EXPECT_TRUE(args[1].toObject().contains("relations"));

    const DemandEvent event{"M1", "C1", "USER_CONFIRMED", "2026-03-01T08:15:30.250Z", true};
    // The event is sent under key names of its own: "M1" goes out as deliverableId and "C1" as
    // triggerTaskId. Both entries that take an event must produce this same text.
    const char* eventText = R"({"deliverableId":"M1","realDemand":true,"timestamp":"2026-03-01T08:15:30.250Z",)"
                            R"("triggerDecisionStatus":"USER_CONFIRMED","triggerTaskId":"C1"})";
    AssignmentRules::acceptedDemand(rules(), event);
    args = sent();
    ASSERT_EQ(args.size(), 1);
    EXPECT_EQ(text(args[0]), eventText);
    // The empty list in the last place must arrive as an empty array and the empty text as an
    // empty string; neither may turn into null.
    AssignmentRules::reviveIfCompleted(rules(), "", event, {});
    args = sent();
    ASSERT_EQ(args.size(), 3);
    EXPECT_EQ(args[0], "");
    EXPECT_EQ(text(args[1]), eventText);
    EXPECT_EQ(args[2], QJsonArray());

    // The empty text and the false flag are real values and must fill the fourth and fifth place
    // as they are.
    AssignmentRules::resolve(rules(), assignment, catalog, relations, "", false);
    args = sent();
    ASSERT_EQ(args.size(), 5);
    EXPECT_EQ(args[0].toObject().value("captureSeq"), 3);
    EXPECT_TRUE(args[1].isObject() && args[2].isArray());
    EXPECT_EQ(args[3], "");
    EXPECT_EQ(args[4], false);

    AssignmentRules::candidates(rules(), assignment, catalog, relations);
    args = sent();
    ASSERT_EQ(args.size(), 3);
    EXPECT_EQ(args[0].toObject().value("timezoneOffset"), 28800);

    AssignmentRules::valid(rules(), VeskMaterial{"M1", "P", "n", {}, true, false, {}, {}, {}, {}, {}, {}, {}}, catalog);
    args = sent();
    ASSERT_EQ(args.size(), 2);
    EXPECT_EQ(args[0].toObject().value("id"), "M1");
    EXPECT_TRUE(args[1].toObject().contains("materials"));

    AssignmentRules::matchKey(rules(), "名/称");
    EXPECT_EQ(sent(), (QJsonArray{"名/称"}));
    AssignmentRules::sameScreenshotRound(rules(), 1000, 2000);
    EXPECT_EQ(sent(), (QJsonArray{1000, 2000}));

    TitleContext context{"C1", "旧标题", true, TitleContext::kTriggerOCR, {}};
    // The record leaves its optional fields unset. The expected text below shows them as explicit
    // nulls, so the script always finds the keys.
    context.records.push_back(TitleContextRecord{"C4", "t", std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0});
    AssignmentRules::processOCR(rules(), QJsonObject{{"messages", QJsonArray{"a"}}}, assignment, catalog, relations,
                                context);
    args = sent();
    ASSERT_EQ(args.size(), 5);
    EXPECT_EQ(args[0].toObject().value("messages"), QJsonArray{"a"});
    EXPECT_EQ(args[1].toObject().value("captureSeq"), 3);
    EXPECT_TRUE(args[2].toObject().contains("requesters"));
    EXPECT_EQ(args[3].toArray().size(), 1);
    EXPECT_EQ(text(args[4]),
              R"({"captureID":"C1","existingTitle":"旧标题","records":[{"captureID":"C4","capturedAt":null,)"
              R"("materialID":null,"projectID":null,"requesterID":null,"timezoneOffset":0,"title":"t"}],)"
              R"("titleEditedManually":true,"trigger":"OCR"})");
}

// One way an answer can be bad. The call is expected to throw a RulesError whose message contains
// the given fragment; the rest of the wording stays free.
struct FailureRow {
    const char* name;
    std::function<void()> call;
    const char* expectedInMessage;
};

TEST_F(RulesBridgeTest, EveryBadAnswerIsARulesFailure)
{
    // Most rows rely on the echo engine answering wrongly on purpose, such as an object from
    // `rounds` or a creation decision without its kind. The last row asks for "toString", which
    // every JavaScript object inherits: finding a function under a name is not enough, the name
    // must also be a known entry.
    const std::vector<FailureRow> rows = {
        {"entry returns undefined",
         [this] { AssignmentRules::resolve(rules(), CaptureAssignment{}, AssignmentCatalog{}, {}, "", false); },
         "no JSON value"},
        {"entry throws", [this] { AssignmentRules::candidates(rules(), CaptureAssignment{}, AssignmentCatalog{}, {}); },
         "candidates exploded"},
        {"object where a list is due",
         [this] { AssignmentRules::call<std::vector<MaterialRound>>(rules(), "rounds", RuleArguments()); },
         "wrong shape"},
        {"null where the result is not optional",
         [this] { AssignmentRules::call<WorkflowRevival>(rules(), "reviveIfCompleted", RuleArguments()); },
         "wrong shape"},
        {"required key missing",
         [this] { AssignmentRules::call<CreationDecision>(rules(), "creationResolution", RuleArguments()); }, "kind"},
        {"number where a text is due",
         [this] { AssignmentRules::call<std::string>(rules(), "acceptedDemand", RuleArguments()); }, "wrong shape"},
        {"unknown entry name", [this] { AssignmentRules::call<std::string>(rules(), "toString", RuleArguments()); },
         "unknown entry"},
    };
    for (const auto& row : rows) {
        try {
            row.call();
            // A non-fatal failure, so the remaining rows still run. Only RulesError is caught; an
            // exception of another type would leave the loop and fail the whole test.
            ADD_FAILURE() << row.name << ": no failure";
        } catch (const RulesError& error) {
            EXPECT_NE(std::string(error.what()).find(row.expectedInMessage), std::string::npos) << row.name << ": " << error.what();
        }
    }
    // An optional result takes null as absent.
    EXPECT_FALSE(AssignmentRules::call<std::optional<WorkflowRevival>>(rules(), "reviveIfCompleted", RuleArguments())
                     .has_value());
}

TEST_F(RulesBridgeTest, MissingEntryFails)
{
    writeScripts("var AssignmentEngine = { normalized: function (t) { return t; } };");
    // A successful call first shows that the incomplete engine loads. The missing entry is
    // reported only when it is asked for.
    EXPECT_EQ(echo("ok"), "ok");
    EXPECT_THROW(AssignmentRules::matchKey(rules(), "x"), RulesError);
}

TEST_F(RulesBridgeTest, MissingEngineObjectFails)
{
    writeScripts("var SomethingElse = {};");
    EXPECT_THROW(echo("x"), RulesError);
}

TEST_F(RulesBridgeTest, MissingScriptFailsEveryCallUntilItIsBack)
{
    for (const char* name : {"title-lexicon.js", kCallHelperName}) {
        SCOPED_TRACE(name);
        const std::string text = readFile(name);
        // Built while the file is still there, yet the calls below fail, because the source opens
        // its files at the first call and not on construction. A new source per round also keeps
        // the two file names independent of each other.
        const RulesSource source(root());
        fs::remove(root() / name);
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                AssignmentRules::normalized(source, "x");
                ADD_FAILURE() << "attempt " << attempt << ": no failure";
            } catch (const RulesError& error) {
                // Compares the whole text, so the message must name the full path of the file that
                // is missing.
                EXPECT_EQ(error.text(), "assignment rules: cannot read " + (root() / name).string());
            }
        }
        writeFile(name, text);
        EXPECT_EQ(AssignmentRules::normalized(source, "x"), "x"); // read again: a failed read was not kept
    }
}

TEST_F(RulesBridgeTest, CallHelperThatGivesNoFunctionFails)
{
    // Three ways to give no function: a value that is not callable, an exception while running,
    // and source that does not parse.
    for (const char* helper : {"42", "throw new Error('no helper');", "(function ("}) {
        SCOPED_TRACE(helper);
        writeFile(kCallHelperName, helper);
        const RulesSource source(root());
        EXPECT_THROW(AssignmentRules::normalized(source, "x"), RulesError);
        // A helper that fails leaves no trace: the load is not counted as an evaluation and no
        // engine is kept for this source.
        EXPECT_EQ(source.evaluationCount(), 0u);
        EXPECT_EQ(source.engineCount(), 0u);
    }
}

TEST_F(RulesBridgeTest, ScriptThatCannotBeReadIsARulesFailure)
{
    // A folder where a script belongs opens but cannot be read.
    fs::remove(root() / "title-lexicon.js");
    fs::create_directory(root() / "title-lexicon.js");
    // The same source is used before and after the repair, so a failed read must leave it able to
    // read again.
    EXPECT_THROW(echo("x"), RulesError);
    fs::remove(root() / "title-lexicon.js");
    writeFile("title-lexicon.js", "order.push('lexicon');");
    EXPECT_EQ(echo("x"), "x");
}

// One case for rulesFolder, with the expected result in `folder`. A locator without a value means
// unset, and only then do the resources count: "/res" gives "/res/Rules". Without either, the
// result has no value.
struct LocatorRow {
    const char* name;
    std::optional<std::string> locator;
    std::optional<fs::path> resources;
    std::optional<fs::path> folder;
};

TEST(RulesFolderTest, TheLocatorNamesAFileBesideTheScriptsElseTheResourcesHoldThem)
{
    // These paths need not exist, since only the path text is worked on. Trailing slashes go first
    // and then the last component: "a/rules/" becomes "a/rules" and then "a". The root has nothing
    // to lose and stays "/".
    const std::vector<LocatorRow> rows = {
        {"a file", "/x/rules/assignment.js", fs::path("/res"), fs::path("/x/rules")},
        {"a folder written with a slash", "a/rules/", fs::path("/res"), fs::path("a")},
        {"a name with two slashes", "a//", fs::path("/res"), fs::path(".")},
        {"a bare name", "assignment.js", fs::path("/res"), fs::path(".")},
        {"an empty value", "", fs::path("/res"), fs::path(".")},
        {"the root", "/", std::nullopt, fs::path("/")},
        {"a file, no resources", "/x/y.js", std::nullopt, fs::path("/x")},
        {"unset, resources", std::nullopt, fs::path("/res"), fs::path("/res/Rules")},
        {"unset, no resources", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const LocatorRow& row : rows)
        EXPECT_EQ(AssignmentRules::rulesFolder(row.locator, row.resources), row.folder) << row.name;
}

TEST_F(RulesBridgeTest, LocatorLosesItsLastComponentEvenWithATrailingSlash)
{
    // "<dir>/" names the folder <dir>, so the scripts are read from the folder
    // above it, like "<dir>/anything" reads from <dir>.
    fs::create_directories(root() / "inner");
    // The folder "inner" is empty and the scripts lie in root(), so a successful call proves that
    // the parent was read.
    for (const char* slashes : {"/", "//"}) {
        const RulesSource located(AssignmentRules::rulesFolder((root() / "inner").string() + slashes, std::nullopt));
        EXPECT_EQ(AssignmentRules::normalized(located, "beside"), "beside") << slashes;
    }
}

TEST_F(RulesBridgeTest, ScriptThatIsNotUtf8Fails)
{
    // The byte C3 opens a two-byte UTF-8 sequence, but 28 is not a continuation byte, so the file
    // cannot be decoded.
    writeFile("request-policy.js", "order.push('\xC3\x28');");
    EXPECT_THROW(echo("x"), RulesError);
}

TEST_F(RulesBridgeTest, NoLocatorAndNoResourceFolderFailsAtEveryUseNotBefore)
{
    // Having no folder is not an error while the source is built. It is reported by each call, and
    // the message names the variable that could have been set.
    const RulesSource nowhere(AssignmentRules::rulesFolder(std::nullopt, std::nullopt));
    EXPECT_FALSE(nowhere.folder());
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            AssignmentRules::normalized(nowhere, "x");
            ADD_FAILURE() << "attempt " << attempt << ": no failure";
        } catch (const RulesError& error) {
            EXPECT_STREQ(error.what(),
                         "assignment rules: no rules folder: CORVANE_ASSIGNMENT_RULES is not set and "
                         "no resource folder was found");
        }
    }
}

TEST_F(RulesBridgeTest, ResourceFolderIsUsedWithoutLocator)
{
    fs::create_directories(root() / "res" / "Rules");
    for (const char* name : kScriptNames)
        fs::copy_file(root() / name, root() / "res" / "Rules" / name);
    // The helper has to be copied as well, because it is looked for in the same folder as the
    // scripts.
    fs::copy_file(root() / kCallHelperName, root() / "res" / "Rules" / kCallHelperName);
    const RulesSource bundled(AssignmentRules::rulesFolder(std::nullopt, root() / "res"));
    EXPECT_EQ(AssignmentRules::normalized(bundled, "via bundle"), "via bundle");
}

TEST(ResourceBundleTest, FindsTheResourcesOfThisCheckoutWithoutEnvironment)
{
    // The lambda limits how long the variable is unset: the result is computed first, then the
    // guard goes out of scope and restores the environment before anything is checked.
    const auto folder = [] {
        const test_support::ScopedEnvironment unset("CORVANE_RESOURCES", std::nullopt);
        return resourceFolder();
    }();
    ASSERT_TRUE(folder.has_value());
    EXPECT_TRUE(fs::exists(*folder / "Rules" / "assignment.js")) << folder->string();
}

TEST(ResourceBundleTest, AFolderNamedThatIsNotThereIsAFailureNamingIt)
{
    const std::string missing = "/nonexistent/corvane-resources";
    const ResourceLookup lookup = [&] {
        const test_support::ScopedEnvironment named("CORVANE_RESOURCES", missing);
        return lookUpResources();
    }();
    EXPECT_FALSE(lookup.folder);
    // A folder that was named but is missing is reported with its path; the lookup does not fall
    // back to the checkout's resources, although the previous test finds them there.
    EXPECT_EQ(lookup.failure, "could not load resource bundle: from " + missing);
    EXPECT_TRUE(lookUpResources().failure.empty()) << "found again once restored";
}

TEST_F(RulesBridgeTest, SyntaxErrorFailsEveryFirstCallAndCachesNoEngine)
{
    // The closing brace of the object literal is missing, so the engine script cannot be parsed at
    // all.
    writeScripts("var AssignmentEngine = { normalized: function (t) { return t; } ;");
    EXPECT_THROW(echo("x"), RulesError);
    EXPECT_THROW(echo("x"), RulesError);
    // A second thread has to load for itself and meets the same error. No attempt counts as an
    // evaluation, so the count below stays at 0.
    std::thread other([this] { EXPECT_THROW(echo("x"), RulesError); });
    other.join();
    EXPECT_EQ(rules().evaluationCount(), 0u);
}

TEST_F(RulesBridgeTest, ExceptionWhileLoadingFailsEvenForAThrownNonError)
{
    // The engine object is complete by the time of the throw, and the thrown value is a plain
    // number. Looking only for the object, or only for an Error, would miss the failure.
    writeScripts("var AssignmentEngine = { normalized: function (t) { return t; } }; throw 5;");
    EXPECT_THROW(echo("x"), RulesError);
}

TEST_F(RulesBridgeTest, ScriptsThatReplaceJsonCannotChangeTheCallingConvention)
{
    // The scripts swap out JSON.parse and JSON.stringify while they load. If the bridge looked
    // them up at call time, the answer would be "hijacked"; "plain!" shows that argument and
    // result passed through the original functions.
    writeScripts("var AssignmentEngine = { normalized: function (t) { return t + '!'; } };"
                 "JSON.parse = function () { return ['hijacked']; };"
                 "JSON.stringify = function () { return '\"hijacked\"'; };");
    EXPECT_EQ(echo("plain"), "plain!");
}

TEST_F(RulesBridgeTest, EachThreadEvaluatesTheScriptsOnceAndKeepsItsEngine)
{
    // The fixture's acceptedDemand counts calls in the engine's own global state.
    EXPECT_EQ(AssignmentRules::call<std::int64_t>(rules(), "acceptedDemand", RuleArguments()), 1);
    EXPECT_EQ(AssignmentRules::call<std::int64_t>(rules(), "acceptedDemand", RuleArguments()), 2);

    // Each thread writes only to its own list, and the lists are read after both joins, so no lock
    // is needed.
    std::vector<std::int64_t> seen[2];
    std::thread threads[2];
    for (int t = 0; t < 2; ++t) {
        threads[t] = std::thread([this, &seen, t] {
            for (int i = 0; i < 3; ++i)
                seen[t].push_back(AssignmentRules::call<std::int64_t>(rules(), "acceptedDemand", RuleArguments()));
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int t = 0; t < 2; ++t)
        EXPECT_EQ(seen[t], (std::vector<std::int64_t>{1, 2, 3})) << "thread " << t;
    // Eight calls were made on three threads, and the scripts were evaluated once per thread: 3.
    EXPECT_EQ(rules().evaluationCount(), 3u);

    // The source was read once: a thread started after the files are gone still works.
    fs::remove(root() / "assignment.js");
    // The new thread still has to evaluate the scripts, but it does so from the text the source
    // already holds.
    std::thread late([this] { EXPECT_EQ(echo("late"), "late"); });
    late.join();
}

TEST_F(RulesBridgeTest, EachSourceKeepsItsOwnEngineOnEachThread)
{
    // acceptedDemand counts in the engine's globals, so 1 means a fresh engine.
    auto count = [](const RulesSource& source) {
        return AssignmentRules::call<std::int64_t>(source, "acceptedDemand", RuleArguments());
    };
    EXPECT_EQ(count(rules()), 1);
    EXPECT_EQ(count(rules()), 2);
    {
        const RulesSource sameFolder(root());
        EXPECT_NE(sameFolder.id(), rules().id());
        EXPECT_EQ(count(sameFolder), 1) << "a new source is a new load, even over the same folder";
        EXPECT_EQ(sameFolder.evaluationCount(), 1u);
    }
    // A source made at the very address of the last one is still another source.
    std::optional<RulesSource> slot;
    // An optional stores its value inside itself, so a second emplace destroys the old source and
    // builds the next one at the same address. The assertion on the address below makes sure that
    // this is the case being tested.
    slot.emplace(root());
    EXPECT_EQ(count(*slot), 1);
    EXPECT_EQ(count(*slot), 2);
    const RulesSource* const first = &*slot;
    slot.emplace(root());
    ASSERT_EQ(&*slot, first);
    EXPECT_EQ(count(*slot), 1) << "the engine follows the source, not its address";
    EXPECT_EQ(count(rules()), 3) << "running other sources left this one's engine as it was";
    EXPECT_EQ(rules().evaluationCount(), 1u);
    EXPECT_EQ(rules().engineCount(), 1u);
}

TEST_F(RulesBridgeTest, AnEngineGoesWithItsThread)
{
    auto count = [this] { return AssignmentRules::call<std::int64_t>(rules(), "acceptedDemand", RuleArguments()); };
    EXPECT_EQ(count(), 1);
    std::thread worker([&] {
        EXPECT_EQ(count(), 1);
        // One engine is the main thread's and one is the worker's. The count is taken while the
        // worker still runs, as its engine is gone once join returns.
        EXPECT_EQ(rules().engineCount(), 2u);
    });
    worker.join();
    EXPECT_EQ(rules().engineCount(), 1u) << "the worker's engine went as the worker ended";

    // The next thread (which may well reuse the worker's thread storage) gets
    // an engine of its own.
    std::thread later([&] { EXPECT_EQ(count(), 1); });
    later.join();
    EXPECT_EQ(rules().engineCount(), 1u);
    EXPECT_EQ(count(), 2) << "the main thread kept its engine throughout";
    // The main thread, the worker and the later thread each evaluated once. This count only grows,
    // while engineCount falls again when a thread ends.
    EXPECT_EQ(rules().evaluationCount(), 3u);
}

// A source destroyed on one thread destroys only that thread's engine of it;
// a thread still running keeps its own until its next call or its end, so no
// engine is ever destroyed on a thread other than its own.
TEST_F(RulesBridgeTest, EachThreadDestroysItsOwnEngines)
{
    auto count = [](const RulesSource& source) {
        return AssignmentRules::call<std::int64_t>(source, "acceptedDemand", RuleArguments());
    };
    // Held in an optional so that the test can destroy the source at a chosen moment while the
    // worker is still alive.
    std::optional<RulesSource> source(std::in_place, root());
    // enginesAlive belongs to the class and not to one source, so the checks compare against this
    // starting value and not against fixed numbers.
    const std::size_t before = RulesSource::enginesAlive();
    EXPECT_EQ(count(*source), 1);
    ASSERT_EQ(RulesSource::enginesAlive(), before + 1);

    std::mutex mutex;
    std::condition_variable changed;
    // The steps pass control back and forth: the worker announces built and calledAgain, the main
    // thread announces sourceGone. Each side waits for an exact step, so no step may be passed
    // over before the other side has seen it.
    enum class Step { start, built, sourceGone, calledAgain } step = Step::start;
    auto moveTo = [&](Step next) {
        std::lock_guard lock(mutex);
        step = next;
        changed.notify_all();
    };
    // Checking the step under the lock covers both a wake-up without cause and a step that was
    // reached before the wait began.
    auto await = [&](Step wanted) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return step == wanted; });
    };
    // Written by the worker before it announces calledAgain and read by the main thread after
    // waiting for that step, so the mutex orders the two accesses.
    std::size_t afterSecondCall = 0;
    std::thread worker([&] {
        EXPECT_EQ(count(*source), 1);
        moveTo(Step::built);
        await(Step::sourceGone);
        // Its engine of the gone source goes here; one of rules() comes.
        EXPECT_EQ(count(rules()), 1);
        afterSecondCall = RulesSource::enginesAlive();
        moveTo(Step::calledAgain);
    });
    await(Step::built);
    ASSERT_EQ(RulesSource::enginesAlive(), before + 2);
    // The worker is waiting for sourceGone by now and is not using the source. The reset takes the
    // main thread's engine along, so the count goes from before + 2 to before + 1.
    source.reset();
    EXPECT_EQ(RulesSource::enginesAlive(), before + 1) << "only the main thread's engine went here";
    moveTo(Step::sourceGone);
    await(Step::calledAgain);
    // The worker's second call dropped its engine of the destroyed source and built one for
    // rules(): one less and one more leaves before + 1.
    EXPECT_EQ(afterSecondCall, before + 1);
    worker.join();
    EXPECT_EQ(RulesSource::enginesAlive(), before) << "the worker's engine of rules() went with it";
}

} // namespace
} // namespace corvane

int main(int argc, char** argv)
{
    // Created before the tests start and destroyed after RUN_ALL_TESTS has returned, so it is
    // there for every engine that a test builds.
    QCoreApplication app(argc, argv); // the JavaScript engine needs one
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
