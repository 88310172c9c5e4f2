// The editor's "task" message over a real store: a golden message of a task
// with a screenshot, an image and a document in two versions, and the rules
// for previews, the chosen version, the anchor and import failures.

#include "CorvaneCaptureComponent/Editor/EditorTaskSnapshot.h"
#include "tests/support/ScopedEnvironment.h"

#include "CorvaneCaptureComponent/TaskStore/tests/CaptureTestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdlib>
#include <filesystem>

namespace corvane {
namespace {

using namespace store_test;
namespace fs = std::filesystem;

// Fixed identifiers keep these parts of the golden message the same on every run. Those the store
// makes itself are replaced by normalized instead.
const std::string kTask = "11111111-2222-4333-8444-555555555555";
const std::string kImage = "AAAAAAAA-0000-4000-8000-000000000001";
const std::string kDocument = "AAAAAAAA-0000-4000-8000-000000000002";
const QString kPresentation = "0C0FFEE0-0000-4000-8000-0000000000AB";

// A store with one task whose first batch holds three attachments: the screenshot from the
// capture, then an image and a document. Each test builds its own, so changes to the files do not
// carry over.
struct SnapshotStore {
    SnapshotStore()
    {
        task = s.capture(kCaptureTime, kTask);
        // The record is edited as a copy and takes effect only when it is put back into the state
        // at the end of the change.
        s.change([&](AssignmentState& next) {
            TaskRecord r = next.records.at(kTask);
            r.title = "春季海报";
            r.brief = "主视觉";
            r.size = "1080x1920";
            r.sourceFieldVersions = std::map<std::string, std::int64_t>{{"title", 2}};
            // Adds the record and writes a matching file at its relative path, such as
            // attachments/, the id, a dash and Poster.PNG. The file holds just its own name, so
            // previews here cannot depend on real image data.
            const auto add = [&](const std::string& id, const std::string& name) {
                TaskAttachment a;
                a.id = id;
                a.name = name;
                a.relativePath = "attachments/" + id + "-" + name;
                a.addedAt = "2026-03-01T08:20:00.000Z";
                r.batches.front().attachments.push_back(a);
                writeBytes(s.taskFolder(kTask) + "/" + a.relativePath, name);
            };
            add(kImage, "Poster.PNG");
            add(kDocument, "brief.pdf");
            next.records.insert_or_assign(kTask, r);
        });
        // The capture's own screenshot was in the batch before the two additions were appended, so
        // it is still the first.
        shot = s.store().task(kTask)->batches.front().attachments.front().id;
        batch = s.store().task(kTask)->batches.front().id;
    }

    // Fills in the task, presentation, host and appearance, overwriting whatever the caller set
    // there. The input is taken by value, so a test can reuse its own copy for a second build.
    EditorSnapshot build(EditorSnapshotInput input = {})
    {
        input.taskID = kTask;
        input.presentationID = kPresentation;
        input.host = &host;
        input.appearance = host.resolvedAppearance;
        // The guard is held until the function returns, so the state that read hands over stays
        // covered by the transaction while the snapshot is built from it.
        auto guard = s.store().transaction();
        std::optional<EditorSnapshot> made = buildEditorSnapshot(s.store().read(), input);
        // A fatal gtest assertion needs a function returning void, so a missing snapshot is turned
        // into an exception, which fails the running test.
        if (!made)
            throw std::runtime_error("no snapshot");
        return *made;
    }

    std::string imageFile() const
    {
        // Resolves links in the path, so the comparison holds even when the test directory is
        // itself reached through one. It throws if the file does not exist.
        return fs::canonical(s.taskFolder(kTask) + "/attachments/" + kImage + "-Poster.PNG").string();
    }

