// The capture operations: stepping aside, the capture itself, import, the
// panel and its callbacks, undo.

#include "CorvaneCaptureComponent/Component/tests/ComponentFixture.h"

#include "CorvaneCaptureComponent/Component/HostSnapshotRecords.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"

#include "platform/DurableFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <regex>

namespace corvane::test {
namespace {

// Runs the component's capture side from preparing to undo and checks its answers together with
// its side effects. The fixture's editor, panel and manager write to one shared log, so a test can
// check the order of calls and also that something was not called; errors and change reports are
// collected in lists of their own. Tests set the state of these windows directly, call an
// operation, and then compare the answer, the store and the lists. Several tests close or destroy
// the component and check which calls still answer, which throw and which do nothing. Services are
// replaced through m_adjust, which has to be set before make().
class ComponentCaptureTest : public ComponentFixture {};

// The component's refusals in the one failure form: the case's position is its
// code, and a copy as Error keeps domain, code and text.
TEST(ComponentErrors, AreErrorsWithTheirDomainAndCode)
{
    struct Row {
        const char* name;
        // Held by value as the general type, so anything only a more specific type could supply
        // would be lost in the copy.
        Error error;
        std::string domain;
        int code;
        std::string text;
    };
    // The first four rows follow the order of the kinds, codes 0 to 3. The last row is given its
    // code and shares 2 with the open editor, so just the domain tells these two apart.
    const Row rows[] = {
        {"closed", ComponentError(ComponentError::Kind::closed), "CorvaneComponent.ComponentError", 0,
         "组件正在关闭或已经关闭。"},
        {"missing capture", ComponentError(ComponentError::Kind::missingCapture), "CorvaneComponent.ComponentError", 1,
         "截图记录不存在或已撤销。"},
        {"editor open", ComponentError(ComponentError::Kind::editorOpen), "CorvaneComponent.ComponentError", 2,
         "请先关闭需求编辑窗口，再删除截图。"},
        {"invalid configuration", ComponentError(ComponentError::Kind::invalidConfiguration),
         "CorvaneComponent.ComponentError", 3, "数据目录必须为本机目录，通知时间必须为有限非负数。"},
        {"manager open", ComponentMessageError(2, component_text::kManagerOpen), "CorvaneComponent", 2,
         "请先完成或关闭物料管理窗口，再开始截图"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.error.domain(), row.domain);
        EXPECT_EQ(row.error.code(), row.code);
        EXPECT_EQ(row.error.text(), row.text);
        EXPECT_EQ(describeFailure(row.error), row.text);
        // None of these refusals carries a diagnostic code; the unsaved editor's refusal in the
        // prepare test is one that does.
        EXPECT_EQ(row.error.diagnosticCode(), "");
    }
}

TEST_F(ComponentCaptureTest, PrepareDismissesThePanelAndSuspendsTheEditor)
{
    make();
    // Runs both answers of the editor on one component, so a refusal is also checked after a
    // successful prepare.
    for (const bool editorAnswer : {true, false}) {
        // Starts the log afresh, otherwise the second round would see the calls of the first as
        // well.
        m_log->clear();
        m_editor->suspendAnswer = editorAnswer;
        std::vector<Result<void>> answers;
        m_component->capture().prepare([&](Result<void> prepared) { answers.push_back(std::move(prepared)); });
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].ok(), editorAnswer);
        if (!editorAnswer) {
            // The editor kept its content: a refusal of its own, with the code the host shows.
            EXPECT_EQ(answers[0].error(), ComponentError(ComponentError::Kind::editorUnsaved));
            EXPECT_EQ(answers[0].error().text(), "编辑内容尚未保存，请完成保存后再截图");
            EXPECT_EQ(answers[0].error().diagnosticCode(), "EDITOR_UNSAVED");
        }
        // The panel is dismissed first, and it is dismissed even when the editor then refuses; the
        // refusal does not bring it back.
        EXPECT_EQ(*m_log, (std::vector<std::string>{"panel.finish dismiss", "editor.suspend"}));
    }
    EXPECT_TRUE(m_errors.empty()) << "the editor's refusal is the caller's to show";
}

