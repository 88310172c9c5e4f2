/*
 * Checks that task records, their store errors and the file fingerprints used for attachments keep
 * an exact form. Sample records are encoded to JSON, damaged through Qt's JSON objects where a
 * test needs it, and decoded again, so a fault at any tested depth has to surface as
 * JsonDecodeError. Other tests pin fixed texts, key precedence and path rules through tables of
 * inputs and expected results. Digests are compared with values computed outside the program. The
 * identity tests that need real files share a fixture giving each test its own temporary folder,
 * while the remaining tests build their data in place.
 */
#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"
#include "CorvaneCaptureComponent/Assignment/tests/TaskRecordSamples.h"
#include "CorvaneCaptureComponent/Assignment/tests/RecordTestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <limits>

namespace corvane {
namespace {

using testing::expectRoundTrip;
using testing::expectStrictDecoding;
using testing::toObject;
using testing::toText;

// ---- errors ----

TEST(TaskStoreError, DescriptionIsPrefixThenPayload)
{
    struct Row {
        TaskStoreError error;
        const char* prefix;
        // Counted in UTF-8 bytes, not characters: the first prefix has seven characters of three
        // bytes each, hence 21. Changing a prefix, even swapping the full-width colon for an ASCII
        // one, means updating this number too.
        std::size_t prefixBytes;
    };
    const std::vector<Row> rows = {
        {TaskStoreError::invalidID("abc"), "任务编号无效：", 21},
        {TaskStoreError::missingTask("abc"), "找不到任务，可能已撤销：", 36},
        {TaskStoreError::duplicateTask("abc"), "该截图已建立任务，不会重复覆盖：", 48},
        {TaskStoreError::invalidRecord("abc"), "任务记录无法安全读取，原文件已保留：", 54},
        {TaskStoreError::invalidAttachment("abc"), "附件路径无效：", 21},
        {TaskStoreError::notRegularFile("abc"), "请选择普通文件：", 24},
    };
    // Every row carries the same payload "abc", so the set reaches the size of the table only if
    // all prefixes differ.
    std::set<std::string> descriptions;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.prefix);
        EXPECT_EQ(std::string(row.error.what()), std::string(row.prefix) + "abc");
        // prefix() takes just the kind, so the fixed part of a message is available without
        // building an error.
        EXPECT_EQ(TaskStoreError::prefix(row.error.kind()).size(), row.prefixBytes);
        EXPECT_EQ(row.error.payload(), "abc");
        descriptions.insert(row.error.what());
    }
    EXPECT_EQ(descriptions.size(), rows.size()) << "two cases never describe alike";
    // An empty payload leaves the bare prefix, colon included.
    EXPECT_STREQ(TaskStoreError::missingTask("").what(), "找不到任务，可能已撤销：");
    EXPECT_STREQ(TaskStoreError::invalidRecord("持久化路径越界").what(), "任务记录无法安全读取，原文件已保留：持久化路径越界");
}

// Carried as the one failure form (a completion's Result, a catch of Error),
// a store error keeps its domain, its case and its text.
TEST(TaskStoreError, TravelsAsTheOneFailureForm)
{
    // resultOf turns the exception thrown inside the lambda into a failed Result, so the checks
    // below see only the general Error and not the type that was thrown.
    const Result<int> failed = resultOf([]() -> int { throw TaskStoreError::missingTask("T-1"); });
    // Stops the test here on success, since the next line needs a failure to refer to.
    ASSERT_FALSE(failed.ok());
    const Error& error = failed.error();
    EXPECT_EQ(error.domain(), kTaskStoreErrorDomain);
    // The generic code is the numeric value of Kind, so reordering the enumerators changes the
    // code that an error carries.
    EXPECT_EQ(error.code(), static_cast<int>(TaskStoreError::Kind::MissingTask));
    EXPECT_EQ(error.text(), "找不到任务，可能已撤销：T-1");
    EXPECT_EQ(error.diagnosticCode(), "");
    EXPECT_EQ(error, TaskStoreError::missingTask("T-1"));
    // The description is the error's text alone; neither domain nor code is added.
    EXPECT_EQ(describeFailure(error), "找不到任务，可能已撤销：T-1");
}

