// The result panel's deliverable choice, set-up and merge through the
// component, over a real store and the real rule scripts: two captures of
// "主视觉海报" in one task and two of "横幅" in another, all of one requester.

#include "CorvaneCaptureComponent/Component/ComponentAssignmentText.h"
#include "CorvaneCaptureComponent/Component/ComponentHostText.h"
#include "CorvaneCaptureComponent/Component/tests/ComponentFixture.h"

#include "platform/Uuid.h"
#include "platform/tests/FaultyFileCalls.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace corvane::test {
namespace {

using namespace assignment_text;

// These ids tie the scene together: SetUp() writes them into the catalog and the records, and the
// tests hand them to the panel's events and compare them with what is stored. The part after "M-"
// or "R-" is free text to the tests.
constexpr const char* kProject = "P-A";
constexpr const char* kPoster = "M-POSTER";
constexpr const char* kBanner = "M-BANNER";
constexpr const char* kZhang = "R-ZHANG";

// Builds the expected text through the store's own error type, so a check compares the whole
// message that a refusal carries and not just the bare constant.
std::string refusal(const char* text)
{
    return TaskStoreError::invalidRecord(text).what();
}

// The text a caller gets when the capture of a choice cannot be used. It stands for several cases
// below: an unknown id, a capture deleted by the host, and a commit whose panel has moved on.
std::string missingCapture()
{
    return ComponentError(ComponentError::Kind::missingCapture).what();
}

// Turns a throwing call into text, so refusals can sit in a table and be compared with EXPECT_EQ.
// A call that returns normally gives "no failure", which differs from the expected messages and so
// shows up in the test output.
template <class F>
std::string failureOf(F&& call)
{
    try {
        call();
    } catch (...) {
        return describeFailure(std::current_exception());
    }
    return "no failure";
}

// Uses EXPECT and not ASSERT because a gtest ASSERT returns without a value and cannot stand in a
// function that returns one. Text that does not parse to an object fails the test and yields an
// empty object.
QJsonObject json(const std::string& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    EXPECT_TRUE(document.isObject()) << text;
    return document.object();
}

// Holds the scene and drives the panel's events as the panel would. Work starts at
// m_panel->events, passes through the component into the store, and comes back as m_log,
// m_changes, m_outcomes or changed state. The tests read those, and they call remake() after
// setting a host callback, because the component takes its callbacks when it is built.
class ComponentPanel : public ComponentFixture {
public: // the tables' rows arrange the scene through these
    void SetUp() override
    {
        ComponentFixture::SetUp();
        // Has to be set before make(), which builds the component with these services. Routing the
        // file calls through m_calls lets a later test make one disk step fail.
        m_adjust = [this](CorvaneComponent::Services& services, CorvaneComponent::Configuration&) {
            services.fileCalls = &m_calls;
        };
        make();
        change([](AssignmentState& next) {
            next.catalog.projects.push_back({kProject, "春季活动", {}, true, std::nullopt});
            // Both pairs must have one type to form the list. std::pair deduces const char* from
            // the literals, though the names have different lengths, so the two elements agree.
            for (auto [id, name] : {std::pair{kPoster, "主视觉海报"}, std::pair{kBanner, "横幅"}}) {
                VeskMaterial material;
                material.id = id;
                material.projectID = kProject;
                material.name = name;
                next.catalog.materials.push_back(material);
            }
            next.catalog.requesters.push_back({kZhang, "张三", "host", std::nullopt});
        });
        // The source captures are 60 seconds apart, at 1700000000 and 1700000060, and share the
        // group "material:M-POSTER". The destination pair starts 3600 seconds later and shares a
        // "capture:" group instead, so both forms of group name take part in the merges.
        for (int i = 0; i < 2; ++i) {
            source.push_back(importOne(1700000000.0 + i * 60));
            place(source.back(), kPoster, std::string("material:") + kPoster);
        }
        for (int i = 0; i < 2; ++i) {
            dest.push_back(importOne(1700003600.0 + i * 60));
            place(dest.back(), kBanner, "capture:" + destGroup);
        }
        // The destination named by a preview: the smallest of its two ids.
        first = std::min(dest[0], dest[1]);
        // Drops what the arrangement itself reported, so a test that counts changes or compares
        // the log sees just its own events.
        m_changes.clear();
        m_log->clear();
    }

    CorvaneComponent& component() { return *m_component; }

    // Builds the component again over the same data, with the host's
    // callbacks the test has set in m_callbacks since.
    void remake()
    {
        // The old component is destroyed before the new one is built, so two of them do not work
        // on the same data at once. m_log is not cleared here; a test that compares the log clears
        // it at the point it cares about.
        m_component.reset();
        make();
        m_changes.clear();
    }
    TaskStore& store() { return m_component->store(); }

    // Edits a copy of the state and commits it whole. The first transaction is still held when the
    // second is opened for the commit, so this relies on the store letting one thread nest
    // transactions. An exception from the commit passes on to the caller, which the disk failure
    // test needs.
    void change(const std::function<void(AssignmentState&)>& edit)
    {
        auto lock = store().transaction();
        AssignmentState next = lock.state();
        edit(next);
        store().transaction().commit(std::move(next));
    }

