/*
 * Builds a ZIP about one task and puts it where the user chose. exportDiagnosis moves itself to
 * the main thread, checks the task id, asks the chooser for a destination and queues runExport on
 * the executor; the outcome travels back to the main thread. runExport works in a fresh private
 * folder through three ordered steps: writeExportPayload fills the payload folder, packArchive (or
 * the caller's pack) zips it, and installArchive copies the ZIP beside the destination and renames
 * it into place. Helpers report failure by throwing, and both the work folder and the staging
 * folder are removed on success and on failure alike.
 */
#include "CorvaneCaptureComponent/Capture/DiagnosisExport.h"

#include "CorvaneCaptureComponent/Capture/DiagnosisSanitizer.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "platform/Posix.h"
#include "platform/Queues.h"
#include "platform/Time.h"
#include "platform/Uuid.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#ifndef CORVANE_APP_VERSION
#define CORVANE_APP_VERSION ""
#endif
#ifndef CORVANE_APP_BUILD
#define CORVANE_APP_BUILD ""
#endif

namespace corvane {
namespace {

namespace layout = diagnosis_layout;

// Wording that ends up in the exported files. kNote and kPrivacy go into diagnosis.json; of the
// five comparison sentences below, requesterComparison picks one, which appears in both
// diagnosis.json and the readme.
constexpr const char* kNote =
    "结果来自该任务最近可解析的完整 OCR 记录；pending/failed 时可能是上一次的结果。当前字段为导出时已保存的快照。";
constexpr const char* kPrivacy =
    "仅本任务第一张截图、最近完整识别结果和必要任务字段；不含其他附件、其他任务或原始存储路径。";
constexpr const char* kNoResult = "没有可用的完整 OCR 结果，暂时无法比较。";
constexpr const char* kNoRequester = "最近完整识别结果没有提取到需求人。";
constexpr const char* kSameRequester = "OCR 需求人与当前保存值一致。";
constexpr const char* kProtectedRequester =
    "OCR 已提取需求人，但当前保存值不同且手工编辑保护已开启；重试 OCR 不会覆盖已保存字段。此标记不能单独判断哪次编辑造成差异。";
constexpr const char* kOtherRequester = "OCR 需求人与当前保存值不同；请结合识别状态与原图检查。";

// An empty value becomes "unknown", so the version fields in diagnosis.json hold text in every
// build. The first character is read without a check, so value must not be null.
std::string buildValue(const char* value)
{
    return *value ? std::string(value) : std::string("unknown");
}

// The system's name as os-release gives it ("Debian GNU/Linux 12 (bookworm)").
std::string operatingSystemVersion()
{
    // The second path is tried when the first cannot be opened or yields no name. PRETTY_NAME wins
    // at once; otherwise NAME and VERSION are joined after the whole file is read, so NAME="Debian
    // GNU/Linux" with VERSION="12 (bookworm)" gives "Debian GNU/Linux 12 (bookworm)", and NAME
    // alone is returned as it is.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream in(path);
        std::string line, name, version;
        while (std::getline(in, line)) {
            const auto eq = line.find('=');
            if (eq == std::string::npos)
                continue;
            std::string value = line.substr(eq + 1);
            // Strips one matching pair of quotes. The size test keeps a lone quote character from
            // counting as both the opening and the closing one.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            const std::string key = line.substr(0, eq);
            if (key == "PRETTY_NAME" && !value.empty())
                return value;
            if (key == "NAME")
                name = value;
            else if (key == "VERSION")
                version = value;
        }
        if (!name.empty())
            return version.empty() ? name : name + " " + version;
    }
    return "Linux";
}

// "2025-01-02T03:04:05Z".
std::string internetDateTime(double seconds)
{
    // Rounds down rather than toward zero, so times before 1970 also land in the second they
    // belong to: 1.9 becomes 1 and -0.5 becomes -1.
    const std::time_t whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm utc{};
    ::gmtime_r(&whole, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text.data();
}

// Fails when the path already exists, so a caller that gets past this owns a new, empty folder
// that other users cannot enter. The parent must exist already, since mkdir creates one level.
void makePrivateFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) != 0)
        throw PosixError(errno, "mkdir", path);
}

