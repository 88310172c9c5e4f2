// One task's diagnosis archive over a real store in a temporary folder: the
// archive is really packed, unpacked here and compared file by file.

#include "CorvaneCaptureComponent/Capture/DiagnosisExport.h"
#include "tests/support/ScopedEnvironment.h"
#include "CorvaneCaptureComponent/TaskStore/tests/CaptureTestSupport.h"
#include "platform/JsonReader.h"
#include "platform/Queues.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QWidget>

#include <zip.h>

#include <filesystem>
#include <map>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace corvane {
namespace {

using store_test::CaptureStore;
using store_test::exists;
using store_test::readBytes;
using store_test::TempDir;
using store_test::writeBytes;

// Hands back a fixed answer at once, as a user would after picking a place.
class FixedChooser final : public DiagnosisDestinationChooser {
public:
    // An empty answer stands for a user who cancels the dialog.
    explicit FixedChooser(std::optional<DiagnosisDestination> answer) : m_answer(std::move(answer)) {}
    void choose(const std::string& suggestedName,
                std::function<void(std::optional<DiagnosisDestination>)> done) override
    {
        ++calls;
        suggested = suggestedName;
        // Answers before choose() returns, unlike the real dialog, so the export has to cope with
        // a completion that arrives inside its own call.
        done(m_answer);
    }
    int calls = 0;
    std::string suggested;

private:
    std::optional<DiagnosisDestination> m_answer;
};

// Runs the export and the event loop until its one completion.
std::optional<DiagnosisExportResult> exportAndWait(const std::function<void(DiagnosisExportCompletion)>& start)
{
    // The result has three cases: empty for a cancelled dialog, a value with the archive's path,
    // or an error.
    QEventLoop loop;
    bool finished = false;
    int calls = 0;
    std::optional<DiagnosisExportResult> outcome;
    start([&](std::optional<DiagnosisExportResult> result) {
        // The callback changes the locals and quits the loop without any locking, so it has to run
        // on the thread that waits here.
        EXPECT_TRUE(isMainThread());
        ++calls;
        outcome = std::move(result);
        finished = true;
        loop.quit();
    });
    // The completion may already have come inside start(). A quit() before exec() has no effect,
    // so entering the loop then would wait forever.
    if (!finished)
        loop.exec();
    EXPECT_EQ(calls, 1);
    return outcome;
}

// Throws if the export was cancelled or succeeded, so a test expecting a failure stops there and
// does not read an error that is absent.
Error errorOf(const std::optional<DiagnosisExportResult>& outcome)
{
    if (!outcome || outcome->ok())
        throw std::runtime_error("the export did not fail");
    return outcome->error();
}

// Every entry of the ZIP with its bytes ("" for folders).
std::map<std::string, std::string> unpack(const std::string& path)
{
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive)
        throw std::runtime_error("cannot open " + path);
    std::map<std::string, std::string> entries;
    // The count is signed while the entry functions take an unsigned index, hence the casts.
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
        // Sized from the entry's directory record, so that one read can fill the whole buffer.
        std::string bytes(static_cast<std::size_t>(st.size), '\0');
        // Folders and empty files have nothing to read and keep the empty string.
        if (st.size > 0) {
            zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
            zip_fread(file, bytes.data(), st.size);
            zip_fclose(file);
        }
        entries[st.name] = bytes;
    }
    zip_close(archive);
    return entries;
}

// Looks for leftovers by the start of their names, since the rest of a temporary name is not known
// to the tests. The folder has to exist, or the iterator throws.
std::vector<std::string> namesStartingWith(const std::string& folder, const std::string& prefix)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix))
            names.push_back(entry.path().filename().string());
    return names;
}

QJsonObject parseObject(const std::string& bytes) { return parseJsonDocument(bytes).object(); }

