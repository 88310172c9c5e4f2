// Attachment import, presented versions, final marks and the two-phase
// deletion over real stores in temporary folders, with real files, fsync and
// the real rule scripts.

#include "CorvaneCaptureComponent/TaskStore/tests/CaptureTestSupport.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAttachments.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using namespace store_test;

// Drives attachment imports, version edits, final marks and deletions through the public store
// calls, then checks three places: the stored state, the presented versions and the files on disk.
// A test starts from a capture whose screenshot is the first attachment of its first batch, so
// imported files follow from index 1. Layouts are looked up by the capture's version scope, and
// the entries inside them by a key made of the owning record and the attachment. Refusals are
// compared by their full message, which mostly begins with this prefix, and are often followed by
// a check that nothing changed.
const std::string kPrefix = "任务记录无法安全读取，原文件已保留：";

// The listing is sorted because directory order is unspecified, so two results can be compared
// directly. The error code overload turns a folder that cannot be opened into an empty list, so an
// empty result means either an empty folder or none.
std::vector<std::string> entries(const std::string& folder)
{
    std::vector<std::string> out;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Adds two source files with known contents to the capture fixture. They lie outside the store's
// own area, which matters to the tests about external originals.
struct ImportStore : CaptureStore {
    ImportStore()
    {
        writeBytes(dir() / "a.txt", "first file");
        writeBytes(dir() / "b.pdf", "second file");
    }

    // Wraps the request so a test names just what it varies. The default time is 30 seconds after
    // the capture. No host identities are passed, so through this helper a file can gain an
    // external original only by way of the native picker flag.
    TaskStore::AttachmentImportResult import(const std::string& id, const std::vector<std::string>& paths,
                                             const std::string& operation, bool screenshot = false,
                                             std::optional<std::string> target = std::nullopt,
                                             bool nativePicker = false, double at = kCaptureTime + 30)
    {
        return store().addAttachments({
            .taskID = id,
            .paths = paths,
            .receivedAt = at,
            .operationID = operation,
            .automaticScreenshot = screenshot,
            .targetVersionID = target,
            .fromNativePicker = nativePicker,
        });
    }

    // Returns a copy, so the result stays valid after the transaction ends and keeps showing the
    // state of that moment. Tests read it again after each change they want to see.
    AssignmentState state()
    {
        auto guard = store().transaction();
        return guard.state();
    }
    // The layout key of a capture, read under a transaction of its own.
    std::string versionScope(const std::string& captureID)
    {
        auto reading = store().read();
        return reading.attachments().versionScope(captureID);
    }
};

TEST(AttachmentVersions, DefaultNames)
{
    // Positions below 1 all give the draft name. Positions 1 to 10 use Chinese numerals, and from
    // 11 on the digits are written out, as in 123.
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {-1, "初稿"}, {0, "初稿"},    {1, "第一版"},  {2, "第二版"},   {3, "第三版"},
        {9, "第九版"}, {10, "第十版"}, {11, "第11版"}, {123, "第123版"}};
    for (const auto& [position, name] : cases)
        EXPECT_EQ(attachment_files::attachmentVersionName(position), name) << position;
}

TEST(AttachmentImport, OperationIdentifierLimits)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    const std::string refused = kPrefix + "附件操作编号无效";
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.import(task.id, {}, ""); }), refused);
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.import(task.id, {}, std::string(257, 'x')); }), refused);
    std::string chinese;
    // The limit is on bytes, not characters. 86 characters of 3 bytes make 258 bytes, which is
    // over 256 although the character count is far below it.
    for (int i = 0; i < 86; ++i)
        chinese += "附";
    ASSERT_EQ(chinese.size(), 258u);
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.import(task.id, {}, chinese); }), refused);

    // 256 bytes are accepted; an empty list stores nothing.
    const auto result = s.import(task.id, {}, std::string(256, 'x'));
    // The record comes back unchanged and no receipt is written, so an accepted call without files
    // leaves no trace of its operation identifier.
    EXPECT_EQ(result.record, task);
    EXPECT_TRUE(result.importedAttachmentIDs.empty());
    EXPECT_EQ(result.anchorCaptureID, task.id);
    EXPECT_FALSE(s.state().records.at(task.id).attachmentImportReceipts);
}

