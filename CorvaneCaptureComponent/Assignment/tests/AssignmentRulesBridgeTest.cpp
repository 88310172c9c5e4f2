// The rule bridge against small scripts written per test into a temp folder:
// loading, every failure, reloading after a fix, per-thread engines, and the
// argument text reaching the scripts unchanged.

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "platform/ResourceBundle.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace corvane {
namespace {

namespace fs = std::filesystem;

const char* const kScriptNames[] = {
    "request-policy-data.js", "title-lexicon.js", "title-generator.js", "request-policy.js", "assignment.js",
};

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

class RulesBridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        writeScripts(kEchoEngine);
        setenv("CORVANE_ASSIGNMENT_RULES", (root() / "locator-need-not-exist.txt").c_str(), 1);
        AssignmentRules::resetForTesting();
    }

    void TearDown() override
    {
        unsetenv("CORVANE_ASSIGNMENT_RULES");
        AssignmentRules::resetForTesting();
    }

    fs::path root() const { return fs::path(m_folder.path().toStdString()); }

    void writeFile(const std::string& name, const std::string& content)
    {
        std::ofstream(root() / name, std::ios::binary | std::ios::trunc) << content;
    }

    void writeScripts(const std::string& engine)
    {
        writeFile(kScriptNames[0], "var order = ['data'];");
        writeFile(kScriptNames[1], "order.push('lexicon');");
        writeFile(kScriptNames[2], "order.push('titles');");
        writeFile(kScriptNames[3], "order.push('policy');");
        writeFile(kScriptNames[4], engine);
    }

    QTemporaryDir m_folder;
};

std::string echo(std::string_view text)
{
    return AssignmentRules::normalized(text);
}

TEST_F(RulesBridgeTest, ReadsTheFiveScriptsBesideTheLocatorInOrderJoinedByLineFeeds)
{
    EXPECT_EQ(AssignmentRules::matchKey("x"), "data,lexicon,titles,policy");
    const auto source = AssignmentRules::source();
    EXPECT_EQ(source->substr(0, 45), "var order = ['data'];\norder.push('lexicon');\n");
    EXPECT_EQ(source->back(), '\n'); // the engine file's own last character, nothing added
}

TEST_F(RulesBridgeTest, ArgumentsReachTheScriptUnchanged)
{
    const std::string tricky = "say \"hi\" \\ back\\slash \xE2\x80\xA8 line </script> <!-- / 中文 \xF0\x9F\x98\x80";
    EXPECT_EQ(echo(tricky), tricky);
    EXPECT_EQ(echo(""), "");
    // Source text around the argument cannot be closed from inside it.
    EXPECT_EQ(echo("\"]);throw 1;//"), "\"]);throw 1;//");
}

TEST_F(RulesBridgeTest, ArgumentArrayIsCompactWithSlashesEscapedAndAbsentTextAsNull)
{
    RuleArguments args;
    args.text("a/b").optionalText(std::nullopt).flag(true).integer(-7);
    EXPECT_EQ(args.arrayText(), "[\"a\\/b\",null,true,-7]");
    EXPECT_EQ(RuleArguments().arrayText(), "[]");

    // The scripts see the elements as separate arguments.
    RuleArguments three;
    three.text("x").optionalText(std::nullopt).flag(false);
    EXPECT_EQ(AssignmentRules::call<std::int64_t>("valid", three), 3);
    EXPECT_EQ(AssignmentRules::call<std::string>("recent", three), "[\"x\",null,false]");
}

TEST_F(RulesBridgeTest, EntryIsAppliedWithoutReceiver)
{
    EXPECT_TRUE(AssignmentRules::sameScreenshotRound(1, 2)); // the fixture answers `this === undefined`
}