TEST(TaskStoreError, CounterAtTheLimitIsRefused)
{
    EXPECT_EQ(incrementCounter(7), 8);
    try {
        // Adding one to the largest int64 would be signed overflow, which is undefined in C++, so
        // the limit has to be tested before the addition. An ordinary value such as 7 simply
        // becomes 8.
        incrementCounter(std::numeric_limits<std::int64_t>::max());
        FAIL() << "no refusal";
    } catch (const TaskStoreError& error) {
        EXPECT_EQ(error.kind(), TaskStoreError::Kind::InvalidRecord);
        EXPECT_EQ(error.payload(), kCounterExhausted);
    }
}

// ---- record coding ----

TEST(TaskRecords, StrictDecodingFollowsPresenceRules)
{
    using S = std::set<std::string>;
    expectStrictDecoding(samples::identity(), S{"path", "device", "inode", "birth"}, 4, "AttachmentFileIdentity");
    expectStrictDecoding(samples::attachment("A1"), S{"id", "name", "relativePath", "addedAt"}, 10, "TaskAttachment");
    expectStrictDecoding(samples::batch(), S{"id", "name", "createdAt", "attachments"}, 4, "TaskBatch");
    expectStrictDecoding(samples::split().options.front(), S{"decision", "name", "title"}, 5,
                         "PendingOCRSplit.Option");
    expectStrictDecoding(samples::split(), S{"token", "requester", "brief", "size", "hasPrediction", "options"}, 6,
                         "PendingOCRSplit");
    expectStrictDecoding(OCRSplitReceipt{"T", {0, 2}}, S{"token", "selected"}, 2, "OCRSplitReceipt");
    expectStrictDecoding(samples::importReceipt(), S{"inputDigest", "importedAttachmentIDs", "failures", "failedPaths"},
                         4, "StoredAttachmentImportReceipt");
    // The 17 names are the keys a default record still writes, which the next test confirms by
    // count. The six optional members checked there are not among them.
    expectStrictDecoding(samples::record(samples::kTaskA),
                         S{"id", "title", "requester", "project", "deadlineDate", "deadlineTime", "priority", "status",
                           "brief", "size", "rawText", "ocrStatus", "ocrError", "createdAt", "updatedAt",
                           "manuallyEdited", "batches"},
                         28, "TaskRecord");
}

TEST(TaskRecords, MinimalRecordKeepsOptionalsAbsent)
{
    TaskRecord minimal = samples::record(samples::kTaskA);
    // Replaces the whole sample with default values, so the title, priority and statuses expected
    // below come from the type's own initialisers.
    minimal = TaskRecord{};
    minimal.id = samples::kTaskA;
    minimal.createdAt = minimal.updatedAt = "2026-01-01T00:00:00.000Z";
    const std::string text = json::encode(minimal);
    const auto back = json::decode<TaskRecord>(text);
    // Tests presence, not content: an optional holding an empty value would count as set and fail
    // here.
    EXPECT_FALSE(back.taskGroupID || back.originalAttachmentID || back.assignment || back.pendingOCRSplit
                 || back.attachmentImportReceipts || back.sourceFieldVersions);
    // An unset optional is left out of the JSON altogether. Writing it as null would raise the key
    // count above 17.
    EXPECT_EQ(toObject(text).size(), 17) << text;
    EXPECT_EQ(back.title, "待确认需求");
    EXPECT_EQ(back.priority, "一般");
    EXPECT_EQ(back.status, "收件箱");
    EXPECT_EQ(back.ocrStatus, "pending");
    EXPECT_EQ(back.originalAttachment(), nullptr) << "\"batches\": [] has no original";

    // An empty batches array was accepted above, but a missing key is an error. The decoder does
    // not treat absence as an empty list.
    QJsonObject o = toObject(text);
    o.remove("batches");
    EXPECT_THROW(json::decode<TaskRecord>(toText(o)), JsonDecodeError);
}

