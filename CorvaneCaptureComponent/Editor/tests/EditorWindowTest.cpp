// The editor window over the real page in Qt WebEngine (offscreen): opening
// and laying out, refusals, the load watchdog, failed and crashed pages,
// closing with unsaved input (the page's answer decides), hiding for a
// capture, Escape, and screenshots of both appearances.

#include "CorvaneCaptureComponent/Editor/tests/EditorWindowFixture.h"
#include "tests/support/ScopedEnvironment.h"

#include "CorvaneCaptureComponent/Component/CorvaneUI.h"
#include "CorvaneCaptureComponent/Editor/EditorWebView.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QGuiApplication>
#include <QScreen>
#include <QFileInfo>
#include <QJsonArray>
#include <QKeyEvent>
#include <QWebEnginePage>

#include <signal.h>

#include <filesystem>

namespace corvane {
namespace {

using namespace editor_test;
using namespace editor_window_text;

// Follows one presentation from show() to the finished layout. The checks ahead of the wait run
// before the event loop has delivered anything from the page, which is why the cover must still be
// there. After the wait, the page is asked for its title, its field values and the messages it
// received.
TEST_F(EditorWindowTest, OpensTheTaskAndRemovesTheCoverOnceLaidOut)
{
    show(s.taskID());
    ASSERT_TRUE(editor->window());
    EXPECT_TRUE(editor->windowLifecycle().loadingCover());
    EXPECT_EQ(editor->window()->windowTitle(), QString::fromUtf8(kWindowTitle));
    ASSERT_TRUE(spinUntil([&] { return editor->windowLifecycle().contentReady(); }));
    EXPECT_TRUE(editor->windowLifecycle().ready());
    EXPECT_FALSE(editor->windowLifecycle().loadingCover());
    EXPECT_TRUE(editor->windowLifecycle().webView()->routesEscapeToPage);
    // One entry means the window was announced once, at show(), and not again when the cover went.
    EXPECT_EQ(visibility, std::vector<bool>{true});
    EXPECT_TRUE(errors.empty());

    // The page's title is the window's; its first messages are the task and
    // the import failure count.
    EXPECT_EQ(evaluate(view(), QStringLiteral("document.title")).toString(), QString::fromUtf8(kWindowTitle));
    const QJsonArray seen = pageMessages(view());
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(seen[0].toObject().value("type"), "task");
    EXPECT_EQ(seen[0].toObject().value("task").toObject().value("id").toString().toStdString(), s.taskID());
    EXPECT_EQ(seen[0].toObject().value("presentationID").toString().toStdString(), editor->session().editorSessionID());
    EXPECT_EQ(seen[1].toObject(), QJsonObject({{"type", "importFailures"}, {"count", 0}}));
    EXPECT_EQ(evaluate(view(), QStringLiteral("document.getElementById('f-title').value")).toString().toStdString(),
              stored().title);
    EXPECT_EQ(evaluate(view(), QStringLiteral("window.corvaneInitialAppearance")).toString(), editor->resolvedAppearance());

    // The window follows the offscreen screen's visible frame.
    const QRect frame = QGuiApplication::primaryScreen()->availableGeometry();
    // A margin of 48 is kept in each direction, up to 940 x 760. An available area of 800 x 800
    // gives 752 x 752.
    EXPECT_EQ(editor->window()->size(), QSize(std::min(frame.width() - 48, 940), std::min(frame.height() - 48, 760)));
    EXPECT_EQ(editor->window()->minimumSize(),
              QSize(std::min(editor->window()->width(), 760), std::min(editor->window()->height(), 560)));

    // Showing it again only brings it forward.
    QWidget* window = editor->window();
    editor->show(s.taskID());
    // The same widget and an unbroken contentReady() show that the page was not loaded again.
    EXPECT_EQ(editor->window(), window);
    EXPECT_TRUE(editor->windowLifecycle().contentReady());
}

// Run by the next test in a child process whose only screen has the size it
// was given: writes what the editor window became there.
TEST_F(EditorWindowTest, DISABLED_ReportsItsWindowOnTheScreen)
{
    // The parent test passes the report path through the environment. A run that merely enables
    // disabled tests has no path and skips.
    const QString report = qEnvironmentVariable("CORVANE_EDITOR_WINDOW_REPORT");
    if (report.isEmpty())
        GTEST_SKIP() << "runs as a child of EditorWindowSize";
    // The geometry is settled by the time show() returns, so the child does not wait for the page.
    show(s.taskID());
    ASSERT_TRUE(editor->window());
    const QWidget& window = *editor->window();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The screen goes into the report so that the parent can check that its configuration took
    // effect before it judges the window.
    const QJsonObject facts{{"screen", QJsonArray{screen.width(), screen.height()}},
                            {"size", QJsonArray{window.width(), window.height()}},
                            {"minimum", QJsonArray{window.minimumWidth(), window.minimumHeight()}},
                            {"centre", QJsonArray{window.geometry().center().x(), window.geometry().center().y()}},
                            {"visible", window.isVisible()}};
    QFile out(report);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(facts).toJson(QJsonDocument::Compact));
}

// The window's size, minimum size and place on screens of several sizes, each
// read from the real window of a child process started on such a screen.
TEST(EditorWindowSize, FollowsTheScreensVisibleFrame)
{
    // The expected size is the screen less 48 each way, capped at 940 x 760. The expected minimum
    // is 760 x 560, or the size itself where that is smaller.
    struct Row {
        QSize screen;
        QSize size;
        QSize minimum;
    };
    // 1280 x 800 gives min(1232, 940) = 940 by min(752, 760) = 752, with the full minimum. 700 x
    // 500 gives 652 x 452, which is below 760 x 560 both ways, so the minimum equals the size.
    const std::vector<Row> rows = {
        {{1280, 800}, {940, 752}, {760, 560}},
        {{1024, 700}, {940, 652}, {760, 560}},
        {{700, 500}, {652, 452}, {652, 452}},
        {{2560, 1440}, {940, 760}, {760, 560}},
        {{800, 600}, {752, 552}, {752, 552}},
    };
    TempDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "screen " << row.screen.width() << "x" << row.screen.height());
        const QString config = QString::fromStdString(dir / "screen.json");
        const QString report = QString::fromStdString(dir / "window.json");
        // The rows share one report path. Without the removal, a child that wrote nothing would be
        // judged by the previous row's numbers.
        QFile::remove(report);
        // Equal logical and base DPI and a ratio of 1 leave sizes unscaled, so the numbers can be
        // compared directly with the rows.
        const QJsonObject screen{{"name", "Row"}, {"x", 0}, {"y", 0}, {"width", row.screen.width()},
                                 {"height", row.screen.height()}, {"logicalDpi", 96}, {"logicalBaseDpi", 96},
                                 {"dpr", 1}};
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{"windowFrameMargins", false}, {"screens", QJsonArray{screen}}}).toJson());
        // Closing flushes the buffered JSON to disk before the child reads it.
        file.close();

        // Qt picks the platform and its screens when the application is constructed, so each
        // screen size needs a process of its own. The test main sets QT_QPA_PLATFORM only when it
        // is empty and so keeps the value given here.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        environment.insert(QStringLiteral("CORVANE_EDITOR_WINDOW_REPORT"), report);
        child.setProcessEnvironment(environment);
        // The child's errors go straight to this process's stderr, while its stdout is held back
        // for the failure message below.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=EditorWindowTest.DISABLED_ReportsItsWindowOnTheScreen")});
        ASSERT_TRUE(child.waitForFinished(120000));
        ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
        QFile written(report);
        // A skipped test also exits with 0, so it is the missing report that reveals a child that
        // did not run its body.
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QJsonObject facts = QJsonDocument::fromJson(written.readAll()).object();
        // Reads a two-number array as a QSize, also for the centre, where width stands for x and
        // height for y. A missing key reads as 0 x 0.
        auto pair = [&](const char* key) {
            const QJsonArray values = facts.value(QLatin1String(key)).toArray();
            return QSize(values.at(0).toInt(), values.at(1).toInt());
        };
        // This one is an assertion because the remaining figures mean nothing on a different
        // screen.
        ASSERT_EQ(pair("screen"), row.screen) << "the child's screen";
        EXPECT_EQ(pair("size"), row.size);
        EXPECT_EQ(pair("minimum"), row.minimum);
        // Centred on the visible frame.
        const QSize centre = pair("centre");
        // QRect::center() rounds to whole pixels: a 940 wide window on a 1280 wide screen spans
        // 170 to 1109, and its centre is 639 rather than 640.
        EXPECT_NEAR(centre.width(), row.screen.width() / 2, 1);
        EXPECT_NEAR(centre.height(), row.screen.height() / 2, 1);
        EXPECT_TRUE(facts.value("visible").toBool());
    }
}

