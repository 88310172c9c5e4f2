/*
 * Chooses the run mode from the argument list, finds the value that follows an option and builds
 * the help text. No argument is checked for being known, so a command line without a mode flag
 * ends in the application mode. Where several flags are given, the order of the tests in
 * selectRunMode decides.
 */
#include "native-host/CommandLine.h"

#include <algorithm>
#include <filesystem>

namespace corvane {

RunMode selectRunMode(const std::vector<std::string>& arguments)
{
    // The size is tested first, which also guards arguments[1]. With the folder missing or one
    // argument too many, the later tests decide instead.
    if (arguments.size() == 3 && arguments[1] == kVerifyRestoredShelfFlag)
        return RunMode::restoreVerification;
    if (std::find(arguments.begin(), arguments.end(), kPermissionProbeFlag) != arguments.end())
        return RunMode::permissionProbe;
    const auto help = [](const std::string& argument) { return argument == kHelpFlag || argument == kShortHelpFlag; };
    // The size test keeps std::next from stepping past the end of an empty list.
    if (arguments.size() > 1 && std::any_of(std::next(arguments.begin()), arguments.end(), help))
        return RunMode::help;
    return RunMode::application;
}

std::optional<std::string> optionValue(const std::vector<std::string>& arguments, const std::string& flag)
{
    // The first match wins and the value is not looked at: "--data --python x" gives "--python" as
    // the value of --data.
    auto it = std::find(arguments.begin(), arguments.end(), flag);
    if (it == arguments.end() || std::next(it) == arguments.end())
        return std::nullopt;
    return *std::next(it);
}

std::string usageText(const std::string& programPath)
{
    const std::string base = std::filesystem::path(programPath).filename().string();
    // An empty path, or one ending in a slash, has no last component, so a fixed name is used.
    const std::string name = base.empty() ? std::string("CorvaneNativeHost") : base;
    // The flags are spelled out here, apart from the constants the parser compares with, so a
    // renamed flag has to be changed in both places.
    return "Usage: " + name + " --data <folder> [--python <interpreter>]\n"
           "       " + name + " --screen-permission-probe\n"
           "       " + name + " --verify-restored-shelf <folder>\n"
           "       " + name + " --help\n"
           "\n"
           "Turns screenshots of design requests into tasks. A desktop host application starts\n"
           "it and speaks newline-delimited JSON with it on standard input and output; the first\n"
           "line it writes is the \"ready\" event, and it runs until its standard input ends.\n"
           "It needs a graphical display: an X11 session, or a Wayland session with XWayland\n"
           "(QT_QPA_PLATFORM=xcb). Without one, run it under a virtual display:\n"
           "  xvfb-run -a " + name + " --data <folder>\n"
           "\n"
           "  --data <folder>       the data directory (created when missing; one process at a\n"
           "                        time); the island's file shelf lives in \"Island\" beside it\n"
           "  --python <path>       the Python interpreter of the OCR engine\n"
           "  --screen-permission-probe\n"
           "                        print whether screen capture is allowed, as JSON, and exit\n"
           "  --verify-restored-shelf <folder>\n"
           "                        rebind the file shelf of a folder restored from a backup\n"
           "                        and print its counts, as JSON\n"
           "  -h, --help            print this and exit\n"
           "\n"
           "Environment:\n"
           "  CORVANE_RESOURCES         the resource folder (pages, rule scripts, OCR engine)\n"
           "  CORVANE_OCR_RECOGNIZER    the OCR recogniser program\n"
           "  CORVANE_ASSIGNMENT_RULES  a rule script whose folder replaces all rule scripts\n"
           "  QT_QPA_PLATFORM           xcb (X11, XWayland) or offscreen (no windows shown)\n";
}

} // namespace corvane
