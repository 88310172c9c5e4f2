#pragma once
// The island's diagnostic lines on standard error: one JSON object with sorted
// keys and a line feed. Never fails: a line that cannot be written is dropped.
// Main thread (the sink is not locked).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

void islandDiagnostic(std::string_view event, const std::optional<std::string>& operationID = std::nullopt,
                      const std::optional<std::string>& command = std::nullopt,
                      std::optional<std::int64_t> count = std::nullopt);

// The bytes of one line, line feed included.
std::string islandDiagnosticLine(std::string_view event, const std::optional<std::string>& operationID,
                                 const std::optional<std::string>& command, std::optional<std::int64_t> count);

// Where lines go (standard error when unset); tests capture them.
void setIslandDiagnosticSink(std::function<void(const std::string& line)> sink);

} // namespace corvane
