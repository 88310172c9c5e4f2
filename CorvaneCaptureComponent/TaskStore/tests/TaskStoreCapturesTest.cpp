// Capture creation and undo, the attachment copy and locations, over real
// stores in temporary folders with real files and fsync.

#include "CorvaneCaptureComponent/TaskStore/TaskFileCopy.h"
#include "CorvaneCaptureComponent/TaskStore/tests/CaptureTestSupport.h"
#include "platform/Posix.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using namespace store_test;

// Returns the sorted names directly inside a folder, subfolders included but not entered. The
// error_code overload yields an empty range when the folder can't be opened, so a missing folder
// and an empty one both give an empty list, and the emptiness checks below accept either.
std::vector<std::string> entries(const std::string& folder)
{
    std::vector<std::string> out;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// The mode is set with chmod, which the umask does not affect. A copy created with 0666 under the
// common umask 022 would end up as 0644, so 0640 shows that the bits come from the source.
TEST(TaskFileCopy, CopiesBytesAndPermissionBitsIntoANewFile)
{
    TempDir dir;
    writeBytes(dir / "in.bin", std::string(200000, 'x') + "end");
    ::chmod((dir / "in.bin").c_str(), 0640);
    copyFileExclusively(dir / "in.bin", dir / "out.bin");
    EXPECT_EQ(readBytes(dir / "out.bin"), readBytes(dir / "in.bin"));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "out.bin").c_str(), &st), 0);
    // st_mode also carries the file type, so the mask keeps just the nine permission bits for the
    // comparison.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(TaskFileCopy, RefusesWhatIsNotARegularFileAndLeavesNothing)
{
    TempDir dir;
    // The link below points at this regular file, so its refusal concerns the link itself and not
    // what it leads to.
    writeBytes(dir / "real.png", "data");
    ASSERT_EQ(::symlink((dir / "real.png").c_str(), (dir / "link.png").c_str()), 0);
    fs::create_directory(dir / "folder.png");
    // Nobody opens the pipe for writing, so a plain blocking open for reading would hang the test
    // here instead of failing it.
    ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);
    for (const char* name : {"link.png", "folder.png", "pipe.png"}) {
        SCOPED_TRACE(name);
        const std::string what = whatOf<TaskStoreError>([&] { copyFileExclusively(dir / name, dir / "out"); });
        // The message carries the last path component alone, not the folder in front of it.
        EXPECT_EQ(what, std::string("请选择普通文件：") + name);
        EXPECT_FALSE(exists(dir / "out"));
    }
    // A missing source is a system error and arrives as PosixError, unlike the wrong file kinds
    // above, which raise TaskStoreError.
    EXPECT_THROW(copyFileExclusively(dir / "missing.png", dir / "out"), PosixError);
    EXPECT_FALSE(exists(dir / "out"));
}

TEST(TaskFileCopy, NeverReplacesAnExistingDestination)
{
    TempDir dir;
    writeBytes(dir / "in", "new");
    writeBytes(dir / "out", "old");
    EXPECT_THROW(copyFileExclusively(dir / "in", dir / "out"), PosixError);
    // The old bytes must survive as well: a copy that truncated the destination before failing
    // would still throw, and this line is what would catch it.
    EXPECT_EQ(readBytes(dir / "out"), "old");
}

TEST(TaskFileCopy, ASourceVanishingDuringTheCopyGivesAWholeCopyOrNone)
{
    // The source is read through the descriptor opened for the check: whenever
    // the name goes away, the result is either every byte or no file at all.
    TempDir dir;
    // 8 MiB makes the copy last long enough for the unlink to land before, during or after it. The
    // test does not control which, so both outcomes are accepted below.
    const std::string bytes(8 << 20, 'z');
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        writeBytes(dir / "in", bytes);
        std::thread remover([&] { ::unlink((dir / "in").c_str()); });
        bool copied = true;
        try {
            copyFileExclusively(dir / "in", dir / "out");
        } catch (const PosixError& error) {
            copied = false;
            // The one permitted failure is that the name was already gone when the copy looked it
            // up. Once the source is open, unlinking removes just the name and the data stays
            // readable.
            EXPECT_EQ(error.error(), ENOENT);
        }
        // Joining before the checks also protects the next round, whose freshly written source a
        // late unlink could otherwise remove.
        remover.join();
        // Either branch leaves "out" absent for the next round, since the copy refuses an existing
        // destination: the unlink after the checks removes a finished copy and does nothing after
        // a failed one.
        if (copied)
            EXPECT_EQ(readBytes(dir / "out"), bytes);
        else
            EXPECT_FALSE(exists(dir / "out"));
        ::unlink((dir / "out").c_str());
    }
}

