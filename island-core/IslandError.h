#pragma once
// The one error type of the island model and the file shelf store. It carries a
// complete sentence meant for the user; what() is exactly that sentence.
//
// Operations that fail for a platform reason throw the platform's own error
// (PosixError, JsonDecodeError) instead; describeError() gives the text either way.

#include <exception>
#include <stdexcept>
#include <string>

namespace corvane {

class IslandError : public std::runtime_error {
public:
    explicit IslandError(const std::string& message) : std::runtime_error(message) {}
    std::string message() const { return what(); }
};

// The description a result record carries for a failure: the message of an
// IslandError, the what() text of any other error.
std::string describeError(const std::exception& error);

} // namespace corvane