// Walks a Qt JSON value recursively and replays it on the writer, which lets prettySorted use
// JsonWriter's sorted keys for Qt documents. Numbers pass through double, so whole numbers are
// exact up to 2^53.
void writeJsonValue(JsonWriter& w, const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        w.beginObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            w.key(it.key().toStdString());
            writeJsonValue(w, it.value());
        }
        w.endObject();
        break;
    }
    case QJsonValue::Array:
        w.beginArray();
        for (const QJsonValue& element : value.toArray())
            writeJsonValue(w, element);
        w.endArray();
        break;
    case QJsonValue::String: w.value(value.toString()); break;
    case QJsonValue::Double: w.value(value.toDouble()); break;
    case QJsonValue::Bool: w.value(value.toBool()); break;
    // Covers Null and also Undefined, so the writer receives a value for every key it was given.
    default: w.null(); break;
    }
}

std::string prettySorted(const QJsonValue& value)
{
    std::string out;
    JsonWriter w(out, JsonWriteOptions{.sortedKeys = true, .pretty = true});
    writeJsonValue(w, value);
    return out;
}

// Writes name in folder through a scratch file and a rename, so the name never
// holds a partial file.
void writeAtomically(const std::string& folder, const std::string& name, std::string_view bytes)
{
    const std::string target = folder + "/" + name;
    // The scratch file sits in the target's own folder because rename works only within one file
    // system. For "result.json" it is ".result.json." plus a new UUID, and O_EXCL below refuses a
    // name that is already taken.
    const std::string scratch = folder + "/." + name + "." + newUuid();
    UniqueFd fd(::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid())
        throw PosixError(errno, "open", scratch);
    // Carries the first error through the three steps: after a failed write the rename is skipped,
    // so target is never replaced by incomplete bytes. An error from close counts too, because
    // some file systems report a failed write only there.
    int error = writeAll(fd.get(), bytes);
    if (error == 0)
        error = fd.close();
    if (error == 0 && ::rename(scratch.c_str(), target.c_str()) != 0)
        error = errno;
    // The scratch file must go before the throw: addTree packs every regular file it finds, names
    // with a leading dot included.
    if (error != 0) {
        ::unlink(scratch.c_str());
        throw PosixError(error, "write", target);
    }
}

// Copies the open file into a new file at target.
void copyInto(int source, const std::string& target)
{
    // target must not exist, not even as a link. If a later step throws, the partial copy stays
    // behind, so callers have to copy into a folder that is removed on failure, as the work and
    // staging folders are.
    UniqueFd out(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!out.valid())
        throw PosixError(errno, "open", target);
    std::array<char, 65536> buffer{};
    for (;;) {
        // Reads from the descriptor's current offset, so source has to be freshly opened to get a
        // full copy. The descriptor stays open and remains the caller's.
        const ssize_t n = retryEintr([&] { return ::read(source, buffer.data(), buffer.size()); });
        if (n < 0)
            throw PosixError(errno, "read", target);
        if (n == 0)
            break;
        if (const int error = writeAll(out.get(), std::string_view(buffer.data(), static_cast<std::size_t>(n))))
            throw PosixError(error, "write", target);
    }
    if (const int error = out.close())
        throw PosixError(error, "close", target);
}

// O_NOFOLLOW makes the open fail if source itself is a link; links in its parent folders are still
// followed.
void copyFile(const std::string& source, const std::string& target)
{
    UniqueFd in(::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!in.valid())
        throw PosixError(errno, "open", source);
    copyInto(in.get(), target);
}

// Returns what lies between the current offset and the end of the file. The caller checks the size
// first, since the bytes are gathered in memory; path serves only for the error.
std::string readAll(int fd, const std::string& path)
{
    std::string bytes;
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t n = retryEintr([&] { return ::read(fd, buffer.data(), buffer.size()); });
        if (n < 0)
            throw PosixError(errno, "read", path);
        if (n == 0)
            return bytes;
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
    }
}

// A complete result: an object with a string "requester", a string
// "task_title" and an array "ocr".
std::optional<QJsonObject> completeResult(const std::string& bytes)
{
    QJsonParseError error{};
    // fromRawData wraps the bytes without copying them, so bytes must stay alive and unchanged
    // while the parser runs.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    QJsonObject object = document.object();
    // A missing key reads as Undefined and fails the same tests as a wrong type. An empty
    // requester string still passes here and is dealt with later by requesterComparison.
    if (!object.value("requester").isString() || !object.value("task_title").isString() ||
        !object.value("ocr").isArray())
        return std::nullopt;
    return object;
}

