#pragma once
// The order of standard output. Every line the bridge writes goes through
// here, in the order it was handed over. A line whose text is still being made
// on the output's worker (the host snapshot of a "changed" event, megabytes at
// ten thousand tasks) takes its place at once; the lines handed over after it
// wait behind it, so the host never reads a reply or an event ahead of a
// change that happened before it.
//
// Design: a queue of places, each a line or the future of one. The worker only
// runs a job, which reads nothing but what it owns, and fulfils that job's
// promise; the queue and the writer are touched on the main thread alone. A
// finished job posts a wake-up to the main queue, which writes every place at
// the front whose line is ready. finish() waits for the jobs still running and
// writes everything held back; the destructor does the same, so no line is
// lost when the process ends.
//
// Main thread only; jobs run on the output's own worker thread, in turn.

#include "platform/Lifetime.h"
#include "platform/Queues.h"

#include <QJsonObject>

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace corvane {

class LineWriter;

class HostOutput {
public:
    // A line made off the main thread, its 0x0A included; empty writes nothing.
    using Job = std::function<std::string()>;

    explicit HostOutput(LineWriter& writer);
    ~HostOutput();
    HostOutput(const HostOutput&) = delete;
    HostOutput& operator=(const HostOutput&) = delete;

    // Each writes now when nothing is held back, else queues behind what is.
    // False only for a line written now that could not be written (the writer
    // reports it); a queued line reports its failure when it is written.
    bool writeLine(const QJsonObject& object);
    bool writeBytes(std::string_view bytes);
    // Takes the next place for the line job makes on the worker; job must read
    // nothing another thread may change. A job that throws writes nothing.
    void writeLater(Job job);
    // Writes every line held back, waiting for those still being made.
    void finish();
    // Places waiting to be written.
    std::size_t held() const { return m_places.size(); }

private:
    using Place = std::variant<QJsonObject, std::string, std::future<std::string>>;
    // Writes the places at the front whose lines are ready; with wait, all of them.
    void writeHeld(bool wait);
    bool writePlace(Place& place);

    LineWriter& m_writer;
    std::deque<Place> m_places;
    Lifetime m_lifetime; // wake-ups from the worker check it on the main thread
    // Made on the first job (most bridges never hold a line); last, so it
    // joins before the places go.
    std::unique_ptr<SerialQueue> m_worker;
};

} // namespace corvane
