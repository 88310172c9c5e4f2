// The host's attachment and version operations over a real store: imports off
// the main thread and their replay, resolving and opening files through the
// desktop's default applications, the version actions with their parameter
// limits, the Trash move with its identity check, and the text search.
//
// The data home of each test is its own folder, so the default applications
// the desktop layer finds are the test's own; the store's Trash is the
// fixture's, in that folder too.

#include "CorvaneCaptureComponent/Component/tests/HostOperationsFixture.h"
#include "CorvaneCaptureComponent/TaskStore/tests/StoreTestSupport.h"

#include "CorvaneCaptureComponent/Component/ComponentHostText.h"
#include "CorvaneCaptureComponent/TaskStore/AttachmentOpener.h"

#include "platform/Uuid.h"

#include <QJsonArray>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

// Expected for an unknown capture, for a file id the capture doesn't have, and for a version
// action that comes without its capture or its action.
const char* const kMissing = "截图记录不存在或已撤销。";

// Adds a default-application setup and short forms of the attachment calls. version(),
// fileParams() and attachmentIDs() work on m_capture, so a test sets it first, either through
// captureWithFile() or with importOne().
class ComponentHostAttachmentsTest : public HostOperationsFixture {
protected:
    // The base comes first, since it checks the temporary folder that all these paths lie in. Both
    // variables are in place before a test calls make().
    void SetUp() override
    {
        HostOperationsFixture::SetUp();
        fs::create_directories(path("home/applications"));
        fs::create_directories(path("config"));
        m_dataHome.emplace("XDG_DATA_HOME", path("home"));
        m_configHome.emplace("XDG_CONFIG_HOME", path("config"));
    }
    // Put back when the fixture goes, before the next test's.
    std::optional<store_test::ScopedEnvironment> m_dataHome;
    // Optional, so the change of the environment starts in SetUp(), once the folder it names
    // exists.
    std::optional<store_test::ScopedEnvironment> m_configHome;

    // Holds an answer together with the number of times it came, so a test can tell no answer, one
    // answer and a repeated one apart.
    struct Imported {
        std::optional<CorvaneComponent::AttachmentImportOutcome> outcome;
        std::optional<Error> failure;
        int calls = 0;

        void take(const Result<CorvaneComponent::AttachmentImportOutcome>& answer)
        {
            if (answer)
                outcome = *answer;
            else
                failure = answer.error();
            ++calls;
        }
        std::string failureText() const { return failure ? failure->text() : "(no failure)"; }
    };

    // Imports files into the capture and waits for the answer.
    Imported import(const std::string& captureID, const std::vector<std::string>& files,
                    const std::string& operationID)
    {
        // The completion writes into this local, so the event loop runs until the count leaves
        // zero and the result is returned after that.
        Imported result;
        m_component->attachments().add({.captureID = captureID, .files = files, .operationID = operationID},
                                        [&result](const auto& answer) { result.take(answer); });
        EXPECT_TRUE(spin([&] { return result.calls > 0; }));
        return result;
    }

    // A capture with one imported file beside its screenshot; returns the file's id.
    std::string captureWithFile(const std::string& name = "brief.txt", const std::string& bytes = "需求说明\n")
    {
        m_capture = importOne();
        writeText(path(name), bytes);
        // A fresh operation id makes this a new import and not a replay of an earlier one.
        const Imported result = import(m_capture, {path(name)}, newUuid());
        EXPECT_TRUE(result.outcome);
        // On failure the test goes on with an empty id instead of reading an outcome that isn't
        // there.
        return result.outcome ? result.outcome->importedAttachmentIDs.at(0) : std::string();
    }

    // Both keys are written over whatever params holds, so a test can't set another capture this
    // way; those cases call editVersion() directly.
    QJsonObject version(const std::string& action, QJsonObject params = {})
    {
        params["captureID"] = QString::fromStdString(m_capture);
        params["action"] = QString::fromStdString(action);
        return m_component->attachments().editVersion(params);
    }

