#include "native-host/RestoredShelf.h"

#include "native-host/ScreenPermission.h"
#include "platform/JsonWriter.h"
#include "platform/Posix.h"

#include "island-core/FileShelfStore.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace corvane {

RestoredShelfCounts rebindRestoredShelf(const std::string& directory)
{
    const RestoreResult result = FileShelfStore::rebindRestoredShelf(
        QUrl::fromLocalFile(QString::fromStdString(directory + "/")));
    // The two known counts first, in their usual order, then anything else.
    RestoredShelfCounts counts;
    for (const char* key : {"reboundStagedCopies", "externalReferencesPreserved"}) {
        if (auto it = result.find(key); it != result.end())
            counts.emplace_back(it->first, it->second);
    }
    for (const auto& [key, count] : result) {
        if (key != "reboundStagedCopies" && key != "externalReferencesPreserved")
            counts.emplace_back(key, count);
    }
    return counts;
}

int runRestoreVerification(const std::string& directory)
{
    std::string out;
    try {
        const RestoredShelfCounts counts = rebindRestoredShelf(std::filesystem::absolute(directory).string());
        JsonWriter writer(out, JsonWriteOptions{.sortedKeys = false, .escapeSlashes = true});
        writer.beginObject();
        for (const auto& [key, count] : counts)
            writer.field(key, count);
        writer.endObject();
    } catch (const std::exception& error) {
        writeAll(2, std::string(error.what()) + "\n");
        return 1;
    }
    if (writeAll(1, out) != 0)
        return 1;
    return 0;
}

namespace {

// How long ago this process was started (from /proc: its start in clock ticks
// since boot against the system's uptime); zero when it cannot be told.
std::chrono::milliseconds sinceProcessStart()
{
    std::ifstream statFile("/proc/self/stat");
    std::ifstream uptimeFile("/proc/uptime");
    std::string stat;
    double uptime = 0;
    if (!std::getline(statFile, stat) || !(uptimeFile >> uptime))
        return {};
    // The fields after the command's closing parenthesis start at the third;
    // the start time is the twenty-second.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return {};
    std::istringstream fields(stat.substr(close + 1));
    std::string skipped;
    for (int field = 3; field < 22; ++field)
        fields >> skipped;
    unsigned long long startTicks = 0;
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (!(fields >> startTicks) || ticksPerSecond <= 0)
        return {};
    const double seconds = uptime - double(startTicks) / double(ticksPerSecond);
    return std::chrono::milliseconds(std::max<long long>(0, static_cast<long long>(seconds * 1000)));
}

} // namespace

int runPermissionProbeMode()
{
    // Under Wayland the answer is asked of the desktop portal over the bus,
    // which wants an application object.
    int argc = 1;
    char name[] = "CorvaneNativeHost";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    bool granted = false;
    // A loaded machine may take seconds to start us: the portal is given what
    // is left before the watchdog, so a hung one is told as such rather than
    // as a killed probe.
    constexpr std::chrono::milliseconds kMargin{700};
    const std::chrono::milliseconds budget = kProbeWatchdog - kMargin - sinceProcessStart();
    try {
        granted = screenCaptureAllowedByEnvironment(budget);
    } catch (const Error& error) {
        if (isPortalSilent(error))
            return kProbePortalSilentStatus;
        throw;
    }
    writeAll(1, permissionProbeOutput(granted, bundleIdentifier()));
    return 0;
}

} // namespace corvane
