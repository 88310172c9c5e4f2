#include "platform/ResourceBundle.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace corvane {
namespace {

bool isFolder(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// Whether path (canonical) lies in folder, compared part by part.
bool isWithin(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(folder, error);
    if (error || resolved.empty())
        return false;
    return std::mismatch(resolved.begin(), resolved.end(), path.begin(), path.end()).first == resolved.end();
}

std::optional<std::filesystem::path> executableFolder()
{
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || executable.empty())
        return std::nullopt;
    return executable.parent_path();
}

// The places of the lookup, in order.
std::vector<std::filesystem::path> places()
{
    if (const char* fromEnvironment = std::getenv("CORVANE_RESOURCES"); fromEnvironment && *fromEnvironment) {
        // An explicit setting that points nowhere is a broken setup, not a reason
        // to pick up some other copy silently.
        return {std::filesystem::path(fromEnvironment)};
    }
    std::vector<std::filesystem::path> out;
    const auto binFolder = executableFolder();
    if (binFolder) {
        // Only a short walk: further up, a "resources" folder is unlikely to be ours.
        std::filesystem::path folder = *binFolder;
        for (int level = 0; level < 3 && !folder.empty(); ++level) {
            out.push_back(folder / "resources");
            if (folder == folder.parent_path())
                break;
            folder = folder.parent_path();
        }
        out.push_back(binFolder->parent_path() / "share" / "corvane" / "resources");
    }
#if defined(CORVANE_BUILD_RESOURCES_DIR) && defined(CORVANE_BUILD_TREE_DIR)
    // Only a program still in the build tree may fall back on the checkout:
    // an installed copy whose own folder is missing must fail, not quietly
    // run on whatever sources sit where it was built.
    if (binFolder && isWithin(*binFolder, std::filesystem::path(CORVANE_BUILD_TREE_DIR)))
        out.push_back(std::filesystem::path(CORVANE_BUILD_RESOURCES_DIR));
#endif
    return out;
}

} // namespace

ResourceLookup lookUpResources()
{
    const std::vector<std::filesystem::path> tried = places();
    for (const std::filesystem::path& place : tried) {
        if (isFolder(place))
            return {place, {}};
    }
    std::string failure = "could not load resource bundle: from ";
    for (std::size_t i = 0; i < tried.size(); ++i)
        failure += (i ? " or " : "") + tried[i].string();
    return {std::nullopt, std::move(failure)};
}

std::optional<std::filesystem::path> resourceFolder()
{
    return lookUpResources().folder;
}

} // namespace corvane
