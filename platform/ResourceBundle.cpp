#include "platform/ResourceBundle.h"

#include <cstdlib>
#include <system_error>

namespace corvane {
namespace {

bool isFolder(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::optional<std::filesystem::path> executableFolder()
{
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || executable.empty())
        return std::nullopt;
    return executable.parent_path();
}

} // namespace

std::optional<std::filesystem::path> resourceFolder()
{
    if (const char* fromEnvironment = std::getenv("CORVANE_RESOURCES"); fromEnvironment && *fromEnvironment) {
        // An explicit setting that points nowhere is a broken setup, not a reason
        // to pick up some other copy silently.
        const std::filesystem::path folder(fromEnvironment);
        return isFolder(folder) ? std::optional(folder) : std::nullopt;
    }
    if (const auto binFolder = executableFolder()) {
        // Only a short walk: further up, a "resources" folder is unlikely to be ours.
        std::filesystem::path folder = *binFolder;
        for (int level = 0; level < 3 && !folder.empty(); ++level) {
            if (isFolder(folder / "resources"))
                return folder / "resources";
            if (folder == folder.parent_path())
                break;
            folder = folder.parent_path();
        }
        const auto installed = binFolder->parent_path() / "share" / "corvane" / "resources";
        if (isFolder(installed))
            return installed;
    }
#ifdef CORVANE_BUILD_RESOURCES_DIR
    if (isFolder(CORVANE_BUILD_RESOURCES_DIR))
        return std::filesystem::path(CORVANE_BUILD_RESOURCES_DIR);
#endif
    return std::nullopt;
}

} // namespace corvane