TEST(AttachmentImport, ImportsOnceAndRepeatsFromTheReceipt)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    const std::int64_t sequenceBefore = s.state().sequence;
    const std::string a = s.dir() / "a.txt";
    const std::string b = s.dir() / "b.pdf";
    // The same file twice, once through a "." segment, is imported once.
    const auto first = s.import(task.id, {a, b, s.dir() / "./a.txt"}, "op-1");
    // Three paths give two ids, because the repeated file counts once after its path is
    // normalised. The repeat is dropped silently and is not listed as a failure.
    ASSERT_EQ(first.importedAttachmentIDs.size(), 2u);
    EXPECT_TRUE(first.failures.empty());

    const AssignmentState state = s.state();
    // The sequence grows by one for each stored file, not for each path given: three paths, two
    // files, plus 2.
    EXPECT_EQ(state.sequence, sequenceBefore + 2);
    const TaskRecord& record = state.records.at(task.id);
    const auto& attachments = record.batches.front().attachments;
    // Index 0 is the capture's own screenshot. The imports are appended after it in the order of
    // the request, which the id checks below rely on.
    ASSERT_EQ(attachments.size(), 3u);
    EXPECT_EQ(attachments[1].id, first.importedAttachmentIDs[0]);
    EXPECT_EQ(attachments[2].id, first.importedAttachmentIDs[1]);
    EXPECT_EQ(attachments[1].name, "a.txt");
    EXPECT_EQ(attachments[1].addedAt, iso8601FromSeconds(kCaptureTime + 30));
    EXPECT_EQ(attachments[1].eventSeq, sequenceBefore + 1);
    EXPECT_EQ(attachments[2].eventSeq, sequenceBefore + 2);
    // Files of one import share a drop batch id, while their event sequences stay distinct.
    EXPECT_EQ(attachments[1].dropBatchID, attachments[2].dropBatchID);
    EXPECT_EQ(attachments[1].anchorCaptureID, task.id);
    EXPECT_FALSE(attachments[1].isPastedScreenshot);
    EXPECT_FALSE(attachments[1].externalOriginal) << "the host passed no identity";
    EXPECT_EQ(readBytes(s.taskFolder(task.id) + "/" + attachments[2].relativePath), "second file");
    EXPECT_TRUE(entries(s.root() + "/AttachmentImports").empty()) << "the staging folder is gone";
    // Taken before the repeat, so a second copy under another name would show up as a difference.
    const std::vector<std::string> files = entries(s.taskFolder(task.id) + "/attachments");

    // A repeat answers from the receipt and copies nothing.
    const auto again = s.import(task.id, {a, b, s.dir() / "./a.txt"}, "op-1");
    EXPECT_EQ(again.importedAttachmentIDs, first.importedAttachmentIDs);
    EXPECT_EQ(again.record, record);
    EXPECT_EQ(entries(s.taskFolder(task.id) + "/attachments"), files);

    // The same identifier for other input is refused.
    const std::string conflict = kPrefix + "附件操作编号已用于不同文件，请重新投递";
    // The three calls differ from the first in path order, in the screenshot flag and in the
    // target version. A repeat has to match the whole request, not just the identifier and the set
    // of files.
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.import(task.id, {b, a, a}, "op-1"); }), conflict);
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.import(task.id, {a, b, a}, "op-1", true); }), conflict);
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.import(task.id, {a, b, a}, "op-1", false, task.id); }), conflict);
    // Comparing the whole record shows that the refused calls added neither an attachment nor a
    // receipt.
    EXPECT_EQ(s.state().records.at(task.id), record);

    // The stored form survives reopening.
    s.reopen();
    // The receipt is now read from disk, and it must still recognise the same request, or a retry
    // after a restart would be refused or import the files again.
    EXPECT_EQ(s.import(task.id, {a, b, s.dir() / "./a.txt"}, "op-1").importedAttachmentIDs,
              first.importedAttachmentIDs);
}

TEST(AttachmentImport, FailedFilesAreReportedAndNothingIsStoredWhenAllFail)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    fs::create_directory(s.dir() / "folder");
    ::symlink((s.dir() / "a.txt").c_str(), (s.dir() / "link.txt").c_str());
    // Three kinds of bad source: a path that does not exist, a folder, and a symbolic link. The
    // link leads to a good regular file and is still refused, so the check looks at the link
    // itself.
    const std::vector<std::string> bad{s.dir() / "missing.txt", s.dir() / "folder", s.dir() / "link.txt"};
    const auto result = s.import(task.id, bad, "op-bad");
    EXPECT_TRUE(result.importedAttachmentIDs.empty());
    // Failed paths keep the order of the request, and failures runs parallel to them. An entry is
    // the file name, a full-width colon and the reason.
    EXPECT_EQ(result.failedPaths, bad);
    ASSERT_EQ(result.failures.size(), 3u);
    EXPECT_EQ(result.failures[1], "folder：请选择普通文件：folder");
    EXPECT_EQ(result.failures[2], "link.txt：请选择普通文件：link.txt");
    // With no receipt the identifier is not used up, which lets the next call reuse "op-bad" with
    // a different list of paths.
    EXPECT_EQ(s.state().records.at(task.id), task) << "no receipt";

    // A repeat with the same identifier tries again, and a good file among bad ones lands.
    const auto mixed = s.import(task.id, {s.dir() / "missing.txt", s.dir() / "a.txt"}, "op-bad");
    // One good file is enough to commit. The receipt then records the failed path and its message
    // together with the import, so the outcome of the whole request is kept.
    EXPECT_EQ(mixed.importedAttachmentIDs.size(), 1u);
    EXPECT_EQ(mixed.failedPaths, std::vector<std::string>{s.dir() / "missing.txt"});
    const auto receipt = s.state().records.at(task.id).attachmentImportReceipts->at("op-bad");
    EXPECT_EQ(receipt.failedPaths, mixed.failedPaths);
    EXPECT_EQ(receipt.failures, mixed.failures);
}