// Each case sets up one reason to refuse, then checks that the reason's text is the single error
// and that neither a window nor a session task is left.
TEST_F(EditorWindowTest, RefusalsReachTheErrorCallbackAndOpenNothing)
{
    TempDir empty;
    struct Case {
        const char* name;
        std::function<std::string()> prepare; // returns the task id to show
        const char* text;
    };
    // Declared outside the cases so that the override made inside prepare is still in force when
    // show() runs. It then lasts until the test ends, which is why the case that uses it comes
    // last.
    std::optional<ResourceOverride> resources;
    const Case cases[] = {
        {"trashed",
         [&] {
             editor->setHostContext(QJsonObject{{"deletedCaptureIDs", QJsonArray{QString::fromStdString(s.taskID())}}});
             return s.taskID();
         },
         kTrashed},
        {"unknown", [&] { return newUuid(); }, kMissingTask},
        {"no page", [&] { resources.emplace(empty.path()); return s.taskID(); }, kMissingPage},
    };
    for (const Case& c : cases) {
        errors.clear();
        editor->show(c.prepare());
        EXPECT_EQ(errors, std::vector<std::string>{c.text}) << c.name;
        EXPECT_FALSE(editor->window()) << c.name;
        EXPECT_FALSE(editor->session().taskID()) << c.name;
        // Clears the deleted ids. The last case shows the same task as the first and would
        // otherwise be refused as trashed.
        editor->setHostContext(QJsonObject{});
    }
}

