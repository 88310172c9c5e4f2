#pragma once
// Identifiers the system creates: random UUIDs as 36-character upper-case text.
// Any thread.

#include <string>
#include <string_view>

namespace corvane {

std::string newUuid();

// True for the 8-4-4-4-12 hexadecimal form, either case.
bool isUuid(std::string_view text);

} // namespace corvane
