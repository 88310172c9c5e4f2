#pragma once
// The one path to standard output in application mode: each line is written
// whole (short writes and EINTR retried). A failed write reports
// "Corvane host output failed" on the error descriptor; the line is lost and
// the caller carries on.
//
// Main thread only (lines never interleave because only one thread writes).

#include <QJsonObject>

#include <string_view>

namespace corvane {

class LineWriter {
public:
    explicit LineWriter(int outputFd = 1, int errorFd = 2) : m_outputFd(outputFd), m_errorFd(errorFd) {}

    // Encodes the object as one protocol line and writes it with its 0x0A.
    bool writeLine(const QJsonObject& object);
    // Writes already-encoded bytes (the line terminator included by the caller).
    bool writeBytes(std::string_view bytes);

private:
    void reportFailure();

    int m_outputFd;
    int m_errorFd;
};

} // namespace corvane
