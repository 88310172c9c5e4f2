#pragma once
// Reading the process's command line: which of the three modes runs, and the
// options of the application mode.

#include <optional>
#include <string>
#include <vector>

namespace corvane {

enum class RunMode { restoreVerification, permissionProbe, application };

inline constexpr const char* kVerifyRestoredShelfFlag = "--verify-restored-shelf";
inline constexpr const char* kPermissionProbeFlag = "--screen-permission-probe";
inline constexpr const char* kDataFlag = "--data";
inline constexpr const char* kPythonFlag = "--python";

// arguments[0] is the program path. The restore check needs exactly three
// elements; the probe flag counts anywhere, the program path included.
RunMode selectRunMode(const std::vector<std::string>& arguments);

// The argument after the first one equal to flag; nothing when the flag is
// missing or is the last argument.
std::optional<std::string> optionValue(const std::vector<std::string>& arguments, const std::string& flag);

} // namespace corvane