    // Gives an imported capture a complete exact assignment and a task group in one commit. The
    // record must exist, since at() throws otherwise, and it must already carry an assignment,
    // because that is dereferenced unchecked.
    void place(const std::string& id, const std::string& material, const std::string& group)
    {
        change([&](AssignmentState& next) {
            TaskRecord record = next.records.at(id);
            record.assignment->materialID = material;
            record.assignment->projectID = kProject;
            record.assignment->requesterID = kZhang;
            record.assignment->source = assignment_source::kExact;
            record.taskGroupID = group;
            next.records.insert_or_assign(id, std::move(record));
        });
    }

    // Changes the title alone, in a commit of its own. It therefore also serves as a harmless
    // write when a test needs some commit to fail.
    void setTitle(const std::string& id, const std::string& title)
    {
        change([&](AssignmentState& next) {
            TaskRecord record = next.records.at(id);
            record.title = title;
            next.records.insert_or_assign(id, std::move(record));
        });
    }

    // Records a receipt that the host has taken over the catalog. From then on the component is
    // expected to offer no local merge, as long as the receipt is confirmed on disk.
    void acknowledgeHostCatalog()
    {
        change([](AssignmentState& next) { next.hostCatalogAck = HostCatalogReceipt{"domain", 1, "hash"}; });
    }

    // Reads the revision afresh at the time of the call. Tests pass this value for an up-to-date
    // choice and a smaller one, such as revision() - 1, for a stale one.
    std::int64_t revision()
    {
        auto lock = store().transaction();
        return *lock.state().snapshotRevision;
    }

    // Returns the state file exactly as it lies on disk, so equal results before and after a call
    // show that it left no change there. Callers compare with EXPECT_TRUE(a == b), which keeps a
    // failed check from printing two whole files.
    std::string stateBytes()
    {
        std::ifstream file(store().stateFilePath(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    // An empty optional means that the capture has no deliverable. record() is asked anew each
    // time, so the answer reflects the latest commit.
    std::optional<std::string> materialOf(const std::string& id) { return record(id).assignment->materialID; }

    // A host context that names both tasks and their members completely.
    std::string hostContext(const std::string& extra = "")
    {
        // The result maps source[0] and source[1] to "H1" and dest[0] and dest[1] to "H2", at
        // revision 7 in session "S1". The extra text lands just before the closing brace, so it
        // has to begin with a comma, as in ,"statuses":{...}.
        return R"({"taskIDs":{")" + source[0] + R"(":"H1",")" + source[1] + R"(":"H1",")" + dest[0] + R"(":"H2",")"
            + dest[1] + R"(":"H2"},"hostRevision":7,"mutationSession":"S1")" + extra + "}";
    }

    // Asks to merge the second poster capture into the banner task at the current revision. An
    // empty result means that no merge is offered, while a refused request throws.
    std::optional<NotificationMergeChoice> preview()
    {
        return m_panel->events.onMergePreview(source[1], kBanner, revision());
    }

    // Commits choice; the completion's outcomes ("ok" or the failure's text).
    std::vector<std::string> commit(const NotificationMergeChoice& choice, const std::string& operationID,
                                    std::int64_t at, bool current = true)
    {
        // The list is shared with the completion because a host may answer long after this
        // function has returned. The returned copy holds what was known at once: "ok" or a refusal
        // for a local merge, nothing while the host is still being asked. Later answers are read
        // through m_outcomes.
        auto outcomes = std::make_shared<std::vector<std::string>>();
        // The event takes the revision before the operation id, the reverse of this helper's
        // order. The predicate says whether the panel still stands by the choice; passing current
        // as false plays a panel that has moved on.
        m_panel->events.onMergeCommit(
            choice, at, operationID, [current] { return current; },
            [outcomes](const Result<void>& merged) { outcomes->push_back(merged ? "ok" : merged.error().text()); });
        m_outcomes = outcomes;
        return *outcomes;
    }

    std::vector<std::string> source;
    std::vector<std::string> dest;
    std::string destGroup = newUuid();
    std::string first;
    std::shared_ptr<std::vector<std::string>> m_outcomes;
    testing::FaultyFileCalls m_calls; // fails nothing unless a test asks
};

// ---- choosing an existing deliverable ----

TEST_F(ComponentPanel, ChoosingRefusesABadOperationIDBeforeReadingAnything)
{
    // The last value is one digit short: its final group has 11 characters where a UUID has 12.
    // The capture is unknown and the revision is -1, so the other checks would fail too; getting
    // the operation id's refusal shows that this check comes first.
    for (const char* bad : {"", "not-a-uuid", "123e4567-e89b-12d3-a456-42661417400"})
        EXPECT_EQ(failureOf([&] { m_panel->events.onChooseMaterial(newUuid(), kBanner, -1, bad); }),
                  refusal(kInvalidOperationID))
            << bad;
}

