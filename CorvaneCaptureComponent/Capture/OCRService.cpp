// The job list, the engine process and the hand-over of answers.
//
// `pending` and `active` belong to the service queue; `tokens` to its lock;
// timer handles to the main thread. Tasks on the service queue hold the Impl
// by plain pointer (the queue drains before the Impl's other members go), and
// so does the engine's waiter, a queue of its own that the Impl kills the
// engine for and joins before anything else goes; everything that runs
// elsewhere (the main queue, the scheduler) holds a token of its lifetime and
// does nothing once it is gone.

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
#include <mutex>
#include <system_error>

namespace corvane {

namespace {

constexpr const char* kQueueName = "com.oxbellow.captureocr.ocr";
constexpr const char* kWaiterName = "com.oxbellow.captureocr.ocr.wait";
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
    // Fixed when the request is made.
    std::string id;
    std::string token;
    std::string imagePath;
    OCRService::Completion completion; // moved out on the main queue when answered

    // Service queue only.
    pid_t pid = -1;
    bool reaped = false;
    int waitStatus = -1;
    std::optional<std::string> directory;
    bool timeoutArmed = false;
    bool killArmed = false;
    bool timedOut = false;

    // Main thread only.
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
    bool isCurrent(const OCRJob& job);
    void enqueue(const JobPtr& job);
    void startNext();
    bool launch(const JobPtr& job);
    void armTimer(const JobPtr& job, bool kill);
    void disarmTimers(const JobPtr& job);
    void timerFired(const JobPtr& job, bool kill);
    void stop(const JobPtr& job);
    void finished(const JobPtr& job);
    OCRAnswer decode(const OCRJob& job);
    void cleanup(const JobPtr& job);
    void deliver(const JobPtr& job, OCRAnswer answer);

    const std::string root;
    const std::string jobsDirectory;
    const std::string pythonPath;
    const std::optional<std::string> bridge;
    Scheduler& scheduler;
    const Options options;

    std::mutex tokensLock;                      // guards tokens only
    std::map<std::string, std::string> tokens;  // capture id -> token of its latest request

    std::deque<JobPtr> pending; // service queue only
    JobPtr active;              // service queue only
    // Main-queue steps check it: they may arrive after the service is gone.
    Lifetime lifetime;