// Time here is the manual scheduler's, so the limit can be tested to the millisecond: 7999 passes
// and one more fails. The page does report ready, which shows that readiness alone does not stop
// the watchdog; the layout has to be confirmed.
TEST_F(EditorWindowTest, ThePageThatNeverLaysOutFailsAfterEightSeconds)
{
    TempDir dir;
    const std::string folder = copyResources(dir);
    // A page that reports ready but never confirms its layout.
    writeBytes(folder + "/UI/editor.html",
               "<!doctype html><meta charset=utf-8><title>x</title><script>"
               "window.corvaneReceive = function () {};"
               "window.webkit.messageHandlers.corvane.postMessage({action: 'ready'});</script>");
    ResourceOverride resources(folder);
    show(s.taskID());
    ASSERT_TRUE(spinUntil([&] { return editor->windowLifecycle().ready(); }));
    scheduler.advance(std::chrono::milliseconds(7999));
    EXPECT_FALSE(editor->windowLifecycle().loadFailed());
    scheduler.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(editor->windowLifecycle().loadFailed());
    EXPECT_FALSE(editor->windowLifecycle().ready());
    EXPECT_FALSE(view()->isVisible());
    EXPECT_TRUE(editor->windowLifecycle().loadingCover()) << "the cover stays over the failed page";
    EXPECT_FALSE(editor->windowLifecycle().webView()->routesEscapeToPage);
    EXPECT_EQ(errors, std::vector<std::string>{kLoadTimeout});
    // RecordingDialogs joins the message, the informative text and the button label with bars.
    EXPECT_EQ(dialogs.alerts, std::vector<std::string>{std::string(kAlertTitle) + "|" + kLoadTimeout + "|" + kAlertButton});

    // A second failure of the same presentation is not shown.
    editor->windowLifecycle().showLoadFailure(kPageCrashed);
    // The count stays at the one error from the timeout, although the second failure has a
    // different text.
    EXPECT_EQ(errors.size(), 1u);
    // The alert's button closes the editor.
    dialogs.dismissAlert();
    // Closing finishes through the event loop, so the window is waited for rather than checked at
    // once.
    ASSERT_TRUE(spinUntil([&] { return !editor->window(); }));
    EXPECT_EQ(visibility.back(), false);
}

