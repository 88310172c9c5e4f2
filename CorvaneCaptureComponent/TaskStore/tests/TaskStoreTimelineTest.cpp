// Timeline attachments and their opener over real stores: readable-file
// checks on real links and hard links, a real default-application launch of a
// stand-in program through a temporary data home, and the real Trash.

#include "CorvaneCaptureComponent/TaskStore/AttachmentOpener.h"
#include "CorvaneCaptureComponent/TaskStore/tests/CaptureTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using namespace store_test;
using Case = TimelineAttachmentOpenError::Case;

// Opening of the TaskStoreError texts below; each check adds its own reason. Failures to open an
// attachment are a different type and are compared by Case instead.
const std::string kPrefix = "任务记录无法安全读取，原文件已保留：";

// Runs the call and returns the kind of the open error it threw, or nothing when it returned
// normally. Other exception types pass through and fail the test, so a TaskStoreError cannot be
// mistaken for an open error.
template <typename F>
std::optional<Case> openCaseOf(F&& f)
{
    try {
        f();
    } catch (const TimelineAttachmentOpenError& e) {
        return e.kind();
    }
    return std::nullopt;
}

TEST(TimelineOpener, ReadableFileChecks)
{
    TempDir dir;
    fs::create_directories(dir / "root/Tasks/T/attachments");
    writeBytes(dir / "root/Tasks/T/attachments/a.txt", "a");
    // The path is handed over as separate names below the root, not as one string.
    const std::vector<std::string> path{"Tasks", "T", "attachments", "a.txt"};
    // The temporary folder may itself lie behind a link, so the expected path is built from the
    // resolved root.
    const std::string real = fs::canonical(dir / "root").string() + "/Tasks/T/attachments/a.txt";
    EXPECT_EQ(TimelineAttachmentOpenError::readableURL(dir / "root", path), real);

    // A link to a file inside the store, a second hard link, a folder, a missing file.
    ::symlink((dir / "root/Tasks/T/attachments/a.txt").c_str(), (dir / "root/Tasks/T/attachments/l.txt").c_str());
    // This file gets a second name outside the attachments folder. It is a regular file at the
    // right place, and the extra hard link alone makes it refused.
    writeBytes(dir / "root/Tasks/T/attachments/h.txt", "h");
    ::link((dir / "root/Tasks/T/attachments/h.txt").c_str(), (dir / "root/h2.txt").c_str());
    fs::create_directory(dir / "root/Tasks/T/attachments/d");
    ::symlink((dir / "root").c_str(), (dir / "rootlink").c_str());
    // The last row asks for the same a.txt that was accepted above, this time through a linked
    // root, so a link in the root counts as much as one at the end of the path.
    const std::vector<std::tuple<std::string, std::string, Case>> cases{
        {"root", "l.txt", Case::unsafe},
        {"root", "h.txt", Case::unsafe},
        {"root", "d", Case::unsafe},
        {"root", "missing.txt", Case::missing},
        {"rootlink", "a.txt", Case::unsafe},
    };
    for (const auto& [root, name, expected] : cases) {
        // Structured bindings cannot be captured by plain reference before C++20, hence the named
        // captures.
        EXPECT_EQ(openCaseOf([&, &root = root, &name = name] {
                      TimelineAttachmentOpenError::readableURL(dir / root, {"Tasks", "T", "attachments", name});
                  }),
                  expected)
            << root << "/" << name;
    }
    // Mode bits do not hold root back, so the check would fail there. For other users mode 0 on
    // the task folder blocks the way to the file, which must be told apart from a missing file.
    // The mode is put back afterwards so the folder can be entered again.
    if (::geteuid() != 0) {
        ::chmod((dir / "root/Tasks/T").c_str(), 0);
        EXPECT_EQ(openCaseOf([&] { TimelineAttachmentOpenError::readableURL(dir / "root", path); }), Case::permission);
        ::chmod((dir / "root/Tasks/T").c_str(), 0755);
    }
}

