/*
 * Turns notifier activations into callback chunks, one read each, so longer input arrives over
 * several turns of the event loop. A non-null m_notifier is the running state.
 */
#include "native-host/StdinReader.h"

#include "platform/Posix.h"

#include <QSocketNotifier>

#include <unistd.h>

#include <array>

namespace corvane {

namespace {
constexpr std::size_t kChunkSize = 64 * 1024;
}

StdinReader::StdinReader(int fd, ChunkHandler handler, QObject* parent)
    : QObject(parent), m_fd(fd), m_handler(std::move(handler)),
      m_notifier(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read))
{
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &StdinReader::readAvailable);
}

StdinReader::~StdinReader() = default;

void StdinReader::stop()
{
    if (m_notifier)
        m_notifier->setEnabled(false);
    m_notifier.reset();
}

bool StdinReader::running() const { return m_notifier != nullptr; }

void StdinReader::readAvailable()
{
    if (!m_notifier)
        return;
    std::array<char, kChunkSize> buffer;
    // The notifier said readable, so this one read does not block.
    const ssize_t n = retryEintr([&] { return ::read(m_fd, buffer.data(), buffer.size()); });
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return;
    if (n <= 0) {
        // Stopped first, so the handler already sees running() false and the empty chunk comes
        // only once.
        stop();
        m_handler({});
        return;
    }
    // The view points into this call's stack buffer: the handler must copy whatever it keeps.
    m_handler(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
}

} // namespace corvane