TEST_F(ComponentPanel, ChoosingChangesTheStoreOnceForOneOperation)
{
    // One id is kept for the first call, the repeat and the two rows that reuse it, since the
    // operation id is what marks a call as a repeat.
    const std::string operation = newUuid();
    m_panel->events.onChooseMaterial(source[1], kBanner, revision(), operation);
    EXPECT_EQ(materialOf(source[1]), kBanner);
    EXPECT_EQ(materialOf(source[0]), kPoster);
    EXPECT_TRUE(m_changes.empty()); // the panel reports the saved assignment itself

    const std::string after = stateBytes();
    m_panel->events.onChooseMaterial(source[1], kBanner, revision() - 5, operation); // a repeat: no revision check
    EXPECT_TRUE(stateBytes() == after);

    struct Row {
        const char* name;
        std::string capture;
        const char* material;
        std::string operation;
        std::int64_t revision;
        std::string failure;
    };
    // The first two rows pass a current revision, so reuse of the operation id is the one thing
    // wrong with them. The other two use fresh ids to get past that check. revision() is read
    // while the table is built and stays right because no row may change the store.
    const Row rows[] = {
        {"same operation, other material", source[1], kPoster, operation, revision(), refusal(kOperationReused)},
        {"same operation, other capture", source[0], kBanner, operation, revision(), refusal(kOperationReused)},
        {"stale revision", source[0], kBanner, newUuid(), revision() - 1, refusal(kChoiceRevisionMoved)},
        {"missing capture", newUuid(), kBanner, newUuid(), revision(), missingCapture()},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(failureOf([&] {
                      m_panel->events.onChooseMaterial(row.capture, row.material, row.revision, row.operation);
                  }),
                  row.failure)
            << row.name;
        // A refusal must leave the file untouched, including any trace of the refused operation
        // id.
        EXPECT_TRUE(stateBytes() == after) << row.name;
    }
}

TEST_F(ComponentPanel, AnAssignmentSavedByThePanelIsReported)
{
    const int refreshes = m_panel->refreshes;
    // The id belongs to no capture. One change is still reported and the panel is refreshed once,
    // so this event announces a save and does not look the capture up.
    m_panel->events.onAssignment("ignored");
    EXPECT_EQ(m_changes.size(), 1u);
    EXPECT_EQ(m_panel->refreshes, refreshes + 1);
}

TEST_F(ComponentPanel, CallbacksOfAGoneComponentRefuse)
{
    // The callbacks are copied out because the panel's own code may hold them longer than the
    // component lives. After reset() they must not reach into the destroyed object.
    auto choose = m_panel->events.onChooseMaterial;
    auto previewing = m_panel->events.onMergePreview;
    auto committing = m_panel->events.onMergeCommit;
    auto setup = m_panel->events.onSetup;
    auto assignment = m_panel->events.onAssignment;
    m_component.reset();
    const std::string closed = ComponentError(ComponentError::Kind::closed).what();
    EXPECT_EQ(failureOf([&] { choose(source[1], kBanner, 1, newUuid()); }), closed);
    EXPECT_EQ(failureOf([&] { previewing(source[1], kBanner, 1); }), closed);
    std::vector<std::string> outcomes;
    // A commit reports through its completion, so the closed component has to answer there and not
    // by throwing. The error is read without a check because success is impossible here.
    committing(NotificationMergeChoice{}, 1, newUuid(), [] { return true; },
               [&](const Result<void>& merged) { outcomes.push_back(merged.error().text()); });
    EXPECT_EQ(outcomes, std::vector<std::string>{closed});
    setup(std::nullopt, newUuid()); // nothing to do, nothing to crash
    assignment(source[1]);
}

// ---- set-up of a new deliverable ----

TEST_F(ComponentPanel, ASetUpWithoutTheHostOpensTheCompactManagerAndAppliesOnce)
{
    // Puts an activity entry in place first. Without it, the later check for an empty map would
    // pass even if the set-up had replaced nothing.
    component().editing().setHostContext(
        json(R"({"mutationSession":"S0","hostRevision":1,"hostProjectActivity":{"P-A":5}})"));
    // The set-up takes its target from the task the panel is showing, so a notification has to be
    // up before beginSetup().
    component().results().showNotification(source[1], QRectF(0, 0, 10, 10));
    m_log->clear();
    const std::string token = newUuid();
    // No projectActivity callback is set, so there is no host to wait for and the manager opens
    // inside this call.
    m_panel->beginSetup(std::string(kProject), token);

    EXPECT_EQ(*m_log, std::vector<std::string>{"manager.show"});
    EXPECT_TRUE(m_manager->compact);
    EXPECT_EQ(m_manager->shownProject, kProject);
    ASSERT_TRUE(m_manager->session);
    EXPECT_EQ(m_manager->session->sessionID, token);
    // The host context names no task for the capture, so the target is that single capture and its
    // scope is Capture.
    EXPECT_EQ(m_manager->session->target.captureID, source[1]);
    EXPECT_EQ(m_manager->session->target.scope, MaterialAssignmentScope::Capture);
    {
        auto lock = store().transaction();
        EXPECT_TRUE(lock.hostProjectActivity().empty()); // the empty answer replaced the host's
    }

    // Creates the deliverable and assigns it in one call. The ASSERT stops the test on failure,
    // since the id checked next is meaningful only after an applied outcome.
    const auto outcome = m_manager->session->createAndUse({{"projectID", kProject}, {"name", "手提袋"}});
    ASSERT_EQ(outcome.kind, QuickMaterialSession::Outcome::Kind::applied) << outcome.message;
    EXPECT_EQ(materialOf(source[1]), outcome.materialID);
    EXPECT_EQ(materialOf(source[0]), kPoster); // the capture alone
    EXPECT_EQ(m_changes.size(), 2u);           // created, then applied

    m_log->clear();
    // Ending the manager must hand control back to the panel with the same token that began the
    // set-up, and the panel then forgets the token.
    m_manager->endPresentation();
    EXPECT_EQ(*m_log, std::vector<std::string>{"panel.resume " + token});
    EXPECT_FALSE(m_panel->setupToken);
}

