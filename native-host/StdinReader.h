#pragma once
// Reads a descriptor (standard input) from the main thread's event loop without
// blocking it: a notifier reports readability and one read takes what is
// there. Each chunk goes to the callback; an empty chunk means end of input
// (also after a read error), after which the reader stops itself.
//
// Main thread only.

#include <QObject>

#include <functional>
#include <memory>
#include <string_view>

class QSocketNotifier;

namespace corvane {

class StdinReader final : public QObject {
    Q_OBJECT
public:
    using ChunkHandler = std::function<void(std::string_view chunk)>;

    StdinReader(int fd, ChunkHandler handler, QObject* parent = nullptr);
    ~StdinReader() override;

    // No more chunks after this, not even the end of input.
    void stop();
    bool running() const;

private:
    void readAvailable();

    int m_fd;
    ChunkHandler m_handler;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace corvane