TEST(AttachmentImport, OutsideOriginalsAreKeptOnlyWhenVerified)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    const std::string outside = s.dir() / "a.txt";
    // The last argument marks the file as chosen in the native window. This lets the store record
    // the identity of the source, although the request carries none.
    const auto picked = s.import(task.id, {outside}, "picked", false, std::nullopt, true);
    const TaskRecord after = s.state().records.at(task.id);
    const auto& added = after.batches.front().attachments.back();
    ASSERT_TRUE(added.externalOriginal);
    // The stored identity equals a fresh reading of the source file, not one of the copy in the
    // task folder.
    EXPECT_EQ(added.externalOriginal, AttachmentFileIdentity::read(outside, true));

    // A file inside the store's area never gets one, even from the native window.
    const std::string inside = s.taskFolder(task.id) + "/" + added.relativePath;
    s.import(task.id, {inside}, "inside", false, std::nullopt, true);
    EXPECT_FALSE(s.state().records.at(task.id).batches.front().attachments.back().externalOriginal);

    // A host identity that no longer matches the file is dropped, not a failure.
    AttachmentFileIdentity stale = *AttachmentFileIdentity::read(outside, true);
    // Only the inode is altered, so the rest of the identity still fits. One differing field is
    // enough to reject it.
    stale.inode = "1";
    // This request is built directly because the helper has no argument for originals. The
    // identities are keyed by the path given in paths, and the native picker flag is left at its
    // default.
    const auto host = s.store().addAttachments({
        .taskID = task.id,
        .paths = {s.dir() / "b.pdf"},
        .receivedAt = kCaptureTime + 40,
        .operationID = "host",
        .originals = {{s.dir() / "b.pdf", stale}},
    });
    EXPECT_EQ(host.importedAttachmentIDs.size(), 1u);
    EXPECT_FALSE(s.state().records.at(task.id).batches.front().attachments.back().externalOriginal);
    // Pasted screenshots never record one.
    s.import(task.id, {outside}, "pasted", true, std::nullopt, true);
    // This is the same file and the same picker flag that gave an external original at the start
    // of the test. The screenshot flag alone makes the difference.
    const auto pasted = s.state().records.at(task.id).batches.front().attachments.back();
    EXPECT_EQ(pasted.isPastedScreenshot, true);
    EXPECT_FALSE(pasted.externalOriginal);
}

TEST(AttachmentImport, TargetVersionMustStillBePresented)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    // A fresh capture already presents one version without any stored layout, and its id can be
    // used as an import target.
    const std::vector<PresentedVersion> versions = s.presentedVersions(task.id);
    ASSERT_EQ(versions.size(), 1u);
    const std::string shown = versions[0].id;

    const auto placed = s.import(task.id, {s.dir() / "a.txt"}, "into", false, shown);
    const AssignmentState state = s.state();
    const auto& layout = state.attachmentVersionLayouts->at(s.versionScope(task.id));
    // The chosen target is stored as a placement from the attachment's key to the version id. The
    // attachment record itself is not what ties it to the version.
    EXPECT_EQ(layout.placements.at(attachmentKey(task.id, placed.importedAttachmentIDs[0])), shown);

    // The listing already holds the first import, so the comparison after the refusal shows that
    // this file stays while b.pdf does not.
    const std::vector<std::string> files = entries(s.taskFolder(task.id) + "/attachments");
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.import(task.id, {s.dir() / "b.pdf"}, "gone", false, "NO-SUCH"); }),
              kPrefix + "目标版本已变化，请重新选择；附件未保存");
    EXPECT_EQ(entries(s.taskFolder(task.id) + "/attachments"), files) << "moved files are taken back";
    // The receipts exist because of the earlier import "into", so the optional can be read here.
    // The refused operation has no entry among them.
    EXPECT_FALSE(s.state().records.at(task.id).attachmentImportReceipts->count("gone"));
    EXPECT_TRUE(entries(s.root() + "/AttachmentImports").empty());
}

TEST(AttachmentImport, TaskRemovedWhileStagingFails)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    // The undo completes before the import is called, so the import meets a task id that no longer
    // exists.
    s.store().undo(task.id);
    EXPECT_THROW(s.import(task.id, {s.dir() / "a.txt"}, "late"), TaskStoreError);
    // The failed import must not bring the removed task folder back, or files without a record
    // would stay on disk.
    EXPECT_FALSE(exists(s.taskFolder(task.id)));
}

TEST(AttachmentImport, PastedScreenshotsJoinTheRoundOfAnEarlierScreenshot)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    // This is the implicit version that holds the capture's screenshot. The first pasted
    // screenshot is expected to land in it.
    const std::string captureVersion = s.presentedVersions(task.id).at(0).id;

    // Two seconds after the capture: the same round.
    const auto near = s.import(task.id, {s.dir() / "a.txt"}, "near", true, std::nullopt, false, kCaptureTime + 2);
    // The layouts are copied into a local variable, since a reference into the temporary state
    // would dangle after this statement.
    auto layouts = *s.state().attachmentVersionLayouts;
    const auto& layout = layouts.at(s.versionScope(task.id));
    EXPECT_EQ(layout.placements.at(attachmentKey(task.id, near.importedAttachmentIDs[0])), captureVersion);
    // Joining the capture's round writes a placement and nothing more. No explicit version has to
    // be created for it.
    EXPECT_TRUE(layout.versions.empty());

    // A day later: a new version with the next sequence.
    const auto later = s.import(task.id, {s.dir() / "b.pdf"}, "later", true, std::nullopt, false,
                                kCaptureTime + 86400);
    layouts = *s.state().attachmentVersionLayouts;
    // The layout is looked up again because the assignment above replaced the contents that the
    // earlier reference pointed into.
    const auto& grown = layouts.at(s.versionScope(task.id));
    ASSERT_EQ(grown.versions.size(), 1u);
    // The implicit version holds position 0, so the first explicit one gets sequence 1. Its
    // creation time is the time the screenshot was received, in milliseconds, not the time the
    // test runs.
    EXPECT_EQ(grown.versions[0].sequence, 1);
    EXPECT_EQ(grown.versions[0].createdAt, millisecondsFromSeconds(kCaptureTime + 86400));
    EXPECT_EQ(grown.placements.at(attachmentKey(task.id, later.importedAttachmentIDs[0])), grown.versions[0].id);

    const std::vector<PresentedVersion> versions = s.presentedVersions(task.id);
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[1].name, "第一版");
    EXPECT_EQ(versions[1].attachments.size(), 1u);

    // A screenshot whose candidates are all later than it starts a new version.
    s.import(task.id, {s.dir() / "a.txt"}, "early", true, std::nullopt, false, kCaptureTime - 3600);
    // This screenshot is dated one hour before the capture, and the two pasted ones are later
    // still. There is no earlier round to join, so the explicit versions grow from 1 to 2.
    EXPECT_EQ(s.state().attachmentVersionLayouts->at(s.versionScope(task.id)).versions.size(), 2u);
}

