// The material manager over the real page "setup.html" in Qt WebEngine
// (offscreen) with a real store: the catalog message, the page's actions and
// their checks, both presentations, the create-and-apply session, and the
// compact dialog's watchdog, failed load and crashed page process.

#include "CorvaneCaptureComponent/Component/CorvaneUI.h"
#include "tests/support/ScopedEnvironment.h"
#include "CorvaneCaptureComponent/ResultPanel/MaterialManagerController.h"
#include "CorvaneCaptureComponent/ResultPanel/tests/PanelFixture.h"
#include "tests/support/PageRoundTrip.h"

#include "platform/Uuid.h"

#include <QFile>
#include <QJsonDocument>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <csignal>

namespace corvane::test {
namespace {

// Drives a real controller from both ends: tests call its methods, and through run() they click in
// the page or post actions as the page would. Answers are read back from the list of messages the
// page has received. The controller is built by the first manager() call, and the helpers below
// use m_manager directly, so that call has to come first.
class ManagerTest : public PanelFixture {
protected:
    // Made on first use, with events (its onChange always counts changes).
    MaterialManagerController& manager(MaterialManagerController::Events events = {})
    {
        // The events count on the first call alone; later calls return the existing controller and
        // ignore their argument. A test with its own handlers passes them before anything else.
        if (!m_manager) {
            MaterialManagerEnvironment env;
            env.scheduler = &m_scheduler;
            // The callbacks read the fixture's members when they are called, so a test can change
            // the screens or the page between two presentations.
            env.screens = [this] { return m_screens; };
            env.windowScreen = [this](const QWidget&) { return m_windowScreen; };
            env.systemDark = [] { return false; };
            env.resource = [this](const QString& name) -> std::optional<QUrl> {
                // A page set by the test stands in for whatever resource is asked for; otherwise
                // the file comes from the UI folder of the resources directory.
                if (m_page)
                    return m_page;
                return QUrl::fromLocalFile(QString::fromStdString(test_support::requiredEnvironment("CORVANE_RESOURCES")) + "/UI/" + name);
            };
            env.preparePage = [](WebWindow& window) { recordReceived(window); };
            // Replaces an onChange the caller may have passed, so m_changes stays reliable in
            // tests with their own events.
            events.onChange = [this] { ++m_changes; };
            m_manager = std::make_unique<MaterialManagerController>(*m_store, std::move(events), std::move(env));
        }
        return *m_manager;
    }

    void TearDown() override
    {
        // The controller was built on the fixture's store and holds a pointer to its scheduler, so
        // it has to go before the base class tears down.
        m_manager.reset();
        PanelFixture::TearDown();
    }

    // Makes the asynchronous runJavaScript() look synchronous by spinning the event loop until the
    // value arrives. The wait also ends when the window goes away, as it may after a click that
    // closes it; the result is then an invalid QVariant, which reads as false, 0 or an empty
    // string.
    QVariant run(const QString& script)
    {
        QVariant result;
        bool done = false;
        WebWindow* window = m_manager->webWindow();
        if (!window)
            return result;
        window->view()->page()->runJavaScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        EXPECT_TRUE(spinUntil([&] { return done || !m_manager->webWindow(); }));
        return result;
    }

    std::vector<QJsonObject> pageReceived()
    {
        std::vector<QJsonObject> list;
        // The page turns the list into text and it is parsed here, which keeps nested objects
        // intact. A page without the list counts as having received nothing.
        const QVariant value = run(QStringLiteral("JSON.stringify(window.__received || [])"));
        for (const QJsonValue& item : QJsonDocument::fromJson(value.toString().toUtf8()).array())
            list.push_back(item.toObject());
        return list;
    }

    // Searches the whole list from its start on each round, so it returns the oldest match and
    // accepts messages that came before the call. To wait for a later message of a type already
    // received, pass a condition such as its requestID. On a timeout the test is marked as failed
    // but goes on with an empty object.
    QJsonObject waitForType(const QString& type, const std::function<bool(const QJsonObject&)>& also = {})
    {
        QJsonObject found;
        const bool ok = spinUntil([&] {
            for (const QJsonObject& message : pageReceived())
                if (message.value("type").toString() == type && (!also || also(message))) {
                    found = message;
                    return true;
                }
            return false;
        });
        EXPECT_TRUE(ok) << "the page never received " << type.toStdString();
        return found;
    }

    // Posts to the handler the page itself uses, so the action takes the same way as a real one.
    // The current contextID is added unless the action brings its own, which is how a test poses
    // as an earlier presentation.
    void postAction(QJsonObject action, bool withContext = true)
    {
        if (withContext && !action.contains("contextID"))
            action.insert("contextID", QString::fromStdString(m_manager->contextID()));
        // Compact JSON is a valid script literal, so it can stand as the argument of postMessage()
        // without further quoting.
        const QString json = QString::fromUtf8(QJsonDocument(action).toJson(QJsonDocument::Compact));
        run(QStringLiteral("window.webkit.messageHandlers.corvane.postMessage(%1); true").arg(json));
    }

