// The host's work-file requests over real files, a recording workspace and a
// chooser the test answers.

#include "CorvaneIsland/Runtime/HostWorkFileController.h"

#include "island-core/FileReference.h"
#include "platform/Digest.h"
#include "platform/Workspace.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

// Opening stays unfinished until the test calls pendingOpen, which lets it check the state before
// the answer and choose success or failure. Revealing succeeds at once.
class RecordingWorkspace final : public Workspace {
public:
    void open(const QUrl& file, OpenCompletion completion) override
    {
        opened.push_back(file);
        // One completion is held at a time; a further open replaces one that has not been called.
        pendingOpen = std::move(completion);
    }
    std::optional<std::string> reveal(const QUrl& file) override
    {
        revealed.push_back(file);
        return std::nullopt;
    }
    std::vector<QUrl> opened;
    std::vector<QUrl> revealed;
    OpenCompletion pendingOpen;
};

// Stands for a panel that stays up: choose() only stores the completion, and answer() later plays
// the user's choice or, with nullopt, a cancel.
class AnsweringChooser final : public FileChooser {
public:
    void choose(const QString& title, const QString& prompt, std::function<void(std::optional<QUrl>)> completion) override
    {
        this->title = title;
        this->prompt = prompt;
        ++shown;
        pending = std::move(completion);
    }
    void answer(std::optional<QUrl> url)
    {
        // The completion is taken out before it is called, so it could ask for another choice
        // without that one being cleared afterwards. Calling answer() with nothing pending would
        // throw, as the stored function is empty.
        auto call = std::move(pending);
        pending = nullptr;
        call(url);
    }
    QString title;
    QString prompt;
    int shown = 0;
    std::function<void(std::optional<QUrl>)> pending;
};

class HostWorkFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These assertions end the setup at the first failure, so a missing folder or file is
        // reported here and not as a puzzling link error later.
        ASSERT_TRUE(dir.isValid());
        QFile file(dir.path() + "/稿件.psd");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("psd");
        file.close();
    }
    QJsonObject reference(const WorkLink& link) const
    {
        QJsonObject object;
        object.insert("bookmark", QString::fromStdString(base64Encode(link.bookmark.toStdString())));
        object.insert("name", QString::fromStdString(link.name));
        if (link.identity)
            object.insert("identity", QString::fromStdString(*link.identity));
        return object;
    }
    // Meant for requests that finish inside perform(). The callback refers to local variables, so
    // it must not be called after this method has returned.
    HostWorkFileOutcome run(const std::string& action, const std::optional<QJsonObject>& ref)
    {
        std::optional<HostWorkFileOutcome> outcome;
        int calls = 0;
        controller.perform(action, ref, [&](HostWorkFileOutcome o) {
            outcome = std::move(o);
            ++calls;
        });
        // Zero calls are accepted here; the caller then gets a default outcome, and its own
        // expectations have to catch that.
        EXPECT_LE(calls, 1);
        return outcome.value_or(HostWorkFileOutcome{});
    }

    QTemporaryDir dir;
    RecordingWorkspace workspace;
    AnsweringChooser chooser;
    // Declared last because it is built from the workspace and the chooser. Members are destroyed
    // in reverse order, so the controller goes before the two it refers to.
    HostWorkFileController controller{workspace, chooser};
};

TEST_F(HostWorkFileTest, ChoosingLinksTheFileOrCancels)
{
    std::vector<HostWorkFileOutcome> outcomes;
    controller.perform("choose", std::nullopt, [&](HostWorkFileOutcome o) { outcomes.push_back(o); });
    EXPECT_EQ(chooser.title, "关联工作文件");
    EXPECT_EQ(chooser.prompt, "关联文件");
    EXPECT_TRUE(controller.choosing());
    // A second request while the panel shows is refused at once.
    const HostWorkFileOutcome refused = run("choose", std::nullopt);
    EXPECT_EQ(refused.error, std::optional<std::string>("请先完成当前文件选择。"));
    // Still 1: the refused request never reached the chooser, and the first one stays pending to
    // be answered below.
    EXPECT_EQ(chooser.shown, 1);

    chooser.answer(QUrl::fromLocalFile(dir.path() + "/稿件.psd"));
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_TRUE(outcomes[0].result);
    const QJsonObject workFile = outcomes[0].result->value("workFile").toObject();
    EXPECT_EQ(workFile.value("name"), QJsonValue("稿件.psd"));
    EXPECT_TRUE(base64Decode(workFile.value("bookmark").toString().toStdString()));
    EXPECT_TRUE(workFile.contains("identity"));
    EXPECT_FALSE(controller.choosing());

    // "open" without a reference chooses too; cancelling is a result.
    controller.perform("open", std::nullopt, [&](HostWorkFileOutcome o) { outcomes.push_back(o); });
    chooser.answer(std::nullopt);
    ASSERT_EQ(outcomes.size(), 2u);
    // A cancel arrives as a result with "cancelled", not as an error, so the caller can tell it
    // from a failure.
    EXPECT_EQ(outcomes[1].result, std::optional<QJsonObject>(QJsonObject{{"cancelled", true}}));
}

