#pragma once
// Main queue and named serial queues.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace corvane {

// Posts work to the thread running the Qt application's event loop (the main
// thread). Any thread. Needs a QCoreApplication; work posted after the loop
// ended is dropped.
void postToMain(std::function<void()> work);
bool isMainThread();

// One worker thread, running posted work in order. Any thread may post.
// The destructor runs the work already posted, then joins. An exception thrown
// by posted work is caught and logged; it never ends the worker.
class SerialQueue {
public:
    explicit SerialQueue(std::string name);
    ~SerialQueue();
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    void post(std::function<void()> work);
    // Blocks until everything posted before this call has run. From the queue
    // itself it would wait forever, so it throws std::logic_error there.
    void drain();
    const std::string& name() const { return m_name; }
    bool isCurrent() const; // called from this queue's worker

private:
    void run();

    std::string m_name;
    std::mutex m_mutex; // guards m_work, m_stopping, m_busy, m_posted, m_done
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_work;
    bool m_stopping = false;
    bool m_busy = false;
    std::uint64_t m_posted = 0; // work items ever posted
    std::uint64_t m_done = 0;   // work items finished
    std::thread m_thread;
};

} // namespace corvane
