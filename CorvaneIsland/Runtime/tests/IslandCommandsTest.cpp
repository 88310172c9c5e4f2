// Commands out, results back, and drops: a real runtime over a recording host.

#include "island-core/WorkLinkRefreshState.h"
#include "platform/Uuid.h"
#include "RuntimeTestSupport.h"

namespace corvane::test {
namespace {

// Follows one command from sending to confirmation: busy rises to 1 when it goes out and returns
// to 0 when its result arrives, with one diagnostic for each step.
TEST_F(RuntimeTest, CommandEventAndDiagnostics)
{
    // The caller's own "event" and "command" must lose against the runtime's values, or a field
    // could turn one command into another. Other fields such as taskID pass through.
    QJsonObject fields{{"taskID", "T"}, {"event", "spoofed"}, {"command", "spoofed"}};
    EXPECT_EQ(runtime->command("setStatus", fields, "OP-1"), "OP-1");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], (QJsonObject{{"taskID", "T"}, {"event", "island-command"}, {"command", "setStatus"},
                                      {"operationID", "OP-1"}}));
    EXPECT_EQ(runtime->busy(), 1);
    // The exact text can be compared because QJsonObject keeps its keys sorted; the line ends with
    // a newline.
    EXPECT_EQ(diagnosticsWith("command-issued")[0],
              "{\"command\":\"setStatus\",\"event\":\"command-issued\",\"module\":\"island-native\",\"operationID\":\"OP-1\"}\n");
    runtime->acceptResult(result("OP-1"));
    EXPECT_EQ(runtime->busy(), 0);
    EXPECT_EQ(diagnosticsWith("command-confirmed").size(), 1u);
    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_EQ(island->count("refreshIfSafe"), 1);
}

// A result counts only if its operationID is a string that is still pending. Each of the first
// three breaks this in its own way: no id, a number as id, and an id that was never sent.
TEST_F(RuntimeTest, ResultsThatChangeNothing)
{
    runtime->command("showMain", {}, "OP-1");
    runtime->acceptResult(QJsonObject{{"ok", true}});
    runtime->acceptResult(QJsonObject{{"operationID", 5}, {"ok", true}});
    runtime->acceptResult(result("OP-unknown"));
    EXPECT_EQ(runtime->busy(), 1);
    EXPECT_TRUE(diagnosticsWith("command-confirmed").empty());
    EXPECT_EQ(island->count("refreshIfSafe"), 0);
    runtime->acceptResult(result("OP-1"));
    // The second result for OP-1 finds nothing pending. If it were counted, busy would drop below
    // 0 and the confirmation would be logged twice.
    runtime->acceptResult(result("OP-1"));
    EXPECT_EQ(runtime->busy(), 0);
    EXPECT_EQ(diagnosticsWith("command-confirmed").size(), 1u);
}

TEST_F(RuntimeTest, ResultAlerts)
{
    struct Row {
        const char* name;
        QJsonObject extra;
        QJsonValue ok;
        std::optional<RecordedAlert> alert;
    };
    // Only a boolean true counts as ok, so the string "true" and a missing value both fail with
    // the general sentence. A pending sync alerts although ok is true, and a discarded result
    // stays silent. A message from the host replaces the standard text but not the title.
    const std::vector<Row> rows = {
        {"ok", {}, true, std::nullopt},
        {"ok as a string", {}, "true", RecordedAlert{"操作未完成", "主体未能完成本次操作。", {"好"}}},
        {"ok missing", {}, QJsonValue(QJsonValue::Undefined), RecordedAlert{"操作未完成", "主体未能完成本次操作。", {"好"}}},
        {"failed with a message", {{"message", "任务已删除"}}, false, RecordedAlert{"操作未完成", "任务已删除", {"好"}}},
        {"sync pending", {{"syncPending", true}}, true,
         RecordedAlert{"已本地保存，等待同步", "已本地保存，等待同步；请勿重复提交。", {"好"}}},
        {"sync pending with a message", {{"syncPending", true}, {"message", "稍后同步"}}, true,
         RecordedAlert{"已本地保存，等待同步", "稍后同步", {"好"}}},
        {"discarded", {{"discarded", true}}, true, std::nullopt},
    };
    for (const Row& row : rows) {
        alerts.alerts.clear();
        // Every row can use the same id because the previous row's result has already cleared it.
        runtime->command("setStatus", {}, "OP");
        QJsonObject answer = result("OP", row.ok);
        // The extras go in after the basic result, so a row could also override one of its fields.
        for (auto it = row.extra.begin(); it != row.extra.end(); ++it)
            answer.insert(it.key(), it.value());
        runtime->acceptResult(answer);
        // Must be an ASSERT: the checks below read alerts[0], which does not exist if an expected
        // alert is missing.
        ASSERT_EQ(alerts.alerts.size(), row.alert ? 1u : 0u) << row.name;
        if (row.alert) {
            EXPECT_EQ(alerts.alerts[0].title, row.alert->title) << row.name;
            EXPECT_EQ(alerts.alerts[0].text, row.alert->text) << row.name;
            EXPECT_EQ(alerts.alerts[0].buttons, row.alert->buttons) << row.name;
        }
    }
    EXPECT_EQ(runtime->busy(), 0);
}