TEST_F(ComponentPanel, ASetUpTargetFollowsTheLatestHostGrouping)
{
    // The notification is shown before the host context arrives. The target can therefore name
    // "H1" only if the grouping is read when the set-up begins and not when the panel opened.
    component().results().showNotification(source[1], QRectF(0, 0, 10, 10));
    component().editing().setHostContext(json(hostContext()));
    m_panel->beginSetup(std::nullopt, newUuid());
    ASSERT_TRUE(m_manager->session);
    EXPECT_EQ(m_manager->session->target.hostTaskID, "H1");
    EXPECT_EQ(m_manager->session->target.captureIDs, (std::set<std::string>{source[0], source[1]}));

    // A context without "taskIDs" leaves the next target without a host task.
    component().editing().setHostContext(QJsonObject());
    m_panel->beginSetup(std::nullopt, newUuid());
    EXPECT_FALSE(m_manager->session->target.hostTaskID);
}

TEST_F(ComponentPanel, ASetUpWhosePanelWentAwayCreatesNothing)
{
    component().results().showNotification(source[1], QRectF(0, 0, 10, 10));
    m_panel->beginSetup(std::nullopt, newUuid());
    ASSERT_TRUE(m_manager->session);
    // The session object outlives the panel's interest in it. Its createAndUse() must notice that
    // the set-up has ended and refuse before it creates a deliverable that nobody would use.
    m_panel->finish(PanelAction::dismiss);
    const std::string before = stateBytes();
    const auto outcome = m_manager->session->createAndUse({{"projectID", kProject}, {"name", "手提袋"}});
    EXPECT_EQ(outcome.kind, QuickMaterialSession::Outcome::Kind::failed);
    EXPECT_EQ(outcome.message, refusal(kSetupEnded));
    EXPECT_TRUE(stateBytes() == before);
}

TEST_F(ComponentPanel, ASetUpSessionRefusesOnceTheHostRegroupedItsTask)
{
    // The session is opened while "H1" holds both source captures. That membership is what later
    // calls are measured against.
    component().editing().setHostContext(json(hostContext()));
    component().results().showNotification(source[1], QRectF(0, 0, 10, 10));
    m_panel->beginSetup(std::nullopt, newUuid());
    ASSERT_TRUE(m_manager->session);
    EXPECT_EQ(m_manager->session->target.hostTaskID, "H1");

    // source[0] now belongs to another host task.
    component().editing().setHostContext(json(R"({"taskIDs":{")" + source[0] + R"(":"H9",")" + source[1]
                                          + R"(":"H1"},"hostRevision":8,"mutationSession":"S1"})"));
    // "H1" now has one member, source[1], where the session's target had two. The shown capture
    // still belongs to "H1", so comparing the task id alone would not catch the change.
    const auto outcome = m_manager->session->createAndUse({{"projectID", kProject}, {"name", "手提袋"}});
    EXPECT_EQ(outcome.kind, QuickMaterialSession::Outcome::Kind::failed);
    EXPECT_EQ(outcome.message, refusal(host_text::kSourceMembersChanged));

    // The host deleted a member: the capture is gone for this choice.
    component().editing().setHostContext(json(hostContext(R"(,"deletedCaptureIDs":[")" + source[0] + R"("])")));
    // The grouping is back to both members, but one of them is deleted, so the answer is about the
    // capture and not about changed members.
    EXPECT_EQ(m_manager->session->createAndUse({{"name", "x"}}).message, missingCapture());
}

TEST_F(ComponentPanel, TheHostsActivityAnswerIsActedOnOnce)
{
    // Keeps the answers instead of calling them, so the test decides when and how often the host
    // replies.
    std::vector<HostAnswer> asked;
    m_callbacks.host.projectActivity = [&](HostAnswer answer) { asked.push_back(std::move(answer)); };
    remake();
    component().results().showNotification(source[1], QRectF(0, 0, 10, 10));
    const std::string token = newUuid();
    m_panel->beginSetup(std::nullopt, token);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(m_manager->shows, 0); // waits for the host

    m_log->clear();
    // The activity value is larger than a 32-bit integer can hold, so the comparison at the end
    // also shows that it is carried in 64 bits. The second answer is a failure and must leave no
    // trace in the log or in setupFailures.
    asked[0](json(R"({"mutationSession":"S2","hostRevision":3,"hostProjectActivity":{"P-A":1700000000000}})"),
             std::nullopt);
    asked[0](std::nullopt, std::string("第二次回答"));
    EXPECT_EQ(*m_log, std::vector<std::string>{"manager.show"});
    EXPECT_TRUE(m_panel->setupFailures.empty());
    auto lock = store().transaction();
    EXPECT_EQ(lock.hostProjectActivity(), (std::map<std::string, std::int64_t>{{"P-A", 1700000000000}}));
}