TEST(TaskRecords, NestedFaultFailsTheRecord)
{
    struct Row {
        const char* name;
        std::function<void(QJsonObject&)> damage;
    };
    // toObject() returns a copy, so the changed split has to be stored back in the record or the
    // damage would be lost.
    auto withSplit = [](QJsonObject& o, auto change) {
        QJsonObject split = o["pendingOCRSplit"].toObject();
        change(split);
        o["pendingOCRSplit"] = split;
    };
    const std::vector<Row> rows = {
        {"split lacks hasPrediction", [&](QJsonObject& o) { withSplit(o, [](QJsonObject& s) { s.remove("hasPrediction"); }); }},
        {"attachment eventSeq is 1.5",
         [](QJsonObject& o) {
             // Each level down to the attachment is a separate copy, so after the edit they are
             // written back from the innermost outwards. Skipping one assignment would leave the
             // record intact and the row would expect a throw from good data.
             QJsonArray batches = o["batches"].toArray();
             QJsonObject batch = batches[0].toObject();
             QJsonArray attachments = batch["attachments"].toArray();
             QJsonObject a = attachments[0].toObject();
             // JSON has a single number type, so the decoder itself must reject a fraction where
             // an integer belongs instead of cutting 1.5 down to 1.
             a["eventSeq"] = 1.5;
             attachments[0] = a;
             batch["attachments"] = attachments;
             batches[0] = batch;
             o["batches"] = batches;
         }},
        {"assignment lacks relationSeq",
         [](QJsonObject& o) {
             QJsonObject a = o["assignment"].toObject();
             a.remove("relationSeq");
             o["assignment"] = a;
         }},
        {"source field version is text",
         [](QJsonObject& o) { o["sourceFieldVersions"] = QJsonObject{{"title", "1"}}; }},
        {"import receipt failure is null",
         [](QJsonObject& o) {
             QJsonObject receipts = o["attachmentImportReceipts"].toObject();
             // Takes the first receipt whatever its key, which relies on the sample holding at
             // least one.
             QJsonObject r = receipts.begin().value().toObject();
             r["failures"] = QJsonArray{QJsonValue::Null};
             receipts[receipts.begin().key()] = r;
             o["attachmentImportReceipts"] = receipts;
         }},
    };
    const QJsonObject good = toObject(json::encode(samples::record(samples::kTaskA)));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a fresh copy, so the exception can come only from that row's damage
        // and not from an earlier one.
        QJsonObject bad = good;
        row.damage(bad);
        EXPECT_THROW(json::decode<TaskRecord>(toText(bad)), JsonDecodeError);
    }
}

TEST(TaskRecords, TaskFileIsPrettySortedWithEscapedSlashes)
{
    const TaskRecord record = samples::record(samples::kTaskA);
    const std::string file = encodeTaskFile(record);
    EXPECT_NE(file.find('\n'), std::string::npos);
    // The C++ literal stands for attachments\/ in the file: the slash is written with a backslash
    // before it, which JSON permits and decoding undoes.
    EXPECT_NE(file.find("attachments\\/"), std::string::npos);
    EXPECT_NE(file.find("小王"), std::string::npos) << "non-ASCII stays UTF-8";
    // Keys are in alphabetical order, and "as" sorts before "at", so the assignment has to appear
    // at the smaller offset.
    EXPECT_LT(file.find("\"assignment\""), file.find("\"attachmentImportReceipts\""));
    EXPECT_TRUE(json::decode<TaskRecord>(file) == record);
}

// ---- computed members ----

TEST(TaskRecords, SplitOptionNames)
{
    AssignmentCatalog catalog;
    // M1 is the only material known, so the M9 used in the rows below stands for one that has left
    // the catalog.
    catalog.materials = {VeskMaterial{"M1", "P1", "海报", {}, true, false, {}, {}, {}, {}, {}, {}, {}}};
    auto candidate = [](std::optional<std::string> material, std::optional<std::string> creation,
                        std::optional<std::string> raw) {
        DeliverableMatchAudit a;
        a.decisionStatus = "EXACT";
        a.chosenDeliverableId = std::move(material);
        a.creationName = std::move(creation);
        a.candidateRaw = std::move(raw);
        return a;
    };
    struct Row {
        const char* name;
        DeliverableMatchAudit candidate;
        std::string shown;
    };
    // The shown name falls through in order: catalog name, creation name, raw text, fixed
    // placeholder. With M1 the catalog's 海报 wins even though a creation name is given; with M9 the
    // lookup finds nothing and 新名 is used.
    const std::vector<Row> rows = {
        {"material in the catalog", candidate("M1", "新名", "原文"), "海报"},
        {"material gone, creation name", candidate("M9", "新名", "原文"), "新名"},
        {"material gone, raw text", candidate("M9", std::nullopt, "原文"), "原文"},
        {"nothing to show", candidate(std::nullopt, std::nullopt, std::nullopt), "待确认交付项"},
    };
    for (const auto& row : rows) {
        const auto option = PendingOCRSplit::Option::fromCandidate(row.candidate, std::string("P1"), catalog);
        EXPECT_EQ(option.name, row.shown) << row.name;
        EXPECT_EQ(option.title, "待确认需求") << row.name;
        // The chosen id is kept even when the catalog lacks it: the M9 rows show a fallback name
        // but still carry M9.
        EXPECT_EQ(option.materialID, row.candidate.chosenDeliverableId) << row.name;
        EXPECT_EQ(option.projectID, std::optional<std::string>("P1"));
        EXPECT_EQ(option.decision, "EXACT");
    }
    DeliverableMatchAudit titled = candidate("M1", std::nullopt, std::nullopt);
    // A generated title replaces the placeholder title that the rows above expect, and it does not
    // affect how the name is chosen.
    titled.generatedTitle = "海报设计";
    EXPECT_EQ(PendingOCRSplit::Option::fromCandidate(titled, std::nullopt, catalog).title, "海报设计");
}