TEST_F(RuntimeTest, DiscardedWorkFileRefreshDropsItsLocalChain)
{
    runtime->applySnapshot(snapshot({task("T")}));
    const WorkLink before(QByteArray("b1"), "a.psd", std::nullopt);
    const WorkLink after(QByteArray("b2"), "a.psd", std::nullopt);
    // The refresh is recorded under the id the command uses next, since the shared OP-R is what
    // ties the discarded result to this task's chain.
    runtime->workLinkRefreshes().record("T", before, after, "OP-R", "");
    runtime->command("refreshWorkFile", {}, "OP-R");
    QJsonObject answer = result("OP-R");
    answer.insert("discarded", true);
    runtime->acceptResult(answer);
    EXPECT_EQ(diagnosticsWith("command-confirmed").size(), 1u);
    EXPECT_TRUE(alerts.alerts.empty());
    // A discarded refresh is still confirmed and raises no alert, but the local link must go: the
    // host did not take it over.
    EXPECT_FALSE(runtime->workLinkRefreshes().isTracked("T"));
}

// Each send produces an event, but busy counts pending ids and not sends. Two sends of OP-1
// therefore give busy 1, and a single result brings it back to 0.
TEST_F(RuntimeTest, ResendingAPendingIdentifierCountsOnce)
{
    runtime->command("showMain", {}, "OP-1");
    runtime->command("showMain", {}, "OP-1");
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(runtime->busy(), 1);
    runtime->acceptResult(result("OP-1"));
    EXPECT_EQ(runtime->busy(), 0);
}

TEST_F(RuntimeTest, AFailedSendRollsBusyBackAndTellsTheUser)
{
    hostAccepts = false;
    runtime->command("showMain", {}, "OP-1");
    // A command that could not be sent must not stay pending, as no result would ever arrive to
    // clear it.
    EXPECT_EQ(runtime->busy(), 0);
    EXPECT_TRUE(runtime->pendingCommands().empty());
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].title, "操作未完成");
    EXPECT_EQ(alerts.alerts[0].text, "主体未能完成本次操作。");
    EXPECT_EQ(diagnosticsWith("command-failed").size(), 1u);

    // A repeat of a still pending id that fails leaves the first one pending.
    hostAccepts = true;
    runtime->command("showMain", {}, "OP-2");
    hostAccepts = false;
    runtime->command("showMain", {}, "OP-2");
    EXPECT_EQ(runtime->busy(), 1);
    EXPECT_EQ(runtime->pendingCommands().count("OP-2"), 1u);
    // Two alerts in all: one for OP-1 and one for the failed repeat of OP-2. The repeat tells the
    // user although the first send is still pending.
    EXPECT_EQ(alerts.alerts.size(), 2u);
}

TEST_F(RuntimeTest, ADropThatCannotBeSentFailsItsFiles)
{
    runtime->applySnapshot(snapshot({task("T")}));
    hostAccepts = false;
    runtime->importFiles({file("a.png"), file("b.png")}, "T", true);
    const std::string id = lastOperation();
    EXPECT_EQ(runtime->busy(), 0);
    const ImportReceipt receipt = *runtime->receipt(id);
    EXPECT_EQ(receipt.failures(), 2);
    // Each file gets the failure text in the receipt, which takes the place of the alert that
    // other commands show when sending fails.
    EXPECT_EQ(receipt.items[0].error, std::optional<std::string>("主体未能完成本次操作。"));
    EXPECT_TRUE(alerts.alerts.empty()); // the result page lists each file
    EXPECT_EQ(island->count("showReceipt"), 1);
    // Once the host is back the retry goes out under a new drop id.
    hostAccepts = true;
    runtime->execute(id);
    // Both files have failed, so this is a retry under a fresh id. A drop with files pending and
    // none failed would keep its id.
    EXPECT_NE(lastOperation(), id);
    EXPECT_EQ(runtime->busy(), 1);
}

