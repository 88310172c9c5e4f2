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

class ComponentCallbacksTest : public HostOperationsFixture {};

// What a host request answered.
struct Answer {
    int calls = 0;
    std::optional<QJsonObject> success;
    std::optional<std::string> failure;
};

HostAnswer recordInto(Answer& answer)
{
    return [&answer](std::optional<QJsonObject> success, std::optional<std::string> failure) {
        ++answer.calls;
        answer.success = std::move(success);
        answer.failure = std::move(failure);
    };
}

// The host requests the windows fire, copied out so they can be fired after
// the component (and its windows) are gone.
struct Requests {
    decltype(TaskEditorWindow::onHostNoteEdit) note;
    decltype(TaskEditorWindow::onHostStatusEdit) status;
    decltype(TaskEditorWindow::onHostFieldsEdit) fields;
    decltype(MaterialManagerWindow::onProjectDelete) projectDelete;
};

Requests requestsOf(const TaskEditorWindow& editor, const MaterialManagerWindow& manager)
{
    return {editor.onHostNoteEdit, editor.onHostStatusEdit, editor.onHostFieldsEdit, manager.onProjectDelete};
}

// The other closures of the two windows, copied out likewise.
struct EditorClosures {
    decltype(TaskEditorWindow::onChange) onChange;
    decltype(TaskEditorWindow::onTrash) onTrash;
    decltype(TaskEditorWindow::onVisibility) onVisibility;
    decltype(TaskEditorWindow::onError) onError;
    decltype(TaskEditorWindow::onSetup) onSetup;
    decltype(TaskEditorWindow::onRetry) onRetry;
    SplitConfirmation onConfirmOCRSplit;
};

EditorClosures closuresOf(const TaskEditorWindow& e)
{
    return {e.onChange, e.onTrash, e.onVisibility, e.onError, e.onSetup, e.onRetry, e.onConfirmOCRSplit};
}

struct ManagerClosures {
    decltype(MaterialManagerWindow::onChange) onChange;
    decltype(MaterialManagerWindow::onOpenOrigin) onOpenOrigin;
};

ManagerClosures closuresOf(const MaterialManagerWindow& m)
{
    return {m.onChange, m.onOpenOrigin};
}

// One host request of the editor or the manager: how to fire it, how the
// host receives it, and its text when nobody can take it.
struct RequestRow {
    const char* name;
    std::function<void(Requests&, HostAnswer)> fire;
    std::function<void(CorvaneComponent&, std::vector<std::string>&)> connectHost;
    const char* unavailable;
};