TEST_F(ComponentPanel, AFailedSetUpIsReportedAndAlwaysResumesThePanel)
{
    struct Row {
        const char* name;
        std::function<void(ComponentPanel&)> arrange;
        std::optional<std::string> hostFailure;
        std::string message;
    };
    const Row rows[] = {
        {"the host refuses", [](ComponentPanel&) {}, std::string("主体无法读取项目动态"), "主体无法读取项目动态"},
        {"the capture was deleted by the host",
         [](ComponentPanel& t) {
             t.component().editing().setHostContext(json(R"({"deletedCaptureIDs":[")" + t.source[1] + R"("]})"));
         },
         std::nullopt, refusal("来源任务已失效或成员已变化，请重新打开通知。")},
    };
    // The callback refers to this round's own answer slot, so the component is built again for
    // each row. The empty host context and the cleared failures remove what the row before left
    // behind.
    for (const Row& row : rows) {
        HostAnswer asked;
        m_callbacks.host.projectActivity = [&](HostAnswer answer) { asked = std::move(answer); };
        remake();
        component().editing().setHostContext(QJsonObject());
        component().results().showNotification(source[1], QRectF(0, 0, 10, 10));
        m_panel->setupFailures.clear();
        // Runs after the notification is shown, so in the second row the capture is deleted while
        // the panel already displays it.
        row.arrange(*this);
        const std::string token = newUuid();
        m_log->clear();
        m_panel->beginSetup(std::nullopt, token);
        // The component may refuse a set-up without asking the host, which leaves the slot empty.
        // Calling it unchecked would then end the test with the wrong error.
        if (asked)
            asked(std::nullopt, row.hostFailure);
        EXPECT_EQ(m_panel->setupFailures, std::vector<std::string>{row.message}) << row.name;
        // The order matters: the failure reaches the panel first, then the resume, both with the
        // token of this set-up. Without the resume the panel would stay in its waiting state.
        EXPECT_EQ(*m_log, (std::vector<std::string>{"panel.failure " + token, "panel.resume " + token})) << row.name;
        EXPECT_EQ(m_manager->shows, 0) << row.name;
    }
}

TEST_F(ComponentPanel, AnActivityAnswerWhileClosingOnlyResumesAndAfterCloseDoesNothing)
{
    std::vector<HostAnswer> asked;
    m_callbacks.host.projectActivity = [&](HostAnswer answer) { asked.push_back(std::move(answer)); };
    remake();
    component().results().showNotification(source[1], QRectF(0, 0, 10, 10));
    const std::string early = newUuid();
    const std::string late = newUuid();
    m_panel->beginSetup(std::nullopt, early);
    // Both requests stay open at the host, but the panel's token is now the late one. That is why
    // the answer given during the close belongs to the second request.
    m_panel->beginSetup(std::nullopt, late); // the panel now waits for this one
    ASSERT_EQ(asked.size(), 2u);

    // An open editor window whose close is held keeps the component between closing and closed,
    // until heldClose(true) is called below.
    m_editor->window = true;
    m_editor->holdClose = true;
    component().close([](bool) {});
    m_log->clear();
    // The answer arrives in time for the panel but too late for a new window: the panel is
    // released and the manager stays shut.
    asked[1](QJsonObject(), std::nullopt);
    EXPECT_EQ(*m_log, std::vector<std::string>{"panel.resume " + late});

    m_editor->heldClose(true);
    ASSERT_TRUE(component().isClosed());
    // Even a panel that still waited for the early set-up gets nothing from a closed component.
    m_panel->shown = source[1];
    m_panel->setupToken = early;
    m_log->clear();
    asked[0](QJsonObject(), std::nullopt);
    EXPECT_TRUE(m_log->empty());
    EXPECT_EQ(m_manager->shows, 0);
}

TEST_F(ComponentPanel, ASetUpWithoutAShownTaskDoesNothing)
{
    // No notification has been shown, so there is no capture to set up for. The request ends
    // quietly, without a failure or a resume.
    m_panel->beginSetup(std::nullopt, newUuid());
    EXPECT_TRUE(m_log->empty());
    EXPECT_EQ(m_manager->shows, 0);
}

// ---- merge preview ----