TEST_F(RuntimeTest, ADropBecomesAReceiptAndOneCommand)
{
    runtime->applySnapshot(snapshot({task("T", "processing", "春节海报")}));
    runtime->importFiles({file("a.png"), file("b.png"), file("c.png")}, "T", true);
    ASSERT_EQ(events.size(), 1u);
    const QJsonObject& event = events[0];
    const std::string id = lastOperation();
    EXPECT_TRUE(isUuid(id));
    EXPECT_EQ(event.value("command"), QJsonValue("appendAttachments"));
    // The drop id and the operation id are the same value, which is how a result later finds its
    // receipt.
    EXPECT_EQ(event.value("dropID").toString().toStdString(), id);
    EXPECT_EQ(event.value("taskID"), QJsonValue("T"));
    EXPECT_EQ(event.value("paths"), QJsonValue(QJsonArray{file("a.png").toLocalFile(), file("b.png").toLocalFile(),
                                                          file("c.png").toLocalFile()}));
    const ImportReceipt receipt = *runtime->receipt(id);
    EXPECT_EQ(receipt.taskTitle, "春节海报");
    EXPECT_EQ(receipt.items.size(), 3u);
    EXPECT_EQ(island->count("showProgress"), 1);
    EXPECT_EQ(runtime->busy(), 1);

    // The host saves two; the third fails.
    QJsonObject answer = result(id, false);
    answer.insert("message", "部分失败");
    // The host's items may name a file by full path or by name alone; b.png is matched by its
    // name.
    answer.insert("items", QJsonArray{QJsonObject{{"path", file("a.png").toLocalFile()}, {"ok", true}},
                                      QJsonObject{{"name", "b.png"}, {"ok", true}},
                                      QJsonObject{{"path", file("c.png").toLocalFile()}, {"ok", false}, {"error", "磁盘已满"}}});
    runtime->acceptResult(answer);
    const ImportReceipt answered = *runtime->receipt(id);
    // The result as a whole says ok false, yet the two files listed as saved count as successes:
    // the entry for a file outweighs the overall value.
    EXPECT_EQ(answered.successes(), 2);
    EXPECT_EQ(answered.failures(), 1);
    EXPECT_EQ(answered.items[2].error, std::optional<std::string>("磁盘已满"));
    EXPECT_TRUE(alerts.alerts.empty()); // the result page lists each file
    EXPECT_EQ(island->count("showReceipt"), 1);

    // A retry sends only the failed file under a new drop id.
    runtime->execute(id);
    ASSERT_EQ(events.size(), 2u);
    const std::string retryID = lastOperation();
    EXPECT_NE(retryID, id);
    EXPECT_EQ(events[1].value("paths"), QJsonValue(QJsonArray{file("c.png").toLocalFile()}));
    const ImportReceipt retried = *runtime->receipt(retryID);
    // The retry's receipt starts as a copy of the outcome so far: a.png and b.png stay saved, and
    // c.png goes back to pending with its old error removed.
    EXPECT_EQ(retried.successes(), 2);
    EXPECT_EQ(retried.items[2].state, ItemState::pending);
    EXPECT_FALSE(retried.items[2].error);
    EXPECT_EQ(runtime->receipt(id)->failures(), 1); // the old entry stays as it was

    // Pressed again while pending: nothing.
    runtime->execute(retryID);
    EXPECT_EQ(events.size(), 2u);
    runtime->acceptResult(result(retryID));
    // This answer lists no items, so its ok applies to the one pending file: 2 saved plus 1 gives
    // 3.
    EXPECT_EQ(runtime->receipt(retryID)->successes(), 3);
    // Everything saved: a retry sends nothing.
    runtime->execute(retryID);
    EXPECT_EQ(events.size(), 2u);
}