    // A create-and-apply session on the real store, aimed at the fixture's capture. With failApply
    // the creation still goes through and the second step throws, which leaves a deliverable that
    // exists but is not assigned.
    std::shared_ptr<QuickMaterialSession> session(bool failApply = false)
    {
        MaterialAssignmentTarget target;
        {
            auto lock = m_store->transaction();
            target = m_store->materialAssignmentTarget(m_captureID, std::nullopt, std::nullopt, {},
                                                       MaterialAssignmentScope::Capture, newUuid());
        }
        QuickMaterialSession::Operations ops;
        // Accepts any target; a check that refuses would have to throw.
        ops.validate = [](const MaterialAssignmentTarget&) {};
        ops.create = [this](const QuickMaterialSession::Values& values) {
            return m_store->configure("material", values, m_clock->nowSeconds());
        };
        ops.apply = [this, failApply](const MaterialAssignmentTarget& t, const std::string& id) {
            if (failApply)
                throw TaskStoreError::invalidRecord("来源通知已结束或被替换；已创建的目录保留，未改动其他任务。");
            auto lock = m_store->transaction();
            m_store->applyMaterial(id, t);
        };
        // Shares the counter with the onChange event, so a test with a session sees both sources
        // added up.
        ops.published = [this] { ++m_changes; };
        return std::make_shared<QuickMaterialSession>(newUuid(), target, ops);
    }

    // The window in one appearance, once the page drew it.
    void shot(const std::string& name, bool dark)
    {
        m_manager->setAppearance(dark ? "dark" : "light");
        const QString check = dark ? QStringLiteral("document.documentElement.classList.contains('dark')")
                                   : QStringLiteral("!document.documentElement.classList.contains('dark')");
        // Waits for the page's own class, since setAppearance() returns before the page has
        // redrawn.
        EXPECT_TRUE(spinUntil([&] { return run(check).toBool(); })) << name;
        // The offscreen compositor may keep regions of an earlier frame; a
        // change of the whole body redraws everything.
        run(QStringLiteral("document.body.style.opacity = '0.99'; true"));
        waitForFrames(*m_manager->webWindow());
        run(QStringLiteral("document.body.style.opacity = ''; true"));
        waitForFrames(*m_manager->webWindow());
        m_manager->window()->setProperty("darkDesk", dark);
        saveArtefact(*m_manager->window(), "material-manager", name);
    }

