// The result panel over the real page "mini.html" in Qt WebEngine (offscreen)
// with a real store: the page's messages and actions through the real bridge,
// the countdown on the manual scheduler, the fallback view for every way the
// page can fail, the deliverable choice and the setup exchange.

#include "CorvaneCaptureComponent/ResultPanel/tests/PanelFixture.h"

#include "CorvaneCaptureComponent/ResultPanel/ResultSurface.h"

#include "platform/Uuid.h"

#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <csignal>

namespace corvane::test {
namespace {

using PanelTest = PanelFixture;

TEST_F(PanelTest, ShowsTheTaskAndRevealsOnTheFirstHeight)
{
    showRevealed();
    EXPECT_EQ(m_panel->window()->windowOpacity(), 1.0);
    EXPECT_TRUE(m_panel->lifetime().started);
    const QJsonObject task = waitFor("task");
    EXPECT_EQ(task.value("task").toObject().value("id").toString().toStdString(), m_captureID);
    EXPECT_TRUE(task.value("task").toObject().value("thumbnail").toString().startsWith("data:image/png;base64,"));
    // 22 is the length of the prefix "data:image/png;base64,", so what remains is the pure Base64
    // text.
    const QByteArray png = QByteArray::fromBase64(
        task.value("task").toObject().value("thumbnail").toString().mid(22).toLatin1());
    // 1600 × 900 scales to 180 × 101.25, and the picture itself has whole pixels, hence 101.
    EXPECT_EQ(QImage::fromData(png, "PNG").size(), QSize(180, 101));
    EXPECT_TRUE(task.value("catalog").isObject());
    EXPECT_TRUE(task.value("candidates").isArray());
    const QJsonObject appearance = waitFor("appearance");
    EXPECT_EQ(appearance.value("theme").toString(), "light");
    // The anchor's middle is 620 and the panel starts at 320, so the arrow is at 620 - 320 - 7 =
    // 293.
    EXPECT_EQ(appearance.value("arrowLeft").toDouble(), 293);
    // The default is the opposite of the expected value, so a missing field fails the check; other
    // boolean checks here work the same way.
    EXPECT_EQ(appearance.value("reduceTransparency").toBool(true), false);
    const QJsonObject timer = waitFor("timer");
    EXPECT_EQ(timer.value("duration").toDouble(), 5);
    EXPECT_EQ(timer.value("paused").toBool(true), false);
    // The top edge stays 4 points below the anchor (or the screen's top).
    const QRectF frame = m_panel->frame();
    // The anchor asks for a top of 780 - 4 = 776, but the visible screen ends at 775, so the top
    // is 775 - 4 = 771. The height comes from the page, which is why it is only checked against
    // its limits.
    EXPECT_DOUBLE_EQ(frame.y() + frame.height(), 771);
    EXPECT_GE(frame.height(), 100);
    EXPECT_LE(frame.height(), 620);

    // Held by the pointer, as a designer reading it sees it.
    pointAt(QPointF(frame.x() + 100, frame.y() + 40));
    // The pointer is noticed as scheduled time passes, so moving it has no effect until the
    // scheduler advances.
    advance(0.05);
    ASSERT_TRUE(m_panel->lifetime().paused());
    picture("shown-light", false);
    picture("shown-dark", true);
    // Message 0 is the one from the start, 1 the light theme sent by the first picture and 2 the
    // dark one from the second.
    EXPECT_EQ(waitFor("appearance", 2).value("theme").toString(), "dark");
}

TEST_F(PanelTest, CountdownPausesOnTheBodyNotOnTheArrowStrip)
{
    showRevealed();
    advance(2);
    const QRectF frame = m_panel->frame();
    // y grows upwards, so this point is 40 above the panel's lower edge and well inside the body.
    pointAt(QPointF(frame.x() + 100, frame.y() + 40));
    advance(0.05);
    EXPECT_TRUE(m_panel->lifetime().paused());
    // Of 5 seconds, 2 are used and 3 left. The pause may fall anywhere in the 0.05 step, so the
    // rest is between 2.95 and 3; the tolerance also allows for one step more.
    EXPECT_NEAR(m_panel->lifetime().storedRemaining, 2.95, 0.051);
    advance(30);
    EXPECT_TRUE(m_panel->isShown()) << "a hovered panel stays";
    const std::size_t timers = 1; // the start's
    // Skipping the start's timer message leads to the one sent when the pointer stopped the
    // countdown.
    EXPECT_EQ(waitFor("timer", timers).value("paused").toBool(false), true);

    // The top 8 points hold the arrow: resting there does not hold the panel.
    pointAt(QPointF(frame.x() + 100, frame.y() + frame.height() - 4));
    advance(0.05);
    EXPECT_FALSE(m_panel->lifetime().paused());
    const std::vector<QString> types = receivedTypes();
    // Guards the size() - 2 below, which would wrap around on a shorter list.
    ASSERT_GE(types.size(), 2u);
    EXPECT_EQ(types[types.size() - 2], "interactionReset");
    EXPECT_EQ(types.back(), "timer");
    // At least 2.9 seconds were stored and at most 0.05 went by before this point, so the panel
    // outlasts 2.8 more. The following 0.3 uses up even a full 3 seconds.
    advance(2.8);
    EXPECT_TRUE(m_panel->isShown());
    advance(0.3);
    EXPECT_FALSE(m_panel->isShown());
    // Expiry is reported first and the closing second; a caller sees both.
    EXPECT_EQ(m_callLog, (std::vector<std::string>{"expire", "dismiss"}));
}

TEST_F(PanelTest, PendingSplitNeverExpires)
{
    {
        // The braces end this transaction before the panel is shown and the event loop starts to
        // spin.
        auto lock = m_store->transaction();
        // This is a copy; the split becomes part of the stored task only through the commit.
        TaskRecord task = *m_store->task(m_captureID);
        PendingOCRSplit split;
        split.token = newUuid();
        split.options.push_back({std::nullopt, std::nullopt, "new", "王小明", "春季海报主视觉"});
        split.options.push_back({std::nullopt, std::nullopt, "new", "李雷", "活动详情页长图"});
        task.pendingOCRSplit = split;
        m_store->transaction().commit(task);
    }
    showRevealed();
    // Twelve times the default duration of 5 seconds, so a countdown that ran at all would have
    // closed the panel.
    advance(60);
    EXPECT_TRUE(m_panel->isShown());
    EXPECT_TRUE(m_panel->lifetime().paused());
    // The very first timer message already says paused: the countdown does not start and then
    // stop.
    EXPECT_TRUE(waitFor("timer").value("paused").toBool(false));
    const QJsonObject task = waitFor("task").value("task").toObject();
    EXPECT_EQ(task.value("ocrSplitReview").toObject().value("options").toArray().size(), 2);
    spinUntil([&] { return !evaluate("document.getElementById('split').hidden").toBool(); });
    EXPECT_TRUE(evaluate("document.getElementById('clock').classList.contains('hidden')").toBool())
        << "a panel that waits for the split shows no countdown";
    picture("split-light", false);
    picture("split-dark", true);
}

TEST_F(PanelTest, MissingPageShowsTheFallbackAtOnce)
{
    // Neither the folder nor the file exists, so the panel can tell without loading anything; the
    // check after show() therefore does not spin the event loop.
    m_page = QUrl::fromLocalFile(QString::fromStdString(path("absent/mini.html")));
    show();
    ASSERT_TRUE(m_panel->showsFallback());
    EXPECT_EQ(m_panel->window()->windowOpacity(), 1.0);
    // No page will report a height here, so the fallback has to start the countdown itself.
    EXPECT_TRUE(m_panel->lifetime().started);
    const auto labels = m_panel->window()->findChildren<QLabel*>();
    // Fatal, because the two labels are indexed below.
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("待确认需求"));
    EXPECT_EQ(labels[1]->text(), QStringLiteral("需求已保存，点击打开详情"));
    // Each button is 94 wide with a gap of 8, so the starts are 102 apart; the last ends at 220 +
    // 94 = 314, which leaves the same 16 at the right as at the left.
    const int xs[] = {16, 118, 220};
    const char* titles[] = {"打开需求", "撤销", "收起"};
    for (int i = 0; i < 3; ++i) {
        auto* button = m_panel->window()->findChild<QPushButton*>(QStringLiteral("fallbackButton%1").arg(i));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->geometry(), QRect(xs[i], 228 - 72, 94, 32)) << titles[i];
        EXPECT_EQ(button->text(), QString::fromUtf8(titles[i]));
    }
    saveArtefact(*m_panel->window(), "result-panel", "fallback-light");
    m_panel->setAppearance("dark");
    // Set by hand because saveArtefact() is called directly here, without picture().
    m_panel->window()->setProperty("darkDesk", true);
    saveArtefact(*m_panel->window(), "result-panel", "fallback-dark");
    m_panel->window()->findChild<QPushButton*>("fallbackButton0")->click();
    EXPECT_FALSE(m_panel->isShown());
    // Opening the task closes the panel without a "dismiss" entry: the caller hears about one
    // outcome.
    EXPECT_EQ(m_callLog, std::vector<std::string>{"edit"});
}