// The order of the tests decides the sentence. No result comes first, then an empty recognised
// name, then equality, and only a real difference looks at manuallyEdited. So a hand-edited task
// whose saved name equals the recognised one still reports a match. The comparison is exact: "Li"
// and "Li " count as different.
std::string requesterComparison(const std::optional<QJsonObject>& result, const TaskRecord& record)
{
    if (!result)
        return kNoResult;
    const std::string recognised = utf8String(result->value("requester").toString());
    if (recognised.empty())
        return kNoRequester;
    if (recognised == record.requester)
        return kSameRequester;
    return record.manuallyEdited ? kProtectedRequester : kOtherRequester;
}

std::string readme(const std::string& comparison)
{
    return std::string("Corvane \u00B7 单任务识别诊断\n"
                       "\n"
                       "original.*：该任务创建时的第一张截图。\n"
                       "diagnosis.json：当前已保存字段、手工编辑保护标记、版本和识别状态。\n"
                       "result.json：最近完整 OCR 预测，包含原始文字、坐标、需求人候选和标题；没有完整记录时不生成此文件。\n"
                       "\n") +
           comparison +
           "\n"
           "\n"
           "此包包含截图与聊天文字。程序仅保存到你选择的本地位置，不自动上传。\n"
           "原始截图内容不会自动打码；如要发给他人，请自行确认其中的信息。";
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Regular files and folders below folder, by name, each added under prefix.
void addTree(zip_t* archive, const std::string& folder, const std::string& prefix)
{
    // The folder gets its own entry before its contents, so an empty folder also appears in the
    // archive.
    if (zip_dir_add(archive, prefix.c_str(), ZIP_FL_ENC_UTF_8) < 0)
        throw OCRDiagnosticError(OCRDiagnosticError::Kind::ArchiveFailed);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        throw OCRDiagnosticError(OCRDiagnosticError::Kind::ArchiveFailed);
    // Names are collected and the handle closed before any recursion, so nested folders do not
    // keep several directory handles open. Sorting makes the entry order independent of the order
    // readdir returns.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        struct stat st {};
        // lstat describes a link itself rather than what it points to, so the type checks below
        // see the link and reject it.
        if (::lstat(path.c_str(), &st) != 0)
            throw OCRDiagnosticError(OCRDiagnosticError::Kind::ArchiveFailed);
        if (S_ISDIR(st.st_mode)) {
            addTree(archive, path, prefix + "/" + name);
            continue;
        }
        if (!S_ISREG(st.st_mode)) // the payload holds no links; never follow one
            throw OCRDiagnosticError(OCRDiagnosticError::Kind::ArchiveFailed);
        // Start 0 and length -1 mean the whole file. libzip reads the contents when the archive is
        // closed, not here, so the files must stay in place until zip_close has returned.
        zip_source_t* source = zip_source_file(archive, path.c_str(), 0, -1);
        if (!source)
            throw OCRDiagnosticError(OCRDiagnosticError::Kind::ArchiveFailed);
        // A successful zip_file_add hands the source over to the archive. On failure it still
        // belongs to the caller and has to be freed here.
        if (zip_file_add(archive, (prefix + "/" + name).c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            throw OCRDiagnosticError(OCRDiagnosticError::Kind::ArchiveFailed);
        }
    }
}

// Cleanup errors are dropped so that they cannot replace the outcome or the exception the caller
// is already handling. A path that does not exist is fine, and links inside the tree are removed
// without being followed.
void removeTree(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

DiagnosisExportResult runExport(const std::string& taskID, TaskStore& store, const DiagnosisDestination& destination,
                                const DiagnosisExportOptions& options)
{
    // Declared outside the lambda so the folder can still be removed when a step inside fails. It
    // stays empty only if the failure comes before the name is built.
    std::string work;
    DiagnosisExportResult result = resultOf([&] {
        std::string temporary = options.temporaryFolder.empty() ? QDir::tempPath().toStdString() : options.temporaryFolder;
        work = temporary + "/" + layout::kWorkPrefix + newUuid();
        makePrivateFolder(work);
        const std::string payload = work + "/" + layout::kTopFolder;
        // payload is not created here because writeExportPayload does so and fails on an existing
        // folder. The archive is placed beside payload, not inside it, so it cannot become one of
        // its own entries.
        OCRDiagnostics::writeExportPayload(taskID, store, destination.includeEvidence, payload);
        const std::string archive = work + "/" + layout::kArchiveName;
        if (options.pack)
            options.pack(payload, archive);
        else
            OCRDiagnostics::packArchive(payload, archive);
        OCRDiagnostics::installArchive(archive, destination.path);
        return destination.path;
    });
    // Gone before the caller hears of the outcome, so it finds nothing left over.
    if (!work.empty())
        removeTree(work);
    return result;
}

} // namespace

// Keeps the extension only if it is in the known list, so "Shot.JPEG" becomes "original.jpeg",
// while "shot.gif", "shot." and a name without a dot become "original.bin". A dot in first place
// does not start an extension, so ".png" gives "original.bin" as well.
std::string OCRDiagnostics::originalArchiveName(const std::string& screenshotPath)
{
    const std::string name = nameOfPath(screenshotPath);
    const auto dot = name.rfind('.');
    std::string extension;
    if (dot != std::string::npos && dot > 0) {
        extension = name.substr(dot + 1);
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    static const std::array<const char*, 8> known = {"png", "jpg", "jpeg", "heic", "tif", "tiff", "bmp", "webp"};
    const bool isKnown = std::any_of(known.begin(), known.end(), [&](const char* k) { return extension == k; });
    return std::string("original.") + (isKnown ? extension : "bin");
}

void OCRDiagnostics::writePayload(const OCRDiagnosticSnapshot& snapshot, const std::string& folder, double now)
{
    if (!snapshot.original)
        throw OCRDiagnosticError(OCRDiagnosticError::Kind::MissingOriginal);
    // Opened before the folder is made and copied through this descriptor, so the bytes come from
    // the file that openSafe opened even if the path is replaced afterwards.
    UniqueFd original = openSafe(*snapshot.original, snapshot.root, OCRDiagnostics::PathKind::file);

    const std::string originalName = originalArchiveName(*snapshot.original);
    makePrivateFolder(folder);
    copyInto(original.get(), folder + "/" + originalName);

    std::optional<QJsonObject> chosen;
    // Counts candidates passed over before the chosen one, either too large or not complete. If
    // the first is too large, the second lacks "ocr" and the third is complete, the count is 2 and
    // later candidates are not looked at. An fstat failure is not counted; it ends the export.
    std::int64_t ignored = 0;
    for (const std::string& candidate : snapshot.results) {
        UniqueFd fd = openSafe(candidate, snapshot.root, OCRDiagnostics::PathKind::file);
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0)
            throw PosixError(errno, "fstat", candidate);
        // The size is checked on the open descriptor before anything is read into memory. A file
        // of exactly kMaxResultBytes is still accepted.
        if (st.st_size > kMaxResultBytes) {
            ++ignored;
            continue;
        }
        chosen = completeResult(readAll(fd.get(), candidate));
        if (chosen)
            break;
        ++ignored;
    }

    const TaskRecord& record = snapshot.record;
    const std::string comparison = requesterComparison(chosen, record);
    // The order of members does not matter here, since prettySorted sorts the keys.
    // result_available is true exactly when result.json is written below, so the two have to
    // change together.
    const QJsonObject diagnosis{
        {"schema_version", 1},
        {"exported_at", qs(internetDateTime(now))},
        {"app_version", qs(buildValue(CORVANE_APP_VERSION))},
        {"app_build", qs(buildValue(CORVANE_APP_BUILD))},
        {"macOS", qs(operatingSystemVersion())},
        {"task", QJsonObject{{"id", qs(record.id)},
                             {"title", qs(record.title)},
                             {"requester", qs(record.requester)},
                             {"brief", qs(record.brief)},
                             {"ocrStatus", qs(record.ocrStatus)},
                             {"manuallyEdited", record.manuallyEdited}}},
        {"evidence", QJsonObject{{"original", qs(originalName)},
                                 {"result_available", chosen.has_value()},
                                 {"ignored_invalid_results", static_cast<double>(ignored)},
                                 {"requester_comparison", qs(comparison)},
                                 {"note", QString::fromUtf8(kNote)}}},
        {"privacy", QString::fromUtf8(kPrivacy)},
    };
    const QString name = qs(originalName);
    // Both this object and the chosen result go through sanitized, with the archive name of the
    // screenshot, before they reach the disk. The readme does not need it: it holds fixed text and
    // one of the fixed comparison sentences.
    writeAtomically(folder, layout::kDiagnosis, prettySorted(sanitized(diagnosis, name)));
    if (chosen)
        writeAtomically(folder, layout::kResult, prettySorted(sanitized(*chosen, name)));
    writeAtomically(folder, layout::kReadme, readme(comparison));
}

void OCRDiagnostics::writeExportPayload(const std::string& taskID, TaskStore& store, bool includeEvidence,
                                        const std::string& folder)
{
    std::string report;
    std::optional<OCRDiagnosticSnapshot> snapshot;
    double now = 0;
    {
        // The report and the snapshot are read in one transaction so that they describe the same
        // state of the task. The inner block ends the transaction before any file is written,
        // which keeps slow disk work from holding up other users of the store.
        auto transaction = store.transaction();
        report = transaction->assignmentReport(taskID);
        if (includeEvidence)
            snapshot = transaction->diagnosticSnapshot(taskID);
        now = store.clock().nowSeconds();
    }
    // Exactly one branch creates folder: writePayload makes it itself, so creating it beforehand
    // would make that call fail. The report is written last because it needs the folder in both
    // cases.
    if (snapshot)
        writePayload(*snapshot, folder, now);
    else
        makePrivateFolder(folder);
    writeAtomically(folder, layout::kReport, report);
}

void OCRDiagnostics::packArchive(const std::string& folder, const std::string& archive)
{
    int error = 0;
    // ZIP_EXCL refuses an existing file, so the unlink calls further down cannot hit an archive
    // that was there before this call.
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
    if (!zip)
        throw OCRDiagnosticError(OCRDiagnosticError::Kind::ArchiveFailed);
    try {
        addTree(zip, folder, nameOfPath(folder));
    } catch (...) {
        // Releases the handle without writing the entries gathered so far; zip_close would try to
        // produce the archive instead.
        zip_discard(zip);
        ::unlink(archive.c_str());
        throw;
    }
    // This is where libzip reads the sources and writes the ZIP, so a full disk or a vanished
    // payload file shows up here. After a failed close the handle is still allocated and must be
    // discarded.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        ::unlink(archive.c_str());
        throw OCRDiagnosticError(OCRDiagnosticError::Kind::ArchiveFailed);
    }
}