TEST_F(ComponentPanel, ALocalPreviewNamesTheFirstDestinationAndItsTitle)
{
    // The title is trimmed at both ends for display, so "  横幅第一版 \n" becomes "横幅第一版". A title of
    // blanks alone, tried further down, trims to nothing and gives way to "待确认需求".
    setTitle(first, "  横幅第一版 \n");
    auto choice = preview();
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->isLocalChoice());
    EXPECT_EQ(choice->destinationTitle, "横幅第一版");
    EXPECT_EQ(choice->candidate.captureID, source[1]);
    EXPECT_EQ(choice->candidate.materialID, kBanner);
    EXPECT_EQ(choice->candidate.destinationMembers, (std::set<std::string>{dest[0], dest[1]}));

    setTitle(first, " ");
    EXPECT_EQ(preview()->destinationTitle, "待确认需求");

    // The host's title wins, even without a host merge callback.
    component().editing().setHostContext(json(R"({"titles":{")" + first + R"(":"主体标题"}})"));
    EXPECT_EQ(preview()->destinationTitle, "主体标题");

    EXPECT_FALSE(m_panel->events.onMergePreview(source[1], kPoster, revision())); // its own deliverable
    // A stale revision and an unknown capture throw, unlike the capture's own deliverable, which
    // just yields no choice.
    EXPECT_EQ(failureOf([&] { m_panel->events.onMergePreview(source[1], kBanner, revision() - 1); }),
              refusal(kPreviewRevisionMoved));
    EXPECT_EQ(failureOf([&] { m_panel->events.onMergePreview(newUuid(), kBanner, revision()); }), missingCapture());
}

TEST_F(ComponentPanel, NoLocalMergeWhileTheHostOwnsTheCatalog)
{
    acknowledgeHostCatalog();
    EXPECT_FALSE(preview());
    // Built by hand because preview() offers nothing in this state. It shows that the commit
    // checks who owns the catalog itself and does not trust that a preview did.
    NotificationMergeChoice choice;
    choice.candidate.captureID = source[1];
    EXPECT_EQ(commit(choice, newUuid(), revision()), std::vector<std::string>{refusal(kMergeNotAgreed)});
}

TEST_F(ComponentPanel, AnAcknowledgementNotYetOnDiskDoesNotOwnTheCatalog)
{
    acknowledgeHostCatalog();
    // Makes the next folder flush fail once. By then the new state file has already replaced the
    // old one, which replaced() confirms, so the state is in use but not yet certain to survive a
    // power loss.
    m_calls.failing = "fsyncDirectory";
    m_calls.times = 1;
    try {
        setTitle(first, "横幅");
        FAIL() << "the folder flush did not fail";
    } catch (const DurableStepError& error) {
        ASSERT_TRUE(error.replaced());
    }
    {
        auto lock = store().transaction();
        ASSERT_TRUE(store().durabilityPending());
    }
    // While that certainty is pending, the host's receipt does not count and the choice is a local
    // one, although the same receipt ruled out local merges in the test above.
    const auto choice = preview();
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->isLocalChoice());
    // This commit flushes without an error, as the failure was set for one call, and so settles
    // the pending state too. The same choice is then refused on the next try, because the receipt
    // has come into force.
    EXPECT_EQ(commit(*choice, newUuid(), revision()), std::vector<std::string>{"ok"});
    EXPECT_EQ(materialOf(source[1]), kBanner);
    // Confirmed on disk now: the host owns the catalog again.
    EXPECT_EQ(commit(*choice, newUuid(), revision()), std::vector<std::string>{refusal(kMergeNotAgreed)});
}

TEST_F(ComponentPanel, AHostPreviewNeedsTheWholeHostContext)
{
    // A callback that never answers is enough here, since a preview only needs to know that a host
    // merge exists. Its presence turns previews from local choices into host choices.
    m_callbacks.host.notificationMerge = [](const QJsonObject&, HostAnswer) {};
    remake();
    struct Row {
        const char* name;
        std::function<std::string(ComponentPanel&)> context;
    };
    // After the empty context, the rows spoil the complete one in a single respect, so an offered
    // merge points straight at the condition that was not checked.
    const Row none[] = {
        {"no host context", [](ComponentPanel&) { return std::string("{}"); }},
        {"no revision",
         [](ComponentPanel& t) {
             // The 16 characters of "hostRevision":7 are replaced by the same key with a string
             // value. A revision of the wrong type must count as none and not be converted.
             std::string c = t.hostContext();
             return c.replace(c.find(R"("hostRevision":7)"), 16, R"("hostRevision":"7")");
         }},
        {"no session",
         [](ComponentPanel& t) {
             std::string c = t.hostContext();
             return c.replace(c.find(R"("mutationSession":"S1")"), 22, R"("mutationSession":1)");
         }},
        {"one host task",
         [](ComponentPanel& t) {
             // The second search finds the other "H2", because the first one has already been
             // overwritten. With both tasks called "H1" there is nothing to merge.
             std::string c = t.hostContext();
             c.replace(c.find(R"("H2")"), 4, R"("H1")");
             c.replace(c.find(R"("H2")"), 4, R"("H1")");
             return c;
         }},
        {"a source member archived",
         [](ComponentPanel& t) { return t.hostContext(R"(,"archivedCaptureIDs":[")" + t.source[0] + R"("])"); }},
        {"a destination member archived",
         [](ComponentPanel& t) { return t.hostContext(R"(,"archivedCaptureIDs":[")" + t.dest[1] + R"("])"); }},
        {"a destination member done",
         [](ComponentPanel& t) { return t.hostContext(R"(,"statuses":{")" + t.dest[1] + R"(":"已完成"})"); }},
        {"the capture without a host task",
         [](ComponentPanel& t) {
             return R"({"taskIDs":{")" + t.dest[0] + R"(":"H2",")" + t.dest[1]
                 + R"(":"H2"},"hostRevision":7,"mutationSession":"S1"})";
         }},
    };
    for (const Row& row : none) {
        component().editing().setHostContext(json(row.context(*this)));
        EXPECT_FALSE(preview()) << row.name;
    }

    component().editing().setHostContext(json(hostContext(R"(,"statuses":{")" + source[0] + R"(":"已完成"})")));
    auto choice = preview();
    ASSERT_TRUE(choice); // a finished source member does not block
    // The choice carries the host's revision, session and both task ids. The commit needs them
    // later to tell whether the host has moved since the preview.
    EXPECT_TRUE(choice->isHostChoice());
    EXPECT_EQ(choice->hostRevision, 7);
    EXPECT_EQ(choice->sourceTaskID, "H1");
    EXPECT_EQ(choice->destinationTaskID, "H2");
    EXPECT_EQ(choice->sessionID, "S1");
}