    std::string versionFailure(const std::string& action, QJsonObject params = {})
    {
        return failureOf([&] { version(action, params); });
    }

    // The owner goes in under its own key, beside the captureID that version() adds; here both
    // name the same capture.
    QJsonObject fileParams(const std::string& attachmentID)
    {
        return {{"ownerCaptureID", QString::fromStdString(m_capture)},
                {"attachmentID", QString::fromStdString(attachmentID)}};
    }

    // Goes through the batches of the whole record, so the screenshot counts too: a capture with
    // one imported file gives two ids.
    std::vector<std::string> attachmentIDs()
    {
        std::vector<std::string> ids;
        for (const TaskBatch& batch : record(m_capture).batches) {
            for (const TaskAttachment& attachment : batch.attachments)
                ids.push_back(attachment.id);
        }
        return ids;
    }

    std::string m_capture;
};

// Covers the two ways an import can answer, at once for a refusal and through the event loop for
// real work, and then what a repeated operation id does.
TEST_F(ComponentHostAttachmentsTest, ImportRunsOffTheMainThreadAndReplays)
{
    make();
    // A refusal answers at once, before any background work.
    Imported refused;
    m_component->attachments().add({.captureID = newUuid(), .operationID = newUuid()},
                                    [&](const auto& answer) { refused.take(answer); });
    ASSERT_EQ(refused.calls, 1);
    EXPECT_EQ(refused.failureText(), kMissing);

    m_capture = importOne();
    writeText(path("a.txt"), "甲");
    writeText(path("b.txt"), "乙");
    const std::string operation = newUuid();
    // Forgets the change that came with the screenshot, so the count inside the completion is
    // about this import.
    m_changes.clear();
    Imported first;
    // The third path is never written. A file that can't be read doesn't stop the others: two ids
    // come back, with one failure that names the path.
    m_component->attachments().add({.captureID = m_capture,
                                     .files = {path("a.txt"), path("b.txt"), path("missing.txt")},
                                     .operationID = operation},
                                    [&](const auto& answer) {
                                        // The change is announced before the answer.
                                        EXPECT_EQ(m_changes.size(), 1u);
                                        first.take(answer);
                                    });
    // The event loop hasn't run since add(), so an answer here would mean that the work was done
    // inside the call.
    EXPECT_EQ(first.calls, 0);
    ASSERT_TRUE(spin([&] { return first.calls > 0; }));
    ASSERT_TRUE(first.outcome) << first.failureText();
    EXPECT_EQ(first.outcome->operationID, operation);
    EXPECT_EQ(first.outcome->anchorCaptureID, m_capture);
    EXPECT_EQ(first.outcome->importedAttachmentIDs.size(), 2u);
    EXPECT_EQ(first.outcome->failures.size(), 1u);
    EXPECT_EQ(first.outcome->failedPaths, std::vector<std::string>{path("missing.txt")});
    // The screenshot and the two files that could be read.
    EXPECT_EQ(attachmentIDs().size(), 3u);

    // The same operation and files answer the same outcome; other files are refused.
    const Imported again = import(m_capture, {path("a.txt"), path("b.txt"), path("missing.txt")}, operation);
    // A replay repeats the stored outcome, failure included, and adds nothing: the ids are the
    // same as before and the capture still has three attachments.
    ASSERT_TRUE(again.outcome);
    EXPECT_EQ(again.outcome->importedAttachmentIDs, first.outcome->importedAttachmentIDs);
    EXPECT_EQ(again.outcome->failures, first.outcome->failures);
    EXPECT_EQ(attachmentIDs().size(), 3u);
    // One of the original three files is not enough; the list must match the one the operation was
    // first used with.
    const Imported other = import(m_capture, {path("a.txt")}, operation);
    EXPECT_FALSE(other.outcome);
    // Looks for the sentence inside the text, since the failure may say more around it.
    EXPECT_NE(other.failureText().find("附件操作编号已用于不同文件，请重新投递"), std::string::npos);
}

