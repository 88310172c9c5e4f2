// The closures the editor and the material manager fire: host requests with
// and without a host (and after the component is gone), the reports they
// forward, the editor's deliverable set-up and the target checks it runs.

#include "CorvaneCaptureComponent/Component/tests/HostOperationsFixture.h"

#include "CorvaneCaptureComponent/Component/ComponentHostText.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"

#include "platform/DurableFile.h"
#include "platform/Uuid.h"

#include <mutex>

namespace corvane::test {
namespace {

// Fires the closures that the editor and the material manager are given and checks what reaches
// the host, the editor, the panel or the material creator. What the host can take is set in
// m_callbacks before make() builds the component, so a test that connects a host later destroys
// the component and builds it again. Closures are copied out of editing() and kept past the
// component's end, to show how they answer once it is gone. The set-up tests go one step further:
// they take the session handed to the creator out of m_openings and run its validate, create,
// apply and published operations themselves.
class ComponentCallbacksTest : public HostOperationsFixture {};

// What a host request answered.
struct Answer {
    // Counts the answers, because the two fields below keep just the last one and could not show
    // that a request was answered twice.
    int calls = 0;
    std::optional<QJsonObject> success;
    std::optional<std::string> failure;
};

// The returned closure holds the Answer by reference, so the Answer must outlive every call. A
// call overwrites both fields, so a success leaves no failure from an earlier call behind.
HostAnswer recordInto(Answer& answer)
{
    return [&answer](std::optional<QJsonObject> success, std::optional<std::string> failure) {
        ++answer.calls;
        answer.success = std::move(success);
        answer.failure = std::move(failure);
    };
}

// One host request of the editor or the manager: how to fire it, how the
// host receives it, and its text when nobody can take it.
struct RequestRow {
    const char* name;
    // Takes both sets of callbacks so that one loop can fire every row; a row ignores the set it
    // does not use.
    std::function<void(TaskEditorWindow::Events&, MaterialManagerWindow::Events&, HostAnswer)> fire;
    // Writes one host callback into the set the next make() uses. That callback keeps the list by
    // reference, so the list must live as long as the callback can be called.
    std::function<void(CorvaneComponent::Callbacks&, std::vector<std::string>&)> connectHost;
    // Expected in two situations: no host callback was set, or the component has been destroyed.
    const char* unavailable;
};

// The order of the rows matters: the test pairs row i with entry i of its expectedSeen list, so a
// new row needs its entry at the same position.
std::vector<RequestRow> requestRows()
{
    // Shared by the status and the fields row. One host callback records "status" and the other
    // "operationID", so the two rows expect different text from the same payload.
    const QJsonObject payload{{"operationID", "6F0B5E64-0C4B-4D5A-9E1E-2B4F7A9C1D33"}, {"status", "done"}};
    return {
        {"note",
         [](auto& editor, auto&, HostAnswer answer) { editor.host.noteEdit("C1", "新备注", "旧备注", answer); },
         [](CorvaneComponent::Callbacks& c, std::vector<std::string>& seen) {
             c.host.noteEdit = [&seen](const std::string& id, const std::string& note, const std::string& base,
                                        HostAnswer answer) {
                 // Joins note before base, so a closure that swapped the two would give
                 // "C1|旧备注|新备注" and fail.
                 seen.push_back(id + "|" + note + "|" + base);
                 answer(QJsonObject{{"saved", true}}, std::nullopt);
             };
         },
         "主体暂时无法保存备注，请稍后重试。"},
        {"status",
         [payload](auto& editor, auto&, HostAnswer answer) { editor.host.statusEdit(payload, answer); },
         [](CorvaneComponent::Callbacks& c, std::vector<std::string>& seen) {
             c.host.statusEdit = [&seen](const QJsonObject& p, HostAnswer answer) {
                 seen.push_back(p.value("status").toString().toStdString());
                 answer(QJsonObject{{"saved", true}}, std::nullopt);
             };
         },
         "主体暂时无法保存状态，请保留窗口后重试。"},
        {"fields",
         [payload](auto& editor, auto&, HostAnswer answer) { editor.host.fieldsEdit(payload, answer); },
         [](CorvaneComponent::Callbacks& c, std::vector<std::string>& seen) {
             c.host.fieldsEdit = [&seen](const QJsonObject& p, HostAnswer answer) {
                 seen.push_back(p.value("operationID").toString().toStdString());
                 answer(QJsonObject{{"saved", true}}, std::nullopt);
             };
         },
         "主体暂时无法保存任务字段，请保留窗口后重试。"},
        {"project deletion",
         [](auto&, auto& manager, HostAnswer answer) { manager.onProjectDelete("P1", "OP", 7, answer); },
         [](CorvaneComponent::Callbacks& c, std::vector<std::string>& seen) {
             c.host.projectDelete = [&seen](const std::string& project, const std::string& op,
                                            std::optional<std::int64_t> revision, HostAnswer answer) {
                 // Puts the operation before the project, the reverse of the parameter order. A
                 // revision lost on the way would show as -1: "OP|P1|-1" instead of "OP|P1|7".
                 seen.push_back(op + "|" + project + "|" + std::to_string(revision.value_or(-1)));
                 answer(QJsonObject{{"saved", true}}, std::nullopt);
             };
         },
         "主窗口未连接，项目未删除。"},
    };
}

TEST_F(ComponentCallbacksTest, HostRequestsFailAtOnceWithoutHostAndForwardWithOne)
{
    const std::vector<std::string> expectedSeen = {"C1|新备注|旧备注", "done", "6F0B5E64-0C4B-4D5A-9E1E-2B4F7A9C1D33",
                                                   "OP|P1|7"};
    const std::vector<RequestRow> rows = requestRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RequestRow& row = rows[i];
        SCOPED_TRACE(row.name);
        // Drops the host callback of the previous row, which still refers to that row's list, and
        // gives this row a component without a host.
        m_callbacks = {};
        make();
        auto editor = m_component->editing().editorCallbacks();
        auto manager = m_component->editing().managerCallbacks();

        Answer unset;
        // The count is checked straight after firing, with no event loop in between, so the
        // refusal has to come before the closure returns.
        row.fire(editor, manager, recordInto(unset));
        EXPECT_EQ(unset.calls, 1);
        EXPECT_FALSE(unset.success);
        EXPECT_EQ(unset.failure.value_or(""), row.unavailable);

        // A component given the host's side forwards the request to it.
        std::vector<std::string> seen;
        row.connectHost(m_callbacks, seen);
        // The callbacks changed after the first make(), so the component is built anew and both
        // sets of closures are fetched again; the old ones belong to the destroyed component.
        m_component.reset();
        make();
        editor = m_component->editing().editorCallbacks();
        manager = m_component->editing().managerCallbacks();
        Answer forwarded;
        row.fire(editor, manager, recordInto(forwarded));
        EXPECT_EQ(forwarded.calls, 1);
        ASSERT_TRUE(forwarded.success);
        EXPECT_TRUE(forwarded.success->value("saved").toBool());
        // Compares the whole list, so a request forwarded twice fails as well as one with wrong
        // values.
        EXPECT_EQ(seen, std::vector<std::string>{expectedSeen[i]});

        // The closures outlive the component and then answer as without a host.
        m_component.reset();
        Answer gone;
        row.fire(editor, manager, recordInto(gone));
        EXPECT_EQ(gone.calls, 1);
        EXPECT_EQ(gone.failure.value_or(""), row.unavailable);
        // The host's callback still exists in m_callbacks, yet the list stays at one entry: after
        // the component's end the request no longer reaches the host.
        EXPECT_EQ(seen.size(), 1u);
    }
}

TEST_F(ComponentCallbacksTest, ReportsReachTheHostCallbacks)
{
    make();
    // No trash callback is set at this point, so the report has nowhere to go; the call just has
    // to return without throwing.
    m_component->editing().editorCallbacks().onTrash("ignored without host");
    std::vector<std::string> trashed;
    m_callbacks.onTrashRequest = [&trashed](const std::string& capture) { trashed.push_back(capture); };
    m_component.reset();
    make();
    const std::string id = importOne();
    auto editor = m_component->editing().editorCallbacks();
    editor.onTrash(id);
    EXPECT_EQ(trashed, std::vector<std::string>{id});

    // Visibility carries the editor session's task, or none.
    editor.onVisibility(true);
    // Changed after the closures were fetched. The second report still carries the new task, so
    // the session is read when the closure fires, not when it is made.
    m_editor->sessionTask = id;
    editor.onVisibility(false);
    ASSERT_EQ(m_visibility.size(), 2u);
    EXPECT_EQ(m_visibility[0], std::make_pair(true, std::optional<std::string>()));
    EXPECT_EQ(m_visibility[1], std::make_pair(false, std::optional<std::string>(id)));

    editor.onError("页面保存失败");
    ASSERT_EQ(m_errors.size(), 1u);
    // The editor hands over plain text; the host receives it as an error with code 1 and the same
    // text.
    EXPECT_EQ(m_errors[0], ComponentMessageError(1, "页面保存失败"));

    // The editor's change refreshes the panel and reports the tasks, not the editor.
    const int refreshes = m_panel->refreshes;
    m_changes.clear();
    editor.onChange();
    EXPECT_EQ(m_panel->refreshes, refreshes + 1);
    ASSERT_EQ(m_changes.size(), 1u);
    EXPECT_EQ(m_changes[0].at(0).id, id);
    EXPECT_TRUE(m_editor->refreshed.empty());

    // The manager's change refreshes the editor's task as well.
    m_changes.clear();
    m_component->editing().managerCallbacks().onChange();
    EXPECT_EQ(m_changes.size(), 1u);
    EXPECT_EQ(m_editor->refreshed, std::vector<std::string>{id});

    // From here on the reports are dropped silently, unlike the host requests, which answer with a
    // failure. The trash list keeps its single entry.
    m_component.reset();
    EXPECT_NO_THROW(editor.onChange());
    EXPECT_NO_THROW(editor.onVisibility(true));
    EXPECT_NO_THROW(editor.onError("x"));
    EXPECT_NO_THROW(editor.onTrash(id));
    EXPECT_NO_THROW(editor.onSetup());
    EXPECT_NO_THROW(editor.onRetry(id));
    EXPECT_EQ(trashed.size(), 1u);
}

TEST_F(ComponentCallbacksTest, OpeningTheOriginAndConfirmingASplitPassFailuresBack)
{
    make();
    const std::string id = importOne();
    auto manager = m_component->editing().managerCallbacks();
    auto editor = m_component->editing().editorCallbacks();
    manager.onOpenOrigin(id);
    EXPECT_EQ(m_editor->sessionTask, id);
    // The refusal is thrown back to the manager's call here; it does not go through onError.
    EXPECT_EQ(failureOf([&] { manager.onOpenOrigin(newUuid()); }), "截图记录不存在或已撤销。");

    m_component.reset();
    // Without the component, opening the origin does nothing, while confirming a split throws: its
    // caller learns that nothing was confirmed.
    EXPECT_NO_THROW(manager.onOpenOrigin(id));
    try {
        editor.onConfirmOCRSplit(id, "token", {0});
        // Needed because a call that returns normally would skip the catch block and let the test
        // pass.
        ADD_FAILURE() << "a split confirmed without component";
    } catch (const ComponentError& error) {
        EXPECT_EQ(error.kind(), ComponentError::Kind::closed);
    }
}

TEST_F(ComponentCallbacksTest, RetryStartsRecognitionOnceAndReportsRefusals)
{
    make();
    const std::string id = importOne();
    auto editor = m_component->editing().editorCallbacks();

    // An unknown capture is reported through onError, since the closure itself does not throw.
    editor.onRetry(newUuid());
    ASSERT_EQ(errorTexts(), std::vector<std::string>{"截图记录不存在或已撤销。"});

    // A retry already on its way (flush held) is not started twice.
    m_editor->holdFlushes = true;
    editor.onRetry(id);
    editor.onRetry(id);
    // Both calls came before the flush was answered, and just the first one asked for a flush.
    EXPECT_EQ(m_editor->flushes, 1);
    m_editor->answerFlush(true);
    // Two waits are needed. Before recognition starts the running list is empty too, so waiting
    // for the empty list alone could end before the run has begun.
    ASSERT_TRUE(spin([&] { return !m_component->recognition().running().empty(); }));
    ASSERT_TRUE(spin([&] { return m_component->recognition().running().empty(); }));
    EXPECT_EQ(errorTexts().size(), 1u);
    EXPECT_EQ(record(id).requester, "张三");
    // One run folder for two retry calls confirms on disk that the second call started no run of
    // its own.
    EXPECT_EQ(runFolders(id).size(), 1u);

    // A closing session starts nothing.
    m_editor->closing = true;
    editor.onRetry(id);
    // The count stays at 1, so a closing session is turned away before the editor is asked to
    // flush.
    EXPECT_EQ(m_editor->flushes, 1);
}

TEST_F(ComponentCallbacksTest, SetupOpensTheCreatorOnlyForTheSameVisibleTask)
{
    makeRecording();
    const Catalog made = catalog();
    const std::string id = importOne();
    const std::string other = importOne(1700000100.0);
    // The capture gets a project but no deliverable; the creator is later expected to open on this
    // project.
    assign(id, made.project, std::nullopt);
    auto editor = m_component->editing().editorCallbacks();

    editor.onSetup(); // no session task
    EXPECT_EQ(m_editor->flushes, 0);

    m_component->editing().show(id);
    // Holds the flush answer back until answerFlush(), which leaves room to change the editor's
    // state between the request and its answer.
    m_editor->holdFlushes = true;

    editor.onSetup(); // the flush fails
    m_editor->answerFlush(false);
    editor.onSetup(); // the user switches tasks meanwhile
    m_editor->sessionTask = other;
    m_editor->answerFlush(true);
    // Puts the first task back so that the next round can fail for one reason alone, the hidden
    // window.
    m_editor->sessionTask = id;
    editor.onSetup(); // the window is hidden meanwhile
    m_editor->visible = false;
    m_editor->answerFlush(true);
    // Checked once for the three rounds: a failed flush, a switched task and a hidden window each
    // leave the creator closed.
    EXPECT_TRUE(m_openings.empty());

    m_editor->visible = true;
    editor.onSetup();
    m_editor->answerFlush(true);
    ASSERT_EQ(m_openings.size(), 1u);
    ManagerOpening& opening = m_openings[0];
    EXPECT_EQ(opening.projectID, made.project);
    EXPECT_TRUE(opening.materialOnly);
    EXPECT_FALSE(opening.onFinish);
    ASSERT_TRUE(opening.session);
    // A reference into m_openings[0], so it holds only while that list is not changed. Its
    // operations are called again after the component is destroyed.
    CorvaneComponent::QuickMaterialRequest& session = *opening.session;
    EXPECT_TRUE(isUuid(session.sessionID));
    EXPECT_TRUE(isUuid(session.target.operationID));
    EXPECT_EQ(session.target.captureID, id);
    EXPECT_EQ(session.target.scope, MaterialAssignmentScope::Task);

    // The session stops once the editor left the task, and runs while it is there.
    const std::string changedText = invalidRecord(host_text::kSourceEditorChanged);
    m_editor->sessionTask = other;
    EXPECT_EQ(failureOf([&] { session.operations.validate(session.target); }), changedText);
    m_editor->sessionTask = id;
    m_editor->visible = false;
    EXPECT_EQ(failureOf([&] { session.operations.validate(session.target); }), changedText);
    m_editor->visible = true;
    // An empty text means validate did not throw. With task and window restored the same session
    // works again, so an earlier refusal does not end it.
    EXPECT_EQ(failureOf([&] { session.operations.validate(session.target); }), "");

    m_changes.clear();
    // These steps build on each other: create returns the new deliverable's id, apply assigns it
    // to the target, published reports. Together they cause one change report.
    const std::string created = session.operations.create({{"projectID", made.project}, {"name", "新交付项"}});
    session.operations.apply(session.target, created);
    session.operations.published();
    EXPECT_EQ(record(id).assignment->materialID, created);
    EXPECT_EQ(m_changes.size(), 1u);

    m_component.reset();
    // Without a component the check gives the same text as for an editor that left the task, and
    // published() turns into a no-op.
    EXPECT_EQ(failureOf([&] { session.operations.validate(session.target); }), changedText);
    EXPECT_NO_THROW(session.operations.published());
}

TEST_F(ComponentCallbacksTest, SetupTargetFailureGoesToOnError)
{
    makeRecording();
    const std::string id = importOne();
    auto editor = m_component->editing().editorCallbacks();
    m_component->editing().show(id);
    {
        // The capture is gone from the store behind the editor's back.
        auto lock = m_component->store().transaction();
        m_component->store().undo(id);
    }
    editor.onSetup();
    EXPECT_TRUE(m_openings.empty());
    EXPECT_EQ(errorTexts(), std::vector<std::string>{"截图记录不存在或已撤销。"});
}

// The host task H groups A and B; the creator's target is checked again
// against the host's grouping before anything is created or applied.
TEST_F(ComponentCallbacksTest, TargetChecksFollowTheHostGrouping)
{
    makeRecording();
    const Catalog made = catalog();
    const std::string a = importOne(1700000000.0);
    const std::string b = importOne(1700000100.0);
    assign(a, made.project, made.material);
    assign(b, made.project, made.material);
    hostTask("H", {a, b});
    const std::set<std::string> members{a, b};
    m_component->catalog().showHostMaterialCreator(
        {.captureID = a, .hostID = "H", .members = members, .revision = revision(), .group = groupOf(a)}, [] {});
    ASSERT_EQ(m_openings.size(), 1u);
    // A copy, so it does not depend on the m_openings list staying unchanged.
    CorvaneComponent::QuickMaterialRequest session = *m_openings[0].session;
    EXPECT_EQ(session.target.hostTaskID, "H");
    EXPECT_EQ(session.target.captureIDs, members);
    // Shows that the target is valid before any change, so the failures below come from the rows'
    // changes.
    EXPECT_EQ(failureOf([&] { session.operations.validate(session.target); }), "");

    struct Row {
        const char* name;
        std::function<void()> change;
        std::string failure;
    };
    HostGrouping& hostGrouping = m_component->hostGrouping();
    // A copy of the mapping with A and B both in H, used to undo the change of each row.
    const std::map<std::string, std::string> grouping = hostGrouping.hostTaskIDs();
    // The text depends on who moved. With B in H2 the target still names {A, B} while H holds just
    // A: the members changed. With A, the capture the creator was opened for, in H2 or in no
    // group, the task changed.
    const Row rows[] = {
        {"member moved to another host task", [&] { hostGrouping.assign(b, "H2"); },
         invalidRecord(host_text::kSourceMembersChanged)},
        {"capture moved to another host task", [&] { hostGrouping.assign(a, "H2"); },
         invalidRecord(host_text::kSourceTaskChanged)},
        {"capture no longer grouped", [&] { hostGrouping.unassign(a); },
         invalidRecord(host_text::kSourceTaskChanged)},
        {"member deleted by the host", [&] { hostGrouping.markDeleted(b); }, "截图记录不存在或已撤销。"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.change();
        EXPECT_EQ(failureOf([&] { session.operations.validate(session.target); }), row.failure);
        // Without this the changes would add up and a later row could fail for an earlier row's
        // reason. It also clears the way for the create and apply after the loop, which need B
        // back in H.
        hostGrouping.replace(grouping, {});
    }

    const std::string created = session.operations.create({{"projectID", made.project}, {"name", "新交付项"}});
    // The target was opened from A, yet the assignment reaches both members of the group.
    session.operations.apply(session.target, created);
    EXPECT_EQ(record(a).assignment->materialID, created);
    EXPECT_EQ(record(b).assignment->materialID, created);
}

} // namespace
} // namespace corvane::test
