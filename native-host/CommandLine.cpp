#include "native-host/CommandLine.h"

#include <algorithm>

namespace corvane {

RunMode selectRunMode(const std::vector<std::string>& arguments)
{
    if (arguments.size() == 3 && arguments[1] == kVerifyRestoredShelfFlag)
        return RunMode::restoreVerification;
    if (std::find(arguments.begin(), arguments.end(), kPermissionProbeFlag) != arguments.end())
        return RunMode::permissionProbe;
    return RunMode::application;
}

std::optional<std::string> optionValue(const std::vector<std::string>& arguments, const std::string& flag)
{
    auto it = std::find(arguments.begin(), arguments.end(), flag);
    if (it == arguments.end() || std::next(it) == arguments.end())
        return std::nullopt;
    return *std::next(it);
}

} // namespace corvane