TEST_F(RulesBridgeTest, ScriptsSeeNoObjectOfTheSystem)
{
    writeScripts("var AssignmentEngine = { normalized: function () {"
                 "  return [typeof Qt, typeof console, typeof print, typeof qsTr, typeof XMLHttpRequest,"
                 "          typeof require, typeof process].join(','); } };");
    EXPECT_EQ(echo(""), "undefined,undefined,undefined,undefined,undefined,undefined,undefined");
}

TEST_F(RulesBridgeTest, RecordsTravelInTheirOwnJsonForm)
{
    const auto relations = AssignmentRules::call<std::vector<VeskRelation>>("relations", RuleArguments());
    ASSERT_EQ(relations.size(), 1u);
    EXPECT_EQ(relations[0].sourceEventID, "E");
    EXPECT_EQ(relations[0].seq, 2);
    EXPECT_FALSE(relations[0].materialID.has_value());
}

struct FailureRow {
    const char* name;
    std::function<void()> call;
    const char* expectedInMessage;
};

TEST_F(RulesBridgeTest, EveryBadAnswerIsARulesFailure)
{
    const std::vector<FailureRow> rows = {
        {"entry returns undefined", [] { AssignmentRules::resolve(CaptureAssignment{}, AssignmentCatalog{}, {}, "", false); }, "no JSON value"},
        {"entry throws", [] { AssignmentRules::candidates(CaptureAssignment{}, AssignmentCatalog{}, {}); }, "candidates exploded"},
        {"object where a list is due", [] { AssignmentRules::call<std::vector<MaterialRound>>("rounds", RuleArguments()); }, "wrong shape"},
        {"null where the result is not optional", [] { AssignmentRules::call<WorkflowRevival>("reviveIfCompleted", RuleArguments()); }, "wrong shape"},
        {"required key missing", [] { AssignmentRules::call<CreationDecision>("creationResolution", RuleArguments()); }, "kind"},
        {"number where a text is due", [] { AssignmentRules::call<std::string>("acceptedDemand", RuleArguments()); }, "wrong shape"},
        {"unknown entry name", [] { AssignmentRules::call<std::string>("toString", RuleArguments()); }, "unknown entry"},
    };
    for (const auto& row : rows) {
        try {
            row.call();
            ADD_FAILURE() << row.name << ": no failure";
        } catch (const RulesError& error) {
            EXPECT_NE(std::string(error.what()).find(row.expectedInMessage), std::string::npos) << row.name << ": " << error.what();
        }
    }
    // An optional result takes null as absent.
    EXPECT_FALSE(AssignmentRules::call<std::optional<WorkflowRevival>>("reviveIfCompleted", RuleArguments()).has_value());
}

TEST_F(RulesBridgeTest, MissingEntryFails)
{
    writeScripts("var AssignmentEngine = { normalized: function (t) { return t; } };");
    EXPECT_EQ(echo("ok"), "ok");
    EXPECT_THROW(AssignmentRules::matchKey("x"), RulesError);
}

TEST_F(RulesBridgeTest, MissingEngineObjectFails)
{
    writeScripts("var SomethingElse = {};");
    EXPECT_THROW(echo("x"), RulesError);
}

TEST_F(RulesBridgeTest, MissingScriptFailsEveryCallUntilItIsBack)
{
    fs::remove(root() / "title-lexicon.js");
    EXPECT_THROW(echo("x"), RulesError);
    EXPECT_THROW(echo("x"), RulesError);
    writeFile("title-lexicon.js", "order.push('lexicon');");
    EXPECT_EQ(echo("x"), "x"); // read again: a failed read was not kept
}

TEST_F(RulesBridgeTest, ScriptThatIsNotUtf8Fails)
{
    writeFile("request-policy.js", "order.push('\xC3\x28');");
    EXPECT_THROW(echo("x"), RulesError);
}

TEST_F(RulesBridgeTest, NoLocatorAndNoResourceFolderFails)
{
    unsetenv("CORVANE_ASSIGNMENT_RULES");
    setenv("CORVANE_RESOURCES", (root() / "no-such-folder").c_str(), 1);
    EXPECT_THROW(echo("x"), RulesError);
    unsetenv("CORVANE_RESOURCES");
}

