#include "native-host/RestoredShelf.h"

#include "native-host/ScreenPermission.h"
#include "platform/JsonWriter.h"
#include "platform/Posix.h"

#include "island-core/FileShelfStore.h"

#include <QCoreApplication>
#include <QUrl>

#include <filesystem>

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

int runPermissionProbeMode()
{
    // Under Wayland the answer is asked of the desktop portal over the bus,
    // which wants an application object.
    int argc = 1;
    char name[] = "CorvaneNativeHost";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    bool granted = false;
    try {
        granted = screenCaptureAllowedByEnvironment();
    } catch (const Error& error) {
        if (isPortalSilent(error))
            return kProbePortalSilentStatus;
        throw;
    }
    writeAll(1, permissionProbeOutput(granted, bundleIdentifier()));
    return 0;
}

} // namespace corvane