TEST(TaskFileCopy, AFailedWriteLeavesNoPartialFile)
{
    // A file size limit makes the copy's write fail half-way (EFBIG); run in a
    // child so the limit does not touch this process.
    TempDir dir;
    writeBytes(dir / "in", std::string(300000, 'y'));
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit is a third of the 300000 source bytes, so some data can reach the disk before
        // the failure. SIGXFSZ is ignored because its default action would kill the child before
        // write could return EFBIG.
        struct rlimit limit {100000, 100000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The exit code carries the result to the parent: 0 for EFBIG, 1 if the copy succeeded, 2
        // for another PosixError, 3 for a different exception. _exit skips the child's
        // destructors, so its copy of TempDir does not clean up the folder the parent still has to
        // inspect.
        int code = 1;
        try {
            copyFileExclusively(dir / "in", dir / "out");
        } catch (const PosixError& error) {
            code = error.error() == EFBIG ? 0 : 2;
        } catch (...) {
            code = 3;
        }
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The exit code is meaningful only after a normal exit, so a child killed by a signal stops
    // the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(exists(dir / "out"));
}

// Checks one capture in the places it shows up: the returned record, the state in memory, the
// state file, "task.json" and the attachment copy. It then reopens the store to see that a
// finished capture causes no warnings.
TEST(TaskStoreCaptures, FirstCaptureOfAnEmptyStore)
{
    CaptureStore s;
    const std::string id = newUuid();
    const TaskRecord r = s.capture(kCaptureTime, id);

    EXPECT_EQ(r.id, id);
    EXPECT_EQ(r.title, "待确认需求");
    EXPECT_EQ(r.priority, "一般");
    EXPECT_EQ(r.status, "收件箱");
    EXPECT_EQ(r.ocrStatus, "pending");
    EXPECT_EQ(r.createdAt, "2026-03-01T08:15:30.250Z");
    EXPECT_EQ(r.updatedAt, r.createdAt);
    EXPECT_FALSE(r.manuallyEdited);
    // The group is derived from the capture's own id, so a new capture starts in a group of its
    // own.
    EXPECT_EQ(r.taskGroupID, std::optional<std::string>("capture:" + id));
    EXPECT_FALSE(r.originalAttachmentID);
    EXPECT_TRUE(r.requester.empty() && r.project.empty() && r.brief.empty() && r.rawText.empty());
    ASSERT_EQ(r.batches.size(), 1u);
    EXPECT_EQ(r.batches[0].name, "初稿");
    EXPECT_EQ(r.batches[0].createdAt, r.createdAt);
    ASSERT_EQ(r.batches[0].attachments.size(), 1u);
    const TaskAttachment& shot = r.batches[0].attachments[0];
    EXPECT_EQ(shot.name, "shot.png");
    EXPECT_EQ(shot.relativePath, "attachments/" + shot.id + "-shot.png");
    EXPECT_EQ(shot.addedAt, r.createdAt);
    // The attachment takes the same number as the capture's captureSeq and relationSeq, and the
    // store's sequence stands at 1 afterwards: one capture uses up one number for all of these.
    EXPECT_EQ(shot.eventSeq, std::optional<std::int64_t>(1));
    EXPECT_EQ(shot.anchorCaptureID, std::optional<std::string>(id));
    EXPECT_FALSE(shot.savedAt || shot.dropBatchID || shot.isPastedScreenshot || shot.externalOriginal);

    ASSERT_TRUE(r.assignment);
    const CaptureAssignment& a = *r.assignment;
    // The same instant as createdAt, in whole milliseconds since 1970: 1772352930.250 s is
    // 2026-03-01T08:15:30.250Z.
    EXPECT_EQ(a.capturedAt, 1772352930250);
    EXPECT_EQ(a.captureSeq, 1);
    EXPECT_EQ(a.relationSeq, 1);
    EXPECT_EQ(a.source, "unassigned");
    EXPECT_EQ(a.reason, "请选择所属物料");
    EXPECT_TRUE(a.locks.empty());
    EXPECT_EQ(a.revision, 0);
    EXPECT_FALSE(a.clockWarning);
    // The offset is taken at the capture's instant and not at the present one, so daylight saving
    // time between the two does not matter. Computing it here keeps the test independent of the
    // machine's time zone.
    EXPECT_EQ(a.timezoneOffset, localTimeZoneOffsetSeconds(a.capturedAt));
    EXPECT_FALSE(a.requesterID || a.projectID || a.materialID || a.matchAudit || a.relationAt);

    {
        auto guard = s.store().transaction();
        EXPECT_EQ(guard.state().sequence, 1);
        EXPECT_EQ(guard.state().records.at(id), r);
    }
    EXPECT_EQ(readBytes(s.taskFolder(id) + "/" + shot.relativePath), readBytes(s.screenshot()));
    EXPECT_EQ(decodeStateFile(readBytes(s.root() + "/assignment-state.json")).records.at(id), r);
    // "task.json" is written before the commit stamps the field versions.
    TaskRecord written = r;
    written.sourceFieldVersions.reset();
    // Whole records are compared, so the field versions are the one difference allowed between
    // "task.json" and the committed record.
    EXPECT_EQ(json::decode<TaskRecord>(readBytes(s.taskFolder(id) + "/task.json")), written);
    EXPECT_TRUE(entries(s.root() + "/Incoming").empty());
    EXPECT_TRUE(exists(s.screenshot())); // copied, never moved

    s.reopen();
    EXPECT_TRUE(s.store().loadWarnings().empty());
}

TEST(TaskStoreCaptures, ClockWarningWhenAnEarlierCaptureArrivesLate)
{
    // earlierBy is subtracted from the first capture's time, so -5 means five seconds later. The
    // warning needs a gap of more than one second: 1.5 warns, exactly 1.0 does not, and a
    // simulated capture is exempt even at 1.5.
    const struct {
        const char* name;
        double earlierBy;
        bool simulated;
        bool warning;
    } rows[] = {
        {"1.5 s earlier", 1.5, false, true},
        {"exactly 1.0 s earlier", 1.0, false, false},
        {"later", -5, false, false},
        {"simulated", 1.5, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CaptureStore s;
        s.capture(kCaptureTime);
        const TaskRecord r = s.store().createCapture({.imagePath = s.screenshot(),
                                                      .id = newUuid(),
                                                      .capturedAt = kCaptureTime - row.earlierBy,
                                                      .simulated = row.simulated});
        EXPECT_EQ(r.assignment->clockWarning, row.warning);
        // Numbers follow the order of arrival, so the second capture gets 2 even when its time is
        // the earlier one.
        EXPECT_EQ(r.assignment->captureSeq, 2);
    }
}

// An id counts as taken in three cases: a committed record, a folder in Tasks without a record,
// and a folder in Incoming. The last two are planted directly on disk, and all three are refused
// with the same message.
TEST(TaskStoreCaptures, DuplicatesAndBadIDsCreateAndRemoveNothing)
{
    CaptureStore s;
    const std::string recorded = s.capture().id;
    const std::string withTask = newUuid();
    const std::string staged = newUuid();
    writeBytes(s.taskFolder(withTask) + "/keep", "task");
    writeBytes(s.root() + "/Incoming/" + staged + "/keep", "staged");

    for (const std::string& id : {recorded, withTask, staged}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(whatOf<TaskStoreError>([&] { s.capture(kCaptureTime, id); }),
                  "该截图已建立任务，不会重复覆盖：" + id);
    }
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.capture(kCaptureTime, "not-a-uuid"); }), "任务编号无效：not-a-uuid");
    // A refused capture must not clean up folders it did not create, as these may hold the only
    // copy of earlier work.
    EXPECT_EQ(readBytes(s.taskFolder(withTask) + "/keep"), "task");
    EXPECT_EQ(readBytes(s.root() + "/Incoming/" + staged + "/keep"), "staged");
    auto guard = s.store().transaction();
    EXPECT_EQ(guard.state().records.size(), 1u);
    // The four refusals used up no number; the sequence still counts just the first capture.
    EXPECT_EQ(guard.state().sequence, 1);
}