TEST(TaskRecords, TaskGroupKey)
{
    TaskRecord r = samples::record(samples::kTaskA);
    // Presence decides, not content: an empty group id still takes precedence over the material,
    // so it must not be handled like an unset one.
    r.taskGroupID = "";
    EXPECT_EQ(r.taskGroupKey(), "") << "a present empty group id is kept";
    r.taskGroupID.reset();
    EXPECT_EQ(r.taskGroupKey(), "material:M1");
    // An assignment without a material gives the same key as no assignment at all: both fall back
    // to the record's own id behind "capture:".
    r.assignment->materialID.reset();
    EXPECT_EQ(r.taskGroupKey(), std::string("capture:") + samples::kTaskA);
    r.assignment.reset();
    EXPECT_EQ(r.taskGroupKey(), std::string("capture:") + samples::kTaskA);
}

TEST(TaskRecords, OriginalAttachment)
{
    TaskRecord r = samples::record(samples::kTaskA);
    // The empty middle batch makes the search for A3 pass over a batch with no attachments.
    r.batches = {samples::batch("B1", {"A1", "A2"}), samples::batch("B2", {}), samples::batch("B3", {"A3"})};
    r.originalAttachmentID.reset();
    ASSERT_NE(r.originalAttachment(), nullptr);
    EXPECT_EQ(r.originalAttachment()->id, "A1");
    // An explicit id is looked up across all batches, so A3 is found in the third one.
    r.originalAttachmentID = "A3";
    ASSERT_NE(r.originalAttachment(), nullptr);
    EXPECT_EQ(r.originalAttachment()->id, "A3");
    // An unknown id yields null and does not fall back to A1, the answer when no id is set.
    r.originalAttachmentID = "nothing";
    EXPECT_EQ(r.originalAttachment(), nullptr);
    r.originalAttachmentID.reset();
    r.batches = {samples::batch("B2", {}), samples::batch("B3", {"A3"})};
    EXPECT_EQ(r.originalAttachment(), nullptr) << "later batches are not searched";
}

TEST(TaskRecords, Summary)
{
    // Trimming covers Unicode spaces too: the fourth row is wrapped in an ideographic space, a
    // no-break space, a line separator and a next-line character. Only the ends are touched, so
    // the newline inside "a\n b" stays. Text that trims to nothing becomes the placeholder.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {" \t\n \r", "待确认需求"},
        {"", "待确认需求"},
        {"  海报 设计  ", "海报 设计"},
        {"\u3000\u00A0标题\u2028\u0085", "标题"},
        {"a\n b", "a\n b"},
    };
    for (const auto& [in, out] : rows)
        EXPECT_EQ(TaskRecord::summary(in), out) << in;
}