// A host that is waiting for an import gets its answer even if the component is destroyed in
// between.
TEST_F(ComponentHostAttachmentsTest, ImportStillAnswersWhenTheComponentGoes)
{
    make();
    m_capture = importOne();
    writeText(path("a.txt"), "甲");
    // Declared outside the component's life, because the completion writes to it after the
    // component is gone.
    Imported result;
    m_component->attachments().add({.captureID = m_capture, .files = {path("a.txt")}, .operationID = newUuid()},
                                    [&](const auto& answer) { result.take(answer); });
    m_component.reset(); // waits for the import, which then answers on the main queue
    // The answer is queued on the application's event loop, which goes on working without the
    // component.
    ASSERT_TRUE(spin([&] { return result.calls > 0; }));
    EXPECT_EQ(result.calls, 1);
    EXPECT_TRUE(result.outcome);
}

// A path is handed out when the capture exists, the file belongs to it and the stored entry is
// still a regular file.
TEST_F(ComponentHostAttachmentsTest, ResolvesFilesOfTheTaskOnly)
{
    make();
    const std::string file = captureWithFile();
    const std::string resolved = m_component->attachments().resolve(m_capture, file);
    // Searching backwards from position 0 can match at the very start alone, so this tests that
    // the path begins with the capture's attachment folder.
    EXPECT_EQ(resolved.rfind(m_root + "/Tasks/" + m_capture + "/attachments/", 0), 0u) << resolved;
    EXPECT_TRUE(fs::is_regular_file(resolved));
    const std::string screenshot = record(m_capture).originalAttachment()->id;
    EXPECT_TRUE(fs::is_regular_file(m_component->attachments().resolve(m_capture, screenshot)));

    // An unknown file in a known capture and a known file under an unknown capture get the same
    // message.
    EXPECT_EQ(failureOf([&] { m_component->attachments().resolve(m_capture, newUuid()); }), kMissing);
    EXPECT_EQ(failureOf([&] { m_component->attachments().resolve(newUuid(), file); }), kMissing);
    // A file replaced by a link is not handed out.
    fs::remove(resolved);
    // The link leads to a file with the very bytes that were imported, so it is the link that is
    // refused and not a change of content.
    fs::create_symlink(path("brief.txt"), resolved);
    EXPECT_EQ(failureOf([&] { m_component->attachments().resolve(m_capture, file); }),
              "附件位置已变化或包含不安全的链接，请重新添加可信文件。");
}