std::string completeResult(const std::string& requester)
{
    // Holds the requester, title and recognised text that a usable result needs, plus two local
    // paths that must not reach the archive as they are. The requester is pasted in without
    // escaping, so it must not contain quotes or backslashes.
    return R"({"requester": ")" + requester +
           R"(", "task_title": "海报", "ocr": [{"text": "hi", "box": [1, 2]}], "image_path": "/home/x/shot.png", "source": "~/Desktop/s.png"})";
}

// Runs exports of one captured task against a real store, with the temporary folder and the
// destination both inside the fixture's own folder, where leftovers can be looked for. Only the id
// of the kept record is used later: setRequester() changes the store's copy and leaves this one as
// it was.
class DiagnosisExportTest : public ::testing::Test {
protected:
    DiagnosisExportTest() : record(fixture.capture()), temporary(fixture.dir() / "tmp"), out(fixture.dir() / "out")
    {
        ::mkdir(temporary.c_str(), 0700);
        ::mkdir(out.c_str(), 0755);
        options.temporaryFolder = temporary;
    }

    std::string folder() const { return fixture.taskFolder(record.id); }
    // Adds one recognition run as OCR/<run>/result.json in the task's folder. Folders that already
    // exist are kept, so several runs can stand side by side.
    std::string addRun(const std::string& run, const std::string& bytes, std::int64_t seconds)
    {
        ::mkdir((folder() + "/OCR").c_str(), 0755);
        ::mkdir((folder() + "/OCR/" + run).c_str(), 0755);
        const std::string result = folder() + "/OCR/" + run + "/result.json";
        writeBytes(result, bytes);
        // The file's times are set explicitly. Which run is the newest then depends on the given
        // seconds and not on how quickly the test wrote the files.
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ::utimensat(AT_FDCWD, result.c_str(), times, 0);
        return result;
    }
    void setRequester(const std::string& requester, bool manuallyEdited)
    {
        // The record is copied, changed and put back whole under the same id, so its other fields
        // stay as the capture made them.
        fixture.change([&](AssignmentState& next) {
            TaskRecord r = next.records.at(record.id);
            r.requester = requester;
            r.manuallyEdited = manuallyEdited;
            next.records.insert_or_assign(r.id, std::move(r));
        });
    }
    std::optional<DiagnosisExportResult> run(FixedChooser& chooser, const std::string& id)
    {
        return exportAndWait([&](DiagnosisExportCompletion done) {
            OCRDiagnostics::exportDiagnosis(id, fixture.store(), chooser, exports, std::move(done), options);
        });
    }
    // The archive's files below the top folder.
    std::map<std::string, std::string> exported(bool evidence)
    {
        // Exports to a fixed place, insists on success, and returns the files by their names
        // inside the archive. The entry of the top folder itself is checked and left out, so the
        // size of the result counts files only.
        const std::string destination = out + "/diag.zip";
        FixedChooser chooser(DiagnosisDestination{destination, evidence});
        const auto outcome = run(chooser, record.id);
        EXPECT_TRUE(outcome && outcome->ok() && outcome->value() == destination);
        auto entries = unpack(destination);
        EXPECT_EQ(entries.count("Corvane-OCR-Diagnosis/"), 1u);
        std::map<std::string, std::string> files;
        for (const auto& [name, bytes] : entries)
            if (name != "Corvane-OCR-Diagnosis/") {
                EXPECT_TRUE(name.starts_with("Corvane-OCR-Diagnosis/")) << name;
                files[name.substr(std::string("Corvane-OCR-Diagnosis/").size())] = bytes;
            }
        // A successful export has to clean up in both places: its working folder under the
        // temporary folder and the hidden file beside the destination.
        EXPECT_TRUE(namesStartingWith(temporary, "Corvane-Diagnosis-").empty());
        EXPECT_TRUE(namesStartingWith(out, ".corvane-diagnostic-").empty());
        return files;
    }

    CaptureStore fixture;
    // Initialised by fixture.capture(), so it has to stay declared after the fixture.
    TaskRecord record;
    std::string temporary;
    std::string out;
    DiagnosisExportOptions options;
    // Declared after the store, so it joins before the store goes.
    SerialQueue exports{"corvane.test.diagnosis-export"};
};

