// Small requests through CorvaneNativeHost's pipes against a bare line echo
// (/bin/cat) through the same kind of pipes: one request at a time, and a
// batch of 100 written before the replies are read. Prints host/echo ratios.
//
// The executable defaults to the build's; CORVANE_NATIVE_HOST overrides it.
#include "MedianTimes.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Times two kinds of child process over pipes, CorvaneNativeHost and /bin/cat, with the same code
// so that only the child differs. PipedChild spawns the process, sends it bytes and counts
// newlines coming back. roundTrip and batch take a start function, so each can drive either child.
// The reporter collects the times as the benchmarks run, and main prints the ratios once they have
// finished.
extern char** environ;

namespace {

// A child with its standard input and output on pipes held by us.
class PipedChild {
public:
    explicit PipedChild(std::vector<std::string> argv)
    {
        // O_CLOEXEC keeps our own pipe ends out of the child. If it inherited the write end of its
        // own input, closing m_in would never give it end of file, and the destructor would wait
        // forever. The copies made by adddup2 on 0 and 1 do not carry the flag, so they survive
        // the exec.
        int in[2];
        int out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        // The pointers lead into argv's strings, which must stay unchanged until the spawn; the
        // list ends with a null pointer.
        std::vector<char*> args;
        for (std::string& a : argv)
            args.push_back(a.data());
        args.push_back(nullptr);
        if (posix_spawn(&m_pid, args[0], &actions, nullptr, args.data(), environ) != 0)
            throw std::runtime_error("spawn " + argv[0]);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        m_in = in[1];
        m_out = out[0];
    }

    // Closing the pipes comes first: end of file on its input is what tells cat to exit, and
    // waitpid blocks until the child has done so.
    ~PipedChild()
    {
        ::close(m_in);
        ::close(m_out);
        int status;
        ::waitpid(m_pid, &status, 0);
    }

    // A pipe may accept only part of the bytes, so the loop goes on from done. main ignores
    // SIGPIPE, so a child that has gone shows up here as a failed write and an exception instead
    // of ending the program.
    void write(const std::string& bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_in, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                throw std::runtime_error("write");
            done += static_cast<std::size_t>(n);
        }
    }

    // Reads until count more newlines have arrived.
    void readLines(int count)
    {
        // One read may bring several lines or a piece of one, so newlines are counted, not reads.
        // Lines beyond count in the last read are dropped; ask for exactly the number outstanding.
        while (count > 0) {
            const ssize_t n = ::read(m_out, m_buffer, sizeof m_buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                throw std::runtime_error("child output ended");
            for (ssize_t i = 0; i < n; ++i)
                count -= m_buffer[i] == '\n';
        }
    }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    char m_buffer[65536];
};

std::string hostPath()
{
    // The build's process lies beside this program in bin/.
    const char* path = std::getenv("CORVANE_NATIVE_HOST");
    return path ? path : (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "CorvaneNativeHost").string();
}

const std::string kRequest = "{\"id\":\"1\",\"method\":\"editorNoteResult\",\"params\":{\"operationID\":\"X\",\"ok\":true}}\n";

std::unique_ptr<PipedChild> startHost(std::string& dataDir)
{
    // mkdtemp replaces the X's in place, so this must be a writable array and not a literal.
    char pattern[] = "/tmp/corvane-bench-XXXXXX";
    dataDir = ::mkdtemp(pattern);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The child receives environ as it is now, so the platform variable has to be set before this;
    // a value already present is kept.
    auto child = std::make_unique<PipedChild>(std::vector<std::string>{hostPath(), "--data", dataDir});
    // Taking this line here keeps startup out of the timing and stops it from being counted as the
    // first reply.
    child->readLines(1); // "ready"
    return child;
}

std::unique_ptr<PipedChild> startEcho()
{
    return std::make_unique<PipedChild>(std::vector<std::string>{"/bin/cat"});
}

// The data folder a host was started on, removed once the host has ended.
struct DataFolder {
    std::string path;
    ~DataFolder()
    {
        // The path stays empty for the echo child, which has no folder.
        if (!path.empty())
            std::filesystem::remove_all(path);
    }
};

template <typename Start>
void roundTrip(benchmark::State& state, Start start)
{
    // Declared before child, so that even when an exception unwinds, the child is ended before its
    // folder is removed.
    DataFolder dir;
    auto child = start(dir.path);
    for (auto _ : state) {
        child->write(kRequest);
        child->readLines(1);
    }
    state.SetItemsProcessed(state.iterations());
    child.reset();
}

template <typename Start>
void batch(benchmark::State& state, Start start)
{
    // A request is 78 bytes, so a batch is 7,800 and fits in a default Linux pipe of 65,536. A
    // batch far beyond that could deadlock: we would block writing while the child blocks on
    // replies nobody reads.
    constexpr int kBatch = 100;
    std::string requests;
    for (int i = 0; i < kBatch; ++i)
        requests += kRequest;
    DataFolder dir;
    auto child = start(dir.path);
    for (auto _ : state) {
        child->write(requests);
        child->readLines(kBatch);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    child.reset();
}

void BM_HostRoundTrip(benchmark::State& state) { roundTrip(state, startHost); }
void BM_EchoRoundTrip(benchmark::State& state) { roundTrip(state, [](std::string&) { return startEcho(); }); }
void BM_HostBatch100(benchmark::State& state) { batch(state, startHost); }
void BM_EchoBatch100(benchmark::State& state) { batch(state, [](std::string&) { return startEcho(); }); }

// Wall time is needed because the work happens in another process while this one waits.
// UseRealTime also adds the "/real_time" suffix that printRatios looks up.
BENCHMARK(BM_HostRoundTrip)->UseRealTime();
BENCHMARK(BM_EchoRoundTrip)->UseRealTime();
BENCHMARK(BM_HostBatch100)->UseRealTime();
BENCHMARK(BM_EchoBatch100)->UseRealTime();

// Prints the host/echo ratios from each benchmark's median time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        m_times.take(runs);
    }
    void printRatios() const
    {
        for (const char* kind : {"RoundTrip", "Batch100"}) {
            // For "RoundTrip" the keys are BM_HostRoundTrip/real_time and
            // BM_EchoRoundTrip/real_time, so renaming a benchmark means changing these too. A pair
            // without two positive times prints nothing.
            const double host = m_times[std::string("BM_Host") + kind + "/real_time"];
            const double echo = m_times[std::string("BM_Echo") + kind + "/real_time"];
            if (host > 0 && echo > 0)
                std::cout << kind << ": host/echo = " << host / echo << "\n";
        }
    }

private:
    corvane::bench::MedianTimes m_times;
};

} // namespace

int main(int argc, char** argv)
{
    ::signal(SIGPIPE, SIG_IGN);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