TEST(TaskStoreCaptures, ScreenshotsThatAreNotRegularFilesLeaveNoStaging)
{
    CaptureStore s;
    ASSERT_EQ(::symlink(s.screenshot().c_str(), (s.dir() / "link.png").c_str()), 0);
    fs::create_directory(s.dir() / "folder.png");
    for (const char* name : {"link.png", "folder.png"}) {
        SCOPED_TRACE(name);
        // The copy's own error reaches the caller of createCapture unchanged, with the same text
        // as in the direct copy test.
        EXPECT_EQ(whatOf<TaskStoreError>([&] {
                      s.store().createCapture(
                          {.imagePath = s.dir() / name, .id = newUuid(), .capturedAt = kCaptureTime});
                  }),
                  std::string("请选择普通文件：") + name);
    }
    EXPECT_THROW(
        s.store().createCapture({.imagePath = s.dir() / "gone.png", .id = newUuid(), .capturedAt = kCaptureTime}),
        PosixError);
    // The copy fails after the id was accepted, so a staging folder left behind would show up here
    // and would also block a retry with the same id.
    EXPECT_TRUE(entries(s.root() + "/Incoming").empty());
    EXPECT_TRUE(entries(s.root() + "/Tasks").empty());
    auto guard = s.store().transaction();
    EXPECT_TRUE(guard.state().records.empty());
}