TEST_F(ComponentCaptureTest, PrepareRefusesWhileTheMaterialManagerIsOpen)
{
    make();
    m_manager->visible = true;
    std::vector<Result<void>> answers;
    m_component->capture().prepare([&](Result<void> prepared) { answers.push_back(std::move(prepared)); });
    // The error is the sole entry in the log, so the check for the open manager comes before the
    // panel or the editor is touched.
    EXPECT_EQ(*m_log, (std::vector<std::string>{"onError 请先完成或关闭物料管理窗口，再开始截图"}));
    ASSERT_EQ(m_errors.size(), 1u);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_FALSE(answers[0].ok());
    // The same refusal arrives twice, through onError and in the completion, so a caller that
    // shows both would show it twice.
    EXPECT_EQ(answers[0].error(), m_errors[0]) << "the completion carries the reason onError got";
    EXPECT_EQ(m_errors[0].code(), 2);
    EXPECT_EQ(m_errors[0].domain(), "CorvaneComponent");
}

TEST_F(ComponentCaptureTest, PrepareOnAClosedComponentReportsClosed)
{
    make();
    m_component->close([](bool) {});
    // Closing may write to the log itself; clearing it leaves just what prepare adds.
    m_log->clear();
    std::vector<Result<void>> answers;
    m_component->capture().prepare([&](Result<void> prepared) { answers.push_back(std::move(prepared)); });
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_FALSE(answers[0].ok());
    EXPECT_EQ(answers[0].error(), ComponentError(ComponentError::Kind::closed));
    // Unlike the editor's refusal, the closed state also goes to onError, and neither panel nor
    // editor is called.
    EXPECT_EQ(*m_log, (std::vector<std::string>{"onError 组件正在关闭或已经关闭。"}));
    // These answer after a close as well.
    EXPECT_NO_THROW(m_component->capture().resume());
    EXPECT_NO_THROW(m_component->recognition().isReady());
    EXPECT_NO_THROW(m_component->startupWarnings());
}

TEST_F(ComponentCaptureTest, CaptureOutcomesMapOneToOne)
{
    make();
    const QUrl output = QUrl::fromLocalFile(QString::fromStdString(path("capture-1.png")));
    // Refused permission: a failure with the controller's sentence.
    m_component->capture().controller().permissionCheck = [] { return false; };
    std::vector<CorvaneComponent::CaptureResult> results;
    m_component->capture().capture(output, [&](const CorvaneComponent::CaptureResult& r) { results.push_back(r); });
    // Checked without running the event loop: a missing permission is answered before capture()
    // returns.
    ASSERT_EQ(results.size(), 1u);
    ASSERT_FALSE(results[0].ok());
    EXPECT_EQ(results[0].error().domain(), kCaptureErrorDomain);
    EXPECT_EQ(results[0].error().code(), static_cast<int>(CaptureFailure::permissionDenied));
    EXPECT_TRUE(results[0].error().text().starts_with("[SCREEN_CAPTURE_PERMISSION]")) << results[0].error().text();

    // A cancelled session.
    m_component->capture().controller().permissionCheck = [] { return true; };
    std::vector<std::string> stages;
    // This form takes a second callback that receives the stages of the capture; the test needs
    // them to know that the session has begun.
    m_component->capture().capture(
        output,
        [&](CaptureDiagnosticStage stage, double, std::optional<int>) {
            stages.emplace_back(captureDiagnosticStageName(stage));
        },
        [&](const CorvaneComponent::CaptureResult& r) { results.push_back(r); });
    // Waits for an active controller and a first stage, since a cancel sent before that would not
    // test a running session.
    ASSERT_TRUE(spin([&] { return m_component->capture().controller().isActive() && !stages.empty(); }));
    m_component->capture().controller().cancel();
    ASSERT_TRUE(spin([&] { return results.size() == 2; }));
    // A result has three forms: an error, a success with a region, and a success without one.
    // Cancelling gives the last, so callers must check the value as well as ok().
    EXPECT_TRUE(results[1].ok() && !results[1].value()) << "cancelled: no region, no failure";
    EXPECT_EQ(stages.front(), "permission_check");
}