TEST_F(HostWorkFileTest, ChoosingAFolderFailsWithTheLinkError)
{
    std::optional<HostWorkFileOutcome> outcome;
    controller.perform("choose", std::nullopt, [&](HostWorkFileOutcome o) { outcome = o; });
    // The panel hands over the folder like any other choice; the refusal comes when a link is to
    // be made from it.
    chooser.answer(QUrl::fromLocalFile(dir.path()));
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->result);
    EXPECT_EQ(outcome->error, std::optional<std::string>("暂不支持文件夹、应用包或符号链接；请拖入普通文件。"));
}

TEST_F(HostWorkFileTest, InvalidReferencesTouchNothing)
{
    // The rows break one thing each: a bookmark that is not base64, no bookmark, no name, and a
    // name that is not a string. The last two have a well-formed bookmark, so they fail on the
    // name.
    const std::vector<QJsonObject> references = {
        {{"bookmark", "%%%"}, {"name", "a"}},
        {{"name", "a"}},
        {{"bookmark", "AAEC"}},
        {{"bookmark", "AAEC"}, {"name", 3}},
    };
    for (const QJsonObject& ref : references) {
        const HostWorkFileOutcome outcome = run("open", ref);
        EXPECT_EQ(outcome.error, std::optional<std::string>("工作文件引用无效，请重新选择。"));
    }
    EXPECT_TRUE(workspace.opened.empty());
    // A broken reference does not fall back to the panel, whereas a request without a reference
    // does.
    EXPECT_EQ(chooser.shown, 0);
}

TEST_F(HostWorkFileTest, OpenCompletesWhenTheWorkspaceAnswers)
{
    const WorkLink link = FileReference::makeWorkLink(QUrl::fromLocalFile(dir.path() + "/稿件.psd"));
    std::vector<HostWorkFileOutcome> outcomes;
    controller.perform("open", reference(link), [&](HostWorkFileOutcome o) { outcomes.push_back(o); });
    ASSERT_EQ(workspace.opened.size(), 1u);
    EXPECT_EQ(workspace.opened[0], QUrl::fromLocalFile(dir.path() + "/稿件.psd"));
    // Handing the file to the workspace is not yet success; the reply waits for the completion.
    EXPECT_TRUE(outcomes.empty());
    workspace.pendingOpen({});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].result, std::optional<QJsonObject>(QJsonObject{{"opened", true}}));

    controller.perform("open", reference(link), [&](HostWorkFileOutcome o) { outcomes.push_back(o); });
    // The workspace's message is expected to reach the reply unchanged, without its domain or
    // code.
    workspace.pendingOpen(Error(std::string(kWorkspaceErrorDomain), Workspace::kOpenFailed, "没有可以打开此文件的应用。"));
    EXPECT_EQ(outcomes[1].error, std::optional<std::string>("没有可以打开此文件的应用。"));
}

TEST_F(HostWorkFileTest, RevealAfterARenameRepliesWithTheNewLink)
{
    const WorkLink link = FileReference::makeWorkLink(QUrl::fromLocalFile(dir.path() + "/稿件.psd"));
    // Renaming after the link was made leaves its stored name outdated, so the file has to be
    // found through the rest of the link.
    ASSERT_TRUE(QFile::rename(dir.path() + "/稿件.psd", dir.path() + "/终稿.psd"));
    const QJsonObject ref = reference(link);
    const HostWorkFileOutcome outcome = run("reveal", ref);
    ASSERT_TRUE(outcome.result) << outcome.error.value_or("");
    EXPECT_EQ(workspace.revealed, std::vector<QUrl>{QUrl::fromLocalFile(dir.path() + "/终稿.psd")});
    EXPECT_EQ(outcome.result->value("opened"), QJsonValue(true));
    EXPECT_EQ(outcome.result->value("workFile").toObject().value("name"), QJsonValue("终稿.psd"));
    // The reply names the bookmark it started from, so the receiver can tell which stored link the
    // new one replaces.
    EXPECT_EQ(outcome.result->value("previousBookmark"), ref.value("bookmark"));
}

TEST_F(HostWorkFileTest, AMissingFileFailsWithTheResolutionError)
{
    const WorkLink link = FileReference::makeWorkLink(QUrl::fromLocalFile(dir.path() + "/稿件.psd"));
    ASSERT_TRUE(QFile::remove(dir.path() + "/稿件.psd"));
    const HostWorkFileOutcome outcome = run("open", reference(link));
    EXPECT_FALSE(outcome.result);
    ASSERT_TRUE(outcome.error);
    // Only the presence of a message is checked, not its wording.
    EXPECT_FALSE(outcome.error->empty());
    EXPECT_TRUE(workspace.opened.empty());
}

} // namespace
} // namespace corvane::test