// Checks how a host answer is spread over a receipt of two entries, by state and by error text for
// each.
TEST_F(RuntimeTest, ReceiptMerging)
{
    struct Row {
        const char* name;
        QJsonObject answer; // operationID added
        std::vector<ItemState> states;
        std::vector<std::optional<std::string>> errors;
    };
    const QString a = file("a.png").toLocalFile();
    // A file with a usable entry takes its state from that; the others follow the overall ok,
    // except that a discarded answer fails them even when ok is true. In the fourth row the error
    // is the number 3, not a string, so the file fails without a text. Entries that are not
    // objects are skipped, which leaves the last row like an answer without items.
    const std::vector<Row> rows = {
        {"ok without items", {{"ok", true}}, {ItemState::success, ItemState::success}, {std::nullopt, std::nullopt}},
        {"failed without items", {{"ok", false}}, {ItemState::failure, ItemState::failure},
         {"主体未能完成本次操作。", "主体未能完成本次操作。"}},
        {"discarded: unlisted files failed", {{"ok", true}, {"discarded", true}, {"message", "已丢弃"},
                                              {"items", QJsonArray{QJsonObject{{"path", a}, {"ok", true}}}}},
         {ItemState::success, ItemState::failure}, {std::nullopt, "已丢弃"}},
        {"same path answers one item each", {{"ok", false}, {"items", QJsonArray{QJsonObject{{"path", a}, {"ok", true}},
                                                                                 QJsonObject{{"path", a}, {"ok", false}, {"error", 3}}}}},
         {ItemState::success, ItemState::failure}, {std::nullopt, std::nullopt}},
        {"items not objects", {{"ok", true}, {"items", QJsonArray{1, 2}}}, {ItemState::success, ItemState::success},
         {std::nullopt, std::nullopt}},
    };
    runtime->applySnapshot(snapshot({task("T")}));
    for (const Row& row : rows) {
        // The same file is dropped twice, so both receipt entries have the path a and one answer
        // item can settle only one of them.
        runtime->importFiles({file("a.png"), file("a.png")}, "T", true);
        const std::string id = lastOperation();
        QJsonObject answer = row.answer;
        answer.insert("operationID", QString::fromStdString(id));
        runtime->acceptResult(answer);
        const ImportReceipt receipt = *runtime->receipt(id);
        // Runs over the expected states, so a row must list one for every receipt entry it wants
        // checked.
        for (std::size_t i = 0; i < row.states.size(); ++i) {
            EXPECT_EQ(receipt.items[i].state, row.states[i]) << row.name << " item " << i;
            EXPECT_EQ(receipt.items[i].error, row.errors[i]) << row.name << " item " << i;
        }
    }
    EXPECT_TRUE(alerts.alerts.empty());
}

TEST_F(RuntimeTest, EarlierOutcomesStayWhenALaterResultFails)
{
    runtime->applySnapshot(snapshot({task("T")}));
    runtime->importFiles({file("a.png"), file("b.png")}, "T", true);
    const std::string id = lastOperation();
    runtime->parentDisconnected(); // the command is forgotten; the receipt stays
    // A new snapshot is applied after the disconnect, before the drop is sent again.
    runtime->applySnapshot(snapshot({task("T")}, 2));
    // Nothing failed: the pending files go again under the same drop id.
    runtime->execute(id);
    EXPECT_EQ(lastOperation(), id);
    QJsonObject partial = result(id, false);
    // Only a.png is listed. It keeps its success, while b.png takes the failure of the whole
    // result.
    partial.insert("items", QJsonArray{QJsonObject{{"name", "a.png"}, {"ok", true}}});
    runtime->acceptResult(partial);
    EXPECT_EQ(runtime->receipt(id)->items[0].state, ItemState::success);
    EXPECT_EQ(runtime->receipt(id)->items[1].state, ItemState::failure);
}

// A result is shown as a receipt only if one exists for its id. Neither an id that is no UUID nor
// a fresh UUID without a drop has one, so both fall back to an alert, bringing the count to 1 and
// then 2.
TEST_F(RuntimeTest, AppendResultWithoutAReceiptAlertsLikeAnyCommand)
{
    runtime->command("appendAttachments", {}, "not-a-uuid");
    runtime->acceptResult(result("not-a-uuid", false));
    EXPECT_EQ(alerts.alerts.size(), 1u);
    const std::string unknown = newUuid();
    runtime->command("appendAttachments", {}, unknown);
    runtime->acceptResult(result(unknown, false));
    EXPECT_EQ(alerts.alerts.size(), 2u);
}