// Runs the desktop's real lookup against a folder of the test's own, with one type that has an
// application and one that has none.
TEST_F(ComponentHostAttachmentsTest, OpensWithTheDefaultApplicationOnTheMainQueue)
{
    // Has to be set before make(), which applies it to the services just before it builds the
    // component.
    m_adjust = [](CorvaneComponent::Services& services, CorvaneComponent::Configuration&) {
        services.attachmentOpener = TimelineAttachmentOpener::system();
    };
    make();
    const std::string file = captureWithFile("note.txt", "plain text\n");
    // The length is given because the bytes include a zero; without it the string would end after
    // three of the five.
    const std::string blob = [&] {
        writeText(path("blob.corvane-unknown"), std::string("\x01\x02\x03\x00\xff", 5));
        return import(m_capture, {path("blob.corvane-unknown")}, newUuid()).outcome->importedAttachmentIDs.at(0);
    }();
    // The desktop's default for plain text writes the file it got into a FIFO.
    const std::string fifo = path("got");
    // The pipe makes the test wait for the viewer without polling: the viewer can't finish writing
    // until the test reads, and the test can't read until the viewer has opened its end.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    writeText(path("viewer.sh"), "#!/bin/sh\nprintf '%s' \"$1\" > '" + fifo + "'\n", true);
    // The entry makes the script known as a viewer for plain text, and %f hands it one file path
    // as its first argument.
    writeText(path("home/applications/corvane-test-viewer.desktop"),
              "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" + path("viewer.sh")
                  + " %f\nMimeType=text/plain;\n");
    // Names the viewer as the default for the type, so the choice doesn't rest on the order in
    // which applications are found.
    writeText(path("config/mimeapps.list"), "[Default Applications]\ntext/plain=corvane-test-viewer.desktop\n");

    struct Opened {
        int calls = 0;
        std::optional<Error> failure;

        void take(const Result<void>& answer)
        {
            if (!answer)
                failure = answer.error();
            ++calls;
        }
    };
    Opened opened;
    m_component->attachments().open(m_capture, m_capture, file,
                                        [&](const Result<void>& answer) { opened.take(answer); });
    EXPECT_EQ(opened.calls, 0);
    ASSERT_TRUE(spin([&] { return opened.calls > 0; }));
    // The text after << is evaluated on failure alone, and then there is a failure to read.
    EXPECT_FALSE(opened.failure) << opened.failure->text();
    // Opening blocks until the viewer has the pipe open. It writes no newline, so getline() ends
    // when it closes its end.
    std::ifstream got(fifo);
    std::string handed;
    std::getline(got, handed);
    // The viewer gets the stored copy in the task's folder, not the file the import was made from.
    EXPECT_EQ(handed, m_component->attachments().resolve(m_capture, file));

    // A file no application opens is still a valid request, so the failure arrives later through
    // the completion and nothing is thrown.
    Opened none;
    m_component->attachments().open(m_capture, m_capture, blob,
                                        [&](const Result<void>& answer) { none.take(answer); });
    EXPECT_EQ(none.calls, 0);
    ASSERT_TRUE(spin([&] { return none.calls > 0; }));
    ASSERT_TRUE(none.failure);
    EXPECT_EQ(*none.failure, TimelineAttachmentOpenError(TimelineAttachmentOpenError::Case::noApplication));
    EXPECT_EQ(none.failure->diagnosticCode(), "ATTACHMENT_NO_APP");

    // A file outside the task's timeline is refused at once; the completion never runs.
    int later = 0;
    // Here the request itself is wrong and the error is thrown from the call, with a code
    // different from the one for a missing application.
    try {
        m_component->attachments().open(m_capture, m_capture, newUuid(), [&](const Result<void>&) { ++later; });
        ADD_FAILURE() << "opened an unknown file";
    } catch (const TimelineAttachmentOpenError& error) {
        EXPECT_STREQ(error.diagnosticCode(), "ATTACHMENT_NOT_IN_TASK");
    }
    EXPECT_EQ(later, 0);
}

