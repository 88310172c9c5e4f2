// Work-file links of tasks against a real runtime and real files: opening,
// choosing, re-resolving a moved file, a deleted one, clearing, and the
// session and version guards. Nothing is sent in any failure case.

#include "RuntimeTestSupport.h"

#include "CorvaneIsland/Runtime/HostWorkFileController.h"
#include "CorvaneIsland/Runtime/WorkFileLinks.h"
#include "island-core/FileReference.h"
#include "platform/Workspace.h"

#include <QFile>

namespace corvane::test {
namespace {

// Records the file before reporting the outcome, and runs the completion inside open(), so a test
// can check the result as soon as the call returns.
class LinkWorkspace final : public Workspace {
public:
    void open(const QUrl& file, OpenCompletion completion) override
    {
        opened.push_back(file);
        if (failure)
            completion(Error(std::string(kWorkspaceErrorDomain), kOpenFailed, *failure));
        else
            completion({});
    }
    std::optional<std::string> reveal(const QUrl& file) override
    {
        revealed.push_back(file);
        return std::nullopt;
    }
    std::vector<QUrl> opened;
    std::vector<QUrl> revealed;
    std::optional<std::string> failure;
};

// Keeps the completion instead of answering, so a test can publish a new snapshot while the panel
// is "open" and then deliver the choice by calling `pending`. A second choose() replaces the first
// completion.
class HeldChooser final : public FileChooser {
public:
    void choose(const QString& title, const QString&, std::function<void(std::optional<QUrl>)> completion) override
    {
        titles.push_back(title);
        pending = std::move(completion);
    }
    std::vector<QString> titles;
    std::function<void(std::optional<QUrl>)> pending;
};

// Builds its own WorkFileLinks over the recording workspace and chooser, while snapshots, alerts
// and commands still pass through the base fixture's runtime.
class WorkFileLinksTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // The base SetUp has to come first, since the links take a reference to the runtime it
        // creates.
        ownLinks = std::make_unique<WorkFileLinks>(*runtime, workspace, chooser);
    }
    void TearDown() override
    {
        // The links borrow the runtime, so they are dropped before the base fixture is taken down.
        ownLinks.reset();
        RuntimeTest::TearDown();
    }
    // Creates a real file, since links are made from files on disk. The check is an EXPECT because
    // ASSERT cannot be used in a function that returns a value. The QFile closes on leaving the
    // function, so the content is written out before the caller uses the path.
    QString write(const QString& name)
    {
        const QString path = folder.path() + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("design");
        return path;
    }
    // Publishes one task, T1, with or without a link. The revision goes up on each call, 1 then 2
    // and so on, so each snapshot is newer than the last even when the task is unchanged; the work
    // file version is a separate value that the test picks.
    void publish(std::optional<WorkLink> link, const std::string& version = "v1", bool enabled = true)
    {
        QJsonObject t = task("T1", "processing", "主图");
        t.insert("workFileVersion", QString::fromStdString(version));
        if (link)
            t.insert("workFile", workLinkObject(*link));
        runtime->applySnapshot(snapshot({t}, ++revision, enabled));
    }
    // Filters by command name and keeps the sending order. commandCount() below counts island
    // commands of whatever name, which lets the failure tests show that none went out.
    std::vector<QJsonObject> sent(const char* name) const
    {
        std::vector<QJsonObject> found;
        for (const QJsonObject& e : events)
            if (e.value("command") == QLatin1String(name))
                found.push_back(e);
        return found;
    }
    std::size_t commandCount() const
    {
        return std::count_if(events.begin(), events.end(),
                             [](const QJsonObject& e) { return e.value("event") == "island-command"; });
    }

    int revision = 0;
    LinkWorkspace workspace;
    HeldChooser chooser;
    std::unique_ptr<WorkFileLinks> ownLinks;
    WorkFileLinks& links() { return *ownLinks; }
};

