#pragma once
// The island model's and the file shelf store's errors, in the one failure
// form: domain "Island", code 1, and as text a complete sentence meant for the
// user; what() is exactly that sentence.
//
// Operations that fail for a platform reason throw the platform's error instead
// (PosixError, JsonDecodeError, in their own domains); describeFailure() gives
// the text either way.

#include "platform/Error.h"

#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::string_view kIslandErrorDomain = "Island";

class IslandError : public Error {
public:
    explicit IslandError(const std::string& message) : Error(std::string(kIslandErrorDomain), 1, message) {}
    std::string message() const { return text(); }
};

} // namespace corvane