void OCRDiagnostics::installArchive(const std::string& archive, const std::string& destination)
{
    const auto invalid = [] { return OCRDiagnosticError(OCRDiagnosticError::Kind::InvalidDestination); };
    const std::string name = nameOfPath(destination);
    // Requires an absolute path that ends in a real file name: "out.zip", "/home/a/" and
    // "/home/a/.." are all refused. An embedded NUL is refused because c_str() would silently cut
    // the path short at that point.
    if (destination.empty() || destination.front() != '/' || destination.back() == '/' || name.empty() ||
        name == "." || name == ".." || destination.find('\0') != std::string::npos)
        throw invalid();
    const std::string parent = folderOfPath(destination);
    struct stat st {};
    // With lstat, a parent that is itself a link is not a directory and is refused by the next
    // test.
    if (::lstat(parent.c_str(), &st) != 0)
        throw PosixError(errno, "lstat", parent);
    if (!S_ISDIR(st.st_mode))
        throw invalid();

    // The archive may lie on another file system than the destination, where rename cannot work.
    // Copying it into a folder beside the destination first makes the last step a rename within
    // one folder's file system.
    const std::string staging = parent + "/" + diagnosis_layout::kStagingPrefix + newUuid();
    makePrivateFolder(staging);
    const std::string staged = staging + "/" + diagnosis_layout::kArchiveName;
    try {
        copyFile(archive, staged);
        bool replace = false;
        // Decides between the two renames. A regular file sets replace; a folder, link or other
        // type is refused and left as it is. When lstat fails, replace stays false and
        // renameNoReplace has the final say on whether the place is free.
        if (::lstat(destination.c_str(), &st) == 0) {
            if (!S_ISREG(st.st_mode))
                throw invalid();
            replace = true;
        }
        // An existing regular file is replaced in one step (rename never follows
        // a link at the target); an empty place is never taken over if something
        // appeared there meanwhile.
        const int failed = replace ? ::rename(staged.c_str(), destination.c_str())
                                   : renameNoReplace(staged, destination);
        if (failed != 0)
            throw invalid();
    } catch (...) {
        removeTree(staging);
        throw;
    }
    // After the rename the staged file has left this folder, so removing it does not touch the
    // installed archive.
    removeTree(staging);
}