TEST_F(WorkFileLinksTest, ATaskWithoutAWorkFileGoesStraightToTheChoice)
{
    publish(std::nullopt);
    links().openWorkFile("T1", false);
    ASSERT_EQ(chooser.titles.size(), 1u);
    EXPECT_EQ(chooser.titles[0], "关联主工作文件（保留原件位置，不复制）");
    EXPECT_EQ(island->count("collapse"), 1);
    // Plays the user's pick; up to here the chooser has only been asked.
    chooser.pending(QUrl::fromLocalFile(write("master.psd")));
    const auto set = sent("setWorkFile");
    ASSERT_EQ(set.size(), 1u);
    // A missing key would read as undefined and fail isNull(), so this also shows that both
    // baseline keys are present with an explicit null, meaning no earlier link.
    EXPECT_TRUE(set[0].value("baselineBookmark").isNull());
    EXPECT_TRUE(set[0].value("baselineIdentity").isNull());
    EXPECT_EQ(set[0].value("workFileVersion"), "v1");
    // "S1" is the default session of snapshot(), handed back in the command.
    EXPECT_EQ(set[0].value("sessionID"), "S1");
    EXPECT_EQ(set[0].value("taskID"), "T1");
    const QJsonObject workFile = set[0].value("workFile").toObject();
    EXPECT_EQ(workFile.value("name"), "master.psd");
    EXPECT_FALSE(workFile.value("bookmark").toString().isEmpty());
    EXPECT_TRUE(workFile.value("identity").isString());
    // There is no earlier link to name here; the refresh command in the next test does carry this
    // key.
    EXPECT_FALSE(set[0].contains("previousBookmark"));
}

TEST_F(WorkFileLinksTest, AMovedFileIsRefreshedAndOpened)
{
    const QString original = write("master.psd");
    // The link is made while the file still has its old name, so the rename below leaves its
    // bookmark pointing at a path that is gone.
    const WorkLink link = FileReference::makeWorkLink(QUrl::fromLocalFile(original));
    publish(link);
    const QString moved = folder.path() + "/master-final.psd";
    ASSERT_TRUE(QFile::rename(original, moved));
    links().openWorkFile("T1", false);
    const auto refresh = sent("refreshWorkFile");
    ASSERT_EQ(refresh.size(), 1u);
    // The task still has its first link, so the previous and the baseline bookmark are both the
    // original one.
    EXPECT_EQ(refresh[0].value("previousBookmark"), QString::fromLatin1(link.bookmark.toBase64()));
    EXPECT_EQ(refresh[0].value("baselineBookmark"), QString::fromLatin1(link.bookmark.toBase64()));
    EXPECT_EQ(refresh[0].value("workFile").toObject().value("name"), "master-final.psd");
    // One call does both: it sends the refresh and opens the file at its new path, without waiting
    // for a host answer.
    ASSERT_EQ(workspace.opened.size(), 1u);
    EXPECT_EQ(workspace.opened[0].toLocalFile(), moved);
    // Until the host confirms, the next open starts from the new link: no
    // second refresh is needed.
    links().openWorkFile("T1", true);
    // Still one in total, counting the first call. The snapshot still holds the old link, so
    // without the remembered new one this call would have sent another refresh.
    EXPECT_EQ(sent("refreshWorkFile").size(), 1u);
    ASSERT_EQ(workspace.revealed.size(), 1u);
    EXPECT_EQ(workspace.revealed[0].toLocalFile(), moved);
}

TEST_F(WorkFileLinksTest, ADeletedFileOffersToRelocate)
{
    const QString original = write("master.psd");
    const WorkLink link = FileReference::makeWorkLink(QUrl::fromLocalFile(original));
    publish(link);
    // Unlike the rename, this leaves nothing for the bookmark to find.
    ASSERT_TRUE(QFile::remove(original));
    links().openWorkFile("T1", false);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].title, "工作文件不可用");
    EXPECT_TRUE(QString::fromStdString(alerts.alerts[0].text).startsWith("master.psd\n"));
    EXPECT_TRUE(QString::fromStdString(alerts.alerts[0].text).endsWith("\n原关联会保留，直到你确认更换。"));
    // Why, in Chinese: the system's English text never reaches the user.
    EXPECT_EQ(alerts.alerts[0].text,
              "master.psd\n文件已被移动、改名或删除。（错误代码 2）\n原关联会保留，直到你确认更换。");
    EXPECT_EQ(alerts.alerts[0].buttons, (QStringList{"重新定位", "取消"}));
    // Offering to relocate changes nothing by itself; a command goes out only after a new file is
    // picked.
    EXPECT_EQ(commandCount(), 0u);
    // "重新定位" (the recording presenter answers the first button).
    ASSERT_TRUE(chooser.pending);
    // The host advances the version while the panel is showing: still sent.
    publish(link, "v2");
    chooser.pending(QUrl::fromLocalFile(write("replacement.psd")));
    const auto set = sent("setWorkFile");
    ASSERT_EQ(set.size(), 1u);
    // The baseline is the link the operation started from, not the replacement, and the version is
    // the one seen at that time, "v1", although "v2" has been published since.
    EXPECT_EQ(set[0].value("baselineBookmark"), QString::fromLatin1(link.bookmark.toBase64()));
    EXPECT_EQ(set[0].value("workFileVersion"), "v1");
}