TEST_F(ComponentCaptureTest, ImportsMakeDistinctUpperCaseTasksAndLeaveTheFile)
{
    make();
    const std::string file = screenshot();
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(file));
    // The same file is imported twice with different times, so identity cannot come from the file
    // or its path.
    const std::string first = m_component->capture().importScreenshot(url, 1700000000.5);
    const std::string second = m_component->capture().importScreenshot(url, 1700000001.0);
    const std::regex upperUuid("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
    EXPECT_TRUE(std::regex_match(first, upperUuid)) << first;
    EXPECT_TRUE(std::regex_match(second, upperUuid)) << second;
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(m_changes.size(), 2u);
    // One report per import, and the latest lists both tasks, so a report carries the whole list
    // and not just the new task.
    EXPECT_EQ(m_changes.back().size(), 2u);
    // The time goes in as seconds with a fraction and is stored as whole milliseconds:
    // 1700000000.5 becomes 1700000000500.
    EXPECT_EQ(record(first).assignment->capturedAt, 1700000000500);
    EXPECT_EQ(m_editor->refreshed.size(), 0u) << "no editor session";
}

TEST_F(ComponentCaptureTest, FailedImportNotifiesNothing)
{
    make();
    EXPECT_ANY_THROW(
        m_component->capture().importScreenshot(QUrl::fromLocalFile(QString::fromStdString(path("missing.png"))), 1));
    // The failed import must leave neither a report nor a half-made task behind.
    EXPECT_TRUE(m_changes.empty());
    EXPECT_TRUE(m_component->tasks().empty());
}

TEST_F(ComponentCaptureTest, PanelCallbacksEditUndoAndExpire)
{
    make();
    const std::string id = importOne();
    const QRectF anchor(100, 200, 300, 40);
    m_component->results().showNotification(id, anchor);
    EXPECT_EQ(m_panel->shown, id);
    EXPECT_EQ(m_panel->lastAnchor, anchor);

    // Expiring while recognition is pending is remembered; a new panel forgets it.
    m_panel->callbacks.onExpire();
    // The capture is kept together with the anchor of its panel, as a pair.
    ASSERT_TRUE(m_component->results().expired());
    EXPECT_EQ(m_component->results().expired()->first, id);
    EXPECT_EQ(m_component->results().expired()->second, anchor);
    const std::string other = importOne();
    m_component->results().showNotification(other, anchor);
    EXPECT_FALSE(m_component->results().expired());

    // Expiring after recognition finished is not remembered.
    for (const char* status : {"completed", "needs_review", "split_review", "failed", "interrupted"}) {
        // The transaction is held for the whole round, while the status is changed on a copy of
        // the record and committed. Expiry then reads the new status from the store.
        auto lock = m_component->store().transaction();
        TaskRecord r = record(other);
        r.ocrStatus = status;
        m_component->store().transaction().commit(std::move(r));
        m_panel->callbacks.onExpire();
        EXPECT_FALSE(m_component->results().expired()) << status;
    }

    // Edit opens the editor on the capture.
    m_panel->callbacks.onEdit();
    // Opening the editor also makes it visible, which is why the undo that follows is refused.
    EXPECT_EQ(m_editor->sessionTask, other);

    // Undo with the editor visible is refused; the task stays.
    EXPECT_THROW(m_panel->callbacks.onUndo(), ComponentError);
    EXPECT_TRUE(m_component->store().task(other));
    // Hiding the window is enough to allow the undo; the editor's session is left as it is.
    m_editor->visible = false;
    m_panel->callbacks.onUndo();
    EXPECT_FALSE(m_component->store().task(other));
    EXPECT_FALSE(m_panel->shown) << "the panel showing the undone capture is dismissed";
}