// Takes one version through its life, from creation over renaming to deletion, and counts the
// announced changes along the way.
TEST_F(ComponentHostAttachmentsTest, VersionActionsAndTheirParameters)
{
    make();
    captureWithFile();
    // The next three calls show the order of the checks. A missing capture or action is refused
    // first; then an unknown capture is refused although its action is unknown too. The action
    // gets its own message once the capture is found.
    EXPECT_EQ(failureOf([&] { m_component->attachments().editVersion({{"action", "create"}}); }), kMissing);
    EXPECT_EQ(failureOf([&] {
                  m_component->attachments().editVersion({{"captureID", QString::fromStdString(m_capture)}});
              }),
              kMissing);
    EXPECT_EQ(failureOf([&] {
                  m_component->attachments().editVersion(
                      {{"captureID", QString::fromStdString(newUuid())}, {"action", "explode"}});
              }),
              kMissing);
    EXPECT_EQ(versionFailure("explode"), invalidRecord("不支持的版本操作"));

    m_changes.clear();
    const QJsonObject created = version("create");
    const std::string versionID = created.value("versionID").toString().toStdString();
    EXPECT_TRUE(isUuid(versionID)) << versionID;
    EXPECT_EQ(m_changes.size(), 1u);

    // Gives the current name and revision, which a later rename sends back as its baseline.
    // Looking is not a change, so the count stays at one.
    const QJsonObject intent = version("inspectRename", {{"versionID", QString::fromStdString(versionID)}});
    EXPECT_EQ(intent.value("name"), intent.value("expectedName"));
    EXPECT_FALSE(intent.value("name").toString().isEmpty());
    EXPECT_EQ(intent.value("expectedRevision").toInteger(), revision());
    EXPECT_EQ(m_changes.size(), 1u);

    // Required texts: 1 to 256 characters (a character may be several bytes).
    const std::string bad = invalidRecord("版本操作参数无效");
    // The two long ids mark the limit. With 257 characters the parameter is refused; with 256,
    // which is 768 bytes in UTF-8, it passes and the call fails later because no such version
    // exists.
    EXPECT_EQ(versionFailure("inspectRename", {{"versionID", QString(257, QChar(u'版'))}}), bad);
    EXPECT_EQ(versionFailure("inspectRename", {{"versionID", ""}}), bad);
    EXPECT_EQ(versionFailure("inspectRename", {{"versionID", 7}}), bad);
    EXPECT_EQ(versionFailure("inspectRename", {}), bad);
    EXPECT_EQ(versionFailure("inspectRename", {{"versionID", QString(256, QChar(u'版'))}}),
              invalidRecord("版本已不存在，请重新打开核对"));

    // A rename to the current name changes nothing but is still announced.
    const QJsonObject same = version("rename", {{"versionID", QString::fromStdString(versionID)},
                                                {"name", intent.value("name")},
                                                {"expectedName", intent.value("expectedName")},
                                                {"expectedRevision", intent.value("expectedRevision")}});
    EXPECT_EQ(same.value("changed"), false);
    EXPECT_EQ(same.value("currentNameMatches"), true);
    // One change from creating and one from this rename, although the name stayed the same.
    EXPECT_EQ(m_changes.size(), 2u);
    // A new name without the expected name and revision is refused, so a rename can't overwrite a
    // state the caller hasn't seen.
    EXPECT_EQ(versionFailure("rename", {{"versionID", QString::fromStdString(versionID)}, {"name", "终稿"}}),
              invalidRecord("版本改名缺少原始基线，请重新打开核对"));
    // The revision has to be a number; sent as text it counts as absent and gives the same
    // refusal.
    EXPECT_EQ(versionFailure("rename", {{"versionID", QString::fromStdString(versionID)},
                                        {"name", "终稿"},
                                        {"expectedName", intent.value("name")},
                                        {"expectedRevision", "1"}}),
              invalidRecord("版本改名缺少原始基线，请重新打开核对"));
    // The revision from the first inspection is still accepted, although a rename to the same name
    // came in between.
    const QJsonObject renamed = version("rename", {{"versionID", QString::fromStdString(versionID)},
                                                   {"name", "终稿"},
                                                   {"expectedName", intent.value("name")},
                                                   {"expectedRevision", intent.value("expectedRevision")}});
    EXPECT_EQ(renamed.value("changed"), true);

    // Deleting needs the list of files the caller expects in the version. An empty list is a valid
    // confirmation for this empty version; leaving the key out is not.
    EXPECT_EQ(versionFailure("delete", {{"versionID", QString::fromStdString(versionID)}}),
              invalidRecord("缺少版本附件确认"));
    EXPECT_EQ(version("delete", {{"versionID", QString::fromStdString(versionID)}, {"expectedAttachmentIDs", QJsonArray{}}}),
              QJsonObject());
    // Asking for it once more shows that the version is really gone.
    EXPECT_EQ(versionFailure("inspectRename", {{"versionID", QString::fromStdString(versionID)}}),
              invalidRecord("版本已不存在，请重新打开核对"));
}

