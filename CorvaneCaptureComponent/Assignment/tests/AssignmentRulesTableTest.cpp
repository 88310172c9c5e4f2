// The real rule scripts (resources/Rules) through the bridge, on realistic
// inputs: Chinese requests as the recognition reads them, a catalog with
// near-duplicate names, and the decisions the store acts on.

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/Assignment/tests/RulesTestSupport.h"
#include "tests/support/CatalogBuilders.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corvane {
namespace {

using test_support::material;
using test_support::project;
using test_support::relation;
using test_support::requester;

// 李四 (R1) works on 主图 of the 618 sale; 王五 (R2) on the 11.11 poster; 张三
// (R3) is new. 主图 and 主图设计稿 are the same deliverable name in two spellings.
AssignmentCatalog sampleCatalog()
{
    AssignmentCatalog c;
    // P3 exists so that tests can aim at an unavailable project. Its one deliverable M8 must not
    // be matched by text, listed as a candidate or accepted as valid, and creating anything in P3
    // is refused.
    c.projects = {project("P1", "618大促"), project("P2", "双11"), project("P3", "旧项目", {}, /*available=*/false)};
    // Order and spelling matter here. M1 must stay first because a later test takes materials[0]
    // as a valid deliverable, and the candidate list expects M1, M3, M5 in this order. M7 is
    // completed, which makes the wording decide: asking for one to be made creates a new 详情页,
    // while asking for a change to it names M7.
    c.materials = {
        material("M1", "P1", "618海报"),
        material("M2", "P1", "主图"),
        material("M3", "P1", "主图设计稿"),
        material("M4", "P2", "双11海报"),
        material("M5", "P1", "年货节长图"),
        material("M7", "P1", "详情页", {}, /*completed=*/true),
        material("M8", "P3", "海报"),
    };
    c.requesters = {requester("R1", "李四"), requester("R2", "王五"), requester("R3", "张三")};
    // R1 and R2 get one link each and R3 gets none, so R3's rows show what happens when there is
    // no earlier work to break a tie. The times 1000 and 2000 must stay below the task times 4000
    // and 5000 in the relations test, which expects these two links first.
    c.relations = {relation("R1", "P1", "M2", 1000, 1), relation("R2", "P2", "M4", 2000, 2)};
    return c;
}

// Shared base of the table tests. GoogleTest builds a new fixture object for each test, so a
// change one test makes to the catalog cannot reach another.
class RulesTableTest : public ::testing::Test {
protected:
    // The real scripts, found through the resource folder (CORVANE_RESOURCES in tests).
    const RulesSource& rules() const { return *testing::resourceRules(); }
    // Tests that need a different catalog copy this one and change the copy, which keeps the
    // expected ids of the other checks in the same test stable.
    AssignmentCatalog m_catalog = sampleCatalog();
};

// Keeps the order of the scores, so comparing the result with a row's suggestions checks their
// ranking and number as well as which ids were offered. An empty input gives an empty list.
std::vector<std::string> ids(const std::vector<MatchScore>& scores)
{
    std::vector<std::string> out;
    for (const auto& s : scores)
        out.push_back(s.id);
    return out;
}

TEST_F(RulesTableTest, NormalizedComparesNamesWithoutWidthCaseSpacesOrPunctuation)
{
    const struct {
        const char* in;
        const char* out;
    } rows[] = {
        {"Ｈｅｌｌｏ，  World！", "helloworld"},
        {"  李 四\u3000", "李四"},
        {"「618」海报\u200b", "618海报"},
        {"ＡＢＣ-123_x", "abc123x"},
        {"王五（设计部）", "王五设计部"},
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(AssignmentRules::normalized(rules(), row.in), row.out) << row.in;
}

TEST_F(RulesTableTest, MatchKeyDropsFormWordsAndVersionMarks)
{
    // The match key goes further than normalizing. For 618 海报（终稿）V2 the brackets, the word 终稿 and
    // the mark V2 all go, leaving 618海报. Dropping a trailing 设计稿 is also why 主图 and 主图设计稿 in the
    // sample catalog compete for the same request.
    const struct {
        const char* in;
        const char* out;
    } rows[] = {
        {"海报设计稿", "海报"},
        {"618 海报（终稿）V2", "618海报"},
        {"Banner 物料", "banner"},
        {"主图", "主图"},
        {"设计", "设计"}, // never stripped to nothing
        {"详情页修改稿", "详情页"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(AssignmentRules::matchKey(rules(), row.in), row.out) << row.in;
}

// One recognised chat line. The title defaults to an empty string, so a row can give just sender
// and detail, and the recognition then carries an empty title.
struct Message {
    const char* sender;
    const char* detail;
    const char* title = "";
};

// One recognition with the capture's state before it and the decision expected after it. The table
// fills this struct with designated initializers, which C++ requires in declaration order, so
// moving a field here breaks the rows that use it.
struct OCRRow {
    const char* name;
    const char* requesterID = nullptr;
    // Must hold at least one message, because the checks read the last one. They expect its text
    // as the decision's detail, so in a row with several messages the request has to come last and
    // be the one that counts.
    std::vector<Message> messages;
    const char* deliverable = nullptr; // named by the recognition itself
    std::vector<std::string> locks = {};
    // Setting this also makes the test mark the assignment's source as manual, as if a user had
    // chosen the deliverable.
    const char* materialID = nullptr;  // the capture's current assignment
    const char* projectID = nullptr;
    bool titleEdited = false;

    // expected
    const char* source;
    // Has no default and is dereferenced by the checks, so a row has to set it. An empty string
    // means that no match audit is expected and skips the audit checks, as in the row with locks.
    const char* decision;
    // Null is an expectation too: the decision must then leave the deliverable unset. The same
    // goes for expectProject and creationName, and an empty suggestions list means that nothing
    // may be offered.
    const char* expectMaterial = nullptr;
    const char* expectProject = nullptr;
    std::vector<std::string> suggestions = {};
    const char* creationName = nullptr;
    bool realDemand = true;
    // Unlike the other expectations, null here means the title is not compared. Such a row still
    // has to end with either a title or a title status.
    const char* title = nullptr;
    bool contentReview = false;
};

// Builds the JSON in the shape the recognition delivers: one result per sender line, plus the same
// texts again as a flat list of messages. Size and deadline are present but empty.
QJsonObject recognitionOf(const OCRRow& row)
{
    QJsonArray results;
    QJsonArray lines;
    for (const auto& m : row.messages) {
        results.append(QJsonObject{{"requester", m.sender}, {"title", m.title}, {"detail", m.detail},
                                   {"size", ""}, {"deadline", ""}});
        lines.append(QString::fromUtf8(m.detail));
    }
    QJsonObject object{{"sender_results", results}, {"messages", lines}, {"cues_version", "1"}};
    // Added only when the row names one, so the other rows make the rules find the deliverable in
    // the message text alone.
    if (row.deliverable)
        object.insert("deliverable", row.deliverable);
    return object;
}

TEST_F(RulesTableTest, RecognitionDecisions)
{
    // The rows come in contrasting pairs. 主图要换个背景 from R1 picks M2, because R1 is linked to it,
    // while the same words from R3 choose nothing and offer M2 and M3. Both of those lie in P1, so
    // the project is still expected. Likewise 做一个详情页 creates a new deliverable, but 详情页上的价格改一下
    // resolves to the completed M7.
    const std::vector<OCRRow> rows = {
        {.name = "exact name within the requester's project", .requesterID = "R1",
         .messages = {{"李四", "618海报改一下颜色"}},
         .source = "EXACT", .decision = "EXACT", .expectMaterial = "M1", .expectProject = "P1", .title = "618海报"},
        {.name = "near-duplicate names: the requester's own wins", .requesterID = "R1",
         .messages = {{"李四", "主图要换个背景"}},
         .source = "EXACT", .decision = "EXACT", .expectMaterial = "M2", .expectProject = "P1"},
        {.name = "near-duplicate names: nobody's own, both suggested", .requesterID = "R3",
         .messages = {{"张三", "主图要换个背景"}},
         .source = "APPROX_SUGGEST_PENDING", .decision = "APPROX_SUGGEST_PENDING", .expectProject = "P1",
         .suggestions = {"M2", "M3"}},
        {.name = "one close name is suggested", .requesterID = "R1",
         .messages = {{"李四", "帮忙做一张618活动海报，尺寸1080x1920", "618活动海报"}},
         .source = "APPROX_SUGGEST_PENDING", .decision = "APPROX_SUGGEST_PENDING", .expectProject = "P1",
         .suggestions = {"M1"}, .title = "618活动海报"},
        {.name = "new vocabulary deliverable (the completed one does not count)", .requesterID = "R1",
         .messages = {{"李四", "做一个详情页，下周一要"}},
         .source = "NEW_DELIVERABLE_AUTO", .decision = "NEW_DELIVERABLE_AUTO", .expectProject = "P1",
         .creationName = "详情页"},
        {.name = "full-width term", .requesterID = "R2",
         .messages = {{"王五", "双11要一张ｂａｎｎｅｒ"}},
         .source = "NEW_DELIVERABLE_AUTO", .decision = "NEW_DELIVERABLE_AUTO", .expectProject = "P2",
         .creationName = "banner"},
        {.name = "no project to create in", .requesterID = "R3",
         .messages = {{"张三", "做一个logo"}},
         .source = "NEW_DELIVERABLE_BLOCKED", .decision = "NEW_DELIVERABLE_BLOCKED", .creationName = "logo"},
        {.name = "recognised name outside the vocabulary", .requesterID = "R1",
         .messages = {{"李四", "吉祥物再画一版"}}, .deliverable = "吉祥物",
         .source = "NEW_DELIVERABLE_BLOCKED", .decision = "NEW_DELIVERABLE_BLOCKED", .expectProject = "P1",
         .creationName = "吉祥物"},
        {.name = "catalog name spelled out without vocabulary term", .requesterID = "R1",
         .messages = {{"李四", "年货节长图改下字"}},
         .source = "EXACT", .decision = "EXACT", .expectMaterial = "M5", .expectProject = "P1",
         .title = "年货节长图改下字"},
        {.name = "conditional request is no real demand", .requesterID = "R1",
         .messages = {{"李四", "如果有时间可以做个618海报"}},
         .source = "EXACT", .decision = "EXACT", .expectMaterial = "M1", .expectProject = "P1",
         .realDemand = false, .contentReview = true},
        {.name = "nothing that names a deliverable", .requesterID = "R1",
         .messages = {{"李四", "好的，收到"}},
         .source = "unassigned", .decision = "NO_CANDIDATE", .expectProject = "P1", .realDemand = false},
        {.name = "locked deliverable stays", .requesterID = "R1",
         .messages = {{"李四", "618海报改一下颜色"}}, .locks = {"material", "project"},
         .materialID = "M4", .projectID = "P2",
         .source = "manual", .decision = "", .expectMaterial = "M4", .expectProject = "P2"},
        {.name = "title edited by hand is kept", .requesterID = "R1",
         .messages = {{"李四", "618海报改一下颜色"}}, .titleEdited = true,
         .source = "EXACT", .decision = "EXACT", .expectMaterial = "M1", .expectProject = "P1"},
        {.name = "overlapping names: the longest wins", .requesterID = "R3",
         .messages = {{"张三", "主图设计稿再改改"}},
         .source = "EXACT", .decision = "EXACT", .expectMaterial = "M3", .expectProject = "P1", .title = "主图设计稿"},
        {.name = "separate names: the first is what the request is about", .requesterID = "R1",
         .messages = {{"李四", "618海报参考主图的配色"}},
         .source = "EXACT", .decision = "EXACT", .expectMaterial = "M1", .expectProject = "P1"},
        {.name = "names listed together are proposed for splitting", .requesterID = "R1",
         .messages = {{"李四", "618海报和年货节长图都换成红色"}},
         .source = "MULTI_AUTO_SPLIT", .decision = "MULTI_AUTO_SPLIT", .expectProject = "P1"},
        {.name = "requester known by the recognised name only", .requesterID = nullptr,
         .messages = {{"李四", "主图要换个背景"}},
         .source = "EXACT", .decision = "EXACT", .expectMaterial = "M2", .expectProject = "P1"},
        {.name = "project named in the text is not part of a new name", .requesterID = "R3",
         .messages = {{"张三", "做一个双11Logo"}},
         .source = "NEW_DELIVERABLE_AUTO", .decision = "NEW_DELIVERABLE_AUTO", .expectProject = "P2",
         .creationName = "Logo"},
        {.name = "a change to a finished deliverable names it", .requesterID = "R1",
         .messages = {{"李四", "详情页上的价格改一下"}},
         .source = "EXACT", .decision = "EXACT", .expectMaterial = "M7", .expectProject = "P1"},
        {.name = "a deliverable of an unavailable project is never named", .requesterID = "R3",
         .messages = {{"张三", "旧项目的海报改一下"}},
         .source = "NEW_DELIVERABLE_BLOCKED", .decision = "NEW_DELIVERABLE_BLOCKED", .creationName = "海报"},
        {.name = "designer's reply does not count as a request", .requesterID = "R1",
         .messages = {{"设计师", "好的，海报马上做"}, {"李四", "主图要换个背景"}},
         .source = "EXACT", .decision = "EXACT", .expectMaterial = "M2", .expectProject = "P1"},
    };

    for (const auto& row : rows) {
        // The checks below do not print the row themselves, so this trace is what tells which row
        // a failure belongs to.
        SCOPED_TRACE(row.name);
        // A new assignment for each row keeps the rows independent: nothing decided for one
        // becomes the starting state of the next.
        CaptureAssignment assignment = CaptureAssignment::forNewCapture(1'700'000'000'000, 9, 28800, false);
        if (row.requesterID)
            assignment.requesterID = row.requesterID;
        assignment.locks = row.locks;
        if (row.materialID) {
            // The deliverable and its source are set together so the row with locks can show that
            // both survive. Its text names 618海报 (M1), yet M4 and manual must come back.
            assignment.materialID = row.materialID;
            assignment.source = "manual";
        }
        if (row.projectID)
            assignment.projectID = row.projectID;
        TitleContext context;
        context.captureID = "C1";
        context.existingTitle = "待确认需求";
        // The starting title is the same in all rows, so this flag alone separates the row that
        // must keep its title from those that may get a new one.
        context.titleEditedManually = row.titleEdited;

        const OCRDecision d = AssignmentRules::processOCR(rules(), recognitionOf(row), assignment, m_catalog,
                                                          m_catalog.relations, context);
        const CaptureAssignment& a = d.assignment;
        EXPECT_EQ(a.source, row.source);
        // The explicit optional turns a null expectation into nullopt. Building a std::string
        // straight from a null pointer would be undefined behaviour.
        EXPECT_EQ(a.materialID, row.expectMaterial ? std::optional<std::string>(row.expectMaterial) : std::nullopt);
        EXPECT_EQ(a.projectID, row.expectProject ? std::optional<std::string>(row.expectProject) : std::nullopt);
        // The next four checks compare with the assignment passed in. The rules decide where a
        // capture belongs but must hand back its requester, time, sequence and locks as they were.
        EXPECT_EQ(a.requesterID, assignment.requesterID);
        EXPECT_EQ(a.capturedAt, assignment.capturedAt);
        EXPECT_EQ(a.captureSeq, assignment.captureSeq);
        EXPECT_EQ(a.locks, assignment.locks);
        // Comparing with a filled optional also demands that the rules set the flag. That holds
        // for the row with locks too, where no new match is made.
        EXPECT_EQ(a.realDemand, std::optional<bool>(row.realDemand));
        if (*row.decision) {
            // An assertion rather than an expectation because the audit is dereferenced next. A
            // failure leaves the whole test, so the rows after it do not run.
            ASSERT_TRUE(a.matchAudit.has_value());
            const DeliverableMatchAudit& audit = *a.matchAudit;
            EXPECT_EQ(audit.decisionStatus, row.decision);
            // The audit and the assignment must agree, also when nothing was chosen: for
            // suggestions, splits and blocked creations both are empty.
            EXPECT_EQ(audit.chosenDeliverableId, a.materialID);
            // A missing list and an empty one count as the same here, so the rules may leave
            // suggestions out when they have none.
            EXPECT_EQ(ids(audit.suggestions.value_or(std::vector<MatchScore>{})), row.suggestions);
            EXPECT_EQ(audit.creationName,
                      row.creationName ? std::optional<std::string>(row.creationName) : std::nullopt);
            EXPECT_EQ(audit.ruleVersion, std::optional<std::string>(d.ruleVersion));
            EXPECT_FALSE(a.reason.empty());
        }
        if (row.titleEdited) {
            // A title typed by the user is protected by returning no title at all, with
            // MANUAL_KEPT as the explanation, so the caller has nothing to overwrite it with.
            EXPECT_FALSE(d.title.has_value());
            EXPECT_EQ(d.titleDecisionStatus, std::optional<std::string>("MANUAL_KEPT"));
        } else if (row.title) {
            EXPECT_EQ(d.title, std::optional<std::string>(row.title));
        }
        EXPECT_TRUE(d.title || d.titleDecisionStatus);
        EXPECT_EQ(d.needsReview, row.contentReview);
        // The flag and its reasons go together: a flagged request must say why, and an unflagged
        // one must carry no reasons.
        EXPECT_EQ(d.reviewReasons.empty(), !row.contentReview);
        // Expected for blocked, suggested and unassigned rows as well, so a true value does not
        // mean that a deliverable was found.
        EXPECT_TRUE(d.targetResolved);
        EXPECT_EQ(d.detail, row.messages.back().detail);
    }
}

TEST_F(RulesTableTest, NewVocabularyDeliverableCarriesWhatCreationNeeds)
{
    CaptureAssignment assignment = CaptureAssignment::forNewCapture(1000, 3, 0, false);
    assignment.requesterID = "R1";
    // Gives neither the flat message list nor a title. The name has to come from the detail alone,
    // where 帮忙做一张 is dropped and 双12活动海报 remains.
    const QJsonObject recognition{{"sender_results", QJsonArray{QJsonObject{{"requester", "李四"}, {"detail", "帮忙做一张双12活动海报"}}}}};
    const OCRDecision d =
        AssignmentRules::processOCR(rules(), recognition, assignment, m_catalog, m_catalog.relations, TitleContext{});
    ASSERT_TRUE(d.assignment.matchAudit);
    const auto& audit = *d.assignment.matchAudit;
    EXPECT_EQ(audit.decisionStatus, "NEW_DELIVERABLE_AUTO");
    EXPECT_EQ(audit.actionable, std::optional<bool>(true));
    EXPECT_EQ(audit.creationName, std::optional<std::string>("双12活动海报"));
    // Three forms of the vocabulary hit are kept apart from the name to create: the term as
    // written in the text, the id of its standard entry and that entry's name. The creation name
    // keeps the words in front of the term.
    EXPECT_EQ(audit.rawTerm, std::optional<std::string>("海报"));
    EXPECT_EQ(audit.standardID, std::optional<std::string>("poster"));
    EXPECT_EQ(audit.standardName, std::optional<std::string>("海报"));
    EXPECT_EQ(audit.sourceText, std::optional<std::string>("帮忙做一张双12活动海报"));
    EXPECT_TRUE(audit.ruleVersion && audit.vocabularyVersion);
    EXPECT_EQ(audit.requesterId, std::optional<std::string>("R1"));
    // The message names no catalog project, so P1 comes from R1's existing link.
    EXPECT_EQ(audit.projectId, std::optional<std::string>("P1"));
    EXPECT_EQ(d.title, std::optional<std::string>("双12活动海报"));
    EXPECT_EQ(d.titleDecisionStatus, std::optional<std::string>("FROM_LEXICON"));
}

TEST_F(RulesTableTest, SeveralDeliverablesInOneScreenshotAreProposedForSplitting)
{
    CaptureAssignment assignment = CaptureAssignment::forNewCapture(1000, 3, 0, false);
    assignment.requesterID = "R1";
    // The designer's reply sits between the two requests on purpose. It must produce no option and
    // must not appear in the joined detail.
    const QJsonObject recognition{{"sender_results", QJsonArray{
        QJsonObject{{"requester", "李四"}, {"title", "618海报"}, {"detail", "先做一张618海报"}},
        QJsonObject{{"requester", "设计师"}, {"detail", "好的"}},
        QJsonObject{{"requester", "李四"}, {"title", "详情页"}, {"detail", "再做一个详情页"}},
    }}};
    const OCRDecision d =
        AssignmentRules::processOCR(rules(), recognition, assignment, m_catalog, m_catalog.relations, TitleContext{});
    const auto& a = d.assignment;
    EXPECT_EQ(a.source, "MULTI_AUTO_SPLIT");
    // The capture itself gets no deliverable while a split is proposed; the choices are carried by
    // the options, in message order.
    EXPECT_FALSE(a.materialID);
    ASSERT_TRUE(a.matchAudit && a.matchAudit->candidateOptions);
    const auto& options = *a.matchAudit->candidateOptions;
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0].decisionStatus, "EXACT");
    EXPECT_EQ(options[0].chosenDeliverableId, std::optional<std::string>("M1"));
    EXPECT_EQ(options[0].generatedTitle, std::optional<std::string>("618海报"));
    // M7 is also called 详情页, but it is completed and the text asks for one to be made, so this
    // option creates a new deliverable.
    EXPECT_EQ(options[1].decisionStatus, "NEW_DELIVERABLE_AUTO");
    EXPECT_EQ(options[1].creationName, std::optional<std::string>("详情页"));
    EXPECT_EQ(options[1].generatedTitle, std::optional<std::string>("详情页"));
    EXPECT_EQ(d.detail, "先做一张618海报\n再做一个详情页");
}

TEST_F(RulesTableTest, CreationResolution)
{
    AssignmentCatalog withTwin = m_catalog;
    // M9 differs from M1 by a space, which name comparison ignores. Without a requester to prefer
    // one of them, 618海报 in P1 then has two equal matches.
    withTwin.materials.push_back(material("M9", "P1", "618 海报"));
    // Reuse depends on the requester's links. R1 is linked to M2, so 主图 is reused, but 618海报
    // exists as M1 without a link to R1 and a second one is created. With reuse off, the existing
    // name is refused instead. M3 主图设计稿 does not make 主 图 ambiguous, so the form word still counts
    // here.
    const struct {
        const char* name;
        const AssignmentCatalog* catalog;
        const char* projectID;
        const char* material;
        const char* requesterID;
        bool reuse;
        const char* kind;
        const char* reused;
    } rows[] = {
        {"same name in the requester's scope is reused", &m_catalog, "P1", "主图", "R1", true, "existing", "M2"},
        {"without requester the one same-named is reused", &m_catalog, "P1", "主 图", nullptr, true, "existing", "M2"},
        {"same name of another requester: create", &m_catalog, "P1", "618海报", "R1", true, "create", nullptr},
        {"new name: create", &m_catalog, "P1", "吉祥物", "R1", true, "create", nullptr},
        {"no reuse and the name exists: refused", &m_catalog, "P1", "主图", "R1", false, "refused", nullptr},
        {"two same-named: ambiguous", &withTwin, "P1", "618海报", nullptr, true, "ambiguous", nullptr},
        {"unavailable project: refused", &m_catalog, "P3", "海报", nullptr, true, "refused", nullptr},
        {"blank name: refused", &m_catalog, "P1", " 。", nullptr, true, "refused", nullptr},
    };
    for (const auto& row : rows) {
        const auto requester = row.requesterID ? std::optional<std::string>(row.requesterID) : std::nullopt;
        const CreationDecision d = AssignmentRules::creationResolution(rules(), row.projectID, row.material, requester,
                                                                       row.reuse, *row.catalog, row.catalog->relations);
        EXPECT_EQ(d.kind, row.kind) << row.name;
        EXPECT_EQ(d.materialID, row.reused ? std::optional<std::string>(row.reused) : std::nullopt) << row.name;
        // An ambiguous result counts as refused too, since no deliverable can be used or made from
        // it. Wrapping the literals in std::string makes this compare the text and not the
        // pointers.
        EXPECT_EQ(d.refused(), row.kind != std::string("existing") && row.kind != std::string("create")) << row.name;
        if (d.refused()) {
            EXPECT_TRUE(d.reason.has_value()) << row.name;
        }
    }
}

// A demand on M1 raised by capture C9 at a fixed time. The revival checks look for exactly these
// values, so changing them here means changing the expectations there.
DemandEvent event(bool real, const char* decision = "USER_CONFIRMED")
{
    return DemandEvent{"M1", "C9", decision, "2026-03-01T08:15:30.250Z", real};
}

TEST_F(RulesTableTest, DemandAcceptanceAndRevival)
{
    // Being real is necessary but not enough: a blocked creation, a decision cleared by the user
    // or an empty deliverable id turns the demand down even with the flag set.
    const struct {
        const char* name;
        DemandEvent event;
        bool accepted;
    } demands[] = {
        {"real demand", event(true), true},
        {"not a real demand", event(false), false},
        {"blocked creation", event(true, "NEW_DELIVERABLE_BLOCKED"), false},
        {"cleared by the user", event(true, "USER_CLEARED"), false},
        {"import", event(true, "MANUAL_IMPORT"), true},
        {"no deliverable", DemandEvent{"", "C9", "EXACT", "t", true}, false},
    };
    for (const auto& row : demands)
        EXPECT_EQ(AssignmentRules::acceptedDemand(rules(), row.event), row.accepted) << row.name;

    const std::vector<WorkflowRevival> none;
    // The revival copies its trigger from the event: deliverable, capture, decision and time. That
    // record is what a later call can check to see whether this demand has already reopened the
    // work.
    const auto revived = AssignmentRules::reviveIfCompleted(rules(), "已完成", event(true), none);
    ASSERT_TRUE(revived);
    EXPECT_EQ(revived->deliverableId, "M1");
    EXPECT_EQ(revived->fromStatus, "已完成");
    EXPECT_EQ(revived->toStatus, "修改中");
    EXPECT_EQ(revived->triggerTaskId, "C9");
    EXPECT_EQ(revived->triggerDecisionStatus, "USER_CONFIRMED");
    EXPECT_EQ(revived->timestamp, "2026-03-01T08:15:30.250Z");
    EXPECT_FALSE(revived->reason.empty());

    // The status vocabulary is kept: work stored as 已完成 reopens as 修改中, and work stored as done
    // reopens as processing.
    EXPECT_EQ(AssignmentRules::reviveIfCompleted(rules(), "done", event(true), none)->toStatus, "processing");
    EXPECT_FALSE(AssignmentRules::reviveIfCompleted(rules(), "修改中", event(true), none))
        << "unfinished work is not reopened";
    EXPECT_FALSE(AssignmentRules::reviveIfCompleted(rules(), "", event(true), none));
    EXPECT_FALSE(AssignmentRules::reviveIfCompleted(rules(), "已完成", event(false), none));
    // The same event is offered again with its own revival in the history, and this time nothing
    // is reopened.
    EXPECT_FALSE(AssignmentRules::reviveIfCompleted(rules(), "已完成", event(true), {*revived})) << "once per trigger";
}

TEST_F(RulesTableTest, SameScreenshotRoundIsFiveMinutes)
{
    // The limit is inclusive and in milliseconds: 301000 - 1000 is 300000 and still the same
    // round, one more is not. The arguments are ordered, so a later time that lies even 1 ms
    // before the earlier one is no match.
    const struct {
        std::int64_t earlier, later;
        bool same;
    } rows[] = {{0, 0, true}, {1000, 301'000, true}, {1000, 301'001, false}, {5000, 4999, false}};
    for (const auto& row : rows)
        EXPECT_EQ(AssignmentRules::sameScreenshotRound(rules(), row.earlier, row.later), row.same)
            << row.earlier << " " << row.later;
}

// Task records as the scripts read them: an id and an assignment.
QJsonObject record(const char* id, const char* materialID, std::int64_t at, std::int64_t seq, bool forceNewRound = false,
                   const char* requesterID = "R1", const char* projectID = "P1")
{
    // JSON numbers are doubles, which hold whole numbers exactly up to 2^53, so millisecond times
    // pass through unchanged. The sequence is written both as captureSeq and as relationSeq.
    QJsonObject assignment{{"capturedAt", double(at)}, {"captureSeq", double(seq)}, {"timezoneOffset", 0},
                           {"source", "EXACT"}, {"reason", "x"}, {"locks", QJsonArray{}}, {"revision", 0},
                           {"relationSeq", double(seq)}, {"clockWarning", false}};
    // A null id leaves its key out altogether, which is how the tests describe a task without a
    // deliverable, requester or project.
    if (materialID)
        assignment.insert("materialID", materialID);
    if (requesterID)
        assignment.insert("requesterID", requesterID);
    if (projectID)
        assignment.insert("projectID", projectID);
    if (forceNewRound)
        assignment.insert("forceNewRound", true);
    return QJsonObject{{"id", id}, {"title", "t"}, {"assignment", assignment}};
}

TEST_F(RulesTableTest, RoundsSplitAtStoreMarksAndLongGaps)
{
    constexpr std::int64_t hour = 3'600'000;
    // B stands before A although it is later, so the rule has to sort by time. C follows B by one
    // hour and is split off by its mark alone, while D comes nine hours after C and is split off
    // by the gap.
    const QJsonArray records{
        record("B", "M1", 1 * hour, 2),
        record("A", "M1", 0, 1),
        record("X", "M2", 2 * hour, 3), // another deliverable
        record("C", "M1", 2 * hour, 4, /*forceNewRound=*/true),
        record("D", "M1", 11 * hour, 5), // more than a working day's gap
    };
    RuleArguments args;
    // Arguments are passed by position, so their order has to match the parameters of the script
    // function named in the call.
    args.json(records).text("M1");
    const auto rounds = AssignmentRules::call<std::vector<MaterialRound>>(rules(), "rounds", args);
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rounds[0].captureIDs, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(rounds[0].index, 0);
    EXPECT_EQ(rounds[0].firstCaptureAt, 0);
    EXPECT_EQ(rounds[0].lastCaptureAt, hour);
    EXPECT_EQ(rounds[0].name(), "初稿");
    EXPECT_EQ(rounds[1].captureIDs, (std::vector<std::string>{"C"}));
    EXPECT_EQ(rounds[2].captureIDs, (std::vector<std::string>{"D"}));
    EXPECT_EQ(rounds[2].index, 2);
    EXPECT_EQ(rounds[2].materialID, "M1");
    // Rounds of the same deliverable need ids of their own, as the deliverable id alone would not
    // tell them apart.
    EXPECT_NE(rounds[0].id, rounds[1].id);

    RuleArguments empty;
    empty.json(QJsonArray{}).text("M1");
    EXPECT_TRUE(AssignmentRules::call<std::vector<MaterialRound>>(rules(), "rounds", empty).empty());
}

TEST_F(RulesTableTest, RelationsCombineStoredLinksWithTasksAndDropWithdrawnOnes)
{
    AssignmentCatalog catalog = m_catalog;
    // The key joins requester and deliverable with a bar, and the value is the time of the
    // withdrawal. T2 links R1 to M5 at 8000, before 9000, so it is dropped; R1's link to M1 has
    // another key and stays.
    catalog.suppressedRelations = std::map<std::string, std::int64_t>{{"R1|M5", 9000}};
    const QJsonArray records{
        record("T1", "M1", 5000, 7),
        record("T2", "M5", 8000, 8),                          // withdrawn at 9000
        record("T3", "M1", 6000, 9, false, "R-unknown"),      // requester not in the catalog
        record("T4", nullptr, 4000, 6, false, "R3", "P2"),    // project only
        record("T5", "M1", 3000, 5, false, nullptr),          // no requester
    };
    RuleArguments args;
    args.json(records).value(catalog);
    const auto relations = AssignmentRules::call<std::vector<VeskRelation>>(rules(), "relations", args);
    std::vector<std::string> events;
    for (const auto& r : relations)
        events.push_back(r.sourceEventID);
    // T3 and T5 are left out because a link needs a requester the catalog knows. The times behind
    // the expected order are 1000, 2000, 4000 and 5000, which puts T4 ahead of T1 although it
    // comes later in the records.
    EXPECT_EQ(events, (std::vector<std::string>{"host-1", "host-2", "T4", "T1"})); // oldest first
    EXPECT_EQ(relations[3].materialID, std::optional<std::string>("M1"));
    EXPECT_EQ(relations[3].effectiveAt, 5000);
    EXPECT_EQ(relations[3].seq, 7);
    EXPECT_FALSE(relations[2].materialID);
}

TEST_F(RulesTableTest, RecentCandidatesResolveAndValid)
{
    const auto& c = m_catalog;
    const auto& rel = c.relations;
    EXPECT_EQ(AssignmentRules::recent(rules(), std::string("R1"), c, rel, std::nullopt), (RecentDecision{"P1", "M2"}));
    EXPECT_EQ(AssignmentRules::recent(rules(), std::string("R2"), c, rel, std::nullopt), (RecentDecision{"P2", "M4"}));
    EXPECT_EQ(AssignmentRules::recent(rules(), std::string("R3"), c, rel, std::nullopt), RecentDecision{});
    EXPECT_EQ(AssignmentRules::recent(rules(), std::nullopt, c, rel, std::nullopt), RecentDecision{});
    // With no requester, a given project is enough: its latest link is used, here R1's work on M2.
    // Without either, as in the line above, the result is empty.
    EXPECT_EQ(AssignmentRules::recent(rules(), std::nullopt, c, rel, std::string("P1")), (RecentDecision{"P1", "M2"}));

    CaptureAssignment a = CaptureAssignment::forNewCapture(1000, 3, 0, false);
    a.requesterID = "R1";
    a.projectID = "P1";
    std::vector<std::string> listed;
    for (const auto& m : AssignmentRules::candidates(rules(), a, c, rel))
        listed.push_back(m.id);
    // The requester's first, then the project's, then the rest; never a completed
    // deliverable or one of an unavailable project.
    EXPECT_EQ(listed, (std::vector<std::string>{"M2", "M1", "M3", "M5", "M4"}));

    CaptureAssignment fresh = CaptureAssignment::forNewCapture(1000, 3, 0, false);
    fresh.requesterID = "R1";
    // With no text to go by, the requester's recent work fills both project and deliverable.
    const auto resolved = AssignmentRules::resolve(rules(), fresh, c, rel, "", false);
    EXPECT_EQ(resolved.projectID, std::optional<std::string>("P1"));
    EXPECT_EQ(resolved.materialID, std::optional<std::string>("M2"));
    EXPECT_EQ(resolved.captureSeq, fresh.captureSeq);
    EXPECT_EQ(resolved.revision, fresh.revision);
    // A deliverable named in the text outweighs the recent one: the same requester gets M5 here
    // instead of M2.
    EXPECT_EQ(AssignmentRules::resolve(rules(), fresh, c, rel, "年货节长图 改字", false).materialID,
              std::optional<std::string>("M5"));

    CaptureAssignment locked = fresh;
    locked.locks = {"project"};
    // A lock on the project alone stops the whole step. The deliverable is not filled in from
    // recent work either, and the assignment comes back equal to its input.
    EXPECT_EQ(AssignmentRules::resolve(rules(), locked, c, rel, "", false), locked);
    CaptureAssignment nobody = CaptureAssignment::forNewCapture(1000, 3, 0, false);
    EXPECT_EQ(AssignmentRules::resolve(rules(), nobody, c, rel, "", false), nobody);

    EXPECT_TRUE(AssignmentRules::valid(rules(), c.materials[0], c));
    // M8 is in the catalog under this id, so the unavailable project is what rules it out. The
    // next check is the reverse: P1 is available but the id is unknown.
    EXPECT_FALSE(AssignmentRules::valid(rules(), material("M8", "P3", "海报"), c)) << "unavailable project";
    EXPECT_FALSE(AssignmentRules::valid(rules(), material("M404", "P1", "x"), c)) << "not in the catalog";
}

} // namespace
} // namespace corvane