TEST(TaskStoreCaptures, SafeAttachmentNames)
{
    const std::string twoHundred(200, 'a');
    // 179 ASCII bytes then a 3-byte character: the character would end at 182.
    const std::string straddling = std::string(179, 'b') + "图.png";
    // The limit is 180 bytes, not characters, and a cut never splits a character. In the
    // straddling row 179 + 3 = 182 is too long, so the whole character goes and the name ends at
    // 179, extension included. In the next row 177 + 3 = 180 fits exactly.
    const struct {
        const char* name;
        std::string input;
        std::string expected;
    } rows[] = {
        {"separators", "a:b\\c.png", "a_b_c.png"},
        {"200 ASCII", twoHundred, std::string(180, 'a')},
        {"cut before a multi-byte character", straddling, std::string(179, 'b')},
        {"exactly 180 with a character", std::string(177, 'c') + "图", std::string(177, 'c') + "图"},
        {"empty", "", "attachment"},
        {"Chinese kept", "需求截图.png", "需求截图.png"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(attachment_files::safeAttachmentName(row.input), row.expected);
    }
}

TEST(TaskStoreCaptures, StoredNameKeepsTheOriginalNameBesideTheSafeOne)
{
    CaptureStore s;
    // On Linux a colon and a backslash are ordinary file name characters, so this is one file in
    // the folder and its name is kept as it stands for display.
    const std::string source = s.dir() / "a:b\\c.png";
    writeBytes(source, "bytes");
    const TaskRecord r = s.store().createCapture({.imagePath = source, .id = newUuid(), .capturedAt = kCaptureTime});
    const TaskAttachment& shot = r.batches[0].attachments[0];
    EXPECT_EQ(shot.name, "a:b\\c.png");
    EXPECT_EQ(shot.relativePath, "attachments/" + shot.id + "-a_b_c.png");
    EXPECT_EQ(readBytes(s.store().attachmentURL(shot, r.id)), "bytes");
}

TEST(TaskStoreCaptures, AttachmentLocationsNeverLeaveTheTaskFolder)
{
    CaptureStore s;
    // No capture with this id is ever created: the location is worked out from the path and the
    // id, without needing a record or a file.
    const std::string id = newUuid();
    const std::string unavailable = s.root() + "/UnavailableAttachment";
    // A null task stands for the valid id above. The last two rows pair a good path with a bad
    // task id, so the refusal there comes from the id alone.
    const struct {
        const char* path;
        const char* task;
        bool inside;
    } rows[] = {
        {"attachments/x.png", nullptr, true},
        {"attachments/..", nullptr, false},
        {"attachments/.", nullptr, false},
        {"attachments/", nullptr, false},
        {"attachments/a/b", nullptr, false},
        {"x/a", nullptr, false},
        {"attachments/a\\b", nullptr, false},
        {"/etc/passwd", nullptr, false},
        {"attachments/x.png", "abc", false},
        {"attachments/x.png", "../../etc", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.path) + " in " + (row.task ? row.task : "a valid task"));
        TaskAttachment a;
        a.relativePath = row.path;
        const std::string task = row.task ? row.task : id;
        const std::string expected = row.inside ? s.taskFolder(id) + "/" + row.path : unavailable;
        // A refused location is not an exception but one fixed path under the root, which the
        // final check shows does not exist, so opening it for reading fails.
        EXPECT_EQ(s.store().attachmentURL(a, task), expected);
        // isSafeAttachmentPath sees only the path, so rows that are refused for their task id
        // would not match its answer.
        if (!row.task) {
            EXPECT_EQ(isSafeAttachmentPath(row.path), row.inside);
        }
    }
    EXPECT_FALSE(exists(unavailable));
}