    // Last, so it drains and joins before the members its work uses go.
    SerialQueue state{kQueueName};
    // Waits for the running engine to end, then hands over to the service
    // queue; one engine runs at a time. Goes first: its work posts to state.
    SerialQueue waiter{kWaiterName};
};

OCRService::Impl::~Impl()
{
    lifetime.end();
    // The waiter is joined here, so the engine it waits for must end now;
    // the job's folder is removed as the answer, which nobody takes, is made.
    state.post([this] {
        pending.clear();
        if (active && active->pid > 0 && !active->reaped)
            signalEngine(active->pid, SIGKILL);
    });
    state.drain();
    waiter.drain();
    state.drain();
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

bool OCRService::Impl::isCurrent(const OCRJob& job)
{
    std::lock_guard lock(tokensLock);
    auto it = tokens.find(job.id);
    return it != tokens.end() && it->second == job.token;
}

void OCRService::Impl::enqueue(const JobPtr& job)
{
    if (!isCurrent(*job))
        return;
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
            cleanup(job);
            active = nullptr;
            deliver(job, OCRServiceError::processFailed());
            continue;
        }
        job->timeoutArmed = true;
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
    const pid_t pid = launchEngine(launch);
    if (pid < 0) {
        qWarning("OCR: could not start %s: %s", pythonPath.c_str(), std::strerror(-pid));
        return false;
    }
    job->pid = pid;

    // Stands in for a termination handler: waits on the waiter queue, then
    // hops onto the service queue. The child stays unreaped until then, so
    // signals sent meanwhile cannot reach a reused pid.
    waiter.post([this, job, pid] {
        waitForEngineEnd(pid);
        state.post([this, job] { finished(job); });
    });
    return true;
}

void OCRService::Impl::armTimer(const JobPtr& job, bool kill)
{
    const auto delay = kill ? options.killDelay : options.timeout;
    postToMain([this, alive = lifetime.token(), job, kill, delay] {
        if (alive.expired())
            return;
        TimerId& slot = kill ? job->killTimer : job->timeoutTimer;
        if (slot)
            scheduler.cancel(slot);
        slot = scheduler.schedule(delay, [this, alive, weakJob = std::weak_ptr<OCRJob>(job), kill] {
            auto firing = weakJob.lock();
            if (alive.expired() || !firing)
                return;
            state.post([this, firing, kill] { timerFired(firing, kill); });
        });
    });
}

void OCRService::Impl::disarmTimers(const JobPtr& job)
{
    job->timeoutArmed = false;
    job->killArmed = false;
    postToMain([this, alive = lifetime.token(), job] {
        if (alive.expired())
            return;
        for (TimerId* slot : {&job->timeoutTimer, &job->killTimer}) {
            if (*slot)
                scheduler.cancel(*slot);
            *slot = 0;
        }
    });
}

void OCRService::Impl::timerFired(const JobPtr& job, bool kill)
{
    // A timer cancelled too late to stop it lands here with its flag cleared.
    if (active != job || job->reaped)
        return;
    if (kill) {
        if (job->killArmed)
            signalEngine(job->pid, SIGKILL);
        job->killArmed = false;
        return;
    }
    if (!job->timeoutArmed)
        return;
    job->timedOut = true;
    stop(job);
}

void OCRService::Impl::stop(const JobPtr& job)
{
    if (job->timeoutArmed) {
        job->timeoutArmed = false;
        postToMain([this, alive = lifetime.token(), job] {
            if (!alive.expired() && job->timeoutTimer)
                scheduler.cancel(job->timeoutTimer);
            job->timeoutTimer = 0;
        });
    }
    if (job->pid > 0 && !job->reaped) {
        signalEngine(job->pid, SIGTERM);
        // A kill already due keeps its time: stopping again must not put it off.
        if (!job->killArmed) {
            job->killArmed = true;
            armTimer(job, true);
        }
    }
}

void OCRService::Impl::finished(const JobPtr& job)
{
    if (job->pid > 0 && !job->reaped) {
        job->waitStatus = reapEngine(job->pid);
        job->reaped = true;
    }
    if (active != job)
        return;
    const bool current = isCurrent(*job);
    std::optional<OCRAnswer> answer;
    if (current)
        answer = job->timedOut ? OCRAnswer(OCRServiceError::timedOut()) : decode(*job);
    cleanup(job);
    active = nullptr;
    if (answer)
        deliver(job, std::move(*answer));
    startNext();
}

OCRAnswer OCRService::Impl::decode(const OCRJob& job)
{
    if (!job.directory)
        return OCRServiceError::invalidResult();
    const std::string path = *job.directory + "/result.json";
    struct stat st {};
    // Only a plain file is read: a link or a pipe left by the engine is not a result.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kOCRMaxResultBytes)
        return OCRServiceError::processFailed();
    std::string bytes;
    if (readFile(path, bytes, static_cast<std::size_t>(kOCRMaxResultBytes)) != 0)
        return OCRServiceError::processFailed();
    return decodeOCRResult(bytes, job.waitStatus);
}

void OCRService::Impl::cleanup(const JobPtr& job)
{
    disarmTimers(job);
    if (job->directory)
        removeJobFolder(root, job->token);
}

void OCRService::Impl::deliver(const JobPtr& job, OCRAnswer answer)
{
    postToMain([this, alive = lifetime.token(), job, answer = std::move(answer)]() mutable {
        if (alive.expired())
            return;
        {
            std::lock_guard lock(tokensLock);
            auto it = tokens.find(job->id);
            if (it == tokens.end() || it->second != job->token)
                return;
            tokens.erase(it);
        }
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
    {
        std::lock_guard lock(m_impl->tokensLock);
        m_impl->tokens[id] = job->token;
    }
    Impl* impl = m_impl.get();
    impl->state.post([impl, job] { impl->enqueue(job); });
}

void OCRService::cancel(const std::string& id)
{
    std::string token;
    {
        std::lock_guard lock(m_impl->tokensLock);
        auto it = m_impl->tokens.find(id);
        if (it == m_impl->tokens.end())
            return;
        token = it->second;
        m_impl->tokens.erase(it);
    }
    Impl* impl = m_impl.get();
    impl->state.post([impl, token] {
        std::erase_if(impl->pending, [&](const JobPtr& job) { return job->token == token; });
        if (impl->active && impl->active->token == token)
            impl->stop(impl->active);
    });
}

void OCRService::cancelAll()
{
    {
        std::lock_guard lock(m_impl->tokensLock);
        m_impl->tokens.clear();
    }
    Impl* impl = m_impl.get();
    impl->state.post([impl] {
        impl->pending.clear();
        if (JobPtr job = impl->active) {
            impl->disarmTimers(job);
            if (job->pid > 0 && !job->reaped)
                signalEngine(job->pid, SIGKILL);
        }
    });
    impl->state.drain();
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