TEST(AttachmentVersions, ExplicitVersionsPlacementsAndDeletedVersions)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    const auto file = s.import(task.id, {s.dir() / "a.txt"}, "one");
    // The implicit version has the id of the capture it stands for.
    const std::string implicitID = task.id;
    const std::string scope = s.versionScope(task.id);
    const std::string key = attachmentKey(task.id, file.importedAttachmentIDs[0]);
    // The layout is written by hand to reach combinations the store calls would not produce in one
    // step. The emplace on the layouts starts from an empty map, so whatever was stored there
    // before is dropped.
    s.change([&](AssignmentState& next) {
        AttachmentVersionLayout layout;
        // The stored sequence 7 is deliberately far from the position the version will have, which
        // is 1.
        layout.versions.push_back({"V-LATE", 7, millisecondsFromSeconds(kCaptureTime + 100), task.id});
        layout.versions.push_back({"V-OTHER", 8, 1, newUuid()}); // anchored outside the group
        layout.placements[key] = "V-LATE";
        // A placement for an attachment that is not shown, pointing at a version that does not
        // exist, must be ignored and must not add a version.
        layout.placements[attachmentKey(task.id, "NOT-SHOWN")] = "V-NOWHERE";
        layout.names.emplace();
        (*layout.names)["V-LATE"] = "客户终稿";
        next.attachmentVersionLayouts.emplace();
        next.attachmentVersionLayouts->insert_or_assign(scope, layout);
    });
    std::vector<PresentedVersion> versions = s.presentedVersions(task.id);
    // The implicit version and V-LATE are shown. V-OTHER is left out because its anchor capture is
    // not in this group.
    ASSERT_EQ(versions.size(), 2u);
    const PresentedVersion& first = versions[0];
    const PresentedVersion& second = versions[1];
    EXPECT_EQ(first.id, implicitID);
    EXPECT_TRUE(first.implicit);
    EXPECT_EQ(first.name, "初稿");
    EXPECT_EQ(first.attachments.size(), 1u) << "only the screenshot stays";
    EXPECT_TRUE(first.attachments[0].isCapture);
    EXPECT_EQ(second.id, "V-LATE");
    EXPECT_FALSE(second.implicit);
    EXPECT_EQ(second.sequence, 1) << "position, not the stored sequence";
    EXPECT_EQ(second.name, "客户终稿");
    ASSERT_EQ(second.attachments.size(), 1u);
    // An imported file without a mark is presented with an explicit false, not with an empty
    // optional.
    EXPECT_EQ(second.attachments[0].isFinal, std::optional<bool>(false));

    // A deleted version holding only screenshots is hidden, leaving a gap.
    s.change([&](AssignmentState& next) {
        // The layout is copied, changed and put back whole, so the versions and names from the
        // first step are kept.
        AttachmentVersionLayout layout = next.attachmentVersionLayouts->at(scope);
        // Without its placement the imported file falls back to the implicit version. That version
        // is marked as deleted next, but it is still shown as long as it holds more than
        // screenshots.
        layout.placements.clear();
        layout.deletedVersions.emplace();
        (*layout.deletedVersions)[implicitID] = {task.id};
        next.attachmentVersionLayouts->insert_or_assign(scope, layout);
    });
    versions = s.presentedVersions(task.id);
    ASSERT_EQ(versions.size(), 2u) << "the imported file keeps the deleted version shown";
    s.change([&](AssignmentState& next) {
        AttachmentVersionLayout layout = next.attachmentVersionLayouts->at(scope);
        // Moving the file out leaves just the screenshot in the deleted version, which is the
        // condition for hiding it.
        layout.placements[key] = "V-LATE";
        next.attachmentVersionLayouts->insert_or_assign(scope, layout);
    });
    versions = s.presentedVersions(task.id);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0].id, "V-LATE");
    // V-LATE keeps position 1 although it is now the first one shown. Hiding a version does not
    // renumber those after it.
    EXPECT_EQ(versions[0].sequence, 1);
}

