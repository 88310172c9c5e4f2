// Snapshot intake, the state reply, disconnection and shutdown of a real
// runtime over a recording host and island.

#include "island-core/FileShelfStore.h"
#include "island-core/IslandError.h"
#include "RuntimeTestSupport.h"

#include <QDir>

#include <thread>

namespace corvane::test {
namespace {

// Turns a refusal into its message so a test can compare texts. An accepted snapshot gives the
// empty string, and so does one that is ignored without an error. An exception other than
// IslandError passes through and fails the test.
std::string applyError(IslandRuntime& runtime, const QJsonObject& snapshot)
{
    try {
        runtime.applySnapshot(snapshot);
    } catch (const IslandError& error) {
        return error.message();
    }
    return "";
}

// The runtime under test is already built by the fixture and has seen no snapshot here, so what is
// checked comes from construction alone: the shelf files are on disk while the island is still
// inactive.
TEST_F(RuntimeTest, ConstructionOpensTheShelfAndStaysHidden)
{
    EXPECT_TRUE(QDir(folder.path() + "/Island").exists());
    EXPECT_TRUE(QFile::exists(folder.path() + "/Island/shelves.json"));
    EXPECT_FALSE(runtime->active());
    // The shelf's own root is excluded from the start, so files kept on the shelf do not come back
    // as recommendations.
    ASSERT_EQ(recommendations->excludedRoots().size(), 1u);
    EXPECT_EQ(recommendations->excludedRoots()[0], runtime->fileShelf().root());
    // An engaged but empty scope list differs from no list at all. RecommendationConfiguration
    // shows that an absent list stands for the home folder, so both checks are needed to tell the
    // two apart.
    ASSERT_TRUE(recommendations->scopes());
    EXPECT_TRUE(recommendations->scopes()->empty());
}

TEST_F(RuntimeTest, ConstructionFailsWhenTheShelfCannotBeOpened)
{
    // A plain file takes the place of the data folder, so no Island folder can be created beneath
    // it. The test fixes that construction throws, but leaves the type of the exception open.
    QFile blocker(folder.path() + "/Blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_ANY_THROW(IslandRuntime(QUrl::fromLocalFile(folder.path() + "/Blocked"), [](const QJsonObject&) { return true; }));
}

// Enabling is sent to the island on a change of state, while a refresh follows each enabling
// snapshot. The counts add up over the whole test, so a count that stays at 1 after a second
// snapshot proves that no second call was made.
TEST_F(RuntimeTest, FirstEnablingSnapshotEnablesOnceAndRefreshesEachTime)
{
    runtime->applySnapshot(snapshot({task("A"), task("B")}));
    EXPECT_EQ(island->count("setEnabled(true)"), 1);
    EXPECT_EQ(island->count("refreshIfSafe"), 1);
    EXPECT_TRUE(recommendations->running());
    runtime->applySnapshot(snapshot({task("A"), task("B")}, 2));
    EXPECT_EQ(island->count("setEnabled(true)"), 1);
    EXPECT_EQ(island->count("refreshIfSafe"), 2);
    // Diagnostics are compared byte for byte: one compact JSON object per line, keys in
    // alphabetical order, ended by a newline. The count of 2 in the first line matches the two
    // tasks sent.
    ASSERT_EQ(diagnosticsWith("snapshot-applied").size(), 2u);
    EXPECT_EQ(diagnosticsWith("snapshot-applied")[0],
              "{\"count\":2,\"event\":\"snapshot-applied\",\"module\":\"island-native\"}\n");

    runtime->applySnapshot(snapshot({task("A")}, 3, false));
    // Disabling follows the same rule: of two disabling snapshots in a row, the first alone
    // reaches the island.
    EXPECT_EQ(island->count("setEnabled(false)"), 1);
    EXPECT_FALSE(recommendations->running());
    runtime->applySnapshot(snapshot({task("A")}, 4, false));
    EXPECT_EQ(island->count("setEnabled(false)"), 1);
}

// The contract must be the number 1 and the session a non-empty string. Both are checked before
// anything is taken over, so a refused snapshot leaves no diagnostic, no tasks and no session
// behind.
TEST_F(RuntimeTest, ContractAndSessionRefusals)
{
    struct Row {
        const char* name;
        // Undefined means that the key is left out of the snapshot, which is a different case from
        // a key with a value of the wrong type.
        QJsonValue contract;
        QJsonValue session;
    };
    const std::vector<Row> rows = {
        {"contract 2", 2, "S1"},
        {"contract missing", QJsonValue(QJsonValue::Undefined), "S1"},
        {"contract a string", "1", "S1"},
        {"session empty", 1, ""},
        {"session missing", 1, QJsonValue(QJsonValue::Undefined)},
        {"session a number", 1, 5},
    };
    for (const Row& row : rows) {
        QJsonObject bad = snapshot({task("X")});
        // Both keys are removed first, so that a row with an Undefined value really sends a
        // snapshot without that key.
        bad.remove("taskMutationContract");
        bad.remove("mutationSession");
        if (!row.contract.isUndefined())
            bad.insert("taskMutationContract", row.contract);
        if (!row.session.isUndefined())
            bad.insert("mutationSession", row.session);
        EXPECT_EQ(applyError(*runtime, bad), "主体任务协议尚未就绪") << row.name;
    }
    EXPECT_TRUE(diagnostics.empty());
    EXPECT_TRUE(runtime->store().tasks().empty());
    EXPECT_FALSE(runtime->mutationSession());

    runtime->applySnapshot(snapshot({task("A")}));
    // Once S1 is held, a snapshot from S2 is refused and task A stays. Disconnecting forgets S1,
    // and after that the same S2 snapshot is accepted.
    EXPECT_EQ(applyError(*runtime, snapshot({task("B")}, 2, true, "S2")), "主体任务会话已变化，请重新连接");
    EXPECT_EQ(runtime->store().tasks()[0].id, "A");
    runtime->parentDisconnected();
    EXPECT_EQ(applyError(*runtime, snapshot({task("B")}, 2, true, "S2")), "");
    EXPECT_EQ(runtime->mutationSession(), std::optional<std::string>("S2"));
}

// Intake has two stages. The session is recorded first and the task list is checked afterwards, so
// a bad list leaves the new session in place beside the old rows and the old revision.
TEST_F(RuntimeTest, RefusedTaskListStillRecordsTheSessionAndKeepsTheRows)
{
    runtime->applySnapshot(snapshot({task("A")}, 5));
    // Without this the held session would still be in force, and S9 would be refused as a changed
    // session before the task list was looked at.
    runtime->parentDisconnected();
    EXPECT_EQ(applyError(*runtime, snapshot({task("A"), task("A")}, 6, true, "S9")),
              "主体任务快照标识或状态无效；保留上次有效视图。");
    EXPECT_EQ(runtime->mutationSession(), std::optional<std::string>("S9"));
    EXPECT_EQ(runtime->state().value("taskCount"), QJsonValue(1));
    EXPECT_EQ(runtime->state().value("snapshotRevision"), QJsonValue(5));
    // The one line comes from the first snapshot; a refused list writes none.
    EXPECT_EQ(diagnosticsWith("snapshot-applied").size(), 1u);
}

TEST_F(RuntimeTest, StateBeforeAnySnapshotAndAfterARefusedOne)
{
    QJsonObject bad = snapshot({task("A")});
    bad.insert("taskMutationContract", 2);
    EXPECT_NE(applyError(*runtime, bad), "");
    const QJsonObject state = runtime->state();
    // The fixed number of keys pins the shape of the reply, so adding or dropping a key has to be
    // reflected here.
    EXPECT_EQ(state.keys().size(), 12);
    EXPECT_EQ(state.value("snapshotRevision"), QJsonValue(0));
    EXPECT_EQ(state.value("taskCount"), QJsonValue(0));
    EXPECT_EQ(state.value("taskIDs"), QJsonValue(QJsonArray{}));
    EXPECT_EQ(state.value("enabled"), QJsonValue(false));
    // The key is present with a null value. A missing key would read as Undefined, which does not
    // equal Null.
    EXPECT_EQ(state.value("displayID"), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(state.value("expanded"), QJsonValue(false));
    EXPECT_EQ(state.value("screens"), QJsonValue(QJsonArray{QJsonObject{{"id", 7}, {"name", "HDMI-1"}}}));
}

TEST_F(RuntimeTest, StateListsTasksInSnapshotOrder)
{
    // An archived task still counts: B appears in taskCount, taskIDs and taskStates below.
    QJsonObject archived = task("B", "done");
    archived.insert("archived", true);
    archived.insert("attachments", QJsonArray{QJsonObject{{"id", "x1"}, {"name", "a.png"}}});
    // The revision need not be a number. A string is held and returned in the reply unchanged.
    QJsonObject first = snapshot({task("A", "pending_confirmation"), archived}, "r-12");
    first.insert("configuration", QJsonObject{{"enabled", true}, {"displayID", 7}});
    runtime->applySnapshot(first);
    const QJsonObject state = runtime->state();
    EXPECT_EQ(state.value("enabled"), QJsonValue(true));
    EXPECT_EQ(state.value("taskCount"), QJsonValue(2));
    EXPECT_EQ(state.value("taskIDs"), QJsonValue(QJsonArray{"A", "B"}));
    EXPECT_EQ(state.value("snapshotRevision"), QJsonValue("r-12"));
    EXPECT_EQ(state.value("taskStates"),
              QJsonValue(QJsonArray{QJsonObject{{"id", "A"}, {"status", "pending_confirmation"}, {"attachmentIDs", QJsonArray{}}},
                                    QJsonObject{{"id", "B"}, {"status", "done"}, {"attachmentIDs", QJsonArray{"x1"}}}}));
    // The snapshot sent two of the four settings. The hover and haptics values come from the
    // defaults, which are true.
    EXPECT_EQ(state.value("configuration"),
              QJsonValue(QJsonObject{{"enabled", true}, {"hoverEnabled", true}, {"hapticsEnabled", true}, {"displayID", 7}}));
    runtime->shutdown();
    // The last snapshot asked for an enabled island, but shutdown overrides that in the reply.
    EXPECT_EQ(runtime->state().value("enabled"), QJsonValue(false));
}

// Settings are merged into what is held. A flag of the wrong type keeps its old value, whereas
// displayID is cleared when its key is present without a number.
TEST(IslandConfigurationTest, ApplyTakesOnlyWellTypedValues)
{
    IslandConfiguration configuration;
    // The text "false" is not a boolean, so hoverEnabled keeps its default of true, while the real
    // false for hapticsEnabled is taken.
    configuration.apply(QJsonObject{{"enabled", true}, {"hoverEnabled", "false"}, {"hapticsEnabled", false}, {"displayID", 3}});
    EXPECT_TRUE(configuration.enabled);
    EXPECT_TRUE(configuration.hoverEnabled);
    EXPECT_FALSE(configuration.hapticsEnabled);
    EXPECT_EQ(configuration.displayID, std::optional<std::int64_t>(3));
    configuration.apply(QJsonObject{{"enabled", 1}});
    EXPECT_TRUE(configuration.enabled);
    EXPECT_EQ(configuration.displayID, std::optional<std::int64_t>(3)); // key absent: kept
    configuration.apply(QJsonObject{{"displayID", QJsonValue(QJsonValue::Null)}});
    EXPECT_FALSE(configuration.displayID);
    configuration.apply(QJsonObject{{"displayID", 4.7}});
    // A fraction is cut off, not rounded: 4.7 becomes 4.
    EXPECT_EQ(configuration.displayID, std::optional<std::int64_t>(4));
    configuration.apply(QJsonObject{{"displayID", "4"}});
    // Text is not converted to a number, so "4" clears the 4 held before.
    EXPECT_FALSE(configuration.displayID);
}

// The excludedRoots key decides whether the recommendations are configured again. Scopes sent
// without it have no effect, and the shelf root stays at the head of the exclusions whatever the
// host sends.
TEST_F(RuntimeTest, RecommendationConfiguration)
{
    QJsonObject onlyScopes = snapshot({});
    onlyScopes.insert("recommendationScopes", QJsonArray{"/srv/design"});
    runtime->applySnapshot(onlyScopes);
    ASSERT_TRUE(recommendations->scopes());
    EXPECT_TRUE(recommendations->scopes()->empty()); // not reconfigured

    QJsonObject excludedOnly = snapshot({}, 2);
    excludedOnly.insert("excludedRoots", QJsonArray{});
    runtime->applySnapshot(excludedOnly);
    EXPECT_FALSE(recommendations->scopes()); // the home folder
    EXPECT_EQ(recommendations->excludedRoots(), std::vector<QUrl>{runtime->fileShelf().root()});

    QJsonObject both = snapshot({}, 3);
    both.insert("excludedRoots", QJsonArray{"/data/private", "/data/other"});
    both.insert("recommendationScopes", QJsonArray{"/srv/design"});
    runtime->applySnapshot(both);
    ASSERT_TRUE(recommendations->scopes());
    EXPECT_EQ(*recommendations->scopes(), std::vector<QUrl>{QUrl::fromLocalFile("/srv/design")});
    // The roots from the host follow the shelf root in the order in which they were sent.
    EXPECT_EQ(recommendations->excludedRoots(),
              (std::vector<QUrl>{runtime->fileShelf().root(), QUrl::fromLocalFile("/data/private"),
                                 QUrl::fromLocalFile("/data/other")}));
}

TEST_F(RuntimeTest, SyncNoticesClearWhenTheHostCaughtUp)
{
    runtime->applySnapshot(snapshot({task("T")}));
    runtime->importFiles({file("a.png")}, "T", true);
    // The answer has to carry the operation id of the import, because that id ties it to its
    // receipt.
    const std::string id = lastOperation();
    QJsonObject answer = result(id);
    answer.insert("syncPending", true);
    answer.insert("revision", 12);
    runtime->acceptResult(answer);
    ASSERT_EQ(runtime->receipt(id)->syncRevision, std::optional<std::int64_t>(12));

    struct Step {
        QJsonValue revision;
        QJsonValue syncPending;
        bool cleared;
    };
    // The notice waits for revision 12. Revision 11 is too early, 13 still reports pending work,
    // and the text "false" is not a boolean; 12 with a real false clears it. The last steps go
    // back from 13 to 12, so clearing does not need a rising revision.
    const std::vector<Step> steps = {{11, false, false}, {13, true, false}, {12, "false", false}, {12, false, true}};
    for (const Step& step : steps) {
        QJsonObject next = snapshot({task("T")}, step.revision);
        next.insert("syncPending", step.syncPending);
        runtime->applySnapshot(next);
        EXPECT_EQ(!runtime->receipt(id)->syncMessage.has_value(), step.cleared) << step.revision.toInt();
    }
    EXPECT_FALSE(runtime->receipt(id)->syncRevision);
    ASSERT_TRUE(island->receipt());
    EXPECT_FALSE(island->receipt()->syncMessage); // the shown copy was replaced
}

TEST_F(RuntimeTest, DisconnectionForgetsPendingWorkAndDisables)
{
    runtime->applySnapshot(snapshot({task("T")}));
    runtime->command(IslandCommand::showMain, {}, "OP-1");
    runtime->command(IslandCommand::showMain, {}, "OP-2");
    runtime->command(IslandCommand::showMain, {}, "OP-3");
    runtime->beginStorageOperation();
    // Three unanswered commands and one storage operation make 4. Disconnecting drops the commands
    // and leaves the storage operation, which is local work, so 1 remains.
    EXPECT_EQ(runtime->busy(), 4);
    runtime->parentDisconnected();
    EXPECT_EQ(runtime->busy(), 1);
    EXPECT_TRUE(runtime->pendingCommands().empty());
    EXPECT_FALSE(runtime->configuration().enabled);
    EXPECT_FALSE(runtime->mutationSession());
    EXPECT_EQ(island->count("setEnabled(false)"), 1);
    EXPECT_FALSE(recommendations->running());
    // A late answer for a forgotten command changes nothing.
    runtime->acceptResult(result("OP-1"));
    EXPECT_EQ(runtime->busy(), 1);
    runtime->endStorageOperation();
    // The second end has no matching begin. The count stops at 0 instead of going negative.
    runtime->endStorageOperation();
    EXPECT_EQ(runtime->busy(), 0);
}

TEST_F(RuntimeTest, ShutdownIsTerminalAndIdempotent)
{
    runtime->applySnapshot(snapshot({task("A")}));
    runtime->shutdown();
    runtime->shutdown();
    EXPECT_EQ(diagnosticsWith("shutdown").size(), 1u);
    EXPECT_EQ(diagnosticsWith("shutdown")[0], "{\"event\":\"shutdown\",\"module\":\"island-native\"}\n");
    EXPECT_EQ(island->count("shutdown"), 1);
    // While running, a different session would raise an error. After shutdown the snapshot is
    // ignored before that check can refuse it, so nothing is thrown and task A stays.
    EXPECT_NO_THROW(runtime->applySnapshot(snapshot({task("B")}, 9, true, "other")));
    EXPECT_EQ(runtime->store().tasks()[0].id, "A");
    runtime->command(IslandCommand::showMain, {}, "OP-9");
    // A command after shutdown is neither sent to the host nor counted as pending.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(runtime->busy(), 0);
}

TEST_F(RuntimeTest, RestoreVerificationNeedsTheMarker)
{
    QDir(folder.path()).mkpath("restored/Island");
    // The Island folder alone is not enough. Verification throws until the marker file exists, and
    // an empty marker will do.
    EXPECT_ANY_THROW(IslandBackupRestore::verify(QUrl::fromLocalFile(folder.path() + "/restored")));
    QFile marker(folder.path() + "/restored/.corvane-restore-in-progress");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    const auto counts = IslandBackupRestore::verify(QUrl::fromLocalFile(folder.path() + "/restored"));
    // These look for the presence of the two keys, not for the numbers stored under them.
    EXPECT_EQ(counts.count("reboundStagedCopies"), 1u);
    EXPECT_EQ(counts.count("externalReferencesPreserved"), 1u);
}

// Each death test runs its block in a child process, so the runtime of this process survives the
// first one and can serve the second. The worker is joined because destroying a joinable thread
// would itself end the process, with a different message.
TEST_F(RuntimeTest, IntakeOffTheMainThreadStopsTheProcess)
{
    EXPECT_DEATH(
        {
            std::thread worker([this] { runtime->applySnapshot(snapshot({task("A")})); });
            worker.join();
        },
        "off the main thread");
    EXPECT_DEATH(
        {
            std::thread worker([this] { runtime->acceptResult(result("OP")); });
            worker.join();
        },
        "off the main thread");
}

TEST_F(RuntimeTest, ExpandOpensTheHomePage)
{
    runtime->expand();
    // No page is passed in, so home is what the runtime chooses by itself.
    EXPECT_EQ(island->count("expand(home)"), 1);
}

} // namespace
} // namespace corvane::test