TEST_F(RulesBridgeTest, ResourceFolderIsUsedWithoutLocator)
{
    unsetenv("CORVANE_ASSIGNMENT_RULES");
    fs::create_directories(root() / "res" / "Rules");
    for (const char* name : kScriptNames)
        fs::copy_file(root() / name, root() / "res" / "Rules" / name);
    setenv("CORVANE_RESOURCES", (root() / "res").c_str(), 1);
    EXPECT_EQ(echo("via bundle"), "via bundle");
    unsetenv("CORVANE_RESOURCES");
}

TEST(ResourceBundleTest, FindsTheResourcesOfThisCheckoutWithoutEnvironment)
{
    const char* saved = std::getenv("CORVANE_RESOURCES");
    const std::string keep = saved ? saved : "";
    unsetenv("CORVANE_RESOURCES");
    const auto folder = resourceFolder();
    if (saved)
        setenv("CORVANE_RESOURCES", keep.c_str(), 1);
    ASSERT_TRUE(folder.has_value());
    EXPECT_TRUE(fs::exists(*folder / "Rules" / "assignment.js")) << folder->string();
}

TEST_F(RulesBridgeTest, SyntaxErrorFailsEveryFirstCallAndCachesNoEngine)
{
    writeScripts("var AssignmentEngine = { normalized: function (t) { return t; } ;");
    const auto before = AssignmentRules::evaluationCount();
    EXPECT_THROW(echo("x"), RulesError);
    EXPECT_THROW(echo("x"), RulesError);
    std::thread other([] { EXPECT_THROW(echo("x"), RulesError); });
    other.join();
    EXPECT_EQ(AssignmentRules::evaluationCount(), before);
}

TEST_F(RulesBridgeTest, ExceptionWhileLoadingFailsEvenForAThrownNonError)
{
    writeScripts("var AssignmentEngine = { normalized: function (t) { return t; } }; throw 5;");
    EXPECT_THROW(echo("x"), RulesError);
}

TEST_F(RulesBridgeTest, ScriptsThatReplaceJsonCannotChangeTheCallingConvention)
{
    writeScripts("var AssignmentEngine = { normalized: function (t) { return t + '!'; } };"
                 "JSON.parse = function () { return ['hijacked']; };"
                 "JSON.stringify = function () { return '\"hijacked\"'; };");
    EXPECT_EQ(echo("plain"), "plain!");
}

TEST_F(RulesBridgeTest, EachThreadEvaluatesTheScriptsOnceAndKeepsItsEngine)
{
    const auto before = AssignmentRules::evaluationCount();
    // The fixture's acceptedDemand counts calls in the engine's own global state.
    EXPECT_EQ(AssignmentRules::call<std::int64_t>("acceptedDemand", RuleArguments()), 1);
    EXPECT_EQ(AssignmentRules::call<std::int64_t>("acceptedDemand", RuleArguments()), 2);

    std::vector<std::int64_t> seen[2];
    std::thread threads[2];
    for (int t = 0; t < 2; ++t) {
        threads[t] = std::thread([&seen, t] {
            for (int i = 0; i < 3; ++i)
                seen[t].push_back(AssignmentRules::call<std::int64_t>("acceptedDemand", RuleArguments()));
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int t = 0; t < 2; ++t)
        EXPECT_EQ(seen[t], (std::vector<std::int64_t>{1, 2, 3})) << "thread " << t;
    EXPECT_EQ(AssignmentRules::evaluationCount(), before + 3);

    // The source was read once: a thread started after the files are gone still works.
    fs::remove(root() / "assignment.js");
    std::thread late([] { EXPECT_EQ(echo("late"), "late"); });
    late.join();
}

} // namespace
} // namespace corvane

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the JavaScript engine needs one
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