    // Empty until manager() is first called; a test may reset it to have the next call build a new
    // controller.
    std::unique_ptr<MaterialManagerController> m_manager;
    // What the controller is told about the screen its window is on; empty unless a test sets it.
    std::optional<ResultScreen> m_windowScreen;
    int m_changes = 0;
    // Raised by the finish callbacks that tests hand to show(); comparing it with an exact number
    // shows that a presentation ended once and not twice.
    int m_finished = 0;
};

// Walks through the large window: the first catalog message, a project made through the page's
// sheet, two refused actions, and a requester who is added and then linked. Each accepted edit
// raises m_changes by one, so the numbers 1, 2 and 3 mark the steps.
TEST_F(ManagerTest, FullManagerShowsTheCatalogAndEditsIt)
{
    manager().show(std::nullopt, MaterialManagerMode::catalog, nullptr, [this] { ++m_finished; });
    ASSERT_TRUE(m_manager->isWindowVisible());
    EXPECT_EQ(m_manager->window()->windowTitle(), QStringLiteral("交付项管理"));
    EXPECT_EQ(m_manager->window()->size(), QSize(860, 740));
    const QJsonObject catalog = waitForType("catalog");
    EXPECT_EQ(catalog.value("contextID").toString().toStdString(), m_manager->contextID());
    // The default of true makes a missing field fail the check, so the flag has to be sent as
    // false.
    EXPECT_EQ(catalog.value("materialOnly").toBool(true), false);
    EXPECT_EQ(catalog.value("title").toString(), QString());
    EXPECT_EQ(catalog.value("person").toString(), QString());
    EXPECT_EQ(catalog.value("createAndUse").toBool(true), false);
    EXPECT_EQ(catalog.value("sortProjectsByActivity").toBool(true), false);
    EXPECT_EQ(catalog.value("operationID").toString().toStdString(), m_manager->creationOperationID());
    EXPECT_EQ(catalog.value("dataset").toString(), QStringLiteral("data"));
    EXPECT_EQ(catalog.value("catalog").toObject().value("materials").toArray().size(), 2);

    // A real click path: the page's own sheet creates a project.
    ASSERT_TRUE(spinUntil([&] { return run("document.getElementById('projectList').children.length").toInt() == 1; }));
    // The list was awaited first, because a received catalog message does not yet mean that the
    // page has drawn it.
    shot("full-light", false);
    run("document.getElementById('addProject').click();"
        "document.getElementById('sheetName').value = '夏季上新';"
        "document.getElementById('sheetSubmit').click(); true");
    ASSERT_TRUE(spinUntil([&] { return m_changes == 1; }));
    // The change is counted on the host's side; the page's own answer is awaited separately.
    const QJsonObject result = waitForType("catalogResult");
    EXPECT_FALSE(result.value("result").toObject().value("id").toString().isEmpty());
    EXPECT_EQ(m_store->task(m_captureID).has_value(), true);
    {
        auto lock = m_store->transaction();
        EXPECT_EQ(lock.state().catalog.projects.size(), 2u);
    }

    // Kinds outside the list and the host's deletion without a service.
    postAction({{"action", "configureCatalog"}, {"requestID", "x1"}, {"kind", "dropEverything"},
                {"values", QJsonObject{}}, {"operationID", QString::fromStdString(newUuid())}});
    // A refusal carries the requestID of its action, which tells it apart from other errors. The
    // end of the text is compared, as more may stand in front of it.
    EXPECT_TRUE(waitForType("catalogError", [](const QJsonObject& m) { return m.value("requestID") == "x1"; })
                    .value("message").toString().endsWith(QStringLiteral("不支持的目录操作")));
    postAction({{"action", "configureCatalog"}, {"requestID", "x2"}, {"kind", "deleteProject"},
                {"values", QJsonObject{{"id", QString::fromStdString(m_projectID)}}},
                {"operationID", QString::fromStdString(newUuid())}});
    // This controller was given no onProjectDelete handler, so the deletion is answered with an
    // error instead of being carried out.
    EXPECT_EQ(waitForType("catalogError", [](const QJsonObject& m) { return m.value("requestID") == "x2"; })
                  .value("message").toString(),
              QStringLiteral("项目回收服务不可用，请在主窗口操作。"));

    shot("full-dark", true);

    // The requesters: one added through the sheet, then linked to a deliverable.
    run("document.getElementById('tabRequesters').click();"
        "document.getElementById('addRequester').click();"
        "document.getElementById('sheetName').value = '王小明'; true");
    shot("requester-sheet-light", false);
    run("document.getElementById('sheetSubmit').click(); true");
    ASSERT_TRUE(spinUntil([&] { return m_changes == 2; }));
    // The row has to be drawn before its button can be clicked; the changed store alone does not
    // ensure that.
    ASSERT_TRUE(spinUntil([&] { return run("document.getElementById('requesterList').children.length").toInt() == 1; }));
    run("document.querySelector('#requesterList button').click(); true");
    run("document.getElementById('sheetSubmit').click(); true");
    ASSERT_TRUE(spinUntil([&] { return m_changes == 3; }));
    // The sheet closes after the answer comes back, and the pictures should show the list without
    // it.
    ASSERT_TRUE(spinUntil([&] { return run("document.getElementById('sheet').hidden").toBool(); }));
    shot("requesters-light", false);
    shot("requesters-dark", true);
    auto lock = m_store->transaction();
    ASSERT_EQ(lock.state().catalog.requesters.size(), 1u);
    EXPECT_EQ(lock.state().catalog.requesters.front().displayName, "王小明");
}

// Separates what is stored from what is shown: four relations reach the page, three for one
// deliverable and one for another, yet the row and the unlink sheet name each deliverable once.
TEST_F(ManagerTest, RequesterNamesEachLinkedDeliverableOnce)
{
    const double now = m_clock->nowSeconds();
    const std::string requester = m_store->configure("requester", {{"name", "王小明"}, {"source", "设计群"}}, now);
    // Every link is a relation of its own: linking one pair three times keeps
    // three current relations, as several tasks of the pair would.
    for (int i = 1; i <= 3; ++i)
        m_store->configure("relation", {{"requesterID", requester}, {"materialID", m_materialID}}, now + i);
    m_store->configure("relation", {{"requesterID", requester}, {"materialID", m_otherMaterialID}}, now + 4);

    manager().show(std::nullopt, MaterialManagerMode::catalog, nullptr, [this] { ++m_finished; });
    const QJsonObject catalog = waitForType("catalog");
    int current = 0;
    for (const QJsonValue& relation : catalog.value("catalog").toObject().value("materialCurrentRelations").toArray())
        current += relation.toObject().value("requesterID").toString().toStdString() == requester ? 1 : 0;
    // All four links are in the message, so the merging of equal names is the page's work.
    EXPECT_EQ(current, 4);

    run("document.getElementById('tabRequesters').click(); true");
    const QString linked = QStringLiteral("关联交付项：主视觉海报，详情页长图");
    ASSERT_TRUE(spinUntil([&] {
        // The empty object stands in until the row exists, so the script returns an empty text
        // instead of throwing while the test waits.
        return run("(document.querySelector('#requesterList small') || {}).textContent || ''").toString() == linked;
    })) << run("document.getElementById('requesterList').textContent").toString().toStdString();
    shot("requester-links-light", false);

    // The button is found by its label, as the row holds more than one kind of button.
    run("Array.from(document.querySelectorAll('#requesterList button'))"
        ".find(function (b) { return b.textContent === '解除关联'; }).click(); true");
    ASSERT_TRUE(spinUntil([&] { return !run("document.getElementById('sheet').hidden").toBool(); }));
    // The choices are joined into one text, which checks their number, order and names at once.
    EXPECT_EQ(run("Array.from(document.getElementById('sheetMaterial').options)"
                  ".map(function (o) { return o.textContent; }).join('|')").toString(),
              QStringLiteral("主视觉海报|详情页长图"));
}

// Checks that an action counts only with the context of the current presentation, and that closing
// ends that context.
TEST_F(ManagerTest, ActionsOfAnotherContextOrHiddenWindowAreIgnored)
{
    manager().show(std::nullopt, MaterialManagerMode::catalog, nullptr, nullptr);
    waitForType("catalog");
    const std::string oldContext = m_manager->contextID();
    postAction({{"action", "getCatalog"}, {"requestID", "stale"}, {"contextID", "00000000-0000-0000-0000-000000000000"}});
    postAction({{"action", "getCatalog"}, {"requestID", "good"}});
    // The action with the foreign context was posted first, so once the later one is answered, a
    // reply to the earlier one would be expected in the list too.
    waitForType("catalogResult", [](const QJsonObject& m) { return m.value("requestID") == "good"; });
    for (const QJsonObject& message : pageReceived())
        EXPECT_NE(message.value("requestID").toString(), QStringLiteral("stale"));
    // Compact-only actions in the full manager do nothing.
    postAction({{"action", "quickLayout"}, {"bounds", QJsonObject{{"x", 1}, {"y", 1}, {"width", 10}, {"height", 10}}}});
    // A layout report belongs to the compact dialog; here it must leave no dialog frame behind,
    // though the bounds themselves are positive.
    EXPECT_FALSE(m_manager->dialogFrame());
    m_manager->close();
    EXPECT_FALSE(m_manager->isWindowVisible());
    // A new identifier after closing means that messages still on their way from the old
    // presentation no longer match.
    EXPECT_NE(m_manager->contextID(), oldContext);
}

// The complete path of the small dialog: it becomes visible after the page's layout report, and
// one click creates the deliverable, assigns it to the capture and closes the window.
TEST_F(ManagerTest, CompactDialogCreatesAndAppliesOnce)
{
    auto quick = session();
    manager().show(m_projectID, MaterialManagerMode::materialOnly, quick, [this] { ++m_finished; });
    EXPECT_EQ(m_manager->window()->windowTitle(), QStringLiteral("新建交付项"));
    EXPECT_EQ(m_manager->window()->size(), QSize(488, 468));
    const QJsonObject catalog = waitForType("catalog");
    EXPECT_TRUE(catalog.value("createAndUse").toBool());
    EXPECT_TRUE(catalog.value("sortProjectsByActivity").toBool());
    // The page gets the session's own operation ID, so its submission can be matched to this
    // session.
    EXPECT_EQ(catalog.value("operationID").toString().toStdString(), quick->operationID);
    // The page lays out its card: the dialog becomes visible over its backdrop.
    ASSERT_TRUE(spinUntil([&] { return m_manager->window()->windowOpacity() == 1.0; }));
    // An opacity of 1 was awaited before this line; the window is shown at 0 until the page has
    // reported a layout.
    ASSERT_TRUE(m_manager->dialogFrame());
    shot("compact-light", false);
    shot("compact-dark", true);

    run("document.getElementById('quickName').value = '首页横幅';"
        "document.getElementById('quickSubmit').click(); true");
    ASSERT_TRUE(spinUntil([&] { return m_finished == 1; }));
    EXPECT_FALSE(m_manager->isWindowVisible());
    EXPECT_TRUE(quick->applied);
    // The assignment is read from the stored record, so it shows that the new deliverable was
    // really applied and not just created.
    EXPECT_EQ(record().assignment->materialID, quick->materialID);
    EXPECT_EQ(m_changes, 2);
    // The watchdog of the finished presentation does nothing.
    advance(10);
    // Ten seconds lie beyond the dialog's time limit, so a timer left running would have ended the
    // presentation a second time.
    EXPECT_EQ(m_finished, 1);
}

// The small screen leaves 500 - 24 = 476 by 400 - 24 = 376, while the laptop has room for the full
// 488 × 468. The last two rows list the window's screen second, so they fail if the first listed
// screen is used instead.
TEST_F(ManagerTest, CompactDialogFitsTheScreenItIsOn)
{
    const ResultScreen laptop{QRectF(0, 0, 1280, 800), QRectF(0, 0, 1280, 775)};
    const ResultScreen small{QRectF(0, 0, 500, 425), QRectF(0, 0, 500, 400)};
    struct Row {
        const char* name;
        std::vector<ResultScreen> screens;
        std::optional<ResultScreen> windowScreen;
        QSize size;
    };
    const Row rows[] = {
        {"laptop", {laptop}, laptop, QSize(488, 468)},
        {"500 x 400", {small}, small, QSize(476, 376)},
        {"on a small second screen", {laptop, small}, small, QSize(476, 376)},
        {"on the laptop beside a small screen", {small, laptop}, laptop, QSize(488, 468)},
    };
    for (const Row& row : rows) {
        m_screens = row.screens;
        // Both are set before show(), as the size is expected to be right as soon as the window
        // appears.
        m_windowScreen = row.windowScreen;
        manager().show(m_projectID, MaterialManagerMode::materialOnly, nullptr, {});
        EXPECT_EQ(m_manager->window()->size(), row.size) << row.name;
        // The minimum has to shrink along with the size; a fixed larger minimum would push the
        // dialog beyond the small screen.
        EXPECT_EQ(m_manager->window()->minimumSize(), row.size) << row.name;
        // Each row needs a fresh presentation, because show() on a visible window keeps the
        // current one.
        m_manager->close();
        ASSERT_FALSE(m_manager->isWindowVisible()) << row.name;
    }
    // The full manager keeps its size whatever the screen.
    manager().show(std::nullopt, MaterialManagerMode::catalog, nullptr, {});
    EXPECT_EQ(m_manager->window()->size(), QSize(860, 740));
}

// When the second step fails, the deliverable stays in the catalog, the dialog stays open and the
// page offers to retry the assignment. A repeated creation must not add another one.
TEST_F(ManagerTest, CompactDialogKeepsACreatedDeliverableWhenApplyFails)
{
    auto quick = session(true);
    manager().show(m_projectID, MaterialManagerMode::materialOnly, quick, [this] { ++m_finished; });
    ASSERT_TRUE(spinUntil([&] { return m_manager->window()->windowOpacity() == 1.0; }));
    run("document.getElementById('quickName').value = '活动落地页';"
        "document.getElementById('quickSubmit').click(); true");
    const QJsonObject pending = waitForType("applicationPending");
    // The text joins two parts: what has been done so far, and the reason thrown by the session's
    // apply step.
    EXPECT_EQ(pending.value("message").toString(),
              QStringLiteral("交付项已创建，尚未应用到当前任务。任务记录无法安全读取，原文件已保留："
                             "来源通知已结束或被替换；已创建的目录保留，未改动其他任务。"));
    EXPECT_TRUE(pending.value("canRetry").toBool());
    EXPECT_TRUE(m_manager->isWindowVisible());
    // The button is part of the page, so its state is awaited after the message has arrived.
    ASSERT_TRUE(spinUntil([&] { return !run("document.getElementById('quickRetry').hidden").toBool(); }));
    shot("compact-pending-light", false);
    shot("compact-pending-dark", true);
    // A second "configure" creates nothing more.
    postAction({{"action", "configure"}, {"kind", "material"}, {"values", QJsonObject{{"name", "另一个"}, {"projectID", QString::fromStdString(m_projectID)}}},
                {"operationID", QString::fromStdString(quick->operationID)}});
    // An applicationPending message is already in the list, so the condition on its ending picks
    // out the answer to the second attempt.
    waitForType("applicationPending", [](const QJsonObject& m) {
        return m.value("message").toString().endsWith(QStringLiteral("请仅重试应用已经创建的交付项。"));
    });
    auto lock = m_store->transaction();
    // The fixture's two deliverables and the one created by the click; a fourth would come from
    // the repeated action.
    EXPECT_EQ(lock.state().catalog.materials.size(), 3u);
}

// Uses a page that never reports a layout, so the dialog would stay invisible for good without a
// time limit. The presentation has to end by itself, once, and leave the controller usable.
TEST_F(ManagerTest, CompactDialogWithoutLayoutEndsAfterTheWatchdog)
{
    QFile page(QString::fromStdString(path("setup.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<!doctype html><html><body>never lays out</body></html>");
    page.close();
    m_page = QUrl::fromLocalFile(page.fileName());
    auto quick = session();
    manager().show(m_projectID, MaterialManagerMode::materialOnly, quick, [this] { ++m_finished; });
    ASSERT_TRUE(m_manager->isWindowVisible());
    // The window counts as shown although it is fully transparent, which is why the visibility
    // check above passes.
    EXPECT_EQ(m_manager->window()->windowOpacity(), 0.0);
    // The limit is bracketed from both sides: nothing has ended at 7.9 seconds, and by 8.1 the
    // dialog is closed.
    advance(7.9);
    EXPECT_EQ(m_finished, 0);
    advance(0.2);
    EXPECT_EQ(m_finished, 1);
    EXPECT_FALSE(m_manager->isWindowVisible());
    // Ending this way also cancels the session, so nothing can be created or applied through it
    // afterwards.
    EXPECT_TRUE(quick->cancelled);
    advance(10);
    EXPECT_EQ(m_finished, 1) << "ended once";
    // The next show builds the window again.
    m_page.reset();
    // The override was removed first, so the real page is loaded and its catalog message shows
    // that the controller has recovered.
    manager().show(std::nullopt, MaterialManagerMode::catalog, nullptr, [this] { ++m_finished; });
    EXPECT_TRUE(m_manager->isWindowVisible());
    waitForType("catalog");
}

// Two ways to lose the page, one while it loads and one after it has loaded. Both should close the
// window and call the finish callback a single time, which takes m_finished to 1 and then to 2.
TEST_F(ManagerTest, FailedLoadAndCrashedPageEndThePresentationOnce)
{
    QFile page(QString::fromStdString(path("setup.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<!doctype html><html><body>gone</body></html>");
    page.close();
    m_page = QUrl::fromLocalFile(page.fileName());
    manager().show(std::nullopt, MaterialManagerMode::catalog, nullptr, [this] { ++m_finished; });
    // Deleted right after show(), before the test spins the event loop, so the load finds no file.
    ASSERT_TRUE(QFile::remove(page.fileName()));
    ASSERT_TRUE(spinUntil([&] { return m_finished == 1; }));
    EXPECT_FALSE(m_manager->isWindowVisible());

    m_page.reset();
    manager().show(std::nullopt, MaterialManagerMode::catalog, nullptr, [this] { ++m_finished; });
    waitForType("catalog");
    const qint64 pid = m_manager->webWindow()->view()->page()->renderProcessPid();
    // Must hold before the signal is sent: Qt reports 0 when there is no render process, and
    // kill() with 0 would hit the test's own process group.
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
    ASSERT_TRUE(spinUntil([&] { return m_finished == 2; }));
    EXPECT_FALSE(m_manager->isWindowVisible());
    advance(10);
    // A late timer or a second report of the crash would raise the count above 2.
    EXPECT_EQ(m_finished, 2);
}

// A second show() on a visible window is turned down: its finish callback runs at once, while the
// first presentation keeps its context, session and mode.
TEST_F(ManagerTest, ShowWhileVisibleKeepsThePresentation)
{
    auto quick = session();
    manager().show(m_projectID, MaterialManagerMode::materialOnly, quick, [this] { ++m_finished; });
    const std::string context = m_manager->contextID();
    int second = 0;
    m_manager->show(std::nullopt, MaterialManagerMode::catalog, nullptr, [&] { ++second; });
    // Checked without spinning the event loop, so the callback has to run inside show() itself.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(m_manager->contextID(), context);
    EXPECT_EQ(m_manager->session(), quick);
    EXPECT_TRUE(m_manager->materialOnly());
}

// One layout report and whether it should be accepted, which the test reads from the window's
// opacity.
struct LayoutRow {
    const char* name;
    QJsonObject bounds;
    bool accepted;
};

// Tries reports at the edge of what a 488 × 468 dialog takes. A size of 489 × 469, one beyond,
// still passes, while a width of 490 does not; empty, negative, missing and non-numeric values are
// refused.
TEST_F(ManagerTest, QuickLayoutBounds)
{
    manager().show(m_projectID, MaterialManagerMode::materialOnly, session(), nullptr);
    waitForType("catalog");
    // The page reports its own layout, possibly more than once, before the rows.
    ASSERT_TRUE(spinUntil([&] { return m_manager->window()->windowOpacity() == 1.0; }));
    test_support::PageRoundTrip roundTrip(QString::fromLatin1(kPageHandlerName));
    // Waits until what the page has sent so far is handled. A layout report of its own arriving
    // later would raise the opacity and make a refused row look accepted.
    ASSERT_TRUE(roundTrip.settle(*m_manager->webWindow()));
    const LayoutRow rows[] = {
        {"zero width", {{"x", 10}, {"y", 10}, {"width", 0}, {"height", 10}}, false},
        {"negative x", {{"x", -1}, {"y", 10}, {"width", 10}, {"height", 10}}, false},
        {"missing height", {{"x", 10}, {"y", 10}, {"width", 10}}, false},
        {"text value", {{"x", "10"}, {"y", 10}, {"width", 10}, {"height", 10}}, false},
        {"two beyond", {{"x", 0}, {"y", 0}, {"width", 490}, {"height", 10}}, false},
        {"one beyond", {{"x", 0}, {"y", 0}, {"width", 489}, {"height", 469}}, true},
    };
    for (const LayoutRow& row : rows) {
        // Back to transparent for each row, so an opacity of 1 afterwards can be put down to that
        // row's report.
        m_manager->window()->setWindowOpacity(0);
        postAction({{"action", "quickLayout"}, {"bounds", row.bounds}});
        // Without this wait the check could run before the report is handled, and the refused rows
        // would pass for the wrong reason.
        ASSERT_TRUE(roundTrip.settle(*m_manager->webWindow())) << row.name;
        EXPECT_EQ(m_manager->window()->windowOpacity() == 1.0, row.accepted) << row.name;
    }
}


// The small dialog without a session: the deliverable is saved and the window closes, with nothing
// to assign. That takes one change, where the session's path counts two.
TEST_F(ManagerTest, PlainCreationSavesAndCloses)
{
    manager().show(m_projectID, MaterialManagerMode::materialOnly, nullptr, [this] { ++m_finished; });
    const QJsonObject catalog = waitForType("catalog");
    EXPECT_EQ(catalog.value("createAndUse").toBool(true), false);
    ASSERT_TRUE(spinUntil([&] { return m_manager->window()->windowOpacity() == 1.0; }));
    // Another operation id is ignored; the dialog's own one creates and closes.
    postAction({{"action", "configure"}, {"kind", "material"},
                {"values", QJsonObject{{"projectID", QString::fromStdString(m_projectID)}, {"name", "错的"}}},
                {"operationID", QString::fromStdString(newUuid())}});
    // Sent after the action with a foreign operation ID. Had that one been accepted, its name
    // would be in the catalog and the counts below would be off.
    run("document.getElementById('quickName').value = '朋友圈九宫格';"
        "document.getElementById('quickSubmit').click(); true");
    ASSERT_TRUE(spinUntil([&] { return m_finished == 1; }));
    EXPECT_EQ(m_changes, 1);
    auto lock = m_store->transaction();
    // Two deliverables from the fixture and the new one, which stands last.
    ASSERT_EQ(lock.state().catalog.materials.size(), 3u);
    EXPECT_EQ(lock.state().catalog.materials.back().name, "朋友圈九宫格");
}

// The controller does not delete projects itself; it passes the request to the host together with
// a completion. The test keeps that completion and calls it when it likes, once during the
// presentation and once after its end.
TEST_F(ManagerTest, ProjectDeletionGoesThroughTheHostWhileShown)
{
    MaterialManagerController::ProjectDeleteCompletion answer;
    std::string asked;
    manager({.onProjectDelete = [&](const std::string& projectID, const std::string&, std::optional<std::int64_t>,
                                    MaterialManagerController::ProjectDeleteCompletion done) {
        asked = projectID;
        answer = std::move(done);
    }});
    // Called on m_manager, because manager() above has already built the controller with the
    // handler.
    m_manager->show(std::nullopt, MaterialManagerMode::catalog, nullptr, nullptr);
    EXPECT_TRUE(waitForType("catalog").value("canRecycleProjects").toBool());
    postAction({{"action", "configureCatalog"}, {"requestID", "d1"}, {"kind", "deleteProject"},
                {"values", QJsonObject{{"id", QString::fromStdString(m_projectID)}}},
                {"operationID", QString::fromStdString(newUuid())}, {"expectedRevision", qint64(revision())}});
    ASSERT_TRUE(spinUntil([&] { return bool(answer); }));
    EXPECT_EQ(asked, m_projectID);
    // The host's answer travels to the page under the requestID of the original action, which the
    // condition below looks for.
    answer(QJsonObject{{"deleted", true}}, std::nullopt);
    const QJsonObject result = waitForType("catalogResult", [](const QJsonObject& m) { return m.value("requestID") == "d1"; });
    EXPECT_TRUE(result.value("result").toObject().value("deleted").toBool());
    EXPECT_TRUE(result.value("result").toObject().value("canRecycleProjects").toBool());
    EXPECT_EQ(m_changes, 0) << "the host reports its own change";

    // An answer for a presentation that ended is dropped.
    answer = nullptr;
    // The stored completion was cleared first; otherwise the wait below would be satisfied by the
    // one from the first request.
    postAction({{"action", "configureCatalog"}, {"requestID", "d2"}, {"kind", "deleteProject"},
                {"values", QJsonObject{{"id", QString::fromStdString(m_projectID)}}},
                {"operationID", QString::fromStdString(newUuid())}});
    ASSERT_TRUE(spinUntil([&] { return bool(answer); }));
    m_manager->close();
    // Answering after close() must neither reach a page nor bring the window back.
    answer(std::nullopt, std::string("主窗口未连接，项目未删除。"));
    EXPECT_FALSE(m_manager->isWindowVisible());
}

// The same action is sent twice for the same capture: refused while no deliverable names it as its
// origin, accepted once one does. The host's handler must run for the second alone.
TEST_F(ManagerTest, OpenOriginNeedsTheCreatingCapture)
{
    std::vector<std::string> opened;
    manager({.onOpenOrigin = [&](const std::string& id) { opened.push_back(id); }});
    m_manager->show(std::nullopt, MaterialManagerMode::catalog, nullptr, nullptr);
    waitForType("catalog");
    postAction({{"action", "openOrigin"}, {"requestID", "o1"}, {"captureID", QString::fromStdString(m_captureID)}});
    EXPECT_EQ(waitForType("catalogError", [](const QJsonObject& m) { return m.value("requestID") == "o1"; })
                  .value("message").toString(),
              QStringLiteral("任务记录无法安全读取，原文件已保留：来源截图已移除或暂不可打开；交付项的新建来源记录仍保留"));
    // A deliverable created from this capture opens it.
    {
        auto lock = m_store->transaction();
        // The state is copied, changed and committed as a whole, and the enclosing block ends the
        // outer transaction before the page sends its next action.
        AssignmentState next = lock.state();
        VocabularyCreation origin;
        origin.captureID = m_captureID;
        next.catalog.materials.front().creationOrigin = origin;
        m_store->transaction().commit(std::move(next));
    }
    postAction({{"action", "openOrigin"}, {"requestID", "o2"}, {"captureID", QString::fromStdString(m_captureID)}});
    EXPECT_TRUE(waitForType("catalogResult", [](const QJsonObject& m) { return m.value("requestID") == "o2"; })
                    .value("result").toObject().value("opened").toBool());
    // Holding exactly one entry also shows that the refused request did not call the handler.
    EXPECT_EQ(opened, std::vector<std::string>{m_captureID});
}

// requestClose() leaves the decision to the page: the real one agrees and the window closes, while
// a page that cannot answer leaves it open.
TEST_F(ManagerTest, CloseButtonAsksThePage)
{
    manager().show(std::nullopt, MaterialManagerMode::catalog, nullptr, [this] { ++m_finished; });
    waitForType("catalog");
    // Unsaved typing in the sheet: the page lets the window close after
    // dropping it (the full manager), so the button closes once.
    m_manager->requestClose();
    ASSERT_TRUE(spinUntil([&] { return m_finished == 1; }));
    EXPECT_FALSE(m_manager->isWindowVisible());

    // A page without the question keeps the window open.
    QFile page(QString::fromStdString(path("setup.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<!doctype html><html><body>plain</body></html>");
    page.close();
    // The old controller is dropped, so the next manager() call builds a new one that loads the
    // plain page.
    m_manager.reset();
    m_page = QUrl::fromLocalFile(page.fileName());
    manager().show(std::nullopt, MaterialManagerMode::catalog, nullptr, [this] { ++m_finished; });
    // Waits for the document to finish loading, so that the question meets the plain page and not
    // an empty one.
    ASSERT_TRUE(spinUntil([&] { return run("document.readyState === 'complete'").toBool(); }));
    m_manager->requestClose();
    // Two round trips through the page give an answer to the request time to arrive before the
    // window is checked.
    run("true");
    run("true");
    EXPECT_TRUE(m_manager->isWindowVisible());
    EXPECT_EQ(m_finished, 1);
}

// Feeds the page's receiver with broken input and with a message of a foreign context, then checks
// that its state has not changed and that it still works.
TEST_F(ManagerTest, ThePageDropsMessagesItCannotReadOrOfAnotherContext)
{
    manager().show(std::nullopt, MaterialManagerMode::catalog, nullptr, nullptr);
    waitForType("catalog");
    ASSERT_TRUE(spinUntil([&] { return run("document.getElementById('projectList').children.length").toInt() == 1; }));
    // Unreadable messages are dropped without a script error.
    EXPECT_EQ(run(QStringLiteral("try { window.corvaneReceive('%%%');"
                                 " window.corvaneReceive(btoa('{\"type\": \"catalog\"'));"
                                 " window.corvaneReceive(btoa('null')); 'quiet' } catch (e) { 'threw: ' + e }")),
              QVariant(QStringLiteral("quiet")));
    // A message of an earlier presentation is stale: had the page taken it,
    // it would offer a retry instead of its create button.
    CorvaneUI::send({{"type", "applicationPending"},
                     {"contextID", QString::fromStdString(newUuid())},
                     {"materialID", QString::fromStdString(m_materialID)},
                     {"message", "旧的"},
                     {"canRetry", true}},
                    m_manager->webWindow());
    // Sent after the stale message. Once its text is shown, the earlier one has had its turn, so
    // the checks on the buttons below are not made too soon.
    CorvaneUI::send({{"type", "error"}, {"contextID", QString::fromStdString(m_manager->contextID())},
                     {"message", "现在的"}},
                    m_manager->webWindow());
    ASSERT_TRUE(spinUntil([&] { return run("document.getElementById('quickMessage').textContent").toString() == "现在的"; }));
    EXPECT_TRUE(run("document.getElementById('quickRetry').hidden").toBool());
    EXPECT_FALSE(run("document.getElementById('quickSubmit').hidden").toBool());
    EXPECT_EQ(run("document.getElementById('projectList').children.length").toInt(), 1);
    int undecodable = 0;
    for (const QJsonObject& message : pageReceived())
        undecodable += message.contains("undecodable") ? 1 : 0;
    // Three strings were passed in but two are counted: the third decodes to null, which is valid
    // JSON though no message.
    EXPECT_EQ(undecodable, 2) << "both unreadable messages reached the page";
    // The page still answers: a catalog request goes out and comes back.
    run("document.getElementById('addProject').click();"
        "document.getElementById('sheetName').value = '夏季上新';"
        "document.getElementById('sheetSubmit').click(); true");
    // The fixture's project and the new one; the second entry needs a working way to the host and
    // back.
    ASSERT_TRUE(spinUntil([&] { return run("document.getElementById('projectList').children.length").toInt() == 2; }));
}

// With the desktop fixed to light by the fixture, an unknown mode comes out as light. A known one
// is sent to the page together with the current context.
TEST_F(ManagerTest, AppearanceModes)
{
    manager().show(std::nullopt, MaterialManagerMode::catalog, nullptr, nullptr);
    waitForType("catalog");
    m_manager->setAppearance("sepia");
    EXPECT_EQ(m_manager->resolvedAppearance(), QStringLiteral("light"));
    m_manager->setAppearance("dark");
    // The condition on the value passes over an appearance message that may have been sent for the
    // earlier mode.
    EXPECT_EQ(waitForType("appearance", [](const QJsonObject& m) { return m.value("appearance") == "dark"; })
                  .value("contextID").toString().toStdString(),
              m_manager->contextID());
}

} // namespace
} // namespace corvane::test