// The same file is moved into a version, marked as final, unmarked and at last removed; the
// screenshot can't be removed at all.
TEST_F(ComponentHostAttachmentsTest, FileActionsRemoveMoveAndMarkFinal)
{
    make();
    const std::string file = captureWithFile();
    const std::string screenshot = record(m_capture).originalAttachment()->id;

    const std::string versionID = version("create").value("versionID").toString().toStdString();
    QJsonObject move = fileParams(file);
    move["versionID"] = QString::fromStdString(versionID);
    EXPECT_EQ(version("move", move), QJsonObject());

    QJsonObject mark = fileParams(file);
    mark["value"] = true;
    version("final", mark);
    // Reads the mark straight from the stored layouts, where a file's key is its capture and its
    // own id joined by "|". No layouts or no entry means not final. Each call opens and ends its
    // own transaction, so version() can write between two calls.
    auto isFinal = [&] {
        auto lock = m_component->store().transaction();
        const auto& layouts = lock.state().attachmentVersionLayouts;
        if (!layouts)
            return false;
        for (const auto& [scope, layout] : *layouts) {
            if (layout.finalAttachments && layout.finalAttachments->count(m_capture + "|" + file))
                return layout.finalAttachments->at(m_capture + "|" + file);
        }
        return false;
    };
    EXPECT_TRUE(isFinal());
    // Another type is refused and leaves the mark: "true" as text once cleared it.
    for (const QJsonValue& wrong : {QJsonValue("true"), QJsonValue(1), QJsonValue(QJsonObject())}) {
        mark["value"] = wrong;
        EXPECT_EQ(versionFailure("final", mark), "参数类型无效：value");
        EXPECT_TRUE(isFinal());
    }
    // Without "value" (or with null) the mark is cleared.
    version("final", fileParams(file));
    EXPECT_FALSE(isFinal());

    m_changes.clear();
    // The refusal comes before any change, so nothing is announced and the screenshot is still
    // there for the check below.
    EXPECT_EQ(versionFailure("remove", fileParams(screenshot)), invalidRecord("来源截图保留在原始记录中"));
    EXPECT_TRUE(m_changes.empty());
    EXPECT_EQ(version("remove", fileParams(file)), QJsonObject());
    // With the file gone, the screenshot is the one attachment left, and the removal was announced
    // once.
    EXPECT_EQ(attachmentIDs(), std::vector<std::string>{screenshot});
    EXPECT_EQ(m_changes.size(), 1u);
}

