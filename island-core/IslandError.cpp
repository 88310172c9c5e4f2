/*
 * Hands back an exception's what() text unchanged, copied into a std::string.
 */
#include "island-core/IslandError.h"

namespace corvane {

std::string describeError(const std::exception& error)
{
    return error.what();
}

} // namespace corvane