TEST(TimelineOpener, ErrorTexts)
{
    // Missing and inTrash share one diagnostic code and differ in their text, so the code alone
    // does not tell a caller whether the file can be restored from the Trash.
    const std::vector<std::tuple<Case, std::string, std::string>> rows{
        {Case::notInTask, "ATTACHMENT_NOT_IN_TASK", "这份附件已不在当前需求，请刷新时间轴。"},
        {Case::missing, "ATTACHMENT_MISSING", "托管附件已找不到，请从备份恢复或重新添加文件。"},
        {Case::permission, "ATTACHMENT_PERMISSION", "没有读取附件或启动应用的权限，请在文件管理器中检查访问权限。"},
        {Case::unsafe, "ATTACHMENT_UNSAFE", "附件位置已变化或包含不安全的链接，请重新添加可信文件。"},
        {Case::noApplication, "ATTACHMENT_NO_APP", "系统未为此文件类型找到默认应用，请在文件管理器中选择“打开方式”。"},
        {Case::launchFailed, "ATTACHMENT_LAUNCH_FAILED", "系统未能启动应用打开附件，请从所在文件夹检查能否打开。"},
        {Case::inTrash, "ATTACHMENT_MISSING", "托管附件已在废纸篓中，可从废纸篓恢复，或移除这份附件。"},
    };
    for (const auto& [c, code, text] : rows) {
        const TimelineAttachmentOpenError error(c);
        EXPECT_EQ(error.diagnosticCode(), code);
        EXPECT_EQ(error.errorDescription(), text);
        // what() must carry the same text as errorDescription(), so a handler that knows just
        // std::exception shows the same message.
        EXPECT_STREQ(error.what(), text.c_str());
    }
}

TEST(TimelineOpener, LaunchErrorTable)
{
    namespace pe = platform_error;
    // Domain and code are matched as a pair. The launch permission code means permission in the
    // launcher's domain, but the same number under the POSIX or GIO domain falls through to
    // launchFailed, as does an unlisted POSIX code such as 5.
    const std::vector<std::tuple<std::string, int, Case>> rows{
        {pe::kLauncher, pe::kNoApplication, Case::noApplication},
        {pe::kLauncher, pe::kNoLaunchPermission, Case::permission},
        {pe::kFileAccess, pe::kNoReadPermission, Case::permission},
        {pe::kPosix, 13, Case::permission},
        {pe::kPosix, 1, Case::permission},
        {pe::kFileAccess, pe::kNoSuchFile, Case::missing},
        {pe::kPosix, 2, Case::missing},
        {pe::kPosix, pe::kNoLaunchPermission, Case::launchFailed},
        {"GIO", pe::kNoLaunchPermission, Case::launchFailed},
        {pe::kPosix, 5, Case::launchFailed},
    };
    for (const auto& [domain, code, expected] : rows)
        EXPECT_EQ(TimelineAttachmentOpenError::launchError(Error(domain, code, "")).kind(), expected) << domain << code;
}

// Turns the callback's result into a copy that outlives the callback: empty on success, the error
// otherwise.
std::optional<Error> failureOf(const Result<void>& opened)
{
    if (opened)
        return std::nullopt;
    return opened.error();
}

TEST(TimelineOpener, NoApplicationNeverLaunches)
{
    TempDir dir;
    writeBytes(dir / "a.txt", "text");
    // The opener's steps are replaceable functions, so this test needs no desktop setup: the
    // lookup finds nothing and the launch just records that it was reached.
    TimelineAttachmentOpener opener;
    bool launched = false;
    opener.defaultApplication = [](const std::string&) { return std::nullopt; };
    opener.launch = [&](const std::string&, const std::string&, auto) { launched = true; };
    std::optional<Error> result;
    int calls = 0;
    opener.open(dir / "a.txt", [&](const Result<void>& opened) { result = failureOf(opened); ++calls; });
    // The count is read right after open() returns, so the completion must have run once and
    // before the return.
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->diagnosticCode(), std::string("ATTACHMENT_NO_APP"));
    EXPECT_FALSE(launched);
}