TEST(FinalMarks, MarkAndClear)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    // A second task, used below to ask about an attachment through a capture it does not belong
    // to.
    const TaskRecord other = s.capture(kCaptureTime + 5);
    const auto file = s.import(task.id, {s.dir() / "a.txt"}, "one");
    const std::string id = file.importedAttachmentIDs[0];
    const std::string key = attachmentKey(task.id, id);
    const std::string scope = s.versionScope(task.id);
    // A stale mark in another layout goes.
    s.change([&](AssignmentState& next) {
        // The same attachment key is marked in a layout of another scope, as if the capture had
        // once belonged to a different group.
        next.attachmentVersionLayouts.emplace();
        AttachmentVersionLayout old;
        old.finalAttachments.emplace();
        (*old.finalAttachments)[key] = true;
        next.attachmentVersionLayouts->insert_or_assign("capture:OLD", old);
    });

    s.store().markAttachmentFinal({.captureID = task.id, .owner = task.id, .attachmentID = id, .isFinal = true});
    AssignmentState state = s.state();
    // Marking writes to the layout of the current scope and removes the key from the other layout,
    // so one attachment has its mark in a single place.
    EXPECT_EQ(state.attachmentVersionLayouts->at(scope).finalAttachments->at(key), true);
    EXPECT_FALSE(state.attachmentVersionLayouts->at("capture:OLD").finalAttachments->count(key));
    // The mark must also reach the presented form. The attachment is searched for in all versions
    // because its position does not matter here.
    bool shown = false;
    for (const PresentedVersion& version : s.presentedVersions(task.id))
        for (const PresentedAttachment& a : version.attachments)
            if (a.file.id == id)
                shown = a.isFinal.value_or(false);
    EXPECT_TRUE(shown);

    s.store().markAttachmentFinal({.captureID = task.id, .owner = task.id, .attachmentID = id, .isFinal = false});
    EXPECT_EQ(s.state().attachmentVersionLayouts->at(scope).finalAttachments->at(key), false) << "false is stored";

    // The owner and the attachment are valid, but the attachment is not presented for the capture
    // given. An unknown attachment id, tried next, gives the same message.
    EXPECT_EQ(whatOf<TaskStoreError>([&] {
                  s.store().markAttachmentFinal(
                      {.captureID = other.id, .owner = task.id, .attachmentID = id, .isFinal = true});
              }),
              kPrefix + "附件不属于当前需求");
    EXPECT_EQ(whatOf<TaskStoreError>([&] {
                  s.store().markAttachmentFinal(
                      {.captureID = task.id, .owner = task.id, .attachmentID = "NOPE", .isFinal = true});
              }),
              kPrefix + "附件不属于当前需求");
}

TEST(AttachmentDeletion, DeletesInTwoPhasesAndOnlyOnce)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    const auto file = s.import(task.id, {s.dir() / "a.txt"}, "one");
    const std::string id = file.importedAttachmentIDs[0];
    const std::string key = attachmentKey(task.id, id);
    // The file is marked so that the deletion also has an entry in a layout to clean up.
    s.store().markAttachmentFinal({.captureID = task.id, .owner = task.id, .attachmentID = id, .isFinal = true});
    // The attachment is copied before the deletion, since its path cannot be read from the record
    // afterwards.
    const TaskAttachment stored = s.state().records.at(task.id).batches.front().attachments.back();
    const std::string onDisk = s.taskFolder(task.id) + "/" + stored.relativePath;
    ASSERT_TRUE(exists(onDisk));

    // The arguments are the capture asked about, the record that owns the attachment, and the
    // attachment id. Here the capture is its own owner.
    s.store().deleteAttachment(task.id, task.id, id);
    AssignmentState state = s.state();
    EXPECT_FALSE(exists(onDisk));
    EXPECT_EQ(state.records.at(task.id).batches.front().attachments.size(), 1u);
    // After both phases the optionals are empty again, not just the maps inside them. Nothing is
    // left for the next opening to repeat.
    EXPECT_FALSE(state.pendingAttachmentDeletions);
    EXPECT_FALSE(state.pendingAttachmentActivity);
    EXPECT_FALSE(state.attachmentVersionLayouts->at(s.versionScope(task.id)).finalAttachments->count(key));

    // A second deletion is an error and not a silent success. Its message also allows for an
    // attachment that was already deleted.
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().deleteAttachment(task.id, task.id, id); }),
              kPrefix + "附件不属于当前需求或已删除");
}

TEST(AttachmentDeletion, PendingScreenshotIsKept)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    // The refusal depends on text recognition still being pending, so this is checked first.
    // Otherwise the test could fail for a different reason.
    ASSERT_EQ(task.ocrStatus, "pending");
    EXPECT_EQ(whatOf<TaskStoreError>([&] {
                  s.store().deleteAttachment(task.id, task.id, task.batches.front().attachments.front().id);
              }),
              kPrefix + "当前截图正在识别，请等待识别结束后删除");
}

TEST(AttachmentDeletion, InterruptedRequestsFinishOnOpeningInKeyOrder)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    const auto files = s.import(task.id, {s.dir() / "a.txt", s.dir() / "b.pdf"}, "two");
    const TaskRecord record = s.state().records.at(task.id);
    const TaskAttachment a = record.batches.front().attachments[1];
    const TaskAttachment b = record.batches.front().attachments[2];
    // First phase committed for both; the file of b is already gone (a crash after the removal).
    s.change([&](AssignmentState& next) {
        // These entries are what the first phase leaves behind: the attachment key mapped to the
        // relative path. The record still lists both attachments. The third key does not name an
        // owner and an attachment, so it cannot be carried out.
        next.pendingAttachmentDeletions.emplace();
        next.pendingAttachmentDeletions->insert_or_assign(attachmentKey(task.id, a.id), a.relativePath);
        next.pendingAttachmentDeletions->insert_or_assign(attachmentKey(task.id, b.id), b.relativePath);
        next.pendingAttachmentDeletions->insert_or_assign("only-one-piece", "attachments/x");
    });
    // Recovery has to accept a file that is already gone and still drop b from the record.
    // Treating that as an error would leave the request pending forever.
    ASSERT_EQ(::unlink((s.taskFolder(task.id) + "/" + b.relativePath).c_str()), 0);

    // Opening the store is what finishes the pending requests. No deletion is called in this test.
    s.reopen();
    const AssignmentState state = s.state();
    EXPECT_FALSE(exists(s.taskFolder(task.id) + "/" + a.relativePath));
    // Both imports are gone and the screenshot remains, so the invalid entry did not stop the
    // valid ones.
    EXPECT_EQ(state.records.at(task.id).batches.front().attachments.size(), 1u);
    ASSERT_TRUE(state.pendingAttachmentDeletions);
    EXPECT_EQ(state.pendingAttachmentDeletions->size(), 1u) << "the bad key stays";
    ASSERT_EQ(s.store().loadWarnings().size(), 1u);
    // The failure is reported as a load warning that wraps the usual error text. The store still
    // opens and can be used.
    EXPECT_EQ(s.store().loadWarnings()[0], "附件删除尚未完成，请重试：" + kPrefix + "附件删除记录无效");
}