TEST_F(PanelTest, SilentPageFallsBackAfterFiveSeconds)
{

    QFile page(QString::fromStdString(path("mini.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // The page loads without error but has no script, so it reports no height and the panel stays
    // hidden until the time limit.
    page.write("<!doctype html><html><body>silent</body></html>");
    page.close();
    m_page = QUrl::fromLocalFile(page.fileName());
    show();
    // Waits for the page to be in place first, so that the fallback below comes from its silence
    // and not from a load still under way. The manual scheduler stands still meanwhile.
    ASSERT_TRUE(spinUntil([&] {
        return m_panel->webWindow() && m_panel->webWindow()->view()->page()->url() == *m_page;
    }));
    advance(4.9);
    EXPECT_FALSE(m_panel->showsFallback());
    // Brings the total to 4.9 + 0.2 = 5.1 seconds, just past the limit.
    advance(0.2);
    EXPECT_TRUE(m_panel->showsFallback());
    // Falling back also gives up the page window, so helpers such as received() return nothing
    // from here on.
    EXPECT_EQ(m_panel->webWindow(), nullptr);
}

TEST_F(PanelTest, FailedLoadShowsTheFallback)
{
    QFile page(QString::fromStdString(path("mini.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<!doctype html><html><body>gone</body></html>");
    page.close();
    m_page = QUrl::fromLocalFile(page.fileName());
    // The file still exists during this call, so the panel starts a real load and does not take
    // the immediate path of a missing page.
    show();
    // The file is gone by the time the engine reads it.
    ASSERT_TRUE(QFile::remove(page.fileName()));
    // Unlike the missing page, the failure is reported by the engine later, so the event loop has
    // to run.
    ASSERT_TRUE(spinUntil([&] { return m_panel->showsFallback(); }));
    EXPECT_TRUE(m_panel->isShown());
}

TEST_F(PanelTest, CrashedPageProcessShowsTheFallback)
{
    showRevealed();
    const qint64 pid = m_panel->webWindow()->view()->page()->renderProcessPid();
    // Must hold before the kill: a pid of 0 would send the signal to the whole process group, the
    // test included.
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
    ASSERT_TRUE(spinUntil([&] { return m_panel->showsFallback(); }));
    EXPECT_TRUE(m_panel->isShown());
    // A crash changes what the panel shows, but it is no user decision, so no callback runs.
    EXPECT_TRUE(m_callLog.empty());
}

} // namespace
} // namespace corvane::test

namespace corvane::test {
namespace {

using ProtocolTest = PanelFixture;

// Each row spoils one property of a message that would otherwise be obeyed, so a panel that stays
// open shows that this one property was checked.
struct TrustRow {
    const char* name;
    bool mainFrame;
    bool otherView;
    bool otherPage;
};

TEST_F(ProtocolTest, ActionsFromElsewhereAreIgnored)
{
    showRevealed();
    const QUrl page = m_panel->webWindow()->page();
    QObject stranger;
    const TrustRow rows[] = {
        {"sub-frame", false, false, false},
        {"another view", true, true, false},
        {"another page", true, false, true},
    };
    for (const TrustRow& row : rows) {
        ScriptMessage message;
        message.name = "corvane";
        message.body = QJsonObject{{"action", "dismiss"}};
        message.mainFrame = row.mainFrame;
        message.view = row.otherView ? &stranger : m_panel->webWindow()->view();
        // The other page lies in the same folder, so matching the folder alone would not be enough
        // to refuse it.
        message.frameURL = row.otherPage ? page.resolved(QUrl("setup.html")) : page;
        // Handed over directly, because a post from the page's main frame cannot carry a foreign
        // view or address.
        m_panel->didReceive(message);
        EXPECT_TRUE(m_panel->isShown()) << row.name;
    }
    // Malformed bodies: not an object, no text action, a height that is no number.
    for (const QJsonValue& body : {QJsonValue(QJsonArray{"dismiss"}), QJsonValue(QJsonObject{{"action", 1}}),
                                   QJsonValue(QJsonObject{{"action", "height"}, {"height", "300"}})}) {
        ScriptMessage message;
        message.body = body;
        message.mainFrame = true;
        message.view = m_panel->webWindow()->view();
        message.frameURL = page;
        // A height that came as text could change the size without closing the panel, so the frame
        // is compared as well.
        const QRectF before = m_panel->frame();
        m_panel->didReceive(message);
        EXPECT_TRUE(m_panel->isShown());
        EXPECT_EQ(m_panel->frame(), before);
    }
    // The page's own post through the real bridge is obeyed.
    post({{"action", "dismiss"}});
    ASSERT_TRUE(spinUntil([&] { return !m_panel->isShown(); }));
    EXPECT_EQ(m_callLog, std::vector<std::string>{"dismiss"});
}

// The panel is made without events, so the controller itself writes the choice to the store. A
// choice carries the revision it was based on and an operation id; the test first sends a good one
// and then spoils one field at a time.
TEST_F(ProtocolTest, ChoosingADeliverableWithoutCallbacksAppliesItOnce)
{
    showRevealed();
    const QString operation = QString::fromStdString(newUuid());
    QJsonObject choose{{"action", "chooseMaterial"},
                       {"captureID", QString::fromStdString(m_captureID)},
                       {"materialID", QString::fromStdString(m_materialID)},
                       {"expectedRevision", qint64(revision())},
                       {"operationID", operation}};
    post(choose);
    EXPECT_EQ(waitFor("assignmentSaved").value("captureID").toString().toStdString(), m_captureID);
    EXPECT_EQ(record().assignment->materialID, m_materialID);
    const std::int64_t after = revision();
    // The same operation again is answered from its receipt: saved, nothing written.
    post(choose);
    // Skips the first answer; without the skip the wait would end at once on the message already
    // logged.
    waitFor("assignmentSaved", 1);
    EXPECT_EQ(revision(), after);

    // A stale revision and a malformed operation id are refused with their texts.
    choose["materialID"] = QString::fromStdString(m_otherMaterialID);
    choose["operationID"] = QString::fromStdString(newUuid());
    // One less than the current revision, as if the store had changed after the panel was shown.
    choose["expectedRevision"] = qint64(after - 1);
    post(choose);
    QJsonObject error = waitFor("assignmentError");
    EXPECT_EQ(error.value("message").toString(),
              QStringLiteral("任务记录无法安全读取，原文件已保留：截图归属已变化，请重新打开通知"));
    EXPECT_EQ(error.value("reselect").toBool(true), false);
    // The revision is right again, so the operation id is the one thing wrong.
    choose["expectedRevision"] = qint64(after);
    choose["operationID"] = "not-a-uuid";
    post(choose);
    EXPECT_EQ(waitFor("assignmentError", 1).value("message").toString(),
              QStringLiteral("任务记录无法安全读取，原文件已保留：截图归属操作编号无效，请重新打开通知"));
    // The id is valid again and only the revision is missing, which has its own text and is not
    // treated as a stale one.
    choose.remove("expectedRevision");
    choose["operationID"] = QString::fromStdString(newUuid());
    post(choose);
    EXPECT_EQ(waitFor("assignmentError", 2).value("message").toString(),
              QStringLiteral("任务记录无法安全读取，原文件已保留：归属操作缺少原始基线，请重新打开通知"));
    // None of the three refusals left a trace in the store.
    EXPECT_EQ(record().assignment->materialID, m_materialID);
}

TEST_F(ProtocolTest, DeliverableSelectGreysOutOnlyWhatItCannotShow)
{
    // The select's rows as the designer sees them: text, greyed, and the chosen value.
    const auto rows = [this] {
        // The page packs everything into one JSON string, with "-" before a disabled row and "+"
        // before an enabled one, so a single answer gives a consistent view of the select.
        return evaluate(QStringLiteral(
                            "JSON.stringify({value: document.getElementById('material').value,"
                            " rows: Array.from(document.getElementById('material').options)"
                            ".map(o => (o.disabled ? '-' : '+') + o.textContent)})"))
            .toString();
    };
    const auto rowsOf = [](const QString& json) {
        return QJsonDocument::fromJson(json.toUtf8()).object();
    };
    const QString current = QString::fromStdString(m_materialID);
    struct Row {
        const char* name;
        std::function<void()> prepare;
        QString firstRow;
        QString value;
    };
    // The order of the rows matters, as each prepare() builds on the state the row before left.
    // The last one takes the latest task message from the page's log, filters the deliverable out
    // of it and hands it to the page again; the store is not changed.
    const Row table[] = {
        {"no deliverable yet", [] {}, QStringLiteral("-未归属交付项"), QString()},
        {"the deliverable is in the catalog",
         [&] {
             // Dropping the panel makes showRevealed() build a new one with a new page, so the log
             // starts empty and the last task message in it is the one with the assignment.
             m_panel.reset();
             {
                 auto lock = m_store->transaction();
                 // The target is read and applied within the same transaction, so it describes the
                 // state the assignment is written to.
                 const MaterialAssignmentTarget target = m_store->materialAssignmentTarget(
                     m_captureID, std::nullopt, std::nullopt, {}, MaterialAssignmentScope::Capture, newUuid());
                 m_store->applyMaterial(m_materialID, target);
             }
             showRevealed();
         },
         QStringLiteral("+主视觉海报 · 春季活动（当前）"), current},
        {"the deliverable left the catalog",
         [&] {
             // The same task again, with its deliverable gone from the catalog.
             evaluate(QStringLiteral(
                          "(function(){var m = JSON.parse(JSON.stringify(window.__received.filter("
                          "x => x.type === 'task').pop()));"
                          "var gone = x => x && x.id !== '%1';"
                          "m.catalog.materials = m.catalog.materials.filter(gone);"
                          "m.candidates = (m.candidates || []).filter(gone);"
                          "var bytes = new TextEncoder().encode(JSON.stringify(m));"
                          "window.corvaneReceive(btoa(String.fromCharCode.apply(null, bytes)));"
                          "return true;})()")
                          .arg(current));
         },
         QStringLiteral("-（交付项已不在目录中）"), QString()},
    };
    showRevealed();
    for (const Row& row : table) {
        row.prepare();
        QJsonObject seen;
        // The page redraws in its own time, so the first row's text serves as the sign that the
        // new state has arrived.
        const bool settled = spinUntil([&] {
            seen = rowsOf(rows());
            const QJsonArray options = seen.value("rows").toArray();
            return !options.isEmpty() && options.first().toString() == row.firstRow;
        });
        EXPECT_TRUE(settled) << row.name << ": " << QJsonDocument(seen).toJson().toStdString();
        EXPECT_EQ(seen.value("value").toString(), row.value) << row.name;
        int greyed = 0;
        for (const QJsonValue& option : seen.value("rows").toArray())
            greyed += option.toString().startsWith('-');
        // An empty value means the first row is a placeholder, and that one row is greyed. With a
        // real choice nothing is greyed, so the other deliverables stay selectable.
        EXPECT_EQ(greyed, row.value.isEmpty() ? 1 : 0) << row.name;
        if (!row.value.isEmpty()) {
            picture("select-current-light", false);
            picture("select-current-dark", true);
            // The dark picture leaves the panel dark; the next row should start from the same
            // appearance as the first.
            m_panel->setAppearance("light");
        }
    }
}

TEST_F(ProtocolTest, MergeOfferAndDecisions)
{
    int previews = 0;
    std::vector<std::string> chosen;
    ResultPanelController::MergeCompletion pending;
    ResultPanelController::Events events;
    // Returning an offer makes the panel ask before it assigns. The number travels as an opaque
    // value and must come back unchanged in onMergeCommit.
    events.onMergePreview = [&](const std::string&, const std::string& material, std::int64_t) {
        ++previews;
        return std::optional<OfferedMerge>(OfferedMerge{material, "春季海报主视觉", std::any(42)});
    };
    events.onChooseMaterial = [&](const std::string&, const std::string& material, std::int64_t,
                                  const std::string&) { chosen.push_back(material); };
    // Keeps the completion and returns at once, so the test decides when the commit ends and can
    // look at the state in between.
    events.onMergeCommit = [&](const OfferedMerge& choice, std::int64_t, const std::string&,
                               std::function<bool()> isCurrent, ResultPanelController::MergeCompletion done) {
        EXPECT_EQ(std::any_cast<int>(choice.value), 42);
        EXPECT_TRUE(isCurrent());
        pending = done;
    };
    // Must come before showRevealed(), which would otherwise build a panel without these events.
    m_panel = makePanel(std::move(events));
    showRevealed();
    const QString operation = QString::fromStdString(newUuid());
    QJsonObject choose{{"action", "chooseMaterial"},
                       {"captureID", QString::fromStdString(m_captureID)},
                       {"materialID", QString::fromStdString(m_materialID)},
                       {"expectedRevision", qint64(revision())},
                       {"operationID", operation}};
    post(choose);
    const QJsonObject offer = waitFor("assignmentChoice");
    EXPECT_EQ(offer.value("destinationTitle").toString(), QStringLiteral("春季海报主视觉"));
    EXPECT_TRUE(m_panel->mergeOffered());
    ASSERT_TRUE(spinUntil([&] { return !evaluate("document.getElementById('merge').hidden").toBool(); }));
    picture("merge-choice-light", false);
    picture("merge-choice-dark", true);

    // A decision for another deliverable is stale: refused, offer dropped, task re-sent.
    QJsonObject wrong = choose;
    // A decision is accepted for the deliverable that was offered; this one names the other,
    // although its operation id and revision are those of the offer.
    wrong["decision"] = "separate";
    wrong["materialID"] = QString::fromStdString(m_otherMaterialID);
    post(wrong);
    const QJsonObject refused = waitFor("assignmentError");
    EXPECT_EQ(refused.value("message").toString(),
              QStringLiteral("任务记录无法安全读取，原文件已保留：归属选择已失效，请重新选择"));
    EXPECT_TRUE(refused.value("reselect").toBool());
    EXPECT_FALSE(m_panel->mergeOffered());
    // The refused decision must not reach the caller as a separate assignment.
    EXPECT_TRUE(chosen.empty());

    // Offer again, then merge: nothing is sent until the completion.
    choose["operationID"] = QString::fromStdString(newUuid());
    post(choose);
    // The first offer is still in the page's log, so it has to be skipped.
    waitFor("assignmentChoice", 1);
    QJsonObject merge = choose;
    merge["decision"] = "merge";
    post(merge);
    ASSERT_TRUE(spinUntil([&] { return bool(pending); }));
    EXPECT_TRUE(m_panel->mergeInProgress());
    post(choose); // ignored while committing
    pending({true, {}});
    waitFor("assignmentSaved");
    EXPECT_FALSE(m_panel->mergeInProgress());
    // One preview for each of the two offers; the choice posted during the commit asked for none.
    EXPECT_EQ(previews, 2);
    // A completion arriving after the panel closed does nothing.
    m_panel->finish(ResultPanelController::Action::dismiss);
    pending({false, "迟到"});
}

TEST_F(ProtocolTest, SetupRunsOnceAndResumesInOrder)
{
    std::vector<std::string> tokens;
    m_panel = makePanel(
        {.onSetup = [&](const std::optional<std::string>&, const std::string& token) { tokens.push_back(token); }});
    showRevealed();
    QJsonObject setup{{"action", "setup"}, {"captureID", QString::fromStdString(m_captureID)}};
    // Has no expectedRevision yet, so it is refused and no token is handed out.
    post(setup);
    EXPECT_EQ(waitFor("assignmentError").value("message").toString(), QStringLiteral("任务归属已变化，请重新打开通知"));
    setup["expectedRevision"] = qint64(revision());
    post(setup);
    post(setup);
    ASSERT_TRUE(spinUntil([&] { return tokens.size() == 1; }));
    // A second token that has not come yet proves nothing, so wait until both posts have been
    // handled before counting.
    settle();
    EXPECT_EQ(tokens.size(), 1u);
    ASSERT_TRUE(m_panel->isSetupActive(tokens[0], m_captureID));
    EXPECT_TRUE(m_panel->lifetime().paused());
    // Twelve times the default duration, so this shows that the pause holds and not merely that
    // time was short.
    advance(60);
    EXPECT_TRUE(m_panel->isShown()) << "a running setup holds the panel";
    ASSERT_TRUE(spinUntil([&] {
        return evaluate("!document.getElementById('creating').hidden").toBool();
    }));
    picture("creating-light", false);
    picture("creating-dark", true);

    // Taken after the two pictures, because their appearance messages would otherwise stand in the
    // list compared below.
    const std::size_t before = received().size();
    // The failure is reported while the setup is still active. resumeAfterSetup() then ends it and
    // brings the page up to date, so the error is the first of the six messages.
    m_panel->reportSetupFailure("没有建成", tokens[0]);
    m_panel->resumeAfterSetup(tokens[0]);
    std::vector<QString> types;
    ASSERT_TRUE(spinUntil([&] {
        const std::vector<QJsonObject> all = received();
        types.clear();
        for (std::size_t i = before; i < all.size(); ++i)
            types.push_back(all[i].value("type").toString());
        return types.size() >= 6;
    }));
    EXPECT_EQ(types, (std::vector<QString>{"assignmentError", "interactionReset", "task", "setupFinished",
                                           "appearance", "timer"}));
    // Index 3 after the start is "setupFinished"; the setup failed, so nothing was applied.
    EXPECT_FALSE(received()[before + 3].value("applied").toBool(true));
    // With the token cleared, a new setup can begin.
    EXPECT_FALSE(m_panel->setupToken());
}

TEST_F(ProtocolTest, UndoFailureStaysAndSuccessClosesWithoutDismiss)
{
    m_panel = makePanel();
    const std::optional<TaskRecord> task = m_store->task(m_captureID);
    int undos = 0;
    bool fail = true;
    // Shown directly and not through show(), since the undo callback has to throw on the first
    // try. The panel turns that exception into an "undoError" message and stays open.
    m_panel->show(*task, QRectF(600, 780, 40, 20),
                  {.onEdit = [] {},
                   .onUndo =
                       [&] {
                           ++undos;
                           if (fail)
                               throw TaskStoreError::missingTask(m_captureID);
                       },
                   .onDismiss = [&] { m_callLog.push_back("dismiss"); },
                   .onExpire = nullptr});
    ASSERT_TRUE(spinUntil([&] { return !m_panel->revealing(); }));
    // Joins the three top positions into one string, so one comparison covers all the buttons.
    const QString buttonsAt = QStringLiteral(
        "['open', 'undo', 'dismiss'].map(id => document.getElementById(id).getBoundingClientRect().top).join(',')");
    const QString before = evaluate(buttonsAt).toString();
    post({{"action", "undo"}});
    const QJsonObject error = waitFor("undoError");
    EXPECT_TRUE(error.value("message").toString().startsWith(QStringLiteral("找不到任务，可能已撤销：")));
    EXPECT_TRUE(m_panel->isShown());
    // The positions mean something only once the error line is visible; before that they would
    // match trivially.
    ASSERT_TRUE(spinUntil([&] { return !evaluate("document.getElementById('error').hidden").toBool(); }));
    EXPECT_EQ(evaluate(buttonsAt).toString(), before) << "the error line moved the buttons";
    picture("undo-error-light", false);
    fail = false;
    post({{"action", "undo"}});
    ASSERT_TRUE(spinUntil([&] { return !m_panel->isShown(); }));
    // Both clicks reached the callback: a failed undo does not block the next one.
    EXPECT_EQ(undos, 2);
    EXPECT_TRUE(m_callLog.empty()) << "an undo closes without dismissing";
}

TEST_F(ProtocolTest, NoScreenPlacesWithinTheStandInDesktop)
{
    // The panel asks for the screens through a callback, so clearing the list before it is shown
    // is enough.
    m_screens.clear();
    showRevealed(QRectF(-900, -900, 10, 10));
    EXPECT_TRUE(QRectF(0, 0, 1280, 800).contains(m_panel->frame()));
    // The anchor lies far to the left, so the arrow would get a negative position and is held at
    // its smallest value, 18.
    EXPECT_EQ(m_panel->arrowLeft(), 18);
}

TEST_F(ProtocolTest, ReplacingAPanelDismissesTheFirst)
{
    showRevealed();
    // The controller already exists and is used again. The log is checked right after this call,
    // so the first show's onDismiss has to run within it.
    show();
    EXPECT_EQ(m_callLog, std::vector<std::string>{"dismiss"});
    ASSERT_TRUE(spinUntil([&] { return !m_panel->revealing(); }));
    // The first panel's late tick does nothing; the new one counts from its own start.
    advance(4.9);
    EXPECT_TRUE(m_panel->isShown());
}


TEST_F(ProtocolTest, ZeroDurationClosesOnTheFirstHeightEvenWhenHovered)
{
    m_panel = makePanel({}, {.notificationDuration = 0});
    // There is no panel frame to ask before show(), so the place is worked out with the same
    // function and anchor.
    const ResultPlacement placement = resultPanelPlacement(QRectF(600, 780, 40, 20), m_screens);
    // For the frame (320, 543, 330, 228) this is (485, 657). It is set before show(), so the
    // pointer is there from the start.
    pointAt(placement.frame.center());
    show();
    // The scheduler is not advanced: the page's first height is enough to close the panel.
    ASSERT_TRUE(spinUntil([&] { return !m_panel->isShown(); }));
    EXPECT_EQ(m_callLog, (std::vector<std::string>{"expire", "dismiss"}));
}

TEST_F(ProtocolTest, UnreadableMessagesShowTheFallbackAndOthersAreIgnored)
{
    showRevealed();
    // JSON that is no object with a text "type", or of a type the page does
    // not know, changes nothing.
    EXPECT_EQ(evaluate(QStringLiteral(
                  "['null', '[]', '7', '{}', '{\"type\": 1}', '{\"type\": \"unknown\"}', '{\"type\": \"toString\"}']"
                  ".forEach(function (t) { window.corvaneReceive(btoa(t)); }); 'quiet'")),
              QVariant(QStringLiteral("quiet")));
    // The page's own post arrives after any failure it would have reported.
    post({{"action", "dismiss"}});
    ASSERT_TRUE(spinUntil([&] { return !m_panel->isShown(); }));
    EXPECT_EQ(m_callLog, std::vector<std::string>{"dismiss"});
    EXPECT_FALSE(m_panel->showsFallback());

    // Each argument is a JavaScript expression that is put into the call as it stands. The rows
    // fail at successive stages: decoding Base64, parsing JSON and drawing a task whose options
    // are a number and not a list.
    const struct {
        const char* name;
        const char* argument;
    } rows[] = {
        {"not Base64", "'%%%'"},
        {"cut-off JSON", "btoa('{\"type\": \"task\"')"},
        {"a task the page cannot draw",
         "btoa('{\"type\": \"task\", \"task\": {\"id\": \"x\", \"ocrSplitReview\": {\"options\": 5}}}')"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Runs on the controller that fell back in the row before, so it also shows that a
        // fallback lasts for one showing and the next starts with the page again.
        showRevealed();
        evaluate(QStringLiteral("window.corvaneReceive(%1); true").arg(QString::fromLatin1(row.argument)));
        ASSERT_TRUE(spinUntil([&] { return m_panel->showsFallback(); }));
        // The fallback replaces the page inside the panel; the panel itself stays open.
        EXPECT_TRUE(m_panel->isShown());
    }
}

TEST_F(ProtocolTest, MenuAndHoverOnlyResynchronize)
{
    showRevealed();
    const std::size_t before = received().size();
    post({{"action", "menu"}, {"active", false}});
    // The page claims to be hovered while the test's pointer is still far outside at (-5000,
    // -5000). The panel goes by the pointer, so this must not pause the countdown.
    post({{"action", "hover"}, {"hovered", true}});
    post({{"action", "focus"}});
    // Needed before checking that nothing happened: without it the count could be read before the
    // three posts were handled.
    settle();
    // The paused state did not change, so nothing was sent.
    EXPECT_EQ(received().size(), before);
    EXPECT_TRUE(m_panel->isShown());
}

} // namespace
} // namespace corvane::test
