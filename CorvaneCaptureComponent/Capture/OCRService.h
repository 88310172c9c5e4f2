#pragma once
// Reads the fields of a screenshot by running the OCR engine as a child
// process, one job at a time. Each request gets a token; only the latest
// request of a capture is current, and only a current request is ever
// answered. The engine's folder per job lies under <root>/OCRJobs and is
// removed when the job ends, whatever the outcome.
//
// Threads: the service is the main thread's. Every job's state (the latest
// token per capture, the waiting jobs, the running one, its timers) lives
// there, and the main thread starts, signals and reaps the engine, so no
// signal can reach a reused pid. Only blocking work runs on the service's
// serial queue "com.oxbellow.captureocr.ocr": the wait for the engine to end,
// then reading and decoding its result file and removing its folder. Each
// step posts its outcome back to the main queue; nothing the queue runs reads
// job state, so no lock is needed. Answers are called on the main queue.
//
// Time-outs go through a Scheduler used on the main thread (QtScheduler in
// the process, ManualScheduler in tests).
//
// Failures: a completion receives a Result; its Error is always one of
// OCRServiceError's, domain "OCR", with the text the task shows.

#include "platform/Error.h"
#include "platform/Scheduler.h"

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
    static constexpr std::string_view kDomain = "OCR";

    static OCRServiceError bridge(std::string text) { return {Kind::bridge, std::move(text)}; }
    static OCRServiceError unavailable() { return {Kind::unavailable, {}}; }
    static OCRServiceError timedOut() { return {Kind::timedOut, {}}; }
    static OCRServiceError invalidResult() { return {Kind::invalidResult, {}}; }
    static OCRServiceError processFailed() { return {Kind::processFailed, {}}; }

    Kind kind() const { return static_cast<Kind>(code()); }
    // Whether error, as a completion receives it, is this service's of kind.
    static bool isKind(const Error& error, Kind kind) { return error.is(kDomain, static_cast<int>(kind)); }
    // The text the task shows.
    const std::string& description() const { return text(); }

private:
    OCRServiceError(Kind kind, std::string bridgeText);
};

// The text when a reading holds no usable request.
inline constexpr std::string_view kOCRNoRequestText =
    "未识别到可用需求，原图已保留；请人工填写或重新识别。";

// Checks one result file's bytes as the service does. waitStatus is the
// engine's wait status (as waitpid gives it). Any thread.
Result<OCRTaskResult> decodeOCRResult(std::string_view bytes, int waitStatus);

// The largest result file that is read.
inline constexpr long long kOCRMaxResultBytes = 64LL * 1024 * 1024;

class OCRService {
public:
    using Completion = std::function<void(Result<OCRTaskResult>)>;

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
    // the main thread only; must outlive the service. Never fails. Main thread.
    OCRService(std::string root, std::optional<std::string> pythonExecutable, Scheduler& scheduler);
    OCRService(std::string root, std::optional<std::string> pythonExecutable, Scheduler& scheduler,
               Options options);
    // Kills a running engine and returns once it has ended and its folder is
    // gone; no answer is delivered after that. Main thread.
    ~OCRService();
    OCRService(const OCRService&) = delete;
    OCRService& operator=(const OCRService&) = delete;

    // Whether the engine can run now (reads only fixed paths). Any thread.
    bool isReady() const;

    // Main thread. Returns at once (starting the engine when nothing runs);
    // completion runs later on the main queue at most once, only if this is
    // still the latest request for id.
    void recognize(const std::string& id, const std::string& imagePath, Completion completion);
    // Main thread. Forgets the latest request for id and stops its engine.
    void cancel(const std::string& id);
    // Main thread. Forgets every request and kills the running engine at once;
    // its end is still awaited (and its folder removed) in the background.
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
