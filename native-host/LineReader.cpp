#include "native-host/LineReader.h"

#include <algorithm>

namespace corvane {

LineReader::Status LineReader::feed(std::string_view chunk, std::vector<std::string>& lines)
{
    if (m_refused)
        return Status::overLimit;
    // Only the new bytes can hold a terminator: the old tail had none. Searching
    // from here keeps a long line arriving in many chunks linear.
    std::size_t searchFrom = m_buffer.size();
    if (chunk.size() > m_limit - std::min(m_limit, m_buffer.size())) {
        m_refused = true;
        return Status::overLimit;
    }
    m_buffer.append(chunk);

    std::size_t lineStart = 0;
    for (;;) {
        std::size_t end = m_buffer.find('\n', searchFrom);
        if (end == std::string::npos)
            break;
        lines.emplace_back(m_buffer, lineStart, end - lineStart);
        lineStart = end + 1;
        searchFrom = lineStart;
    }
    if (lineStart > 0)
        m_buffer.erase(0, lineStart);
    return Status::ok;
}

} // namespace corvane
