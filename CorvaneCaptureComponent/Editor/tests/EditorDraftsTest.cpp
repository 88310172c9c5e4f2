// Drafts: their names, their durable writing, when they go, and the offer to
// the page — including a draft left by a process killed with SIGKILL.

#include "CorvaneCaptureComponent/Editor/tests/EditorWindowFixture.h"

#include "platform/Digest.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

extern char** environ;

namespace corvane {
namespace {

using namespace editor_test;

class DraftTest : public EditorWindowTest {};

TEST_F(DraftTest, OneFileATaskNamedByTheDigestOfItsID)
{
    const std::string other = s.addCapture();
    EXPECT_EQ(editor->drafts().url(s.taskID()), s.root() + "/EditorDrafts/" + sha256Hex(s.taskID()) + ".json");
    EXPECT_NE(editor->drafts().url(s.taskID()), editor->drafts().url(other));
    EXPECT_EQ(editor->drafts().url(s.taskID()), editor->drafts().url(s.taskID()));
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    // Written with sorted keys, compact, as the page gave it.
    const QJsonObject input{{"taskID", QString::fromStdString(s.taskID())}, {"revision", 2}, {"dirty", true},
                            {"fields", QJsonObject{{"title", "草稿"}}}, {"assignments", QJsonArray{}}};
    editor->drafts().retain(input);
    EXPECT_EQ(readBytes(editor->drafts().url(s.taskID())), QJsonDocument(input).toJson(QJsonDocument::Compact).toStdString());
    EXPECT_FALSE(std::filesystem::exists(editor->drafts().url(s.taskID()) + ".tmp"));

    // Refusals: no text task id, a task the store does not hold.
    const std::string refusal = "任务记录无法安全读取，原文件已保留：截图已不存在，草稿未写入";
    for (const QJsonObject& bad : {QJsonObject{{"revision", 1}}, QJsonObject{{"taskID", 7}},
                                   QJsonObject{{"taskID", QString::fromStdString(newUuid())}}})
        EXPECT_EQ(store_test::whatOf<TaskStoreError>([&] { editor->drafts().retain(bad); }), refusal);

    // Removal never fails, also when there is nothing to remove.
    editor->drafts().clear(s.taskID());
    editor->drafts().clear(s.taskID());
    EXPECT_FALSE(std::filesystem::exists(editor->drafts().url(s.taskID())));

    // A drafts folder replaced by a link: nothing is written, read or
    // removed where it points.
    const std::string elsewhere = s.dir() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    const std::string planted = elsewhere + "/" + sha256Hex(s.taskID()) + ".json";
    writeBytes(planted, "{\"taskID\":\"planted\"}");
    std::filesystem::remove_all(s.root() + "/EditorDrafts");
    std::filesystem::create_directory_symlink(elsewhere, s.root() + "/EditorDrafts");
    EXPECT_THROW(editor->drafts().retain(input), std::exception);
    editor->drafts().clear(s.taskID());
    EXPECT_EQ(readBytes(planted), "{\"taskID\":\"planted\"}");
    open(s.taskID());
    settle();
    EXPECT_TRUE(messages("recoverDraft").empty());
}

TEST_F(DraftTest, AFailedSaveKeepsTheDraftAndTheNextOpeningOffersIt)
{
    open(s.taskID());
    type("title", QStringLiteral("没保存上的标题"));
    // The recognised title changes behind the page: its save is refused.
    TaskRecord changed = stored();
    changed.title = "后台改过的标题";
    s.store().update(changed, std::set<std::string>{"title"}, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_FALSE(closeEditor());
    ASSERT_TRUE(std::filesystem::exists(editor->drafts().url(s.taskID())));

    // The window stays with the input; a reopening elsewhere offers the draft
    // right after the task.
    EditorWindowTest::TearDown();
    SetUp();
    open(s.taskID());
    ASSERT_TRUE(spinUntil([&] { return !messages("recoverDraft").empty(); }));
    const QJsonArray seen = pageMessages(view());
    EXPECT_EQ(seen[0].toObject().value("type"), "task");
    EXPECT_EQ(seen[1].toObject().value("type"), "importFailures");
    EXPECT_EQ(seen[2].toObject().value("type"), "recoverDraft");
    const QJsonObject payload = seen[2].toObject().value("payload").toObject();
    EXPECT_EQ(payload.value("fields").toObject().value("title").toString(), QStringLiteral("没保存上的标题"));
    EXPECT_TRUE(payload.value("dirty").toBool());

    // The user takes it back; the next save succeeds and removes it.
    evaluate(view(), QStringLiteral("document.getElementById('draftRestore').click(); true"));
    EXPECT_EQ(evaluate(view(), QStringLiteral("document.getElementById('f-title').value")).toString(),
              QStringLiteral("没保存上的标题"));
    EXPECT_TRUE(closeEditor());
    EXPECT_EQ(stored().title, "没保存上的标题");
    EXPECT_FALSE(std::filesystem::exists(editor->drafts().url(s.taskID())));
}

TEST_F(DraftTest, OnlyAnObjectIsOffered)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool offered;
    };
    const Case cases[] = {
        {"an object", "{\"taskID\":\"x\",\"fields\":{}}", true},
        {"an array", "[1,2]", false},
        {"broken", "{\"taskID\":", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        writeBytes(editor->drafts().url(s.taskID()), c.bytes);
        open(s.taskID());
        settle();
        EXPECT_EQ(messages("recoverDraft").size(), c.offered ? 1u : 0u) << c.name;
        EXPECT_TRUE(std::filesystem::exists(editor->drafts().url(s.taskID()))) << c.name << ": offering keeps the file";
        editor->drafts().clear(s.taskID()); // so the close saves nothing it should not
        ASSERT_TRUE(closeEditor()) << c.name;
    }
}

TEST_F(DraftTest, ADraftSurvivesAProcessKilledWithSigkill)
{
    const std::string ready = s.dir() / "child-ready";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> args{self, "--draft-child", s.root(), s.taskID(), ready};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    // The child writes its ready file once its save failed after the draft was written.
    const bool childReady = spinUntil([&] {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            ADD_FAILURE() << "the child ended early with status " << status;
            child = 0;
            return true;
        }
        return std::filesystem::exists(ready);
    });
    ASSERT_TRUE(childReady);
    ASSERT_NE(child, 0);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // A new process opens the store again and is offered what the killed one held.
    editor.reset();
    s.capture().reopen();
    SetUp();
    open(s.taskID());
    ASSERT_TRUE(spinUntil([&] { return !messages("recoverDraft").empty(); }));
    const QJsonObject payload = messages("recoverDraft").front().value("payload").toObject();
    EXPECT_EQ(payload.value("taskID").toString().toStdString(), s.taskID());
    EXPECT_EQ(payload.value("fields").toObject().value("title").toString(), QStringLiteral("崩溃前输入的标题"));
    EXPECT_EQ(stored().title, "后台改过的标题");
}

} // namespace
} // namespace corvane