// Inspecting gives an identity of the file, and moving it to the Trash asks for that identity
// back, so the file that goes is the one that was looked at.
TEST_F(ComponentHostAttachmentsTest, RevealAndTrashCheckTheFileFirst)
{
    std::vector<std::string> revealed;
    std::optional<std::string> revealFailure;
    m_adjust = [&](CorvaneComponent::Services& services, CorvaneComponent::Configuration&) {
        // An empty result means success and a text is the failure. The locals are captured by
        // reference, so setting revealFailure later also affects the component already built.
        services.revealInFileManager = [&](const std::string& at) -> std::optional<std::string> {
            if (revealFailure)
                return revealFailure;
            revealed.push_back(at);
            return std::nullopt;
        };
    };
    make();
    const std::string file = captureWithFile();
    // Resolved while the file is still in place, to have its path for the checks after it has
    // moved.
    const std::string stored = m_component->attachments().resolve(m_capture, file);
    m_changes.clear();
    EXPECT_EQ(version("reveal", fileParams(file)), QJsonObject());
    EXPECT_EQ(revealed, std::vector<std::string>{stored});
    EXPECT_TRUE(m_changes.empty());
    // A file manager that could not show it is said so.
    revealFailure = "无法显示";
    EXPECT_EQ(versionFailure("reveal", fileParams(file)), "无法显示");

    const QJsonObject inspected = version("inspectTrash", fileParams(file));
    EXPECT_EQ(inspected.value("path").toString().toStdString(), stored);
    EXPECT_EQ(inspected.value("external"), false);
    // The length is all that is checked here; the value is treated as opaque and handed back as it
    // came.
    EXPECT_EQ(inspected.value("identity").toString().size(), 64);
    EXPECT_TRUE(m_changes.empty());

    // The file changed since it was inspected: it stays, and so does its record.
    {
        // Removing and writing anew puts a different file with other content at the same path,
        // which the path alone wouldn't reveal.
        fs::remove(stored);
        std::ofstream(stored) << "另一个文件";
    }
    QJsonObject trash = fileParams(file);
    trash["expectedIdentity"] = inspected.value("identity");
    EXPECT_EQ(versionFailure("trash", trash), invalidRecord("附件文件已变化，请重新核对"));
    EXPECT_TRUE(fs::exists(stored));
    // The file and the screenshot are both still recorded, and the refusal announced nothing.
    EXPECT_EQ(attachmentIDs().size(), 2u);
    EXPECT_TRUE(m_changes.empty());

    // Inspecting again gives the identity of the new file, and with it the same request goes
    // through.
    trash["expectedIdentity"] = version("inspectTrash", fileParams(file)).value("identity");
    EXPECT_EQ(version("trash", trash), QJsonObject());
    EXPECT_FALSE(fs::exists(stored));
    // The record goes along with the file; the screenshot stays.
    EXPECT_EQ(attachmentIDs().size(), 1u);
    EXPECT_EQ(m_changes.size(), 1u);
    // In the component's Trash, with its information file.
    const std::string name = fs::path(stored).filename().string();
    // The name is unchanged because the Trash belongs to this test and holds no other file of that
    // name.
    EXPECT_TRUE(fs::exists(m_trash->homeTrash() + "/files/" + name)) << name;
    EXPECT_TRUE(fs::exists(m_trash->homeTrash() + "/info/" + name + ".trashinfo")) << name;
}

TEST_F(ComponentHostAttachmentsTest, SearchAndClosedRefusals)
{
    make();
    m_capture = importOne();
    const QJsonObject found = m_component->attachments().searchOCR("海报");
    // Qt returns the keys of an object in sorted order, so the list can be compared as it stands.
    EXPECT_EQ(found.keys(), (QStringList{"captureIDs", "revision", "storeID"}));
    EXPECT_TRUE(found.contains("storeID"));
    EXPECT_TRUE(found.value("captureIDs").isArray());
    {
        // The store is read in a block of its own, so the transaction is over before the component
        // is closed.
        auto transaction = m_component->store().read();
        EXPECT_EQ(found.value("storeID").toString().toStdString(), *transaction.state().storeID);
        // The default of -1 makes a revision that is missing or not a number fail the comparison.
        EXPECT_EQ(found.value("revision").toInteger(-1), *transaction.state().snapshotRevision);
    }

    bool closed = false;
    m_component->close([&](bool done) { closed = done; });
    ASSERT_TRUE(closed);
    const char* const kClosed = "组件正在关闭或已经关闭。";
    // The closed check comes before the arguments are looked at: neither the file id "x" nor the
    // empty completion passed to open() changes the message.
    EXPECT_EQ(failureOf([&] { m_component->attachments().searchOCR("海报"); }), kClosed);
    EXPECT_EQ(failureOf([&] { m_component->catalog().presentation(); }), kClosed);
    EXPECT_EQ(failureOf([&] { m_component->attachments().resolve(m_capture, "x"); }), kClosed);
    EXPECT_EQ(versionFailure("create"), kClosed);
    EXPECT_EQ(failureOf([&] { m_component->attachments().open(m_capture, m_capture, "x", nullptr); }), kClosed);
    Imported refused;
    // Unlike the calls above, add() doesn't throw its refusal; it reports it through the
    // completion, once and before it returns.
    m_component->attachments().add({.captureID = m_capture, .operationID = newUuid()},
                                    [&](const auto& answer) { refused.take(answer); });
    EXPECT_EQ(refused.calls, 1);
    EXPECT_EQ(refused.failureText(), kClosed);
}

} // namespace
} // namespace corvane::test