TEST_F(WorkFileLinksTest, MenuEntriesAndClearing)
{
    const QString path = write("master.psd");
    publish(FileReference::makeWorkLink(QUrl::fromLocalFile(path)));
    auto menu = links().workMenu("T1");
    ASSERT_EQ(menu.size(), 4u);
    EXPECT_EQ(menu[0].title, "打开原工作文件");
    EXPECT_EQ(menu[1].title, "在 Finder 中显示原件");
    EXPECT_EQ(menu[2].title, "选择 / 更换工作文件…");
    EXPECT_EQ(menu[3].title, "解除关联（保留原文件）");
    // Runs the entry's action directly, as choosing it in the menu would.
    menu[3].action();
    const auto cleared = sent("clearWorkFile");
    ASSERT_EQ(cleared.size(), 1u);
    // Clearing names the link to be removed by its baseline and sends no new one; the file itself
    // stays on disk.
    EXPECT_FALSE(cleared[0].contains("workFile"));
    EXPECT_TRUE(cleared[0].value("baselineBookmark").isString());
    EXPECT_TRUE(QFile::exists(path));
    // A task id that is not in the snapshot gives an empty menu, not one with dead entries.
    EXPECT_TRUE(links().workMenu("nope").empty());
}

// Takes a menu and an open chooser at version "v1", then changes the published state under them
// and runs each held action.
TEST_F(WorkFileLinksTest, GuardsRefuseStaleOperations)
{
    const QString path = write("master.psd");
    const WorkLink link = FileReference::makeWorkLink(QUrl::fromLocalFile(path));
    publish(link);
    auto menu = links().workMenu("T1");
    // Leaves a choice pending from "v1", to be delivered in the "chosen" case after the island is
    // turned off.
    links().chooseWorkFile("T1");
    ASSERT_TRUE(chooser.pending);

    struct Case {
        const char* name;
        std::function<void()> act;
        const char* text;
    };
    // The task's link changed under the operation.
    publish(link, "v2");
    const std::vector<Case> versionCases = {
        {"open", [&] { menu[0].action(); }, "工作文件关联已更改，请重新打开核对"},
        {"choose", [&] { menu[2].action(); }, "工作文件关联已更改，请重新打开核对"},
    };
    for (const Case& c : versionCases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the count of one belongs to that action alone.
        alerts.alerts.clear();
        c.act();
        ASSERT_EQ(alerts.alerts.size(), 1u);
        EXPECT_EQ(alerts.alerts[0].title, "操作未完成");
        EXPECT_EQ(alerts.alerts[0].text, c.text);
    }
    // The island is turned off: the open panel's choice and clearing send nothing.
    publish(link, "v2", false);
    const std::vector<Case> sessionCases = {
        {"clear", [&] { menu[3].action(); }, "任务操作会话已失效，未修改工作文件关联"},
        {"chosen", [&] { chooser.pending(QUrl::fromLocalFile(path)); }, "任务操作会话已失效，未修改工作文件关联"},
        {"new operation", [&] { links().openWorkFile("T1", false); }, "任务操作会话已失效，请重新打开核对"},
    };
    for (const Case& c : sessionCases) {
        SCOPED_TRACE(c.name);
        alerts.alerts.clear();
        c.act();
        ASSERT_EQ(alerts.alerts.size(), 1u);
        EXPECT_EQ(alerts.alerts[0].text, c.text);
    }
    // Covers all five cases together: each raised an alert and none sent a command.
    EXPECT_EQ(commandCount(), 0u);
}

TEST_F(WorkFileLinksTest, AFailedOpenIsReported)
{
    const QString path = write("master.psd");
    publish(FileReference::makeWorkLink(QUrl::fromLocalFile(path)));
    // Makes the workspace refuse the open, although the link resolves and the file exists.
    workspace.failure = "没有可以打开此文件的应用。";
    links().openWorkFile("T1", false);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    // The workspace's reason reaches the alert word for word.
    EXPECT_EQ(alerts.alerts[0].text, "没有可以打开此文件的应用。");
}

} // namespace
} // namespace corvane::test