TEST(TaskRecords, SafeAttachmentPaths)
{
    // A path passes only as the exact, case-sensitive prefix "attachments/" plus one non-empty
    // name that is neither "." nor ".." and holds no slash, backslash or NUL. Three dots are an
    // ordinary name. The NUL row gives its length, 12 + 3 = 15, because a plain literal would end
    // at the NUL and become the acceptable "attachments/a".
    const std::vector<std::pair<std::string, bool>> rows = {
        {"attachments/a.png", true},   {"attachments/中文 名.pdf", true}, {"attachments/", false},
        {"attachments/.", false},      {"attachments/..", false},        {"attachments/a/b", false},
        {"attachments//a", false},     {"/attachments/a", false},        {"attachments\\a", false},
        {"attachments/a\\b", false},   {"Attachments/a", false},         {"attachment/a", false},
        {std::string("attachments/a\0b", 15), false}, {"attachments/...", true},
    };
    for (const auto& [path, safe] : rows)
        EXPECT_EQ(isSafeAttachmentPath(path), safe) << path;
}

// ---- file identity ----

class FileIdentityTest : public ::testing::Test {
protected:
    std::string root() const { return m_dir.path().toStdString(); }
    std::string write(const std::string& name, const std::string& bytes = "x")
    {
        const std::string path = root() + "/" + name;
        // The unnamed stream is closed at the end of this statement, so the bytes are in the file
        // before the path is returned.
        std::ofstream(path) << bytes;
        return path;
    }
    // GoogleTest builds a new fixture for each test, so each gets an empty folder, which Qt
    // removes when the fixture is destroyed.
    QTemporaryDir m_dir;
};

TEST(FileIdentity, TokenMatchesIndependentDigest)
{
    // printf '%s\0%s\0%s\0%s' '/tmp/文件/a.png' 2049 1234 1700000000123456789 | sha256sum
    const AttachmentFileIdentity id{"/tmp/文件/a.png", "2049", "1234", "1700000000123456789"};
    // The NUL between fields keeps them apart: without it, device 2049 with inode 1234 would hash
    // the same digits as device 20491 with inode 234. No separator follows the last field.
    EXPECT_EQ(id.token(), "7223ab7b6a00b5704b01cfbca2e00b512312034dca7fed80934fe4da0299aa21");
}

TEST_F(FileIdentityTest, ReadsTheRealFile)
{
    const std::string path = write("a.png");
    // Requiring a canonical path also applies to the folder part, so this read needs a temporary
    // directory whose own path contains no symbolic link.
    const auto first = AttachmentFileIdentity::read(path, true);
    ASSERT_TRUE(first.has_value());
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(first->path, path);
    // The width and sign of dev_t and ino_t vary by platform, so both are widened to unsigned 64
    // bits before being compared as decimal text.
    EXPECT_EQ(first->device, std::to_string(static_cast<std::uint64_t>(st.st_dev)));
    EXPECT_EQ(first->inode, std::to_string(static_cast<std::uint64_t>(st.st_ino)));
    // Only checked for being filled in, because struct stat has no portable birth time to compare
    // it with.
    EXPECT_FALSE(first->birth.empty());

    const auto second = AttachmentFileIdentity::read(path, true);
    ASSERT_TRUE(second.has_value());
    EXPECT_TRUE(*first == *second);
    EXPECT_EQ(first->token(), second->token());

    // A new file under the same name is another file.
    const std::string replacement = write("b.png", "y");
    // Both files exist until the rename, so they cannot share an inode. Deleting the old file and
    // creating it again could reuse the number and weaken the comparison.
    ASSERT_EQ(::rename(replacement.c_str(), path.c_str()), 0);
    const auto third = AttachmentFileIdentity::read(path, true);
    ASSERT_TRUE(third.has_value());
    EXPECT_NE(first->token(), third->token());
}

TEST_F(FileIdentityTest, RefusesWhatIsNotACanonicalRegularFile)
{
    const std::string target = write("target.png");
    const std::string link = root() + "/link.png";
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    ASSERT_EQ(::mkdir((root() + "/folder").c_str(), 0700), 0);

    const auto viaLink = AttachmentFileIdentity::read(link, false);
    ASSERT_TRUE(viaLink.has_value());
    // The identity records the resolved target and not the link, so both routes to one file
    // compare equal.
    EXPECT_EQ(viaLink->path, target);
    EXPECT_TRUE(*viaLink == *AttachmentFileIdentity::read(target, true));

    struct Row {
        const char* name;
        std::string path;
        bool requireCanonical;
    };
    // The first two rows name a readable regular file and fail only because of the canonical flag;
    // the same kinds of path are accepted without it before and after this table. The other four
    // are refused even with the flag off.
    const std::vector<Row> rows = {
        {"link with canonical required", link, true},
        {"dotted path with canonical required", root() + "/./target.png", true},
        {"folder", root() + "/folder", false},
        {"missing file", root() + "/missing.png", false},
        {"relative path", "target.png", false},
        {"empty path", "", false},
    };
    for (const auto& row : rows)
        EXPECT_FALSE(AttachmentFileIdentity::read(row.path, row.requireCanonical).has_value()) << row.name;
    EXPECT_TRUE(AttachmentFileIdentity::read(root() + "/./target.png", false).has_value());
}