TEST(TaskStoreCaptures, UndoKeepsACopyInTrashAndDropsWhatNamesTheCapture)
{
    CaptureStore s;
    const TaskRecord gone = s.capture();
    const TaskRecord kept = s.capture(kCaptureTime + 10);
    s.change([&](AssignmentState& next) {
        // The three baselines cover both ways to name a capture: byKey is stored under the undone
        // id but lists the kept one, byMember lists the undone id under an unrelated key, and
        // other does not mention it. Only the last may survive.
        CaptureWorkflowBaseline byKey{"M", "g", {{kept.id, {"已完成", 1, std::nullopt}}}, {}};
        CaptureWorkflowBaseline byMember{"M", "g", {{gone.id, {"已完成", std::nullopt, std::nullopt}}}, {}};
        CaptureWorkflowBaseline other{"M", "g", {{kept.id, {"收件箱", std::nullopt, std::nullopt}}}, {}};
        next.captureWorkflowBaselines = std::map<std::string, CaptureWorkflowBaseline>{
            {gone.id, byKey}, {"import:x", byMember}, {kept.id, other}};
        CaptureMaterialAssignmentReceipt naming;
        // This receipt names both captures. It has to disappear as a whole, not merely lose the
        // undone id.
        naming.target.captureIDs = {gone.id, kept.id};
        naming.materialID = "M";
        CaptureMaterialAssignmentReceipt notNaming;
        notNaming.target.captureIDs = {kept.id};
        notNaming.materialID = "M";
        next.captureMaterialAssignmentReceipts =
            std::map<std::string, CaptureMaterialAssignmentReceipt>{{"op1", naming}, {"op2", notNaming}};
    });
    std::string before;
    {
        auto guard = s.store().transaction();
        // Taken from the store just before the undo, because the record in gone was returned
        // before the change above was committed.
        before = json::encode(guard.state().records.at(gone.id));
    }

    s.store().undo(gone.id);

    const std::vector<std::string> trash = entries(s.root() + "/Trash");
    ASSERT_EQ(trash.size(), 1u);
    // The folder name is the capture's id, a hyphen and a fresh UUID of 36 characters.
    ASSERT_EQ(trash[0].size(), gone.id.size() + 1 + 36);
    EXPECT_EQ(trash[0].substr(0, gone.id.size() + 1), gone.id + "-");
    EXPECT_TRUE(isUuid(trash[0].substr(gone.id.size() + 1)));
    const std::string copy = s.root() + "/Trash/" + trash[0];
    // The copy in Trash holds the record as committed, which is more than the "task.json" written
    // at creation, where the field versions are still missing.
    EXPECT_EQ(readBytes(copy + "/task.json"), before);
    EXPECT_EQ(before.find('\n'), std::string::npos); // compact
    const TaskAttachment& shot = gone.batches[0].attachments[0];
    EXPECT_EQ(readBytes(copy + "/" + shot.relativePath), readBytes(s.screenshot()));
    EXPECT_FALSE(exists(s.taskFolder(gone.id)));
    EXPECT_TRUE(exists(s.taskFolder(kept.id)));

    {
        auto guard = s.store().transaction();
        const AssignmentState& state = guard.state();
        EXPECT_FALSE(state.records.contains(gone.id));
        EXPECT_TRUE(state.records.contains(kept.id));
        ASSERT_TRUE(state.captureWorkflowBaselines);
        std::vector<std::string> keys;
        for (const auto& [key, value] : *state.captureWorkflowBaselines)
            keys.push_back(key);
        EXPECT_EQ(keys, std::vector<std::string>{kept.id});
        ASSERT_TRUE(state.captureMaterialAssignmentReceipts);
        EXPECT_EQ(state.captureMaterialAssignmentReceipts->size(), 1u);
        EXPECT_TRUE(state.captureMaterialAssignmentReceipts->count("op2"));
    }
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().undo(gone.id); }), "找不到任务，可能已撤销：" + gone.id);
    // Reopening shows that the undo left no folder without a record behind, which the opening
    // would warn about.
    s.reopen();
    EXPECT_TRUE(s.store().loadWarnings().empty());
}

// Here no baseline or receipt was ever stored. The undo must leave both maps unset and not turn
// them into empty ones, which would be a different state.
TEST(TaskStoreCaptures, UndoWithoutReceiptMapsLeavesThemAbsent)
{
    CaptureStore s;
    const TaskRecord r = s.capture();
    s.store().undo(r.id);
    auto guard = s.store().transaction();
    EXPECT_FALSE(guard.state().captureWorkflowBaselines);
    EXPECT_FALSE(guard.state().captureMaterialAssignmentReceipts);
    EXPECT_EQ(guard.state().sequence, 1); // the sequence never goes back
}

} // namespace
} // namespace corvane