// ---- merge commit ----

TEST_F(ComponentPanel, ALocalMergeIsCommittedOnce)
{
    const auto choice = preview();
    ASSERT_TRUE(choice);
    const std::string operation = newUuid();
    const std::int64_t at = revision();
    // The choice is no longer current, so the commit is refused. The refusal must not use up the
    // operation id, because the next call succeeds with the same one.
    EXPECT_EQ(commit(*choice, operation, at, false), std::vector<std::string>{missingCapture()});
    EXPECT_EQ(materialOf(source[1]), kPoster);

    EXPECT_EQ(commit(*choice, operation, at), std::vector<std::string>{"ok"});
    EXPECT_EQ(materialOf(source[1]), kBanner);
    EXPECT_EQ(record(source[1]).taskGroupID, "capture:" + destGroup);
    const std::string after = stateBytes();
    // The repeat passes the old revision, which the first merge has since moved past. It is
    // recognised by its operation id and answered "ok" without another write.
    EXPECT_EQ(commit(*choice, operation, at), std::vector<std::string>{"ok"});
    EXPECT_TRUE(stateBytes() == after);

    // Merges and choices share one set of operation ids, so an id spent on a merge cannot be used
    // for a choice, even one naming the same capture and deliverable.
    EXPECT_EQ(failureOf([&] { m_panel->events.onChooseMaterial(source[1], kBanner, revision(), operation); }),
              refusal(kOperationReused));
}

TEST_F(ComponentPanel, AHostMergeAsksTheHostWithTheWholeRequestFirst)
{
    std::vector<std::pair<QJsonObject, HostAnswer>> asked;
    m_callbacks.host.notificationMerge = [&](const QJsonObject& request, HostAnswer answer) {
        asked.emplace_back(request, std::move(answer));
    };
    remake();
    component().editing().setHostContext(json(hostContext()));
    const auto choice = preview();
    ASSERT_TRUE(choice);
    const std::string operation = newUuid();
    const std::int64_t at = revision();
    // The empty list means that the commit has returned while the host's answer is still open.
    EXPECT_TRUE(commit(*choice, operation, at).empty());
    ASSERT_EQ(asked.size(), 1u);

    std::string storeID;
    {
        auto lock = store().transaction();
        storeID = *lock.state().storeID;
    }
    // Members are expected in ascending order, so the list is sorted before the comparison. The
    // parameter is a copy, which leaves source and dest in the order of import.
    auto list = [](std::vector<std::string> ids) {
        std::sort(ids.begin(), ids.end());
        QJsonArray array;
        for (const auto& id : ids)
            array.append(QString::fromStdString(id));
        return array;
    };
    // The whole object is compared, so a key too many fails as surely as one too few. The cast to
    // qint64 picks the matching QJsonValue constructor; std::int64_t may be a different type of
    // the same size.
    const QJsonObject expected{
        {"operationID", QString::fromStdString(operation)},
        {"sessionID", "S1"},
        {"captureID", QString::fromStdString(source[1])},
        {"materialID", kBanner},
        {"requesterID", kZhang},
        {"projectID", kProject},
        {"sourceTaskID", "H1"},
        {"destinationTaskID", "H2"},
        {"sourceGroup", QString("material:") + kPoster},
        {"destinationGroup", QString::fromStdString("capture:" + destGroup)},
        {"sourceMembers", list(source)},
        {"destinationMembers", list(dest)},
        {"storeID", QString::fromStdString(storeID)},
        {"nativeRevision", static_cast<qint64>(at)},
        {"hostRevision", 7},
    };
    EXPECT_EQ(asked[0].first, expected);
    EXPECT_EQ(materialOf(source[1]), kPoster); // nothing before the host agrees

    asked[0].second(QJsonObject(), std::nullopt);
    asked[0].second(QJsonObject(), std::nullopt); // a second answer is dropped
    EXPECT_EQ(*m_outcomes, std::vector<std::string>{"ok"});
    EXPECT_EQ(materialOf(source[1]), kBanner);
}