void OCRDiagnostics::exportDiagnosis(const std::string& taskID, TaskStore& store, DiagnosisDestinationChooser& chooser,
                                     SerialQueue& executor, DiagnosisExportCompletion completion,
                                     DiagnosisExportOptions options)
{
    // Reposts the call with all its arguments and returns at once. The store, chooser and executor
    // are captured by reference, so they must still exist when the posted call runs.
    if (!isMainThread()) {
        postToMain([taskID, &store, &chooser, &executor, completion = std::move(completion),
                    options = std::move(options)]() mutable {
            exportDiagnosis(taskID, store, chooser, executor, std::move(completion), std::move(options));
        });
        return;
    }
    // The length test admits only the 36-character form of a UUID. It also ensures that the eight
    // characters taken for the suggested name exist: an id starting "1b4e28ba-" gives
    // "Corvane-OCR-1b4e28ba.zip".
    if (taskID.size() != 36 || !isUuid(taskID)) {
        completion(DiagnosisExportResult(OCRDiagnosticError::unsafePath()));
        return;
    }
    const std::string suggested = "Corvane-OCR-" + taskID.substr(0, 8) + ".zip";
    chooser.choose(suggested, [taskID, &store, &executor, completion = std::move(completion),
                               options = std::move(options)](std::optional<DiagnosisDestination> destination) mutable {
        // A cancelled dialog and an empty path both give nullopt, which tells the caller that no
        // export was tried; a failed export arrives as a result holding the error.
        if (!destination || destination->path.empty()) {
            completion(std::nullopt);
            return;
        }
        executor.post([taskID, &store, destination = std::move(*destination), completion = std::move(completion),
                       options = std::move(options)] {
            DiagnosisExportResult result = runExport(taskID, store, destination, options);
            // The completion runs on the main thread here as on the early exits, so callers may
            // touch widgets in it. By now runExport has removed its work folder.
            postToMain([completion, result = std::move(result)] { completion(result); });
        });
    });
}