TEST_F(DiagnosisExportTest, WithoutEvidenceOnlyTheAssignmentReportIsPacked)
{
    const auto files = exported(false);
    ASSERT_EQ(files.size(), 1u);
    // The report is packed byte for byte as the store gives it.
    EXPECT_EQ(files.at("assignment-metadata.json"), fixture.store().assignmentReport(record.id));
}

TEST_F(DiagnosisExportTest, EvidenceSkipsAnInvalidNewestResultForTheNextComplete)
{
    setRequester("王五", false);
    addRun("11111111-1111-1111-1111-111111111111", completeResult("王五"), 1'000);
    // Newer than the valid run, 2000 against 1000 seconds, but not JSON. The search passes over
    // it, counts one ignored result and takes the older run.
    addRun("22222222-2222-2222-2222-222222222222", "{not json", 2'000);

    const auto files = exported(true);
    // The two JSON files about the task, the screenshot, the recognition result and the
    // explanatory text.
    EXPECT_EQ(files.size(), 5u);
    EXPECT_EQ(files.at("assignment-metadata.json"), fixture.store().assignmentReport(record.id));
    EXPECT_EQ(files.at("original.png"), readBytes(fixture.screenshot()));

    const QJsonObject diagnosis = parseObject(files.at("diagnosis.json"));
    EXPECT_EQ(diagnosis.value("schema_version").toInt(), 1);
    EXPECT_EQ(diagnosis.value("exported_at").toString(), "2026-03-01T08:16:30Z");
    EXPECT_EQ(diagnosis.value("app_version").toString(), "unknown");
    EXPECT_EQ(diagnosis.value("app_build").toString(), "unknown");
    EXPECT_FALSE(diagnosis.value("macOS").toString().isEmpty());
    const QJsonObject task = diagnosis.value("task").toObject();
    EXPECT_EQ(task.value("id").toString().toStdString(), record.id);
    EXPECT_EQ(task.value("requester").toString(), QString::fromUtf8("王五"));
    // keys() comes back sorted, and the whole list is compared, so a field added to the exported
    // task fails here until it is listed.
    EXPECT_EQ(task.keys(), (QStringList{"brief", "id", "manuallyEdited", "ocrStatus", "requester", "title"}));
    const QJsonObject evidence = diagnosis.value("evidence").toObject();
    EXPECT_EQ(evidence.value("original").toString(), "original.png");
    EXPECT_TRUE(evidence.value("result_available").toBool());
    EXPECT_EQ(evidence.value("ignored_invalid_results").toInt(), 1);
    EXPECT_EQ(evidence.value("requester_comparison").toString(), QString::fromUtf8("OCR 需求人与当前保存值一致。"));
    EXPECT_TRUE(evidence.value("note").toString().startsWith(QString::fromUtf8("结果来自该任务")));
    EXPECT_TRUE(diagnosis.value("privacy").toString().startsWith(QString::fromUtf8("仅本任务第一张截图")));
    // Pretty-printed with sorted keys.
    EXPECT_LT(files.at("diagnosis.json").find("\"app_build\""), files.at("diagnosis.json").find("\"app_version\""));
    // Compact JSON would have no line break followed by two spaces.
    EXPECT_NE(files.at("diagnosis.json").find("\n  "), std::string::npos);

    const QJsonObject result = parseObject(files.at("result.json"));
    // The path of the screenshot becomes its name inside the archive, and the other local path is
    // replaced by a fixed marker. Title and recognised text pass through unchanged.
    EXPECT_EQ(result.value("image_path").toString(), "original.png");
    EXPECT_EQ(result.value("source").toString(), QString::fromUtf8("[本地路径已省略]"));
    EXPECT_EQ(result.value("task_title").toString(), QString::fromUtf8("海报"));
    EXPECT_EQ(result.value("ocr").toArray().size(), 1);

    // The whole text is compared, so any change of wording has to be made here too. The escaped
    // bytes are the middle dot in UTF-8, and the sentence standing alone in the middle is the same
    // comparison as in diagnosis.json.
    EXPECT_EQ(files.at("说明.txt"),
              "Corvane \xC2\xB7 单任务识别诊断\n"
              "\n"
              "original.*：该任务创建时的第一张截图。\n"
              "diagnosis.json：当前已保存字段、手工编辑保护标记、版本和识别状态。\n"
              "result.json：最近完整 OCR 预测，包含原始文字、坐标、需求人候选和标题；没有完整记录时不生成此文件。\n"
              "\n"
              "OCR 需求人与当前保存值一致。\n"
              "\n"
              "此包包含截图与聊天文字。程序仅保存到你选择的本地位置，不自动上传。\n"
              "原始截图内容不会自动打码；如要发给他人，请自行确认其中的信息。");
}

TEST_F(DiagnosisExportTest, EvidenceWithoutACompleteResult)
{
    // This one is valid JSON but lacks the recognised text; the next is valid JSON but an array
    // and not an object. Both count as ignored, which makes two, and no result.json is written.
    addRun("11111111-1111-1111-1111-111111111111", R"({"requester": "a", "task_title": "b"})", 1'000);
    addRun("22222222-2222-2222-2222-222222222222", "[1, 2]", 2'000);
    const auto files = exported(true);
    EXPECT_EQ(files.count("result.json"), 0u);
    const QJsonObject evidence = parseObject(files.at("diagnosis.json")).value("evidence").toObject();
    EXPECT_FALSE(evidence.value("result_available").toBool());
    EXPECT_EQ(evidence.value("ignored_invalid_results").toInt(), 2);
    EXPECT_EQ(evidence.value("requester_comparison").toString(),
              QString::fromUtf8("没有可用的完整 OCR 结果，暂时无法比较。"));
    // Without a result the comparison still has its paragraph in the text, saying that nothing can
    // be compared.
    EXPECT_NE(files.at("说明.txt").find("没有可用的完整 OCR 结果，暂时无法比较。\n\n此包"), std::string::npos);
}

TEST_F(DiagnosisExportTest, RequesterComparisonTexts)
{
    // The rows follow the order of the decision: nothing recognised comes first, then equal names
    // whatever the manual mark says. Only differing names depend on the mark, as the last two rows
    // show with the same pair of names.
    struct Case {
        std::string saved;
        bool manual;
        std::string recognised;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"", false, "", "最近完整识别结果没有提取到需求人。"},
        {"张三", true, "张三", "OCR 需求人与当前保存值一致。"},
        {"张三", true, "李四",
         "OCR 已提取需求人，但当前保存值不同且手工编辑保护已开启；重试 OCR 不会覆盖已保存字段。此标记不能单独判断哪次编辑造成差异。"},
        {"张三", false, "李四", "OCR 需求人与当前保存值不同；请结合识别状态与原图检查。"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.text);
        setRequester(c.saved, c.manual);
        // Leaves exactly one run for each row; addRun() creates the folder again.
        std::filesystem::remove_all(folder() + "/OCR");
        addRun("11111111-1111-1111-1111-111111111111", completeResult(c.recognised), 1'000);
        // A folder of its own for each row, so no row can read the files of the one before.
        const std::string payload = temporary + "/payload-" + std::to_string(i);
        // Writes the files directly, without chooser, queue or ZIP, since only their contents
        // matter here.
        OCRDiagnostics::writeExportPayload(record.id, fixture.store(), true, payload);
        const QJsonObject diagnosis = parseObject(readBytes(payload + "/diagnosis.json"));
        EXPECT_EQ(diagnosis.value("evidence").toObject().value("requester_comparison").toString().toStdString(), c.text);
        EXPECT_TRUE(readBytes(payload + "/说明.txt").find(std::string("\n\n") + c.text + "\n\n") != std::string::npos);
    }
}

TEST_F(DiagnosisExportTest, EvidenceNeedsAnOriginalButTheReportAloneDoesNot)
{
    // Takes away both the batches and the id of the original, so the task remains but has no first
    // screenshot to pack.
    fixture.change([&](AssignmentState& next) {
        TaskRecord r = next.records.at(record.id);
        r.batches.clear();
        r.originalAttachmentID.reset();
        next.records.insert_or_assign(r.id, std::move(r));
    });
    FixedChooser chooser(DiagnosisDestination{out + "/diag.zip", true});
    EXPECT_EQ(errorOf(run(chooser, record.id)), OCRDiagnosticError(OCRDiagnosticError::Kind::MissingOriginal));
    EXPECT_FALSE(exists(out + "/diag.zip"));
    EXPECT_TRUE(namesStartingWith(temporary, "Corvane-Diagnosis-").empty());

    // The same task exports without evidence, because that archive holds only the assignment
    // report.
    EXPECT_EQ(exported(false).size(), 1u);
}

TEST_F(DiagnosisExportTest, BadIdsCancelAndBackgroundCalls)
{
    FixedChooser chooser(DiagnosisDestination{out + "/diag.zip", false});
    // The id is checked before anyone is asked for a destination, so the chooser's count stays at
    // 0.
    EXPECT_EQ(errorOf(run(chooser, "../../etc")), OCRDiagnosticError::unsafePath());
    EXPECT_EQ(chooser.calls, 0); // no dialog for a bad id

    FixedChooser cancel(std::nullopt);
    // A cancelled dialog ends with an empty outcome, not with an error, and the completion is
    // still called once.
    EXPECT_FALSE(run(cancel, record.id).has_value());
    EXPECT_EQ(cancel.calls, 1);
    // The suggested name carries the first eight characters of the task's id.
    EXPECT_EQ(cancel.suggested, "Corvane-OCR-" + record.id.substr(0, 8) + ".zip");
    EXPECT_TRUE(namesStartingWith(temporary, "Corvane-Diagnosis-").empty());

    // From another thread: the same flow, ending on the main thread.
    const auto outcome = exportAndWait([&](DiagnosisExportCompletion done) {
        // The join keeps the captured references valid until exportDiagnosis() has returned. It
        // also blocks the main thread meanwhile, so that call must not wait for anything to run
        // there; the completion arrives later, in the event loop.
        std::thread([&, done = std::move(done)]() mutable {
            OCRDiagnostics::exportDiagnosis(record.id, fixture.store(), chooser, exports, std::move(done), options);
        }).join();
    });
    ASSERT_TRUE(outcome && outcome->ok());
    // The first call for this chooser: the refused id above never reached it.
    EXPECT_EQ(chooser.calls, 1);
    // The top folder's own entry and the assignment report.
    EXPECT_EQ(unpack(out + "/diag.zip").size(), 2u);
}

TEST_F(DiagnosisExportTest, PackingFailureLeavesNothingBehind)
{
    // Writes part of an archive before throwing, so that there really is something to clean up at
    // the moment of the failure.
    options.pack = [](const std::string&, const std::string& archive) {
        writeBytes(archive, "partial");
        throw OCRDiagnosticError(OCRDiagnosticError::Kind::ArchiveFailed);
    };
    FixedChooser chooser(DiagnosisDestination{out + "/diag.zip", true});
    const Error error = errorOf(run(chooser, record.id));
    // The error keeps its domain and code on the way through the queue to the completion.
    EXPECT_TRUE(error.is("OCRDiagnostics", static_cast<int>(OCRDiagnosticError::Kind::ArchiveFailed)));
    EXPECT_STREQ(error.what(), "诊断包未能生成，请重试；原任务不受影响。");
    EXPECT_TRUE(namesStartingWith(temporary, "Corvane-Diagnosis-").empty());
    EXPECT_FALSE(exists(out + "/diag.zip"));

    // The real packer refuses a place it cannot create and leaves no archive.
    TempDir scratch;
    ::mkdir((scratch / "payload").c_str(), 0700);
    // The parent folder of the archive does not exist here.
    EXPECT_THROW(OCRDiagnostics::packArchive(scratch / "payload", scratch / "missing/diag.zip"), OCRDiagnosticError);
    // A symbolic link inside the payload makes the packer refuse, so a file from elsewhere cannot
    // get into the archive through it, and no archive remains.
    ASSERT_EQ(::symlink("/etc/hostname", (scratch / "payload/link").c_str()), 0);
    EXPECT_THROW(OCRDiagnostics::packArchive(scratch / "payload", scratch / "diag.zip"), OCRDiagnosticError);
    EXPECT_FALSE(exists(scratch / "diag.zip"));
}

TEST(DiagnosisInstall, ReplacesRegularFilesAndRefusesEverythingElse)
{
    TempDir dir;
    const std::string archive = dir / "packed.zip";
    writeBytes(archive, "ZIP bytes");
    ::mkdir((dir / "out").c_str(), 0755);

    // A new place and an existing regular file both get the archive.
    OCRDiagnostics::installArchive(archive, dir / "out/new.zip");
    EXPECT_EQ(readBytes(dir / "out/new.zip"), "ZIP bytes");
    // The old content is replaced completely: three bytes before, the nine of the archive after.
    writeBytes(dir / "out/old.zip", "old");
    OCRDiagnostics::installArchive(archive, dir / "out/old.zip");
    EXPECT_EQ(readBytes(dir / "out/old.zip"), "ZIP bytes");

    ::mkdir((dir / "out/folder.zip").c_str(), 0755);
    writeBytes(dir / "target", "kept");
    ASSERT_EQ(::symlink((dir / "target").c_str(), (dir / "out/link.zip").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "out").c_str(), (dir / "linked").c_str()), 0);
    writeBytes(dir / "file", "kept");
    // In order: an existing folder, a symbolic link, a parent that is a link, a parent that is a
    // file, a path without a file name, a relative path and an empty one.
    const std::vector<std::string> refused = {dir / "out/folder.zip", dir / "out/link.zip", dir / "linked/x.zip",
                                              dir / "file/x.zip", dir / "out/", "relative.zip", ""};
    for (const std::string& destination : refused) {
        SCOPED_TRACE(destination);
        try {
            OCRDiagnostics::installArchive(archive, destination);
            // Reached only if nothing was thrown. An exception of another type passes the catch
            // below and fails the test as well.
            ADD_FAILURE() << "installed";
        } catch (const OCRDiagnosticError& error) {
            EXPECT_EQ(error.kind(), OCRDiagnosticError::Kind::InvalidDestination);
        }
    }
    // A refusal must leave everything as it was: nothing put into the folder, the link still a
    // link, and its target not written through. The file out/x.zip is what an install through the
    // linked parent would have produced.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "out/folder.zip"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "out/folder.zip"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "out/link.zip"));
    EXPECT_EQ(readBytes(dir / "target"), "kept");
    EXPECT_FALSE(exists(dir / "out/x.zip"));
    EXPECT_TRUE(namesStartingWith(dir / "out", ".corvane-diagnostic-").empty());

    // A parent that cannot be inspected passes its own error on.
    EXPECT_THROW(OCRDiagnostics::installArchive(archive, dir / "nowhere/x.zip"), PosixError);
}

TEST(DiagnosisArchiveName, ExtensionRule)
{
    // Only the file name's last extension counts, in lower case and only if it is a known image
    // type; otherwise the name ends in bin. So shot.PNG gives original.png, while a dot in a
    // folder's name, a trailing dot and gif all give original.bin.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/a/shot.PNG", "original.png"}, {"/a/b.jpeg", "original.jpeg"}, {"/a/b.JPG", "original.jpg"},
        {"/a/b.heic", "original.heic"},  {"/a/b.tif", "original.tif"},   {"/a/b.tiff", "original.tiff"},
        {"/a/b.bmp", "original.bmp"},    {"/a/b.WebP", "original.webp"}, {"/a/b.gif", "original.bin"},
        {"/a/noext", "original.bin"},    {"/a.png/noext", "original.bin"}, {"/a/b.", "original.bin"},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(OCRDiagnostics::originalArchiveName(path), name) << path;
}

TEST(DiagnosisSaveDialogTest, ShowsTheChoiceAndReportsIt)
{
    QWidget window;
    window.resize(900, 640);
    window.show();
    DiagnosisSaveDialog chooser(&window);
    TempDir dir;
    // The user's folder is not the one the process runs in.
    const std::string home = dir / "home";
    std::filesystem::create_directories(home);
    // Set before the dialog is made, and for this test only, because the starting folder checked
    // below is taken from it.
    test_support::ScopedEnvironment environment("HOME", home);

    std::vector<std::optional<DiagnosisDestination>> answers;
    for (const bool accept : {true, false}) {
        // Returns while the dialog is still open; the answer is added when the dialog is accepted
        // or rejected.
        chooser.choose("Corvane-OCR-ABCDEF12.zip", [&](std::optional<DiagnosisDestination> d) { answers.push_back(d); });
        auto* dialog = window.findChild<QFileDialog*>("diagnosisSaveDialog");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("导出当前任务识别诊断"));
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        EXPECT_EQ(dialog->nameFilters(), QStringList{"ZIP (*.zip)"});
        EXPECT_EQ(dialog->directory().absolutePath().toStdString(), home);
        // If the two folders were the same, the check above would pass even for a dialog that
        // simply opened in the current folder.
        ASSERT_NE(QDir::currentPath().toStdString(), home);
        auto* evidence = dialog->findChild<QCheckBox*>("diagnosisEvidence");
        ASSERT_NE(evidence, nullptr);
        EXPECT_EQ(evidence->text(), QString::fromUtf8("同时包含当前截图和原始 OCR 聊天内容"));
        // The screenshot and the recognised text are included only if the user asks for them, so
        // the box has to start unticked in every new dialog.
        EXPECT_FALSE(evidence->isChecked());
        EXPECT_EQ(evidence->size(), QSize(420, 28));
        EXPECT_EQ(dialog->findChild<QLabel*>("diagnosisMessage")->text(),
                  QString::fromUtf8("默认仅导出归属与时间元数据。勾选后才包含当前截图及原始识别文字。"));
        if (accept) {
            dialog->setDirectory(QString::fromStdString(dir.path()));
            dialog->selectFile(QString::fromStdString(dir / "Corvane-OCR-ABCDEF12.zip"));
            evidence->setChecked(true);
            // Lets the dialog take in the new folder, file name and tick before its picture is
            // grabbed.
            QApplication::processEvents();
            const QString folder = QString::fromStdString(test_support::artefactFolder("diagnosis"));
            QDir().mkpath(folder);
            EXPECT_TRUE(dialog->grab().save(folder + "/save-dialog.png"));
            // QFileDialog declares accept() protected while QDialog has it public. The call is
            // virtual, so it still lands in the file dialog.
            static_cast<QDialog*>(dialog)->accept(); // runs the file dialog's own checks
        } else {
            dialog->reject();
        }
        // Deferred deletions are not carried out by themselves here, as no event loop is running.
        // Without this the second round could find the first dialog by its name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window.findChild<QFileDialog*>("diagnosisSaveDialog"), nullptr);
    }
    // One answer for each dialog, in the order of the loop: the accepted choice with its path and
    // tick, then an empty one for the rejected dialog.
    ASSERT_EQ(answers.size(), 2u);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->path, dir / "Corvane-OCR-ABCDEF12.zip");
    EXPECT_TRUE(answers[0]->includeEvidence);
    EXPECT_FALSE(answers[1]);
}

} // namespace
} // namespace corvane

// The tests bring their own main() because the application object has to exist before the first
// test and live until the last one has ended. Qt takes its own arguments out of the list first,
// and GoogleTest reads what is left.
int main(int argc, char** argv)
{
    QApplication app(argc, argv); // the dialog, the main queue and the rule scripts' engine
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