TEST(AttachmentDeletion, LinkedAttachmentsFolderIsRefused)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    const auto file = s.import(task.id, {s.dir() / "a.txt"}, "one");
    const TaskAttachment stored = s.state().records.at(task.id).batches.front().attachments.back();
    const std::string folder = s.taskFolder(task.id) + "/attachments";
    // The real folder is moved away and a link to it takes its place. The stored path still leads
    // to the file, so a deletion that followed links would remove something outside the task
    // folder.
    fs::rename(folder, s.dir() / "elsewhere");
    fs::create_directory_symlink(s.dir() / "elsewhere", folder);
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().deleteAttachment(task.id, task.id, stored.id); }),
              kPrefix + "附件路径含符号链接，未删除");
    // The moved folder was itself the "attachments" part of the path, so that prefix is cut off to
    // find the file in its new place.
    EXPECT_TRUE(exists(s.dir() / "elsewhere/" + stored.relativePath.substr(std::string("attachments/").size())));
    // The refusal leaves no pending request, so a later opening will not try the deletion again.
    EXPECT_FALSE(s.state().pendingAttachmentDeletions);

    // A missing file gives no location.
    fs::remove(folder);
    fs::create_directory(folder);
    auto guard = s.store().transaction();
    // The three cases differ: a missing file gives an empty result, while a bad owner id or a path
    // with a ".." segment throws. The path error comes without the usual prefix.
    EXPECT_FALSE(guard.attachments().deletionFile(task.id, stored.relativePath));
    EXPECT_THROW(guard.attachments().deletionFile("not-a-uuid", stored.relativePath), TaskStoreError);
    EXPECT_EQ(whatOf<TaskStoreError>([&] { guard.attachments().deletionFile(task.id, "attachments/../x"); }),
              "附件路径无效：attachments/../x");
}

// The count is in copies of the piece, not in bytes. With a character of 3 bytes, 100 copies make
// 300 bytes, which lets the name tests tell a character limit from a byte limit.
std::string repeated(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

TEST(AttachmentVersionEdits, CreateAndRename)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    // The call returns the id of the new version, which later calls use to name it. The version is
    // presented even though it holds no attachments yet.
    const std::string id = s.store().createAttachmentVersion(task.id);
    const AssignmentState state = s.state();
    const auto& layout = state.attachmentVersionLayouts->at(s.versionScope(task.id));
    ASSERT_EQ(layout.versions.size(), 1u);
    EXPECT_EQ(layout.versions[0].sequence, 1) << "one more than the presented 0";
    EXPECT_EQ(layout.versions[0].anchorCaptureID, task.id);
    const std::vector<PresentedVersion> versions = s.presentedVersions(task.id);
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[1].id, id);
    EXPECT_EQ(versions[1].name, "第一版");

    const std::string refused = kPrefix + "版本名称须为 1–100 个字符";
    // No name, a name of nothing but white space, and one of 101 characters get the same refusal.
    // The second counts as empty once the white space around it is removed.
    const std::vector<std::optional<std::string>> bad{std::nullopt, std::string(" \n\t "), repeated("版", 101)};
    for (const auto& name : bad)
        EXPECT_EQ(whatOf<TaskStoreError>(
                      [&] { s.store().editAttachmentVersion({.captureID = task.id, .versionID = id, .name = name}); }),
                  refused);
    // The white space is trimmed before the length is checked. The text passed in is longer than
    // 100 characters, but exactly 100 remain and are stored without the surrounding blanks.
    s.store().editAttachmentVersion(
        {.captureID = task.id, .versionID = id, .name = " \n" + repeated("版", 100) + "\n "});
    EXPECT_EQ(s.presentedVersions(task.id).at(1).name, repeated("版", 100));
    EXPECT_EQ(whatOf<TaskStoreError>(
                  [&] { s.store().editAttachmentVersion({.captureID = task.id, .versionID = "GONE", .name = "x"}); }),
              kPrefix + "版本已不存在，请刷新后重试");
}

