#pragma once
// Cuts a byte stream into newline-terminated lines. Fed the chunks as they are
// read; returns the complete lines and keeps the unterminated tail for the next
// chunk. Only 0x0A ends a line: a 0x0D before it stays in the line.
//
// The limit applies to the pending bytes after a chunk is appended and before
// any line is taken, so one chunk that brings the buffer over the limit is
// refused even when it holds complete lines.
//
// Single-threaded; no I/O.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class LineReader {
public:
    static constexpr std::size_t kInputLimit = 33'554'432; // 32 MiB

    enum class Status { ok, overLimit };

    explicit LineReader(std::size_t limit = kInputLimit) : m_limit(limit) {}

    // Appends chunk and moves every complete line (without its 0x0A) to the end
    // of lines. On overLimit nothing is taken and the reader stays refused.
    Status feed(std::string_view chunk, std::vector<std::string>& lines);

    std::size_t pendingSize() const { return m_buffer.size(); }
    // The unterminated tail (discarded at end of input by the caller).
    const std::string& pending() const { return m_buffer; }

private:
    std::size_t m_limit;
    std::string m_buffer;
    bool m_refused = false;
};

} // namespace corvane