TEST_F(FileIdentityTest, IsOutside)
{
    // The folder must really exist, since a missing one makes isOutside answer false whatever the
    // path, as the last check shows.
    ASSERT_EQ(::mkdir((root() + "/data").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((root() + "/dataX").c_str(), 0700), 0);
    // Only the path matters here, so device, inode and birth are fillers and the files named below
    // are never created.
    auto identityAt = [](std::string path) { return AttachmentFileIdentity{std::move(path), "1", "2", "3"}; };
    const std::string data = root() + "/data";
    EXPECT_FALSE(identityAt(data).isOutside(data)) << "the folder itself";
    EXPECT_FALSE(identityAt(data + "/a.png").isOutside(data));
    EXPECT_FALSE(identityAt(data + "/a.png").isOutside(root() + "/./data")) << "folder is resolved";
    // A plain prefix test would place /dataX/a.png inside /data; the match has to end at a path
    // separator.
    EXPECT_TRUE(identityAt(root() + "/dataX/a.png").isOutside(data)) << "sibling sharing the prefix";
    EXPECT_TRUE(identityAt(root() + "/a.png").isOutside(data));
    // False means "not shown to be outside", so a caller cannot read it as proof that the file
    // lies within the folder.
    EXPECT_FALSE(identityAt(root() + "/a.png").isOutside(root() + "/nowhere")) << "missing folder";
}

// ---- import input digest ----

TEST(AttachmentImportDigest, MatchesIndependentDigests)
{
    // printf '%s' '["file","target:V1","\/tmp\/设计\/x.png"]' | sha256sum
    EXPECT_EQ(attachmentImportInputDigest(false, std::string("V1"), {"/tmp/a/../设计/./x.png"}),
              "68feaada105b1dc24dc09742493c42f1c2555f8b4ff690722e68e0425a11b930");
    // printf '%s' '["screenshot","\/tmp\/a.png","\/tmp\/b.png"]' | sha256sum
    const std::string screenshot = attachmentImportInputDigest(true, std::nullopt, {"/tmp/a.png", "/tmp/b.png"});
    // Without a target the array has no element for it; the paths follow the kind directly.
    EXPECT_EQ(screenshot, "674222bd32ab5b018d41df924a7c1bcafd029b9a97c22f41b45ce1e7d288072a");
    EXPECT_NE(screenshot, attachmentImportInputDigest(false, std::nullopt, {"/tmp/a.png", "/tmp/b.png"}));
    // Paths are hashed in the order given, so the same two files swapped count as a different
    // input.
    EXPECT_NE(screenshot, attachmentImportInputDigest(true, std::nullopt, {"/tmp/b.png", "/tmp/a.png"}));
    // Paths are standardized before hashing: /tmp//a.png becomes /tmp/a.png and /tmp/x/../b.png
    // becomes /tmp/b.png, which gives the same array as before.
    EXPECT_EQ(screenshot, attachmentImportInputDigest(true, std::nullopt, {"/tmp//a.png", "/tmp/x/../b.png"}));
}

TEST(AttachmentImportDigest, StandardizedPaths)
{
    // In the first row "." is dropped and ".." removes b, leaving /a/c.png. A ".." at the root has
    // nothing to remove and disappears, a trailing slash goes unless the path is the root itself,
    // and "..." is kept as a normal name.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"/a/./b/../c.png", "/a/c.png"}, {"/a//b/", "/a/b"},  {"/../a", "/a"},
        {"/", "/"},                      {"/a/b/..", "/a"},   {"/a/.../b", "/a/.../b"},
    };
    for (const auto& [in, out] : rows)
        EXPECT_EQ(standardizedFilePath(in), out) << in;
}

} // namespace
} // namespace corvane
