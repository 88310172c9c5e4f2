#include "platform/Queues.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>
#include <QThread>

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <exception>
#include <mutex>
#include <stdexcept>

namespace corvane {

namespace {

void runGuarded(const std::function<void()>& work, const char* where)
{
    // No exception may cross a queue task.
    try {
        work();
    } catch (const std::exception& e) {
        qCritical("%s: work threw: %s", where, e.what());
    } catch (...) {
        qCritical("%s: work threw an unknown exception", where);
    }
}

} // namespace

// Held by a poster while Qt takes its work, and taken by the main thread
// before it runs any. Qt drops the poster's reference to the posted functor
// after queueing it, so the main thread could run it and the poster then free
// its captures; Qt's reference count orders the two, but inside Qt, where
// ThreadSanitizer cannot see it. The lock orders them where it can.
namespace {
std::mutex g_posting;
} // namespace

void postToMain(std::function<void()> work)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr)
        return;
    std::lock_guard lock(g_posting);
    QMetaObject::invokeMethod(
        app,
        [work = std::move(work)] {
            { std::lock_guard posted(g_posting); }
            runGuarded(work, "main queue");
        },
        Qt::QueuedConnection);
}

bool isMainThread()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        return QThread::currentThread() == app->thread();
    return ::syscall(SYS_gettid) == ::getpid();
}

SerialQueue::SerialQueue(std::string name)
    : m_name(std::move(name))
{
    m_thread = std::thread([this] { run(); });
    // Thread names are limited to 15 bytes.
    pthread_setname_np(m_thread.native_handle(), m_name.substr(0, 15).c_str());
}

SerialQueue::~SerialQueue()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void SerialQueue::post(std::function<void()> work)
{
    {
        std::lock_guard lock(m_mutex);
        m_work.push_back(std::move(work));
        ++m_posted;
    }
    m_wake.notify_one();
}

void SerialQueue::drain()
{
    if (isCurrent())
        throw std::logic_error("SerialQueue::drain called from its own queue: " + m_name);
    std::unique_lock lock(m_mutex);
    const std::uint64_t target = m_posted;
    m_idle.wait(lock, [&] { return m_done >= target; });
}

bool SerialQueue::isCurrent() const
{
    return std::this_thread::get_id() == m_thread.get_id();
}

void SerialQueue::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopping || !m_work.empty(); });
        if (m_work.empty())
            return; // stopping, and everything posted has run
        std::function<void()> work = std::move(m_work.front());
        m_work.pop_front();
        m_busy = true;
        lock.unlock();
        runGuarded(work, m_name.c_str());
        work = nullptr; // release captures before reporting it done
        lock.lock();
        m_busy = false;
        ++m_done;
        m_idle.notify_all();
    }
}

} // namespace corvane
