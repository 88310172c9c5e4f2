#pragma once
// One task's diagnosis archive: the user picks a place (and whether the
// screenshot and recognition evidence go in), a worker writes the archive's
// folder into a private temporary folder, packs it as a ZIP and moves it into
// place in one rename, so the chosen place never holds a partial file.
//
// Threads: exportDiagnosis may be called from any thread; the chooser and the
// completion run on the main thread; the worker runs on the global thread pool
// and holds the store's lock only while reading the assignment report and the
// snapshot. The other operations run on the caller's thread.
// Failures: OCRDiagnosticError, TaskStoreError, PosixError, JsonDecodeError.

#include "CorvaneCaptureComponent/TaskStore/OCRDiagnosticSnapshot.h"
#include "platform/Error.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace corvane {

class SerialQueue;
class TaskStore;

// Names inside the archive and of the temporary folders.
namespace diagnosis_layout {
inline constexpr const char* kTopFolder = "Corvane-OCR-Diagnosis";
inline constexpr const char* kWorkPrefix = "Corvane-Diagnosis-";
inline constexpr const char* kStagingPrefix = ".corvane-diagnostic-";
inline constexpr const char* kArchiveName = "diagnosis.zip";
inline constexpr const char* kReport = "assignment-metadata.json";
inline constexpr const char* kDiagnosis = "diagnosis.json";
inline constexpr const char* kResult = "result.json";
inline constexpr const char* kReadme = "说明.txt";
} // namespace diagnosis_layout

// Texts of the save dialog.
namespace diagnosis_text {
inline constexpr const char* kDialogTitle = "导出当前任务识别诊断";
inline constexpr const char* kDialogMessage = "默认仅导出归属与时间元数据。勾选后才包含当前截图及原始识别文字。";
inline constexpr const char* kEvidenceCheckBox = "同时包含当前截图和原始 OCR 聊天内容";
} // namespace diagnosis_text

struct DiagnosisDestination {
    std::string path;             // the archive file to write
    bool includeEvidence = false; // the dialog's check box
};

// Asks the user where the archive goes. Main thread; done is called exactly
// once, on the main thread, with nothing when the user cancels.
class DiagnosisDestinationChooser {
public:
    virtual ~DiagnosisDestinationChooser() = default;
    virtual void choose(const std::string& suggestedName,
                        std::function<void(std::optional<DiagnosisDestination>)> done) = 0;
};

// The save dialog: window-modal on parent, ZIP only, with the evidence check
// box (off at first). The chooser must outlive the dialog it shows.
class DiagnosisSaveDialog final : public DiagnosisDestinationChooser {
public:
    explicit DiagnosisSaveDialog(QWidget* parent) : m_parent(parent) {}
    void choose(const std::string& suggestedName,
                std::function<void(std::optional<DiagnosisDestination>)> done) override;

private:
    QWidget* m_parent;
};

// The outcome given to the completion: the archive's path, or the error.
using DiagnosisExportResult = Result<std::string>;
using DiagnosisExportCompletion = std::function<void(std::optional<DiagnosisExportResult>)>;

struct DiagnosisExportOptions {
    // Where the work folder is made; the user's temporary folder when empty.
    std::string temporaryFolder;
    // Packs folder (as the archive's top entry) into archive; packArchive when empty.
    std::function<void(const std::string& folder, const std::string& archive)> pack;
};

namespace OCRDiagnostics {

// "original." + the screenshot's extension in lower case when it is a known
// image type, else "original.bin".
std::string originalArchiveName(const std::string& screenshotPath);

// Writes the evidence into folder (created 0700; must not exist): the
// screenshot copy, "diagnosis.json", "result.json" when a complete result
// exists, and the readme. now: seconds since 1970 for "exported_at".
void writePayload(const OCRDiagnosticSnapshot& snapshot, const std::string& folder, double now);
// Writes the archive's top folder: the evidence when asked for, then the
// task's assignment report as "assignment-metadata.json".
void writeExportPayload(const std::string& taskID, TaskStore& store, bool includeEvidence,
                        const std::string& folder);
// Packs folder with its contents (the folder itself the top entry) into a new
// ZIP at archive; archiveFailed on any failure, leaving no archive behind.
void packArchive(const std::string& folder, const std::string& archive);
// Puts a copy of archive at destination through a staging folder beside it;
// an existing regular file there is replaced in one rename, anything else
// (folder, link, a parent that is a link) gives invalidDestination untouched.
void installArchive(const std::string& archive, const std::string& destination);

// The whole export of one task (the editor's action): asks chooser for the
// place, then builds and installs the archive on executor.
// completion: nothing when the user cancelled, else the destination or the
// error. The store and the chooser must outlive the call's completion; the
// executor's owner drains it before the store goes.
void exportDiagnosis(const std::string& taskID, TaskStore& store, DiagnosisDestinationChooser& chooser,
                     SerialQueue& executor, DiagnosisExportCompletion completion,
                     DiagnosisExportOptions options = {});

} // namespace OCRDiagnostics
} // namespace corvane