TEST(AttachmentVersionEdits, GuardedRename)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    const std::string id = s.store().createAttachmentVersion(task.id);
    // The intent hands out the current name together with a revision. A caller keeps both and
    // returns them with the rename, so the store can tell whether anything changed in between.
    const TaskStore::VersionNameIntent intent = s.store().attachmentVersionNameIntent(task.id, id);
    EXPECT_EQ(intent.versionID, id);
    EXPECT_EQ(intent.name, "第一版");
    const std::int64_t revision = intent.expectedRevision;
    // The baseline is the revision of the whole stored state, not a counter kept for this version.
    EXPECT_EQ(revision, *s.state().snapshotRevision);

    // A baseline of 0 counts as missing and is refused, although the expected name is right.
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().renameAttachmentVersion(task.id, id, "新名", "第一版", 0); }),
              kPrefix + "版本改名缺少原始基线，请重新打开核对");
    // The same name: nothing written.
    const TaskStore::VersionRename same = s.store().renameAttachmentVersion(task.id, id, "第一版", "第一版", 1);
    EXPECT_FALSE(same.changed);
    // Because nothing was committed, the revision read above still holds and can serve as the
    // baseline of the real rename below.
    EXPECT_EQ(*s.state().snapshotRevision, revision);

    const TaskStore::VersionRename renamed =
        s.store().renameAttachmentVersion(task.id, id, "客户反馈", "第一版", revision);
    EXPECT_TRUE(renamed.changed);
    EXPECT_EQ(renamed.versionID, id);
    EXPECT_EQ(s.store().attachmentVersionNameIntent(task.id, id).name, "客户反馈");
    // The old baseline is stale now.
    EXPECT_EQ(whatOf<TaskStoreError>(
                  [&] { s.store().renameAttachmentVersion(task.id, id, "再改", "第一版", revision); }),
              kPrefix + "版本或关联资料已在其他操作中更改，请保留名称，取消后重新打开核对");
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().attachmentVersionNameIntent(task.id, "GONE"); }),
              kPrefix + "版本已不存在，请重新打开核对");
}

TEST(AttachmentVersionEdits, DeleteTakesTheVersionsFilesAndKeepsScreenshots)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    const std::string id = s.store().createAttachmentVersion(task.id);
    const auto files = s.import(task.id, {s.dir() / "a.txt", s.dir() / "b.pdf"}, "two", false, id);
    // Deletion is confirmed with full attachment keys, made from the owner and the attachment id,
    // not with the bare ids that the import returns.
    std::vector<std::string> keys;
    for (const std::string& attachment : files.importedAttachmentIDs)
        keys.push_back(attachmentKey(task.id, attachment));
    // Kept from before the deletion to know the paths on disk. Index 0 is the screenshot, and 1
    // and 2 are the two imports.
    const std::vector<TaskAttachment> stored = s.state().records.at(task.id).batches.front().attachments;

    // Confirmed keys one short, or one too many, are refused and change nothing.
    const std::string changed = kPrefix + "版本附件已变化，请重新确认删除";
    const AssignmentState before = s.state();
    EXPECT_EQ(whatOf<TaskStoreError>([&] {
                  s.store().editAttachmentVersion({.captureID = task.id,
                                                   .versionID = id,
                                                   .action = TaskStore::AttachmentVersionEdit::Action::remove,
                                                   .expectedAttachmentIDs = std::vector{keys[0]}});
              }),
              changed);
    EXPECT_EQ(whatOf<TaskStoreError>([&] {
                  s.store().editAttachmentVersion(
                      {.captureID = task.id,
                       .versionID = id,
                       .action = TaskStore::AttachmentVersionEdit::Action::remove,
                       .expectedAttachmentIDs = std::vector{keys[0], keys[1], std::string("x|y")}});
              }),
              changed);
    // An unchanged revision shows that the refused calls committed nothing, not even a first phase
    // of the deletion.
    EXPECT_EQ(s.state().snapshotRevision, before.snapshotRevision);

    // The keys come in reverse order and one is repeated, and the call is still accepted. The
    // confirmation is compared as a set.
    s.store().editAttachmentVersion({.captureID = task.id,
                                     .versionID = id,
                                     .action = TaskStore::AttachmentVersionEdit::Action::remove,
                                     .expectedAttachmentIDs = std::vector{keys[1], keys[0], keys[0]}});
    const AssignmentState state = s.state();
    EXPECT_EQ(state.records.at(task.id).batches.front().attachments.size(), 1u) << "the screenshot stays";
    EXPECT_FALSE(exists(s.taskFolder(task.id) + "/" + stored[1].relativePath));
    EXPECT_FALSE(exists(s.taskFolder(task.id) + "/" + stored[2].relativePath));
    // The version's files go through the same pending list as single deletions, and it is cleared
    // again at the end.
    EXPECT_FALSE(state.pendingAttachmentDeletions);
    const auto& layout = state.attachmentVersionLayouts->at(s.versionScope(task.id));
    EXPECT_TRUE(layout.versions.empty());
    EXPECT_TRUE(layout.placements.empty());
    // The explicit version disappears from versions, but its id stays on record as deleted,
    // together with the capture it covered.
    EXPECT_EQ(layout.deletedVersions->at(id), std::vector<std::string>{task.id});
    EXPECT_EQ(s.presentedVersions(task.id).size(), 1u);

    // The implicit version holding only the screenshot: recorded and hidden, nothing removed.
    s.store().editAttachmentVersion({.captureID = task.id,
                                     .versionID = task.id,
                                     .action = TaskStore::AttachmentVersionEdit::Action::remove,
                                     .expectedAttachmentIDs = std::vector<std::string>{}});
    // The confirmation was an empty list because screenshots are not counted among the files to
    // delete. The record keeps its screenshot while the task now presents no version at all.
    EXPECT_EQ(s.state().records.at(task.id).batches.front().attachments.size(), 1u);
    EXPECT_EQ(s.presentedVersions(task.id).size(), 0u);
}

