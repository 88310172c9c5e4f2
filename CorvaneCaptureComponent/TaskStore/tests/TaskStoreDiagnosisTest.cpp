// The diagnosis snapshot over real task folders.

#include "CorvaneCaptureComponent/TaskStore/OCRDiagnosticSnapshot.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/tests/CaptureTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {
namespace {

using store_test::CaptureStore;
using store_test::writeBytes;

// Any other exception type passes through and fails the test. If nothing is thrown, the failure is
// recorded and ArchiveFailed is returned merely because some value is needed. It differs from the
// UnsafePath that the callers expect.
OCRDiagnosticError::Kind diagnosticKind(const std::function<void()>& call)
{
    try {
        call();
    } catch (const OCRDiagnosticError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no OCRDiagnosticError";
    return OCRDiagnosticError::Kind::ArchiveFailed;
}

void setModified(const std::string& path, std::int64_t seconds)
{
    // Access and modification time are both set, to whole seconds, so two files can be given
    // exactly the same date. A link would be dated itself, not its target.
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

class DiagnosisSnapshotTest : public ::testing::Test {
protected:
    DiagnosisSnapshotTest() : record(fixture.capture()) {}

    std::string folder() const { return fixture.taskFolder(record.id); }
    // A run folder "OCR/<run>" with a result file of the given bytes, dated at seconds.
    std::string addRun(const std::string& run, const std::string& bytes, std::int64_t seconds)
    {
        ::mkdir((folder() + "/OCR").c_str(), 0755);
        const std::string runFolder = folder() + "/OCR/" + run;
        ::mkdir(runFolder.c_str(), 0755);
        const std::string result = runFolder + "/result.json";
        writeBytes(result, bytes);
        // Has to come after the write, which would otherwise set the date to the present and spoil
        // the order under test.
        setModified(result, seconds);
        return result;
    }

    // Must stay declared before record: members are initialised in this order, and record is
    // captured through fixture.
    CaptureStore fixture;
    TaskRecord record;
};

TEST_F(DiagnosisSnapshotTest, FindsTheOriginalAndOrdersResultsNewestFirst)
{
    // Expected order is date first, then path, both descending: the two runs dated 2000 come
    // before the one dated 1000, and between those two the folder beginning with 3 precedes the
    // one beginning with 2.
    const std::string older = addRun("11111111-1111-1111-1111-111111111111", "{}", 1'000);
    const std::string newer = addRun("22222222-2222-2222-2222-222222222222", "{}", 2'000);
    // Same date as newer: the greater path goes first.
    const std::string tiedGreater = addRun("33333333-3333-3333-3333-333333333333", "{}", 2'000);
    ::mkdir((folder() + "/OCR/44444444-4444-4444-4444-444444444444").c_str(), 0755); // no result.json
    ::mkdir((folder() + "/OCR/not-a-run").c_str(), 0755);
    writeBytes(folder() + "/OCR/.hidden", "x");

    // The run without a result, the folder with another name and the hidden file are passed over
    // and do not fail the snapshot.
    const OCRDiagnosticSnapshot snapshot = fixture.store().diagnosticSnapshot(record.id);
    EXPECT_EQ(snapshot.record, fixture.store().task(record.id).value());
    EXPECT_EQ(snapshot.root, fixture.root());
    ASSERT_TRUE(snapshot.original);
    EXPECT_EQ(*snapshot.original, folder() + "/" + record.originalAttachment()->relativePath);
    EXPECT_EQ(snapshot.results, (std::vector<std::string>{tiedGreater, newer, older}));

    // Asked inside a transaction (as the export asks it), it gathers the same.
    auto transaction = fixture.store().transaction();
    const OCRDiagnosticSnapshot held = transaction->diagnosticSnapshot(record.id);
    EXPECT_EQ(held.record, snapshot.record);
    EXPECT_EQ(held.original, snapshot.original);
    EXPECT_EQ(held.results, snapshot.results);
}

TEST_F(DiagnosisSnapshotTest, NoRunsFolderOrOnlyStrayEntriesGiveNoResults)
{
    // At this point the task has no OCR folder at all, which counts as having no results and is
    // not an error.
    EXPECT_TRUE(OCRDiagnostics::makeSnapshot(record, fixture.root()).results.empty());
    ::mkdir((folder() + "/OCR").c_str(), 0755);
    ::mkdir((folder() + "/OCR/.22222222-2222-2222-2222-222222222222").c_str(), 0755);
    writeBytes(folder() + "/OCR/notes.txt", "x");
    EXPECT_TRUE(OCRDiagnostics::makeSnapshot(record, fixture.root()).results.empty());
}

TEST_F(DiagnosisSnapshotTest, ResultSizeLimitTakesExactlySixtyFourMebibytes)
{
    const std::string exact = addRun("11111111-1111-1111-1111-111111111111", "", 1'000);
    const std::string over = addRun("22222222-2222-2222-2222-222222222222", "", 2'000);
    // Lengthening the empty file with truncate reaches the limit without writing 64 MiB. The
    // content is then only zero bytes, so being listed depends on the size and not on valid JSON.
    ASSERT_EQ(::truncate(exact.c_str(), OCRDiagnostics::kMaxResultBytes), 0);
    ASSERT_EQ(::truncate(over.c_str(), OCRDiagnostics::kMaxResultBytes + 1), 0);
    // Changing the length also changes the modification time, so the dates from addRun have to be
    // set again.
    setModified(exact, 1'000);
    setModified(over, 2'000);
    // The larger file is newer and would come first. One byte over the limit drops it from the
    // list, but the snapshot still succeeds.
    EXPECT_EQ(OCRDiagnostics::makeSnapshot(record, fixture.root()).results, std::vector<std::string>{exact});
}

TEST_F(DiagnosisSnapshotTest, UnsafeRunEntriesFailTheWholeSnapshot)
{
    // A UUID name claims to be a run, so such an entry must be a real folder, and its result file
    // must not be a link. Entries with other names are merely skipped.
    struct Case {
        const char* name;
        std::function<void(const std::string& ocr)> arrange;
    };
    const std::vector<Case> cases = {
        {"a UUID-named file", [](const std::string& ocr) { writeBytes(ocr + "/55555555-5555-5555-5555-555555555555", "x"); }},
        {"a UUID-named link to a folder",
         [](const std::string& ocr) {
             ::mkdir((ocr + "/real").c_str(), 0755);
             ASSERT_EQ(::symlink("real", (ocr + "/55555555-5555-5555-5555-555555555555").c_str()), 0);
         }},
        {"a result file that is a link",
         [](const std::string& ocr) {
             const std::string run = ocr + "/55555555-5555-5555-5555-555555555555";
             ::mkdir(run.c_str(), 0755);
             writeBytes(ocr + "/elsewhere.json", "{}");
             // The target is relative to the run folder and does exist, so the refusal is due to
             // the link itself and not to a missing file.
             ASSERT_EQ(::symlink("../elsewhere.json", (run + "/result.json").c_str()), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string ocr = folder() + "/OCR";
        // Starts each case with an empty folder, since an entry left by the previous case would
        // cause the expected error by itself.
        std::filesystem::remove_all(ocr);
        ::mkdir(ocr.c_str(), 0755);
        c.arrange(ocr);
        EXPECT_EQ(diagnosticKind([&] { OCRDiagnostics::makeSnapshot(record, fixture.root()); }),
                  OCRDiagnosticError::Kind::UnsafePath);
    }
}

TEST_F(DiagnosisSnapshotTest, OriginalPathsAreCheckedBeforeTheFile)
{
    // Only "attachments/" followed by one plain file name is accepted. The refusal must be
    // UnsafePath even where no such file exists, which shows that the path's form is checked
    // first.
    const std::vector<std::string> unsafe = {"attachments/a/b.png", "attachments/", "attachments/..",
                                             "attachments/.", "pictures/shot.png", "attachments/a\\b.png",
                                             "shot.png"};
    for (const std::string& path : unsafe) {
        SCOPED_TRACE(path);
        TaskRecord changed = record;
        changed.batches.at(0).attachments.at(0).relativePath = path;
        // Makes the edited attachment the original, so that its path is the one examined.
        changed.originalAttachmentID = changed.batches.at(0).attachments.at(0).id;
        EXPECT_EQ(diagnosticKind([&] { OCRDiagnostics::makeSnapshot(changed, fixture.root()); }),
                  OCRDiagnosticError::Kind::UnsafePath);
    }
    TaskRecord missing = record;
    // This path has the accepted form, so the check passes and the file system's own error,
    // ENOENT, reaches the caller.
    missing.batches.at(0).attachments.at(0).relativePath = "attachments/gone.png";
    try {
        OCRDiagnostics::makeSnapshot(missing, fixture.root());
        ADD_FAILURE() << "a missing original was taken";
    } catch (const PosixError& error) {
        EXPECT_EQ(error.error(), ENOENT);
    }
}

TEST_F(DiagnosisSnapshotTest, RecordWithoutOriginalHasNoneAndBadIdsTouchNothing)
{
    TaskRecord bare = record;
    bare.batches.clear();
    bare.originalAttachmentID.reset();
    EXPECT_FALSE(OCRDiagnostics::makeSnapshot(bare, fixture.root()).original);

    TaskRecord badID = record;
    badID.id = "not-a-task";
    // The root does not even exist: the id is refused first.
    EXPECT_EQ(diagnosticKind([&] { OCRDiagnostics::makeSnapshot(badID, "/nonexistent/root"); }),
              OCRDiagnosticError::Kind::UnsafePath);
}

TEST_F(DiagnosisSnapshotTest, StoreChecksTheIdAndTheTaskFile)
{
    try {
        // The store refuses a malformed id with its own InvalidID, whereas makeSnapshot called
        // directly reports UnsafePath.
        fixture.store().diagnosticSnapshot("../escape");
        ADD_FAILURE() << "a bad id was taken";
    } catch (const TaskStoreError& error) {
        EXPECT_EQ(error.kind(), TaskStoreError::Kind::InvalidID);
    }
    // A task.json replaced by a link is refused before the record is read.
    const std::string taskFile = folder() + "/task.json";
    // The real file is kept under another name and the link points to it, so the record would
    // still be readable through the link. Only the link can be the reason for the refusal.
    ASSERT_EQ(std::rename(taskFile.c_str(), (folder() + "/task-copy.json").c_str()), 0);
    ASSERT_EQ(::symlink("task-copy.json", taskFile.c_str()), 0);
    EXPECT_EQ(diagnosticKind([&] { fixture.store().diagnosticSnapshot(record.id); }),
              OCRDiagnosticError::Kind::UnsafePath);
}

} // namespace
} // namespace corvane