TEST_F(ComponentPanel, AHostRefusalReachesThePanelUnchanged)
{
    HostAnswer asked;
    m_callbacks.host.notificationMerge = [&](const QJsonObject&, HostAnswer answer) { asked = std::move(answer); };
    remake();
    component().editing().setHostContext(json(hostContext()));
    const auto choice = preview();
    ASSERT_TRUE(choice);
    const std::string before = stateBytes();
    // The returned list is not used, since the host has not answered yet. The outcome is read from
    // m_outcomes after the two answers.
    commit(*choice, newUuid(), revision());
    asked(std::nullopt, std::string("主体拒绝合并"));
    // An agreement that follows a refusal must not revive the merge: one outcome stays on the list
    // and the file keeps its bytes.
    asked(QJsonObject(), std::nullopt);
    EXPECT_EQ(*m_outcomes, std::vector<std::string>{"主体拒绝合并"});
    EXPECT_TRUE(stateBytes() == before);
}

TEST_F(ComponentPanel, AnAgreedMergeIsRefusedWhenTheHostContextMovedMeanwhile)
{
    HostAnswer asked;
    m_callbacks.host.notificationMerge = [&](const QJsonObject&, HostAnswer answer) { asked = std::move(answer); };
    remake();
    struct Row {
        const char* name;
        std::string context;
    };
    component().editing().setHostContext(json(hostContext()));
    // The variants differ from the agreed context in one value: revision 8 for 7, session "S2" for
    // "S1", or a null revision.
    std::string newerRevision = hostContext();
    newerRevision.replace(newerRevision.find(R"("hostRevision":7)"), 16, R"("hostRevision":8)");
    std::string otherSession = hostContext();
    otherSession.replace(otherSession.find(R"("S1")"), 4, R"("S2")");
    std::string noRevision = hostContext();
    noRevision.replace(noRevision.find(R"("hostRevision":7)"), 16, R"("hostRevision":null)");
    const Row rows[] = {{"newer revision", newerRevision}, {"other session", otherSession}, {"no revision", noRevision}};
    for (const Row& row : rows) {
        // Restores the full context, because the row before left its changed one in place and no
        // choice would come from the one without a revision.
        component().editing().setHostContext(json(hostContext()));
        const auto choice = preview();
        ASSERT_TRUE(choice) << row.name;
        const std::string before = stateBytes();
        commit(*choice, newUuid(), revision());
        // The context changes between the question and the answer. The host's agreement was given
        // for the older context, so it must not be applied to the newer one.
        component().editing().setHostContext(json(row.context));
        asked(QJsonObject(), std::nullopt);
        EXPECT_EQ(*m_outcomes, std::vector<std::string>{refusal(kHostContextMoved)}) << row.name;
        EXPECT_TRUE(stateBytes() == before) << row.name;
    }
}

TEST_F(ComponentPanel, AHostCallbackRefusesALocalChoice)
{
    // Taken while no host callback exists, so the choice is local. After remake() a host has to be
    // asked, and a choice without the host's ids cannot be put to it; it is refused with no call
    // to the callback.
    const auto local = preview();
    ASSERT_TRUE(local);
    m_callbacks.host.notificationMerge = [](const QJsonObject&, HostAnswer) { FAIL() << "asked the host"; };
    remake();
    EXPECT_EQ(commit(*local, newUuid(), revision()), std::vector<std::string>{refusal(kMergeNotAgreed)});
}

TEST_F(ComponentPanel, AnAgreementAfterTheCloseChangesNothing)
{
    HostAnswer asked;
    m_callbacks.host.notificationMerge = [&](const QJsonObject&, HostAnswer answer) { asked = std::move(answer); };
    remake();
    component().editing().setHostContext(json(hostContext()));
    const auto choice = preview();
    ASSERT_TRUE(choice);
    commit(*choice, newUuid(), revision());
    // No editor window holds the close back, so it is complete at once, with the host's answer
    // still open.
    component().close([](bool) {});
    ASSERT_TRUE(component().isClosed());
    // Read after the close, so that anything the close itself writes is not mistaken for the
    // effect of the late answer.
    const std::string before = stateBytes();
    asked(QJsonObject(), std::nullopt);
    EXPECT_EQ(*m_outcomes, std::vector<std::string>{ComponentError(ComponentError::Kind::closed).what()});
    EXPECT_TRUE(stateBytes() == before);
}

TEST_F(ComponentPanel, AnAnswerAfterTheComponentWentIsAnsweredWithoutTheStore)
{
    HostAnswer asked;
    m_callbacks.host.notificationMerge = [&](const QJsonObject&, HostAnswer answer) { asked = std::move(answer); };
    remake();
    component().editing().setHostContext(json(hostContext()));
    const auto choice = preview();
    ASSERT_TRUE(choice);
    commit(*choice, newUuid(), revision());
    // Here the component is destroyed and not just closed. The completion still gets exactly one
    // outcome, but with the text for a capture that cannot be used and not the one for a closed
    // component.
    m_component.reset();
    asked(QJsonObject(), std::nullopt);
    EXPECT_EQ(*m_outcomes, std::vector<std::string>{missingCapture()});
}

} // namespace
} // namespace corvane::test