TEST(AttachmentVersionEdits, MoveAttachments)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    const TaskRecord other = s.capture(kCaptureTime + 5);
    const std::string id = s.store().createAttachmentVersion(task.id);
    const auto file = s.import(task.id, {s.dir() / "a.txt"}, "one");
    const std::string attachment = file.importedAttachmentIDs[0];

    // An empty selection, an unknown attachment and an unknown target share one message. The last
    // call has a valid attachment and target but asks through a foreign capture, and gets the
    // ownership message instead.
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().moveVersionAttachments(task.id, task.id, {}, id); }),
              kPrefix + "版本或附件已不存在，请刷新后重试");
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().moveVersionAttachments(task.id, task.id, {"NOPE"}, id); }),
              kPrefix + "版本或附件已不存在，请刷新后重试");
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().moveVersionAttachments(task.id, task.id, {attachment}, "GONE"); }),
              kPrefix + "版本或附件已不存在，请刷新后重试");
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().moveVersionAttachments(other.id, task.id, {attachment}, id); }),
              kPrefix + "附件不属于当前需求");

    // The arguments are the capture, the owner of the attachments, the attachment ids and the
    // target version.
    s.store().moveVersionAttachments(task.id, task.id, {attachment}, id);
    const std::vector<PresentedVersion> versions = s.presentedVersions(task.id);
    ASSERT_EQ(versions.size(), 2u);
    const std::vector<PresentedAttachment>& moved = versions[1].attachments;
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].file.id, attachment);
    // The import had gone to the implicit version because no target was given. After the move just
    // the screenshot is left there.
    EXPECT_EQ(versions[0].attachments.size(), 1u);
}

// A finished task of deliverable M1 in project P1.
void finishTask(ImportStore& s, const TaskRecord& task)
{
    s.change([&](AssignmentState& next) {
        // The project and the deliverable enter the catalog in the same change as the record that
        // refers to them, so no commit holds a reference to a missing entry.
        next.catalog.projects.push_back({"P1", "电商项目", {}, true, std::nullopt});
        VeskMaterial m;
        m.id = "M1";
        m.projectID = "P1";
        m.name = "海报";
        m.available = true;
        next.catalog.materials.push_back(m);
        // The record is copied, changed and put back. It must exist and have an assignment, since
        // both are read without a check.
        TaskRecord r = next.records.at(task.id);
        r.status = "已完成";
        r.assignment->projectID = "P1";
        r.assignment->materialID = "M1";
        next.records.insert_or_assign(r.id, std::move(r));
    });
}

TEST(AttachmentImport, RevivalOpensOneVersionForTheImportedFiles)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    finishTask(s, task);
    const auto files = s.import(task.id, {s.dir() / "a.txt"}, "files");
    AssignmentState state = s.state();
    // Importing into a finished task sets it back to being revised, without a separate call to
    // change the status.
    EXPECT_EQ(state.records.at(task.id).status, "修改中");
    // The receipt is keyed by "import:" plus the operation identifier and names the deliverable
    // the new demand was for.
    EXPECT_EQ(state.workflowDemandReceipts->at("import:files"), "M1");
    const auto& layout = state.attachmentVersionLayouts->at(s.versionScope(task.id));
    ASSERT_EQ(layout.versions.size(), 1u);
    // No target was given, yet the file is placed in the version opened by the revival and not in
    // the implicit one.
    EXPECT_EQ(layout.placements.at(attachmentKey(task.id, files.importedAttachmentIDs[0])), layout.versions[0].id);
}

TEST(AttachmentImport, RevivingPastedScreenshotReusesTheVersionItOpened)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    finishTask(s, task);
    // Two rules ask for a new version here: the revival of a finished task, and a screenshot
    // pasted a day after the capture. They must share one version.
    const auto pasted = s.import(task.id, {s.dir() / "a.txt"}, "pasted", true, std::nullopt, false,
                                 kCaptureTime + 86400);
    const AssignmentState state = s.state();
    EXPECT_EQ(state.records.at(task.id).status, "修改中");
    const auto& layout = state.attachmentVersionLayouts->at(s.versionScope(task.id));
    ASSERT_EQ(layout.versions.size(), 1u) << "no empty version is left behind";
    EXPECT_EQ(layout.placements.at(attachmentKey(task.id, pasted.importedAttachmentIDs[0])), layout.versions[0].id);
    // The implicit version still holds the capture and the new one the pasted file, so an empty
    // version would point to a second one opened by mistake.
    for (const PresentedVersion& version : s.presentedVersions(task.id))
        EXPECT_FALSE(version.attachments.empty());
}

TEST(AttachmentImport, StoredCopiesCarryNoExecuteBits)
{
    ImportStore s;
    const TaskRecord task = s.capture();
    // The source gets mode 0755 next, so a copy that kept its permissions would be executable.
    writeBytes(s.dir() / "tool.sh", "#!/bin/sh\necho hi\n");
    ::chmod((s.dir() / "tool.sh").c_str(), 0755);
    s.import(task.id, {s.dir() / "tool.sh"}, "tool");
    const TaskAttachment stored = s.state().records.at(task.id).batches.front().attachments.back();
    struct stat st {};
    ASSERT_EQ(::stat((s.taskFolder(task.id) + "/" + stored.relativePath).c_str(), &st), 0);
    // The mask keeps the permission bits and drops the file type. The copy has 0644 while the
    // source had 0755, so the mode is not taken over from the source.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

} // namespace
} // namespace corvane