void DiagnosisSaveDialog::choose(const std::string& suggestedName,
                                 std::function<void(std::optional<DiagnosisDestination>)> done)
{
    // The dialog outlives this function and is deleted from its finished handler, so no pointer to
    // it is kept.
    auto* dialog = new QFileDialog(m_parent, QString::fromUtf8(diagnosis_text::kDialogTitle));
    dialog->setObjectName("diagnosisSaveDialog");
    // The platform dialog cannot take the check box.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter("ZIP (*.zip)");
    // A name typed without an extension gets one: "report" is returned as "report.zip".
    dialog->setDefaultSuffix("zip");
    // The user's own folder, not wherever the process was started from.
    dialog->setDirectory(QDir::homePath());
    dialog->selectFile(QString::fromStdString(suggestedName));
    dialog->setWindowModality(Qt::WindowModal);

    auto* message = new QLabel(QString::fromUtf8(diagnosis_text::kDialogMessage), dialog);
    message->setObjectName("diagnosisMessage");
    message->setWordWrap(true);
    auto* evidence = new QCheckBox(QString::fromUtf8(diagnosis_text::kEvidenceCheckBox), dialog);
    evidence->setObjectName("diagnosisEvidence");
    // Screenshot and chat text are included only if the user ticks the box, so it has to start
    // unticked.
    evidence->setChecked(false);
    evidence->setFixedSize(420, 28);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout())) {
        // Qt's own dialog is laid out as a grid. The row count is taken before anything is added,
        // because adding the message raises it; both widgets then span all columns below the
        // existing rows.
        const int row = grid->rowCount();
        grid->addWidget(message, row, 0, 1, grid->columnCount());
        grid->addWidget(evidence, row + 1, 0, 1, grid->columnCount());
    }

    // finished is emitted for accepting and for cancelling, so this one handler covers both and
    // calls done once on either path.
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, evidence, done = std::move(done)](int code) {
        // Deletion waits until control is back in the event loop, so the selected files and the
        // check box can still be read below.
        dialog->deleteLater();
        const QStringList files = dialog->selectedFiles();
        if (code != QDialog::Accepted || files.isEmpty() || files.first().isEmpty()) {
            done(std::nullopt);
            return;
        }
        done(DiagnosisDestination{files.first().toStdString(), evidence->isChecked()});
    });
    // open() returns immediately and the answer comes through finished. Everything must therefore
    // be connected before this call.
    dialog->open();
}

} // namespace corvane