TEST_F(ComponentCaptureTest, PanelCallbacksAfterTheComponentIsGone)
{
    make();
    const std::string id = importOne();
    m_component->results().showNotification(id, {});
    // A copy, so the closures can be called after the component is gone.
    ResultPanelWindow::Callbacks callbacks = m_panel->callbacks;
    m_component.reset();
    EXPECT_NO_THROW(callbacks.onEdit());
    EXPECT_NO_THROW(callbacks.onExpire());
    try {
        callbacks.onUndo();
        // Reached only if the undo returns. Edit and expiry may be dropped silently, but an undo
        // that did not happen has to be reported.
        ADD_FAILURE();
    } catch (const ComponentMessageError& error) {
        // This closure refuses with code 1 and a text of its own, not with the closed refusal that
        // the component's own operations throw.
        EXPECT_EQ(error.code(), 1);
        EXPECT_STREQ(error.what(), "截图组件已关闭。");
    }
}

TEST_F(ComponentCaptureTest, RemoveRefusalsAndPanelOfAnotherCapture)
{
    make();
    const std::string shown = importOne();
    const std::string other = importOne();
    m_component->results().showNotification(shown, {});
    // Sets both flags, because the later step clears just the visible one and keeps the window.
    // The editor has no session on this capture here, so a visible editor blocks the undo of any
    // capture.
    m_editor->window = m_editor->visible = true;
    try {
        m_component->capture().remove(other);
        ADD_FAILURE();
    } catch (const ComponentError& error) {
        EXPECT_EQ(error.kind(), ComponentError::Kind::editorOpen);
        EXPECT_STREQ(error.what(), "请先关闭需求编辑窗口，再删除截图。");
    }
    EXPECT_TRUE(m_component->store().task(other));
    m_editor->visible = false; // a hidden editor window does not hold the undo back
    const std::size_t changes = m_changes.size();
    m_component->capture().remove(other);
    // The panel shows a different capture, so it stays; the undo test above covers the panel of
    // the undone capture itself.
    EXPECT_EQ(m_panel->shown, shown);
    EXPECT_EQ(m_changes.size(), changes + 1);
    // The task is already gone, so a repeated undo is an error and not a silent success.
    EXPECT_THROW(m_component->capture().remove(other), ComponentError);
}

TEST_F(ComponentCaptureTest, AssignMaterialAlwaysRefuses)
{
    make();
    // A second call must refuse in the same way, so the first one leaves no state that would let
    // it through.
    for (int i = 0; i < 2; ++i) {
        try {
            m_component->assignMaterial("any", std::nullopt);
            ADD_FAILURE() << "assignMaterial returned";
        } catch (const TaskStoreError& error) {
            EXPECT_EQ(error.description(), "任务记录无法安全读取，原文件已保留：旧归属接口缺少原始基线，请使用配套的任务归属命令");
        }
    }
}

TEST_F(ComponentCaptureTest, FlightCancelledByCloseNeverCompletes)
{
    make();
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::red);
    int completions = 0;
    m_component->capture().animate(image, QRectF(10, 10, 200, 100), QPointF(210, 10), QPointF(600, 700),
                                   [&] { ++completions; });
    // Closing while the image is still in flight has to stop the flight and drop its completion.
    m_component->close([](bool) {});
    EXPECT_FALSE(m_component->capture().flight().isFlying());
    // Moves the test's timers far ahead and then handles posted events, so a completion left
    // behind by either would show up in the count.
    m_timers.advance(std::chrono::seconds(10));
    QCoreApplication::processEvents();
    EXPECT_EQ(completions, 0);
    // After the close a new flight is refused with an exception, whereas the one under way ended
    // without a word.
    EXPECT_THROW(m_component->capture().animate(image, {}, std::nullopt, {}, [] {}), ComponentError);
}