// This page has no script, so it neither reports ready nor lays out. The 9 seconds spent hidden
// run past the 8 second limit without a failure, and resuming grants a full 8 seconds again: 7999
// ms pass and the next one fails.
TEST_F(EditorWindowTest, AWatchdogArmedBeforeACaptureWaitsForTheCaptureToEnd)
{
    TempDir dir;
    const std::string folder = copyResources(dir);
    writeBytes(folder + "/UI/editor.html", "<!doctype html><meta charset=utf-8><title>x</title>");
    ResourceOverride resources(folder);
    show(s.taskID());
    std::optional<bool> mayCapture;
    editor->suspendForCapture([&](bool ok) { mayCapture = ok; });
    // Nothing is waited for here: a page that is not ready has no input to collect, and the answer
    // is expected before suspendForCapture() returns.
    ASSERT_TRUE(mayCapture.value_or(false));
    EXPECT_FALSE(editor->window()->isVisible());
    scheduler.advance(std::chrono::seconds(9));
    EXPECT_FALSE(editor->windowLifecycle().loadFailed()) << "the hidden window's watchdog does nothing";
    editor->resumeAfterCapture();
    EXPECT_TRUE(editor->window()->isVisible());
    scheduler.advance(std::chrono::milliseconds(7999));
    EXPECT_FALSE(editor->windowLifecycle().loadFailed());
    scheduler.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(editor->windowLifecycle().loadFailed());
    // The entries are the first show, the hiding, the resume, and the window being shown once more
    // for the failure.
    EXPECT_EQ(visibility, (std::vector<bool>{true, false, true, true}));
}

