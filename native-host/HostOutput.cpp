#include "native-host/HostOutput.h"

#include "native-host/LineWriter.h"

#include <cstdio>

namespace corvane {

HostOutput::HostOutput(LineWriter& writer) : m_writer(writer) {}

HostOutput::~HostOutput()
{
    finish();
    // A job's wake-up may still be on its way to the main queue.
    m_lifetime.end();
}

bool HostOutput::writeLine(const QJsonObject& object)
{
    if (m_places.empty())
        return m_writer.writeLine(object);
    m_places.emplace_back(object);
    return true;
}

bool HostOutput::writeBytes(std::string_view bytes)
{
    if (m_places.empty())
        return m_writer.writeBytes(bytes);
    // Copied only when held: a snapshot reply is megabytes.
    m_places.emplace_back(std::string(bytes));
    return true;
}

void HostOutput::writeLater(Job job)
{
    auto promise = std::make_shared<std::promise<std::string>>();
    m_places.emplace_back(promise->get_future());
    if (!m_worker)
        m_worker = std::make_unique<SerialQueue>("corvane.host.output");
    m_worker->post([this, token = m_lifetime.token(), job = std::move(job), promise]() mutable {
        try {
            promise->set_value(job());
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
        // The job's inputs go here, on the worker, not on the main thread.
        job = nullptr;
        postToMain([this, token] {
            if (!token.expired())
                writeHeld(false);
        });
    });
}

void HostOutput::finish() { writeHeld(true); }

void HostOutput::writeHeld(bool wait)
{
    while (!m_places.empty()) {
        Place& front = m_places.front();
        if (auto* later = std::get_if<std::future<std::string>>(&front); later && !wait
            && later->wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        // Taken off first: a write never calls back into here, but a place
        // must not be written twice whatever happens.
        Place place = std::move(front);
        m_places.pop_front();
        writePlace(place);
    }
}

bool HostOutput::writePlace(Place& place)
{
    if (auto* object = std::get_if<QJsonObject>(&place))
        return m_writer.writeLine(*object);
    if (auto* bytes = std::get_if<std::string>(&place))
        return m_writer.writeBytes(*bytes);
    std::string line;
    try {
        line = std::get<std::future<std::string>>(place).get();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Corvane host: a line could not be made: %s\n", failure.what());
        return false;
    } catch (...) {
        std::fprintf(stderr, "Corvane host: a line could not be made\n");
        return false;
    }
    return line.empty() || m_writer.writeBytes(line);
}

} // namespace corvane