// A data home whose default application for plain text is a script that
// writes the file it got into a FIFO the test reads (no waiting on time).
TEST(TimelineOpener, LaunchesTheDefaultApplicationWithTheFile)
{
    TempDir dir;
    const std::string home = dir / "data";
    fs::create_directories(home + "/applications");
    // Both variables have to be in place before the opener looks up an application, or the lookup
    // would use the user's own data and config folders and could start a real program.
    const store_test::ScopedEnvironment dataHome("XDG_DATA_HOME", home);
    const store_test::ScopedEnvironment configHome("XDG_CONFIG_HOME", dir / "config");
    fs::create_directories(dir / "config");
    const std::string fifo = dir / "got";
    // Reading a FIFO blocks until a writer has opened it and ends when the writer closes it, so
    // the test waits for the script itself.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string script = dir / "viewer.sh";
    // The script reports the number of arguments and the first one, as in "1|/path/note.txt"; a
    // path split at a space would raise the count.
    writeBytes(script, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + fifo + "'\n");
    ::chmod(script.c_str(), 0755);
    // %f stands for a single file path in a desktop entry, and MimeType declares that the entry
    // handles plain text. The mimeapps.list below then makes it the default.
    writeBytes(home + "/applications/corvane-test-viewer.desktop",
               "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" + script + " %f\nMimeType=text/plain;\n");
    writeBytes(dir / "config/mimeapps.list", "[Default Applications]\ntext/plain=corvane-test-viewer.desktop\n");
    writeBytes(dir / "note.txt", "plain text\n");

    const TimelineAttachmentOpener opener = TimelineAttachmentOpener::system();
    EXPECT_EQ(opener.defaultApplication(dir / "note.txt"), "corvane-test-viewer.desktop");
    std::optional<Error> result;
    int calls = 0;
    opener.open(dir / "note.txt", [&](const Result<void>& opened) { result = failureOf(opened); ++calls; });
    ASSERT_EQ(calls, 1);
    // Has to stop the test on failure: if nothing was launched, nobody would write to the FIFO and
    // the read below would block for good.
    ASSERT_FALSE(result) << result->diagnosticCode();
    EXPECT_EQ(readBytes(fifo), "1|" + (dir / "note.txt"));

    // Desktop entries and executables are never handed on.
    const std::vector<std::string> refused{home + "/applications/corvane-test-viewer.desktop", script};
    // Both files exist and are readable, so the refusal rests on their kind. The desktop entry is
    // the very one that was just used as the default application.
    for (const std::string& file : refused) {
        opener.open(file, [&](const Result<void>& opened) { result = failureOf(opened); });
        ASSERT_TRUE(result) << file;
        EXPECT_EQ(*result, TimelineAttachmentOpenError(Case::unsafe)) << file;
    }
}

// A store with two captures in one group and a third outside it. One file picked from outside the
// store is attached to mate, so tests can ask for it through task, a fellow member, and through
// stranger, who must be turned away.
struct TimelineStore : CaptureStore {
    TimelineStore()
    {
        writeBytes(dir() / "outside.txt", "outside original");
        task = capture();
        mate = capture(kCaptureTime + 1);
        stranger = capture(kCaptureTime + 2);
        // task and mate share a group; stranger is alone.
        change([&](AssignmentState& next) {
            for (const std::string& id : {task.id, mate.id}) {
                TaskRecord r = next.records.at(id);
                r.taskGroupID = "capture:" + task.id;
                next.records.insert_or_assign(id, std::move(r));
            }
        });
        // Importing through the native picker leaves two files to keep apart: the managed copy in
        // mate's task folder and the original, which the record remembers as externalOriginal.
        const auto result = store().addAttachments({
            .taskID = mate.id,
            .paths = {dir() / "outside.txt"},
            .receivedAt = kCaptureTime + 3,
            .operationID = "op",
            .fromNativePicker = true,
        });
        // at() throws when nothing was imported, so a broken setup stops here and not in a later
        // check.
        attachmentID = result.importedAttachmentIDs.at(0);
    }
    AssignmentState state()
    {
        auto guard = store().transaction();
        return guard.state();
    }
    // Copies as capture() returned them, from before the grouping and the import. Use them for ids
    // and the screenshot, and state() for current records.
    TaskRecord task, mate, stranger;
    std::string attachmentID;
};