// Covers two separate presentations in one fixture: a load that cannot find its file, then a good
// page whose render process is killed. Each must produce one error, and the first must not mark
// the second as failed.
TEST_F(EditorWindowTest, AFailedLoadAndACrashedPageAreShownOnce)
{
    {
        TempDir dir;
        const std::string folder = copyResources(dir);
        ResourceOverride resources(folder);
        // The file has to exist during show(), or the task would be refused for a missing page.
        // The load reads it later, from the event loop, so removing it straight afterwards makes
        // the load itself fail.
        editor->show(s.taskID());
        // The page disappears before the load reads it.
        std::filesystem::remove(folder + "/UI/editor.html");
        ASSERT_TRUE(spinUntil([&] { return editor->windowLifecycle().loadFailed(); }));
        ASSERT_EQ(errors.size(), 1u);
        // A result of 0 from rfind with position 0 means the text starts with the prefix. What
        // lies between prefix and suffix is left unchecked.
        EXPECT_EQ(errors[0].rfind(kLoadFailedPrefix, 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(kLoadFailedSuffix), std::string::npos);
        dialogs.dismissAlert();
        // The window must be gone before the block ends, because the folder and the override go
        // with it and open() below needs the real resources.
        ASSERT_TRUE(spinUntil([&] { return !editor->window(); }));
    }
    errors.clear();
    open(s.taskID());
    EXPECT_FALSE(editor->windowLifecycle().loadFailed()) << "a new presentation starts clean";
    const qint64 pid = view()->page()->renderProcessPid();
    // kill() with 0 would signal the whole process group, this test included, so the id is checked
    // first.
    ASSERT_GT(pid, 0);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    ASSERT_TRUE(spinUntil([&] { return editor->windowLifecycle().loadFailed(); }));
    EXPECT_EQ(errors, std::vector<std::string>{kPageCrashed});
    // Nine seconds take the scheduler past the 8 second limit that was set when the page was
    // shown.
    scheduler.advance(std::chrono::seconds(9));
    EXPECT_EQ(errors.size(), 1u) << "the watchdog after a crash shows nothing more";
}

// The scheduler is not advanced here, so the failure cannot come from the watchdog; it has to come
// from the presentation itself.
TEST_F(EditorWindowTest, APageWithoutItsStylesReportsThePresentationFailure)
{
    TempDir dir;
    const std::string folder = copyResources(dir);
    std::filesystem::remove(folder + "/UI/editor.css");
    ResourceOverride resources(folder);
    show(s.taskID());
    ASSERT_TRUE(spinUntil([&] { return editor->windowLifecycle().loadFailed(); }));
    EXPECT_EQ(errors, std::vector<std::string>{kPresentationFailed});
    EXPECT_FALSE(editor->windowLifecycle().contentReady());
}

TEST_F(EditorWindowTest, ThePageDropsMessagesItCannotRead)
{
    open(s.taskID());
    // The four inputs fail at different stages: text that is not base64, JSON that is cut off,
    // JSON that is a bare null, and an object whose type is an array instead of a string. An
    // exception from one of them would turn the result into a "threw:" text.
    EXPECT_EQ(evaluate(view(), QStringLiteral("try { window.corvaneReceive('%%%');"
                                              " window.corvaneReceive(btoa('{\"type\": \"error\"'));"
                                              " window.corvaneReceive(btoa('null'));"
                                              " window.corvaneReceive(btoa('{\"type\": [\"error\"]}')); 'quiet' }"
                                              " catch (e) { 'threw: ' + e }")),
              QVariant(QStringLiteral("quiet")));
    // The last input resembles an error message, so the hidden error box shows that it was not
    // taken for one.
    EXPECT_TRUE(evaluate(view(), QStringLiteral("document.getElementById('error').hidden")).toBool());
    // The page still takes what the window sends, through every script's handlers.
    CorvaneUI::send({{"type", "error"}, {"message", "工作台暂不可用"}}, editor->webWindow());
    // The message reaches the page asynchronously, so its text is polled.
    ASSERT_TRUE(spinUntil([&] {
        return evaluate(view(), QStringLiteral("document.getElementById('errorText').textContent")).toString()
               == QStringLiteral("工作台暂不可用");
    }));
    EXPECT_FALSE(evaluate(view(), QStringLiteral("document.getElementById('error').hidden")).toBool());
    EXPECT_EQ(evaluate(view(), QStringLiteral("document.getElementById('f-title').value")).toString().toStdString(),
              stored().title);
}

// Takes the whole path of a permitted close: typed input is collected from the page and stored,
// the draft is gone, and the window disappears. Reopening then checks that the stored title comes
// back without a recovery offer.
TEST_F(EditorWindowTest, ClosingSavesUnsavedInputWhenThePageAllowsIt)
{
    open(s.taskID());
    type("title", QStringLiteral("改过的标题"));
    type("brief", QStringLiteral("需要两个尺寸"));
    EXPECT_TRUE(closeEditor());
    EXPECT_FALSE(editor->window());
    EXPECT_EQ(stored().title, "改过的标题");
    EXPECT_EQ(stored().brief, "需要两个尺寸");
    EXPECT_TRUE(stored().manuallyEdited);
    EXPECT_FALSE(std::filesystem::exists(editor->drafts().url(s.taskID()))) << "a confirmed save leaves no draft";
    EXPECT_EQ(visibility.back(), false);
    // A lower bound, because the test does not fix how many change notices one save sends.
    EXPECT_GE(changes, 1);

    // Reopened, nothing is offered back.
    open(s.taskID());
    // The reopened page has a log of its own, so this looks at the new presentation alone.
    EXPECT_TRUE(messages("recoverDraft").empty());
    EXPECT_EQ(evaluate(view(), QStringLiteral("document.getElementById('f-title').value")).toString(),
              QStringLiteral("改过的标题"));
}

// A refused save must lose nothing: the window, the session's task and the typed text stay, and
// the page can be edited again. Once the page's collect function is restored, the same input is
// saved and the window closes.
TEST_F(EditorWindowTest, ClosingKeepsTheWindowWhenThePageRefusesItsInput)
{
    open(s.taskID());
    type("title", QStringLiteral("不能丢的输入"));
    // The page names a field only the workbench may change.
    evaluate(view(), QStringLiteral("var real = window.corvaneCollect; window.corvaneCollect = function () {"
                                    " var input = real(); input.changedFields.push('status'); return input; }; true"));
    EXPECT_FALSE(closeEditor());
    EXPECT_TRUE(editor->window());
    EXPECT_EQ(editor->session().taskID(), s.taskID());
    // The title was a valid change, yet it is not stored either: the input is refused as a whole.
    EXPECT_NE(stored().title, "不能丢的输入");
    EXPECT_FALSE(std::filesystem::exists(editor->drafts().url(s.taskID()))) << "a refused input writes no draft";
    ASSERT_TRUE(spinUntil([&] { return !messages("error").empty(); }));
    EXPECT_EQ(messages("error").back().value("message").toString().toStdString(),
              std::string("保存未完成，窗口与输入已保留：任务记录无法安全读取，原文件已保留："
                          "任务状态、交期与优先级必须通过主体确认，未写入截图源值"));
    EXPECT_EQ(evaluate(view(), QStringLiteral("document.getElementById('f-title').value")).toString(),
              QStringLiteral("不能丢的输入"));
    EXPECT_EQ(evaluate(view(), QStringLiteral("document.getElementById('fieldset').disabled")).toBool(), false)
        << "the page is unlocked again";

    // The window's own close request waits for a save too.
    evaluate(view(), QStringLiteral("window.corvaneCollect = real; true"));
    editor->window()->close();
    // close() only asks. The window goes after the page has handed over its input, so the test
    // waits for it.
    ASSERT_TRUE(spinUntil([&] { return !editor->window(); }));
    EXPECT_EQ(stored().title, "不能丢的输入");
}

// The second show() arrives while the first task has unsaved input, which must be stored before
// the session moves on.
TEST_F(EditorWindowTest, ShowingAnotherTaskClosesTheFirstOnlyWhenItsInputIsSaved)
{
    const std::string other = s.addCapture();
    open(s.taskID());
    type("title", QStringLiteral("第一条的输入"));
    editor->show(other);
    // Both conditions are needed: contentReady() is still true for the first page, and the session
    // changes task before the second page has laid out.
    ASSERT_TRUE(spinUntil([&] { return editor->session().taskID() == other && editor->windowLifecycle().contentReady(); }));
    EXPECT_EQ(stored().title, "第一条的输入");
}

TEST_F(EditorWindowTest, EscapeClosesBeforeThePageIsReadyAndBelongsToThePageAfter)
{
    TempDir dir;
    const std::string folder = copyResources(dir);
    // Without a script this page does not report ready, which holds the window in the state where
    // Escape closes it.
    writeBytes(folder + "/UI/editor.html", "<!doctype html><meta charset=utf-8><title>x</title>");
    {
        // The override needs to cover just show(), where the page is looked up. Ending it here
        // lets open() below find the real page, while the folder stays until the test ends.
        ResourceOverride resources(folder);
        show(s.taskID());
    }
    EXPECT_FALSE(editor->windowLifecycle().webView()->routesEscapeToPage);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes directly to the view, so the test does not depend on keyboard focus offscreen.
    QCoreApplication::sendEvent(view(), &escape);
    ASSERT_TRUE(spinUntil([&] { return !editor->window(); }));

    open(s.taskID());
    EXPECT_TRUE(editor->windowLifecycle().webView()->routesEscapeToPage);
}

// Unlike the capture before readiness, this page holds typed input, so the answer arrives after a
// round trip to the page and a save. The window is hidden rather than closed, and resuming shows
// it again.
TEST_F(EditorWindowTest, HidingForACaptureSavesFirst)
{
    open(s.taskID());
    type("size", QStringLiteral("1920×1080"));
    std::optional<bool> mayCapture;
    editor->suspendForCapture([&](bool ok) { mayCapture = ok; });
    ASSERT_TRUE(spinUntil([&] { return mayCapture.has_value(); }));
    EXPECT_TRUE(*mayCapture);
    EXPECT_EQ(stored().size, "1920×1080");
    EXPECT_FALSE(editor->window()->isVisible());
    EXPECT_EQ(visibility.back(), false);
    editor->resumeAfterCapture();
    EXPECT_TRUE(editor->window()->isVisible());
    EXPECT_EQ(visibility.back(), true);
}

TEST_F(EditorWindowTest, ScreenshotsInBothAppearances)
{
    // A task with a few attachments, so the versions and previews show.
    const std::string png = s.dir() / "设计稿.png";
    writeBytes(png, encode(twoColours(600, 400), "PNG").toStdString());
    const std::string jpeg = s.dir() / "现场照片.jpg";
    // Orientation 6 asks for a quarter turn, so the 400 x 240 picture is displayed as 240 x 400.
    writeBytes(jpeg, jpegWithOrientation(twoColours(400, 240), 6).toStdString());
    const std::string doc = s.dir() / "需求说明.pdf";
    writeBytes(doc, "%PDF-1.4 not really");
    s.store().addAttachments({
        .taskID = s.taskID(),
        .paths = {png, jpeg, doc},
        .receivedAt = 1000,
        .operationID = newUuid(),
        .fromNativePicker = true,
    });
    TaskRecord r = stored();
    r.title = "春季活动主视觉";
    r.brief = "首页横幅与两张社媒配图，保持品牌蓝。";
    r.size = "1920×600；1080×1080";
    // The set names the three fields changed on the copy above.
    s.store().update(r, std::set<std::string>{"title", "brief", "size"}, std::nullopt, std::nullopt, std::nullopt);

    const QString folder = QString::fromStdString(test_support::artefactFolder("editor"));
    QDir().mkpath(folder);
    for (const char* appearance : {"light", "dark"}) {
        // Set before open(), so the page starts in this appearance.
        editor->setHostContext(QJsonObject{{"appearance", appearance}});
        open(s.taskID());
        // complete is also true for an image that failed to load, so a natural width above 0 is
        // required as well.
        ASSERT_TRUE(spinUntil([&] {
            return evaluate(view(), QStringLiteral("Array.from(document.images).every(i => i.complete && i.naturalWidth > 0)"))
                .toBool();
        }));
        // As on a desktop screen larger than the offscreen one.
        editor->window()->resize(940, 700);
        type("brief", QStringLiteral("首页横幅与两张社媒配图，保持品牌蓝。右下角加二维码。"));
        // Lets the event loop run for 1.5 seconds of real time, so the resized page and the new
        // text are painted before the grab.
        QDeadlineTimer frames(1500);
        spinUntil([&] { return frames.hasExpired(); });
        const QString path = folder + QStringLiteral("/editor-%1.png").arg(QLatin1String(appearance));
        EXPECT_TRUE(editor->window()->grab().save(path)) << path.toStdString();
        // Closing saves the typed text and lets the next pass build a new window. With the window
        // still open, show() for the same task would only bring it forward.
        EXPECT_TRUE(closeEditor());
    }
}

} // namespace
} // namespace corvane
