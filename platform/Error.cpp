/*
 * Turns caught exceptions into one Error value or into plain text, by rethrowing the held pointer
 * and sorting it by the type that is caught.
 */
#include "platform/Error.h"

namespace corvane {

Error Error::from(const std::exception_ptr& error)
{
    if (!error)
        return Error(std::string(kUnclassifiedErrorDomain), 0, std::string(kUnknownFailureText));
    try {
        std::rethrow_exception(error);
    } catch (const Error& failure) {
        // An Error keeps its own domain and code; anything else gets the unclassified domain and
        // code 0.
        return failure;
    } catch (...) {
        return Error(std::string(kUnclassifiedErrorDomain), 0, describeFailure(std::current_exception()));
    }
}

std::string describeFailure(const std::exception& error)
{
    return error.what();
}

std::string describeFailure(const std::exception_ptr& error)
{
    if (!error)
        return std::string(kUnknownFailureText);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return std::string(kUnknownFailureText);
    }
}

} // namespace corvane