TEST(TimelineAttachments, OpensTheManagedCopyForMembersOnly)
{
    TimelineStore s;
    // The import was appended to the first batch behind the screenshot, so it is the last
    // attachment there.
    const TaskAttachment stored = s.state().records.at(s.mate.id).batches.front().attachments.back();
    ASSERT_TRUE(stored.externalOriginal);
    // Asked through task while mate owns the file: the answer is the managed copy, not
    // outside.txt.
    const std::string file = s.store().timelineAttachmentForOpen(s.task.id, s.mate.id, s.attachmentID);
    EXPECT_EQ(file, fs::canonical(s.taskFolder(s.mate.id) + "/" + stored.relativePath).string());

    EXPECT_EQ(openCaseOf([&] { s.store().timelineAttachmentForOpen(s.stranger.id, s.mate.id, s.attachmentID); }),
              Case::notInTask);
    EXPECT_EQ(openCaseOf([&] { s.store().timelineAttachmentForOpen(s.task.id, s.mate.id, "NOPE"); }), Case::notInTask);
    // The attachment stays on the record and its file stays on disk; an entry in the pending
    // deletions is enough to make it count as gone. The optional map has to be created before the
    // entry can be added.
    s.change([&](AssignmentState& next) {
        next.pendingAttachmentDeletions.emplace();
        next.pendingAttachmentDeletions->insert_or_assign(attachmentKey(s.mate.id, s.attachmentID), stored.relativePath);
    });
    EXPECT_EQ(openCaseOf([&] { s.store().timelineAttachmentForOpen(s.task.id, s.mate.id, s.attachmentID); }),
              Case::notInTask);
}

TEST(TimelineAttachments, LookupChecksTheOutsideOriginal)
{
    TimelineStore s;
    // With forTrash the identity describes the outside original, since that is the file which
    // would be moved.
    const auto found = s.store().timelineAttachment(
        {.captureID = s.task.id, .owner = s.mate.id, .attachmentID = s.attachmentID, .forTrash = true});
    EXPECT_EQ(found.identity.path, fs::canonical(s.dir() / "outside.txt").string());

    // The first attachment of a capture is its source screenshot. It is refused for the Trash,
    // while the same lookup without forTrash succeeds.
    const std::string screenshot = s.mate.batches.front().attachments.front().id;
    EXPECT_EQ(whatOf<TaskStoreError>([&] {
                  s.store().timelineAttachment(
                      {.captureID = s.task.id, .owner = s.mate.id, .attachmentID = screenshot, .forTrash = true});
              }),
              kPrefix + "来源截图保留在原始记录中");
    EXPECT_NO_THROW(
        s.store().timelineAttachment({.captureID = s.task.id, .owner = s.mate.id, .attachmentID = screenshot}));
    // The group rule applies to this lookup too, but it reports a TaskStoreError where opening
    // reports notInTask.
    EXPECT_EQ(whatOf<TaskStoreError>([&] {
                  s.store().timelineAttachment(
                      {.captureID = s.stranger.id, .owner = s.mate.id, .attachmentID = s.attachmentID});
              }),
              kPrefix + "附件不属于当前需求或已删除");

    // Replaced by another file of the same path: refused, nothing trashed.
    fs::remove(s.dir() / "outside.txt");
    // A file system may give the freed inode to the next new file. This one takes it up, so that
    // the new outside.txt differs from the imported original in more than its content.
    writeBytes(s.dir() / "other.txt", "padding so the inode differs");
    writeBytes(s.dir() / "outside.txt", "a new file");
    EXPECT_EQ(whatOf<TaskStoreError>([&] {
                  s.store().timelineAttachment(
                      {.captureID = s.task.id, .owner = s.mate.id, .attachmentID = s.attachmentID, .forTrash = true});
              }),
              kPrefix + "无法核对导入时的原文件。请确认文件仍在原位置。");
}

