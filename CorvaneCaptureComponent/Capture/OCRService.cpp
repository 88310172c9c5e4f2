// The job list, the engine process and the hand-over of answers.
//
// Everything an OCRJob holds is the main thread's. The queue runs only what
// blocks (the wait for an engine to end, reading its result file, removing
// its folder) on values copied into the task, and posts back to the main
// queue; those posts and the scheduler's timers hold a token of the service's
// lifetime and do nothing once it is gone. The destructor kills a running
// engine and drains the queue, so nothing the queue runs outlives the Impl.

#include "CorvaneCaptureComponent/Capture/OCRService.h"

#include "platform/ResourceBundle.h"
#include "CorvaneCaptureComponent/Capture/OCREngineProcess.h"
#include "CorvaneCaptureComponent/TaskStore/DurableFilesWalk.h"
#include "platform/Lifetime.h"
#include "platform/Posix.h"
#include "platform/XdgPaths.h"
#include "platform/Queues.h"
#include "platform/Uuid.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <system_error>

namespace corvane {

namespace {

constexpr const char* kQueueName = "com.oxbellow.captureocr.ocr";
constexpr const char* kRuntimeInterpreter = "CorvaneCaptureOCRVesk/runtime/bin/python3";
constexpr const char* kSystemInterpreter = "/usr/bin/python3";
constexpr const char* kEngineFiles[] = {"recognizer.py", "config.json", "corvane_ocr/rules.py",
                                        "corvane_ocr/engine.py", "corvane_ocr/request-cues.json"};

std::string absolutePath(const std::string& path)
{
    return QDir::cleanPath(QFileInfo(QString::fromStdString(path)).absoluteFilePath()).toStdString();
}

bool isExecutableFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

bool exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::optional<std::string> bundleBridgeScript()
{
    const ResourceLookup resources = lookUpResources();
    if (resources.folder)
        return absolutePath((*resources.folder / "OCR" / "bridge.py").string());
    // A broken installation: every request is answered "unavailable"; the
    // component reports the lookup's text among its start-up warnings.
    qWarning("OCR: %s", resources.failure.c_str());
    return std::nullopt;
}

constexpr const char* kJobsFolder = "OCRJobs";

// The job folder root/OCRJobs/token, made exactly 0700. Nothing below the
// data folder is followed: a link planted as "OCRJobs" would otherwise take the
// screenshot's recognised text to wherever it points.
bool createJobFolder(const std::string& root, const std::string& token)
{
    std::error_code error;
    std::filesystem::create_directories(root, error);
    UniqueFd rootFd(retryEintr([&] { return ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    if (!rootFd.valid())
        return false;
    if (::mkdirat(rootFd.get(), kJobsFolder, 0700) != 0 && errno != EEXIST)
        return false;
    UniqueFd jobs;
    if (openBelowAt(rootFd.get(), kJobsFolder, O_RDONLY | O_DIRECTORY, jobs) != 0)
        return false;
    if (::mkdirat(jobs.get(), token.c_str(), 0700) != 0)
        return false;
    UniqueFd job;
    // mkdir's mode is narrowed by the umask.
    return openBelowAt(jobs.get(), token, O_RDONLY | O_DIRECTORY, job) == 0 && ::fchmod(job.get(), 0700) == 0;
}

// Removes the job folder without following a link in the place of "OCRJobs".
void removeJobFolder(const std::string& root, const std::string& token)
{
    UniqueFd jobs;
    if (openBelow(root, kJobsFolder, O_RDONLY | O_DIRECTORY, jobs) != 0)
        return;
    try {
        durable_walk::removeEntryAt(jobs.get(), token, root + "/" + kJobsFolder + "/" + token);
    } catch (const std::exception&) {
        // What is left goes at the next opening of the store.
    }
}

bool isRunnerExecutable(const std::string& program)
{
    const std::string name = std::filesystem::path(program).filename().string();
    return name == "corvane-ocr" || name == "corvane-capture-ocr";
}

} // namespace

struct OCRJob {
    std::string id;
    std::string token;
    std::string imagePath;
    OCRService::Completion completion; // moved out when answered
    pid_t pid = -1;
    bool reaped = false;
    int waitStatus = -1;
    bool timedOut = false;
    std::optional<std::string> directory;
    TimerId timeoutTimer = 0;
    TimerId killTimer = 0;
};
using JobPtr = std::shared_ptr<OCRJob>;

struct OCRService::Impl {
    Impl(std::string rootPath, std::string python, std::optional<std::string> bridgeScript,
         Scheduler& timers, Options opts)
        : root(std::move(rootPath)), jobsDirectory(root + "/" + kJobsFolder), pythonPath(std::move(python)),
          bridge(std::move(bridgeScript)), scheduler(timers), options(opts)
    {
    }
    ~Impl();

    bool isReady() const;
    bool isCurrent(const OCRJob& job) const;
    void enqueue(const JobPtr& job);
    void startNext();
    bool launch(const JobPtr& job);
    void armTimer(const JobPtr& job, bool kill);
    void cancelTimers(OCRJob& job);
    void timerFired(const std::string& token, bool kill);
    void stop(const JobPtr& job);
    void engineEnded(const std::string& token);
    void jobFinished(const std::string& token, std::optional<Result<OCRTaskResult>> outcome);
    void deliver(const JobPtr& job, Result<OCRTaskResult> answer);

    const std::string root;
    const std::string jobsDirectory;
    const std::string pythonPath;
    const std::optional<std::string> bridge;
    Scheduler& scheduler;
    const Options options;

    std::map<std::string, std::string> tokens; // capture id -> token of its latest request
    std::deque<JobPtr> pending;
    JobPtr active; // from its launch until its folder is gone
    // Main-queue steps and timers check it: they may arrive after the service is gone.
    Lifetime lifetime;
    // Last, so it drains and joins before the members above go.
    SerialQueue queue{kQueueName};
};

namespace {

// On the queue: the result file of an ended engine, read only when it is a
// plain file no larger than the limit.
Result<OCRTaskResult> readResult(const std::optional<std::string>& directory, int waitStatus)
{
    if (!directory)
        return OCRServiceError::invalidResult();
    const std::string path = *directory + "/result.json";
    struct stat st {};
    // Only a plain file is read: a link or a pipe left by the engine is not a result.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kOCRMaxResultBytes)
        return OCRServiceError::processFailed();
    std::string bytes;
    if (readFile(path, bytes, static_cast<std::size_t>(kOCRMaxResultBytes)) != 0)
        return OCRServiceError::processFailed();
    return decodeOCRResult(bytes, waitStatus);
}

} // namespace

OCRService::Impl::~Impl()
{
    lifetime.end();
    pending.clear();
    if (active) {
        cancelTimers(*active);
        if (active->pid > 0 && !active->reaped)
            signalEngine(active->pid, SIGKILL);
    }
    // The wait returns now that the engine is killed; what it and any step
    // still queued post is dropped on arrival.
    queue.drain();
    if (active) {
        if (active->pid > 0 && !active->reaped)
            reapEngine(active->pid);
        if (active->directory)
            removeJobFolder(root, active->token);
    }
}

bool OCRService::Impl::isReady() const
{
    if (!bridge || !isExecutableFile(pythonPath) || !exists(*bridge))
        return false;
    const std::string folder = std::filesystem::path(*bridge).parent_path().string();
    for (const char* file : kEngineFiles) {
        if (!exists(folder + "/" + file))
            return false;
    }
    return true;
}

bool OCRService::Impl::isCurrent(const OCRJob& job) const
{
    auto it = tokens.find(job.id);
    return it != tokens.end() && it->second == job.token;
}

void OCRService::Impl::enqueue(const JobPtr& job)
{
    std::erase_if(pending, [&](const JobPtr& other) { return other->id == job->id; });
    if (active && active->id == job->id)
        stop(active);
    pending.push_back(job);
    startNext();
}

void OCRService::Impl::startNext()
{
    while (!active && !pending.empty()) {
        JobPtr job = pending.front();
        pending.pop_front();
        if (!isCurrent(*job))
            continue;
        if (!isReady()) {
            deliver(job, OCRServiceError::unavailable());
            continue;
        }
        active = job;
        job->directory = jobsDirectory + "/" + job->token;
        if (!createJobFolder(root, job->token) || !launch(job)) {
            removeJobFolder(root, job->token);
            active = nullptr;
            deliver(job, OCRServiceError::processFailed());
            continue;
        }
        armTimer(job, false);
    }
}

bool OCRService::Impl::launch(const JobPtr& job)
{
    EngineLaunch launch;
    launch.program = pythonPath;
    if (!isRunnerExecutable(pythonPath))
        launch.arguments = {"-I", "-B", *bridge};
    launch.arguments.insert(launch.arguments.end(),
                            {"--image", job->imagePath, "--output", *job->directory + "/result.json"});
    launch.workingDirectory = *job->directory;
    launch.environment = engineEnvironment();
    // Started from the main thread, which lives as long as the process: the
    // engine ends with the thread that started it.
    const pid_t pid = launchEngine(launch);
    if (pid < 0) {
        qWarning("OCR: could not start %s: %s", pythonPath.c_str(), std::strerror(-pid));
        return false;
    }
    job->pid = pid;

    // Stands in for a termination handler. The wait leaves the engine
    // unreaped; the main thread reaps it, so its signals cannot reach a
    // reused pid.
    queue.post([this, alive = lifetime.token(), pid, token = job->token] {
        waitForEngineEnd(pid);
        postToMain([this, alive, token] {
            if (!alive.expired())
                engineEnded(token);
        });
    });
    return true;
}

void OCRService::Impl::armTimer(const JobPtr& job, bool kill)
{
    TimerId& slot = kill ? job->killTimer : job->timeoutTimer;
    if (slot)
        scheduler.cancel(slot);
    // Only the running job has timers, and they are cancelled when it ends;
    // a timer names its job by token all the same.
    slot = scheduler.schedule(kill ? options.killDelay : options.timeout,
                              [this, alive = lifetime.token(), token = job->token, kill] {
                                  if (!alive.expired())
                                      timerFired(token, kill);
                              });
}

void OCRService::Impl::cancelTimers(OCRJob& job)
{
    for (TimerId* slot : {&job.timeoutTimer, &job.killTimer}) {
        if (*slot)
            scheduler.cancel(*slot);
        *slot = 0;
    }
}

void OCRService::Impl::timerFired(const std::string& token, bool kill)
{
    if (!active || active->token != token)
        return;
    const JobPtr job = active;
    (kill ? job->killTimer : job->timeoutTimer) = 0;
    if (job->reaped)
        return;
    if (kill) {
        signalEngine(job->pid, SIGKILL);
        return;
    }
    job->timedOut = true;
    stop(job);
}

void OCRService::Impl::stop(const JobPtr& job)
{
    if (job->timeoutTimer) {
        scheduler.cancel(job->timeoutTimer);
        job->timeoutTimer = 0;
    }
    if (job->pid > 0 && !job->reaped) {
        signalEngine(job->pid, SIGTERM);
        // A kill already due keeps its time: stopping again must not put it off.
        if (!job->killTimer)
            armTimer(job, true);
    }
}

void OCRService::Impl::engineEnded(const std::string& token)
{
    if (!active || active->token != token)
        return;
    const JobPtr job = active;
    job->waitStatus = reapEngine(job->pid);
    job->reaped = true;
    cancelTimers(*job);
    // A stale or timed-out job's result is never read; its folder goes all the same.
    const bool read = isCurrent(*job) && !job->timedOut;
    queue.post([this, alive = lifetime.token(), dataRoot = root, token, directory = job->directory,
                status = job->waitStatus, read] {
        std::optional<Result<OCRTaskResult>> outcome;
        if (read)
            outcome = readResult(directory, status);
        if (directory)
            removeJobFolder(dataRoot, token);
        postToMain([this, alive, token, outcome = std::move(outcome)]() mutable {
            if (!alive.expired())
                jobFinished(token, std::move(outcome));
        });
    });
}

void OCRService::Impl::jobFinished(const std::string& token, std::optional<Result<OCRTaskResult>> outcome)
{
    if (!active || active->token != token)
        return;
    const JobPtr job = active;
    active = nullptr;
    if (isCurrent(*job)) {
        if (job->timedOut)
            deliver(job, OCRServiceError::timedOut());
        else if (outcome)
            deliver(job, std::move(*outcome));
    }
    startNext();
}

void OCRService::Impl::deliver(const JobPtr& job, Result<OCRTaskResult> answer)
{
    // Always later, on the main queue: a caller never meets its answer inside
    // recognize(), and a request made before it runs still makes it stale.
    postToMain([this, alive = lifetime.token(), job, answer = std::move(answer)]() mutable {
        if (alive.expired())
            return;
        auto it = tokens.find(job->id);
        if (it == tokens.end() || it->second != job->token)
            return;
        tokens.erase(it);
        OCRService::Completion completion = std::move(job->completion);
        if (completion)
            completion(std::move(answer));
    });
}

OCRService::OCRService(std::string root, std::optional<std::string> pythonExecutable, Scheduler& scheduler)
    : OCRService(std::move(root), std::move(pythonExecutable), scheduler, Options())
{
}

OCRService::OCRService(std::string root, std::optional<std::string> pythonExecutable, Scheduler& scheduler,
                       Options options)
{
    std::string python = pythonExecutable ? absolutePath(*pythonExecutable) : defaultPythonExecutable();
    std::optional<std::string> bridge = options.bridgeScript ? std::optional(absolutePath(*options.bridgeScript))
                                                             : bundleBridgeScript();
    m_impl = std::make_unique<Impl>(absolutePath(root), std::move(python), std::move(bridge), scheduler, options);
}

OCRService::~OCRService() = default;

std::string OCRService::defaultPythonExecutable()
{
    const std::string runtime = xdgDataHome() + "/" + kRuntimeInterpreter;
    // Without the packaged runtime the system's interpreter runs the engine.
    if (!isExecutableFile(runtime) && isExecutableFile(kSystemInterpreter))
        return kSystemInterpreter;
    return runtime;
}

bool OCRService::isReady() const
{
    return m_impl->isReady();
}

void OCRService::recognize(const std::string& id, const std::string& imagePath, Completion completion)
{
    auto job = std::make_shared<OCRJob>();
    job->id = id;
    job->token = newUuid();
    job->imagePath = absolutePath(imagePath);
    job->completion = std::move(completion);
    m_impl->tokens[id] = job->token;
    m_impl->enqueue(job);
}

void OCRService::cancel(const std::string& id)
{
    auto it = m_impl->tokens.find(id);
    if (it == m_impl->tokens.end())
        return;
    const std::string token = it->second;
    m_impl->tokens.erase(it);
    std::erase_if(m_impl->pending, [&](const JobPtr& job) { return job->token == token; });
    if (m_impl->active && m_impl->active->token == token)
        m_impl->stop(m_impl->active);
}

void OCRService::cancelAll()
{
    m_impl->tokens.clear();
    m_impl->pending.clear();
    // The job stays active until its end is handled, which finds it stale.
    if (JobPtr job = m_impl->active) {
        m_impl->cancelTimers(*job);
        if (job->pid > 0 && !job->reaped)
            signalEngine(job->pid, SIGKILL);
    }
}

const std::string& OCRService::pythonExecutable() const
{
    return m_impl->pythonPath;
}

const std::string& OCRService::jobsDirectory() const
{
    return m_impl->jobsDirectory;
}

const std::optional<std::string>& OCRService::bridgeScript() const
{
    return m_impl->bridge;
}

} // namespace corvane