TEST_F(ComponentCaptureTest, CatalogEntriesAndTheWholeStoreReport)
{
    make();
    const std::string project = m_component->catalog().createProject("春季活动");
    const std::string material = m_component->catalog().createMaterial("主视觉/海报", project);
    // Each new catalog entry is reported once, the project and the deliverable.
    EXPECT_EQ(m_changes.size(), 2u);
    const std::string task = importOne();

    const std::string bytes = m_component->catalog().exportReport();
    // Looked up in the raw bytes, because parsing turns the escaped slash back into a plain one
    // and would hide the difference.
    EXPECT_NE(bytes.find("主视觉\\/海报"), std::string::npos) << "slashes escaped";
    const QJsonObject report = QJsonDocument::fromJson(QByteArray::fromStdString(bytes)).object();
    QStringList keys = report.keys();
    // The keys come back sorted, so the expected list is alphabetical, and an extra or missing key
    // fails the comparison.
    EXPECT_EQ(keys, (QStringList{"catalog", "events", "exported_at", "rule_version", "version", "warnings"}));
    const QJsonObject catalog = report.value("catalog").toObject();
    ASSERT_EQ(catalog.value("projects").toArray().size(), 1);
    EXPECT_EQ(catalog.value("projects").toArray()[0].toObject().value("id").toString().toStdString(), project);
    ASSERT_EQ(catalog.value("materials").toArray().size(), 1);
    const QJsonObject stored = catalog.value("materials").toArray()[0].toObject();
    EXPECT_EQ(stored.value("id").toString().toStdString(), material);
    EXPECT_EQ(stored.value("projectID").toString().toStdString(), project);
    const QJsonArray events = report.value("events").toArray();
    // One event for the one imported capture; the two catalog entries add none.
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].toObject().value("capture_id").toString().toStdString(), task);
    EXPECT_EQ(report.value("version").toString(), "0.4.2");

    // The store's refusals pass unchanged and notify nothing.
    const std::size_t changes = m_changes.size();
    // The project does not exist, so the store refuses. The exception keeps the store's type, and
    // the change count below stays the same.
    EXPECT_THROW(m_component->catalog().createMaterial("横幅", "no-such-project"), TaskStoreError);
    EXPECT_EQ(m_changes.size(), changes);

    m_component->close([](bool) {});
    // After a close both the changing calls and the read-only report are refused, with the
    // component's error type instead of the store's.
    EXPECT_THROW(m_component->catalog().createProject("x"), ComponentError);
    EXPECT_THROW(m_component->catalog().createMaterial("x", project), ComponentError);
    EXPECT_THROW(m_component->catalog().exportReport(), ComponentError);
}

TEST_F(ComponentCaptureTest, MissingResourcesAreAStartupWarning)
{
    make();
    // Checks the normal case first, so the warning below is known to come from the replaced
    // lookup.
    EXPECT_TRUE(m_component->startupWarnings().empty()) << "this checkout's resources are found";
    m_component.reset();

    const std::string failure = "could not load resource bundle: from /nowhere/a or /nowhere/b";
    // Applied by the next make(), so the first component has to be gone before it takes effect.
    // The lookup finds no resources and gives a reason.
    m_adjust = [&](CorvaneComponent::Services& services, CorvaneComponent::Configuration&) {
        services.lookUpResources = [&] { return ResourceLookup{std::nullopt, failure}; };
    };
    make();
    // The warning is the component's fixed text followed directly by the reason of the lookup.
    const std::vector<std::string> expected = {component_text::kResourcesMissing + failure};
    EXPECT_EQ(m_component->startupWarnings(), expected);
    // The host gets the same warning inside the snapshot, so it can show it without asking
    // startupWarnings().
    EXPECT_EQ(host_snapshot::decode(m_component->hostSnapshot()).warnings, expected);
}

} // namespace
} // namespace corvane::test
