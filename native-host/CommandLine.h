#pragma once
// Reading the process's command line: which of the four modes runs, and the
// options of the application mode.

#include <optional>
#include <string>
#include <vector>

namespace corvane {

enum class RunMode { restoreVerification, permissionProbe, help, application };

inline constexpr const char* kVerifyRestoredShelfFlag = "--verify-restored-shelf";
inline constexpr const char* kPermissionProbeFlag = "--screen-permission-probe";
inline constexpr const char* kDataFlag = "--data";
inline constexpr const char* kPythonFlag = "--python";
inline constexpr const char* kHelpFlag = "--help";
inline constexpr const char* kShortHelpFlag = "-h";

// arguments[0] is the program path. The restore check needs exactly three
// elements; the probe flag counts anywhere, the program path included; the
// help flags count anywhere after the program path, once neither of the
// others applies.
RunMode selectRunMode(const std::vector<std::string>& arguments);

// The help mode's text, named after the program path's last component: the
// command lines, the options and the environment, ending in a newline. It
// needs no display.
std::string usageText(const std::string& programPath);

// The argument after the first one equal to flag; nothing when the flag is
// missing or is the last argument.
std::optional<std::string> optionValue(const std::vector<std::string>& arguments, const std::string& flag);

} // namespace corvane
