/*
 * Writes diagnostic events as single lines of JSON. Each line is built first and then goes to the
 * installed sink, or to stderr when there is none.
 */
#include "CorvaneIsland/Runtime/IslandDiagnostic.h"

#include "platform/JsonWriter.h"

#include <cstdio>
#include <exception>

namespace corvane {

namespace {

std::function<void(const std::string&)>& sink()
{
    // Created on first use, so it is ready even for calls made during static initialisation. It
    // starts empty, which selects stderr.
    static std::function<void(const std::string&)> current;
    return current;
}

} // namespace

std::string islandDiagnosticLine(std::string_view event, const std::optional<std::string>& operationID,
                                 const std::optional<std::string>& command, std::optional<std::int64_t> count)
{
    std::string line;
    JsonWriteOptions options;
    options.sortedKeys = true;
    JsonWriter writer(line, options);
    writer.beginObject();
    writer.field("module", "island-native");
    writer.field("event", event);
    // Absent values are left out: an event with only a count of 3 yields module, event and count.
    if (operationID)
        writer.field("operationID", *operationID);
    if (command)
        writer.field("command", *command);
    if (count)
        writer.field("count", *count);
    writer.endObject();
    line.push_back('\n');
    return line;
}

void islandDiagnostic(std::string_view event, const std::optional<std::string>& operationID,
                      const std::optional<std::string>& command, std::optional<std::int64_t> count)
{
    std::string line;
    try {
        line = islandDiagnosticLine(event, operationID, command, count);
    } catch (const std::exception&) {
        // A line that cannot be built is dropped, so the caller's work goes on.
        return;
    }
    if (sink()) {
        sink()(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void setIslandDiagnosticSink(std::function<void(const std::string& line)> newSink)
{
    // Passing an empty function restores output to stderr.
    sink() = std::move(newSink);
}

} // namespace corvane