std::vector<RequestRow> requestRows()
{
    const QJsonObject payload{{"operationID", "6F0B5E64-0C4B-4D5A-9E1E-2B4F7A9C1D33"}, {"status", "done"}};
    return {
        {"note",
         [](Requests& r, HostAnswer answer) { r.note("C1", "新备注", "旧备注", answer); },
         [](CorvaneComponent& c, std::vector<std::string>& seen) {
             c.onHostNoteEdit = [&seen](const std::string& id, const std::string& note, const std::string& base,
                                        HostAnswer answer) {
                 seen.push_back(id + "|" + note + "|" + base);
                 answer(QJsonObject{{"saved", true}}, std::nullopt);
             };
         },
         "主体暂时无法保存备注，请稍后重试。"},
        {"status",
         [payload](Requests& r, HostAnswer answer) { r.status(payload, answer); },
         [](CorvaneComponent& c, std::vector<std::string>& seen) {
             c.onHostStatusEdit = [&seen](const QJsonObject& p, HostAnswer answer) {
                 seen.push_back(p.value("status").toString().toStdString());
                 answer(QJsonObject{{"saved", true}}, std::nullopt);
             };
         },
         "主体暂时无法保存状态，请保留窗口后重试。"},
        {"fields",
         [payload](Requests& r, HostAnswer answer) { r.fields(payload, answer); },
         [](CorvaneComponent& c, std::vector<std::string>& seen) {
             c.onHostFieldsEdit = [&seen](const QJsonObject& p, HostAnswer answer) {
                 seen.push_back(p.value("operationID").toString().toStdString());
                 answer(QJsonObject{{"saved", true}}, std::nullopt);
             };
         },
         "主体暂时无法保存任务字段，请保留窗口后重试。"},
        {"project deletion",
         [](Requests& r, HostAnswer answer) { r.projectDelete("P1", "OP", 7, answer); },
         [](CorvaneComponent& c, std::vector<std::string>& seen) {
             c.onHostProjectDelete = [&seen](const std::string& op, const std::string& project,
                                             std::optional<std::int64_t> revision, HostAnswer answer) {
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
        make();
        Requests requests = requestsOf(*m_editor, *m_manager);

        Answer unset;
        row.fire(requests, recordInto(unset));
        EXPECT_EQ(unset.calls, 1);
        EXPECT_FALSE(unset.success);
        EXPECT_EQ(unset.failure.value_or(""), row.unavailable);

        std::vector<std::string> seen;
        row.connectHost(*m_component, seen);
        Answer forwarded;
        row.fire(requests, recordInto(forwarded));
        EXPECT_EQ(forwarded.calls, 1);
        ASSERT_TRUE(forwarded.success);
        EXPECT_TRUE(forwarded.success->value("saved").toBool());
        EXPECT_EQ(seen, std::vector<std::string>{expectedSeen[i]});

        // The closures outlive the component and then answer as without a host.
        m_component.reset();
        Answer gone;
        row.fire(requests, recordInto(gone));
        EXPECT_EQ(gone.calls, 1);
        EXPECT_EQ(gone.failure.value_or(""), row.unavailable);
        EXPECT_EQ(seen.size(), 1u);
    }
}

TEST_F(ComponentCallbacksTest, ReportsReachTheHostCallbacks)
{
    make();
    const std::string id = importOne();
    EditorClosures editor = closuresOf(*m_editor);
    std::vector<std::string> trashed;
    editor.onTrash("ignored without host");
    m_component->onTrashRequest = [&trashed](const std::string& capture) { trashed.push_back(capture); };
    editor.onTrash(id);
    EXPECT_EQ(trashed, std::vector<std::string>{id});

    // Visibility carries the editor session's task, or none.
    editor.onVisibility(true);
    m_editor->sessionTask = id;
    editor.onVisibility(false);
    ASSERT_EQ(m_visibility.size(), 2u);
    EXPECT_EQ(m_visibility[0], std::make_pair(true, std::optional<std::string>()));
    EXPECT_EQ(m_visibility[1], std::make_pair(false, std::optional<std::string>(id)));

    editor.onError("页面保存失败");
    ASSERT_EQ(m_errors.size(), 1u);
    try {
        std::rethrow_exception(m_errors[0]);
    } catch (const ComponentMessageError& error) {
        EXPECT_EQ(error.code(), 1);
        EXPECT_STREQ(error.what(), "页面保存失败");
    }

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
    m_manager->onChange();
    EXPECT_EQ(m_changes.size(), 1u);
    EXPECT_EQ(m_editor->refreshed, std::vector<std::string>{id});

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
    ManagerClosures manager = closuresOf(*m_manager);
    EditorClosures editor = closuresOf(*m_editor);
    manager.onOpenOrigin(id);
    EXPECT_EQ(m_editor->sessionTask, id);
    EXPECT_EQ(failureOf([&] { manager.onOpenOrigin(newUuid()); }), "截图记录不存在或已撤销。");

    m_component.reset();
    EXPECT_NO_THROW(manager.onOpenOrigin(id));
    try {
        editor.onConfirmOCRSplit(id, "token", {0});
        ADD_FAILURE() << "a split confirmed without component";
    } catch (const ComponentError& error) {
        EXPECT_EQ(error.kind(), ComponentError::Kind::closed);
    }
}

TEST_F(ComponentCallbacksTest, RetryStartsRecognitionOnceAndReportsRefusals)
{
    make();
    const std::string id = importOne();
    EditorClosures editor = closuresOf(*m_editor);

    editor.onRetry(newUuid());
    ASSERT_EQ(errorTexts(), std::vector<std::string>{"截图记录不存在或已撤销。"});

    // A retry already on its way (flush held) is not started twice.
    m_editor->holdFlushes = true;
    editor.onRetry(id);
    editor.onRetry(id);
    EXPECT_EQ(m_editor->flushes, 1);
    m_editor->answerFlush(true);
    ASSERT_TRUE(spin([&] { return !m_component->runningRecognitions().empty(); }));
    ASSERT_TRUE(spin([&] { return m_component->runningRecognitions().empty(); }));
    EXPECT_EQ(errorTexts().size(), 1u);
    EXPECT_EQ(record(id).requester, "张三");
    EXPECT_EQ(runFolders(id).size(), 1u);

    // A closing session starts nothing.
    m_editor->closing = true;
    editor.onRetry(id);
    EXPECT_EQ(m_editor->flushes, 1);
}

TEST_F(ComponentCallbacksTest, SetupOpensTheCreatorOnlyForTheSameVisibleTask)
{
    make();
    const Catalog made = catalog();
    const std::string id = importOne();
    const std::string other = importOne(1700000100.0);
    assign(id, made.project, std::nullopt);
    EditorClosures editor = closuresOf(*m_editor);

    editor.onSetup(); // no session task
    EXPECT_EQ(m_editor->flushes, 0);

    m_component->showEditor(id);
    m_editor->holdFlushes = true;

    editor.onSetup(); // the flush fails
    m_editor->answerFlush(false);
    editor.onSetup(); // the user switches tasks meanwhile
    m_editor->sessionTask = other;
    m_editor->answerFlush(true);
    m_editor->sessionTask = id;
    editor.onSetup(); // the window is hidden meanwhile
    m_editor->visible = false;
    m_editor->answerFlush(true);
    EXPECT_EQ(m_manager->shows, 0);

    m_editor->visible = true;
    editor.onSetup();
    m_editor->answerFlush(true);
    ASSERT_EQ(m_manager->shows, 1);
    EXPECT_EQ(m_manager->shownProject, made.project);
    EXPECT_TRUE(m_manager->compact);
    EXPECT_FALSE(m_manager->finish);
    const std::shared_ptr<QuickMaterialSession> session = m_manager->session;
    ASSERT_TRUE(session);
    EXPECT_TRUE(isUuid(session->sessionID));
    EXPECT_TRUE(isUuid(session->target.operationID));
    EXPECT_EQ(session->target.captureID, id);
    EXPECT_EQ(session->target.scope, MaterialAssignmentScope::Task);

    // The session stops once the editor left the task or was hidden.
    const std::string changedText = invalidRecord(host_text::kSourceEditorChanged);
    const QuickMaterialSession::Values values{{"projectID", made.project}, {"name", "新交付项"}};
    m_editor->sessionTask = other;
    EXPECT_EQ(session->createAndUse(values).message, changedText);
    m_editor->sessionTask = id;
    m_editor->visible = false;
    EXPECT_EQ(session->createAndUse(values).message, changedText);
    EXPECT_FALSE(session->materialID);

    m_editor->visible = true;
    m_changes.clear();
    const QuickMaterialSession::Outcome outcome = session->createAndUse(values);
    ASSERT_EQ(outcome.kind, QuickMaterialSession::Outcome::Kind::applied) << outcome.message;
    EXPECT_EQ(record(id).assignment->materialID, outcome.materialID);
    EXPECT_EQ(m_changes.size(), 2u) << "announced after the creation and after the application";
}

TEST_F(ComponentCallbacksTest, SetupTargetFailureGoesToOnError)
{
    make();
    const std::string id = importOne();
    EditorClosures editor = closuresOf(*m_editor);
    m_component->showEditor(id);
    {
        // The capture is gone from the store behind the editor's back.
        std::lock_guard lock(m_component->store().lock());
        m_component->store().undo(id);
    }
    editor.onSetup();
    EXPECT_EQ(m_manager->shows, 0);
    EXPECT_EQ(errorTexts(), std::vector<std::string>{"截图记录不存在或已撤销。"});
}

// The host task H groups A and B; the creator's target is checked again
// against the host's grouping before anything is created or applied.
TEST_F(ComponentCallbacksTest, TargetChecksFollowTheHostGrouping)
{
    make();
    const Catalog made = catalog();
    const std::string a = importOne(1700000000.0);
    const std::string b = importOne(1700000100.0);
    assign(a, made.project, made.material);
    assign(b, made.project, made.material);
    hostTask("H", {a, b});
    const std::set<std::string> members{a, b};
    m_component->showHostMaterialCreator(a, "H", members, revision(), groupOf(a), [] {});
    ASSERT_EQ(m_manager->shows, 1);
    const std::shared_ptr<QuickMaterialSession> session = m_manager->session;
    ASSERT_TRUE(session);
    EXPECT_EQ(session->target.hostTaskID, "H");
    EXPECT_EQ(session->target.captureIDs, members);

    struct Row {
        const char* name;
        std::function<void()> change;
        std::string failure;
    };
    const std::map<std::string, std::string> grouping = m_taskIDs;
    const Row rows[] = {
        {"member moved to another host task", [&] { m_taskIDs[b] = "H2"; },
         invalidRecord("来源任务成员已变化，请从原任务重新操作。")},
        {"capture moved to another host task", [&] { m_taskIDs[a] = "H2"; },
         invalidRecord("来源任务已变化，请从原任务重新操作。")},
        {"capture no longer grouped", [&] { m_taskIDs.erase(a); }, invalidRecord("来源任务已变化，请从原任务重新操作。")},
        {"member deleted by the host", [&] { m_deleted.insert(b); }, "截图记录不存在或已撤销。"},
    };
    const QuickMaterialSession::Values values{{"projectID", made.project}, {"name", "新交付项"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.change();
        sendContext();
        EXPECT_EQ(session->createAndUse(values).message, row.failure);
        EXPECT_FALSE(session->materialID) << "nothing is created after a refused check";
        m_taskIDs = grouping;
        m_deleted.clear();
        sendContext();
    }

    const QuickMaterialSession::Outcome outcome = session->createAndUse(values);
    ASSERT_EQ(outcome.kind, QuickMaterialSession::Outcome::Kind::applied) << outcome.message;
    EXPECT_EQ(record(a).assignment->materialID, outcome.materialID);
    EXPECT_EQ(record(b).assignment->materialID, outcome.materialID);
}

} // namespace
} // namespace corvane::test
