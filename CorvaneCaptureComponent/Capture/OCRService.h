#pragma once
// Reads the fields of a screenshot by running the OCR engine as a child
// process, one job at a time.
//
// Work runs on the serial queue "com.oxbellow.captureocr.ocr", which owns the
// job list and the running process. Each request gets a token; only the
// latest request of a capture is current, and only a current request is ever
// answered, on the main queue. The engine's folder per job lies under
// <root>/OCRJobs and is removed when the job ends, whatever the outcome.
//
// Time-outs go through a Scheduler used on the main thread only (QtScheduler
// in the process, ManualScheduler in tests); what a timer does is decided on
// the service queue, so a timer that fires late does nothing harmful.

#include "platform/Error.h"
#include "platform/Scheduler.h"

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace corvane {

struct OCRTaskResult {
    std::string title;
    std::string requester;
    std::string brief;
    std::string size;
    std::string rawText;
    // The engine's "prediction" object, compact JSON with sorted keys.
    std::optional<std::string> resultJSON;
};

// Domain "OCR", the case as the code; the text is what the task shows.
class OCRServiceError : public Error {
public:
    enum class Kind { bridge, unavailable, timedOut, invalidResult, processFailed };

    static OCRServiceError bridge(std::string text) { return {Kind::bridge, std::move(text)}; }
    static OCRServiceError unavailable() { return {Kind::unavailable, {}}; }
    static OCRServiceError timedOut() { return {Kind::timedOut, {}}; }
    static OCRServiceError invalidResult() { return {Kind::invalidResult, {}}; }
    static OCRServiceError processFailed() { return {Kind::processFailed, {}}; }

    Kind kind() const { return static_cast<Kind>(code()); }
    // The text the task shows.
    const std::string& description() const { return text(); }

private:
    OCRServiceError(Kind kind, std::string bridgeText);
};

using OCRAnswer = std::variant<OCRTaskResult, OCRServiceError>;

// The text when a reading holds no usable request.
inline constexpr std::string_view kOCRNoRequestText =
    "未识别到可用需求，原图已保留；请人工填写或重新识别。";

// Checks one result file's bytes as the service does. exitStatus is the
// engine's wait status (as waitpid gives it). Any thread.
OCRAnswer decodeOCRResult(std::string_view bytes, int waitStatus);

// The largest result file that is read.
inline constexpr long long kOCRMaxResultBytes = 64LL * 1024 * 1024;

class OCRService {
public:
    using Completion = std::function<void(OCRAnswer)>;

    struct Options {
        std::chrono::milliseconds timeout{std::chrono::seconds(90)};
        std::chrono::milliseconds killDelay{std::chrono::seconds(1)};
        // The bridge script; when unset, "OCR/bridge.py" in the resource folder
        // (none when there is no resource folder).
        std::optional<std::string> bridgeScript;
    };

    // root: the data directory. pythonExecutable: the interpreter given to the
    // process ("--python"); when absent, the runtime under the XDG data home,
    // or /usr/bin/python3 when that runtime is not installed. scheduler: used on
    // the main thread only; must outlive the service. Never fails.
    OCRService(std::string root, std::optional<std::string> pythonExecutable, Scheduler& scheduler);
    OCRService(std::string root, std::optional<std::string> pythonExecutable, Scheduler& scheduler,
               Options options);
    // Kills a running engine and returns once it has ended and its folder is
    // gone; no answer is delivered after that. Main thread.
    ~OCRService();
    OCRService(const OCRService&) = delete;
    OCRService& operator=(const OCRService&) = delete;

    // Whether the engine can run now. Any thread.
    bool isReady() const;

    // Main thread. Returns at once; completion runs on the main queue at most
    // once, only if this is still the latest request for id.
    void recognize(const std::string& id, const std::string& imagePath, Completion completion);
    // Main thread. Forgets the latest request for id and stops its engine.
    void cancel(const std::string& id);
    // Main thread (never the service queue). Forgets every request and kills the
    // running engine at once; returns when the service queue has done so.
    void cancelAll();

    const std::string& pythonExecutable() const;
    const std::string& jobsDirectory() const;
    const std::optional<std::string>& bridgeScript() const;

    static std::string defaultPythonExecutable();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace corvane