TEST_F(RuntimeTest, DropTargetsThatAreGoneOrUnconfirmed)
{
    QJsonObject archived = task("OLD");
    archived.insert("archived", true);
    runtime->applySnapshot(snapshot({task("T"), archived}));
    // An archived task and an unknown one are refused alike, even though the target is passed as
    // confirmed.
    for (const char* id : {"OLD", "MISSING"}) {
        runtime->importFiles({file("a.png")}, id, true);
        ASSERT_FALSE(alerts.alerts.empty());
        EXPECT_EQ(alerts.alerts.back().title, "操作未完成");
        EXPECT_EQ(alerts.alerts.back().text, "投递目标已失效，请重新选择。");
    }
    // A refused drop leaves no receipt behind, so there is nothing that could be retried later.
    EXPECT_TRUE(runtime->operations().empty());
    // An unconfirmed target opens the picker with the task and files filled in; nothing is sent
    // before the user confirms.
    runtime->importFiles({file("a.png")}, "T", false);
    EXPECT_EQ(island->count("showTargetPicker"), 1);
    EXPECT_EQ(island->pickerTask, std::optional<std::string>("T"));
    EXPECT_EQ(island->pickerFiles, std::vector<QUrl>{file("a.png")});
    EXPECT_TRUE(events.empty());

    // Confirmed with no files: stored, nothing sent.
    runtime->importFiles({}, "T", true);
    EXPECT_EQ(runtime->operations().size(), 1u);
    EXPECT_TRUE(events.empty());
}

// With equal paths the order is all that tells entries apart: the first answer item goes to the
// first file and the second to the second. Matching each item to the first equal path would leave
// the second file without its own answer.
TEST_F(RuntimeTest, DuplicateFilesInOneDropMatchInOrder)
{
    runtime->applySnapshot(snapshot({task("T")}));
    runtime->importFiles({file("a.png"), file("a.png")}, "T", true);
    const std::string id = lastOperation();
    const QString a = file("a.png").toLocalFile();
    QJsonObject answer = result(id, false);
    answer.insert("items", QJsonArray{QJsonObject{{"path", a}, {"ok", false}, {"error", "一"}},
                                      QJsonObject{{"path", a}, {"ok", true}}});
    runtime->acceptResult(answer);
    EXPECT_EQ(runtime->receipt(id)->items[0].state, ItemState::failure);
    EXPECT_EQ(runtime->receipt(id)->items[1].state, ItemState::success);
}

// The task id decides the command: without one the editor creates a task, with one it opens that
// task.
TEST_F(RuntimeTest, OpeningTheEditor)
{
    runtime->openEditor(std::nullopt, {});
    EXPECT_EQ(island->count("collapse"), 1);
    EXPECT_EQ(events.back().value("command"), QJsonValue("createTask"));
    // No files still means an empty "paths" array, whereas a missing task leaves "taskID" out
    // altogether.
    EXPECT_EQ(events.back().value("paths"), QJsonValue(QJsonArray{}));
    EXPECT_FALSE(events.back().contains("taskID"));
    runtime->openEditor(std::string("T"), {});
    EXPECT_EQ(events.back().value("command"), QJsonValue("openTask"));
    EXPECT_EQ(events.back().value("taskID"), QJsonValue("T"));
    runtime->openEditor(std::nullopt, {file("x.psd")});
    EXPECT_EQ(events.back().value("paths"), QJsonValue(QJsonArray{file("x.psd").toLocalFile()}));
    EXPECT_NE(events[0].value("operationID"), events[1].value("operationID"));
    // Three commands went out and none was answered, so all three are still pending.
    EXPECT_EQ(runtime->busy(), 3);
}

TEST_F(RuntimeTest, AfterShutdownADropIsStoredButNotSent)
{
    runtime->applySnapshot(snapshot({task("T")}));
    runtime->shutdown();
    runtime->importFiles({file("a.png")}, "T", true);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(runtime->operations().size(), 1u);
    // The island still has a receipt to show after shutdown, although no command was sent for the
    // drop.
    EXPECT_TRUE(island->receipt());
}

} // namespace
} // namespace corvane::test