TEST(TimelineAttachments, TrashMovesTheFileIntoTheFreedesktopTrash)
{
    TimelineStore s;
    const std::string trash = s.trash()->homeTrash();
    const auto found = s.store().timelineAttachment(
        {.captureID = s.task.id, .owner = s.mate.id, .attachmentID = s.attachmentID, .forTrash = true});

    // The token ties the move to an earlier lookup. One that does not match is refused before the
    // file is touched, which the exists() check confirms.
    EXPECT_EQ(whatOf<TaskStoreError>(
                  [&] { s.store().trashTimelineAttachment(s.task.id, s.mate.id, s.attachmentID, "stale"); }),
              kPrefix + "附件文件已变化，请重新核对");
    EXPECT_TRUE(exists(s.dir() / "outside.txt"));

    s.store().trashTimelineAttachment(s.task.id, s.mate.id, s.attachmentID, found.identity.token());
    EXPECT_FALSE(exists(s.dir() / "outside.txt"));
    EXPECT_EQ(readBytes(trash + "/files/outside.txt"), "outside original");
    // The freedesktop layout keeps the file under files/ and a record of the same name plus
    // .trashinfo under info/, which holds the original path and the deletion date.
    const std::string info = readBytes(trash + "/info/outside.txt.trashinfo");
    EXPECT_NE(info.find("[Trash Info]"), std::string::npos);
    EXPECT_NE(info.find("Path="), std::string::npos);
    EXPECT_NE(info.find("DeletionDate="), std::string::npos);
    // The batch held the screenshot and the import, 2 attachments; after the move 1 is left.
    EXPECT_EQ(s.state().records.at(s.mate.id).batches.front().attachments.size(), 1u) << "the reference is dropped";
}

TEST(TimelineAttachments, TrashRefusesAFileSwappedAfterTheCheck)
{
    TempDir dir;
    DesktopTrash trash(dir / "xdg");
    writeBytes(dir / "a.txt", "a");
    // Read while the file is still in place; each attempt below is measured against this one
    // identity.
    const AttachmentFileIdentity identity = *AttachmentFileIdentity::read(dir / "a.txt", true);
    const std::string refused = kPrefix + "附件文件已变化，请重新核对";

    // A link in its place, then another file of the same name: refused, untouched.
    fs::rename(dir / "a.txt", dir / "moved.txt");
    fs::create_symlink(dir / "moved.txt", dir / "a.txt");
    // The link leads to the very file the identity was read from, so following it would find a
    // match. The refusal shows that the entry at the path itself is judged.
    EXPECT_EQ(
        whatOf<TaskStoreError>([&] { attachment_files::moveToTrashIfUnchanged(dir / "a.txt", identity, trash); }),
        refused);
    EXPECT_TRUE(fs::is_symlink(dir / "a.txt"));
    fs::remove(dir / "a.txt");
    writeBytes(dir / "a.txt", "another file");
    EXPECT_EQ(
        whatOf<TaskStoreError>([&] { attachment_files::moveToTrashIfUnchanged(dir / "a.txt", identity, trash); }),
        refused);
    EXPECT_TRUE(exists(dir / "a.txt"));
    fs::remove(dir / "a.txt");
    // With nothing at the path the answer is the same refusal, not a separate missing error.
    EXPECT_EQ(
        whatOf<TaskStoreError>([&] { attachment_files::moveToTrashIfUnchanged(dir / "a.txt", identity, trash); }),
        refused);

    // The file itself goes.
    fs::rename(dir / "moved.txt", dir / "a.txt");
    // Two renames later the identity still matches, because it is the same file back under its
    // first name.
    attachment_files::moveToTrashIfUnchanged(dir / "a.txt", identity, trash);
    EXPECT_FALSE(exists(dir / "a.txt"));
    EXPECT_EQ(readBytes(dir / "xdg/Trash/files/a.txt"), "a");
}

} // namespace
} // namespace corvane