    CaptureStore s;
    EditorHostState host;
    TaskRecord task;
    std::string shot, batch;
};

// Ids made by the store replaced by names, so the golden text stays put.
std::string normalized(const QJsonObject& message, const std::map<std::string, std::string>& names)
{
    std::string text = QJsonDocument(message).toJson(QJsonDocument::Indented).toStdString();
    for (const auto& [id, name] : names) {
        // The search resumes at the start of the replacement, so a name must not contain the id it
        // stands for and an id must not be empty; either would keep the loop going forever.
        for (std::size_t at = text.find(id); at != std::string::npos; at = text.find(id, at))
            text.replace(at, id.size(), name);
    }
    return text;
}

TEST(EditorTaskSnapshot, GoldenTaskMessage)
{
    SnapshotStore f;
    // Adding a version gives the task a second one, and the input below selects it by its
    // identifier.
    const std::string version = f.s.store().createAttachmentVersion(kTask);
    f.host.apply(QJsonObject{{"statuses", QJsonObject{{QString::fromStdString(kTask), "修改中"}}},
                             {"statusVersions", QJsonObject{{QString::fromStdString(kTask), "v3"}}},
                             {"taskIDs", QJsonObject{{QString::fromStdString(kTask), "H-9"}}},
                             {"notes", QJsonObject{{QString::fromStdString(kTask), "先出草图"}}},
                             {"mutationSession", "S-1"},
                             {"taskMutationContract", 1},
                             {"appearance", "dark"}},
                 false, 0);
    EditorSnapshotInput input;
    input.attachmentVersionID = version;
    const EditorSnapshot snapshot = f.build(input);
    ASSERT_EQ(snapshot.messages.size(), 2u);
    const std::string text = normalized(snapshot.messages[0], {{f.shot, "<SHOT>"}, {f.batch, "<BATCH>"},
                                                               {version, "<VERSION>"}});
    const std::string golden = test_support::requiredEnvironment("CORVANE_EDITOR_GOLDEN_DIR") + "/task-message.json";
    // Setting this variable to anything, even 0, rewrites the golden file from the current output.
    // The comparison below then passes by construction, so the changed file has to be read by
    // hand.
    if (std::getenv("CORVANE_UPDATE_GOLDEN"))
        writeBytes(golden, text);
    EXPECT_EQ(text, readBytes(golden));
    EXPECT_EQ(snapshot.messages[1], (QJsonObject{{"type", "importFailures"}, {"count", 0}}));
    EXPECT_EQ(snapshot.attachmentVersionID, version);
    EXPECT_EQ(snapshot.attachmentAnchorID, kTask);
}

// An attachment gets a preview only if its type can be shown and its file really lies inside the
// task folder. The token, the task id and attachment id joined by two underscores, links the
// address in the message to the file in the previews map.
TEST(EditorTaskSnapshot, PreviewsOnlyForConfinedImages)
{
    SnapshotStore f;
    const EditorSnapshot first = f.build();
    const std::string imageToken = kTask + "__" + kImage;
    const std::string shotToken = kTask + "__" + f.shot;
    // Three attachments but two previews: the screenshot and the image have one, the document has
    // none.
    ASSERT_EQ(first.previews.size(), 2u);
    EXPECT_EQ(first.previews.at(imageToken), f.imageFile());
    EXPECT_TRUE(first.previews.count(shotToken));

    const QJsonObject task = first.messages[0]["task"].toObject();
    for (const QJsonValue& value : task["batches"].toArray()[0].toObject()["attachments"].toArray()) {
        const QJsonObject a = value.toObject();
        if (a["id"].toString().toStdString() == kImage) {
            EXPECT_EQ(a["previewURL"].toString().toStdString(), "corvane-attachment://asset/" + imageToken);
            EXPECT_EQ(a["name"].toString(), "Poster.PNG");
        } else if (a["id"].toString().toStdString() == kDocument) {
            EXPECT_FALSE(a.contains("previewURL"));
        }
    }

    // The image replaced by a link out of the task folder: no preview, no token.
    const std::string image = f.imageFile();
    // The path was taken before this removal, because imageFile cannot resolve a file that is
    // gone.
    fs::remove(image);
    writeBytes(f.s.dir() / "elsewhere.png", "x");
    // The path still looks right, and only following the link shows that the file lies outside the
    // task folder.
    fs::create_symlink(f.s.dir() / "elsewhere.png", image);
    const EditorSnapshot second = f.build();
    EXPECT_FALSE(second.previews.count(imageToken));
    EXPECT_TRUE(second.previews.count(shotToken));
    // This removes the link and not its target, so the next build sees a file that is missing,
    // which must give no preview either.
    fs::remove(image);
    EXPECT_FALSE(f.build().previews.count(imageToken));
}

// A version or anchor the store no longer knows must not reach the page. The unknown version is
// dropped from the result, and the unknown anchor falls back to the task's own capture.
TEST(EditorTaskSnapshot, ChosenVersionAndAnchorFollowTheStore)
{
    SnapshotStore f;
    EditorSnapshotInput input;
    input.attachmentVersionID = "gone-version";
    input.attachmentAnchorID = newUuid(); // a capture in no batch of this task
    const EditorSnapshot snapshot = f.build(input);
    EXPECT_FALSE(snapshot.attachmentVersionID);
    EXPECT_EQ(snapshot.attachmentAnchorID, kTask);
    const QJsonObject message = snapshot.messages[0];
    EXPECT_EQ(message["task"].toObject()["selectedVersionID"].toString().toStdString(), kTask); // the roundID
    EXPECT_EQ(message["anchorCaptureID"].toString().toStdString(), kTask);
    EXPECT_EQ(message["revealBatchID"].toString().toStdString(), kTask); // the batch holding the anchor

    input.revealBatchID = QJsonValue("named");
    input.attachmentsOnly = true;
    const QJsonObject revealed = f.build(input).messages[0];
    EXPECT_EQ(revealed["revealBatchID"], "named");
    EXPECT_EQ(revealed["attachmentsOnly"], true);
    // Comparing the keys shows that both messages have the same fields, so the reveal and
    // attachments-only settings change values and never add or remove an entry.
    EXPECT_EQ(revealed.keys(), message.keys());
}

TEST(EditorTaskSnapshot, ImportFailuresOfThisSession)
{
    SnapshotStore f;
    EditorSnapshotInput input;
    // The count and the lines travel separately: the count goes into the importFailures message,
    // and the lines are joined by line breaks into one notice. With no failed import the count is
    // 0 and the notice is left out.
    input.failedImport = EditorSnapshotInput::FailedImport{2, {"a.psd：无法读取", "b.ai：太大"}};
    const EditorSnapshot snapshot = f.build(input);
    ASSERT_EQ(snapshot.messages.size(), 3u);
    EXPECT_EQ(snapshot.messages[1], (QJsonObject{{"type", "importFailures"}, {"count", 2}}));
    EXPECT_EQ(snapshot.messages[2],
              (QJsonObject{{"type", "notice"}, {"message", "以下附件未添加，可重试：\na.psd：无法读取\nb.ai：太大"}}));
}

TEST(EditorTaskSnapshot, NothingForATaskTheStoreLacks)
{
    // Calls buildEditorSnapshot directly, because the fixture's build would put its own task id in
    // place of the unknown one.
    SnapshotStore f;
    EditorSnapshotInput input;
    input.taskID = newUuid();
    input.host = &f.host;
    auto guard = f.s.store().transaction();
    EXPECT_FALSE(buildEditorSnapshot(f.s.store().read(), input));
}

TEST(EditorTaskSnapshot, PreviewTypes)
{
    // Letter case in the extension does not matter, as in b.JPG and d.HEIC.
    for (const char* name : {"a.png", "b.JPG", "c.jpeg", "d.HEIC", "e.heif", "f.gif", "g.tif", "h.TIFF", "i.bmp", "j.webp"})
        EXPECT_TRUE(isPreviewImage(name)) << name;
    // The bare name "png" has no extension, so merely ending in those letters is not enough.
    for (const char* name : {"a.pdf", "b.psd", "png", "c.svg"})
        EXPECT_FALSE(isPreviewImage(name)) << name;
}

} // namespace
} // namespace corvane
