/*
 * Encodes objects into lines and writes them out; a failure at either step attempts one notice and
 * returns false.
 */
#include "native-host/LineWriter.h"

#include "native-host/HostJson.h"
#include "platform/Posix.h"

namespace corvane {

bool LineWriter::writeLine(const QJsonObject& object)
{
    std::optional<std::string> line = encodeProtocolLine(object);
    if (!line) {
        reportFailure();
        return false;
    }
    line->push_back('\n');
    return writeBytes(*line);
}

bool LineWriter::writeBytes(std::string_view bytes)
{
    if (writeAll(m_outputFd, bytes) != 0) {
        reportFailure();
        return false;
    }
    return true;
}

void LineWriter::reportFailure()
{
    // The result is ignored: if this write fails too, the caller still just gets false.
    writeAll(m_errorFd, "Corvane host output failed\n");
}

} // namespace corvane
